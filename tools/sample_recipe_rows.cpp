/*
 * Creates a recipe table and inserts rows whose columns are given by number, 3 standing for l3.
 * Table names are put into the SQL through sqlName, since SQLite cannot bind an identifier, while
 * cell values are bound.
 */
#include "tools/sample_recipe_rows.h"

#include "common/recipe_codec.h"
#include "data/sql_text.h"
#include "tools/sample_db.h"

#include <QStringList>

void createRecipeTable(SampleDb& db, const QString& table)
{
    QStringList columns;
    for (int i = 1; i <= 28; ++i)
        columns << QStringLiteral("l%1 TEXT").arg(i);
    db.exec(QStringLiteral("CREATE TABLE ") + sqlName(table) + QStringLiteral(" (") + columns.join(QStringLiteral(", ")) + u')');
    // A recipe's rows are asked for by its name.
    db.exec(QStringLiteral("CREATE INDEX ") + sqlName(table + QStringLiteral("_l1")) + QStringLiteral(" ON ")
            + sqlName(table) + QStringLiteral(" (l1)"));
}

void insertRecipeRow(SampleDb& db, const QString& table, const StoredRecipeRow& row)
{
    QStringList names;
    QStringList marks;
    QVariantList values;
    // Names and values grow together, which keeps them aligned: texts 1 and 3 with plain 25 give
    // l1, l3, l25 and three marks. A column belongs in one of the two maps, or it would be listed
    // twice.
    for (const auto& [column, text] : row.texts) {
        names << QStringLiteral("l%1").arg(column);
        values << Get_Str(text);
    }
    for (const auto& [column, value] : row.plain) {
        names << QStringLiteral("l%1").arg(column);
        values << value;
    }
    for (qsizetype i = 0; i < names.size(); ++i)
        marks << QStringLiteral("?");
    // SQLite does not accept an empty column list; DEFAULT VALUES adds a row of NULLs instead.
    if (names.isEmpty()) {
        db.exec(QStringLiteral("INSERT INTO ") + sqlName(table) + QStringLiteral(" DEFAULT VALUES"));
        return;
    }
    db.exec(QStringLiteral("INSERT INTO ") + sqlName(table) + QStringLiteral(" (") + names.join(QStringLiteral(", ")) + QStringLiteral(") VALUES (")
                + marks.join(QStringLiteral(", ")) + u')',
            values);
}
