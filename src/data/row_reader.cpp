/*
 * Steps a prepared query row by row and converts the stored values of its current row on demand.
 * The constructor takes the statement from the connection's cache and fixes each column's name and
 * kind; next() moves the statement, and the reading methods look at the row it stands on. field()
 * is the general path and keeps one converted field per column, while number(), text() and value()
 * try a shortcut first and fall back to it.
 */
#include "data/row_reader.h"

#include "data/connection_table.h"
#include "data/statement_cache.h"

#include <sqlite3.h>

#include <cmath>
#include <cstring>
#include <string_view>

namespace {

// The bytes of a text or blob value.
std::string_view bytesOf(sqlite3_value* value, int type)
{
    // The pointer is fetched before the size, because fetching text may convert the value and
    // change its byte count. The view borrows the engine's memory, so it must not outlive the
    // current row.
    const void* data = type == SQLITE_TEXT ? static_cast<const void*>(sqlite3_value_text(value))
                                           : sqlite3_value_blob(value);
    const size_t size = size_t(sqlite3_value_bytes(value));
    return size == 0 ? std::string_view() : std::string_view(static_cast<const char*>(data), size);
}

} // namespace

RowReader::RowReader(const QString& sql, const QVariantList& values)
{
    Base_Connection* c = currentConnection();
    if (!c)
        throw AppError(91, QStringLiteral("Переменная объекта не задана"));
    statements_ = c->statements;
    // Drops statements prepared before a change of design, as a query does.
    statements_->checkDesign();
    statements_->endCheck();
    query_ = statements_->take(sql);
    query_.bind(values);
    for (int i = 0; i < query_.columnCount(); ++i) {
        names_ << query_.columnName(i);
        kinds_ << fieldKind(query_.columnDeclType(i));
    }
    kept_.resize(size_t(names_.size()));
    texts_.resize(kept_.size());
}

bool RowReader::next()
{
    // A step past the end would start the query again.
    if (done_)
        return false;
    done_ = true;
    const bool row = query_.step(); // after an error the reading has ended too
    done_ = !row;
    return row;
}

int RowReader::column(const QString& name) const
{
    const QString folded = name.toCaseFolded();
    for (int i = 0; i < names_.size(); ++i) {
        // With duplicate names, or names differing only by case, the leftmost column wins.
        if (names_[i].toCaseFolded() == folded)
            return i;
    }
    return -1;
}

const Field& RowReader::field(int column) const
{
    Kept& k = kept_.at(size_t(column));
    sqlite3_value* value = sqlite3_column_value(query_.handle(), column);
    // A fresh column has type -1, which matches no engine type, so its first value is converted. A
    // second call on the same row compares equal and sets the flag too. The shortcuts of the other
    // readers do not touch this state.
    k.repeated = sameAsKept(k, value);
    if (!k.repeated) {
        keep(k, value);
        try {
            k.field.emplace(names_.at(column), fromStored(Statement::valueOf(value), kinds_.at(column)));
        } catch (const AppError& e) {
            // A failed conversion is kept as a field as well, so the same bad value in the next
            // row is neither converted nor thrown again.
            k.field.emplace(Field::unreadable(names_.at(column), e));
        }
    }
    return *k.field;
}

double RowReader::number(int column) const
{
    sqlite3_value* value = sqlite3_column_value(query_.handle(), column);
    switch (sqlite3_value_type(value)) {
    case SQLITE_FLOAT:
        // Infinities are left to field().
        if (const double d = sqlite3_value_double(value); std::isfinite(d))
            return d;
        break;
    case SQLITE_INTEGER:
        if (kinds_.at(column).kind != FieldKind::Text)
            return double(sqlite3_value_int64(value));
        break;
    default:
        break;
    }
    return field(column).number();
}

QString RowReader::text(int column) const
{
    sqlite3_value* value = sqlite3_column_value(query_.handle(), column);
    const FieldKind kind = kinds_.at(column).kind;
    if (sqlite3_value_type(value) == SQLITE_TEXT && (kind == FieldKind::Text || kind == FieldKind::Free)) {
        const std::string_view bytes = bytesOf(value, SQLITE_TEXT);
        auto& texts = texts_[size_t(column)];
        // Entries are not dropped while the reader lives, so memory grows with the number of
        // distinct texts. The key is an own copy, since the viewed bytes go with the row.
        if (const auto known = texts.find(bytes); known != texts.end())
            return known->second;
        const QString text = QString::fromUtf8(bytes.data(), qsizetype(bytes.size()));
        texts.emplace(std::string(bytes), text);
        return text;
    }
    return field(column).text();
}

QVariant RowReader::value(int column) const
{
    sqlite3_value* value = sqlite3_column_value(query_.handle(), column);
    const FieldKindInfo& kind = kinds_.at(column);
    if (sqlite3_value_type(value) == SQLITE_INTEGER && kind.kind == FieldKind::Whole)
        return fromStored(Statement::valueOf(value), kind);
    return field(column).value();
}

bool RowReader::sameAsKept(const Kept& kept, sqlite3_value* value)
{
    const int type = sqlite3_value_type(value);
    if (type != kept.type)
        return false;
    switch (type) {
    case SQLITE_INTEGER:
        return sqlite3_value_int64(value) == kept.whole;
    case SQLITE_FLOAT: {
        const double d = sqlite3_value_double(value);
        // Compared by bits, so 0.0 and -0.0 count as different values and each gets its own field.
        return std::memcmp(&d, &kept.number, sizeof d) == 0;
    }
    case SQLITE_TEXT:
    case SQLITE_BLOB:
        return bytesOf(value, type) == kept.bytes;
    default:
        return true; // Null
    }
}

void RowReader::keep(Kept& kept, sqlite3_value* value)
{
    kept.type = sqlite3_value_type(value);
    switch (kept.type) {
    case SQLITE_INTEGER:
        kept.whole = sqlite3_value_int64(value);
        break;
    case SQLITE_FLOAT:
        kept.number = sqlite3_value_double(value);
        break;
    case SQLITE_TEXT:
    case SQLITE_BLOB:
        // Copies the bytes, as the next step invalidates the engine's own.
        kept.bytes = bytesOf(value, kept.type);
        break;
    default:
        break;
    }
}
