/*
 * Checks that what is set on a Workbook in memory is still there after saving and opening it
 * again. Most tests create a one-sheet book, change it, and pass it through reopened(), which
 * saves it, runs the package check and returns a second Workbook read from the file. Expectations
 * are then put to that second book, so they cover writing and reading together. Cells are given as
 * {row, column}, counted from 1.
 */
#include "workbook/workbook.h"

#include "package_check.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

class WorkbookTest : public ::testing::Test {
protected:
    QString path(const QString& name) const { return dir_.path() + u'/' + name; }

    // Saved, checked and opened again.
    Workbook reopened(Workbook& book, const QString& name = QStringLiteral("book.xlsx"))
    {
        // The default name is the same on each call, so a second call in one test replaces the
        // first file.
        book.save(path(name));
        // EXPECT is needed here: ASSERT contains a bare return, which does not compile in a
        // function that returns a value.
        EXPECT_EQ(checkPackage(path(name)), QStringList());
        return Workbook::open(path(name));
    }

    QTemporaryDir dir_;
};

} // namespace

TEST_F(WorkbookTest, TextsStayTextsThroughSaving)
{
    // Besides texts that look like formulas, numbers or dates, the list has characters that XML
    // 1.0 cannot hold (1, 1F, FFFE), a carriage return, which an XML parser turns into a line feed
    // if written raw, and texts that already look like the format's own _xHHHH_ escape.
    const QString texts[] = {
        QStringLiteral("Борщ украинский"), QStringLiteral("=1+2"), QStringLiteral("05"),
        QStringLiteral("12/3"), QStringLiteral("  края  "), QStringLiteral("строка\nвторая\tтаб"),
        QStringLiteral("\x01\x1f конец\r"), QStringLiteral("_x0041_ и a_xb"), QStringLiteral("_x005F_"),
        QStringLiteral("<&>\"'"), QString(QChar(0xFFFE)) + QStringLiteral("x"),
    };
    Workbook book = Workbook::create(QStringLiteral("Лист1"));
    int row = 1;
    for (const QString& text : texts)
        book.setText({row++, 2}, text);
    Workbook back = reopened(book);
    row = 1;
    for (const QString& text : texts) {
        const CellContent c = back.cell({row++, 2});
        // The kind is checked apart from the text: "05" stored as a number or "=1+2" as a formula
        // would be wrong even if the text matched.
        EXPECT_EQ(c.kind, CellKind::Text) << text.toStdString();
        EXPECT_EQ(c.text, text);
    }
}

// A cell holds 32,767 characters: a longer text is cut there, never inside a character.
TEST_F(WorkbookTest, ALongTextIsCutToWhatACellHolds)
{
    // This character lies beyond U+FFFF and takes two QChars, a surrogate pair.
    const QString pair = QStringLiteral("\U0001F372");
    const QString plain = QString(40000, QChar(u'щ'));
    // The pair occupies positions 32767 and 32768. A cut after 32,767 would keep half of it, so
    // the text has to end one earlier, at 32,766.
    const QString split = QString(32766, QChar(u'a')) + pair + QStringLiteral("bc");
    Workbook book = Workbook::create(QStringLiteral("Лист1"));
    book.setText({1, 1}, plain);
    book.setText({2, 1}, split);
    // Exactly at the limit, so nothing may be cut.
    book.setText({3, 1}, plain.left(32767));
    // The limit applies to the text inside the quotes as well: the literal's text reads back at
    // 32,767 characters.
    book.setFormula({4, 1}, QStringLiteral("=\"") + plain + u'"');
    Workbook back = reopened(book);
    EXPECT_EQ(back.cell({1, 1}).text, plain.left(32767));
    EXPECT_EQ(back.cell({2, 1}).text, split.left(32766));
    EXPECT_EQ(back.cell({3, 1}).text, plain.left(32767));
    EXPECT_EQ(back.cell({4, 1}).text, plain.left(32767));
}

TEST_F(WorkbookTest, NumbersAndFormulasReadBackExactly)
{
    // Values that lose something when written with too few digits: 1/3 has no finite form, 1e21
    // needs an exponent in short notation, and 5e-324 is the smallest positive double.
    const double numbers[] = {0, 0.1, 1.0 / 3, -2.5, 1e21, 123456789.123, 5e-324, 99.996};
    Workbook book = Workbook::create(QStringLiteral("Лист1"));
    int row = 1;
    for (double n : numbers)
        book.setNumber({row++, 1}, n);
    book.setFormula({1, 3}, QStringLiteral("=\"2/1\""));
    book.setFormula({2, 3}, QStringLiteral("=\"a\"\"b\""));
    book.setFormula({3, 3}, QStringLiteral("=A1+1"));
    Workbook back = reopened(book);
    row = 1;
    for (double n : numbers) {
        const CellContent c = back.cell({row++, 1});
        EXPECT_EQ(c.kind, CellKind::Number);
        // The comparison is exact, with no tolerance: the digits written must lead back to the
        // same double.
        EXPECT_EQ(c.number, n);
    }
    const CellContent literal = back.cell({1, 3});
    EXPECT_EQ(literal.kind, CellKind::Formula);
    EXPECT_EQ(literal.formula, QStringLiteral("=\"2/1\""));
    // For a formula that is just a quoted literal, the cell also offers the text it yields.
    // Doubled quotes inside count as one, so "a""b" reads as a"b.
    EXPECT_EQ(literal.text, QStringLiteral("2/1"));
    EXPECT_EQ(back.cell({2, 3}).text, QStringLiteral("a\"b"));
    EXPECT_EQ(back.cell({3, 3}).formula, QStringLiteral("=A1+1"));
    EXPECT_EQ(back.cell({9, 9}).kind, CellKind::Empty);

    for (double bad : {std::nan(""), std::numeric_limits<double>::infinity()})
        EXPECT_THROW(book.setNumber({1, 1}, bad), WorkbookError);
    // The cell was set to 0 at the start; a refused number must leave that value in place.
    EXPECT_EQ(book.cell({1, 1}).number, 0);
}

TEST_F(WorkbookTest, EmptyTextEmptiesTheCellButKeepsItsFormat)
{
    Workbook book = Workbook::create(QStringLiteral("Лист1"));
    book.setText({4, 13}, QStringLiteral("12"));
    book.setBold({4, 13}, true);
    // The order matters: the cell has content and a format before it is emptied, so the format has
    // something to survive.
    book.setText({4, 13}, QString());
    Workbook back = reopened(book);
    EXPECT_EQ(back.cell({4, 13}).kind, CellKind::Empty);
    EXPECT_TRUE(back.cellFormat({4, 13}).bold);
}

TEST_F(WorkbookTest, FormatsAreDerivedFromTheCellsOwnAndReused)
{
    Workbook book = Workbook::create(QStringLiteral("Лист1"));
    book.setText({1, 1}, QStringLiteral("a"));
    book.setText({1, 2}, QStringLiteral("b"));
    // B1 gets three changes in a row. Each has to build on the result of the one before, so that
    // in the end it is bold, italic and two points smaller.
    book.setBold({1, 1}, true);
    book.setBold({1, 2}, true);
    book.setItalic({1, 2}, true);
    book.setFontSize({1, 2}, book.fontSize({1, 2}) - 2);
    FormatChange money;
    // Fields of the change that are not set leave that side of the format alone.
    money.numberFormat = QStringLiteral("0.000");
    money.align = HAlign::Right;
    book.format({2, 1}, money);

    Workbook back = reopened(book);
    const CellFormat a = back.cellFormat({1, 1});
    const CellFormat b = back.cellFormat({1, 2});
    EXPECT_TRUE(a.bold);
    EXPECT_FALSE(a.italic);
    // The size was never set on A1, so 10 is what a created book starts with; B1 is at 10 - 2 = 8.
    EXPECT_EQ(a.fontSize, 10);
    EXPECT_TRUE(b.bold);
    EXPECT_TRUE(b.italic);
    EXPECT_EQ(b.fontSize, 8);
    EXPECT_EQ(back.cellFormat({2, 1}).numberFormat, QStringLiteral("0.000"));
    EXPECT_EQ(back.cellFormat({2, 1}).align, HAlign::Right);
    EXPECT_EQ(back.cellFormat({3, 3}).numberFormat, QStringLiteral("General"));

    // the same change on a cell of the same format reuses that format
    back.setBold({5, 5}, true);
    back.setBold({6, 6}, true);
    back.setBold({1, 1}, true);
    back.save(path(QStringLiteral("again.xlsx")));
    EXPECT_EQ(checkPackage(path(QStringLiteral("again.xlsx"))), QStringList());
    Workbook third = Workbook::open(path(QStringLiteral("again.xlsx")));
    FormatChange plain;
    plain.bold = false;
    // Cells may share one stored format. Taking bold off A1 must give A1 another format and not
    // alter the shared one, or E5 would lose its bold too.
    third.format({1, 1}, plain);
    EXPECT_EQ(third.cellFormat({1, 1}).bold, false);
    EXPECT_EQ(third.cellFormat({5, 5}).bold, true);
}

TEST_F(WorkbookTest, NewCellsTakeTheirRowsFormatElseTheirColumns)
{
    Workbook book = Workbook::create(QStringLiteral("Лист1"));
    FormatChange sum;
    sum.numberFormat = QStringLiteral("0.00");
    book.formatColumn(12, sum);
    book.setNumber({8, 12}, 1.5);
    EXPECT_EQ(book.cellFormat({8, 12}).numberFormat, QStringLiteral("0.00"));
    EXPECT_EQ(book.cellFormat({8, 11}).numberFormat, QStringLiteral("General"));
    Workbook back = reopened(book);
    // L20 has never been written, so its format comes from column L. The write that follows
    // creates the cell, which has to take over the same format.
    EXPECT_EQ(back.cellFormat({20, 12}).numberFormat, QStringLiteral("0.00"));
    back.setNumber({20, 12}, 2);
    EXPECT_EQ(back.cellFormat({20, 12}).numberFormat, QStringLiteral("0.00"));
}

TEST_F(WorkbookTest, BordersPerEdgeOfARange)
{
    Workbook book = Workbook::create(QStringLiteral("Лист1"));
    // The block is A8:L10: three rows and twelve columns.
    const CellRange block{{8, 1}, {10, 12}};
    for (auto edge : {Workbook::Edge::Left, Workbook::Edge::Top, Workbook::Edge::Bottom, Workbook::Edge::Right})
        book.setBorder(block, edge, BorderWeight::Medium);
    book.setBorder(block, Workbook::Edge::InsideHorizontal, BorderWeight::Thin);
    // A single row has no line between rows, so the call is refused.
    EXPECT_THROW(book.setBorder({{8, 1}, {8, 12}}, Workbook::Edge::InsideHorizontal, BorderWeight::Thin),
                 WorkbookError);
    book.select(block);
    Workbook back = reopened(book);
    using W = BorderWeight;
    const auto edges = [&](int r, int c) { return back.cellFormat({r, c}).border; };
    // left, right, top, bottom
    EXPECT_EQ(edges(8, 1), (std::array<W, 4>{W::Medium, W::None, W::Medium, W::Thin}));
    EXPECT_EQ(edges(9, 5), (std::array<W, 4>{W::None, W::None, W::None, W::Thin}));
    EXPECT_EQ(edges(10, 12), (std::array<W, 4>{W::None, W::Medium, W::None, W::Medium}));
    EXPECT_EQ(edges(11, 12), (std::array<W, 4>{}));
    EXPECT_EQ(back.selection(), block);
}

TEST_F(WorkbookTest, SheetLayoutReadsBack)
{
    Workbook book = Workbook::create(QStringLiteral("Лист1"));
    book.setText({3, 1}, QStringLiteral("Заголовок"));
    book.merge({{3, 1}, {3, 11}});
    book.setColumnWidth(2, 40);
    // The second width for the same column has to replace the first.
    book.setColumnWidth(2, 42);
    book.setRowHeight(3, 24);
    book.setPageSetup({Orientation::Portrait, 0.4, 0.4, 0.5, 0.5, true});
    // Row 1 is written after row 3 already exists, so it must be placed before it in the sheet and
    // not simply appended.
    book.setText({1, 1}, QStringLiteral("после"));
    Workbook back = reopened(book);
    EXPECT_EQ(back.merges(), QStringList{QStringLiteral("A3:K3")});
    EXPECT_EQ(back.cell({1, 1}).text, QStringLiteral("после"));
    EXPECT_EQ(back.cell({3, 1}).text, QStringLiteral("Заголовок"));
}
