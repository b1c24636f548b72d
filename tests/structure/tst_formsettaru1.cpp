/*
 * Tests QOR_FormSetTaru1, a page of check boxes whose states form a 72-character string of 0 and 1
 * and a 9-byte mask, one position per field bit, position 0 being the first byte's high bit. Three
 * fixed boxes always hold positions 0 to 2; every other box owns one position, two for the
 * coordinates, and adds its byte count to the structure size, which is 10 with only the fixed
 * fields. The tests load strings, toggle boxes and compare string, mask and size.
 */
#include "qor_formsettaru1.h"

#include <QCheckBox>
#include <QSignalSpy>
#include <QtTest>

#include <cstring>

namespace
{
QByteArray maskBytes(QOR_FormSetTaru1& page)
{
    // The buffer is prefilled with 0x5A so any byte within the reported length that getStructBytes
    // leaves unwritten shows up in the comparison.
    char buf[64];
    std::memset(buf, 0x5A, sizeof(buf));
    unsigned int nLen = 0;
    page.getStructBytes(buf, &nLen);
    return QByteArray(buf, int(nLen));
}

QCheckBox* box(QWidget& page, const char* name)
{
    // A missing name ends the whole run through qFatal.
    auto* p = page.findChild<QCheckBox*>(QString::fromLatin1(name));
    if (!p)
        qFatal("no check box %s", name);
    return p;
}
// Every box but the three fixed ones, written from the field table: its field bit(s) and bytes.
const struct
{
    // bit is the string position the box sets, bit2 a second position or -1, bytes what the box
    // adds to the size.
    const char* name;
    int bit, bit2, bytes;
} kFieldMap[] = {
    {"checkBox_State", 3, -1, 1},
    {"checkBox_Module_1", 4, -1, 1},
    {"checkBox_Module_2", 5, -1, 1},
    {"checkBox_GSM", 6, -1, 1},
    {"checkBox_StateNGauge", 7, -1, 1},
    {"checkBox_LastTime", 8, -1, 4},
    {"checkBox_Coord", 9, 10, 8},
    {"checkBox_Altitude", 11, -1, 4},
    {"checkBox_Speed", 12, -1, 4},
    {"checkBox_Course", 13, -1, 2},
    {"checkBox_Run", 14, -1, 4},
    {"checkBox_Way", 15, -1, 4},
    {"checkBox_AllSeconds", 16, -1, 2},
    {"checkBox_SecondsLast", 17, -1, 2},
    {"checkBox_Power", 18, -1, 2},
    {"checkBox_Reserv", 19, -1, 2},
    {"checkBox_StateU_Ain1", 20, -1, 2},
    {"checkBox_StateU_Ain2", 21, -1, 2},
    {"checkBox_StateU_Ain3", 22, -1, 2},
    {"checkBox_StateU_Ain4", 23, -1, 2},
    {"checkBox_StateU_Ain5", 24, -1, 2},
    {"checkBox_StateU_Ain6", 25, -1, 2},
    {"checkBox_StateU_Ain7", 26, -1, 2},
    {"checkBox_StateU_Ain8", 27, -1, 2},
    {"checkBox_StateIn_1", 28, -1, 1},
    {"checkBox_StateIn_2", 29, -1, 1},
    {"checkBox_StateOut_1", 30, -1, 1},
    {"checkBox_StateOut_2", 31, -1, 1},
    {"checkBox_StateIn_Imp1", 32, -1, 4},
    {"checkBox_StateIn_Imp2", 33, -1, 4},
    {"checkBox_Frequency1", 34, -1, 2},
    {"checkBox_Frequency2", 35, -1, 2},
    {"checkBox_Motochas", 36, -1, 4},
    {"checkBox_LevelRS485_1", 37, -1, 2},
    {"checkBox_LevelRS485_2", 38, -1, 2},
    {"checkBox_LevelRS485_3", 39, -1, 2},
    {"checkBox_LevelRS485_4", 40, -1, 2},
    {"checkBox_LevelRS485_5", 41, -1, 2},
    {"checkBox_LevelRS485_6", 42, -1, 2},
    {"checkBox_LevelRS232", 43, -1, 2},
    {"checkBox_Temp1", 44, -1, 1},
    {"checkBox_Temp2", 45, -1, 1},
    {"checkBox_Temp3", 46, -1, 1},
    {"checkBox_Temp4", 47, -1, 1},
    {"checkBox_Temp5", 48, -1, 1},
    {"checkBox_Temp6", 49, -1, 1},
    {"checkBox_Temp7", 50, -1, 1},
    {"checkBox_Temp8", 51, -1, 1},
    {"checkBox_CAN_FuelLevel", 52, -1, 2},
    {"checkBox_CAN_FuelConsumption", 53, -1, 4},
    {"checkBox_CAN_EngineTurns", 54, -1, 2},
    {"checkBox_CAN_Temp", 55, -1, 1},
    {"checkBox_CAN_FullRun", 56, -1, 4},
    {"checkBox_CAN_AxleLoad_1", 57, -1, 2},
    {"checkBox_CAN_AxleLoad_2", 58, -1, 2},
    {"checkBox_CAN_AxleLoad_3", 59, -1, 2},
    {"checkBox_CAN_AxleLoad_4", 60, -1, 2},
    {"checkBox_CAN_AxleLoad_5", 61, -1, 2},
    {"checkBox_CAN_PedalAccel", 62, -1, 1},
    {"checkBox_CAN_PedalStop", 63, -1, 1},
    {"checkBox_CAN_EngineLoad", 64, -1, 1},
    {"checkBox_CAN_LevelFiltr", 65, -1, 2},
    {"checkBox_CAN_EngineTime", 66, -1, 4},
    {"checkBox_CAN_TimeTO", 67, -1, 2},
    {"checkBox_CAN_Speed", 68, -1, 1},
};

} // namespace

class TestFormSetTaru1 : public QObject
{
    Q_OBJECT

private slots:
    void defaults();
    void fixedBoxes();
    void loadString_data();
    void loadString();
    void coordCoversTwoBits();
    void stepSizes_data();
    void stepSizes();
    void sameStringTwiceChangesNothing();
};

void TestFormSetTaru1::defaults()
{
    QOR_FormSetTaru1 page;
    // 45 is 10 for the fixed fields plus 35: State, Module_1, GSM and StateNGauge at 1 each,
    // LastTime 4, Coord 8, Speed 4, Course 2, Run 4, Power 2, Reserv 2, StateIn_1 1 and Motochas
    // 4.
    QCOMPARE(page.getSizeStruct(), 45);
    QCOMPARE(page.getStructString(),
             QStringLiteral("111110111110111000110000000010000000100000000000000000000000000000000000"));
    QCOMPARE(page.getStructString().size(), 72);
    // The mask packs the string eight characters per byte, first character highest: 11111011 is
    // FB, 11101110 is EE, 00110000 is 30, then 08, 08 and four zero bytes; fromHex skips the
    // space.
    QCOMPARE(maskBytes(page), QByteArray::fromHex("FBEE300808000000 00"));
    // 69 matches the positions all-ones input can set; the last three of the 72 stay 0.
    QCOMPARE(page.getCountBits(), quint8(69));
    QCOMPARE(page.getVersionStruct(), quint8(0x0A));
    QCOMPARE(page.getMaxSizeStruct(), 128);
}

void TestFormSetTaru1::fixedBoxes()
{
    QOR_FormSetTaru1 page;
    // All zeros cannot clear the fixed boxes: they stay checked and disabled, so the string starts
    // 111, the mask starts E0 and the size is 10.
    page.setStructString(QString(72, QLatin1Char('0')));
    for (const char* name : {"checkBox_NumPage", "checkBox_Code", "checkBox_Time"})
    {
        QVERIFY2(box(page, name)->isChecked(), name);
        QVERIFY2(!box(page, name)->isEnabled(), name);
    }
    QCOMPARE(page.getStructString(), QStringLiteral("111") + QString(69, QLatin1Char('0')));
    QCOMPARE(maskBytes(page), QByteArray::fromHex("E00000000000000000"));
    QCOMPARE(page.getSizeStruct(), 10);
}

void TestFormSetTaru1::loadString_data()
{
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<int>("size");

    const QString none = QStringLiteral("111") + QString(69, QLatin1Char('0'));
    // An empty or one-character string leaves only the fixed fields, so positions a short string
    // does not reach are cleared, not kept from the defaults.
    QTest::addRow("empty") << QString() << none << 10;
    QTest::addRow("single one") << QStringLiteral("1") << none << 10;
    // All ones sets positions 0 to 68 and leaves 69 to 71 at 0; 146 is 10 plus the bytes of every
    // field in kFieldMap, Coord counted once.
    QTest::addRow("all ones") << QString(72, QLatin1Char('1'))
                              << QString(69, QLatin1Char('1')) + QStringLiteral("000") << 146;
    // A 2 at position 3 checks checkBox_State and gives size 11, while a letter or blank reads as
    // clear.
    QTest::addRow("two counts as set")
        << QStringLiteral("0002") << QStringLiteral("1111") + QString(68, QLatin1Char('0')) << 11;
    QTest::addRow("letter and blank clear")
        << QStringLiteral("111x 1") << QStringLiteral("111001") + QString(66, QLatin1Char('0')) << 11;
    // Ones at positions 69 to 71 are ignored.
    QTest::addRow("tail ignored") << QString(69, QLatin1Char('0')) + QStringLiteral("111") << none << 10;
}

void TestFormSetTaru1::loadString()
{
    QFETCH(QString, input);
    QFETCH(QString, expected);
    QFETCH(int, size);
    QOR_FormSetTaru1 page;
    page.setStructString(input);
    QCOMPARE(page.getStructString(), expected);
    QCOMPARE(page.getSizeStruct(), size);
}

void TestFormSetTaru1::coordCoversTwoBits()
{
    QOR_FormSetTaru1 page;
    page.setStructString(QString());
    QString bits(72, QLatin1Char('0'));
    bits[10] = QLatin1Char('1'); // position 10 is not read: the box follows position 9
    page.setStructString(bits);
    QVERIFY(!box(page, "checkBox_Coord")->isChecked());
    // Both Coord positions read 00 because the box stayed unchecked.
    QCOMPARE(page.getStructString().mid(9, 2), QStringLiteral("00"));

    box(page, "checkBox_Coord")->setChecked(true);
    // Checking the box sets positions 9 and 10, which land in the second mask byte as 0x40 | 0x20
    // = 0x60.
    QCOMPARE(page.getStructString().mid(9, 2), QStringLiteral("11"));
    QCOMPARE(maskBytes(page), QByteArray::fromHex("E06000000000000000"));
}

void TestFormSetTaru1::stepSizes_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("bit");
    QTest::addColumn<int>("bit2");
    QTest::addColumn<int>("bytes");
    // One row per box in kFieldMap.
    for (const auto& row : kFieldMap)
        QTest::addRow("%s", row.name) << QString::fromLatin1(row.name) << row.bit << row.bit2 << row.bytes;
}

void TestFormSetTaru1::stepSizes()
{
    QFETCH(QString, name);
    QFETCH(int, bit);
    QFETCH(int, bit2);
    QFETCH(int, bytes);
    QOR_FormSetTaru1 page;
    page.setStructString(QString());
    QCheckBox* b = page.findChild<QCheckBox*>(name);
    QVERIFY(b);
    b->setChecked(true);
    // Each box alone adds exactly its bytes to the base size of 10.
    QCOMPARE(page.getSizeStruct(), 10 + bytes);
    // Exactly the box's own bit(s) are set besides the three fixed ones, in both forms.
    QString expected = QStringLiteral("111") + QString(69, QLatin1Char('0'));
    expected[bit] = QLatin1Char('1');
    if (bit2 >= 0)
        expected[bit2] = QLatin1Char('1');
    QCOMPARE(page.getStructString(), expected);
    // The expected mask is built the same way: position p sets 0x80 >> (p % 8) in byte p / 8, so
    // position 8 gives 0x80 in byte 1.
    QByteArray mask(9, '\0');
    mask[0] = char(0xE0);
    for (int p : {bit, bit2})
        if (p >= 0)
            mask[p / 8] = char(mask.at(p / 8) | (0x80 >> (p % 8)));
    QCOMPARE(maskBytes(page), mask);
    b->setChecked(false);
    // Unchecking brings the size back to 10.
    QCOMPARE(page.getSizeStruct(), 10);
}

void TestFormSetTaru1::sameStringTwiceChangesNothing()
{
    QOR_FormSetTaru1 page;
    // The page gets its own default string back; no box may emit stateChanged, and the size stays
    // 45.
    const QString bits = page.getStructString();
    QList<QSignalSpy*> spies;
    // Each spy is created on the heap and deleted with qDeleteAll once counted.
    for (QCheckBox* b : page.findChildren<QCheckBox*>())
        spies << new QSignalSpy(b, &QCheckBox::stateChanged);
    page.setStructString(bits);
    int nChanges = 0;
    for (QSignalSpy* spy : spies)
        nChanges += spy->count();
    qDeleteAll(spies);
    QCOMPARE(nChanges, 0);
    QCOMPARE(page.getSizeStruct(), 45);
}

QTEST_MAIN(TestFormSetTaru1)
#include "tst_formsettaru1.moc"
