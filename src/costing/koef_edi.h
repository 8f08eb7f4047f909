#pragma once

#include <QHash>
#include <QtGlobal>

// The coefficient of a unit of measure; 1 unless exactly one unit has that ID
// (or its coefficient is empty). Leaves connection "1" current with its result
// replaced. A failed read throws ShownFailure after its box.
double Get_Koef_EDI(qint64 unitId);

// While one lives, a unit's coefficient read once is given again without a
// query (and without replacing the result): for one command whose reads hold
// the calculation database, so that the units cannot change meanwhile.
class KoefReading {
public:
    KoefReading();
    ~KoefReading();
    KoefReading(const KoefReading&) = delete;
    KoefReading& operator=(const KoefReading&) = delete;

private:
    QHash<qint64, double> read_;
    QHash<qint64, double>* outer_ = nullptr;
};
