// TMI track files: layouts, header, page loops, fixtures, local times in several zones and hostile
// files.
#include "testsupport.h"
#include "tmipage_taru2.h"
#include "tmipage_taru3.h"
#include "tmireader.h"
#include "tmisendparam.h"
#include "tmisizes.h"

#include <QBuffer>
#include <QDateTime>
#include <QFileInfo>
#include <QProcess>
#include <QtTest>

#include <cstring>
#include <ctime>
#include <limits>

namespace
{
// StructBits strings handed to getTmiData: 122 and 255 characters of '1', and for the old layout
// 69 ones followed by three zeros, 72 characters in all.
const QString kAll122(122, QLatin1Char('1'));
const QString kAll255(255, QLatin1Char('1'));
const QString kTaru1Bits = QString(69, QLatin1Char('1')) + QStringLiteral("000");

// Encodes one page the way a send would: the bit string goes in StructBits, and bCurTime and
// nNumPage are zero. The page writes into a buffer of kTmiSizeMax bytes, and only the first length
// bytes it reports are returned.
template <typename Page> QByteArray encoded(const Page* pPage, const QString& strBits)
{
    TmiSendParam param;
    param.StructBits = strBits;
    param.bCurTime = 0;
    param.nNumPage = 0;
    unsigned char buffer[kTmiSizeMax];
    // The buffer is zeroed so that bytes the page leaves unwritten compare as zero, as the check
    // of the tail from offset 604 in taru3Fixture expects.
    std::memset(buffer, 0, sizeof buffer);
    int length = 0;
    pPage->getTmiData(&param, buffer, &length);
    return QByteArray(reinterpret_cast<const char*>(buffer), length);
}

QByteArray hex(const char* text)
{
    return QByteArray::fromHex(text);
}

// Little-endian bytes of a 32-bit value, lowest byte first; for example 101 gives 65 00 00 00.
QByteArray le32(quint32 value)
{
    QByteArray bytes(4, '\0');
    for (int i = 0; i < 4; ++i)
        bytes[i] = char((value >> (8 * i)) & 0xFF);
    return bytes;
}

// The float's four bytes in host order, copied as memcpy lays them out, so the comparison matches
// a page that stores the float the same way.
QByteArray fl32(float value)
{
    QByteArray bytes(4, '\0');
    std::memcpy(bytes.data(), &value, 4);
    return bytes;
}

// Reads text as a track file through a buffer device.
void readText(TmiReader& reader, const QByteArray& text)
{
    QBuffer buffer;
    buffer.setData(text);
    buffer.open(QIODevice::ReadOnly);
    reader.loadFileTMI(&buffer);
}

// A page of type 176, version 20 and format 11 with its NumPage and optional extra lines before
// the closing tag. For example, taru2Page(1) is "<Page type=\"176\" ver=\"20\"
// format=\"11\">\n<NumPage>1</NumPage>\n</Page>\n".
QString taru2Page(int number, const char* extra = "")
{
    return QStringLiteral("<Page type=\"176\" ver=\"20\" format=\"11\">\n<NumPage>%1</NumPage>\n%2</Page>\n")
        .arg(number)
        .arg(QLatin1String(extra));
}

// Sets the process time zone for the C library (and so for Qt's local time) and restores it.
class ZoneGuard
{
public:
    // Records whether TZ was set, and to what, before overwriting it; tzset makes the C library
    // read the new value at once.
    explicit ZoneGuard(const QByteArray& zone)
        : m_bHad(qEnvironmentVariableIsSet("TZ")), m_previous(qgetenv("TZ"))
    {
        qputenv("TZ", zone);
        tzset();
    }
    ~ZoneGuard()
    {
        // m_bHad tells an unset TZ from one set to an empty value, so the process gets back
        // exactly the state it had.
        if (m_bHad)
            qputenv("TZ", m_previous);
        else
            qunsetenv("TZ");
        tzset();
    }
    // Copies are forbidden so that the restore in the destructor runs once per guard.
    ZoneGuard(const ZoneGuard&) = delete;
    ZoneGuard& operator=(const ZoneGuard&) = delete;

private:
    bool m_bHad;
    QByteArray m_previous;
};

// Day and month two digits, hour without padding; for example "05.03.2014 9:07:30".
const QString kOldTimeFormat = QStringLiteral("dd.MM.yyyy H:mm:ss");

// A local time text as the record stores it, converted the way QDateTime reads it.
quint32 storedTime(const QString& strText)
{
    // An invalid parse gives -1, and both that and anything beyond 32 bits map to 4294967295, the
    // largest quint32.
    const QDateTime time = QDateTime::fromString(strText, kOldTimeFormat);
    const qint64 secs = time.isValid() ? time.toSecsSinceEpoch() : -1;
    return secs < 0 || secs > qint64(std::numeric_limits<quint32>::max())
               ? std::numeric_limits<quint32>::max()
               : quint32(secs);
}

// Page numbers as text, taking the extended form for extended pages, so whole page loops can be
// compared as one list.
QStringList numbers(const QVector<TmiPage_Taru2*>& pages)
{
    QStringList list;
    for (const TmiPage_Taru2* page : pages)
        list << (page->isExt() ? page->getNumPageTextExt() : page->getNumPageText());
    return list;
}
} // namespace

// QtTest runs each private slot; a slot with a _data twin runs once per row that the twin adds.
class TestTmiReader : public QObject
{
    Q_OBJECT

private slots:
    void taru2Fixture();
    void taru3Fixture();
    void oldFixture();
    void oldTimesInZones_data();
    void oldTimesInZones();
    void oldTimesOnFirstLoad_data();
    void oldTimesOnFirstLoad();
    void layoutByModification_data();
    void layoutByModification();
    void countPageCountsPages_data();
    void countPageCountsPages();
    void oldLayoutWithoutCountPage();
    void taru3PageLoop();
    void taru2PageLoopEndsOnlyAtPageEnd();
    void truncatedFile();
    void longFormatLineIsReadWhole();
    void hostileFiles_data();
    void hostileFiles();
    void veryLongLines();
    void missingFile();
};

void TestTmiReader::taru2Fixture()
{
    TmiReader reader;
    // The TARU 2 fixture carries a header with model, modification 6 and a count of 3; all its
    // pages land in pages2.
    QVERIFY(reader.loadFileTMI(testSourcePath("emulation/tmi_taru2.xml")));
    QCOMPARE(reader.layout(), TmiReader::LayoutTaru2);
    QVERIFY(reader.hasHeader());
    QCOMPARE(reader.model(), QString("TARU-2"));
    QCOMPARE(reader.modification(), 6);
    QVERIFY(reader.hasCount());
    QCOMPARE(reader.count(), 3);
    QVERIFY(reader.pages3().isEmpty());
    const QVector<TmiPage_Taru2*>& pages = reader.pages2();
    QCOMPARE(pages.size(), 3);

    const TmiPage_Taru2* first = pages[0];
    QVERIFY(!first->isExt());
    QCOMPARE(first->getNumPageText(), QString("101"));
    QCOMPARE(first->getPageTime(), quint32(1394010450));
    // With 122 bits set, the record has exactly kTmiSizeTaru2 bytes, and each field is checked at
    // its fixed offset.
    const QByteArray record = encoded(first, kAll122);
    QCOMPARE(record.size(), kTmiSizeTaru2);
    QCOMPARE(record.mid(0, 4), le32(101));
    QCOMPARE(record.mid(4, 2), hex("0700"));
    QCOMPARE(record.mid(6, 4), le32(1394010450));
    QCOMPARE(record.mid(10, 1), hex("03"));
    QCOMPARE(record.mid(13, 2), hex("1463")); // GSM 20, StateNGauge keeps its marker 99
    QCOMPARE(record.mid(15, 4), hex("ffffffff"));
    // A negative value is stored in two's complement, so -12 reads f4 ff ff ff.
    QCOMPARE(record.mid(27, 4), le32(quint32(-12)));
    QCOMPARE(record.mid(31, 4), fl32(60.5f));
    QCOMPARE(record.mid(37, 4), fl32(1500.5f));
    QCOMPARE(record.mid(41, 4), fl32(12.25f));
    QCOMPARE(record.mid(103, 2), hex("d880")); // Temp1 read, Temp2 the no-data marker
    QCOMPARE(record.mid(143, 2), hex("ffff"));
    QCOMPARE(record.mid(157, 8), hex("0006e50712050000"));
    QCOMPARE(record.mid(216, 4), le32(1394010440));
    QCOMPARE(record.mid(345, 1), hex("19"));
    QCOMPARE(record.mid(355, 4), le32(1394010445));
    QCOMPARE(record.mid(403, 1), hex("01"));

    const TmiPage_Taru2* ext = pages[1];
    QVERIFY(ext->isExt());
    QCOMPARE(ext->getNumPageTextExt(), QString("102"));
    QCOMPARE(ext->getPageTime(), quint32(1394010457));
    const QByteArray wire = encoded(ext, kAll122);
    // The extended page encodes to 69 bytes, 41 fixed ones plus a 28-byte tail.
    QCOMPARE(wire.size(), 41 + 28);
    QCOMPARE(wire.mid(0, 2), hex("4300")); // the bytes after the length field
    QCOMPARE(wire.mid(4, 4), le32(102));
    QCOMPARE(wire.mid(8, 2), hex("0ca2"));
    QCOMPARE(wire.mid(31, 4), fl32(12.5f));
    QCOMPARE(wire.mid(37, 4), fl32(1500.75f));
    // The tail is 2 + 8 + 2 bytes, then 12 card characters padded with 4 zero bytes, which is 28
    // bytes and the 69 checked above.
    QCOMPARE(wire.mid(41), hex("0108"
                               "0807060504030201"
                               "0210") +
                               "CARD00001234" + QByteArray(4, '\0'));

    QCOMPARE(pages[2]->getNumPageText(), QString("n/a")); // its format starts with '0'
}

void TestTmiReader::taru3Fixture()
{
    TmiReader reader;
    // The TARU 3 fixture has modification 7 and time zone 3; its pages go to pages3 and pages2
    // stays empty.
    QVERIFY(reader.loadFileTMI(testSourcePath("emulation/tmi_taru3.xml")));
    QCOMPARE(reader.layout(), TmiReader::LayoutTaru3);
    QCOMPARE(reader.model(), QString("TARU-3"));
    QCOMPARE(reader.modification(), 7);
    QVERIFY(reader.hasTimeZone());
    QCOMPARE(reader.timeZone(), 3);
    QCOMPARE(reader.count(), 3);
    QVERIFY(reader.pages2().isEmpty());
    const QVector<TmiPage_Taru3*>& pages = reader.pages3();
    QCOMPARE(pages.size(), 3); // the page of type 178 is skipped

    // Encoded with all 255 bits, a TARU 3 record is kTmiSizeTaru3 long.
    const QByteArray record = encoded(pages[0], kAll255);
    QCOMPARE(record.size(), kTmiSizeTaru3);
    QCOMPARE(record.mid(0, 4), le32(201));
    QCOMPARE(record.mid(31, 4), fl32(33.5f));
    QCOMPARE(record.mid(103, 1), hex("00")); // TARU 3 pages start from zero, not the markers
    QCOMPARE(record.mid(403, 2), hex("0204"));
    QCOMPARE(record.mid(488, 2), hex("3412"));
    QCOMPARE(record.mid(508, 4), le32(123456));
    QCOMPARE(record.mid(540, 2), hex("06ff"));
    QCOMPARE(record.mid(600, 4), hex("ffffffff"));
    // Everything from offset 604 to the end of the record stays zero.
    QCOMPARE(record.mid(604), QByteArray(kTmiSizeTaru3 - 604, '\0'));

    QVERIFY(pages[1]->isExt());
    QCOMPARE(pages[1]->getNumPageTextExt(), QString("202"));
    const QByteArray wire = encoded(pages[1], kAll255);
    // The same 28-byte tail shape as in TARU 2: 2 + 8 + 2 bytes, then "DRIVER-7", 8 characters,
    // padded with 8 zero bytes.
    QCOMPARE(wire.mid(41), hex("0308"
                               "0201000000000000"
                               "0210") +
                               "DRIVER-7" + QByteArray(8, '\0'));

    QCOMPARE(pages[2]->getNumPageText(), QString("203"));
    QCOMPARE(pages[2]->getPageTime(), quint32(1394010462));
}

void TestTmiReader::oldFixture()
{
    TmiReader reader;
    // The old-layout fixture still fills pages2, and a record encoded with kTaru1Bits has
    // kTmiSizeTaru1 bytes.
    QVERIFY(reader.loadFileTMI(testSourcePath("emulation/tmi_old.xml")));
    QCOMPARE(reader.layout(), TmiReader::LayoutOld);
    QCOMPARE(reader.model(), QString("TARU"));
    QCOMPARE(reader.modification(), 4);
    QCOMPARE(reader.count(), 2);
    const QVector<TmiPage_Taru2*>& pages = reader.pages2();
    QCOMPARE(pages.size(), 2);
    QCOMPARE(pages[0]->getNumPageText(), QString("17"));
    QCOMPARE(pages[1]->getNumPageText(), QString("18"));
    QCOMPARE(pages[1]->getPageTime(), quint32(1394010460));

    const QByteArray record = encoded(pages[0], kTaru1Bits);
    QCOMPARE(record.size(), kTmiSizeTaru1);
    // The first 15 bytes: number 17, two bytes, the page time, then five single bytes.
    QCOMPARE(record.mid(0, 15), le32(17) + hex("0700") + le32(1394010450) + hex("0301001903"));
    QCOMPARE(record.mid(15, 8), le32(1394010449) + le32(55750000));
    QCOMPARE(record.mid(31, 4), fl32(60.5f));
    QCOMPARE(record.mid(37, 4), fl32(1500.5f));
    QCOMPARE(record.mid(49, 2), hex("7030"));
    QCOMPARE(record.mid(55, 2), hex("0201"));
    // Three single-byte fields, listed one per line.
    QCOMPARE(record.mid(69, 3), hex("05"
                                    "00"
                                    "02"));
    QCOMPARE(record.mid(77, 4), le32(77));
    QCOMPARE(record.mid(103, 3), hex("d88080")); // Temp10 is not Temp1
    QCOMPARE(record.mid(113, 4), fl32(7.5f));
    QCOMPARE(record.mid(143, 3), hex("78003d"));
}

void TestTmiReader::oldTimesInZones_data()
{
    // Each row names a zone, the first UTC day and how many days to cover, chosen around days when
    // that zone's clocks jump or repeat.
    QTest::addColumn<QByteArray>("zone");
    QTest::addColumn<QDate>("firstDay");
    QTest::addColumn<int>("days");
    QTest::addRow("UTC") << QByteArray("UTC") << QDate(2014, 3, 5) << 1;
    QTest::addRow("Moscow 2011, clocks forward for good")
        << QByteArray("Europe/Moscow") << QDate(2011, 3, 26) << 3;
    QTest::addRow("Moscow 2014, clocks back for good")
        << QByteArray("Europe/Moscow") << QDate(2014, 10, 25) << 3;
    QTest::addRow("New York spring") << QByteArray("America/New_York") << QDate(2014, 3, 8) << 3;
    QTest::addRow("New York autumn") << QByteArray("America/New_York") << QDate(2014, 11, 1) << 3;
    QTest::addRow("Lord Howe, half an hour forward")
        << QByteArray("Australia/Lord_Howe") << QDate(2014, 10, 4) << 3;
    QTest::addRow("Lord Howe, half an hour back")
        << QByteArray("Australia/Lord_Howe") << QDate(2014, 4, 5) << 3;
    QTest::addRow("Tehran 1978, the hour from midnight twice")
        << QByteArray("Asia/Tehran") << QDate(1978, 8, 4) << 3;
    QTest::addRow("Sao Paulo, midnight skipped")
        << QByteArray("America/Sao_Paulo") << QDate(2014, 10, 18) << 3;
    QTest::addRow("Apia, a day skipped") << QByteArray("Pacific/Apia") << QDate(2011, 12, 29) << 3;
}

// Every five minutes over the days, and the second before each as the last time: the times of a
// track read in the zone are the ones QDateTime reads from the same texts there.
void TestTmiReader::oldTimesInZones()
{
    QFETCH(QByteArray, zone);
    QFETCH(QDate, firstDay);
    QFETCH(int, days);
    const ZoneGuard guard(zone);

    // Texts are built from UTC times, so they are wall-clock texts that are the same whatever zone
    // is in force; read in the guarded zone, some fall into skipped or repeated local hours.
    const QDateTime start(firstDay, QTime(0, 0), Qt::UTC);
    QStringList times;
    QStringList lastTimes;
    QByteArray text = "<TMI model=\"TARU\" modification=\"4\">\n";
    // Steps of 300 seconds, 12 per hour; 3 days give 864 pages.
    for (int step = 0; step < days * 24 * 12; ++step)
    {
        const QDateTime time = start.addSecs(step * 300);
        times << time.toString(kOldTimeFormat);
        // The second before each step, so 00:00:00 pairs with 23:59:59 of the day before.
        lastTimes << time.addSecs(-1).toString(kOldTimeFormat);
        text += "<Page>\n  <time>" + times.last().toLatin1() + "</time>\n  <LastTime>" +
                lastTimes.last().toLatin1() + "</LastTime>\n</Page>\n";
    }
    TmiReader reader;
    readText(reader, text);
    const QVector<TmiPage_Taru2*>& pages = reader.pages2();
    QCOMPARE(pages.size(), times.size());
    for (int i = 0; i < pages.size(); ++i)
    {
        // Both sides are read in the same guarded zone, so the page time must equal what QDateTime
        // makes of the text there.
        QVERIFY2(pages[i]->getTime() == storedTime(times[i]), qPrintable(times[i]));
        // In the old record, the last time sits at offset 15.
        QVERIFY2(encoded(pages[i], kTaru1Bits).mid(15, 4) == le32(storedTime(lastTimes[i])),
                 qPrintable(lastTimes[i]));
    }
}

void TestTmiReader::oldTimesOnFirstLoad_data()
{
    // Days on which the hour from midnight comes twice in the zone named by the row.
    QTest::addColumn<QByteArray>("zone");
    QTest::addColumn<QDate>("day");
    QTest::addRow("Lisbon 1976") << QByteArray("Europe/Lisbon") << QDate(1976, 9, 26);
    QTest::addRow("Havana 2021") << QByteArray("America/Havana") << QDate(2021, 11, 7);
    QTest::addRow("Azores 2020") << QByteArray("Atlantic/Azores") << QDate(2020, 10, 25);
}

// On a day whose hour from midnight comes twice, a track read in a process that has read no date
// before has the times of its second load and of QDateTime there, also in the repeated hour.
void TestTmiReader::oldTimesOnFirstLoad()
{
    QFETCH(QByteArray, zone);
    QFETCH(QDate, day);
    // The child gets TZ by name, so the row is skipped when no zone file of that name is found
    // under TZDIR or its default.
    const QString zoneDir = qEnvironmentVariable("TZDIR", QStringLiteral("/usr/share/zoneinfo"));
    if (!QFileInfo::exists(zoneDir + '/' + zone))
        QSKIP(qPrintable("no time zone data for " + zone));

    // Seven texts: 23:50:00 on the day before, then six times from midnight to 1:10:00 on the day.
    QStringList texts{day.addDays(-1).toString(QStringLiteral("dd.MM.yyyy 23:50:00"))};
    for (const char* time : {"0:00:00", "0:10:00", "0:30:00", "0:59:59", "1:00:00", "1:10:00"})
        texts << day.toString(QStringLiteral("dd.MM.yyyy ")) + time;
    // A separate process is started with TZ set so that the first load happens in a process that
    // has read no date before; this process has already read dates in earlier tests.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("TZ"), zone);
    QProcess child;
    child.setProcessEnvironment(environment);
    child.start(QStringLiteral(TMI_FRESH_LOAD), texts);
    QVERIFY(child.waitForFinished());
    QCOMPARE(child.exitStatus(), QProcess::NormalExit);
    QCOMPARE(child.exitCode(), 0);
    // The child prints one line per text with three numbers.
    const QList<QByteArray> lines = child.readAllStandardOutput().trimmed().split('\n');
    QCOMPARE(lines.size(), texts.size());
    for (int i = 0; i < texts.size(); ++i)
    {
        const QList<QByteArray> times = lines[i].split(' '); // first load, second load, QDateTime
        // The first and second loads must both equal QDateTime's reading of the same text.
        QVERIFY2(times.size() == 3 && times[0] == times[2] && times[1] == times[2],
                 qPrintable(texts[i] + ": " + lines[i]));
    }
}

void TestTmiReader::layoutByModification_data()
{
    // Modification 4 gives the old layout, 5 and 6 TARU 2, and 7 TARU 3. A missing TMI line, a TMI
    // line after countPage, a missing modification and an empty file all fall back to the old
    // layout.
    QTest::addColumn<QByteArray>("header");
    QTest::addColumn<int>("layout");
    QTest::addRow("4 old") << QByteArray("<TMI model=\"A\" modification=\"4\">\n<countPage>5</countPage>\n")
                           << int(TmiReader::LayoutOld);
    QTest::addRow("5 TARU 2") << QByteArray(
                                     "<TMI model=\"A\" modification=\"5\">\n<countPage>5</countPage>\n")
                              << int(TmiReader::LayoutTaru2);
    QTest::addRow("6 TARU 2") << QByteArray(
                                     "<TMI model=\"A\" modification=\"6\">\n<countPage>5</countPage>\n")
                              << int(TmiReader::LayoutTaru2);
    QTest::addRow("7 TARU 3") << QByteArray(
                                     "<TMI model=\"A\" modification=\"7\">\n<countPage>5</countPage>\n")
                              << int(TmiReader::LayoutTaru3);
    QTest::addRow("no TMI line") << QByteArray("<countPage>5</countPage>\n") << int(TmiReader::LayoutOld);
    QTest::addRow("countPage first") << QByteArray("<countPage>5</countPage>\n<TMI modification=\"7\">\n")
                                     << int(TmiReader::LayoutOld);
    QTest::addRow("no modification") << QByteArray("<TMI>\n<countPage>5</countPage>\n")
                                     << int(TmiReader::LayoutOld);
    QTest::addRow("empty file") << QByteArray() << int(TmiReader::LayoutOld);
}

void TestTmiReader::layoutByModification()
{
    QFETCH(QByteArray, header);
    QFETCH(int, layout);
    TmiReader reader;
    readText(reader, header);
    QCOMPARE(int(reader.layout()), layout);
}

void TestTmiReader::countPageCountsPages_data()
{
    // countPage caps how many pages are read. With a count of 2 and three pages only 1 and 2 come
    // back, and a count above the pages stops at the end of the file. Pages of other types use up
    // the count: with a count of 2 and one type-5 page, only page 1 is kept. With no countPage,
    // nothing is read.
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("expected");
    const QString head = QStringLiteral("<TMI model=\"A\" modification=\"6\">\n<countPage>%1</countPage>\n");
    QTest::addRow("pages back to back")
        << head.arg(2) + taru2Page(1) + taru2Page(2) + taru2Page(3) << QStringList{"1", "2"};
    QTest::addRow("blank lines between pages")
        << head.arg(2) + "\n" + taru2Page(1) + "\n\n" + taru2Page(2) + "\n" + taru2Page(3)
        << QStringList{"1", "2"};
    QTest::addRow("count beyond the pages")
        << head.arg(1000) + taru2Page(1) + taru2Page(2) << QStringList{"1", "2"};
    QTest::addRow("count 0") << head.arg(0) + taru2Page(1) << QStringList();
    QTest::addRow("other page types count")
        << head.arg(2) + "<Page type=\"5\">\n</Page>\n" + taru2Page(1) + taru2Page(2) << QStringList{"1"};
    QTest::addRow("no countPage") << QStringLiteral("<TMI model=\"A\" modification=\"6\">\n") + taru2Page(1)
                                  << QStringList();
}

void TestTmiReader::countPageCountsPages()
{
    QFETCH(QString, text);
    QFETCH(QStringList, expected);
    TmiReader reader;
    // Every case has modification 6, so the layout is always TARU 2.
    readText(reader, text.toLocal8Bit());
    QCOMPARE(reader.layout(), TmiReader::LayoutTaru2);
    QCOMPARE(numbers(reader.pages2()), expected);
}

void TestTmiReader::oldLayoutWithoutCountPage()
{
    TmiReader reader;
    // Modification 3 is the old layout. Without countPage every page is read, including the last
    // one, which is never closed; its number comes from the quoted <number> line.
    readText(reader, "<TMI model=\"A\" modification=\"3\">\n<Page>\n<number>\"5\"</number>\n</Page>\n"
                     "<Page>\n<number>\"6\"</number>\n");
    QCOMPARE(reader.layout(), TmiReader::LayoutOld);
    QVERIFY(!reader.hasCount());
    QCOMPARE(numbers(reader.pages2()), (QStringList{"5", "6"}));
}

void TestTmiReader::taru3PageLoop()
{
    TmiReader reader;
    // Modification 8 also selects TARU 3; the first page is never closed before the next <Page>
    // line starts.
    readText(reader, "<TMI model=\"B\" modification=\"8\">\n<countPage>9</countPage>\n"
                     "<Page type=\"176\" format=\"1\">\n<NumPage>1</NumPage>\n"
                     "<Page type=\"176\" format=\"1\">\n<NumPage>2</NumPage>\n</Page>\n"
                     "<Page type=\"176\" format=\"1\">\n<NumPage>3</NumPage>\n</Page>\n");
    QCOMPARE(reader.layout(), TmiReader::LayoutTaru3);
    QVERIFY(!reader.hasCount()); // only "INTERVAL" counts in this layout
    QCOMPARE(reader.modification(), 8);
    QCOMPARE(reader.pages3().size(), 2); // the second page began inside the first and is lost
    QCOMPARE(reader.pages3()[0]->getNumPageText(), QString("1"));
    QCOMPARE(reader.pages3()[1]->getNumPageText(), QString("3"));
}

void TestTmiReader::taru2PageLoopEndsOnlyAtPageEnd()
{
    TmiReader reader;
    // In TARU 2, a second <Page> line before </Page> does not start a new page, so its Code is
    // applied to the first page.
    readText(reader, "<TMI modification=\"6\">\n<countPage>5</countPage>\n"
                     "<Page type=\"176\" format=\"11\">\n<NumPage>1</NumPage>\n"
                     "<Page type=\"176\" format=\"11\">\n<Code>2</Code>\n</Page>\n");
    QCOMPARE(reader.pages2().size(), 1);
    // Four bytes for NumPage 1, then two bytes for Code 2, taken from the inner page.
    QCOMPARE(encoded(reader.pages2()[0], "11").toHex(), QByteArray("010000000200"));
}

void TestTmiReader::truncatedFile()
{
    TmiReader reader;
    // The truncated fixture still loads, keeping both pages but not the value on the cut last
    // line.
    QVERIFY(reader.loadFileTMI(testSourcePath("emulation/tmi_truncated.xml")));
    QCOMPARE(numbers(reader.pages2()), (QStringList{"1", "2"}));
    QCOMPARE(reader.pages2()[0]->getPageTime(), quint32(100));
    QCOMPARE(reader.pages2()[1]->getPageTime(), quint32(0)); // the cut last line is not applied
}

void TestTmiReader::longFormatLineIsReadWhole()
{
    TmiReader reader;
    // A format attribute of 255 characters sits on one line, and the page after it must still be
    // read.
    readText(reader, "<TMI modification=\"7\">\n<Page type=\"176\" ver=\"30\" format=\"" +
                         QByteArray(255, '1') + "\">\n<NumPage>42</NumPage>\n</Page>\n");
    QCOMPARE(reader.pages3().size(), 1);
    QCOMPARE(reader.pages3()[0]->getNumPageText(), QString("42"));
}

void TestTmiReader::hostileFiles_data()
{
    // Each fixture must load and yield pages whose encodings stay within the size limits.
    QTest::addColumn<QString>("fixture");
    QTest::addRow("huge sizes") << "emulation/tmi_hugesizes.xml";
    QTest::addRow("binary garbage") << "emulation/tmi_garbage.bin";
    QTest::addRow("truncated") << "emulation/tmi_truncated.xml";
}

void TestTmiReader::hostileFiles()
{
    QFETCH(QString, fixture);
    TmiReader reader;
    QVERIFY(reader.loadFileTMI(testSourcePath(fixture)));
    for (const TmiPage_Taru2* page : reader.pages2())
        QVERIFY(encoded(page, kAll255).size() <= kTmiSizeMax);
    for (const TmiPage_Taru3* page : reader.pages3())
        QVERIFY(encoded(page, kAll255).size() <= kTmiSizeTaru3);
}

void TestTmiReader::veryLongLines()
{
    // Three times the longest line plus 17 bytes, so the text crosses the cut several times.
    const QByteArray longLine(3 * TmiReader::kMaxLineBytes + 17, 'x');
    TmiReader reader;
    readText(reader, "<TMI modification=\"6\">\n<countPage>2</countPage>\n" + longLine + "\n" +
                         taru2Page(1).toLatin1() + "<Page type=\"176\" format=\"1\">\n<NumPage>2</NumPage>" +
                         longLine + "<Code>5</Code>\n</Page>\n" + longLine);
    QCOMPARE(numbers(reader.pages2()), (QStringList{"1", "2"}));
    // What stood behind the cut on the long line is not read as a line of its own.
    QCOMPARE(encoded(reader.pages2()[1], "11").toHex(), QByteArray("020000000000"));

    // A line of exactly the longest length, its line feed included, is read whole and the next
    // line stays a line of its own.
    TmiReader exact;
    // "<Code>3</Code>\n" is 15 bytes, so padding with kMaxLineBytes - 15 spaces makes the line
    // exactly kMaxLineBytes long, line feed included.
    const QByteArray longest = QByteArray(TmiReader::kMaxLineBytes - 15, ' ') + "<Code>3</Code>\n";
    QCOMPARE(longest.size(), TmiReader::kMaxLineBytes);
    readText(exact,
             "<TMI modification=\"6\">\n<countPage>1</countPage>\n<Page type=\"176\" format=\"11\">\n" +
                 longest + "<NumPage>7</NumPage>\n</Page>\n");
    // NumPage 7 as four bytes and Code 3 as two bytes show that both lines were read whole.
    QCOMPARE(encoded(exact.pages2()[0], "11").toHex(), QByteArray("070000000300"));
}

void TestTmiReader::missingFile()
{
    TmiReader reader;
    // A path that cannot be opened makes loadFileTMI return false, and the layout stays
    // LayoutNone.
    QVERIFY(!reader.loadFileTMI(QStringLiteral("/nonexistent/track.xml")));
    QCOMPARE(reader.layout(), TmiReader::LayoutNone);
}

// The test runs without a GUI application; the moc include is needed because the Q_OBJECT class is
// declared in this source file.
QTEST_GUILESS_MAIN(TestTmiReader)
#include "tst_tmireader.moc"
