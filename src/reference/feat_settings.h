#pragma once

#include "config/setting.h"

#include <QString>
#include <QtGlobal>

#include <optional>

// The settings that frmFeat shows and stores (sections Calc and User), read and
// written through the settings catalogue: one default per key.

// What the window fills in when it loads.
struct FeatTexts {
    bool brutto = false; // chkBrutto: boolProcUseInBase is not exactly "True"
    QString summ100bl, sale1bl, out, ZavTit, EconTit, DirTit;
    QString globalNac; // GlobalNac as "0.00" (empty counts 0); a non-number as stored
    QString dNDS;      // dNDS as "0.00"; a non-number as stored
    QString nameOrg;   // User\Name_Org
    QString namePop;   // User\Name_Pop
};
FeatTexts readFeatTexts();

// The state a stored check-box value of Calc gives its box: "0" (and a text that
// is not a number) unchecked, "1" checked; any other number nullopt, which leaves
// the box as it was.
std::optional<bool> storedCheck(const Setting<int>& s);

// chkBrutto: ticked stores "False", unticked "True" in boolProcUseInBase.
void saveBrutto(bool checked);

// A number shown with two decimals ("7" → "7,00"); a text that is not a number
// stays as it is.
QString featNumberText(const QString& text);

// The stored GlobalNac as "0.00" (empty counts 0); a non-number as stored.
QString globalNacText();

// Whether GlobalNac may be stored: empty, or a number.
bool globalNacStorable(const QString& text);

// The whole value the markup's up-down starts from: the box's number truncated,
// kept within 0–999; 0 for a text that is not a number.
int upDownStart(const QString& text);

// The unit the user picked in cEDI (its ID, and the number of items the list
// shows) against the units table as it is now.
enum class UnitPick {
    Stored,  // lCodeReCalc = the ID
    NoUnits, // the table is empty: nothing stored
    Changed, // the table changed since the list was filled: the box was shown
};
UnitPick pickUnit(qint64 id, int itemCount);
