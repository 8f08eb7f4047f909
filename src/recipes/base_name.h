#pragma once

#include <QString>

// The display name (BD_Name) of the recipe base whose table is the given one:
// the first catalogue row with exactly that BD_Table. The empty text when no
// row matches or its BD_Name is Null. Leaves connection Bl_Base current with
// its result on the catalogue. A failed read throws ShownFailure after its box.
QString Get_Base_Name(const QString& table);
