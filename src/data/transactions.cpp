#include "data/transactions.h"

#include "data/connection_table.h"
#include "common/errors.h"
#include "data/statement.h"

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
