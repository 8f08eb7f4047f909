#pragma once

#include "tarvil_test.h"
#include "tools/sample_recipe_rows.h"

#include <QString>
#include <QVariant>
#include <QVariantList>

#include <functional>
#include <utility>
#include <vector>

// The three databases with the program's tables and no rows, opened as the
// start-up opens them (calculation "1", products "2", recipe base "3") and
// brought up to date; each test adds its rows through the writers below.
class EmptyBasesTest : public TarvilTest {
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

    // Recipe base: a catalogue row (a null name is stored as Null), a table of
    // columns l1 … l28, a row of it.
    void addCatalogueRow(const QString& name, const QString& table);
    void addRecipeTable(const QString& table);
    void addRecipeRow(const QString& table, const StoredRecipeRow& row);
    // A catalogue row and its table.
    void addRecipeBase(const QString& name, const QString& table);

    struct RecipeTable {
        QString name;
        std::vector<StoredRecipeRow> rows;
    };
    // Replaces the catalogue with these rows (display name, table) and adds the tables
    // with their rows, each one replacing a table of that name.
    void makeRecipeBase(const std::vector<std::pair<QString, QString>>& catalogue,
                        const std::vector<RecipeTable>& tables);

    // A row of decoded texts by column, and values stored plainly.
    static StoredRecipeRow row(std::initializer_list<std::pair<const int, QString>> texts,
                               std::initializer_list<std::pair<const int, QVariant>> plain = {});
    // A nutrient list of n entries, entry p holding `value(p)` ("" for none).
    static QString list(int n, const std::function<QString(int)>& value);
};
