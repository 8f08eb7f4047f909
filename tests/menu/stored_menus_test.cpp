/*
 * Checks storing a working menu by date, point of sale and variant name, and loading it back.
 * menuOf() fills the shared working menu from DishSpec values, saveAll() stores it, and describe()
 * and dump() turn the menu and the table into texts that are compared before and after. Boxes are
 * collected in sink_, and where a store must ask before replacing rows, the test queues the answer
 * first. The failure tests all look for the same thing: table and menu stay as they were.
 */
#include "menu/stored_menus.h"

#include "config/configuration.h"
#include "data/connection_layer.h"
#include "data/schema_upgrade.h"
#include "menu/add_bludo_to_menu.h"
#include "menu/calc_price_bludo.h"
#include "menu/menu_tree_nodes.h"
#include "menu/working_menu.h"
#include "recipes/recipe_catalogue.h"
#include "fault_fixture.h"
#include "sample_bases_test.h"

#include <functional>
#include <vector>

namespace {

const QDate kDate(2027, 1, 15);
const QString kDateText = QStringLiteral("15.01.2027");
const int kPoint = 3;

// dump() skips a name the table doesn't have, so the list also serves a table without the later
// columns.
const QStringList kColumns = {
    QStringLiteral("ID"),    QStringLiteral("KodProd"), QStringLiteral("Out"), QStringLiteral("sOut"),     QStringLiteral("NameBl"),  QStringLiteral("Хим_состав"), QStringLiteral("Kol"),       QStringLiteral("Price"),
    QStringLiteral("Дата_Утв"), QStringLiteral("Дата_Сост"), QStringLiteral("Brutto"), QStringLiteral("Netto"), QStringLiteral("SN"), QStringLiteral("FN"), QStringLiteral("BaseName"), QStringLiteral("Date"), QStringLiteral("ID_Real"),
    QStringLiteral("Code_Dish"), QStringLiteral("NameMenu"), QStringLiteral("Реестр_Код"), QStringLiteral("Код_Карты"), QStringLiteral("Код_Калькуляции")};

// Short form of a menu entry. Tests copy one and change single fields, so that two entries differ
// in just the value under test.
struct DishSpec {
    QString name;
    QString out;
    QString group;
    QString code;
    QString nutrition;
    // Markup in per cent.
    double sv = 0;
    qint32 reg = 0; // 0: not in the register
    // Product code and full name, in line order.
    std::vector<std::pair<int, QString>> products;
};

// Builds the header and its lines the way the menu keeps them, with the dish's name, output and
// group repeated in every line. The same field name can mean different things in the two: Kod is
// the nutrition text in a header and the product code in a line, and the group is ID_Prod in a
// header but ID in a line.
MenuDishEntry dish(const DishSpec& d)
{
    MenuDishEntry e;
    e.header.FullName = d.name;
    e.header.ShortName = d.name;
    e.header.out = d.out;
    e.header.ID_Price = d.code;
    // Without a nutrition text Kod stays unset instead of becoming an empty string.
    if (!d.nutrition.isEmpty())
        e.header.Kod = d.nutrition;
    e.header.SV = d.sv;
    e.header.ID_Prod = d.group;
    int i = 0;
    for (const auto& [kod, product] : d.products) {
        clsProds l;
        l.Kod = QString::number(kod);
        l.FullName = product;
        // The first word only: Свёкла столовая becomes Свёкла.
        l.ShortName = product.section(u' ', 0, 0);
        // Weights grow by 1 per line, so lines that swap places show up in the comparison.
        l.Brutto = 10.5 + i;
        l.Netto = 8.25 + i;
        // Gives costs with no exact short decimal, such as 0.3 + 2/3 for the third line of
        // kBorsch, so rounding on the way to the table or back is noticed.
        l.En = 0.1 * kod + i / 3.0;
        l.NameND = d.name;
        l.out = d.out;
        l.ID = d.group;
        // A dish that isn't in the register has none of these values, and its lines must come back
        // without them too.
        if (d.reg != 0) {
            l.ID_MB = d.reg;
            // 70001 gives card number 1, and 300 gives 300.
            l.Num_Norm = QString::number(d.reg % 1000);
            l.Num_In_Base = QStringLiteral("2");
            l.ID_Prod = QStringLiteral("15.01.2027 9:05:07");
            l.ID_Price = QStringLiteral("01.12.2026");
        }
        e.lines.push_back(l);
        ++i;
    }
    return e;
}

// Texts compared as one printable text.
std::string text(const QStringList& list)
{
    return list.join(QStringLiteral("\n---\n")).toStdString();
}

QString num(double d)
{
    // 17 significant digits tell any two different doubles apart, so equal texts mean equal
    // values.
    return QString::number(d, 'g', 17);
}

// Every field of the working menu that storing and loading keep.
QStringList describe(WorkingMenu& m)
{
    QStringList out;
    for (int v = 1; v <= m.variantCount(); ++v) {
        out << QStringLiteral("variant %1/%2").arg(m.arrMenuNames_(1, v), m.arrMenuNames_(2, v));
        for (const auto& item : m.arrRation_[v].colBludo()) {
            const clsProds& h = item->clsProds();
            out << QStringList{QStringLiteral("header FullName=") + h.FullName, QStringLiteral("ShortName=") + h.ShortName, QStringLiteral("out=") + h.out,
                               QStringLiteral("SV=") + num(h.SV), QStringLiteral("ID_Price=") + h.ID_Price, QStringLiteral("Kod=") + kodText(h),
                               QStringLiteral("ID_Prod=") + h.ID_Prod, QStringLiteral("ID=") + h.ID}
                       .join(u'|');
            // The header carries the entry number under which the lines are kept, so this loop
            // also checks that the two belong together after a load.
            for (const auto& li : m.arrBludo_[entryNumber(h)]) {
                const clsProds& l = li->clsProds();
                out << QStringList{QStringLiteral("  line Kod=") + l.Kod.toString(), QStringLiteral("FullName=") + l.FullName,
                                   QStringLiteral("ShortName=") + l.ShortName, QStringLiteral("Brutto=") + num(l.Brutto),
                                   QStringLiteral("Netto=") + num(l.Netto), QStringLiteral("NameND=") + l.NameND, QStringLiteral("out=") + l.out,
                                   QStringLiteral("ID=") + l.ID, QStringLiteral("En=") + num(l.En), QStringLiteral("ID_Price=") + l.ID_Price,
                                   QStringLiteral("ID_Prod=") + l.ID_Prod, QStringLiteral("Num_In_Base=") + l.Num_In_Base,
                                   QStringLiteral("Num_Norm=") + l.Num_Norm, QStringLiteral("ID_MB=") + QString::number(l.ID_MB)}
                           .join(u'|');
            }
        }
    }
    return out;
}

class StoredMenusTest : public SampleBasesTest {
protected:
    void SetUp() override
    {
        SampleBasesTest::SetUp();
        // Boxes shown while the sample bases were opened must not count in the tests.
        sink_.clear();
    }

    // Returns the one shared working menu, started over with setVariants. A reference from an
    // earlier call is the same object and shows the new content, so a test that needs the old
    // state takes describe() or dump() first.
    static WorkingMenu& menuOf(const QStringList& variants,
                               const std::vector<std::pair<int, DishSpec>>& dishes)
    {
        WorkingMenu& m = workingMenu();
        m.setVariants(variants);
        for (const auto& [v, d] : dishes)
            m.addEntry(v, dish(d));
        return m;
    }

    static void saveAll(WorkingMenu& m, qint64 point = kPoint, const QDate& date = kDate)
    {
        // The point of sale is handed over as a function and not as a value.
        Save_All_Menu(m, date, [point] { return point; });
    }

    // Every row of a table in stored order, every column by name.
    static QStringList dump(const QString& table = QStringLiteral("Menu"))
    {
        // The query runs on the selected base, so the calculation base is chosen anew each time.
        Select_Base(Calc_Base);
        EXPECT_TRUE(Exec_SQL(QStringLiteral("SELECT * FROM ") + sqlName(table) + QStringLiteral(" ORDER BY ID")));
        QStringList rows;
        for (int i = 1; i <= Rec_Count(); ++i) {
            if (i > 1)
                Rec_Next();
            QStringList row;
            for (const QString& c : kColumns) {
                if (flExist(c)) {
                    const Field f = Get_Field(c);
                    // Null is written out, so it can't be taken for an empty text.
                    row << (f.isNull() ? QStringLiteral("Null") : f.text());
                }
            }
            rows << row.join(u'|');
        }
        return rows;
    }

    static void exec(const QString& sql, const QVariantList& values = {})
    {
        Select_Base(Calc_Base);
        // An ASSERT in a helper leaves only the helper; the test itself runs on with the failure
        // recorded.
        ASSERT_TRUE(Exec_SQL(sql, values)) << sql.toStdString();
    }

    QString calcPath() const { return basePath(config().Calc_Base_File); }
};

const QString kMain = QStringLiteral("Основное меню");
const QString kDiet = QStringLiteral("Диетическое меню");
const QString kFeast = QStringLiteral("Банкетное меню");
const QString kBook = QStringLiteral("Сборник рецептур блюд");
const QString kDietBook = QStringLiteral("Диетическое питание");

// Stores three rows. The nutrition text contains <Str>, which other calls use as a separator, so
// the round trip shows that storing doesn't cut the text there.
const DishSpec kBorsch{QStringLiteral("Борщ"), QStringLiteral("250"), kBook, QStringLiteral("12"), QStringLiteral("Белки 5,2 г<Str>Жиры 3 г"), 10, 70001,
                       {{1, QStringLiteral("Свёкла столовая")}, {2, QStringLiteral("Капуста белокочанная")}, {3, QStringLiteral("Картофель")}}};

// Must match the box letter for letter, including the spaces after the line breaks.
QString question(const QString& name)
{
    return name + QStringLiteral(" на ") + kDateText + QStringLiteral("\n уже существует в базе.\n Удалить его?");
}

} // namespace

TEST_F(StoredMenusTest, ThreeVariantsComeBackWithEveryFieldInOrder)
{
    // Three entries named Борщ end up in variant 1. They differ in output or group, and in
    // register row, so a load that grouped rows by dish name alone would merge them.
    DishSpec borsch300 = kBorsch;
    borsch300.out = QStringLiteral("300");
    borsch300.reg = 70002;
    borsch300.products = {{1, QStringLiteral("Свёкла столовая")}, {4, QStringLiteral("Морковь")}};
    DishSpec compote1{QStringLiteral("Компот"), QStringLiteral("200"), kBook, QStringLiteral("40"), QStringLiteral(""), 0, 11, {{5, QStringLiteral("Яблоки")}, {6, QStringLiteral("Сахар")}}};
    DishSpec compote2 = compote1;
    // The register row is the only difference between the two compotes. With that equal as well,
    // the load could not keep them apart, as the test of old rows shows.
    compote2.reg = 12;
    DishSpec borschDiet = kBorsch;
    borschDiet.group = kDietBook;
    borschDiet.reg = 70003;
    borschDiet.products = {{1, QStringLiteral("Свёкла столовая")}};
    // Quotes of both kinds and <Str> check that names reach the database as values and come back
    // whole.
    const QString quoted = QStringLiteral("Меню \"Лёгкое\" 'дня' <Str>");
    const DishSpec salad{QStringLiteral("Салат \"Оливье\" с 'горошком' <Str>"), QStringLiteral("150/50"), QStringLiteral("База 'Д' \"2\""), QStringLiteral(""), QStringLiteral(""), 0, 0,
                         {{7, QStringLiteral("Горошек \"Мозговой\" 'зелёный' <Str>")}}};
    const DishSpec cutlet{QStringLiteral("Котлета"), QStringLiteral("150/50"), kBook, QStringLiteral("7"), QStringLiteral("Белки 12 г"), 2.5, 300, {{8, QStringLiteral("Говядина")}, {9, QStringLiteral("Хлеб")}}};

    WorkingMenu& m = menuOf({kMain, quoted, kFeast}, {{1, kBorsch}, {1, borsch300}, {1, compote1},
                                                      {1, compote2}, {1, borschDiet}, {2, salad},
                                                      {3, cutlet}});
    // Taken before the store, so it also shows whether storing changes the menu.
    const QStringList stored = describe(m);
    saveAll(m);
    EXPECT_TRUE(sink_.records().empty()) << sink_.texts().join(u'|').toStdString();
    // 3 + 2 + 2 + 2 + 1 rows for the first variant, 1 for the second and 2 for the third.
    EXPECT_EQ(dump().size(), 13);
    // Changes the cost in the last line of the first and of the last entry, then puts it back. The
    // menu must count as kept again, so changedSinceKept has to compare values; a flag set on each
    // change would fail here.
    const auto expectKept = [](WorkingMenu& kept) {
        EXPECT_FALSE(kept.changedSinceKept());
        for (int k : {1, kept.entryCount()}) {
            SCOPED_TRACE(k);
            clsProds& line = kept.arrBludo_[k].Item(kept.arrBludo_[k].Count())->clsProds();
            const double cost = line.En;
            line.En = cost + 1;
            EXPECT_TRUE(kept.changedSinceKept());
            line.En = cost;
            EXPECT_FALSE(kept.changedSinceKept());
        }
    };
    // Stored, the menu counts as kept.
    expectKept(m);

    // The output as typed and as a number.
    EXPECT_TRUE(Exec_SQL(QStringLiteral("SELECT Out, sOut FROM Menu WHERE NameBl = ?"), {cutlet.name}));
    // The parts of 150/50 are added up.
    EXPECT_EQ(Get_Field(QStringLiteral("Out")).number(), 200);
    EXPECT_EQ(Get_Field(QStringLiteral("sOut")).text(), QStringLiteral("150/50"));

    // Puts other content into the menu, so the load has to replace it and can't pass on what was
    // still there.
    m.setVariants({QStringLiteral("другое")});
    m.addEntry(1, dish(kBorsch));
    QStringList names;
    ASSERT_TRUE(loadStoredMenu(m, kDate, kPoint, names));
    EXPECT_EQ(text(names), text({kMain, quoted, kFeast}));
    EXPECT_EQ(text(describe(m)), text(stored));
    EXPECT_TRUE(sink_.records().empty());

    // Loaded, the menu counts as kept: a line's cost changed counts, changed
    // back it does not; a dropped entry counts.
    expectKept(m);
    // The last entry is the cutlet, the only dish of variant 3.
    ASSERT_TRUE(m.deleteEntry(3, m.entryCount()));
    EXPECT_TRUE(m.changedSinceKept());
    // Loads again after the entry was dropped, so the menu is whole once more.
    ASSERT_TRUE(loadStoredMenu(m, kDate, kPoint, names));

    // One variant read by its name in another letter case, into a menu of its own.
    WorkingMenu feast;
    // The name is stored, held in the menu and asked for in three different spellings. The rows
    // must go to variant 2, where the name matches, and variant 1 stays empty.
    feast.setVariants({QStringLiteral("другое"), QStringLiteral("банкетное МЕНЮ")});
    ReadMenuFromBase(feast, kDate, kPoint, QStringLiteral("БАНКЕТНОЕ меню"));
    ASSERT_EQ(feast.arrRation_[2].colBludo().Count(), 1);
    EXPECT_EQ(feast.arrRation_[2].colBludo().Item(1)->clsProds().FullName, cutlet.name);
    EXPECT_EQ(feast.arrBludo_[1].Count(), 2);
    EXPECT_EQ(feast.arrRation_[1].colBludo().Count(), 0);
}

// Rows written before the later fields existed, in a table without them or
// with them Null; missing values read as empty or 0.
TEST_F(StoredMenusTest, OldRowsLoadAsTheyWereStored)
{
    // Has no sOut, nutrition, dish code or register columns, so those values can't come from the
    // table.
    const QString shipped = QStringLiteral(
        "(ID INTEGER PRIMARY KEY AUTOINCREMENT, KodProd INTEGER, Out DOUBLE, NameBl TEXT, Kol DOUBLE, "
        "Price DOUBLE, Brutto DOUBLE, Netto DOUBLE, SN TEXT, FN TEXT, BaseName TEXT, Date TEXT, "
        "ID_Real INTEGER, NameMenu TEXT)");
    // An invalid QVariant is bound as Null.
    const QVariant null;
    // The values follow the column list of the INSERT below. The last two rows must not be loaded:
    // one has no menu name, the other another date. The remaining five make three entries.
    const std::vector<QVariantList> rows = {
        {81, 200, QStringLiteral("Борщ"), 5, 1.5, 20, 18, QStringLiteral("Свёкла"), QStringLiteral("Свёкла столовая"), QStringLiteral("Сборник"), kDateText, kPoint, kMain},
        {82, 200, QStringLiteral("Борщ"), 5, 2.5, 30, 25, QStringLiteral("Капуста"), QStringLiteral("Капуста свежая"), QStringLiteral("Сборник"), kDateText, kPoint, kMain},
        // a second entry of equal values: its lines join the first
        {81, 200, QStringLiteral("Борщ"), 5, 1.5, 20, 18, QStringLiteral("Свёкла"), QStringLiteral("Свёкла столовая"), QStringLiteral("Сборник"), kDateText, kPoint, kMain},
        {83, 12.5, QStringLiteral("Соус"), null, null, null, null, null, QStringLiteral("Мука"), QStringLiteral("Сборник"), kDateText, kPoint, kMain},
        {null, null, null, 0, 1, 1, 1, QStringLiteral("Вода"), QStringLiteral("Вода"), null, kDateText, kPoint, kMain},
        {84, 100, QStringLiteral("Без меню"), 0, 1, 1, 1, QStringLiteral("Соль"), QStringLiteral("Соль"), QStringLiteral("Сборник"), kDateText, kPoint, null},
        {85, 100, QStringLiteral("Другой день"), 0, 1, 1, 1, QStringLiteral("Соль"), QStringLiteral("Соль"), QStringLiteral("Сборник"), QStringLiteral("16.01.2027"), kPoint, kMain},
    };
    // Kol comes back as the markup SV and Price as the line cost En. With no typed output the
    // number is used: 12.5 reads as 12,5 and Null as 0. The two equal entries of Борщ become one
    // with three lines, in stored order.
    const QStringList expected = {
        QStringLiteral("variant Основное меню/1"),
        QStringLiteral("header FullName=Борщ|ShortName=Борщ|out=200|SV=5|ID_Price=0|Kod=|ID_Prod=Сборник|ID=1"),
        QStringLiteral("  line Kod=81|FullName=Свёкла столовая|ShortName=Свёкла|Brutto=20|Netto=18|NameND=Борщ|out=200|"
        "ID=Сборник|En=1.5|ID_Price=|ID_Prod=|Num_In_Base=|Num_Norm=|ID_MB=0"),
        QStringLiteral("  line Kod=82|FullName=Капуста свежая|ShortName=Капуста|Brutto=30|Netto=25|NameND=Борщ|out=200|"
        "ID=Сборник|En=2.5|ID_Price=|ID_Prod=|Num_In_Base=|Num_Norm=|ID_MB=0"),
        QStringLiteral("  line Kod=81|FullName=Свёкла столовая|ShortName=Свёкла|Brutto=20|Netto=18|NameND=Борщ|out=200|"
        "ID=Сборник|En=1.5|ID_Price=|ID_Prod=|Num_In_Base=|Num_Norm=|ID_MB=0"),
        QStringLiteral("header FullName=Соус|ShortName=Соус|out=12,5|SV=0|ID_Price=0|Kod=|ID_Prod=Сборник|ID=2"),
        QStringLiteral("  line Kod=83|FullName=Мука|ShortName=|Brutto=0|Netto=0|NameND=Соус|out=12,5|"
        "ID=Сборник|En=0|ID_Price=|ID_Prod=|Num_In_Base=|Num_Norm=|ID_MB=0"),
        QStringLiteral("header FullName=|ShortName=|out=0|SV=0|ID_Price=0|Kod=|ID_Prod=|ID=3"),
        QStringLiteral("  line Kod=0|FullName=Вода|ShortName=Вода|Brutto=1|Netto=1|NameND=|out=0|"
        "ID=|En=1|ID_Price=|ID_Prod=|Num_In_Base=|Num_Norm=|ID_MB=0"),
    };
    // The same rows and the same expected text for both tables: a column that isn't there must
    // read like one holding Null.
    for (const QString& table : {QStringLiteral("MenuOld"), QStringLiteral("Menu")}) {
        SCOPED_TRACE(table.toStdString());
        // Storing and loading take the table name from this setting, so it is changed before
        // either is used.
        config().Menu_Table = table;
        if (table == QStringLiteral("MenuOld"))
            exec(QStringLiteral("CREATE TABLE MenuOld ") + shipped);
        for (const QVariantList& r : rows)
            exec(QStringLiteral("INSERT INTO %1 (KodProd, Out, NameBl, Kol, Price, Brutto, Netto, SN, FN, "
                                "BaseName, Date, ID_Real, NameMenu) VALUES (?,?,?,?,?,?,?,?,?,?,?,?,?)")
                     .arg(table),
                 r);
        WorkingMenu& m = workingMenu();
        QStringList names;
        ASSERT_TRUE(loadStoredMenu(m, kDate, kPoint, names));
        EXPECT_EQ(text(names), text({kMain}));
        EXPECT_EQ(text(describe(m)), text(expected));
        EXPECT_TRUE(sink_.records().empty()) << sink_.texts().join(u'|').toStdString();
    }

    // Storing into the table without the later fields leaves them out; the
    // output then comes back as its number.
    config().Menu_Table = QStringLiteral("MenuOld");
    // Another date keeps this store apart from the rows inserted above.
    const QDate later(2027, 2, 1);
    WorkingMenu& m = menuOf({kDiet}, {{1, {QStringLiteral("Котлета"), QStringLiteral("150/50"), kBook, QStringLiteral("7"), QStringLiteral("Белки"), 1, 5, {{8, QStringLiteral("Говядина")}}}}});
    saveAll(m, kPoint, later);
    QStringList names;
    ASSERT_TRUE(loadStoredMenu(m, later, kPoint, names));
    EXPECT_TRUE(sink_.records().empty()) << sink_.texts().join(u'|').toStdString();
    // The dish code 7, the nutrition text and the register row have no column here and come back
    // as 0 or empty, while 150/50 survives only as its sum 200.
    EXPECT_EQ(text(describe(m)), text({
                               QStringLiteral("variant Диетическое меню/1"),
                               QStringLiteral("header FullName=Котлета|ShortName=Котлета|out=200|SV=1|ID_Price=0|Kod=|"
                               "ID_Prod=Сборник рецептур блюд|ID=1"),
                               QStringLiteral("  line Kod=8|FullName=Говядина|ShortName=Говядина|Brutto=10.5|Netto=8.25|"
                               "NameND=Котлета|out=200|ID=Сборник рецептур блюд|En=0.80000000000000004|"
                               "ID_Price=|ID_Prod=|Num_In_Base=|Num_Norm=|ID_MB=0"),
                           }));
}

TEST_F(StoredMenusTest, ReplacingAStoredVariantAsksFirst)
{
    // Called on the spot: stores the first version and keeps its rows for comparison.
    const QStringList first = [&] {
        saveAll(menuOf({kMain}, {{1, kBorsch}}));
        return dump();
    }();
    ASSERT_EQ(first.size(), 3);
    // One product instead of three, so the row count alone tells the versions apart.
    DishSpec other = kBorsch;
    other.products = {{9, QStringLiteral("Хлеб")}};
    WorkingMenu& m = menuOf({kMain}, {{1, other}});

    // The answer is queued before the call that will ask.
    sink_.answer(MsgAnswer::No);
    // A refusal has its own result, so the caller can tell it from a failure.
    EXPECT_EQ(SaveMenuToBase(m, kDate, kPoint, 1), StoreResult::Declined);
    ASSERT_EQ(sink_.records().size(), 1u);
    EXPECT_EQ(sink_.records()[0].text, question(kMain));
    EXPECT_EQ(sink_.records()[0].title, QStringLiteral("Удаление меню"));
    EXPECT_EQ(sink_.records()[0].icon, MsgIcon::Question);
    EXPECT_EQ(sink_.records()[0].buttons, MsgButtons::YesNo);
    EXPECT_EQ(text(dump()), text(first));

    sink_.clear();
    sink_.answer(MsgAnswer::Yes);
    EXPECT_EQ(SaveMenuToBase(m, kDate, kPoint, 1), StoreResult::Stored);
    EXPECT_EQ(text(sink_.texts()), text({question(kMain)}));
    const QStringList second = dump();
    // The three old rows are gone, not joined by the new one.
    ASSERT_EQ(second.size(), 1);
    EXPECT_TRUE(second[0].contains(QStringLiteral("|Хлеб|"))) << second[0].toStdString();
}

// A variant emptied after it was stored is not stored again: its old rows stay.
TEST_F(StoredMenusTest, EmptiedVariantKeepsItsRows)
{
    WorkingMenu& m = menuOf({kMain, kDiet}, {{1, kBorsch}, {2, kBorsch}});
    saveAll(m);
    // The bars on both sides make the filter match the whole menu name column.
    const QStringList stored = dump().filter(QStringLiteral("|Диетическое меню|"));
    ASSERT_EQ(stored.size(), 3);
    // Entry numbers run through the whole menu, so the dish of variant 2 is entry 2.
    ASSERT_TRUE(m.deleteEntry(2, 2));
    // One answer is enough: the first variant asks, while the emptied one only gives a notice.
    sink_.answer(MsgAnswer::Yes);
    saveAll(m);
    ASSERT_EQ(sink_.records().size(), 2u);
    EXPECT_EQ(sink_.records()[0].text, question(kMain));
    EXPECT_EQ(sink_.records()[1].text, QStringLiteral("В меню: Диетическое меню\nнет рецептур"));
    EXPECT_EQ(sink_.records()[1].title, QStringLiteral("Меню"));
    EXPECT_EQ(sink_.records()[1].icon, MsgIcon::Information);
    EXPECT_EQ(text(dump().filter(QStringLiteral("|Диетическое меню|"))), text(stored));
}

// A store that fails part-way leaves the table and the working menu as they
// were, says so once, and stores no later variant.
TEST_F(StoredMenusTest, FailedStoreChangesNothing)
{
    // %1 takes the reason, which differs from case to case.
    const QString failed = QStringLiteral("Меню «Основное меню» на 15.01.2027 не сохранено:\n%1\n"
                                          "Ранее сохранённое меню не изменено.");
    const QString kLocked = QStringLiteral(
        "Таблица заблокирована: она используется другим пользователем или процессом (database is locked).");
    struct Case {
        const char* what;
        // Runs after the menu is filled and just before the state is recorded, so the damage
        // itself is part of what must stay unchanged.
        std::function<void(WorkingMenu&)> spoil;
        std::optional<LockLevel> hold; // another program's lock on the file
        QStringList boxes;
    };
    // The boxes also show when each failure comes. A wrong output is found before the question, so
    // nothing is asked. The refused row comes after the answer, with part of the variant already
    // written. Beside a reader SQLite lets a writer begin but not commit, so the lock appears only
    // as the reason of the failure. Beside a writer the removal of the old rows already fails,
    // which adds a box of its own.
    const std::vector<Case> cases = {
        {"a row the table refuses",
         [](WorkingMenu&) {
             exec(QStringLiteral("CREATE TRIGGER refuse BEFORE INSERT ON Menu WHEN NEW.FN = 'Сломанный' "
                                 "BEGIN SELECT RAISE(ABORT, 'строка отвергнута'); END"));
         },
         {}, {question(kMain), failed.arg(QStringLiteral("строка отвергнута"))}},
        {"an output that is no number",
         [](WorkingMenu& m) { m.header(1, 3)->out = QStringLiteral("1x0"); }, {},
         {failed.arg(QStringLiteral("выход блюда «Борщ» указан неверно: '1x0'"))}},
        {"a reader holding the file", [](WorkingMenu&) {}, LockLevel::Shared,
         {question(kMain), failed.arg(kLocked)}},
        {"a writer holding the file", [](WorkingMenu&) {}, LockLevel::Reserved,
         {question(kMain), kLocked,
          failed.arg(QStringLiteral("не удалось удалить ранее сохранённое меню."))}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        exec(QStringLiteral("DELETE FROM Menu"));
        // The trigger is stored in the database and would otherwise refuse rows in the later cases
        // too.
        exec(QStringLiteral("DROP TRIGGER IF EXISTS refuse"));
        // A second date that none of the failing stores may touch.
        saveAll(menuOf({kMain, kDiet}, {{1, kBorsch}}), kPoint, kDate.addDays(1));
        saveAll(menuOf({kMain, kDiet}, {{1, kBorsch}}));
        DishSpec broken = kBorsch;
        // The row that the trigger refuses is the eighth of the variant: two dishes of three lines
        // and one more line go in before it, and these seven must disappear again.
        broken.products = {{1, QStringLiteral("Свёкла столовая")}, {10, QStringLiteral("Сломанный")}, {3, QStringLiteral("Картофель")}};
        WorkingMenu& m = menuOf({kMain, kDiet}, {{1, kBorsch}, {1, kBorsch}, {1, broken}, {1, kBorsch},
                                                 {2, kBorsch}});
        c.spoil(m);
        const QStringList table = dump();
        const QStringList menu = describe(m);
        // Drops the boxes from the preparation, such as the notice about the variant without
        // dishes.
        sink_.clear();
        sink_.answer(MsgAnswer::Yes);
        {
            // The inner block ends the lock before the table is read again below. The lock is
            // optional because two cases need none.
            std::optional<HeldLock> lock;
            if (c.hold) {
                lock.emplace(calcPath(), *c.hold);
                ASSERT_TRUE(lock->held()) << lock->error().toStdString();
            }
            saveAll(m);
        }
        EXPECT_EQ(text(sink_.texts()), text(c.boxes));
        // Looks at the last record only when the boxes are as expected; back() on an empty list
        // would be undefined behaviour.
        if (sink_.texts() == c.boxes) {
            EXPECT_EQ(sink_.records().back().icon, MsgIcon::Critical);
            EXPECT_EQ(sink_.records().back().title, QStringLiteral("Меню"));
        }
        // Also shows that the second variant was not stored after the first one failed.
        EXPECT_EQ(text(dump()), text(table));
        EXPECT_EQ(text(describe(m)), text(menu));
    }
}

TEST_F(StoredMenusTest, DatesAndPointsOfSale)
{
    WorkingMenu& m = menuOf({kMain}, {{1, kBorsch}});
    // With nothing stored the list is empty and no box appears.
    EXPECT_TRUE(Load_Menu_Dates().isEmpty());
    saveAll(m, 1, QDate(2010, 1, 2));
    saveAll(m, 1, QDate(2010, 2, 1));
    saveAll(m, 2, QDate(2010, 2, 1));
    EXPECT_TRUE(sink_.records().empty());
    // Newest first by date and not by text, since as text 02.01.2010 would come before 01.02.2010.
    // The February date appears twice, once for each point of sale.
    EXPECT_EQ(Load_Menu_Dates(), QStringList({QStringLiteral("01.02.2010"), QStringLiteral("01.02.2010"), QStringLiteral("02.01.2010")}));

    // Another point's date loads nothing and says nothing.
    const QStringList before = describe(m);
    // Filled beforehand to show that even a load that finds nothing resets the list, to a single
    // empty name.
    QStringList names{QStringLiteral("прежнее")};
    // Point 2 has a menu for 1 February only.
    EXPECT_FALSE(loadStoredMenu(m, QDate(2010, 1, 2), 2, names));
    EXPECT_EQ(names, QStringList{QString()});
    EXPECT_EQ(text(describe(m)), text(before));
    EXPECT_TRUE(loadStoredMenu(m, QDate(2010, 1, 2), 1, names));
    EXPECT_TRUE(sink_.records().empty());
}

TEST_F(StoredMenusTest, DateTextsOfTheList)
{
    struct Case {
        QString text;
        std::optional<QDate> date;
    };
    // Day and month may have one digit. 31 February has the right form but is no date, so it is
    // refused like a word.
    for (const Case& c : std::vector<Case>{{QStringLiteral("15.01.2027"), kDate},
                                           {QStringLiteral("1.2.2010"), QDate(2010, 2, 1)},
                                           {QStringLiteral("31.02.2027"), std::nullopt},
                                           {QStringLiteral("завтра"), std::nullopt}}) {
        sink_.clear();
        EXPECT_EQ(storedMenuDate(c.text), c.date) << c.text.toStdString();
        if (c.date) {
            EXPECT_TRUE(sink_.records().empty());
        } else {
            EXPECT_EQ(text(sink_.texts()), text({QStringLiteral("Неверная дата меню: ") + c.text}));
            EXPECT_EQ(sink_.records().at(0).title, QStringLiteral("Меню"));
        }
    }
}

// Two spellings of one variant name are one stored variant.
TEST_F(StoredMenusTest, VariantNamesDifferingInLetterCaseAreOneVariant)
{
    DishSpec other = kBorsch;
    other.products = {{9, QStringLiteral("Хлеб")}};
    const QString upper = QStringLiteral("ОСНОВНОЕ МЕНЮ");
    // Both variants are in the same menu, so the second store in one run meets the rows of the
    // first.
    WorkingMenu& m = menuOf({kMain, upper}, {{1, kBorsch}, {2, other}});
    sink_.answer(MsgAnswer::Yes);
    saveAll(m);
    // The first variant finds nothing stored and doesn't ask. The second finds the first one's
    // three rows, and the question uses the new spelling.
    EXPECT_EQ(text(sink_.texts()), text({question(upper)}));
    // The single row of the second variant replaced the three of the first.
    EXPECT_EQ(dump().size(), 1);
    QStringList names;
    ASSERT_TRUE(loadStoredMenu(m, kDate, kPoint, names));
    EXPECT_EQ(text(names), text({upper}));
    ASSERT_EQ(m.variantCount(), 1);
    EXPECT_EQ(m.arrBludo_[1].Item(1)->clsProds().FullName, QStringLiteral("Хлеб"));
}

// A stored value that cannot be read stops the load after one box; the
// working menu stays as it was.
TEST_F(StoredMenusTest, UnreadableRowLeavesTheMenuAsItWas)
{
    saveAll(menuOf({kMain}, {{1, kBorsch}}));
    // SQLite keeps a text in a numeric column when it can't be converted, so such a value can
    // really stand there. Product 2 is the second line, hence row 2 in the box.
    exec(QStringLiteral("UPDATE Menu SET Kol = 'много' WHERE KodProd = 2"));
    // Another variant name than the stored one, so a partly loaded menu would show in the
    // comparison.
    WorkingMenu& m = menuOf({kDiet}, {{1, kBorsch}});
    const QStringList before = describe(m);
    QStringList names;
    EXPECT_FALSE(loadStoredMenu(m, kDate, kPoint, names));
    EXPECT_EQ(text(sink_.texts()), text({QStringLiteral("Строка 2 меню «Основное меню» на 15.01.2027 не читается: "
                                         "Несоответствие типа\nfrmMenu\nReadMenuFromBase\nКод: 13")}));
    EXPECT_EQ(text(describe(m)), text(before));
}

// Hostile values written by another program: a number past the range or a
// text is one box for the unreadable row, and nothing of the menu changes; a
// cost of 1e308 loads, and the dish price it overflows shows without a number.
TEST_F(StoredMenusTest, NonFiniteOrOutOfRangeStoredValuesAreUnreadableRows)
{
    // Builds the whole box text. The row number is 2 in every case, because the changes go to
    // product 2, the second line of kBorsch.
    const auto unreadable = [](QStringView why, int code) {
        return QStringLiteral("Строка 2 меню «Основное меню» на 15.01.2027 не читается: %1\nfrmMenu\n"
                              "ReadMenuFromBase\nКод: %2")
            .arg(why)
            .arg(code);
    };
    // SQLite reads 9e999 as infinity, while 'nan' and 'inf' stay texts. All must end in the same
    // box.
    const struct {
        QStringView set;
        QString box;
    } cases[] = {
        {u"Price = 9e999", unreadable(u"Несоответствие типа", 13)},
        {u"Price = -9e999", unreadable(u"Несоответствие типа", 13)},
        {u"Kol = 9e999", unreadable(u"Несоответствие типа", 13)},
        {u"Brutto = 'nan'", unreadable(u"Несоответствие типа", 13)},
        {u"Netto = 'inf'", unreadable(u"Несоответствие типа", 13)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.set.toString().toStdString());
        // With the table emptied, the store below finds nothing to replace and asks no question.
        exec(QStringLiteral("DELETE FROM Menu"));
        saveAll(menuOf({kMain}, {{1, kBorsch}}));
        exec(QStringLiteral("UPDATE Menu SET %1 WHERE KodProd = 2").arg(c.set.toString()));
        WorkingMenu& m = menuOf({kDiet}, {{1, kBorsch}});
        const QStringList before = describe(m);
        sink_.clear();
        QStringList names;
        EXPECT_FALSE(loadStoredMenu(m, kDate, kPoint, names));
        EXPECT_EQ(text(sink_.texts()), text({c.box}));
        EXPECT_EQ(text(describe(m)), text(before));
    }

    exec(QStringLiteral("DELETE FROM Menu"));
    saveAll(menuOf({kMain}, {{1, kBorsch}}));
    // Each cost fits a double, whose limit is about 1.8e308, but the sum of the two does not.
    exec(QStringLiteral("UPDATE Menu SET Price = 1e308 WHERE KodProd IN (1, 2)"));
    WorkingMenu& m = workingMenu();
    QStringList names;
    sink_.clear();
    ASSERT_TRUE(loadStoredMenu(m, kDate, kPoint, names));
    EXPECT_TRUE(sink_.texts().isEmpty());
    // The price calculation reports the overflow as an exception, while the tree rebuild below
    // goes on, leaves the price empty and sets its overflow flag.
    EXPECT_THROW(Calc_Price_Bludo(m, 1, 0), OverflowError);
    const MenuTreeRebuild tree = menuTreeNodes(m);
    EXPECT_TRUE(tree.overflow);
    EXPECT_EQ(tree.nodes.back().text, QStringLiteral("Борщ [] [250]"));
}

// A point of sale whose ID is past 32 bits stores and loads its menu.
TEST_F(StoredMenusTest, PointIdPast32BitsKeepsItsMenu)
{
    const qint64 point = 3000000000LL;
    saveAll(menuOf({kMain}, {{1, kBorsch}}), point);
    QStringList names;
    // Cut to 32 signed bits, 3000000000 becomes -1294967296. Nothing may be found under that
    // number, which shows that the ID was stored in full.
    EXPECT_FALSE(loadStoredMenu(workingMenu(), kDate, point - 4294967296LL, names));
    ASSERT_TRUE(loadStoredMenu(workingMenu(), kDate, point, names));
    EXPECT_EQ(text(names), text({kMain}));
    EXPECT_EQ(workingMenu().arrBludo_[1].Count(), 3);
    EXPECT_TRUE(sink_.texts().isEmpty());
}

// A loaded menu keeps its stored costs whatever the prices are now.
TEST_F(StoredMenusTest, LoadedCostsAreTheStoredOnes)
{
    WorkingMenu& m = workingMenu();
    m.setVariants({kMain});
    // The output is a fresh local for each call, so both entries are costed from the same 200.
    const auto add = [] {
        QString output = QStringLiteral("200");
        return Add_Bludo_To_Menu(QStringLiteral("Винегрет овощной"), baseTableByName(kBook), output, 1,
                                 kPoint, true);
    };
    const auto costs = [&](int k) {
        QStringList c;
        for (const auto& item : m.arrBludo_[k])
            c << num(item->clsProds().En);
        return c;
    };
    ASSERT_TRUE(add());
    const QStringList costed = costs(1);
    saveAll(m);
    // Triples the prices between the two costings of the same dish.
    exec(QStringLiteral("UPDATE dt102 SET Price = Price * 3"));
    ASSERT_TRUE(add());
    // Shows that the new prices do reach a new costing; without this, the equality after the load
    // would prove nothing.
    EXPECT_NE(costs(2), costed);

    QStringList names;
    ASSERT_TRUE(loadStoredMenu(m, kDate, kPoint, names));
    // The load replaced both entries by the one that was stored.
    EXPECT_EQ(m.entryCount(), 1);
    EXPECT_EQ(costs(1), costed);
    EXPECT_TRUE(sink_.records().empty()) << sink_.texts().join(u'|').toStdString();
}

TEST(GetIDMenuGromName, FirstVariantOfTheNameInAnyLetterCase)
{
    MenuNames names;
    names.redim(10, 4);
    // The second and the fourth name differ only in letter case, so the search must stop at the
    // first match and give 2.
    const QStringList variants = {QStringLiteral("Основное меню"), QStringLiteral("Диетическое меню"), QStringLiteral("Ёлочное меню"), QStringLiteral("диетическое МЕНЮ")};
    for (int v = 1; v <= 4; ++v)
        names(1, v) = variants[v - 1];
    // ЁЛОЧНОЕ needs case folding beyond ASCII. An unknown name and an empty one both give -1.
    const std::pair<QStringView, qint32> cases[] = {
        {u"Основное меню", 1}, {u"ЁЛОЧНОЕ МЕНЮ", 3}, {u"ДИЕТИЧЕСКОЕ меню", 2}, {u"Банкетное меню", -1}, {u"", -1}};
    for (const auto& [name, v] : cases)
        EXPECT_EQ(GetIDMenuGromName(names, name.toString()), v) << name.toString().toStdString();
}
