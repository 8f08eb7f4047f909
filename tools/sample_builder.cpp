/*
 * Reads the sample data and the extra recipes from JSON, merges them in memory and writes three
 * database files into the DB folder. buildSampleBases loads and merges, then passes the result to
 * buildSampleDatabases, which also accepts an object parsed elsewhere. Both inputs are read and
 * merged before a database file is touched, so unreadable input leaves existing databases as they
 * were.
 */
#include "tools/sample_builder.h"

#include "tools/sample_db.h"
#include "tools/sample_parts.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonParseError>

namespace {

QJsonObject loadSampleData(const QString& path, const std::string& what = "sample data")
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        throw SampleError(what + " not found: " + path.toStdString());
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(f.readAll(), &error);
    // A top-level array parses without error but is refused too, because the callers look values
    // up by key.
    if (doc.isNull() || !doc.isObject())
        throw SampleError(what + " is not valid: " + error.errorString().toStdString());
    return doc.object();
}

// Appends each group of extra recipes to the data set's base of the same name,
// so that they are written with the base's own recipes.
void addExtraRecipes(QJsonObject& data, const QJsonObject& extra)
{
    const QString nameKey = QStringLiteral("name");
    const QString recipesKey = QStringLiteral("recipes");
    QJsonArray bases = data.value(QStringLiteral("bases")).toArray();
    for (const QJsonValue& group : extra.value(QStringLiteral("bases")).toArray()) {
        const QString name = group.toObject().value(nameKey).toString();
        // Linear search by name; when two bases share a name, the first one gets the recipes.
        qsizetype i = 0;
        while (i < bases.size() && bases.at(i).toObject().value(nameKey).toString() != name)
            ++i;
        if (i == bases.size())
            throw SampleError("extra recipes: the sample data has no base " + name.toStdString());
        QJsonObject base = bases.at(i).toObject();
        QJsonArray recipes = base.value(recipesKey).toArray();
        for (const QJsonValue& recipe : group.toObject().value(recipesKey).toArray())
            recipes.append(recipe);
        // Qt's JSON values are copies, so the longer array has to go back into the base, the base
        // into the array and the array into data. A base with 3 recipes and a group of 2 ends with
        // 5, and a second group of the same name would append after those.
        base.insert(recipesKey, recipes);
        bases.replace(i, base);
    }
    data.insert(QStringLiteral("bases"), bases);
}

template <class Fill>
void buildDatabase(const QString& path, const QJsonObject& data, Fill fill)
{
    // The old file goes first: opening would otherwise reuse it, and the CREATE TABLE statements
    // would fail on tables that already exist.
    QFile::remove(path);
    SampleDb db(path);
    fill(db, data);
}

} // namespace

QString defaultSampleData()
{
    return QStringLiteral(":/sample/sample-base.json");
}

QString defaultSampleRecipes()
{
    return QStringLiteral(":/sample/sample-extra-recipes.json");
}

void buildSampleBases(const QString& baseFolder, const QString& sampleDataPath,
                      const QString& extraRecipesPath)
{
    QJsonObject data = loadSampleData(sampleDataPath);
    addExtraRecipes(data, loadSampleData(extraRecipesPath, "extra recipes"));
    buildSampleDatabases(baseFolder, data);
}

void buildSampleDatabases(const QString& baseFolder, const QJsonObject& data)
{
    const QString dbFolder = baseFolder + QStringLiteral("/DB");
    // mkpath also creates missing parents and succeeds when the folder is already there.
    if (!QDir().mkpath(dbFolder))
        throw SampleError("cannot create " + dbFolder.toStdString());
    // The databases are built one after another, so an exception in one leaves the earlier files
    // in place and the later ones unbuilt. The upper-case extension of the second name matters on
    // a case-sensitive file system.
    buildDatabase(dbFolder + QStringLiteral("/db101.mdb"), data, buildCalcDatabase);
    buildDatabase(dbFolder + QStringLiteral("/db011.MDB"), data, buildProductsDatabase);
    buildDatabase(dbFolder + QStringLiteral("/bl_base.mdb"), data, buildRecipeBase);
}
