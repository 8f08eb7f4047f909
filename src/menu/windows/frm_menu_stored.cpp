// Storing the menu (the popup's "&Сохранить") and loading a stored one
// (cmdReadMenu).

#include "common/messages.h"
#include "menu/stored_menus.h"
#include "menu/windows/frm_menu.h"
#include "menu/windows/real_list_box.h"
#include "platform/hourglass.h"
#include "platform/keyed_tree.h"

#include <QComboBox>
#include <QDateEdit>

void frmMenu::Load_Menu_Dates()
{
    const QStringList dates = ::Load_Menu_Dates();
    if (dates.isEmpty())
        return;
    const QString chosen = cboMenu->currentIndex() >= 0 ? cboMenu->currentText() : QString();
    const QString typed = cboMenu->currentText();
    cboMenu->clear();
    cboMenu->addItems(dates);
    cboMenu->setCurrentIndex(chosen.isEmpty() ? -1 : cboMenu->findText(chosen));
    if (cboMenu->currentIndex() < 0)
        cboMenu->setEditText(typed);
}

void frmMenu::Save_All_Menu()
{
    {
        Hourglass wait;
        ::Save_All_Menu(menu_, dtpDate->date(),
                        [this] { return Get_ID_Real(*cboReal, cboReal->currentIndex() + 1); });
        Load_Menu_Dates();
    }
    Button();
}

// Only a date chosen from the list loads: a typed text, even one of the dates, does not.
void frmMenu::cmdReadMenu_Click()
{
    const QString text = cboMenu->currentText();
    const int chosen = cboMenu->currentIndex();
    if (text.isEmpty() || chosen < 0 || cboMenu->itemText(chosen) != text)
        return;
    {
        Hourglass wait;
        const qint64 point = Get_ID_Real(*cboReal, cboReal->currentIndex() + 1);
        const std::optional<QDate> date = point == -1 ? std::nullopt : Stored_Menu_Date(text);
        bool loaded = false;
        if (date) {
            const OneBoxScope oneBox; // a load that fails tells its failure once
            loaded = Load_Stored_Menu(menu_, *date, point, Stored_Variant_Names);
        }
        if (loaded) {
            Generate_Tree_Menu();
            if (trvMenu->count() > 0)
                trvMenu->node(1).select();
            dtpDate->setDate(*date);
        }
    }
    Button();
}
