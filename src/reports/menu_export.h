#pragma once

#include "reports/menu_tree_keys.h"

#include <QDate>
#include <QString>

class WorkingMenu;

// The printed menu: for every variant of the menu that has dishes (only the
// variant of key sKeyMenu, "mmn" and four digits, when it is not empty) a
// workbook from the template menucalc.xltx with the date in A5, a row per
// group of dishes (recipe base) when Calc\bShowGroupMenu is on, a row per
// dish with its mark, name, output and price, and its nutrition line when
// Calc\bShowHSMenu is on; rows and columns from Menu_Template. The workbooks
// are shown when all are written. A missing or unreadable template gives one
// box per command and no workbook; a bad cell map one box and nothing.
void Preview_Menu(WorkingMenu& menu, const MenuTreeKeys& tree, const QDate& date, const QString& sKeyMenu);

// Every variant.
void Preview_All_Menu(WorkingMenu& menu, const MenuTreeKeys& tree, const QDate& date);

// The variant of the selected node: a dish's grandparent, a group's parent,
// a variant itself. Nothing for no node or another kind of node.
void Preview_Select_Menu(WorkingMenu& menu, const MenuTreeKeys& tree, const QString& selectedKey,
                         const QDate& date);
