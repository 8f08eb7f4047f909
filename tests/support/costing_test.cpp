/*
 * Builds the sample databases for a test and fills them row by row. SetUp points the configuration
 * at a data folder, creates the bases there and then connects the program to them. The add helpers
 * write through a SampleDb opened for that one call, not through the program's connections.
 */
#include "costing_test.h"

#include "config/configuration.h"
#include "config/settings_store.h"
#include "data/connection_layer.h"
#include "data/program_bases.h"
#include "tools/sample_db.h"
#include "tools/sample_builder.h"

#include <QJsonObject>
#include <QStringList>

void CostingTest::SetUp()
{
    TarvilTest::SetUp();
    // The order matters: the folder setting is stored before Read_Paths, and config().Base_Folder
    // is used once the paths have been read.
    Save_Reg(Reg::Data, QStringLiteral("Dir_book"), dataFolder(QStringLiteral("VL_Bases")));
    Read_Paths();
    Init_Cells();
    dataFolder(QStringLiteral("VL_Bases/DB"));
    Build_Sample_Databases(config().Base_Folder, QJsonObject());
    Connect_Bases();
    sink.clear();
}

void CostingTest::write(const QString& file, const QString& sql, const QVariantList& values)
{
    SampleDb db(Base_Path(file));
    db.exec(sql, values);
}

void CostingTest::addUnit(int id, const QString& pref, const QVariant& koef)
{
    write(config().Calc_Base_File, QStringLiteral("INSERT INTO dt105 (ID, Pref, Koef) VALUES (?, ?, ?)"),
          {id, pref, koef});
}

void CostingTest::addPoint(int id, const QString& name)
{
    write(config().Calc_Base_File, QStringLiteral("INSERT INTO dt103 (ID, l1) VALUES (?, ?)"),
          {id, name});
}

void CostingTest::addPriceLine(int product, int supplier, const QVariant& price,
                               const QVariant& nac, const QVariant& unit)
{
    write(config().Calc_Base_File,
          QStringLiteral("INSERT INTO dt102 (KodProd, ID_Sel, Price, Nac, EdI) VALUES (?, ?, ?, ?, ?)"),
          {product, supplier, price, nac, unit});
}

// Rules share table dt102 with price lines. A rule fills ID_Real and leaves out ID_Sel, Price and
// EdI; a price line fills those and leaves out ID_Real.
void CostingTest::addRule(int product, int point, const QVariant& nac)
{
    write(config().Calc_Base_File,
          QStringLiteral("INSERT INTO dt102 (KodProd, ID_Real, Nac) VALUES (?, ?, ?)"),
          {product, point, nac});
}

void CostingTest::addProduct(int code, const QString& name, bool seasonal,
                             const QVariantList& yields)
{
    QStringList columns = {QStringLiteral(R"("Код")"), QStringLiteral(R"("имя2")"),
                           QStringLiteral(R"("l72")")};
    QVariantList values = {code, name, seasonal ? 1 : 0};
    // Yields are named from 1, so index 0 goes to Потери1. Months past the end of the list are
    // left out of the statement.
    for (int m = 0; m < yields.size(); ++m) {
        columns << QStringLiteral(R"("Потери%1")").arg(m + 1);
        values << yields.at(m);
    }
    // The placeholders must match the columns in number and order: two yields make five columns,
    // hence one "?" and four repeats of ", ?".
    write(config().Prod_Base_File,
          QStringLiteral("INSERT INTO dt010 (%1) VALUES (?%2)")
              .arg(columns.join(QStringLiteral(", ")),
                   QStringLiteral(", ?").repeated(int(columns.size()) - 1)),
          values);
}

void CostingTest::addRecipeBase(const QString& name, const QString& table)
{
    SampleDb db(Base_Path(config().Bl_Base_File));
    Create_Recipe_Table(db, table);
    db.exec(QStringLiteral(R"(INSERT INTO "Base_ID" ("BD_Name", "BD_Table") VALUES (?, ?))"),
            {name, table});
}

// The table has to exist already, for instance through addRecipeBase.
void CostingTest::addRecipeRow(const QString& table, const StoredRecipeRow& row)
{
    SampleDb db(Base_Path(config().Bl_Base_File));
    Insert_Recipe_Row(db, table, row);
}
