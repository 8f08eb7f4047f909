/*
 * Checks supplier price lines, per-point markup rules and the prices worked out from them, against
 * a costing base that SetUp() fills anew for each test. Price lines and markup rules are rows of
 * the same table, dt102: a row with ID_Real set is a rule for that point, one where it is Null is
 * a price line. Tests change rows through Rec_Postav() and Nac_Name_Rec(), or straight through SQL
 * for values those would refuse, then compare the lists shown, the raw columns and the messages in
 * sink_. Several tests also follow a stored value on into Get_Price_Prod() or basePrice().
 */
#include "products/nac_rules.h"
#include "products/price_lines.h"

#include "common/errors.h"
#include "config/configuration.h"
#include "config/settings_store.h"
#include "costing/price_prod.h"
#include "products_fixture.h"
#include "reference/units.h"

#include <cmath>
#include <limits>

namespace {

const QString kCode = QStringLiteral("10");

// Product 10 with lines 1 (supplier 1, 12.345, no markup, kg), 2 (supplier 2,
// 50, markup 10, a missing unit), 3 (a missing supplier) and 4 (supplier 2, 80,
// empty fields, g); points 1 "Столовая", 2 "Буфет", 3 "Кафе 'Уют'".
class PriceNacTest : public ProductsTest {
protected:
    void SetUp() override
    {
        // The base fixture has to be set up first, since open() and config() below build on it.
        ProductsTest::SetUp();
        open({product(10, QStringLiteral("Говядина")), product(20, QStringLiteral("Молоко"))});
        const QString calc = config().Calc_Base_File;
        // Suppliers and units are emptied first, so that the IDs inserted below are the whole
        // tables and IDs 7 and 9 are sure to be missing.
        write(calc, QStringLiteral("DELETE FROM dt101"));
        write(calc, QStringLiteral("DELETE FROM dt105"));
        write(calc, QStringLiteral("INSERT INTO dt101 (ID, l1) VALUES (1, 'Ферма'), (2, 'Рынок')"));
        write(calc, QStringLiteral("INSERT INTO dt105 (ID, Pref, Koef) VALUES (1, 'кг', 1), (2, 'г', 0.001), (3, 'кг', 1)"));
        addLine(1, 1, 12.345, {}, 1, 10, QStringLiteral("2026-11-23 00:00:00"));
        addLine(2, 2, 50, 10, 9, 5, QStringLiteral("2026-11-24 00:00:00"));
        addLine(3, 7, 60, {}, 1, 5, QStringLiteral("2026-11-25 00:00:00"));
        addLine(4, 2, 80, {}, 2, {}, {});
        for (const auto& [id, name] : {std::pair<int, QStringView>{1, u"Столовая"}, {2, u"Буфет"}, {3, u"Кафе 'Уют'"}})
            addPoint(id, name.toString());
        // Tests compare the whole message list, so whatever the setup reported is dropped here.
        sink_.clear();
    }
    // A null QVariant is bound as SQL NULL, which is how a line gets an empty markup, quantity or
    // date. The product code is fixed at 10.
    void addLine(int id, int supplier, const QVariant& price, const QVariant& nac, int unit, const QVariant& kol,
                 const QVariant& date)
    {
        write(config().Calc_Base_File,
              QStringLiteral(R"(INSERT INTO dt102 ("ID", "KodProd", "ID_Sel", "Price", "Nac", "EdI", "Kol", "Date") )"
                             R"(VALUES (?, 10, ?, ?, ?, ?, ?, ?))"),
              {id, supplier, price, nac, unit, kol, date});
    }
    QStringList line(int id)
    {
        return rows(config().Calc_Base_File,
                    QStringLiteral(R"(SELECT "Price", "Nac", "EdI", "Kol", "Date" FROM dt102 WHERE "ID" = %1)").arg(id))
            .value(0);
    }
    // Gives each rule as point, markup and whether it has a date, in ID order. A rule without a
    // markup leaves the middle empty, so point 2 with a date reads "2  1" with two spaces.
    QStringList rules()
    {
        QStringList list;
        for (const QStringList& r : rows(config().Calc_Base_File,
                                         QStringLiteral(R"(SELECT "ID_Real", "Nac", "Date" IS NOT NULL FROM dt102 WHERE "ID_Real" IS NOT NULL ORDER BY "ID")")))
            list << r.join(u' ');
        return list;
    }
};

// Every line shows, one whose supplier or unit is gone without its name, and
// no markup rule among them.
TEST_F(PriceNacTest, EveryLineShowsInTableOrderWithItsSupplierAndUnit)
{
    // This row has ID_Real set and is therefore a markup rule; it must not appear as a fifth price
    // line.
    write(config().Calc_Base_File, QStringLiteral(R"(INSERT INTO dt102 ("ID", "KodProd", "ID_Real", "Nac") VALUES (5, 10, 1, '5'))"));
    QStringList shown;
    for (const PriceLine& l : priceLines(kCode))
        shown << QStringList{QString::number(l.id), l.supplierName, l.kol, l.price, l.nac, l.date,
                             QString::number(l.supplier), l.pref}
                     .join(u'|');
    EXPECT_EQ(shown, QStringList({QStringLiteral("1|Ферма|10|12,35||23.11.2026|1|кг"), QStringLiteral("2|Рынок|5|50,00|10,00|24.11.2026|2|"),
                                  QStringLiteral("3||5|60,00||25.11.2026|7|кг"), QStringLiteral("4|Рынок||80,00|||2|г")}));
    EXPECT_TRUE(priceLines(QStringLiteral("20")).empty());
    EXPECT_TRUE(priceLines(QStringLiteral("2,6")).empty()) << "no line bears a code that is no whole number";

    // A markup kept as text reads as a number; a price that is none shows as it
    // stands, and the other lines show still.
    write(config().Calc_Base_File, QStringLiteral(R"(UPDATE dt102 SET "Price" = 'x1', "Nac" = '12,5' WHERE "ID" = 4)"));
    const std::vector<PriceLine> lines = priceLines(kCode);
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0].price, QStringLiteral("12,35"));
    EXPECT_EQ(QStringList({lines[3].price, lines[3].nac}), QStringList({QStringLiteral("x1"), QStringLiteral("12,50")}));
    EXPECT_TRUE(sink_.texts().isEmpty());
}

TEST_F(PriceNacTest, StoringAnEditWritesOnlyThatField)
{
    const struct {
        PriceField field;
        QStringView text;
        // Used for PriceField::Unit alone, where the text stays empty; no value there means that
        // no unit was chosen.
        std::optional<qint32> unit;
        Postav result;
        // All five columns are listed so that a write touching a neighbouring field would show up.
        QStringList stored; // Price Nac EdI Kol Date of line 1
        QStringView box; // null: none
    } cases[] = {
        {PriceField::Nac, u"5", {}, Postav::Stored, {QStringLiteral("12.345"), QStringLiteral("5"), QStringLiteral("1"), QStringLiteral("10"), QStringLiteral("2026-11-23 00:00:00")}, nullptr},
        {PriceField::Price, u"14,5", {}, Postav::Stored, {QStringLiteral("14.5"), QStringLiteral(""), QStringLiteral("1"), QStringLiteral("10"), QStringLiteral("2026-11-23 00:00:00")}, nullptr},
        {PriceField::Price, u"", {}, Postav::Stored, {QStringLiteral("0"), QStringLiteral(""), QStringLiteral("1"), QStringLiteral("10"), QStringLiteral("2026-11-23 00:00:00")}, nullptr},
        {PriceField::Nac, u"", {}, Postav::Stored, {QStringLiteral("12.345"), QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("10"), QStringLiteral("2026-11-23 00:00:00")}, nullptr},
        {PriceField::Unit, u"", 3, Postav::Stored, {QStringLiteral("12.345"), QStringLiteral(""), QStringLiteral("3"), QStringLiteral("10"), QStringLiteral("2026-11-23 00:00:00")}, nullptr},
        {PriceField::Unit, u"", {}, Postav::NotFound, {QStringLiteral("12.345"), QStringLiteral(""), QStringLiteral("1"), QStringLiteral("10"), QStringLiteral("2026-11-23 00:00:00")},
         u"Ошибка поиска ключа системы коэффициентов\nfrmProdNew\nRec_Postav\nКод: 0"},
        {PriceField::Unit, u"", 9, Postav::NotFound, {QStringLiteral("12.345"), QStringLiteral(""), QStringLiteral("1"), QStringLiteral("10"), QStringLiteral("2026-11-23 00:00:00")},
         u"Ошибка поиска ключа системы коэффициентов\nfrmProdNew\nRec_Postav\nКод: 0"},
        {PriceField::Price, u"1,2,3", {}, Postav::BadValue, {QStringLiteral("12.345"), QStringLiteral(""), QStringLiteral("1"), QStringLiteral("10"), QStringLiteral("2026-11-23 00:00:00")},
         u"Неверное значение: '1,2,3'"},
        {PriceField::Nac, u",", {}, Postav::BadValue, {QStringLiteral("12.345"), QStringLiteral(""), QStringLiteral("1"), QStringLiteral("10"), QStringLiteral("2026-11-23 00:00:00")},
         u"Неверное значение: ','"},
    };
    // An empty price or markup is stored as 0, not as Null, whereas a lone "," is refused. An
    // unknown unit, whether absent or 9, gives the same message with code 0 and leaves the old
    // unit in place.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text.toString().toStdString());
        write(config().Calc_Base_File,
              QStringLiteral(R"(UPDATE dt102 SET "Price" = 12.345, "Nac" = NULL, "EdI" = 1 WHERE "ID" = 1)"));
        sink_.clear();
        EXPECT_EQ(Rec_Postav(1, c.field, c.text.toString(), c.unit), c.result);
        EXPECT_EQ(line(1), c.stored);
        EXPECT_EQ(sink_.texts(), c.box.isNull() ? QStringList{} : QStringList{c.box.toString()});
    }
}

TEST_F(PriceNacTest, TheCostingReadsWhatWasStored)
{
    ASSERT_EQ(Rec_Postav(1, PriceField::Price, QStringLiteral("14,5")), Postav::Stored);
    ASSERT_EQ(Rec_Postav(1, PriceField::Nac, QStringLiteral("10")), Postav::Stored);
    qint32 code = 10;
    // Point 0 brings in no rule, so only the line's own markup counts: 14.5 * 1.1 = 15.95.
    EXPECT_DOUBLE_EQ(Get_Price_Prod(1, code, true, 0, false), 14.5 * 1.1);
    // Rule ID 0 adds a rule for the given point, here without a markup. The next call passes that
    // rule's ID and point 0, which keeps the point and sets the markup, so the price for point 2
    // becomes 15.95 * 1.2 = 19.14.
    ASSERT_TRUE(Nac_Name_Rec(kCode, 0, 2, std::nullopt));
    ASSERT_TRUE(Nac_Name_Rec(kCode, nacRules(kCode, 0).at(0).id, 0, 20));
    EXPECT_DOUBLE_EQ(Get_Price_Prod(1, code, true, 2, false), 14.5 * 1.1 * 1.2);
}

TEST_F(PriceNacTest, ALineGoneOrWithoutItsUnitIsNotStored)
{
    // The price itself is fine, but the line's stored unit has to exist even when another field is
    // edited, so the whole edit is refused.
    EXPECT_EQ(Rec_Postav(2, PriceField::Price, QStringLiteral("55")), Postav::NotFound); // unit 9 missing
    EXPECT_EQ(Rec_Postav(99, PriceField::Price, QStringLiteral("55")), Postav::NotFound);
    EXPECT_EQ(line(2).value(0), QStringLiteral("50"));
    EXPECT_EQ(sink_.texts().size(), 2);
}

TEST_F(PriceNacTest, UnitsAreListedByIdInTableOrder)
{
    QStringList units;
    // Units 1 and 3 share the name кг and both must be listed: they are told apart by ID, not by
    // name.
    for (const Unit& u : readUnits())
        units << QStringLiteral("%1 %2").arg(u.id).arg(u.pref);
    EXPECT_EQ(units, QStringList({QStringLiteral("1 кг"), QStringLiteral("2 г"), QStringLiteral("3 кг")}));
}

TEST_F(PriceNacTest, BasePriceIsTheSuppliersOneLineWithItsMarkups)
{
    write(config().Calc_Base_File, QStringLiteral(R"(UPDATE dt102 SET "Nac" = 10 WHERE "ID" = 1)"));
    Save_Reg(Reg::Calc, QStringLiteral("GlobalNac"), QStringLiteral("20"));
    // The line's markup and the global one multiply rather than add: 12.345 * 1.1 * 1.2 = 16.2954,
    // not 12.345 * 1.3.
    EXPECT_DOUBLE_EQ(*basePrice(1, kCode), 12.345 * 1.1 * 1.2);
    EXPECT_DOUBLE_EQ(*basePrice(2, kCode), 0); // two lines from supplier 2
    EXPECT_DOUBLE_EQ(*basePrice(5, kCode), 0); // none
    EXPECT_DOUBLE_EQ(*basePrice(0, kCode), 0); // several lines of any supplier
    // A code stored as no 32-bit number is not priced as product 1 (code 0).
    write(config().Calc_Base_File, QStringLiteral(R"(INSERT INTO dt102 ("KodProd", "ID_Sel", "Price") VALUES (1, 1, 5))"));
    // This line has no markup of its own, so only the global 20 % applies: 5 * 1.2 = 6. It proves
    // that product 1 does have a price which the bad codes below could wrongly pick up.
    EXPECT_DOUBLE_EQ(*basePrice(1, QStringLiteral("1")), 5 * 1.2);
    for (QStringView code : {u"abc", u"", u"3000000000", u"2,6"})
        EXPECT_DOUBLE_EQ(*basePrice(1, code.toString()), 0) << code.toString().toStdString();

    // The message names what is not a number: the global markup, or the line's price or markup.
    const struct {
        QStringView globalNac;
        // Updates stay in force for the cases after them, so each sets what it needs: the third
        // puts a valid price over 'x1' so that the markup is the field at fault, and the last
        // replaces 'zz' with 10. An empty update leaves the line alone.
        QStringView update;
        QStringView message;
    } bad[] = {
        {u"много", u"", u"Глобальная наценка (GlobalNac) указана неверно: 'много'"},
        {u"20", uR"(UPDATE dt102 SET "Price" = 'x1' WHERE "ID" = 1)", u"Цена или наценка в строке цены указана неверно: 'x1'"},
        {u"20", uR"(UPDATE dt102 SET "Price" = 5, "Nac" = 'zz' WHERE "ID" = 1)",
         u"Цена или наценка в строке цены указана неверно: 'zz'"},
        {u"20", uR"(UPDATE dt102 SET "Price" = 9e999, "Nac" = 10 WHERE "ID" = 1)",
         u"Цена или наценка в строке цены указана неверно: 'inf'"},
    };
    for (const auto& c : bad) {
        SCOPED_TRACE(c.message.toString().toStdString());
        sink_.clear();
        Save_Reg(Reg::Calc, QStringLiteral("GlobalNac"), c.globalNac.toString());
        if (!c.update.isEmpty())
            write(config().Calc_Base_File, c.update.toString());
        // An unreadable number gives no value at all, unlike the 0 given above when there is no
        // single line to price.
        EXPECT_FALSE(basePrice(1, kCode));
        EXPECT_EQ(sink_.texts(), QStringList({c.message.toString()}));
    }
}

TEST_F(PriceNacTest, RulesAreAddedMovedSetAndDeletedByTheirIds)
{
    // Points are free although the product has price lines (their ID_Real is Null).
    const auto freeNames = [] {
        QStringList names;
        for (const PointItem& p : freePoints(kCode))
            names << p.name;
        return names.join(QStringLiteral(", "));
    };
    EXPECT_EQ(freeNames(), QStringLiteral("Столовая, Буфет, Кафе 'Уют'"));
    // Counts all points, whether or not the product already has a rule for them, unlike
    // freePoints().
    EXPECT_EQ(pointCount(), 3);

    ASSERT_TRUE(Nac_Name_Rec(kCode, 0, 3, std::nullopt));
    ASSERT_TRUE(Nac_Name_Rec(kCode, 0, 1, std::nullopt));
    EXPECT_EQ(freeNames(), QStringLiteral("Буфет"));
    // Rules come in the order they were added, not by point: the one for point 3 is first and the
    // one for point 1 second. The steps below rely on these two positions.
    std::vector<NacRule> shown = nacRules(kCode, 100);
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0].pointName, QStringLiteral("Кафе 'Уют'"));
    EXPECT_EQ(shown[0].nac, QStringLiteral(""));
    // A rule without a markup shows the base price unchanged.
    EXPECT_EQ(shown[0].price, QStringLiteral("100,00"));

    ASSERT_TRUE(Nac_Name_Rec(kCode, shown[0].id, 0, 12.5));
    // The reverse of the rule price: a price of 90 on a base of 100 is a markup of (90 / 100 - 1)
    // * 100 = -10, so a price below the base gives a negative markup.
    const std::optional<double> fromPrice = markupForPrice(QStringLiteral("90"), 100);
    ASSERT_TRUE(fromPrice);
    EXPECT_DOUBLE_EQ(*fromPrice, -10);
    ASSERT_TRUE(Nac_Name_Rec(kCode, shown[1].id, 0, *fromPrice));
    shown = nacRules(kCode, 100);
    EXPECT_EQ(shown[0].nac + u' ' + shown[0].price, QStringLiteral("12,50 112,50"));
    EXPECT_EQ(shown[1].nac + u' ' + shown[1].price, QStringLiteral("-10,00 90,00"));
    // Without a base price the rules are still listed, but their price stays blank.
    EXPECT_EQ(nacRules(kCode, std::nullopt)[0].price, QStringLiteral(""));
    // A markup kept as text with its comma reads as a number; one that is none
    // shows as it stands, without a price, and the other rules show still.
    write(config().Calc_Base_File, QStringLiteral(R"(UPDATE dt102 SET "Nac" = '12,5' WHERE "ID" = %1)").arg(shown[0].id));
    write(config().Calc_Base_File, QStringLiteral(R"(UPDATE dt102 SET "Nac" = 'zz' WHERE "ID" = %1)").arg(shown[1].id));
    const std::vector<NacRule> odd = nacRules(kCode, 100);
    ASSERT_EQ(odd.size(), 2u);
    EXPECT_EQ(odd[0].nac + u' ' + odd[0].price, QStringLiteral("12,50 112,50"));
    EXPECT_EQ(odd[1].nac + u' ' + odd[1].price, QStringLiteral("zz "));
    // Puts numeric markups back in place of the text, since the move below must show 12.5 carried
    // over.
    for (const auto& [rule, nac] : {std::pair{shown[0].id, 12.5}, {shown[1].id, -10.0}})
        write(config().Calc_Base_File, QStringLiteral(R"(UPDATE dt102 SET "Nac" = ? WHERE "ID" = ?)"), {nac, rule});

    // A rule ID together with a point moves the rule; without a markup argument the stored one is
    // left as it is, not cleared.
    ASSERT_TRUE(Nac_Name_Rec(kCode, shown[0].id, 2, std::nullopt)); // moved, markup kept
    EXPECT_EQ(rules(), QStringList({QStringLiteral("2 12.5 1"), QStringLiteral("1 -10 1")}));

    nacRuleDelete(kCode, shown[1].id);
    // Deleting an ID that does not exist changes nothing and brings up no message, as the two
    // checks below confirm.
    nacRuleDelete(kCode, 999);
    EXPECT_EQ(rules(), QStringList({QStringLiteral("2 12.5 1")}));
    EXPECT_TRUE(sink_.texts().isEmpty());
}

TEST_F(PriceNacTest, ARuleOrPointGoneStoresNothing)
{
    ASSERT_TRUE(Nac_Name_Rec(kCode, 0, 2, std::nullopt));
    const qint32 rule = nacRules(kCode, 0).at(0).id;
    EXPECT_FALSE(Nac_Name_Rec(kCode, 0, 9, std::nullopt));     // no such point
    EXPECT_FALSE(Nac_Name_Rec(kCode, 0, 0, 5));    // a row without a rule
    EXPECT_FALSE(Nac_Name_Rec(QStringLiteral("20"), rule, 0, 5)); // another product's rule
    write(config().Calc_Base_File, QStringLiteral(R"(DELETE FROM dt103 WHERE "ID" = 2)"));
    // The rule still exists, but its own point 2 has just been deleted, which is enough to refuse
    // a new markup.
    EXPECT_FALSE(Nac_Name_Rec(kCode, rule, 0, 5));
    EXPECT_EQ(sink_.texts(), QStringList(4, QStringLiteral("Ошибка определения точки реализации")));
    // The rule is still without a markup, so none of the four refused calls wrote its 5 or added a
    // row.
    EXPECT_EQ(rules(), QStringList({QStringLiteral("2  1")}));
}

TEST_F(PriceNacTest, APriceGivesNoMarkupWithoutABaseOrANumber)
{
    EXPECT_FALSE(markupForPrice(QStringLiteral("90"), 0));
    // Empty text is no price here, whereas Rec_Postav() stores an empty price as 0.
    EXPECT_FALSE(markupForPrice(QString(), 100));
    EXPECT_FALSE(markupForPrice(QStringLiteral("-"), 100));
    EXPECT_EQ(sink_.texts(), QStringList({QStringLiteral("Базовая цена равна 0: наценку по цене вычислить нельзя"),
                                          QStringLiteral("Неверное значение: ''"), QStringLiteral("Неверное значение: '-'")}));
}

// A price or base that would give an infinite or NaN markup is refused with the
// box of a price that is no number: no rule gets an infinity or, through NaN, Null.
TEST_F(PriceNacTest, APriceGivesNoMarkupPastTheRange)
{
    const double inf = std::numeric_limits<double>::infinity();
    const struct {
        QStringView price;
        // The bases are chosen to slip past a plain test for 0: 1e-320 is tiny but not zero, yet 1
        // divided by it is infinite. With 1e308 on 12.345 the quotient still fits a double, and it
        // is the factor of 100 that overflows.
        double base;
    } cases[] = {{u"1e308", 12.345}, {u"1e308", -1e-300}, {u"90", inf}, {u"90", -inf}, {u"1", 1e-320}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.price.toString().toStdString());
        sink_.clear();
        EXPECT_FALSE(markupForPrice(c.price.toString(), c.base));
        EXPECT_EQ(sink_.texts(), QStringList{QStringLiteral("Неверное значение: '%1'").arg(c.price.toString())});
    }
}

// A rule price past the range is not shown as 0: one overflow box, and the
// rules show still (so that the bad one can be changed or deleted).
TEST_F(PriceNacTest, ARulePricePastTheRangeIsAnOverflow)
{
    ASSERT_TRUE(Nac_Name_Rec(kCode, 0, 1, std::nullopt));
    ASSERT_TRUE(Nac_Name_Rec(kCode, 0, 2, std::nullopt));
    ASSERT_TRUE(Nac_Name_Rec(kCode, nacRules(kCode, 0).at(0).id, 0, 100));
    // Doubling 1e300 gives 2e300, which has 301 digits; the comma and two decimals make 304
    // characters.
    EXPECT_EQ(nacRules(kCode, 1e300).at(0).price.size(), 304); // "2000…0,00"
    EXPECT_TRUE(sink_.texts().isEmpty());
    for (double base : {1e308, std::numeric_limits<double>::infinity()}) {
        SCOPED_TRACE(base);
        sink_.clear();
        const std::vector<NacRule> rules = nacRules(kCode, base);
        ASSERT_EQ(rules.size(), 2u);
        EXPECT_EQ(rules[0].nac + u'|' + rules[0].price, QStringLiteral("100,00|"));
        // The second rule has no markup, so on a base of 1e308 its price is that same finite
        // number and shows, while the first would need 2e308. On an infinite base both are blank,
        // yet there is still a single message.
        EXPECT_EQ(rules[1].price.isEmpty(), std::isinf(base));
        EXPECT_EQ(sink_.texts(), QStringList{QStringLiteral("Ошибка выполнения 6:\nПереполнение")});
    }
}

// IDs past 32 bits, as another program may write them: lines, units, suppliers,
// rules and points are shown, stored and found by their own IDs.
TEST_F(PriceNacTest, IdsPast32BitsAreShownAndStored)
{
    // Each ID is picked to change if cut to 32 bits: 2147483648 is one past the largest signed
    // value, 4294967296 would become 0, and 3000000000 would become -1294967296.
    const QString calc = config().Calc_Base_File;
    write(calc, QStringLiteral(R"(INSERT INTO dt101 (ID, l1) VALUES (2147483648, 'Склад'))"));
    write(calc, QStringLiteral(R"(INSERT INTO dt105 (ID, Pref, Koef) VALUES (4294967296, 'ящ', 20))"));
    write(calc, QStringLiteral(R"(INSERT INTO dt103 (ID, l1) VALUES (3000000000, 'Бар'))"));
    write(calc, QStringLiteral(R"(INSERT INTO dt102 ("ID", "KodProd", "ID_Sel", "Price", "EdI") VALUES (3000000000, 20, 2147483648, 7, 4294967296))"));
    const QString milk = QStringLiteral("20");

    const std::vector<PriceLine> lines = priceLines(milk);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].id, 3000000000LL);
    EXPECT_EQ(lines[0].supplier, 2147483648LL);
    EXPECT_EQ(lines[0].unit, 4294967296LL);
    EXPECT_EQ(lines[0].supplierName + u' ' + lines[0].pref, QStringLiteral("Склад ящ"));
    EXPECT_EQ(Rec_Postav(3000000000LL, PriceField::Price, QStringLiteral("8")), Postav::Stored);
    // This is the value 3000000000 wraps to in 32 bits; finding the line by it would mean that the
    // ID had been cut somewhere on the way.
    EXPECT_EQ(Rec_Postav(3000000000LL - 4294967296LL, PriceField::Price, QStringLiteral("9")), Postav::NotFound);
    sink_.clear();

    ASSERT_TRUE(Nac_Name_Rec(milk, 0, 3000000000LL, std::nullopt));
    const std::vector<NacRule> rules = nacRules(milk, 8);
    ASSERT_EQ(rules.size(), 1u);
    EXPECT_EQ(rules[0].point, 3000000000LL);
    ASSERT_TRUE(Nac_Name_Rec(milk, rules[0].id, 0, 50));
    qint32 code = 20;
    // The stored price 8 with the rule's 50 % is 12, and the last argument brings in the unit's
    // coefficient of 20, which makes 240.
    EXPECT_DOUBLE_EQ(Get_Price_Prod(2147483648LL, code, true, 3000000000LL, true), 8 * 1.5 * 20);
    // The wrapped point ID matches no rule, so neither the markup nor, with false as the last
    // argument, the coefficient is applied.
    EXPECT_DOUBLE_EQ(Get_Price_Prod(0, code, true, 3000000000LL - 4294967296LL, false), 8);
    EXPECT_TRUE(sink_.texts().isEmpty());
}

} // namespace
