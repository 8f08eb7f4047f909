/*
 * Pins down three small helpers with tables of input and expected result: the sum of a parted
 * output text, the name of a month, and the filter for keys typed into a number field.
 */
#include "common/base_func.h"
#include "common/errors.h"

#include <gtest/gtest.h>

TEST(SumParts, SumsTheParts)
{
    // Slash, backslash and <DR> separate parts, and an empty part counts 0: "150/" gives 150 + 0.
    struct Case {
        QStringView text;
        double sum;
    } cases[] = {
        {u"", 0},     {u"150", 150},      {u"150/50", 200}, {u"150/", 150},
        {u"0,5/0,5", 1}, {u"100\\20\\5", 125}, {u"10<DR>5", 15}, {u"/", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text.toString().toStdString());
        EXPECT_DOUBLE_EQ(Sum_Parts(c.text.toString()), c.sum);
    }
}

TEST(SumParts, PartThatIsNotANumberThrows)
{
    // A part must be a number with a decimal comma. A blank part is not an empty one, so " /5"
    // throws.
    for (QStringView text : {u"150/abc", u"1.5", u" /5"}) {
        SCOPED_TRACE(text.toString().toStdString());
        EXPECT_THROW(Sum_Parts(text.toString()), ConversionError);
    }
}

TEST(SumParts, SumTooLargeOverflows)
{
    // 1E308 + 1E308 is 2E308, above the largest double of about 1.8E308.
    for (QStringView text : {u"1E308/1E308", u"-1E308\\-1E308", u"1,7E308/1,7E308/0"}) {
        SCOPED_TRACE(text.toString().toStdString());
        EXPECT_THROW(Sum_Parts(text.toString()), OverflowError);
    }
    EXPECT_DOUBLE_EQ(Sum_Parts(QStringLiteral("1E308/-1E308")), 0);
}

TEST(MonthName, NominativeGenitiveAndOutOfRange)
{
    // Text that reads as a whole number works as a month, but 2.5 is not rounded to one; what
    // names no month gives the empty text.
    struct Case {
        QVariant month;
        bool genitive;
        QStringView name;
    } cases[] = {
        {1, false, u"январь"},  {5, true, u"мая"},          {12, false, u"декабрь"},
        {12, true, u"декабря"}, {QStringLiteral("03"), false, u"март"},
        {13, false, u""},       {0, false, u""},            {QString(), false, u""},
        {QStringLiteral("x"), false, u""}, {2.5, false, u""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.month.toString().toStdString());
        EXPECT_EQ(Month_Name(c.month, c.genitive), c.name.toString());
    }
}

TEST(KeyNum, FiltersNumericInput)
{
    // The flag admits both slashes and nothing else. 0x0431 must be tested uncut: its low byte
    // 0x31 is the digit '1'.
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
