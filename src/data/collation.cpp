#include "data/collation.h"

#include <QStringDecoder>
#include <QVarLengthArray>

#include <sqlite3.h>

#include <cstring>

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

int compareNames(void*, int leftSize, const void* left, int rightSize, const void* right)
{
    if (leftSize == rightSize && std::memcmp(left, right, size_t(leftSize)) == 0)
        return 0;
    const int c = Decoded(left, leftSize).view().compare(Decoded(right, rightSize).view(), Qt::CaseInsensitive);
    return c < 0 ? -1 : (c > 0 ? 1 : 0);
}

} // namespace

bool Register_Name_Collation(sqlite3* db)
{
    const QByteArray name = kNameCollation.toUtf8();
    return sqlite3_create_collation(db, name.constData(), SQLITE_UTF8, nullptr, compareNames)
           == SQLITE_OK;
}
