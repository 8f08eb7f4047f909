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
    Exec_SQL_Or_Stop(query.sql, query.values);
}

} // namespace

QStringList Base_Names()
{
    run(Catalogue_Query());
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

QString Base_Table(int n)
{
    run(Catalogue_Query());
    Rec_GoTo(n, 1);
    return Get_Field(kBaseTableColumn).text();
}

QString Base_Table_By_Name(const QString& baseName)
{
    run(Base_By_Name_Query(baseName));
    if (Rec_Count() == 0)
        return {};
    Rec_First();
    return Get_Field(kBaseTableColumn).text();
}

std::vector<DishEntry> Base_Dishes(const QString& table)
{
    const Read_Hold hold(Bl_Base); // the list is read in one transaction
    run(Dish_List_Query(table));
    std::vector<DishEntry> dishes;
    const qint32 n = Rec_Count();
    Rec_First();
    for (qint32 i = 1; i <= n; ++i, Rec_Next())
        dishes.push_back({Read_Bl_Text(1), Read_l2()});
    return dishes;
}

QString Base_Node_Key(int base)
{
    return QStringLiteral("lst") + QString::number(base);
}

QString Dish_Node_Key(int base, int dish)
{
    return Node_Key(QStringLiteral("bld"), {base, dish});
}

QString Dish_Node_Text(const DishEntry& dish)
{
    return dish.name + kOutputBracket + dish.output + u']';
}

QString Dish_Name_Of(const QString& nodeText)
{
    const qsizetype at = nodeText.indexOf(kOutputBracket);
    return at < 0 ? nodeText : nodeText.left(at);
}

QString Dish_Output_Of(const QString& nodeText)
{
    const qsizetype at = nodeText.indexOf(kOutputBracket);
    if (at < 0)
        return {};
    const qsizetype start = at + kOutputBracket.size();
    const qsizetype end = nodeText.indexOf(u']', start);
    return end < 0 ? nodeText.mid(start) : nodeText.mid(start, end - start);
}
