#include "reports/card_settings.h"

#include "common/numbers.h"
#include "config/settings_catalogue.h"
#include "costing/vat_rate.h"
#include "model/col_bludo.h"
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

int wholeSetting(const QString& key, int minimum, int maximum)
{
    const QString value = Card_Text(key);
    const auto v = parseNumber(value);
    if (!v || *v != std::floor(*v) || *v < minimum || *v > maximum)
        throw BadSetting{key, value};
    return int(*v);
}

int columnSetting(const QString& key)
{
    return wholeSetting(key, 1, kMaxColumn);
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
    s.lFSTr = wholeSetting(QStringLiteral("lFSTr"), 0, kMaxRow);
    s.dSumm = wholeSetting(QStringLiteral("dSumm"), -kMaxRow, 2147483647);
    const QString koef = Card_Text(QStringLiteral("dKoefPrice"));
    if (!koef.isEmpty()) {
        const auto v = parseNumber(koef);
        if (!v || *v == 0 || !std::isfinite(*v))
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

void Check_Card_Fits(const CardSettings& s, const colBludo& lines, double dDopNac, double vat)
{
    const qint64 lastRow = qint64(s.lFSTr) + lines.Count() + 7 + (dDopNac != 0 ? 1 : 0) + (vat != 0 ? 1 : 0);
    if (lastRow > kMaxRow)
        throw BadSetting{QStringLiteral("lFSTr"), Card_Text(QStringLiteral("lFSTr"))};
    double total = s.dSumm;
    for (const auto& item : lines) {
        const clsProds& line = item->clsProds();
        const bool normOut = !std::isfinite(line.Brutto * 100 / s.dKoefPrice) && std::isfinite(line.Brutto * 100);
        const bool priceOut = line.Brutto != 0 && !std::isfinite(line.En / line.Brutto * s.dKoefPrice)
                              && std::isfinite(line.En / line.Brutto);
        if (normOut || priceOut)
            throw BadSetting{QStringLiteral("dKoefPrice"), Card_Text(QStringLiteral("dKoefPrice"))};
        total += line.En;
    }
    const double selling = (dDopNac + 100) * total / 100;
    if (vat != 0 && std::isfinite(selling) && !std::isfinite((vat + 100) * selling / 100))
        throw BadSetting{QStringLiteral("dNDS"), Card_Text(QStringLiteral("dNDS"))};
}
