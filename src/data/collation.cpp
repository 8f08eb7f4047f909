#include "data/collation.h"

#include <sqlite3.h>

#include <cstring>

namespace {

int compareNames(void*, int leftSize, const void* left, int rightSize, const void* right)
{
    if (leftSize == rightSize && std::memcmp(left, right, size_t(leftSize)) == 0)
        return 0;
    const QString a = QString::fromUtf8(static_cast<const char*>(left), leftSize);
    const QString b = QString::fromUtf8(static_cast<const char*>(right), rightSize);
    const int c = a.compare(b, Qt::CaseInsensitive);
    return c < 0 ? -1 : (c > 0 ? 1 : 0);
}

} // namespace

bool Register_Name_Collation(sqlite3* db)
{
    const QByteArray name = kNameCollation.toUtf8();
    return sqlite3_create_collation(db, name.constData(), SQLITE_UTF8, nullptr, compareNames)
           == SQLITE_OK;
}
