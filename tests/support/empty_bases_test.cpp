/*
 * Gives tests databases with tables but no rows, and the writers that fill them. SetUp sets the
 * folder, creates the files and connects the program, in that order. The writers go to the files
 * through a short-lived SampleDb of their own. Catalogue rows and recipe tables can be written
 * separately, so a test can also build a catalogue that does not match its tables.
 */
#include "empty_bases_test.h"

#include "config/configuration.h"
#include "config/settings_store.h"
#include "data/connection_layer.h"
#include "data/program_bases.h"
#include "recipes/recipe_format.h"
#include "tools/sample_db.h"
#include "tools/sample_builder.h"

#include <QJsonObject>
#include <QStringList>

void EmptyBasesTest::SetUp()
{
    TarvilTest::SetUp();
    Save_Reg(Reg::Data, QStringLiteral("Dir_book"), dataFolder(QStringLiteral("VL_Bases")));
    Read_Paths();
    Init_Cells();
    dataFolder(QStringLiteral("VL_Bases/DB"));
    // Needs the paths read above, since the files are created under config().Base_Folder, and has
    // to come before connectBases, which opens them.
    buildSampleDatabases(config().Base_Folder, QJsonObject());
    connectBases();
    // Drops whatever was recorded during the set-up, so a test that checks the records sees just
    // its own.
    sink_.clear();
}

void EmptyBasesTest::write(const QString& file, const QString& sql, const QVariantList& values)
{
    SampleDb db(basePath(file));
    db.exec(sql, values);
}

void EmptyBasesTest::addUnit(int id, const QString& pref, const QVariant& koef)
{
    write(config().Calc_Base_File, QStringLiteral("INSERT INTO dt105 (ID, Pref, Koef) VALUES (?, ?, ?)"),
          {id, pref, koef});
}

void EmptyBasesTest::addPoint(int id, const QString& name)
{
    write(config().Calc_Base_File, QStringLiteral("INSERT INTO dt103 (ID, l1) VALUES (?, ?)"),
          {id, name});
}

void EmptyBasesTest::addPriceLine(int product, int supplier, const QVariant& price,
                               const QVariant& nac, const QVariant& unit)
{
    write(config().Calc_Base_File,
          QStringLiteral("INSERT INTO dt102 (KodProd, ID_Sel, Price, Nac, EdI) VALUES (?, ?, ?, ?, ?)"),
          {product, supplier, price, nac, unit});
}

// A rule is a dt102 row with a point of sale (ID_Real) and no supplier, price or unit, whereas
// addPriceLine fills those three and no point.
void EmptyBasesTest::addRule(int product, int point, const QVariant& nac)
{
    write(config().Calc_Base_File,
          QStringLiteral("INSERT INTO dt102 (KodProd, ID_Real, Nac) VALUES (?, ?, ?)"),
          {product, point, nac});
}

void EmptyBasesTest::addProduct(int code, const QString& name, bool seasonal,
                             const QVariantList& yields)
{
    QStringList columns = {QStringLiteral(R"("Код")"), QStringLiteral(R"("имя2")"),
                           QStringLiteral(R"("l72")")};
    QVariantList values = {code, name, seasonal ? 1 : 0};
    // Column names and values grow in step, which keeps each value under its own placeholder
    // below. An empty list leaves the three fixed columns.
    for (int m = 0; m < yields.size(); ++m) {
        columns << QStringLiteral(R"("Потери%1")").arg(m + 1);
        values << yields.at(m);
    }
    write(config().Prod_Base_File,
          QStringLiteral("INSERT INTO dt010 (%1) VALUES (?%2)")
              .arg(columns.join(QStringLiteral(", ")),
                   QStringLiteral(", ?").repeated(int(columns.size()) - 1)),
          values);
}

// Adds the row without looking for the table it names. A name that is empty but not null is stored
// as an empty text.
void EmptyBasesTest::addCatalogueRow(const QString& name, const QString& table)
{
    write(config().Bl_Base_File,
          QStringLiteral(R"(INSERT INTO "Base_ID" ("BD_Name", "BD_Table") VALUES (?, ?))"),
          {name.isNull() ? QVariant() : QVariant(name), table});
}

void EmptyBasesTest::addRecipeTable(const QString& table)
{
    SampleDb db(basePath(config().Bl_Base_File));
    createRecipeTable(db, table);
}

void EmptyBasesTest::addRecipeRow(const QString& table, const StoredRecipeRow& row)
{
    SampleDb db(basePath(config().Bl_Base_File));
    insertRecipeRow(db, table, row);
}

void EmptyBasesTest::addRecipeBase(const QString& name, const QString& table)
{
    addRecipeTable(table);
    addCatalogueRow(name, table);
}

// The catalogue is emptied completely, but of the tables just those listed in `tables` are
// dropped; others stay in the file without a catalogue row.
void EmptyBasesTest::makeRecipeBase(const std::vector<std::pair<QString, QString>>& catalogue,
                                    const std::vector<RecipeTable>& tables)
{
    write(config().Bl_Base_File, QStringLiteral(R"(DELETE FROM "Base_ID")"));
    // IF EXISTS lets a new name through. The drop comes before addRecipeTable, which creates the
    // table afresh.
    for (const RecipeTable& t : tables)
        write(config().Bl_Base_File, QStringLiteral(R"(DROP TABLE IF EXISTS "%1")").arg(t.name));
    for (const auto& [name, table] : catalogue)
        addCatalogueRow(name, table);
    for (const RecipeTable& t : tables) {
        addRecipeTable(t.name);
        for (const StoredRecipeRow& r : t.rows)
            addRecipeRow(t.name, r);
    }
}

StoredRecipeRow EmptyBasesTest::row(std::initializer_list<std::pair<const int, QString>> texts,
                                    std::initializer_list<std::pair<const int, QVariant>> plain)
{
    return StoredRecipeRow{texts, plain};
}

// Empty entries keep their place, so position p always belongs to entry p: three entries "5", "",
// "7" give two separators with nothing between them. For n of 0 the result is empty.
QString EmptyBasesTest::list(int n, const std::function<QString(int)>& value)
{
    QStringList entries;
    for (int p = 0; p < n; ++p)
        entries << value(p);
    return entries.join(kStrListSeparator);
}
