#include "tools/sample_recipe_rows.h"

#include "common/recipe_codec.h"
#include "data/sql_text.h"
#include "tools/sample_db.h"

#include <QStringList>

void Create_Recipe_Table(SampleDb& db, const QString& table)
{
    QStringList columns;
    for (int i = 1; i <= 28; ++i)
        columns << QStringLiteral("l%1 TEXT").arg(i);
    db.exec(QStringLiteral("CREATE TABLE ") + Sql_Name(table) + QStringLiteral(" (") + columns.join(QStringLiteral(", ")) + u')');
    // A recipe's rows are asked for by its name.
    db.exec(QStringLiteral("CREATE INDEX ") + Sql_Name(table + QStringLiteral("_l1")) + QStringLiteral(" ON ")
            + Sql_Name(table) + QStringLiteral(" (l1)"));
}

void Insert_Recipe_Row(SampleDb& db, const QString& table, const StoredRecipeRow& row)
{
    QStringList names;
    QStringList marks;
    QVariantList values;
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
    if (names.isEmpty()) {
        db.exec(QStringLiteral("INSERT INTO ") + Sql_Name(table) + QStringLiteral(" DEFAULT VALUES"));
        return;
    }
    db.exec(QStringLiteral("INSERT INTO ") + Sql_Name(table) + QStringLiteral(" (") + names.join(QStringLiteral(", ")) + QStringLiteral(") VALUES (")
                + marks.join(QStringLiteral(", ")) + u')',
            values);
}
