/*
 * Moves through, reads and changes the result held by the current connection. Exec_SQL replaces
 * that result; the record calls fetch it through currentResult() and go no further when there is
 * none. Cur_Pos in the connection layer is shared state: Exec_SQL sets it, several moves refresh
 * it, and Rec_Count reads it first. Failures take different ways out: Exec_SQL and Set_Field show
 * a box, Get_Field keeps a read error inside the Field, and the editing calls let it pass to the
 * caller.
 */
#include "data/record_ops.h"

#include "data/connection_table.h"
#include "data/engine_error.h"
#include "data/field_values.h"
#include "data/field_write.h"
#include "data/statement_cache.h"

namespace {

const QString kNoRecords =
    QStringLiteral("Текущая база (результат выполнения запроса) не содержит записей");

Result* currentResult()
{
    Base_Connection* c = currentConnection();
    // Null means either no current connection or one without a result; callers treat both alike.
    return c ? c->result.get() : nullptr;
}

void rememberPosition(const Result& r)
{
    connectionLayer().Cur_Pos = r.absolutePosition();
}

int requireField(const Result& r, const QString& name)
{
    const int index = r.fieldIndex(name);
    if (index < 0)
        throw itemNotFound();
    return index;
}

} // namespace

bool Exec_SQL(const QString& sql)
{
    return Exec_SQL(sql, {});
}

bool Exec_SQL(const QString& sql, const QVariantList& values)
{
    Base_Connection* c = currentConnection();
    if (!c)
        return false;
    ConnectionLayer& layer = connectionLayer();
    try {
        c->result.reset();
        c->result = Result::run(c->statements, sql, values);
        if (c->result->count() > 0) {
            c->result->moveLast();
            c->result->moveFirst();
        }
        layer.Cur_Pos = c->result->absolutePosition();
        return true;
    } catch (const AppError& e) {
        // An empty result, not a null one, takes the place of the old, so later calls still have
        // an object to work on.
        c->result = Result::empty();
        layer.Cur_Pos = -1;
        Msg_Base(e.number() == EngineErr::NoCurrentRecord ? kNoRecords : e.description());
        return false;
    }
}

void execSqlOrStop(const QString& sql, const QVariantList& values)
{
    if (!Exec_SQL(sql, values))
        throw ShownFailure();
}

qint32 Rec_Count()
{
    ConnectionLayer& layer = connectionLayer();
    // Cur_Pos is tested before the connection is looked up, so after a failed query this gives 0
    // without touching the result.
    if (layer.Cur_Pos == -1)
        return 0;
    Result* r = currentResult();
    if (!r)
        return 0;
    rememberPosition(*r);
    return r->count();
}

qint32 Rec_Num()
{
    Result* r = currentResult();
    if (!r)
        return -1;
    rememberPosition(*r);
    return r->absolutePosition() + 1;
}

void Rec_First()
{
    Result* r = currentResult();
    if (!r)
        return;
    if (r->count() > 0)
        r->moveFirst();
    rememberPosition(*r);
}

void Rec_Last()
{
    Result* r = currentResult();
    if (!r || r->count() == 0)
        return;
    r->moveLast();
    rememberPosition(*r);
}

void Rec_Next()
{
    if (Result* r = currentResult()) {
        r->moveNext();
        rememberPosition(*r);
    }
}

void Rec_Prev()
{
    if (Result* r = currentResult()) {
        r->movePrev();
        rememberPosition(*r);
    }
}

void Rec_GoTo(qint32 n, qint16 mode)
{
    Result* r = currentResult();
    if (!r)
        return;
    // With n = 3, mode 1 goes to position 2, the third record; any other mode moves two records on
    // from the current one.
    if (mode == 1)
        r->setAbsolutePosition(n - 1);
    else
        r->move(n - 1);
}

bool Rec_Find(const QString& criteria)
{
    return Rec_Find(criteria, {});
}

bool Rec_Find(const QString& criteria, const QVariantList& values)
{
    Result* r = currentResult();
    return r && r->find(criteria, values);
}

std::optional<RecordRow> recRow()
{
    Result* r = currentResult();
    if (!r)
        return std::nullopt;
    const std::optional<qint64> rowid = r->currentRowid();
    if (!rowid)
        return std::nullopt;
    return RecordRow{r->table(), *rowid};
}

bool recFindRow(const RecordRow& row)
{
    Result* r = currentResult();
    // A rowid identifies a row only within its table, so the names are compared before the search,
    // which may move the current record.
    if (!r || r->table().compare(row.table, Qt::CaseInsensitive) != 0 || !r->findRowid(row.rowid))
        return false;
    rememberPosition(*r);
    return true;
}

Field Get_Field(const QString& name)
{
    Result* r = currentResult();
    if (!r)
        return Field::unreadable(
            name, AppError(91, QStringLiteral("Переменная объекта не задана")));
    // Outside the try, so a wrong name throws at once; an engine error while reading the value
    // waits in the Field until it is read.
    const int index = requireField(*r, name);
    try {
        return Field(name, fromStored(r->storedValue(index), r->columns().at(index).kind));
    } catch (const AppError& e) {
        return Field::unreadable(name, e);
    }
}

void Set_Field(const QString& name, const QVariant& value)
{
    Result* r = currentResult();
    if (!r)
        return;
    try {
        // Inside the try, unlike in Get_Field: an unknown name also ends in the box.
        const int index = requireField(*r, name);
        r->setStoredValue(index, valueForColumn(r->columns().at(index), value));
    } catch (const AppError&) {
        showWriteFailure(name, value);
    }
}

QStringList tableColumns(const QString& table)
{
    Base_Connection* c = currentConnection();
    if (!c)
        return {};
    c->statements->checkDesign();
    c->statements->endCheck();
    return c->statements->tableColumns(table);
}

void Rec_Edit()
{
    if (Result* r = currentResult())
        r->edit();
}

void Rec_AddNew()
{
    if (Result* r = currentResult())
        r->addNew();
}

void Rec_Update()
{
    if (Result* r = currentResult())
        r->update();
}

void Rec_Delete()
{
    // Nothing is caught here, so errors reach the caller; without a result the call simply
    // returns.
    if (Result* r = currentResult())
        r->remove();
}
