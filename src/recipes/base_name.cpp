/*
 * Finds a base's display name by walking the catalogue result row by row until the table name
 * matches.
 */
#include "recipes/base_name.h"

#include "data/connection_layer.h"
#include "recipes/recipe_format.h"

QString Get_Base_Name(const QString& table)
{
    Select_Base(Bl_Base);
    const RecipeQuery catalogue = catalogueQuery();
    execSqlOrStop(catalogue.sql, catalogue.values);
    Rec_First();
    const qint32 count = Rec_Count();
    for (qint32 i = 1; i <= count; ++i) {
        const Field baseTable = Get_Field(kBaseTableColumn);
        // A Null table name matches nothing, not even an empty argument.
        if (!baseTable.isNull() && baseTable.text() == table)
            return Get_Field(kBaseNameColumn).text();
        Rec_Next();
    }
    return {};
}
