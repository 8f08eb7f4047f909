// The sample recipe base: the catalogue and one table per recipe base.
#include "tools/sample_db.h"
#include "tools/sample_parts.h"

void Build_Recipe_Base(SampleDb& db, const QJsonObject& data)
{
    Q_UNUSED(data);
    db.exec(QStringLiteral(R"(CREATE TABLE "Base_ID" ("BD_Name" TEXT NOT NULL, "BD_Table" TEXT))"));
}
