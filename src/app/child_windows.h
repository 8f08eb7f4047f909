#pragma once

#include <QString>

#include <functional>
#include <memory>

class QMdiArea;
class QMdiSubWindow;
class QWidget;
class mdiMain;

// Makes the window of one system name; the main window hands it what the window
// needs of it (its image lists, for instance).
using WindowFactory = std::function<std::unique_ptr<QWidget>(mdiMain&)>;

// The factory of the window with that system name; empty while the window is not built.
WindowFactory windowFactory(const QString& name);

// Adds or replaces a factory (tests register stand-in windows this way).
void registerWindow(const QString& name, WindowFactory factory);

// Back to the windows of the program's own table.
void resetWindowFactories();

// Shows the window as a modeless child of the area: the open one brought to the front,
// or a new one from `make`. Null when `make` gives no window.
QMdiSubWindow* showChildWindow(QMdiArea& area, const QString& name,
                               const std::function<std::unique_ptr<QWidget>()>& make);
