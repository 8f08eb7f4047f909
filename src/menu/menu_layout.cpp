/*
 * Works out the controls' places from the window's size and the controls' own sizes. The order of
 * the steps matters, because later ones read places and sizes set before them: the date row runs
 * left to right, the output row is fixed from the bottom edge, and the trees take what remains
 * between.
 */
#include "menu/menu_layout.h"

namespace {

void setSize(double& size, double value)
{
    // Zero is accepted. When a value is refused, the steps that follow go on with the old size.
    if (value >= 0)
        size = value;
}

} // namespace

void layOutMenuWindow(MenuLayout& l, double windowWidth, double windowHeight)
{
    l.lblDate.left = 50;
    l.lblDate.top = 100;
    l.dtpDate.left = l.lblDate.left + l.lblDate.width + 50;
    l.dtpDate.top = 50;
    l.lblReal.left = l.dtpDate.left + l.dtpDate.width + 50;
    l.lblReal.top = l.lblDate.top;
    l.cboReal.left = l.lblReal.left + l.lblReal.width + 50;
    l.cboReal.top = l.lblReal.top - 20;
    l.cmdReadMenu.top = l.cboReal.top;
    l.cmdReadMenu.left = l.cboReal.left + l.cboReal.width + 50;
    l.cboMenu.top = l.cmdReadMenu.top;
    l.cboMenu.left = l.cmdReadMenu.left + l.cmdReadMenu.width + 50;
    l.lblBl.top = l.dtpDate.top + l.dtpDate.height + 50;
    l.lblBl.left = l.lblDate.left;
    l.trvBl.left = l.lblBl.left;
    l.trvBl.top = l.lblBl.top + l.lblBl.height;
    l.lblOut.left = l.lblBl.left;
    l.lblOut.top = windowHeight - l.lblOut.height - 700;
    l.txtOut.top = l.lblOut.top - 20;
    l.txtOut.left = l.lblOut.left + l.lblOut.width + 50;
    l.lblMenu.top = l.lblBl.top;
    l.LblBuff.left = l.lblBl.left;
    l.LblBuff.top = l.lblOut.top - l.LblBuff.height - 20;
    setSize(l.trvBl.height, l.txtOut.top - l.trvBl.top - 100 - l.LblBuff.height - 40);
    setSize(l.trvMenu.height, l.trvBl.height);
    l.trvMenu.top = l.trvBl.top;
    // With a window width of 10000 and a cmdAdd width of 400, each tree gets (10000 - 100 - 400 -
    // 180) / 2 = 4660, and the right tree starts at 50 + 4660 + 50 + 400 + 50 = 5210.
    setSize(l.trvBl.width, (windowWidth - 2 * l.trvBl.left - l.cmdAdd.width - 180) / 2);
    l.trvMenu.left = l.trvBl.left + l.trvBl.width + 50 + l.cmdAdd.width + 50;
    setSize(l.trvMenu.width, l.trvBl.width);
    l.lblMenu.left = l.trvMenu.left;
    l.cmdAdd.left = l.trvBl.left + l.trvBl.width + 50;
    l.cmdDel.left = l.cmdAdd.left;
    l.cmdAdd.top = l.trvBl.top + 300;
    l.cmdDel.top = l.cmdAdd.top + l.cmdAdd.height + 50;
}
