/*
 * Places the window's controls as a chain in which each place is computed from those set before
 * it, so the order of the moves matters. After a skipped move, later controls build on the old
 * place.
 */
#include "menu/calc_mini_layout.h"

namespace {

void move(TwipsPlace& place, const TwipsPlace& to)
{
    if (to.width >= 0 && to.height >= 0)
        place = to;
}

} // namespace

void layOutCalcMiniWindow(CalcMiniLayout& l, double w, double h)
{
    move(l.lblBl, {l.lblReal.left, l.cboReal.top + l.cboReal.height + 70, l.lblBl.width, l.lblBl.height});
    move(l.tvBases, {l.lblBl.left, l.lblBl.top + l.lblBl.height + 100, (w - 200) * 2 / 5,
                     h - l.lblBl.top - l.lblBl.height - 750});
    move(l.lOut, {l.tvBases.left + l.tvBases.width + 100, l.tvBases.top, l.lOut.width, l.lOut.height});
    move(l.tOut, {l.lOut.left + l.lOut.width + 100, l.lOut.top, l.tOut.width, l.tOut.height});
    // An outer width of 10200 gives a tree of 4000 and a grid of 4000 / 2 * 3 - 300 = 5700.
    move(l.sCalc, {l.lOut.left, l.tOut.top + l.tOut.height + 50, l.tvBases.width / 2 * 3 - 300,
                   l.tvBases.height - l.tOut.height - 100});
}
