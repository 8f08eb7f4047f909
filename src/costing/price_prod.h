#pragma once

#include <QtGlobal>

// The price of one unit of a product as a costing uses it, from its one
// price line: the line's price, raised by the line's markup (when asked), by
// the markup rule of the point of sale (when one point is given and exactly
// one rule matches) and by the global markup, and multiplied by the unit's
// coefficient (when asked). Supplier 0 takes the product's price lines of
// any supplier; unless exactly one line matches the result is 0. A code of 0
// is taken as 1 and written back. Leaves connection "1" current with its
// result replaced. A stored value or the global markup that is not a number
// throws ConversionError; a read the engine refuses (a locked file, a missing
// table) throws ShownFailure after its box, so it never counts as "no line".
double Get_Price_Prod(qint64 supplier, qint32& code, bool lineMarkup, qint64 point, bool unitKoef);
// The same with the global markup already read (Get_Global_Nac), for a
// caller pricing many lines at once.
double Get_Price_Prod(qint64 supplier, qint32& code, bool lineMarkup, qint64 point, bool unitKoef,
                      double globalNac);

// Why a price came out 0 for want of exactly one price line.
enum class PriceGap {
    None,         // one line was found
    NoLine,       // no line matched
    SeveralLines, // two or more lines matched
};
// The same, telling in `gap` whether one line was found.
double Get_Price_Prod(qint64 supplier, qint32& code, bool lineMarkup, qint64 point, bool unitKoef,
                      double globalNac, PriceGap& gap);
