#pragma once

#include <QDate>
#include <QString>

// The day and point of the generated menu the benches store and load.
inline const QDate kBenchMenuDate(2027, 3, 1);
constexpr int kBenchMenuPoint = 1;

// The sample bases in `folder`, the settings in `folder`/ini, and one stored
// menu of 3 variants × 100 dishes × 15 lines (4,500 rows) for kBenchMenuDate
// at kBenchMenuPoint, stored by the program. Leaves no connection open.
void buildMenuBases(const QString& folder);

// Copies the rows stored for kBenchMenuDate under the dates of the days
// from+1 … to before it, as that many other menus.
void addOtherMenus(const QString& calcPath, int from, int to);
