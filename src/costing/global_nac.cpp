#include "costing/global_nac.h"

#include "common/numbers.h"
#include "config/settings_catalogue.h"

double Get_Global_Nac()
{
    const QString text = settingText(settings::GlobalNac);
    return text.isEmpty() ? 0 : toNumber(text);
}
