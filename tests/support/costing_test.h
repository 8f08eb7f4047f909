#pragma once

#include "tarvil_test.h"
#include "tools/sample_recipe_rows.h"

#include <QString>
#include <QVariant>
#include <QVariantList>

// The three databases with the program's tables and no rows, opened as the
// start-up opens them (calculation "1", products "2", recipe base "3") and
// brought up to date; rows are added per test.
class CostingTest : public TarvilTest {
protected:
    void SetUp() override;

    // Runs one statement on a database file (db101.mdb, db011.MDB, bl_base.mdb).
    void write(const QString& file, const QString& sql, const QVariantList& values = {});

    void addUnit(int id, const QString& pref, const QVariant& koef);
    void addPoint(int id, const QString& name);
    // A price line; Null leaves a field empty.
    void addPriceLine(int product, int supplier, const QVariant& price, const QVariant& nac,
                      const QVariant& unit);
    void addRule(int product, int point, const QVariant& nac);
    // A product; `yields` are Потери1 … Потери12 (Null for an empty month).
    void addProduct(int code, const QString& name, bool seasonal, const QVariantList& yields = {});

    // A recipe base: its catalogue row and its table of columns l1 … l28.
    void addRecipeBase(const QString& name, const QString& table);
    void addRecipeRow(const QString& table, const StoredRecipeRow& row);
};
