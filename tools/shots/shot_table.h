#pragma once

#include <QSize>
#include <QString>
#include <QWidget>

#include <functional>
#include <memory>
#include <vector>

// One picture that tarvil-shots takes: a window, opened on the sample bases,
// at a size, after an optional change that brings it into a state worth seeing.
struct WindowShot {
    // System name of the window; the picture is <window>.png, or <window>-<state>.png.
    QString window;
    QString state;
    // The window's size in pixels; empty keeps the size the window opens at.
    QSize size;
    // Brings the opened window into the state (a tree expanded, a dish added).
    std::function<void(QWidget& window)> prepare;
    // For a window that the window table does not open: makes it, as a top-level window.
    std::function<std::unique_ptr<QWidget>()> make;
};

// frmMenu with dishes of two bases in two variants, the groups open and a
// dish's products listed.
void menuWithDishes(QWidget& frmMenu);

// The pictures beyond "every window of the window table as it opens".
std::vector<WindowShot> shotTable();
