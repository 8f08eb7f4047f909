#pragma once

#include "common/grid_layout.h"

class Grid;

// The grid-layout persistence on the suite's settings store.
LayoutSettings& layoutSettings();

void Add_Col_SGR(Grid& grid, const QString& key, const QString& caption, int width,
                 int iconIndex, int alignment, bool visible, bool fixedWidth,
                 const QString& format, const QString& tag);
void Save_Col_Width(const Grid& grid, const QString& section, const QString& key, int width);
void Save_Col_Orders(const Grid& grid);
void Load_Col_Orders(Grid& grid);
// A null grid means the grid that has the focus; with none, nothing happens.
void Sort_SGR(Grid* grid, int& column);
void Save_Col_Order(const Grid& grid);
