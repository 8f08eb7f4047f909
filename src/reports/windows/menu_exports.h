#pragma once

#include <QDate>

class KeyedTree;
class WorkingMenu;

// The export commands of the menu window's popup, on the window's menu, its
// menu tree and its date, each under the hourglass.
class MenuExports {
public:
    MenuExports(WorkingMenu& menu, const KeyedTree& trvMenu, const QDate& date)
        : menu_(menu), tree_(trvMenu), date_(date)
    {
    }

    void Preview_All_Menu();
    void Preview_Select_Menu();
    void Calc_Prev();
    void Calc_Prev_All();

private:
    WorkingMenu& menu_;
    const KeyedTree& tree_;
    QDate date_;
};
