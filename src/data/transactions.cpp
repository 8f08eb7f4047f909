#include "data/transactions.h"

#include "data/connection_table.h"
#include "common/errors.h"
#include "data/statement.h"

#include <sqlite3.h>

namespace {

void runOn(Base_Connection& c, const char* sql)
{
    Statement(c.db, QString::fromLatin1(sql)).run();
}

void runOnCurrent(const char* sql)
{
    if (Base_Connection* c = Current_Connection())
        runOn(*c, sql);
}

} // namespace

void Begin_Trans()
{
    runOnCurrent("BEGIN");
}

void Commit_Trans()
{
    runOnCurrent("COMMIT");
}

void Rollback_Trans()
{
    runOnCurrent("ROLLBACK");
}

Base_Transaction::Base_Transaction()
{
    if (Base_Connection* c = Current_Connection()) {
        runOn(*c, "BEGIN");
        path_ = c->path;
    }
}

Base_Transaction::~Base_Transaction()
{
    if (path_.isEmpty())
        return;
    if (Base_Connection* c = Connection_At(path_)) {
        try {
            runOn(*c, "ROLLBACK");
        } catch (const AppError&) {
            // The engine has already ended the transaction.
        }
    }
}

void Base_Transaction::commit()
{
    if (path_.isEmpty())
        return;
    if (Base_Connection* c = Connection_At(path_))
        runOn(*c, "COMMIT");
    path_.clear();
}

Read_Hold::Read_Hold(const QString& connection)
{
    Base_Connection* c = Connection_Numbered(connection);
    if (!c || !sqlite3_get_autocommit(c->db))
        return;
    runOn(*c, "BEGIN");
    path_ = c->path;
}

Read_Hold::~Read_Hold()
{
    release();
}

void Read_Hold::release()
{
    if (path_.isEmpty())
        return;
    Base_Connection* c = Connection_At(path_);
    path_.clear();
    if (!c || sqlite3_get_autocommit(c->db))
        return;
    try {
        runOn(*c, "COMMIT");
    } catch (const AppError&) {
        try {
            runOn(*c, "ROLLBACK");
        } catch (const AppError&) {
            // The engine has already ended the transaction.
        }
    }
}
