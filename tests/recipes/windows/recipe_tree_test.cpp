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
        return row({{1, name}, {2, output}, {13, "0"}, {15, "bld"}});
    }

    void makeThreeBases()
    {
        makeRecipeBase({{"Супы", "t1"}, {"Вторые блюда", "t2"}, {"Пустая", "t3"}},
                       {{"t1", {dish("Щи", "500")}},
                        {"t2",
                         {dish("Плов", "250"), dish("Борщ", "250/20"),
                          row({{1, "Борщ"}, {2, "50"}, {15, "pro1"}}), dish("Гуляш", "75/75")}},
                        {"t3", {row({{1, "Сыр"}, {2, "50"}, {15, "pro1"}})}}});
    }

    static QStringList children(const TreeNode& node)
    {
        QStringList items;
        for (int i = 1; i <= node.childCount(); ++i)
            items << node.child(i).key() + ' ' + node.child(i).text();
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
        nodes << tree.node(i).key() + ' ' + tree.node(i).text();
    EXPECT_EQ(nodes, QStringList({"lst1 Супы", "lst2 Вторые блюда", "lst3 Пустая"}));
    EXPECT_EQ(tree.selectedNode(), tree.node(1));
    EXPECT_FALSE(tree.hideSelection());
    EXPECT_EQ(clicks.count(), 0);

    trShowDishes(tree, "lst2");
    trShowBases(tree); // starts again
    EXPECT_EQ(tree.count(), 3);
    EXPECT_EQ(tree.node("lst2").childCount(), 0);
}

TEST_F(RecipeTree, AnEmptyCatalogueLeavesTheTreeEmpty)
{
    makeRecipeBase({}, {});
    tree.addNode("old", "Старый");
    trShowBases(tree);
    EXPECT_EQ(tree.count(), 0);
    EXPECT_TRUE(tree.selectedNode().isNull());
}

TEST_F(RecipeTree, ANullBaseNameGoesToTheCaller)
{
    makeRecipeBase({{QString(), "t1"}}, {{"t1", {}}});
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
    trShowDishes(tree, "lst2");
    EXPECT_EQ(children(tree.node("lst2")),
              QStringList({"bld00020001 Борщ     [250/20]", "bld00020002 Гуляш     [75/75]",
                           "bld00020003 Плов     [250]"}));
    const QString text = tree.node("bld00020001").text();
    EXPECT_EQ(Dish_Name_Of(text), "Борщ");
    EXPECT_EQ(Dish_Output_Of(text), "250/20");
    EXPECT_EQ(tree.node("bld00020003").parent(), tree.node("lst2"));

    trShowDishes(tree, "lst3"); // a base without dish rows
    EXPECT_EQ(tree.node("lst3").childCount(), 0);

    trShowDishes(tree, "lst2"); // a second click on a filled base
    EXPECT_EQ(tree.node("lst2").childCount(), 3);
    EXPECT_EQ(tree.count(), 6);
    EXPECT_TRUE(sink.records().empty());
}

TEST_F(RecipeTree, ABaseWhoseDishesChangedKeepsItsChildrenAndShowsTheBox)
{
    makeThreeBases();
    trShowBases(tree);
    trShowDishes(tree, "lst1");
    ASSERT_EQ(tree.node("lst1").childCount(), 1);
    {
        SampleDb db(Base_Path("bl_base.mdb"));
        Insert_Recipe_Row(db, "t1", dish("Борщ", "300"));
    }
    trShowDishes(tree, "lst1");
    EXPECT_EQ(children(tree.node("lst1")), QStringList({"bld00010001 Щи     [500]"}));
    EXPECT_EQ(sink.texts(), QStringList({"Ошибка формирования списка рецептур!\n"
                                         "Ключ не уникален в коллекции\nmDishes\ntrShowDishes\n"
                                         "Код: 35602"}));
    EXPECT_EQ(sink.records()[0].title, "Велунта");
}

TEST_F(RecipeTree, FailuresOfTheDishListShowOneBox)
{
    makeThreeBases();
    trShowBases(tree);
    trShowDishes(tree, "lst9");
    ASSERT_EQ(sink.records().size(), 1u);
    EXPECT_TRUE(sink.records()[0].text.startsWith("Ошибка формирования списка рецептур!\n"
                                                  "Элемент не найден\n"));
    EXPECT_TRUE(sink.records()[0].text.endsWith("Код: 35601"));

    sink.clear();
    tree.addNode("lst7", "Чужая"); // no seventh base in the catalogue
    trShowDishes(tree, "lst7");
    ASSERT_EQ(sink.records().size(), 1u);
    EXPECT_TRUE(sink.records()[0].text.endsWith("Код: 3001"));
    EXPECT_EQ(tree.node("lst7").childCount(), 0);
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
