#pragma once

#include <QString>
#include <QStringView>
#include <QVariantList>

// The recipe base: a catalogue of recipe bases and one table per base, whose
// rows form the recipes. Every text column but l25 holds its text through the
// recipe-text codec, so the queries compare encoded values.

// --- catalogue (plain text columns)
inline const QString kBaseNameColumn = QStringLiteral("BD_Name");
inline const QString kBaseTableColumn = QStringLiteral("BD_Table");

// --- recipe tables: text columns l1 … l28, of which l1 … l25 are read
inline constexpr int kRecipeColumnCount = 28;
// The name of recipe column n (1 … 28) from Bl_Fields; "l" + n until they are set.
QString blField(int column);

// Row kinds: the first three letters of the decoded l15.
namespace RowKind {
inline const QString Dish = QStringLiteral("bld");
inline const QString Semi = QStringLiteral("pfx");
inline const QString Raw = QStringLiteral("pro");
} // namespace RowKind

// The decoded l13 of the dish row.
inline const QString kDishParent = QStringLiteral("0");

// Separator of the entries of a list (Str_List): the nutrient list, Oform.
inline const QString kStrListSeparator = QStringLiteral("<Str>");

// --- nutrient list (l23): HS_Index
inline constexpr int kNutrientPositions = 98;
// The clsProds property that position 0 … 97 fills; empty for 16 … 23 and outside.
QStringView HS_Index(int position);
// Whether a list of `entries` entries supplies the position: 0–9 always, 10–14
// from 14 entries, 15 from 16, 24–97 from 26; never at or beyond the list's end.
bool suppliesPosition(int entries, int position);

// --- queries: SQLite text with the values to bind in order
struct RecipeQuery {
    QString sql;
    QVariantList values;
};

// A condition on a recipe table, its encoded constant bound.
RecipeQuery nameIs(const QString& recipeName);  // l1 = the encoded name
// nameIs on a table of the recipe base (connection "3"). Where no index on l1
// serves it, the rows are also named by their rowids from the table's map of
// names (TextColumnMaps), so that the engine reads only them; a failure to
// read the names leaves the plain condition, for the query to meet it.
RecipeQuery rowsNamed(const QString& table, const QString& recipeName);
RecipeQuery dishLink();                         // l13 = the encoded "0"
RecipeQuery outputGiven();                      // l2 not the empty text (Null fails too)
RecipeQuery kindIs(const QString& kind);        // decoded l15 begins with the kind
RecipeQuery kindAnywhere(const QString& kind);  // encoded kind anywhere in l15
// Conditions joined with AND.
RecipeQuery allOf(std::initializer_list<RecipeQuery> conditions);

// Orders: names by their Windows-1251 codes, and the table's own order.
inline const QString kByName = QStringLiteral(" ORDER BY l1 COLLATE BINARY");
inline const QString kTableOrder = QStringLiteral(" ORDER BY rowid");

// SELECT the columns FROM the table (quoted here) WHERE the condition, in the order.
RecipeQuery selectWhere(const QString& columns, const QString& table, const RecipeQuery& where,
                        const QString& order);

// Every row of the catalogue, in table order.
RecipeQuery catalogueQuery();
// The catalogue rows of the base with this display name, in table order.
RecipeQuery baseByNameQuery(const QString& baseName);
// Every row of one recipe, in table order.
RecipeQuery recipeRowsQuery(const QString& table, const QString& recipeName);
// l1 and l2 of the dish rows of a base, by name.
RecipeQuery dishListQuery(const QString& table);
