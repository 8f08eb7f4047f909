/*
 * Points the configuration at a folder of the test's own and builds, reads and inspects SQLite
 * files there through SampleDb, apart from the layer under test.
 */
#include "data_fixture.h"

#include "config/configuration.h"
#include "tools/sample_db.h"

#include <QFile>

void DataTest::SetUp()
{
    TarvilTest::SetUp();
    config().Base_Folder = dataFolder(QStringLiteral("VL_Bases"));
    config().DB_Folder = QStringLiteral("DB");
    dataFolder(QStringLiteral("VL_Bases/DB"));
}

QString DataTest::baseFile(const QString& file) const
{
    return basePath(file);
}

void DataTest::makeBase(const QString& file, const QStringList& statements)
{
    // A file left by an earlier call would keep its tables and could make the new CREATE
    // statements fail.
    QFile::remove(baseFile(file));
    SampleDb db(baseFile(file));
    for (const QString& sql : statements)
        db.exec(sql);
}

QList<QVariantList> DataTest::rawRows(const QString& file, const QString& sql)
{
    return SampleDb(baseFile(file)).rows(sql);
}

QStringList DataTest::columnsOf(const QString& file, const QString& table)
{
    QStringList columns;
    for (const QVariantList& row :
         rawRows(file, QStringLiteral("SELECT name, type FROM pragma_table_info('%1')").arg(table)))
        columns << (row[0].toString() + u' ' + row[1].toString()).trimmed();
    // A column declared without a type leaves a trailing space, which trimmed() removes.
    return columns;
}

int DataTest::errorOf(const std::function<void()>& call)
{
    // Other exception types pass through to the test.
    try {
        call();
    } catch (const AppError& e) {
        return e.number();
    }
    return 0;
}
