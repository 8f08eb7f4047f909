#pragma once

#include <QString>
#include <QVariant>
#include <QVariantList>

#include <memory>

struct sqlite3;
struct sqlite3_stmt;
struct sqlite3_value;

class StatementCache;
struct CachedText;

// One prepared SQLite statement on a connection's handle. Failures throw
// the engine's AppError. A statement taken from a StatementCache goes back
// to it, reset, instead of being finalized.
class Statement {
public:
    Statement() = default;
    // Prepares exactly one statement; text after it other than blanks and ";" is an error.
    Statement(sqlite3* db, const QString& sql);
    ~Statement();
    Statement(Statement&& other) noexcept;
    Statement& operator=(Statement&& other) noexcept;
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    bool isValid() const { return stmt_ != nullptr; }
    sqlite3_stmt* handle() const { return stmt_; }
    // Prepared before a rolled-back change of design: its columns may be out of date.
    bool expired() const;

    // Binds values from parameter `first` on; dates become stored date/time text.
    void bind(const QVariantList& values, int first = 1);
    void bindValue(int index, const QVariant& value);
    void bindNull(int index);
    void bindWhole(int index, qint64 value);
    void bindNumber(int index, double value);
    // Binds UTF-8 text that the caller keeps unchanged until the statement is reset.
    void bindKeptText(int index, const QByteArray& utf8);
    // A temporary would be gone before the statement runs.
    void bindKeptText(int index, QByteArray&& utf8) = delete;

    // Next row: true while there is one.
    bool step();
    // Runs to the end, discarding rows.
    void run();
    void reset();

    int columnCount() const;
    // Neither writes nor changes the design.
    bool readOnly() const;
    QVariant column(int i) const;
    // A value of a row as column() gives it.
    static QVariant valueOf(sqlite3_value* value);
    qint64 columnInt64(int i) const;
    QString columnName(int i) const;
    // Source of a result column: empty for an expression.
    QString columnTable(int i) const;
    QString columnOrigin(int i) const;
    QString columnDatabase(int i) const;
    QString columnDeclType(int i) const;

private:
    friend class StatementCache;
    Statement(sqlite3* db, sqlite3_stmt* stmt) : db_(db), stmt_(stmt) {}
    void release();

    sqlite3* db_ = nullptr;
    sqlite3_stmt* stmt_ = nullptr;
    std::weak_ptr<StatementCache> home_; // the cache it came from
    CachedText* entry_ = nullptr;        // its text's entry there
    quint64 generation_ = 0;
};
