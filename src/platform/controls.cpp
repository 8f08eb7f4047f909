/*
 * Makes labels, buttons and grids with their usual settings, and tells a window when its MDI sub
 * window becomes active. Both activation functions find the sub window through holder, so they
 * agree on which windows are in an area.
 */
#include "platform/controls.h"

#include "platform/grid.h"
#include "platform/guarded_connect.h"

#include <QFontMetrics>
#include <QHeaderView>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTableWidget>

QLabel* makeLabel(QWidget* parent, const char* name, const QString& caption, QWidget* buddy)
{
    auto* l = makeControl<QLabel>(parent, name);
    l->setText(caption);
    if (buddy)
        l->setBuddy(buddy);
    return l;
}

QPushButton* makeButton(QWidget* parent, const char* name, const QString& caption, const QString& toolTip)
{
    auto* b = makeControl<QPushButton>(parent, name);
    b->setText(caption);
    b->setToolTip(toolTip);
    return b;
}

Grid* makeGrid(QWidget* parent, const char* name, const QFont& font)
{
    auto* g = makeControl<Grid>(parent, name);
    g->table()->setWordWrap(false);
    // The row height is the font's line height plus 6 pixels: a font 13 pixels high gives rows of
    // 19.
    g->table()->verticalHeader()->setDefaultSectionSize(QFontMetrics(font).height() + 6);
    return g;
}

namespace {

QMdiSubWindow* holder(const QWidget* window)
{
    auto* sub = qobject_cast<QMdiSubWindow*>(window->parentWidget());
    // A sub window that belongs to no area counts as none, so callers can use mdiArea() unchecked.
    return sub && sub->mdiArea() ? sub : nullptr;
}

} // namespace

bool onActivation(QWidget* window, std::function<void()> activated)
{
    QMdiSubWindow* sub = holder(window);
    if (!sub)
        return false;
    connectGuarded(sub->mdiArea(), &QMdiArea::subWindowActivated, window,
                   [sub, activated = std::move(activated)](QMdiSubWindow* active) {
                       // The area signals each change of its active window, with null when none is
                       // left, so other windows are filtered out here.
                       if (active == sub)
                           activated();
                   });
    return true;
}

bool isActiveChild(const QWidget* window)
{
    QMdiSubWindow* sub = holder(window);
    return sub && sub->mdiArea()->activeSubWindow() == sub;
}
