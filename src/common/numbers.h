#pragma once

#include <QString>
#include <QStringView>

#include <optional>

// Russian number rules, whatever the machine's locale: decimal comma, no
// digit grouping unless a pattern asks for it (then the no-break space),
// halves rounded away from zero by the format patterns.

// The number a text holds, or nullopt ("1,5", " -2 ", "3E2"; not "1.5", not "").
std::optional<double> parseNumber(const QString& text);

// Like parseNumber, but a text that is not a number throws ConversionError.
double toNumber(const QString& text);

// A recipe value: "." read as the decimal comma before conversion.
double toRecipeNumber(const QString& text);

// The value of a computation; OverflowError (6) when it is infinite or not a number.
double requireFinite(double value);

// Whole number with half-to-even rounding; ConversionError or OverflowError.
qint32 toWhole(const QString& text);
qint32 toWhole(double value);
// As toWhole, within 64 bits (row IDs as SQLite keeps them).
qint64 toWhole64(double value);

// The whole number a text holds (half to even), or nullopt when it holds no
// number or one outside 32 bits.
std::optional<qint32> parseWhole(const QString& text);

// "True"/"False" (any case) or a number (non-zero is true); else ConversionError.
bool toBoolean(const QString& text);

// A double as text: at most 15 significant digits, no trailing zeros, decimal comma.
QString numberText(double value);

// The thousands separator of a pattern that groups digits.
inline constexpr QChar kDigitGroupSeparator = QChar(0x00A0);

// A value by one of the patterns "0", "0.0", "0.00", "0.000", "#.##" and the like:
// '0' a digit always shown, '#' a digit shown only when significant.
// OverflowError (6) for an infinite value or NaN.
QString formatNumber(double value, QStringView pattern);

// A value by a number-format pattern as the classic Format function reads it:
// digit places '0' and '#', the decimal point '.', ',' between whole digit
// places for thousands groups (after the last one: the value in thousands),
// '%' (the value in percent), literal text quoted, after '' or plain; or one
// of the named formats "General Number" (also the empty pattern), "Fixed",
// "Standard" and "Percent", in any letter case. nullopt for a pattern it cannot
// read: no digit place, sections (';'), an exponent, an unclosed quote.
std::optional<QString> formatByPattern(double value, const QString& pattern);
