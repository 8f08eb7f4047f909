#include "costing/vat_rate.h"

#include "common/numbers.h"
#include "config/settings_catalogue.h"

std::optional<double> Vat_Rate()
{
    const std::optional<qint32> on = parseWhole(readSetting(Reg::Calc, u"bNDS"));
    if (!on || *on != 1)
        return std::nullopt;
    const std::optional<double> rate = parseNumber(readSetting(Reg::Calc, u"dNDS"));
    if (!rate || *rate == 0)
        return std::nullopt;
    return rate;
}
