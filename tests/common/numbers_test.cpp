#include "common/errors.h"
#include "common/numbers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

TEST(Numbers, ParsesByRussianRules)
{
    struct Case {
        const char* text;
        std::optional<double> value;
    } cases[] = {
        {"1,5", 1.5},  {" -2 ", -2.0}, {"3E2", 300.0}, {",25", 0.25}, {"7,", 7.0},
        {"0", 0.0},    {"1.5", std::nullopt},          {"", std::nullopt},
        {" ", std::nullopt},           {"1 000", std::nullopt},      {"abc", std::nullopt},
        {"1,2,3", std::nullopt},
        // short decimals and the texts just beyond them read alike
        {"0,1", 0.1},  {"-12,345", -12.345}, {"+3", 3.0}, {"123456789012345", 123456789012345.0},
        {"1234567890,123456", 1234567890.123456}, {"0,30000000000000004", 0.30000000000000004},
        {",", std::nullopt}, {"-", std::nullopt}, {"+,", std::nullopt}, {"--1", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(parseNumber(QString::fromUtf8(c.text)), c.value);
    }
    EXPECT_TRUE(std::signbit(*parseNumber(QStringLiteral("-0,0"))));
    EXPECT_THROW(toNumber(QStringLiteral("1.5")), ConversionError);
    EXPECT_DOUBLE_EQ(toRecipeNumber(QStringLiteral("1.5")), 1.5);
}

TEST(Numbers, WholeAndBoolean)
{
    EXPECT_EQ(toWhole(QStringLiteral("10")), 10);
    EXPECT_EQ(toWhole(QStringLiteral("2,5")), 2); // half to even
    EXPECT_EQ(toWhole(QStringLiteral("3,5")), 4);
    EXPECT_THROW(toWhole(QStringLiteral("x")), ConversionError);
    EXPECT_THROW(toWhole(QStringLiteral("1E12")), OverflowError);
    EXPECT_TRUE(toBoolean(QStringLiteral("True")));
    EXPECT_FALSE(toBoolean(QStringLiteral("false")));
    EXPECT_TRUE(toBoolean(QStringLiteral("-1")));
    EXPECT_FALSE(toBoolean(QStringLiteral("0")));
    EXPECT_THROW(toBoolean(QStringLiteral("да")), ConversionError);
}

TEST(Numbers, NumberText)
{
    struct Case {
        double value;
        const char* text;
    } cases[] = {
        {2.5, "2,5"},     {200, "200"},        {0, "0"},           {-0.125, "-0,125"},
        {0.1 + 0.2, "0,3"}, {1e16, "1E+16"},   {1e-5, "1E-05"},    {123456789012345, "123456789012345"},
        {39.800000000000004, "39,8"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(numberText(c.value), QString::fromUtf8(c.text));
    }
}

TEST(Numbers, FormatPatternsRoundHalvesAwayFromZero)
{
    struct Case {
        double value;
        const char* pattern;
        const char* text;
    } cases[] = {
        {2.675, "0.00", "2,68"},  {2.665, "0.00", "2,67"}, {-2.675, "0.00", "-2,68"},
        {0.5, "0", "1"},          {1.5, "0", "2"},         {2.5, "0", "3"},
        {-0.5, "0", "-1"},        {0.05, "0.0", "0,1"},    {12.25, "0.0", "12,3"},
        {0, "0.00", "0,00"},      {9.995, "0.00", "10,00"}, {1234.5, "0.000", "1234,500"},
        {15, "#.##", "15,"},      {12.5, "#.##", "12,5"},  {0.25, "#.##", ",25"},
        {0.125, "#.##", ",13"},   {-0.001, "0.00", "0,00"}, {99.96, "0.0", "100,0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.pattern) + " " + std::to_string(c.value));
        EXPECT_EQ(formatNumber(c.value, QString::fromLatin1(c.pattern)), QString::fromUtf8(c.text));
    }
    for (double bad : {std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity(),
                       std::numeric_limits<double>::quiet_NaN()})
        EXPECT_THROW(formatNumber(bad, u"0.00"), OverflowError) << bad;
    EXPECT_EQ(formatNumber(1e308, u"0"), QStringLiteral("1") + QString(308, u'0'));
}

// RoundPriceMenu and the like: the Format function's number patterns with the
// decimal comma and the no-break space between thousands.
TEST(Numbers, FormatByPatternAndNamedFormats)
{
    const QString nb(kDigitGroupSeparator);
    struct Case {
        double value;
        const char* pattern;
        std::optional<QString> text; // nullopt: the pattern cannot be read
    };
    const Case cases[] = {
        {12.345678, "0.00", QStringLiteral("12,35")},
        {12.345678, "0.00 р.", QStringLiteral("12,35 р.")},
        {12.345678, "\"Цена: \"0.00", QStringLiteral("Цена: 12,35")},
        {12.345678, "0\\%", QStringLiteral("12%")},
        {12.345678, "#", QStringLiteral("12")},
        {0.4, "#", QStringLiteral("")},
        {5, "000", QStringLiteral("005")},
        {12.3, "0.0#", QStringLiteral("12,3")},
        {12.345, "0.0#", QStringLiteral("12,35")},
        {1234567.891, "#,##0.00", QStringLiteral("1") + nb + QStringLiteral("234") + nb + QStringLiteral("567,89")},
        {999.5, "#,##0", QStringLiteral("1") + nb + QStringLiteral("000")},
        {-1234.5, "#,##0.00 р.", QStringLiteral("-1") + nb + QStringLiteral("234,50 р.")},
        {1234567, "#,##0,", QStringLiteral("1") + nb + QStringLiteral("235")},
        {0.125, "0.0%", QStringLiteral("12,5%")},
        {1234.5678, "Fixed", QStringLiteral("1234,57")},
        {1234.5678, "fixed", QStringLiteral("1234,57")},
        {1234567.891, "Standard", QStringLiteral("1") + nb + QStringLiteral("234") + nb + QStringLiteral("567,89")},
        {0.5, "Standard", QStringLiteral("0,50")},
        {0.12345, "Percent", QStringLiteral("12,35%")},
        {1234.5678, "General Number", QStringLiteral("1234,5678")},
        {1234.5678, "", QStringLiteral("1234,5678")},
        {-0.001, "0.00 р.", QStringLiteral("0,00 р.")},
        {12.3, "р.", std::nullopt},
        {12.3, "0.00;-0.00", std::nullopt},
        {12.3, "0.00E+00", std::nullopt},
        {12.3, "0.00 \"р.", std::nullopt},
        {12.3, "0.00\\", std::nullopt},
        {12.3, "Currency", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.pattern) + " " + std::to_string(c.value));
        EXPECT_EQ(formatByPattern(c.value, QString::fromUtf8(c.pattern)), c.text);
    }
}
