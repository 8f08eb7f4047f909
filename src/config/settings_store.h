#pragma once

#include <QString>
#include <Qt>

#include <memory>
#include <optional>

class QSettings;

// The per-user settings store of the suite (INI, application "Велунта").
// Every value is text; nothing is cached.

// The sections the program addresses by code, with their codes.
enum class Reg : int {
    Data = 0,
    Documents = 1,
    Bl = 2,
    Prod = 3,
    User = 9,
    UserInterface = 10,
    Calc = 15,
    MenuTemplate = 16,
};

// Sections addressed by code: one table for reading and writing, one for deleting.
std::optional<QString> regSection(int code);
std::optional<QString> delRegSection(int code);

// A section code: any code of the tables, or one of the program's sections.
struct SectionCode {
    constexpr SectionCode(int c) : code(c) {}
    constexpr SectionCode(Reg r) : code(int(r)) {}
    int code;
};

QString Get_Reg(SectionCode section, const QString& key, const QString& defaultValue);
void Save_Reg(SectionCode section, const QString& key, const QString& value);
void Save_Reg(SectionCode section, const QString& key, double value);
void Save_Reg(SectionCode section, const QString& key, int value);
// Check-box settings are "1"/"0" (saveCheckSetting); a Boolean or a check
// state would not write that, so neither is accepted.
void Save_Reg(SectionCode section, const QString& key, bool value) = delete;
void Save_Reg(SectionCode section, const QString& key, Qt::CheckState value) = delete;
// Deleting a key that does not exist is an error (AppError 5).
void Del_Reg(SectionCode section, const QString& key);

// The same store addressed by section name ("Меню", "Documents\TTK").
QString getSetting(const QString& section, const QString& key, const QString& defaultValue);
// The stored text; nullopt when the key is not stored.
std::optional<QString> storedSettingText(const QString& section, const QString& key);
void saveSettingByName(const QString& section, const QString& key, const QString& value);
bool hasSetting(const QString& section, const QString& key);
void delSetting(const QString& section, const QString& key);

// While one lives, reads of the store go through one opened store, so that a
// command reading several settings opens it once. Every read still gives the
// value stored then; writes go on as ever and are seen by the reads.
class SettingsReading {
public:
    SettingsReading();
    ~SettingsReading();
    SettingsReading(const SettingsReading&) = delete;
    SettingsReading& operator=(const SettingsReading&) = delete;

private:
    std::unique_ptr<QSettings> store_;
    QSettings* outer_ = nullptr;
};

