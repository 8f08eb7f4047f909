#pragma once

#include "config/settings_catalogue.h"

#include <QStringList>

// The names of the menu variants: keys Menu1 … Menu100 of section Calc, an
// empty or missing key being a gap.

inline constexpr int kMaxMenuVariants = settings::Menu.count;

// The names of the non-empty keys in key order, gaps closed up. When Menu1 is
// empty the three default names are first written into Menu1 … Menu3.
QStringList readMenuVariants();

// Writes the names into Menu1 … Menun in order, then deletes every non-empty key
// from n + 1 to 100, and reloads Menu_Types. A store failing half-way so loses
// no name. More than kMaxMenuVariants names: AppError 5, nothing written.
void Save_Params(const QStringList& names);
