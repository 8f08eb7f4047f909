#include "common/guard.h"

#include "common/messages.h"

QString Unhandled_Error_Text(int number, const QString& description)
{
    return QStringLiteral("Ошибка выполнения %1:\n%2").arg(number).arg(description);
}

void Show_Unhandled_Error(int number, const QString& description)
{
    Msg_Box(Unhandled_Error_Text(number, description), MsgButtons::Ok, MsgIcon::Critical);
}
