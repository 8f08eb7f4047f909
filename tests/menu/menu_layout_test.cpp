/*
 * Checks how the menu window's controls are placed for a given window size. The layout is worked
 * out from the controls' own sizes, so the expected values are written as sums of those sizes and
 * gaps, many of them building on a control placed earlier.
 */
#include "menu/menu_layout.h"

#include <gtest/gtest.h>

namespace {

MenuLayout designed()
{
    // The values are left, top, width and height. Left and top start at 0, so the places checked
    // come from the layout itself.
    MenuLayout l;
    l.lblDate = {0, 0, 450, 195};
    l.dtpDate = {0, 0, 1335, 315};
    l.lblReal = {0, 0, 300, 195};
    l.cboReal = {0, 0, 1800, 315};
    l.cmdReadMenu = {0, 0, 1500, 315};
    l.cboMenu = {0, 0, 1200, 315};
    l.lblBl = {0, 0, 600, 195};
    l.trvBl = {0, 0, 2000, 2000};
    l.cmdAdd = {0, 0, 375, 375};
    l.cmdDel = {0, 0, 375, 375};
    l.lblMenu = {0, 0, 600, 195};
    l.trvMenu = {0, 0, 2000, 2000};
    l.LblBuff = {0, 0, 2000, 195};
    l.lblOut = {0, 0, 1500, 195};
    l.txtOut = {0, 0, 900, 285};
    return l;
}

} // namespace

TEST(MenuLayoutTest, TheTreesShareTheWidthBetweenTheMarginsAndTheButtons)
{
    MenuLayout l = designed();
    layOutMenuWindow(l, 5655, 4755);
    EXPECT_EQ(l.dtpDate.left, 550);
    EXPECT_EQ(l.cboReal.left, 550 + 1335 + 50 + 300 + 50);
    EXPECT_EQ(l.cboReal.top, 80);
    EXPECT_EQ(l.cboMenu.left, l.cboReal.left + 1800 + 50 + 1500 + 50);
    EXPECT_EQ(l.trvBl.left, 50);
    EXPECT_EQ(l.trvBl.top, 415 + 195);
    EXPECT_EQ(l.lblOut.top, 4755 - 195 - 700);
    EXPECT_EQ(l.txtOut.top, l.lblOut.top - 20);
    EXPECT_EQ(l.txtOut.left, 50 + 1500 + 50);
    EXPECT_EQ(l.LblBuff.top, l.lblOut.top - 195 - 20);
    EXPECT_EQ(l.trvBl.height, l.txtOut.top - l.trvBl.top - 100 - 195 - 40);
    EXPECT_EQ(l.trvMenu.height, l.trvBl.height);
    EXPECT_EQ(l.trvMenu.top, l.trvBl.top);
    // Here (5655 − 100 − 375 − 180) / 2 = 2500, which puts cmdAdd at 2600 and the menu tree at
    // 3025.
    EXPECT_EQ(l.trvBl.width, (5655 - 100 - 375 - 180) / 2);
    EXPECT_EQ(l.trvMenu.width, l.trvBl.width);
    EXPECT_EQ(l.cmdAdd.left, 50 + l.trvBl.width + 50);
    EXPECT_EQ(l.trvMenu.left, l.cmdAdd.left + 375 + 50);
    EXPECT_EQ(l.lblMenu.left, l.trvMenu.left);
    EXPECT_EQ(l.cmdAdd.top, l.trvBl.top + 300);
    EXPECT_EQ(l.cmdDel.top, l.cmdAdd.top + 375 + 50);
    EXPECT_EQ(l.cmdDel.left, l.cmdAdd.left);
}

TEST(MenuLayoutTest, ATinyWindowKeepsTheSizesThatWouldComeOutNegative)
{
    MenuLayout l = designed();
    // The width would be (400 − 655) / 2, below zero, so the trees keep 2000. Places may go
    // negative: lblOut.top becomes −595.
    layOutMenuWindow(l, 400, 300);
    EXPECT_EQ(l.trvBl.width, 2000);
    EXPECT_EQ(l.trvMenu.width, 2000);
    EXPECT_EQ(l.trvBl.height, 2000);
    EXPECT_EQ(l.trvMenu.height, 2000);
    // The places are set all the same.
    EXPECT_EQ(l.lblOut.top, 300 - 195 - 700);
    // Worked out from the kept width of 2000, not the rejected one.
    EXPECT_EQ(l.trvMenu.left, 50 + 2000 + 50 + 375 + 50);
}
