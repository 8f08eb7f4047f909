#pragma once

#include "data/field.h"
#include "data/field_values.h"
#include "data/statement.h"

#include <QString>
#include <QVariantList>
#include <QVector>

#include <memory>

class StatementCache;

// Reads the rows of a query on the current connection one after another,
// without making a result of them: the connection's result stays as it is.
// A field reads as Get_Field hands it out from a result of the same query.
class Row_Reader {
public:
    // Prepares the query and binds its values in order. Engine errors are
    // thrown; 91 without a current connection.
    Row_Reader(const QString& sql, const QVariantList& values);

    // Moves to the next row: false after the last. Engine errors are thrown.
    bool next();
    // The position of the select list's column of this name, without regard
    // to letter case; -1 when it has none.
    int column(const QString& name) const;
    // A field of the row read last, by its position.
    Field field(int column) const;

private:
    std::shared_ptr<StatementCache> statements_;
    Statement query_;
    QVector<QString> names_;
    QVector<FieldKindInfo> kinds_;
    bool done_ = false;
};
