#pragma once

#include <QDateTime>
#include <QString>
#include <QVariant>

// The kind of value a column holds, from its declared type.
enum class FieldKind { Free, Whole, Number, Text, DateTime };

struct FieldKindInfo {
    FieldKind kind = FieldKind::Free;
    qint64 minWhole = 0; // range of a whole-number column
    qint64 maxWhole = 0;
};

FieldKindInfo fieldKind(const QString& declaredType);

// Kinds of QVariant values: whole numbers (truth values among them), numbers, dates.
bool isWholeType(int typeId);
bool isNumberType(int typeId);
bool isDateType(int typeId);

// Date/time columns hold this text: "yyyy-MM-dd HH:mm:ss".
QString storedDateText(const QVariant& dateOrDateTime);
QDateTime parseStoredDate(const QString& text);
// A date typed or shown the Russian way ("dd.mm.yyyy", optional time) or stored.
QDateTime parseDateText(const QString& text);
// "dd.mm.yyyy", with " H:mm:ss" when the time of day is not midnight.
QString dateText(const QDateTime& value);
// The dateText of what a date/time column stores, read without making a
// local date and time of it (which costs the time zone's rules each time);
// a value that is no stored date reads as valueText reads it.
QString storedDateAsText(const QVariant& stored);

// A value as the user reads it: Null empty, numbers by the Russian rules,
// dates as dateText.
QString valueText(const QVariant& value);

// The value a column of this kind stores for `value`; AppError when it does
// not fit the kind.
QVariant toStored(const QVariant& value, const FieldKindInfo& kind);
// The value callers read from what a column of this kind stores.
QVariant fromStored(const QVariant& stored, const FieldKindInfo& kind);
