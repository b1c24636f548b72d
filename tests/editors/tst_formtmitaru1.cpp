// The TARU 1 value editor on its own (no main window): no-data rules, composing the record from
// the widgets down to the body bytes, the field mask, record numbers, commands and run-time texts.
#include "formwidgets.h"
#include "qor_formtmitaru1.h"
#include "tmiclock.h"
#include "tst_formtmitaru1_body.h"

#include <QtTest>

#include <limits>
#include <memory>

namespace
{
// Fixed time handed to the form through setTmiClock, so the time fields of a composed record (2
// and 8) can be compared exactly.
const quint32 kClock = 1700000000;

} // namespace

// The base's helpers spin, dspin, check and w look up the form's children by object name, and
// m_form holds the editor under test.
class tst_FormTmiTaru1 : public QObject, public FormWidgets<QOR_FormTmiTaru1>
{
    Q_OBJECT

private:
    // Filled by maskBitTable_data, which Qt Test runs before maskBitTable, and read there to check
    // every table widget against the single bit set.
    QStringList m_bitWidgets;

    // Composes a "~T" record under the full mask and decodes it.
    QMap<int, QVariant> composeFull()
    {
        // Sets the 9-byte mask first: the body only holds the fields the mask selects, and decode
        // has to be given the same mask to split it.
        m_form->setStructBytes(taru1body::fullMask().constData(), 9);
        return compose(taru1body::fullMask());
    }
    QMap<int, QVariant> compose(const QByteArray& mask, QString* pText = nullptr)
    {
        // A zeroed 512-byte buffer takes the body; getTMI writes the bytes and their count and
        // returns the record's run-time text.
        uchar aBuf[512] = {};
        int nLen = 0;
        const QString strText = m_form->getTMI(aBuf, &nLen);
        if (pText)
            *pText = strText;
        return taru1body::decode(QByteArray(reinterpret_cast<char*>(aBuf), nLen), mask);
    }

private slots:
    void initTestCase()
    {
        // Installed once for the whole class and removed in cleanupTestCase, so no other test sees
        // the fixed clock.
        setTmiClock([] { return kClock; });
    }
    void cleanupTestCase() { setTmiClock({}); }
    // A fresh editor for every test function and data row, so checked boxes, masks and record
    // numbers never carry over between rows.
    void init() { m_form.reset(new QOR_FormTmiTaru1(nullptr)); }
    void cleanup() { m_form.reset(); }

    void slotsInOrder()
    {
        // Checks both the count of the form's own methods and their order at fixed positions, 0,
        // 8, 9, 19 and the last.
        const QStringList names = ownMethods();
        QCOMPARE(names.size(), 25);
        QCOMPARE(names.first(), QString("slot_stateChanged_GSM(int)"));
        QCOMPARE(names[8], QString("slot_stateChanged_Temp_8(int)"));
        QCOMPARE(names[9], QString("slot_toggled_CAN_FuelLevel(bool)"));
        QCOMPARE(names[19], QString("slot_stateChanged_Temp(int)"));
        QCOMPARE(names.last(), QString("slot_stateChanged_TimeTO(int)"));
    }

    void noDataAfterConstruction()
    {
        // 99 is the GSM level's no-data marker. While absent the box allows up to 99; once present
        // the range drops to 31 (see presenceRule).
        QCOMPARE(spin("spinBox_LevelGSM")->value(), 99);
        QCOMPARE(spin("spinBox_LevelGSM")->maximum(), 99);
        QVERIFY(!spin("spinBox_LevelGSM")->isEnabled());
        for (int k = 1; k <= 8; ++k)
        {
            QSpinBox* t = spin(QString("spinBox_Temp_%1").arg(k));
            QCOMPARE(t->value(), -128);
            QCOMPARE(t->minimum(), -128);
            QVERIFY(!t->isEnabled());
        }
        for (const char* name : {"doubleSpinBox_CAN_FuelConsumption", "doubleSpinBox_CAN_FullRun"})
        {
            QCOMPARE(dspin(name)->value(), -1.0);
            QVERIFY(!dspin(name)->isEnabled());
        }
        // No-data markers by field width: 255 for byte fields, 65535 for word fields, and -128 for
        // the signed CAN temperature.
        const QList<QPair<QString, int>> markers = {
            {"spinBox_CAN_Speed", 255},        {"spinBox_CAN_AxleLoad_1", 65535},
            {"spinBox_CAN_AxleLoad_5", 65535}, {"spinBox_CAN_EngineTurns", 65535},
            {"spinBox_CAN_TimeTO", 65535},     {"spinBox_CAN_Temp", -128},
            {"spinBox_CAN_PedalAccel", 255},   {"spinBox_CAN_PedalStop", 255},
            {"spinBox_CAN_EngineLoad", 255}};
        for (const auto& m : markers)
        {
            QCOMPARE(spin(m.first)->value(), m.second);
            QVERIFY(!spin(m.first)->isEnabled());
        }
        QCOMPARE(spin("spinBox_CAN_PedalAccel")->maximum(), 255);
        QVERIFY(spin("spinBox_CAN_PedalAccel")->suffix().isEmpty());
        // These two have no presence check box: they are enabled from the start with a plain range
        // up to 32767 and no suffix.
        for (const char* name : {"spinBox_CAN_FuelLevel", "spinBox_CAN_LevelFiltr"})
        {
            QVERIFY(spin(name)->isEnabled());
            QCOMPARE(spin(name)->maximum(), 32767);
            QVERIFY(spin(name)->suffix().isEmpty());
        }
    }

    void presenceRule()
    {
        // Checking a temperature's box switches it to data: minimum -55, value 0, enabled.
        // Unchecking restores the -128 marker and disables it again.
        check("checkBox_Temp_3")->setChecked(true);
        QCOMPARE(spin("spinBox_Temp_3")->minimum(), -55);
        QCOMPARE(spin("spinBox_Temp_3")->value(), 0);
        QVERIFY(spin("spinBox_Temp_3")->isEnabled());
        spin("spinBox_Temp_3")->setValue(40);
        check("checkBox_Temp_3")->setChecked(false);
        QCOMPARE(spin("spinBox_Temp_3")->value(), -128);
        QVERIFY(!spin("spinBox_Temp_3")->isEnabled());
        check("checkBox_Temp_3")->setChecked(true);
        QCOMPARE(spin("spinBox_Temp_3")->value(), 0); // the old 40 is not kept

        check("checkBox_GSM")->setChecked(true);
        QCOMPARE(spin("spinBox_LevelGSM")->maximum(), 31);
        QCOMPARE(spin("spinBox_LevelGSM")->value(), 0);
        check("checkBox_GSM")->setChecked(false);
        QCOMPARE(spin("spinBox_LevelGSM")->value(), 99); // the range is raised before the value

        // 500 is out of range for a percentage, so choosing the percent radio button clamps it to
        // 100 and adds the "  %" suffix. Going back to level keeps 100 and drops the suffix.
        spin("spinBox_CAN_FuelLevel")->setValue(500);
        w<QRadioButton>("radioButton_CAN_FuelLevel_Proc")->setChecked(true);
        QCOMPARE(spin("spinBox_CAN_FuelLevel")->value(), 100);
        QCOMPARE(spin("spinBox_CAN_FuelLevel")->suffix(), QString("  %"));
        w<QRadioButton>("radioButton_CAN_FuelLevel_Level")->setChecked(true);
        QCOMPARE(spin("spinBox_CAN_FuelLevel")->value(), 100);
        QVERIFY(spin("spinBox_CAN_FuelLevel")->suffix().isEmpty());

        check("checkBox_CAN_PedalAccel")->setChecked(true);
        QCOMPARE(spin("spinBox_CAN_PedalAccel")->maximum(), 100);
        QCOMPARE(spin("spinBox_CAN_PedalAccel")->value(), 0);
        QCOMPARE(spin("spinBox_CAN_PedalAccel")->suffix(), QString("  %"));

        // Only a tristate box can be partially checked, and this row shows that state enables the
        // value just as a full check does.
        check("checkBox_CAN_AxleLoad_2")->setTristate(true);
        check("checkBox_CAN_AxleLoad_2")->setCheckState(Qt::PartiallyChecked);
        QVERIFY(spin("spinBox_CAN_AxleLoad_2")->isEnabled()); // partial counts as present
        QCOMPARE(spin("spinBox_CAN_AxleLoad_2")->value(), 0);
    }

    // Nothing touched: the designer defaults and the no-data markers.
    void composeDefaults()
    {
        // Under the full mask every one of the 69 fields is present. Unchecked values come out as
        // their markers and the two time fields as kClock.
        QString strText;
        m_form->setStructBytes(taru1body::fullMask().constData(), 9);
        const QMap<int, QVariant> v = compose(taru1body::fullMask(), &strText);
        QCOMPARE(v.size(), 69);
        QCOMPARE(v[0].toLongLong(), 0);
        QCOMPARE(v[1].toLongLong(), 0); // no event names: code 0
        QCOMPARE(v[2].toLongLong(), qint64(kClock));
        QCOMPARE(v[3].toLongLong(), 0);
        QCOMPARE(v[4].toLongLong(), 0); // home network
        QCOMPARE(v[6].toLongLong(), 99);
        QCOMPARE(v[7].toLongLong(), 0x01); // receiver box clear
        QCOMPARE(v[8].toLongLong(), qint64(kClock));
        QCOMPARE(v[9].toLongLong(), 22398000);
        QCOMPARE(v[10].toLongLong(), 33270000);
        QCOMPARE(v[11].toLongLong(), 10);
        QCOMPARE(v[12].toDouble(), 0.0);
        QCOMPARE(v[14].toDouble(), 1.0);
        QCOMPARE(v[15].toDouble(), 1.0);
        for (int nBit = 44; nBit <= 51; ++nBit)
            QCOMPARE(v[nBit].toLongLong(), -128);
        QCOMPARE(v[52].toLongLong(), 0);
        QCOMPARE(v[53].toDouble(), -1.0);
        QCOMPARE(v[54].toLongLong(), 0xFFFF);
        QCOMPARE(v[55].toLongLong(), -128);
        QCOMPARE(v[56].toDouble(), -1.0);
        for (int nBit = 57; nBit <= 61; ++nBit)
            QCOMPARE(v[nBit].toLongLong(), 0xFFFF);
        for (int nBit : {62, 63, 64, 68})
            QCOMPARE(v[nBit].toLongLong(), 255);
        QCOMPARE(v[65].toLongLong(), 0);
        QCOMPARE(v[67].toLongLong(), -1); // 0xFFFF in the signed field
        // The run-time text starts with the record number and the code and ends with a CRLF.
        QVERIFY(strText.startsWith("numPage = 0  Code = 0  "));
        QVERIFY(strText.endsWith("\r\n"));
    }

    void conversions_data()
    {
        // Sets one widget, composes under the full mask and compares one field. Latitude and
        // longitude go out at 600000 per unit: 55.6 gives 33360000, and -12.3456789 gives
        // -7407407.3, cut toward zero to -7407407. Altitude goes out in tenths (12.3 gives 123),
        // while speed, run and way stay doubles.
        QTest::addColumn<QString>("widget");
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<int>("bit");
        QTest::addColumn<QVariant>("expected");
        auto row = [](const char* name, const char* widget, QVariant value, int bit, QVariant expected)
        { QTest::addRow("%s", name) << QString(widget) << value << bit << expected; };
        row("lat negative", "doubleSpinBox_Lat", -12.3456789, 9, qint64(-7407407));
        row("lat 90", "doubleSpinBox_Lat", 90.0, 9, qint64(54000000));
        row("lat 55.6", "doubleSpinBox_Lat", 55.6, 9, qint64(33360000));
        // The double product 53997059.99999999 is the whole number the box shows, not one unit less.
        row("lat 89.9951", "doubleSpinBox_Lat", 89.9951, 9, qint64(53997060));
        row("lat -89.9951", "doubleSpinBox_Lat", -89.9951, 9, qint64(-53997060));
        row("lon -180", "doubleSpinBox_Lon", -180.0, 10, qint64(-108000000));
        // 179.9999999 x 600000 is 107999999.94, a real fraction, so it is cut to 107999999.
        row("lon 179.9999999", "doubleSpinBox_Lon", 179.9999999, 10, qint64(107999999));
        row("alt 12.3", "doubleSpinBox_Alt", 12.3, 11, qint64(123));
        row("alt -100", "doubleSpinBox_Alt", -100.0, 11, qint64(-1000));
        row("speed", "doubleSpinBox_Speed", 12.5, 12, 12.5);
        row("course 360", "spinBox_Course", 360, 13, qint64(360));
        row("run negative", "doubleSpinBox_Run", -100.0, 14, -100.0);
        row("way", "doubleSpinBox_Way", 65535.0, 15, 65535.0);
        row("module2", "spinBox_Module2", 255, 5, qint64(255));
        row("motochas", "spinBox_Motochas", 65535, 36, qint64(65535));
        row("power", "spinBox_Power", 65535, 18, qint64(65535));
        row("ain 8", "spinBox_StateU_Ain_8", 1234, 27, qint64(1234));
        row("imp 2", "spinBox_StateIn_Imp2", 40000, 33, qint64(40000));
        row("frequency 1", "spinBox_Frequency1", 20000, 34, qint64(20000));
        row("rs485 5", "spinBox_LevelRS485_5", 555, 41, qint64(555));
        row("rs232", "spinBox_LevelRS232", 232, 43, qint64(232));
        row("engine time", "spinBox_CAN_EngineTime", 429496729, 66, qint64(429496729));
        row("number", "spinBox_NumPage", 65535, 0, qint64(65535));
    }
    void conversions()
    {
        QFETCH(QString, widget);
        QFETCH(QVariant, value);
        QFETCH(int, bit);
        // Both kinds of spin box are tried by name: findChild<QDoubleSpinBox*> finds nothing for a
        // QSpinBox, so integer widgets fall through to spin.
        if (auto* d = m_form->findChild<QDoubleSpinBox*>(widget))
            d->setValue(value.toDouble());
        else
            spin(widget)->setValue(value.toInt());
        const QMap<int, QVariant> v = composeFull();
        QTEST(v.value(bit), "expected");
    }

    // Fields 3, 4, 7 and 28 to 31 pack several widgets into one byte. An In or Out box k sets bit
    // k-1 (box 1 and box 8 give 0x81), SIM 2 sets 0x10 and network index 1 sets 0x40. The gauge
    // byte depends on the satellite count together with its boxes: 32 with the boxes clear gives
    // 0x81, 32 with On and Valid gives 0x82, and On alone at 0 gives 0x00.
    void packedBytes_data()
    {
        QTest::addColumn<QStringList>("checked");
        QTest::addColumn<int>("satellites");
        QTest::addColumn<int>("sim");
        QTest::addColumn<int>("network");
        QTest::addColumn<int>("bit");
        QTest::addColumn<qint64>("expected");
        auto row =
            [](const char* name, QStringList checked, int sats, int sim, int net, int bit, qint64 expected)
        { QTest::addRow("%s", name) << checked << sats << sim << net << bit << expected; };
        row("state test", {"checkBox_State_Test"}, 0, 1, 0, 3, 0x01);
        row("state alarm", {"checkBox_State_Alarm"}, 0, 1, 0, 3, 0x02);
        row("module1 gsm usb", {"checkBox_Module1_GSM", "checkBox_Module1_USB"}, 0, 1, 0, 4, 0x03);
        row("module1 synchro", {"checkBox_Module1_Synchro"}, 0, 1, 0, 4, 0x08);
        row("module1 sim 1", {}, 0, 1, 0, 4, 0x00);
        row("module1 sim 2", {}, 0, 2, 0, 4, 0x10);
        row("module1 reg", {"checkBox_Module1_Reg"}, 0, 1, 0, 4, 0x20);
        row("module1 roaming", {}, 0, 1, 1, 4, 0x40);
        row("module1 engine", {"checkBox_Module1_Engine"}, 0, 1, 0, 4, 0x80);
        row("gauge 32 on valid", {"checkBox_StateNGauge_On", "checkBox_StateNGauge_Valid"}, 32, 1, 0, 7,
            0x82);
        row("gauge 32 boxes clear", {}, 32, 1, 0, 7, 0x81);
        row("gauge on", {"checkBox_StateNGauge_On"}, 0, 1, 0, 7, 0x00);
        row("out1 box 3", {"checkBox_StateOut1_3"}, 0, 1, 0, 30, 0x04);
        row("in1 box 1 and 8", {"checkBox_StateIn1_1", "checkBox_StateIn1_8"}, 0, 1, 0, 28, 0x81);
        row("in2 box 5", {"checkBox_StateIn2_5"}, 0, 1, 0, 29, 0x10);
        row("out2 box 2", {"checkBox_StateOut2_2"}, 0, 1, 0, 31, 0x02);
    }
    void packedBytes()
    {
        QFETCH(QStringList, checked);
        for (const QString& name : checked)
            check(name)->setChecked(true);
        QFETCH(int, satellites);
        spin("spinBox_StateNGauge_Count")->setValue(satellites);
        QFETCH(int, sim);
        spin("spinBox_Module1_SIM")->setValue(sim);
        QFETCH(int, network);
        w<QComboBox>("comboBox_Module1_GSM")->setCurrentIndex(network);
        QFETCH(int, bit);
        QTEST(composeFull().value(bit).toLongLong(), "expected");
    }

    // Several CAN and presence values composed together. A percent fuel level of 100 carries the
    // flag 0x8000, giving 0x8064. The level filter's 500 goes out as 0x01F4. The full run
    // 429496729 comes back as 429496736, the nearest float, because floats step by 32 at that
    // magnitude. TimeTO's 40000 reads back through the signed 16-bit field as -25536. Temp 1 stays
    // at -128, since only Temp 2 was checked.
    void canValues()
    {
        w<QRadioButton>("radioButton_CAN_FuelLevel_Proc")->setChecked(true);
        spin("spinBox_CAN_FuelLevel")->setValue(100);
        spin("spinBox_CAN_LevelFiltr")->setValue(500);
        check("checkBox_CAN_FullRun")->setChecked(true);
        dspin("doubleSpinBox_CAN_FullRun")->setValue(429496729.0);
        check("checkBox_CAN_Temp")->setChecked(true);
        spin("spinBox_CAN_Temp")->setValue(-40);
        check("checkBox_CAN_TimeTO")->setChecked(true);
        spin("spinBox_CAN_TimeTO")->setValue(40000);
        check("checkBox_GSM")->setChecked(true);
        spin("spinBox_LevelGSM")->setValue(31);
        check("checkBox_Temp_2")->setChecked(true);
        spin("spinBox_Temp_2")->setValue(125);
        QMap<int, QVariant> v = composeFull();
        QCOMPARE(v[52].toLongLong(), 0x8064); // percent flag in bit 15
        QCOMPARE(v[65].toLongLong(), 0x01F4); // by volume
        QCOMPARE(v[56].toDouble(), 429496736.0);
        QCOMPARE(v[55].toLongLong(), -40);
        QCOMPARE(v[67].toLongLong(), qint64(qint16(40000)));
        QCOMPARE(v[6].toLongLong(), 31);
        QCOMPARE(v[45].toLongLong(), 125);
        QCOMPARE(v[44].toLongLong(), -128);
    }

    void maskEnabling()
    {
        // Bits count from the most significant bit of byte 0, so E0 selects fields 0, 1 and 2
        // only: the record number, the code and the time label.
        const QByteArray low = QByteArray::fromHex("E00000000000000000");
        m_form->setStructBytes(low.constData(), 9);
        QVERIFY(spin("spinBox_NumPage")->isEnabled());
        QVERIFY(w<QComboBox>("comboBox_Code")->isEnabled());
        QVERIFY(w<QLabel>("label_Time")->isEnabled());
        for (const char* name : {"groupBox_State", "groupBox_Module1", "groupBox_StateNGauge",
                                 "groupBox_StateIn1", "groupBox_StateIn2", "groupBox_StateOut1",
                                 "groupBox_StateOut2", "groupBox_CAN_FuelLevel", "groupBox_CAN_LevelFiltr"})
            QVERIFY2(!w<QGroupBox>(name)->isEnabled(), name);
        for (const char* name : {"frame_Temp_1", "frame_Temp_8", "frame_CAN_FuelConsumption",
                                 "frame_CAN_Speed", "frame_CAN_AxleLoad_3", "frame_CAN_TimeTO"})
            QVERIFY2(!w<QFrame>(name)->isEnabled(), name);
        for (const char* name :
             {"spinBox_Module2", "spinBox_LevelGSM", "spinBox_Power", "spinBox_StateU_Ain_8",
              "spinBox_Motochas", "spinBox_LevelRS232", "spinBox_CAN_EngineTime"})
            QVERIFY2(!spin(name)->isEnabled(), name);
        QVERIFY(!w<QLabel>("label_LastTime")->isEnabled());
        QVERIFY(!dspin("doubleSpinBox_Lat")->isEnabled());
        // The GSM bit takes its check box; labels and the frames of several fields are never disabled.
        QVERIFY(!check("checkBox_GSM")->isEnabled());
        QVERIFY(w<QLabel>("label_CAN_EngineTime")->isEnabled());
        QVERIFY(w<QGroupBox>("groupBox")->isEnabled());
        QVERIFY(w<QLabel>("label_10")->isEnabled());
        // The body follows the same mask.
        QCOMPARE(compose(low).size(), 3);

        m_form->setStructBytes(taru1body::fullMask().constData(), 9);
        for (const char* name : {"groupBox_State", "groupBox_StateOut2", "groupBox_CAN_LevelFiltr"})
            QVERIFY2(w<QGroupBox>(name)->isEnabled(), name);
        QVERIFY(w<QFrame>("frame_CAN_TimeTO")->isEnabled());
        QVERIFY(!spin("spinBox_CAN_TimeTO")->isEnabled()); // still no data inside an enabled frame
        QVERIFY(check("checkBox_CAN_TimeTO")->isEnabled());
        QVERIFY(check("checkBox_GSM")->isEnabled());
        QVERIFY(!spin("spinBox_LevelGSM")->isEnabled()); // still no data beside an enabled check box
        QCOMPARE(spin("spinBox_LevelGSM")->value(), 99);

        // 0x40 in byte 1 is bit 8 + 1 = 9, the latitude field alone.
        const QByteArray lat = QByteArray::fromHex("004000000000000000");
        m_form->setStructBytes(lat.constData(), 9);
        QVERIFY(dspin("doubleSpinBox_Lat")->isEnabled());
        QVERIFY(!dspin("doubleSpinBox_Lon")->isEnabled());

        // A mask of the wrong size keeps the previous one, in the editor and in the record.
        const QByteArray wide(16, char(0xFF));
        // 16 bytes is not the 9 the editor takes, so both the widgets and the composed body keep
        // the latitude-only mask.
        m_form->setStructBytes(wide.constData(), 16);
        QVERIFY(dspin("doubleSpinBox_Lat")->isEnabled());
        QVERIFY(!dspin("doubleSpinBox_Lon")->isEnabled());
        QCOMPARE(compose(lat).size(), 1);
    }

    // Each field bit alone enables exactly its own widget (or container) of the table.
    void maskBitTable_data()
    {
        QTest::addColumn<int>("bit");
        QTest::addColumn<QString>("widget");
        QStringList names = {
            "spinBox_NumPage",     "comboBox_Code",       "label_Time",        "groupBox_State",
            "groupBox_Module1",    "spinBox_Module2",     "checkBox_GSM",      "groupBox_StateNGauge",
            "label_LastTime",      "doubleSpinBox_Lat",   "doubleSpinBox_Lon", "doubleSpinBox_Alt",
            "doubleSpinBox_Speed", "spinBox_Course",      "doubleSpinBox_Run", "doubleSpinBox_Way",
            "spinBox_AllSeconds",  "spinBox_SecondsLast", "spinBox_Power",     "spinBox_Reserv"};
        for (int k = 1; k <= 8; ++k)
            names << QString("spinBox_StateU_Ain_%1").arg(k);
        names << "groupBox_StateIn1"
              << "groupBox_StateIn2"
              << "groupBox_StateOut1"
              << "groupBox_StateOut2"
              << "spinBox_StateIn_Imp1"
              << "spinBox_StateIn_Imp2"
              << "spinBox_Frequency1"
              << "spinBox_Frequency2"
              << "spinBox_Motochas";
        for (int k = 1; k <= 6; ++k)
            names << QString("spinBox_LevelRS485_%1").arg(k);
        names << "spinBox_LevelRS232";
        for (int k = 1; k <= 8; ++k)
            names << QString("frame_Temp_%1").arg(k);
        names << "groupBox_CAN_FuelLevel"
              << "frame_CAN_FuelConsumption"
              << "frame_CAN_EngineTurns"
              << "frame_CAN_Temp"
              << "frame_CAN_FullRun";
        for (int k = 1; k <= 5; ++k)
            names << QString("frame_CAN_AxleLoad_%1").arg(k);
        names << "frame_CAN_PedalAccel"
              << "frame_CAN_PedalStop"
              << "frame_CAN_EngineLoad"
              << "groupBox_CAN_LevelFiltr"
              << "spinBox_CAN_EngineTime"
              << "frame_CAN_TimeTO"
              << "frame_CAN_Speed";
        // One widget or container per field bit, 69 in all, in bit order.
        QCOMPARE(names.size(), 69);
        for (int nBit = 0; nBit < 69; ++nBit)
            QTest::addRow("bit %d %s", nBit, qPrintable(names[nBit])) << nBit << names[nBit];
        m_bitWidgets = names;
    }
    void maskBitTable()
    {
        QFETCH(int, bit);
        QFETCH(QString, widget);
        QByteArray mask(9, '\0');
        // Bit 9, for instance, goes to byte 1 as 0x80 >> 1 = 0x40.
        mask[bit / 8] = char(0x80 >> (bit % 8));
        m_form->setStructBytes(mask.constData(), 9);
        for (const QString& name : m_bitWidgets)
            QVERIFY2(w<QWidget>(name)->isEnabled() == (name == widget), qPrintable(name));
    }

    // Before any mask: the record object's default mask (bits 0, 1, 7 to 13) and the design's states.
    void defaultMask()
    {
        // C1 selects bits 0, 1 and 7, and FC bits 8 to 13, which is the default mask described
        // above.
        const QMap<int, QVariant> v = compose(QByteArray::fromHex("C1FC00000000000000"));
        QCOMPARE(v.keys(), (QList<int>{0, 1, 7, 8, 9, 10, 11, 12, 13}));
        QVERIFY(w<QGroupBox>("groupBox_State")->isEnabled());
        // After a wrong-size mask the default applies to the widgets as well. State (bit 3) and
        // Power (bit 18) fall outside it, while Lat (bit 9) lies inside.
        m_form->setStructBytes("x", 1); // wrong size: the default copy is applied
        QVERIFY(!w<QGroupBox>("groupBox_State")->isEnabled());
        QVERIFY(dspin("doubleSpinBox_Lat")->isEnabled());
        QVERIFY(!spin("spinBox_Power")->isEnabled());
    }

    // getCurTMI sends 0xFFFF as its record number and leaves the counter at 7, and its full-mask
    // body is 146 bytes long. getArrTMI(2) starts at the counter plus 2, giving 9. confirmNumPage
    // only advances when given the current number: 6 is ignored, 7 moves to 8. addNumPage adds to
    // the counter, and confirmCurTMI leaves it alone.
    void recordNumbers()
    {
        uchar aBuf[512] = {};
        int nLen = 0;
        spin("spinBox_NumPage")->setValue(7);
        m_form->setStructBytes(taru1body::fullMask().constData(), 9);
        m_form->getCurTMI(aBuf, &nLen);
        QCOMPARE(nLen, 146);
        QCOMPARE(taru1body::decode(QByteArray((char*)aBuf, nLen), taru1body::fullMask())[0].toLongLong(),
                 0xFFFF);
        QCOMPARE(m_form->getNumPage(), 7);
        m_form->getArrTMI(2, aBuf, &nLen);
        QCOMPARE(taru1body::decode(QByteArray((char*)aBuf, nLen), taru1body::fullMask())[0].toLongLong(), 9);

        m_form->confirmNumPage(6);
        QCOMPARE(m_form->getNumPage(), 7);
        m_form->confirmNumPage(7);
        QCOMPARE(m_form->getNumPage(), 8);
        m_form->addNumPage(3);
        QCOMPARE(m_form->getNumPage(), 11);
        m_form->confirmCurTMI();
        QCOMPARE(m_form->getNumPage(), 11);

        // At 65535 the counter no longer grows with addNumPage, yet getArrTMI's record still
        // decodes as 65535 + 2 = 65537.
        spin("spinBox_NumPage")->setValue(65535);
        m_form->confirmNumPage(65535);
        QCOMPARE(m_form->getNumPage(), 65535);
        m_form->addNumPage(200);
        QCOMPARE(m_form->getNumPage(), 65535);
        m_form->getArrTMI(2, aBuf, &nLen);
        QCOMPARE(taru1body::decode(QByteArray((char*)aBuf, nLen), taru1body::fullMask())[0].toLongLong(),
                 65537);
    }

    // Without a main window commands change their widgets, pick their events by the decimal name,
    // and send nothing.
    void commandsWithoutMainWindow()
    {
        // Events are chosen by the decimal form of their code. Input 3 on picks 0xB013 (index 1).
        // Input 3 off asks for 0xB003, which has no name, so the index becomes -1. Index 3 is the
        // name "0", chosen by code 0.
        m_form->setEventList({"A", QString::number(0xB013), QString::number(0xA212), "0"});
        QCOMPARE(w<QComboBox>("comboBox_Code")->currentIndex(), 0);
        m_form->setStateIn(3, true);
        QVERIFY(check("checkBox_StateIn1_3")->isChecked());
        QCOMPARE(w<QComboBox>("comboBox_Code")->currentIndex(), 1);
        m_form->setStateIn(3, false);
        QVERIFY(!check("checkBox_StateIn1_3")->isChecked());
        QCOMPARE(w<QComboBox>("comboBox_Code")->currentIndex(), -1); // no name for 0xB003
        m_form->setStateOut(2, true);
        QVERIFY(check("checkBox_StateOut1_2")->isChecked());
        m_form->setStateOut(5, true); // no box; code 0
        QCOMPARE(w<QComboBox>("comboBox_Code")->currentIndex(), 3);
        m_form->setStateIn(9, true);
        QCOMPARE(w<QComboBox>("comboBox_Code")->currentIndex(), 3);
        // Mileage is chosen by 0xA212 (index 2). It is clamped to the run box's range: 70000 and
        // NaN give 65535, and -infinity gives -100.
        m_form->setMileage(1234.5f);
        QCOMPARE(dspin("doubleSpinBox_Run")->value(), 1234.5);
        QCOMPARE(w<QComboBox>("comboBox_Code")->currentIndex(), 2);
        m_form->setMileage(70000.0f);
        QCOMPARE(dspin("doubleSpinBox_Run")->value(), 65535.0);
        m_form->setMileage(std::numeric_limits<float>::quiet_NaN());
        QCOMPARE(dspin("doubleSpinBox_Run")->value(), 65535.0);
        m_form->setMileage(-std::numeric_limits<float>::infinity());
        QCOMPARE(dspin("doubleSpinBox_Run")->value(), -100.0);
        // An event send uses one record number even without a main window, so the counter goes 7,
        // 8, 9, while sendCurTMI leaves it as it is.
        spin("spinBox_NumPage")->setValue(7);
        m_form->sendEventRcs(false);
        QCOMPARE(m_form->getNumPage(), 8);
        m_form->sendEventRfu(true); // no main window: nothing to stop
        QCOMPARE(m_form->getNumPage(), 9);
        m_form->sendCurTMI();
        QCOMPARE(m_form->getNumPage(), 9);
        // The record's code without the main window is 0.
        QCOMPARE(composeFull()[1].toLongLong(), 0);
    }

    void eventList()
    {
        // A new list selects its first entry; an empty list leaves nothing selected, and the
        // record's code is then 0.
        auto* code = w<QComboBox>("comboBox_Code");
        m_form->setEventList({"A", "B", "C"});
        QCOMPARE(code->count(), 3);
        QCOMPARE(code->currentText(), QString("A"));
        m_form->setEventList({});
        QCOMPARE(code->count(), 0);
        QCOMPARE(composeFull()[1].toLongLong(), 0);
    }

    // No translator is loaded here, so the run-time texts show their keys with their numbers and
    // suffixes. Fixed texts such as "RS-232" and "In1" appear as they are.
    void runTimeTextsShowKeysWithoutTranslation()
    {
        QCOMPARE(w<QLabel>("label_NumPage")->text(), QString("emul_224"));
        QCOMPARE(w<QGroupBox>("groupBox_Module1")->title(), QString("emul_058 1"));
        QCOMPARE(w<QLabel>("label_19")->text(), QString("emul_259 1 (AIn1)"));
        QCOMPARE(dspin("doubleSpinBox_Alt")->suffix(), QString(" const_006"));
        QCOMPARE(spin("spinBox_CAN_AxleLoad_5")->suffix(), QString(" const_014"));
        QCOMPARE(check("checkBox_Temp_1")->text(), QString("emul_265 1"));
        QCOMPARE(w<QTabWidget>("tabWidget")->tabText(2), QString("emul_464"));
        QCOMPARE(w<QGroupBox>("groupBox_10")->title(), QString("RS-232"));
        QCOMPARE(w<QGroupBox>("groupBox_11")->title(), QString("RS-485"));
        QCOMPARE(w<QLabel>("label_28")->text(), QString("In1"));
        QCOMPARE(w<QLabel>("label_62")->text(), QString::fromUtf8("\u041e8"));
        QVERIFY(spin("spinBox_CAN_PedalAccel")->suffix().isEmpty());

        // Two retranslate calls in a row must rebuild the network box without doubling its two
        // entries or losing the chosen index 1, which still composes as 0x40 in field 4.
        auto* net = w<QComboBox>("comboBox_Module1_GSM");
        QCOMPARE(net->count(), 2);
        QCOMPARE(net->itemText(1), QString("emul_241"));
        net->setCurrentIndex(1);
        m_form->retranslate();
        m_form->retranslate();
        QCOMPARE(net->count(), 2);
        QCOMPARE(net->currentIndex(), 1); // the choice survives a language switch
        QCOMPARE(composeFull()[4].toLongLong(), 0x40);
    }
};

// Builds a widget application, which the form's widgets need.
QTEST_MAIN(tst_FormTmiTaru1)
#include "tst_formtmitaru1.moc"
