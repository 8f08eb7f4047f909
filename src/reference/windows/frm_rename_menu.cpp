/*
 * Edits the menu variant names, with the list box itself as the working copy. Each change builds
 * the complete new list from the box, saves it and only then alters the box, so an exception while
 * saving leaves the shown names as they were.
 */
#include "reference/windows/frm_rename_menu.h"

#include "common/guard.h"
#include "common/messages.h"
#include "reference/menu_variants.h"
#include "reference/windows/name_list_panel.h"

namespace {

const QString kTitle = QStringLiteral("Меню");

} // namespace

frmRenameMenu::frmRenameMenu(QWidget* parent)
    : NameListWindow(parent, QStringLiteral("Варианты меню"), {6255, 4290}, QStringLiteral("lMenu"),
                     QPoint(120, 120), 600)
{
    Run_Guarded([&] { loadList(); });
}

QStringList frmRenameMenu::names() const
{
    QStringList out;
    for (int i = 0; i < panel_->list()->count(); ++i)
        out << panel_->list()->item(i)->text();
    return out;
}

void frmRenameMenu::loadList()
{
    QListWidget* list = panel_->list();
    list->clear();
    list->addItems(readMenuVariants());
    // Selects the first line, so the delete commands have a target from the start.
    if (list->count() > 0)
        list->setCurrentRow(0);
}

void frmRenameMenu::renameRow(int row)
{
    QListWidgetItem* item = panel_->list()->item(row);
    const auto answer =
        messages().input(kTitle, QStringLiteral("Введите новое название:"), item->text());
    // A cancelled dialog and an empty text both leave the name unchanged.
    if (!answer || answer->isEmpty())
        return;
    QStringList renamed = names();
    renamed[row] = *answer;
    Save_Params(renamed);
    item->setText(*answer);
}

void frmRenameMenu::deleteRow(int row)
{
    if (!confirmDelete(row))
        return;
    QListWidgetItem* item = panel_->list()->item(row);
    QStringList kept = names();
    // Works on a copy: deleting row 1 of A, B, C saves A, C while the box still shows all three.
    kept.removeAt(row);
    Save_Params(kept);
    // Deleting a QListWidgetItem also takes it out of its list.
    delete item;
}

void frmRenameMenu::addName()
{
    // Checked before asking: with 99 names one more can be entered, with 100 the message appears
    // instead.
    if (panel_->list()->count() >= kMaxMenuVariants) {
        msgBox(QStringLiteral("Можно задать не более 100 вариантов меню"));
        return;
    }
    const auto answer = messages().input(kTitle, QStringLiteral("Введите наименование:"),
                                         QStringLiteral("(наименование меню)"));
    if (!answer || answer->isEmpty())
        return;
    Save_Params(names() << *answer);
    panel_->list()->addItem(*answer);
    panel_->list()->setCurrentRow(panel_->list()->count() - 1);
}
