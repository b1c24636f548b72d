/*
 * Exercises the field mask in two forms: a string where each character is one field, and packed
 * bytes where field 0 is the top bit of the first byte. isBitSet and setBit work on single
 * positions. stringToBytes packs a string and reports how many bytes it wrote, and isMaskBitSet
 * reads the packed form back by position.
 */
#include "fieldmask.h"

#include <QtTest>

#include <cstring>

// The two forms of the field mask and the conversion between them.
class tst_FieldMask : public QObject
{
    Q_OBJECT

private slots:
    void isBitSet_data();
    void isBitSet();
    void setBit_data();
    void setBit();
    void stringToBytes_data();
    void stringToBytes();
    void stringToBytesLeavesBytesPastTheString();
    void maskBitTest();
};

void tst_FieldMask::isBitSet_data()
{
    QTest::addColumn<QString>("bits");
    QTest::addColumn<int>("pos");
    QTest::addColumn<bool>("set");
    QTest::addRow("%s", "one") << "01" << 1 << true;
    QTest::addRow("%s", "zero") << "01" << 0 << false;
    // Any digit from 1 to 9 counts as set, while 0, any other character and any position outside
    // the string read as clear.
    QTest::addRow("%s", "digit two") << "2" << 0 << true;
    QTest::addRow("%s", "digit nine") << "9" << 0 << true;
    QTest::addRow("%s", "letter") << "x" << 0 << false;
    QTest::addRow("%s", "blank") << " " << 0 << false;
    QTest::addRow("%s", "past end") << "111" << 3 << false;
    QTest::addRow("%s", "negative") << "111" << -1 << false;
    QTest::addRow("%s", "empty") << "" << 0 << false;
}

void tst_FieldMask::isBitSet()
{
    QFETCH(QString, bits);
    QFETCH(int, pos);
    QFETCH(bool, set);
    QCOMPARE(::isBitSet(bits, pos), set);
}

void tst_FieldMask::setBit_data()
{
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("n");
    QTest::addColumn<bool>("on");
    QTest::addColumn<int>("result");
    QTest::addRow("%s", "set low") << 0x00 << 0 << true << 0x01;
    QTest::addRow("%s", "set high") << 0x01 << 7 << true << 0x81;
    QTest::addRow("%s", "clear") << 0xFF << 3 << false << 0xF7;
    // Bit numbers outside 0..7 leave the byte as it was.
    QTest::addRow("%s", "n above 7") << 0x12 << 8 << true << 0x12;
    QTest::addRow("%s", "n negative") << 0x12 << -1 << true << 0x12;
}

void tst_FieldMask::setBit()
{
    QFETCH(int, start);
    QFETCH(int, n);
    QFETCH(bool, on);
    QFETCH(int, result);
    unsigned char byte = static_cast<unsigned char>(start);
    ::setBit(&byte, n, on);
    QCOMPARE(int(byte), result);
}

void tst_FieldMask::stringToBytes_data()
{
    QTest::addColumn<QString>("bits");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addRow("%s", "empty") << "" << QByteArray();
    QTest::addRow("%s", "single one") << "1" << QByteArray::fromHex("80");
    QTest::addRow("%s", "eight ones") << QString(8, '1') << QByteArray::fromHex("ff");
    QTest::addRow("%s", "seven ones") << QString(7, '1') << QByteArray::fromHex("fe");
    // The first character maps to the high bit, so position 8 is the top bit of the second byte.
    QTest::addRow("%s", "ninth bit") << QString(8, '0') + "1" << QByteArray::fromHex("0080");
    QTest::addRow("%s", "first and last") << "10000001" << QByteArray::fromHex("81");
    // The characters 1, 2, x, space, 9 read as 1, 1, 0, 0, 1, giving 11001000 = 0xC8.
    QTest::addRow("%s", "digits and junk") << "12x 9" << QByteArray::fromHex("c8");
    QTest::addRow("%s", "TARU 1 fixed")
        << "111" + QString(69, '0') << QByteArray::fromHex("e00000000000000000");
    // 122 bits take 15 full bytes plus two bits, 0xC0, in a 16th. The length is bits divided by
    // eight rounded up, capped at 32 as the 300-character row shows.
    QTest::addRow("%s", "TARU 2 full") << QString(122, '1') << QByteArray(15, char(0xFF)) + char(0xC0);
    QTest::addRow("%s", "TARU 3 full") << QString(255, '1') << QByteArray(31, char(0xFF)) + char(0xFE);
    QTest::addRow("%s", "longer than a mask") << QString(300, '1') << QByteArray(32, char(0xFF));
}

void tst_FieldMask::stringToBytes()
{
    QFETCH(QString, bits);
    QFETCH(QByteArray, bytes);
    // A guard area past the 32 bytes must stay untouched.
    unsigned char out[40];
    std::memset(out, 0xAA, sizeof out);
    // Starting at -1 makes a length that was never written fail the size check.
    int nLen = -1;
    ::stringToBytes(bits, out, &nLen);
    QCOMPARE(nLen, bytes.size());
    QCOMPARE(QByteArray(reinterpret_cast<const char*>(out), nLen), bytes);
    // Bytes from nLen onward must keep the 0xAA fill, so the function writes only the bytes it
    // reports.
    for (int i = qMax(nLen, 0); i < int(sizeof out); ++i)
        QCOMPARE(int(out[i]), 0xAA);
}

void tst_FieldMask::stringToBytesLeavesBytesPastTheString()
{
    unsigned char block[kMaskBytesMax] = {};
    block[20] = 0x55;
    int nLen = 0;
    ::stringToBytes(QString(122, '1'), block, &nLen);
    QCOMPARE(nLen, 16);
    QCOMPARE(int(block[15]), 0xC0);
    // block[16] stays 0 and block[20] keeps 0x55, so bytes past the packed length are neither
    // cleared nor set.
    QCOMPARE(int(block[16]), 0);
    QCOMPARE(int(block[20]), 0x55);

    unsigned char nine[kMaskBytesTaru1];
    ::stringToBytes(QString(100, '1'), nine, &nLen, kMaskBytesTaru1);
    QCOMPARE(nLen, kMaskBytesTaru1);
}

void tst_FieldMask::maskBitTest()
{
    const unsigned char mask[2] = {0x81, 0x40};
    QVERIFY(isMaskBitSet(mask, 2, 0));
    QVERIFY(isMaskBitSet(mask, 2, 7));
    QVERIFY(!isMaskBitSet(mask, 2, 1));
    // Bit 9 is the second-highest bit of byte 1, matched by 0x40, which is the same high-bit-first
    // order stringToBytes uses.
    QVERIFY(isMaskBitSet(mask, 2, 9));
    QVERIFY(!isMaskBitSet(mask, 2, 16));
    // With a length of 1, bit 9 lies past the mask and reads clear. Positions 16 and -1 read clear
    // for two bytes as well.
    QVERIFY(!isMaskBitSet(mask, 1, 9));
    QVERIFY(!isMaskBitSet(mask, 2, -1));
}

QTEST_GUILESS_MAIN(tst_FieldMask)
#include "tst_fieldmask.moc"
