#include "data/row_reader.h"

#include "data/connection_table.h"
#include "data/statement_cache.h"

Row_Reader::Row_Reader(const QString& sql, const QVariantList& values)
{
    Base_Connection* c = Current_Connection();
    if (!c)
        throw AppError(91, QStringLiteral("Переменная объекта не задана"));
    statements_ = c->statements;
    // Drops statements prepared before a change of design, as a query does.
    statements_->checkDesign();
    statements_->endCheck();
    query_ = statements_->take(sql);
    query_.bind(values);
    for (int i = 0; i < query_.columnCount(); ++i) {
        names_ << query_.columnName(i);
        kinds_ << Field_Kind(query_.columnDeclType(i));
    }
}

bool Row_Reader::next()
{
    // A step past the end would start the query again.
    if (done_)
        return false;
    done_ = true;
    const bool row = query_.step(); // after an error the reading has ended too
    done_ = !row;
    return row;
}

int Row_Reader::column(const QString& name) const
{
    const QString folded = name.toCaseFolded();
    for (int i = 0; i < names_.size(); ++i) {
        if (names_[i].toCaseFolded() == folded)
            return i;
    }
    return -1;
}

Field Row_Reader::field(int column) const
{
    try {
        return Field(names_.at(column), From_Stored(query_.column(column), kinds_.at(column)));
    } catch (const AppError& e) {
        return Field::Unreadable(names_.at(column), e);
    }
}
