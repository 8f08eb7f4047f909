#include "tools/sample_builder.h"

#include "tools/sample_db.h"
#include "tools/sample_parts.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonParseError>

namespace {

QJsonObject loadSampleData(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        throw SampleError("sample data not found: " + path.toStdString());
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(f.readAll(), &error);
    if (doc.isNull() || !doc.isObject())
        throw SampleError("sample data is not valid: " + error.errorString().toStdString());
    return doc.object();
}

template <class Fill>
void buildDatabase(const QString& path, const QJsonObject& data, Fill fill)
{
    QFile::remove(path);
    SampleDb db(path);
    fill(db, data);
}

} // namespace

QString Default_Sample_Data()
{
    return QStringLiteral(TARVIL_SAMPLE_DATA);
}

void Build_Sample_Bases(const QString& baseFolder, const QString& sampleDataPath)
{
    const QJsonObject data = loadSampleData(sampleDataPath);
    const QString dbFolder = baseFolder + QStringLiteral("/DB");
    if (!QDir().mkpath(dbFolder))
        throw SampleError("cannot create " + dbFolder.toStdString());
    buildDatabase(dbFolder + QStringLiteral("/db101.mdb"), data, Build_Calc_Database);
    buildDatabase(dbFolder + QStringLiteral("/db011.MDB"), data, Build_Products_Database);
    buildDatabase(dbFolder + QStringLiteral("/bl_base.mdb"), data, Build_Recipe_Base);
}
