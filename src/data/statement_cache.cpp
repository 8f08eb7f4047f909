#include "data/statement_cache.h"

#include <sqlite3.h>

namespace {

// Queries whose constants are written into their text make new texts all
// the time: beyond this many the least recently used statement goes.
constexpr qsizetype kMaxKept = 64;

} // namespace

std::shared_ptr<StatementCache> StatementCache::Create(sqlite3* db)
{
    return std::shared_ptr<StatementCache>(new StatementCache(db));
}

StatementCache::StatementCache(sqlite3* db) : db_(db) {}

StatementCache::~StatementCache()
{
    dropAll();
}

Statement StatementCache::take(const QString& sql)
{
    Statement s;
    const auto it = kept_.find(sql);
    if (it != kept_.end()) {
        sqlite3_stmt* stmt = it->stmt;
        kept_.erase(it);
        // A rollback that undid a change of design marks the statements
        // prepared before it; their columns may be out of date.
        s = Statement(db_, stmt);
        if (s.expired())
            s = Statement();
    }
    if (!s.isValid())
        s = Statement(db_, sql);
    s.home_ = weak_from_this();
    s.key_ = sql;
    s.generation_ = generation_;
    return s;
}

void StatementCache::giveBack(const QString& sql, sqlite3_stmt* stmt, quint64 generation)
{
    sqlite3_reset(stmt);
    sqlite3_clear_bindings(stmt);
    if (generation != generation_ || kept_.contains(sql)) {
        sqlite3_finalize(stmt);
        return;
    }
    if (kept_.size() >= kMaxKept)
        evictOldest();
    kept_.insert(sql, {stmt, ++uses_});
}

void StatementCache::evictOldest()
{
    auto oldest = kept_.begin();
    for (auto it = kept_.begin(); it != kept_.end(); ++it) {
        if (it->lastUse < oldest->lastUse)
            oldest = it;
    }
    if (oldest != kept_.end()) {
        sqlite3_finalize(oldest->stmt);
        kept_.erase(oldest);
    }
}

void StatementCache::dropAll()
{
    for (const Kept& k : std::as_const(kept_))
        sqlite3_finalize(k.stmt);
    kept_.clear();
    tableSql_.clear();
    tableColumns_.clear();
    queryInfo_.clear();
    ++generation_;
}

void StatementCache::checkDesign()
{
    const bool inTransaction = !sqlite3_get_autocommit(db_);
    if (inTransaction && checkedIn_ == epoch_)
        return;
    checkedIn_.reset();
    // The same version again after a rollback that undid a change of design.
    if (version_.expired()) {
        version_ = Statement();
        designVersion_ = -1;
    }
    if (!version_.isValid())
        version_ = Statement(db_, QStringLiteral("PRAGMA schema_version"));
    for (;;) {
        version_.reset();
        const int version = version_.step() ? int(version_.columnInt64(0)) : -1;
        if (version == designVersion_) {
            if (inTransaction)
                checkedIn_ = epoch_;
            return;
        }
        version_.reset();
        // The connection may still hold the design it read before another
        // connection changed it; reading the schema table makes it read it anew.
        Statement(db_, QStringLiteral("SELECT 1 FROM sqlite_master LIMIT 0")).run();
        dropAll();
        designVersion_ = version;
    }
}

void StatementCache::endCheck()
{
    if (version_.isValid())
        version_.reset();
}

QString StatementCache::tableSql(const QString& table)
{
    const auto it = tableSql_.constFind(table);
    if (it != tableSql_.cend())
        return *it;
    QString sql;
    {
        Statement stmt = take(QStringLiteral("SELECT sql FROM sqlite_master WHERE type = 'table' AND name = ?"));
        stmt.bind({table});
        if (stmt.step())
            sql = stmt.column(0).toString();
    }
    tableSql_.insert(table, sql);
    return sql;
}

QStringList StatementCache::tableColumns(const QString& table)
{
    const auto it = tableColumns_.constFind(table);
    if (it != tableColumns_.cend())
        return *it;
    QStringList names;
    {
        Statement stmt = take(QStringLiteral("SELECT name FROM pragma_table_info(?)"));
        stmt.bind({table});
        while (stmt.step())
            names << stmt.column(0).toString();
    }
    tableColumns_.insert(table, names);
    return names;
}

std::shared_ptr<const QueryInfo> StatementCache::queryInfo(const QString& sql) const
{
    return queryInfo_.value(sql);
}

void StatementCache::keepQueryInfo(const QString& sql, std::shared_ptr<const QueryInfo> info)
{
    if (queryInfo_.size() >= 4 * kMaxKept)
        queryInfo_.clear();
    queryInfo_.insert(sql, std::move(info));
}
