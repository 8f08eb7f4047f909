#pragma once

#include <QDate>
#include <QDateTime>

// The present moment as the program reads it: the system clock, unless a test
// has fixed it.
QDateTime clockNow();
// Today's date by clockNow().
QDate clockToday();

// Makes clockNow() give this moment; an invalid one gives the system clock back.
// The moment fixed before, invalid when there was none.
QDateTime fixClock(const QDateTime& moment);
