/*
 * Keeps the table in one flat vector, variant after variant, with both access operators going
 * through the same range check in index.
 */
#include "menu/menu_names.h"

#include "model/subscript.h"

void MenuNames::redim(int rows, int variants)
{
    rows_ = rows < 0 ? 0 : rows;
    variants_ = variants < 0 ? 0 : variants;
    // Each factor is widened before the multiplication, so the product is not computed in int.
    cells_.assign(static_cast<size_t>(rows_) * static_cast<size_t>(variants_), QString());
}

size_t MenuNames::index(int row, int variant) const
{
    if (row < 1 || row > rows_ || variant < 1 || variant > variants_)
        throw SubscriptError();
    // With 2 rows, (1, 3) lands at 2 * 2 + 0 = 4.
    return static_cast<size_t>(variant - 1) * static_cast<size_t>(rows_)
           + static_cast<size_t>(row - 1);
}

QString& MenuNames::operator()(int row, int variant)
{
    return cells_[index(row, variant)];
}

const QString& MenuNames::operator()(int row, int variant) const
{
    return cells_[index(row, variant)];
}

qint32 GetIDMenuGromName(const MenuNames& arrMenuNames, const QString& strNameMenu)
{
    // A table with variants but no rows would otherwise throw SubscriptError on the first
    // comparison.
    if (arrMenuNames.rows() < 1)
        return -1;
    for (int v = 1; v <= arrMenuNames.variants(); ++v) {
        if (arrMenuNames(1, v).compare(strNameMenu, Qt::CaseInsensitive) == 0)
            return v;
    }
    return -1;
}
