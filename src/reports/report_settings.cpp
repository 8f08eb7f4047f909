#include "reports/report_settings.h"

#include "common/err_box.h"
#include "common/messages.h"
#include "config/configuration.h"
#include "workbook/workbook_error.h"

#include <QDir>

QString Template_Path(const QString& name)
{
    return config().Base_Folder + u'/' + config().Templates_Folder + u'/' + name;
}

void Bad_Setting_Box(const BadSetting& bad)
{
    Msg_Box(QStringLiteral("Неверная настройка ") + bad.key + QStringLiteral(": «") + bad.value
                + QStringLiteral("»"),
            MsgButtons::Ok, MsgIcon::Critical);
}

void Template_Error_Box(const QString& path, const WorkbookError& error, const QString& module,
                        const QString& procedure)
{
    Err_Box(QStringLiteral("Не удалось открыть шаблон: ") + QDir::toNativeSeparators(path) + QStringLiteral(": ")
                + error.reason(),
            module, procedure, 0);
}
