#include "common/err_box.h"

#include "common/messages.h"

void Err_Box(const QString& text, const QString& module, const QString& procedure, int code)
{
    const QString body = text + u'\n' + module + u'\n' + procedure + u'\n' + QStringLiteral("Код: ")
                         + QString::number(code);
    messages().show(kSuiteName, body, MsgIcon::Critical, MsgButtons::Ok);
}
