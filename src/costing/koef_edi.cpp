#include "costing/koef_edi.h"

#include "config/configuration.h"
#include "data/connection_layer.h"

double Get_Koef_EDI(qint64 unitId)
{
    Select_Base(Calc_Base);
    Exec_SQL_Or_Stop(QStringLiteral(R"(SELECT "Koef" FROM %1 WHERE "ID" = ?)").arg(Sql_Name(config().EDI_Table)),
             {unitId});
    if (Rec_Count() != 1)
        return 1;
    const Field koef = Get_Field(QStringLiteral("Koef"));
    return koef.isEmpty() ? 1 : koef.number();
}
