#pragma once

#include "reports/menu_tree_keys.h"
#include "workbook/workbook.h"

#include "tarvil_test.h"

#include <QStringList>

class WorkingMenu;

// Templates made by our code in Base_Folder/Шаблоны.
void installTestTemplates();

// The menu tree's keys as the menu window builds them from a menu:
// variant "mmn"v, group "smn"vG in order of first appearance, dish "blu"vk.
MenuTreeKeys treeOf(WorkingMenu& menu);

// The saved reports, opened again.
Workbook savedBook(const QString& path);
