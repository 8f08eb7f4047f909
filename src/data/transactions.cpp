/*
 * Runs BEGIN, COMMIT and ROLLBACK through the connection's statement cache, for plain calls and
 * for two scope guards. The guards keep the connection's path instead of a pointer and look it up
 * again when they end, doing nothing if it is not found.
 */
#include "data/transactions.h"

#include "data/connection_table.h"
#include "common/errors.h"
#include "data/statement_cache.h"

#include <sqlite3.h>

namespace {

// The few texts run here are prepared once per connection.
void runOn(Base_Connection& c, const QString& sql)
{
    // Raised before the statement runs, so the cache checks the design again even if the run
    // throws.
    c.statements->noteTransactionChange();
    c.statements->take(sql).run();
}

const QString kBegin = QStringLiteral("BEGIN");
const QString kCommit = QStringLiteral("COMMIT");
const QString kRollback = QStringLiteral("ROLLBACK");

void runOnCurrent(const QString& sql)
{
    if (Base_Connection* c = currentConnection())
        runOn(*c, sql);
}

} // namespace

void beginTrans()
{
    runOnCurrent(kBegin);
}

void commitTrans()
{
    runOnCurrent(kCommit);
}

void rollbackTrans()
{
    runOnCurrent(kRollback);
}

BaseTransaction::BaseTransaction()
{
    if (Base_Connection* c = currentConnection()) {
        runOn(*c, kBegin);
        path_ = c->path;
    }
}

BaseTransaction::~BaseTransaction()
{
    if (path_.isEmpty())
        return;
    if (Base_Connection* c = connectionAt(path_)) {
        // An exception leaving a destructor would end the program.
        try {
            runOn(*c, kRollback);
        } catch (const AppError&) {
            // The engine has already ended the transaction.
        }
    }
}

void BaseTransaction::commit()
{
    if (path_.isEmpty())
        return;
    if (Base_Connection* c = connectionAt(path_))
        runOn(*c, kCommit);
    // Reached only if COMMIT did not throw; otherwise the path stays and the destructor rolls
    // back.
    path_.clear();
}

ReadHold::ReadHold(const QString& connection)
{
    Base_Connection* c = connectionNumbered(connection);
    // With a transaction already open path_ stays empty, so release() cannot commit what an outer
    // caller began.
    if (!c || !sqlite3_get_autocommit(c->db))
        return;
    runOn(*c, kBegin);
    c->statements->setTakingRows(true);
    path_ = c->path;
}

ReadHold::~ReadHold()
{
    release();
}

void ReadHold::release()
{
    if (path_.isEmpty())
        return;
    Base_Connection* c = connectionAt(path_);
    // Cleared first, so a second call returns at once.
    path_.clear();
    if (!c)
        return;
    c->statements->setTakingRows(false);
    // Autocommit is back on when something else has ended the transaction, and COMMIT would then
    // fail.
    if (sqlite3_get_autocommit(c->db))
        return;
    try {
        runOn(*c, kCommit);
    } catch (const AppError&) {
        // A failed COMMIT can leave the transaction open, so it is rolled back to let go of the
        // file's lock.
        try {
            runOn(*c, kRollback);
        } catch (const AppError&) {
            // The engine has already ended the transaction.
        }
    }
}
