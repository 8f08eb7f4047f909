#include "common/recipe_codec.h"
#include "data/connection_table.h"
#include "data/record_ops.h"
#include "recipes/recipe_catalogue.h"
#include "recipes/recipe_format.h"

#include "empty_bases_test.h"

namespace {

class RecipeFormat : public EmptyBasesTest {
protected:
    // Decoded l21 of the rows that meet the condition, in table order.
    static QStringList namesWhere(const QString& table, const RecipeQuery& condition)
    {
        Select_Base(Bl_Base);
        EXPECT_TRUE(Exec_SQL(QStringLiteral("SELECT l21 FROM \"") + table + QStringLiteral("\" WHERE ")
                                 + condition.sql + kTableOrder,
                             condition.values));
        QStringList names;
        const qint32 n = Rec_Count();
        Rec_First();
        for (qint32 i = 1; i <= n; ++i, Rec_Next())
            names << Set_Str(Get_Field(QStringLiteral("l21")).text());
        return names;
    }
};

} // namespace

TEST_F(RecipeFormat, DishesAreListedByTheCodesOfTheirNames)
{
    std::vector<StoredRecipeRow> rows;
    for (QStringView name : {u"апельсин", u"Яблоко", u"Суп грибной", u"Ёрш", u"Супа", u"Борщ", u"ёлка",
                              u"Cappuccino", u"Суп", u"9 злаков"}) {
        rows.push_back(row({{1, name.toString()}, {2, QStringLiteral("200")}, {15, QStringLiteral("bld")}}));
        rows.push_back(row({{1, name.toString()}, {2, QStringLiteral("50")}, {15, QStringLiteral("pro1")}}));
    }
    makeRecipeBase({{QStringLiteral("Основная"), QStringLiteral("t1")}}, {{QStringLiteral("t1"), rows}});

    QStringList names;
    for (const DishEntry& d : Base_Dishes(QStringLiteral("t1")))
        names << d.name;
    EXPECT_EQ(names, QStringList({QStringLiteral("9 злаков"), QStringLiteral("Cappuccino"), QStringLiteral("Ёрш"), QStringLiteral("ёлка"), QStringLiteral("Борщ"), QStringLiteral("Суп"),
                                  QStringLiteral("Суп грибной"), QStringLiteral("Супа"), QStringLiteral("Яблоко"), QStringLiteral("апельсин")}));
}

TEST_F(RecipeFormat, TestsOnEncodedTextsMeanWhatTheyDoOnDecodedOnes)
{
    makeRecipeBase({{QStringLiteral("Основная"), QStringLiteral("t 1")}},
                   {{QStringLiteral("t 1"),
                     {
                         row({{1, QStringLiteral("Борщ")}, {2, QStringLiteral("250/20")}, {13, QStringLiteral("0")}, {15, QStringLiteral("bld")}, {21, QStringLiteral("блюдо")}}),
                         row({{1, QStringLiteral("Борщ")}, {2, QStringLiteral("")}, {13, QStringLiteral("bld")}, {15, QStringLiteral("pfxbld2")}, {21, QStringLiteral("вложенный")}}),
                         row({{1, QStringLiteral("Борщ")}, {13, QStringLiteral("pfxbld2")}, {15, QStringLiteral("pro1")}, {21, QStringLiteral("свёкла")}}),
                         row({{1, QStringLiteral("Борщ")}, {2, QStringLiteral("10")}, {13, QStringLiteral("bld")}, {15, QStringLiteral("xpro")}, {21, QStringLiteral("не сырьё")}}),
                         row({{1, QStringLiteral("")}, {2, QStringLiteral("5")}, {13, QStringLiteral("bld")}, {15, QStringLiteral("pro2")}, {21, QStringLiteral("без имени")}}),
                         row({{2, QStringLiteral("5")}, {13, QStringLiteral("bld")}, {15, QStringLiteral("pro3")}, {21, QStringLiteral("имя Null")}}),
                         row({{1, QStringLiteral("Салат 'Весна'")}, {13, QStringLiteral("0")}, {15, QStringLiteral("bld")}, {21, QStringLiteral("кавычки")}}),
                     }}});
    struct Case {
        const char* what;
        RecipeQuery condition;
        QStringList names;
    } cases[] = {
        {"l1 = name", nameIs(QStringLiteral("Борщ")), {QStringLiteral("блюдо"), QStringLiteral("вложенный"), QStringLiteral("свёкла"), QStringLiteral("не сырьё")}},
        {"l1 = empty name", nameIs(QStringLiteral("")), {QStringLiteral("без имени")}},
        {"name with quotes", nameIs(QStringLiteral("Салат 'Весна'")), {QStringLiteral("кавычки")}},
        {"l13 = 0", dishLink(), {QStringLiteral("блюдо"), QStringLiteral("кавычки")}},
        {"l2 given", outputGiven(), {QStringLiteral("блюдо"), QStringLiteral("не сырьё"), QStringLiteral("без имени"), QStringLiteral("имя Null")}},
        {"prefix pro", kindIs(RowKind::Raw), {QStringLiteral("свёкла"), QStringLiteral("без имени"), QStringLiteral("имя Null")}},
        {"bld anywhere", kindAnywhere(RowKind::Dish), {QStringLiteral("блюдо"), QStringLiteral("вложенный"), QStringLiteral("кавычки")}},
        {"bld prefix", kindIs(RowKind::Dish), {QStringLiteral("блюдо"), QStringLiteral("кавычки")}},
        {"name and pro", allOf({nameIs(QStringLiteral("Борщ")), kindIs(RowKind::Raw)}), {QStringLiteral("свёкла")}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(namesWhere(QStringLiteral("t 1"), c.condition), c.names);
    }
    EXPECT_TRUE(sink_.records().empty());
}

TEST(NutrientPositions, WhichPositionsAListSupplies)
{
    struct Case {
        int entries;
        std::vector<int> supplied; // among 0, 9, 10, 13, 14, 15, 16, 23, 24, 25, 97
    } cases[] = {
        {0, {}},
        {10, {0, 9}},
        {13, {0, 9}},
        {14, {0, 9, 10, 13}},
        {15, {0, 9, 10, 13, 14}},
        {16, {0, 9, 10, 13, 14, 15}},
        {25, {0, 9, 10, 13, 14, 15}},
        {26, {0, 9, 10, 13, 14, 15, 24, 25}},
        {98, {0, 9, 10, 13, 14, 15, 24, 25, 97}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entries);
        std::vector<int> supplied;
        for (int p : {0, 9, 10, 13, 14, 15, 16, 23, 24, 25, 97})
            if (suppliesPosition(c.entries, p))
                supplied.push_back(p);
        EXPECT_EQ(supplied, c.supplied);
    }
    EXPECT_EQ(HS_Index(2), u"BelG");
    EXPECT_EQ(HS_Index(40), u"BelG");
    EXPECT_EQ(HS_Index(50), u"AM");
    EXPECT_EQ(HS_Index(51), u"AO");
    EXPECT_TRUE(HS_Index(20).isEmpty());
    EXPECT_EQ(HS_Index(97), u"PH");
}
