/*
 * Turns a dish picked in the tree into the rows of a costing grid. The dish is first costed on the
 * caller's menu as entry 1, then the settings are read, and last a plain calculation over that
 * entry's lines builds the product rows and totals. A bad price factor or unit shows a box and
 * falls back instead of stopping the costing.
 */
#include "menu/calc_mini.h"

#include "common/err_box.h"
#include "common/errors.h"
#include "common/numbers.h"
#include "common/tree_keys.h"
#include "config/configuration.h"
#include "config/settings_catalogue.h"
#include "costing/vat_rate.h"
#include "data/connection_layer.h"
#include "menu/add_bludo_to_menu.h"
#include "menu/working_menu.h"
#include "recipes/recipe_catalogue.h"

#include <cmath>
#include <limits>

namespace {

const QString kModule = QStringLiteral("fCalcMini");
const QString kProcedure = QStringLiteral("Show_Calc");

void settingBox(const QString& text)
{
    Err_Box(text, kModule, kProcedure, 0);
}

// Gives no value for text that is no number, has a fraction or lies beyond ±2147483647. Infinity
// has to be refused before the trunc test, which it would pass.
std::optional<qint64> wholeNumber(const QString& text)
{
    const auto n = parseNumber(text);
    if (!n || !std::isfinite(*n) || std::trunc(*n) != *n)
        return std::nullopt;
    if (std::abs(*n) > double(std::numeric_limits<qint32>::max()))
        return std::nullopt;
    return qint64(*n);
}

double koefPrice()
{
    const QString text = settingText(settings::dKoefPrice);
    if (text.isEmpty())
        return 1;
    qint32 k = 0;
    try {
        k = toWhole(text);
    } catch (const AppError&) {
    }
    // k is still 0 when the conversion threw, so unreadable text and a value that comes out as 0
    // share the box below. Negative factors pass.
    if (k != 0)
        return k;
    settingBox(QStringLiteral("Коэффициент цены dKoefPrice указан неверно: «%1». Принят равным 1.").arg(text));
    return 1;
}

// A "0" in either setting switches the recalculation off without a box, and so does a unit code
// that does not match exactly one row. Only a malformed code or an unusable Koef is reported.
std::optional<double> unitKoef()
{
    const QString code = settingText(settings::lCodeReCalc);
    if (settingText(settings::bReCalcPrice) == QStringLiteral("0") || code == QStringLiteral("0"))
        return std::nullopt;
    const auto fail = [] {
        settingBox(QStringLiteral("Цена не пересчитана: единица пересчёта (lCodeReCalc) указана неверно."));
        return std::nullopt;
    };
    const auto id = wholeNumber(code);
    if (!id)
        return fail();
    Select_Base(Calc_Base);
    execSqlOrStop(QStringLiteral(R"(SELECT * FROM %1 WHERE "ID" = ?)").arg(sqlName(config().EDI_Table)),
                  {*id});
    if (Rec_Count() != 1)
        return std::nullopt;
    const Field koef = Get_Field(QStringLiteral("Koef"));
    std::optional<double> value;
    try {
        if (!koef.isEmpty())
            value = koef.number();
    } catch (const ConversionError&) {
    }
    if (!value || *value == 0 || !std::isfinite(*value))
        return fail();
    return value;
}

CalcMiniRow totalRow(const QString& caption, const QVariant& amount)
{
    CalcMiniRow row;
    row.name = caption;
    row.sum = amount;
    row.bold = true;
    return row;
}

} // namespace

CalcMiniSettings readCalcMiniSettings()
{
    CalcMiniSettings s;
    s.k = koefPrice();
    s.unitKoef = unitKoef();
    s.vatRate = vatRate();
    s.summ100bl = readSetting(settings::summ100bl);
    s.sale1bl = readSetting(settings::sale1bl);
    s.out = readSetting(settings::out);
    return s;
}

// Example with k = 1000: a line of gross weight 50 costing 10 gets norm 50 * 100 / 1000 = 5, price
// 10 / 50 * 1000 = 200 and sum 10 * 100 = 1000, which is norm times price while no unit factor
// applies.
CalcMiniGrid calcMiniRows(const colBludo& lines, const CalcMiniSettings& s)
{
    CalcMiniGrid grid;
    std::vector<CalcMiniRow>& rows = grid.rows;
    // Empty for infinity or NaN, which the grid tells once.
    const auto cellNumber = [&grid](double value) {
        if (std::isfinite(value))
            return QVariant(value);
        grid.overflow = true;
        return QVariant();
    };
    double total = 0;
    int number = 0;
    for (const auto& item : lines) {
        const clsProds& line = item->clsProds();
        CalcMiniRow row;
        row.number = ++number;
        row.name = line.FullName;
        row.norm = cellNumber(line.Brutto * 100 / s.k);
        // The test avoids dividing by 0; the price cell then stays invalid, but the line's cost
        // still counts in the total.
        if (line.Brutto != 0) {
            double price = line.En / line.Brutto * s.k;
            if (s.unitKoef)
                price = price / *s.unitKoef * s.k;
            row.price = cellNumber(price);
        }
        row.sum = cellNumber(line.En * 100);
        total += line.En;
        rows.push_back(row);
    }
    rows.push_back(totalRow(s.summ100bl, cellNumber(total * 100)));
    rows.push_back(totalRow(s.sale1bl, cellNumber(total)));
    if (s.vatRate) {
        // The total is overwritten with VAT, so the two rows without it must be added before this:
        // 200 at 20 percent becomes 240.
        total = total * (*s.vatRate + 100) / 100;
        rows.push_back(totalRow(QStringLiteral("Цена с НДС"), cellNumber(total)));
    }
    rows.push_back(totalRow(s.out, lines.Count() > 0 ? lines.Item(1)->clsProds().out : QString()));
    return grid;
}

std::optional<CalcMiniGrid> costCalcMini(WorkingMenu& menu, const QString& dishKey, const QString& dishText,
                                         const QString& baseKey, const QString& wantedOutput,
                                         const std::function<qint64()>& pointOfSale)
{
    if (!isBldKey(dishKey))
        return std::nullopt;
    // The reset comes before the base lookup, so the menu has been reset even when a missing base
    // then gives nullopt.
    menu.resetEntries(1);
    QString table;
    try {
        table = baseTable(Key_Last_Num(baseKey));
    } catch (const AppError&) {
        return std::nullopt; // the base is no longer in the catalogue
    }
    QString output = wantedOutput.isEmpty() ? QStringLiteral("0") : wantedOutput;
    const qint64 point = pointOfSale();
    if (!Add_Bludo_To_Menu(menu, dishNameOf(dishText), table, output, 1, point, true))
        return CalcMiniGrid();
    // The register entry is already committed here, so a cancel while the settings are read
    // empties the grid but does not take the entry back.
    try {
        return calcMiniRows(menu.arrBludo_[1], readCalcMiniSettings());
    } catch (const OperationCancelled&) {
        return CalcMiniGrid(); // the units table could not be read, after its box
    }
}
