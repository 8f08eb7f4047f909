#include "data/statement_cache.h"

#include <sqlite3.h>

#include <utility>

namespace {

// Queries whose constants are written into their text make new texts all
// the time: beyond this many the least recently used statement goes.
constexpr qsizetype kMaxKept = 64;
// And beyond this many texts what was learnt of them goes too.
constexpr qsizetype kMaxEntries = 4 * kMaxKept;

} // namespace

std::shared_ptr<StatementCache> StatementCache::create(sqlite3* db)
{
    return std::shared_ptr<StatementCache>(new StatementCache(db));
}

StatementCache::StatementCache(sqlite3* db) : db_(db) {}

StatementCache::~StatementCache()
{
    dropAll();
}

CachedText& StatementCache::entry(const QString& sql)
{
    Recent& recent = recent_[(quintptr(sql.constData()) >> 4) % recent_.size()];
    if (recent.entry && recent.generation == generation_ && recent.sql.constData() == sql.constData()
        && recent.sql.size() == sql.size())
        return *recent.entry;
    const auto [it, made] = entries_.try_emplace(sql);
    if (made)
        it->second.sql = sql;
    recent = {sql, &it->second, generation_};
    return it->second;
}

CachedText& StatementCache::linked(CachedText*& link, const QString& sql)
{
    if (!link)
        link = &entry(sql);
    return *link;
}

Statement StatementCache::take(const QString& sql)
{
    return take(entry(sql));
}

Statement StatementCache::take(CachedText& entry)
{
    Statement s;
    if (sqlite3_stmt* stmt = std::exchange(entry.stmt, nullptr)) {
        --keptCount_;
        // A rollback that undid a change of design marks the statements
        // prepared before it; their columns may be out of date.
        s = Statement(db_, stmt);
        if (s.expired())
            s = Statement();
    }
    if (!s.isValid())
        s = Statement(db_, entry.sql);
    s.home_ = weak_from_this();
    s.entry_ = &entry;
    s.generation_ = generation_;
    return s;
}

void StatementCache::giveBack(CachedText* entry, sqlite3_stmt* stmt, quint64 generation)
{
    sqlite3_reset(stmt);
    sqlite3_clear_bindings(stmt);
    // The entry is looked at only while the entries it belongs to stand.
    if (generation != generation_ || entry->stmt) {
        sqlite3_finalize(stmt);
        return;
    }
    if (keptCount_ >= kMaxKept)
        evictOldest();
    entry->stmt = stmt;
    entry->lastUse = ++uses_;
    ++keptCount_;
}

void StatementCache::evictOldest()
{
    CachedText* oldest = nullptr;
    for (auto& [sql, e] : entries_) {
        if (e.stmt && (!oldest || e.lastUse < oldest->lastUse))
            oldest = &e;
    }
    if (oldest) {
        sqlite3_finalize(std::exchange(oldest->stmt, nullptr));
        --keptCount_;
    }
}

void StatementCache::dropEntries()
{
    for (auto& [sql, e] : entries_) {
        if (e.stmt)
            sqlite3_finalize(e.stmt);
    }
    entries_.clear();
    recent_ = {};
    keptCount_ = 0;
    ++generation_;
}

void StatementCache::dropAll()
{
    dropEntries();
    tableSql_.clear();
    tableColumns_.clear();
}

void StatementCache::checkDesign()
{
    // Texts with their constants written in make new entries all the time;
    // no entry is held by the layer here.
    if (qsizetype(entries_.size()) >= kMaxEntries)
        dropEntries();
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
        versionRead_ = true;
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
    if (versionRead_ && version_.isValid())
        version_.reset();
    versionRead_ = false;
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
