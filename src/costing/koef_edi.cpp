#include "costing/koef_edi.h"

#include "config/configuration.h"
#include "data/connection_layer.h"

namespace {

// The query on the units table the settings name, written once per name.
const QString& koefSql()
{
    static QString table;
    static QString sql;
    if (sql.isEmpty() || table != config().EDI_Table) {
        table = config().EDI_Table;
        sql = QStringLiteral(R"(SELECT "Koef" FROM %1 WHERE "ID" = ?)").arg(sqlName(table));
    }
    return sql;
}

QHash<qint64, double>* commandKoefs = nullptr; // those of the KoefReading alive, if any

double readKoef(qint64 unitId)
{
    Select_Base(Calc_Base);
    execSqlOrStop(koefSql(), {unitId});
    if (Rec_Count() != 1)
        return 1;
    const Field koef = Get_Field(QStringLiteral("Koef"));
    return koef.isEmpty() ? 1 : koef.number();
}

} // namespace

double Get_Koef_EDI(qint64 unitId)
{
    if (!commandKoefs)
        return readKoef(unitId);
    const auto known = commandKoefs->constFind(unitId);
    if (known != commandKoefs->cend())
        return *known;
    const double koef = readKoef(unitId);
    commandKoefs->insert(unitId, koef);
    return koef;
}

KoefReading::KoefReading() : outer_(commandKoefs)
{
    commandKoefs = &read_;
}

KoefReading::~KoefReading()
{
    commandKoefs = outer_;
}
