/*
 * Turns a request to show a menu into a PopupShowing, hands it to the installed shower and reports
 * the choice; it also holds the shower that builds the real QMenu. show() and showAtScreen()
 * differ only in which of the two points they are given and which they compute. Both meet in
 * shown(), which runs the shower, checks its answer and emits click() before returning.
 */
#include "platform/popup_menu.h"

#include "platform/image_list.h"

#include <QAction>
#include <QMenu>

#include <map>

int PopupMenu::addItem(const QString& caption, const QString& helpText, int parent, bool enabled,
                       const QString& key)
{
    PopupItem item;
    item.caption = caption;
    item.helpText = helpText;
    item.parent = parent;
    item.enabled = enabled;
    item.key = key;
    return items_.add(item);
}

int PopupMenu::show(int x, int y)
{
    const QPoint point(x, y);
    return shown(owner_ ? owner_->mapToGlobal(point) : point, point);
}

int PopupMenu::showAtScreen(const QPoint& screenPoint)
{
    return shown(screenPoint, owner_ ? owner_->mapFromGlobal(screenPoint) : screenPoint);
}

int PopupMenu::shown(const QPoint& screenPoint, const QPoint& ownerPoint)
{
    PopupShowing showing;
    showing.owner = owner_.data();
    showing.ownerName = owner_ ? owner_->objectName() : QString();
    showing.screenPoint = screenPoint;
    showing.ownerPoint = ownerPoint;
    showing.images = images_;
    showing.items = items_;
    const int number = popupShower().show(showing);
    // The answer is checked against the items, so 0, a separator or a disabled item never reaches
    // click().
    if (!items_.choosable(number))
        return 0;
    Q_EMIT click(number);
    return number;
}

int QtPopupShower::show(const PopupShowing& menu)
{
    QMenu top(qobject_cast<QWidget*>(menu.owner.data()));
    std::map<int, QMenu*> subMenus; // item number → its sub-menu
    const PopupItems& items = menu.items;
    for (int n = 1; n <= items.count(); ++n) {
        const PopupItem& item = items.item(n);
        // The parent has a smaller number and hasSubItems() was true for it, so its sub-menu is
        // already in the map.
        QMenu* into = item.parent == 0 ? &top : subMenus.at(item.parent);
        if (item.separator()) {
            into->addSeparator();
            continue;
        }
        const QIcon icon = menu.images ? menu.images->image(item.icon) : QIcon();
        QAction* action = nullptr;
        if (items.hasSubItems(n)) {
            QMenu* sub = into->addMenu(icon, item.caption);
            subMenus[n] = sub;
            action = sub->menuAction();
        } else {
            action = into->addAction(icon, item.caption);
            // Only a checked item is made checkable, so an unchecked one shows no empty check box.
            action->setCheckable(item.checked);
            action->setChecked(item.checked);
            action->setData(n);
        }
        action->setStatusTip(item.helpText);
        action->setEnabled(item.enabled);
    }
    const QAction* chosen = top.exec(menu.screenPoint);
    // Leaf actions carry their item number as data; closing the menu without a choice gives a null
    // action and so 0.
    return chosen ? chosen->data().toInt() : 0;
}
