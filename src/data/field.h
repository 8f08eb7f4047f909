#pragma once

#include "common/errors.h"

#include <QDateTime>
#include <QString>
#include <QVariant>

#include <optional>

// A field of the current record as Get_Field hands it out: read or test it
// straight away. Reading a field that has no current record behind it throws
// the engine's error (3021 no current record, 3167 deleted record).
class Field {
public:
    Field(const QString& name, const QVariant& value);
    Field(const QString& name, QVariant&& value);
    // A field that cannot be read: `error` is thrown by every read.
    static Field unreadable(const QString& name, const AppError& error);

    const QString& name() const { return name_; }
    // Null is an invalid QVariant; whole numbers are int (qlonglong when
    // larger), numbers double, texts QString, date/time columns QDateTime.
    QVariant value() const;
    bool isNull() const;
    // Null or the empty text.
    bool isEmpty() const;
    // Null gives the empty text; numbers are written by the Russian rules,
    // dates as "dd.mm.yyyy" (with the time of day when it is not midnight).
    QString text() const;
    // Null gives 0; a text is converted by the Russian rules (ConversionError
    // when it is not a number, as for a stored infinity).
    double number() const;
    // As number(), but nothing for Null, the empty text and any value that is
    // no finite number (a stored value to be shown as it stands).
    std::optional<double> optionalNumber() const;
    // As number(), rounded half to even (OverflowError outside 32 bits).
    qint32 whole() const;
    // A row ID or code as SQLite keeps it: a stored whole number exactly, in
    // 64 bits; other values as whole() reads them (OverflowError outside 64 bits).
    qint64 id() const;
    // Null gives an invalid date; a text is read as a date ("dd.mm.yyyy" or stored form).
    QDateTime dateTime() const;

private:
    const QVariant& checked() const;

    QString name_;
    QVariant value_;
    int errorNumber_ = 0;
    QString errorText_;
};
