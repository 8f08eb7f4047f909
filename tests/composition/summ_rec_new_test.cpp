#include "composition/hs_text.h"
#include "composition/summ_rec.h"
#include "composition/summ_rec_new.h"
#include "recipe_fixture.h"

#include <functional>
#include <vector>

class SummRecNew : public RecipeFixture {
protected:
    // Dish ← A ← B with a raw product on each level, rows added in the given order.
    static void multiLevelRecipe(const std::vector<int>& order)
    {
        const std::vector<std::function<void()>> rows = {
            [] { wholeRow(QStringLiteral("bld1"), QStringLiteral("0"), QStringLiteral("300")).Bel = 90; },
            [] { wholeRow(QStringLiteral("pfxA"), QStringLiteral("bld1"), QStringLiteral("150")).Bel = 80; },
            [] { wholeRow(QStringLiteral("pfxB"), QStringLiteral("pfxA"), QStringLiteral("100")).Bel = 50; },
            [] {
                clsProds& p = row(QStringLiteral("pro1"), QStringLiteral("pfxB"), QStringLiteral("100"));
                p.Brutto = 120, p.Netto = 100, p.Bel = 10, p.Gir = 4, p.MD = 6, p.Kr = 8, p.SV = 2;
                p.Hol = 7;
            },
            [] {
                clsProds& p = row(QStringLiteral("pro2"), QStringLiteral("pfxA"), QStringLiteral("60"));
                p.Brutto = 70, p.Netto = 60, p.Bel = 20, p.Gir = 1, p.Hol = 7;
            },
            [] {
                clsProds& p = row(QStringLiteral("pro3"), QStringLiteral("bld1"), QStringLiteral("50"));
                p.Brutto = 55, p.Netto = 50, p.Bel = 5, p.Hol = 7;
            },
        };
        for (int i : order)
            rows[static_cast<size_t>(i)]();
    }
};

TEST_F(SummRecNew, RowOrderDoesNotChangeTheDish)
{
    const std::vector<std::vector<int>> orders = {
        {0, 1, 2, 3, 4, 5}, // parent first
        {3, 4, 5, 2, 1, 0}, // child first
        {2, 5, 0, 3, 1, 4},
    };
    for (const auto& order : orders) {
        SCOPED_TRACE(::testing::PrintToString(order));
        resetBlRec();
        sink_.clear();
        multiLevelRecipe(order);

        EXPECT_EQ(dishHsText(1), QStringLiteral("белки - 22,5 г, жиры - 5,0 г, углеводы - 14,0 г, "
                                                "калорийность - 191 ккал."));
        EXPECT_TRUE(boxes().isEmpty()) << boxes().join(u'|').toStdString();
        ASSERT_EQ(Summ_Rec().upper(), 3);
        const clsProds& dish = Summ_Rec()[1];
        EXPECT_EQ(kodText(dish), QStringLiteral("bld1"));
        EXPECT_EQ(dish.Bel, 22.5);
        EXPECT_EQ(dish.Gir, 5);
        EXPECT_EQ(dish.MD, 6);
        EXPECT_EQ(dish.Kr, 8);
        EXPECT_EQ(dish.SV, 2);
        EXPECT_EQ(dish.Hol, 0);
        EXPECT_EQ(dish.out, QStringLiteral("350"));
        EXPECT_EQ(dish.Netto, 260); // 50 of its product + the output 210 of A
        EXPECT_EQ(dish.Brutto, 55);
        EXPECT_EQ(dish.Num_In_Base, QStringLiteral("0"));
        for (int e = 2; e <= 3; ++e) {
            EXPECT_TRUE(Summ_Rec()[e].HS_Full);
            EXPECT_EQ(Summ_Rec()[e].Hol, 0);
        }
    }
}

TEST_F(SummRecNew, MissingParentsAreReportedAndTheRestIsSummed)
{
    struct Case {
        QStringView pfxParent; // null: no semi-finished row
        QStringView proParent;
        QStringView box;
    } cases[] = {
        {nullptr, u"pfxQ",
         u"Не обнаружен полуфабрикат (pfxQ) к которому подчинен продукт: имя pro1\n\n\nКод: 0"},
        {nullptr, u"BLD1",
         u"Не обнаружен полуфабрикат (BLD1) к которому подчинен продукт: имя pro1\n\n\nКод: 0"},
        {nullptr, u"bld1 ",
         u"Не обнаружен полуфабрикат (bld1 ) к которому подчинен продукт: имя pro1\n\n\nКод: 0"},
        {nullptr, u"", u"Не обнаружен полуфабрикат () к которому подчинен продукт: имя pro1\n\n\nКод: 0"},
        {u"pfxNone", u"pfxX", u"Не нашли 'родительский' п/ф - pfxNone\nБлюдо_ХС\nSumm_Rec_New\nКод: 0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.proParent.toString().toStdString());
        resetBlRec();
        sink_.clear();
        wholeRow(QStringLiteral("bld1"), QStringLiteral("0"), QStringLiteral("100"));
        if (!c.pfxParent.isNull())
            wholeRow(QStringLiteral("pfxX"), c.pfxParent.toString(), QStringLiteral("60"));
        // The dish waits for pfxY, so the passes reach the merge of pfxX.
        wholeRow(QStringLiteral("pfxY"), QStringLiteral("bld1"), QStringLiteral("40"));
        row(QStringLiteral("pro0"), QStringLiteral("pfxY"), QStringLiteral("40")).Bel = 3;
        row(QStringLiteral("pro1"), c.proParent.toString(), QStringLiteral("60")).Bel = 5;

        Summ_Rec_New(1);
        ASSERT_EQ(boxes(), QStringList{c.box.toString()});
        EXPECT_EQ(sink_.records()[0].title, QStringLiteral("Велунта"));
        EXPECT_EQ(Summ_Rec()[1].Bel, 3);
        EXPECT_EQ(Summ_Rec()[1].Netto, 80); // the output of pfxY
        if (!c.pfxParent.isNull()) {
            EXPECT_TRUE(Summ_Rec()[2].HS_Full);
        }
    }
}

// Elements that never reach the dish add nothing; those whose parents lead
// back to themselves get the box of a missing parent, one each.
TEST_F(SummRecNew, ElementsThatNeverReachTheDishAddNothing)
{
    const QString box = QStringLiteral("Не нашли 'родительский' п/ф - %1\nБлюдо_ХС\nSumm_Rec_New\nКод: 0");
    struct Case {
        QStringView parentOfA;
        QStringView parentOfB;
        QStringList boxes;
    } cases[] = {
        {u"pfxB", u"pfxA", {box.arg(QStringLiteral("pfxB")), box.arg(QStringLiteral("pfxA"))}}, // naming each other
        {u"pfxA", u"0", {box.arg(QStringLiteral("pfxA"))}},                     // its own parent
        {u"0", u"0", {}},
        {u"", u"", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.parentOfA.toString().toStdString());
        resetBlRec();
        sink_.clear();
        wholeRow(QStringLiteral("bld1"), QStringLiteral("0"), QStringLiteral("100"));
        wholeRow(QStringLiteral("pfxA"), c.parentOfA.toString(), QStringLiteral("50"));
        wholeRow(QStringLiteral("pfxB"), c.parentOfB.toString(), QStringLiteral("50"));
        row(QStringLiteral("pro1"), QStringLiteral("pfxA"), QStringLiteral("50")).Bel = 10;
        row(QStringLiteral("pro2"), QStringLiteral("pfxB"), QStringLiteral("50")).Bel = 10;
        row(QStringLiteral("pro3"), QStringLiteral("bld1"), QStringLiteral("50")).Bel = 5;

        Summ_Rec_New(1);
        EXPECT_EQ(boxes(), c.boxes);
        EXPECT_EQ(Summ_Rec()[1].Bel, 5);
        EXPECT_FALSE(Summ_Rec()[2].HS_Full);
        EXPECT_FALSE(Summ_Rec()[3].HS_Full);
    }
}

TEST_F(SummRecNew, PassesWithoutProgressEndWithOneBox)
{
    struct Case {
        const char* name;
        std::function<void()> recipe;
        QStringView box;
        double bel;
    } cases[] = {
        {"two elements share a Kod",
         [] {
             wholeRow(QStringLiteral("bld1"), QStringLiteral("0"), QStringLiteral("100"));
             wholeRow(QStringLiteral("pfxA"), QStringLiteral("bld1"), QStringLiteral("50")).FullName =
                 QStringLiteral("Тесто");
             wholeRow(QStringLiteral("pfxA"), QStringLiteral("bld1"), QStringLiteral("50")).FullName =
                 QStringLiteral("Начинка");
             wholeRow(QStringLiteral("pfxC"), QStringLiteral("pfxA"), QStringLiteral("50"));
             row(QStringLiteral("pro1"), QStringLiteral("pfxC"), QStringLiteral("50")).Bel = 10;
             row(QStringLiteral("pro2"), QStringLiteral("bld1"), QStringLiteral("50")).Bel = 5;
         },
         u"Состав блюда подсчитан без полуфабрикатов: Начинка (pfxA)", 15},
        {"the dish row in a cycle",
         [] {
             wholeRow(QStringLiteral("bld1"), QStringLiteral("pfxA"), QStringLiteral("100"));
             wholeRow(QStringLiteral("pfxA"), QStringLiteral("bld1"), QStringLiteral("50")).FullName =
                 QStringLiteral("Тесто");
             row(QStringLiteral("pro1"), QStringLiteral("pfxA"), QStringLiteral("50")).Bel = 10;
             row(QStringLiteral("pro2"), QStringLiteral("bld1"), QStringLiteral("50")).Bel = 5;
         },
         u"Состав блюда подсчитан без полуфабрикатов: Тесто (pfxA)", 5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        resetBlRec();
        sink_.clear();
        c.recipe();
        Summ_Rec_New(1);
        EXPECT_EQ(boxes(), QStringList{c.box.toString()
                                       + QStringLiteral("\nБлюдо_ХС\nSumm_Rec_New\nКод: 0")});
        EXPECT_EQ(Summ_Rec()[1].Bel, c.bel);
    }
}

TEST_F(SummRecNew, DishRowDecidesTheSvCorrection)
{
    struct Case {
        int tnVid1;
        double am1;
        int tnVid2; // 0: one dish row
        double am2;
        QStringView header;
        double sv;
    } cases[] = {
        {5, 20, 0, 0, u"имя bld1", 29.6},
        {5, 0, 0, 0, u"имя bld1", 37},
        {4, 20, 0, 0, u"имя bld1", 37},
        {5, 20, 4, 0, u"имя bld2", 37},  // the later dish row counts
        {4, 0, 5, 20, u"имя bld2", 29.6},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.tnVid1 << ' ' << c.am1 << ' ' << c.tnVid2);
        resetBlRec();
        sink_.clear();
        clsProds& first = wholeRow(QStringLiteral("bld1"), QStringLiteral("0"), QStringLiteral("100"));
        first.TN_Vid = static_cast<qint16>(c.tnVid1);
        first.AM = c.am1;
        QString dish = QStringLiteral("bld1");
        if (c.tnVid2 != 0) {
            clsProds& second = wholeRow(QStringLiteral("bld2"), QStringLiteral("0"), QStringLiteral("100"));
            second.TN_Vid = static_cast<qint16>(c.tnVid2);
            second.AM = c.am2;
            dish = QStringLiteral("bld2");
        }
        row(QStringLiteral("pro1"), dish, QStringLiteral("100")).SV = 37;

        Summ_Rec_New(1);
        EXPECT_TRUE(boxes().isEmpty()) << boxes().join(u'|').toStdString();
        ASSERT_EQ(Summ_Rec().upper(), 1);
        EXPECT_EQ(Summ_Rec()[1].FullName, c.header.toString());
        EXPECT_EQ(Summ_Rec()[1].SV, c.sv);
    }
}

TEST_F(SummRecNew, RecipeWithoutDishRowGivesAnEmptyResult)
{
    wholeRow(QStringLiteral("BLD1"), QStringLiteral("0"), QStringLiteral("100")); // not a dish row
    wholeRow(QStringLiteral("pfxA"), QStringLiteral("BLD1"), QStringLiteral("50"));
    row(QStringLiteral("pro1"), QStringLiteral("pfxA"), QStringLiteral("50")).Bel = 10;

    for (int slot : {1, 2}) { // a recipe without a dish row; a slot never filled
        SCOPED_TRACE(slot);
        sink_.clear();
        Summ_Rec_New(slot);
        EXPECT_EQ(boxes(), QStringList{QStringLiteral(
                               "В рецептуре нет строки блюда\nБлюдо_ХС\nSumm_Rec_New\nКод: 0")});
        ASSERT_EQ(Summ_Rec().upper(), 1);
        EXPECT_EQ(kodText(Summ_Rec()[1]), QString());
        EXPECT_EQ(Summ_Rec()[1].Bel, 0);
        EXPECT_EQ(HS_Text(QString()), QString());
    }
}

TEST_F(SummRecNew, CopyHeadCopiesTheHeaderAndNoNutrients)
{
    clsProds& dish = wholeRow(QStringLiteral("bld1"), QStringLiteral("0"), QStringLiteral("250"));
    dish.ShortName = QStringLiteral("Борщ"), dish.ID = QStringLiteral("12"), dish.ID_MB = 70000;
    dish.ID_Price = QStringLiteral("Д-7"), dish.NameND = QStringLiteral("ТТК"), dish.ND = QStringLiteral("1");
    dish.Num_Norm = QStringLiteral("5"), dish.Oform = QStringLiteral("a<Str>"), dish.Expand = true;
    dish.Brutto = 260, dish.Netto = 250, dish.TN_Vid = 5, dish.HS_Full = true;
    dish.Num_In_Base = QStringLiteral("9");

    Summ_Rec()[1].Bel = 4; // left from an earlier recipe
    Summ_Rec().redim(1);
    Copy_Head(1, 1);
    const clsProds& e = Summ_Rec()[1];
    EXPECT_EQ(kodText(e), QStringLiteral("bld1"));
    EXPECT_EQ(e.ID_Prod, QStringLiteral("0"));
    EXPECT_EQ(e.Num_In_Base, QStringLiteral("0"));
    EXPECT_EQ(e.FullName, QStringLiteral("имя bld1"));
    EXPECT_EQ(e.ShortName, QStringLiteral("Борщ"));
    EXPECT_EQ(e.out, QStringLiteral("250"));
    EXPECT_EQ(e.Brutto, 260);
    EXPECT_EQ(e.Netto, 250);
    EXPECT_TRUE(e.Expand);
    EXPECT_FALSE(e.HS_Full);
    EXPECT_EQ(e.ID, QStringLiteral("12"));
    EXPECT_EQ(e.ID_MB, 70000);
    EXPECT_EQ(e.ID_Price, QStringLiteral("Д-7"));
    EXPECT_EQ(e.NameND, QStringLiteral("ТТК"));
    EXPECT_EQ(e.ND, QStringLiteral("1"));
    EXPECT_EQ(e.Num_Norm, QStringLiteral("5"));
    EXPECT_EQ(e.Oform, QStringLiteral("a<Str>"));
    EXPECT_EQ(e.TN_Vid, 1); // the slot
    for (const Nutrient& n : nutrientList())
        EXPECT_EQ(e.*n.member, 0) << QString::fromUtf16(n.name).toStdString();
}

TEST_F(SummRecNew, FailureGivesAnEmptyLineAndOneBox)
{
    wholeRow(QStringLiteral("bld1"), QStringLiteral("0"), QStringLiteral("100"));
    row(QStringLiteral("pro1"), QStringLiteral("bld1"), QStringLiteral("150 г")).Bel = 10;

    EXPECT_EQ(dishHsText(1), QString());
    EXPECT_EQ(boxes(), QStringList{QStringLiteral("Химический состав блюда не подсчитан: "
                                                  "Несоответствие типа (150 г)\n"
                                                  "Блюдо_ХС\nSumm_Rec_New\nКод: 13")});
    ASSERT_EQ(Summ_Rec().upper(), 1);
    EXPECT_EQ(HS_Text(QString()), QString());
}

// Sums that overflow a double stop what asked for the line after one box, so
// that no line built on them looks computed.
TEST_F(SummRecNew, OverflowStopsAfterOneBox)
{
    for (double clsProds::*member : {&clsProds::Bel, &clsProds::Brutto, &clsProds::Netto}) {
        resetBlRec();
        sink_.clear();
        wholeRow(QStringLiteral("bld1"), QStringLiteral("0"), QStringLiteral("100"));
        wholeRow(QStringLiteral("pfxA"), QStringLiteral("bld1"), QStringLiteral("50"));
        row(QStringLiteral("pro1"), QStringLiteral("pfxA"), QStringLiteral("100")).*member = 1.7e308;
        row(QStringLiteral("pro2"), QStringLiteral("pfxA"), QStringLiteral("100")).*member = 1.7e308;

        EXPECT_THROW(dishHsText(1), ShownFailure);
        EXPECT_EQ(boxes(), QStringList{QStringLiteral("Химический состав блюда не подсчитан: Переполнение\n"
                                                      "Блюдо_ХС\nSumm_Rec_New\nКод: 6")});
        EXPECT_EQ(Summ_Rec().upper(), 1);
    }
}
