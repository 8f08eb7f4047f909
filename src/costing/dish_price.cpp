#include "costing/dish_price.h"

#include "common/numbers.h"
#include "config/settings_catalogue.h"
#include "model/col_bludo.h"

#include <cmath>

double Dish_Price(const colBludo& lines, double extraMarkup)
{
    double sum = 0;
    for (const auto& line : lines)
        sum += line->clsProds().En;
    if (extraMarkup != 0)
        sum = sum * (extraMarkup + 100) / 100;

    const auto vatOn = parseNumber(readSetting(Reg::Calc, u"bNDS"));
    if (!vatOn || std::nearbyint(*vatOn) != 1)
        return sum;
    const auto rate = parseNumber(readSetting(Reg::Calc, u"dNDS"));
    if (!rate || *rate == 0)
        return sum;
    return (*rate + 100) * sum / 100;
}
