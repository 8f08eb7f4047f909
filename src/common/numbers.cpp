#include "common/numbers.h"

#include "common/errors.h"

#include <QRegularExpression>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

namespace {

// A decimal of at most 15 digits with a sign and a comma, as the general
// pattern reads it, converted exactly (correctly rounded, as Qt converts);
// nullopt for any other text, which the general pattern then reads.
std::optional<double> shortDecimal(const QString& text)
{
    if (text.isEmpty() || text.size() > 17)
        return std::nullopt;
    char buffer[20];
    int length = 0;
    int digits = 0;
    bool comma = false;
    bool negative = false;
    qsizetype i = 0;
    if (text[0] == u'+' || text[0] == u'-') {
        negative = text[0] == u'-';
        ++i;
    }
    for (; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        if (c >= u'0' && c <= u'9') {
            buffer[length++] = char(c);
            ++digits;
        } else if (c == u',' && !comma) {
            comma = true;
            buffer[length++] = '.';
        } else {
            return std::nullopt;
        }
    }
    if (digits == 0 || digits > 15)
        return std::nullopt;
    double v = 0;
    const auto [end, error] = std::from_chars(buffer, buffer + length, v);
    if (error != std::errc() || end != buffer + length || (negative && v == 0))
        return std::nullopt; // a negative zero keeps the general reading
    return negative ? -v : v;
}

} // namespace

std::optional<double> parseNumber(const QString& text)
{
    // Short decimals, the commonest texts, are read without the general pattern.
    if (const std::optional<double> v = shortDecimal(text))
        return v;
    static const QRegularExpression re(
        QStringLiteral(R"(^\s*([+-]?(?:\d+(?:,\d*)?|,\d+)(?:[eE][+-]?\d+)?)\s*$)"));
    const auto m = re.match(text);
    if (!m.hasMatch())
        return std::nullopt;
    QString s = m.captured(1);
    s.replace(',', '.');
    bool ok = false;
    const double v = s.toDouble(&ok);
    if (!ok || !std::isfinite(v))
        return std::nullopt;
    return v;
}

double toNumber(const QString& text)
{
    if (auto v = parseNumber(text))
        return *v;
    throw ConversionError(text);
}

double toRecipeNumber(const QString& text)
{
    QString s = text;
    s.replace('.', ',');
    return toNumber(s);
}

double requireFinite(double value)
{
    if (!std::isfinite(value))
        throw OverflowError();
    return value;
}

qint32 toWhole(double value)
{
    const double r = std::nearbyint(value); // default rounding mode: half to even
    if (!std::isfinite(r) || r < std::numeric_limits<qint32>::min()
        || r > std::numeric_limits<qint32>::max())
        throw OverflowError();
    return static_cast<qint32>(r);
}

qint64 toWhole64(double value)
{
    const double r = std::nearbyint(value);
    // 2^63 is exact as a double; every double below it converts.
    if (!std::isfinite(r) || r < -9223372036854775808.0 || r >= 9223372036854775808.0)
        throw OverflowError();
    return static_cast<qint64>(r);
}

qint32 toWhole(const QString& text)
{
    return toWhole(toNumber(text));
}

std::optional<qint32> parseWhole(const QString& text)
{
    const auto value = parseNumber(text);
    if (!value)
        return std::nullopt;
    const double r = std::nearbyint(*value);
    if (!std::isfinite(r) || r < std::numeric_limits<qint32>::min()
        || r > std::numeric_limits<qint32>::max())
        return std::nullopt;
    return static_cast<qint32>(r);
}

bool toBoolean(const QString& text)
{
    const QString t = text.trimmed();
    if (t.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0)
        return true;
    if (t.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0)
        return false;
    return toNumber(text) != 0.0;
}

QString numberText(double value)
{
    if (value == 0.0)
        return QStringLiteral("0");
    QString s = QString::number(value, 'g', 15);
    s.replace('e', 'E');
    s.replace('.', ',');
    return s;
}

namespace {

// Decimal digits of |value| to 15 significant digits and the power of ten of
// the first digit: value ≈ 0.d1d2d3… × 10^(point).
struct Decimal {
    QString digits;
    int point = 0;
};

Decimal toDecimal(double value)
{
    const QString e = QString::number(std::fabs(value), 'e', 14); // d.dddddddddddddde±XX
    const qsizetype ePos = e.indexOf('e');
    Decimal d;
    d.digits = e.left(ePos).remove('.');
    d.point = e.mid(ePos + 1).toInt() + 1;
    return d;
}

// Rounds to `decimals` places, halves away from zero; returns whole and fraction digits.
void roundDecimal(const Decimal& d, int decimals, QString& whole, QString& fraction)
{
    // Digits kept: everything before the point plus `decimals` after it.
    const int keep = d.point + decimals;
    QString digits = d.digits;
    int point = d.point;
    if (keep < 0) {
        digits.clear();
    } else if (keep < digits.size()) {
        const bool up = digits.at(keep) >= '5';
        digits.truncate(keep);
        if (up) {
            int i = int(digits.size()) - 1;
            for (; i >= 0; --i) {
                if (digits.at(i) == '9') {
                    digits[i] = '0';
                } else {
                    digits[i] = QChar(digits.at(i).unicode() + 1);
                    break;
                }
            }
            if (i < 0) {
                digits.prepend('1');
                ++point;
            }
        }
    }
    // Lay the digits out around the point.
    if (point > 0) {
        QString w = digits.left(point);
        while (w.size() < point)
            w.append('0');
        whole = w;
        fraction = digits.mid(point);
    } else {
        whole.clear();
        fraction = QString(-point, '0') + digits;
    }
    while (fraction.size() < decimals)
        fraction.append('0');
    fraction.truncate(decimals);
    // Drop leading zeros of the whole part.
    qsizetype lead = 0;
    while (lead < whole.size() && whole.at(lead) == '0')
        ++lead;
    whole.remove(0, lead);
}

} // namespace

QString formatNumber(double value, QStringView pattern)
{
    const qsizetype dot = pattern.indexOf('.');
    const QStringView intPart = dot < 0 ? pattern : pattern.left(dot);
    const QStringView fracPart = dot < 0 ? QStringView() : pattern.mid(dot + 1);
    const int minDecimals = int(fracPart.count('0'));
    const int maxDecimals = int(fracPart.size());
    const bool wholeDigitRequired = intPart.contains('0');

    QString whole;
    QString fraction;
    if (value != 0.0 && std::isfinite(value))
        roundDecimal(toDecimal(value), maxDecimals, whole, fraction);
    else
        fraction = QString(maxDecimals, '0');

    while (fraction.size() > minDecimals && fraction.endsWith('0'))
        fraction.chop(1);
    if (whole.isEmpty() && wholeDigitRequired)
        whole = QStringLiteral("0");

    const auto nonZero = [](const QString& s) {
        return std::any_of(s.begin(), s.end(), [](QChar c) { return c != '0'; });
    };
    const bool isZero = !nonZero(whole) && !nonZero(fraction);
    QString out = (value < 0 && !isZero) ? QStringLiteral("-") : QString();
    out += whole;
    if (dot >= 0)
        out += ',' + fraction; // the separator stands even with no decimals ("15,")
    return out;
}
