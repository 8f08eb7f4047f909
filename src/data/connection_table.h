#pragma once

#include "data/db_handle.h"
#include "data/result.h"
#include "data/text_column_map.h"

#include <QString>

#include <memory>
#include <vector>

// One named connection to a database file with its one current result.
struct Base_Connection {
    QString path;
    DbHandle db;
    std::shared_ptr<StatementCache> statements; // goes before the connection closes
    std::unique_ptr<Result> result;
    TextColumnMaps textMaps;

    Base_Connection() = default;
    Base_Connection(Base_Connection&&) noexcept = default;
    Base_Connection& operator=(Base_Connection&&) noexcept = default;
    ~Base_Connection();
};

// The layer's process-wide state.
struct ConnectionLayer {
    std::vector<Base_Connection> Conn_Table; // connection n is Conn_Table[n - 1]
    QString Cur_Base;  // path of the current connection
    qint32 Cur_Pos = 0; // shared remembered position; -1 after an empty result
    size_t currentIndex_ = 0; // where the current connection was found last
};

ConnectionLayer& connectionLayer();
// Closes every connection and starts from a fresh state.
void resetConnectionLayer();

// The first connection of this path; nullptr when there is none.
Base_Connection* connectionAt(const QString& path);
// Connection n of its number ("1", "2", …); nullptr, without a box, for any other name.
Base_Connection* connectionNumbered(const QString& name);
// The first connection whose path equals Cur_Base; nullptr after the box
// "Нет такого подключения к базе".
Base_Connection* currentConnection();

// The connection names the start-up gives.
inline const QString Calc_Base = QStringLiteral("1");
inline const QString Prod_Base = QStringLiteral("2");
inline const QString Bl_Base = QStringLiteral("3");

// Empties the list of connections.
void Init_Bases();
// Opens Base_Folder/DB_Folder/file with a first result on the whole table
// `source` and makes it current. A file that is not a database throws the
// engine's AppError.
void Open_Base(const QString& fileName, const QString& source);
// A connection number ("1") makes that connection current; any other text is
// taken as a database path, whose result then moves to its first and last record.
void Select_Base(const QString& name);
// The layer's box: the text, OK, no icon, the program's title.
void Msg_Base(const QString& text);
