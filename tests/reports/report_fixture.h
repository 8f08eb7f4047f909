#pragma once

#include "reports/menu_tree_keys.h"
#include "workbook/workbook.h"

#include "tarvil_test.h"

#include <QStringList>

class WorkingMenu;

// Templates made by our code in Base_Folder/Шаблоны.
void Install_Test_Templates();

// The menu tree's keys as the menu window builds them from a menu:
// variant "mmn"v, group "smn"vG in order of first appearance, dish "blu"vk.
MenuTreeKeys Tree_Of(WorkingMenu& menu);

// The saved reports, opened again.
Workbook Saved_Book(const QString& path);
