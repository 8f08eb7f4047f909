// The sample calculation database: suppliers, price lines, points of sale, units, delivery notes, stored menus.
#include "tools/sample_db.h"
#include "tools/sample_parts.h"

void Build_Calc_Database(SampleDb& db, const QJsonObject& data)
{
    Q_UNUSED(data);
    db.exec(QStringLiteral("PRAGMA user_version = 1"));
}
