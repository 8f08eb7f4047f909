#pragma once

#include <QString>

// A table or field name quoted as an SQL identifier: "Menu", "a""b".
QString Sql_Name(const QString& identifier);

// The constraint that refuses the empty text in a column that does not allow it.
QString Not_Empty_Check(const QString& column);
