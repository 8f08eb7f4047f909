#include "common/clock.h"

#include <utility>

namespace {

QDateTime& fixedMoment()
{
    static QDateTime moment;
    return moment;
}

} // namespace

QDateTime clockNow()
{
    const QDateTime& fixed = fixedMoment();
    return fixed.isValid() ? fixed : QDateTime::currentDateTime();
}

QDate clockToday()
{
    return clockNow().date();
}

QDateTime fixClock(const QDateTime& moment)
{
    return std::exchange(fixedMoment(), moment);
}
