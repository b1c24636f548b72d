// Loading a generated TMI track of 100 000 points, against a plain line-by-line read of the same file
// in the same run. The two take turns and each keeps its best time, so a busy machine slows both.
#include "tmireader.h"

#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

namespace
{
constexpr int kPoints = 100000;
constexpr int kRounds = 5;
// A load may take at most this many times the plain read.
constexpr double kMaxRatio = 2.0;
} // namespace

class BenchTmiReader : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void loadAgainstPlainRead();

private:
    qint64 plainRead(int* pLines) const;
    qint64 loadTrack(int* pPages) const;

    QTemporaryDir m_dir;
    QString m_strFile;
};

void BenchTmiReader::initTestCase()
{
    QVERIFY(m_dir.isValid());
    m_strFile = m_dir.filePath(QStringLiteral("track.xml"));
    QFile file(m_strFile);
    QVERIFY(file.open(QIODevice::WriteOnly));
    const QByteArray format(122, '1');
    file.write(
        "<?xml version=\"1.0\" encoding=\"windows-1251\"?>\n<TMI model=\"TARU-2\" modification=\"6\">\n");
    file.write("<countPage>" + QByteArray::number(kPoints) + "</countPage>\n");
    for (int i = 0; i < kPoints; ++i)
    {
        QByteArray page = "<Page type=\"176\" ver=\"20\" format=\"" + format + "\">\n";
        page += "\t<NumPage>" + QByteArray::number(i + 1) + "</NumPage>\n";
        page += "\t<Code>7</Code>\n\t<Time>" + QByteArray::number(1394010450 + i) + "</Time>\n";
        page += "\t<Latitude>" + QByteArray::number(55750000 + i) + "</Latitude>\n";
        page += "\t<Longitude>" + QByteArray::number(37610000 - i) + "</Longitude>\n";
        page += "\t<Speed>60.5</Speed>\n\t<Course>90</Course>\n\t<Run>1500.5</Run>\n";
        page += "\t<Temp1>-4</Temp1>\n\t<Power>12400</Power>\n</Page>\n";
        file.write(page);
    }
    file.write("</TMI>\n");
}

// Every line read and decoded as the reader decodes it, nothing else.
qint64 BenchTmiReader::plainRead(int* pLines) const
{
    QElapsedTimer timer;
    timer.start();
    QFile file(m_strFile);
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

qint64 BenchTmiReader::loadTrack(int* pPages) const
{
    QElapsedTimer timer;
    timer.start();
    TmiReader reader;
    if (!reader.loadFileTMI(m_strFile))
        return -1;
    *pPages = reader.pages2().size();
    return timer.nsecsElapsed();
}

void BenchTmiReader::loadAgainstPlainRead()
{
    qint64 bestPlain = std::numeric_limits<qint64>::max();
    qint64 bestLoad = bestPlain;
    for (int round = 0; round < kRounds; ++round)
    {
        int lines = 0;
        int pages = 0;
        const qint64 plain = plainRead(&lines);
        const qint64 load = loadTrack(&pages);
        QVERIFY(plain > 0 && load > 0);
        QVERIFY(lines > kPoints);
        QCOMPARE(pages, kPoints);
        bestPlain = qMin(bestPlain, plain);
        bestLoad = qMin(bestLoad, load);
    }
    const double ratio = double(bestLoad) / double(bestPlain);
    qInfo("plain line-by-line read: %.1f ms", bestPlain / 1e6);
    qInfo("track load (%d points): %.1f ms", kPoints, bestLoad / 1e6);
    qInfo("RATIO load / plain read: %.2f (at most %.1f): %s", ratio, kMaxRatio,
          ratio <= kMaxRatio ? "met" : "NOT MET");
}

QTEST_GUILESS_MAIN(BenchTmiReader)
#include "bench_tmireader.moc"
