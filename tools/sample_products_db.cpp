// The sample products database: the products table.
#include "tools/sample_db.h"
#include "tools/sample_parts.h"

void Build_Products_Database(SampleDb& db, const QJsonObject& data)
{
    Q_UNUSED(data);
    db.exec(QStringLiteral("PRAGMA user_version = 1"));
}
