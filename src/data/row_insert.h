#pragma once

#include "data/result_column.h"
#include "data/statement.h"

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
class Row_Insert {
public:
    // On the current connection's result: 91 without one, 3027 when it is
    // not of one table.
    Row_Insert();

    // The result's column of this name, without regard to letter case. A
    // name it lacks gets a number past its columns: a value set there gets
    // Set_Field's box, as Set_Field gives it for such a name.
    int column(const QString& name);
    void set(int column, const QVariant& value);
    // Adds the row of the values set since the last add. Engine errors
    // (3022 duplicate key, 3009 locked, …) go to the caller.
    void add();

private:
    // The INSERT of one set of columns written.
    struct Form {
        QVector<bool> written;
        QVector<int> positions;
        Statement insert;
    };
    Form& formOfRow();
    void bindColumn(Statement& insert, int parameter, int column);

    std::shared_ptr<StatementCache> statements_;
    QString table_;
    QVector<ResultColumn> columns_;
    QStringList asked_; // the names as the caller gave them, for the box; missing ones after the columns
    QVector<QVariant> values_;
    QVector<bool> written_;
    // Each column's last text and its UTF-8 form, bound as it is kept here;
    // the same text in the next row is not converted again.
    QVector<QString> texts_;
    QVector<QByteArray> utf8_;
    std::vector<Form> forms_;
};
