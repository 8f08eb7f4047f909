#pragma once

#include "data/field.h"

#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>

#include <optional>

// Record operations on the current connection's result. Each one first looks
// up the current connection; when there is none it shows "Нет такого
// подключения к базе" and does nothing further.

// Runs the query (its values bound in order); its result replaces the
// connection's result. True when the statement ran, an empty result
// included. A failed query shows the engine's description, leaves an empty
// result (Cur_Pos −1) and gives false; so does a missing connection after
// its box.
[[nodiscard]] bool Exec_SQL(const QString& sql);
[[nodiscard]] bool Exec_SQL(const QString& sql, const QVariantList& values);
// Exec_SQL for an operation that cannot go on without the result: after the
// box of a failed query it throws ShownFailure.
void execSqlOrStop(const QString& sql, const QVariantList& values = {});

// 0 at once while Cur_Pos is −1; otherwise the number of records.
qint32 Rec_Count();
// The 1-based number of the current record (0 when there is none); −1 for
// no connection.
qint32 Rec_Num();

// Rec_First ignores a result without records; Rec_Last does nothing on one.
// Rec_Next, Rec_Prev and Rec_GoTo throw 3021 where no record is current to
// move from; Rec_GoTo with mode 1 throws 3001 for a number outside the records.
void Rec_First();
void Rec_Last();
void Rec_Next();
void Rec_Prev();
// Mode 1: the n-th record counted from 1; any other mode: n − 1 records onward.
void Rec_GoTo(qint32 n, qint16 mode);

// Makes the first record that meets the criteria (an SQL condition on the
// result's fields, such as "Код = ?") current; false when none does, and the
// current record stays.
bool Rec_Find(const QString& criteria);
bool Rec_Find(const QString& criteria, const QVariantList& values);

// The current record as the row of the table it was read from; nullopt for a
// result of several tables or of computed values, and without a current record.
struct RecordRow {
    QString table;
    qint64 rowid = 0;
};
std::optional<RecordRow> recRow();
// Makes current the record of that row, where the result was read from that
// table (its name matched without regard to letter case); false otherwise, and
// the current record stays.
bool recFindRow(const RecordRow& row);

// The field of the current record; a name the result lacks (matched without
// regard to letter case) throws 3265.
Field Get_Field(const QString& name);
// Writes the value into the record being edited or added, converted to the
// column's kind. Any failure shows the error box "Ошибка записи значения в
// ячейку: …" and the work goes on without the write.
void Set_Field(const QString& name, const QVariant& value);

// The names of a table's columns on the current connection, in their order;
// empty when there is no such table or no connection. Engine failures throw.
QStringList tableColumns(const QString& table);

// Edit, add, save and delete the current record; engine errors (3021 no
// current record, 3020 no edit, 3027 read-only result, 3009 locked, 3022
// duplicate key) go to the caller. After saving a new record the record
// current before Rec_AddNew stays current; the new one is the last record.
void Rec_Edit();
void Rec_AddNew();
void Rec_Update();
void Rec_Delete();
