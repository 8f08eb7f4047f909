#pragma once

#include <QString>

// Where the templates lie: Base_Folder/Templates_Folder/name.
QString Template_Path(const QString& name);

inline const QString kMenuTemplateFile = QStringLiteral("menucalc.xltx");
inline const QString kCardTemplateFile = QStringLiteral("calc.xltx");

// A setting an export cannot use; the command stops after its box.
struct BadSetting {
    QString key;
    QString value;
};
// "Неверная настройка KEY: «VALUE»".
void Bad_Setting_Box(const BadSetting& bad);
