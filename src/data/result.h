#pragma once

#include "data/result_column.h"
#include "data/statement.h"
#include "data/statement_cache.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>
#include <QVector>

#include <memory>
#include <optional>
#include <vector>

// The one open result of a connection: the rows of a query with a current
// record, as the original engine's dynaset kept them. A result whose columns
// all come from one table keeps the rowids of its rows and reads a row from
// the table when it is needed; edits are written back by rowid. Any other
// result holds copies of its rows and cannot be changed.
class Result {
public:
    enum class Mode { None, Edit, Add };

    // A result with no columns and no rows.
    static std::unique_ptr<Result> empty();
    // Runs the query with its bound values on the cache's connection; a
    // statement that returns no columns is run and gives an empty result.
    // Throws the engine's AppError.
    static std::unique_ptr<Result> run(const std::shared_ptr<StatementCache>& cache,
                                       const QString& sql, const QVariantList& values);

    int count() const;
    // 0-based position of the current record; -1 when there is none.
    int absolutePosition() const;
    bool hasCurrent() const;

    // Moves as the original engine moved; no current record where one is
    // needed throws 3021.
    void moveFirst();
    void moveLast();
    void moveNext();
    void movePrev();
    void move(int rows);                 // rows onward from the current record
    void setAbsolutePosition(int index); // 3001 outside the records
    // Makes the first record that meets the criteria current; false when none does.
    bool find(const QString& criteria, const QVariantList& values);
    // The rowid of the current record of a table-backed result; nullopt for
    // any other result or without a current record.
    std::optional<qint64> currentRowid() const;
    // Makes the record of that rowid current; false when the result has none.
    bool findRowid(qint64 rowid);

    const QVector<ResultColumn>& columns() const { return columns_; }
    // Case-insensitive lookup, Cyrillic included; -1 when absent.
    int fieldIndex(const QString& name) const;
    bool hasExactField(const QString& name) const;
    // The stored value of a field of the current record (or of the record
    // being edited or added), as it lies until the result next changes.
    const QVariant& storedValue(int column);

    bool updatable() const { return !table_.isEmpty(); }
    // The source table of a table-backed result; empty for any other.
    const QString& table() const { return table_; }
    const std::shared_ptr<StatementCache>& statements() const { return cache_; }
    void edit();
    void addNew();
    // Writes the value into the record being edited or added; 3020 outside
    // those modes. The value is already in its stored form.
    void setStoredValue(int column, const QVariant& stored);
    void update();
    void remove();

private:
    Result() = default;
    static std::shared_ptr<const QueryInfo> describe(StatementCache& cache, const QString& sql,
                                                     const Statement& stmt, bool* lasting);
    void moveTo(int index);
    void requireCurrent() const;
    void requireUpdatable() const;
    const QVector<QVariant>& currentRow();
    QVector<QVariant> fetchRow(int index);
    // The row as the query read it, while it cannot have changed since; nullptr otherwise.
    const QVector<QVariant>* takenRow(int index) const;
    void dropTaken();
    int findByTable(const QString& criteria, const QVariantList& values, bool* usable);
    int findByRows(const QString& criteria, const QVariantList& values);
    int firstPosition(qint64 rowid);

    std::shared_ptr<StatementCache> cache_;
    QVector<ResultColumn> columns_;
    std::shared_ptr<const QueryInfo> info_; // the columns' names and the names asked
    QString table_;             // source table of a table-backed result
    std::vector<qint64> rowids_;
    std::vector<QVector<QVariant>> rows_; // copied rows of any other result
    // The first rows of a table-backed result as its query read them inside
    // a transaction, with the transaction's epoch and the connection's count
    // of changes then: while both stand, no row can differ from its table's.
    std::vector<QVector<QVariant>> taken_;
    quint64 takenEpoch_ = 0;
    qint64 takenChanges_ = -1;

    int pos_ = -1;           // -1 before the first record, count() after the last
    bool onDeleted_ = false; // the current record was deleted; pos_ is the next one

    int cachedIndex_ = -1;
    QVector<QVariant> cachedRow_;
    QString fetchSql_; // reads one row of the table by its rowid
    Statement fetch_;

    bool ascending_ = true;            // rowids_ never decrease
    QHash<qint64, int> positions_;     // rowid → first position, built for finds otherwise
    bool positionsValid_ = false;
    std::optional<bool> namedAsTable_; // every column named as in the table

    Mode mode_ = Mode::None;
    QVector<QVariant> buffer_;
    QVector<bool> dirty_;
    QVector<bool> writtenDirty_;   // the dirty set the next three were worked out for
    QStringList writtenNames_;     // quoted names of the columns written
    QVector<int> writtenColumns_;  // their positions
    QString insertSql_;            // the INSERT of those columns; empty until needed
};
