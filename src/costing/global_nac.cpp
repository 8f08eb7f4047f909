#include "costing/global_nac.h"

#include "common/numbers.h"
#include "config/settings_store.h"

double Get_Global_Nac()
{
    const QString text = Get_Reg(Reg::Calc, QStringLiteral("GlobalNac"), QStringLiteral("0"));
    return text.isEmpty() ? 0 : toNumber(text);
}
