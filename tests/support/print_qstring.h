#pragma once

#include <QString>

#include <ostream>

// Lets a failing assertion print a QString (and a container of them) as readable UTF-8.
inline void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}
