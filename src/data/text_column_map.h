#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>

#include <optional>
#include <vector>

struct Base_Connection;

// The rowids of a table's rows by the exact text of one column, for a column
// that no index serves: one scan of the table at the first lookup gives them
// all, and the next lookups read no table. What was scanned is scanned again
// once the database may have changed: another connection's commit (the data
// version), a change through this connection, a change of design, or a
// different file (its size, modification time or inode).
class TextColumnMaps {
public:
    // The rowids in table order of the rows whose column holds exactly `text`
    // (compared byte for byte, as SQLite compares a TEXT column without a
    // collation of its own); nullopt when an index on the column serves the
    // query, or when the column is not such a text column. Engine failures
    // throw its AppError.
    std::optional<std::vector<qint64>> rowids(Base_Connection& c, const QString& table,
                                              const QString& column, const QByteArray& text);

private:
    struct Stamp {
        qint64 dataVersion = -1;
        qint64 schemaVersion = -1;
        qint64 changes = -1;
        qint64 size = -1;
        qint64 modified = -1;
        quint64 inode = 0;
        bool operator==(const Stamp&) const = default;
    };
    struct Map {
        Stamp stamp;
        bool mapped = false; // false: the query serves itself
        QHash<QByteArray, std::vector<qint64>> rows;
    };

    static Stamp stampOf(Base_Connection& c);
    static bool mappable(Base_Connection& c, const QString& table, const QString& column);
    static void scan(Base_Connection& c, const QString& table, const QString& column, Map& map);

    QHash<QString, Map> maps_; // by table and column
};
