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
    static StoredRecipeRow dish(const QString& name, const QString& output)
    {
        return row({{1, name}, {2, output}, {13, QStringLiteral("0")}, {15, QStringLiteral("bld")}});
    }

    void makeThreeBases()
    {
        makeRecipeBase({{QStringLiteral("Супы"), QStringLiteral("t1")}, {QStringLiteral("Вторые блюда"), QStringLiteral("t2")}, {QStringLiteral("Пустая"), QStringLiteral("t3")}},
                       {{QStringLiteral("t1"), {dish(QStringLiteral("Щи"), QStringLiteral("500"))}},
                        {QStringLiteral("t2"),
                         {dish(QStringLiteral("Плов"), QStringLiteral("250")), dish(QStringLiteral("Борщ"), QStringLiteral("250/20")),
                          row({{1, QStringLiteral("Борщ")}, {2, QStringLiteral("50")}, {15, QStringLiteral("pro1")}}), dish(QStringLiteral("Гуляш"), QStringLiteral("75/75"))}},
                        {QStringLiteral("t3"), {row({{1, QStringLiteral("Сыр")}, {2, QStringLiteral("50")}, {15, QStringLiteral("pro1")}})}}});
    }

    static QStringList children(const TreeNode& node)
    {
        QStringList items;
        for (int i = 1; i <= node.childCount(); ++i)
            items << node.child(i).key() + u' ' + node.child(i).text();
        return items;
    }

    SimpleTree tree;
};

} // namespace

TEST_F(RecipeTree, BasesAreTheTopLevelInCatalogueOrder)
{
    makeThreeBases();
    QSignalSpy clicks(&tree, &SimpleTree::nodeClick);
    trShowBases(tree);
    ASSERT_EQ(tree.count(), 3);
    QStringList nodes;
    for (int i = 1; i <= tree.count(); ++i)
        nodes << tree.node(i).key() + u' ' + tree.node(i).text();
    EXPECT_EQ(nodes, QStringList({QStringLiteral("lst1 Супы"), QStringLiteral("lst2 Вторые блюда"), QStringLiteral("lst3 Пустая")}));
    EXPECT_EQ(tree.selectedNode(), tree.node(1));
    EXPECT_FALSE(tree.hideSelection());
    EXPECT_EQ(clicks.count(), 0);

    trShowDishes(tree, QStringLiteral("lst2"));
    trShowBases(tree); // starts again
    EXPECT_EQ(tree.count(), 3);
    EXPECT_EQ(tree.node(QStringLiteral("lst2")).childCount(), 0);
}

TEST_F(RecipeTree, AnEmptyCatalogueLeavesTheTreeEmpty)
{
    makeRecipeBase({}, {});
    tree.addNode(QStringLiteral("old"), QStringLiteral("Старый"));
    trShowBases(tree);
    EXPECT_EQ(tree.count(), 0);
    EXPECT_TRUE(tree.selectedNode().isNull());
}

TEST_F(RecipeTree, ANullBaseNameGoesToTheCaller)
{
    makeRecipeBase({{QString(), QStringLiteral("t1")}}, {{QStringLiteral("t1"), {}}});
    try {
        trShowBases(tree);
        FAIL() << "no failure";
    } catch (const AppError& e) {
        EXPECT_EQ(e.number(), 94);
    }
}

TEST_F(RecipeTree, DishesHangUnderTheirBaseByName)
{
    makeThreeBases();
    trShowBases(tree);
    trShowDishes(tree, QStringLiteral("lst2"));
    EXPECT_EQ(children(tree.node(QStringLiteral("lst2"))),
              QStringList({QStringLiteral("bld00020001 Борщ     [250/20]"), QStringLiteral("bld00020002 Гуляш     [75/75]"),
                           QStringLiteral("bld00020003 Плов     [250]")}));
    const QString text = tree.node(QStringLiteral("bld00020001")).text();
    EXPECT_EQ(Dish_Name_Of(text), QStringLiteral("Борщ"));
    EXPECT_EQ(Dish_Output_Of(text), QStringLiteral("250/20"));
    EXPECT_EQ(tree.node(QStringLiteral("bld00020003")).parent(), tree.node(QStringLiteral("lst2")));

    trShowDishes(tree, QStringLiteral("lst3")); // a base without dish rows
    EXPECT_EQ(tree.node(QStringLiteral("lst3")).childCount(), 0);

    trShowDishes(tree, QStringLiteral("lst2")); // a second click on a filled base
    EXPECT_EQ(tree.node(QStringLiteral("lst2")).childCount(), 3);
    EXPECT_EQ(tree.count(), 6);
    EXPECT_TRUE(sink.records().empty());
}

TEST_F(RecipeTree, ABaseWhoseDishesChangedKeepsItsChildrenAndShowsTheBox)
{
    makeThreeBases();
    trShowBases(tree);
    trShowDishes(tree, QStringLiteral("lst1"));
    ASSERT_EQ(tree.node(QStringLiteral("lst1")).childCount(), 1);
    {
        SampleDb db(Base_Path(QStringLiteral("bl_base.mdb")));
        Insert_Recipe_Row(db, QStringLiteral("t1"), dish(QStringLiteral("Борщ"), QStringLiteral("300")));
    }
    trShowDishes(tree, QStringLiteral("lst1"));
    EXPECT_EQ(children(tree.node(QStringLiteral("lst1"))), QStringList({QStringLiteral("bld00010001 Щи     [500]")}));
    EXPECT_EQ(sink.texts(), QStringList({QStringLiteral("Ошибка формирования списка рецептур!\n"
                                         "Ключ не уникален в коллекции\nmDishes\ntrShowDishes\n"
                                         "Код: 35602")}));
    EXPECT_EQ(sink.records()[0].title, QStringLiteral("Велунта"));
}

TEST_F(RecipeTree, FailuresOfTheDishListShowOneBox)
{
    makeThreeBases();
    trShowBases(tree);
    trShowDishes(tree, QStringLiteral("lst9"));
    ASSERT_EQ(sink.records().size(), 1u);
    EXPECT_TRUE(sink.records()[0].text.startsWith(QStringLiteral("Ошибка формирования списка рецептур!\n"
                                                  "Элемент не найден\n")));
    EXPECT_TRUE(sink.records()[0].text.endsWith(QStringLiteral("Код: 35601")));

    sink.clear();
    tree.addNode(QStringLiteral("lst7"), QStringLiteral("Чужая")); // no seventh base in the catalogue
    trShowDishes(tree, QStringLiteral("lst7"));
    ASSERT_EQ(sink.records().size(), 1u);
    EXPECT_TRUE(sink.records()[0].text.endsWith(QStringLiteral("Код: 3001")));
    EXPECT_EQ(tree.node(QStringLiteral("lst7")).childCount(), 0);
}

TEST_F(RecipeTree, DishKeysOfFiveDigitNumbersAreRefused)
{
    EXPECT_EQ(Dish_Node_Key(2, 9999), QStringLiteral("bld00029999"));
    EXPECT_TRUE(sink.records().empty());
    EXPECT_THROW(Dish_Node_Key(1, 10000), OperationCancelled);
    ASSERT_EQ(sink.records().size(), 1u);
    EXPECT_EQ(sink.records()[0].text,
              QStringLiteral("Невозможно обработать данное число: 10000\nДлина больше 4"));
}
