#include "tmilocaltime.h"

#include <QDateTime>

#include <limits>

namespace
{
constexpr qint64 kEpochDay = 2440588; // Julian day of 1970-01-01
constexpr qint64 kSecsPerDay = 86400;
constexpr qint64 kNoMidnight = std::numeric_limits<qint64>::min();
// Midnights remembered at most; beyond, the memory starts again empty.
constexpr int kMaxMidnights = 4096;
// Qt reads local times through the C library from 1970 to 2037 and by rules of its own outside;
// the days read here, and the midnights around them, stay well inside.
constexpr int kFirstYear = 1971;
constexpr int kLastYear = 2036;

// The ASCII digits at [nAt, nAt + nCount) as a number; -1 when any is not one.
int digits(QStringView strText, int nAt, int nCount)
{
    int value = 0;
    for (int i = nAt; i < nAt + nCount; ++i)
    {
        const char16_t c = strText[i].unicode();
        if (c < u'0' || c > u'9')
            return -1;
        value = value * 10 + (c - u'0');
    }
    return value;
}

// The text in its plain form, every field in range: "dd.MM.yyyy H:mm:ss" with an hour of one or two
// digits. Anything else (other digits, blanks, signs, out-of-range fields) is left to Qt.
bool plainFields(QStringView strText, QDate* pDate, int* pSecs)
{
    const qsizetype hourDigits = strText.size() - 17;
    if (hourDigits != 1 && hourDigits != 2)
        return false;
    const int h = int(hourDigits);
    if (strText[2] != u'.' || strText[5] != u'.' || strText[10] != u' ' || strText[11 + h] != u':' ||
        strText[14 + h] != u':')
        return false;
    const int day = digits(strText, 0, 2);
    const int month = digits(strText, 3, 2);
    const int year = digits(strText, 6, 4);
    const int hour = digits(strText, 11, h);
    const int minute = digits(strText, 12 + h, 2);
    const int second = digits(strText, 15 + h, 2);
    if (year < kFirstYear || year > kLastYear || hour < 0 || hour > 23 || minute < 0 || minute > 59 ||
        second < 0 || second > 59 || !QDate::isValid(year, month, day))
        return false;
    *pDate = QDate(year, month, day);
    *pSecs = hour * 3600 + minute * 60 + second;
    return true;
}
} // namespace

qint64 TmiLocalTime::toSecsSinceEpoch(QStringView strText)
{
    const QStringView text = strText.trimmed();
    QDate date;
    int secs = 0;
    qint64 offset = 0;
    if (plainFields(text, &date, &secs) && dayOffset(date.toJulianDay(), &offset))
        return (date.toJulianDay() - kEpochDay) * kSecsPerDay + secs - offset;
    const QDateTime time = QDateTime::fromString(text.toString(), QStringLiteral("dd.MM.yyyy H:mm:ss"));
    return time.isValid() ? time.toSecsSinceEpoch() : -1;
}

// The day keeps one UTC offset throughout when the local midnights from the day before to the day
// after next lie exactly a day apart: a change of offset in between, or a gap or an overlap reaching
// into the day, would make one of those days longer or shorter. No zone changes its offset twice
// within three days. Any other day is read by Qt text by text.
bool TmiLocalTime::dayOffset(qint64 nDay, qint64* pOffset)
{
    if (nDay != m_nDay)
    {
        m_nDay = nDay;
        qint64 secs[4] = {};
        bool regular = true;
        for (int i = 0; i < 4 && regular; ++i)
            regular = midnight(nDay - 1 + i, &secs[i]) && (i == 0 || secs[i] - secs[i - 1] == kSecsPerDay);
        m_bDayRegular = regular;
        m_nOffset = (nDay - kEpochDay) * kSecsPerDay - secs[1];
    }
    *pOffset = m_nOffset;
    return m_bDayRegular;
}

bool TmiLocalTime::midnight(qint64 nDay, qint64* pSecs)
{
    auto it = m_midnights.constFind(nDay);
    if (it == m_midnights.constEnd())
    {
        if (m_midnights.size() >= kMaxMidnights)
            m_midnights.clear();
        const QDate date = QDate::fromJulianDay(nDay);
        const QDateTime time(date, QTime(0, 0), Qt::LocalTime);
        // A midnight that falls in a gap is moved by Qt and anchors nothing.
        const bool kept = time.isValid() && time.date() == date && time.time() == QTime(0, 0);
        it = m_midnights.insert(nDay, kept ? time.toSecsSinceEpoch() : kNoMidnight);
    }
    *pSecs = it.value();
    return *pSecs != kNoMidnight;
}
