/*
 * Costs three dishes from the sample bases on a fixed March date, then follows the results through
 * the menu, its lines, the price and the register. Dishes go through Add_Bludo_To_Menu into the
 * shared working menu, whose variants come from the settings. Entries are numbered through the
 * whole menu, and that number k leads to the lines in arrBludo_[k].
 */
#include "menu/add_bludo_to_menu.h"
#include "menu/calc_price_bludo.h"
#include "menu/reg_calc.h"
#include "menu/working_menu.h"

#include "config/configuration.h"
#include "config/settings_store.h"
#include "data/connection_layer.h"
#include "recipes/recipe_catalogue.h"
#include "empty_bases_test.h"
#include "fixed_clock.h"
#include "sample_bases_test.h"

#include <QDate>
#include <QRegularExpression>

namespace {

// The sample bases, opened as the start-up opens them, and the settings'
// menu variants.
class SampleMenuTest : public SampleBasesTest {
protected:
    // Seasonal yields follow the month: the menu is costed in March.
    const FixedClock clock_{QDate(2027, 3, 5)};

    void SetUp() override
    {
        SampleBasesTest::SetUp();
        // Comes before setVariants, which takes its names from config().Menu_Types.
        Load_Menu_Types();
        workingMenu().setVariants(config().Menu_Types);
        sink_.clear();
    }

    static bool add(const QString& base, const QString& dish, const QString& output, int variant,
                    int point)
    {
        // The call gets a local copy to work on, so the caller's text stays as it was.
        QString wanted = output;
        return Add_Bludo_To_Menu(dish, baseTableByName(base), wanted, variant, point, true);
    }

    // Plain sum of the line costs of entry k, without markup or VAT.
    static double cost(int k)
    {
        double sum = 0;
        for (const auto& item : workingMenu().arrBludo_[k])
            sum += item->clsProds().En;
        return sum;
    }

    // The line of entry k for a product code.
    static const clsProds* line(int k, int code)
    {
        for (const auto& item : workingMenu().arrBludo_[k]) {
            if (item->clsProds().Kod.toString() == QString::number(code))
                return &item->clsProds();
        }
        return nullptr;
    }
};

} // namespace

TEST_F(SampleMenuTest, ATwoVariantMenuIsCostedRegisteredAndGivenItsNutrition)
{
    // Set before the dishes are added; the nutrition text is then expected in each header's Kod.
    Save_Reg(Reg::Calc, QStringLiteral("bShowHSMenu"), QStringLiteral("1"));
    const QString collection = QStringLiteral("Сборник рецептур блюд");
    const QString diet = QStringLiteral("Диетическое питание");
    const int cafe = 3;
    ASSERT_TRUE(add(collection, QStringLiteral("Салат из свёклы с чесноком и майонезом"),
                    QStringLiteral("0"), 1, cafe));
    ASSERT_TRUE(add(collection, QStringLiteral("Винегрет овощной"), QStringLiteral("200"), 1, cafe));
    ASSERT_TRUE(add(diet, QStringLiteral("Пюре из моркови"), QStringLiteral("150"), 2, cafe));
    EXPECT_TRUE(sink_.records().empty()) << sink_.texts().join(u'|').toStdString();

    WorkingMenu& menu = workingMenu();
    ASSERT_EQ(menu.variantCount(), 3);
    EXPECT_EQ(menu.arrMenuNames_(1, 2), QStringLiteral("Диетическое меню"));
    EXPECT_EQ(menu.arrRation_[1].colBludo().Count(), 2);
    EXPECT_EQ(menu.arrRation_[2].colBludo().Count(), 1);
    // The only dish of variant 2 has entry number 3, because variant 1 already took 1 and 2.
    EXPECT_EQ(menu.header(2, 3)->FullName, QStringLiteral("Пюре из моркови"));
    EXPECT_EQ(menu.entryCount(), 3);

    // Mayonnaise: 270 a kilogram, 15 % at the café, 15 g.
    const clsProds* mayonnaise = line(1, 81);
    ASSERT_NE(mayonnaise, nullptr);
    // 270 × 1.15 = 310.5 a kilogram, which makes 4.6575 for 15 g.
    EXPECT_DOUBLE_EQ(mayonnaise->En, 270 * 1.15 * 0.001 * 15);
    // Beetroot is seasonal: its gross weight follows March's yield.
    const double beetYield = 75;
    const clsProds* beet = line(1, 3);
    ASSERT_NE(beet, nullptr);
    EXPECT_DOUBLE_EQ(beet->Netto, 84);
    // 84 g net at a yield of 75 % needs 112 g gross, and at 27.5 a kilogram that costs 3.08.
    EXPECT_NEAR(beet->Brutto, 84 / (beetYield / 100), 1e-9);
    EXPECT_NEAR(beet->En, 27.5 * 0.001 * beet->Brutto, 1e-9);
    EXPECT_EQ(beet->ID, QStringLiteral("Сборник рецептур блюд"));
    // Potatoes come from two suppliers: no single price line, no cost.
    const clsProds* potato = line(2, 1);
    ASSERT_NE(potato, nullptr);
    EXPECT_DOUBLE_EQ(potato->En, 0);
    EXPECT_DOUBLE_EQ(potato->Netto, 44); // 22 g for 100, twice

    // Anchored at both ends, so the whole text must fit: one decimal after a comma for the grams,
    // a whole number for the calories.
    const QRegularExpression nutrition(QStringLiteral(
        R"(^белки - \d+,\d г, жиры - \d+,\d г, углеводы - \d+,\d г, калорийность - \d+ ккал\.$)"));
    for (int k = 1; k <= 3; ++k) {
        SCOPED_TRACE(k);
        EXPECT_GT(cost(k), 0);
        // No markup is set here, so the price equals the sum of the lines.
        EXPECT_DOUBLE_EQ(Calc_Price_Bludo(k, 0), cost(k));
        const int v = k == 3 ? 2 : 1;
        EXPECT_TRUE(nutrition.match(menu.header(v, k)->Kod.toString()).hasMatch())
            << menu.header(v, k)->Kod.toString().toStdString();
        for (const auto& item : menu.arrBludo_[k]) {
            // Num_Norm holds the card number. Three new names give cards 1 to 3, the same as the
            // entry numbers, each with its first costing.
            EXPECT_EQ(item->clsProds().Num_Norm, QString::number(k));
            EXPECT_EQ(item->clsProds().Num_In_Base, QStringLiteral("1"));
        }
    }

    // One register row per costing, one card per dish.
    EXPECT_TRUE(Read_Reg_Calc(QString(), false));
    ASSERT_EQ(Rec_Count(), 3);
    Rec_Last();
    EXPECT_EQ(Get_Field(QStringLiteral("Имя_Карты")).text(), QStringLiteral("Пюре из моркови"));
    EXPECT_EQ(Get_Field(QStringLiteral("Код_Карты")).whole(), 3);
    // ID_MB ties a menu line to its row in the register.
    EXPECT_EQ(Get_Field(QStringLiteral("Код")).whole(), menu.arrBludo_[3].Item(1)->clsProds().ID_MB);
}
