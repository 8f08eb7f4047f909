#pragma once

#include "app/child_windows.h"
#include "app/main_window.h"

#include <QMdiSubWindow>
#include <QString>
#include <QWidget>

#include <initializer_list>
#include <stdexcept>

// How a window test fails when what it asks for is not there; the test reports the text.
class WindowTestFailure : public std::runtime_error {
public:
    explicit WindowTestFailure(const QString& text);
};

// The objectNames of the widgets of that type under `window`, sorted, for failure texts.
QString namesOf(const QWidget& window, const QMetaObject& type);

// The control of that objectName and type under `window`; a missing one fails the test
// with the window's name and the names that are there.
template <class T>
T& control(const QWidget& window, const QString& name)
{
    T* found = window.findChild<T*>(name);
    if (!found)
        throw WindowTestFailure(QStringLiteral("no %1 \"%2\" in %3; it holds: %4")
                                    .arg(QString::fromLatin1(T::staticMetaObject.className()), name,
                                         window.objectName(),
                                         namesOf(window, T::staticMetaObject)));
    return *found;
}

// A control's shown caption and tool tip; the caption is a label's or a button's text or a
// group box's title, and empty for any other control.
struct ControlTexts {
    QStringView name;
    QString caption;
    QString toolTip;
};
// Each named control of `window` shows exactly that caption and tool tip.
void expectControlTexts(const QWidget& window, std::initializer_list<ControlTexts> cases);

// Releases the mouse buttons that a test's synthetic double clicks left pressed (QTest's
// double click ends on a press), so that the next test starts with none held.
void releaseMouseButtons();

// The main window, shown offscreen and active, over whatever bases the fixture opened.
mdiMain& showMainWindow();
// Triggers the main window's menu item of that objectName; the child window it opened.
QMdiSubWindow& openByMenuItem(mdiMain& main, const QString& item);
// Opens the child window of that system name through the window table.
QMdiSubWindow& openByName(mdiMain& main, const QString& systemName);

// The child window as its own class; a window of another class fails the test.
template <class W>
W& windowAs(QMdiSubWindow& sub)
{
    auto* window = qobject_cast<W*>(sub.widget());
    if (!window)
        throw WindowTestFailure(QStringLiteral("%1 is no %2")
                                    .arg(sub.widget() ? sub.widget()->objectName() : QString(),
                                         QString::fromLatin1(W::staticMetaObject.className())));
    return *window;
}

// A fixture over `Bases` (EmptyBasesTest, SampleBasesTest) with the program's own
// window table and main window; the main window closes before the bases do.
//   class FrmMenuTest : public WindowTest<SampleBasesTest> {};
//   frmMenu& w = openWindow<frmMenu>("menu");
//   QComboBox& box = control<QComboBox>(w, "cboReal");
template <class Bases>
class WindowTest : public Bases {
protected:
    void SetUp() override
    {
        Bases::SetUp();
        resetWindowFactories();
        releaseMouseButtons();
    }
    void TearDown() override
    {
        closeMainWindow();
        resetWindowFactories();
        Bases::TearDown();
    }

    // Shown on first use.
    mdiMain& mainWindow() { return Main_Form() ? *Main_Form() : showMainWindow(); }

    // The window that the menu item of that objectName opens.
    template <class W = QWidget>
    W& openWindow(const QString& item)
    {
        return windowAs<W>(openByMenuItem(mainWindow(), item));
    }
    // The window of that system name, opened through the window table.
    template <class W = QWidget>
    W& openNamed(const QString& systemName)
    {
        return windowAs<W>(openByName(mainWindow(), systemName));
    }
};
