#pragma once

#include <QString>

enum class CellKind { Empty, Text, Number, Boolean, Error, Formula };

// What a cell holds as it reads back. A formula keeps its text (with "=")
// in `formula` and its cached value in `text` or `number`.
struct CellContent {
    CellKind kind = CellKind::Empty;
    QString text;
    double number = 0;
    QString formula;
};
