#include "data/schema_upgrade.h"

#include "common/err_box.h"
#include "config/configuration.h"
#include "data/connection_table.h"
#include "data/engine_error.h"
#include "data/record_ops.h"
#include "data/sql_text.h"
#include "data/statement.h"

#include <QStringList>

#include <sqlite3.h>

#include <algorithm>
#include <iterator>
#include <optional>

namespace {

const QString kModule = QStringLiteral("Работа_с_БД_Новая");

QStringList tableNames(sqlite3* db)
{
    QStringList names;
    Statement stmt(db, QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table'"));
    while (stmt.step())
        names << stmt.column(0).toString();
    return names;
}

QStringList fieldNames(sqlite3* db, const QString& table)
{
    QStringList names;
    Statement stmt(db, QStringLiteral("SELECT name FROM pragma_table_info(?)"));
    stmt.bind({table});
    while (stmt.step())
        names << stmt.column(0).toString();
    return names;
}

std::optional<QString> declaredType(int typeCode)
{
    switch (typeCode) {
    case FieldType::Unset:
        return QString();
    case FieldType::Integer:
        return QStringLiteral("SMALLINT");
    case FieldType::Long:
        return QStringLiteral("INTEGER");
    case FieldType::Double:
        return QStringLiteral("DOUBLE");
    case FieldType::Date:
        return QStringLiteral("DATETIME");
    case FieldType::Text:
        return QStringLiteral("TEXT");
    default:
        return std::nullopt;
    }
}

void showFieldError(const AppError& e, const QString& procedure = QStringLiteral("Create_New_Fields"))
{
    if (e.number() == EngineErr::TableLocked) {
        Err_Box(QStringLiteral("Не удалось получить монопольный доступ к базе!") + u'\n'
                    + QStringLiteral("Закройте все программы, использующие базы программы и "
                                     "повторите попытку"),
                QString(), QString(), 0);
        return;
    }
    Err_Box(QStringLiteral("Ошибка выполнения функции") + u'\n' + e.description() + u'\n'
                + QString::number(e.number()),
            kModule, procedure, 0);
}

// A table of the database by name, found as the engine finds it.
QString findTable(sqlite3* db, const QString& name)
{
    for (const QString& t : tableNames(db)) {
        if (t.compare(name, Qt::CaseInsensitive) == 0)
            return t;
    }
    throw itemNotFound();
}

// The stored menus are read by date and point of sale. The index only speeds
// them up: a failure to create it shows nothing, and the next start tries again.
QString menuIndexName(const QString& table)
{
    return table + QStringLiteral("_Date_ID_Real");
}

bool hasMenuIndex(sqlite3* db, const QString& table)
{
    try {
        Statement stmt(db, QStringLiteral("SELECT 1 FROM sqlite_master WHERE type = 'index' AND name = ? "
                                          "COLLATE NOCASE"));
        stmt.bind({menuIndexName(table)});
        return stmt.step();
    } catch (const AppError&) {
        return true; // the design cannot be read now; nothing is tried for the index alone
    }
}

void createMenuIndex(const QString& tableName)
{
    Base_Connection* c = currentConnection();
    if (!c)
        return;
    try {
        const QString table = findTable(c->db, tableName);
        Statement(c->db, QStringLiteral("CREATE INDEX IF NOT EXISTS %1 ON %2 (\"Date\", \"ID_Real\")")
                             .arg(sqlName(menuIndexName(tableName)), sqlName(table)))
            .run();
    } catch (const AppError&) {
    }
}

} // namespace

void checkIntact()
{
    Base_Connection* c = currentConnection();
    if (!c)
        return;
    QString finding;
    try {
        Statement check(c->db, QStringLiteral("PRAGMA quick_check(1)"));
        if (check.step())
            finding = check.column(0).toString();
    } catch (const AppError& e) {
        if (e.number() != EngineErr::Engine)
            throw; // a lock, or damage the engine has already named
        finding = e.description();
    }
    if (finding != QStringLiteral("ok"))
        throw damagedBase(c->path, finding);
}

bool flExist(const QString& fieldName)
{
    Base_Connection* c = currentConnection();
    return c && c->result->hasExactField(fieldName);
}

bool tbExist(const QString& tableName)
{
    Base_Connection* c = currentConnection();
    if (!c)
        return false;
    try {
        return tableNames(c->db).contains(tableName);
    } catch (const AppError&) {
        return false; // the schema cannot be read now; creating the table will say why
    }
}

void Create_New_Fields(const QString& fieldName, const QString& tableName, int typeCode,
                       bool allowEmptyText)
{
    std::optional<QString> type = declaredType(typeCode);
    if (!type) {
        showFieldError(AppError(EngineErr::InvalidFieldType,
                                QStringLiteral("Недопустимый тип данных поля.")));
        type = QString();
    }
    Base_Connection* c = currentConnection();
    if (!c)
        return;
    std::optional<QString> table;
    try {
        table = findTable(c->db, tableName);
    } catch (const AppError& e) {
        showFieldError(e);
    }
    if (!table)
        return; // the field went into a definition that is dropped
    QString definition = sqlName(fieldName);
    if (!type->isEmpty())
        definition += u' ' + *type;
    if (!allowEmptyText && *type == QStringLiteral("TEXT"))
        definition += u' ' + notEmptyCheck(fieldName);
    try {
        Statement(c->db, QStringLiteral("ALTER TABLE %1 ADD COLUMN %2").arg(sqlName(*table), definition))
            .run();
    } catch (const AppError& e) {
        showFieldError(e);
        return; // its box says why the field is missing
    }
    // The allow-empty-text rule went in with the field; the field must be there now.
    try {
        const QStringList fields = fieldNames(c->db, *table);
        const bool present = std::any_of(fields.cbegin(), fields.cend(), [&](const QString& f) {
            return f.compare(fieldName, Qt::CaseInsensitive) == 0;
        });
        if (!present)
            throw itemNotFound();
    } catch (const AppError& e) {
        showFieldError(e);
    }
}

void Create_Table_Reg()
{
    Base_Connection* c = currentConnection();
    if (!c)
        return;
    const QString sql =
        QStringLiteral("CREATE TABLE %1 (%2 INTEGER PRIMARY KEY AUTOINCREMENT NOT NULL, "
                       "%3 INTEGER, %4 DATETIME, %5 TEXT, %6 INTEGER)")
            .arg(sqlName(kRegisterTable), sqlName(QStringLiteral("Код")),
                 sqlName(QStringLiteral("Код_Карты")), sqlName(QStringLiteral("Дата")),
                 sqlName(QStringLiteral("Имя_Карты")), sqlName(QStringLiteral("Код_Калькуляции")));
    try {
        Statement(c->db, sql).run();
    } catch (const AppError& e) {
        Err_Box(e.description(), kModule, QStringLiteral("Create_Table_Reg"), e.number());
    }
}

namespace {

// The upgrade's changes as one transaction that holds the write lock from the
// start: a file that another program holds or that cannot be written refuses
// the upgrade once, in one box, before any change.
class UpgradeTransaction {
public:
    UpgradeTransaction()
    {
        Base_Connection* c = currentConnection();
        if (!c)
            return;
        // The engine lets a read-only file begin; its first change would be refused.
        if (sqlite3_db_readonly(c->db, "main") == 1) {
            showFieldError(AppError(EngineErr::Engine, QString::fromUtf8(sqlite3_errstr(SQLITE_READONLY))),
                           QStringLiteral("Update_Struct"));
            return;
        }
        sqlite3* db = c->db;
        if (run(db, QStringLiteral("BEGIN IMMEDIATE")))
            db_ = db;
    }
    ~UpgradeTransaction()
    {
        if (db_)
            run(db_, QStringLiteral("ROLLBACK"));
    }
    UpgradeTransaction(const UpgradeTransaction&) = delete;
    UpgradeTransaction& operator=(const UpgradeTransaction&) = delete;

    bool begun() const { return db_ != nullptr; }
    void commit()
    {
        if (db_ && run(db_, QStringLiteral("COMMIT")))
            db_ = nullptr;
    }

private:
    static bool run(sqlite3* db, const QString& sql)
    {
        try {
            Statement(db, sql).run();
            return true;
        } catch (const AppError& e) {
            showFieldError(e, QStringLiteral("Update_Struct"));
            return false;
        }
    }

    sqlite3* db_ = nullptr;
};

} // namespace

void Update_Struct()
{
    struct Added {
        const char16_t* name;
        int type;
        bool allowEmpty;
    };
    static const Added fields[] = {
        {u"Code_Dish", FieldType::Text, true},      {u"Реестр_Код", FieldType::Long, false},
        {u"Код_Карты", FieldType::Long, false},     {u"Код_Калькуляции", FieldType::Long, false},
        {u"Дата_Утв", FieldType::Date, false},      {u"Дата_Сост", FieldType::Date, false},
        {u"sOut", FieldType::Text, false},          {u"Хим_состав", FieldType::Text, false},
    };
    const Config& cfg = config();
    Select_Base(Calc_Base);
    Base_Connection* c = currentConnection();
    if (!c)
        return;
    // A design that cannot be read now (another program holds the file) is upgraded next time.
    try {
        tableNames(c->db);
    } catch (const AppError& e) {
        showFieldError(e, QStringLiteral("Update_Struct"));
        return;
    }
    // The fields come from the table's design, without its rows. A stored-menu
    // table that cannot be read is left alone: its query's box said why.
    const bool menuRead =
        Exec_SQL(QStringLiteral("SELECT * FROM ") + sqlName(cfg.Menu_Table) + QStringLiteral(" WHERE 0"));
    bool present[std::size(fields)];
    bool complete = true;
    for (size_t i = 0; i < std::size(fields); ++i) {
        present[i] = !menuRead || flExist(QString::fromUtf16(fields[i].name));
        complete = complete && present[i];
    }
    const bool registerMissing = !tbExist(kRegisterTable);
    const bool indexMissing = menuRead && !hasMenuIndex(c->db, cfg.Menu_Table);
    const bool writes = !complete || registerMissing || indexMissing;
    // A damaged file is refused before anything is written into it; an
    // up-to-date one is not read whole, its damage is met where it is read.
    if (writes)
        checkIntact();
    // Nothing is written into a file whose points of sale cannot be read; its box said why.
    if (!Exec_SQL(QStringLiteral("SELECT * FROM ") + sqlName(cfg.Real_Table)) || !writes)
        return;
    UpgradeTransaction transaction;
    if (!transaction.begun())
        return;
    for (size_t i = 0; i < std::size(fields); ++i) {
        if (!present[i])
            Create_New_Fields(QString::fromUtf16(fields[i].name), cfg.Menu_Table, fields[i].type,
                              fields[i].allowEmpty);
    }
    if (indexMissing)
        createMenuIndex(cfg.Menu_Table);
    if (registerMissing)
        Create_Table_Reg();
    transaction.commit();
}
