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
        StoredRecipeRow dish = row({{1, QStringLiteral("Борщ")}, {3, QStringLiteral("110")}, {13, QStringLiteral("0")}, {15, QStringLiteral("bld")},
                                    {21, QStringLiteral("Борщ")}, {23, QStringLiteral("90<Str>94")}});
        if (baseOutput)
            dish.texts[2] = *baseOutput;
        makeRecipeBase({{QStringLiteral("Основная"), QStringLiteral("t1")}},
                       {{QStringLiteral("t1"),
                         {dish,
                          row({{1, QStringLiteral("Борщ")}, {2, QStringLiteral("120")}, {13, QStringLiteral("bld")}, {15, QStringLiteral("pfx1")}, {17, QStringLiteral("130")},
                               {18, QStringLiteral("125")}, {21, QStringLiteral("Бульон")}, {23, QStringLiteral("100<Str>88")}}),
                          row({{1, QStringLiteral("Борщ")}, {2, QStringLiteral("100/20")}, {13, QStringLiteral("pfx1")}, {14, QStringLiteral("35")}, {15, QStringLiteral("pro1")},
                               {17, QStringLiteral("50")}, {18, QStringLiteral("40")}, {21, QStringLiteral("Кости")}, {23, QStringLiteral("1,5<Str>3.2")}})}}});
    }

    bool read(QString& output, const QString& name = QStringLiteral("Борщ"))
    {
        return Base_Bl_Read3(name, QStringLiteral("t1"), 1, output);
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
        {"150 to 300", QStringLiteral("150"), QStringLiteral("300"), QStringLiteral("300"), false, QStringLiteral("240"), 2},
        {"300 to 100", QStringLiteral("300"), QStringLiteral("100"), QStringLiteral("100"), false, QStringLiteral("40"), 1.0 / 3},
        {"150/50 on 200", QStringLiteral("200"), QStringLiteral("150/50"), QStringLiteral("150/50"), false, QStringLiteral("100/20"), 1},
        {"100 on empty", QStringLiteral(""), QStringLiteral("100"), QStringLiteral("100"), true, QStringLiteral("100/20"), 1},
        {"empty on Null", std::nullopt, QStringLiteral(""), QStringLiteral("100"), true, QStringLiteral("100/20"), 1},
        {"empty on 250", QStringLiteral("250"), QStringLiteral(""), QStringLiteral("250"), false, QStringLiteral("100/20"), 1},
        {"200 on 0", QStringLiteral("0"), QStringLiteral("200"), QStringLiteral("200"), true, QStringLiteral("240"), 2},
        {"300 on 100/50", QStringLiteral("100/50"), QStringLiteral("300"), QStringLiteral("300"), false, QStringLiteral("240"), 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        sink_.clear();
        makeBorscht(c.base);
        QString output = c.wanted;
        ASSERT_TRUE(read(output));
        EXPECT_EQ(output, c.wantedAfter);
        ASSERT_EQ(sink_.texts(), c.box ? QStringList{dishBox()} : QStringList{});
        ASSERT_EQ(count(), 3);

        const clsProds& dish = rec(1);
        EXPECT_EQ(dish.out, c.wantedAfter);
        EXPECT_EQ(dish.SV, 90);
        EXPECT_EQ(dish.Bel, 94);

        const clsProds& semi = rec(2);
        EXPECT_EQ(semi.out, QStringLiteral("120"));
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
        makeRecipeBase({{QStringLiteral("Основная"), QStringLiteral("t1")}},
                       {{QStringLiteral("t1"),
                         {row({{1, QStringLiteral("Суп")}, {2, QStringLiteral("100")}, {13, QStringLiteral("0")}, {15, QStringLiteral("bld")}}),
                          row({{1, QStringLiteral("Суп")}, {2, QStringLiteral("50")}, {13, QStringLiteral("bld")}, {15, QStringLiteral("pro1")},
                               {23, list(n, [](int p) { return QString::number(p + 1); })}})}}});
        QString output = QStringLiteral("200");
        ASSERT_TRUE(Base_Bl_Read3(QStringLiteral("Суп"), QStringLiteral("t1"), 1, output));

        // The expected values: positions in rising order, a later one winning.
        std::map<QString, double> expected;
        for (int p = 0; p < kNutrientPositions; ++p)
            if (!HS_Index(p).isEmpty() && suppliesPosition(n, p))
                expected[HS_Index(p).toString()] = 2.0 * (p + 1);
        int set = 0;
        for (const Nutrient& nutrient : nutrientList()) {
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
    QString withBoth = list(41, [](int p) { return p == 2 ? QStringLiteral("7") : (p == 40 ? QStringLiteral("9") : QStringLiteral("")); });
    QString onlyFirst = list(41, [](int p) { return p == 2 ? QStringLiteral("7") : QStringLiteral(""); });
    makeRecipeBase({{QStringLiteral("Основная"), QStringLiteral("t1")}},
                   {{QStringLiteral("t1"),
                     {row({{1, QStringLiteral("Суп")}, {2, QStringLiteral("100")}, {13, QStringLiteral("0")}, {15, QStringLiteral("bld")}}),
                      row({{1, QStringLiteral("Суп")}, {15, QStringLiteral("pro1")}, {17, QStringLiteral("12.5")}, {18, QStringLiteral("3,2")}, {23, QStringLiteral("12.5<Str>3,2")}}),
                      row({{1, QStringLiteral("Суп")}, {15, QStringLiteral("pro2")}, {23, withBoth}}),
                      row({{1, QStringLiteral("Суп")}, {15, QStringLiteral("pro3")}, {23, onlyFirst}})}}});
    QString output = QStringLiteral("100");
    ASSERT_TRUE(Base_Bl_Read3(QStringLiteral("Суп"), QStringLiteral("t1"), 1, output));
    EXPECT_EQ(rec(2).Brutto, 12.5);
    EXPECT_EQ(rec(2).Netto, 3.2);
    EXPECT_EQ(rec(2).SV, 12.5);
    EXPECT_EQ(rec(2).Bel, 3.2);
    EXPECT_EQ(rec(3).BelG, 9);
    EXPECT_EQ(rec(4).BelG, 7);
    EXPECT_TRUE(sink_.records().empty());
}

TEST_F(RecipeReader, FillsTheRecordFromTheColumns)
{
    makeRecipeBase({{QStringLiteral("Основная"), QStringLiteral("t1")}},
                   {{QStringLiteral("t1"),
                     {row({{1, QStringLiteral("Борщ")}, {2, QStringLiteral("250")}, {3, QStringLiteral("110")}, {4, QStringLiteral("5")}, {5, QStringLiteral("3")}, {8, QStringLiteral("только l8")},
                           {13, QStringLiteral("0")}, {15, QStringLiteral("bld")}, {20, QStringLiteral("Борщ")}, {21, QStringLiteral("Борщ с капустой")}},
                          {{16, QStringLiteral("0")}, {25, 1}}),
                      row({{1, QStringLiteral("Борщ")}, {3, QStringLiteral("п/ф")}, {6, QStringLiteral("шесть")}, {7, QStringLiteral("семь")}, {8, QStringLiteral("восемь")},
                           {13, QStringLiteral("bld")}, {15, QStringLiteral("pfx1")}, {16, QStringLiteral("17")}, {19, QStringLiteral("ТУ 1")}, {22, QStringLiteral("1")}, {24, QStringLiteral("п7")}},
                          {{25, QStringLiteral("True")}}),
                      row({{1, QStringLiteral("Борщ")}, {4, QStringLiteral("0")}, {13, QStringLiteral("pfx1")}, {14, QStringLiteral("86")}, {15, QStringLiteral("pro1")},
                           {19, QStringLiteral("")}, {21, QStringLiteral("Соль")}, {22, QStringLiteral("0")}},
                          {{16, QStringLiteral("0")}, {25, 0}})}}});
    QString output;
    ASSERT_TRUE(read(output));
    ASSERT_EQ(count(), 3);

    const clsProds& dish = rec(1);
    EXPECT_EQ(dish.TN_Vid, 5);
    EXPECT_EQ(dish.ID_MB, 3);
    EXPECT_TRUE(dish.Oform.isEmpty()); // l8 alone does not make one
    EXPECT_EQ(dish.NameND, QStringLiteral("110"));
    EXPECT_EQ(dish.Num_In_Base, QStringLiteral("110")); // a plain "0" in l16 leaves l3
    EXPECT_EQ(dish.ShortName, QStringLiteral("Борщ"));
    EXPECT_EQ(dish.FullName, QStringLiteral("Борщ с капустой"));
    EXPECT_EQ(dish.Kod.toString(), QStringLiteral("bld"));
    EXPECT_EQ(dish.ID_Prod, QStringLiteral("0"));
    EXPECT_TRUE(dish.Expand);
    EXPECT_FALSE(dish.HS_Full); // l22 Null, whatever l21 holds
    EXPECT_EQ(dish.out, QStringLiteral("250"));

    const clsProds& semi = rec(2);
    EXPECT_EQ(semi.Oform, QStringLiteral("семь<Str>шесть<Str>восемь<Str><Str><Str><Str><Str>"));
    EXPECT_EQ(semi.NameND, QStringLiteral("п/ф"));
    EXPECT_EQ(semi.Num_In_Base, QStringLiteral("17"));
    EXPECT_EQ(semi.ND, QStringLiteral("ТУ 1"));
    EXPECT_EQ(semi.ID_Price, QStringLiteral("п7"));
    EXPECT_TRUE(semi.HS_Full); // set although l21 is Null
    EXPECT_TRUE(semi.Expand);
    EXPECT_EQ(semi.out, QStringLiteral("0")); // no l2
    EXPECT_EQ(semi.ID_Prod, QStringLiteral("bld"));

    const clsProds& raw = rec(3);
    EXPECT_EQ(raw.ID, QStringLiteral("86"));
    EXPECT_EQ(raw.Kod.toString(), QStringLiteral("pro1"));
    EXPECT_TRUE(raw.Num_In_Base.isEmpty());
    EXPECT_TRUE(raw.ND.isEmpty());
    EXPECT_FALSE(raw.Expand);
    EXPECT_FALSE(raw.HS_Full);
    EXPECT_EQ(raw.ID_MB, 0);
    EXPECT_TRUE(raw.Num_Norm.isEmpty());
    EXPECT_TRUE(sink_.records().empty());
}

TEST_F(RecipeReader, TheFirstOfTwoDishRowsGivesTheBaseOutput)
{
    makeRecipeBase({{QStringLiteral("Основная"), QStringLiteral("t1")}},
                   {{QStringLiteral("t1"),
                     {row({{1, QStringLiteral("Борщ")}, {2, QStringLiteral("100")}, {15, QStringLiteral("bld1")}, {17, QStringLiteral("10")}}),
                      row({{1, QStringLiteral("Борщ")}, {2, QStringLiteral("400")}, {15, QStringLiteral("bld2")}, {17, QStringLiteral("20")}}),
                      row({{1, QStringLiteral("Борщ")}, {2, QStringLiteral("50")}, {15, QStringLiteral("pro1")}, {17, QStringLiteral("30")}})}}});
    QString output = QStringLiteral("200");
    ASSERT_TRUE(read(output));
    EXPECT_EQ(rec(1).out, QStringLiteral("200"));
    EXPECT_EQ(rec(2).out, QStringLiteral("200"));
    EXPECT_EQ(rec(1).Brutto, 10);
    EXPECT_EQ(rec(2).Brutto, 20);
    EXPECT_EQ(rec(3).Brutto, 60);
    EXPECT_EQ(rec(3).out, QStringLiteral("100"));
}

TEST_F(RecipeReader, ARecipeWithoutRowsLeavesTheSlotAsItWas)
{
    makeBorscht(QStringLiteral("250"));
    QString output = QStringLiteral("250");
    ASSERT_TRUE(read(output));
    ASSERT_EQ(count(), 3);

    QString other = QStringLiteral("100");
    EXPECT_FALSE(read(other, QStringLiteral("Нет такого")));
    EXPECT_EQ(other, QStringLiteral("100"));
    ASSERT_EQ(sink_.records().size(), 1u);
    const auto& box = sink_.records()[0];
    EXPECT_EQ(box.text, QStringLiteral("В данном блюде нет продуктов\nКод ошибки 0060-00003"));
    EXPECT_EQ(box.title, QStringLiteral("База блюд"));
    EXPECT_EQ(box.icon, MsgIcon::Critical);
    EXPECT_EQ(box.buttons, MsgButtons::Ok);
    EXPECT_EQ(count(), 3);
    EXPECT_EQ(rec(1).FullName, QStringLiteral("Борщ"));
}

TEST_F(RecipeReader, ASecondRecipeReplacesEveryRecord)
{
    makeRecipeBase({{QStringLiteral("Основная"), QStringLiteral("t1")}},
                   {{QStringLiteral("t1"),
                     {row({{1, QStringLiteral("Борщ")}, {2, QStringLiteral("250")}, {15, QStringLiteral("bld")}}), row({{1, QStringLiteral("Борщ")}, {15, QStringLiteral("pro1")}}),
                      row({{1, QStringLiteral("Суп")}, {2, QStringLiteral("300")}, {15, QStringLiteral("bld")}, {21, QStringLiteral("Суп")}})}}});
    QString output;
    ASSERT_TRUE(read(output));
    EXPECT_EQ(count(), 2);
    output.clear();
    ASSERT_TRUE(read(output, QStringLiteral("Суп")));
    ASSERT_EQ(count(), 1);
    EXPECT_EQ(rec(1).FullName, QStringLiteral("Суп"));
    EXPECT_EQ(output, QStringLiteral("300"));
}

TEST_F(RecipeReader, StoredNumbersThatDoNotConvertCountAsZero)
{
    makeRecipeBase({{QStringLiteral("Основная"), QStringLiteral("t1")}},
                   {{QStringLiteral("t1"),
                     {row({{1, QStringLiteral("Борщ")}, {2, QStringLiteral("100")}, {15, QStringLiteral("bld")}, {4, QStringLiteral("пять")}}),
                      row({{1, QStringLiteral("Борщ")}, {2, QStringLiteral("1.5")}, {15, QStringLiteral("pro1")}, {17, QStringLiteral("abc")}, {18, QStringLiteral("4")},
                           {23, QStringLiteral("1<Str>x<Str>3")}})}}});
    QString output = QStringLiteral("200");
    ASSERT_TRUE(read(output));
    ASSERT_EQ(count(), 2);
    EXPECT_EQ(rec(1).TN_Vid, 0);
    EXPECT_EQ(rec(2).Brutto, 0);
    EXPECT_EQ(rec(2).Netto, 8);
    EXPECT_EQ(rec(2).out, QStringLiteral("0"));
    EXPECT_EQ(rec(2).SV, 2);
    EXPECT_EQ(rec(2).Bel, 0);
    EXPECT_EQ(rec(2).BelG, 6);
    const QString tail = QStringLiteral(". Принято 0.\nРабота с базой блюд\nBase_Bl_Read3\nКод: ");
    EXPECT_EQ(sink_.texts(),
              QStringList({QStringLiteral("Рецептура 'Борщ', строка 1, столбец l4: значение 'пять' не является "
                           "числом")
                               + tail + QStringLiteral("13"),
                           QStringLiteral("Рецептура 'Борщ', строка 2, столбец l2: значение '1.5' не является "
                           "числом")
                               + tail + QStringLiteral("13"),
                           QStringLiteral("Рецептура 'Борщ', строка 2, столбец l17: значение 'abc' не является "
                           "числом")
                               + tail + QStringLiteral("13"),
                           QStringLiteral("Рецептура 'Борщ', строка 2, столбец l23 (позиция 1): значение 'x' не "
                           "является числом")
                               + tail + QStringLiteral("13")}));
}

TEST_F(RecipeReader, OutputsThatAreNoNumberStopTheRead)
{
    makeBorscht(QStringLiteral("250"));
    QString output = QStringLiteral("250");
    ASSERT_TRUE(read(output));
    Bl_Rec()[1].Item(1)->clsProds().FullName = QStringLiteral("прежний");

    // A negative output is refused like one that is not a number.
    struct Case {
        QString output;
        QString box;
    };
    for (const Case& c : {Case{QStringLiteral("двести"), QStringLiteral("' не является числом!\nРабота с базой блюд\nBase_Bl_Read3\nКод: 13")},
                          Case{QStringLiteral("-100"), QStringLiteral("' не является числом!\nРабота с базой блюд\nBase_Bl_Read3\nКод: 13")},
                          Case{QStringLiteral("1E308/1E308"), QStringLiteral("' вне допустимого диапазона!\nРабота с базой блюд\nBase_Bl_Read3\nКод: 6")}}) {
        SCOPED_TRACE(c.output.toStdString());
        sink_.clear();
        QString bad = c.output;
        EXPECT_FALSE(read(bad));
        EXPECT_EQ(sink_.texts(), QStringList{QStringLiteral("Для рецептуры 'Борщ' выход '") + c.output + c.box});
        EXPECT_EQ(rec(1).FullName, QStringLiteral("прежний"));
    }

    sink_.clear();
    makeBorscht(QStringLiteral("2.5"));
    output = QStringLiteral("250");
    EXPECT_FALSE(read(output));
    EXPECT_EQ(sink_.texts(), QStringList({QStringLiteral("Для рецептуры 'Борщ' выход '2.5' не является числом!"
                                         "\nРабота с базой блюд\nBase_Bl_Read3\nКод: 13")}));
    EXPECT_EQ(count(), 3);
    EXPECT_EQ(rec(1).FullName, QStringLiteral("прежний"));
}

// A value that overflows once scaled is shown and counts 0, like one that does not convert.
TEST_F(RecipeReader, ScaledValuesTooLargeCountAsZero)
{
    makeBorscht(QStringLiteral("250"));
    QString output = QStringLiteral("1E308");
    ASSERT_TRUE(read(output));
    ASSERT_EQ(count(), 3);
    EXPECT_EQ(rec(3).Brutto, 0);
    EXPECT_EQ(rec(3).Netto, 0);
    EXPECT_EQ(rec(3).out, QStringLiteral("0"));
    const QString tail =
        QStringLiteral(": значение вне допустимого диапазона. Принято 0.\nРабота с базой блюд\nBase_Bl_Read3\nКод: 6");
    EXPECT_EQ(sink_.texts(), QStringList({QStringLiteral("Рецептура 'Борщ', строка 3, столбец l2") + tail,
                                          QStringLiteral("Рецептура 'Борщ', строка 3, столбец l17") + tail,
                                          QStringLiteral("Рецептура 'Борщ', строка 3, столбец l18") + tail,
                                          QStringLiteral("Рецептура 'Борщ', строка 3, столбец l23 (позиция 1)") + tail}));
}

TEST_F(RecipeReader, StoppingAtABrokenTextLeavesTheSlot)
{
    makeRecipeBase({{QStringLiteral("Основная"), QStringLiteral("t1")}},
                   {{QStringLiteral("t1"),
                     {row({{1, QStringLiteral("Борщ")}, {2, QStringLiteral("100")}, {15, QStringLiteral("bld")}, {21, QStringLiteral("Борщ")}}),
                      row({{1, QStringLiteral("Борщ")}, {15, QStringLiteral("pro1")}}, {{21, QStringLiteral("abcd")}})}}});
    ASSERT_FALSE(Bl_Rec()[1].Count());
    Bl_Rec()[1].Add()->clsProds().FullName = QStringLiteral("прежний");
    sink_.answer(MsgAnswer::No);
    QString output = QStringLiteral("100");
    EXPECT_FALSE(read(output));
    ASSERT_EQ(sink_.records().size(), 1u);
    EXPECT_EQ(sink_.records()[0].buttons, MsgButtons::YesNo);
    ASSERT_EQ(count(), 1);
    EXPECT_EQ(rec(1).FullName, QStringLiteral("прежний"));

    sink_.answer(MsgAnswer::Yes); // go on: the broken text reads as empty
    EXPECT_TRUE(read(output));
    ASSERT_EQ(count(), 2);
    EXPECT_TRUE(rec(2).FullName.isEmpty());
}

TEST_F(RecipeReader, WithoutADishRowNothingIsScaled)
{
    makeRecipeBase({{QStringLiteral("Основная"), QStringLiteral("t1")}},
                   {{QStringLiteral("t1"), {row({{1, QStringLiteral("Борщ")}, {2, QStringLiteral("100")}, {15, QStringLiteral("pro1")}, {17, QStringLiteral("30")}})}}});
    QString output = QStringLiteral("500");
    ASSERT_TRUE(read(output));
    EXPECT_EQ(rec(1).Brutto, 30);
    EXPECT_EQ(rec(1).out, QStringLiteral("100"));
    EXPECT_EQ(sink_.texts(),
              QStringList({QStringLiteral("Для рецептуры 'Борщ' в базе нет строки блюда! \nПродукты прочитаны без "
                           "пересчёта на выход.\nРабота с базой блюд\nBase_Bl_Read3\nКод: 0")}));
}
