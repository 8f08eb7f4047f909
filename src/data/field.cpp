/*
 * Carries one column value, or the error that prevented its reading, and converts it on request.
 * Each read of the value goes through checked(), which throws the kept error, so a Field can be
 * built and passed on before the failure surfaces. number() rests on optionalNumber(), whole() on
 * number(), and id() takes a stored whole number directly where it can.
 */
#include "data/field.h"

#include "common/numbers.h"
#include "data/engine_error.h"
#include "data/field_values.h"

#include <cmath>
#include <utility>

Field::Field(const QString& name, const QVariant& value) : name_(name), value_(value) {}

Field::Field(const QString& name, QVariant&& value) : name_(name), value_(std::move(value)) {}

Field Field::unreadable(const QString& name, const AppError& error)
{
    Field f(name, QVariant());
    f.errorNumber_ = error.number();
    f.errorText_ = error.description();
    return f;
}

const QVariant& Field::checked() const
{
    // Number 0 marks a readable field, so an error kept by unreadable() needs another number.
    if (errorNumber_ != 0)
        throw AppError(errorNumber_, errorText_);
    return value_;
}

QVariant Field::value() const
{
    return checked();
}

bool Field::isNull() const
{
    const QVariant& v = checked();
    return !v.isValid() || v.isNull();
}

bool Field::isEmpty() const
{
    return isNull()
           || (value_.typeId() == QMetaType::QString
               && static_cast<const QString*>(value_.constData())->isEmpty());
}

QString Field::text() const
{
    return valueText(checked());
}

double Field::number() const
{
    if (isNull())
        return 0.0;
    if (const std::optional<double> n = optionalNumber())
        return *n;
    // Null has returned already; the empty text, dates, bytes and infinities end here.
    throw ConversionError(valueText(checked()));
}

std::optional<double> Field::optionalNumber() const
{
    if (isEmpty())
        return std::nullopt;
    const QVariant& v = checked();
    switch (v.typeId()) {
    case QMetaType::QString:
        return parseNumber(*static_cast<const QString*>(v.constData()));
    case QMetaType::Int:
        return double(*static_cast<const int*>(v.constData()));
    case QMetaType::QDateTime:
    case QMetaType::QByteArray:
        return std::nullopt;
    default: {
        // An infinity another program stored is no number either.
        const double d = v.toDouble();
        return std::isfinite(d) ? std::optional(d) : std::nullopt;
    }
    }
}

qint32 Field::whole() const
{
    return toWhole(number());
}

qint64 Field::id() const
{
    const QVariant& v = checked();
    // Going through double would lose digits above 2^53: 9007199254740993 would come back as
    // 9007199254740992. Unsigned 64-bit values may exceed qint64 and take the range-checked path.
    if (isWholeType(v.typeId()) && v.typeId() != QMetaType::ULongLong)
        return v.toLongLong();
    return toWhole64(number());
}

QDateTime Field::dateTime() const
{
    const QVariant& v = checked();
    if (isNull())
        return QDateTime();
    if (v.typeId() == QMetaType::QDateTime)
        return v.toDateTime();
    // A number gets here too: 5 becomes the text "5", which is no date, and throws.
    const QDateTime d = parseDateText(valueText(v));
    if (!d.isValid())
        throw ConversionError(valueText(v));
    return d;
}
