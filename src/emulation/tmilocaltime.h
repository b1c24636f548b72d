#pragma once

#include <QDate>
#include <QStringView>

#include <limits>

// Reads the local date and time texts of old-layout tracks ("dd.MM.yyyy H:mm:ss") exactly as
// QDateTime::fromString reads them in the local time zone, asking the C library a few times per day
// rather than once per text. It learns the zone as it goes, so it serves one load at a time.
class TmiLocalTime
{
public:
    // Seconds since 1970-01-01 00:00 UTC; -1 for a text QDateTime::fromString finds invalid.
    qint64 toSecsSinceEpoch(QStringView strText);

private:
    void learnDay(qint64 nDay);

    // The UTC offsets around the day of the last text (a Julian day; none yet): the offset before
    // the instant it changes at (none: never) and the offset from then on. A day whose offsets
    // could not be told apart has its texts read by Qt.
    qint64 m_nDay = std::numeric_limits<qint64>::min();
    qint64 m_nOffsetBefore = 0;
    qint64 m_nOffsetAfter = 0;
    qint64 m_nChange = std::numeric_limits<qint64>::max();
    bool m_bDayKnown = false;
    // The last text, when it was read by hand: its local date and second of the day.
    QDate m_lastDate;
    int m_nLastSecs = 0;
    bool m_bLastByHand = false;
};
