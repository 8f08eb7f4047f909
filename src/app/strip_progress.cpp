#include "app/strip_progress.h"

#include <QCoreApplication>
#include <QStatusBar>

void StripProgress::adding(const QString& dish, int i, int n)
{
    strip_.showMessage(addProgressText(dish, i, n));
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void StripProgress::finished()
{
    strip_.clearMessage();
}
