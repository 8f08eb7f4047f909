#pragma once

#include <QString>
#include <QStringView>

#include <optional>

// A cell of a sheet by 1-based row and column.
struct CellRef {
    int row = 0;
    int column = 0;
    bool operator==(const CellRef&) const = default;
};

// A rectangle of cells, first the top left, last the bottom right.
struct CellRange {
    CellRef first;
    CellRef last;
    bool operator==(const CellRange&) const = default;
};

inline constexpr int kMaxRow = 1048576;
inline constexpr int kMaxColumn = 16384; // XFD

// The column of letters "A" … "XFD" in any case; 0 for anything else.
int columnNumber(QStringView letters);
// "A" for 1, "AA" for 27; empty outside 1 … kMaxColumn.
QString columnLetters(int column);

// An A1 address in any case, "$" allowed before the column and the row:
// "c5", "$C$5". Nothing for an address outside the sheet or not of that form.
std::optional<CellRef> parseCellRef(QStringView address);
// A range "A8:L10" (either corner first) or a single cell.
std::optional<CellRange> parseCellRange(QStringView address);

// "C5", or "$C$5" when absolute.
QString cellAddress(CellRef cell, bool absolute = false);
// "A8:L10", or "A8" for a single cell.
QString rangeAddress(const CellRange& range);
