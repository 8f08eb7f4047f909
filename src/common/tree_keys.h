#pragma once

#include <QString>

#include <initializer_list>

// A number as four digits with leading zeros: 7 is "0007". A number of more
// than four digits shows a box and gives the empty text.
QString Str4(qint64 number);

// A prefix followed by each number as Str4 writes it ("blu" 2, 3 is
// "blu00020003"). A number of five digits has shown Str4's box and throws
// OperationCancelled: a shorter key would collide with another.
QString Node_Key(QStringView prefix, std::initializer_list<int> numbers);

// The number in the four characters after a key's three-letter prefix;
// 0 for "" and "0". A part that is not a number throws ConversionError.
int Key_First_Num(const QString& key);

// The last number of a key: the whole key when it is a number, else the
// last four digits after the prefix ("blu00030012" is 12, "lst7" is 7).
// 0 for "". A part that is not a number throws ConversionError.
int Key_Last_Num(const QString& key);

// Whether the first three characters are exactly the prefix (letter case counts).
bool hasKeyPrefix(const QString& text, QStringView prefix);

// Whether the first three characters are exactly "pfx", "bld", "lst", "pro".
bool isPfxKey(const QString& text);
bool isBldKey(const QString& text);
bool isLstKey(const QString& text);
bool isProKey(const QString& text);
