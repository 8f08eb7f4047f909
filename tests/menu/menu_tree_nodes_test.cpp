/*
 * Checks the flat node list that menuTreeNodes builds from a working menu, and the expand states
 * an ExpandMemory keeps by node key. Each menu test sets the variants, adds entries by 1-based
 * variant number and then rebuilds. described() turns each node into one string, so a single
 * comparison covers order, key, parent, text and image.
 */
#include "menu/menu_tree_nodes.h"

#include "config/settings_store.h"
#include "priced_entry.h"
#include "tarvil_test.h"

#include <QStringList>

namespace {

class MenuTreeNodesTest : public TarvilTest {
protected:
    // GoogleTest builds a new fixture object for each test, so entry numbers start again at 1
    // every time.
    WorkingMenu menu_;
};

// "key<parent|text|image" per node, in order.
QStringList described(const MenuTreeRebuild& r)
{
    QStringList out;
    for (const NodeData& n : r.nodes)
        out << n.key + u'<' + n.parentKey + u'|' + n.text + u'|' + QString::number(n.image);
    return out;
}

} // namespace

TEST_F(MenuTreeNodesTest, GroupsFollowTheFirstAppearanceOfEachBaseWithinItsVariant)
{
    menu_.setVariants({QStringLiteral("Обед"), QStringLiteral("Ужин"), QStringLiteral("Пусто")});
    const QString soups = QStringLiteral("Супы"), salads = QStringLiteral("Салаты");
    // The price in a node is the sum of the line prices: 40 + 5.6 gives [45,60]. An entry without
    // lines and one with a single 0 both show [0,00].
    menu_.addEntry(1, pricedEntry(QStringLiteral("Борщ"), soups, {40, 5.6}, QStringLiteral("250")));
    menu_.addEntry(1, pricedEntry(QStringLiteral("Оливье"), salads, {30}));
    menu_.addEntry(2, pricedEntry(QStringLiteral("Щи"), soups, {20}, QStringLiteral("300/20")));
    menu_.addEntry(1, pricedEntry(QStringLiteral("Уха"), soups, {12.3}));
    menu_.addEntry(1, pricedEntry(QStringLiteral("Пустое"), soups, {}));
    menu_.addEntry(1, pricedEntry(QStringLiteral("Салат"), QStringLiteral("салаты"), {0}));

    const MenuTreeRebuild r = menuTreeNodes(menu_);
    // Nodes follow the order of the entries inside a variant, and a group node is put in just
    // before its first dish. Уха therefore comes after Оливье although its parent is the earlier
    // group Супы. Group numbers restart in each variant, while the dish number counts through the
    // whole menu: Щи, added third, is blu00020003 and Уха, added fourth, is blu00010004.
    EXPECT_EQ(described(r), QStringList({
                                QStringLiteral("mmn0001<|Обед|24"),
                                QStringLiteral("smn00010001<mmn0001|Супы|28"),
                                QStringLiteral("blu00010001<smn00010001|Борщ [45,60] [250]|23"),
                                QStringLiteral("smn00010002<mmn0001|Салаты|28"),
                                QStringLiteral("blu00010002<smn00010002|Оливье [30,00] [100]|23"),
                                QStringLiteral("blu00010004<smn00010001|Уха [12,30] [100]|23"),
                                // no lines: a group of the empty name
                                QStringLiteral("smn00010003<mmn0001||28"),
                                QStringLiteral("blu00010005<smn00010003|Пустое [0,00] [100]|23"),
                                // names compare with letter case
                                QStringLiteral("smn00010004<mmn0001|салаты|28"),
                                QStringLiteral("blu00010006<smn00010004|Салат [0,00] [100]|23"),
                                QStringLiteral("mmn0002<|Ужин|24"),
                                QStringLiteral("smn00020001<mmn0002|Супы|28"),
                                QStringLiteral("blu00020003<smn00020001|Щи [20,00] [300/20]|23"),
                                QStringLiteral("mmn0003<|Пусто|24"),
                            }));
    // The key of the entry added last, although nodes of two more variants follow it in the list.
    EXPECT_EQ(r.newestKey, QStringLiteral("blu00010006"));
}

TEST_F(MenuTreeNodesTest, PricesCarryTheEntrysMarkupAndVatAsSetAtEachRebuild)
{
    menu_.setVariants({QStringLiteral("Обед")});
    menu_.addEntry(1, pricedEntry(QStringLiteral("Уха"), QStringLiteral("Супы"), {12.3}));
    menu_.arrRation_[1].colBludo().Item(1)->clsProds().SV = 10;
    struct Case {
        QString bNDS;
        QString text;
    };
    // A markup of 10 % makes 12.3 into 13.53, and VAT of 18 % on top makes 15.9654, shown as
    // 15,97. The rate is saved in both rounds, so the first shows that it has no effect while bNDS
    // is 0.
    for (const Case& c : {Case{QStringLiteral("0"), QStringLiteral("Уха [13,53] [100]")},
                          Case{QStringLiteral("1"), QStringLiteral("Уха [15,97] [100]")}}) {
        SCOPED_TRACE(c.bNDS.toStdString());
        Save_Reg(Reg::Calc, QStringLiteral("bNDS"), c.bNDS);
        Save_Reg(Reg::Calc, QStringLiteral("dNDS"), QStringLiteral("18"));
        // Index 2 is the dish: the variant and its group come before it.
        EXPECT_EQ(menuTreeNodes(menu_).nodes.at(2).text, c.text);
    }
}

TEST_F(MenuTreeNodesTest, AMenuWithoutEntriesShowsItsVariantsAndNoNewestEntry)
{
    menu_.setVariants({QStringLiteral("Обед"), QStringLiteral("Ужин")});
    const MenuTreeRebuild r = menuTreeNodes(menu_);
    EXPECT_EQ(described(r), QStringList({QStringLiteral("mmn0001<|Обед|24"), QStringLiteral("mmn0002<|Ужин|24")}));
    EXPECT_TRUE(r.newestKey.isEmpty());

    // The newest entry is the highest number, wherever it stands.
    menu_.addEntry(2, pricedEntry(QStringLiteral("Щи"), QStringLiteral("Супы"), {1}));
    menu_.addEntry(1, pricedEntry(QStringLiteral("Уха"), QStringLiteral("Супы"), {1}));
    // Щи is entry 1 in variant 2 and Уха is entry 2 in variant 1, so the expected key belongs to a
    // dish that is not the last node.
    EXPECT_EQ(menuTreeNodes(menu_).newestKey, QStringLiteral("blu00010002"));
}

TEST(ExpandMemoryTest, TheFirstPairOfAKeyKeepsTheLastStateGiven)
{
    ExpandMemory memory;
    // A key that was not remembered reads as collapsed.
    EXPECT_FALSE(memory.ShowExpandByKey(QStringLiteral("smn00010001")));
    memory.remember(QStringLiteral("smn00010001"), true);
    memory.remember(QStringLiteral("mmn0001"), false);
    memory.remember(QStringLiteral("smn00010001"), false);
    memory.remember(QStringLiteral("smn00010001"), true);
    EXPECT_TRUE(memory.ShowExpandByKey(QStringLiteral("smn00010001")));
    EXPECT_FALSE(memory.ShowExpandByKey(QStringLiteral("mmn0001")));
    EXPECT_EQ(memory.pairs().size(), 3u); // the empty pair, then one per key
}
