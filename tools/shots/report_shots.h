#pragma once

#include <QString>

class mdiMain;

// A costing card and a printed menu exported from the menu window on the
// sample bases, printed by headless LibreOffice (its own profile) and saved
// as FOLDER/report-calc.png and FOLDER/report-menucalc.png. `work` is a
// scratch folder. False, with the reason on stderr, when a picture is missing.
bool shootReports(mdiMain& main, const QString& folder, const QString& work);
