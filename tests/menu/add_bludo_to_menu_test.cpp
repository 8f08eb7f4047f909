/*
 * Costs dishes from a small recipe table into a menu and checks what that leaves behind. The
 * fixture fills the product, price and recipe bases, and each test adds dishes through
 * Add_Bludo_To_Menu. The results are read back as menu entries in arrRation_, product lines in
 * arrBludo_, rows of the calculation register and the message boxes caught by sink_. An entry's ID
 * is also the index of its product lines in arrBludo_, counted across the variants. A refused
 * adding must leave menu and register as they were, so many tests compare counts from before and
 * after.
 */
#include "menu/add_bludo_to_menu.h"

#include "config/configuration.h"
#include "config/settings_store.h"
#include "empty_bases_test.h"
#include "fixed_clock.h"
#include "data/connection_layer.h"
#include "fault_fixture.h"
#include "menu/reg_calc.h"
#include "menu/working_menu.h"
#include "menu/zero_costs.h"
#include "recipes/recipe_format.h"

#include <QDate>
#include <QStringList>

#include <optional>

namespace {

// An invalid QVariant, the missing value. It is not the same as a stored empty text, which
// AnEmptyOrZeroYieldKeepsTheLineAsScaled tries separately.
const QVariant null;
const QString kTable = QStringLiteral("bl01");
const QString kBase = QStringLiteral("Сборник рецептур");

// The head row of a dish. Column 15 holds the row's own key and column 13 the key of the row above
// it, so "0" marks the top and the product rows carry "bld1" in column 13. Code and nutrients are
// left out of the row altogether when empty, not stored as empty texts.
StoredRecipeRow dishRow(const QString& dish, const QString& output, const QString& code = {},
                        const QString& nutrients = {})
{
    StoredRecipeRow r{{{1, dish}, {2, output}, {13, QStringLiteral("0")}, {15, QStringLiteral("bld1")},
                       {21, dish}}, {}};
    if (!code.isEmpty())
        r.texts[3] = code;
    if (!nutrients.isEmpty())
        r.texts[23] = nutrients;
    return r;
}

// A product row below the dish's head row. The weights are passed as text so that a test can store
// "12.5", "12,5" or "abc" just as a user might have typed them. Column 20 takes the first word of
// the name: "Соль поваренная" gives "Соль".
StoredRecipeRow rawRow(const QString& dish, const QString& id, int product, const QString& gross,
                       const QString& net, const QString& name, const QString& nutrients = {})
{
    StoredRecipeRow r{{{1, dish}, {13, QStringLiteral("bld1")}, {14, QString::number(product)},
                       {15, id}, {17, gross}, {18, net}, {20, name.section(u' ', 0, 0)}, {21, name}},
                      {}};
    if (!nutrients.isEmpty())
        r.texts[23] = nutrients;
    return r;
}

// A nutrient list with proteins, fats, sugars and starch at positions 1, 4, 7, 8.
QString nutrients(double bel, double gir, double md, double kr)
{
    // The positions not set below stay in the list as empty texts, so the separators still count
    // to ten entries.
    QStringList entries(10);
    entries[1] = QString::number(bel);
    entries[4] = QString::number(gir);
    entries[7] = QString::number(md);
    entries[8] = QString::number(kr);
    return entries.join(kStrListSeparator);
}

// Ten entries of 100 for the dish row of Каша. With it the dish shows the nutrients as its product
// line gives them, proteins 10 and fats 5.
QString whole()
{
    return QStringList(10, QStringLiteral("100")).join(kStrListSeparator);
}

// The text of an error box: message, module, procedure and code, each on its own line. Empty
// module and procedure still keep their line breaks, so such a box has two blank lines before the
// code.
QString errBox(const QString& text, const QString& module = QStringLiteral("frmMenu"),
               const QString& procedure = QStringLiteral("Add_Bludo_To_Menu"))
{
    return text + u'\n' + module + u'\n' + procedure + QStringLiteral("\nКод: 0");
}

class AddBludoTest : public EmptyBasesTest {
protected:
    // The dishes are costed in March; the seasonal products' yields are given for it.
    static constexpr int kMonth = 3;
    // A member, so the date is already fixed when SetUp runs and stays so until the test object is
    // destroyed. A test that needs another month puts its own FixedClock over it.
    const FixedClock clock_{QDate(2027, kMonth, 5)};

    // Order matters at both ends: the base class's SetUp comes first, and the sink is cleared
    // last.
    void SetUp() override
    {
        EmptyBasesTest::SetUp();
        workingMenu().setVariants({QStringLiteral("Основное меню"), QStringLiteral("Диетическое меню")});
        // The factor turns a price per kilogram into one per gram: 30 becomes 0.03 for the
        // potatoes and 40 becomes 0.04 for the carrots. The expected costs below are written with
        // these gram prices.
        addUnit(1, QStringLiteral("кг"), 0.001);
        addPoint(1, QStringLiteral("Столовая"));
        addPoint(2, QStringLiteral("Буфет"));

        const int month = kMonth;
        addProduct(1, QStringLiteral("Говядина"), false);
        addPriceLine(1, 1, 400, null, 1); // 0,4 a gram
        // Raises product 1 by 10 % at point 2, so a gram costs 0.44 there instead of 0.4. Point 1
        // has no such rule, which is why most tests use it.
        addRule(1, 2, 10);
        addProduct(2, QStringLiteral("Картофель"), true, yields(month, 80));
        addPriceLine(2, 1, 30, null, 1);
        addProduct(3, QStringLiteral("Соль"), false);
        addPriceLine(3, 1, 20, null, 1);
        // Products 4 and 5 have no usable yield in March, one a null and the other 0. Neither can
        // serve as a divisor for the net weight.
        addProduct(4, QStringLiteral("Морковь"), true, yields(month, null));
        addPriceLine(4, 1, 40, null, 1);
        addProduct(5, QStringLiteral("Свёкла"), true, yields(month, 0));
        addPriceLine(5, 1, 40, null, 1);
        addProduct(7, QStringLiteral("Вода"), false);
        addPriceLine(7, 1, 100, null, 1);
        // product 6 has no price line and no record

        addRecipeBase(kBase, kTable);
        // Each dish serves a different path. Рагу has a zero gross weight and a product without a
        // price, and Винегрет has unusable yields and both decimal marks. Соус has a row below it
        // that is not a product, Без выхода has output 0, and Битый has a weight that is no
        // number. Каша is the plain case and carries nutrients.
        for (const StoredRecipeRow& r : {
                 dishRow(QStringLiteral("Рагу"), QStringLiteral("150"), QStringLiteral("24")),
                 rawRow(QStringLiteral("Рагу"), QStringLiteral("pro1"), 1, QStringLiteral("60"), QStringLiteral("50"), QStringLiteral("Говядина")),
                 rawRow(QStringLiteral("Рагу"), QStringLiteral("pro2"), 2, QStringLiteral("60"), QStringLiteral("40"), QStringLiteral("Картофель свежий")),
                 rawRow(QStringLiteral("Рагу"), QStringLiteral("pro3"), 3, QStringLiteral("0"), QStringLiteral("4"), QStringLiteral("Соль поваренная")),
                 rawRow(QStringLiteral("Рагу"), QStringLiteral("pro4"), 6, QStringLiteral("10"), QStringLiteral("10"), QStringLiteral("Лук зелёный")),
                 dishRow(QStringLiteral("Винегрет"), QStringLiteral("200")),
                 rawRow(QStringLiteral("Винегрет"), QStringLiteral("pro1"), 4, QStringLiteral("12.5"), QStringLiteral("10"), QStringLiteral("Морковь столовая")),
                 rawRow(QStringLiteral("Винегрет"), QStringLiteral("pro2"), 5, QStringLiteral("12,5"), QStringLiteral("10"), QStringLiteral("Свёкла столовая")),
                 rawRow(QStringLiteral("Винегрет"), QStringLiteral("pro3"), 7, QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("Вода питьевая")),
                 dishRow(QStringLiteral("Соус"), QStringLiteral("100")),
                 StoredRecipeRow{{{1, QStringLiteral("Соус")}, {13, QStringLiteral("bld1")}, {15, QStringLiteral("pfx1")}, {2, QStringLiteral("50")}}, {}},
                 dishRow(QStringLiteral("Без выхода"), QStringLiteral("0")),
                 rawRow(QStringLiteral("Без выхода"), QStringLiteral("pro1"), 1, QStringLiteral("10"), QStringLiteral("10"), QStringLiteral("Говядина")),
                 dishRow(QStringLiteral("Битый"), QStringLiteral("150")),
                 rawRow(QStringLiteral("Битый"), QStringLiteral("pro1"), 1, QStringLiteral("abc"), QStringLiteral("10"), QStringLiteral("Говядина")),
                 dishRow(QStringLiteral("Каша"), QStringLiteral("200"), {}, whole()),
                 rawRow(QStringLiteral("Каша"), QStringLiteral("pro1"), 1, QStringLiteral("100"), QStringLiteral("100"), QStringLiteral("Говядина"), nutrients(10, 5, 2, 20)),
             })
            addRecipeRow(kTable, r);
        // Drops whatever the setup itself reported, so that tests can compare the whole list of
        // boxes.
        sink_.clear();
    }

    // Twelve monthly yields of 100 % with one replaced. Months count from 1 and the list from 0,
    // so March is y[2].
    static QVariantList yields(int month, const QVariant& value)
    {
        QVariantList y(12, 100);
        y[month - 1] = value;
        return y;
    }

    // The empty name counts the rows of all dishes together. EXPECT is used because ASSERT cannot
    // stand in a function that returns a value.
    qint32 registerRows()
    {
        EXPECT_TRUE(Read_Reg_Calc(QString(), false));
        return Rec_Count();
    }

    // Add_Bludo_To_Menu takes the output by reference and may rewrite it. Here it is a copy, so
    // literals can be passed; tests that check the rewritten text call the function directly.
    bool add(const QString& dish, QString output = QStringLiteral("0"), int variant = 1, int point = 1,
             bool reg = true)
    {
        return Add_Bludo_To_Menu(dish, kTable, output, variant, point, reg);
    }

    // Position counts from 1 within the variant, unlike the k of line(), which runs on across
    // variants: the first entry of variant 2 may have its products at k = 2.
    static clsProds& header(int variant, int position)
    {
        return workingMenu().arrRation_[variant].colBludo().Item(position)->clsProds();
    }
    static clsProds& line(int k, int position)
    {
        return workingMenu().arrBludo_[k].Item(position)->clsProds();
    }
};

} // namespace

TEST_F(AddBludoTest, WeightsAndCostsFollowTheWantedOutput)
{
    struct Case {
        QStringView output;
        QStringView entryOutput;
        double factor;
    };
    // The recipe is written for 150, so 300 doubles it and 75 halves it. "0" asks for the recipe's
    // own output and comes back as "150". The parts of "150/50" are added, and 200 / 150 gives
    // 4/3, while the text itself is kept as entered.
    const Case cases[] = {
        {u"300", u"300", 2},
        {u"0", u"150", 1},
        {u"150/50", u"150/50", 4.0 / 3},
        {u"75", u"75", 0.5},
    };
    int k = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.output.toString().toStdString());
        // A variable and not a temporary, because the call writes the output it used back into it.
        QString output = c.output.toString();
        ASSERT_TRUE(Add_Bludo_To_Menu(QStringLiteral("Рагу"), kTable, output, 1, 1, true));
        ++k;
        EXPECT_EQ(output, c.entryOutput.toString());
        // All four addings go to variant 1, so k is both the position of the entry and the index
        // of its product lines.
        const clsProds& h = header(1, k);
        EXPECT_EQ(h.FullName, QStringLiteral("Рагу"));
        EXPECT_EQ(h.out, c.entryOutput.toString());
        EXPECT_EQ(h.ID, QString::number(k));
        // The code from column 3 of the dish row. On the product lines the same field has another
        // use, checked in the register test.
        EXPECT_EQ(h.ID_Price, QStringLiteral("24"));
        EXPECT_TRUE(h.Kod.toString().isEmpty());
        EXPECT_DOUBLE_EQ(h.SV, 0);

        ASSERT_EQ(workingMenu().arrBludo_[k].Count(), 4);
        const double f = c.factor;
        const clsProds& beef = line(k, 1);
        EXPECT_EQ(beef.Kod.toString(), QStringLiteral("1"));
        EXPECT_EQ(beef.FullName, QStringLiteral("Говядина"));
        EXPECT_EQ(beef.ShortName, QStringLiteral("Говядина"));
        EXPECT_DOUBLE_EQ(beef.Brutto, 60 * f);
        EXPECT_DOUBLE_EQ(beef.Netto, 50 * f);
        // The cost comes from the gross weight: 60 g at 0.4 is 24 for the recipe's own output and
        // 48 for an output of 300.
        EXPECT_DOUBLE_EQ(beef.En, 0.4 * 60 * f);
        EXPECT_EQ(beef.NameND, QStringLiteral("Рагу"));
        EXPECT_EQ(beef.out, c.entryOutput.toString());
        EXPECT_EQ(beef.ID, kBase);

        // Seasonal at 80 %: the gross weight follows the net one, the cost the gross one.
        const clsProds& potato = line(k, 2);
        // The stored gross weight of 60 is not used here: 40 net at 80 % needs 40 / 0.8 = 50
        // gross. For an output of 300 that is 80 net, 100 gross and a cost of 3.
        EXPECT_DOUBLE_EQ(potato.Netto, 40 * f);
        EXPECT_DOUBLE_EQ(potato.Brutto, 50 * f);
        EXPECT_DOUBLE_EQ(potato.En, 0.03 * 50 * f);

        // Gross 0 takes the net weight.
        EXPECT_DOUBLE_EQ(line(k, 3).Brutto, 4 * f);
        EXPECT_DOUBLE_EQ(line(k, 3).En, 0.02 * 4 * f);
        // No price line: the line costs nothing.
        EXPECT_DOUBLE_EQ(line(k, 4).Brutto, 10 * f);
        EXPECT_DOUBLE_EQ(line(k, 4).En, 0);
    }
    EXPECT_EQ(workingMenu().arrBludo_.upper(), 4);
}

TEST_F(AddBludoTest, GrossWeightZeroIsReplacedByTheNetWeightOnce)
{
    ASSERT_TRUE(add(QStringLiteral("Рагу")));
    // One zero gross weight gives two boxes, the error and then the notice of the replacement.
    // Comparing the full list also shows that the product without a price line raises no box of
    // its own.
    EXPECT_EQ(sink_.texts(),
              QStringList({errBox(QStringLiteral("Для компонента:Соль поваренная\nзакладка по брутто "
                                                 "равна нулю, калькуляция невозможна!"),
                                  QString(), QString()),
                           QStringLiteral("Масса брутто приравнена к массе нетто!")}));
    EXPECT_EQ(sink_.records()[1].icon, MsgIcon::Information);
    EXPECT_EQ(sink_.records()[1].title, QStringLiteral("Тарвиль"));
}

// A seasonal line takes the yield of the month it is costed in, also when the
// month changes between two costings.
TEST_F(AddBludoTest, TheYieldIsThatOfTheMonthOfTheCosting)
{
    QVariantList y;
    for (int m = 1; m <= 12; ++m)
        y << 40 + 5 * m; // March 55 %, October 90 %
    addProduct(8, QStringLiteral("Тыква"), true, y);
    addPriceLine(8, 1, 40, null, 1);
    addRecipeRow(kTable, dishRow(QStringLiteral("Суп"), QStringLiteral("100")));
    addRecipeRow(kTable, rawRow(QStringLiteral("Суп"), QStringLiteral("pro1"), 8, QStringLiteral("50"),
                                QStringLiteral("44"), QStringLiteral("Тыква")));
    // With output "0" the net weight stays 44. March gives 44 / 0.55 = 80 and October 44 / 0.9,
    // about 48.9. Going back to March at the end would show a yield kept from the costing before.
    const struct {
        int month;
        double gross;
    } cases[] = {{3, 80}, {10, 44 / 0.9}, {3, 80}};
    int k = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.month);
        // Covers the fixture's clock for this round and is destroyed at its end, before the next
        // month is set.
        const FixedClock clock(QDate(2027, c.month, 5));
        ASSERT_TRUE(add(QStringLiteral("Суп")));
        ++k;
        // A tolerance is needed because yields such as 55 % have no exact binary form.
        EXPECT_NEAR(line(k, 1).Brutto, c.gross, 1e-9);
    }
    EXPECT_TRUE(sink_.records().empty()) << sink_.texts().join(u'|').toStdString();
}

TEST_F(AddBludoTest, AnEmptyOrZeroYieldKeepsTheLineAsScaled)
{
    // A month stored as the empty text, as an outside edit may leave it, and a
    // seasonal line without weights.
    const int month = kMonth;
    addProduct(8, QStringLiteral("Лук"), true, yields(month, QStringLiteral("")));
    addPriceLine(8, 1, 40, null, 1);
    addRecipeRow(kTable, rawRow(QStringLiteral("Винегрет"), QStringLiteral("pro4"), 8, QStringLiteral("12,5"), QStringLiteral("10"), QStringLiteral("Лук репчатый")));
    addRecipeRow(kTable, rawRow(QStringLiteral("Винегрет"), QStringLiteral("pro5"), 2, QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("Картофель свежий")));

    // Output 400 against the recipe's 200 doubles the weights, so 12.5 gross becomes 25 and 10 net
    // becomes 20.
    ASSERT_TRUE(add(QStringLiteral("Винегрет"), QStringLiteral("400")));
    const QString zero = QStringLiteral("\nИмеется нулевое значение выхода");
    const auto noGross = [](const QString& name) {
        return errBox(QStringLiteral("Для компонента:") + name
                          + QStringLiteral("\nзакладка по брутто равна нулю, калькуляция невозможна!"),
                      QString(), QString());
    };
    EXPECT_EQ(sink_.texts(),
              QStringList({noGross(QStringLiteral("Вода питьевая")),
                           noGross(QStringLiteral("Картофель свежий")),
                           errBox(QStringLiteral("Для продукта: Морковь столовая") + zero),
                           errBox(QStringLiteral("Для продукта: Свёкла столовая") + zero),
                           errBox(QStringLiteral("Для продукта: Лук репчатый") + zero)}));
    for (int i : {1, 2, 4}) {
        SCOPED_TRACE(i);
        EXPECT_DOUBLE_EQ(line(1, i).Brutto, 25);
        EXPECT_DOUBLE_EQ(line(1, i).Netto, 20);
        EXPECT_DOUBLE_EQ(line(1, i).En, 0.04 * 25);
    }
    // Gross and net 0: nothing to divide, nothing to cost, seasonal or not.
    for (int i : {3, 5}) {
        SCOPED_TRACE(i);
        EXPECT_DOUBLE_EQ(line(1, i).Brutto, 0);
        EXPECT_DOUBLE_EQ(line(1, i).En, 0);
    }
}

// Both costings belong to one dish card, so Num_Norm is "1" in each, while Num_In_Base counts the
// costings of that card, 1 and then 2. ID_MB and ID_Prod are the same on the lines of one costing.
// The second costing goes to variant 2 and still gets the ID "2".
TEST_F(AddBludoTest, TheCostingIsRegisteredAndItsNumbersCopiedToEveryLine)
{
    ASSERT_TRUE(add(QStringLiteral("Рагу"), QStringLiteral("0"), 1));
    ASSERT_TRUE(add(QStringLiteral("Рагу"), QStringLiteral("0"), 2));
    EXPECT_EQ(registerRows(), 2);
    EXPECT_EQ(header(2, 1).ID, QStringLiteral("2"));
    for (int k : {1, 2}) {
        SCOPED_TRACE(k);
        for (int i = 1; i <= 4; ++i) {
            const clsProds& l = line(k, i);
            EXPECT_EQ(l.Num_Norm, QStringLiteral("1"));
            EXPECT_EQ(l.Num_In_Base, QString::number(k));
            EXPECT_EQ(l.ID_MB, line(k, 1).ID_MB);
            EXPECT_EQ(l.ID_Prod, line(k, 1).ID_Prod);
            EXPECT_EQ(l.ID_Price, line(1, 1).ID_Prod); // the card's first costing
        }
    }
    EXPECT_NE(line(1, 1).ID_MB, line(2, 1).ID_MB);
    EXPECT_FALSE(line(2, 1).ID_Prod.isEmpty());

    // The register's own row carries the numbers.
    EXPECT_TRUE(Read_Reg_Calc(QStringLiteral("Рагу"), true));
    // The last of the dish's two rows belongs to the second costing, hence the comparison with
    // line(2, 1).
    Rec_Last();
    EXPECT_EQ(Get_Field(QStringLiteral("Код")).whole(), line(2, 1).ID_MB);
}

TEST_F(AddBludoTest, WithoutTheRegisterFlagNothingIsRegistered)
{
    ASSERT_TRUE(add(QStringLiteral("Рагу"), QStringLiteral("0"), 1, 1, false));
    EXPECT_EQ(registerRows(), 0);
    const clsProds& l = line(1, 1);
    EXPECT_TRUE(l.Num_Norm.isEmpty());
    EXPECT_TRUE(l.Num_In_Base.isEmpty());
    EXPECT_EQ(l.ID_MB, 0);
    EXPECT_TRUE(l.ID_Prod.isEmpty());
    EXPECT_TRUE(l.ID_Price.isEmpty());
}

// At point 2 the 10 % rule gives 0.44 * 60 = 26.4. Point -1 names no point of sale and leaves the
// plain price, 0.4 * 60 = 24.
TEST_F(AddBludoTest, ThePointOfSaleMarksUpItsProducts)
{
    ASSERT_TRUE(add(QStringLiteral("Рагу"), QStringLiteral("0"), 1, 2));
    EXPECT_DOUBLE_EQ(line(1, 1).En, 0.44 * 60);
    ASSERT_TRUE(add(QStringLiteral("Рагу"), QStringLiteral("0"), 1, -1));
    EXPECT_DOUBLE_EQ(line(2, 1).En, 0.4 * 60);
}

// A refusal shows one box and leaves the output text, the menu and the register as they were.
TEST_F(AddBludoTest, ADishThatCannotBeCostedChangesNothing)
{
    struct Case {
        QStringView dish;
        QStringView output;
        QStringView globalNac; // null: not stored
        QString box;
    };
    // The two parts of "1E308/1E308" add up to more than a double can hold, so the output itself
    // is refused. A single 1E308 still passes as an output and fails later, at the weight of the
    // first product.
    const Case cases[] = {
        {u"Нет такого", u"0", nullptr,
         QStringLiteral("Ошибка в блюде.\nВозможно для данной рецептуры не указан выход")},
        {u"Без выхода", u"0", nullptr, errBox(QStringLiteral("Невозможно определить выход данной рецептуры"))},
        {u"Соус", u"0", nullptr, QStringLiteral("В блюде нет продуктов!\nДобавление невозможно")},
        {u"Битый", u"0", nullptr,
         errBox(QStringLiteral("Для компонента: Говядина\nмасса указана неверно: 'abc'"))},
        {u"Рагу", u"1,2,3", nullptr, errBox(QStringLiteral("Выход указан неверно: '1,2,3'"))},
        {u"Рагу", u"-100", nullptr, errBox(QStringLiteral("Выход указан неверно: '-100'"))},
        {u"Рагу", u"1E308/1E308", nullptr,
         errBox(QStringLiteral("Выход указан неверно: (значение вне допустимого диапазона)"))},
        {u"Рагу", u"1E308", nullptr,
         errBox(QStringLiteral("Для компонента: Говядина\nмасса указана неверно: (значение вне допустимого диапазона)"))},
        {u"Рагу", u"0", u"5%", errBox(QStringLiteral("Глобальная наценка (GlobalNac) указана неверно: '5%'"))},
    };
    // First into the empty menu, then beside an entry already there.
    for (bool first : {true, false}) {
        if (!first) {
            // The first pass ends with "5%" stored, and this adding would be refused with it.
            Save_Reg(Reg::Calc, QStringLiteral("GlobalNac"), QStringLiteral("0"));
            ASSERT_TRUE(add(QStringLiteral("Винегрет")));
        }
        const qint32 rows = registerRows();
        const int upper = workingMenu().arrBludo_.upper();
        for (const Case& c : cases) {
            SCOPED_TRACE(c.dish.toString().toStdString() + (first ? " first" : " second"));
            // Written for each case, so that a bad markup cannot leak into the next one.
            Save_Reg(Reg::Calc, QStringLiteral("GlobalNac"),
                     c.globalNac.isNull() ? QStringLiteral("0") : c.globalNac.toString());
            // Also removes the boxes that costing Винегрет raised before the second pass.
            sink_.clear();
            QString output = c.output.toString();
            EXPECT_FALSE(Add_Bludo_To_Menu(c.dish.toString(), kTable, output, 1, 1, true));
            EXPECT_EQ(output, c.output.toString());
            EXPECT_EQ(sink_.texts(), QStringList{c.box});
            EXPECT_EQ(workingMenu().arrBludo_.upper(), upper);
            EXPECT_EQ(workingMenu().isEmpty(), first);
            EXPECT_EQ(workingMenu().arrRation_[1].colBludo().Count(), first ? 0 : 1);
            EXPECT_EQ(registerRows(), rows);
        }
    }
    Save_Reg(Reg::Calc, QStringLiteral("GlobalNac"), QStringLiteral("0"));
    ASSERT_TRUE(add(QStringLiteral("Рагу")));
    // Refused addings use up no number: after nine refusals in each pass the next entry is still
    // the second.
    EXPECT_EQ(header(1, 2).ID, QStringLiteral("2"));
}

TEST_F(AddBludoTest, LinesWithoutOnePriceLineAreToldWhenTheOutermostScopeEnds)
{
    for (const StoredRecipeRow& r : {dishRow(QStringLiteral("Окрошка"), QStringLiteral("200")),
                                     rawRow(QStringLiteral("Окрошка"), QStringLiteral("pro1"), 1, QStringLiteral("50"), QStringLiteral("40"), QStringLiteral("Говядина")),
                                     rawRow(QStringLiteral("Окрошка"), QStringLiteral("pro2"), 6, QStringLiteral("10"), QStringLiteral("10"), QStringLiteral("Лук зелёный"))})
        addRecipeRow(kTable, r);
    // A heading and one line for the missing price, although Окрошка is added twice inside the
    // scopes. Equal findings are told once, and Каша, which has its price, adds nothing.
    const QString told = QStringLiteral("Стоимость продуктов принята равной 0:\n"
                                        "Лук зелёный — Окрошка: нет строки цены");
    ASSERT_TRUE(add(QStringLiteral("Окрошка")));
    EXPECT_TRUE(sink_.texts().isEmpty()); // no scope: nobody to tell
    {
        // The inner scope ends first and must stay silent; the collected lines are shown when this
        // outer one is destroyed.
        const ZeroCostScope command;
        {
            const ZeroCostScope base;
            ASSERT_TRUE(add(QStringLiteral("Окрошка")));
            ASSERT_TRUE(add(QStringLiteral("Окрошка"), QStringLiteral("300")));
            EXPECT_FALSE(add(QStringLiteral("Окрошка"), QStringLiteral("1,2,3")));
            ASSERT_TRUE(add(QStringLiteral("Каша")));
        }
        ASSERT_EQ(sink_.texts().size(), 1); // the refusal's box only
        sink_.clear();
    }
    EXPECT_EQ(sink_.texts(), QStringList{told});
    EXPECT_EQ(sink_.records()[0].icon, MsgIcon::Information);
    // The adding before the scopes took index 1, so index 2 is the first one made inside them.
    EXPECT_EQ(line(2, 2).En, 0);
    EXPECT_EQ(line(2, 1).En, line(1, 1).En); // the box changes no number

    // One entry more than the text will list. The heading is lines[0], thirty entries fill
    // lines[1] to lines[30], and lines[31] counts the remaining 31 - 30 = 1, which makes 32 lines.
    std::vector<ZeroCost> many;
    for (int i = 1; i <= 31; ++i)
        many.push_back({QStringLiteral("П%1").arg(i), QStringLiteral("Б"), PriceGap::SeveralLines});
    const QStringList lines = zeroCostText(many).split(u'\n');
    ASSERT_EQ(lines.size(), 32);
    EXPECT_EQ(lines[30], QStringLiteral("П30 — Б: несколько строк цены"));
    EXPECT_EQ(lines[31], QStringLiteral("… и ещё строк: 1"));
}

// A read or write the engine refuses stops the adding after the engine's one
// box: a failed read is never taken for "no price line" or "no product".
TEST_F(AddBludoTest, ADatabaseFailureStopsTheAddingAfterOneBox)
{
    const QString locked = QStringLiteral(
        "Таблица заблокирована: она используется другим пользователем или процессом (database is locked).");
    struct Case {
        const char* name;
        QString file;        // held by another process; empty: none
        LockLevel level;
        QString priceTable;  // empty: the real one
        QString box;
    };
    const Config& cfg = config();
    // The lock levels pick the step that fails. An exclusive lock already stops the reading, a
    // reserved one lets reads through and stops the first write, and a shared one holds up the
    // commit. The refused write and commit add module, procedure and code 3009 to the box, while
    // the refused reads show the engine's text alone.
    const Case cases[] = {
        {"recipe base held", cfg.Bl_Base_File, LockLevel::Exclusive, {}, locked},
        {"calculation base held", cfg.Calc_Base_File, LockLevel::Exclusive, {}, locked},
        {"products base held", cfg.Prod_Base_File, LockLevel::Exclusive, {}, locked},
        {"register write refused", cfg.Calc_Base_File, LockLevel::Reserved, {},
         locked + QStringLiteral("\nfrmMenu\nAdd_Bludo_To_Menu\nКод: 3009")},
        {"register commit refused", cfg.Calc_Base_File, LockLevel::Shared, {},
         locked + QStringLiteral("\nfrmMenu\nAdd_Bludo_To_Menu\nКод: 3009")},
        {"price table missing", {}, LockLevel::Shared, QStringLiteral("Нет_цен"),
         QStringLiteral("no such table: Нет_цен")},
    };
    // Leaves one entry and one register row in place, so a failed adding that removed too much
    // would show as well as one that left something behind.
    ASSERT_TRUE(add(QStringLiteral("Винегрет")));
    const qint32 rows = registerRows();
    const QString priceTable = cfg.Price_Table;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        sink_.clear();
        {
            // The lock must go at the end of this block, because registerRows below reads the
            // calculation base that some cases hold.
            std::optional<HeldLock> lock;
            if (!c.file.isEmpty()) {
                lock.emplace(basePath(c.file), c.level);
                ASSERT_TRUE(lock->held()) << lock->error().toStdString();
            }
            config().Price_Table = c.priceTable.isEmpty() ? priceTable : c.priceTable;
            EXPECT_FALSE(add(QStringLiteral("Каша")));
            // The configuration is shared, so the real table name is put back before anything else
            // reads it.
            config().Price_Table = priceTable;
        }
        EXPECT_EQ(sink_.texts(), QStringList{c.box});
        EXPECT_EQ(workingMenu().arrBludo_.upper(), 1);
        EXPECT_EQ(workingMenu().arrRation_[1].colBludo().Count(), 1);
        EXPECT_EQ(registerRows(), rows);
    }
    sink_.clear();
    // The same dish goes in without a box once the locks are gone and adds exactly one row, so the
    // refusals left no state that blocks a retry.
    EXPECT_TRUE(add(QStringLiteral("Каша")));
    EXPECT_TRUE(sink_.records().empty());
    EXPECT_EQ(registerRows(), rows + 1);
}

// The adding reads each database in one transaction: whatever ends it, no
// lock is left for another program to wait on.
TEST_F(AddBludoTest, EveryDatabaseIsFreeForAnotherProgramAfterTheAdding)
{
    struct Case {
        const char* name;
        QStringView dish;
        QStringView nutrition;
        QString priceTable; // empty: the real one
        bool added;
    };
    const QString priceTable = config().Price_Table;
    // The ways an adding can end: success with and without the nutrition line, a refusal before
    // and after weights are read, and a read the engine rejects.
    const Case cases[] = {
        {"added", u"Рагу", u"0", {}, true},
        {"added with its nutrition line", u"Каша", u"1", {}, true},
        {"no products", u"Соус", u"0", {}, false},
        {"a weight that does not convert", u"Битый", u"0", {}, false},
        {"stopped by a refused read", u"Рагу", u"0", QStringLiteral("Нет_цен"), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Save_Reg(Reg::Calc, QStringLiteral("bShowHSMenu"), c.nutrition.toString());
        config().Price_Table = c.priceTable.isEmpty() ? priceTable : c.priceTable;
        EXPECT_EQ(add(c.dish.toString()), c.added);
        config().Price_Table = priceTable;
        for (const QString& file : {config().Bl_Base_File, config().Prod_Base_File, config().Calc_Base_File}) {
            // An exclusive lock is granted when no other connection holds even a shared one, so a
            // read transaction left open would show here. Each lock is released before the next
            // file is tried.
            HeldLock lock(basePath(file), LockLevel::Exclusive);
            EXPECT_TRUE(lock.held()) << file.toStdString() << ": " << lock.error().toStdString();
        }
    }
}

TEST_F(AddBludoTest, AMissingRegisterStopsTheAddingAfterOneBox)
{
    // Recipes, products and prices can still be read, so the adding gets as far as the register
    // and fails there. The menu must be empty all the same.
    write(config().Calc_Base_File, QStringLiteral(R"(DROP TABLE "Реестр_Калькуляций")"));
    EXPECT_FALSE(add(QStringLiteral("Каша")));
    EXPECT_TRUE(workingMenu().isEmpty());
    EXPECT_EQ(workingMenu().arrRation_[1].colBludo().Count(), 0);
    EXPECT_EQ(sink_.texts(), QStringList{QStringLiteral("no such table: Реестр_Калькуляций")});
    // Without the register flag the same dish is costed.
    sink_.clear();
    EXPECT_TRUE(add(QStringLiteral("Каша"), QStringLiteral("0"), 1, 1, false));
    EXPECT_TRUE(sink_.records().empty());
}

// The setting is read at each adding: the first entry has no nutrition line and the later ones do.
TEST_F(AddBludoTest, TheNutritionLineWhenTheSettingIsOn)
{
    ASSERT_TRUE(add(QStringLiteral("Каша")));
    EXPECT_TRUE(header(1, 1).Kod.toString().isEmpty());

    Save_Reg(Reg::Calc, QStringLiteral("bShowHSMenu"), QStringLiteral("1"));
    ASSERT_TRUE(add(QStringLiteral("Каша")));
    // Carbohydrates are sugars plus starch, 2 + 20 = 22.
    EXPECT_EQ(header(1, 2).Kod.toString(),
              QStringLiteral("белки - 10,0 г, жиры - 5,0 г, углеводы - 22,0 г, калорийность - 175 ккал."));
    // Twice the output doubles the grams, but the energy is 349 and not 350. It is rounded after
    // scaling: a value from 174.5 up to 174.75 shows as 175 and its double as 349.
    ASSERT_TRUE(add(QStringLiteral("Каша"), QStringLiteral("400")));
    EXPECT_EQ(header(1, 3).Kod.toString(),
              QStringLiteral("белки - 20,0 г, жиры - 10,0 г, углеводы - 44,0 г, калорийность - 349 ккал."));
    EXPECT_TRUE(sink_.records().empty());
}

// Passing a menu changes where the entry goes, but not the register, which gets its row as usual.
TEST_F(AddBludoTest, AMenuOfItsOwnIsCostedAndTheWorkingMenuIsUntouched)
{
    WorkingMenu own;
    own.setVariants({QStringLiteral("Своё")});
    QString output = QStringLiteral("300");
    ASSERT_TRUE(Add_Bludo_To_Menu(own, QStringLiteral("Рагу"), kTable, output, 1, 1, true));
    EXPECT_EQ(own.arrRation_[1].colBludo().Count(), 1);
    ASSERT_EQ(own.arrBludo_[1].Count(), 4);
    // Beef at 60 gross, doubled for an output of 300 against 150.
    EXPECT_DOUBLE_EQ(own.arrBludo_[1].Item(1)->clsProds().Brutto, 120);
    EXPECT_TRUE(workingMenu().isEmpty());
    EXPECT_EQ(registerRows(), 1);

    // The variant is checked against the menu given, not the working menu's two.
    output = QStringLiteral("0");
    // Variant 2 exists in the working menu, but this menu has one variant, so the adding is
    // refused and no second set of product lines appears.
    EXPECT_FALSE(Add_Bludo_To_Menu(own, QStringLiteral("Рагу"), kTable, output, 2, 1, true));
    EXPECT_EQ(own.arrBludo_.upper(), 1);
}
