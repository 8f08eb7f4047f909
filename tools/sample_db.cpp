#include "tools/sample_db.h"

#include "tools/sample_builder.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QUuid>

SampleDb::SampleDb(const QString& path)
    : name_(QStringLiteral("sample-") + QUuid::createUuid().toString(QUuid::WithoutBraces))
{
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name_);
    db.setDatabaseName(path);
    if (!db.open())
        throw SampleError("cannot create " + path.toStdString() + ": "
                          + db.lastError().text().toStdString());
}

SampleDb::~SampleDb()
{
    {
        QSqlDatabase db = QSqlDatabase::database(name_, false);
        db.close();
    }
    QSqlDatabase::removeDatabase(name_);
}

void SampleDb::exec(const QString& sql, const QVariantList& values)
{
    QSqlQuery q(QSqlDatabase::database(name_));
    if (!q.prepare(sql))
        throw SampleError(sql.toStdString() + ": " + q.lastError().text().toStdString());
    for (const QVariant& v : values)
        q.addBindValue(v);
    if (!q.exec())
        throw SampleError(sql.toStdString() + ": " + q.lastError().text().toStdString());
}

void SampleDb::begin()
{
    QSqlDatabase::database(name_).transaction();
}

void SampleDb::commit()
{
    QSqlDatabase::database(name_).commit();
}
