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

QString Bl_Field(int column)
{
    const QStringList& fields = config().Bl_Fields;
    if (column >= 1 && column <= fields.size())
        return fields.at(column - 1);
    return QStringLiteral("l%1").arg(column);
}

QStringView HS_Index(int position)
{
    if (position < 0 || position >= kNutrientPositions || !kHsIndex[size_t(position)])
        return {};
    return QStringView(kHsIndex[size_t(position)]);
}

bool Supplies_Position(int entries, int position)
{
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

RecipeQuery Name_Is(const QString& recipeName)
{
    return {QStringLiteral("l1 = ?"), {Get_Str(recipeName)}};
}

RecipeQuery Rows_Named(const QString& table, const QString& recipeName)
{
    const RecipeQuery named = Name_Is(recipeName);
    Base_Connection* c = Connection_Numbered(Bl_Base);
    if (!c)
        return named;
    std::optional<std::vector<qint64>> rowids;
    try {
        rowids = c->textMaps.rowids(*c, table, Bl_Field(1), named.values.front().toString().toUtf8());
    } catch (const AppError&) {
        // The query itself then meets the failure and shows its box.
    }
    if (!rowids)
        return named;
    QString list = QStringLiteral("[");
    for (const qint64 rowid : *rowids) {
        if (list.size() > 1)
            list += u',';
        list += QString::number(rowid);
    }
    list += u']';
    return All_Of({{QStringLiteral("rowid IN (SELECT value FROM json_each(?))"), {list}},
                   named});
}

RecipeQuery Dish_Link()
{
    return {QStringLiteral("l13 = ?"), {Get_Str(kDishParent)}};
}

RecipeQuery Output_Given()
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
    const QString pattern = before + digits + u'*';
    if (!plain)
        return {QStringLiteral("l15 GLOB ?"), {pattern}};
    return {QStringLiteral("l15 GLOB '") + pattern + u'\'', {}};
}

} // namespace

RecipeQuery Kind_Is(const QString& kind)
{
    return kindPattern(QString(), kind);
}

RecipeQuery Kind_Anywhere(const QString& kind)
{
    return kindPattern(QStringLiteral("*"), kind);
}

RecipeQuery All_Of(std::initializer_list<RecipeQuery> conditions)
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

RecipeQuery Select_Where(const QString& columns, const QString& table, const RecipeQuery& where,
                         const QString& order)
{
    return {QStringLiteral("SELECT ") + columns + QStringLiteral(" FROM ") + Sql_Name(table)
                + QStringLiteral(" WHERE ") + where.sql + order,
            where.values};
}

RecipeQuery Catalogue_Query()
{
    return {QStringLiteral("SELECT * FROM ") + Sql_Name(config().Bases_Table) + kTableOrder, {}};
}

RecipeQuery Base_By_Name_Query(const QString& baseName)
{
    return Select_Where(QStringLiteral("*"), config().Bases_Table,
                        {kBaseNameColumn + QStringLiteral(" = ?"), {baseName}}, kTableOrder);
}

RecipeQuery Recipe_Rows_Query(const QString& table, const QString& recipeName)
{
    return Select_Where(QStringLiteral("*"), table, Rows_Named(table, recipeName), kTableOrder);
}

RecipeQuery Dish_List_Query(const QString& table)
{
    return Select_Where(QStringLiteral("l1, l2"), table, Kind_Anywhere(RowKind::Dish), kByName);
}
