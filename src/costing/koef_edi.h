#pragma once

#include <QtGlobal>

// The coefficient of a unit of measure; 1 unless exactly one unit has that ID
// (or its coefficient is empty). Leaves connection "1" current with its result
// replaced. A failed read throws ShownFailure after its box.
double Get_Koef_EDI(qint64 unitId);
