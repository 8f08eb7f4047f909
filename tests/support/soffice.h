#pragma once

#include <QString>
#include <QStringList>

#include <vector>

// Headless LibreOffice Calc, the real consumer of the saved workbooks.
// Each run has a profile folder of its own. A missing soffice, a failed
// run or a missing output is a test failure.

// Converts the files into `outDir` by a filter such as "pdf", "fods" or
// "xltx:Calc MS Excel 2007 XML Template"; returns the outputs (same base
// name, suffix `suffix`), empty when a conversion failed.
QStringList sofficeConvert(const QStringList& files, const QString& filter, const QString& suffix,
                           const QString& outDir);

// A workbook's active sheet as UTF-8 comma-separated rows, as LibreOffice shows them.
std::vector<QStringList> sofficeCsv(const QString& file, const QString& outDir);
