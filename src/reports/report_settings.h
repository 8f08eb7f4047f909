#pragma once

#include "common/errors.h"

#include <QString>

#include <utility>

class WorkbookError;

// Where the templates lie: Base_Folder/Templates_Folder/name.
QString templatePath(const QString& name);

inline const QString kMenuTemplateFile = QStringLiteral("menucalc.xltx");
inline const QString kCardTemplateFile = QStringLiteral("calc.xltx");

// A setting an export cannot use; the command stops after its box.
struct BadSetting : OperationCancelled {
    BadSetting(QString badKey, QString badValue) : key(std::move(badKey)), value(std::move(badValue)) {}
    QString key;
    QString value;
};
// "Неверная настройка KEY: «VALUE»".
void badSettingBox(const BadSetting& bad);

// "Не удалось открыть шаблон: PATH" and the reason, as the error box of the procedure.
void templateErrorBox(const QString& path, const WorkbookError& error, const QString& module,
                      const QString& procedure);
