#pragma once

#include <QString>

// Where the parts of a plain SELECT lie in its text, so that the layer can
// ask for the rowids of its rows. `plain` is false for anything else
// (DISTINCT, GROUP BY, compound selects, WITH, statements other than SELECT).
struct SelectShape {
    bool plain = false;
    qsizetype listStart = 0;       // just after the SELECT keyword
    qsizetype fromStart = 0;       // the top-level FROM keyword
    // The select list only names columns (no expressions, no other names
    // given) and no top-level ORDER BY term may be a column's number: the
    // query with another select list still gives the same rows in the same order.
    bool columnsOnly = false;
};

SelectShape selectShape(const QString& sql);

// The same query selecting `columns` in place of its select list.
QString withSelectList(const QString& sql, const SelectShape& shape, const QString& columns);
