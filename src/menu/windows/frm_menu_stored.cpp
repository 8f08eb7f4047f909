// Storing the menu (the popup's "&Сохранить") and loading a stored one
// (cmdReadMenu).

#include "menu/stored_menus.h"
#include "menu/windows/frm_menu.h"
#include "menu/windows/real_list_box.h"
#include "platform/hourglass.h"
#include "platform/keyed_tree.h"

#include <QComboBox>
#include <QDateEdit>

void frmMenu::Save_All_Menu()
{
    {
        Hourglass wait;
        ::Save_All_Menu(menu_, dtpDate->date(),
                        [this] { return Get_ID_Real(*cboReal, cboReal->currentIndex() + 1); });
    }
    Button();
}

void frmMenu::cmdReadMenu_Click()
{
    const QString text = cboMenu->currentText();
    if (text.isEmpty() || cboMenu->findText(text) < 0)
        return;
    {
        Hourglass wait;
        const qint64 point = Get_ID_Real(*cboReal, cboReal->currentIndex() + 1);
        const std::optional<QDate> date = point == -1 ? std::nullopt : Stored_Menu_Date(text);
        if (date && Load_Stored_Menu(menu_, *date, point, Stored_Variant_Names)) {
            Generate_Tree_Menu();
            if (trvMenu->count() > 0)
                trvMenu->node(1).select();
            dtpDate->setDate(*date);
        }
    }
    Button();
}
