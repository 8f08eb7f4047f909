/*
 * Fills a tree in two stages: the bases go in as top-level nodes, and the dishes of a base are
 * read from its table when trShowDishes is called with that base's key. The number Key_Last_Num
 * takes from the key picks the table and goes into the keys of the dish nodes.
 */
#include "recipes/windows/recipe_tree.h"

#include "common/err_box.h"
#include "common/errors.h"
#include "common/tree_keys.h"
#include "platform/simple_tree.h"
#include "recipes/recipe_catalogue.h"

void trShowBases(SimpleTree& tree)
{
    const QStringList names = baseNames();
    tree.setHideSelection(false);
    tree.clear();
    for (int i = 1; i <= names.size(); ++i)
        tree.addNode(baseNodeKey(i), names.at(i - 1));
    if (tree.count() > 0)
        tree.node(1).select();
}

void trShowDishes(SimpleTree& tree, const QString& baseKey)
{
    try {
        const TreeNode base = tree.node(baseKey);
        const int n = Key_Last_Num(base.key());
        const std::vector<DishEntry> dishes = Base_Dishes(baseTable(n));
        // Only the counts are compared: 5 dishes against 5 children ends here, and so does an
        // empty base without children.
        if (int(dishes.size()) == base.childCount())
            return;
        for (int i = 1; i <= int(dishes.size()); ++i)
            base.addChild(dishNodeKey(n, i), dishNodeText(dishes[size_t(i - 1)]));
    } catch (const OperationCancelled&) {
        // The user stopped at a broken name: the nodes added so far stay.
    } catch (const AppError& e) {
        Err_Box(QStringLiteral("Ошибка формирования списка рецептур!") + u'\n' + e.description(),
                QStringLiteral("mDishes"), QStringLiteral("trShowDishes"), e.number());
    }
}
