#include "data/sql_text.h"

QString Sql_Name(const QString& identifier)
{
    QString quoted = identifier;
    quoted.replace('"', QLatin1String("\"\""));
    return '"' + quoted + '"';
}

QString Not_Empty_Check(const QString& column)
{
    return QStringLiteral("CHECK (%1 <> '')").arg(Sql_Name(column));
}
