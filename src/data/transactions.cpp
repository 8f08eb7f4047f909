#include "data/transactions.h"

#include "data/connection_table.h"
#include "common/errors.h"
#include "data/statement_cache.h"

#include <sqlite3.h>

namespace {

// The few texts run here are prepared once per connection.
void runOn(Base_Connection& c, const QString& sql)
{
    c.statements->noteTransactionChange();
    c.statements->take(sql).run();
}

const QString kBegin = QStringLiteral("BEGIN");
const QString kCommit = QStringLiteral("COMMIT");
const QString kRollback = QStringLiteral("ROLLBACK");

void runOnCurrent(const QString& sql)
{
    if (Base_Connection* c = Current_Connection())
        runOn(*c, sql);
}

} // namespace

void Begin_Trans()
{
    runOnCurrent(kBegin);
}

void Commit_Trans()
{
    runOnCurrent(kCommit);
}

void Rollback_Trans()
{
    runOnCurrent(kRollback);
}

Base_Transaction::Base_Transaction()
{
    if (Base_Connection* c = Current_Connection()) {
        runOn(*c, kBegin);
        path_ = c->path;
    }
}

Base_Transaction::~Base_Transaction()
{
    if (path_.isEmpty())
        return;
    if (Base_Connection* c = Connection_At(path_)) {
        try {
            runOn(*c, kRollback);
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
        runOn(*c, kCommit);
    path_.clear();
}

Read_Hold::Read_Hold(const QString& connection)
{
    Base_Connection* c = Connection_Numbered(connection);
    if (!c || !sqlite3_get_autocommit(c->db))
        return;
    runOn(*c, kBegin);
    c->statements->setTakingRows(true);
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
    if (!c)
        return;
    c->statements->setTakingRows(false);
    if (sqlite3_get_autocommit(c->db))
        return;
    try {
        runOn(*c, kCommit);
    } catch (const AppError&) {
        try {
            runOn(*c, kRollback);
        } catch (const AppError&) {
            // The engine has already ended the transaction.
        }
    }
}
