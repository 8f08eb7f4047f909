#include "reference/table_rows.h"

#include "data/connection_layer.h"

bool Open_Row_By_Id(const QString& table, qint64 id)
{
    Select_Base(Calc_Base);
    Exec_SQL_Or_Stop(QStringLiteral(R"(SELECT * FROM %1 WHERE "ID" = ?)").arg(Sql_Name(table)),
                     {id});
    return Rec_Count() > 0;
}

qint64 Add_Row(const QString& table, const std::vector<std::pair<QString, QVariant>>& fields)
{
    Select_Base(Calc_Base);
    Exec_SQL_Or_Stop(QStringLiteral("SELECT * FROM %1 ORDER BY rowid").arg(Sql_Name(table)));
    Rec_AddNew();
    for (const auto& [name, value] : fields)
        Set_Field(name, value);
    Rec_Update();
    Rec_Last();
    return Get_Field(QStringLiteral("ID")).id();
}
