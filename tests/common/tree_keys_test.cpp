#include "common/errors.h"
#include "common/tree_keys.h"
#include "tarvil_test.h"

class TreeKeys : public TarvilTest {};

TEST_F(TreeKeys, Str4WritesFourDigits)
{
    struct Case {
        int number;
        const char* text;
    } cases[] = {{0, "0000"}, {7, "0007"}, {42, "0042"}, {123, "0123"}, {9999, "9999"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.number);
        EXPECT_EQ(Str4(c.number), QString::fromLatin1(c.text));
    }
    EXPECT_TRUE(sink_.records().empty());
}

TEST_F(TreeKeys, Str4OfFiveDigitsShowsTheBoxAndGivesNothing)
{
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
    struct Case {
        const char* key;
        int first; // -1: ConversionError
        int last;
    } cases[] = {
        {"", 0, 0},
        {"0", 0, 0},
        {"bbl0003", 3, 3},
        {"blu00030012", 3, 12},
        {"mmn0002", 2, 2},
        {"pro000100020015", 1, 15},
        {"lst7", 7, 7},
        {"12", -1, 12}, // a number as a whole is not cut
        {"123456", 456, 123456},
        {"bluxyzw", -1, -1},
        {"blu", -1, -1},
        {"ab", -1, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        const QString key = QString::fromLatin1(c.key);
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
    struct Case {
        const char* text;
        bool pfx, bld, lst, pro;
    } cases[] = {
        {"pfx0001", true, false, false, false},
        {"bld00010002", false, true, false, false},
        {"lst3", false, false, true, false},
        {"pro", false, false, false, true},
        {"BLD0001", false, false, false, false},
        {"Pro0001", false, false, false, false},
        {" bld", false, false, false, false},
        {"bl", false, false, false, false},
        {"", false, false, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const QString text = QString::fromLatin1(c.text);
        EXPECT_EQ(isPfxKey(text), c.pfx);
        EXPECT_EQ(isBldKey(text), c.bld);
        EXPECT_EQ(isLstKey(text), c.lst);
        EXPECT_EQ(isProKey(text), c.pro);
    }
}
