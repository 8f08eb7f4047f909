#include "tools/sample_builder.h"

#include <QDir>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QUuid>

namespace {

// A scoped SQLite connection to one database file.
class Database {
public:
    explicit Database(const QString& path)
        : name_(QStringLiteral("sample-") + QUuid::createUuid().toString(QUuid::WithoutBraces))
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name_);
        db.setDatabaseName(path);
        if (!db.open())
            throw SampleError("cannot create " + path.toStdString() + ": "
                              + db.lastError().text().toStdString());
    }
    ~Database() { QSqlDatabase::removeDatabase(name_); }
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    void exec(const QString& sql)
    {
        QSqlDatabase db = QSqlDatabase::database(name_);
        QSqlQuery q(db);
        if (!q.exec(sql))
            throw SampleError(sql.toStdString() + ": " + q.lastError().text().toStdString());
    }

private:
    QString name_;
};

void createDatabase(const QString& path)
{
    QFile::remove(path);
    Database db(path);
    db.exec(QStringLiteral("PRAGMA user_version = 1"));
}

} // namespace

QString Default_Sample_Data()
{
    return QStringLiteral(TARVIL_SAMPLE_DATA);
}

void Build_Sample_Bases(const QString& baseFolder, const QString& sampleDataPath)
{
    if (!QFile::exists(sampleDataPath))
        throw SampleError("sample data not found: " + sampleDataPath.toStdString());
    const QString dbFolder = baseFolder + QStringLiteral("/DB");
    if (!QDir().mkpath(dbFolder))
        throw SampleError("cannot create " + dbFolder.toStdString());
    for (const char* file : {"db101.mdb", "db011.MDB", "bl_base.mdb"})
        createDatabase(dbFolder + '/' + QString::fromLatin1(file));
}
