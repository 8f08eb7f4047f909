#include "templates/templates.h"

#include "package_check.h"
#include "soffice.h"
#include "tarvil_test.h"

#include <QFile>

namespace {

class TemplatesTest : public TarvilTest {
protected:
    QString folder() const { return dataDir.path() + QStringLiteral("/Шаблоны"); }
};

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
    EXPECT_EQ(Install_Templates(folder()), (QStringList{card, menu}));
    for (const QString& path : {card, menu})
        EXPECT_EQ(Check_Package(path), QStringList()) << path.toStdString();

    QFile::remove(menu);
    {
        QFile f(card);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("свой шаблон");
    }
    EXPECT_EQ(Install_Templates(folder()), QStringList{menu});
    EXPECT_EQ(contents(card), QByteArray("свой шаблон"));
}

TEST_F(TemplatesTest, TheCellsTheDefaultMapsWriteAreEmpty)
{
    Install_Templates(folder());
    Workbook card = Workbook::open(folder() + QStringLiteral("/calc.xltx"));
    for (const char* address : {"D1", "D2", "F4", "A3", "C5", "E5", "H5", "M4", "L3", "L5"})
        EXPECT_EQ(card.cell(*parseCellRef(QString::fromLatin1(address))).kind, CellKind::Empty) << address;
    for (int row = 8; row <= 60; ++row) {
        for (int column : {1, 2, 9, 10, 12})
            EXPECT_EQ(card.cell({row, column}).kind, CellKind::Empty) << row << ',' << column;
    }
    EXPECT_EQ(card.cell({6, 2}).text, "Наименование продукта");
    // new product rows take the number formats of their columns
    EXPECT_EQ(card.cellFormat({20, 9}).numberFormat, "0.000");
    EXPECT_EQ(card.cellFormat({20, 10}).numberFormat, "0.000");
    EXPECT_EQ(card.cellFormat({20, 12}).numberFormat, "0.00");
    EXPECT_EQ(card.cellFormat({20, 1}).align, HAlign::Left);

    Workbook menu = Workbook::open(folder() + QStringLiteral("/menucalc.xltx"));
    EXPECT_EQ(menu.cell({5, 1}).kind, CellKind::Empty);
    EXPECT_EQ(menu.cell({4, 1}).text, "Меню на");
    for (int row = 10; row <= 60; ++row) {
        for (int column : {1, 2, 9, 10})
            EXPECT_EQ(menu.cell({row, column}).kind, CellKind::Empty) << row << ',' << column;
    }
}

TEST_F(TemplatesTest, BothTemplatesPrintThroughLibreOffice)
{
    Install_Templates(folder());
    const QStringList pdfs = Soffice_Convert({folder() + QStringLiteral("/calc.xltx"), folder() + QStringLiteral("/menucalc.xltx")},
                                             QStringLiteral("pdf"), QStringLiteral("pdf"), dataFolder(QStringLiteral("pdf")));
    ASSERT_EQ(pdfs.size(), 2);
    for (const QString& pdf : pdfs)
        EXPECT_TRUE(contents(pdf).startsWith("%PDF")) << pdf.toStdString();
}
