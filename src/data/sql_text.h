#pragma once

#include <QString>
#include <QStringList>

// A table or field name quoted as an SQL identifier: "Menu", "a""b".
QString sqlName(const QString& identifier);

// The constraint that refuses the empty text in a column that does not allow it.
QString notEmptyCheck(const QString& column);

// "INSERT INTO <table> (<names>) VALUES (?, …)" with one value bound per
// name, in order, for each of `rows` rows ("VALUES (?, ?), (?, ?)");
// "… DEFAULT VALUES" without names, one row. The names come quoted.
QString insertSql(const QString& table, const QStringList& quotedNames, int rows = 1);
