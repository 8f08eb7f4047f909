#pragma once

#include <QString>
#include <QVariant>
#include <QtGlobal>

#include <utility>
#include <vector>

// Rows of a table of the calculation database (connection "1") keyed by an
// AUTOINCREMENT "ID"; the table name is quoted, values are bound.

// Makes "1" current with the row of that ID as its result; false when no row has
// it. A failed query stops the operation after its box (ShownFailure).
bool openRowById(const QString& table, qint64 id);

// Adds a row with these fields set (none: an empty row); its ID. The engine's
// refusal throws to the caller.
qint64 addRow(const QString& table, const std::vector<std::pair<QString, QVariant>>& fields);
