#include "config/settings_store.h"

#include "common/errors.h"
#include "common/messages.h"
#include "common/numbers.h"

#include <QSettings>
#include <QStringList>

#include <array>
#include <utility>

namespace {

using SectionRow = std::pair<int, const char16_t*>;

constexpr std::array<SectionRow, 12> kRegSections = {{
    {0, u"Data"},
    {1, u"Documents"},
    {2, u"Bl"},
    {3, u"Prod"},
    {5, u"MB"},
    {6, u"Language"},
    {7, u"Losses"},
    {8, u"HelpSystem"},
    {9, u"User"},
    {10, u"UserInterface"},
    {15, u"Calc"},
    {16, u"ШаблонМеню"},
}};

constexpr std::array<SectionRow, 15> kDelSections = {{
    {0, u"Data"},
    {1, u"Documents"},
    {2, u"Bl"},
    {3, u"Prod"},
    {4, u"MB"},
    {6, u"Language"},
    {7, u"Losses"},
    {8, u"HelpSystem"},
    {9, u"User"},
    {10, u"UserInterface"},
    {11, u"Documents\\TTK"},
    {12, u"Documents\\TTKk"},
    {13, u"Documents\\TK"},
    {14, u"Documents\\TTKk_prom"},
    {15, u"Calc"},
}};

template <size_t N>
std::optional<QString> lookup(const std::array<SectionRow, N>& table, int code)
{
    for (const auto& [c, name] : table)
        if (c == code)
            return QString::fromUtf16(name);
    return std::nullopt;
}

QSettings store()
{
    return QSettings(QSettings::IniFormat, QSettings::UserScope, kSuiteName);
}

QSettings* commandStore = nullptr; // the store of the SettingsReading alive, if any

// "Documents\TTK" is the group "Documents/TTK".
QString path(const QString& section, const QString& key)
{
    QString s = section;
    s.replace(u'\\', u'/');
    return s + u'/' + key;
}

void checkWritten(QSettings& s)
{
    s.sync();
    if (s.status() != QSettings::NoError)
        throw AppError(75, QStringLiteral("Ошибка доступа к хранилищу настроек: ") + s.fileName());
}

[[noreturn]] void invalidCall()
{
    throw AppError(5, QStringLiteral("Недопустимый вызов процедуры или аргумент"));
}

QString sectionOrThrow(const std::optional<QString>& section)
{
    if (!section)
        invalidCall();
    return *section;
}

} // namespace

SettingsReading::SettingsReading()
    : store_(std::make_unique<QSettings>(QSettings::IniFormat, QSettings::UserScope, kSuiteName)),
      outer_(commandStore)
{
    commandStore = store_.get();
}

SettingsReading::~SettingsReading()
{
    commandStore = outer_;
}

std::optional<QString> regSection(int code)
{
    return lookup(kRegSections, code);
}

std::optional<QString> delRegSection(int code)
{
    return lookup(kDelSections, code);
}

std::optional<QString> storedSettingText(const QString& section, const QString& key)
{
    const QVariant v = commandStore ? commandStore->value(path(section, key)) : store().value(path(section, key));
    if (!v.isValid())
        return std::nullopt;
    // A hand-edited value with commas reads back as a list.
    if (v.typeId() == QMetaType::QStringList)
        return v.toStringList().join(u',');
    return v.toString();
}

QString getSetting(const QString& section, const QString& key, const QString& defaultValue)
{
    return storedSettingText(section, key).value_or(defaultValue);
}

void saveSettingByName(const QString& section, const QString& key, const QString& value)
{
    QSettings s = store();
    s.setValue(path(section, key), value);
    checkWritten(s);
}

bool hasSetting(const QString& section, const QString& key)
{
    return store().contains(path(section, key));
}

void delSetting(const QString& section, const QString& key)
{
    QSettings s = store();
    if (!s.contains(path(section, key)))
        invalidCall();
    s.remove(path(section, key));
    checkWritten(s);
}

QString Get_Reg(SectionCode section, const QString& key, const QString& defaultValue)
{
    const auto name = regSection(section.code);
    if (!name)
        return defaultValue;
    return getSetting(*name, key, defaultValue);
}

void Save_Reg(SectionCode section, const QString& key, const QString& value)
{
    saveSettingByName(sectionOrThrow(regSection(section.code)), key, value);
}

void Save_Reg(SectionCode section, const QString& key, double value)
{
    Save_Reg(section, key, numberText(value));
}

void Save_Reg(SectionCode section, const QString& key, int value)
{
    Save_Reg(section, key, QString::number(value));
}

void Del_Reg(SectionCode section, const QString& key)
{
    delSetting(sectionOrThrow(delRegSection(section.code)), key);
}
