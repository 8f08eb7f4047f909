#pragma once

#include "data/result_column.h"

#include <QString>
#include <QVariant>

// The value a column of a result stores for `value` as Set_Field writes it:
// converted to the column's kind; AppError when it does not fit the kind or
// is the empty text where the column refuses it.
QVariant valueForColumn(const ResultColumn& column, const QVariant& value);

// Set_Field's box for a value that was not written: "Ошибка записи значения
// в ячейку: <name>\nзначение: <value>".
void showWriteFailure(const QString& name, const QVariant& value);
