#pragma once

#include <QString>

#include <vector>

// The variant names of the working menu: a table of texts addressed by
// (row, variant), both from 1. Row 1 holds a variant's name, row 2 its
// number as text.
class MenuNames {
public:
    // Exactly rows × variants empty texts; the previous ones are dropped.
    void redim(int rows, int variants);

    int rows() const { return rows_; }
    int variants() const { return variants_; }

    // SubscriptError outside the table.
    QString& operator()(int row, int variant);
    const QString& operator()(int row, int variant) const;

private:
    size_t index(int row, int variant) const;

    int rows_ = 0;
    int variants_ = 0;
    std::vector<QString> cells_;
};

// The first variant, from 1 upward, whose name (row 1) equals the given one
// without regard to letter case, Cyrillic included; −1 when none does.
qint32 GetIDMenuGromName(const MenuNames& arrMenuNames, const QString& strNameMenu);
