#pragma once

#include "data/db_handle.h"

#include <QList>
#include <QString>
#include <QVariantList>

// A scoped SQLite connection to one database file being built.
class SampleDb {
public:
    explicit SampleDb(const QString& path);

    // Runs one statement with bound values; a failure throws SampleError.
    void exec(const QString& sql, const QVariantList& values = {});
    // The rows of one query, each a list of its column values.
    QList<QVariantList> rows(const QString& sql, const QVariantList& values = {});
    void begin();
    void commit();

private:
    DbHandle db_;
};
