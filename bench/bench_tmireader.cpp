// Loading a generated TMI track of 100 000 points, beside a plain line-by-line read of it.
#include "tmireader.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

namespace
{
constexpr int kPoints = 100000;
}

class BenchTmiReader : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void plainLines();
    void loadTrack();

private:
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

void BenchTmiReader::plainLines()
{
    int lines = 0;
    QBENCHMARK
    {
        QFile file(m_strFile);
        QVERIFY(file.open(QIODevice::ReadOnly));
        lines = 0;
        while (!file.atEnd())
        {
            const QString line = QString::fromLocal8Bit(file.readLine(TmiReader::kMaxLineBytes));
            lines += line.isEmpty() ? 0 : 1;
        }
    }
    QVERIFY(lines > kPoints);
}

void BenchTmiReader::loadTrack()
{
    int pages = 0;
    QBENCHMARK
    {
        TmiReader reader;
        QVERIFY(reader.loadFileTMI(m_strFile));
        pages = reader.pages2().size();
    }
    QCOMPARE(pages, kPoints);
}

QTEST_GUILESS_MAIN(BenchTmiReader)
#include "bench_tmireader.moc"
