#include "costing/global_nac.h"

#include "common/numbers.h"
#include "config/settings_catalogue.h"

double Get_Global_Nac()
{
    const QString text = readSetting(Reg::Calc, u"GlobalNac");
    return text.isEmpty() ? 0 : toNumber(text);
}
