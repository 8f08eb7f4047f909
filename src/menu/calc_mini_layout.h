#pragma once

#include "common/twips_place.h"

// The places of the preliminary costing window's controls, in twips.

struct CalcMiniLayout {
    TwipsPlace lblReal{120, 120, 0, 0}; // sized to its text
    TwipsPlace cboReal{1560, 120, 2895, 315};
    TwipsPlace lblBl{120, 840, 3375, 255};
    TwipsPlace tvBases{120, 1080, 3855, 5535};
    TwipsPlace lOut{4200, 840, 735, 255};
    TwipsPlace tOut{5040, 840, 1815, 285};
    TwipsPlace sCalc{4440, 1200, 5655, 5295};
};

// Places the controls for a window of that outer width and height: the tree
// takes two fifths of the width below the base label, the output box sits to
// its right and the grid below that. Each control's move stands alone: one that
// would give a negative width or height is skipped and the control stays as it
// was; lblReal and cboReal keep their places.
void layOutCalcMiniWindow(CalcMiniLayout& layout, double outerWidth, double outerHeight);
