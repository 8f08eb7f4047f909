#pragma once

#include <QString>
#include <QVariantList>

// A scoped SQLite connection to one database file being built.
class SampleDb {
public:
    explicit SampleDb(const QString& path);
    ~SampleDb();
    SampleDb(const SampleDb&) = delete;
    SampleDb& operator=(const SampleDb&) = delete;

    // Runs one statement with bound values; a failure throws SampleError.
    void exec(const QString& sql, const QVariantList& values = {});
    void begin();
    void commit();

private:
    QString name_;
};
