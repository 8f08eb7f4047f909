#pragma once

#include "data/field_values.h"

#include <QString>

// A column of a query's result.
struct ResultColumn {
    QString name;     // as the query names it
    QString origin;   // the source table's column; empty for an expression
    FieldKindInfo kind;
    bool allowEmpty = true; // false where the source column refuses the empty text
};
