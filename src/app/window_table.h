#pragma once

#include "app/child_windows.h"

#include <QHash>

// The windows the main window's menus open, by system name.
QHash<QString, WindowFactory> windowTable();
