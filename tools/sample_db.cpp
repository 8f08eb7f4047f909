/*
 * Runs SQL on one database file and turns the data layer's AppError into SampleError, so the
 * builders deal with a single exception type. The message starts with the path or the SQL that
 * failed. begin and commit are ordinary statements sent through exec, and a caller that begins a
 * transaction has to commit it itself.
 */
#include "tools/sample_db.h"

#include "common/errors.h"
#include "data/statement.h"
#include "tools/sample_builder.h"

namespace {

[[noreturn]] void fail(const QString& what, const AppError& e)
{
    throw SampleError(what.toStdString() + ": " + e.description().toStdString());
}

// A null text is written as NULL, an empty one as ''.
QVariantList bound(QVariantList values)
{
    // The list was taken by value, so the caller's values stay unchanged. Only QString values are
    // tested; numbers pass through.
    for (QVariant& v : values)
        if (v.typeId() == QMetaType::QString && v.toString().isNull())
            v = QVariant();
    return values;
}

} // namespace

SampleDb::SampleDb(const QString& path)
{
    try {
        db_ = DbHandle::open(path, DbHandle::Mode::CreateIfMissing);
    } catch (const AppError& e) {
        fail(QStringLiteral("cannot create ") + path, e);
    }
}

void SampleDb::exec(const QString& sql, const QVariantList& values)
{
    try {
        Statement q(db_, sql);
        q.bind(bound(values));
        q.run();
    } catch (const AppError& e) {
        fail(sql, e);
    }
}

QList<QVariantList> SampleDb::rows(const QString& sql, const QVariantList& values)
{
    // An error in the middle of the query throws, so rows read up to then are never returned as a
    // partial result.
    QList<QVariantList> result;
    try {
        Statement q(db_, sql);
        q.bind(bound(values));
        while (q.step()) {
            QVariantList row;
            for (int i = 0; i < q.columnCount(); ++i)
                row << q.column(i);
            result << row;
        }
    } catch (const AppError& e) {
        fail(sql, e);
    }
    return result;
}

void SampleDb::begin()
{
    exec(QStringLiteral("BEGIN"));
}

void SampleDb::commit()
{
    exec(QStringLiteral("COMMIT"));
}
