/*
 * Tests the TARU 2 and TARU 3 track page classes, mostly through their getTmiData encoder. Before
 * each test a stub clock is installed through setTmiClock, and after each test the clock and the
 * event-name lookup are reset, so stamped times and code texts are predictable. Helpers build
 * patterned records, bit strings of '1' characters and stored extended records. The encode helper
 * runs getTmiData into a sentinel-filled buffer and reports writes past the returned length. The
 * tests cover packing of mask strings, the no-data presets, number and code texts, page times,
 * body selection by mask, the page-number override, time stamping and the length-prefixed output
 * for extended records.
 */
#include "tmiclock.h"
#include "tmieventname.h"
#include "tmipage_taru2.h"
#include "tmipage_taru3.h"

#include <QtTest>

#include <cstring>
#include <memory>

namespace
{

// The stub clock value and the stored record time differ, so every check can tell a stamped time
// from a recorded one.
constexpr quint32 kClock = 0x61000000;
constexpr quint32 kRecorded = 0x5A000000;

// Fills each byte of the struct with (i * 7 + 3) & 0xFF, so any slice of an encoded body can be
// traced back to its record offset.
template <typename Record> Record patternRecord()
{
    Record record;
    auto* pBytes = reinterpret_cast<unsigned char*>(&record);
    for (int i = 0; i < int(sizeof record); ++i)
        pBytes[i] = static_cast<unsigned char>((i * 7 + 3) & 0xFF);
    return record;
}

// An nCount of -1 takes every byte from nFrom to the end.
template <typename Record> QByteArray bytesOf(const Record& record, int nFrom = 0, int nCount = -1)
{
    return QByteArray(reinterpret_cast<const char*>(&record), int(sizeof record)).mid(nFrom, nCount);
}

QString ones(int n)
{
    return QString(n, QLatin1Char('1'));
}

// A string with '1' only at the given positions, as long as the last one needs.
QString onesAt(std::initializer_list<int> positions)
{
    QString bits;
    for (int p : positions)
    {
        // Pads with '0' up to position p, so the positions may come in any order; onesAt({5})
        // gives "000001".
        if (bits.size() <= p)
            bits.append(QString(p + 1 - bits.size(), QLatin1Char('0')));
        bits[p] = QLatin1Char('1');
    }
    return bits;
}

template <typename Page>
QByteArray encode(const Page& page, const QString& bits, quint8 bCurTime = 0, qint32 nNumPage = 0)
{
    TmiSendParam param;
    // The encoding mask comes from this string, not from the one the page was built with.
    param.StructBits = bits;
    param.bCurTime = bCurTime;
    param.nNumPage = nNumPage;
    unsigned char buf[1024];
    std::memset(buf, 0xEE, sizeof buf);
    int nLen = -1;
    page.getTmiData(&param, buf, &nLen);
    QByteArray out(reinterpret_cast<const char*>(buf), nLen);
    // Any guard byte changed past nLen turns the result into "overrun", which no expected body
    // equals.
    for (int i = nLen; i < int(sizeof buf); ++i)
        if (buf[i] != 0xEE)
            return "overrun";
    return out;
}

// A stored extended record whose sizes give nDynamic bytes of items (or the given nDataSize).
TmiData_Ext storedExt(int nDynamic, int nDataSize = -1)
{
    // ext{} zeroes every field before the chosen ones are set.
    TmiData_Ext ext{};
    ext.nPageType = kTmiPageTypeExt;
    ext.nVisibleVer = 10;
    ext.nVisibleSize = 37;
    ext.hVer = 1;
    ext.hSize = 2;
    ext.nNumPage = 77;
    ext.nCode = 7;
    ext.nTime = kRecorded;
    ext.nLastTime = kRecorded + 1;
    ext.fSpeed = 12.5f;
    // pData holds 1, 2, 3 and so on, wrapping as quint8, so copied items can be recognised.
    for (int i = 0; i < kTmiExtDynamicMax; ++i)
        ext.pData[i] = quint8(i + 1);
    // nDataSize counts hSize, the visible part and 4 more bytes before the dynamic items, so
    // storedExt(10) gives 2 + 37 + 4 + 10 = 53.
    ext.nDataSize = quint16(nDataSize >= 0 ? nDataSize : ext.hSize + ext.nVisibleSize + 4 + nDynamic);
    return ext;
}

QByteArray le32(quint32 n)
{
    // Gives the raw bytes of n in host order; the time checks assume the encoder writes times in
    // that same order.
    return QByteArray(reinterpret_cast<const char*>(&n), 4);
}

} // namespace

// The track pages: construction, the texts the player shows, the no-data presets and the encoders.
class tst_TmiPage : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void packFormat_data();
    void packFormat();
    void presets();
    void recordHeldUnchanged();
    void numPageText_data();
    void numPageText();
    void codeTextTaru2();
    void codeTextTaru3();
    void extPageTexts();
    void pageTimes();
    void encodeTaru2_data();
    void encodeTaru2();
    void encodeTaru3_data();
    void encodeTaru3();
    void taru2PointUnderTaru3Mask();
    void numberOverride();
    void timeStamping();
    void extEncode_data();
    void extEncode();
    void extStampAndOverride();
};

void tst_TmiPage::init()
{
    setTmiClock([] { return kClock; });
}

void tst_TmiPage::cleanup()
{
    setTmiClock(TmiClock());
    // The lookup is reset too, so a name installed by one test does not change the texts in the
    // next.
    setTmiEventNameLookup(TmiEventNameLookup());
}

void tst_TmiPage::packFormat_data()
{
    QTest::addColumn<QString>("format");
    QTest::addColumn<QByteArray>("bytes");
    // Characters map to bits from the most significant bit down: "10000001" is 0x81, and seven
    // ones give 0xFE with the missing eighth bit left at 0.
    QTest::addRow("%s", "first and eighth") << "10000001" << QByteArray::fromHex("8100");
    QTest::addRow("%s", "seven ones") << ones(7) << QByteArray::fromHex("fe00");
    // 122 ones fill 15 bytes and the top two bits of the 16th.
    QTest::addRow("%s", "TARU 2 string")
        << ones(122) << QByteArray(15, char(0xFF)) + char(0xC0) + QByteArray(16, 0);
    // Characters past the block's bits are dropped, and the 0xEE guard after kMaskBytesMax bytes
    // must stay untouched.
    QTest::addRow("%s", "longer than the block") << ones(300) << QByteArray(32, char(0xFF));
}

void tst_TmiPage::packFormat()
{
    QFETCH(QString, format);
    QFETCH(QByteArray, bytes);
    unsigned char block[kMaskBytesMax + 8] = {};
    std::memset(block + kMaskBytesMax, 0xEE, 8);
    TmiPage_Taru2::stringToBytes(format, block);
    QCOMPARE(QByteArray(reinterpret_cast<const char*>(block), bytes.size()).toHex(), bytes.toHex());
    for (int i = kMaskBytesMax; i < kMaskBytesMax + 8; ++i)
        QCOMPARE(int(block[i]), 0xEE);
    unsigned char block3[kMaskBytesMax] = {};
    TmiPage_Taru3::stringToBytes(format, block3);
    QCOMPARE(QByteArray(reinterpret_cast<const char*>(block3), bytes.size()).toHex(), bytes.toHex());
}

void tst_TmiPage::presets()
{
    TmiData_Taru2 record = patternRecord<TmiData_Taru2>();
    // initTmiData_Taru2 has to overwrite every byte of the patterned record, leaving zero
    // everywhere except the no-data presets listed below.
    initTmiData_Taru2(&record);

    QByteArray expected(kTmiSizeTaru2, 0);
    const auto fill = [&](int nFrom, int nCount, char value)
    { expected.replace(nFrom, nCount, QByteArray(nCount, value)); };
    const QByteArray minusOne = QByteArray::fromHex("000080bf");
    const QByteArray int16Min = QByteArray::fromHex("0080");
    // StateGauge, at offset 14, is preset to 99.
    expected[14] = 99;
    fill(103, 8, char(0x80));           // Temp1-8
    expected.replace(113, 4, minusOne); // CAN_FuelConsumption
    fill(117, 2, char(0xFF));           // CAN_EngineTurns
    expected[119] = char(0x80);         // CAN_Temp
    expected.replace(120, 4, minusOne); // CAN_FullRun
    fill(124, 10, char(0xFF));          // CAN_AxleLoad_1-5
    fill(134, 3, char(0xFF));           // pedals and engine load
    fill(143, 3, char(0xFF));           // CAN_TimeTO, CAN_Speed
    expected[154] = 1;                  // NaviHDop
    expected[155] = 1;                  // NaviPDop
    // There are 30 tyres (2 + 4 + 8 + 16 across bits 93-96), and each 3-byte tyre from 256 has its
    // temperature in the third byte.
    for (int n = 0; n < 30; ++n)
        expected[258 + 3 * n] = char(0x80); // TiresTemp1-30
    fill(350, 5, char(0xFF));               // TahoSpeed, TahoOdometer
    fill(360, 6, char(0xFF));               // DispLastIndex, AccelDelta
    // The six int16 fields from 366 to 377 get the minimum value; AccelAngularCorner at 378 stays
    // 0, as checked below.
    for (int nOffset : {366, 368, 370, 372, 374, 376})
        expected.replace(nOffset, 2, int16Min); // AccelLinear, AccelModule, AccelAngular +/-
    fill(380, 16, char(0xFF));                  // Passager_1-16

    QCOMPARE(bytesOf(record).toHex(' '), expected.toHex(' '));
    QCOMPARE(record.CAN_FuelConsumption, -1.0f);
    QCOMPARE(int(record.AccelAngularCorner), 0);
}

void tst_TmiPage::recordHeldUnchanged()
{
    const TmiData_Taru2 record2 = patternRecord<TmiData_Taru2>();
    const TmiPage_Taru2 page2(kTmiPageTypeNormal, 20, ones(122), &record2);
    QCOMPARE(encode(page2, ones(122)), bytesOf(record2));

    const TmiData_Taru3 record3 = patternRecord<TmiData_Taru3>();
    // The page is built with "0", yet all 734 bytes come out under 255 ones, because only the send
    // parameter's string selects fields.
    const TmiPage_Taru3 page3(kTmiPageTypeNormal, 30, "0", &record3);
    QCOMPARE(encode(page3, ones(255)), bytesOf(record3));
}

void tst_TmiPage::numPageText_data()
{
    QTest::addColumn<QString>("format");
    QTest::addColumn<QString>("text");
    // The first character decides the number text: '1' or '2' shows the number, while '0' or an
    // empty string gives "n/a". Here '2' counts as set, although in encoding it selects nothing.
    QTest::addRow("%s", "bit 0 clear") << "0111"
                                       << "n/a";
    QTest::addRow("%s", "bit 0 set") << "1"
                                     << "4294967295";
    QTest::addRow("%s", "digit two") << "2"
                                     << "4294967295";
    QTest::addRow("%s", "empty") << ""
                                 << "n/a";
}

void tst_TmiPage::numPageText()
{
    QFETCH(QString, format);
    QFETCH(QString, text);
    TmiData_Taru2 record2{};
    // The number is shown unsigned, so 0xFFFFFFFF prints as 4294967295.
    record2.NumPage = 0xFFFFFFFF;
    TmiData_Taru3 record3{};
    record3.NumPage = 0xFFFFFFFF;
    QCOMPARE(TmiPage_Taru2(kTmiPageTypeNormal, 20, format, &record2).getNumPageText(), text);
    QCOMPARE(TmiPage_Taru3(kTmiPageTypeNormal, 30, format, &record3).getNumPageText(), text);
}

void tst_TmiPage::codeTextTaru2()
{
    TmiData_Taru2 record{};
    record.Code = 7;
    // For TARU 2 the second character decides whether the code text is shown.
    const TmiPage_Taru2 withBit(kTmiPageTypeNormal, 20, "11", &record);
    const TmiPage_Taru2 withoutBit(kTmiPageTypeNormal, 20, "10", &record);
    QCOMPARE(withBit.getCodeText(), QStringLiteral("7"));
    QCOMPARE(withoutBit.getCodeText(), QStringLiteral("n/a"));
    // With a lookup the text becomes "(code) name", but a cleared bit still gives "n/a".
    setTmiEventNameLookup([](int nCode)
                          { return nCode == 7 ? QStringLiteral("Ignition") : QString::number(nCode); });
    QCOMPARE(withBit.getCodeText(), QStringLiteral("(7) Ignition"));
    QCOMPARE(withoutBit.getCodeText(), QStringLiteral("n/a"));
    // Even a lookup that answers with the bare number gets the bracketed code in front.
    setTmiEventNameLookup([](int nCode) { return QString::number(nCode); });
    QCOMPARE(withBit.getCodeText(), QStringLiteral("(7) 7"));
}

void tst_TmiPage::codeTextTaru3()
{
    TmiData_Taru3 record{};
    record.Code = 7;
    // The second character is '0', yet the code is still shown, unlike on the TARU 2 page.
    const TmiPage_Taru3 page(kTmiPageTypeNormal, 30, "10", &record);
    QCOMPARE(page.getCodeText(), QStringLiteral("7"));
    setTmiEventNameLookup([](int) { return QStringLiteral("Ignition"); });
    QCOMPARE(page.getCodeText(), QStringLiteral("(7) Ignition"));
}

void tst_TmiPage::extPageTexts()
{
    const TmiData_Ext ext = storedExt(0);
    // Both page classes take an extended record and report isExt; the Ext text getters read its
    // number and code.
    const TmiPage_Taru2 page2(&ext);
    const TmiPage_Taru3 page3(&ext);
    QVERIFY(page2.isExt() && page3.isExt());
    QCOMPARE(page2.getNumPageTextExt(), QStringLiteral("77"));
    QCOMPARE(page3.getNumPageTextExt(), QStringLiteral("77"));
    QCOMPARE(page2.getCodeTextExt(), QStringLiteral("7"));
    QCOMPARE(page3.getCodeTextExt(), QStringLiteral("7"));
    setTmiEventNameLookup([](int) { return QStringLiteral("Ignition"); });
    QCOMPARE(page2.getCodeTextExt(), QStringLiteral("(7) Ignition"));
    QCOMPARE(page3.getCodeTextExt(), QStringLiteral("(7) Ignition"));
}

void tst_TmiPage::pageTimes()
{
    TmiData_Taru2 record{};
    record.Time = 1234;
    const TmiPage_Taru2 normal(kTmiPageTypeNormal, 20, "1", &record);
    QVERIFY(!normal.isExt());
    QCOMPARE(normal.getTime(), 1234u);
    // For a normal page getPageTime is the record's Time; for an extended page it is the stored
    // nTime, as below.
    QCOMPARE(normal.getPageTime(), 1234u);
    const TmiData_Ext ext = storedExt(0);
    const TmiPage_Taru3 extended(&ext);
    QCOMPARE(extended.getTimeExt(), kRecorded);
    QCOMPARE(extended.getPageTime(), kRecorded);
}

void tst_TmiPage::encodeTaru2_data()
{
    QTest::addColumn<QString>("bits");
    // Record byte ranges [from, to), concatenated.
    QTest::addColumn<QList<int>>("ranges");
    QTest::addRow("%s", "empty") << "" << QList<int>{};
    QTest::addRow("%s", "number and code") << "11" << QList<int>{0, 6};
    // Bit 5 is Module2, the second byte of the bit 4 run that starts at 11, so record byte 12.
    QTest::addRow("%s", "Module2") << onesAt({5}) << QList<int>{12, 13};
    QTest::addRow("%s", "RS-485 sensor 9") << onesAt({85}) << QList<int>{232, 235};
    // A TARU 1 mask string with three trailing zeros selects the same 146 bytes as 69 ones.
    QTest::addRow("%s", "TARU 1 string") << ones(69) + "000" << QList<int>{0, 146};
    QTest::addRow("%s", "whole record") << ones(122) << QList<int>{0, 404};
    // In the encoding mask only '1' selects a field; '2' and blanks select nothing.
    QTest::addRow("%s", "digit two selects nothing") << QString(122, '2') << QList<int>{};
    QTest::addRow("%s", "blanks select nothing") << QString(122, ' ') << QList<int>{};
}

void tst_TmiPage::encodeTaru2()
{
    QFETCH(QString, bits);
    QFETCH(QList<int>, ranges);
    const TmiData_Taru2 record = patternRecord<TmiData_Taru2>();
    // The page is built with the full string, so only the parameter's bits change between rows.
    const TmiPage_Taru2 page(kTmiPageTypeNormal, 20, ones(122), &record);
    QByteArray expected;
    for (int i = 0; i < ranges.size(); i += 2)
        expected += bytesOf(record, ranges[i], ranges[i + 1] - ranges[i]);
    QCOMPARE(encode(page, bits).toHex(' '), expected.toHex(' '));
}

void tst_TmiPage::encodeTaru3_data()
{
    QTest::addColumn<QString>("bits");
    QTest::addColumn<QList<int>>("ranges");
    QTest::addRow("%s", "empty") << "" << QList<int>{};
    QTest::addRow("%s", "69 ones") << ones(69) << QList<int>{0, 146};
    QTest::addRow("%s", "TARU 1 string") << ones(69) + "000" << QList<int>{0, 146};
    QTest::addRow("%s", "TARU 2 string") << ones(122) << QList<int>{0, 404};
    QTest::addRow("%s", "TARU 3 string") << ones(255) << QList<int>{0, 734};
    // Characters past TARU 3's last bit add nothing.
    QTest::addRow("%s", "300 ones") << ones(300) << QList<int>{0, 734};
    QTest::addRow("%s", "bit 69") << onesAt({69}) << QList<int>{146, 154};
    QTest::addRow("%s", "bit 76") << onesAt({76}) << QList<int>{183, 220};
    QTest::addRow("%s", "bit 85") << onesAt({85}) << QList<int>{232, 235};
    QTest::addRow("%s", "bit 96") << onesAt({96}) << QList<int>{298, 346};
    // Bit 203 is a u8 lamp byte and a u32 code, 5 bytes from 591.
    QTest::addRow("%s", "bit 203") << onesAt({203}) << QList<int>{591, 596};
    QTest::addRow("%s", "bit 252") << onesAt({252}) << QList<int>{710, 718};
    QTest::addRow("%s", "digit two selects nothing") << QString(255, '2') << QList<int>{};
}

void tst_TmiPage::encodeTaru3()
{
    QFETCH(QString, bits);
    QFETCH(QList<int>, ranges);
    const TmiData_Taru3 record = patternRecord<TmiData_Taru3>();
    const TmiPage_Taru3 page(kTmiPageTypeNormal, 30, ones(255), &record);
    QByteArray expected;
    for (int i = 0; i < ranges.size(); i += 2)
        expected += bytesOf(record, ranges[i], ranges[i + 1] - ranges[i]);
    QCOMPARE(encode(page, bits).toHex(' '), expected.toHex(' '));
}

// A TARU 2 point replayed under a TARU 3 mask carries every announced field; TARU 3 fields are zero.
void tst_TmiPage::taru2PointUnderTaru3Mask()
{
    const TmiData_Taru2 record = patternRecord<TmiData_Taru2>();
    const TmiPage_Taru2 page(kTmiPageTypeNormal, 20, ones(122), &record);
    // A TARU 2 page under the full TARU 3 mask produces 734 bytes: the 404 record bytes, then
    // zeros for every TARU 3 field.
    const QByteArray full = encode(page, ones(255));
    QCOMPARE(full.size(), kTmiSizeTaru3);
    QCOMPARE(full.left(kTmiSizeTaru2), bytesOf(record));
    QCOMPARE(full.mid(kTmiSizeTaru2), QByteArray(kTmiSizeTaru3 - kTmiSizeTaru2, 0));

    // Bits 0-2 give 10 record bytes and bit 121 gives the camera byte at 403. Bits 126 (a 4-byte
    // Impuls3) and 203 (5 bytes) come out as 9 zero bytes.
    const QByteArray some = encode(page, onesAt({0, 1, 2, 121, 126, 203}));
    QCOMPARE(some.size(), 10 + 1 + 4 + 5);
    QCOMPARE(some.left(10), bytesOf(record, 0, 10));
    QCOMPARE(some.mid(10, 1), bytesOf(record, 403, 1));
    QCOMPARE(some.mid(11), QByteArray(9, 0));
}

void tst_TmiPage::numberOverride()
{
    TmiData_Taru2 record{};
    record.NumPage = 3;
    const TmiPage_Taru2 page(kTmiPageTypeNormal, 20, "1", &record);
    // An nNumPage of 0 keeps the stored number 3; any other value replaces it in the output only,
    // as the unchanged text "3" shows.
    QCOMPARE(encode(page, "11", 0, 0).left(4).toHex(), QByteArray("03000000"));
    QCOMPARE(encode(page, "11", 0, 5).left(4).toHex(), QByteArray("05000000"));
    QCOMPARE(encode(page, "11", 0, 12).left(4).toHex(), QByteArray("0c000000"));
    // With bit 0 clear the number is not sent even when an override is given, so only the zero
    // Code remains.
    QCOMPARE(encode(page, "01", 0, 12).toHex(), QByteArray("0000"));
    QCOMPARE(page.getNumPageText(), QStringLiteral("3"));
}

void tst_TmiPage::timeStamping()
{
    TmiData_Taru3 record{};
    record.Time = kRecorded;
    record.LastTime = kRecorded + 1;
    record.LbsTime = kRecorded + 2;
    record.TahoTime = kRecorded + 3;
    const TmiPage_Taru3 page3(kTmiPageTypeNormal, 30, "1", &record);
    // The selected bits are 2 (Time), 8 (LastTime), 76 (the 37-byte LBS block holding LbsTime at
    // 33 into it) and 102 (TahoTime).
    const QString bits = onesAt({2, 8, 76, 102});

    // bCurTime 1 replaces all four times with the clock: Time at 0, LastTime at 4, LbsTime at 8 +
    // 33 = 41 and TahoTime at 45, giving 49 bytes.
    const QByteArray stamped = encode(page3, bits, 1);
    QCOMPARE(stamped.size(), 4 + 4 + 37 + 4);
    QCOMPARE(stamped.mid(0, 4), le32(kClock));
    QCOMPARE(stamped.mid(4, 4), le32(kClock));
    QCOMPARE(stamped.mid(4 + 4 + 33, 4), le32(kClock));
    QCOMPARE(stamped.mid(45, 4), le32(kClock));

    // bCurTime 0 sends the stored values, and getTime still returns the recorded time after the
    // stamped run.
    const QByteArray recorded = encode(page3, bits, 0);
    QCOMPARE(recorded.mid(0, 4), le32(kRecorded));
    QCOMPARE(recorded.mid(4, 4), le32(kRecorded + 1));
    QCOMPARE(recorded.mid(41, 4), le32(kRecorded + 2));
    QCOMPARE(recorded.mid(45, 4), le32(kRecorded + 3));
    QCOMPARE(page3.getTime(), kRecorded);

    TmiData_Taru2 record2{};
    // Copies the TARU 2-sized front of the TARU 3 record. All four time fields lie inside it, so
    // the TARU 2 page stamps the same bytes.
    std::memcpy(&record2, &record, sizeof record2);
    const TmiPage_Taru2 page2(kTmiPageTypeNormal, 20, "1", &record2);
    QCOMPARE(encode(page2, bits, 1), stamped);
    QCOMPARE(page2.getTime(), kRecorded);
}

void tst_TmiPage::extEncode_data()
{
    QTest::addColumn<int>("dataSize");
    QTest::addColumn<int>("size");
    // nBase is hSize + visible size + 4, so a dataSize of exactly nBase means no dynamic items.
    const int nBase = 2 + 37 + 4;
    // The output is 41 bytes plus the dynamic length when that length is 0-256. A negative length,
    // a zero data size or more than pData holds gives the bare 41 bytes.
    QTest::addRow("%s", "no items") << nBase << 41;
    QTest::addRow("%s", "ten dynamic bytes") << nBase + 10 << 51;
    QTest::addRow("%s", "full pData") << nBase + 256 << 297;
    QTest::addRow("%s", "negative dynamic length") << nBase - 5 << 41;
    QTest::addRow("%s", "zero data size") << 0 << 41;
    QTest::addRow("%s", "past pData") << nBase + 257 << 41;
    QTest::addRow("%s", "largest data size") << 0xFFFF << 41;
}

void tst_TmiPage::extEncode()
{
    QFETCH(int, dataSize);
    QFETCH(int, size);
    const TmiData_Ext ext = storedExt(0, dataSize);
    const TmiPage_Taru2 page2(&ext);
    const TmiPage_Taru3 page3(&ext);
    const QByteArray out = encode(page2, ones(122));
    QCOMPARE(out.size(), size);
    // The first two bytes, little-endian, count the rest of the output, size - 2; for 51 bytes
    // that is 49.
    QCOMPARE(int(quint8(out[0])) | int(quint8(out[1])) << 8, size - 2);
    // Next come the version and visible-size bytes (10 and 37), the start of the 39 bytes copied
    // from ext offset 3.
    QCOMPARE(out.mid(2, 2).toHex(), QByteArray("0a25"));
    QCOMPARE(out.mid(2, 39), bytesOf(ext, 3, 39));
    // The dynamic items are copied from ext offset 58 onward, e.g. 10 items end the output at 51.
    QCOMPARE(out.mid(41), bytesOf(ext, 58, size - 41));
    // The mask plays no part, and both page classes send the same bytes.
    QCOMPARE(encode(page2, ""), out);
    QCOMPARE(encode(page3, ones(255)), out);
}

void tst_TmiPage::extStampAndOverride()
{
    const TmiData_Ext ext = storedExt(10);
    const TmiPage_Taru3 page(&ext);
    // This call has an empty mask, bCurTime 1 and number 12: the length prefix is 49, the number
    // is at 4, and the time at 10 and the last time at 15 carry the clock.
    const QByteArray out = encode(page, "", 1, 12);
    QCOMPARE(out.left(2).toHex(), QByteArray("3100"));
    QCOMPARE(out.mid(4, 4).toHex(), QByteArray("0c000000"));
    QCOMPARE(out.mid(10, 4), le32(kClock));
    QCOMPARE(out.mid(15, 4), le32(kClock));
    // A second call with no override and no stamping sends the stored 77 and the recorded times,
    // so the first call's values were not kept.
    const QByteArray again = encode(page, "");
    QCOMPARE(again.mid(4, 4).toHex(), QByteArray("4d000000"));
    QCOMPARE(again.mid(10, 4), le32(kRecorded));
    QCOMPARE(again.mid(15, 4), le32(kRecorded + 1));
}

// Runs the tests with a QCoreApplication and no GUI.
QTEST_GUILESS_MAIN(tst_TmiPage)
#include "tst_tmipage.moc"
