#pragma once

#include "common/twips_place.h"
#include "platform/twips.h"

#include <QString>
#include <QWidget>

#include <functional>

class Grid;
class QFont;
class QLabel;
class QPushButton;

// The makers of a window's controls: each gets its parent and its objectName.

inline QString controlName(const char* name)
{
    return QString::fromLatin1(name);
}

inline const QString& controlName(const QString& name)
{
    return name;
}

template <class W, class Parent, class Name>
W* makeControl(Parent* parent, const Name& name)
{
    auto* w = new W(parent);
    w->setObjectName(controlName(name));
    return w;
}

// A control in its place designed in twips.
template <class W, class Name>
W* makePlaced(QWidget* parent, const Name& name, const TwipsPlace& place)
{
    auto* w = makeControl<W>(parent, name);
    w->setGeometry(twipsRect(place));
    return w;
}

// A hidden cell editor of a grid.
template <class W>
W* makeEditor(QWidget* parent, const char* name)
{
    auto* w = makeControl<W>(parent, name);
    w->hide();
    return w;
}

// A label with its caption; its access key gives the focus to `buddy`.
QLabel* makeLabel(QWidget* parent, const char* name, const QString& caption, QWidget* buddy = nullptr);

QPushButton* makeButton(QWidget* parent, const char* name, const QString& caption, const QString& toolTip);

// A grid of one line per row, each as tall as `font` needs.
Grid* makeGrid(QWidget* parent, const char* name, const QFont& font);

// Runs `activated` (guarded) each time the sub window that holds `window`
// becomes the active one of its area. False while `window` is in none.
bool onActivation(QWidget* window, std::function<void()> activated);

// Whether the sub window that holds `window` is the active one of its area.
bool isActiveChild(const QWidget* window);
