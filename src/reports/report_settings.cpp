/*
 * Builds template paths from the configured folders and turns two failures of an export, an
 * unusable setting and a template that does not open, into message boxes.
 */
#include "reports/report_settings.h"

#include "common/err_box.h"
#include "common/messages.h"
#include "config/configuration.h"
#include "workbook/workbook_error.h"

#include <QDir>

QString templatePath(const QString& name)
{
    return config().Base_Folder + u'/' + config().Templates_Folder + u'/' + name;
}

void badSettingBox(const BadSetting& bad)
{
    msgBox(QStringLiteral("Неверная настройка ") + bad.key + QStringLiteral(": «") + bad.value
                + QStringLiteral("»"),
            MsgButtons::Ok, MsgIcon::Critical);
}

void templateErrorBox(const QString& path, const WorkbookError& error, const QString& module,
                      const QString& procedure)
{
    // Package::read leaves the path out of its WorkbookError, so the path is put before the reason
    // here.
    Err_Box(QStringLiteral("Не удалось открыть шаблон: ") + QDir::toNativeSeparators(path) + QStringLiteral(": ")
                + error.reason(),
            module, procedure, 0);
}
