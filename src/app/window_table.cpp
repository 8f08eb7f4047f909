#include "app/window_table.h"

#include "app/main_window.h"
#include "menu/windows/f_calc_mini.h"
#include "menu/windows/frm_menu.h"
#include "menu/working_menu.h"
#include "products/windows/frm_prod_new.h"
#include "reference/windows/f_real.h"
#include "reference/windows/frm_feat.h"
#include "reference/windows/frm_postavshiki.h"
#include "reference/windows/frm_rename_menu.h"

// One line per window, for example:
//   table.insert(QStringLiteral("frmMenu"),
//                [](mdiMain& m) { return std::make_unique<frmMenu>(m.imlMainV()); });
// A menu item whose window has no line here stays disabled.
QHash<QString, WindowFactory> windowTable()
{
    QHash<QString, WindowFactory> table;
    table.insert(QStringLiteral("fCalcMini"), [](mdiMain&) { return std::make_unique<fCalcMini>(); });
    table.insert(QStringLiteral("frmProdNew"),
                 [](mdiMain& m) { return std::make_unique<frmProdNew>(m.imlMain()); });
    table.insert(QStringLiteral("frmRenameMenu"),
                 [](mdiMain&) { return std::make_unique<frmRenameMenu>(); });
    table.insert(QStringLiteral("frmFeat"), [](mdiMain&) { return std::make_unique<frmFeat>(); });
    table.insert(QStringLiteral("frmPostavshiki"),
                 [](mdiMain&) { return std::make_unique<frmPostavshiki>(); });
    table.insert(QStringLiteral("fReal"), [](mdiMain&) { return std::make_unique<fReal>(); });
    table.insert(QStringLiteral("frmMenu"),
                 [](mdiMain& m) { return std::make_unique<frmMenu>(m.imlMainV(), workingMenu()); });
    return table;
}
