#pragma once

#include <QString>
#include <QVariant>

// The number of an output written in parts: "150/50" is 200, "100\20\5" is 125.
// A part that is not a number throws ConversionError, a sum too large for a
// double OverflowError.
double Sum_Parts(const QString& text);

// The Russian month name in lower case, nominative or genitive; empty outside 1–12.
QString Month_Name(const QVariant& month, bool genitive = false);

// Whether a typed key may pass into a numeric box.
bool Key_Num(int keyCode, bool allowSlash);
