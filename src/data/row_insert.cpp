#include "data/row_insert.h"

#include "data/connection_table.h"
#include "data/engine_error.h"
#include "data/field_write.h"
#include "data/result.h"
#include "data/sql_text.h"

Row_Insert::Row_Insert()
{
    Base_Connection* c = Current_Connection();
    const Result* r = c ? c->result.get() : nullptr;
    if (!r)
        throw AppError(91, QStringLiteral("Переменная объекта не задана"));
    if (!r->updatable())
        throw Read_Only_Result();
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

int Row_Insert::column(const QString& name)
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

void Row_Insert::set(int column, const QVariant& value)
{
    if (column >= columns_.size()) {
        Show_Write_Failure(asked_.at(column), value);
        return;
    }
    try {
        values_[column] = Value_For_Column(columns_.at(column), value);
        written_[column] = true;
    } catch (const AppError&) {
        Show_Write_Failure(asked_.at(column), value);
    }
}

Row_Insert::Form& Row_Insert::formOfRow()
{
    for (Form& f : forms_) {
        if (f.written == written_)
            return f;
    }
    Form f;
    f.written = written_;
    QStringList names;
    Written_Columns(columns_, written_, names, f.positions);
    f.insert = statements_->take(Insert_Sql(table_, names));
    forms_.push_back(std::move(f));
    return forms_.back();
}

void Row_Insert::add()
{
    Form& form = formOfRow();
    written_.fill(false);
    struct Reset {
        Statement& s;
        ~Reset() { s.reset(); }
    } reset{form.insert};
    for (int i = 0; i < form.positions.size(); ++i)
        bindColumn(form.insert, i + 1, form.positions[i]);
    form.insert.run();
}

void Row_Insert::bindColumn(Statement& insert, int parameter, int column)
{
    const QVariant& value = values_[column];
    if (value.typeId() != QMetaType::QString) {
        insert.bindValue(parameter, value);
        return;
    }
    const QString& text = *static_cast<const QString*>(value.constData());
    QString& last = texts_[column];
    if (text.constData() != last.constData() || text.size() != last.size()) {
        last = text;
        utf8_[column] = text.toUtf8();
    }
    insert.bindKeptText(parameter, utf8_[column]);
}
