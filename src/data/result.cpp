#include "data/result.h"

#include "data/engine_error.h"
#include "data/select_shape.h"
#include "data/sql_text.h"

#include <QStringList>

#include <sqlite3.h>

#include <algorithm>

namespace {

// Values of a result's rows kept as its query read them; beyond these the
// rows are read from the table when they become current.
constexpr qsizetype kMaxTakenCells = qsizetype(1) << 20;

// Field names found again by their strings, per query text.
constexpr qsizetype kMaxAskedStrings = 64;

// The find queries kept per query text.
constexpr qsizetype kMaxFindTexts = 64;

// The record is no longer in its table (deleted by another result or program).
AppError deletedError()
{
    return AppError(EngineErr::RecordDeleted, QStringLiteral("Запись удалена."));
}

QString columnList(const QVector<ResultColumn>& columns)
{
    QStringList names;
    for (const ResultColumn& c : columns)
        names << sqlName(c.origin);
    return names.join(QStringLiteral(", "));
}

} // namespace

void writtenColumns(const QVector<ResultColumn>& columns, const QVector<bool>& written,
                    QStringList& names, QVector<int>& positions)
{
    names.clear();
    positions.clear();
    for (int i = 0; i < columns.size(); ++i) {
        if (!written[i])
            continue;
        const QString name = sqlName(columns[i].origin);
        if (!names.contains(name)) {
            names << name;
            positions << i;
        }
    }
}

std::unique_ptr<Result> Result::empty()
{
    return std::unique_ptr<Result>(new Result());
}

std::unique_ptr<Result> Result::run(const std::shared_ptr<StatementCache>& cache,
                                    const QString& sql, const QVariantList& values)
{
    // The checking read stays open for a query that only reads: its
    // statements then read in one transaction.
    cache->checkDesign();
    struct EndCheck {
        StatementCache& cache;
        ~EndCheck() { cache.endCheck(); }
    } endCheck{*cache};
    std::unique_ptr<Result> r(new Result());
    r->cache_ = cache;
    // The text is looked up once: its entry leads to its statement, to what
    // was learnt of it and to the statements of its rowids.
    CachedText& entry = cache->entry(sql);
    std::shared_ptr<const QueryInfo> info = entry.info;
    Statement stmt;
    if (!info || info->rowidSql.isEmpty()) {
        stmt = cache->take(entry);
        stmt.bind(values);
        if (stmt.columnCount() == 0 || !stmt.readOnly()) {
            // It may begin or end a transaction, write or change the design.
            cache->noteTransactionChange();
            cache->endCheck();
        }
        if (stmt.columnCount() == 0) {
            stmt.run();
            return r;
        }
        if (!info) {
            bool lasting = true;
            info = describe(*cache, sql, stmt, &lasting);
            if (lasting)
                entry.info = info;
        }
    }
    r->columns_ = info->columns;
    r->info_ = info;
    if (!info->rowidSql.isEmpty()) {
        // Inside a transaction the rows are read with their rowids: no row can
        // change unseen until it ends or this connection changes something.
        sqlite3* db = cache->db();
        const bool take = !info->rowsSql.isEmpty() && cache->takingRows() && !sqlite3_get_autocommit(db);
        const QString& rowidsSql = take ? info->rowsSql : info->rowidSql;
        // The links stand for the texts of the info kept in the entry only.
        Statement rowids = entry.info != info ? cache->take(rowidsSql)
                           : cache->take(cache->linked(take ? entry.rows : entry.rowids, rowidsSql));
        rowids.bind(values);
        r->table_ = info->table;
        r->fetchSql_ = info->fetchSql;
        const int width = int(info->columns.size());
        const int column = take ? width : info->rowidColumn;
        qsizetype cells = 0;
        while (rowids.step()) {
            const qint64 rowid = rowids.columnInt64(column);
            if (!r->rowids_.empty() && rowid < r->rowids_.back())
                r->ascending_ = false;
            r->rowids_.push_back(rowid);
            if (take && cells < kMaxTakenCells) {
                QVector<QVariant> row(width);
                for (int i = 0; i < width; ++i)
                    row[i] = rowids.column(i);
                r->taken_.push_back(std::move(row));
                cells += width + 1;
            }
        }
        r->takenEpoch_ = cache->epoch();
        r->takenChanges_ = sqlite3_total_changes64(db);
        return r;
    }
    while (stmt.step()) {
        QVector<QVariant> row(stmt.columnCount());
        for (int i = 0; i < row.size(); ++i)
            row[i] = stmt.column(i);
        r->rows_.push_back(std::move(row));
    }
    return r;
}

// The columns of the prepared query and, when they all come from one table,
// how the rowids of its rows are asked for: by the same query selecting the
// rowid alone where its select list only names columns, or else with the
// rowid added as its last column. A query that allows neither is copied.
// `lasting` turns false when a lock, not the query, kept a form from being
// prepared: the next query of the text tries again.
std::shared_ptr<const QueryInfo> Result::describe(StatementCache& cache, const QString& sql,
                                                  const Statement& stmt, bool* lasting)
{
    auto info = std::make_shared<QueryInfo>();
    QString table;
    bool oneTable = true;
    for (int i = 0; i < stmt.columnCount(); ++i) {
        ResultColumn c;
        c.name = stmt.columnName(i);
        c.origin = stmt.columnOrigin(i);
        c.kind = fieldKind(stmt.columnDeclType(i));
        const QString source = stmt.columnTable(i);
        if (source.isEmpty() || stmt.columnDatabase(i) != QStringLiteral("main")
            || (i > 0 && source != table))
            oneTable = false;
        table = source;
        info->columns.append(c);
        const QString key = c.name.toCaseFolded();
        if (!info->names.contains(key))
            info->names.insert(key, i);
    }
    const SelectShape shape = oneTable ? selectShape(sql) : SelectShape();
    if (!shape.plain)
        return info;
    const QString list = sql.mid(shape.listStart, shape.fromStart - shape.listStart).trimmed();
    struct Form {
        QString list;
        int rowidColumn;
    };
    QList<Form> forms;
    for (const QString& rowid : {QStringLiteral("rowid"), sqlName(table) + QStringLiteral(".rowid")}) {
        if (shape.columnsOnly)
            forms.append({rowid, 0});
        forms.append({list + QStringLiteral(", ") + rowid, int(info->columns.size())});
    }
    for (const Form& form : std::as_const(forms)) {
        const QString rowidSql = withSelectList(sql, shape, form.list);
        Statement rowids;
        try {
            rowids = cache.take(rowidSql);
        } catch (const AppError& e) {
            if (e.number() == EngineErr::TableLocked)
                *lasting = false;
            continue;
        }
        // A view or a query in FROM answers "rowid" with Null: not the table's own.
        const int last = form.rowidColumn;
        if (rowids.columnCount() != last + 1 || rowids.columnTable(last) != table)
            continue;
        if (info->rowidSql.isEmpty()) {
            info->table = table;
            info->rowidSql = rowidSql;
            info->rowidColumn = last;
            info->fetchSql = QStringLiteral("SELECT %1 FROM %2 WHERE rowid = ?")
                                 .arg(columnList(info->columns), sqlName(table));
            const QString schema = cache.tableSql(table);
            for (ResultColumn& c : info->columns) {
                if (c.kind.kind == FieldKind::Text && schema.contains(notEmptyCheck(c.origin)))
                    c.allowEmpty = false;
            }
        }
        if (last == int(info->columns.size())) {
            info->rowsSql = rowidSql;
            break;
        }
    }
    return info;
}

int Result::count() const
{
    return int(updatable() ? rowids_.size() : rows_.size());
}

bool Result::hasCurrent() const
{
    return !onDeleted_ && pos_ >= 0 && pos_ < count();
}

int Result::absolutePosition() const
{
    return hasCurrent() ? pos_ : -1;
}

void Result::moveTo(int index)
{
    pos_ = index;
    onDeleted_ = false;
    mode_ = Mode::None;
    cachedIndex_ = -1; // a record is read afresh each time it becomes current
}

void Result::moveFirst()
{
    if (count() == 0)
        throw noCurrentRecord();
    moveTo(0);
}

void Result::moveLast()
{
    if (count() == 0)
        throw noCurrentRecord();
    moveTo(count() - 1);
}

void Result::moveNext()
{
    if (onDeleted_) {
        moveTo(pos_);
        return;
    }
    if (count() == 0 || pos_ >= count())
        throw noCurrentRecord();
    moveTo(pos_ + 1);
}

void Result::movePrev()
{
    if (onDeleted_) {
        moveTo(pos_ - 1);
        return;
    }
    if (count() == 0 || pos_ < 0)
        throw noCurrentRecord();
    moveTo(pos_ - 1);
}

void Result::move(int rows)
{
    int target = 0;
    if (onDeleted_ && rows != 0)
        target = rows > 0 ? pos_ + rows - 1 : pos_ + rows;
    else if (hasCurrent())
        target = pos_ + rows;
    else
        throw noCurrentRecord();
    moveTo(std::clamp(target, -1, count()));
}

void Result::setAbsolutePosition(int index)
{
    if (index < 0 || index >= count())
        throw AppError(EngineErr::InvalidArgument, QStringLiteral("Недопустимый аргумент."));
    moveTo(index);
}

int Result::fieldIndex(const QString& name) const
{
    if (!info_)
        return -1;
    // Callers ask the queries of one text for the same few names again and
    // again: each is folded once.
    auto& strings = info_->askedStrings;
    const auto same = strings.constFind(name.constData());
    if (same != strings.cend() && same->first.size() == name.size())
        return same->second;
    int index = -1;
    const auto asked = info_->asked.constFind(name);
    if (asked != info_->asked.cend()) {
        index = *asked;
    } else {
        index = info_->names.value(name.toCaseFolded(), -1);
        info_->asked.insert(name, index);
    }
    if (strings.size() < kMaxAskedStrings)
        strings.insert(name.constData(), {name, index});
    return index;
}

bool Result::hasExactField(const QString& name) const
{
    return std::any_of(columns_.cbegin(), columns_.cend(),
                       [&](const ResultColumn& c) { return c.name == name; });
}

void Result::requireCurrent() const
{
    if (onDeleted_)
        throw deletedError();
    if (!hasCurrent())
        throw noCurrentRecord();
}

void Result::requireUpdatable() const
{
    if (!updatable())
        throw readOnlyResult();
}

QVector<QVariant> Result::fetchRow(int index)
{
    if (!fetch_.isValid())
        fetch_ = cache_->take(fetchSql_);
    fetch_.bindValue(1, QVariant(qlonglong(rowids_[size_t(index)])));
    const bool found = fetch_.step();
    QVector<QVariant> row;
    if (found) {
        row.resize(columns_.size());
        for (int i = 0; i < row.size(); ++i)
            row[i] = fetch_.column(i);
    }
    fetch_.reset();
    if (!found)
        throw deletedError();
    return row;
}

const QVector<QVariant>* Result::takenRow(int index) const
{
    if (size_t(index) >= taken_.size() || takenEpoch_ != cache_->epoch())
        return nullptr;
    sqlite3* db = cache_->db();
    if (sqlite3_get_autocommit(db) || sqlite3_total_changes64(db) != takenChanges_)
        return nullptr;
    return &taken_[size_t(index)];
}

void Result::dropTaken()
{
    taken_.clear();
    taken_.shrink_to_fit();
}

const QVector<QVariant>& Result::currentRow()
{
    requireCurrent();
    if (!updatable())
        return rows_[size_t(pos_)];
    if (const QVector<QVariant>* taken = takenRow(pos_))
        return *taken;
    if (cachedIndex_ != pos_) {
        cachedIndex_ = -1;
        cachedRow_ = fetchRow(pos_);
        cachedIndex_ = pos_;
    }
    return cachedRow_;
}

const QVariant& Result::storedValue(int column)
{
    if (mode_ != Mode::None)
        return buffer_.at(column);
    return currentRow().at(column);
}

void Result::edit()
{
    requireUpdatable();
    buffer_ = currentRow();
    dirty_ = QVector<bool>(columns_.size(), false);
    mode_ = Mode::Edit;
}

void Result::addNew()
{
    requireUpdatable();
    buffer_ = QVector<QVariant>(columns_.size());
    dirty_ = QVector<bool>(columns_.size(), false);
    mode_ = Mode::Add;
}

void Result::setStoredValue(int column, const QVariant& stored)
{
    if (mode_ == Mode::None)
        throw AppError(EngineErr::NoEditMode,
                       QStringLiteral("Операция Update или CancelUpdate без AddNew или Edit."));
    buffer_[column] = stored;
    dirty_[column] = true;
}

void Result::update()
{
    if (mode_ == Mode::None)
        throw AppError(EngineErr::NoEditMode,
                       QStringLiteral("Операция Update или CancelUpdate без AddNew или Edit."));
    // The columns written, each once; the same set as the last time is not worked out again.
    if (dirty_ != writtenDirty_) {
        writtenDirty_ = dirty_;
        const QueryInfo::Written& added = info_->lastAdded;
        if (mode_ == Mode::Add && added.dirty == dirty_) {
            writtenNames_ = added.names;
            writtenColumns_ = added.columns;
            insertSql_ = added.insertSql;
        } else {
            writtenColumns(columns_, dirty_, writtenNames_, writtenColumns_);
            insertSql_.clear();
        }
    }
    const QStringList& names = writtenNames_;
    QVariantList values;
    values.reserve(writtenColumns_.size() + 1);
    for (int i : std::as_const(writtenColumns_))
        values << buffer_[i];
    if (mode_ == Mode::Edit) {
        if (!names.isEmpty()) {
            Statement stmt = cache_->take(QStringLiteral("UPDATE %1 SET %2 = ? WHERE rowid = ?")
                                    .arg(sqlName(table_), names.join(QStringLiteral(" = ?, "))));
            values << QVariant(qlonglong(rowids_[size_t(pos_)]));
            stmt.bind(values);
            stmt.run();
            if (sqlite3_changes(cache_->db()) == 0)
                throw deletedError();
        }
    } else {
        if (insertSql_.isEmpty()) {
            insertSql_ = insertSql(table_, names);
            info_->lastAdded = {dirty_, writtenNames_, writtenColumns_, insertSql_};
        }
        Statement stmt = cache_->take(insertSql_);
        stmt.bind(values);
        stmt.run();
        const bool afterLast = !onDeleted_ && pos_ >= count();
        const qint64 rowid = sqlite3_last_insert_rowid(cache_->db());
        if (!rowids_.empty() && rowid < rowids_.back())
            ascending_ = false;
        rowids_.push_back(rowid);
        if (positionsValid_ && !positions_.contains(rowid))
            positions_.insert(rowid, count() - 1);
        if (afterLast)
            pos_ = count();
    }
    mode_ = Mode::None;
    cachedIndex_ = -1;
    dropTaken();
}

void Result::remove()
{
    requireUpdatable();
    requireCurrent();
    Statement stmt = cache_->take(QStringLiteral("DELETE FROM %1 WHERE rowid = ?").arg(sqlName(table_)));
    stmt.bind({QVariant(qlonglong(rowids_[size_t(pos_)]))});
    stmt.run();
    if (sqlite3_changes(cache_->db()) == 0)
        throw deletedError();
    rowids_.erase(rowids_.begin() + pos_);
    dropTaken();
    onDeleted_ = true;
    mode_ = Mode::None;
    cachedIndex_ = -1;
    positionsValid_ = false;
}

bool Result::find(const QString& criteria, const QVariantList& values)
{
    bool usable = false;
    int found = -1;
    if (updatable())
        found = findByTable(criteria, values, &usable);
    if (!usable)
        found = findByRows(criteria, values);
    if (found < 0)
        return false;
    moveTo(found);
    return true;
}

std::optional<qint64> Result::currentRowid() const
{
    if (!updatable() || !hasCurrent())
        return std::nullopt;
    return rowids_[size_t(pos_)];
}

bool Result::findRowid(qint64 rowid)
{
    if (!updatable())
        return false;
    const int found = firstPosition(rowid);
    if (found < 0)
        return false;
    moveTo(found);
    return true;
}

// Rowids in ascending order (a table's own order) are searched as they are;
// any other order gets a lookup table of first positions.
int Result::firstPosition(qint64 rowid)
{
    if (ascending_) {
        const auto it = std::lower_bound(rowids_.cbegin(), rowids_.cend(), rowid);
        return it != rowids_.cend() && *it == rowid ? int(it - rowids_.cbegin()) : -1;
    }
    if (!positionsValid_) {
        positions_.clear();
        positions_.reserve(qsizetype(rowids_.size()));
        for (size_t i = rowids_.size(); i-- > 0;)
            positions_.insert(rowids_[i], int(i));
        positionsValid_ = true;
    }
    return positions_.value(rowid, -1);
}

// The criteria asked of the source table, where the result names its
// columns as the table does: the table's indexes serve the search.
int Result::findByTable(const QString& criteria, const QVariantList& values, bool* usable)
{
    *usable = false;
    if (!namedAsTable_) {
        namedAsTable_ = std::all_of(columns_.cbegin(), columns_.cend(), [](const ResultColumn& c) {
            return c.name.compare(c.origin, Qt::CaseInsensitive) == 0;
        });
    }
    if (!*namedAsTable_)
        return -1;
    auto sql = info_->findSql.constFind(criteria);
    if (sql == info_->findSql.cend()) {
        if (info_->findSql.size() >= kMaxFindTexts)
            info_->findSql.clear(); // criteria with their constants written in
        sql = info_->findSql.insert(criteria, QStringLiteral("SELECT rowid FROM %1 WHERE (%2)")
                                                  .arg(sqlName(table_), criteria));
    }
    Statement stmt;
    try {
        stmt = cache_->take(*sql);
    } catch (const AppError& e) {
        if (e.number() == EngineErr::TableLocked)
            throw;
        return -1;
    }
    *usable = true;
    stmt.bind(values);
    int best = -1;
    while (stmt.step()) {
        const int position = firstPosition(stmt.columnInt64(0));
        if (position >= 0 && (best < 0 || position < best))
            best = position;
    }
    return best;
}

// The criteria tested on each row in turn, the row's values standing for its fields.
int Result::findByRows(const QString& criteria, const QVariantList& values)
{
    QStringList fields;
    for (int i = 0; i < columns_.size(); ++i)
        fields << QStringLiteral("?%1 AS %2").arg(i + 1).arg(sqlName(columns_[i].name));
    if (fields.isEmpty())
        return -1;
    Statement stmt = cache_->take(QStringLiteral("SELECT 1 FROM (SELECT %1) WHERE (%2)")
                            .arg(fields.join(QStringLiteral(", ")), criteria));
    for (int index = 0; index < count(); ++index) {
        QVector<QVariant> row;
        if (const QVector<QVariant>* taken = updatable() ? takenRow(index) : nullptr) {
            row = *taken;
        } else if (updatable()) {
            try {
                row = fetchRow(index);
            } catch (const AppError& e) {
                if (e.number() == EngineErr::RecordDeleted)
                    continue;
                throw;
            }
        } else {
            row = rows_[size_t(index)];
        }
        stmt.reset();
        for (int i = 0; i < row.size(); ++i)
            stmt.bindValue(i + 1, row[i]);
        stmt.bind(values, int(row.size()) + 1);
        if (stmt.step()) {
            stmt.reset();
            return index;
        }
    }
    return -1;
}
