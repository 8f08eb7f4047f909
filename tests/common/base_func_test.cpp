#include "common/base_func.h"
#include "common/errors.h"

#include <gtest/gtest.h>

TEST(SumParts, SumsTheParts)
{
    struct Case {
        const char* text;
        double sum;
    } cases[] = {
        {"", 0},     {"150", 150},      {"150/50", 200}, {"150/", 150},
        {"0,5/0,5", 1}, {"100\\20\\5", 125}, {"10<DR>5", 15}, {"/", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_DOUBLE_EQ(Sum_Parts(QString::fromUtf8(c.text)), c.sum);
    }
}

TEST(SumParts, PartThatIsNotANumberThrows)
{
    for (const char* text : {"150/abc", "1.5", " /5"}) {
        SCOPED_TRACE(text);
        EXPECT_THROW(Sum_Parts(QString::fromUtf8(text)), ConversionError);
    }
}

TEST(SumParts, SumTooLargeOverflows)
{
    for (const char* text : {"1E308/1E308", "-1E308\\-1E308", "1,7E308/1,7E308/0"}) {
        SCOPED_TRACE(text);
        EXPECT_THROW(Sum_Parts(QString::fromUtf8(text)), OverflowError);
    }
    EXPECT_DOUBLE_EQ(Sum_Parts(QStringLiteral("1E308/-1E308")), 0);
}

TEST(MonthName, NominativeGenitiveAndOutOfRange)
{
    struct Case {
        QVariant month;
        bool genitive;
        const char* name;
    } cases[] = {
        {1, false, "январь"},  {5, true, "мая"},          {12, false, "декабрь"},
        {12, true, "декабря"}, {QStringLiteral("03"), false, "март"},
        {13, false, ""},       {0, false, ""},            {QString(), false, ""},
        {QStringLiteral("x"), false, ""}, {2.5, false, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.month.toString().toStdString());
        EXPECT_EQ(Month_Name(c.month, c.genitive), QString::fromUtf8(c.name));
    }
}

TEST(KeyNum, FiltersNumericInput)
{
    struct Case {
        int key;
        bool slash;
        bool passes;
    } cases[] = {
        {8, false, true},    {13, false, true},  {0, false, true},   {26, false, true},
        {27, false, false},  {'5', false, true}, {',', false, true}, {'.', false, false},
        {'/', false, false}, {'/', true, true},  {'\\', false, false}, {'\\', true, true},
        {'a', true, false},  {0x0431, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        EXPECT_EQ(Key_Num(c.key, c.slash), c.passes);
    }
}
