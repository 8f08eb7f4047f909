#include "menu/calc_price_bludo.h"

#include "costing/dish_price.h"
#include "menu/working_menu.h"

double Calc_Price_Bludo(WorkingMenu& menu, int k, double extraMarkup)
{
    if (k < 1 || k > menu.arrBludo.upper())
        return 0;
    const colBludo& lines = menu.arrBludo[k];
    if (lines.Count() == 0)
        return 0;
    return Dish_Price(lines, extraMarkup);
}

double Calc_Price_Bludo(int k, double extraMarkup)
{
    return Calc_Price_Bludo(Working_Menu(), k, extraMarkup);
}
