#pragma once

#include "common/clock.h"

// While it lives, the program's clock stands at this moment (a day stands at its
// noon); at its end the clock is as it was before.
class FixedClock {
public:
    explicit FixedClock(const QDateTime& moment) : previous_(fixClock(moment)) {}
    explicit FixedClock(QDate day) : FixedClock(QDateTime(day, QTime(12, 0))) {}
    ~FixedClock() { fixClock(previous_); }
    FixedClock(const FixedClock&) = delete;
    FixedClock& operator=(const FixedClock&) = delete;

private:
    QDateTime previous_;
};
