#pragma once

#include <QString>
#include <QStringList>

#include <ostream>

// What is wrong with a saved workbook package, since LibreOffice loads even
// broken files: every part typed and well-formed, relationships resolved,
// worksheet elements in schema order, rows and cells sorted, format indices
// in range, merges sound. Empty when the package is sound.
QStringList Check_Package(const QString& path);

inline void PrintTo(const QStringList& list, std::ostream* os)
{
    *os << list.join(QStringLiteral(" | ")).toStdString();
}
