/*
 * Finds window factories by name and shows MDI children, reusing the open child of a name instead
 * of making a second one. The factory table is shared by the whole process and loaded at first
 * use; showChildWindow does not read it but takes its maker from the caller.
 */
#include "app/child_windows.h"

#include "app/window_table.h"

#include <QHash>
#include <QMdiArea>
#include <QMdiSubWindow>

#include <optional>

namespace {

std::optional<QHash<QString, WindowFactory>>& factories()
{
    static std::optional<QHash<QString, WindowFactory>> table;
    // An empty optional means not loaded, so after resetWindowFactories the next lookup or
    // registration loads the program's table again.
    if (!table)
        table = windowTable();
    return table;
}

QMdiSubWindow* openChild(QMdiArea& area, const QString& name)
{
    for (QMdiSubWindow* sub : area.subWindowList()) {
        // A closed window waits hidden for its deletion.
        if (!sub->isHidden() && sub->widget() && sub->widget()->objectName() == name)
            return sub;
    }
    return nullptr;
}

} // namespace

WindowFactory windowFactory(const QString& name)
{
    return factories()->value(name);
}

void registerWindow(const QString& name, WindowFactory factory)
{
    factories()->insert(name, std::move(factory));
}

void resetWindowFactories()
{
    factories().reset();
}

QMdiSubWindow* showChildWindow(QMdiArea& area, const QString& name,
                               const std::function<std::unique_ptr<QWidget>()>& make)
{
    QMdiSubWindow* sub = openChild(area, name);
    if (!sub) {
        std::unique_ptr<QWidget> window = make();
        if (!window)
            return nullptr;
        // openChild compares this name; without it a second call would make a second window.
        window->setObjectName(name);
        sub = area.addSubWindow(window.release());
        sub->setAttribute(Qt::WA_DeleteOnClose);
    }
    if (sub->isMinimized())
        sub->showNormal();
    sub->show();
    sub->raise();
    area.setActiveSubWindow(sub);
    return sub;
}
