#pragma once

#include <QString>

#include <vector>

// The popup menu of the menu tree: its items in order (numbered from 1) and
// what a chosen item runs.

struct MenuPopupItem {
    QString caption; // "-" is a separator
    QString helpText;
    int parent = 0;    // the number of the item it hangs under; 0: none
    QString parentKey; // or the key of that item
    QString key;
    bool enabled = true;
};

std::vector<MenuPopupItem> menuPopupItems();

enum class MenuCommand {
    None,
    Save_All_Menu,
    Preview_All_Menu,
    Clear_Menu,
    Calc_Prev,
    Calc_Prev_All,
    CorPrice,
    Preview_Select_Menu,
};

// Items 1, 3, 5, 8 and 11 by number, any other by its key.
MenuCommand menuPopupCommand(int number, const QString& key);

inline const QString kCorPriceKey = QStringLiteral("CorPrice");
