/*
 * Converts between typed settings and the text kept in the settings store. Reading takes the
 * stored text or the default's text and parses it; saving formats the value and writes it without
 * checking it against the setting's range. Numbered settings get their key from settingKey, which
 * refuses numbers outside the catalogue.
 */
#include "config/setting.h"

#include "common/errors.h"
#include "common/numbers.h"

#include <cmath>

namespace {

QString sectionName(Reg section)
{
    return *regSection(int(section));
}

} // namespace

QString defaultText(const Setting<QString>& s)
{
    return QString::fromUtf16(s.defaultValue);
}

QString defaultText(const Setting<int>& s)
{
    return QString::number(s.defaultValue);
}

QString defaultText(const Setting<double>& s)
{
    // This text is parsed again by readSetting, so it must have the form parseNumber accepts:
    // "1,5", not "1.5".
    return numberText(s.defaultValue);
}

QString defaultText(const Setting<bool>& s)
{
    return QString::fromUtf16(s.defaultValue ? s.trueText : s.falseText);
}

QString settingPath(Reg section, const QString& key)
{
    return sectionName(section) + u'\\' + key;
}

std::optional<QString> storedText(Reg section, const QString& key)
{
    return storedSettingText(sectionName(section), key);
}

QString readSetting(const Setting<QString>& s)
{
    return settingText(s);
}

bool readSetting(const Setting<bool>& s)
{
    const QString text = settingText(s);
    // With nothing stored, the text compared is the default's own, so the default still holds. A
    // stored "true" is off when trueText is "True".
    if (s.reading == SwitchText::exact)
        return text == QStringView(s.trueText);
    try {
        return text.isEmpty() ? s.defaultValue : toBoolean(text);
    } catch (const AppError&) {
        return s.defaultValue;
    }
}

std::optional<int> readSetting(const Setting<int>& s)
{
    const std::optional<double> v = parseNumber(settingText(s));
    // The range is checked while the value is still a double, since casting one that does not fit
    // into int is undefined. "3E2" gives 300; "1,5" gives nullopt, not the default.
    if (!v || *v != std::floor(*v) || *v < s.minimum || *v > s.maximum)
        return std::nullopt;
    return int(*v);
}

std::optional<double> readSetting(const Setting<double>& s)
{
    return parseNumber(settingText(s));
}

void saveSetting(const Setting<QString>& s, const QString& value)
{
    Save_Reg(s.section, settingName(s), value);
}

void saveSetting(const Setting<bool>& s, bool value)
{
    // Written with the setting's own words, which an exact switch needs to read the value back.
    Save_Reg(s.section, settingName(s), QString::fromUtf16(value ? s.trueText : s.falseText));
}

void saveSetting(const Setting<int>& s, qint64 value)
{
    Save_Reg(s.section, settingName(s), QString::number(value));
}

void saveCheckSetting(const Setting<int>& s, bool checked)
{
    Save_Reg(s.section, settingName(s), checked ? QStringLiteral("1") : QStringLiteral("0"));
}

void saveSettingText(const Setting<double>& s, const QString& text)
{
    Save_Reg(s.section, settingName(s), text);
}

QString settingKey(const NumberedSetting& s, int n)
{
    // For Menu with count 100, 1 gives "Menu1", while 0 and 101 throw.
    if (n < 1 || n > s.count)
        throw AppError(5, QStringLiteral("Настройка не описана в каталоге: %1\\%2%3")
                              .arg(sectionName(s.section), QString::fromUtf16(s.stem))
                              .arg(n));
    return QString::fromUtf16(s.stem) + QString::number(n);
}

QString readSetting(const NumberedSetting& s, int n)
{
    // A key with nothing stored and one holding an empty text look the same to the caller.
    return storedText(s.section, settingKey(s, n)).value_or(QString());
}

void saveSetting(const NumberedSetting& s, int n, const QString& value)
{
    Save_Reg(s.section, settingKey(s, n), value);
}

void deleteSetting(const NumberedSetting& s, int n)
{
    Del_Reg(s.section, settingKey(s, n));
}
