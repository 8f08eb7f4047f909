#include "data/collation.h"

#include <QChar>
#include <QStringDecoder>
#include <QVarLengthArray>

#include <sqlite3.h>

#include <cstring>
#include <optional>

namespace {

// The UTF-8 text decoded as QString::fromUtf8 decodes it, into a buffer of
// the stack for the usual short names.
class Decoded {
public:
    Decoded(const void* utf8, int size)
    {
        QStringDecoder decoder(QStringDecoder::Utf8,
                               QStringDecoder::Flag::Stateless);
        units_.resize(decoder.requiredSpace(size));
        const QChar* end = decoder.appendToBuffer(units_.data(), QByteArrayView(static_cast<const char*>(utf8), size));
        view_ = QStringView(units_.data(), end - units_.data());
    }
    QStringView view() const { return view_; }

private:
    QVarLengthArray<QChar, 256> units_;
    QStringView view_;
};

// The next character of UTF-8 text below U+D800, where a single UTF-16 unit
// holds it; 0xFFFFFFFF for anything else (a broken sequence, a character
// from U+D800 on), which the full comparison then reads.
constexpr char32_t kOther = 0xFFFFFFFF;

char32_t nextSimple(const unsigned char*& p, const unsigned char* end)
{
    const unsigned char lead = *p;
    if (lead < 0x80) {
        ++p;
        return lead;
    }
    if ((lead & 0xE0) == 0xC0 && end - p >= 2 && (p[1] & 0xC0) == 0x80) {
        const char32_t c = char32_t(lead & 0x1F) << 6 | (p[1] & 0x3F);
        if (c < 0x80)
            return kOther;
        p += 2;
        return c;
    }
    if ((lead & 0xF0) == 0xE0 && end - p >= 3 && (p[1] & 0xC0) == 0x80 && (p[2] & 0xC0) == 0x80) {
        const char32_t c = char32_t(lead & 0x0F) << 12 | char32_t(p[1] & 0x3F) << 6 | (p[2] & 0x3F);
        if (c < 0x800 || c >= 0xD800)
            return kOther;
        p += 3;
        return c;
    }
    return kOther;
}

// The comparison of the folded characters one by one while both texts hold
// only such simple characters: the same order as the full comparison,
// without decoding the texts first. nullopt where the full one must decide.
std::optional<int> compareSimple(int leftSize, const void* left, int rightSize, const void* right)
{
    auto* l = static_cast<const unsigned char*>(left);
    auto* r = static_cast<const unsigned char*>(right);
    const unsigned char* lend = l + leftSize;
    const unsigned char* rend = r + rightSize;
    while (l < lend && r < rend) {
        const char32_t a = nextSimple(l, lend);
        const char32_t b = nextSimple(r, rend);
        if (a == kOther || b == kOther)
            return std::nullopt;
        if (a != b) {
            const char32_t fa = QChar::toCaseFolded(a);
            const char32_t fb = QChar::toCaseFolded(b);
            if (fa >= 0xD800 || fb >= 0xD800)
                return std::nullopt;
            if (fa != fb)
                return fa < fb ? -1 : 1;
        }
    }
    if (l == lend && r == rend)
        return 0;
    return l == lend ? -1 : 1;
}

int compareNames(void*, int leftSize, const void* left, int rightSize, const void* right)
{
    if (leftSize == rightSize && std::memcmp(left, right, size_t(leftSize)) == 0)
        return 0;
    if (const std::optional<int> c = compareSimple(leftSize, left, rightSize, right))
        return *c;
    const int c = Decoded(left, leftSize).view().compare(Decoded(right, rightSize).view(), Qt::CaseInsensitive);
    return c < 0 ? -1 : (c > 0 ? 1 : 0);
}

} // namespace

bool registerNameCollation(sqlite3* db)
{
    const QByteArray name = kNameCollation.toUtf8();
    return sqlite3_create_collation(db, name.constData(), SQLITE_UTF8, nullptr, compareNames)
           == SQLITE_OK;
}
