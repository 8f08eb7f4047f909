#pragma once

#include "tarvil_test.h"
#include "tools/sample_recipe_rows.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <utility>
#include <vector>

// A recipe base of the test's own under Base_Folder/DB, opened as connection "3"
// after the other two, as the start-up opens it.
class RecipeBaseTest : public TarvilTest {
protected:
    struct Table {
        QString name;
        std::vector<StoredRecipeRow> rows;
    };

    void SetUp() override;

    // The catalogue (display name, table) and the recipe tables; then the connections.
    void makeBase(const std::vector<std::pair<QString, QString>>& catalogue,
                  const std::vector<Table>& tables);

    // A row of decoded texts by column, and values stored plainly.
    static StoredRecipeRow row(std::initializer_list<std::pair<const int, QString>> texts,
                               std::initializer_list<std::pair<const int, QVariant>> plain = {});

    // A nutrient list of n entries, entry p holding `value(p)` ("" for none).
    static QString list(int n, const std::function<QString(int)>& value);
};
