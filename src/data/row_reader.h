#pragma once

#include "data/field.h"
#include "data/field_values.h"
#include "common/bytes_hash.h"
#include "data/statement.h"

#include <QString>
#include <QVariantList>
#include <QVector>

#include <memory>
#include <optional>
#include <string>
#include <vector>

class StatementCache;

// Reads the rows of a query on the current connection one after another,
// without making a result of them: the connection's result stays as it is.
// A field reads as Get_Field hands it out from a result of the same query.
class RowReader {
public:
    // Prepares the query and binds its values in order. Engine errors are
    // thrown; 91 without a current connection.
    RowReader(const QString& sql, const QVariantList& values);

    // Moves to the next row: false after the last. Engine errors are thrown.
    bool next();
    // The position of the select list's column of this name, without regard
    // to letter case; -1 when it has none.
    int column(const QString& name) const;
    int columnCount() const { return int(names_.size()); }
    // A field of the row read last, by its position, good until the column
    // is read again. A stored value equal to the one this column gave last is
    // not converted again.
    const Field& field(int column) const;
    // The last field(column) found the stored value this column gave before it.
    bool repeated(int column) const { return kept_[column].repeated; }
    // field(column).number() and field(column).text(), a stored finite number
    // or a stored text of a text column read without making a field of it; a
    // text this column gave before is shared, not converted again.
    double number(int column) const;
    QString text(int column) const;
    // field(column).value(), a stored whole number of a whole-number column
    // read without making a field of it.
    QVariant value(int column) const;

private:
    // The stored value a column gave last and the field made of it.
    struct Kept {
        int type = -1; // no value yet
        qint64 whole = 0;
        double number = 0;
        std::string bytes;
        std::optional<Field> field;
        bool repeated = false;
    };
    static bool sameAsKept(const Kept& kept, sqlite3_value* value);
    static void keep(Kept& kept, sqlite3_value* value);

    std::shared_ptr<StatementCache> statements_;
    Statement query_;
    QVector<QString> names_;
    QVector<FieldKindInfo> kinds_;
    mutable std::vector<Kept> kept_;
    // By column: the texts it gave, by their bytes.
    mutable std::vector<BytesMap<QString>> texts_;
    bool done_ = false;
};
