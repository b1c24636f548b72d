/*
 * Checks the TARU 2 field-selection page from the outside: which mask positions each check box and
 * list owns, the mask string and packed mask bytes, and the running body size. Every test builds a
 * fresh QOR_FormSetTaru2, changes it through its widgets or setStructString, then reads it back
 * through getStructString, getStructBytes and getSizeStruct. Widgets are found by object name, so
 * renaming one in the form breaks these tests. kFieldMap drives one data row per box. The last
 * tests cover list rebuilding on a language switch and the Escape key when the page sits inside a
 * dialog.
 */
#include "qor_formsettaru2.h"

#include "testsupport.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QGridLayout>
#include <QTabWidget>
#include <QTranslator>
#include <QtTest>

#include <cstring>

namespace
{
// Holds 122 characters, one per mask position: a 37-character prefix padded with 85 zeros. It is
// what a freshly built page reports, and defaults() pins its body at 45 bytes.
const QString kDefault =
    QStringLiteral("1111101111101110001100000000100000001") + QString(85, QLatin1Char('0'));

// Fills the buffer with 0x5A first, so any byte inside nLen that getStructBytes leaves unwritten
// shows up as a nonzero byte in the comparisons. It returns exactly nLen bytes; the 64-byte buffer
// covers the 16 bytes that 122 positions need.
QByteArray maskBytes(QOR_FormSetTaru2& page)
{
    char buf[64];
    std::memset(buf, 0x5A, sizeof(buf));
    unsigned int nLen = 0;
    page.getStructBytes(buf, &nLen);
    return QByteArray(buf, int(nLen));
}

// qFatal stops the whole run when a name is missing, so a renamed widget gives a named message
// instead of a null dereference in the test body.
template <typename T> T* child(QWidget& page, const QString& name)
{
    T* p = page.findChild<T*>(name);
    if (!p)
        qFatal("no widget %s", qPrintable(name));
    return p;
}

QCheckBox* box(QWidget& page, const QString& name)
{
    return child<QCheckBox>(page, name);
}
QComboBox* tires(QWidget& page)
{
    return child<QComboBox>(page, QStringLiteral("comboBox_Tires"));
}
QComboBox* doors(QWidget& page)
{
    return child<QComboBox>(page, QStringLiteral("comboBox_Passager"));
}

// A string with '1' at the given positions.
QString bitsAt(std::initializer_list<int> positions)
{
    // 122 is the TARU 2 position count that getCountBits reports.
    QString s(122, QLatin1Char('0'));
    for (int p : positions)
        s[p] = QLatin1Char('1');
    return s;
}

// Checking every box also touches the three disabled boxes, which are already checked. Index 14 is
// the last of the 15 tire items and 8 is the last of the 9 door items, so the result sets every
// position.
void selectAll(QOR_FormSetTaru2& page)
{
    for (QCheckBox* b : page.findChildren<QCheckBox*>())
        b->setChecked(true);
    tires(page)->setCurrentIndex(14);
    doors(page)->setCurrentIndex(8);
}
// Every box but the three fixed ones, written from the layout table: its field bit(s) and bytes.
const struct
{
    // No row exists for positions 0-2 (fixed boxes), 93-96 (tire list) or 109-116 (door list).
    // Positions 77-82 appear only as the second bit of RS-485 sensors 1 to 6.
    const char* name;
    // bit2 is -1 when a box owns a single position; bytes is what checking the box adds to the
    // body.
    int bit, bit2, bytes;
} kFieldMap[] = {
    {"checkBox_State", 3, -1, 1},
    {"checkBox_Module", 4, -1, 1},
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
    {"checkBox_StateU_Ain_1", 20, -1, 2},
    {"checkBox_StateU_Ain_2", 21, -1, 2},
    {"checkBox_StateU_Ain_3", 22, -1, 2},
    {"checkBox_StateU_Ain_4", 23, -1, 2},
    {"checkBox_StateU_Ain_5", 24, -1, 2},
    {"checkBox_StateU_Ain_6", 25, -1, 2},
    {"checkBox_StateU_Ain_7", 26, -1, 2},
    {"checkBox_StateU_Ain_8", 27, -1, 2},
    {"checkBox_StateIn", 28, -1, 1},
    {"checkBox_StateIn_2", 29, -1, 1},
    {"checkBox_StateOut", 30, -1, 1},
    {"checkBox_StateOut_2", 31, -1, 1},
    {"checkBox_StateIn_Imp1", 32, -1, 4},
    {"checkBox_StateIn_Imp2", 33, -1, 4},
    {"checkBox_Frequency1", 34, -1, 2},
    {"checkBox_Frequency2", 35, -1, 2},
    {"checkBox_Motochas", 36, -1, 4},
    {"checkBox_LevelRS485_1", 37, 77, 3},
    {"checkBox_LevelRS485_2", 38, 78, 3},
    {"checkBox_LevelRS485_3", 39, 79, 3},
    {"checkBox_LevelRS485_4", 40, 80, 3},
    {"checkBox_LevelRS485_5", 41, 81, 3},
    {"checkBox_LevelRS485_6", 42, 82, 3},
    {"checkBox_LevelRS232", 43, -1, 2},
    {"checkBox_Temp_1", 44, -1, 1},
    {"checkBox_Temp_2", 45, -1, 1},
    {"checkBox_Temp_3", 46, -1, 1},
    {"checkBox_Temp_4", 47, -1, 1},
    {"checkBox_Temp_5", 48, -1, 1},
    {"checkBox_Temp_6", 49, -1, 1},
    {"checkBox_Temp_7", 50, -1, 1},
    {"checkBox_Temp_8", 51, -1, 1},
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
    {"checkBox_CAN_DisLevel", 65, -1, 2},
    {"checkBox_CAN_EngineTime", 66, -1, 4},
    {"checkBox_CAN_TimeTO", 67, -1, 2},
    {"checkBox_CAN_Speed", 68, -1, 1},
    {"checkBox_MNaviInfo", 69, -1, 8},
    {"checkBox_MNaviError", 70, -1, 2},
    {"checkBox_MNaviState", 71, -1, 1},
    {"checkBox_MNaviCoord", 72, -1, 16},
    {"checkBox_MNaviAlt", 73, -1, 4},
    {"checkBox_MNaviCourse", 74, -1, 2},
    {"checkBox_MNaviSpeed", 75, -1, 4},
    {"checkBox_LBS", 76, -1, 37},
    {"checkBox_LevelRS485_7", 83, -1, 3},
    {"checkBox_LevelRS485_8", 84, -1, 3},
    {"checkBox_LevelRS485_9", 85, -1, 3},
    {"checkBox_LevelRS485_10", 86, -1, 3},
    {"checkBox_LevelRS485_11", 87, -1, 3},
    {"checkBox_LevelRS485_12", 88, -1, 3},
    {"checkBox_LevelRS485_13", 89, -1, 3},
    {"checkBox_LevelRS485_14", 90, -1, 3},
    {"checkBox_LevelRS485_15", 91, -1, 3},
    {"checkBox_LevelRS485_16", 92, -1, 3},
    {"checkBox_TahoState", 97, -1, 1},
    {"checkBox_TahoMode", 98, -1, 1},
    {"checkBox_TahoFlags", 99, -1, 2},
    {"checkBox_TahoSpeed", 100, -1, 1},
    {"checkBox_TahoOdometer", 101, -1, 4},
    {"checkBox_TahoTime", 102, -1, 4},
    {"checkBox_DispCur", 103, -1, 1},
    {"checkBox_DispLastIndex", 104, -1, 4},
    {"checkBox_AccelDelta", 105, -1, 2},
    {"checkBox_AccelLinear", 106, -1, 6},
    {"checkBox_AccelModule", 107, -1, 2},
    {"checkBox_AccelAngular", 108, -1, 6},
    {"checkBox_AinfState", 117, -1, 1},
    {"checkBox_AinfGeozoneID", 118, -1, 2},
    {"checkBox_AinfStopID", 119, -1, 2},
    {"checkBox_AinfRouteID", 120, -1, 2},
    {"checkBox_CameraState", 121, -1, 1},
};

} // namespace

class TestFormSetTaru2 : public QObject
{
    Q_OBJECT

private slots:
    void defaults();
    void emptyString();
    void everything();
    void tireCodes_data();
    void tireCodes();
    void tireCodeNotOffered();
    void passengerCodes_data();
    void passengerCodes();
    void rs485DoublePositions_data();
    void rs485DoublePositions();
    void coordReadFromBitNine();
    void boxSteps_data();
    void boxSteps();
    void listSlotsKeepSizeForOutOfRange();
    void languageSwitchKeepsLists();
    void escapeDoesNotHideEmbeddedPage();
};

void TestFormSetTaru2::defaults()
{
    QOR_FormSetTaru2 page;
    QCOMPARE(page.getSizeStruct(), 45);
    QCOMPARE(page.getStructString(), kDefault);
    // The mask packs positions most significant bit first, and 122 positions round up to 16 bytes,
    // so five nonzero bytes are followed by 11 zero bytes.
    QCOMPARE(maskBytes(page), QByteArray::fromHex("FBEE300808") + QByteArray(11, '\0'));
    QCOMPARE(page.getCountBits(), quint8(122));
    QCOMPARE(page.getVersionStruct(), quint8(0x14));
    QCOMPARE(page.getMaxSizeStruct(), 256);
    QCOMPARE(tires(page)->currentIndex(), 0);
    QCOMPARE(doors(page)->currentIndex(), 0);
    // The three fixed boxes must be checked and disabled, so the user can never clear positions
    // 0-2.
    for (const char* name : {"checkBox_NumPage", "checkBox_Code", "checkBox_Time"})
        QVERIFY2(box(page, QString::fromLatin1(name))->isChecked() &&
                     !box(page, QString::fromLatin1(name))->isEnabled(),
                 name);
}

void TestFormSetTaru2::emptyString()
{
    QOR_FormSetTaru2 page;
    // An empty string clears everything the user can change, leaving only the three fixed
    // positions and the 10-byte base.
    page.setStructString(QString());
    QCOMPARE(page.getSizeStruct(), 10);
    QCOMPARE(page.getStructString(), QStringLiteral("111") + QString(119, QLatin1Char('0')));
    int nChecked = 0;
    for (QCheckBox* b : page.findChildren<QCheckBox*>())
        nChecked += b->isChecked();
    // With both lists at index 0, exactly the three fixed boxes stay checked.
    QCOMPARE(nChecked, 3);
}

void TestFormSetTaru2::everything()
{
    QOR_FormSetTaru2 page;
    selectAll(page);
    // 404 = 10 for the fixed boxes + 288 summed over kFieldMap rows + 90 for tire index 14 + 16
    // for 8 doors.
    QCOMPARE(page.getSizeStruct(), 404);
    // 122 set positions fill 15 whole bytes and the top two bits of a 16th, which gives 0xC0.
    QCOMPARE(maskBytes(page), QByteArray(15, '\xFF') + QByteArray::fromHex("C0"));
    QCOMPARE(page.getStructString(), QString(122, QLatin1Char('1')));

    // And the same selection back from its string.
    QOR_FormSetTaru2 other;
    // Loading an all-ones string must select the last item of both lists, as selectAll does.
    other.setStructString(QString(122, QLatin1Char('1')));
    QCOMPARE(other.getSizeStruct(), 404);
    QCOMPARE(tires(other)->currentIndex(), 14);
    QCOMPARE(doors(other)->currentIndex(), 8);
}

void TestFormSetTaru2::tireCodes_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("code");
    QTest::addColumn<int>("bytes");
    // The index into this array is the tire list index, and each entry is the 4-character code
    // written at positions 93-96.
    const char* codes[] = {"0000", "0100", "1100", "0010", "1010", "0110", "1110", "0001",
                           "1001", "0101", "1101", "0011", "1011", "0111", "1111"};
    for (int i = 0; i < 15; ++i)
        QTest::addRow("item %d", i) << i << QString::fromLatin1(codes[i]) << (i == 0 ? 0 : 6 * i + 6);
}

void TestFormSetTaru2::tireCodes()
{
    QFETCH(int, index);
    QFETCH(QString, code);
    QFETCH(int, bytes);
    QOR_FormSetTaru2 page;
    // Starts from the 10-byte base, so the size difference is only the tire contribution.
    page.setStructString(QString());
    tires(page)->setCurrentIndex(index);
    QCOMPARE(page.getStructString().mid(93, 4), code);
    QCOMPARE(page.getSizeStruct(), 10 + bytes);

    // Loading the code back selects the same item, from any previous one.
    QOR_FormSetTaru2 other;
    // Starts the second page on a different index (5 when the target is 3, otherwise 3), so
    // loading the code has to move the list and not leave it where it was.
    tires(other)->setCurrentIndex(index == 3 ? 5 : 3);
    QString bits(122, QLatin1Char('0'));
    bits.replace(93, 4, code);
    other.setStructString(bits);
    QCOMPARE(tires(other)->currentIndex(), index);
    QCOMPARE(other.getSizeStruct(), 10 + bytes);
}

void TestFormSetTaru2::tireCodeNotOffered()
{
    QOR_FormSetTaru2 page;
    tires(page)->setCurrentIndex(3);
    // Setting only position 93 gives "1000" at 93-96, which matches no entry in the code list.
    page.setStructString(bitsAt({93})); // two sensors: not on the list
    QCOMPARE(tires(page)->currentIndex(), 3);
    // The earlier selection stays, and so do index 3's 24 bytes.
    QCOMPARE(page.getSizeStruct(), 10 + 24);
}

void TestFormSetTaru2::passengerCodes_data()
{
    QTest::addColumn<QString>("loaded");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("built");
    // A loaded door group is read as a count of ones; it is written back as that many ones packed
    // from position 109.
    QTest::addRow("none") << "00000000" << 0 << "00000000";
    QTest::addRow("one door anywhere") << "01000000" << 1 << "10000000";
    QTest::addRow("three doors scattered") << "10010001" << 3 << "11100000";
    QTest::addRow("eight doors") << "11111111" << 8 << "11111111";
}

void TestFormSetTaru2::passengerCodes()
{
    QFETCH(QString, loaded);
    QFETCH(int, index);
    QFETCH(QString, built);
    QOR_FormSetTaru2 page;
    QString bits(122, QLatin1Char('0'));
    bits.replace(109, 8, loaded);
    page.setStructString(bits);
    QCOMPARE(doors(page)->currentIndex(), index);
    QCOMPARE(page.getStructString().mid(109, 8), built);
    // Each door adds 2 bytes: three doors give 10 + 6.
    QCOMPARE(page.getSizeStruct(), 10 + 2 * index);
}

void TestFormSetTaru2::rs485DoublePositions_data()
{
    QTest::addColumn<int>("sensor");
    QTest::addColumn<bool>("levelBit");
    QTest::addColumn<bool>("tempBit");
    QTest::addColumn<bool>("checked");
    for (int n = 1; n <= 6; ++n)
    {
        QTest::addRow("sensor %d level only", n) << n << true << false << false;
        QTest::addRow("sensor %d temperature only", n) << n << false << true << true;
        QTest::addRow("sensor %d both", n) << n << true << true << true;
    }
}

void TestFormSetTaru2::rs485DoublePositions()
{
    QFETCH(int, sensor);
    QFETCH(bool, levelBit);
    QFETCH(bool, tempBit);
    QFETCH(bool, checked);
    QOR_FormSetTaru2 page;
    QString bits(122, QLatin1Char('0'));
    // Sensor n has its level position at 36+n (37-42) and its temperature position at 76+n
    // (77-82).
    bits[36 + sensor] = levelBit ? QLatin1Char('1') : QLatin1Char('0');
    bits[76 + sensor] = tempBit ? QLatin1Char('1') : QLatin1Char('0');
    page.setStructString(bits);
    // Only the temperature position decides the box. A level position on its own leaves the box
    // unchecked.
    QCOMPARE(box(page, QStringLiteral("checkBox_LevelRS485_%1").arg(sensor))->isChecked(), checked);
    const QString built = page.getStructString();
    const QChar c = checked ? QLatin1Char('1') : QLatin1Char('0');
    // A checked sensor writes both of its positions, and an unchecked one writes neither.
    QCOMPARE(built[36 + sensor], c);
    QCOMPARE(built[76 + sensor], c);
    // A checked sensor adds 3 bytes to the 10-byte base.
    QCOMPARE(page.getSizeStruct(), checked ? 13 : 10);
}

void TestFormSetTaru2::coordReadFromBitNine()
{
    QOR_FormSetTaru2 page;
    // Position 10 on its own is ignored on load; the Coord box reads position 9.
    page.setStructString(bitsAt({10}));
    QVERIFY(!box(page, QStringLiteral("checkBox_Coord"))->isChecked());
    QCOMPARE(page.getStructString().mid(9, 2), QStringLiteral("00"));
    page.setStructString(bitsAt({9}));
    // Position 9 checks Coord, which then writes both 9 and 10.
    QCOMPARE(page.getStructString().mid(9, 2), QStringLiteral("11"));
}

void TestFormSetTaru2::boxSteps_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("bit");
    QTest::addColumn<int>("bit2");
    QTest::addColumn<int>("bytes");
    // One data row per kFieldMap entry, tagged with the box name.
    for (const auto& row : kFieldMap)
        QTest::addRow("%s", row.name) << QString::fromLatin1(row.name) << row.bit << row.bit2 << row.bytes;
}

void TestFormSetTaru2::boxSteps()
{
    QFETCH(QString, name);
    QFETCH(int, bit);
    QFETCH(int, bit2);
    QFETCH(int, bytes);
    QOR_FormSetTaru2 page;
    // Clears the page first, so only the fixed three and this box contribute.
    page.setStructString(QString());
    box(page, name)->setChecked(true);
    QCOMPARE(page.getSizeStruct(), 10 + bytes);
    // Exactly the box's own bit(s) are set besides the three fixed ones, in both forms.
    QString expected = bitsAt({0, 1, 2, bit});
    if (bit2 >= 0)
        expected[bit2] = QLatin1Char('1');
    QCOMPARE(page.getStructString(), expected);
    // 16 mask bytes; positions 0-2 give 0xE0 in byte 0. Each further position p ORs 0x80 >> (p %
    // 8) into byte p / 8. For Coord, positions 9 and 10 give 0x40 | 0x20 = 0x60 in byte 1.
    QByteArray mask(16, '\0');
    mask[0] = char(0xE0);
    for (int p : {bit, bit2})
        if (p >= 0)
            mask[p / 8] = char(mask.at(p / 8) | (0x80 >> (p % 8)));
    QCOMPARE(maskBytes(page), mask);
    // Loaded back from its own string, the box is checked again and nothing else.
    QOR_FormSetTaru2 reloaded;
    // Reading the box's own string on a fresh page must reproduce the same string and size.
    reloaded.setStructString(expected);
    QCOMPARE(reloaded.getStructString(), expected);
    QCOMPARE(reloaded.getSizeStruct(), 10 + bytes);
    // Unchecking the box again must remove exactly its bytes.
    box(page, name)->setChecked(false);
    QCOMPARE(page.getSizeStruct(), 10);
}

void TestFormSetTaru2::listSlotsKeepSizeForOutOfRange()
{
    QOR_FormSetTaru2 page;
    tires(page)->setCurrentIndex(3);
    doors(page)->setCurrentIndex(2);
    // Tire index 3 adds 24 and two doors add 4 on top of the 45-byte default.
    QCOMPARE(page.getSizeStruct(), 45 + 24 + 4);
    // Calls the slots directly with indexes outside both lists (-1, 15 and 9), as a list reports
    // while it is cleared or refilled. The counted size must not change.
    page.slot_currentIndexChanged_Tires(-1);
    page.slot_currentIndexChanged_Passager(-1);
    page.slot_currentIndexChanged_Tires(15);
    page.slot_currentIndexChanged_Passager(9);
    QCOMPARE(page.getSizeStruct(), 45 + 24 + 4);
    tires(page)->setCurrentIndex(14);
    // Moving to index 14 swaps index 3's 24 bytes for 90, so the earlier out-of-range calls left
    // index 3 as the tire contribution.
    QCOMPARE(page.getSizeStruct(), 45 + 90 + 4);
    tires(page)->setCurrentIndex(0);
    doors(page)->setCurrentIndex(0);
    // Both lists back at index 0 return the page to its 45-byte default.
    QCOMPARE(page.getSizeStruct(), 45);
}

void TestFormSetTaru2::languageSwitchKeepsLists()
{
    TestWorkDir work;
    QOR_FormSetTaru2 page;
    tires(page)->setCurrentIndex(5);
    doors(page)->setCurrentIndex(4);
    const QString before = page.getStructString();
    const int nSize = page.getSizeStruct();

    QTranslator translator;
    // The translation file path is relative, so it depends on the current directory during the
    // test.
    QVERIFY(translator.load(QStringLiteral("Language/emul_en.qm")));
    QCoreApplication::installTranslator(&translator);
    // retranslate refills the list texts. Selections, mask string and size must come through
    // unchanged.
    page.retranslate();
    QCoreApplication::removeTranslator(&translator);

    QCOMPARE(tires(page)->currentIndex(), 5);
    QCOMPARE(doors(page)->currentIndex(), 4);
    QCOMPARE(page.getStructString(), before);
    QCOMPARE(page.getSizeStruct(), nSize);
    // The item counts show that refilling does not add duplicate entries.
    QCOMPARE(tires(page)->count(), 15);
    QCOMPARE(doors(page)->count(), 9);
    QCOMPARE(tires(page)->itemText(1), QStringLiteral("4 sensors"));
    QCOMPARE(doors(page)->itemText(1), QStringLiteral("1 door"));
    QCOMPARE(child<QTabWidget>(page, QStringLiteral("tabWidget"))->tabText(2),
             QStringLiteral("RS-232/RS-485"));
    QCOMPARE(box(page, QStringLiteral("checkBox_LevelRS485_12"))->text(), QStringLiteral("Sensor 12"));
    QCOMPARE(box(page, QStringLiteral("checkBox_StateIn_Imp1"))->text(), QStringLiteral("Pulse counter I1"));
}

void TestFormSetTaru2::escapeDoesNotHideEmbeddedPage()
{
    // Placed as the structure dialog places it: created on the dialog, laid out on a stack page.
    QDialog holder;
    // The page is created with the dialog as parent but added to stackPage's layout, which
    // reparents it. It ends up as an embedded child, not a window.
    auto* stackPage = new QWidget(&holder);
    (new QGridLayout(&holder))->addWidget(stackPage);
    auto* page = new QOR_FormSetTaru2(&holder);
    (new QGridLayout(stackPage))->addWidget(page);
    holder.show();
    QVERIFY(QTest::qWaitForWindowExposed(&holder));
    QVERIFY(page->isVisible());

    // Escape goes to a check box inside the page.
    QTest::keyClick(box(*page, QStringLiteral("checkBox_LBS")), Qt::Key_Escape);
    // The page itself must not hide in response to Escape.
    QVERIFY(!page->isHidden());
    QVERIFY(!holder.isVisible()); // the holding dialog took the key
}

QTEST_MAIN(TestFormSetTaru2)
#include "tst_formsettaru2.moc"
