// Loading a generated TMI track of 100 000 points of each layout, against a plain line-by-line read of
// the same file in the same run. The two take turns and each keeps its best time, so a busy machine
// slows both.
#include "tmireader.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace
{
constexpr int kPoints = 100000;
constexpr int kRounds = 5;
// A load may take at most this many times the plain read.
constexpr double kMaxRatio = 2.0;
constexpr qint64 kFirstTime = 1394010450;

QByteArray number(qint64 nValue)
{
    return QByteArray::number(nValue);
}

// A point every 10 seconds, as the old layout writes times: local date and time text.
QByteArray oldTime(int nPoint)
{
    return QDateTime::fromSecsSinceEpoch(kFirstTime + 10 * nPoint, Qt::UTC)
        .toString(QStringLiteral("dd.MM.yyyy H:mm:ss"))
        .toLatin1();
}

QByteArray oldPage(int nPoint)
{
    QByteArray page = "<Page>\n  <Type Value=\"1\"/>\n  <number>\"" + number(nPoint + 1) + "\"</number>\n";
    page += "  <Code Value=\"7\"/>\n  <time>" + oldTime(nPoint) + "</time>\n";
    page += "  <State Value=\"3\"/>\n  <GSMLevel Value=\"25\"/>\n  <Power Value=\"12400\"/>\n";
    page += "  <Temp1 Value=\"-4\"/>\n  <StateNavi Value=\"3\"/>\n";
    page += "  <LastTime>" + oldTime(nPoint) + "</LastTime>\n";
    page += "  <Latitude Value=\"" + number(55750000 + nPoint) + "\"/>\n";
    page += "  <Longitude Value=\"" + number(37610000 - nPoint) + "\"/>\n";
    page += "  <Speed Value=\"60.5\"/>\n  <Course Value=\"90\"/>\n  <Run Value=\"1500.5\"/>\n</Page>\n";
    return page;
}

// The field lines shared by the TARU 2 and TARU 3 pages.
QByteArray fieldLines(int nPoint)
{
    QByteArray lines = "\t<NumPage>" + number(nPoint + 1) + "</NumPage>\n";
    lines += "\t<Code>7</Code>\n\t<Time>" + number(kFirstTime + nPoint) + "</Time>\n";
    lines += "\t<Latitude>" + number(55750000 + nPoint) + "</Latitude>\n";
    lines += "\t<Longitude>" + number(37610000 - nPoint) + "</Longitude>\n";
    lines += "\t<Speed>60.5</Speed>\n\t<Course>90</Course>\n\t<Run>1500.5</Run>\n";
    lines += "\t<Temp1>-4</Temp1>\n\t<Power>12400</Power>\n";
    return lines;
}

QByteArray taru2Page(int nPoint)
{
    return "<Page type=\"176\" ver=\"20\" format=\"" + QByteArray(122, '1') + "\">\n" + fieldLines(nPoint) +
           "</Page>\n";
}

QByteArray taru3Page(int nPoint)
{
    return "<Page type=\"176\" ver=\"30\" format=\"" + QByteArray(255, '1') + "\">\n" + fieldLines(nPoint) +
           "\t<CameraState>2</CameraState>\n\t<FfsFuel>123456</FfsFuel>\n</Page>\n";
}

struct Layout
{
    const char* name;
    QByteArray header;
    QByteArray (*page)(int);
};

const QVector<Layout>& layouts()
{
    static const QVector<Layout> list = {
        {"TARU 1",
         "<TMI model=\"TARU\" modification=\"4\">\n<countPage>" + number(kPoints) + "</countPage>\n",
         oldPage},
        {"TARU 2",
         "<TMI model=\"TARU-2\" modification=\"6\">\n<countPage>" + number(kPoints) + "</countPage>\n",
         taru2Page},
        {"TARU 3",
         "<TMI model=\"TARU-3\" modification=\"7\">\n<TIMEZONE offset=\"3\"/>\n<INTERVAL count=\"" +
             number(kPoints) + "\"/>\n",
         taru3Page},
    };
    return list;
}
} // namespace

class BenchTmiReader : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void loadAgainstPlainRead_data();
    void loadAgainstPlainRead();

private:
    static qint64 plainRead(const QString& strFile, int* pLines);
    static qint64 loadTrack(const QString& strFile, int* pPages);

    QTemporaryDir m_dir;
};

void BenchTmiReader::initTestCase()
{
    QVERIFY(m_dir.isValid());
    qInfo("TZ: %s", qEnvironmentVariableIsSet("TZ") ? qPrintable(qEnvironmentVariable("TZ")) : "not set");
    for (const Layout& layout : layouts())
    {
        QFile file(m_dir.filePath(QString::fromLatin1(layout.name)));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("<?xml version=\"1.0\" encoding=\"windows-1251\"?>\n" + layout.header);
        for (int i = 0; i < kPoints; ++i)
            file.write(layout.page(i));
        file.write("</TMI>\n");
    }
}

// Every line read and decoded as the reader decodes it, nothing else.
qint64 BenchTmiReader::plainRead(const QString& strFile, int* pLines)
{
    QElapsedTimer timer;
    timer.start();
    QFile file(strFile);
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    int lines = 0;
    while (!file.atEnd())
    {
        const QString line = QString::fromLocal8Bit(file.readLine());
        lines += line.isEmpty() ? 0 : 1;
    }
    *pLines = lines;
    return timer.nsecsElapsed();
}

qint64 BenchTmiReader::loadTrack(const QString& strFile, int* pPages)
{
#ifdef __GLIBC__
    // The pages of the load before go back to the system, so every load takes fresh memory for its
    // pages as a user's first load does, whatever the rows before left behind.
    malloc_trim(0);
#endif
    QElapsedTimer timer;
    timer.start();
    TmiReader reader;
    if (!reader.loadFileTMI(strFile))
        return -1;
    *pPages = reader.pages2().size() + reader.pages3().size();
    return timer.nsecsElapsed();
}

void BenchTmiReader::loadAgainstPlainRead_data()
{
    QTest::addColumn<QString>("file");
    for (const Layout& layout : layouts())
        QTest::addRow("%s", layout.name) << m_dir.filePath(QString::fromLatin1(layout.name));
}

void BenchTmiReader::loadAgainstPlainRead()
{
    QFETCH(QString, file);
    qint64 bestPlain = std::numeric_limits<qint64>::max();
    qint64 bestLoad = bestPlain;
    for (int round = 0; round < kRounds; ++round)
    {
        int lines = 0;
        int pages = 0;
        const qint64 plain = plainRead(file, &lines);
        const qint64 load = loadTrack(file, &pages);
        QVERIFY(plain > 0 && load > 0);
        QVERIFY(lines > kPoints);
        QCOMPARE(pages, kPoints);
        bestPlain = qMin(bestPlain, plain);
        bestLoad = qMin(bestLoad, load);
    }
    const double ratio = double(bestLoad) / double(bestPlain);
    const QByteArray name = QTest::currentDataTag();
    qInfo("%s plain line-by-line read: %.1f ms", name.constData(), bestPlain / 1e6);
    qInfo("%s track load (%d points): %.1f ms", name.constData(), kPoints, bestLoad / 1e6);
    qInfo("RATIO %s load / plain read: %.2f (at most %.1f): %s", name.constData(), ratio, kMaxRatio,
          ratio <= kMaxRatio ? "met" : "NOT MET");
}

QTEST_GUILESS_MAIN(BenchTmiReader)
#include "bench_tmireader.moc"
