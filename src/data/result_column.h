#pragma once

#include "data/field_values.h"

#include <QString>
#include <QStringList>
#include <QVector>

// A column of a query's result.
struct ResultColumn {
    QString name;     // as the query names it
    QString origin;   // the source table's column; empty for an expression
    FieldKindInfo kind;
    bool allowEmpty = true; // false where the source column refuses the empty text
};

// The columns that a write of the `written` ones stores, each source column
// once (the first of a name): their quoted names and their positions.
void writtenColumns(const QVector<ResultColumn>& columns, const QVector<bool>& written,
                    QStringList& names, QVector<int>& positions);
