#include "reference/feat_settings.h"

#include "common/err_box.h"
#include "common/numbers.h"
#include "config/settings_catalogue.h"
#include "config/settings_store.h"
#include "reference/units.h"

#include <algorithm>
#include <cmath>

namespace {

QString calc(QStringView key)
{
    return readSetting(Reg::Calc, key);
}

} // namespace

FeatTexts Read_Feat_Texts()
{
    FeatTexts t;
    t.brutto = calc(u"boolProcUseInBase") != QLatin1String("True");
    t.summ100bl = calc(u"summ100bl");
    t.sale1bl = calc(u"sale1bl");
    t.out = calc(u"out");
    t.ZavTit = calc(u"ZavTit");
    t.EconTit = calc(u"EconTit");
    t.DirTit = calc(u"DirTit");
    t.globalNac = Global_Nac_Text();
    t.dNDS = Feat_Number_Text(calc(u"dNDS"));
    t.nameOrg = readSetting(Reg::User, u"Name_Org");
    t.namePop = readSetting(Reg::User, u"Name_Pop");
    return t;
}

std::optional<bool> Stored_Check(QStringView key)
{
    const auto value = parseNumber(calc(key));
    if (!value || *value == 0)
        return false;
    if (*value == 1)
        return true;
    return std::nullopt;
}

void Save_Brutto(bool checked)
{
    Save_Reg(Reg::Calc, QStringLiteral("boolProcUseInBase"),
             checked ? QStringLiteral("False") : QStringLiteral("True"));
}

QString Feat_Number_Text(const QString& text)
{
    const auto value = parseNumber(text);
    return value ? formatNumber(*value, u"0.00") : text;
}

QString Global_Nac_Text()
{
    const QString nac = calc(u"GlobalNac");
    return Feat_Number_Text(nac.isEmpty() ? QStringLiteral("0") : nac);
}

bool Global_Nac_Storable(const QString& text)
{
    return text.isEmpty() || parseNumber(text).has_value();
}

int Up_Down_Start(const QString& text)
{
    const auto value = parseNumber(text);
    if (!value || !std::isfinite(*value))
        return 0;
    return int(std::clamp(std::trunc(*value), 0.0, 999.0));
}

UnitPick Pick_Unit(qint64 id, int itemCount)
{
    const std::vector<Unit> units = Read_Units();
    if (units.empty())
        return UnitPick::NoUnits;
    const bool present =
        std::any_of(units.begin(), units.end(), [id](const Unit& u) { return u.id == id; });
    if (int(units.size()) == itemCount && present) {
        Save_Reg(Reg::Calc, QStringLiteral("lCodeReCalc"), QString::number(id));
        return UnitPick::Stored;
    }
    Err_Box(QStringLiteral("База ед. измерений была модифицирована!\nПовторите действие\n%1-%2")
                .arg(units.size())
                .arg(itemCount),
            QString(), QString(), 0);
    return UnitPick::Changed;
}
