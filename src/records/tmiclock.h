#pragma once

#include <QtGlobal>

#include <functional>

// The clock that stamps the record times: seconds since 1970-01-01 00:00 UTC as a uint32.
// The program uses the real time; tests install a clock of their own.
using TmiClock = std::function<quint32()>;

quint32 tmiCurrentTime();

// Installs a clock; an empty one restores the real time.
void setTmiClock(TmiClock clock);
