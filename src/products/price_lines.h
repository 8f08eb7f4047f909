#pragma once

#include <QString>

#include <optional>
#include <vector>

// The price lines of a product (rows of the price table with a supplier),
// shown with their supplier's name and their unit's abbreviation, and the
// storing of one edited field of a line. All on connection "1".

struct PriceLine {
    qint64 id = 0;       // the line's ID
    qint64 supplier = 0; // ID_Sel
    qint64 unit = 0;     // EdI
    QString supplierName; // l1 of the supplier
    QString kol;          // Kol as stored
    QString price;        // Price, "0.00"
    QString nac;          // Nac, "0.00"
    QString date;         // Date as stored
    QString pref;         // the unit's abbreviation
};

// Every line of the product (ID_Sel above 0), in table order; a supplier or unit
// that is gone leaves its name or abbreviation empty.
std::vector<PriceLine> priceLines(const QString& code);

// Stores one field of a line: the typed price (empty: 0) or markup (empty: 0),
// or the chosen unit; nothing else of the line changes. The line must still
// exist with an existing unit (its own one for a price or markup, the chosen
// one for a unit), else Err_Box "Ошибка поиска ключа системы коэффициентов" (a
// unit of nullopt is none chosen). A text that is not a number, or a negative
// price, gets "Неверное значение: '<text>'" (BadValue).
enum class PriceField { Price, Nac, Unit };
enum class Postav { Stored, BadValue, NotFound };
Postav Rec_Postav(qint64 lineId, PriceField field, const QString& text, std::optional<qint64> unit = {});

// "Неверное значение: '<text>'" when the text is no number (or a negative one
// where none is allowed); the number otherwise, 0 for the empty text.
std::optional<double> typedNumber(const QString& text, bool negativeAllowed);
