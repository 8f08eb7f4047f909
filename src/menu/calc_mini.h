#pragma once

#include <QString>
#include <QVariant>
#include <QtGlobal>

#include <functional>
#include <optional>
#include <vector>

class WorkingMenu;
class colBludo;

// One row of the preliminary costing's grid, by column: "ном", "сыр", "нор",
// "цен", "сум". An invalid value leaves the cell empty.
struct CalcMiniRow {
    QVariant number;
    QVariant name;
    QVariant norm;
    QVariant price;
    QVariant sum;
    bool bold = false; // the caption of a total row
};

// The grid of one costing. A value that is no finite number leaves its cell
// empty and sets `overflow`, for the window's one overflow box.
struct CalcMiniGrid {
    std::vector<CalcMiniRow> rows;
    bool overflow = false;
};

// The settings of one costing, read once.
struct CalcMiniSettings {
    double k = 1;                  // dKoefPrice as a whole number other than 0
    std::optional<double> unitKoef; // the recalculation's Koef, when it applies
    std::optional<double> vatRate;  // dNDS, when the VAT row is shown
    QString summ100bl;
    QString sale1bl;
    QString out;
};

// Reads the settings of section Calc, and the unit of the recalculation on
// connection "1". A dKoefPrice that is not a number or rounds to 0 gives 1, and
// an lCodeReCalc that is not a whole number or a unit whose Koef is 0 or empty
// gives no recalculation, each after its box. A units table that cannot be
// read stops after the engine's box (ShownFailure).
CalcMiniSettings readCalcMiniSettings();

// The grid's rows for the product lines of a costed dish: a row per line
// (norm for 100 portions in units of k grams, price of k grams, cost of 100
// portions), then the totals: cost of 100 portions, price of one portion, the
// price with VAT when the settings give a rate, and the output of line 1.
// Nothing is rounded; a price of a line without gross weight stays empty.
CalcMiniGrid calcMiniRows(const colBludo& lines, const CalcMiniSettings& settings);

// Costs the dish of a tree node of bases and dishes on the window's own menu:
// one variant, the dish as entry 1 for the point of sale (asked for once the
// dish's table is known), the costing entered in the register.
// nullopt: nothing happened (not a dish node, or its base is no longer in the
// catalogue); an empty list: the dish was refused, or the units table could
// not be read, after the boxes.
std::optional<CalcMiniGrid> costCalcMini(WorkingMenu& menu, const QString& dishKey, const QString& dishText,
                                         const QString& baseKey, const QString& wantedOutput,
                                         const std::function<qint64()>& pointOfSale);
