/*
 * Turns text into groups of four decimal digits and back. Get_Str maps a character to its code
 * page byte, adds the offset and pads the sum; decode, run by Set_Str, subtracts the offset and
 * looks the byte up again. Both directions share one table, built on first use, and one
 * process-wide offset, so a text must be decoded under the offset that encoded it: "0165" is "A"
 * at offset 100 but "@" at 101.
 */
#include "common/recipe_codec.h"

#include "common/errors.h"
#include "common/messages.h"
#include "common/numbers.h"
#include "common/tree_keys.h"

#include <QHash>
#include <QStringView>
#include <QTextCodec>

#include <array>

namespace {

constexpr int kMaxPlainLength = 32766;
// Counts digits, not characters: 8191 characters encode to 32764 digits and can be read back,
// while 8192 give 32768 and are refused.
constexpr int kMaxEncodedLength = 32765;
constexpr uchar kUnmapped = '?';

int& offset()
{
    static int value = kDefaultCodecOffset;
    return value;
}

// Windows-1251 in both directions; code 0x98, unassigned, is U+0098.
struct CodePage {
    std::array<char32_t, 256> toUnicode{};
    QHash<char32_t, uchar> fromUnicode;

    CodePage()
    {
        QTextCodec* codec = QTextCodec::codecForName("windows-1251");
        if (!codec)
            throw AppError(0, QStringLiteral("Нет кодировки Windows-1251"));
        for (int code = 0; code < 256; ++code) {
            const char byte = static_cast<char>(code);
            const QString ch = codec->toUnicode(&byte, 1);
            toUnicode[static_cast<size_t>(code)] = ch.size() == 1 ? ch[0].unicode() : char32_t(code);
        }
        // Must come before the loop below, which builds the inverse from this table, so that 0x98
        // maps both ways whatever the codec returned for it.
        toUnicode[0x98] = 0x98;
        for (int code = 0; code < 256; ++code)
            fromUnicode.insert(toUnicode[static_cast<size_t>(code)], static_cast<uchar>(code));
    }
};

const CodePage& codePage()
{
    // If the constructor throws, the static stays uninitialised and the next call tries again.
    static const CodePage page;
    return page;
}

// Error numbers the question shows.
constexpr int kOverflow = 6;
constexpr int kBadCode = 5;

// A group of plain digits read directly; -1 when it holds anything else.
int digitsValue(QStringView group)
{
    // decode passes at most four characters, so the value cannot overflow an int.
    int value = 0;
    for (const QChar c : group) {
        if (c < u'0' || c > u'9')
            return -1;
        value = value * 10 + (c.unicode() - u'0');
    }
    return value;
}

// Decodes into text; 0, or the number of the error that stopped it.
int decode(const QString& encoded, QString& text)
{
    if (encoded.size() > kMaxEncodedLength)
        return kOverflow;
    const CodePage& page = codePage();
    // One character a group, written in place; a character beyond the BMP takes two.
    text.resize((encoded.size() + 2) / 4);
    QChar* out = text.data();
    qsizetype written = 0;
    const auto* digits = reinterpret_cast<const char16_t*>(encoded.constData());
    const qsizetype size = encoded.size();
    const auto digit = [](char16_t c) { return c >= u'0' && c <= u'9'; };
    const int codeOffset = offset();
    // The bound size - 1 demands at least two characters for a group, which gives the (size + 2) /
    // 4 groups reserved above: 5 characters make 1, 6 make 2.
    for (qsizetype start = 0; start < size - 1; start += 4) {
        qint32 value = -1;
        if (start + 4 <= size) {
            const char16_t* g = digits + start;
            if (digit(g[0]) && digit(g[1]) && digit(g[2]) && digit(g[3]))
                value = (g[0] - u'0') * 1000 + (g[1] - u'0') * 100 + (g[2] - u'0') * 10 + (g[3] - u'0');
        }
        if (value < 0) {
            const QStringView group = QStringView(encoded).mid(start, 4);
            value = digitsValue(group);
            if (value < 0) {
                try {
                    // Takes what the number rules allow beyond plain digits: "+165" gives 165,
                    // while "01x5" ends with ConversionError's number and "9E99" with
                    // OverflowError's.
                    value = toWhole(group.toString());
                } catch (const AppError& e) {
                    return e.number();
                }
            }
        }
        const qint64 code = qint64(value) - codeOffset;
        // Keeps the table index in range; at offset 100 only the values 100 to 355 pass.
        if (code < 0 || code > 255)
            return kBadCode;
        const char32_t ch = page.toUnicode[static_cast<size_t>(code)];
        if (ch < 0x10000 && !QChar::isSurrogate(ch) && written < text.size()) {
            out[written++] = QChar(char16_t(ch));
            continue;
        }
        text.truncate(written);
        text += QString::fromUcs4(&ch, 1);
        written = text.size();
        text.resize(written + (encoded.size() - 1 - start + 2) / 4);
        out = text.data();
    }
    text.truncate(written);
    return 0;
}

} // namespace

int Codec_Offset()
{
    return offset();
}

void setCodecOffset(int value)
{
    offset() = value;
}

void resetCodecOffset()
{
    offset() = kDefaultCodecOffset;
}

QString Get_Str(const QString& text)
{
    if (text.size() > kMaxPlainLength)
        throw OverflowError();
    const CodePage& page = codePage();
    QString encoded;
    encoded.reserve(text.size() * 4);
    for (const char32_t ch : text.toUcs4()) {
        // "?" is code 63, so at offset 100 an unmapped character is stored as "0163".
        const qint64 value = qint64(page.fromUnicode.value(ch, kUnmapped)) + offset();
        if (value >= 0 && value <= 9999) {
            // Str4's four digits, written in place.
            for (qint64 unit = 1000; unit > 0; unit /= 10)
                encoded += QChar(char16_t(u'0' + value / unit % 10));
            continue;
        }
        const QString group = Str4(value);
        if (group.isEmpty())
            throw ShownFailure();
        encoded += group;
    }
    return encoded;
}

QString Set_Str(const QString& encoded)
{
    QString text;
    // After an error text holds only a partial result and is not returned. A missing codec is
    // thrown outside decode's try block, so it passes by the question below.
    const int error = decode(encoded, text);
    if (error == 0)
        return text;
    const QString question =
        QStringLiteral("Внутренняя ошибка\nПродолжить?\nSet_Str\n") + QString::number(error);
    if (msgBox(question, MsgButtons::YesNo, MsgIcon::Critical) == MsgAnswer::No)
        throw OperationCancelled();
    return {};
}
