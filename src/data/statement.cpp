/*
 * Owns one sqlite3_stmt from preparing to finalizing, or to its return to the cache it was taken
 * from. A run binds values, steps until step() gives false, reading columns after each true, and
 * resets before new values are bound. Ownership moves with the object, so one Statement at a time
 * answers for the handle. Errors from preparing, binding and stepping are turned into exceptions
 * built from the connection's handle.
 */
#include "data/statement.h"

#include "data/engine_error.h"
#include "data/field_values.h"
#include "data/statement_cache.h"

#include <QByteArray>

#include <sqlite3.h>

#include <utility>

namespace {

QString fromUtf8(const char* text)
{
    return text ? QString::fromUtf8(text) : QString();
}

// A NUL counts as text: SQLite stops preparing at it, so what follows would be dropped unseen.
bool onlyBlanks(const char* tail, const char* end)
{
    // For "SELECT 1; ;" the tail is " ;" and passes; for "SELECT 1; SELECT 2" the scan stops at
    // the second S. A trailing comment counts as text too.
    for (; tail && tail < end; ++tail) {
        const char ch = *tail;
        if (ch != ' ' && ch != '\t' && ch != '\r' && ch != '\n' && ch != ';')
            return false;
    }
    return true;
}

} // namespace

Statement::Statement(sqlite3* db, const QString& sql) : db_(db)
{
    const QByteArray text = sql.toUtf8();
    const char* tail = nullptr;
    // SQLite points tail into the bytes of text, so that array has to outlive the check of the
    // tail below.
    const int rc = sqlite3_prepare_v2(db, text.constData(), int(text.size()), &stmt_, &tail);
    if (rc != SQLITE_OK) {
        // The error is read before finalizing, as a later call on the connection may replace its
        // message.
        AppError e = engineError(db, rc);
        sqlite3_finalize(stmt_);
        stmt_ = nullptr;
        throw e;
    }
    if (!onlyBlanks(tail, text.constData() + text.size())) {
        // A constructor that throws gets no destructor call, so the statement is finalized by hand
        // here.
        sqlite3_finalize(stmt_);
        stmt_ = nullptr;
        throw AppError(EngineErr::Engine,
                       QStringLiteral("Текст запроса содержит больше одной инструкции."));
    }
    // Blank text prepares with SQLITE_OK but yields no statement, so the return code alone does
    // not show it.
    if (!stmt_)
        throw AppError(EngineErr::Engine, QStringLiteral("Пустой текст запроса."));
}

Statement::~Statement()
{
    release();
}

void Statement::release()
{
    if (!stmt_)
        return;
    // lock() gives null both for a statement that came from no cache and for one whose cache is
    // gone; entry_ is then not touched, since it would point into that cache.
    if (const std::shared_ptr<StatementCache> home = home_.lock())
        home->giveBack(entry_, stmt_, generation_);
    else
        sqlite3_finalize(stmt_);
    stmt_ = nullptr;
    home_.reset();
}

Statement::Statement(Statement&& other) noexcept
    : db_(std::exchange(other.db_, nullptr)), stmt_(std::exchange(other.stmt_, nullptr)),
      home_(std::move(other.home_)), entry_(std::exchange(other.entry_, nullptr)),
      generation_(other.generation_)
{
    other.home_.reset();
}

Statement& Statement::operator=(Statement&& other) noexcept
{
    if (this != &other) {
        // The statement held so far has to go first, while home_, entry_ and generation_ still
        // describe it.
        release();
        db_ = std::exchange(other.db_, nullptr);
        stmt_ = std::exchange(other.stmt_, nullptr);
        home_ = std::move(other.home_);
        other.home_.reset();
        entry_ = std::exchange(other.entry_, nullptr);
        generation_ = other.generation_;
    }
    return *this;
}

bool Statement::expired() const
{
    return stmt_ && sqlite3_expired(stmt_);
}

void Statement::bind(const QVariantList& values, int first)
{
    // SQLite numbers parameters from 1: three values with first = 2 go to parameters 2, 3 and 4.
    // An index the statement does not have makes the bind fail and throw.
    for (int i = 0; i < values.size(); ++i)
        bindValue(first + i, values.at(i));
}

void Statement::bindValue(int index, const QVariant& value)
{
    const int type = value.typeId();
    // The values queries bind most, read where they lie.
    if (type == QMetaType::Int && !value.isNull()) {
        bindWhole(index, *static_cast<const int*>(value.constData()));
        return;
    }
    if (type == QMetaType::LongLong && !value.isNull()) {
        bindWhole(index, *static_cast<const qlonglong*>(value.constData()));
        return;
    }
    int rc = SQLITE_OK;
    // Tested before the conversions below, which would turn a null number into 0 instead of NULL.
    if (!value.isValid() || value.isNull()) {
        bindNull(index);
        return;
    }
    if (isWholeType(type)) {
        bindWhole(index, value.toLongLong());
        return;
    }
    if (isNumberType(type)) {
        bindNumber(index, value.toDouble());
        return;
    }
    if (type == QMetaType::QByteArray) {
        const QByteArray b = value.toByteArray();
        // SQLITE_TRANSIENT has SQLite copy the bytes during the call, as b ends with this block.
        // An empty array still has a non-null constData(), so it is stored as a zero-length blob
        // and not as NULL.
        rc = sqlite3_bind_blob(stmt_, index, b.constData(), int(b.size()), SQLITE_TRANSIENT);
    } else {
        const QByteArray t = (isDateType(type) ? storedDateText(value) : value.toString()).toUtf8();
        rc = sqlite3_bind_text(stmt_, index, t.constData(), int(t.size()), SQLITE_TRANSIENT);
    }
    if (rc != SQLITE_OK)
        throw engineError(db_, rc);
}

void Statement::bindNull(int index)
{
    const int rc = sqlite3_bind_null(stmt_, index);
    if (rc != SQLITE_OK)
        throw engineError(db_, rc);
}

void Statement::bindWhole(int index, qint64 value)
{
    const int rc = sqlite3_bind_int64(stmt_, index, value);
    if (rc != SQLITE_OK)
        throw engineError(db_, rc);
}

void Statement::bindNumber(int index, double value)
{
    const int rc = sqlite3_bind_double(stmt_, index, value);
    if (rc != SQLITE_OK)
        throw engineError(db_, rc);
}

void Statement::bindKeptText(int index, const QByteArray& utf8)
{
    // SQLITE_STATIC hands over the pointer without a copy, so step() reads the caller's own bytes.
    const int rc = sqlite3_bind_text(stmt_, index, utf8.constData(), int(utf8.size()), SQLITE_STATIC);
    if (rc != SQLITE_OK)
        throw engineError(db_, rc);
}

bool Statement::step()
{
    const int rc = sqlite3_step(stmt_);
    if (rc == SQLITE_ROW)
        return true;
    if (rc == SQLITE_DONE)
        return false;
    // The error is captured first; the reset then ends the failed run, so the statement does not
    // stay active while the exception travels.
    AppError e = engineError(db_, rc);
    sqlite3_reset(stmt_);
    throw e;
}

void Statement::run()
{
    while (step()) {
    }
}

void Statement::reset()
{
    // sqlite3_reset leaves the bound values in place, so they are cleared separately and unbound
    // parameters read as NULL in the next run. Its return code only repeats the failure of the
    // last step, which step() has already thrown.
    sqlite3_reset(stmt_);
    sqlite3_clear_bindings(stmt_);
}

int Statement::columnCount() const
{
    return sqlite3_column_count(stmt_);
}

bool Statement::readOnly() const
{
    return sqlite3_stmt_readonly(stmt_) != 0;
}

QVariant Statement::column(int i) const
{
    return valueOf(sqlite3_column_value(stmt_, i));
}

QVariant Statement::valueOf(sqlite3_value* value)
{
    // The choice follows the type of the stored value, not the declared type of the column: text
    // kept in an INTEGER column comes out as a QString. NULL falls to the default and gives an
    // invalid QVariant, which bindValue() writes back as NULL.
    switch (sqlite3_value_type(value)) {
    case SQLITE_INTEGER:
        return QVariant(qlonglong(sqlite3_value_int64(value)));
    case SQLITE_FLOAT:
        return QVariant(sqlite3_value_double(value));
    case SQLITE_TEXT: {
        // The text is asked for before its length, because the call may convert the value and
        // change its byte count. The explicit length keeps what follows an embedded NUL.
        const auto* text = reinterpret_cast<const char*>(sqlite3_value_text(value));
        return QVariant(QString::fromUtf8(text, sqlite3_value_bytes(value)));
    }
    case SQLITE_BLOB: {
        // SQLite gives a null pointer for a zero-length blob; QByteArray makes an empty array of
        // it.
        const auto* data = static_cast<const char*>(sqlite3_value_blob(value));
        return QVariant(QByteArray(data, sqlite3_value_bytes(value)));
    }
    default:
        return QVariant();
    }
}

qint64 Statement::columnInt64(int i) const
{
    // SQLite converts what is not an integer, and NULL becomes 0, so a caller who must tell NULL
    // from a stored 0 needs column().
    return sqlite3_column_int64(stmt_, i);
}

QString Statement::columnName(int i) const
{
    return fromUtf8(sqlite3_column_name(stmt_, i));
}

QString Statement::columnTable(int i) const
{
    // Real names, not aliases: for "SELECT a AS b FROM t AS x" this gives t and columnOrigin()
    // gives a, while columnName() gives b.
    return fromUtf8(sqlite3_column_table_name(stmt_, i));
}

QString Statement::columnOrigin(int i) const
{
    return fromUtf8(sqlite3_column_origin_name(stmt_, i));
}

QString Statement::columnDatabase(int i) const
{
    return fromUtf8(sqlite3_column_database_name(stmt_, i));
}

QString Statement::columnDeclType(int i) const
{
    return fromUtf8(sqlite3_column_decltype(stmt_, i));
}
