#pragma once

#include <QString>
#include <QtGlobal>

#include <optional>

// The products are the records of connection "2"'s result, which holds the
// whole products table in table order; the window shows its current record and
// finds it again by its row, whatever its code holds.

// A product's row of the products table (its rowid); nullopt for none.
using ProdRow = std::optional<qint64>;

// The product as the window shows it.
struct ActProd {
    ProdRow row;
    QString code;      // Код: a whole number in digits, anything else as it stands; empty for Null
    QString fullName;  // имя2, empty for Null
    QString shortName; // имя, empty for Null
    bool seasonal = false; // l72 is 1
};

// The current record's place among the products.
struct ProdPosition {
    qint32 num = 0;   // from 1; 0 when no record is current
    qint32 count = 0;
    bool current() const { return num >= 1; }
};

// What the commands of the products window allow at a position.
struct ProdButtons {
    bool first = false; // "<<" and "<"
    bool last = false;  // ">" and ">>"
    bool del = false;   // "-"
    bool grids = false; // the three grids and the seasonal box
};
ProdButtons prodButtons(const ProdPosition& position);

// Makes "2" current and reopens its result on the whole products table, on its
// first record. A query the engine refuses throws ShownFailure after its box.
void openProdTable();

// Makes "2" current; the current record as a product, or nullopt when there is none.
std::optional<ActProd> actProd();
// Makes "2" current; the current position and the number of products.
ProdPosition prodPosition();

// Makes "2" current with the product of that row as its current record: found in
// the result as it stands, else in the whole table reopened. False after the box
// "Продукт не обнаружен", the whole table then open on its first product.
[[nodiscard]] bool findActProd(const ProdRow& row);

enum class ProdMove { First, Back, Forw, End };
// Moves to the first or last product, or from the shown one to the one before or
// after it; a shown product that is gone gets findActProd's box and leaves the
// first product current. False after that box.
[[nodiscard]] bool moveProd(const ProdRow& row, ProdMove move);

// The code as the price table's KodProd holds it; nullopt for a code that is no
// whole number, which no price line or markup rule can bear.
std::optional<qint64> prodCodeKey(const QString& code);

// Makes "2" current on the product at that position from 1; a position that no
// product has leaves the result as it is.
void goToProd(qint32 position);

// The box shown when no product is current.
void prodNotFound();
