#include "reports/report_settings.h"

#include "common/messages.h"
#include "config/configuration.h"

QString Template_Path(const QString& name)
{
    return config().Base_Folder + '/' + config().Templates_Folder + '/' + name;
}

void Bad_Setting_Box(const BadSetting& bad)
{
    Msg_Box(QStringLiteral("Неверная настройка ") + bad.key + QStringLiteral(": «") + bad.value
                + QStringLiteral("»"),
            MsgButtons::Ok, MsgIcon::Critical);
}
