#pragma once

#include <QString>
#include <QtGlobal>

#include <vector>

// A unit of measure (EDI_Table, connection "1") as the lists show it.
struct Unit {
    qint64 id = 0;
    QString pref; // the abbreviation, empty for Null
};

// Every unit in table order. A failed query stops after its box.
std::vector<Unit> readUnits();
