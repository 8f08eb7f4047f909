/*
 * Builds SQL fragments as text: quoted identifiers, a constraint against empty text, and
 * parameterised INSERTs.
 */
#include "data/sql_text.h"

QString sqlName(const QString& identifier)
{
    QString quoted;
    quoted.reserve(identifier.size() + 2);
    quoted += u'"';
    if (identifier.contains(u'"'))
        quoted += QString(identifier).replace(u'"', QStringLiteral("\"\""));
    else
        quoted += identifier;
    quoted += u'"';
    return quoted;
}

QString notEmptyCheck(const QString& column)
{
    return QStringLiteral("CHECK (%1 <> '')").arg(sqlName(column));
}

QString insertSql(const QString& table, const QStringList& quotedNames, int rows)
{
    const QString into = QStringLiteral("INSERT INTO ") + sqlName(table);
    if (quotedNames.isEmpty())
        return into + QStringLiteral(" DEFAULT VALUES");
    // The first mark is written out and size - 1 more follow, so three names give "(?, ?, ?)".
    const QString row = QStringLiteral("(?") + QStringLiteral(", ?").repeated(int(quotedNames.size()) - 1)
                        + u')';
    QStringList values;
    for (int i = 0; i < rows; ++i)
        values << row;
    // arg() works on the literal alone and fills both places in one pass, so a "%1" inside a name
    // stays as it is.
    return into + QStringLiteral(" (%1) VALUES %2")
                      .arg(quotedNames.join(QStringLiteral(", ")), values.join(QStringLiteral(", ")));
}
