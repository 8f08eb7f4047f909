/*
 * Builds the SQL for the recipe base and maps the positions of a nutrient list to property names.
 * Conditions are RecipeQuery pieces, SQL text with its bound values, which allOf and selectWhere
 * join while keeping the values in the order of their question marks. Recipe names and constants
 * go through Get_Str first because the recipe tables hold encoded text; catalogue names are
 * compared as they are. The queries are only built here and run by the callers, but rowsNamed does
 * consult the connection's map of names.
 */
#include "recipes/recipe_format.h"

#include "common/errors.h"
#include "common/recipe_codec.h"
#include "config/configuration.h"
#include "data/connection_table.h"
#include "data/sql_text.h"

#include <algorithm>
#include <array>

namespace {

// Positions 0 … 97 of a nutrient list; nullptr where nothing is read.
constexpr std::array<const char16_t*, kNutrientPositions> kHsIndex = {
    // 0–9
    u"SV", u"Bel", u"BelG", u"BelR", u"Gir", u"GirG", u"GirR", u"MD", u"Kr", u"Kl",
    // 10–15
    u"AO", u"AM", u"CGir", u"CUg", u"UG_SV", u"Gir_SV",
    // 16–23
    nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
    // 24–38
    u"Org", u"Zola", u"Na", u"K", u"Ca", u"Mg", u"P", u"Fe", u"a", u"b", u"B1", u"B2", u"PP", u"c",
    u"En",
    // 39–51
    u"Voda", u"BelG", u"BelR", u"NGK", u"PNGK", u"Hol", u"GirG", u"GirR", u"RE", u"TE", u"NE",
    u"AM", u"AO",
    // 52–70
    u"валин", u"изолейцин", u"лейцин", u"лизин", u"метионин", u"треонин", u"триптофан",
    u"фенилаланин", u"аланин", u"аргинин", u"аспарагиновая", u"гистидин", u"глицин",
    u"глутаминовая", u"оксипролин", u"пролин", u"серин", u"тирозин", u"цистин",
    // 71–91
    u"масляная", u"капроновая", u"каприловая", u"каприновая", u"лауриновая", u"миристиновая",
    u"пентадекановая", u"пальмитиновая", u"маргариновая", u"стеариновая", u"арахиновая",
    u"бегеновая", u"лигноцериновая", u"миристолеиновая", u"пальмитолеиновая", u"олеиновая",
    u"гадолеиновая", u"эруковая", u"линолевая", u"линоленовая", u"арахидоновая",
    // 92–97
    u"MGK", u"РПВ", u"НПВ", u"Аденин", u"Гуанин", u"PH"};

} // namespace

QString blField(int column)
{
    const QStringList& fields = config().Bl_Fields;
    // Columns count from 1 and the list from 0. A column beyond a shorter list also falls back:
    // with 25 names set, column 26 gives "l26".
    if (column >= 1 && column <= fields.size())
        return fields.at(column - 1);
    return QStringLiteral("l%1").arg(column);
}

QStringView HS_Index(int position)
{
    // The range is tested before the array is read. A gap and a position outside give the same
    // empty view, so a caller needs only one test.
    if (position < 0 || position >= kNutrientPositions || !kHsIndex[size_t(position)])
        return {};
    return QStringView(kHsIndex[size_t(position)]);
}

bool suppliesPosition(int entries, int position)
{
    // Keeps the position inside the list whatever the block rules below say: with 14 entries,
    // positions 10 to 13 are supplied but 14 is not. With 12 entries, 10 and 11 exist yet are not
    // supplied, because their block needs 14.
    if (position < 0 || position >= entries)
        return false;
    if (position <= 9)
        return true;
    if (position <= 14)
        return entries >= 14;
    if (position == 15)
        return entries >= 16;
    if (position <= 23)
        return false;
    return entries >= 26;
}

RecipeQuery nameIs(const QString& recipeName)
{
    return {QStringLiteral("l1 = ?"), {Get_Str(recipeName)}};
}

RecipeQuery rowsNamed(const QString& table, const QString& recipeName)
{
    // The fallback for each case where rowids cannot be had: no connection, a failed read of the
    // names, or no answer from the map.
    const RecipeQuery named = nameIs(recipeName);
    Base_Connection* c = connectionNumbered(Bl_Base);
    if (!c)
        return named;
    std::optional<std::vector<qint64>> rowids;
    try {
        // The map is asked for the encoded name, the same value that the query binds.
        rowids = c->textMaps.rowids(*c, table, blField(1), named.values.front().toString().toUtf8());
    } catch (const AppError&) {
        // The query itself then meets the failure and shows its box.
    }
    // No value is not the same as an empty list. An empty list goes on, becomes "[]" and makes the
    // query find no rows.
    if (!rowids)
        return named;
    // The rowids travel as one JSON text, so the statement has a single parameter for them however
    // many there are: 4 and 9 become "[4,9]".
    QString list = QStringLiteral("[");
    for (const qint64 rowid : *rowids) {
        if (list.size() > 1)
            list += u',';
        list += QString::number(rowid);
    }
    list += u']';
    // The name is still compared beside the rowid, so a listed row is returned only if it carries
    // that name when the query runs. The list is bound first because its question mark comes
    // first.
    return allOf({{QStringLiteral("rowid IN (SELECT value FROM json_each(?))"), {list}},
                  named});
}

RecipeQuery dishLink()
{
    return {QStringLiteral("l13 = ?"), {Get_Str(kDishParent)}};
}

RecipeQuery outputGiven()
{
    return {QStringLiteral("l2 <> ''"), {}};
}

namespace {

// A GLOB pattern of the encoded kind. Bound as a parameter, the pattern makes
// the engine prepare the statement again at each binding; the encoded text
// holds digits only, so it is written into the query as it stands.
RecipeQuery kindPattern(const QString& before, const QString& kind)
{
    const QString digits = Get_Str(kind);
    const bool plain = std::all_of(digits.cbegin(), digits.cend(),
                                   [](QChar ch) { return ch >= u'0' && ch <= u'9'; });
    // If the kind encoded to 123, an empty prefix would give 123*, matching only at the start of
    // l15, and a prefix of "*" would give *123*, matching anywhere.
    const QString pattern = before + digits + u'*';
    if (!plain)
        return {QStringLiteral("l15 GLOB ?"), {pattern}};
    return {QStringLiteral("l15 GLOB '") + pattern + u'\'', {}};
}

} // namespace

RecipeQuery kindIs(const QString& kind)
{
    return kindPattern(QString(), kind);
}

RecipeQuery kindAnywhere(const QString& kind)
{
    return kindPattern(QStringLiteral("*"), kind);
}

// Joins without parentheses, so a condition containing OR must bring its own. Text and values are
// appended in the same pass, which keeps each value at its question mark.
RecipeQuery allOf(std::initializer_list<RecipeQuery> conditions)
{
    RecipeQuery all;
    for (const RecipeQuery& c : conditions) {
        if (!all.sql.isEmpty())
            all.sql += QStringLiteral(" AND ");
        all.sql += c.sql;
        all.values += c.values;
    }
    return all;
}

RecipeQuery selectWhere(const QString& columns, const QString& table, const RecipeQuery& where,
                        const QString& order)
{
    // WHERE is written in any case, so the condition must not be empty. Only the table name is
    // quoted; columns and order go in as given, and order has to begin with a blank.
    return {QStringLiteral("SELECT ") + columns + QStringLiteral(" FROM ") + sqlName(table)
                + QStringLiteral(" WHERE ") + where.sql + order,
            where.values};
}

RecipeQuery catalogueQuery()
{
    return {QStringLiteral("SELECT * FROM ") + sqlName(config().Bases_Table) + kTableOrder, {}};
}

RecipeQuery baseByNameQuery(const QString& baseName)
{
    return selectWhere(QStringLiteral("*"), config().Bases_Table,
                       {kBaseNameColumn + QStringLiteral(" = ?"), {baseName}}, kTableOrder);
}

RecipeQuery recipeRowsQuery(const QString& table, const QString& recipeName)
{
    return selectWhere(QStringLiteral("*"), table, rowsNamed(table, recipeName), kTableOrder);
}

RecipeQuery dishListQuery(const QString& table)
{
    return selectWhere(QStringLiteral("l1, l2"), table, kindAnywhere(RowKind::Dish), kByName);
}
