#include "costing/dish_price.h"

#include "common/numbers.h"
#include "config/settings_store.h"
#include "model/col_bludo.h"

#include <cmath>

double Dish_Price(const colBludo& lines, double extraMarkup)
{
    double sum = 0;
    for (const auto& line : lines)
        sum += line->clsProds().En;
    if (extraMarkup != 0)
        sum = sum * (extraMarkup + 100) / 100;

    const auto vatOn = parseNumber(Get_Reg(Reg::Calc, QStringLiteral("bNDS"), QStringLiteral("0")));
    if (!vatOn || std::nearbyint(*vatOn) != 1)
        return sum;
    const auto rate = parseNumber(Get_Reg(Reg::Calc, QStringLiteral("dNDS"), QStringLiteral("18")));
    if (!rate || *rate == 0)
        return sum;
    return (*rate + 100) * sum / 100;
}
