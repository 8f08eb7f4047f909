#pragma once

#include "common/grid_layout.h"

#include <QString>

#include <vector>

// The products window's settings section and the column layouts of its grids.

// The section named after the window's caption.
inline const QString kProdSection = QStringLiteral("Продукты");

// A whole number stored under the key of the section; the default when the
// key is missing or holds no number.
int prodSettingWhole(const QString& key, int defaultValue);

// The look of the window's popup menus; a value other than "True" or "False"
// (any case) counts as False.
struct ProdPopupLook {
    bool officeXpStyle = false;
    bool gradientHighlight = false;
};
ProdPopupLook prodPopupLook();

// The columns of the three grids in the order of adding, with the widths kept
// under col1…col8, pcl1 and pcl2, ncl1…ncl3. The second processing column is
// "Сохранность" when Calc\boolProcUseInBase is exactly "True", else "Выход, г".
std::vector<GridColumnSpec> priceColumns();
std::vector<GridColumnSpec> mehColumns();
std::vector<GridColumnSpec> nacColumns();

// Width keys of the grids: "col", "pcl" and "ncl" followed by the column number.
inline const QString kPriceWidthKey = QStringLiteral("col");
inline const QString kMehWidthKey = QStringLiteral("pcl");
inline const QString kNacWidthKey = QStringLiteral("ncl");
void saveProdColWidth(const QString& keyStem, int column, int width);
