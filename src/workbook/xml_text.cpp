/*
 * Converts cell values between their in-memory form and the text stored in the XML. Encoding and
 * decoding of texts are a pair: whatever the first escapes, the second must turn back into the
 * same UTF-16 unit. Numbers go through the charconv functions, which ignore the locale, so the
 * decimal separator is a point everywhere.
 */
#include "workbook/xml_text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>

namespace {

bool forbiddenInXml(char16_t u)
{
    // Carriage return is caught here too: an XML parser would turn a raw one into a line feed.
    return (u < 0x20 && u != '\t' && u != '\n') || u == 0xFFFE || u == 0xFFFF;
}

int hexValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

} // namespace

std::string encodeCellText(const QString& text)
{
    const bool plain = std::none_of(text.begin(), text.end(), [](QChar ch) {
        const char16_t u = ch.unicode();
        return forbiddenInXml(u) || u == '_' || QChar::isSurrogate(u);
    });
    if (plain)
        return text.toStdString();
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t u = text[i].unicode();
        const bool loneSurrogate =
            (QChar::isHighSurrogate(u)
             && (i + 1 >= text.size() || !QChar::isLowSurrogate(text[i + 1].unicode())))
            || (QChar::isLowSurrogate(u) && (i == 0 || !QChar::isHighSurrogate(text[i - 1].unicode())));
        if (forbiddenInXml(u) || loneSurrogate) {
            // A carriage return becomes _x000D_; toUpper covers just the digits, so the x stays
            // lower case as the decoder expects.
            out += QStringLiteral("_x") + QStringLiteral("%1").arg(int(u), 4, 16, QChar(u'0')).toUpper() + u'_';
        } else if (u == '_' && i + 1 < text.size() && text[i + 1] == u'x') {
            // The text _x41 is stored as _x005F_x41; an underscore not followed by x needs no
            // escape.
            out += QStringLiteral("_x005F_");
        } else {
            out += text[i];
        }
    }
    return out.toStdString();
}

QString decodeCellText(const char* stored)
{
    const std::size_t n = std::strlen(stored);
    std::string bytes;
    bytes.reserve(n);
    QString result;
    for (std::size_t i = 0; i < n; ++i) {
        if (stored[i] == '_' && i + 6 < n && stored[i + 1] == 'x' && stored[i + 6] == '_') {
            int code = 0;
            bool hex = true;
            for (std::size_t k = 2; k < 6; ++k) {
                const int h = hexValue(stored[i + k]);
                hex = hex && h >= 0;
                code = code * 16 + h;
            }
            if (hex) {
                // Pending bytes are UTF-8 while an escape is one UTF-16 unit, so they are
                // converted first to keep the order. Two escaped surrogate halves in a row join
                // into one character in result.
                result += QString::fromUtf8(bytes);
                bytes.clear();
                result += QChar(char16_t(code));
                i += 6;
                continue;
            }
        }
        bytes += stored[i];
    }
    return result + QString::fromUtf8(bytes);
}

std::string numberXml(double value)
{
    char buf[64];
    const auto r = std::to_chars(buf, buf + sizeof buf, value);
    return std::string(buf, r.ptr);
}

std::optional<double> parseNumberXml(const char* text)
{
    const char* end = text + std::strlen(text);
    double v = 0;
    const auto r = std::from_chars(text, end, v);
    // The whole text must be a number: an empty text, "12abc", a leading blank or plus sign, and
    // "inf" or "nan" all give nullopt.
    if (r.ec != std::errc() || r.ptr != end || !std::isfinite(v))
        return std::nullopt;
    return v;
}

std::optional<QString> literalFormulaText(const QString& formula)
{
    QString body = formula.trimmed();
    if (body.startsWith(u'='))
        body = body.mid(1).trimmed();
    // The size check matters for a lone quote, which both starts and ends the body.
    if (body.size() < 2 || !body.startsWith(u'"') || !body.endsWith(u'"'))
        return std::nullopt;
    QString value;
    for (qsizetype i = 1; i < body.size() - 1; ++i) {
        if (body[i] == u'"') {
            // A quote inside must be doubled: "a""b" gives a"b, while "a"&"b" is rejected at the
            // quote after a, since & follows it.
            if (i + 1 >= body.size() - 1 || body[i + 1] != u'"')
                return std::nullopt;
            ++i;
        }
        value += body[i];
    }
    return value;
}
