#pragma once

#include "common/twips_place.h"

// The layout of the menu window's controls, in twips: each control's place,
// the window's outer size, and the steps that place the controls from them.

struct MenuLayout {
    TwipsPlace lblDate, dtpDate, lblReal, cboReal, cmdReadMenu, cboMenu;
    TwipsPlace lblBl, trvBl, cmdAdd, cmdDel, lblMenu, trvMenu, LblBuff, lblOut, txtOut;
};

// Places the controls for a window of that outer width and height: the date
// row at the top, the two trees side by side between the margins with the
// ">" and "<" buttons between them, the search line and the output box below
// the left tree. Each assignment stands alone: one that would give a
// negative width or height is skipped and the control keeps that size.
void layOutMenuWindow(MenuLayout& layout, double windowWidth, double windowHeight);
