#pragma once

#include <QString>
#include <QStringList>

#include <vector>

// The catalogue of recipe bases and the dish lists of the trees, read on
// connection "3". Base n is the n-th catalogue row in table order. A catalogue
// that cannot be read throws ShownFailure after its box.

// Display names of the bases in catalogue order; a Null name throws AppError 94.
QStringList baseNames();
// The table of base n; AppError 3001 for a number outside the catalogue.
QString baseTable(int n);
// The table of the first base with this display name; empty when there is none.
QString baseTableByName(const QString& baseName);

// A dish of a base's dish list, decoded.
struct DishEntry {
    QString name;   // l1
    QString output; // l2, the recipe's base output
};
// The dish rows of a base's table, ordered by the codes of their names.
std::vector<DishEntry> Base_Dishes(const QString& table);

// Keys and texts of the tree of bases and dishes.
QString baseNodeKey(int base);           // "lst" + n
// "bld" + Str4(base) + Str4(dish); a number of five digits stops (OperationCancelled).
QString dishNodeKey(int base, int dish);
inline const QString kOutputBracket = QStringLiteral("     [");
QString dishNodeText(const DishEntry& dish); // name, five blanks, [output]
// What the readers of a dish node's text take from it: the name left of the first
// "     [" (the whole text without one), and the output between it and the next "]".
QString dishNameOf(const QString& nodeText);
QString dishOutputOf(const QString& nodeText);
