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
    const QString chosen = cboMenu_->currentIndex() >= 0 ? cboMenu_->currentText() : QString();
    const QString typed = cboMenu_->currentText();
    cboMenu_->clear();
    cboMenu_->addItems(dates);
    cboMenu_->setCurrentIndex(chosen.isEmpty() ? -1 : cboMenu_->findText(chosen));
    if (cboMenu_->currentIndex() < 0)
        cboMenu_->setEditText(typed);
}

void frmMenu::Save_All_Menu()
{
    {
        Hourglass wait;
        ::Save_All_Menu(menu_, dtpDate_->date(),
                        [this] { return Get_ID_Real(*cboReal_, cboReal_->currentIndex() + 1); });
        Load_Menu_Dates();
    }
    Button();
}

// Only a date chosen from the list loads: a typed text, even one of the dates, does not.
void frmMenu::cmdReadMenuClick()
{
    const QString text = cboMenu_->currentText();
    const int chosen = cboMenu_->currentIndex();
    if (text.isEmpty() || chosen < 0 || cboMenu_->itemText(chosen) != text)
        return;
    {
        Hourglass wait;
        const qint64 point = Get_ID_Real(*cboReal_, cboReal_->currentIndex() + 1);
        const std::optional<QDate> date = point == -1 ? std::nullopt : storedMenuDate(text);
        bool loaded = false;
        if (date) {
            const OneBoxScope oneBox; // a load that fails tells its failure once
            loaded = loadStoredMenu(menu_, *date, point, storedVariantNames_);
        }
        if (loaded) {
            Generate_Tree_Menu();
            if (trvMenu_->count() > 0)
                trvMenu_->node(1).select();
            dtpDate_->setDate(*date);
        }
    }
    Button();
}
