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
            names << Set_Str(Get_Field("l21").text());
        return names;
    }
};

} // namespace

TEST_F(RecipeFormat, DishesAreListedByTheCodesOfTheirNames)
{
    std::vector<StoredRecipeRow> rows;
    for (const char* name : {"апельсин", "Яблоко", "Суп грибной", "Ёрш", "Супа", "Борщ", "ёлка",
                             "Cappuccino", "Суп", "9 злаков"}) {
        rows.push_back(row({{1, QString::fromUtf8(name)}, {2, "200"}, {15, "bld"}}));
        rows.push_back(row({{1, QString::fromUtf8(name)}, {2, "50"}, {15, "pro1"}}));
    }
    makeRecipeBase({{"Основная", "t1"}}, {{"t1", rows}});

    QStringList names;
    for (const DishEntry& d : Base_Dishes("t1"))
        names << d.name;
    EXPECT_EQ(names, QStringList({"9 злаков", "Cappuccino", "Ёрш", "ёлка", "Борщ", "Суп",
                                  "Суп грибной", "Супа", "Яблоко", "апельсин"}));
}

TEST_F(RecipeFormat, TestsOnEncodedTextsMeanWhatTheyDoOnDecodedOnes)
{
    makeRecipeBase({{"Основная", "t 1"}},
                   {{"t 1",
                     {
                         row({{1, "Борщ"}, {2, "250/20"}, {13, "0"}, {15, "bld"}, {21, "блюдо"}}),
                         row({{1, "Борщ"}, {2, ""}, {13, "bld"}, {15, "pfxbld2"}, {21, "вложенный"}}),
                         row({{1, "Борщ"}, {13, "pfxbld2"}, {15, "pro1"}, {21, "свёкла"}}),
                         row({{1, "Борщ"}, {2, "10"}, {13, "bld"}, {15, "xpro"}, {21, "не сырьё"}}),
                         row({{1, ""}, {2, "5"}, {13, "bld"}, {15, "pro2"}, {21, "без имени"}}),
                         row({{2, "5"}, {13, "bld"}, {15, "pro3"}, {21, "имя Null"}}),
                         row({{1, "Салат 'Весна'"}, {13, "0"}, {15, "bld"}, {21, "кавычки"}}),
                     }}});
    struct Case {
        const char* what;
        RecipeQuery condition;
        QStringList names;
    } cases[] = {
        {"l1 = name", Name_Is("Борщ"), {"блюдо", "вложенный", "свёкла", "не сырьё"}},
        {"l1 = empty name", Name_Is(""), {"без имени"}},
        {"name with quotes", Name_Is("Салат 'Весна'"), {"кавычки"}},
        {"l13 = 0", Dish_Link(), {"блюдо", "кавычки"}},
        {"l2 given", Output_Given(), {"блюдо", "не сырьё", "без имени", "имя Null"}},
        {"prefix pro", Kind_Is(RowKind::Raw), {"свёкла", "без имени", "имя Null"}},
        {"bld anywhere", Kind_Anywhere(RowKind::Dish), {"блюдо", "вложенный", "кавычки"}},
        {"bld prefix", Kind_Is(RowKind::Dish), {"блюдо", "кавычки"}},
        {"name and pro", All_Of({Name_Is("Борщ"), Kind_Is(RowKind::Raw)}), {"свёкла"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(namesWhere("t 1", c.condition), c.names);
    }
    EXPECT_TRUE(sink.records().empty());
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
            if (Supplies_Position(c.entries, p))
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
