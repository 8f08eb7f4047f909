#pragma once

#include "products/prod_record.h"

#include <QString>

#include <optional>
#include <vector>

// The processing losses kept in a product's own record: twelve monthly yields
// of a seasonal product, or up to twelve named variants (slots Список/Потери
// 1…12) and the default yield Out of an ordinary one. Values are shown and
// typed as the yield in percent, or, unless Calc\boolProcUseInBase is exactly
// "True", as the gross mass in grams for 100 g (100 / v × 100). Every operation
// finds the product of that row first (findActProd) and writes in one edit.

struct MehRow {
    QString name;
    QString value; // "0.00"; empty for Null (and for 0 as a gross mass)
    int slot = 0;  // month or variant slot 1…12; 0 for the standard row (Out)
};

struct MehView {
    enum class Kind { Seasonal, Variants, Standard };
    Kind kind = Kind::Standard;
    std::vector<MehRow> rows;
};

// The rows of the product; nullopt when it was not found.
std::optional<MehView> mehView(const ProdRow& row);

// Adds a variant "очистка" of 100 in the first free slot; on the standard row
// first "потери" with Out. At 12 variants: the limit box and nothing stored.
void Meh_Obr_Add(const ProdRow& row);
// Deletes the variant of that slot, the following used slots moving up; of two
// variants the other's value becomes Out and both names are cleared. On the
// standard row: its box and nothing stored.
void Del_Meh_Obr(const ProdRow& row, int slot);
// Out = the value of that slot.
void Def_Meh_Obr(const ProdRow& row, int slot);

// Stores a typed name into the slot; an empty one gets its box. False when
// nothing was stored.
[[nodiscard]] bool mehSetName(const ProdRow& row, int slot, const QString& name);
// Stores a typed value (as shown) into the slot, or into Out for slot 0; a text
// that is no positive number gets "Неверное значение: '<text>'".
[[nodiscard]] bool mehSetValue(const ProdRow& row, int slot, const QString& text);
