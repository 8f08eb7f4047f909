#include "recipes/base_name.h"

#include "config/configuration.h"
#include "data/connection_layer.h"

QString Get_Base_Name(const QString& table)
{
    Select_Base(Bl_Base);
    Exec_SQL(QStringLiteral("SELECT * FROM ") + Sql_Name(config().Bases_Table));
    Rec_First();
    const qint32 count = Rec_Count();
    for (qint32 i = 1; i <= count; ++i) {
        const Field baseTable = Get_Field(QStringLiteral("BD_Table"));
        if (!baseTable.isNull() && baseTable.text() == table)
            return Get_Field(QStringLiteral("BD_Name")).text();
        Rec_Next();
    }
    return {};
}
