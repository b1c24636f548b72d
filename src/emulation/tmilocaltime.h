#pragma once

#include <QHash>
#include <QStringView>

#include <limits>

// Reads the local date and time texts of old-layout tracks ("dd.MM.yyyy H:mm:ss") exactly as
// QDateTime::fromString reads them in the local time zone, asking the C library once per day rather
// than once per text. It learns the zone as it goes, so it serves one load at a time.
class TmiLocalTime
{
public:
    // Seconds since 1970-01-01 00:00 UTC; -1 for a text QDateTime::fromString finds invalid.
    qint64 toSecsSinceEpoch(QStringView strText);

private:
    bool dayOffset(qint64 nDay, qint64* pOffset);
    bool midnight(qint64 nDay, qint64* pSecs);

    // The day of the last text (a Julian day; none yet) and its UTC offset, when the whole day
    // keeps one offset.
    qint64 m_nDay = std::numeric_limits<qint64>::min();
    qint64 m_nOffset = 0;
    bool m_bDayRegular = false;
    // Local midnights as seconds since 1970, by Julian day; a marker where Qt moves or refuses one.
    QHash<qint64, qint64> m_midnights;
};
