#include "reports/card_settings.h"

#include "common/numbers.h"
#include "config/settings_catalogue.h"
#include "costing/vat_rate.h"
#include "reports/report_settings.h"

#include <cmath>

namespace {

CellRef cellSetting(const QString& key)
{
    const QString value = Card_Text(key);
    if (auto cell = parseCellRef(value))
        return *cell;
    throw BadSetting{key, value};
}

int wholeSetting(const QString& key, int minimum)
{
    const QString value = Card_Text(key);
    const auto v = parseNumber(value);
    if (!v || *v != std::floor(*v) || *v < minimum || *v > 2147483647.0)
        throw BadSetting{key, value};
    return int(*v);
}

int columnSetting(const QString& key)
{
    const int column = wholeSetting(key, 1);
    if (column > kMaxColumn)
        throw BadSetting{key, Card_Text(key)};
    return column;
}

int lettersSetting(const QString& key)
{
    const QString value = Card_Text(key);
    const int column = columnNumber(value);
    if (column == 0)
        throw BadSetting{key, value};
    return column;
}

} // namespace

QString Card_Text(const QString& key)
{
    return readSetting(Reg::Calc, key);
}

QString User_Text(const QString& key)
{
    return readSetting(Reg::User, key);
}

CardSettings Read_Card_Settings()
{
    CardSettings s;
    s.sNameOrg = cellSetting(QStringLiteral("sNameOrg"));
    s.sNamePOP = cellSetting(QStringLiteral("sNamePOP"));
    s.sNameCard = cellSetting(QStringLiteral("sNameCard"));
    s.sTitleCard = cellSetting(QStringLiteral("sTitleCard"));
    s.sDay = cellSetting(QStringLiteral("sDay"));
    s.sMonth = cellSetting(QStringLiteral("sMonth"));
    s.sYear = cellSetting(QStringLiteral("sYear"));
    s.sRask = cellSetting(QStringLiteral("sRask"));
    s.sNumCard = cellSetting(QStringLiteral("sNumCard"));
    s.sNumCalc = cellSetting(QStringLiteral("sNumCalc"));
    s.sDateStamp = cellSetting(QStringLiteral("sDateStamp"));
    s.lNum = columnSetting(QStringLiteral("lNum"));
    s.lName = columnSetting(QStringLiteral("lName"));
    s.lNorm = columnSetting(QStringLiteral("lNorm"));
    s.lPrice = lettersSetting(QStringLiteral("lPrice"));
    s.lSumm = lettersSetting(QStringLiteral("lSumm"));
    s.lFSTr = wholeSetting(QStringLiteral("lFSTr"), 0);
    s.dSumm = wholeSetting(QStringLiteral("dSumm"), -kMaxRow);
    const QString koef = Card_Text(QStringLiteral("dKoefPrice"));
    if (!koef.isEmpty()) {
        const auto v = parseNumber(koef);
        if (!v || *v == 0)
            throw BadSetting{QStringLiteral("dKoefPrice"), koef};
        s.dKoefPrice = *v;
    }
    return s;
}

int Card_Recalc_Unit()
{
    const QString on = Card_Text(QStringLiteral("bReCalcPrice"));
    const QString unit = Card_Text(QStringLiteral("lCodeReCalc"));
    if (on == QLatin1String("0") || unit == QLatin1String("0"))
        return 0;
    const auto v = parseNumber(unit);
    if (!v || std::abs(*v) >= 2147483647.0)
        throw BadSetting{QStringLiteral("lCodeReCalc"), unit};
    return toWhole(*v);
}

double Card_Vat()
{
    return Vat_Rate().value_or(0);
}
