#pragma once

#include <QString>
#include <QtGlobal>

#include <vector>

// A point of sale as the lists show it.
struct RealPoint {
    qint64 id = 0;
    QString name; // l1; "(без имени)" when empty
};

inline const QString kUnnamedPoint = QStringLiteral("(без имени)");

// Every row of the points-of-sale table in record order. Leaves connection
// "1" current with those rows as its result. A failed read throws
// ShownFailure after its box: it is never taken for "no points".
std::vector<RealPoint> Read_Real_List();
