/*
 * Checks how a product's cost price is built from price lines, markups and unit coefficients, and
 * how a dish price adds extra markup and VAT on top of its lines' costs. SetUp fills empty bases
 * with products numbered by case, and table-driven tests then call the pricing functions with
 * different suppliers, points and settings. The global markup and VAT come from stored settings
 * that persist between rows of a table, so the loops reset them before each call. Failures are
 * checked through the exceptions thrown and the messages caught in sink_.
 */
#include "costing/dish_price.h"
#include "costing/global_nac.h"
#include "costing/koef_edi.h"
#include "costing/price_prod.h"

#include "common/errors.h"
#include "config/configuration.h"
#include "config/settings_store.h"
#include "empty_bases_test.h"
#include "model/col_bludo.h"

#include <optional>

namespace {

// An invalid QVariant, passed to the row helpers for a column left without a value.
const QVariant null;

class PricingTest : public EmptyBasesTest {
protected:
    void SetUp() override
    {
        EmptyBasesTest::SetUp();
        addUnit(1, QStringLiteral("кг"), 0.001);
        addUnit(2, QStringLiteral("шт"), 0.025);
        addUnit(3, QStringLiteral("л"), null);
        addPoint(1, QStringLiteral("Столовая №1"));
        addPoint(2, QStringLiteral("Буфет"));

        // The arguments are product, supplier, price, line markup in percent and unit. Those of
        // addRule are product, point and markup in percent.
        addPriceLine(1, 1, 50, null, null);
        addPriceLine(2, 1, 50, 10, null);
        addRule(2, 2, 20);
        addPriceLine(3, 1, 40, null, null);
        // Product 3 has two suppliers, so its price is settled only when the caller names one of
        // them.
        addPriceLine(3, 2, 60, 0, null);
        addPriceLine(4, 2, 300, null, 1);
        addPriceLine(5, 1, 50, null, null);
        // Two rules for point 2 cancel each other out, while the single rule for point 1 still
        // applies.
        addRule(5, 2, 20);
        addRule(5, 2, 30);
        addRule(5, 1, 10);
        addPriceLine(6, 1, 50, null, null);
        addRule(6, 2, -10);
        addPriceLine(7, 1, null, 10, null);
        addPriceLine(8, 1, 50, null, null);
        addRule(8, 2, null);
        addRule(9, 2, 20); // a markup rule alone is no price line
        // The markup is text with a decimal comma: 8 plus 12.5% is 9, and unit 2 turns that into 9
        // * 0.025 = 0.225.
        addPriceLine(10, 1, 8, QStringLiteral("12,5"), 2);
        addPriceLine(11, 1, 100, null, 3);
        addPriceLine(13, 1, QStringLiteral(""), QStringLiteral(""), QStringLiteral(""));
    }
};

// One call of Get_Price_Prod with its expected result. Supplier 0 means no supplier filter, and
// points 0 and -1 match no rule in the fixture.
struct PriceCase {
    const char* what;
    qint32 supplier;
    qint32 code;
    bool lineMarkup;
    qint32 point;
    bool unitKoef;
    const char16_t* globalNac; // nullptr: the setting is not stored
    double expected;
};

// Markups multiply one after another: for product 2, 50 * 1.10 * 1.20 * 1.05 = 69.3, where adding
// the percentages would give 67.5. The unit coefficient scales the result, so 300 at 0.001 becomes
// 0.3. Missing or ambiguous price lines give 0, but a missing or ambiguous point rule merely
// leaves that markup out.
const PriceCase kPriceCases[] = {
    {"one line, no markups", 0, 1, true, 0, true, nullptr, 50},
    {"line, point and global markups compound", 0, 2, true, 2, true, u"5", 69.3},
    {"line markup not asked for", 0, 2, false, 0, true, nullptr, 50},
    {"a point without a rule", 0, 2, true, 1, true, nullptr, 55},
    {"point -1 finds no rule", 0, 2, true, -1, true, nullptr, 55},
    {"two suppliers' lines give 0", 0, 3, true, 0, true, nullptr, 0},
    {"one of the two suppliers", 2, 3, true, 0, true, nullptr, 60},
    {"a supplier without a line", 3, 3, true, 0, true, nullptr, 0},
    {"unit coefficient applied", 0, 4, true, 0, true, nullptr, 0.3},
    {"unit coefficient not asked for", 0, 4, true, 0, false, nullptr, 300},
    {"two rules at the point give no point markup", 0, 5, true, 2, true, nullptr, 50},
    {"the rule of the given point only", 0, 5, true, 1, true, nullptr, 55},
    {"a negative rule lowers the price", 0, 6, true, 2, true, nullptr, 45},
    {"an empty price counts 0", 0, 7, true, 0, true, nullptr, 0},
    {"fields stored as the empty text count as empty", 0, 13, true, 0, true, nullptr, 0},
    {"a rule without a markup", 0, 8, true, 2, true, nullptr, 50},
    {"a rule alone is no price line", 0, 9, true, 2, true, nullptr, 0},
    {"no line at all", 0, 12, true, 0, true, nullptr, 0},
    {"a markup stored as text, per piece", 0, 10, true, 0, true, nullptr, 9 * 0.025},
    {"a unit without a coefficient counts 1", 0, 11, true, 0, true, nullptr, 100},
    {"empty global markup", 0, 1, true, 0, true, u"", 50},
    {"global markup 5", 0, 1, true, 0, true, u"5", 52.5},
    {"global markup 5,5", 0, 1, true, 0, true, u"5,5", 52.75},
};

} // namespace

TEST_F(PricingTest, PriceOfAProductForCosting)
{
    for (const PriceCase& c : kPriceCases) {
        SCOPED_TRACE(c.what);
        // Rows without a global markup write "0", so the value of an earlier row cannot carry over
        // into them.
        if (c.globalNac)
            Save_Reg(Reg::Calc, QStringLiteral("GlobalNac"), QString::fromUtf16(c.globalNac));
        else
            Save_Reg(Reg::Calc, QStringLiteral("GlobalNac"), QStringLiteral("0"));
        // A copy is needed because Get_Price_Prod takes the code by reference and may replace it;
        // the check after the call shows that a nonzero code comes back unchanged.
        qint32 code = c.code;
        EXPECT_DOUBLE_EQ(Get_Price_Prod(c.supplier, code, c.lineMarkup, c.point, c.unitKoef),
                         c.expected);
        EXPECT_EQ(code, c.code);
    }
    // A price of 0 for a missing or doubled line is returned quietly, with no message box.
    EXPECT_TRUE(sink_.records().empty());
}

TEST_F(PricingTest, TellsWhetherOnePriceLineWasFound)
{
    // Separates the cases that share a price of 0: product 7 has one line with an empty price and
    // is no gap, product 3 has two lines, and product 12 has none.
    struct Case {
        const char* what;
        qint32 supplier;
        qint32 code;
        PriceGap gap;
    };
    const Case cases[] = {
        {"one line", 0, 1, PriceGap::None},
        {"one line priced empty", 0, 7, PriceGap::None},
        {"two suppliers' lines", 0, 3, PriceGap::SeveralLines},
        {"one of the two suppliers", 2, 3, PriceGap::None},
        {"a supplier without a line", 3, 3, PriceGap::NoLine},
        {"a rule alone", 0, 9, PriceGap::NoLine},
        {"no line at all", 0, 12, PriceGap::NoLine},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        qint32 code = c.code;
        // Starts at a value other than None, so the rows expecting None pass only if the call
        // writes gap.
        PriceGap gap = PriceGap::NoLine;
        Get_Price_Prod(c.supplier, code, true, 2, true, 0, gap);
        EXPECT_EQ(gap, c.gap);
    }
}

TEST_F(PricingTest, CodeZeroIsPricedAsProductOneAndWrittenBack)
{
    qint32 code = 0;
    // The price is that of product 1, and the caller's variable is changed to 1 as well.
    EXPECT_DOUBLE_EQ(Get_Price_Prod(0, code, true, 0, true), 50);
    EXPECT_EQ(code, 1);
}

TEST_F(PricingTest, GlobalMarkupThatIsNotANumberGoesToTheCaller)
{
    EXPECT_DOUBLE_EQ(Get_Global_Nac(), 0); // the default
    Save_Reg(Reg::Calc, QStringLiteral("GlobalNac"), QStringLiteral("5%"));
    EXPECT_THROW(Get_Global_Nac(), ConversionError);
    qint32 code = 1;
    // The bad setting is not taken as 0 here either: the exception passes out through
    // Get_Price_Prod.
    EXPECT_THROW(Get_Price_Prod(0, code, true, 0, true), ConversionError);
}

// A read the engine refuses is not "no price line": it stops after its one box.
TEST_F(PricingTest, AFailedReadIsNotAMissingLine)
{
    // Points at the table name in Config to break, with a product whose pricing reads that table.
    struct Case {
        QString Config::*table;
        qint32 code;
    };
    // Product 4 has a unit, so its price line is read normally and the failure comes at the
    // coefficient table. Product 1 has no unit and fails at the price table already.
    for (const Case& c : {Case{&Config::Price_Table, 1}, Case{&Config::EDI_Table, 4}}) {
        const QString kept = config().*c.table;
        config().*c.table = QStringLiteral("Нет_такой");
        sink_.clear();
        qint32 code = c.code;
        EXPECT_THROW(Get_Price_Prod(0, code, true, 0, true), ShownFailure);
        EXPECT_EQ(sink_.texts(), QStringList{QStringLiteral("no such table: Нет_такой")});
        // The name is put back so that the next case breaks a single table.
        config().*c.table = kept;
    }
}

TEST_F(PricingTest, UnitCoefficient)
{
    EXPECT_DOUBLE_EQ(Get_Koef_EDI(2), 0.025);
    EXPECT_DOUBLE_EQ(Get_Koef_EDI(3), 1); // no coefficient stored
    // An unknown unit counts as 1, the same as a unit without a coefficient, so the price stays
    // unscaled.
    EXPECT_DOUBLE_EQ(Get_Koef_EDI(99), 1);
}

namespace {

struct VatCase {
    const char* what;
    const char16_t* bNDS; // nullptr: not stored
    const char16_t* dNDS;
    double markup;
    double expected;
};

// The two lines cost 3 + 4.5 = 7.5. Extra markup comes before VAT: 7.5 * 1.10 = 8.25, then 8.25 *
// 1.18 = 9.735. With the flag on and no stored rate, 8.85 shows a default of 18. VAT is added only
// for flag 1, not 2, and a rate that is not a number adds nothing.
const VatCase kVatCases[] = {
    {"no markup, VAT off by default", nullptr, nullptr, 0, 7.5},
    {"extra markup, then VAT 18", u"1", u"18", 10, 9.735},
    {"VAT on at the default rate", u"1", nullptr, 0, 8.85},
    {"VAT flag 0", u"0", u"18", 10, 8.25},
    {"VAT flag 2", u"2", u"18", 0, 7.5},
    {"VAT rate not a number", u"1", u"abc", 0, 7.5},
    {"VAT rate 0", u"1", u"0", 0, 7.5},
    {"VAT rate with a comma", u"1", u"10,5", 0, 8.2875},
    {"a discount", nullptr, nullptr, -20, 6},
};

} // namespace

TEST_F(PricingTest, DishPriceWithExtraMarkupAndVat)
{
    colBludo lines;
    lines.Add()->clsProds().En = 3.0;
    lines.Add()->clsProds().En = 4.5;
    for (const VatCase& c : kVatCases) {
        SCOPED_TRACE(c.what);
        // Both keys are dropped before each row, so a null column means the setting is really
        // absent and the default is used.
        for (const QString& key : {QStringLiteral("bNDS"), QStringLiteral("dNDS")}) {
            if (hasSetting(QStringLiteral("Calc"), key))
                delSetting(QStringLiteral("Calc"), key);
        }
        if (c.bNDS)
            Save_Reg(Reg::Calc, QStringLiteral("bNDS"), QString::fromUtf16(c.bNDS));
        if (c.dNDS)
            Save_Reg(Reg::Calc, QStringLiteral("dNDS"), QString::fromUtf16(c.dNDS));
        // Compared with a tolerance, as the chained multiplications may round in the last digits.
        EXPECT_NEAR(dishPrice(lines, c.markup), c.expected, 1e-12);
    }
    // With no lines the sum is 0, and the markup leaves it there.
    EXPECT_DOUBLE_EQ(dishPrice(colBludo(), 10), 0);
}
