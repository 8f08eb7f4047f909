/*
 * Adds rows in bulk to the source table of the current connection's open result, several rows to
 * one INSERT. The setters fill one cell per column in values_ and mark it in written_; add()
 * copies the marked cells to kept_ and clears the marks. Rows kept together share one form, the
 * INSERT for one set of written columns. runKept() sends them when the batch is full, when a row
 * of another form arrives or when finish() is called, so an error may surface in a later call than
 * the one that added the row.
 */
#include "data/row_insert.h"

#include "data/connection_table.h"
#include "data/engine_error.h"
#include "data/field_write.h"
#include "data/result.h"
#include "data/sql_text.h"
#include "data/statement_cache.h"

#include <sqlite3.h>

#include <algorithm>
#include <cmath>

// The table, columns and statement cache are copied from the result, which is not held afterwards.
// Rows go straight to the table, and the result's own list of rowids does not grow with them.
RowInsert::RowInsert(int rowsPerInsert) : rowsPerInsert_(std::max(1, rowsPerInsert))
{
    Base_Connection* c = currentConnection();
    const Result* r = c ? c->result.get() : nullptr;
    if (!r)
        throw AppError(91, QStringLiteral("Переменная объекта не задана"));
    if (!r->updatable())
        throw readOnlyResult();
    statements_ = r->statements();
    table_ = r->table();
    columns_ = r->columns();
    for (const ResultColumn& c : std::as_const(columns_))
        asked_ << c.name;
    values_.resize(columns_.size());
    texts_.resize(columns_.size());
    utf8_.resize(columns_.size());
    written_.fill(false, columns_.size());
}

// An unknown name gets a number past the real columns, the first one 3 when there are three
// columns. The failure is thus reported by the setter, together with the value.
int RowInsert::column(const QString& name)
{
    for (int i = 0; i < columns_.size(); ++i) {
        if (columns_[i].name.compare(name, Qt::CaseInsensitive) == 0) {
            asked_[i] = name;
            return i;
        }
    }
    asked_ << name;
    return int(asked_.size()) - 1;
}

void RowInsert::set(int column, const QVariant& value)
{
    if (column >= columns_.size()) {
        showWriteFailure(asked_.at(column), value);
        return;
    }
    // The cell is touched only after the conversion succeeds, so a refused value leaves it and its
    // mark as they were.
    try {
        keepStored(column, valueForColumn(columns_.at(column), value));
    } catch (const AppError&) {
        showWriteFailure(asked_.at(column), value);
    }
}

void RowInsert::set(int column, const QString& text)
{
    if (column < columns_.size() && columns_[column].kind.kind == FieldKind::Text
        && (columns_[column].allowEmpty || !text.isEmpty())) {
        keepText(column, text);
        return;
    }
    set(column, QVariant(text));
}

void RowInsert::set(int column, double number)
{
    // NaN and the infinities take the general conversion below.
    if (column < columns_.size() && columns_[column].kind.kind == FieldKind::Number
        && std::isfinite(number)) {
        Cell& c = cell(column);
        c.kind = Cell::Kind::Number;
        c.number = number;
        return;
    }
    set(column, QVariant(number));
}

void RowInsert::set(int column, qint64 whole)
{
    if (column < columns_.size()) {
        const FieldKindInfo& kind = columns_[column].kind;
        if (kind.kind == FieldKind::Whole && whole >= kind.minWhole && whole <= kind.maxWhole) {
            Cell& c = cell(column);
            c.kind = Cell::Kind::Whole;
            c.whole = whole;
            return;
        }
    }
    set(column, QVariant(qlonglong(whole)));
}

void RowInsert::setNull(int column)
{
    if (column < columns_.size())
        cell(column).kind = Cell::Kind::Null;
    else
        set(column, QVariant());
}

// The column's cell, written in this row.
RowInsert::Cell& RowInsert::cell(int column)
{
    // values_ is not cleared between rows; a cell left from an earlier row is not sent because its
    // mark is gone.
    written_[column] = true;
    return values_[column];
}

// A converted value: a text kept as UTF-8, anything else bound as Statement::bindValue binds it.
void RowInsert::keepStored(int column, const QVariant& stored)
{
    if (stored.typeId() == QMetaType::QString) {
        keepText(column, *static_cast<const QString*>(stored.constData()));
        return;
    }
    Cell& c = cell(column);
    c.kind = Cell::Kind::Other;
    c.other = stored;
}

// The same text as in the column's last row is not converted again.
void RowInsert::keepText(int column, const QString& text)
{
    QString& last = texts_[column];
    // Only the buffer's address and length are compared, so equal text in another buffer is
    // converted again.
    if (text.constData() != last.constData() || text.size() != last.size()) {
        last = text;
        utf8_[column] = text.toUtf8();
    }
    Cell& c = cell(column);
    c.kind = Cell::Kind::Text;
    c.utf8 = utf8_[column];
}

void RowInsert::bindCell(Statement& insert, int parameter, const Cell& cell)
{
    switch (cell.kind) {
    case Cell::Kind::Null:
        insert.bindNull(parameter);
        break;
    case Cell::Kind::Whole:
        insert.bindWhole(parameter, cell.whole);
        break;
    case Cell::Kind::Number:
        insert.bindNumber(parameter, cell.number);
        break;
    case Cell::Kind::Text:
        insert.bindKeptText(parameter, cell.utf8);
        break;
    case Cell::Kind::Other:
        insert.bindValue(parameter, cell.other);
        break;
    }
}

int RowInsert::formOfRow()
{
    for (size_t i = 0; i < forms_.size(); ++i) {
        if (forms_[i].written == written_)
            return int(i);
    }
    Form f;
    f.written = written_;
    writtenColumns(columns_, written_, f.names, f.positions);
    // A batch binds no more values than the engine takes in one statement.
    const int limit = sqlite3_limit(statements_->db(), SQLITE_LIMIT_VARIABLE_NUMBER, -1);
    // With a limit of 999 and 10 columns a batch holds at most 99 rows. A row with no column
    // written skips the division by zero.
    if (!f.positions.isEmpty())
        f.rowsPerInsert = std::clamp(limit / int(f.positions.size()), 1, rowsPerInsert_);
    f.insert = statements_->take(insertSql(table_, f.names, f.rowsPerInsert));
    forms_.push_back(std::move(f));
    return int(forms_.size()) - 1;
}

void RowInsert::add()
{
    // The values set are for this row only, whether it goes in or not.
    struct Clear {
        QVector<bool>& written;
        ~Clear() { written.fill(false); }
    } clear{written_};
    const int form = formOfRow();
    // Kept rows of another form go first, so rows reach the table in the order they were added.
    if (form != keptForm_)
        runKept();
    keptForm_ = form;
    keepRow(forms_[form]);
    if (keptRows_ == forms_[form].rowsPerInsert)
        runKept();
}

void RowInsert::finish()
{
    runKept();
}

void RowInsert::keepRow(const Form& form)
{
    for (int position : form.positions)
        kept_.push_back(values_[position]);
    ++keptRows_;
}

void RowInsert::runKept()
{
    if (keptRows_ == 0)
        return;
    Form& form = forms_[keptForm_];
    // A last batch shorter than the others has its own statement.
    Statement shorter;
    // The full statement has parameters for every row of a batch, so running it with fewer would
    // insert extra rows.
    if (keptRows_ != form.rowsPerInsert)
        shorter = statements_->take(insertSql(table_, form.names, keptRows_));
    Statement& insert = shorter.isValid() ? shorter : form.insert;
    // Also runs when the insert throws: the failed batch is dropped and not sent again by the next
    // call.
    struct Reset {
        RowInsert& owner;
        Statement& s;
        ~Reset()
        {
            s.reset();
            owner.kept_.clear();
            owner.keptRows_ = 0;
        }
    } reset{*this, insert};
    // Cells lie row after row and parameters count from 1: with two columns, the third row starts
    // at cell 4, parameter 5.
    for (size_t i = 0; i < kept_.size(); ++i)
        bindCell(insert, int(i) + 1, kept_[i]);
    insert.run();
}
