#pragma once

#include "data/result_column.h"
#include "data/statement.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>

#include <memory>
#include <vector>

class StatementCache;

// Adds many rows to the source table of the current connection's result,
// each row as Rec_AddNew, a Set_Field per value and Rec_Update would add it:
// a value is converted as Set_Field converts it (one that does not fit gets
// Set_Field's box and stays out of its row, the column keeping its default),
// and the INSERT of each set of columns written is prepared once and bound
// row by row. The result and its records stay as they are.
//
// With more than one row per INSERT, the rows added go in by batches of
// consecutive rows writing the same columns, in the order they were added:
// add() keeps its row and runs a batch when it is full or when the row
// writes other columns than those kept; finish() runs what is kept. A batch
// goes in whole or not at all, its engine error thrown by the call that ran
// it. Rows kept when the insert goes without finish() are not added.
class RowInsert {
public:
    // On the current connection's result: 91 without one, 3027 when it is
    // not of one table.
    explicit RowInsert(int rowsPerInsert = 1);

    // The result's column of this name, without regard to letter case. A
    // name it lacks gets a number past its columns: a value set there gets
    // Set_Field's box, as Set_Field gives it for such a name.
    int column(const QString& name);
    void set(int column, const QVariant& value);
    // The same as set() with the value as a QVariant, without making one
    // where the column stores the value as it is.
    void set(int column, const QString& text);
    void set(int column, double number);
    void set(int column, qint64 whole);
    void set(int column, qint32 whole) { set(column, qint64(whole)); }
    void set(int column, bool) = delete; // a truth value is stored as -1 or 0: pass a QVariant
    void setNull(int column);
    // Adds the row of the values set since the last add. Engine errors
    // (3022 duplicate key, 3009 locked, …) go to the caller.
    void add();
    void finish();

private:
    // The INSERT of one set of columns written.
    struct Form {
        QVector<bool> written;
        QVector<int> positions;
        QStringList names;
        int rowsPerInsert = 1;
        Statement insert; // of rowsPerInsert rows
    };
    // A value as it is bound: text as UTF-8.
    struct Cell {
        enum class Kind : quint8 { Null, Whole, Number, Text, Other };
        Kind kind = Kind::Null;
        qint64 whole = 0;
        double number = 0;
        QByteArray utf8;
        QVariant other;
    };
    int formOfRow();
    void keepRow(const Form& form);
    void runKept();
    void keepStored(int column, const QVariant& stored);
    void keepText(int column, const QString& text);
    Cell& cell(int column);
    static void bindCell(Statement& insert, int parameter, const Cell& cell);

    std::shared_ptr<StatementCache> statements_;
    QString table_;
    QVector<ResultColumn> columns_;
    QStringList asked_; // the names as the caller gave them, for the box; missing ones after the columns
    int rowsPerInsert_ = 1;
    QVector<Cell> values_;
    QVector<bool> written_;
    // Each column's last text and its UTF-8 form; the same text in the next
    // row is not converted again.
    QVector<QString> texts_;
    QVector<QByteArray> utf8_;
    std::vector<Form> forms_;
    // Rows added and not yet in the table, all of form keptForm_.
    int keptForm_ = -1;
    int keptRows_ = 0;
    std::vector<Cell> kept_;
};
