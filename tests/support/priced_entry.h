#pragma once

#include "menu/working_menu.h"

#include <QString>

#include <initializer_list>

// A dish entry of a known cost: one line per cost, every line's ID the group
// (the base's display name), the header's output as given.
inline MenuDishEntry pricedEntry(const QString& dish, const QString& group,
                               std::initializer_list<double> costs, const QString& out = QStringLiteral("100"))
{
    MenuDishEntry e;
    e.header.FullName = dish;
    e.header.out = out;
    for (double cost : costs) {
        clsProds line;
        line.FullName = dish;
        line.ID = group;
        line.En = cost;
        e.lines.push_back(line);
    }
    return e;
}
