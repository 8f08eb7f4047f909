/*
 * Checks the costing of a single dish: turning product lines into grid rows, placing the window's
 * controls, reading the stored settings, and a whole run on the sample bases. The first two get
 * hand-made input, and rowTexts flattens a grid to strings so that a failure prints readable rows.
 * The settings tests store a value, call readCalcMiniSettings and compare both the result and the
 * boxes caught in sink_, which is why the sink is cleared between cases. The last tests run
 * costCalcMini on a WorkingMenu of their own and watch the register and the shared menu for side
 * effects.
 */
#include "menu/calc_mini.h"
#include "menu/calc_mini_layout.h"

#include "config/configuration.h"
#include "config/settings_store.h"
#include "data/connection_layer.h"
#include "empty_bases_test.h"
#include "menu/add_bludo_to_menu.h"
#include "menu/reg_calc.h"
#include "menu/working_menu.h"
#include "recipes/recipe_catalogue.h"
#include "sample_bases_test.h"

#include <QStringList>

#include <cmath>
#include <optional>

namespace {

struct Line {
    const char16_t* name;
    double brutto;
    double en;
    const char16_t* out;
};

// Elements are appended first and filled through the reference, so the list's order becomes the
// collection's order, which the row numbers follow: Говядина 1, Лук 2, Масло 3.
colBludo linesOf(std::initializer_list<Line> lines)
{
    colBludo c;
    for (const Line& l : lines) {
        clsProds& p = c.Add()->clsProds();
        p.FullName = QString::fromUtf16(l.name);
        p.Brutto = l.brutto;
        p.En = l.en;
        p.out = QString::fromUtf16(l.out);
    }
    return c;
}

// The defaults leave unit recalculation and VAT off, which gives a grid with three total rows. The
// captions are short texts of the test's own, so the expected rows also show that the names of the
// totals come from the settings.
CalcMiniSettings settings(double k = 1, std::optional<double> unitKoef = {},
                          std::optional<double> vatRate = {})
{
    CalcMiniSettings s;
    s.k = k;
    s.unitKoef = unitKoef;
    s.vatRate = vatRate;
    s.summ100bl = QStringLiteral("на 100");
    s.sale1bl = QStringLiteral("одна");
    s.out = QStringLiteral("выход");
    return s;
}

// A cell as the test compares it: "" for empty, else the number or the text.
QString cell(const QVariant& v)
{
    if (!v.isValid())
        return {};
    // Twelve significant digits hide the last-bit noise of binary fractions, so 52.5 × 1.18
    // compares as 61.95. Values of other types take the toString() path below.
    if (v.typeId() == QMetaType::Double)
        return QString::number(v.toDouble(), 'g', 12);
    return v.toString();
}

// Cells are joined in the order number, name, norm, price, sum, bold mark. An empty cell keeps its
// place between two bars: "2|Лук|0||0|" has no price, and its closing bar stands before an empty
// bold mark.
QStringList rowTexts(const CalcMiniGrid& grid)
{
    QStringList texts;
    for (const CalcMiniRow& r : grid.rows)
        texts << QStringList{cell(r.number), cell(r.name), cell(r.norm), cell(r.price), cell(r.sum),
                             r.bold ? QStringLiteral("b") : QString()}
                     .join(u'|');
    return texts;
}

} // namespace

TEST(CalcMiniRows, ProductRowsThenTotals)
{
    // Говядина shows the arithmetic: norm 250 × 100 = 25000, price 50 / 250 = 0.2, sum 50 × 100 =
    // 5000. The three sums make 5250, and one portion is a hundredth of that, 52.5. Лук has no
    // gross weight, so its price stays empty instead of being divided by zero, while its norm and
    // sum are 0.
    const colBludo lines = linesOf({{u"Говядина", 250, 50, u"150/50"},
                                    {u"Лук", 0, 0, u"150/50"},
                                    {u"Масло", 10, 2.5, u"150/50"}});
    // In the recalculated case the price is 0.2 / 1000 × 2 × 2 = 0.0008, while the norm is divided
    // by 2 once, 25000 / 2 = 12500. The sums and the total of 5250 are the same in all four cases.
    // VAT adds a row between the portion's price and the output: 52.5 × 1.18 = 61.95.
    struct Case {
        const char* what;
        CalcMiniSettings s;
        QStringList rows;
    } cases[] = {
        {"k 1, no VAT", settings(),
         {QStringLiteral("1|Говядина|25000|0.2|5000|"), QStringLiteral("2|Лук|0||0|"), QStringLiteral("3|Масло|1000|0.25|250|"), QStringLiteral("|на 100|||5250|b"),
          QStringLiteral("|одна|||52.5|b"), QStringLiteral("|выход|||150/50|b")}},
        {"k 1000: norms in kilograms, the price of 1000 g", settings(1000),
         {QStringLiteral("1|Говядина|25|200|5000|"), QStringLiteral("2|Лук|0||0|"), QStringLiteral("3|Масло|1|250|250|"), QStringLiteral("|на 100|||5250|b"),
          QStringLiteral("|одна|||52.5|b"), QStringLiteral("|выход|||150/50|b")}},
        {"recalculated: ÷ Koef × k, k applied twice", settings(2, 1000),
         {QStringLiteral("1|Говядина|12500|0.0008|5000|"), QStringLiteral("2|Лук|0||0|"), QStringLiteral("3|Масло|500|0.001|250|"),
          QStringLiteral("|на 100|||5250|b"), QStringLiteral("|одна|||52.5|b"), QStringLiteral("|выход|||150/50|b")}},
        {"VAT 18", settings(1, {}, 18),
         {QStringLiteral("1|Говядина|25000|0.2|5000|"), QStringLiteral("2|Лук|0||0|"), QStringLiteral("3|Масло|1000|0.25|250|"), QStringLiteral("|на 100|||5250|b"),
          QStringLiteral("|одна|||52.5|b"), QStringLiteral("|Цена с НДС|||61.95|b"), QStringLiteral("|выход|||150/50|b")}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(rowTexts(calcMiniRows(lines, c.s)), c.rows);
    }
}

TEST(CalcMiniRows, SumsAddUpToTheFirstTotalAndNothingIsRounded)
{
    // The thirds give sums of 33.33… and 66.66…, which must add up to the total within the few
    // last bits EXPECT_DOUBLE_EQ allows. With two products that total is rows[2], and the output
    // is the last row.
    const auto grid = calcMiniRows(linesOf({{u"a", 33.3, 1.0 / 3, u"250"}, {u"b", 7, 2.0 / 3, u"250"}}),
                                   settings());
    const auto& rows = grid.rows;
    EXPECT_DOUBLE_EQ(rows[0].sum.toDouble() + rows[1].sum.toDouble(), rows[2].sum.toDouble());
    EXPECT_DOUBLE_EQ(rows[0].norm.toDouble(), 3330);
    EXPECT_EQ(rows.back().sum, QVariant(QStringLiteral("250")));
    EXPECT_FALSE(grid.overflow);
}

// A value past the range of a double leaves only its own cells empty, and the
// grid is marked for the overflow box; nothing infinite reaches a cell.
TEST(CalcMiniRows, ValuesThatOverflowLeaveTheirCellsEmptyAndAreTold)
{
    // In the first case 1e300 / 1e-300 is out of range but 1e300 × 100 = 1e302 is not, so just the
    // price is empty. In the second, 1e307 × 100 passes the limit of about 1.8e308 and empties the
    // sum and the total; one portion still shows 1e307, so it must not be taken from the
    // overflowed total. In the third, 1.5e306 × 100 still fits and VAT alone goes too far.
    struct Case {
        const char* what;
        colBludo lines;
        CalcMiniSettings s;
        QStringList rows;
        // False in the last case: a price left out for want of gross weight is not an overflow.
        bool overflow;
    } cases[] = {
        {"a line's price", linesOf({{u"a", 1e-300, 1e300, u"250"}, {u"b", 10, 1, u"250"}}), settings(),
         {QStringLiteral("1|a|1e-298||1e+302|"), QStringLiteral("2|b|1000|0.1|100|"), QStringLiteral("|на 100|||1e+302|b"), QStringLiteral("|одна|||1e+300|b"),
          QStringLiteral("|выход|||250|b")},
         true},
        {"a line's sum and the cost of 100 portions", linesOf({{u"a", 10, 1e307, u"250"}, {u"b", 10, 1, u"250"}}),
         settings(),
         {QStringLiteral("1|a|1000|1e+306||"), QStringLiteral("2|b|1000|0.1|100|"), QStringLiteral("|на 100||||b"), QStringLiteral("|одна|||1e+307|b"), QStringLiteral("|выход|||250|b")},
         true},
        {"the price with VAT", linesOf({{u"a", 10, 1.5e306, u"250"}}), settings(1, {}, 1e300),
         {QStringLiteral("1|a|1000|1.5e+305|1.5e+308|"), QStringLiteral("|на 100|||1.5e+308|b"), QStringLiteral("|одна|||1.5e+306|b"), QStringLiteral("|Цена с НДС||||b"),
          QStringLiteral("|выход|||250|b")},
         true},
        {"a line without gross weight: no price, nothing told", linesOf({{u"a", 0, 0, u"250"}}), settings(),
         {QStringLiteral("1|a|0||0|"), QStringLiteral("|на 100|||0|b"), QStringLiteral("|одна|||0|b"), QStringLiteral("|выход|||250|b")}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const CalcMiniGrid grid = calcMiniRows(c.lines, c.s);
        EXPECT_EQ(rowTexts(grid), c.rows);
        EXPECT_EQ(grid.overflow, c.overflow);
    }
}

TEST(CalcMiniLayout, StepsFollowTheWindowAndNegativeSizesAreSkipped)
{
    CalcMiniLayout l;
    // The places build on the tree's width: lOut.left is 120 + 3982 + 100 = 4202, and the grid's
    // width is 3982 / 2 × 3 − 300 = 5673. A change to the tree's width therefore shifts these as
    // well.
    layOutCalcMiniWindow(l, 10155, 6765);
    EXPECT_DOUBLE_EQ(l.lblBl.top, 505);
    EXPECT_DOUBLE_EQ(l.tvBases.top, 860);
    EXPECT_DOUBLE_EQ(l.tvBases.width, 3982);
    EXPECT_DOUBLE_EQ(l.tvBases.height, 5255);
    EXPECT_DOUBLE_EQ(l.lOut.left, 4202);
    EXPECT_DOUBLE_EQ(l.tOut.left, 5037);
    EXPECT_DOUBLE_EQ(l.sCalc.top, 1195);
    EXPECT_DOUBLE_EQ(l.sCalc.width, 5673);
    EXPECT_DOUBLE_EQ(l.sCalc.height, 4870);

    // Too small: the tree and the grid keep their places, the labels still move.
    CalcMiniLayout tiny;
    // An untouched layout supplies the sizes that must survive, so they need not be repeated here
    // as numbers.
    const CalcMiniLayout designed;
    layOutCalcMiniWindow(tiny, 100, 900);
    EXPECT_DOUBLE_EQ(tiny.tvBases.width, designed.tvBases.width);
    EXPECT_DOUBLE_EQ(tiny.tvBases.top, designed.tvBases.top);
    // A skipped width does not count as zero: whatever depends on it is worked out from the width
    // the tree kept.
    EXPECT_DOUBLE_EQ(tiny.lOut.left, 120 + designed.tvBases.width + 100);
    EXPECT_DOUBLE_EQ(tiny.sCalc.width, designed.tvBases.width / 2 * 3 - 300);
    EXPECT_DOUBLE_EQ(tiny.lblBl.top, 505);
}

// A stored value stays until it is overwritten or removed, also from one case to the next within a
// test, so each case has to set all the keys it depends on.
class CalcMiniSettingsTest : public EmptyBasesTest {
protected:
    // A null value stands for "not stored" and has to remove what an earlier case wrote, or the
    // old value would be read again. An empty string is stored and counts as a case of its own.
    void set(QStringView key, const char16_t* value)
    {
        const QString k = key.toString();
        if (value)
            Save_Reg(Reg::Calc, k, QString::fromUtf16(value));
        else if (hasSetting(QStringLiteral("Calc"), k))
            delSetting(QStringLiteral("Calc"), k);
    }
};

// %1 takes the stored text, not the rounded number: for 0,4 the box quotes «0,4».
const QString kKoefBox = QStringLiteral(
    "Коэффициент цены dKoefPrice указан неверно: «%1». Принят равным 1.\nfCalcMini\nShow_Calc\nКод: 0");
const QString kUnitBox = QStringLiteral(
    "Цена не пересчитана: единица пересчёта (lCodeReCalc) указана неверно.\nfCalcMini\nShow_Calc\nКод: 0");

TEST_F(CalcMiniSettingsTest, PriceCoefficientIsAWholeNumberOtherThanZero)
{
    // The text is read with a decimal comma and rounded, halves going to the even neighbour: 1,5
    // and 2,5 both give 2. 0,4 rounds to 0 and is refused like 0 itself, with the box and a
    // fallback to 1; 1.5 with a point is no number here. Absent and empty texts give 1 silently,
    // and a negative number such as -3 passes.
    struct Case {
        const char16_t* text; // nullptr: not stored
        double k;
        bool box;
    } cases[] = {
        {nullptr, 1, false}, {u"", 1, false},    {u"1", 1, false},  {u"1000", 1000, false},
        {u"1,5", 2, false},  {u"2,5", 2, false}, {u"0", 1, true},   {u"0,4", 1, true},
        {u"abc", 1, true},   {u"1.5", 1, true},  {u"-3", -3, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text ? QString::fromUtf16(c.text).toStdString() : "not stored");
        sink_.clear();
        set(u"dKoefPrice", c.text);
        EXPECT_EQ(readCalcMiniSettings().k, c.k);
        // The box text is built just for cases that expect a box, so the null text of the first
        // case is not converted.
        EXPECT_EQ(sink_.texts(), c.box ? QStringList{kKoefBox.arg(QString::fromUtf16(c.text))} : QStringList{});
    }
}

TEST_F(CalcMiniSettingsTest, UnitRecalculationAndVat)
{
    // Units 4 and 5 carry a zero and a null coefficient, while code 9, used below, has no unit at
    // all.
    addUnit(3, QStringLiteral("кг"), 1000);
    addUnit(4, QStringLiteral("нуль"), 0);
    addUnit(5, QStringLiteral("пусто"), QVariant());
    // Recalculation switched off, code 0 and the unknown code 9 all mean no coefficient and no
    // box. A unit found with 0 or null gives the box, and so does a code that is not a whole
    // number: 3,5 is refused, not rounded as the price coefficient is. The text да switches
    // recalculation on just as 1 does.
    struct Case {
        const char16_t* reCalc;
        const char16_t* code;
        std::optional<double> koef;
        bool box;
    } recalc[] = {
        {nullptr, u"3", {}, false},  {u"0", u"3", {}, false},    {u"1", u"0", {}, false},
        {u"1", u"3", 1000, false},   {u"да", u"3", 1000, false}, {u"1", u"9", {}, false},
        {u"1", u"4", {}, true},      {u"1", u"5", {}, true},     {u"1", u"abc", {}, true},
        {u"1", u"3,5", {}, true},
    };
    for (const Case& c : recalc) {
        SCOPED_TRACE(QString::fromUtf16(c.code).toStdString());
        sink_.clear();
        set(u"bReCalcPrice", c.reCalc);
        set(u"lCodeReCalc", c.code);
        EXPECT_EQ(readCalcMiniSettings().unitKoef, c.koef);
        EXPECT_EQ(sink_.texts(), c.box ? QStringList{kUnitBox} : QStringList{});
    }

    // Of the texts tried for bNDS, 1 alone switches VAT on; да does not, although it is enough for
    // bReCalcPrice. A missing rate becomes 18, but a stored 0 or abc means no VAT and does not
    // fall back to 18.
    struct Vat {
        const char16_t* bNDS;
        const char16_t* dNDS;
        std::optional<double> rate;
    } vat[] = {
        {nullptr, nullptr, {}}, {u"1", nullptr, 18},  {u"1", u"18", 18}, {u"1", u"10,5", 10.5},
        {u"1", u"0", {}},       {u"1", u"abc", {}},   {u"0", u"18", {}}, {u"2", u"18", {}},
        {u"1,5", u"18", {}},    {u"да", u"18", {}},
    };
    for (const Vat& c : vat) {
        SCOPED_TRACE(c.bNDS ? QString::fromUtf16(c.bNDS).toStdString() : "not stored");
        set(u"bNDS", c.bNDS);
        set(u"dNDS", c.dNDS);
        EXPECT_EQ(readCalcMiniSettings().vatRate, c.rate);
    }

    // This test stores no captions, so these are the default texts.
    const CalcMiniSettings captions = readCalcMiniSettings();
    EXPECT_EQ(captions.summ100bl, QStringLiteral("Общая стоимость сырьевого набора на 100 блюд"));
    EXPECT_EQ(captions.sale1bl, QStringLiteral("Продажная цена одного блюда"));
    EXPECT_EQ(captions.out, QStringLiteral("Выход в готовом виде"));
}

// A units table the engine cannot read stops the costing's settings after its one box.
TEST_F(CalcMiniSettingsTest, AnUnreadableUnitsTableStops)
{
    set(u"bReCalcPrice", u"1");
    set(u"lCodeReCalc", u"3");
    // The table name does not exist, so looking up code 3 fails in the engine. That differs from
    // code 9 above, which is merely not found and passes silently.
    config().EDI_Table = QStringLiteral("нет_такой");
    EXPECT_THROW(readCalcMiniSettings(), ShownFailure);
    ASSERT_EQ(sink_.records().size(), 1u);
    EXPECT_TRUE(sink_.records()[0].text.contains(QStringLiteral("нет_такой"))) << sink_.texts().join(u'\n').toStdString();
}

namespace {

// The sample bases; dish i of base 1 as its tree node gives it.
class CalcMiniCosting : public SampleBasesTest {
protected:
    static QString dishText(int i)
    {
        // Dishes are counted from 1 and the list from 0; at() throws for a number outside the
        // list.
        return dishNodeText(Base_Dishes(baseTable(1)).at(size_t(i - 1)));
    }
    // The dish number changes the text alone: the default key stays dishNodeKey(1, 1) even for
    // dish 4. Tests pass another key or base to step off a dish.
    static std::optional<CalcMiniGrid> cost(WorkingMenu& menu, int dish,
                                                       const QString& key = dishNodeKey(1, 1),
                                                       const QString& base = baseNodeKey(1))
    {
        return costCalcMini(menu, key, dishText(dish), base, QString(), [] { return 1; });
    }
    // The register is read anew before counting, so rows written since the last call are included.
    // EXPECT_TRUE is needed because the ASSERT macros cannot be used in a function that returns a
    // value.
    static int registerRows()
    {
        EXPECT_TRUE(Read_Reg_Calc(QString(), false));
        return Rec_Count();
    }

    // Everything of a menu that a costing could change.
    static QStringList snapshot(WorkingMenu& m)
    {
        // Seventeen significant digits tell any two doubles apart, so even a last-bit change in a
        // line shows up.
        QStringList s;
        for (int v = 1; v <= m.variantCount(); ++v)
            for (const auto& h : m.arrRation_[v].colBludo())
                s << QStringLiteral("%1:%2:%3").arg(v).arg(h->clsProds().ID, h->clsProds().FullName);
        for (int k = 1; k <= m.arrBludo_.upper(); ++k)
            for (const auto& l : m.arrBludo_[k])
                s << QStringLiteral("%1:%2:%3:%4")
                         .arg(k)
                         .arg(l->clsProds().FullName)
                         .arg(l->clsProds().En, 0, 'g', 17)
                         .arg(l->clsProds().Num_In_Base);
        for (int v = 1; v <= m.variantCount(); ++v)
            s << m.arrMenuNames_(1, v) + m.arrMenuNames_(2, v);
        return s;
    }
};

} // namespace

TEST_F(CalcMiniCosting, OwnMenuLeavesTheProcessMenuAsItWas)
{
    WorkingMenu& shared = workingMenu();
    shared.setVariants({QStringLiteral("Основное меню"), QStringLiteral("Банкетное меню")});
    // The entries are spread over both variants, so a costing that wrote into either of them would
    // change the snapshot.
    for (const auto& [dish, variant] : {std::pair{1, 1}, std::pair{2, 2}, std::pair{3, 2}}) {
        QString output = QStringLiteral("0");
        ASSERT_TRUE(Add_Bludo_To_Menu(dishNameOf(dishText(dish)), baseTable(1), output, variant, 1, true));
    }
    const QStringList before = snapshot(shared);

    WorkingMenu own;
    const int rowsBefore = registerRows();
    // The second run on the same menu must replace the first, not add to it: one variant with one
    // entry remains, and the rows are equal.
    const auto first = cost(own, 4);
    const auto second = cost(own, 4);
    ASSERT_TRUE(first && second);
    EXPECT_EQ(snapshot(shared), before);
    EXPECT_EQ(own.variantCount(), 1);
    EXPECT_EQ(own.entryCount(), 1);
    EXPECT_EQ(own.arrRation_[1].colBludo().Count(), 1);
    EXPECT_EQ(rowTexts(*first), rowTexts(*second));
    // One row for each line plus three totals: for 100 portions, for one portion and the output.
    // With VAT on there would be a fourth.
    EXPECT_EQ(first->rows.size(), size_t(own.arrBludo_[1].Count() + 3));

    // One register row per costing, consecutive costing numbers of one card.
    EXPECT_EQ(registerRows(), rowsBefore + 2);
    // The menu holds the lines of the latest costing, hence number 2.
    const clsProds& line = own.arrBludo_[1].Item(1)->clsProds();
    EXPECT_EQ(line.Num_In_Base, QStringLiteral("2"));
}

TEST_F(CalcMiniCosting, NothingHappensOffADishOrWithoutItsBase)
{
    WorkingMenu own;
    const int rowsBefore = registerRows();
    // The three refusals are a base's key in place of a dish's, a base 9 that is not there, and a
    // dish without a base key. Each must end before a register row is written.
    EXPECT_EQ(cost(own, 1, baseNodeKey(1)), std::nullopt);
    EXPECT_EQ(cost(own, 1, dishNodeKey(9, 1), baseNodeKey(9)), std::nullopt);
    EXPECT_EQ(cost(own, 1, dishNodeKey(1, 1), QString()), std::nullopt);
    EXPECT_EQ(registerRows(), rowsBefore);
    EXPECT_TRUE(sink_.texts().isEmpty()) << sink_.texts().join(u'\n').toStdString();
}
