#include "costing/dish_price.h"

#include "common/numbers.h"
#include "costing/vat_rate.h"
#include "model/col_bludo.h"

double Dish_Price(const colBludo& lines, double extraMarkup)
{
    double sum = 0;
    for (const auto& line : lines)
        sum += line->clsProds().En;
    if (extraMarkup != 0)
        sum = sum * (extraMarkup + 100) / 100;

    const std::optional<double> rate = Vat_Rate();
    if (!rate)
        return requireFinite(sum);
    return requireFinite((*rate + 100) * sum / 100);
}
