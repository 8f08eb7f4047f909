/*
 * Answers which rows hold a given text by looking it up in a map in memory, filled by one scan per
 * table and column. Each lookup first has the statement cache check the design, then compares a
 * stamp of the database and its file with the one stored beside the map, and scans again when they
 * differ. A column that does not qualify also gets an entry, marked unmapped, so that later calls
 * can return nullopt without repeating the tests.
 */
#include "data/text_column_map.h"

#include "data/connection_table.h"
#include "data/sql_text.h"
#include "data/statement.h"

#include <sqlite3.h>
#include <sys/stat.h>

namespace {

qint64 pragmaValue(Base_Connection& c, const QString& pragma)
{
    Statement s = c.statements->take(pragma);
    return s.step() ? s.columnInt64(0) : -1;
}

// TEXT affinity as SQLite derives it from the declared type.
bool textAffinity(const QString& declared)
{
    const QString type = declared.toUpper();
    // INT is tested first, as in SQLite's own rules: "VARCHAR(20)" is text, but "CHARINT" has
    // integer affinity.
    return !type.contains(QStringLiteral("INT"))
           && (type.contains(QStringLiteral("CHAR")) || type.contains(QStringLiteral("CLOB"))
               || type.contains(QStringLiteral("TEXT")));
}

// An index whose first column is this one, over every row, with the column's own comparison.
bool indexed(Base_Connection& c, const QString& table, const QString& column)
{
    Statement list(c.db, QStringLiteral("SELECT name, partial FROM pragma_index_list(?)"));
    list.bind({table});
    while (list.step()) {
        // A partial index leaves rows out, so it cannot answer for the whole column.
        if (list.columnInt64(1) != 0)
            continue;
        // seqno 0 is the leftmost column: an index on (a, b) counts for a but not for b.
        Statement info(c.db, QStringLiteral("SELECT name, coll FROM pragma_index_xinfo(?) WHERE seqno = 0"));
        info.bind({list.column(0)});
        if (info.step() && info.column(0).toString().compare(column, Qt::CaseInsensitive) == 0
            && info.column(1).toString().compare(QStringLiteral("BINARY"), Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

} // namespace

TextColumnMaps::Stamp TextColumnMaps::stampOf(Base_Connection& c)
{
    Stamp s;
    s.dataVersion = pragmaValue(c, QStringLiteral("PRAGMA data_version"));
    s.schemaVersion = pragmaValue(c, QStringLiteral("PRAGMA schema_version"));
    // data_version does not move for changes made through this same connection; this counter
    // covers those.
    s.changes = sqlite3_total_changes64(c.db);
    struct stat st {};
    // When stat fails the three file fields keep their defaults, so two failed readings compare
    // equal and the other fields decide.
    if (::stat(c.path.toLocal8Bit().constData(), &st) == 0) {
        s.size = st.st_size;
        s.modified = qint64(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
        s.inode = st.st_ino;
    }
    return s;
}

bool TextColumnMaps::mappable(Base_Connection& c, const QString& table, const QString& column)
{
    const char* declared = nullptr;
    const char* collation = nullptr;
    const QByteArray t = table.toUtf8();
    const QByteArray col = column.toUtf8();
    // A table or column that SQLite does not find ends here as not mappable, without an exception.
    if (sqlite3_table_column_metadata(c.db, "main", t.constData(), col.constData(), &declared,
                                      &collation, nullptr, nullptr, nullptr)
        != SQLITE_OK)
        return false;
    // The map compares bytes, so the column has to as well: under NOCASE a query for "abc" would
    // also find "ABC", which the map would miss.
    if (!textAffinity(QString::fromUtf8(declared ? declared : ""))
        || QString::fromUtf8(collation ? collation : "").compare(QStringLiteral("BINARY"), Qt::CaseInsensitive) != 0)
        return false;
    return !indexed(c, table, column);
}

void TextColumnMaps::scan(Base_Connection& c, const QString& table, const QString& column, Map& map)
{
    map.rows.clear();
    map.mapped = mappable(c, table, column);
    if (!map.mapped)
        return;
    Statement rows(c.db, QStringLiteral("SELECT rowid, %1 FROM %2 ORDER BY rowid")
                             .arg(sqlName(column), sqlName(table)));
    sqlite3_stmt* stmt = rows.handle();
    while (rows.step()) {
        if (sqlite3_column_type(stmt, 1) != SQLITE_TEXT)
            continue; // Null and blobs equal no text
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 1));
        // Rows arrive by rowid, so each list is ascending: 1 "a", 2 "b", 5 "a" gives "a" the list
        // 1, 5.
        map.rows[QByteArray(text, sqlite3_column_bytes(stmt, 1))].push_back(sqlite3_column_int64(stmt, 0));
    }
}

std::optional<std::vector<qint64>> TextColumnMaps::rowids(Base_Connection& c, const QString& table,
                                                          const QString& column, const QByteArray& text)
{
    // The NUL keeps the two names apart; without it "ab" with "c" and "a" with "bc" would share
    // one key.
    const QString key = table + QChar(0) + column;
    // The connection reads the design anew when another one has changed it.
    c.statements->checkDesign();
    c.statements->endCheck();
    auto it = maps_.find(key);
    // Where an index served the query, only a change of design can end that;
    // and the query serves itself either way, so neither the data nor the
    // file is looked at.
    if (it != maps_.end() && !it->mapped
        && pragmaValue(c, QStringLiteral("PRAGMA schema_version")) == it->stamp.schemaVersion)
        return std::nullopt;
    // Taken before the scan: if another connection commits in between, the next stamp differs and
    // the table is scanned again.
    const Stamp now = stampOf(c);
    if (it == maps_.end() || !(it->stamp == now)) {
        Map map;
        scan(c, table, column, map);
        map.stamp = now;
        // The new map is complete before it replaces the old one, so a scan that throws leaves the
        // old entry with its old stamp.
        it = maps_.insert(key, std::move(map));
    }
    if (!it->mapped)
        return std::nullopt;
    // A text found in no row gives an empty list, which is an answer, unlike nullopt.
    return it->rows.value(text);
}
