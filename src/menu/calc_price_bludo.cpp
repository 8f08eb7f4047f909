#include "menu/calc_price_bludo.h"

#include "costing/dish_price.h"
#include "costing/vat_rate.h"
#include "menu/working_menu.h"

double Calc_Price_Bludo(WorkingMenu& menu, int k, double extraMarkup, double vatPercent)
{
    if (k < 1 || k > menu.arrBludo.upper())
        return 0;
    const colBludo& lines = menu.arrBludo[k];
    if (lines.Count() == 0)
        return 0;
    return Dish_Price(lines, extraMarkup, vatPercent);
}

double Calc_Price_Bludo(WorkingMenu& menu, int k, double extraMarkup)
{
    return Calc_Price_Bludo(menu, k, extraMarkup, Vat_Rate().value_or(0));
}

double Calc_Price_Bludo(int k, double extraMarkup)
{
    return Calc_Price_Bludo(Working_Menu(), k, extraMarkup);
}
