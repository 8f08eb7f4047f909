/*
 * Tests the two workbook templates that Install_Templates writes, calc.xltx for the costing card
 * and menucalc.xltx for the menu. Each test installs them first and then reads the files back: as
 * packages, as cells and formats through Workbook, or as PDFs converted by LibreOffice. The cell
 * tests tie the templates to the places where reports put their values, so moving a column or a
 * merge in a template shows up here.
 */
#include "templates/templates.h"

#include "package_check.h"
#include "soffice.h"
#include "tarvil_test.h"

#include <QFile>

namespace {

class TemplatesTest : public TarvilTest {
protected:
    QString folder() const { return dataDir_.path() + QStringLiteral("/Шаблоны"); }
};

// A file that cannot be opened gives an empty array, just like an empty file. The callers compare
// with non-empty content, so both cases fail their checks.
QByteArray contents(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

TEST_F(TemplatesTest, MissingTemplatesAreWrittenAndExistingOnesKept)
{
    const QString card = folder() + QStringLiteral("/calc.xltx");
    const QString menu = folder() + QStringLiteral("/menucalc.xltx");
    // The returned list names the files written by this call, the card before the menu.
    EXPECT_EQ(Install_Templates(folder()), (QStringList{card, menu}));
    for (const QString& path : {card, menu})
        EXPECT_EQ(checkPackage(path), QStringList()) << path.toStdString();

    // One template is removed and the other replaced by bytes that are not a workbook, so the
    // second call has to tell a missing file from a changed one.
    QFile::remove(menu);
    {
        // The inner block closes the file, which flushes the text to disk before the templates are
        // installed again and the card is read back.
        QFile f(card);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("свой шаблон");
    }
    EXPECT_EQ(Install_Templates(folder()), QStringList{menu});
    EXPECT_EQ(contents(card), QByteArray("свой шаблон"));
}

// A cell written inside a merged range but not at its first cell is hidden.
void expectVisible(const Workbook& book, CellRef cell)
{
    // With F4:K4 merged, F4 passes and G4 fails, because a merged range shows just its first cell.
    // Both ends of the range count as inside.
    for (const QString& merge : book.merges()) {
        const CellRange range = *parseCellRange(merge);
        const bool inside = cell.row >= range.first.row && cell.row <= range.last.row
                            && cell.column >= range.first.column && cell.column <= range.last.column;
        EXPECT_TRUE(!inside || cell == range.first) << cellAddress(cell).toStdString() << " in " << merge.toStdString();
    }
}

TEST_F(TemplatesTest, TheCellsTheDefaultMapsWriteAreEmptyAndShown)
{
    Install_Templates(folder());
    Workbook card = Workbook::open(folder() + QStringLiteral("/calc.xltx"));
    for (QStringView address : {u"D1", u"D2", u"F4", u"A3", u"C5", u"E5", u"H5", u"M4", u"L3", u"L5"}) {
        const CellRef cell = *parseCellRef(address);
        EXPECT_EQ(card.cell(cell).kind, CellKind::Empty) << address.toString().toStdString();
        expectVisible(card, cell);
    }
    // Cell pairs are row first, then column, so these are columns A, B, I, J and L of the product
    // rows.
    for (int row = 8; row <= 60; ++row) {
        for (int column : {1, 2, 9, 10, 12}) {
            EXPECT_EQ(card.cell({row, column}).kind, CellKind::Empty) << row << ',' << column;
            expectVisible(card, {row, column});
        }
    }
    // a long dish name wraps over the row instead of running into the recipe number
    EXPECT_TRUE(card.merges().contains(QStringLiteral("F4:K4")));
    EXPECT_TRUE(card.cellFormat({4, 6}).wrap);
    // new product rows take the number formats of their columns
    EXPECT_EQ(card.cellFormat({20, 9}).numberFormat, QStringLiteral("0.000"));
    EXPECT_EQ(card.cellFormat({20, 10}).numberFormat, QStringLiteral("0.000"));
    EXPECT_EQ(card.cellFormat({20, 12}).numberFormat, QStringLiteral("0.00"));
    EXPECT_EQ(card.cellFormat({20, 1}).align, HAlign::Left);

    Workbook menu = Workbook::open(folder() + QStringLiteral("/menucalc.xltx"));
    EXPECT_EQ(menu.cell({5, 1}).kind, CellKind::Empty);
    expectVisible(menu, {5, 1});
    EXPECT_EQ(menu.cell({4, 1}).text, QStringLiteral("Меню на"));
    // Product rows start at 10 here, two rows lower than on the card.
    for (int row = 10; row <= 60; ++row) {
        for (int column : {1, 2, 9, 10}) {
            EXPECT_EQ(menu.cell({row, column}).kind, CellKind::Empty) << row << ',' << column;
            expectVisible(menu, {row, column});
        }
    }
}

// The card is the unified form: its code, the document's frame, the approval
// and a table head whose units are those of the numbers written under it.
TEST_F(TemplatesTest, TheCardCarriesTheUnifiedForm)
{
    Install_Templates(folder());
    Workbook card = Workbook::open(folder() + QStringLiteral("/calc.xltx"));
    const std::pair<QStringView, QStringView> texts[] = {
        {u"P2", u"0330501"},
        {u"O2", u"Форма по ОКУД"},
        {u"L2", u"Номер документа"},
        {u"L4", u"Дата составления"},
        {u"M2", u"№ рецептуры"},
        {u"A6", u"№ п/п"},
        {u"H7", u"код"},
        {u"I6", u"Норма на 100 блюд, г"},
        {u"L6", u"Сумма на 100 блюд, руб."},
    };
    for (const auto& [address, text] : texts)
        EXPECT_EQ(card.cell(*parseCellRef(address)).text, text.toString()) << address.toString().toStdString();
    // These cells hold more than the part compared, so just the beginning, or a fragment, is
    // checked. A trailing \n in the prefix also requires the line break.
    EXPECT_TRUE(card.cell({1, 15}).text.startsWith(QStringLiteral("Унифицированная форма № ОП-1\n")));
    EXPECT_TRUE(card.cell({6, 10}).text.startsWith(QStringLiteral("Цена за 1 г, руб.")));
    EXPECT_TRUE(card.cell({6, 15}).text.startsWith(QStringLiteral("УТВЕРЖДАЮ\n")));
    EXPECT_TRUE(card.cell({7, 15}).text.contains(QStringLiteral("(расшифровка подписи)")));

    Workbook menu = Workbook::open(folder() + QStringLiteral("/menucalc.xltx"));
    EXPECT_EQ(menu.cell({6, 1}).text, QStringLiteral("Точка продажи"));
    EXPECT_EQ(menu.cell({7, 1}).text, QStringLiteral("Вариант меню"));
}

TEST_F(TemplatesTest, BothTemplatesPrintThroughLibreOffice)
{
    Install_Templates(folder());
    const QStringList pdfs = sofficeConvert({folder() + QStringLiteral("/calc.xltx"), folder() + QStringLiteral("/menucalc.xltx")},
                                            QStringLiteral("pdf"), QStringLiteral("pdf"), dataFolder(QStringLiteral("pdf")));
    // Stops the test when a PDF is absent; otherwise the loop below would pass over a short or
    // empty list without checking anything.
    ASSERT_EQ(pdfs.size(), 2);
    for (const QString& pdf : pdfs)
        EXPECT_TRUE(contents(pdf).startsWith("%PDF")) << pdf.toStdString();
}
