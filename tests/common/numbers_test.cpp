/*
 * Covers reading numbers from text and writing them back with a decimal comma. Reading comes in a
 * form that returns no value for bad text and in forms that throw; writing goes from the plain
 * shortest text to fixed patterns and then to user patterns with literals, digit groups and named
 * formats. The tables compare results exactly, so rounding and the sign of zero are part of what
 * is kept.
 */
#include "common/errors.h"
#include "common/numbers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

TEST(Numbers, ParsesByRussianRules)
{
    // Spaces around the number are ignored, inside it they are an error. One side of the comma may
    // be empty, as in ",25" and "7,", but a comma or sign without a digit is no number.
    struct Case {
        QStringView text;
        std::optional<double> value;
    } cases[] = {
        {u"1,5", 1.5},  {u" -2 ", -2.0}, {u"3E2", 300.0}, {u",25", 0.25}, {u"7,", 7.0},
        {u"0", 0.0},    {u"1.5", std::nullopt},          {u"", std::nullopt},
        {u" ", std::nullopt},           {u"1 000", std::nullopt},      {u"abc", std::nullopt},
        {u"1,2,3", std::nullopt},
        // short decimals and the texts just beyond them read alike
        {u"0,1", 0.1},  {u"-12,345", -12.345}, {u"+3", 3.0}, {u"123456789012345", 123456789012345.0},
        {u"1234567890,123456", 1234567890.123456}, {u"0,30000000000000004", 0.30000000000000004},
        {u",", std::nullopt}, {u"-", std::nullopt}, {u"+,", std::nullopt}, {u"--1", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text.toString().toStdString());
        // Compared without tolerance: reading must give the same double as the C++ literal, for
        // short texts and long ones.
        EXPECT_EQ(parseNumber(c.text.toString()), c.value);
    }
    // -0.0 equals 0.0 in a comparison, so only the sign bit shows that the minus was kept.
    EXPECT_TRUE(std::signbit(*parseNumber(QStringLiteral("-0,0"))));
    EXPECT_THROW(toNumber(QStringLiteral("1.5")), ConversionError);
    // Recipe numbers accept the point that toNumber has just refused.
    EXPECT_DOUBLE_EQ(toRecipeNumber(QStringLiteral("1.5")), 1.5);
}

TEST(Numbers, WholeAndBoolean)
{
    EXPECT_EQ(toWhole(QStringLiteral("10")), 10);
    EXPECT_EQ(toWhole(QStringLiteral("2,5")), 2); // half to even
    EXPECT_EQ(toWhole(QStringLiteral("3,5")), 4);
    EXPECT_THROW(toWhole(QStringLiteral("x")), ConversionError);
    // 1E12 is a valid number but does not fit a 32-bit whole number, hence another exception than
    // for "x".
    EXPECT_THROW(toWhole(QStringLiteral("1E12")), OverflowError);
    EXPECT_TRUE(toBoolean(QStringLiteral("True")));
    EXPECT_FALSE(toBoolean(QStringLiteral("false")));
    // Text that is a number is true unless it is zero; words other than True and False are
    // refused.
    EXPECT_TRUE(toBoolean(QStringLiteral("-1")));
    EXPECT_FALSE(toBoolean(QStringLiteral("0")));
    EXPECT_THROW(toBoolean(QStringLiteral("да")), ConversionError);
}

TEST(Numbers, NumberText)
{
    // Fifteen significant digits are written, which hides binary noise: 0.1 + 0.2 is
    // 0.30000000000000004 but reads "0,3". 123456789012345 still fits those digits, while 1e16
    // needs seventeen and turns to the exponent form.
    struct Case {
        double value;
        QStringView text;
    } cases[] = {
        {2.5, u"2,5"},     {200, u"200"},        {0, u"0"},           {-0.125, u"-0,125"},
        {0.1 + 0.2, u"0,3"}, {1e16, u"1E+16"},   {1e-5, u"1E-05"},    {123456789012345, u"123456789012345"},
        {39.800000000000004, u"39,8"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text.toString().toStdString());
        EXPECT_EQ(numberText(c.value), c.text.toString());
    }
}

TEST(Numbers, FormatPatternsRoundHalvesAwayFromZero)
{
    // Halves are judged on the decimal value, not the binary one: 2.675 is stored slightly below
    // itself, yet must give "2,68". A result that rounds to zero loses its minus, and "#" drops
    // zeros but keeps the comma, so 15 becomes "15,".
    struct Case {
        double value;
        QStringView pattern;
        QStringView text;
    } cases[] = {
        {2.675, u"0.00", u"2,68"},  {2.665, u"0.00", u"2,67"}, {-2.675, u"0.00", u"-2,68"},
        {0.5, u"0", u"1"},          {1.5, u"0", u"2"},         {2.5, u"0", u"3"},
        {-0.5, u"0", u"-1"},        {0.05, u"0.0", u"0,1"},    {12.25, u"0.0", u"12,3"},
        {0, u"0.00", u"0,00"},      {9.995, u"0.00", u"10,00"}, {1234.5, u"0.000", u"1234,500"},
        {15, u"#.##", u"15,"},      {12.5, u"#.##", u"12,5"},  {0.25, u"#.##", u",25"},
        {0.125, u"#.##", u",13"},   {-0.001, u"0.00", u"0,00"}, {99.96, u"0.0", u"100,0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pattern.toString().toStdString() + " " + std::to_string(c.value));
        EXPECT_EQ(formatNumber(c.value, c.pattern), c.text.toString());
    }
    for (double bad : {std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity(),
                       std::numeric_limits<double>::quiet_NaN()})
        EXPECT_THROW(formatNumber(bad, u"0.00"), OverflowError) << bad;
    // Digits beyond the double's precision are written as zeros, not as the exact binary
    // expansion.
    EXPECT_EQ(formatNumber(1e308, u"0"), QStringLiteral("1") + QString(308, u'0'));
}

// RoundPriceMenu and the like: the Format function's number patterns with the
// decimal comma and the no-break space between thousands.
TEST(Numbers, FormatByPatternAndNamedFormats)
{
    const QString nb(kDigitGroupSeparator);
    struct Case {
        double value;
        QStringView pattern;
        std::optional<QString> text; // nullopt: the pattern cannot be read
    };
    // A comma after the last digit place divides by 1000: 1234567 becomes 1234.567 and then 1 235.
    // A percent sign multiplies by 100 unless a backslash makes it a literal. Sections, exponents,
    // an open quote, a trailing backslash, an unknown name and a pattern without a digit place
    // cannot be read.
    const Case cases[] = {
        {12.345678, u"0.00", QStringLiteral("12,35")},
        {12.345678, u"0.00 р.", QStringLiteral("12,35 р.")},
        {12.345678, u"\"Цена: \"0.00", QStringLiteral("Цена: 12,35")},
        {12.345678, u"0\\%", QStringLiteral("12%")},
        {12.345678, u"#", QStringLiteral("12")},
        {0.4, u"#", QStringLiteral("")},
        {5, u"000", QStringLiteral("005")},
        {12.3, u"0.0#", QStringLiteral("12,3")},
        {12.345, u"0.0#", QStringLiteral("12,35")},
        {1234567.891, u"#,##0.00", QStringLiteral("1") + nb + QStringLiteral("234") + nb + QStringLiteral("567,89")},
        {999.5, u"#,##0", QStringLiteral("1") + nb + QStringLiteral("000")},
        {-1234.5, u"#,##0.00 р.", QStringLiteral("-1") + nb + QStringLiteral("234,50 р.")},
        {1234567, u"#,##0,", QStringLiteral("1") + nb + QStringLiteral("235")},
        {0.125, u"0.0%", QStringLiteral("12,5%")},
        {1234.5678, u"Fixed", QStringLiteral("1234,57")},
        {1234.5678, u"fixed", QStringLiteral("1234,57")},
        {1234567.891, u"Standard", QStringLiteral("1") + nb + QStringLiteral("234") + nb + QStringLiteral("567,89")},
        {0.5, u"Standard", QStringLiteral("0,50")},
        {0.12345, u"Percent", QStringLiteral("12,35%")},
        {1234.5678, u"General Number", QStringLiteral("1234,5678")},
        {1234.5678, u"", QStringLiteral("1234,5678")},
        {-0.001, u"0.00 р.", QStringLiteral("0,00 р.")},
        {12.3, u"р.", std::nullopt},
        {12.3, u"0.00;-0.00", std::nullopt},
        {12.3, u"0.00E+00", std::nullopt},
        {12.3, u"0.00 \"р.", std::nullopt},
        {12.3, u"0.00\\", std::nullopt},
        {12.3, u"Currency", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pattern.toString().toStdString() + " " + std::to_string(c.value));
        // Nullopt and the empty text are different results: 0.4 with "#" is readable and gives "".
        EXPECT_EQ(formatByPattern(c.value, c.pattern.toString()), c.text);
    }
}
