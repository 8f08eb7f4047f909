#include "common/numbers.h"
#include "model/bl_rec.h"
#include "recipes/recipe_format.h"
#include "recipes/recipe_reader.h"

#include "empty_bases_test.h"

#include <map>

namespace {

class RecipeReader : public EmptyBasesTest {
protected:
    // Борщ: the dish row, a semi-finished product under it, a raw product under that.
    void makeBorscht(const std::optional<QString>& baseOutput)
    {
        StoredRecipeRow dish = row({{1, "Борщ"}, {3, "110"}, {13, "0"}, {15, "bld"},
                                    {21, "Борщ"}, {23, "90<Str>94"}});
        if (baseOutput)
            dish.texts[2] = *baseOutput;
        makeRecipeBase({{"Основная", "t1"}},
                       {{"t1",
                         {dish,
                          row({{1, "Борщ"}, {2, "120"}, {13, "bld"}, {15, "pfx1"}, {17, "130"},
                               {18, "125"}, {21, "Бульон"}, {23, "100<Str>88"}}),
                          row({{1, "Борщ"}, {2, "100/20"}, {13, "pfx1"}, {14, "35"}, {15, "pro1"},
                               {17, "50"}, {18, "40"}, {21, "Кости"}, {23, "1,5<Str>3.2"}})}}});
    }

    bool read(QString& output, const QString& name = "Борщ")
    {
        return Base_Bl_Read3(name, "t1", 1, output);
    }

    static int count() { return Bl_Rec()[1].Count(); }
    static clsProds& rec(int i) { return Bl_Rec()[1].Item(i)->clsProds(); }

    static QString dishBox()
    {
        return QStringLiteral("Для рецептуры 'Борщ' в базе не установлен выход! \n"
                              "Для продолжения работы выход установлен 100 г.\n"
                              "Работа с базой блюд\nBase_Bl_Read3\nКод: 0");
    }
};

} // namespace

TEST_F(RecipeReader, ScalesTheRawProductsToTheWantedOutput)
{
    struct Case {
        const char* what;
        std::optional<QString> base;
        QString wanted;
        QString wantedAfter;
        bool box;
        QString rawOut;
        double factor;
    } cases[] = {
        {"150 to 300", "150", "300", "300", false, "240", 2},
        {"300 to 100", "300", "100", "100", false, "40", 1.0 / 3},
        {"150/50 on 200", "200", "150/50", "150/50", false, "100/20", 1},
        {"100 on empty", "", "100", "100", true, "100/20", 1},
        {"empty on Null", std::nullopt, "", "100", true, "100/20", 1},
        {"empty on 250", "250", "", "250", false, "100/20", 1},
        {"200 on 0", "0", "200", "200", true, "240", 2},
        {"300 on 100/50", "100/50", "300", "300", false, "240", 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        sink.clear();
        makeBorscht(c.base);
        QString output = c.wanted;
        ASSERT_TRUE(read(output));
        EXPECT_EQ(output, c.wantedAfter);
        ASSERT_EQ(sink.texts(), c.box ? QStringList{dishBox()} : QStringList{});
        ASSERT_EQ(count(), 3);

        const clsProds& dish = rec(1);
        EXPECT_EQ(dish.out, c.wantedAfter);
        EXPECT_EQ(dish.SV, 90);
        EXPECT_EQ(dish.Bel, 94);

        const clsProds& semi = rec(2);
        EXPECT_EQ(semi.out, "120");
        EXPECT_EQ(semi.Brutto, 130);
        EXPECT_EQ(semi.Netto, 125);
        EXPECT_EQ(semi.SV, 100);

        const clsProds& raw = rec(3);
        EXPECT_EQ(raw.out, c.rawOut);
        EXPECT_DOUBLE_EQ(raw.Brutto, 50 * c.factor);
        EXPECT_DOUBLE_EQ(raw.Netto, 40 * c.factor);
        EXPECT_DOUBLE_EQ(raw.SV, 1.5 * c.factor);
        EXPECT_DOUBLE_EQ(raw.Bel, 3.2 * c.factor);
    }
}

TEST_F(RecipeReader, NutrientPositionsByTheLengthOfTheList)
{
    for (const int n : {10, 13, 14, 16, 25, 26, 98}) {
        SCOPED_TRACE(n);
        makeRecipeBase({{"Основная", "t1"}},
                       {{"t1",
                         {row({{1, "Суп"}, {2, "100"}, {13, "0"}, {15, "bld"}}),
                          row({{1, "Суп"}, {2, "50"}, {13, "bld"}, {15, "pro1"},
                               {23, list(n, [](int p) { return QString::number(p + 1); })}})}}});
        QString output = "200";
        ASSERT_TRUE(Base_Bl_Read3("Суп", "t1", 1, output));

        // The expected values: positions in rising order, a later one winning.
        std::map<QString, double> expected;
        for (int p = 0; p < kNutrientPositions; ++p)
            if (!HS_Index(p).isEmpty() && Supplies_Position(n, p))
                expected[HS_Index(p).toString()] = 2.0 * (p + 1);
        int set = 0;
        for (const Nutrient& nutrient : Nutrients()) {
            const QString name = QString::fromUtf16(nutrient.name);
            const double value = rec(2).*nutrient.member;
            EXPECT_EQ(value, expected.count(name) ? expected[name] : 0.0) << name.toStdString();
            set += value != 0;
        }
        if (n == 98) {
            EXPECT_EQ(set, 84);
        }
        if (n == 13) {
            EXPECT_EQ(rec(2).AO, 0);
        }
        if (n == 25) {
            EXPECT_EQ(rec(2).Gir_SV, 32);
            EXPECT_EQ(rec(2).Org, 0);
        }
        if (n == 26) {
            EXPECT_EQ(rec(2).Org, 50);
            EXPECT_EQ(rec(2).Zola, 52);
            EXPECT_EQ(rec(2).Na, 0);
        }
        if (n == 14) {
            EXPECT_EQ(rec(2).CUg, 28);
            EXPECT_EQ(rec(2).UG_SV, 0);
            EXPECT_EQ(rec(2).Gir_SV, 0);
        }
    }
}

TEST_F(RecipeReader, DotAndCommaAndTheLaterOfTwoPositions)
{
    QString withBoth = list(41, [](int p) { return p == 2 ? "7" : (p == 40 ? "9" : ""); });
    QString onlyFirst = list(41, [](int p) { return p == 2 ? "7" : ""; });
    makeRecipeBase({{"Основная", "t1"}},
                   {{"t1",
                     {row({{1, "Суп"}, {2, "100"}, {13, "0"}, {15, "bld"}}),
                      row({{1, "Суп"}, {15, "pro1"}, {17, "12.5"}, {18, "3,2"}, {23, "12.5<Str>3,2"}}),
                      row({{1, "Суп"}, {15, "pro2"}, {23, withBoth}}),
                      row({{1, "Суп"}, {15, "pro3"}, {23, onlyFirst}})}}});
    QString output = "100";
    ASSERT_TRUE(Base_Bl_Read3("Суп", "t1", 1, output));
    EXPECT_EQ(rec(2).Brutto, 12.5);
    EXPECT_EQ(rec(2).Netto, 3.2);
    EXPECT_EQ(rec(2).SV, 12.5);
    EXPECT_EQ(rec(2).Bel, 3.2);
    EXPECT_EQ(rec(3).BelG, 9);
    EXPECT_EQ(rec(4).BelG, 7);
    EXPECT_TRUE(sink.records().empty());
}

TEST_F(RecipeReader, FillsTheRecordFromTheColumns)
{
    makeRecipeBase({{"Основная", "t1"}},
                   {{"t1",
                     {row({{1, "Борщ"}, {2, "250"}, {3, "110"}, {4, "5"}, {5, "3"}, {8, "только l8"},
                           {13, "0"}, {15, "bld"}, {20, "Борщ"}, {21, "Борщ с капустой"}},
                          {{16, "0"}, {25, 1}}),
                      row({{1, "Борщ"}, {3, "п/ф"}, {6, "шесть"}, {7, "семь"}, {8, "восемь"},
                           {13, "bld"}, {15, "pfx1"}, {16, "17"}, {19, "ТУ 1"}, {22, "1"}, {24, "п7"}},
                          {{25, "True"}}),
                      row({{1, "Борщ"}, {4, "0"}, {13, "pfx1"}, {14, "86"}, {15, "pro1"},
                           {19, ""}, {21, "Соль"}, {22, "0"}},
                          {{16, "0"}, {25, 0}})}}});
    QString output;
    ASSERT_TRUE(read(output));
    ASSERT_EQ(count(), 3);

    const clsProds& dish = rec(1);
    EXPECT_EQ(dish.TN_Vid, 5);
    EXPECT_EQ(dish.ID_MB, 3);
    EXPECT_TRUE(dish.Oform.isEmpty()); // l8 alone does not make one
    EXPECT_EQ(dish.NameND, "110");
    EXPECT_EQ(dish.Num_In_Base, "110"); // a plain "0" in l16 leaves l3
    EXPECT_EQ(dish.ShortName, "Борщ");
    EXPECT_EQ(dish.FullName, "Борщ с капустой");
    EXPECT_EQ(dish.Kod.toString(), "bld");
    EXPECT_EQ(dish.ID_Prod, "0");
    EXPECT_TRUE(dish.Expand);
    EXPECT_FALSE(dish.HS_Full); // l22 Null, whatever l21 holds
    EXPECT_EQ(dish.out, "250");

    const clsProds& semi = rec(2);
    EXPECT_EQ(semi.Oform, "семь<Str>шесть<Str>восемь<Str><Str><Str><Str><Str>");
    EXPECT_EQ(semi.NameND, "п/ф");
    EXPECT_EQ(semi.Num_In_Base, "17");
    EXPECT_EQ(semi.ND, "ТУ 1");
    EXPECT_EQ(semi.ID_Price, "п7");
    EXPECT_TRUE(semi.HS_Full); // set although l21 is Null
    EXPECT_TRUE(semi.Expand);
    EXPECT_EQ(semi.out, "0"); // no l2
    EXPECT_EQ(semi.ID_Prod, "bld");

    const clsProds& raw = rec(3);
    EXPECT_EQ(raw.ID, "86");
    EXPECT_EQ(raw.Kod.toString(), "pro1");
    EXPECT_TRUE(raw.Num_In_Base.isEmpty());
    EXPECT_TRUE(raw.ND.isEmpty());
    EXPECT_FALSE(raw.Expand);
    EXPECT_FALSE(raw.HS_Full);
    EXPECT_EQ(raw.ID_MB, 0);
    EXPECT_TRUE(raw.Num_Norm.isEmpty());
    EXPECT_TRUE(sink.records().empty());
}

TEST_F(RecipeReader, TheFirstOfTwoDishRowsGivesTheBaseOutput)
{
    makeRecipeBase({{"Основная", "t1"}},
                   {{"t1",
                     {row({{1, "Борщ"}, {2, "100"}, {15, "bld1"}, {17, "10"}}),
                      row({{1, "Борщ"}, {2, "400"}, {15, "bld2"}, {17, "20"}}),
                      row({{1, "Борщ"}, {2, "50"}, {15, "pro1"}, {17, "30"}})}}});
    QString output = "200";
    ASSERT_TRUE(read(output));
    EXPECT_EQ(rec(1).out, "200");
    EXPECT_EQ(rec(2).out, "200");
    EXPECT_EQ(rec(1).Brutto, 10);
    EXPECT_EQ(rec(2).Brutto, 20);
    EXPECT_EQ(rec(3).Brutto, 60);
    EXPECT_EQ(rec(3).out, "100");
}

TEST_F(RecipeReader, ARecipeWithoutRowsLeavesTheSlotAsItWas)
{
    makeBorscht("250");
    QString output = "250";
    ASSERT_TRUE(read(output));
    ASSERT_EQ(count(), 3);

    QString other = "100";
    EXPECT_FALSE(read(other, "Нет такого"));
    EXPECT_EQ(other, "100");
    ASSERT_EQ(sink.records().size(), 1u);
    const auto& box = sink.records()[0];
    EXPECT_EQ(box.text, "В данном блюде нет продуктов\nКод ошибки 0060-00003");
    EXPECT_EQ(box.title, "База блюд");
    EXPECT_EQ(box.icon, MsgIcon::Critical);
    EXPECT_EQ(box.buttons, MsgButtons::Ok);
    EXPECT_EQ(count(), 3);
    EXPECT_EQ(rec(1).FullName, "Борщ");
}

TEST_F(RecipeReader, ASecondRecipeReplacesEveryRecord)
{
    makeRecipeBase({{"Основная", "t1"}},
                   {{"t1",
                     {row({{1, "Борщ"}, {2, "250"}, {15, "bld"}}), row({{1, "Борщ"}, {15, "pro1"}}),
                      row({{1, "Суп"}, {2, "300"}, {15, "bld"}, {21, "Суп"}})}}});
    QString output;
    ASSERT_TRUE(read(output));
    EXPECT_EQ(count(), 2);
    output.clear();
    ASSERT_TRUE(read(output, "Суп"));
    ASSERT_EQ(count(), 1);
    EXPECT_EQ(rec(1).FullName, "Суп");
    EXPECT_EQ(output, "300");
}

TEST_F(RecipeReader, StoredNumbersThatDoNotConvertCountAsZero)
{
    makeRecipeBase({{"Основная", "t1"}},
                   {{"t1",
                     {row({{1, "Борщ"}, {2, "100"}, {15, "bld"}, {4, "пять"}}),
                      row({{1, "Борщ"}, {2, "1.5"}, {15, "pro1"}, {17, "abc"}, {18, "4"},
                           {23, "1<Str>x<Str>3"}})}}});
    QString output = "200";
    ASSERT_TRUE(read(output));
    ASSERT_EQ(count(), 2);
    EXPECT_EQ(rec(1).TN_Vid, 0);
    EXPECT_EQ(rec(2).Brutto, 0);
    EXPECT_EQ(rec(2).Netto, 8);
    EXPECT_EQ(rec(2).out, "0");
    EXPECT_EQ(rec(2).SV, 2);
    EXPECT_EQ(rec(2).Bel, 0);
    EXPECT_EQ(rec(2).BelG, 6);
    const QString tail = QStringLiteral(". Принято 0.\nРабота с базой блюд\nBase_Bl_Read3\nКод: ");
    EXPECT_EQ(sink.texts(),
              QStringList({"Рецептура 'Борщ', строка 1, столбец l4: значение 'пять' не является "
                           "числом"
                               + tail + "13",
                           "Рецептура 'Борщ', строка 2, столбец l2: значение '1.5' не является "
                           "числом"
                               + tail + "13",
                           "Рецептура 'Борщ', строка 2, столбец l17: значение 'abc' не является "
                           "числом"
                               + tail + "13",
                           "Рецептура 'Борщ', строка 2, столбец l23 (позиция 1): значение 'x' не "
                           "является числом"
                               + tail + "13"}));
}

TEST_F(RecipeReader, OutputsThatAreNoNumberStopTheRead)
{
    makeBorscht("250");
    QString output = "250";
    ASSERT_TRUE(read(output));
    Bl_Rec()[1].Item(1)->clsProds().FullName = "прежний";

    // A negative output is refused like one that is not a number.
    struct Case {
        const char* output;
        const char* box;
    };
    for (const Case& c : {Case{"двести", "' не является числом!\nРабота с базой блюд\nBase_Bl_Read3\nКод: 13"},
                          Case{"-100", "' не является числом!\nРабота с базой блюд\nBase_Bl_Read3\nКод: 13"},
                          Case{"1E308/1E308", "' вне допустимого диапазона!\nРабота с базой блюд\nBase_Bl_Read3\nКод: 6"}}) {
        SCOPED_TRACE(c.output);
        sink.clear();
        QString bad = c.output;
        EXPECT_FALSE(read(bad));
        EXPECT_EQ(sink.texts(), QStringList{QStringLiteral("Для рецептуры 'Борщ' выход '") + c.output + c.box});
        EXPECT_EQ(rec(1).FullName, "прежний");
    }

    sink.clear();
    makeBorscht("2.5");
    output = "250";
    EXPECT_FALSE(read(output));
    EXPECT_EQ(sink.texts(), QStringList({"Для рецептуры 'Борщ' выход '2.5' не является числом!"
                                         "\nРабота с базой блюд\nBase_Bl_Read3\nКод: 13"}));
    EXPECT_EQ(count(), 3);
    EXPECT_EQ(rec(1).FullName, "прежний");
}

// A value that overflows once scaled is shown and counts 0, like one that does not convert.
TEST_F(RecipeReader, ScaledValuesTooLargeCountAsZero)
{
    makeBorscht("250");
    QString output = "1E308";
    ASSERT_TRUE(read(output));
    ASSERT_EQ(count(), 3);
    EXPECT_EQ(rec(3).Brutto, 0);
    EXPECT_EQ(rec(3).Netto, 0);
    EXPECT_EQ(rec(3).out, "0");
    const QString tail =
        QStringLiteral(": значение вне допустимого диапазона. Принято 0.\nРабота с базой блюд\nBase_Bl_Read3\nКод: 6");
    EXPECT_EQ(sink.texts(), QStringList({"Рецептура 'Борщ', строка 3, столбец l2" + tail,
                                         "Рецептура 'Борщ', строка 3, столбец l17" + tail,
                                         "Рецептура 'Борщ', строка 3, столбец l18" + tail,
                                         "Рецептура 'Борщ', строка 3, столбец l23 (позиция 1)" + tail}));
}

TEST_F(RecipeReader, StoppingAtABrokenTextLeavesTheSlot)
{
    makeRecipeBase({{"Основная", "t1"}},
                   {{"t1",
                     {row({{1, "Борщ"}, {2, "100"}, {15, "bld"}, {21, "Борщ"}}),
                      row({{1, "Борщ"}, {15, "pro1"}}, {{21, "abcd"}})}}});
    ASSERT_FALSE(Bl_Rec()[1].Count());
    Bl_Rec()[1].Add()->clsProds().FullName = "прежний";
    sink.answer(MsgAnswer::No);
    QString output = "100";
    EXPECT_FALSE(read(output));
    ASSERT_EQ(sink.records().size(), 1u);
    EXPECT_EQ(sink.records()[0].buttons, MsgButtons::YesNo);
    ASSERT_EQ(count(), 1);
    EXPECT_EQ(rec(1).FullName, "прежний");

    sink.answer(MsgAnswer::Yes); // go on: the broken text reads as empty
    EXPECT_TRUE(read(output));
    ASSERT_EQ(count(), 2);
    EXPECT_TRUE(rec(2).FullName.isEmpty());
}

TEST_F(RecipeReader, WithoutADishRowNothingIsScaled)
{
    makeRecipeBase({{"Основная", "t1"}},
                   {{"t1", {row({{1, "Борщ"}, {2, "100"}, {15, "pro1"}, {17, "30"}})}}});
    QString output = "500";
    ASSERT_TRUE(read(output));
    EXPECT_EQ(rec(1).Brutto, 30);
    EXPECT_EQ(rec(1).out, "100");
    EXPECT_EQ(sink.texts(),
              QStringList({"Для рецептуры 'Борщ' в базе нет строки блюда! \nПродукты прочитаны без "
                           "пересчёта на выход.\nРабота с базой блюд\nBase_Bl_Read3\nКод: 0"}));
}
