/*
 * Tests encodeTmiBody, which copies from a record only the fields whose bits are set in a mask and
 * builds their log text, for each of the three field tables. Helpers build masks from bit lists
 * and a patterned record sized for the largest layout. The encode helper runs the encoder into a
 * sentinel-filled buffer, so any write past the returned length shows up as the body "overrun".
 * Data-driven rows give, for each layout and mask, the expected body size, the record byte ranges
 * the body must equal, or one field's printed text. The other tests check that the tables are
 * consistent, that float text does not depend on the locale, and how text pieces are joined.
 */
#include "tmidata_taru3.h"
#include "tmifieldtable.h"

#include <QtTest>

#include <clocale>
#include <cstring>

namespace
{

// Any nTaru other than 1 or 2 selects the TARU 3 table; maskBytesOf below makes the same choice
// for the mask length.
const TmiFieldTable& tableOf(int nTaru)
{
    return nTaru == 1 ? tmiFieldsTaru1() : nTaru == 2 ? tmiFieldsTaru2() : tmiFieldsTaru3();
}

int maskBytesOf(int nTaru)
{
    return nTaru == 1 ? kMaskBytesTaru1 : nTaru == 2 ? kMaskBytesTaru2 : kMaskBytesTaru3;
}

// Bits are numbered from the most significant bit of each byte: bit 0 sets 0x80 in byte 0 and bit
// 9 sets 0x40 in byte 1. A duplicate bit is ORed in again and changes nothing.
QByteArray maskOf(const QList<int>& bits, int nBytes)
{
    QByteArray mask(nBytes, 0);
    for (int bit : bits)
        mask[bit / 8] = char(mask[bit / 8] | (0x80 >> (bit % 8)));
    return mask;
}

// Both ends are inclusive, so range(0, 2) is {0, 1, 2}; when from > to the list is empty.
QList<int> range(int from, int to)
{
    QList<int> bits;
    for (int i = from; i <= to; ++i)
        bits << i;
    return bits;
}

// A record whose every byte differs from its neighbours, so misplaced copies show.
QByteArray patternRecord()
{
    // The record is sized for TARU 3, the largest record, so one pattern serves all three layouts.
    // Byte i holds (i * 7 + 3) & 0xFF, e.g. byte 0 is 3, byte 1 is 10 and byte 37 is 262 & 0xFF =
    // 6.
    QByteArray record(kTmiSizeTaru3, 0);
    for (int i = 0; i < record.size(); ++i)
        record[i] = char((i * 7 + 3) & 0xFF);
    return record;
}

// Holds one encoder run: the body (replaced by the text "overrun" if the encoder wrote past its
// length) and the log text it built.
struct Encoded
{
    QByteArray body;
    QString text;
};

Encoded encode(int nTaru, const QByteArray& record, const QByteArray& mask)
{
    // The 16 bytes past the largest record are preset to 0xEE with the rest, so writes beyond the
    // reported length can be seen.
    unsigned char out[kTmiSizeMax + 16];
    std::memset(out, 0xEE, sizeof out);
    Encoded result;
    // The mask length comes from mask.size(), so each row's mask is exactly as many bytes as
    // maskBytesOf gives for its layout.
    const int nLen = encodeTmiBody(tableOf(nTaru), record.constData(),
                                   reinterpret_cast<const unsigned char*>(mask.constData()), mask.size(), out,
                                   &result.text);
    result.body = QByteArray(reinterpret_cast<const char*>(out), nLen);
    // Nothing past the body is touched.
    for (int i = nLen; i < int(sizeof out); ++i)
        if (out[i] != 0xEE)
            result.body = "overrun";
    return result;
}

} // namespace

// Lets the data tables carry bit lists and byte ranges as QList<int> columns through QFETCH.
Q_DECLARE_METATYPE(QList<int>)

// The one record body rule and its log text, over the three layouts.
class tst_TmiBody : public QObject
{
    Q_OBJECT

private slots:
    void tablesMatchLayouts();
    void bodySize_data();
    void bodySize();
    void bodyBytes_data();
    void bodyBytes();
    void printedValue_data();
    void printedValue();
    void floatIgnoresLocale();
    void textPieces();
};

void tst_TmiBody::tablesMatchLayouts()
{
    // Each table is contiguous, in bit order, and covers its record exactly.
    for (int nTaru = 1; nTaru <= 3; ++nTaru)
    {
        const TmiFieldTable& table = tableOf(nTaru);
        int nOffset = 0;
        int nLastBit = 0;
        // Offsets must follow on from 0 with no gaps, and bits must never decrease; several fields
        // may share one bit, as the tyre and paired int8 runs do.
        for (int i = 0; i < table.nCount; ++i)
        {
            QCOMPARE(int(table.pFields[i].nOffset), nOffset);
            QVERIFY(table.pFields[i].nBit >= nLastBit);
            nLastBit = table.pFields[i].nBit;
            nOffset += table.pFields[i].nWidth;
        }
        // The widths must add up to the record size, and the last field must carry the table's top
        // bit, so no counted bit is left without a field.
        QCOMPARE(nOffset, table.nRecordSize);
        QCOMPARE(nLastBit, table.nCountBits - 1);
    }
    // TARU 2 adds 185 fields after TARU 1's 69, and TARU 3 adds 145 more after those.
    QCOMPARE(tmiFieldsTaru1().nCount, 69);
    QCOMPARE(tmiFieldsTaru2().nCount, 69 + 185);
    QCOMPARE(tmiFieldsTaru3().nCount, 69 + 185 + 145);
    // Spot checks that the packed record structs place these members at the offsets the tables
    // use.
    QCOMPARE(int(offsetof(TmiData_Taru3, CAN3FailureCode)), 592);
    QCOMPARE(int(offsetof(TmiData_Taru2, LbsTime)), 216);
    QCOMPARE(int(offsetof(TmiData_Taru2, TahoTime)), 355);
}

void tst_TmiBody::bodySize_data()
{
    QTest::addColumn<int>("taru");
    QTest::addColumn<QList<int>>("bits");
    QTest::addColumn<int>("size");
    // Bits 0-2 are numPage (4 bytes), Code (2) and Time (4), 10 bytes in all.
    QTest::addRow("%s", "TARU 1 bits 0-2") << 1 << range(0, 2) << 10;
    QTest::addRow("%s", "TARU 1 full") << 1 << range(0, 68) << 146;
    // TARU 1 has bits 0-68 only, so mask bits 69-71 are padding and add nothing.
    QTest::addRow("%s", "TARU 1 full with padding bits") << 1 << range(0, 71) << 146;
    // Bits 0 and 1 give 6 bytes, and bits 7-13 give 1 + 4 + 4 + 4 + 4 + 4 + 2 = 23, which makes
    // 29.
    QTest::addRow("%s", "TARU 1 default") << 1 << (QList<int>{0, 1} + range(7, 13)) << 29;
    QTest::addRow("%s", "TARU 1 bits 0-2 and 9") << 1 << QList<int>{0, 1, 2, 9} << 14;
    // Bits past a layout's last bit are ignored, even where a larger layout gives them fields.
    QTest::addRow("%s", "TARU 1 ignores TARU 2 bits") << 1 << QList<int>{69, 76} << 0;
    QTest::addRow("%s", "TARU 2 full") << 2 << range(0, 121) << 404;
    QTest::addRow("%s", "TARU 2 bits 122-127") << 2 << range(122, 127) << 0;
    QTest::addRow("%s", "TARU 2 bits 69-121") << 2 << range(69, 121) << 258;
    QTest::addRow("%s", "TARU 2 bit 69") << 2 << QList<int>{69} << 8;
    // Bit 76 is one 37-byte LBS block, bit 85 one u16 level plus one int8 temperature, and bit 96
    // sixteen 3-byte tyres.
    QTest::addRow("%s", "TARU 2 bit 76") << 2 << QList<int>{76} << 37;
    QTest::addRow("%s", "TARU 2 bit 85") << 2 << QList<int>{85} << 3;
    QTest::addRow("%s", "TARU 2 bit 96") << 2 << QList<int>{96} << 48;
    QTest::addRow("%s", "TARU 2 bits 0 and 121") << 2 << QList<int>{0, 121} << 5;
    QTest::addRow("%s", "TARU 3 full") << 3 << range(0, 254) << 734;
    // Bit 255 lies past TARU 3's last bit, so it adds nothing, here and alone below.
    QTest::addRow("%s", "TARU 3 full with bit 255") << 3 << range(0, 255) << 734;
    // TARU 3's 734 bytes less TARU 2's 404 leaves 330 bytes for bits 122-254.
    QTest::addRow("%s", "TARU 3 bits 122-254") << 3 << range(122, 254) << 330;
    QTest::addRow("%s", "TARU 3 bit 140") << 3 << QList<int>{140} << 2;
    QTest::addRow("%s", "TARU 3 bit 197") << 3 << QList<int>{197} << 3;
    QTest::addRow("%s", "TARU 3 bit 203") << 3 << QList<int>{203} << 5;
    QTest::addRow("%s", "TARU 3 bit 196") << 3 << QList<int>{196} << 6;
    // Bit 252 selects just one of the three 8-byte user values; bits 253 and 254 carry the other
    // two.
    QTest::addRow("%s", "TARU 3 bit 252") << 3 << QList<int>{252} << 8;
    QTest::addRow("%s", "TARU 3 bit 255 alone") << 3 << QList<int>{255} << 0;
    // An empty mask gives an empty body, with no overrun.
    QTest::addRow("%s", "empty mask") << 3 << QList<int>{} << 0;
}

void tst_TmiBody::bodySize()
{
    QFETCH(int, taru);
    QFETCH(QList<int>, bits);
    QFETCH(int, size);
    const Encoded e = encode(taru, patternRecord(), maskOf(bits, maskBytesOf(taru)));
    QCOMPARE(e.body.size(), size);
}

void tst_TmiBody::bodyBytes_data()
{
    QTest::addColumn<int>("taru");
    QTest::addColumn<QList<int>>("bits");
    // Record byte ranges [from, to) that the body must be, concatenated.
    QTest::addColumn<QList<int>>("ranges");
    QTest::addRow("%s", "TARU 1 full") << 1 << range(0, 68) << QList<int>{0, 146};
    // Bits 0-2 give record bytes 0-9 and bit 9 (Lat) gives bytes 19-22; the bits in between are
    // skipped.
    QTest::addRow("%s", "TARU 1 lat") << 1 << QList<int>{0, 1, 2, 9} << QList<int>{0, 10, 19, 23};
    QTest::addRow("%s", "TARU 1 lon alone") << 1 << QList<int>{10} << QList<int>{23, 27};
    QTest::addRow("%s", "TARU 2 full") << 2 << range(0, 121) << QList<int>{0, 404};
    QTest::addRow("%s", "TARU 2 bit 76") << 2 << QList<int>{76} << QList<int>{183, 220};
    QTest::addRow("%s", "TARU 2 bit 96") << 2 << QList<int>{96} << QList<int>{298, 346};
    QTest::addRow("%s", "TARU 2 RS-485 9") << 2 << QList<int>{85} << QList<int>{232, 235};
    // Bit 121 is the single CameraState byte at 403, the last byte of the TARU 2 record.
    QTest::addRow("%s", "TARU 2 number and camera") << 2 << QList<int>{0, 121} << QList<int>{0, 4, 403, 404};
    QTest::addRow("%s", "TARU 3 full") << 3 << range(0, 255) << QList<int>{0, 734};
    QTest::addRow("%s", "TARU 3 bit 197") << 3 << QList<int>{197} << QList<int>{578, 581};
    QTest::addRow("%s", "TARU 3 bit 203") << 3 << QList<int>{203} << QList<int>{591, 596};
    // Bits 252-254 are three u64 values filling 710 up to the record end at 734.
    QTest::addRow("%s", "TARU 3 user 8-byte") << 3 << range(252, 254) << QList<int>{710, 734};
}

void tst_TmiBody::bodyBytes()
{
    QFETCH(int, taru);
    QFETCH(QList<int>, bits);
    QFETCH(QList<int>, ranges);
    const QByteArray record = patternRecord();
    QByteArray expected;
    // Joins each [from, to) slice, e.g. {0, 10, 19, 23} gives 10 + 4 = 14 bytes. Comparing spaced
    // hex makes a failure show the differing byte.
    for (int i = 0; i < ranges.size(); i += 2)
        expected += record.mid(ranges[i], ranges[i + 1] - ranges[i]);
    QCOMPARE(encode(taru, record, maskOf(bits, maskBytesOf(taru))).body.toHex(' '), expected.toHex(' '));
}

void tst_TmiBody::printedValue_data()
{
    QTest::addColumn<int>("taru");
    QTest::addColumn<int>("bit");
    QTest::addColumn<int>("offset");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("text");
    const auto hex = [](const char* h) { return QByteArray::fromHex(h); };
    // Each row puts little-endian bytes at the field's offset in a zero record and sets only that
    // field's bit. Text is "label = value" followed by two blanks.
    QTest::addRow("%s", "int8 Temp1 E7") << 1 << 44 << 103 << hex("e7") << "Temp1 = -25  ";
    QTest::addRow("%s", "int8 CAN_Temp 80") << 1 << 55 << 119 << hex("80") << "CAN_Temp = -128  ";
    QTest::addRow("%s", "uint16 Power FFFF") << 1 << 18 << 49 << hex("ffff") << "Power = 65535  ";
    QTest::addRow("%s", "int16 CAN_TimeTO FFFF") << 1 << 67 << 143 << hex("ffff") << "CAN_TimeTO = -1  ";
    QTest::addRow("%s", "int32 latitude") << 1 << 9 << 19 << hex("8008fd01") << "Lat = 33360000  ";
    QTest::addRow("%s", "uint32 max") << 1 << 0 << 0 << hex("ffffffff") << "numPage = 4294967295  ";
    QTest::addRow("%s", "float 12.5") << 1 << 12 << 31 << hex("00004841") << "Speed = 12.5  ";
    // Floats print with six significant digits in %g style, so one million shows as 1e+06 and one
    // third as 0.333333.
    QTest::addRow("%s", "float one million") << 1 << 14 << 37 << hex("00247449") << "Mileage = 1e+06  ";
    QTest::addRow("%s", "float one third") << 1 << 15 << 41 << hex("abaaaa3e") << "Way = 0.333333  ";
    QTest::addRow("%s", "float minus one")
        << 1 << 53 << 113 << hex("000080bf") << "CAN_FuelConsumption = -1  ";
    // AccelModule is signed in TARU 2 and unsigned in TARU 3, so the same two bytes print as
    // -25536 and 40000.
    QTest::addRow("%s", "TARU 2 AccelModule 9C40")
        << 2 << 107 << 372 << hex("409c") << "AccelModule = -25536  ";
    QTest::addRow("%s", "TARU 3 AccelModule 9C40")
        << 3 << 107 << 372 << hex("409c") << "AccelModule = 40000  ";
    QTest::addRow("%s", "TARU 2 AccelModule FFFF") << 2 << 107 << 372 << hex("ffff") << "AccelModule = -1  ";
    QTest::addRow("%s", "TARU 3 AccelModule FFFF")
        << 3 << 107 << 372 << hex("ffff") << "AccelModule = 65535  ";
    // Bit 72 covers two int64 fields, so both labels print; only the first gets the eight bytes,
    // and the second stays zero.
    QTest::addRow("%s", "int64 all ones")
        << 2 << 72 << 157 << hex("ffffffffffffffff") << "Navi_Latitude = -1  Navi_Longitude = 0  ";
    QTest::addRow("%s", "TahoFlags FFFF") << 2 << 99 << 348 << hex("ffff") << "TahoFlags = 65535  ";
    QTest::addRow("%s", "uint64 top bit")
        << 3 << 252 << 710 << hex("0000000000000080") << "User8Byte1 = 9223372036854775808  ";
    QTest::addRow("%s", "uint64 max")
        << 3 << 252 << 710 << hex("ffffffffffffffff") << "User8Byte1 = 18446744073709551615  ";
    QTest::addRow("%s", "int8 pair") << 3 << 140 << 446 << hex("fe7f")
                                     << "VAccelLineTang = -2  VAccelLineRoll = 127  ";
    // Bit 93 covers two tyres, so six pieces print, each label carrying its tyre number.
    QTest::addRow("%s", "tyre labels") << 2 << 93 << 256 << hex("01ff80")
                                       << "TiresNum_1 = 1  TiresPres_1 = 255  TiresTemp_1 = -128  "
                                          "TiresNum_2 = 0  TiresPres_2 = 0  TiresTemp_2 = 0  ";
}

void tst_TmiBody::printedValue()
{
    QFETCH(int, taru);
    QFETCH(int, bit);
    QFETCH(int, offset);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, text);
    // A zero record of the largest size serves every layout; fields that are not selected are
    // never read into the body.
    QByteArray record(kTmiSizeTaru3, 0);
    record.replace(offset, bytes.size(), bytes);
    const Encoded e = encode(taru, record, maskOf({bit}, maskBytesOf(taru)));
    QCOMPARE(e.text, text);
    // In every row the selected field is the first field under its bit, so the body starts with
    // the placed bytes.
    QCOMPARE(e.body.left(bytes.size()), bytes);
}

void tst_TmiBody::floatIgnoresLocale()
{
    const QLocale previous;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    const char* pOld = std::setlocale(LC_NUMERIC, nullptr);
    // The string is copied because the next setlocale call may overwrite the one returned; a null
    // result falls back to "C".
    const QByteArray oldLocale = pOld ? QByteArray(pOld) : QByteArray("C");
    std::setlocale(LC_NUMERIC, "de_DE.UTF-8");

    QByteArray record(kTmiSizeTaru1, 0);
    record.replace(31, 4, QByteArray::fromHex("00004841"));
    const QString text = encode(1, record, maskOf({12}, kMaskBytesTaru1)).text;

    // Both locales are restored before the check, because a failing QCOMPARE returns at once and
    // would leave the German settings in place for later tests.
    std::setlocale(LC_NUMERIC, oldLocale.constData());
    QLocale::setDefault(previous);
    // 12.5 must keep its decimal point, not a comma, under German numeric settings.
    QCOMPARE(text, QStringLiteral("Speed = 12.5  "));
}

void tst_TmiBody::textPieces()
{
    QByteArray record(kTmiSizeTaru1, 0);
    record[0] = 5;
    record[4] = 3;
    // Puts the Time bytes at 6-9. The pieces are then joined in field order, each ending in two
    // blanks, and the body is the 10 selected record bytes unchanged.
    record.replace(6, 4, QByteArray::fromHex("00e1f505"));
    const Encoded e = encode(1, record, maskOf(range(0, 2), kMaskBytesTaru1));
    QCOMPARE(e.text, QStringLiteral("numPage = 5  Code = 3  Time = 100000000  "));
    QCOMPARE(e.body.toHex(), QByteArray("05000000030000e1f505"));
}

// Runs the tests with a QCoreApplication and no GUI.
QTEST_GUILESS_MAIN(tst_TmiBody)
#include "tst_tmibody.moc"
