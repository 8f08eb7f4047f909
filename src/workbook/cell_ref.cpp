/*
 * Converts between A1 addresses and 1-based row and column numbers. Ranges are parsed and written
 * through the single-cell functions, which in turn use the two column conversions, so the sheet
 * limits are applied in one place for each direction of a column.
 */
#include "workbook/cell_ref.h"

#include <algorithm>

int columnNumber(QStringView letters)
{
    if (letters.isEmpty() || letters.size() > 3)
        return 0;
    int n = 0;
    for (QChar ch : letters) {
        const char16_t u = ch.toUpper().unicode();
        if (u < 'A' || u > 'Z')
            return 0;
        // Letters count from A = 1 with no zero digit: "AB" is 1 × 26 + 2 = 28.
        n = n * 26 + (u - 'A' + 1);
    }
    return n <= kMaxColumn ? n : 0;
}

QString columnLetters(int column)
{
    if (column < 1 || column > kMaxColumn)
        return QString();
    QString s;
    while (column > 0) {
        // The 1 is taken off because there is no zero digit: 28 gives 27 % 26 = 1, "B", then 27 /
        // 26 = 1, "A".
        const int d = (column - 1) % 26;
        s.prepend(QChar(char16_t('A' + d)));
        column = (column - 1) / 26;
    }
    return s;
}

std::optional<CellRef> parseCellRef(QStringView address)
{
    qsizetype i = 0;
    const qsizetype n = address.size();
    if (i < n && address[i] == u'$')
        ++i;
    const qsizetype lettersStart = i;
    while (i < n && address[i].isLetter() && address[i].unicode() < 128)
        ++i;
    const int column = columnNumber(address.mid(lettersStart, i - lettersStart));
    if (column == 0)
        return std::nullopt;
    if (i < n && address[i] == u'$')
        ++i;
    const qsizetype digitsStart = i;
    // A row may not start with 0, so "C0" and "C05" are both refused.
    if (i >= n || address[i] == u'0')
        return std::nullopt;
    long long row = 0;
    // Reading stops once row is past kMaxRow, so a long run of digits cannot overflow.
    while (i < n && address[i] >= u'0' && address[i] <= u'9' && row <= kMaxRow) {
        row = row * 10 + (address[i].unicode() - '0');
        ++i;
    }
    if (i != n || i == digitsStart || row > kMaxRow)
        return std::nullopt;
    return CellRef{int(row), column};
}

std::optional<CellRange> parseCellRange(QStringView address)
{
    const qsizetype colon = address.indexOf(u':');
    const auto a = parseCellRef(colon < 0 ? address : address.left(colon));
    const auto b = colon < 0 ? a : parseCellRef(address.mid(colon + 1));
    if (!a || !b)
        return std::nullopt;
    // "B10:A8" becomes A8:B10, whichever corners were given.
    return CellRange{{std::min(a->row, b->row), std::min(a->column, b->column)},
                     {std::max(a->row, b->row), std::max(a->column, b->column)}};
}

QString cellAddress(CellRef cell, bool absolute)
{
    const QString dollar = absolute ? QStringLiteral("$") : QString();
    return dollar + columnLetters(cell.column) + dollar + QString::number(cell.row);
}

QString rangeAddress(const CellRange& range)
{
    if (range.first == range.last)
        return cellAddress(range.first);
    return cellAddress(range.first) + u':' + cellAddress(range.last);
}
