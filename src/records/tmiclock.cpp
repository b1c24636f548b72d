/*
 * Supplies record timestamps from an installable clock held in one function-local static, falling
 * back to the system time in seconds while that clock is empty.
 */
#include "tmiclock.h"

#include <QDateTime>

namespace
{

TmiClock& installedClock()
{
    static TmiClock clock;
    return clock;
}

} // namespace

quint32 tmiCurrentTime()
{
    const TmiClock& clock = installedClock();
    if (clock)
        return clock();
    return static_cast<quint32>(QDateTime::currentSecsSinceEpoch());
}

void setTmiClock(TmiClock clock)
{
    installedClock() = std::move(clock);
}
