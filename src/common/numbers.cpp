#include "common/numbers.h"

#include "common/errors.h"

#include <QRegularExpression>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <vector>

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
    s.replace(u',', u'.');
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
    s.replace(u'.', u',');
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
    if (t.compare(QStringLiteral("true"), Qt::CaseInsensitive) == 0)
        return true;
    if (t.compare(QStringLiteral("false"), Qt::CaseInsensitive) == 0)
        return false;
    return toNumber(text) != 0.0;
}

QString numberText(double value)
{
    if (value == 0.0)
        return QStringLiteral("0");
    QString s = QString::number(value, 'g', 15);
    s.replace(u'e', u'E');
    s.replace(u'.', u',');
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
    const qsizetype ePos = e.indexOf(u'e');
    Decimal d;
    d.digits = e.left(ePos).remove(u'.');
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
        const bool up = digits.at(keep) >= u'5';
        digits.truncate(keep);
        if (up) {
            int i = int(digits.size()) - 1;
            for (; i >= 0; --i) {
                if (digits.at(i) == u'9') {
                    digits[i] = u'0';
                } else {
                    digits[i] = QChar(digits.at(i).unicode() + 1);
                    break;
                }
            }
            if (i < 0) {
                digits.prepend(u'1');
                ++point;
            }
        }
    }
    // Lay the digits out around the point.
    if (point > 0) {
        QString w = digits.left(point);
        while (w.size() < point)
            w.append(u'0');
        whole = w;
        fraction = digits.mid(point);
    } else {
        whole.clear();
        fraction = QString(-point, u'0') + digits;
    }
    while (fraction.size() < decimals)
        fraction.append(u'0');
    fraction.truncate(decimals);
    // Drop leading zeros of the whole part.
    qsizetype lead = 0;
    while (lead < whole.size() && whole.at(lead) == u'0')
        ++lead;
    whole.remove(0, lead);
}

} // namespace

namespace {

// A pattern read: digit places, the decimal point and literal texts in order.
struct NumberPattern {
    enum class Kind { Digit, OptionalDigit, Point, Literal };
    struct Token {
        Kind kind;
        QString text; // of a literal
    };
    std::vector<Token> tokens;
    bool grouping = false;
    int shift = 0; // powers of ten: +2 per "%", −3 per scaling comma
};

using Kind = NumberPattern::Kind;

bool isDigitPlace(Kind k)
{
    return k == Kind::Digit || k == Kind::OptionalDigit;
}

// nullopt for what the layout cannot show: no digit place, sections (";"),
// an exponent ("E+", "E-"), an unclosed quote or a trailing backslash.
std::optional<NumberPattern> readPattern(QStringView pattern)
{
    struct Raw {
        Kind kind;
        QString text;
        bool comma = false;
        bool percent = false;
    };
    std::vector<Raw> raw;
    bool point = false;
    for (qsizetype i = 0; i < pattern.size(); ++i) {
        const QChar c = pattern[i];
        if (c == u'"') {
            const qsizetype close = pattern.indexOf(u'"', i + 1);
            if (close < 0)
                return std::nullopt;
            raw.push_back({Kind::Literal, pattern.mid(i + 1, close - i - 1).toString()});
            i = close;
        } else if (c == u'\\') {
            if (++i == pattern.size())
                return std::nullopt;
            raw.push_back({Kind::Literal, QString(pattern[i])});
        } else if (c == u'0') {
            raw.push_back({Kind::Digit, {}});
        } else if (c == u'#') {
            raw.push_back({Kind::OptionalDigit, {}});
        } else if (c == u'.' && !point) {
            point = true;
            raw.push_back({Kind::Point, {}});
        } else if (c == u',' && !point) {
            raw.push_back({Kind::Literal, QStringLiteral(","), true});
        } else if (c == u'%') {
            raw.push_back({Kind::Literal, QStringLiteral("%"), false, true});
        } else if (c == u';') {
            return std::nullopt;
        } else if ((c == u'E' || c == u'e') && i + 1 < pattern.size()
                   && (pattern[i + 1] == u'+' || pattern[i + 1] == u'-')) {
            return std::nullopt;
        } else {
            raw.push_back({Kind::Literal, QString(c)});
        }
    }
    NumberPattern p;
    // A comma between digit places of the whole part groups by thousands; after
    // the last of them it divides by a thousand; elsewhere it stands as it is.
    for (size_t i = 0; i < raw.size(); ++i) {
        if (raw[i].comma) {
            bool before = false;
            bool after = false;
            for (size_t j = 0; j < i; ++j)
                before = before || isDigitPlace(raw[j].kind);
            for (size_t j = i + 1; j < raw.size() && raw[j].kind != Kind::Point; ++j)
                after = after || isDigitPlace(raw[j].kind);
            if (before && after) {
                p.grouping = true;
                continue;
            }
            if (before) {
                p.shift -= 3;
                continue;
            }
        } else if (raw[i].percent) {
            p.shift += 2;
        }
        p.tokens.push_back({raw[i].kind, raw[i].text});
    }
    if (std::none_of(p.tokens.begin(), p.tokens.end(), [](const NumberPattern::Token& t) {
            return isDigitPlace(t.kind);
        }))
        return std::nullopt;
    return p;
}

QString layOut(double value, const NumberPattern& p)
{
    // The digit places of the whole part and of the fraction.
    int wholePlaces = 0;
    int forcedWhole = 0; // from the first '0' of the whole part to its end
    std::vector<Kind> fractionPlaces;
    bool afterPoint = false;
    for (const auto& t : p.tokens) {
        if (t.kind == Kind::Point) {
            afterPoint = true;
        } else if (isDigitPlace(t.kind)) {
            if (afterPoint) {
                fractionPlaces.push_back(t.kind);
            } else {
                ++wholePlaces;
                if (t.kind == Kind::Digit && forcedWhole == 0)
                    forcedWhole = 1;
                else if (forcedWhole > 0)
                    ++forcedWhole;
            }
        }
    }
    const int decimals = int(fractionPlaces.size());

    requireFinite(value); // an infinity is never shown as 0
    QString whole;
    QString fraction;
    if (value != 0.0) {
        Decimal d = toDecimal(value);
        d.point += p.shift; // exact: the decimal digits move, not the binary value
        roundDecimal(d, decimals, whole, fraction);
    } else {
        fraction = QString(decimals, u'0');
    }
    while (!fraction.isEmpty() && fraction.endsWith(u'0')
           && fractionPlaces[size_t(fraction.size() - 1)] == Kind::OptionalDigit)
        fraction.chop(1);
    if (whole.size() < forcedWhole)
        whole = QString(forcedWhole - whole.size(), u'0') + whole;

    const auto nonZero = [](const QString& s) {
        return std::any_of(s.begin(), s.end(), [](QChar c) { return c != u'0'; });
    };
    const bool isZero = !nonZero(whole) && !nonZero(fraction);
    QString out = (value < 0 && !isZero) ? QStringLiteral("-") : QString();

    // The first whole place takes the digits beyond the places; each place
    // after it one digit, counted from the right.
    int wholePlace = 0;
    int fractionPlace = 0;
    const auto putWhole = [&](qsizetype from, qsizetype to) {
        for (qsizetype k = from; k < to; ++k) {
            out += whole[k];
            const qsizetype fromRight = whole.size() - 1 - k;
            if (p.grouping && fromRight > 0 && fromRight % 3 == 0)
                out += kDigitGroupSeparator;
        }
    };
    for (const auto& t : p.tokens) {
        if (t.kind == Kind::Literal) {
            out += t.text;
        } else if (t.kind == Kind::Point) {
            out += u','; // the separator stands even with no decimals ("15,")
        } else if (fractionPlace < decimals && wholePlace == wholePlaces) {
            if (fractionPlace < fraction.size())
                out += fraction[fractionPlace];
            ++fractionPlace;
        } else {
            const qsizetype end = whole.size() - (wholePlaces - 1 - wholePlace);
            const qsizetype begin = wholePlace == 0 ? 0 : end - 1;
            if (end > 0)
                putWhole(std::max<qsizetype>(begin, 0), end);
            ++wholePlace;
        }
    }
    return out;
}

} // namespace

QString formatNumber(double value, QStringView pattern)
{
    const std::optional<NumberPattern> p = readPattern(pattern);
    return p ? layOut(value, *p) : numberText(value);
}

std::optional<QString> formatByPattern(double value, const QString& pattern)
{
    if (pattern.isEmpty() || pattern.compare(QStringLiteral("General Number"), Qt::CaseInsensitive) == 0)
        return numberText(value);
    const std::pair<QStringView, QStringView> named[] = {
        {u"Fixed", u"0.00"}, {u"Standard", u"#,##0.00"}, {u"Percent", u"0.00%"}};
    for (const auto& [name, layout] : named) {
        if (pattern.compare(name, Qt::CaseInsensitive) == 0)
            return formatNumber(value, layout);
    }
    const std::optional<NumberPattern> p = readPattern(pattern);
    if (!p)
        return std::nullopt;
    return layOut(value, *p);
}
