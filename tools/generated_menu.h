#pragma once

#include <QString>
#include <QStringList>

class WorkingMenu;

// A large working menu for timing and for the store's kill test: one variant
// per name, `dishes` entries in each spread over four groups, `lines` product
// lines in each entry, every value marked with `tag` so that two menus of
// other tags differ in every row.
void fillGeneratedMenu(WorkingMenu& menu, const QStringList& variants, int dishes, int lines,
                       const QString& tag);
