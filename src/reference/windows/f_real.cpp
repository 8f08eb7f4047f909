/*
 * Runs a list window over the points-of-sale table. The record's ID travels in the user data of
 * its line, so rename and delete find the record whatever the row or text. When a change finds no
 * record, pointGone tells the user and reloads the list.
 */
#include "reference/windows/f_real.h"

#include "common/guard.h"
#include "common/messages.h"
#include "menu/real_list.h"
#include "reference/real_points.h"
#include "reference/windows/name_list_panel.h"

namespace {

constexpr int IdRole = Qt::UserRole;

QListWidgetItem* newLine(QListWidget* list, const QString& name, qint64 id)
{
    // Constructing the item with the list as parent appends it there and makes the list its owner.
    auto* item = new QListWidgetItem(name, list);
    item->setData(IdRole, id);
    return item;
}

qint64 idOf(const QListWidgetItem* item)
{
    return item->data(IdRole).toLongLong();
}

} // namespace

fReal::fReal(QWidget* parent)
    : NameListWindow(parent, QStringLiteral("Точки реализации"), {7515, 4965}, QStringLiteral("lReal"),
                     QPoint(0, 0), 480)
{
    Run_Guarded([&] { loadList(); });
}

void fReal::loadList()
{
    QListWidget* list = panel_->list();
    list->clear();
    for (const RealPoint& p : Read_Real_List())
        newLine(list, p.name, p.id);
    if (list->count() > 0)
        list->setCurrentRow(0);
}

void fReal::pointGone()
{
    msgBox(QStringLiteral("Точка реализации не найдена в базе, список перечитан"));
    loadList();
}

void fReal::renameRow(int row)
{
    QListWidgetItem* item = panel_->list()->item(row);
    const auto answer = messages().input(QStringLiteral("Точки реализации"),
                                         QStringLiteral("Введите новое название:"), item->text());
    if (!answer || answer->isEmpty())
        return;
    // pointGone clears the list and with it deletes item, so nothing may use item after this
    // return.
    if (!renameRealPoint(idOf(item), *answer))
        return pointGone();
    item->setText(*answer);
}

void fReal::deleteRow(int row)
{
    if (!confirmDelete(row))
        return;
    QListWidgetItem* item = panel_->list()->item(row);
    if (!deleteRealPoint(idOf(item)))
        return pointGone();
    // Deleting the item also takes its line out of the list.
    delete item;
}

void fReal::addName()
{
    const auto answer = messages().input(QStringLiteral("Меню"), QStringLiteral("Введите наименование:"),
                                         QStringLiteral("точка реализации"));
    if (!answer || answer->isEmpty())
        return;
    const qint64 id = addRealPoint(*answer);
    QListWidget* list = panel_->list();
    // The new line stands at the end, where a reload in record order would put it too.
    list->setCurrentItem(newLine(list, *answer, id));
}
