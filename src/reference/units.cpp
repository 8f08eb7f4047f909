/*
 * Reads the units table of Calc_Base into a list in rowid order; an empty table gives an empty
 * list, which pickUnit answers with NoUnits.
 */
#include "reference/units.h"

#include "config/configuration.h"
#include "data/connection_layer.h"

std::vector<Unit> readUnits()
{
    Select_Base(Calc_Base);
    execSqlOrStop(
        QStringLiteral("SELECT * FROM %1 ORDER BY rowid").arg(sqlName(config().EDI_Table)));
    std::vector<Unit> units;
    const qint32 n = Rec_Count();
    for (qint32 i = 1; i <= n; ++i) {
        if (i > 1)
            Rec_Next();
        units.push_back(
            {Get_Field(QStringLiteral("ID")).id(), Get_Field(QStringLiteral("Pref")).text()});
    }
    return units;
}
