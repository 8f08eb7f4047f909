#pragma once

#include "config/settings_store.h"

#include <QString>
#include <QStringView>

#include <span>

// Every key the program reads from the sections Calc and User, with the
// default its readers use. A default is written here and nowhere else.
struct CatalogueKey {
    int section;                // Reg::Calc or Reg::User
    const char16_t* key;
    const char16_t* defaultValue;
    int numbered = 0;           // > 0: the keys key1 … key<numbered>
};

std::span<const CatalogueKey> settingsCatalogue();

// The catalogue's default of a key; nullptr when the key is not catalogued.
const char16_t* catalogueDefault(int section, QStringView key);

// The stored text of a catalogued key, or its default when nothing is stored.
// A key outside the catalogue is a programming error: AppError 5.
QString readSetting(int section, QStringView key);

// Check-box settings are stored as "1" (ticked) or "0".
void saveCheckSetting(int section, QStringView key, bool checked);
