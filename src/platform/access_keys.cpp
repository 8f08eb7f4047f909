/*
 * Filters the shortcut events of the whole application and takes over only ambiguous Alt keys. It
 * gathers the controls of the focused MDI child window that bear the key and activates one of
 * them; if there are none, it tries the menu bar of the top-level window. A handled event is
 * swallowed, and everything else goes on to Qt.
 */
#include "platform/access_keys.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QKeySequence>
#include <QLabel>
#include <QMainWindow>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QShortcutEvent>

#include <algorithm>
#include <vector>

namespace {

// A control that answers the key: the label's buddy, or the button itself.
struct Bearer {
    QWidget* target;
    bool press; // a button is pressed; a label's buddy takes the focus
};

// A widget that passes its focus on (a grid to its table) takes it as the proxy does.
bool takesFocus(const QWidget* w)
{
    while (w->focusProxy())
        w = w->focusProxy();
    return w->focusPolicy() != Qt::NoFocus;
}

bool bears(const QString& caption, const QKeySequence& key)
{
    // A caption without "&" has an empty mnemonic, which equals no pressed key.
    return !caption.isEmpty() && QKeySequence::mnemonic(caption) == key;
}

std::vector<Bearer> bearersIn(QWidget* child, const QKeySequence& key)
{
    std::vector<Bearer> found;
    for (QWidget* w : child->findChildren<QWidget*>()) {
        // Visibility is asked relative to the child window, so controls on a hidden page are left
        // out.
        if (!w->isVisibleTo(child) || !w->isEnabled())
            continue;
        if (auto* label = qobject_cast<QLabel*>(w)) {
            QWidget* buddy = label->buddy();
            if (buddy && buddy->isEnabled() && takesFocus(buddy)
                && bears(label->text(), key))
                found.push_back({buddy, false});
        } else if (auto* button = qobject_cast<QAbstractButton*>(w); button && bears(button->text(), key)) {
            found.push_back({button, true});
        }
    }
    return found;
}

void activate(const std::vector<Bearer>& bearers)
{
    QWidget* focus = QApplication::focusWidget();
    if (bearers.size() == 1) {
        const Bearer& b = bearers.front();
        // The focus moves before the click, so an edit open elsewhere is left before the button's
        // handler runs.
        if (takesFocus(b.target))
            b.target->setFocus(Qt::ShortcutFocusReason);
        if (auto* button = qobject_cast<QAbstractButton*>(b.target); button && b.press)
            button->animateClick();
        return;
    }
    // The focus may sit in an inner widget, such as a grid's table, so a target containing it
    // counts as focused.
    auto at = std::find_if(bearers.begin(), bearers.end(), [&](const Bearer& b) {
        return focus && (b.target == focus || b.target->isAncestorOf(focus));
    });
    // With three bearers, focus on the first moves to the second; focus on the third, or on none
    // of them, goes to the first. No button is pressed here.
    auto next = at == bearers.end() || std::next(at) == bearers.end() ? bearers.begin() : std::next(at);
    next->target->setFocus(Qt::ShortcutFocusReason);
}

bool openMenu(QWidget* window, const QKeySequence& key)
{
    auto* main = qobject_cast<QMainWindow*>(window);
    // A main window is asked for its own bar, since a search through its children could find one
    // belonging to a child window.
    QMenuBar* bar = main ? main->menuBar() : window->findChild<QMenuBar*>();
    if (!bar)
        return false;
    for (QAction* action : bar->actions()) {
        if (action->isVisible() && action->isEnabled() && bears(action->text(), key)) {
            bar->setActiveAction(action);
            return true;
        }
    }
    return false;
}

QMdiSubWindow* childOf(QWidget* widget)
{
    for (QWidget* w = widget; w; w = w->parentWidget())
        if (auto* sub = qobject_cast<QMdiSubWindow*>(w))
            return sub;
    return nullptr;
}

} // namespace

AccessKeys::AccessKeys(QObject* parent) : QObject(parent)
{
    qApp->installEventFilter(this);
}

bool AccessKeys::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::Shortcut)
        return QObject::eventFilter(watched, event);
    const auto* shortcut = static_cast<QShortcutEvent*>(event);
    const QKeySequence& key = shortcut->key();
    if (!shortcut->isAmbiguous() || key.count() != 1 || !(key[0].keyboardModifiers() & Qt::AltModifier))
        return QObject::eventFilter(watched, event);
    QWidget* focus = QApplication::focusWidget();
    // Without a focused widget the active window still gets its menu key; childOf then returns
    // null and the controls are skipped.
    QWidget* window = focus ? focus->window() : QApplication::activeWindow();
    if (!window)
        return QObject::eventFilter(watched, event);
    if (QMdiSubWindow* child = childOf(focus)) {
        if (const std::vector<Bearer> bearers = bearersIn(child, key); !bearers.empty()) {
            activate(bearers);
            return true;
        }
    }
    return openMenu(window, key) || QObject::eventFilter(watched, event);
}
