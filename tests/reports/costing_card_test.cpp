/*
 * Costs dishes of the sample bases into a working menu, has the commands make costing cards from
 * them, and reads the saved workbooks back cell by cell. Settings of the Calc section and fields
 * of the menu entry are changed between adding a dish and running the command, as both shape the
 * card. A node key such as "blu00010001" or "mmn0001" tells Calc_Prev which dishes to take, while
 * Calc_Prev_All walks the whole tree. Where a card cannot be made, saved or opened, the tests
 * check the boxes in sink_, how many there are and which files exist.
 */
#include "reports/costing_card.h"

#include "config/configuration.h"
#include "config/settings_store.h"
#include "common/errors.h"
#include "data/connection_layer.h"
#include "menu/add_bludo_to_menu.h"
#include "menu/calc_price_bludo.h"
#include "menu/working_menu.h"
#include "recipes/recipe_catalogue.h"
#include "reports/excel_session.h"
#include "reports/report_folder.h"
#include "report_fixture.h"
#include "sample_bases_test.h"
#include "soffice.h"

#include <QFile>
#include <QFileInfo>
#include <QSettings>

#include <functional>

namespace {

const QString kCollection = QStringLiteral("Сборник рецептур блюд");
const QString kDiet = QStringLiteral("Диетическое питание");

// Dishes of the sample bases costed into a menu, the templates in place.
class CostingCardTest : public SampleBasesTest {
public:
    void SetUp() override
    {
        // The base fixture comes first, since the steps after it use the configuration. The menu
        // types must be loaded before the menu takes its variants from them.
        SampleBasesTest::SetUp();
        Load_Menu_Types();
        menu_.setVariants(config().Menu_Types);
        installTestTemplates();
    }

    // The new entry's number; its first costing date set to 5 March 2005.
    int add(const QString& base, const QString& dish, int variant, double markup = 0)
    {
        QString output = QStringLiteral("200");
        EXPECT_TRUE(Add_Bludo_To_Menu(menu_, dish, baseTableByName(base), output, variant, 1, true))
            << sink_.texts().join(u'|').toStdString();
        // Entries count from 1 over the whole menu, whatever their variant, so the count after
        // adding is the number of the new entry.
        const int k = menu_.entryCount();
        // The markup is a percentage: 15 makes a selling price of 1.15 times the cost.
        menu_.header(variant, k)->SV = markup;
        // The card takes its dates and numbers from the dish's first line. The tests expect the
        // number pair as "12/3", the costing date split over three cells and the stamp without its
        // time.
        clsProds& line1 = first(k);
        line1.ID_Price = QStringLiteral("05.03.2005");
        line1.ID_Prod = QStringLiteral("06.03.2005 10:20:00");
        line1.Num_Norm = QStringLiteral("12");
        line1.Num_In_Base = QStringLiteral("3");
        // Drops what adding may have reported, so that a test counts just the boxes of the command
        // it runs.
        sink_.clear();
        return k;
    }

    // Lines count from 1. The reference leads into the menu itself, so a test can change the entry
    // through it before making the card.
    clsProds& first(int k) { return menu_.arrBludo_[k].Item(1)->clsProds(); }
    int lines(int k) { return menu_.arrBludo_[k].Count(); }
    // The cost of one dish: the sum of En over its lines. The card shows it a hundredfold, for 100
    // dishes.
    double cost(int k)
    {
        double t = 0;
        for (const auto& item : menu_.arrBludo_[k])
            t += item->clsProds().En;
        return t;
    }

    // One card of entry k in variant 1, read back.
    Workbook card(int k)
    {
        // The node key is "blu", the variant in four digits and the entry in four digits: entry 3
        // gives "blu00010003". The entry must belong to variant 1.
        Calc_Prev(menu_, QStringLiteral("blu0001") + QStringLiteral("%1").arg(k, 4, 10, QChar(u'0')), date_);
        const QStringList files = objExcel().saved();
        // A function that returns a value cannot use ASSERT, so a wrong count is reported here and
        // the test goes on. value(0) then gives an empty name instead of reading past the list.
        EXPECT_EQ(files.size(), 1);
        return savedBook(files.value(0));
    }

    // The address must be a valid cell reference, as the parsed result is used without a check.
    static QString text(const Workbook& book, QStringView address)
    {
        return book.cell(*parseCellRef(address)).text;
    }
    static double number(const Workbook& book, int row, int column) { return book.cell({row, column}).number; }

    static void calc(QStringView key, QStringView value)
    {
        Save_Reg(Reg::Calc, key.toString(), value.toString());
    }

    WorkingMenu menu_;
    // Far from the costing date of March 2005 that add() sets, so a card shows which of the two
    // dates it used.
    const QDate date_{2007, 1, 9};
};

} // namespace

TEST_F(CostingCardTest, ACardReadsLikeThePaperForm)
{
    // VAT at 20 and a markup of 15 together bring out the optional rows, so this card has the
    // longest set of totals.
    calc(u"bNDS", u"1");
    calc(u"dNDS", u"20");
    const int k = add(kCollection, QStringLiteral("Винегрет овощной"), 1, 15);
    const int n = lines(k);
    // Row 9 is checked below as an inner row of the block, which needs at least three lines: rows
    // 8, 9 and 10.
    ASSERT_GE(n, 3);
    Workbook book = card(k);
    EXPECT_TRUE(sink_.records().empty()) << sink_.texts().join(u'|').toStdString();
    // Every saved card must also have been handed to the opener, in the same order.
    EXPECT_EQ(opener_.opened_, objExcel().saved());

    EXPECT_EQ(text(book, u"F4"), first(k).NameND);
    EXPECT_EQ(text(book, u"A3"), QStringLiteral("КАЛЬКУЛЯЦИОННАЯ КАРТОЧКА № "));
    EXPECT_EQ(text(book, u"C5"), QStringLiteral("05"));
    EXPECT_EQ(text(book, u"E5"), QStringLiteral("марта"));
    EXPECT_EQ(text(book, u"H5"), QStringLiteral("2005 г."));
    EXPECT_EQ(text(book, u"L5"), QStringLiteral("06.03.2005"));
    EXPECT_EQ(text(book, u"L3"), QStringLiteral("12/3"));
    EXPECT_EQ(text(book, u"M4"), menu_.header(1, k)->ID_Price);
    // Without this the comparison above could pass on two empty strings.
    EXPECT_FALSE(menu_.header(1, k)->ID_Price.isEmpty());
    // This is D1, which stays empty because no organisation name is set.
    EXPECT_EQ(book.cell({1, 4}).kind, CellKind::Empty);

    for (int i = 1; i <= n; ++i) {
        const clsProds& line = menu_.arrBludo_[k].Item(i)->clsProds();
        // The first line stands in row 8, under the heading of the form.
        const int r = 7 + i;
        EXPECT_EQ(number(book, r, 1), i);
        EXPECT_EQ(book.cell({r, 2}).text, line.FullName);
        // The quantity and the sum in column 12 are for 100 dishes, while the price in column 10
        // is for one unit of the product: the line's cost divided by its gross weight.
        EXPECT_EQ(number(book, r, 9), line.Brutto * 100);
        EXPECT_EQ(number(book, r, 10), line.En / line.Brutto);
        EXPECT_EQ(number(book, r, 12), line.En * 100);
        EXPECT_EQ(book.cellFormat({r, 12}).numberFormat, QStringLiteral("0.00"));
    }
    const double t0 = cost(k);
    // The first row after the lines: with n = 3 they fill rows 8 to 10 and the total stands in row
    // 11. The rows below are counted from here.
    const int r = 8 + n;
    EXPECT_EQ(book.cell({r, 1}).text, QStringLiteral("Общая стоимость сырьевого набора на 100 блюд"));
    EXPECT_DOUBLE_EQ(number(book, r, 12), t0 * 100);
    EXPECT_TRUE(book.cellFormat({r, 1}).bold);
    EXPECT_TRUE(book.cellFormat({r, 12}).bold);
    EXPECT_EQ(book.cell({r + 1, 1}).text, QStringLiteral("Наценка (15,%):"));
    // 15 % of the total for 100 dishes: t0 * 100 * 0.15 = t0 * 15. The next row goes back to a
    // single dish, hence t0 * 1.15.
    EXPECT_DOUBLE_EQ(number(book, r + 1, 12), t0 * 15);
    EXPECT_EQ(book.cell({r + 2, 1}).text, QStringLiteral("Продажная цена одного блюда"));
    EXPECT_DOUBLE_EQ(number(book, r + 2, 12), t0 * 1.15);
    EXPECT_EQ(book.cell({r + 3, 1}).text, QStringLiteral("Цена с НДС"));
    // The price with VAT has to be exactly what Calc_Price_Bludo gives for the same markup, so the
    // card and that function cannot drift apart.
    EXPECT_EQ(number(book, r + 3, 12), Calc_Price_Bludo(menu_, k, 15));
    EXPECT_EQ(book.cell({r + 4, 1}).text, QStringLiteral("Выход в готовом виде"));
    // The output is written as a formula that yields text, so "200" is kept as a string and not
    // turned into a number.
    EXPECT_EQ(book.cell({r + 4, 9}).formula, QStringLiteral("=\"200\""));
    EXPECT_EQ(book.cell({r + 4, 9}).text, QStringLiteral("200"));
    EXPECT_TRUE(book.cellFormat({r + 4, 9}).bold);
    // One empty row parts the totals from the signatures, which therefore begin at r + 6.
    EXPECT_EQ(book.cell({r + 5, 2}).kind, CellKind::Empty);
    const QStringView signatures[] = {u"Зав. производством", u"Экономист по ценам", u"УТВЕРЖДАЮ: Директор"};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(book.cell({r + 6 + i, 2}).text, signatures[i].toString());
        EXPECT_TRUE(book.cellFormat({r + 6 + i, 2}).bold && book.cellFormat({r + 6 + i, 2}).italic);
    }

    // the product block framed medium, thin lines between its rows, left selected
    using W = BorderWeight;
    const CellRange block{{8, 1}, {7 + n, 12}};
    EXPECT_EQ(book.selection(), block);
    // The second value is the right edge and the fourth the bottom one. Lines between rows belong
    // to the upper row's bottom edge, so row 9 has a thin bottom and no top, and the last row's
    // bottom is part of the medium frame.
    EXPECT_EQ(book.cellFormat({8, 1}).border, (std::array<W, 4>{W::Medium, W::None, W::Medium, W::Thin}));
    EXPECT_EQ(book.cellFormat({9, 5}).border, (std::array<W, 4>{W::None, W::None, W::None, W::Thin}));
    EXPECT_EQ(book.cellFormat({7 + n, 12}).border, (std::array<W, 4>{W::None, W::Medium, W::None, W::Medium}));
}

TEST_F(CostingCardTest, SettingsAndTheEntryShapeTheHeaderAndTotals)
{
    // set runs after the dish is added and before the card is made, so it may change settings or
    // the entry itself. check is given r, the row of the total.
    struct Case {
        const char* name;
        std::function<void(CostingCardTest&, int k)> set;
        std::function<void(const Workbook&, CostingCardTest&, int k, int r)> check;
    };
    const Case cases[] = {
        {"no markup: the selling price is the cost itself", [](auto&, int) {},
         [](const Workbook& b, auto& t, int k, int r) {
             // With no markup its row is left out and the rest moves up: the selling price to r +
             // 1, the output to r + 2. No VAT row stands between them either.
             EXPECT_EQ(b.cell({r + 1, 1}).text, QStringLiteral("Продажная цена одного блюда"));
             EXPECT_EQ(number(b, r + 1, 12), Calc_Price_Bludo(t.menu_, k, 0));
             EXPECT_EQ(b.cell({r + 2, 1}).text, QStringLiteral("Выход в готовом виде"));
         }},
        {"VAT on with a rate of 0", [](auto&, int) { calc(u"bNDS", u"1"); calc(u"dNDS", u"0"); },
         [](const Workbook& b, auto&, int, int r) { EXPECT_EQ(b.cell({r + 2, 1}).text, QStringLiteral("Выход в готовом виде")); }},
        {"VAT rate not a number", [](auto&, int) { calc(u"bNDS", u"1"); calc(u"dNDS", u"abc"); },
         [](const Workbook& b, auto&, int, int r) { EXPECT_EQ(b.cell({r + 2, 1}).text, QStringLiteral("Выход в готовом виде")); }},
        {"one date cell", [](auto&, int) { calc(u"sDay", u"c5"); calc(u"sMonth", u"$C$5"); calc(u"sYear", u"C5"); },
         [](const Workbook& b, auto&, int, int) {
             // The three settings name one cell in different spellings, so the date is written
             // there whole and the usual month cell, E5, stays empty.
             EXPECT_EQ(text(b, u"C5"), QStringLiteral("05.03.2005"));
             EXPECT_EQ(b.cell({5, 5}).kind, CellKind::Empty);
         }},
        {"two number cells", [](auto&, int) { calc(u"sNumCard", u"K3"); },
         [](const Workbook& b, auto&, int, int) {
             // With a cell of its own for the card number, the pair is no longer joined: 12 goes
             // to K3 and 3 stays in L3.
             EXPECT_EQ(text(b, u"K3"), QStringLiteral("12"));
             EXPECT_EQ(text(b, u"L3"), QStringLiteral("3"));
         }},
        {"a starting sum", [](auto&, int) { calc(u"dSumm", u"5"); },
         [](const Workbook& b, auto& t, int k, int r) {
             // The starting sum belongs to one dish, so 5 adds 500 to the total for 100 dishes but
             // 5 to the selling price.
             EXPECT_DOUBLE_EQ(number(b, r, 12), (t.cost(k) + 5) * 100);
             EXPECT_DOUBLE_EQ(number(b, r + 1, 12), 5 + t.cost(k));
         }},
        {"organisation and enterprise",
         [](auto&, int) {
             Save_Reg(Reg::User, QStringLiteral("Name_Org"), QStringLiteral("ООО «Ромашка»"));
             Save_Reg(Reg::User, QStringLiteral("Name_Pop"), QStringLiteral("Столовая №1"));
         },
         [](const Workbook& b, auto&, int, int) {
             EXPECT_EQ(text(b, u"D1"), QStringLiteral("ООО «Ромашка»"));
             EXPECT_EQ(text(b, u"D2"), QStringLiteral("Столовая №1"));
         }},
        {"no first-costing date, no stamp: the menu date",
         [](auto& t, int k) {
             // Without either date the card falls back to the menu's 9 January 2007, and the cell
             // of the stamp, L5, is left empty.
             t.first(k).ID_Price.clear();
             t.first(k).ID_Prod.clear();
         },
         [](const Workbook& b, auto&, int, int) {
             EXPECT_EQ(text(b, u"C5"), QStringLiteral("09"));
             EXPECT_EQ(text(b, u"E5"), QStringLiteral("января"));
             EXPECT_EQ(text(b, u"H5"), QStringLiteral("2007 г."));
             EXPECT_EQ(b.cell({5, 12}).kind, CellKind::Empty);
         }},
        {"unreadable dates", [](auto& t, int k) { t.first(k).ID_Price = QStringLiteral("весна"); t.first(k).ID_Prod = QStringLiteral("вчера"); },
         [](const Workbook& b, auto&, int, int) {
             // The two fields treat unreadable text differently: the costing date falls back to
             // the menu date, the stamp is shown as it was entered.
             EXPECT_EQ(text(b, u"C5"), QStringLiteral("09"));
             EXPECT_EQ(text(b, u"L5"), QStringLiteral("вчера"));
         }},
        {"an output with quotes", [](auto& t, int k) { t.first(k).out = QStringLiteral("150\"50"); },
         [](const Workbook& b, auto&, int, int r) {
             // A quote inside a formula's string has to be doubled, so 150"50 is written as
             // ="150""50" and still reads back with one quote.
             EXPECT_EQ(b.cell({r + 2, 9}).formula, QStringLiteral("=\"150\"\"50\""));
             EXPECT_EQ(b.cell({r + 2, 9}).text, QStringLiteral("150\"50"));
         }},
        {"no gross weight: no unit price", [](auto& t, int k) { t.first(k).Brutto = 0; },
         [](const Workbook& b, auto&, int, int) {
             // A price per unit would divide by the zero weight, so column 10 is left empty, while
             // the quantity is shown as 0.
             EXPECT_EQ(b.cell({8, 10}).kind, CellKind::Empty);
             EXPECT_EQ(b.cell({8, 9}).number, 0);
         }},
        {"a coefficient of the norm", [](auto&, int) { calc(u"dKoefPrice", u"1000"); },
         [](const Workbook& b, auto& t, int k, int) {
             const clsProds& line = t.first(k);
             // The coefficient divides the quantity and multiplies the unit price. With 1000, a
             // gross weight of 50 for one dish would show as 50 * 100 / 1000 = 5.
             EXPECT_EQ(number(b, 8, 9), line.Brutto * 100 / 1000);
             EXPECT_EQ(number(b, 8, 10), line.En / line.Brutto * 1000);
         }},
        {"a stored empty coefficient counts 1", [](auto&, int) { calc(u"dKoefPrice", u""); },
         [](const Workbook& b, auto& t, int k, int) { EXPECT_EQ(number(b, 8, 9), t.first(k).Brutto * 100); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Wipes the stored settings, or those of an earlier case would shape this card too.
        QSettings(QSettings::IniFormat, QSettings::UserScope, kSuiteName).clear();
        menu_.setVariants(config().Menu_Types);
        Start_Excel();
        const int k = add(kCollection, QStringLiteral("Винегрет овощной"), 1);
        c.set(*this, k);
        Workbook book = card(k);
        EXPECT_TRUE(sink_.records().empty()) << sink_.texts().join(u'|').toStdString();
        // The row of the total is worked out after the card is made, from the number of lines in
        // this entry.
        c.check(book, *this, k, 8 + lines(k));
    }
}

TEST_F(CostingCardTest, PricesAreRecalculatedToAUnitFoundOnce)
{
    // Names the table in which the price recalculation looks up a unit. Its rows give one usable
    // unit, 2 with Koef 4, next to a doubled one, a zero and a Null, which must all leave the
    // price as it is.
    config().EDI_Table = QStringLiteral("units");
    Select_Base(Calc_Base);
    ASSERT_TRUE(Exec_SQL(QStringLiteral(R"(CREATE TABLE units ("ID" INTEGER, "Koef" DOUBLE))")));
    for (QStringView row : {u"(1, 2)", u"(1, 2)", u"(2, 4)", u"(3, 0)", u"(4, NULL)"})
        ASSERT_TRUE(Exec_SQL(QStringLiteral("INSERT INTO units VALUES ") + row.toString()));
    const int k = add(kCollection, QStringLiteral("Винегрет овощной"), 1);
    // The unit price with no recalculation, the base for the expected values below.
    const double price = first(k).En / first(k).Brutto;

    struct Case {
        QStringView on;
        QStringView unit;
        QStringView koefPrice;
        double expected;
    };
    // In the second row the price is 2 / 4 * 2 times the plain one, which is the plain price
    // again. Without recalculation a coefficient of 2 would show double the price, so the row
    // still tells the two apart.
    const Case cases[] = {
        {u"1", u"2", u"1", price / 4},             // found once: Koef 4
        {u"1", u"2", u"2", price * 2 / 4 * 2},     // the coefficient enters twice
        {u"да", u"2", u"1", price / 4},            // any text but "0" switches it on
        {u"1", u"1", u"1", price},                 // found twice
        {u"1", u"9", u"1", price},                 // missing
        {u"1", u"3", u"1", price},                 // Koef 0
        {u"1", u"4", u"1", price},                 // Koef Null
        {u"0", u"2", u"1", price},                 // switched off
        {u"1", u"0", u"1", price},                 // no unit
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.on.toString().toStdString() + "/" + c.unit.toString().toStdString() + "/"
                     + c.koefPrice.toString().toStdString());
        calc(u"bReCalcPrice", c.on);
        calc(u"lCodeReCalc", c.unit);
        calc(u"dKoefPrice", c.koefPrice);
        Start_Excel();
        Workbook book = card(k);
        // Row 8, column 10 is the unit price of the first line, the same line the expected price
        // was taken from.
        EXPECT_DOUBLE_EQ(number(book, 8, 10), c.expected);
        EXPECT_TRUE(sink_.records().empty());
    }

    // a lookup the engine refuses stops the command after its box, no card saved
    config().EDI_Table = QStringLiteral("no_such_units");
    calc(u"lCodeReCalc", u"2");
    Start_Excel();
    // Unlike a bad setting, which ends the command quietly after its box, a refused query leaves
    // Calc_Prev by an exception, so a caller must be ready to catch it.
    EXPECT_THROW(Calc_Prev(menu_, QStringLiteral("blu00010001"), date_), OperationCancelled);
    EXPECT_EQ(sink_.records().size(), 1u);
    EXPECT_TRUE(objExcel().saved().isEmpty());
}

TEST_F(CostingCardTest, ASettingTheCardCannotUseStopsWithOneBox)
{
    const int k = add(kCollection, QStringLiteral("Винегрет овощной"), 1);
    // A second dish in the same variant shows that a bad setting stops the whole command: one box
    // comes up, not one per dish.
    add(kCollection, QStringLiteral("Салат из свежей капусты с морковью"), 1);
    struct Case {
        QStringView key;
        QStringView value;
        // A second setting for values that matter only together with it: the VAT rate is used when
        // bNDS is on. A null view means none, which differs from an empty value.
        QStringView withKey = {}; // null: none
        QStringView withValue = {};
    };
    // XFE is one column past the last, XFD. The lines begin one row below lFSTr, so 1048575 puts
    // the first on the last row and pushes the total off, 1048576 pushes off the first line
    // itself, and 2147483647 would overflow a 32-bit sum. Dividing a weight by 1e-320, or taking
    // 1e308 percent of a price, leads to numbers a cell cannot hold.
    const Case cases[] = {
        {u"sNameCard", u"Z0"}, {u"sDay", u"5C"},  {u"lNum", u"0"},        {u"lName", u"1,5"},
        {u"lNorm", u"x"},      {u"lPrice", u"1"}, {u"lSumm", u"XFE"},     {u"lFSTr", u"-1"},
        {u"dSumm", u"2,5"},    {u"dKoefPrice", u"0"}, {u"dKoefPrice", u"x"},
        // rows below the sheet, whichever row leaves it first, and numbers no cell can hold
        {u"lFSTr", u"1048575"}, {u"lFSTr", u"1048576"}, {u"lFSTr", u"2147483647"},
        {u"dKoefPrice", u"1e-320"}, {u"dNDS", u"1e308", u"bNDS", u"1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key.toString().toStdString() + " " + c.value.toString().toStdString());
        QSettings(QSettings::IniFormat, QSettings::UserScope, kSuiteName).clear();
        calc(c.key, c.value);
        if (!c.withKey.isNull())
            calc(c.withKey, c.withValue);
        sink_.clear();
        Start_Excel();
        Calc_Prev(menu_, QStringLiteral("mmn0001"), date_);
        // The box names the setting and its value exactly as stored, so the user can find the
        // entry to correct.
        EXPECT_EQ(sink_.texts(), QStringList{QStringLiteral("Неверная настройка %1: «%2»")
                                                .arg(c.key, c.value)});
        EXPECT_TRUE(objExcel().saved().isEmpty());
    }
    QSettings(QSettings::IniFormat, QSettings::UserScope, kSuiteName).clear();
    // The unit's code is read only when recalculation is on, so the switch is needed for the bad
    // code to be noticed.
    calc(u"bReCalcPrice", u"1");
    calc(u"lCodeReCalc", u"кг");
    sink_.clear();
    Calc_Prev(menu_, QStringLiteral("blu00010001"), date_);
    EXPECT_EQ(sink_.texts(), QStringList{QStringLiteral("Неверная настройка lCodeReCalc: «кг»")});
    // Confirms that the key written out above, ending in 0001, names the dish added first.
    EXPECT_EQ(k, 1);
}

// The last column and the last rows of the sheet are used as any other, in proportion to the card's size.
TEST_F(CostingCardTest, ACardReachesTheSheetsLastRowAndColumn)
{
    const int k = add(kCollection, QStringLiteral("Винегрет овощной"), 1);
    const int n = lines(k);
    // Counts back from the last row. The lines fill kMaxRow - n - 6 to kMaxRow - 7, then come the
    // total, the selling price, the output, an empty row and three signatures, the last of them
    // exactly on kMaxRow.
    const QString lFSTr = QString::number(kMaxRow - n - 7);
    calc(u"lSumm", u"XFD");
    calc(u"lFSTr", lFSTr);
    // the row of VAT would push the signatures off the sheet
    calc(u"bNDS", u"1");
    Start_Excel();
    Calc_Prev(menu_, QStringLiteral("blu00010001"), date_);
    EXPECT_EQ(sink_.texts(), QStringList{QStringLiteral("Неверная настройка lFSTr: «%1»").arg(lFSTr)});
    EXPECT_TRUE(objExcel().saved().isEmpty());

    // With the VAT row gone the same lFSTr fits, so the refusal above was due to that single extra
    // row.
    calc(u"bNDS", u"0");
    sink_.clear();
    const Workbook book = card(k);
    EXPECT_TRUE(sink_.records().empty()) << sink_.texts().join(u'|').toStdString();
    // The first line, with its sum in the last column, XFD.
    EXPECT_EQ(number(book, kMaxRow - n - 6, kMaxColumn), first(k).En * 100);
    EXPECT_EQ(book.cell({kMaxRow, 2}).text, QStringLiteral("УТВЕРЖДАЮ: Директор"));
    EXPECT_EQ(book.cellFormat({kMaxRow - 7, kMaxColumn}).border[std::size_t(BorderSide::Bottom)],
              BorderWeight::Medium);
}

// Without an opener that works, a command of several cards names every saved
// card in one warning at its end; a single card keeps its own.
TEST_F(CostingCardTest, CardsThatDidNotOpenAreNamedInOneBoxPerCommand)
{
    add(kCollection, QStringLiteral("Винегрет овощной"), 1);
    add(kDiet, QStringLiteral("Пюре из моркови"), 1);
    add(kCollection, QStringLiteral("Салат из свежей капусты с морковью"), 2);
    // Saving still works. Just the opening of the finished files fails, so the cards exist and the
    // user has to be told where.
    opener_.fail_ = true;
    // Builds the expected text from the files: one file has the singular wording, several have the
    // plural and a line for each path.
    const auto warning = [](const QStringList& files) {
        return (files.size() == 1 ? QStringLiteral("Книга сохранена:\n") : QStringLiteral("Книги сохранены:\n"))
               + files.join(u'\n')
               + (files.size() == 1 ? QStringLiteral("\nОткрыть её не удалось: ")
                                    : QStringLiteral("\nОткрыть их не удалось: "))
               + QStringLiteral("нет программы для таких файлов");
    };
    const struct {
        const char* what;
        std::function<void()> command;
        int cards;
    } cases[] = {
        {"a variant", [&] { Calc_Prev(menu_, QStringLiteral("mmn0001"), date_); }, 2},
        {"every dish", [&] { Calc_Prev_All(menu_, treeOf(menu_), date_); }, 3},
        {"one dish", [&] { Calc_Prev(menu_, QStringLiteral("blu00020003"), date_); }, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        sink_.clear();
        c.command();
        const QStringList saved = objExcel().saved();
        // The counts 2, 3 and 1 are not running totals: saved() must hold the cards of the command
        // just run and none from the one before.
        ASSERT_EQ(saved.size(), c.cards);
        EXPECT_EQ(sink_.texts(), QStringList{warning(saved)});
        EXPECT_EQ(sink_.records()[0].icon, MsgIcon::Warning);
        // The path in the box has to be usable as it stands, so it must be absolute and lead to a
        // real file.
        for (const QString& file : saved)
            EXPECT_TRUE(QFileInfo(file).isAbsolute() && QFileInfo(file).isFile()) << file.toStdString();
    }
}

TEST_F(CostingCardTest, CommandsChooseTheirDishesByTheSelectedNode)
{
    add(kCollection, QStringLiteral("Винегрет овощной"), 1);
    add(kDiet, QStringLiteral("Пюре из моркови"), 1);
    add(kCollection, QStringLiteral("Салат из свежей капусты с морковью"), 2);
    // Reads the dish name from F4 and the recipe number from M4 of each saved card, in the order
    // of saving.
    const auto names = [&] {
        QStringList out;
        for (const QString& file : objExcel().saved())
            out << Workbook::open(file).cell({4, 6}).text + u'|' + Workbook::open(file).cell({4, 13}).text;
        return out;
    };
    // The expected numbers come from the menu's headers and are taken before the commands run,
    // because the cards of Calc_Prev_All show none.
    const QString vinegret = QStringLiteral("Винегрет овощной|") + menu_.header(1, 1)->ID_Price;
    const QString puree = QStringLiteral("Пюре из моркови|") + menu_.header(1, 2)->ID_Price;
    const QString salad = QStringLiteral("Салат из свежей капусты с морковью|") + menu_.header(2, 3)->ID_Price;

    Calc_Prev(menu_, QStringLiteral("mmn0001"), date_);
    EXPECT_EQ(names(), (QStringList{vinegret, puree}));

    Start_Excel();
    // The last four digits are the entry's number in the whole menu: this salad is the first dish
    // of variant 2 but entry 3.
    Calc_Prev(menu_, QStringLiteral("blu00020003"), date_);
    EXPECT_EQ(names(), QStringList{salad});

    // all dishes in tree order, the recipe numbers emptied
    Start_Excel();
    Calc_Prev_All(menu_, treeOf(menu_), date_);
    EXPECT_EQ(names(), (QStringList{QStringLiteral("Винегрет овощной|"), QStringLiteral("Пюре из моркови|"),
                                    QStringLiteral("Салат из свежей капусты с морковью|")}));
    EXPECT_TRUE(sink_.records().empty());

    Start_Excel();
    // A group node has no card of its own, so the command answers with a plain notice and makes no
    // file.
    Calc_Prev(menu_, QStringLiteral("smn00010001"), date_);
    ASSERT_EQ(sink_.records().size(), 1u);
    EXPECT_EQ(sink_.records()[0].text, QStringLiteral("Просмотр группы недоступен"));
    EXPECT_EQ(sink_.records()[0].title, QStringLiteral("Тарвиль"));
    EXPECT_EQ(sink_.records()[0].icon, MsgIcon::None);
    EXPECT_EQ(sink_.records()[0].buttons, MsgButtons::Ok);

    sink_.clear();
    // Entry 3 belongs to variant 2, so variant 1 has no such recipe, and variant 3 has no dishes
    // at all. Together the two commands give a single box and no card.
    Calc_Prev(menu_, QStringLiteral("blu00010003"), date_);
    Calc_Prev(menu_, QStringLiteral("mmn0003"), date_);
    EXPECT_EQ(sink_.texts(), QStringList{QStringLiteral("Рецептура не обнаружена в массиве!\n\n\nКод: 0")});
    EXPECT_TRUE(objExcel().saved().isEmpty());
}

TEST_F(CostingCardTest, WithoutATemplateEveryDishGetsItsBox)
{
    for (QStringView dish : {u"Винегрет овощной", u"Салат из свежей капусты с морковью", u"Борщ с капустой и картофелем"})
        add(kCollection, dish.toString(), 1);
    // Removed after the dishes are costed, so the loss of the template can affect only the cards.
    QFile::remove(config().Base_Folder + QStringLiteral("/Шаблоны/calc.xltx"));
    Calc_Prev_All(menu_, treeOf(menu_), date_);
    const QString box = QStringLiteral("Нет шаблона калькуляции\nfrmMenu\nPreview_Calc\nКод: 0");
    // A missing template does not end the command: it goes on to the next dish and reports again,
    // which makes three equal boxes.
    EXPECT_EQ(sink_.texts(), (QStringList{box, box, box}));
    EXPECT_TRUE(objExcel().saved().isEmpty());
}

TEST_F(CostingCardTest, LibreOfficeShowsTheCardAsWritten)
{
    const int k = add(kCollection, QStringLiteral("Винегрет овощной"), 1, 15);
    card(k);
    const auto csv = sofficeCsv(objExcel().saved().value(0), dataFolder(QStringLiteral("csv")));
    const int n = lines(k);
    // The rows below are read by index without a range check, so a short export must stop the test
    // here.
    ASSERT_GE(int(csv.size()), 8 + n + 4);
    EXPECT_EQ(csv[2].value(0), QStringLiteral("КАЛЬКУЛЯЦИОННАЯ КАРТОЧКА № "));
    // The exported rows and columns count from 0, so row 2, column 11 is the cell L3.
    EXPECT_EQ(csv[2].value(11), QStringLiteral("12/3"));
    EXPECT_EQ(csv[4].value(2), QStringLiteral("05"));
    EXPECT_EQ(csv[7].value(0), QStringLiteral("1"));
    EXPECT_EQ(csv[std::size_t(8 + n)].value(0), QStringLiteral("Наценка (15,%):"));
    // Index 10 + n is sheet row 11 + n. The total stands in row 8 + n, followed by the markup, the
    // selling price and then this output, as VAT is off.
    EXPECT_EQ(csv[std::size_t(10 + n)].value(8), QStringLiteral("200"));
}

TEST_F(CostingCardTest, AnUnreadableTemplateOrAFailedSaveIsTold)
{
    add(kCollection, QStringLiteral("Винегрет овощной"), 1);
    add(kCollection, QStringLiteral("Салат из свежей капусты с морковью"), 1);
    const QString path = config().Base_Folder + QStringLiteral("/Шаблоны/calc.xltx");
    // Keeps the template's bytes so that the second half of the test can put the working file
    // back.
    const QByteArray good = [&] {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }();
    {
        // The block closes the file, so the bytes are on disk before the command reads the
        // template.
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("не книга");
    }
    // a box per dish, as for a missing template
    Calc_Prev(menu_, QStringLiteral("mmn0001"), date_);
    ASSERT_EQ(sink_.records().size(), 2u);
    EXPECT_EQ(sink_.records()[0].text, QStringLiteral("Не удалось открыть шаблон: %1: файл не является книгой "
                                                      "(не zip-архив)\nfrmMenu\nPreview_Calc\nКод: 0")
                                          .arg(path));
    EXPECT_TRUE(objExcel().saved().isEmpty());

    // a save that fails stops the command after its one box
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(good);
    }
    sink_.clear();
    // The report folder will be set to the path of an ordinary file, in which nothing can be
    // saved.
    const QString blocked = dataFolder(QStringLiteral("blocked")) + QStringLiteral("/file");
    {
        QFile f(blocked);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    setReportFolder(blocked);
    Start_Excel();
    Calc_Prev(menu_, QStringLiteral("mmn0001"), date_);
    // Two dishes but one box: a failed save ends the command, where an unreadable template let it
    // go on to the next dish.
    ASSERT_EQ(sink_.records().size(), 1u);
    EXPECT_TRUE(sink_.records()[0].text.startsWith(QStringLiteral("Не удалось сохранить файл\n") + blocked))
        << sink_.records()[0].text.toStdString();
    EXPECT_EQ(objExcel().Count(), 1);
    // A card that was not saved must not be handed to the opener.
    EXPECT_TRUE(opener_.opened_.isEmpty());
}
