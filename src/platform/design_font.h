#pragma once

#include <QFont>
#include <QStringList>

// The font the windows' places were designed for, "MS Sans Serif" 8.25 pt;
// where it is missing, one of its width rather than the wider default sans.
QFont designFont();
