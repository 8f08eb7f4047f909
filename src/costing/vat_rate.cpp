#include "costing/vat_rate.h"

#include "common/numbers.h"
#include "config/settings_catalogue.h"

bool vatSwitchOn()
{
    return parseWhole(settingText(settings::bNDS)) == 1;
}

std::optional<double> vatRate()
{
    if (!vatSwitchOn())
        return std::nullopt;
    const std::optional<double> rate = readSetting(settings::dNDS);
    if (!rate || *rate == 0)
        return std::nullopt;
    return rate;
}
