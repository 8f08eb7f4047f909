#pragma once

#include "reports/menu_tree_keys.h"

#include <QDate>
#include <QString>

class WorkingMenu;

// One costing card of dish entry lngBl in a new workbook from the template
// calc.xltx: the header cells, a row per product line (number, name, norm
// and price for 100 portions by dKoefPrice, sum), the block framed, the
// totals for 100 portions, the extra markup dDopNac, the selling price, VAT
// when it is on, the output and the signature lines; then shown. The cell
// map and captions come from section Calc, read anew. The card's date is
// the entry's first-costing date, else datDate. A missing or unreadable
// template, or an entry without lines, gives one box and no card. False
// when the command must stop: a setting the card cannot use, a failed save.
[[nodiscard]] bool Preview_Calc(WorkingMenu& menu, int lngBl, const QDate& datDate, double dDopNac, const QString& sNumRaskl);

// A card for the selected dish node, or one per dish of a selected variant
// node; a group node only gets "Просмотр группы недоступен".
void Calc_Prev(WorkingMenu& menu, const QString& selectedKey, const QDate& date);

// A card per dish node of the tree, in tree order, without recipe numbers.
void Calc_Prev_All(WorkingMenu& menu, const MenuTreeKeys& tree, const QDate& date);
