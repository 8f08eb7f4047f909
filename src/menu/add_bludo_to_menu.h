#pragma once

#include <QString>
#include <QtGlobal>

class WorkingMenu;

// Costs one dish of a recipe table and puts it into variant v of the menu: a header with the dish's name, output and code (and its nutrition line
// when Calc\bShowHSMenu is on), one product line per raw product with its
// gross and net weight scaled to the wanted output, its cost by the point of
// sale's prices and, for a seasonal product, the current month's yield; with
// the register flag the costing is entered in the register and its numbers and
// dates are copied to every line.
//
// An output worth 0 asks for the recipe's own output, which is then written
// into `output`. All or nothing: when the dish cannot be costed (no dish row,
// output 0, no products, a value that does not convert, a database failure)
// one box says why, the menu and the register stay as they were and the
// result is false.
[[nodiscard]] bool Add_Bludo_To_Menu(WorkingMenu& menu, const QString& dishName, const QString& recipeTable,
                       QString& output, qint32 variant, qint64 point, bool registerFlag);
// The same on the process's working menu.
[[nodiscard]] bool Add_Bludo_To_Menu(const QString& dishName, const QString& recipeTable, QString& output,
                       qint32 variant, qint64 point, bool registerFlag);

// Whether an output may be asked for: empty, or a sum of parts (Sum_Parts) of
// 0 or more. Otherwise the box the adding shows for an output that does not
// convert, and false.
[[nodiscard]] bool checkOutput(const QString& output);
