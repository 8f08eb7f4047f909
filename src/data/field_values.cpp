/*
 * Converts values between three forms: what SQLite stores, what callers hold in a QVariant and
 * what the user reads. fieldKind turns a declared column type into a kind and a range; toStored
 * uses them to check and convert on the way in, and fromStored uses the kind on the way out. Dates
 * are stored as text, and readCommonDate reads the usual forms digit by digit before Qt's general
 * parser is tried. Both directions turn Null into an invalid QVariant, but toStored throws on a
 * misfit, while fromStored hands back a text that is no date unchanged.
 */
#include "data/field_values.h"

#include "common/numbers.h"
#include "data/engine_error.h"

#include <QDate>
#include <QTime>

#include <cmath>
#include <limits>

namespace {

// storedText writes this same layout by hand, so a change to one must be made in the other.
const QString kStoredFormat = QStringLiteral("yyyy-MM-dd HH:mm:ss");

AppError conversionError()
{
    return AppError(EngineErr::Conversion, QStringLiteral("Ошибка преобразования типа данных."));
}

QDateTime toDateTime(const QVariant& v)
{
    // A bare date becomes local midnight, or the day's first valid moment where a clock change
    // skips midnight.
    return v.typeId() == QMetaType::QDate ? v.toDate().startOfDay() : v.toDateTime();
}

// A number the way the original engine read it: a truth value is -1 or 0.
double numberOf(const QVariant& value)
{
    if (value.typeId() == QMetaType::Bool)
        return value.toBool() ? -1.0 : 0.0;
    if (isWholeType(value.typeId()) || isNumberType(value.typeId()))
        return value.toDouble();
    if (value.typeId() == QMetaType::QString) {
        if (auto n = parseNumber(value.toString()))
            return *n;
    }
    throw conversionError();
}

qint64 wholeOf(const QVariant& value, const FieldKindInfo& kind)
{
    // For a 16-bit column 32767.4 rounds to 32767 and fits, while 32767.5 rounds to the even 32768
    // and overflows.
    const double n = std::nearbyint(numberOf(value)); // halves to even
    // max + 1 as a double: 2^63 for 64 bits, which no qint64 holds.
    if (!std::isfinite(n) || n < double(kind.minWhole) || n >= double(kind.maxWhole) + 1.0)
        throw OverflowError();
    return qint64(n);
}

// The digits at `pos`, at least `min` and at most `max` of them; -1 when fewer.
int digitsAt(QStringView t, qsizetype& pos, int min, int max)
{
    int value = 0;
    int n = 0;
    // Only ASCII digits count, and with at most four asked for, the value cannot overflow an int.
    while (n < max && pos < t.size() && t[pos] >= u'0' && t[pos] <= u'9') {
        value = value * 10 + (t[pos].unicode() - u'0');
        ++pos;
        ++n;
    }
    // `pos` stays past the digits read even on -1, so a caller has to give up then.
    return n < min ? -1 : value;
}

bool charAt(QStringView t, qsizetype& pos, char16_t c)
{
    // A mismatch leaves `pos` in place, so another character can be tried at the same spot.
    if (pos >= t.size() || t[pos] != c)
        return false;
    ++pos;
    return true;
}

// The two forms dates take nearly always, read without Qt's general parser:
// "d.M.yyyy" or "yyyy-MM-dd", then " H:mm" or " H:mm:ss" ("T" before the
// time of the stored form too). False for any other text or an invalid date.
bool readCommonDate(QStringView t, QDate& date, QTime& time)
{
    qsizetype pos = 0;
    int y = 0, m = 0, d = 0;
    // The length of the first number tells the forms apart: "2024-03-05" stops at 4 before a
    // hyphen, "5.3.2024" at 1 before a dot.
    const int first = digitsAt(t, pos, 1, 4);
    bool stored = false;
    if (pos == 4 && charAt(t, pos, u'-')) {
        stored = true;
        y = first;
        m = digitsAt(t, pos, 2, 2);
        if (m < 0 || !charAt(t, pos, u'-') || (d = digitsAt(t, pos, 2, 2)) < 0)
            return false;
    } else if (pos <= 2 && first >= 0 && charAt(t, pos, u'.')) {
        d = first;
        m = digitsAt(t, pos, 1, 2);
        if (m < 0 || !charAt(t, pos, u'.') || (y = digitsAt(t, pos, 4, 4)) < 0)
            return false;
    } else {
        return false;
    }
    // The outputs are set before the checks end, so they mean something only when the function
    // returns true.
    date = QDate(y, m, d);
    time = QTime(0, 0);
    if (!date.isValid())
        return false;
    if (pos == t.size())
        return true;
    if (!charAt(t, pos, u' ') && !(stored && charAt(t, pos, u'T')))
        return false;
    const int h = digitsAt(t, pos, stored ? 2 : 1, 2);
    // Minutes are required once an hour is given; seconds stay 0 when the text ends after the
    // minutes, as in "5.3.2024 9:05".
    int min = -1, sec = 0;
    if (h < 0 || !charAt(t, pos, u':') || (min = digitsAt(t, pos, 2, 2)) < 0)
        return false;
    if (pos < t.size() && (!charAt(t, pos, u':') || (sec = digitsAt(t, pos, 2, 2)) < 0))
        return false;
    time = QTime(h, min, sec);
    // Leftover text, such as a fraction of a second, fails, as does an hour of 24.
    return pos == t.size() && time.isValid();
}

// The layout has room for a four-digit year only; the dates passed in come from readCommonDate,
// which reads exactly four year digits.
QString storedText(const QDate& date, const QTime& time)
{
    char16_t text[19];
    const auto put = [&](int at, int value, int width) {
        // Fills from the right and pads with zeros: 7 in width 2 becomes "07".
        for (int i = width - 1; i >= 0; --i, value /= 10)
            text[at + i] = char16_t(u'0' + value % 10);
    };
    put(0, date.year(), 4);
    text[4] = u'-';
    put(5, date.month(), 2);
    text[7] = u'-';
    put(8, date.day(), 2);
    text[10] = u' ';
    put(11, time.hour(), 2);
    text[13] = u':';
    put(14, time.minute(), 2);
    text[16] = u':';
    put(17, time.second(), 2);
    return QString(reinterpret_cast<const QChar*>(text), 19);
}

} // namespace

bool isWholeType(int typeId)
{
    switch (typeId) {
    case QMetaType::Bool:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Long:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
        return true;
    default:
        return false;
    }
}

bool isNumberType(int typeId)
{
    return typeId == QMetaType::Double || typeId == QMetaType::Float;
}

bool isDateType(int typeId)
{
    return typeId == QMetaType::QDateTime || typeId == QMetaType::QDate;
}

// Matching is by substring and the first hit wins. "VARCHAR(50)" is Text; "INTEGER" gets the
// 64-bit range but "INT" the 32-bit one; "BLOB" or no type stays Free.
FieldKindInfo fieldKind(const QString& declaredType)
{
    const QString t = declaredType.toUpper();
    FieldKindInfo info;
    if (t.contains(QStringLiteral("DATE")) || t.contains(QStringLiteral("TIME"))) {
        info.kind = FieldKind::DateTime;
    } else if (t.contains(QStringLiteral("INT"))) {
        info.kind = FieldKind::Whole;
        // INTEGER is SQLite's own 64-bit type, that of its row IDs.
        if (t.contains(QStringLiteral("BIGINT")) || t == QStringLiteral("INTEGER")) {
            info.minWhole = std::numeric_limits<qint64>::min();
            info.maxWhole = std::numeric_limits<qint64>::max();
        } else if (t.contains(QStringLiteral("SMALLINT"))) {
            info.minWhole = std::numeric_limits<qint16>::min();
            info.maxWhole = std::numeric_limits<qint16>::max();
        } else {
            info.minWhole = std::numeric_limits<qint32>::min();
            info.maxWhole = std::numeric_limits<qint32>::max();
        }
    } else if (t.contains(QStringLiteral("CHAR")) || t.contains(QStringLiteral("CLOB"))
               || t.contains(QStringLiteral("TEXT"))) {
        info.kind = FieldKind::Text;
    } else if (t.contains(QStringLiteral("REAL")) || t.contains(QStringLiteral("FLOA"))
               || t.contains(QStringLiteral("DOUB")) || t.contains(QStringLiteral("NUMERIC"))
               || t.contains(QStringLiteral("DECIMAL"))) {
        info.kind = FieldKind::Number;
    }
    return info;
}

QString storedDateText(const QVariant& dateOrDateTime)
{
    return toDateTime(dateOrDateTime).toString(kStoredFormat);
}

QDateTime parseStoredDate(const QString& text)
{
    const QString t = text.trimmed();
    QDate date;
    QTime time;
    // The hyphen test keeps out dotted dates, which readCommonDate would accept too but which are
    // not a stored form.
    if (t.contains(u'-') && readCommonDate(t, date, time))
        return QDateTime(date, time);
    for (QStringView format : {u"yyyy-MM-dd HH:mm:ss", u"yyyy-MM-ddTHH:mm:ss", u"yyyy-MM-dd HH:mm",
                               u"yyyy-MM-dd"}) {
        const QDateTime d = QDateTime::fromString(t, format.toString());
        if (d.isValid())
            return d;
    }
    return QDateTime();
}

QDateTime parseDateText(const QString& text)
{
    const QString t = text.trimmed();
    QDate date;
    QTime time;
    if (readCommonDate(t, date, time))
        return QDateTime(date, time);
    for (QStringView format : {u"d.M.yyyy H:mm:ss", u"d.M.yyyy H:mm", u"d.M.yyyy"}) {
        const QDateTime d = QDateTime::fromString(t, format.toString());
        if (d.isValid())
            return d;
    }
    // Gives an invalid QDateTime when no form fits, which callers test with isValid().
    return parseStoredDate(t);
}

namespace {

// "dd.mm.yyyy", with " H:mm:ss" when the time of day is not midnight.
QString shownText(const QDate& date, const QTime& time)
{
    // The fixed positions below hold four year digits; other years go through Qt, in UTC so that
    // no local clock change shifts the time.
    if (date.year() < 1 || date.year() > 9999) {
        const QDateTime d(date, time, Qt::UTC);
        const QString day = d.toString(QStringLiteral("dd.MM.yyyy"));
        return time == QTime(0, 0) ? day : day + d.toString(QStringLiteral(" H:mm:ss"));
    }
    // Filling with dots sets both date separators at once. 5 March 2024, 9:05:00 takes 18
    // characters, "05.03.2024 9:05:00"; an hour of two digits takes 19.
    QString text(time == QTime(0, 0) ? 10 : time.hour() < 10 ? 18 : 19, u'.');
    const auto put = [&](int at, int value, int width) {
        for (int i = width - 1; i >= 0; --i, value /= 10)
            text[at + i] = QChar(u'0' + value % 10);
    };
    put(0, date.day(), 2);
    put(3, date.month(), 2);
    put(6, date.year(), 4);
    if (text.size() > 10) {
        const int h = time.hour() < 10 ? 1 : 2;
        text[10] = u' ';
        put(11, time.hour(), h);
        text[11 + h] = u':';
        put(12 + h, time.minute(), 2);
        text[14 + h] = u':';
        put(15 + h, time.second(), 2);
    }
    return text;
}

} // namespace

QString dateText(const QDateTime& value)
{
    if (!value.isValid())
        return QString();
    return shownText(value.date(), value.time());
}

QString storedDateAsText(const QVariant& stored)
{
    QDate date;
    QTime time;
    if (stored.typeId() == QMetaType::QString && readCommonDate(stored.toString().trimmed(), date, time))
        return shownText(date, time);
    // Reached for rarer forms and for values that are no text; where no date can be read,
    // fromStored returns them unchanged.
    return valueText(fromStored(stored, FieldKindInfo{FieldKind::DateTime}));
}

QString valueText(const QVariant& value)
{
    if (!value.isValid() || value.isNull())
        return QString();
    const int type = value.typeId();
    if (type == QMetaType::Bool)
        return value.toBool() ? QStringLiteral("True") : QStringLiteral("False");
    if (isNumberType(type))
        return numberText(value.toDouble());
    if (isDateType(type))
        return dateText(toDateTime(value));
    return value.toString();
}

QVariant toStored(const QVariant& value, const FieldKindInfo& kind)
{
    if (!value.isValid() || value.isNull())
        return QVariant();
    // SQLite keeps an infinity and turns NaN into Null: neither is written.
    if (isNumberType(value.typeId()) && !std::isfinite(value.toDouble()))
        throw OverflowError();
    switch (kind.kind) {
    case FieldKind::Whole:
        // True is stored as -1, and a text such as "12" is parsed first.
        return QVariant(qlonglong(wholeOf(value, kind)));
    case FieldKind::Number:
        return QVariant(numberOf(value));
    case FieldKind::Text:
        return QVariant(valueText(value));
    case FieldKind::DateTime: {
        QDateTime d;
        if (isDateType(value.typeId())) {
            d = toDateTime(value);
        } else if (value.typeId() == QMetaType::QString) {
            // A text of the common forms is stored without a local date and time made of it.
            QDate date;
            QTime time;
            if (readCommonDate(value.toString().trimmed(), date, time))
                return QVariant(storedText(date, time));
            d = parseDateText(value.toString());
        }
        // The empty text and plain numbers leave `d` invalid, so a date column refuses them.
        if (!d.isValid())
            throw conversionError();
        return QVariant(storedDateText(d));
    }
    case FieldKind::Free:
        break;
    }
    // A Free column takes the value as it is, except that dates and truth values get their stored
    // forms.
    if (isDateType(value.typeId()))
        return QVariant(storedDateText(value));
    if (value.typeId() == QMetaType::Bool)
        return QVariant(qlonglong(value.toBool() ? -1 : 0));
    return value;
}

QVariant fromStored(const QVariant& stored, const FieldKindInfo& kind)
{
    if (!stored.isValid() || stored.isNull())
        return QVariant();
    switch (kind.kind) {
    case FieldKind::Whole:
        if (stored.typeId() == QMetaType::LongLong) {
            const qlonglong v = stored.toLongLong();
            // Narrowing to int happens only within 32 bits: 5 becomes an int, 3000000000 stays a
            // qlonglong.
            if (v >= std::numeric_limits<qint32>::min() && v <= std::numeric_limits<qint32>::max())
                return QVariant(int(v));
        }
        return stored;
    case FieldKind::Number:
        // A NUMERIC column keeps 5.0 as the integer 5; callers still get a double.
        if (stored.typeId() == QMetaType::LongLong)
            return QVariant(stored.toDouble());
        return stored;
    case FieldKind::DateTime:
        if (stored.typeId() == QMetaType::QString) {
            const QDateTime d = parseStoredDate(stored.toString());
            if (d.isValid())
                return QVariant(d);
        }
        // A text that is no date stays readable as it stands instead of raising an error.
        return stored;
    case FieldKind::Text:
        // Bytes pass unchanged; a number such as 5 in a text column becomes "5".
        if (stored.typeId() != QMetaType::QString && stored.typeId() != QMetaType::QByteArray)
            return QVariant(valueText(stored));
        return stored;
    case FieldKind::Free:
        break;
    }
    return stored;
}
