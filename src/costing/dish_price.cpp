#include "costing/dish_price.h"

#include "common/numbers.h"
#include "costing/vat_rate.h"
#include "model/col_bludo.h"

double dishPrice(const colBludo& lines, double extraMarkup, double vatPercent)
{
    double sum = 0;
    for (const auto& line : lines)
        sum += line->clsProds().En;
    if (extraMarkup != 0)
        sum = sum * (extraMarkup + 100) / 100;
    if (vatPercent == 0)
        return requireFinite(sum);
    return requireFinite((vatPercent + 100) * sum / 100);
}

double dishPrice(const colBludo& lines, double extraMarkup)
{
    return dishPrice(lines, extraMarkup, vatRate().value_or(0));
}
