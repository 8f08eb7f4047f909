/*
 * Turns stored settings into the texts and check states a settings window shows, and decides which
 * typed values may be stored. Numbers go through parseNumber, and each function settles for itself
 * what a text that does not convert becomes: the text itself, 0, unchecked or a refusal.
 */
#include "reference/feat_settings.h"

#include "common/err_box.h"
#include "common/numbers.h"
#include "config/settings_catalogue.h"
#include "reference/units.h"

#include <algorithm>
#include <cmath>

FeatTexts readFeatTexts()
{
    FeatTexts t;
    using namespace settings;
    // The box shows the inverse of the setting; saveBrutto negates it again, so the two negations
    // have to change together.
    t.brutto = !readSetting(boolProcUseInBase);
    t.summ100bl = readSetting(summ100bl);
    t.sale1bl = readSetting(sale1bl);
    t.out = readSetting(out);
    t.ZavTit = readSetting(ZavTit);
    t.EconTit = readSetting(EconTit);
    t.DirTit = readSetting(DirTit);
    t.globalNac = globalNacText();
    t.dNDS = featNumberText(settingText(dNDS));
    t.nameOrg = readSetting(Name_Org);
    t.namePop = readSetting(Name_Pop);
    return t;
}

std::optional<bool> storedCheck(const Setting<int>& s)
{
    const auto value = parseNumber(settingText(s));
    if (!value || *value == 0)
        return false;
    if (*value == 1)
        return true;
    return std::nullopt;
}

void saveBrutto(bool checked)
{
    saveSetting(settings::boolProcUseInBase, !checked);
}

QString featNumberText(const QString& text)
{
    const auto value = parseNumber(text);
    return value ? formatNumber(*value, u"0.00") : text;
}

QString globalNacText()
{
    const QString nac = settingText(settings::GlobalNac);
    return featNumberText(nac.isEmpty() ? QStringLiteral("0") : nac);
}

bool globalNacStorable(const QString& text)
{
    return text.isEmpty() || parseNumber(text).has_value();
}

int upDownStart(const QString& text)
{
    const auto value = parseNumber(text);
    if (!value || !std::isfinite(*value))
        return 0;
    // 12.7 gives 12, -3 gives 0 and 1500 gives 999. The clamp comes before the cast because a
    // double beyond the range of int must not be converted.
    return int(std::clamp(std::trunc(*value), 0.0, 999.0));
}

UnitPick pickUnit(qint64 id, int itemCount)
{
    const std::vector<Unit> units = readUnits();
    if (units.empty())
        return UnitPick::NoUnits;
    const bool present =
        std::any_of(units.begin(), units.end(), [id](const Unit& u) { return u.id == id; });
    // Both tests are needed: a unit added meanwhile changes the count, while one deleted and
    // another added leaves the count equal but can remove the ID.
    if (int(units.size()) == itemCount && present) {
        saveSetting(settings::lCodeReCalc, id);
        return UnitPick::Stored;
    }
    Err_Box(QStringLiteral("База ед. измерений была модифицирована!\nПовторите действие\n%1-%2")
                .arg(units.size())
                .arg(itemCount),
            QString(), QString(), 0);
    return UnitPick::Changed;
}
