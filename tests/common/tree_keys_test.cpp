/*
 * Tests the text keys of tree nodes: a three-letter prefix followed by numbers in groups of four
 * digits. Str4 writes such a group, Key_First_Num and Key_Last_Num read the first and the last
 * one, and the prefix tests tell the kinds of node apart.
 */
#include "common/errors.h"
#include "common/tree_keys.h"
#include "tarvil_test.h"

class TreeKeys : public TarvilTest {};

TEST_F(TreeKeys, Str4WritesFourDigits)
{
    struct Case {
        int number;
        QStringView text;
    } cases[] = {{0, u"0000"}, {7, u"0007"}, {42, u"0042"}, {123, u"0123"}, {9999, u"9999"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.number);
        EXPECT_EQ(Str4(c.number), c.text.toString());
    }
    EXPECT_TRUE(sink_.records().empty());
}

TEST_F(TreeKeys, Str4OfFiveDigitsShowsTheBoxAndGivesNothing)
{
    // The failure shows a box and returns the empty text without throwing, so a caller has to
    // check the result before building a key from it.
    EXPECT_EQ(Str4(10000), QString());
    ASSERT_EQ(sink_.records().size(), 1u);
    const auto& box = sink_.records()[0];
    EXPECT_EQ(box.text, QStringLiteral("Невозможно обработать данное число: 10000\nДлина больше 4"));
    EXPECT_EQ(box.title, QStringLiteral("Тарвиль"));
    EXPECT_EQ(box.icon, MsgIcon::Critical);
    EXPECT_EQ(box.buttons, MsgButtons::Ok);
}

TEST_F(TreeKeys, NumbersReadBackFromKeys)
{
    // The first number is the group after three skipped characters, the last one is the final
    // group: "pro000100020015" gives 1 and 15, and the 2 between is not read. Skipping also
    // applies to plain numbers, so "123456" gives 456 first, while "12" has nothing left and
    // throws. The empty key and "0" give 0 for both.
    struct Case {
        QStringView key;
        int first; // -1: ConversionError
        int last;
    } cases[] = {
        {u"", 0, 0},
        {u"0", 0, 0},
        {u"bbl0003", 3, 3},
        {u"blu00030012", 3, 12},
        {u"mmn0002", 2, 2},
        {u"pro000100020015", 1, 15},
        {u"lst7", 7, 7},
        {u"12", -1, 12}, // a number as a whole is not cut
        {u"123456", 456, 123456},
        {u"bluxyzw", -1, -1},
        {u"blu", -1, -1},
        {u"ab", -1, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key.toString().toStdString());
        const QString key = c.key.toString();
        // A negative entry only marks the expected exception; it is not a result of the function.
        if (c.first < 0)
            EXPECT_THROW(Key_First_Num(key), ConversionError);
        else
            EXPECT_EQ(Key_First_Num(key), c.first);
        if (c.last < 0)
            EXPECT_THROW(Key_Last_Num(key), ConversionError);
        else
            EXPECT_EQ(Key_Last_Num(key), c.last);
    }
}

TEST_F(TreeKeys, PrefixTestsAreExact)
{
    // Case and leading spaces count, and the prefix alone is enough: "pro" without a number is
    // still a match.
    struct Case {
        QStringView text;
        bool pfx, bld, lst, pro;
    } cases[] = {
        {u"pfx0001", true, false, false, false},
        {u"bld00010002", false, true, false, false},
        {u"lst3", false, false, true, false},
        {u"pro", false, false, false, true},
        {u"BLD0001", false, false, false, false},
        {u"Pro0001", false, false, false, false},
        {u" bld", false, false, false, false},
        {u"bl", false, false, false, false},
        {u"", false, false, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text.toString().toStdString());
        const QString text = c.text.toString();
        EXPECT_EQ(isPfxKey(text), c.pfx);
        EXPECT_EQ(isBldKey(text), c.bld);
        EXPECT_EQ(isLstKey(text), c.lst);
        EXPECT_EQ(isProKey(text), c.pro);
    }
}
