/*
 * Opens or adds a row on Calc_Base and leaves it as the current record for the caller's next Rec_
 * or field call.
 */
#include "reference/table_rows.h"

#include "data/connection_layer.h"

bool openRowById(const QString& table, qint64 id)
{
    Select_Base(Calc_Base);
    execSqlOrStop(QStringLiteral(R"(SELECT * FROM %1 WHERE "ID" = ?)").arg(sqlName(table)),
                  {id});
    return Rec_Count() > 0;
}

qint64 addRow(const QString& table, const std::vector<std::pair<QString, QVariant>>& fields)
{
    Select_Base(Calc_Base);
    // The AUTOINCREMENT ID is the rowid and exceeds those before it, so in this order Rec_Last
    // lands on the new row.
    execSqlOrStop(QStringLiteral("SELECT * FROM %1 ORDER BY rowid").arg(sqlName(table)));
    Rec_AddNew();
    for (const auto& [name, value] : fields)
        Set_Field(name, value);
    Rec_Update();
    Rec_Last();
    return Get_Field(QStringLiteral("ID")).id();
}
