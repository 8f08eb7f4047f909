/*
 * Builds a small recipe database on disk from rows given by the test and opens it behind two other
 * bases. SetUp points the configuration at the test's data folder, and makeBase then writes the
 * file and opens the connections, so it needs SetUp to have run. The helpers row and list only
 * shape the values that go into the tables.
 */
#include "recipe_base_test.h"

#include "config/configuration.h"
#include "data/connection_table.h"
#include "recipes/recipe_format.h"
#include "tools/sample_db.h"

#include <QFile>

void RecipeBaseTest::SetUp()
{
    TarvilTest::SetUp();
    Config& c = config();
    c.Base_Folder = dataFolder(QStringLiteral("VL_Bases"));
    c.DB_Folder = QStringLiteral("DB");
    c.Bl_Base_File = QStringLiteral("bl_base.mdb");
    c.Bases_Table = QStringLiteral("Base_ID");
    Init_Cells();
    // Called for its side effect: the folder must exist before makeBase can put a database file
    // into it.
    dataFolder(QStringLiteral("VL_Bases/DB"));
}

void RecipeBaseTest::makeBase(const std::vector<std::pair<QString, QString>>& catalogue,
                              const std::vector<Table>& tables)
{
    const QString path = Base_Path(config().Bl_Base_File);
    // A second makeBase in the same test would otherwise find Base_ID already there and fail to
    // create it.
    QFile::remove(path);
    {
        // The block ends the life of db before Open_Base opens the same file.
        SampleDb db(path);
        db.exec(QStringLiteral(R"(CREATE TABLE "Base_ID" ("BD_Name" TEXT, "BD_Table" TEXT))"));
        // A null name is stored as SQL NULL, an empty one as an empty string, so a test can set up
        // either case.
        for (const auto& [name, table] : catalogue)
            db.exec(QStringLiteral(R"(INSERT INTO "Base_ID" VALUES (?, ?))"),
                    {name.isNull() ? QVariant() : QVariant(name), table});
        for (const Table& t : tables) {
            Create_Recipe_Table(db, t.name);
            for (const StoredRecipeRow& r : t.rows)
                Insert_Recipe_Row(db, t.name, r);
        }
    }
    // Connections "1" and "2" come first, so that the recipe base is "3".
    Init_Bases();
    for (const char* file : {"calc.mdb", "prod.mdb"}) {
        const QString other = Base_Path(QString::fromLatin1(file));
        // The two fillers need only one table to open; files that already exist are kept.
        if (!QFile::exists(other)) {
            SampleDb db(other);
            db.exec(QStringLiteral("CREATE TABLE t (x TEXT)"));
        }
        Open_Base(QString::fromLatin1(file), QStringLiteral("t"));
    }
    Open_Base(config().Bl_Base_File, config().Bases_Table);
}

StoredRecipeRow RecipeBaseTest::row(std::initializer_list<std::pair<const int, QString>> texts,
                                    std::initializer_list<std::pair<const int, QVariant>> plain)
{
    return StoredRecipeRow{texts, plain};
}

QString RecipeBaseTest::list(int n, const std::function<QString(int)>& value)
{
    QStringList entries;
    // An empty value still takes its place: "5", "" and "7" give three entries with two
    // separators. With n = 0 the result is empty.
    for (int p = 0; p < n; ++p)
        entries << value(p);
    return entries.join(kStrListSeparator);
}
