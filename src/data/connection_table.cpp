#include "data/connection_table.h"

#include "common/messages.h"
#include "config/configuration.h"
#include "data/collation.h"
#include "data/engine_error.h"
#include "data/sql_text.h"
#include "data/statement.h"

#include <QFileInfo>

#include <sqlite3.h>

namespace {

std::unique_ptr<ConnectionLayer>& instance()
{
    static std::unique_ptr<ConnectionLayer> layer;
    return layer;
}

void noSuchConnection()
{
    Msg_Base(QStringLiteral("Нет такого подключения к базе"));
}

// Opens the file; nothing is registered until it has proved to be a database.
Base_Connection openConnection(const QString& path)
{
    Base_Connection c;
    c.path = path;
    c.db = DbHandle::open(path, DbHandle::Mode::Existing);
    Statement(c.db, QStringLiteral("SELECT count(*) FROM sqlite_master")).run();
    if (!registerNameCollation(c.db))
        throw engineError(c.db, sqlite3_errcode(c.db));
    c.statements = StatementCache::create(c.db);
    return c;
}

} // namespace

Base_Connection::~Base_Connection()
{
    result.reset();
    statements.reset();
}

ConnectionLayer& connectionLayer()
{
    auto& layer = instance();
    if (!layer)
        layer = std::make_unique<ConnectionLayer>();
    return *layer;
}

void resetConnectionLayer()
{
    instance().reset();
}

Base_Connection* connectionAt(const QString& path)
{
    for (Base_Connection& c : connectionLayer().Conn_Table) {
        if (c.path == path)
            return &c;
    }
    return nullptr;
}

Base_Connection* connectionNumbered(const QString& name)
{
    ConnectionLayer& layer = connectionLayer();
    bool isNumber = false;
    const int number = name.toInt(&isNumber);
    if (!isNumber || number < 1 || number > int(layer.Conn_Table.size()))
        return nullptr;
    return &layer.Conn_Table[size_t(number - 1)];
}

Base_Connection* currentConnection()
{
    ConnectionLayer& layer = connectionLayer();
    // Paths are distinct, so the one found last time, when it still has the
    // path, is the first of that path.
    std::vector<Base_Connection>& table = layer.Conn_Table;
    if (layer.currentIndex_ < table.size() && table[layer.currentIndex_].path == layer.Cur_Base)
        return &table[layer.currentIndex_];
    Base_Connection* c = connectionAt(layer.Cur_Base);
    if (!c) {
        noSuchConnection();
        return nullptr;
    }
    layer.currentIndex_ = size_t(c - table.data());
    return c;
}

void Init_Bases()
{
    connectionLayer().Conn_Table.clear();
}

void Open_Base(const QString& fileName, const QString& source)
{
    ConnectionLayer& layer = connectionLayer();
    const QString path = basePath(fileName);
    if (!QFileInfo(path).isFile()) {
        Msg_Base(QStringLiteral("Файл базы отсутствует в списке"));
        return;
    }
    if (connectionAt(path)) {
        Msg_Base(QStringLiteral("К этой базе уже подключены"));
        return;
    }
    Base_Connection c = openConnection(path);
    c.result = Result::run(c.statements, QStringLiteral("SELECT * FROM %1 ORDER BY rowid").arg(sqlName(source)),
                           {});
    if (c.result->count() > 0)
        c.result->moveFirst();
    layer.Cur_Pos = c.result->absolutePosition();
    layer.Conn_Table.push_back(std::move(c));
    layer.Cur_Base = path;
}

void Select_Base(const QString& name)
{
    ConnectionLayer& layer = connectionLayer();
    bool isNumber = false;
    const int number = name.toInt(&isNumber);
    if (isNumber) {
        if (number < 1 || number > int(layer.Conn_Table.size())) {
            noSuchConnection();
            return;
        }
        layer.Cur_Base = layer.Conn_Table[size_t(number - 1)].path;
        return;
    }
    Base_Connection* c = connectionAt(name);
    if (!c) {
        noSuchConnection();
        return;
    }
    layer.Cur_Base = name;
    if (c->result->count() > 0) {
        c->result->moveFirst();
        c->result->moveLast();
    }
}

void Msg_Base(const QString& text)
{
    msgBox(text, MsgButtons::Ok, MsgIcon::None, kProgramTitle);
}
