/*
 * Prices one menu entry by checking its number and lines before handing them to dishPrice; the
 * shorter overloads only fill in the VAT and the menu.
 */
#include "menu/calc_price_bludo.h"

#include "costing/dish_price.h"
#include "costing/vat_rate.h"
#include "menu/working_menu.h"

double Calc_Price_Bludo(WorkingMenu& menu, int k, double extraMarkup, double vatPercent)
{
    if (k < 1 || k > menu.arrBludo_.upper())
        return 0;
    const colBludo& lines = menu.arrBludo_[k];
    if (lines.Count() == 0)
        return 0;
    return dishPrice(lines, extraMarkup, vatPercent);
}

double Calc_Price_Bludo(WorkingMenu& menu, int k, double extraMarkup)
{
    // Without a rate in the settings, VAT counts as 0 percent.
    return Calc_Price_Bludo(menu, k, extraMarkup, vatRate().value_or(0));
}

double Calc_Price_Bludo(int k, double extraMarkup)
{
    return Calc_Price_Bludo(workingMenu(), k, extraMarkup);
}
