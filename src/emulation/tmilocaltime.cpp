#include "tmilocaltime.h"

#include <QDateTime>

#include <ctime>
#include <limits>

namespace
{
constexpr qint64 kEpochDay = 2440588; // Julian day of 1970-01-01
constexpr qint64 kSecsPerDay = 86400;
// UTC offsets are smaller than a day, so every instant a text of a day can stand for lies within
// this reach of the day taken as UTC. No zone changes its offset twice within that span: in the time
// zone data at least five days pass between two changes.
constexpr qint64 kReach = 26 * 3600;
// Qt reads local times through the C library from 1970 to 2037 and by rules of its own outside;
// the days read here, and the reach around them, stay well inside.
constexpr int kFirstYear = 1971;
constexpr int kLastYear = 2036;
constexpr qint64 kNoOffset = std::numeric_limits<qint64>::min();

QString textFormat()
{
    return QStringLiteral("dd.MM.yyyy H:mm:ss");
}

// Qt's first QDateTime::fromString in a process also converts its parser's upper bound (a date in
// 2037), which would leave the C library at that date's offset instead of the previous text's; so it
// is made to happen before the previous text is converted.
void setUpQtParser()
{
    [[maybe_unused]] static const bool done =
        QDateTime::fromString(QStringLiteral("01.01.2000 0:00:00"), textFormat()).isValid();
}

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

// The UTC offset at an instant, from the C library's local date and time as Qt takes them (none
// when it has none). Going through QDateTime would also convert local time back, and where that
// conversion ends is where the C library starts its next one from.
qint64 offsetAt(qint64 nSecs)
{
    const time_t secs = time_t(nSecs);
    tm local{};
#ifdef Q_OS_WIN
    const bool known = localtime_s(&local, &secs) == 0;
#else
    const bool known = localtime_r(&secs, &local) != nullptr;
#endif
    if (!known)
        return kNoOffset;
    const QDate date(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday);
    return (date.toJulianDay() - kEpochDay) * kSecsPerDay + local.tm_hour * 3600 + local.tm_min * 60 +
           local.tm_sec - nSecs;
}
} // namespace

qint64 TmiLocalTime::toSecsSinceEpoch(QStringView strText)
{
    const QStringView text = strText.trimmed();
    QDate date;
    int secs = 0;
    if (plainFields(text, &date, &secs))
    {
        const qint64 day = date.toJulianDay();
        if (day != m_nDay)
            learnDay(day);
        // The text stands for the instant before the change, the one after it, or (in a gap or an
        // overlap) for none or both; the last two are Qt's to settle.
        const qint64 local = (day - kEpochDay) * kSecsPerDay + secs;
        const qint64 before = local - m_nOffsetBefore;
        const qint64 after = local - m_nOffsetAfter;
        const bool isBefore = before < m_nChange;
        const bool isAfter = after >= m_nChange;
        if (m_bDayKnown && isBefore != isAfter)
        {
            m_lastDate = date;
            m_nLastSecs = secs;
            m_bLastByHand = true;
            return isBefore ? before : after;
        }
    }
    // QDateTime's reading of a text in a gap or an overlap depends on where the C library's last
    // conversion from local time ended, which, text by text, was at the previous text: a previous
    // text read by hand is converted by Qt first.
    if (m_bLastByHand)
    {
        setUpQtParser();
        QDateTime(m_lastDate, QTime::fromMSecsSinceStartOfDay(m_nLastSecs * 1000), Qt::LocalTime)
            .toSecsSinceEpoch();
        m_bLastByHand = false;
    }
    const QDateTime time = QDateTime::fromString(text.toString(), textFormat());
    return time.isValid() ? time.toSecsSinceEpoch() : -1;
}

// The offsets at both ends of the day's reach; when they differ, the one change between them is
// searched to the second.
void TmiLocalTime::learnDay(qint64 nDay)
{
    // As Qt does before it asks for local time, so a changed zone is seen.
    tzset();
    const qint64 start = (nDay - kEpochDay) * kSecsPerDay - kReach;
    const qint64 end = (nDay + 1 - kEpochDay) * kSecsPerDay + kReach;
    m_nDay = nDay;
    m_nOffsetBefore = offsetAt(start);
    m_nOffsetAfter = offsetAt(end);
    m_nChange = std::numeric_limits<qint64>::max();
    m_bDayKnown = m_nOffsetBefore != kNoOffset && m_nOffsetAfter != kNoOffset;
    if (!m_bDayKnown || m_nOffsetBefore == m_nOffsetAfter)
        return;
    qint64 low = start;
    qint64 high = end;
    while (high - low > 1)
    {
        const qint64 middle = low + (high - low) / 2;
        const qint64 offset = offsetAt(middle);
        if (offset == m_nOffsetBefore)
            low = middle;
        else if (offset == m_nOffsetAfter)
            high = middle;
        else
        {
            m_bDayKnown = false; // a third offset (or none): more than one change
            return;
        }
    }
    m_nChange = high;
}
