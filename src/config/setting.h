#pragma once

#include "config/settings_store.h"

#include <QString>

#include <limits>
#include <optional>

// A key of the settings store with the type of its value and its default. Each
// key is a constant of the catalogue (config/settings_catalogue.h), so a key
// written wrong does not build. Values are stored as text, as ever.
template <class T>
struct Setting;

template <>
struct Setting<QString> {
    Reg section;
    const char16_t* key;
    const char16_t* defaultValue;
};

// A whole number within [minimum, maximum].
template <>
struct Setting<int> {
    Reg section;
    const char16_t* key;
    int defaultValue;
    int minimum = -std::numeric_limits<int>::max();
    int maximum = std::numeric_limits<int>::max();
};

template <>
struct Setting<double> {
    Reg section;
    const char16_t* key;
    double defaultValue;
};

// How a switch reads its text.
enum class SwitchText {
    exact,     // on exactly for trueText, letter case counting; off for any other text
    anyBoolean // "True"/"False" in any case or a number (not 0 is on); else the default
};

// A switch, written as trueText or falseText.
template <>
struct Setting<bool> {
    Reg section;
    const char16_t* key;
    bool defaultValue;
    SwitchText reading;
    const char16_t* trueText = u"True";
    const char16_t* falseText = u"False";
};

// The text keys stem1 … stem<count>, empty by default.
struct NumberedSetting {
    Reg section;
    const char16_t* stem;
    int count;
};

QString defaultText(const Setting<QString>& s);
QString defaultText(const Setting<int>& s);
QString defaultText(const Setting<double>& s);
QString defaultText(const Setting<bool>& s);

// The key as the boxes name it.
template <class T>
QString settingName(const Setting<T>& s)
{
    return QString::fromUtf16(s.key);
}

// "Section\key", as a start-up box names a setting ("Bl\Codec_Offset").
QString settingPath(Reg section, const QString& key);

template <class T>
QString settingPath(const Setting<T>& s)
{
    return settingPath(s.section, settingName(s));
}

// The text stored under a key; nullopt when nothing is stored.
std::optional<QString> storedText(Reg section, const QString& key);

template <class T>
std::optional<QString> storedSetting(const Setting<T>& s)
{
    return storedText(s.section, settingName(s));
}

// The stored text, or the default's text when nothing is stored: for the
// readers whose conversion or message needs the text itself.
template <class T>
QString settingText(const Setting<T>& s)
{
    return storedSetting(s).value_or(defaultText(s));
}

// The value: the stored one, else the default.
QString readSetting(const Setting<QString>& s);
// As the switch's reading says.
bool readSetting(const Setting<bool>& s);
// nullopt when the text is no whole number within the setting's range.
std::optional<int> readSetting(const Setting<int>& s);
// nullopt when the text is no number ("1,5", " -2 ", "3E2"; not "1.5", not "").
std::optional<double> readSetting(const Setting<double>& s);

void saveSetting(const Setting<QString>& s, const QString& value);
void saveSetting(const Setting<bool>& s, bool value);
void saveSetting(const Setting<int>& s, qint64 value);
void saveSetting(const Setting<int>& s, bool value) = delete;
// A check box stored in a whole-number setting: "1" ticked, "0" not.
void saveCheckSetting(const Setting<int>& s, bool checked);
// A number as the user typed it, stored as it stands.
void saveSettingText(const Setting<double>& s, const QString& text);

// Key n of the numbered keys; n outside 1 … count is a programming error (AppError 5).
QString settingKey(const NumberedSetting& s, int n);
QString readSetting(const NumberedSetting& s, int n);
void saveSetting(const NumberedSetting& s, int n, const QString& value);
// Deleting a key that holds nothing is an error (Del_Reg).
void deleteSetting(const NumberedSetting& s, int n);
