/*
 * Checks the conversions between cell addresses in text and numeric rows and columns, in both
 * directions and at the limits of the sheet.
 */
#include "workbook/cell_ref.h"

#include <gtest/gtest.h>

TEST(CellRefTest, AddressesReadInAnyCaseWithDollars)
{
    struct Case {
        QStringView address;
        std::optional<CellRef> cell;
    };
    // CellRef holds the row first and the column second, both counted from 1, so "C5" is {5, 3}.
    // XFD1048576 is the last cell that parses; one column or one row further gives no value.
    const Case cases[] = {
        {u"c5", CellRef{5, 3}},      {u"$C$5", CellRef{5, 3}},  {u"C$5", CellRef{5, 3}},
        {u"aa10", CellRef{10, 27}},  {u"XFD1048576", CellRef{1048576, 16384}},
        {u"XFE1", std::nullopt},     {u"A1048577", std::nullopt}, {u"A0", std::nullopt},
        {u"A", std::nullopt},        {u"5", std::nullopt},      {u"", std::nullopt},
        {u"A5 ", std::nullopt},      {u"$$A5", std::nullopt},   {u"Я5", std::nullopt},
    };
    for (const Case& c : cases) {
        const auto got = parseCellRef(c.address.toString());
        EXPECT_EQ(got.has_value(), c.cell.has_value()) << c.address.toString().toStdString();
        if (got && c.cell) {
            EXPECT_EQ(*got, *c.cell) << c.address.toString().toStdString();
        }
    }
}

TEST(CellRefTest, ColumnLettersRoundTrip)
{
    // The values sit where the letters carry or grow: 26 is Z, 27 is AA, 702 is ZZ and 703 is AAA.
    for (int column : {1, 26, 27, 52, 702, 703, 16384})
        EXPECT_EQ(columnNumber(columnLetters(column)), column) << column;
    EXPECT_EQ(columnLetters(27), QStringLiteral("AA"));
    EXPECT_EQ(columnNumber(u"xfd"), 16384);
    EXPECT_EQ(columnNumber(u"J1"), 0);
    EXPECT_EQ(columnLetters(0), QStringLiteral(""));
    EXPECT_EQ(cellAddress({8, 12}, true), QStringLiteral("$L$8"));
    // Corners given in reverse order come out as top left to bottom right.
    const auto range = parseCellRange(u"$L$10:A8");
    ASSERT_TRUE(range);
    EXPECT_EQ(rangeAddress(*range), QStringLiteral("A8:L10"));
}
