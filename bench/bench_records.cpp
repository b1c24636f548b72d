/*
 * Times the encoding of one TARU 3 record three ways under QBENCHMARK: encodeTmiBody over a raw
 * struct, TmiRecord_Taru3::getTmiData, which also yields the record's text, and a memcpy of the
 * struct for scale. Both encoding benchmarks run once per mask row, "full" and "default", which
 * maskOf turns into bytes. sampleRecord supplies the struct that body and plainCopy read.
 */
#include "tmifieldtable.h"
#include "tmirecord_taru3.h"

#include <QtTest>

#include <cstring>

// Cost of encoding a full TARU 3 record: the body alone, the body with its log text, and a plain
// memcpy of the same bytes for scale.
class bench_Records : public QObject
{
    Q_OBJECT

private slots:
    void body_data();
    void body();
    void bodyWithText_data();
    void bodyWithText();
    void plainCopy();

private:
    void addMasks();
};

namespace
{

// Any name other than "full" gives the default mask: only its first two bytes are set and the rest
// stay zero.
QByteArray maskOf(const QString& which)
{
    QByteArray mask(kMaskBytesTaru3, 0);
    if (which == QLatin1String("full"))
        mask.fill(char(0xFF));
    else
    {
        mask[0] = char(0xC1);
        mask[1] = char(0xFC);
    }
    return mask;
}

// Each byte gets i * 31 + 7, wrapped to a byte (byte 10 gets 317 mod 256 = 61), before Speed is
// set to a known float.
TmiData_Taru3 sampleRecord()
{
    TmiData_Taru3 record;
    auto* pBytes = reinterpret_cast<unsigned char*>(&record);
    for (int i = 0; i < kTmiSizeTaru3; ++i)
        pBytes[i] = static_cast<unsigned char>(i * 31 + 7);
    record.Speed = 61.5f;
    return record;
}

} // namespace

void bench_Records::addMasks()
{
    QTest::addColumn<QString>("mask");
    QTest::addRow("%s", "full") << "full";
    QTest::addRow("%s", "default") << "default";
}

void bench_Records::body_data()
{
    addMasks();
}

void bench_Records::body()
{
    QFETCH(QString, mask);
    const QByteArray bytes = maskOf(mask);
    const TmiData_Taru3 record = sampleRecord();
    unsigned char out[kTmiSizeTaru3];
    int nLen = 0;
    QBENCHMARK
    {
        nLen = encodeTmiBody(tmiFieldsTaru3(), &record,
                             reinterpret_cast<const unsigned char*>(bytes.constData()), bytes.size(), out,
                             nullptr);
    }
    QVERIFY(nLen > 0);
}

void bench_Records::bodyWithText_data()
{
    addMasks();
}

void bench_Records::bodyWithText()
{
    QFETCH(QString, mask);
    const QByteArray bytes = maskOf(mask);
    TmiRecord_Taru3 object;
    object.setStructBytes(bytes.constData(), bytes.size());
    unsigned char out[kTmiSizeTaru3];
    int nLen = 0;
    QBENCHMARK
    {
        object.getTmiData(out, &nLen);
    }
    QVERIFY(!object.getText().isEmpty());
}

void bench_Records::plainCopy()
{
    const TmiData_Taru3 record = sampleRecord();
    unsigned char out[kTmiSizeTaru3];
    QBENCHMARK
    {
        std::memcpy(out, &record, sizeof record);
        // Keeps the copy from being hoisted out of the loop.
        asm volatile("" : : "r"(out) : "memory");
    }
    // Byte 1 was written as 1 * 31 + 7 = 38, and checking it keeps the copy's result in use.
    QCOMPARE(int(out[1]), 38);
}

QTEST_GUILESS_MAIN(bench_Records)
#include "bench_records.moc"
