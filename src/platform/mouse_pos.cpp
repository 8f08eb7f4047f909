/*
 * Holds one static point that reads (0, 0) until storeMousePos() fills it.
 */
#include "platform/mouse_pos.h"

#include <QCursor>

namespace {
QPoint mousePos;
}

QPoint Mouse_Pos()
{
    return mousePos;
}

QPoint storeMousePos()
{
    mousePos = QCursor::pos();
    return mousePos;
}

void resetMousePos()
{
    mousePos = {};
}
