/*
 * Reads the catalogue of recipe bases and the dishes of a base, and builds and takes apart the
 * texts of the tree nodes that show them. The reads go through run, which selects Bl_Base before
 * the query, because the record functions work on the current connection.
 */
#include "recipes/recipe_catalogue.h"

#include "common/errors.h"
#include "common/tree_keys.h"
#include "data/connection_table.h"
#include "data/record_ops.h"
#include "data/transactions.h"
#include "recipes/recipe_columns.h"
#include "recipes/recipe_format.h"

namespace {

void run(const RecipeQuery& query)
{
    Select_Base(Bl_Base);
    execSqlOrStop(query.sql, query.values);
}

} // namespace

QStringList baseNames()
{
    run(catalogueQuery());
    QStringList names;
    const qint32 n = Rec_Count();
    Rec_First();
    for (qint32 i = 1; i <= n; ++i, Rec_Next()) {
        const Field name = Get_Field(kBaseNameColumn);
        if (name.isNull())
            throw AppError(94, QStringLiteral("Недопустимое использование Null"));
        names << name.text();
    }
    return names;
}

QString baseTable(int n)
{
    run(catalogueQuery());
    Rec_GoTo(n, 1);
    return Get_Field(kBaseTableColumn).text();
}

QString baseTableByName(const QString& baseName)
{
    run(baseByNameQuery(baseName));
    // Tested before any field is read, since without a match there is no row to read from.
    if (Rec_Count() == 0)
        return {};
    Rec_First();
    return Get_Field(kBaseTableColumn).text();
}

std::vector<DishEntry> Base_Dishes(const QString& table)
{
    const ReadHold hold(Bl_Base); // the list is read in one transaction
    run(dishListQuery(table));
    std::vector<DishEntry> dishes;
    const qint32 n = Rec_Count();
    Rec_First();
    for (qint32 i = 1; i <= n; ++i, Rec_Next())
        dishes.push_back({readBlText(1), Read_l2()});
    return dishes;
}

QString baseNodeKey(int base)
{
    return QStringLiteral("lst") + QString::number(base);
}

QString dishNodeKey(int base, int dish)
{
    return Node_Key(QStringLiteral("bld"), {base, dish});
}

QString dishNodeText(const DishEntry& dish)
{
    // A dish "Борщ" with output "250" becomes "Борщ     [250]"; dishNameOf takes "Борщ" back from
    // it and dishOutputOf takes "250". Both search for kOutputBracket, so the format can change
    // only together with them.
    return dish.name + kOutputBracket + dish.output + u']';
}

QString dishNameOf(const QString& nodeText)
{
    const qsizetype at = nodeText.indexOf(kOutputBracket);
    return at < 0 ? nodeText : nodeText.left(at);
}

QString dishOutputOf(const QString& nodeText)
{
    const qsizetype at = nodeText.indexOf(kOutputBracket);
    if (at < 0)
        return {};
    const qsizetype start = at + kOutputBracket.size();
    const qsizetype end = nodeText.indexOf(u']', start);
    // With no closing bracket, everything after the opening one counts as the output.
    return end < 0 ? nodeText.mid(start) : nodeText.mid(start, end - start);
}
