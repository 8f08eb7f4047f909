#pragma once

#include <QPoint>

// The process-wide pointer position (screen pixels) that a window stores
// before it shows a popup menu at the pointer.
QPoint Mouse_Pos();

// Stores the pointer's current screen position (QCursor::pos) in Mouse_Pos
// and returns it.
QPoint storeMousePos();

// Back to (0, 0), for a fresh start.
void resetMousePos();
