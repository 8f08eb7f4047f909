#pragma once

#include "products/prod_record.h"

#include <QString>

// Adding, saving and deleting products in the products table through
// connection "2". Every command first finds the shown product by its row
// (findActProd); one that is not found writes nothing.

// 1 + the largest code in the products table and among the price table's
// KodProd, so that a deleted product's price lines never pass to a new one;
// 1 when both are empty. Only whole codes of 32 bits count. Leaves connections
// "1" and "2" with replaced results; a query the engine refuses, or a largest
// code of 2147483647, throws ShownFailure after its box.
qint32 nextProdCode();

// Stores a new last product with the next code, Out 100 and the names, and makes
// it the current record of "2" with the whole table reopened. A field that refuses
// its value gets Set_Field's box and the rest is stored. Engine errors go to the
// caller, with the table reopened and nothing stored.
void addProd(const QString& fullName, const QString& shortName);

// Stores both names into the product of that row; false when it was not found.
[[nodiscard]] bool saveProdNames(const ProdRow& row, const QString& fullName, const QString& shortName);

// Stores l72 = 1 or 0 into the product of that row; false when it was not found.
[[nodiscard]] bool saveProdSeasonal(const ProdRow& row, bool seasonal);

// Asks "Удалить продукт - '<имя2>' ?" and on Yes deletes the product of that row
// (its price lines stay), then makes current the product before it, or the new
// first one, or none when it was the only one. False when nothing was deleted.
[[nodiscard]] bool deleteProd(const ProdRow& row);
