#pragma once

#include "data/result_column.h"
#include "data/statement.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <QVector>

#include <array>
#include <memory>
#include <optional>
#include <unordered_map>
#include <utility>

struct sqlite3;
struct sqlite3_stmt;

// What the layer learnt of a query from its text: its columns and, for the
// rows of one table, the query that gives their rowids.
struct QueryInfo {
    QVector<ResultColumn> columns;
    QHash<QString, int> names; // case-folded name → first column of that name
    QString table;             // the source table; empty when the rows are copied
    QString rowidSql;
    int rowidColumn = 0;
    QString rowsSql;  // the result's columns with the rowid last; empty when none was prepared
    QString fetchSql; // the result's columns of one row by its rowid
    // A field name as asked → the first column of that name (-1 when none).
    mutable QHash<QString, int> asked;
    // The first names asked, found again by their string's buffer without
    // hashing the name; the copies held keep those buffers as they are.
    mutable QHash<const QChar*, std::pair<QString, int>> askedStrings;
    // Criteria of a find → the query of the table's rowids that meet them.
    mutable QHash<QString, QString> findSql;
    // The columns the last new record of such a result wrote, and its INSERT.
    struct Written {
        QVector<bool> dirty;
        QStringList names;
        QVector<int> columns;
        QString insertSql;
    };
    mutable Written lastAdded;
};

// What a StatementCache holds for one text: its kept statement and what was
// learnt of its queries. An entry stays where it is until the cache drops
// its entries, which happens only in checkDesign() and raises its generation.
struct CachedText {
    QString sql;
    sqlite3_stmt* stmt = nullptr; // kept, reset; nullptr while taken or before the first use
    quint64 lastUse = 0;
    std::shared_ptr<const QueryInfo> info;
    CachedText* rowids = nullptr; // the entry of info->rowidSql once looked up
    CachedText* rows = nullptr;   // and of info->rowsSql
};

// The prepared statements of one connection, kept by their text so that the
// next query of the same text runs without being prepared again, what was
// learnt of its queries, and the design text of the tables their results
// come from. All are dropped when the database's design changes (by this
// connection or another) or when a rolled-back transaction has undone a
// change of design. Statements still kept are finalized when the cache
// goes, which must be before the connection closes.
class StatementCache : public std::enable_shared_from_this<StatementCache> {
public:
    static std::shared_ptr<StatementCache> create(sqlite3* db);
    ~StatementCache();
    StatementCache(const StatementCache&) = delete;
    StatementCache& operator=(const StatementCache&) = delete;

    sqlite3* db() const { return db_; }

    // A statement of this text, reset with no values bound: a kept one or a
    // newly prepared one. It comes back to the cache when it goes.
    // Failures throw the engine's AppError, as Statement's constructor does.
    Statement take(const QString& sql);
    // The entry of a text, made when there is none: one lookup of the text
    // serves its statement and what was learnt of it. It stands until the
    // next checkDesign().
    CachedText& entry(const QString& sql);
    // The statement of an entry, as take() gives it.
    Statement take(CachedText& entry);

    // Drops what was kept when the design has changed since the last call.
    // The check's read of the database stays open until endCheck(), so that
    // the statements of one query read in that same transaction.
    void checkDesign();
    void endCheck();

    // The CREATE text of a table of the database; empty when there is none.
    QString tableSql(const QString& table);
    // The names of a table's columns in their order; empty when there is no such table.
    QStringList tableColumns(const QString& table);

    // Raised whenever a transaction may have begun or ended, or the design
    // may have changed, by a statement of this connection.
    quint64 epoch() const { return epoch_; }
    void noteTransactionChange() { ++epoch_; }
    // While set, a table-backed result read inside a transaction keeps the
    // values of its rows as they were read: for reads whose rows are walked.
    bool takingRows() const { return takingRows_; }
    void setTakingRows(bool taking) { takingRows_ = taking; }

    // The entry of a text that another entry leads to, looked up once per
    // generation through `link`.
    CachedText& linked(CachedText*& link, const QString& sql);

private:
    friend class Statement;

    explicit StatementCache(sqlite3* db);
    // A statement taken from this cache comes back, reset; it is finalized
    // instead when it was prepared before the design changed or the entries
    // were dropped, or when one of its text is kept already.
    void giveBack(CachedText* entry, sqlite3_stmt* stmt, quint64 generation);
    void dropAll();
    void dropEntries();
    void evictOldest();

    sqlite3* db_ = nullptr;
    // Node-based: an entry does not move while others come and go.
    std::unordered_map<QString, CachedText> entries_;
    qsizetype keptCount_ = 0; // entries holding a statement
    // The entries last asked for by the string of their text: a text asked
    // again from the same string is found without hashing it. The copy kept
    // here holds the string's buffer, so no other text can come to lie there.
    struct Recent {
        QString sql;
        CachedText* entry = nullptr;
        quint64 generation = 0;
    };
    std::array<Recent, 16> recent_;
    QHash<QString, QString> tableSql_;
    QHash<QString, QStringList> tableColumns_;
    quint64 generation_ = 0; // raised whenever what was kept is dropped
    quint64 uses_ = 0;
    int designVersion_ = -1; // the database's schema_version when last checked
    quint64 epoch_ = 0;
    bool takingRows_ = false;
    bool versionRead_ = false; // version_ has stepped since its last reset
    // The design was checked inside the transaction of this epoch; until it
    // ends no other connection can change it.
    std::optional<quint64> checkedIn_;
    Statement version_;
};
