/*
 * Checks how the recipe tree is filled: trShowBases builds the top level from the catalogue with
 * keys lst1, lst2 and so on, and trShowDishes hangs one base's dishes under the node with the
 * given key. The bases therefore have to be shown before their dishes. A failure while listing
 * dishes ends as a message in sink_, while a null base name reaches the caller of trShowBases as
 * an exception.
 */
#include "common/errors.h"
#include "config/configuration.h"
#include "platform/simple_tree.h"
#include "recipes/recipe_catalogue.h"
#include "recipes/windows/recipe_tree.h"
#include "tools/sample_db.h"

#include "empty_bases_test.h"

#include <QSignalSpy>

namespace {

class RecipeTree : public EmptyBasesTest {
protected:
    // Makes the root row of a recipe: parent 0 in column 13 and key bld in column 15 are what mark
    // it as a dish.
    static StoredRecipeRow dish(const QString& name, const QString& output)
    {
        return row({{1, name}, {2, output}, {13, QStringLiteral("0")}, {15, QStringLiteral("bld")}});
    }

    // The second base stores its dishes out of name order and adds a pro1 row bearing a dish's
    // name; the third holds nothing but a pro1 row. Sorting and the choice of dish rows thus both
    // show in the tree.
    void makeThreeBases()
    {
        makeRecipeBase({{QStringLiteral("Супы"), QStringLiteral("t1")}, {QStringLiteral("Вторые блюда"), QStringLiteral("t2")}, {QStringLiteral("Пустая"), QStringLiteral("t3")}},
                       {{QStringLiteral("t1"), {dish(QStringLiteral("Щи"), QStringLiteral("500"))}},
                        {QStringLiteral("t2"),
                         {dish(QStringLiteral("Плов"), QStringLiteral("250")), dish(QStringLiteral("Борщ"), QStringLiteral("250/20")),
                          row({{1, QStringLiteral("Борщ")}, {2, QStringLiteral("50")}, {15, QStringLiteral("pro1")}}), dish(QStringLiteral("Гуляш"), QStringLiteral("75/75"))}},
                        {QStringLiteral("t3"), {row({{1, QStringLiteral("Сыр")}, {2, QStringLiteral("50")}, {15, QStringLiteral("pro1")}})}}});
    }

    // Gives the direct children as "key text" lines. Children are numbered from 1, so the loop
    // includes childCount().
    static QStringList children(const TreeNode& node)
    {
        QStringList items;
        for (int i = 1; i <= node.childCount(); ++i)
            items << node.child(i).key() + u' ' + node.child(i).text();
        return items;
    }

    SimpleTree tree_;
};

} // namespace

TEST_F(RecipeTree, BasesAreTheTopLevelInCatalogueOrder)
{
    makeThreeBases();
    // The spy is attached before the tree is filled, so a click signal sent while the first node
    // gets selected would be counted.
    QSignalSpy clicks(&tree_, &SimpleTree::nodeClick);
    trShowBases(tree_);
    ASSERT_EQ(tree_.count(), 3);
    QStringList nodes;
    for (int i = 1; i <= tree_.count(); ++i)
        nodes << tree_.node(i).key() + u' ' + tree_.node(i).text();
    EXPECT_EQ(nodes, QStringList({QStringLiteral("lst1 Супы"), QStringLiteral("lst2 Вторые блюда"), QStringLiteral("lst3 Пустая")}));
    EXPECT_EQ(tree_.selectedNode(), tree_.node(1));
    EXPECT_FALSE(tree_.hideSelection());
    EXPECT_EQ(clicks.count(), 0);

    // Filling lst2 first gives the second trShowBases something to discard; otherwise the check
    // for no children would prove nothing.
    trShowDishes(tree_, QStringLiteral("lst2"));
    trShowBases(tree_); // starts again
    EXPECT_EQ(tree_.count(), 3);
    EXPECT_EQ(tree_.node(QStringLiteral("lst2")).childCount(), 0);
}

TEST_F(RecipeTree, AnEmptyCatalogueLeavesTheTreeEmpty)
{
    makeRecipeBase({}, {});
    // The old node shows that the tree is cleared even when the catalogue has nothing to put in
    // its place.
    tree_.addNode(QStringLiteral("old"), QStringLiteral("Старый"));
    trShowBases(tree_);
    EXPECT_EQ(tree_.count(), 0);
    EXPECT_TRUE(tree_.selectedNode().isNull());
}

TEST_F(RecipeTree, ANullBaseNameGoesToTheCaller)
{
    makeRecipeBase({{QString(), QStringLiteral("t1")}}, {{QStringLiteral("t1"), {}}});
    try {
        trShowBases(tree_);
        // FAIL returns from the test without throwing, so it does not end up in the handler below.
        FAIL() << "no failure";
    } catch (const AppError& e) {
        EXPECT_EQ(e.number(), 94);
    }
}

TEST_F(RecipeTree, DishesHangUnderTheirBaseByName)
{
    makeThreeBases();
    trShowBases(tree_);
    trShowDishes(tree_, QStringLiteral("lst2"));
    // A dish key is bld, four digits for the base and four for the dish's place by name:
    // bld00020001 is the first dish of base 2. Плов was stored first but sorts last and gets 0003.
    EXPECT_EQ(children(tree_.node(QStringLiteral("lst2"))),
              QStringList({QStringLiteral("bld00020001 Борщ     [250/20]"), QStringLiteral("bld00020002 Гуляш     [75/75]"),
                           QStringLiteral("bld00020003 Плов     [250]")}));
    const QString text = tree_.node(QStringLiteral("bld00020001")).text();
    EXPECT_EQ(dishNameOf(text), QStringLiteral("Борщ"));
    EXPECT_EQ(dishOutputOf(text), QStringLiteral("250/20"));
    EXPECT_EQ(tree_.node(QStringLiteral("bld00020003")).parent(), tree_.node(QStringLiteral("lst2")));

    trShowDishes(tree_, QStringLiteral("lst3")); // a base without dish rows
    EXPECT_EQ(tree_.node(QStringLiteral("lst3")).childCount(), 0);

    // With unchanged dishes a repeated call adds nothing and reports nothing: 3 bases and 3 dishes
    // make 6 nodes.
    trShowDishes(tree_, QStringLiteral("lst2")); // a second click on a filled base
    EXPECT_EQ(tree_.node(QStringLiteral("lst2")).childCount(), 3);
    EXPECT_EQ(tree_.count(), 6);
    EXPECT_TRUE(sink_.records().empty());
}

TEST_F(RecipeTree, ABaseWhoseDishesChangedKeepsItsChildrenAndShowsTheBox)
{
    makeThreeBases();
    trShowBases(tree_);
    trShowDishes(tree_, QStringLiteral("lst1"));
    ASSERT_EQ(tree_.node(QStringLiteral("lst1")).childCount(), 1);
    {
        // The block ends the life of the SampleDb before the tree reads the base again.
        SampleDb db(basePath(QStringLiteral("bl_base.mdb")));
        insertRecipeRow(db, QStringLiteral("t1"), dish(QStringLiteral("Борщ"), QStringLiteral("300")));
    }
    // Борщ sorts before Щи, so place 0001 now falls to it while the tree still holds bld00010001
    // for Щи. The clash is reported once, and the existing child stays as it was.
    trShowDishes(tree_, QStringLiteral("lst1"));
    EXPECT_EQ(children(tree_.node(QStringLiteral("lst1"))), QStringList({QStringLiteral("bld00010001 Щи     [500]")}));
    EXPECT_EQ(sink_.texts(), QStringList({QStringLiteral("Ошибка формирования списка рецептур!\n"
                                         "Ключ не уникален в коллекции\nmDishes\ntrShowDishes\n"
                                         "Код: 35602")}));
    EXPECT_EQ(sink_.records()[0].title, QStringLiteral("Велунта"));
}

TEST_F(RecipeTree, FailuresOfTheDishListShowOneBox)
{
    makeThreeBases();
    trShowBases(tree_);
    // No node has the key lst9, so the lookup in the tree fails. The lst7 case below gets past
    // that lookup, fails at the catalogue instead and ends with another code.
    trShowDishes(tree_, QStringLiteral("lst9"));
    ASSERT_EQ(sink_.records().size(), 1u);
    EXPECT_TRUE(sink_.records()[0].text.startsWith(QStringLiteral("Ошибка формирования списка рецептур!\n"
                                                  "Элемент не найден\n")));
    EXPECT_TRUE(sink_.records()[0].text.endsWith(QStringLiteral("Код: 35601")));

    // Cleared so that the next size check counts only the message of the second failure.
    sink_.clear();
    tree_.addNode(QStringLiteral("lst7"), QStringLiteral("Чужая")); // no seventh base in the catalogue
    trShowDishes(tree_, QStringLiteral("lst7"));
    ASSERT_EQ(sink_.records().size(), 1u);
    EXPECT_TRUE(sink_.records()[0].text.endsWith(QStringLiteral("Код: 3001")));
    EXPECT_EQ(tree_.node(QStringLiteral("lst7")).childCount(), 0);
}

TEST_F(RecipeTree, DishKeysOfFiveDigitNumbersAreRefused)
{
    EXPECT_EQ(dishNodeKey(2, 9999), QStringLiteral("bld00029999"));
    EXPECT_TRUE(sink_.records().empty());
    // The dish part of the key is four digits wide, so 9999 is the last number that fits. 10000
    // shows a message and then throws, instead of giving a longer key.
    EXPECT_THROW(dishNodeKey(1, 10000), OperationCancelled);
    ASSERT_EQ(sink_.records().size(), 1u);
    EXPECT_EQ(sink_.records()[0].text,
              QStringLiteral("Невозможно обработать данное число: 10000\nДлина больше 4"));
}
