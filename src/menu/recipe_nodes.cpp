/*
 * Builds the nodes of a tree level by level: a root with its bases, the dishes of a base, the raw
 * products of a dish. Each key carries the numbers of the levels above it, so a later call
 * recovers the base and dish numbers from the key alone and finds the table by the base number.
 * These numbers are positions counted from 1, so a key holds good only while the lists keep their
 * order.
 */
#include "menu/recipe_nodes.h"

#include "common/errors.h"
#include "common/numbers.h"
#include "common/tree_keys.h"
#include "data/connection_layer.h"
#include "platform/main_images.h"
#include "recipes/recipe_catalogue.h"
#include "recipes/recipe_columns.h"
#include "recipes/recipe_format.h"

namespace {

// Rec_GoTo's error for a row past the end of the catalogue.
constexpr int kNoCurrentRecord = 3001;

QString catalogueTable(int n)
{
    try {
        return baseTable(n);
    } catch (const AppError& e) {
        // Only this error turns into an empty name, which both node builders take as no children;
        // any other error goes on to the caller.
        if (e.number() != kNoCurrentRecord)
            throw;
        return {};
    }
}

QString netWeightText()
{
    try {
        return formatNumber(Read_l18_Dbl(), u"0.000");
    } catch (const ConversionError&) {
        return readBlText(18);
    }
}

} // namespace

std::vector<NodeData> recipeBaseNodes()
{
    const QStringList names = baseNames();
    const QString root = Node_Key(QStringLiteral("mbl"), {1});
    std::vector<NodeData> nodes{{root, {}, kRecipeRootText, MainImage::Root}};
    for (int n = 1; n <= names.size(); ++n)
        nodes.push_back({Node_Key(QStringLiteral("bbl"), {1, n}), root, names.at(n - 1),
                         MainImage::Base});
    return nodes;
}

std::vector<NodeData> baseDishNodes(const QString& baseKey)
{
    // Base keys are built from {1, n}, so the last number is the catalogue row: {1, 3} gives 3.
    const int n = Key_Last_Num(baseKey);
    const QString table = catalogueTable(n);
    std::vector<NodeData> nodes;
    if (table.isEmpty())
        return nodes;
    const std::vector<DishEntry> dishes = Base_Dishes(table);
    try {
        // Keys count from 1 and the vector from 0, so the node numbered 1 shows dishes[0].
        for (int i = 1; i <= int(dishes.size()); ++i)
            nodes.push_back({Node_Key(QStringLiteral("blu"), {n, i}), baseKey,
                             dishNodeText(dishes[size_t(i - 1)]), MainImage::Dish});
    } catch (const OperationCancelled&) {
    }
    return nodes;
}

QString dishTable(const QString& dishKey)
{
    return catalogueTable(Key_First_Num(dishKey));
}

std::vector<NodeData> dishProductNodes(const QString& dishKey, const QString& dishText)
{
    std::vector<NodeData> nodes;
    const QString table = dishTable(dishKey);
    if (table.isEmpty())
        return nodes;
    // The rows are picked by the name cut out of the node's text; the dish number i goes only into
    // the product keys.
    const RecipeQuery products =
        selectWhere(QStringLiteral("l1, l18, l21"), table,
                    allOf({rowsNamed(table, dishNameOf(dishText)), kindIs(RowKind::Raw)}), kTableOrder);
    Select_Base(Bl_Base);
    execSqlOrStop(products.sql, products.values);
    const qint32 count = Rec_Count();
    const int n = Key_First_Num(dishKey);
    const int i = Key_Last_Num(dishKey);
    try {
        Rec_First();
        for (int j = 1; j <= count; ++j, Rec_Next())
            nodes.push_back({Node_Key(QStringLiteral("pro"), {n, i, j}), dishKey,
                             Read_l21() + kOutputBracket + netWeightText() + u']',
                             MainImage::Product});
    } catch (const OperationCancelled&) {
    }
    return nodes;
}
