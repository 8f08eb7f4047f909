/*
 * Reads the ID and l1 of each row of the configured table into a vector, walking the current
 * result of Calc_Base.
 */
#include "menu/real_list.h"

#include "config/configuration.h"
#include "data/connection_layer.h"

std::vector<RealPoint> Read_Real_List()
{
    Select_Base(Calc_Base);
    const ReadHold hold(Calc_Base); // the list is read in one transaction
    execSqlOrStop(QStringLiteral(R"(SELECT "ID", "l1" FROM %1 ORDER BY rowid)")
                         .arg(sqlName(config().Real_Table)));
    std::vector<RealPoint> points;
    const qint32 n = Rec_Count();
    for (qint32 i = 1; i <= n; ++i) {
        // Stepping before every row but the first means no move is made past the last one.
        if (i > 1)
            Rec_Next();
        RealPoint p;
        p.id = Get_Field(QStringLiteral("ID")).id();
        p.name = Get_Field(QStringLiteral("l1")).text();
        if (p.name.isEmpty())
            p.name = kUnnamedPoint;
        points.push_back(p);
    }
    return points;
}
