/*
 * Drives the main window and its child windows the way a user or the program would, for tests
 * built on the WindowTest fixture. Whatever is missing throws WindowTestFailure, which ends the
 * test's steps at once with a text naming what was sought, while a wrong caption or tool tip is
 * only an EXPECT failure and the remaining controls are still checked.
 */
#include "window_test.h"

#include <QAbstractButton>
#include <QAction>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QMdiArea>
#include <QStringList>
#include <QTest>

#include <gtest/gtest.h>

WindowTestFailure::WindowTestFailure(const QString& text) : std::runtime_error(text.toStdString()) {}

// The type is known only at run time, so all child objects are searched and filtered by
// meta-object. Subclasses count too: asking for QAbstractButton also lists a QPushButton. Objects
// without a name are left out.
QString namesOf(const QWidget& window, const QMetaObject& type)
{
    QStringList names;
    for (const QObject* child : window.findChildren<QObject*>())
        if (child->metaObject()->inherits(&type) && !child->objectName().isEmpty())
            names << child->objectName();
    names.sort();
    return names.isEmpty() ? QStringLiteral("none") : names.join(QStringLiteral(", "));
}

void expectControlTexts(const QWidget& window, std::initializer_list<ControlTexts> cases)
{
    for (const ControlTexts& c : cases) {
        SCOPED_TRACE(c.name.toString().toStdString());
        const QWidget& widget = control<QWidget>(window, c.name.toString());
        EXPECT_EQ(widget.toolTip(), c.toolTip);
        // Stays null for a control of another kind, which compares equal to an empty expected
        // caption.
        QString caption;
        if (auto* l = qobject_cast<const QLabel*>(&widget))
            caption = l->text();
        else if (auto* b = qobject_cast<const QAbstractButton*>(&widget))
            caption = b->text();
        else if (auto* g = qobject_cast<const QGroupBox*>(&widget))
            caption = g->title();
        EXPECT_EQ(caption, c.caption);
    }
}

mdiMain& showMainWindow()
{
    mdiMain& main = newMainForm();
    main.show();
    main.activateWindow();
    // Activation arrives through the event loop, so the window may not be active right after
    // activateWindow.
    if (!QTest::qWaitForWindowActive(&main))
        throw WindowTestFailure(QStringLiteral("the main window did not become active"));
    return main;
}

namespace {

// The child window the area shows after an opening; the opening's name in the failure.
QMdiSubWindow& openedChild(mdiMain& main, const QString& what)
{
    QMdiSubWindow* sub = main.mdiArea()->currentSubWindow();
    if (!sub || sub->isHidden())
        throw WindowTestFailure(what + QStringLiteral(" opened no child window"));
    return *sub;
}

} // namespace

QMdiSubWindow& openByMenuItem(mdiMain& main, const QString& item)
{
    auto* action = main.findChild<QAction*>(item);
    if (!action)
        throw WindowTestFailure(QStringLiteral("no menu item \"%1\"; the items: %2")
                                    .arg(item, namesOf(main, QAction::staticMetaObject)));
    // Triggering a disabled action does nothing, so the cause is reported here and not as a
    // missing child window.
    if (!action->isEnabled())
        throw WindowTestFailure(QStringLiteral("menu item \"%1\" is disabled: its window has no "
                                               "line in the window table")
                                    .arg(item));
    action->trigger();
    return openedChild(main, QStringLiteral("menu item \"%1\"").arg(item));
}

QMdiSubWindow& openByName(mdiMain& main, const QString& systemName)
{
    // Checked first, so that an unknown name and a window that failed to open give different
    // texts.
    if (!windowFactory(systemName))
        throw WindowTestFailure(QStringLiteral("%1 has no line in the window table").arg(systemName));
    QMdiSubWindow* sub = main.showWindow(systemName);
    if (!sub)
        throw WindowTestFailure(systemName + QStringLiteral(" opened no child window"));
    return *sub;
}

void releaseMouseButtons()
{
    const Qt::MouseButtons held = QGuiApplication::mouseButtons();
    if (held == Qt::NoButton)
        return;
    // A release needs a widget to receive it; a throwaway one keeps the event away from the
    // program's windows.
    QWidget target;
    target.resize(10, 10);
    target.show();
    // Only buttons in held are released: with just the left one down, one release is sent.
    for (Qt::MouseButton b : {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton})
        if (held & b)
            QTest::mouseRelease(&target, b);
}
