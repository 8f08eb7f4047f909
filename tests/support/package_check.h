#pragma once

#include "print_qstring.h"

#include <QString>
#include <QStringList>

// What is wrong with a saved workbook package, since LibreOffice loads even
// broken files: every part typed and well-formed, relationships resolved,
// worksheet elements in schema order, rows and cells sorted, format indices
// in range, merges sound. Empty when the package is sound.
QStringList checkPackage(const QString& path);
