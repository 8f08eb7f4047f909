/*
 * Turns the card's text and number settings into a CardSettings and tests a card's numbers against
 * it before anything is written. Unusable values of the cell map leave as BadSetting with the
 * setting's name and text, so a command needs one handler. readCardSettings comes first, because
 * checkCardFits divides by the dKoefPrice it has already found finite and non-zero.
 */
#include "reports/card_settings.h"

#include "common/numbers.h"
#include "config/settings_catalogue.h"
#include "costing/vat_rate.h"
#include "model/col_bludo.h"
#include "reports/report_settings.h"

#include <cmath>

namespace {

template <class T>
[[noreturn]] void badSetting(const Setting<T>& s)
{
    throw BadSetting{settingName(s), settingText(s)};
}

CellRef cellSetting(const Setting<QString>& s)
{
    if (auto cell = parseCellRef(readSetting(s)))
        return *cell;
    badSetting(s);
}

int wholeSetting(const Setting<int>& s)
{
    if (const auto v = readSetting(s))
        return *v;
    badSetting(s);
}

int lettersSetting(const Setting<QString>& s)
{
    const int column = columnNumber(readSetting(s));
    if (column == 0)
        badSetting(s);
    return column;
}

} // namespace

CardSettings readCardSettings()
{
    using namespace settings;
    CardSettings s;
    s.sNameOrg = cellSetting(sNameOrg);
    s.sNamePOP = cellSetting(sNamePOP);
    s.sNameCard = cellSetting(sNameCard);
    s.sTitleCard = cellSetting(sTitleCard);
    s.sDay = cellSetting(sDay);
    s.sMonth = cellSetting(sMonth);
    s.sYear = cellSetting(sYear);
    s.sRask = cellSetting(sRask);
    s.sNumCard = cellSetting(sNumCard);
    s.sNumCalc = cellSetting(sNumCalc);
    s.sDateStamp = cellSetting(sDateStamp);
    s.lNum = wholeSetting(lNum);
    s.lName = wholeSetting(lName);
    s.lNorm = wholeSetting(lNorm);
    s.lPrice = lettersSetting(lPrice);
    s.lSumm = lettersSetting(lSumm);
    s.lFSTr = wholeSetting(lFSTr);
    s.dSumm = wholeSetting(dSumm);
    // An empty setting keeps the default factor of 1. A text that is present must give a finite,
    // non-zero number, since the factor is later a divisor.
    if (!settingText(dKoefPrice).isEmpty()) {
        const auto v = readSetting(dKoefPrice);
        if (!v || *v == 0 || !std::isfinite(*v))
            badSetting(dKoefPrice);
        s.dKoefPrice = *v;
    }
    return s;
}

int cardRecalcUnit()
{
    const QString on = settingText(settings::bReCalcPrice);
    const QString unit = settingText(settings::lCodeReCalc);
    // Tested before the unit is parsed, so an unreadable unit does not matter while bReCalcPrice
    // is "0".
    if (on == QStringLiteral("0") || unit == QStringLiteral("0"))
        return 0;
    const auto v = parseNumber(unit);
    if (!v || std::abs(*v) >= 2147483647.0)
        throw BadSetting{settingName(settings::lCodeReCalc), unit};
    return toWhole(*v);
}

double cardVat()
{
    return vatRate().value_or(0);
}

void checkCardFits(const CardSettings& s, const colBludo& lines, double dDopNac, double vat)
{
    // Below n product rows come two totals, the output row, an empty row and three signature rows,
    // which makes 7; markup and VAT add one each. With lFSTr 7 and 10 lines the last row is 24, or
    // 26 with both. The sum is 64-bit because lFSTr may be close to the int limit.
    const qint64 lastRow = qint64(s.lFSTr) + lines.Count() + 7 + (dDopNac != 0 ? 1 : 0) + (vat != 0 ? 1 : 0);
    if (lastRow > kMaxRow)
        badSetting(settings::lFSTr);
    double total = s.dSumm;
    for (const auto& item : lines) {
        const clsProds& line = item->clsProds();
        // The factor is blamed only when the same value without it is finite.
        const bool normOut = !std::isfinite(line.Brutto * 100 / s.dKoefPrice) && std::isfinite(line.Brutto * 100);
        const bool priceOut = line.Brutto != 0 && !std::isfinite(line.En / line.Brutto * s.dKoefPrice)
                              && std::isfinite(line.En / line.Brutto);
        if (normOut || priceOut)
            badSetting(settings::dKoefPrice);
        total += line.En;
    }
    const double selling = (dDopNac + 100) * total / 100;
    if (vat != 0 && std::isfinite(selling) && !std::isfinite((vat + 100) * selling / 100))
        badSetting(settings::dNDS);
}
