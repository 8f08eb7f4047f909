/*
 * Checks the price of a menu entry: the costs of its lines are added up and raised by the extra
 * markup in percent, and by VAT when the settings switch it on. One form of Calc_Price_Bludo
 * prices the shared menu, the other a menu passed in.
 */
#include "menu/calc_price_bludo.h"

#include "config/settings_store.h"
#include "menu/working_menu.h"
#include "tarvil_test.h"

namespace {

class CalcPriceBludoTest : public TarvilTest {};

MenuDishEntry entryCosting(std::initializer_list<double> costs)
{
    MenuDishEntry e;
    for (double c : costs) {
        clsProds line;
        line.En = c;
        e.lines.push_back(line);
    }
    return e;
}

} // namespace

TEST_F(CalcPriceBludoTest, PriceOfAnEntryWithExtraMarkupAndVat)
{
    WorkingMenu& menu = workingMenu();
    menu.setVariants({QStringLiteral("Основное меню")});
    EXPECT_DOUBLE_EQ(Calc_Price_Bludo(1, 10), 0); // the empty state
    EXPECT_DOUBLE_EQ(Calc_Price_Bludo(0, 10), 0);

    menu.addEntry(1, entryCosting({3.0, 4.5}));
    menu.addEntry(1, entryCosting({}));
    // The lines give 3 + 4.5 = 7.5, and 10 percent more is 8.25. Entry 2 has no lines and entry 3
    // does not exist; both cost 0.
    EXPECT_DOUBLE_EQ(Calc_Price_Bludo(1, 0), 7.5);
    EXPECT_DOUBLE_EQ(Calc_Price_Bludo(1, 10), 8.25);
    EXPECT_DOUBLE_EQ(Calc_Price_Bludo(2, 10), 0);
    EXPECT_DOUBLE_EQ(Calc_Price_Bludo(3, 10), 0);

    Save_Reg(Reg::Calc, QStringLiteral("bNDS"), QStringLiteral("1"));
    Save_Reg(Reg::Calc, QStringLiteral("dNDS"), QStringLiteral("18"));
    // 8.25 × 1.18 = 9.735. Settings are read at each call, so storing 0 brings 8.25 back.
    EXPECT_NEAR(Calc_Price_Bludo(1, 10), 9.735, 1e-12);
    Save_Reg(Reg::Calc, QStringLiteral("bNDS"), QStringLiteral("0"));
    EXPECT_DOUBLE_EQ(Calc_Price_Bludo(1, 10), 8.25);
}

TEST_F(CalcPriceBludoTest, AMenuOfItsOwnIsPricedFromItsOwnLines)
{
    workingMenu().setVariants({QStringLiteral("Основное меню")});
    workingMenu().addEntry(1, entryCosting({1.0}));
    WorkingMenu own;
    own.setVariants({QStringLiteral("Своё")});
    own.addEntry(1, entryCosting({20.0}));
    EXPECT_DOUBLE_EQ(Calc_Price_Bludo(own, 1, 50), 30);
    EXPECT_DOUBLE_EQ(Calc_Price_Bludo(own, 2, 0), 0);
    EXPECT_DOUBLE_EQ(Calc_Price_Bludo(1, 50), 1.5);
}
