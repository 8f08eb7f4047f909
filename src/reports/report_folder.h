#pragma once

#include <QString>

// The folder the filled workbooks are saved into: the user's documents
// folder + "/Тарвиль", unless another was set (tests set their own).
QString reportFolder();
// An empty folder brings back the default.
void setReportFolder(const QString& folder);

// The first free name in the folder for a workbook made from a template:
// the template's base name and the smallest n ≥ 1 for which neither the
// file nor LibreOffice's lock file ".~lock.NAME#" exists ("calc3.xlsx").
QString nextReportPath(const QString& folder, const QString& templatePath);
