/*
 * Checks the recipe tree level by level: the bases under the root, the dishes of a base, the
 * products of a dish, and the adding of a dish to a menu. Each level is read by its own call,
 * which gets the key of the node above, and the four digits after a key's prefix give the base's
 * position in the catalogue. The fixture writes three small bases into empty databases before each
 * test. Boxes shown on the way are collected in sink_, so a test can also require silence.
 */
#include "menu/recipe_nodes.h"

#include "config/configuration.h"
#include "empty_bases_test.h"
#include "data/connection_layer.h"
#include "menu/menu_commands.h"
#include "menu/real_list.h"
#include "menu/reg_calc.h"
#include "menu/working_menu.h"
#include "recipes/recipe_catalogue.h"

#include <QStringList>

#include <functional>

namespace {

// Texts are keyed by column number: 1 is the dish name, 2 the output. Every dish here has the same
// code bld1 in column 15, so that code alone can't tell whose products are whose.
StoredRecipeRow dish(const QString& name, const QString& output)
{
    return {{{1, name}, {2, output}, {13, QStringLiteral("0")}, {15, QStringLiteral("bld1")}, {21, name}}, {}};
}

// A product row points to its dish by bld1 in column 13 and by the dish name in column 1. Its own
// name is in column 21, and 10 in column 17 is the gross weight that the costing test below
// doubles.
StoredRecipeRow raw(const QString& dish, int product, const QVariant& net, const QString& name)
{
    StoredRecipeRow r{{{1, dish}, {13, QStringLiteral("bld1")}, {14, QString::number(product)}, {15, QStringLiteral("pro1")},
                       {17, QStringLiteral("10")}, {21, name}},
                      {}};
    // An invalid QVariant leaves column 18 out of the row altogether; that is how Соль gets no net
    // weight.
    if (net.isValid())
        r.texts[18] = net.toString();
    return r;
}

// Bases "Супы" (bl01), "Салаты" (bl02) and a second "Супы" (bl03).
class RecipeNodesTest : public EmptyBasesTest {
protected:
    void SetUp() override
    {
        EmptyBasesTest::SetUp();
        addPoint(1, QStringLiteral("Столовая"));
        // The one product with a price. All raw rows refer to its number 1, yet the product nodes
        // show the names written in the recipe rows.
        addProduct(1, QStringLiteral("Свёкла"), false);
        addPriceLine(1, 1, 2, QVariant(), QVariant());
        addRecipeBase(QStringLiteral("Супы"), QStringLiteral("bl01"));
        addRecipeBase(QStringLiteral("Салаты"), QStringLiteral("bl02"));
        addRecipeBase(QStringLiteral("Супы"), QStringLiteral("bl03"));
        // The dishes are written out of name order, so that the sorting shows. The net weights
        // cover a decimal comma, a decimal point, no value and a word.
        for (const StoredRecipeRow& r : {dish(QStringLiteral("Яблоко"), QStringLiteral("100")), dish(QStringLiteral("Борщ"), QStringLiteral("250/10")),
                                         raw(QStringLiteral("Борщ"), 1, QStringLiteral("12,5"), QStringLiteral("Свёкла")), raw(QStringLiteral("Борщ"), 1, QStringLiteral("7.25"), QStringLiteral("Морковь")),
                                         raw(QStringLiteral("Борщ"), 1, QVariant(), QStringLiteral("Соль")), raw(QStringLiteral("Борщ"), 1, QStringLiteral("много"), QStringLiteral("Вода")),
                                         dish(QStringLiteral("Ёрш"), QStringLiteral("300")), dish(QStringLiteral("апельсин"), QStringLiteral("50"))})
            addRecipeRow(QStringLiteral("bl01"), r);
        // Has the same name as the first base but other dishes: a lookup by base name instead of
        // position would give the wrong ones.
        addRecipeRow(QStringLiteral("bl03"), dish(QStringLiteral("Щи"), QStringLiteral("300")));
        addRecipeRow(QStringLiteral("bl03"), raw(QStringLiteral("Щи"), 1, QStringLiteral("100"), QStringLiteral("Капуста")));
        // Boxes from the preparation must not count in the tests.
        sink_.clear();
    }

    static QStringList described(const std::vector<NodeData>& nodes)
    {
        QStringList out;
        for (const NodeData& n : nodes)
            out << n.key + u'<' + n.parentKey + u'|' + n.text + u'|' + QString::number(n.image);
        return out;
    }
};

} // namespace

TEST_F(RecipeNodesTest, TheRootHoldsTheBasesInCatalogueOrder)
{
    // The last four digits of a base key are its place in the catalogue, so the two bases named
    // Супы stay apart as 0001 and 0003.
    EXPECT_EQ(described(recipeBaseNodes()), QStringList({
                                                  QStringLiteral("mbl0001<|Основная база ВЛ|27"),
                                                  QStringLiteral("bbl00010001<mbl0001|Супы|22"),
                                                  QStringLiteral("bbl00010002<mbl0001|Салаты|22"),
                                                  QStringLiteral("bbl00010003<mbl0001|Супы|22"),
                                              }));
}

TEST_F(RecipeNodesTest, ABasesDishesComeFromItsOwnCatalogueRowByTheCodesOfTheirNames)
{
    // Sorting by character code puts Ё (U+0401) before Б (U+0411), and the small а (U+0430) after
    // the capital Я (U+042F). Dishes are numbered after the sort: Борщ is the second row written
    // and also gets 0002, but Яблоко, written first, gets 0003.
    EXPECT_EQ(described(baseDishNodes(QStringLiteral("bbl00010001"))), QStringList({
                                                             QStringLiteral("blu00010001<bbl00010001|Ёрш     [300]|23"),
                                                             QStringLiteral("blu00010002<bbl00010001|Борщ     [250/10]|23"),
                                                             QStringLiteral("blu00010003<bbl00010001|Яблоко     [100]|23"),
                                                             QStringLiteral("blu00010004<bbl00010001|апельсин     [50]|23"),
                                                         }));
    // The second base of the same name reads its own table.
    EXPECT_EQ(described(baseDishNodes(QStringLiteral("bbl00010003"))),
              QStringList({QStringLiteral("blu00030001<bbl00010003|Щи     [300]|23")}));
    // A base without rows and a position outside the catalogue both give an empty list, and
    // neither shows a box.
    EXPECT_TRUE(baseDishNodes(QStringLiteral("bbl00010002")).empty());
    EXPECT_TRUE(baseDishNodes(QStringLiteral("bbl00010009")).empty());
    EXPECT_TRUE(sink_.texts().isEmpty());
}

TEST_F(RecipeNodesTest, ADishsProductsShowTheirNetWeightByThreeDecimals)
{
    // The key gives the base, and the dish name is read from the node text in front of the
    // bracket. Products keep their stored order, unlike dishes, and add four digits to the dish
    // key. Both 12,5 and 7.25 are read as numbers and padded to three decimals, no value shows as
    // 0,000, and много, which is no number, is shown as it stands.
    EXPECT_EQ(described(dishProductNodes(QStringLiteral("blu00010002"), QStringLiteral("Борщ     [250/10]"))),
              QStringList({
                  QStringLiteral("pro000100020001<blu00010002|Свёкла     [12,500]|24"),
                  QStringLiteral("pro000100020002<blu00010002|Морковь     [7,250]|24"),
                  QStringLiteral("pro000100020003<blu00010002|Соль     [0,000]|24"),
                  QStringLiteral("pro000100020004<blu00010002|Вода     [много]|24"),
              }));
    EXPECT_EQ(described(dishProductNodes(QStringLiteral("blu00030001"), QStringLiteral("Щи     [300]"))),
              QStringList({QStringLiteral("pro000300010001<blu00030001|Капуста     [100,000]|24")}));
    EXPECT_TRUE(dishProductNodes(QStringLiteral("blu00010001"), QStringLiteral("Яблоко     [100]")).empty());
    // Борщ has products in base 1, but the key names base 9, which the catalogue lacks, so the
    // list is empty.
    EXPECT_TRUE(dishProductNodes(QStringLiteral("blu00090001"), QStringLiteral("Борщ     [250/10]")).empty());
    EXPECT_TRUE(sink_.texts().isEmpty());
}

TEST_F(RecipeNodesTest, AnEmptyCatalogueGivesTheRootAlone)
{
    write(config().Bl_Base_File, QStringLiteral(R"(DELETE FROM "Base_ID")"));
    EXPECT_EQ(described(recipeBaseNodes()), QStringList({QStringLiteral("mbl0001<|Основная база ВЛ|27")}));
}

TEST_F(RecipeNodesTest, AddingADishCostsItFromTheTableOfItsKeysBase)
{
    WorkingMenu menu;
    menu.setVariants({QStringLiteral("Обед"), QStringLiteral("Ужин")});
    // The key leads to the third base and the dish goes into variant 2. An empty output text keeps
    // the recipe's own output of 300.
    EXPECT_EQ(addDish(menu, QStringLiteral("blu00030001"), QStringLiteral("Щи     [300]"), 2, QStringLiteral(""), 1), AddOutcome::Added);
    ASSERT_EQ(menu.arrRation_[2].colBludo().Count(), 1);
    const clsProds& header = menu.arrRation_[2].colBludo().Item(1)->clsProds();
    EXPECT_EQ(header.FullName, QStringLiteral("Щи"));
    EXPECT_EQ(header.out, QStringLiteral("300"));
    // Lines are found by entry number, not by variant: the first entry added is arrBludo_[1]
    // although it belongs to variant 2.
    EXPECT_EQ(menu.arrBludo_[1].Item(1)->clsProds().FullName, QStringLiteral("Капуста"));
    EXPECT_EQ(addDish(menu, QStringLiteral("blu00030001"), QStringLiteral("Щи     [300]"), 1, QStringLiteral("600"), 1), AddOutcome::Added);
    // An output of 600 against the recipe's 300 doubles the weights, so a gross weight of 10
    // becomes 20.
    EXPECT_DOUBLE_EQ(menu.arrBludo_[2].Item(1)->clsProds().Brutto, 20);
    // The dishes went into the menu passed in; the shared working menu is untouched.
    EXPECT_TRUE(workingMenu().isEmpty());

    // A base gone from the catalogue: nothing, silently.
    EXPECT_EQ(addDish(menu, QStringLiteral("blu00070001"), QStringLiteral("Щи     [300]"), 1, QStringLiteral(""), 1), AddOutcome::NoBase);
    // A dish without products: the adding's box.
    EXPECT_EQ(addDish(menu, QStringLiteral("blu00010003"), QStringLiteral("Яблоко     [100]"), 1, QStringLiteral(""), 1), AddOutcome::Failed);
    // One box for two refused calls: the one with the unknown base showed nothing.
    EXPECT_EQ(sink_.texts(), QStringList{QStringLiteral("В блюде нет продуктов!\nДобавление невозможно")});
    // Neither refused call left an entry behind.
    EXPECT_EQ(menu.arrBludo_.upper(), 2);
}

TEST_F(RecipeNodesTest, AnEntryNumberOfFiveDigitsStopsBeforeTheCosting)
{
    WorkingMenu menu;
    menu.setVariants({QStringLiteral("Обед")});
    // Takes the entry numbers up to 9999, so the next one would be 10000. Node keys have four
    // digits for it, hence the refusal.
    menu.arrBludo_.redimPreserve(9999);
    menu.arrRation_[1].colBludo().Add()->clsProds().ID = QStringLiteral("9999");
    EXPECT_EQ(addDish(menu, QStringLiteral("blu00030001"), QStringLiteral("Щи     [300]"), 1, QStringLiteral(""), 1), AddOutcome::Failed);
    EXPECT_EQ(sink_.texts(), QStringList{QStringLiteral("Невозможно обработать данное число: 10000\nДлина больше 4")});
    EXPECT_EQ(menu.arrBludo_.upper(), 9999);
    // The register is still empty, which shows that the number is checked before a costing is
    // registered.
    EXPECT_TRUE(Read_Reg_Calc(QString(), false));
    EXPECT_EQ(Rec_Count(), 0);
}

// A read the engine refuses is not an empty list: it stops after its one box.
TEST_F(RecipeNodesTest, AFailedReadStopsAfterItsBoxInsteadOfGivingNoRows)
{
    write(QStringLiteral("bl_base.mdb"), QStringLiteral("DROP TABLE bl02"));
    // table points to the setting that a case changes for its read, so one loop can break
    // different tables.
    struct Case {
        const char* what;
        QString Config::*table; // nullptr: the table named in the catalogue is gone
        std::function<void()> read;
        QString box;
    };
    const QString missing = QStringLiteral("no such table: Нет_такой");
    // The last case needs the catalogue intact: its key names base 2, whose table bl02 was dropped
    // above, so the catalogue is read first and only the second read fails.
    const Case cases[] = {
        {"the catalogue", &Config::Bases_Table, [] { baseNames(); }, missing},
        {"the root's bases", &Config::Bases_Table, [] { recipeBaseNodes(); }, missing},
        {"the points of sale", &Config::Real_Table, [] { Read_Real_List(); }, missing},
        {"a dish's products", nullptr, [] { dishProductNodes(QStringLiteral("blu00020001"), QStringLiteral("Салат     [100]")); },
         QStringLiteral("no such table: bl02")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        sink_.clear();
        QString kept;
        if (c.table) {
            kept = config().*c.table;
            config().*c.table = QStringLiteral("Нет_такой");
        }
        // An EXPECT rather than an ASSERT, so a failed check doesn't skip putting the setting back
        // below; otherwise the next case would start with a broken table name.
        EXPECT_THROW(c.read(), ShownFailure);
        EXPECT_EQ(sink_.texts(), QStringList{c.box});
        if (c.table)
            config().*c.table = kept;
    }
}
