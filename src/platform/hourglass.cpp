/*
 * Pushes a wait cursor onto Qt's override stack and pops it only if pushed, so nested objects
 * balance.
 */
#include "platform/hourglass.h"

#include <QCursor>
#include <QGuiApplication>

Hourglass::Hourglass()
{
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
        QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
        set_ = true;
    }
}

Hourglass::~Hourglass()
{
    if (set_)
        QGuiApplication::restoreOverrideCursor();
}
