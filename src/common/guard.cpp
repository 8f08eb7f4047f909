#include "common/guard.h"

#include "common/messages.h"

QString unhandledErrorText(int number, const QString& description)
{
    return QStringLiteral("Ошибка выполнения %1:\n%2").arg(number).arg(description);
}

void showUnhandledError(int number, const QString& description)
{
    msgBox(unhandledErrorText(number, description), MsgButtons::Ok, MsgIcon::Critical);
}
