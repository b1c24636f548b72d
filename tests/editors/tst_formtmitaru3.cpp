// The TARU 3 value editor on its own (no main window): the start state, the value-present switches,
// the widgets each field bit enables, extended records, record numbers, commands and run-time texts.
#include "digitentry.h"
#include "formwidgets.h"
#include "qor_formtmitaru3.h"
#include "tmiclock.h"

#include <QtTest>
#include <QtWidgets>

#include <cstring>
#include <limits>
#include <memory>

namespace
{
const quint32 kClock = 1700000000;
// The size of a record when every field bit is set. It sizes the buffers that receive whole
// records.
constexpr int kFullRecord = 734;

QByteArray fullMask()
{
    // 32 bytes give 256 bits for 255 fields. Bits run from the top bit of byte 0, so bit 255 is
    // the lowest bit of byte 31.
    QByteArray mask(32, char(0xFF));
    mask[31] = char(0xFE); // bit 255 belongs to no field
    return mask;
}

// Little-endian reads at the record offsets (under the full mask every field is at its own offset).
quint32 u32At(const QByteArray& b, int at)
{
    quint32 n = 0;
    std::memcpy(&n, b.constData() + at, 4);
    return n;
}
int u16At(const QByteArray& b, int at)
{
    // The two bytes are assembled low byte first.
    return quint8(b[at]) | (quint8(b[at + 1]) << 8);
}
float floatAt(const QByteArray& b, int at)
{
    float f = 0;
    std::memcpy(&f, b.constData() + at, 4);
    return f;
}

// The widget (or container) of each field bit, in bit order.
QStringList maskTargets()
{
    // Lists the pattern filled with each number from from to to inclusive; for example ("x_%1", 1,
    // 3) gives x_1, x_2, x_3.
    auto run = [](const char* pattern, int from, int to)
    {
        QStringList list;
        for (int n = from; n <= to; ++n)
            list << QString(pattern).arg(n);
        return list;
    };
    // Bits 0 to 19 each enable one widget. Bit 6 is the GSM check box.
    QStringList t = {
        "spinBox_NumPage",     "comboBox_Code",       "label_Time",        "groupBox_State",
        "groupBox_Module1",    "groupBox_Module2",    "checkBox_GSM",      "groupBox_StateNGauge",
        "label_LastTime",      "doubleSpinBox_Lat",   "doubleSpinBox_Lon", "doubleSpinBox_Alt",
        "doubleSpinBox_Speed", "spinBox_Course",      "doubleSpinBox_Run", "doubleSpinBox_Way",
        "spinBox_AllSeconds",  "spinBox_SecondsLast", "spinBox_Power",     "spinBox_Reserv"};
    // Bits 20 to 27 are the eight analog inputs. Bit 52 is the CAN fuel level, and bit 68 closes
    // this run with the CAN speed.
    t << run("spinBox_StateU_Ain_%1", 1, 8) << "groupBox_StateIn1"
      << "groupBox_StateIn2"
      << "groupBox_StateOut1"
      << "groupBox_StateOut2" << run("spinBox_StateIn_Imp_%1", 1, 2) << run("spinBox_Frequency_%1", 1, 2)
      << "spinBox_Motochas" << run("spinBox_RS485_Level_%1", 1, 6) << "spinBox_RS232_Level"
      << run("frame_Temp_%1", 1, 8) << "groupBox_CAN_FuelLevel"
      << "frame_CAN_FuelConsumption"
      << "frame_CAN_EngineTurns"
      << "frame_CAN_Temp"
      << "frame_CAN_FullRun" << run("frame_CAN_AxleLoad_%1", 1, 5) << "frame_CAN_PedalAccel"
      << "frame_CAN_PedalStop"
      << "frame_CAN_EngineLoad"
      << "groupBox_CAN_LevelFiltr"
      << "spinBox_CAN_EngineTime"
      << "frame_CAN_TimeTO"
      << "frame_CAN_Speed";
    // Bit 69 opens this run. Bit 95 is the 7–14 tyre frame, which maskEdgeCases sets alone.
    t << "groupBox_ExParam"
      << "frame_DOP"
      << "frame_NaviState"
      << "frame_NaviLatLon"
      << "doubleSpinBox_NaviAlt"
      << "spinBox_NaviCourse"
      << "doubleSpinBox_NaviSpeed"
      << "groupBox_LBS" << run("spinBox_RS485_Temp_%1", 1, 6) << run("frame_RS485_%1", 7, 16)
      << "frame_Tires_1_2"
      << "frame_Tires_3_6"
      << "frame_Tires_7_14"
      << "frame_Tires_15_30"
      << "frame_TahoState"
      << "comboBox_TahoMode"
      << "frame_TahoFlags"
      << "spinBox_TahoSpeed"
      << "doubleSpinBox_TahoOdometr"
      << "label_TahoTime_Value"
      << "comboBox_DispCur"
      << "frame_DispLastIndex"
      << "frame_AccelDelta"
      << "frame_AccelLinear"
      << "frame_AccelModule"
      << "frame_AccelAngular";
    // Passenger frames come in pairs (1_2, 3_4 up to 15_16), eight bits in all.
    for (int k = 1; k <= 15; k += 2)
        t << QString("frame_Passager_%1_%2").arg(k).arg(k + 1);
    t << "frame_AinfState"
      << "spinBox_AinfGeozoneID"
      << "spinBox_AinfStopID"
      << "spinBox_AinfRouteID"
      << "groupBox_Camera";
    t << "groupBox_State_2"
      << "groupBox_Module3"
      << "groupBox_StateCnct"
      << "groupBox_StateIn3" << run("spinBox_StateIn_Imp_%1", 3, 8) << run("spinBox_Frequency_%1", 3, 8)
      << "groupBox_VAccelState"
      << "frame_VAccelVertical"
      << "frame_VAccelLine"
      << "groupBox_VAccelAxels"
      << "frame_EcoDrivingAccelMax"
      << "frame_EcoDrivingSpeedMax"
      << "groupBox_EcoDrivingSpeedState"
      << "frame_EcoDrivingAccels" << run("spinBox_RS485_Freq_%1", 1, 16)
      << run("doubleSpinBox_HP_Temp_%1", 1, 4) << run("doubleSpinBox_HP_Humidity_%1", 1, 4)
      << "frame_FfsState"
      << "frame_FfsError"
      << "frame_FfsFuel"
      << "frame_FfsFuelTrip"
      << "frame_FfsSpeed"
      << "frame_FfsSubmisVolume"
      << "frame_FfsSubmisSpeed"
      << "frame_FfsSubmisTemp"
      << "frame_FfsReversVolume"
      << "frame_FfsReversSpeed"
      << "frame_FfsReversTemp"
      << "groupBox_RefrState" << run("doubleSpinBox_RefrTemp_%1", 1, 3)
      << run("doubleSpinBox_RefrSetTemp_%1", 1, 3) << "frame_RefrTempAir"
      << "frame_RefrTempWater"
      << "frame_RefrTension"
      << "frame_RefrIntensity"
      << "frame_RefrPowerEngine"
      << "frame_RefrPowerNetwork"
      << "frame_RefrError_Count_1"
      << "frame_RefrError_2_3"
      << "frame_RefrErrorCode_4_6"
      << "groupBox_RefrEngine"
      << "frame_RefrCompressor"
      << "groupBox_GeoZone"
      << "groupBox_CAN3State"
      << "groupBox_CAN3Event"
      << "groupBox_CAN3Crash"
      << "groupBox_CAN3Failure"
      << "frame_MotochasLoadOn"
      << "frame_MotochasLoadOff" << run("frame_User_1Byte_%1", 1, 16) << run("frame_User_2Byte_%1", 1, 15)
      << run("frame_User_4Byte_%1", 1, 15) << run("frame_User_8Byte_%1", 1, 3);
    // maskBitTable_data requires exactly 255 names, one per bit, in this order.
    return t;
}

// Filled only while collectWarnings is the installed handler. Any Qt warning during construction
// makes everyNamedWidgetExists fail.
QStringList g_warnings;
void collectWarnings(QtMsgType type, const QMessageLogContext&, const QString& msg)
{
    if (type == QtWarningMsg)
        g_warnings << msg;
}

} // namespace

// FormWidgets supplies m_form and the lookups by object name (w, spin, dspin, check) used
// throughout.
class tst_FormTmiTaru3 : public QObject, public FormWidgets<QOR_FormTmiTaru3>
{
    Q_OBJECT

private:
    QByteArray record()
    {
        // A full-mask record is the largest getTMI writes, so this buffer fits any mask. Only the
        // reported length is kept.
        uchar aBuf[kFullRecord] = {};
        int nLen = 0;
        m_form->getTMI(aBuf, &nLen);
        return QByteArray(reinterpret_cast<char*>(aBuf), nLen);
    }
    QByteArray extRecord(QString* pText = nullptr, int nIndex = -1)
    {
        // 69 bytes is the fixed part plus both dynamic items. Only nLen bytes are returned.
        uchar aBuf[69 + 8] = {};
        int nLen = 0;
        const QString text =
            nIndex < 0 ? m_form->getExtTMI(aBuf, &nLen) : m_form->getArrExtTMI(nIndex, aBuf, &nLen);
        if (pText)
            *pText = text;
        return QByteArray(reinterpret_cast<char*>(aBuf), nLen);
    }
    // A mask of the wrong size is not applied, as maskEdgeCases and defaultMask show.
    void setMask(const QByteArray& mask) { m_form->setStructBytes(mask.constData(), mask.size()); }

private slots:
    void initTestCase()
    {
        setTmiClock([] { return kClock; });
    }
    void cleanupTestCase() { setTmiClock({}); }
    void init()
    {
        // The rows of the bit table share one editor: each applies a whole mask.
        if (!m_form || qstrcmp(QTest::currentTestFunction(), "maskBitTable") != 0)
            m_form.reset(new QOR_FormTmiTaru3(nullptr));
    }
    void cleanup()
    {
        // The shared editor survives between maskBitTable rows and is replaced by the next other
        // test's init.
        if (qstrcmp(QTest::currentTestFunction(), "maskBitTable") != 0)
            m_form.reset();
    }

    // Every widget the editor addresses by name is in the form.
    void everyNamedWidgetExists()
    {
        g_warnings.clear();
        // The handler is installed only around the constructor, and the previous one is restored
        // before the comparison so test failures still print.
        const QtMessageHandler previous = qInstallMessageHandler(collectWarnings);
        QOR_FormTmiTaru3 form(nullptr);
        qInstallMessageHandler(previous);
        QCOMPARE(g_warnings, QStringList());
    }

    void slotsInOrder()
    {
        const QStringList names = ownMethods();
        // ownMethods lists the slots in declaration order: 81 of them, with names checked at fixed
        // positions.
        QCOMPARE(names.size(), 81);
        QCOMPARE(names[0], QString("slot_stateChanged_GSM(int)"));
        QCOMPARE(names[9], QString("slot_toggled_CAN_FuelLevel(bool)"));
        QCOMPARE(names[10], QString("slot_toggled_CAN_LevelFiltr(bool)"));
        QCOMPARE(names[19], QString("slot_stateChanged_Temp(int)"));
        QCOMPARE(names[32], QString("slot_stateChanged_TiresSensor_Num_1(int)"));
        QCOMPARE(names[62], QString("slot_stateChanged_Passager_1(int)"));
        QCOMPARE(names[78], QString("slot_stateChanged_DispLastIndex(int)"));
        QCOMPARE(names.last(), QString("slot_stateChanged_CardDriver(int)"));
    }

    void startState()
    {
        // A check box that is clear means the value is absent. The box then holds its marker (99
        // for GSM, −128 for temperatures) and is disabled.
        QCOMPARE(spin("spinBox_LevelGSM")->value(), 99);
        QCOMPARE(spin("spinBox_LevelGSM")->maximum(), 99);
        QVERIFY(!spin("spinBox_LevelGSM")->isEnabled());
        for (int k = 1; k <= 8; ++k)
        {
            QSpinBox* t = spin(QString("spinBox_Temp_%1").arg(k));
            QCOMPARE(t->minimum(), -128);
            QCOMPARE(t->maximum(), 125);
            QCOMPARE(t->value(), -128);
            QVERIFY(!t->isEnabled());
        }
        const QList<QPair<QString, int>> markers = {
            {"spinBox_CAN_Speed", 255},        {"spinBox_CAN_AxleLoad_1", 65535},
            {"spinBox_CAN_AxleLoad_5", 65535}, {"spinBox_CAN_EngineTurns", 65535},
            {"spinBox_CAN_TimeTO", 65535},     {"spinBox_CAN_Temp", -128},
            {"spinBox_CAN_PedalAccel", 255},   {"spinBox_CAN_PedalStop", 255},
            {"spinBox_CAN_EngineLoad", 255},   {"spinBox_Passager_1", 255},
            {"spinBox_Passager_16", 255},      {"spinBox_DispLastIndex", -1}};
        for (const auto& m : markers)
        {
            QCOMPARE(spin(m.first)->value(), m.second);
            QVERIFY2(!spin(m.first)->isEnabled(), qPrintable(m.first));
        }
        for (const char* name : {"spinBox_CAN_PedalAccel", "spinBox_CAN_PedalStop", "spinBox_CAN_EngineLoad"})
        {
            QCOMPARE(spin(name)->maximum(), 255);
            QVERIFY(spin(name)->suffix().isEmpty());
        }
        for (const char* name : {"doubleSpinBox_CAN_FuelConsumption", "doubleSpinBox_CAN_FullRun"})
        {
            QCOMPARE(dspin(name)->value(), -1.0);
            QVERIFY(!dspin(name)->isEnabled());
        }
        QCOMPARE(dspin("doubleSpinBoxl_AccelDelta")->value(), 655.35);
        QCOMPARE(dspin("doubleSpinBoxl_AccelDelta")->maximum(), 655.35);
        for (const char* name : {"doubleSpinBox_AccelLinearX", "doubleSpinBox_AccelLinearY",
                                 "doubleSpinBox_AccelLinearZ", "doubleSpinBox_AccelModule",
                                 "doubleSpinBox_AccelAngularPlus", "doubleSpinBox_AccelAngularMinus"})
        {
            QCOMPARE(dspin(name)->value(), -32768.0);
            QCOMPARE(dspin(name)->minimum(), -32768.0);
            QVERIFY(!dspin(name)->isEnabled());
        }
        QCOMPARE(spin("spinBox_Passager_3")->maximum(), 255);
        QCOMPARE(spin("spinBox_DispLastIndex")->minimum(), -1);
        for (int k = 1; k <= 30; ++k)
        {
            QCOMPARE(spin(QString("spinBoxTires_Num_%1").arg(k))->value(), 0);
            QCOMPARE(dspin(QString("doubleSpinBox_Tires_Pres_%1").arg(k))->value(), 0.0);
            QCOMPARE(spin(QString("spinBox_Tires_Temp_%1").arg(k))->value(), -128);
            QCOMPARE(spin(QString("spinBox_Tires_Temp_%1").arg(k))->minimum(), -128);
            QVERIFY(!w<QFrame>(QString("frame_Tires_%1").arg(k))->isEnabled());
            QVERIFY(check(QString("checkBox_TiresSensor_Num_%1").arg(k))->isEnabled());
        }
        for (const char* name : {"lineEdit_TM", "lineEdit_CardDriver"})
        {
            QVERIFY(!w<QLineEdit>(name)->isEnabled());
            QVERIFY(w<QLineEdit>(name)->text().isEmpty());
        }
        // Levels by volume stop where ten times the level still leaves the percent flag clear.
        for (const char* name : {"spinBox_CAN_FuelLevel", "spinBox_CAN_LevelFiltr"})
        {
            QVERIFY(spin(name)->isEnabled());
            QCOMPARE(spin(name)->maximum(), 3276);
            QCOMPARE(spin(name)->value(), 0);
            QVERIFY(spin(name)->suffix().isEmpty());
        }
        QVERIFY(w<QRadioButton>("radioButton_CAN_FuelLevel_Level")->isChecked());
        QVERIFY(w<QRadioButton>("radioButton_CAN_LevelFiltr_Level")->isChecked());
        // Every check box starts clear, so every switched value starts absent.
        for (QCheckBox* box : m_form->findChildren<QCheckBox*>())
            QVERIFY2(!box->isChecked(), qPrintable(box->objectName()));
    }

    // Each switch: present gives its bound, 0 and an enabled box; absent the marker, disabled.
    void switches_data()
    {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("bound"); // "min", "max" or ""
        // presentBound is the bound while the check box is set; absentBound is the same bound
        // while clear. Which bound is compared depends on the bound column.
        QTest::addColumn<double>("presentBound");
        QTest::addColumn<double>("absentBound");
        QTest::addColumn<double>("marker");
        QTest::addColumn<QString>("suffix");
        auto row = [](const QString& box, const QString& value, const char* bound, double presentBound,
                      double absentBound, double marker, const char* suffix = "")
        {
            QTest::addRow("%s", qPrintable(box))
                << box << value << QString(bound) << presentBound << absentBound << marker << QString(suffix);
        };
        // GSM present tops out at 31 and absent shows 99. Temperatures present go down to −55 and
        // absent show −128.
        row("checkBox_GSM", "spinBox_LevelGSM", "max", 31, 99, 99);
        for (int k = 1; k <= 8; ++k)
            row(QString("checkBox_Temp_%1").arg(k), QString("spinBox_Temp_%1").arg(k), "min", -55, -128,
                -128);
        row("checkBox_CAN_FuelConsumption", "doubleSpinBox_CAN_FuelConsumption", "", 0, 0, -1.0);
        row("checkBox_CAN_FullRun", "doubleSpinBox_CAN_FullRun", "", 0, 0, -1.0);
        row("checkBox_CAN_Speed", "spinBox_CAN_Speed", "", 0, 0, 255);
        for (int k = 1; k <= 5; ++k)
            row(QString("checkBox_CAN_AxleLoad_%1").arg(k), QString("spinBox_CAN_AxleLoad_%1").arg(k), "", 0,
                0, 65535);
        row("checkBox_CAN_Temp", "spinBox_CAN_Temp", "", 0, 0, -128);
        row("checkBox_CAN_EngineTurns", "spinBox_CAN_EngineTurns", "", 0, 0, 65535);
        // The pedal and load values are percents only while present: maximum 100 and the "  %"
        // suffix. Absent, they are a plain 255 with no suffix.
        row("checkBox_CAN_PedalAccel", "spinBox_CAN_PedalAccel", "max", 100, 255, 255, "  %");
        row("checkBox_CAN_PedalStop", "spinBox_CAN_PedalStop", "max", 100, 255, 255, "  %");
        row("checkBox_CAN_EngineLoad", "spinBox_CAN_EngineLoad", "max", 100, 255, 255, "  %");
        row("checkBox_CAN_TimeTO", "spinBox_CAN_TimeTO", "", 0, 0, 65535);
        // The time increment present stops one step below its marker, at 655.34, so the marker
        // cannot be entered as a value.
        row("checkBox_AccelDelta", "doubleSpinBoxl_AccelDelta", "max", 655.34, 655.35, 655.35);
        for (const char* axis : {"LinearX", "LinearY", "LinearZ", "AngularPlus", "AngularMinus"})
            row(QString("checkBox_Accel%1").arg(axis), QString("doubleSpinBox_Accel%1").arg(axis), "min",
                -24.0, -32768.0, -32768.0);
        // The module is unsigned in the record: present, it cannot go below 0.
        row("checkBox_AccelModule", "doubleSpinBox_AccelModule", "min", 0.0, -32768.0, -32768.0);
        for (int k = 1; k <= 16; ++k)
            row(QString("checkBox_Passager_%1").arg(k), QString("spinBox_Passager_%1").arg(k), "max", 254,
                255, 255);
        row("checkBox_DispLastIndex", "spinBox_DispLastIndex", "min", 0, -1, -1);
    }
    void switches()
    {
        QFETCH(QString, box);
        QFETCH(QString, value);
        QFETCH(QString, bound);
        QFETCH(double, presentBound);
        QFETCH(double, absentBound);
        QFETCH(double, marker);
        QFETCH(QString, suffix);
        QAbstractSpinBox* p = w<QAbstractSpinBox>(value);
        // Reads the value and range from whichever of the two spin box types the field uses, so
        // one loop serves both.
        auto state = [&](double* pMin, double* pMax) -> double
        {
            if (auto* s = qobject_cast<QSpinBox*>(p))
            {
                *pMin = s->minimum();
                *pMax = s->maximum();
                return s->value();
            }
            auto* d = qobject_cast<QDoubleSpinBox*>(p);
            *pMin = d->minimum();
            *pMax = d->maximum();
            return d->value();
        };
        auto suffixOf = [&]
        {
            if (auto* s = qobject_cast<QSpinBox*>(p))
                return s->suffix();
            return qobject_cast<QDoubleSpinBox*>(p)->suffix();
        };
        double dMin = 0, dMax = 0;
        // Two rounds show that a switch works again after returning to absent, not only the first
        // time.
        for (int round = 0; round < 2; ++round)
        {
            check(box)->setChecked(true);
            // Setting a value present always resets it to 0, whatever the marker was.
            QCOMPARE(state(&dMin, &dMax), 0.0);
            QVERIFY(p->isEnabled());
            if (bound == "min")
                QCOMPARE(dMin, presentBound);
            if (bound == "max")
                QCOMPARE(dMax, presentBound);
            if (!suffix.isEmpty())
                QCOMPARE(suffixOf(), suffix);

            check(box)->setChecked(false);
            QCOMPARE(state(&dMin, &dMax), marker);
            QVERIFY(!p->isEnabled());
            if (bound == "min")
                QCOMPARE(dMin, absentBound);
            if (bound == "max")
                QCOMPARE(dMax, absentBound);
            if (!suffix.isEmpty())
                QVERIFY(suffixOf().isEmpty());
        }
        // A partially checked box counts as present.
        check(box)->setTristate(true);
        check(box)->setCheckState(Qt::PartiallyChecked);
        QVERIFY(p->isEnabled());
        QCOMPARE(state(&dMin, &dMax), 0.0);
    }

    void tyreAndEditSwitches()
    {
        // A count typed before the switch is ticked is reset to 0 when it is ticked.
        spin("spinBoxTires_Num_7")->setValue(5);
        check("checkBox_TiresSensor_Num_7")->setChecked(true);
        QVERIFY(w<QFrame>("frame_Tires_7")->isEnabled());
        QCOMPARE(spin("spinBoxTires_Num_7")->value(), 0);
        // A present tyre temperature ranges from −55 to 125 and starts at 0. Absent, it returns to
        // −128 with count and pressure 0.
        QCOMPARE(spin("spinBox_Tires_Temp_7")->minimum(), -55);
        QCOMPARE(spin("spinBox_Tires_Temp_7")->maximum(), 125);
        QCOMPARE(spin("spinBox_Tires_Temp_7")->value(), 0);
        spin("spinBoxTires_Num_7")->setValue(9);
        dspin("doubleSpinBox_Tires_Pres_7")->setValue(8.5);
        spin("spinBox_Tires_Temp_7")->setValue(40);
        check("checkBox_TiresSensor_Num_7")->setChecked(false);
        QVERIFY(!w<QFrame>("frame_Tires_7")->isEnabled());
        QCOMPARE(spin("spinBoxTires_Num_7")->value(), 0);
        QCOMPARE(dspin("doubleSpinBox_Tires_Pres_7")->value(), 0.0);
        QCOMPARE(spin("spinBox_Tires_Temp_7")->value(), -128);
        QVERIFY(!w<QFrame>("frame_Tires_8")->isEnabled()); // its neighbour is untouched

        w<QLineEdit>("lineEdit_TM")->setText("123");
        check("checkBox_TM")->setChecked(true);
        QVERIFY(w<QLineEdit>("lineEdit_TM")->isEnabled());
        check("checkBox_TM")->setChecked(false);
        QVERIFY(!w<QLineEdit>("lineEdit_TM")->isEnabled());
        // Turning the TM key off only disables it; the typed text stays for the next time it is
        // ticked.
        QCOMPARE(w<QLineEdit>("lineEdit_TM")->text(), QString("123"));
        check("checkBox_CardDriver")->setChecked(true);
        QVERIFY(w<QLineEdit>("lineEdit_CardDriver")->isEnabled());
    }

    void levelUnits_data()
    {
        QTest::addColumn<QString>("level");
        QTest::addColumn<QString>("percent");
        QTest::addColumn<QString>("volume");
        QTest::addRow("fuel") << "spinBox_CAN_FuelLevel"
                              << "radioButton_CAN_FuelLevel_Proc"
                              << "radioButton_CAN_FuelLevel_Level";
        QTest::addRow("filter") << "spinBox_CAN_LevelFiltr"
                                << "radioButton_CAN_LevelFiltr_Proc"
                                << "radioButton_CAN_LevelFiltr_Level";
    }
    void levelUnits()
    {
        QFETCH(QString, level);
        QFETCH(QString, percent);
        QFETCH(QString, volume);
        // In volume units the level stops at 3276, so 7000 is clamped.
        spin(level)->setValue(7000);
        QCOMPARE(spin(level)->value(), 3276);
        spin(level)->setValue(500);
        // Switching to percent clamps 500 to 100. Switching back to volume keeps the 100 and
        // removes the suffix.
        w<QRadioButton>(percent)->setChecked(true);
        QCOMPARE(spin(level)->maximum(), 100);
        QCOMPARE(spin(level)->value(), 100);
        QCOMPARE(spin(level)->suffix(), QString("  %"));
        w<QRadioButton>(volume)->setChecked(true);
        QCOMPARE(spin(level)->maximum(), 3276);
        QCOMPARE(spin(level)->value(), 100);
        QVERIFY(spin(level)->suffix().isEmpty());
        QVERIFY(spin(level)->isEnabled());
    }

    // Each field bit alone enables exactly its own targets.
    void maskBitTable_data()
    {
        QTest::addColumn<int>("bit");
        const QStringList targets = maskTargets();
        // Exactly one row per field bit, 0 to 254. Bit 255 has no target.
        QCOMPARE(targets.size(), 255);
        for (int nBit = 0; nBit < 255; ++nBit)
            QTest::addRow("bit %d %s", nBit, qPrintable(targets[nBit])) << nBit;
    }
    void maskBitTable()
    {
        QFETCH(int, bit);
        const QStringList targets = maskTargets();
        QByteArray mask(32, '\0');
        // Bit n is in byte n / 8, counted from the top bit. For example, bit 95 is byte 11 with
        // 0x80 >> 7 = 0x01.
        mask[bit / 8] = char(0x80 >> (bit % 8));
        setMask(mask);
        // With a single bit set, only the target at that index is enabled.
        for (int i = 0; i < targets.size(); ++i)
            QVERIFY2(w<QWidget>(targets[i])->isEnabled() == (i == bit), qPrintable(targets[i]));
        // Even when bit 6 enables the GSM check box, the level stays disabled until the box is
        // ticked.
        QVERIFY(!spin("spinBox_LevelGSM")->isEnabled()); // its check box is clear
        // Widgets outside the table keep their state.
        QVERIFY(check("checkBox_TM")->isEnabled());
        QVERIFY(w<QGroupBox>("groupBox_Dynamic")->isEnabled());
        QVERIFY(w<QLabel>("label_NumPage")->isEnabled());
    }

    void maskEdgeCases()
    {
        // With an empty mask every field target is disabled.
        setMask(QByteArray(32, '\0'));
        for (const QString& name : maskTargets())
            QVERIFY2(!w<QWidget>(name)->isEnabled(), qPrintable(name));
        // Nothing but the extended record's items stays usable.
        for (QWidget* p : m_form->findChildren<QWidget*>())
        {
            const bool bInput = qobject_cast<QAbstractButton*>(p) || qobject_cast<QAbstractSpinBox*>(p) ||
                                qobject_cast<QComboBox*>(p) || qobject_cast<QLineEdit*>(p);
            // Only input widgets with a named field count. The skipped names starting with "qt_"
            // are Qt's own inner children, such as a spin box's line edit.
            if (!bInput || !p->objectName().contains('_') || p->objectName().startsWith("qt_"))
                continue;
            const bool bDynamic =
                p->objectName() == "checkBox_TM" || p->objectName() == "checkBox_CardDriver" ||
                p->objectName() == "lineEdit_TM" || p->objectName() == "lineEdit_CardDriver";
            if (!bDynamic)
                QVERIFY2(!p->isEnabledTo(m_form.get()), qPrintable(p->objectName()));
        }

        setMask(fullMask());
        for (const QString& name : maskTargets())
            QVERIFY2(w<QWidget>(name)->isEnabled(), qPrintable(name));
        QVERIFY(!spin("spinBox_LevelGSM")->isEnabled()); // bit 6 sets its check box, which is clear
        QCOMPARE(spin("spinBox_LevelGSM")->value(), 99);
        // A full mask enables a temperature's check box but not its value, which still waits for
        // the box to be ticked.
        QVERIFY(!spin("spinBox_Temp_1")->isEnabled()); // still without data
        QVERIFY(check("checkBox_Temp_1")->isEnabled());
        // A full-mask record is exactly kFullRecord bytes.
        QCOMPARE(record().size(), kFullRecord);

        // Of the tyre ranges only 7 to 14.
        QByteArray tyres(32, '\0');
        // Bit 95 enables the 7–14 tyre sensors only; sensors 6 and 15 belong to other bits.
        tyres[95 / 8] = char(0x80 >> (95 % 8));
        setMask(tyres);
        QVERIFY(check("checkBox_TiresSensor_Num_7")->isEnabledTo(m_form.get()));
        QVERIFY(!check("checkBox_TiresSensor_Num_6")->isEnabledTo(m_form.get()));
        QVERIFY(!check("checkBox_TiresSensor_Num_15")->isEnabledTo(m_form.get()));

        // A mask of another size keeps the previous one, in the editor and in the record.
        setMask(fullMask());
        // Sixteen bytes is not a whole mask, so the full mask stays both in the widgets and in the
        // record's size.
        setMask(QByteArray(16, '\0'));
        QVERIFY(w<QGroupBox>("groupBox_State")->isEnabled());
        QCOMPARE(record().size(), kFullRecord);
    }

    // Before any mask: the record object's default mask (bits 0, 1, 7 to 13).
    void defaultMask()
    {
        // The default fields' sizes in bit order give 29 bytes: number, code, gauge state, last
        // time, latitude, longitude, altitude, speed, course.
        QCOMPARE(record().size(), 4 + 2 + 1 + 4 + 4 + 4 + 4 + 4 + 2);
        setMask(QByteArray(1, 'x')); // wrong size: the default copy is applied
        // The wrongly sized mask leaves the default in force: bit 7 (gauge state) and bit 9
        // (latitude) are on, bit 3 (state) and bit 18 (power) are off.
        QVERIFY(!w<QGroupBox>("groupBox_State")->isEnabled());
        QVERIFY(w<QGroupBox>("groupBox_StateNGauge")->isEnabled());
        QVERIFY(dspin("doubleSpinBox_Lat")->isEnabled());
        QVERIFY(!spin("spinBox_Power")->isEnabled());
    }

    void recordNumbers()
    {
        setMask(fullMask());
        uchar aBuf[kFullRecord] = {};
        int nLen = 0;
        spin("spinBox_NumPage")->setValue(17);
        // The current record is full size but numbered 65535. It leaves the box at 17, which the
        // ordinary record still carries.
        m_form->getCurTMI(aBuf, &nLen);
        QCOMPARE(nLen, kFullRecord);
        QCOMPARE(u32At(QByteArray((char*)aBuf, nLen), 0), 65535u);
        QCOMPARE(m_form->getNumPage(), 17);
        QCOMPARE(u32At(record(), 0), 17u);

        spin("spinBox_NumPage")->setValue(65534);
        for (int i = 0; i < 3; ++i)
        {
            m_form->getArrTMI(i, aBuf, &nLen);
            QCOMPARE(nLen, kFullRecord);
            // Array records number past 16 bits: 65534, 65535, 65536.
            QCOMPARE(u32At(QByteArray((char*)aBuf, nLen), 0), quint32(65534 + i)); // no wrap at 16 bits
        }
        QCOMPARE(m_form->getNumPage(), 65534);
        // Adding 3 to 65534 stops at 65535, and confirming 65535 there leaves it at 65535.
        m_form->addNumPage(3);
        QCOMPARE(m_form->getNumPage(), 65535);
        m_form->confirmNumPage(65535);
        QCOMPARE(m_form->getNumPage(), 65535);

        spin("spinBox_NumPage")->setValue(17);
        // Confirming a number other than the box's (16 against 17) changes nothing. Confirming the
        // box's own number advances it by one.
        m_form->confirmNumPage(16);
        QCOMPARE(m_form->getNumPage(), 17);
        m_form->confirmNumPage(17);
        QCOMPARE(m_form->getNumPage(), 18);
        // Confirming the current record and adding 0 both leave the number as it is.
        m_form->confirmCurTMI();
        QCOMPARE(m_form->getNumPage(), 18);
        m_form->addNumPage(0);
        QCOMPARE(m_form->getNumPage(), 18);
    }

    void extendedRecord_data()
    {
        QTest::addColumn<bool>("tm");
        QTest::addColumn<QString>("tmText");
        QTest::addColumn<bool>("card");
        QTest::addColumn<QString>("cardText");
        QTest::addColumn<QByteArray>("dynamic");
        QTest::addColumn<QString>("text");
        // The TM key goes as type 1, length 8, then the number as eight little-endian bytes: 12345
        // = 0x3039 gives 39 30 and six zeros. Leading zeros in the text do not change the number.
        const QByteArray key12345 = QByteArray::fromHex("0108"
                                                        "3930000000000000");
        // With both check boxes clear no items go out, whatever text the lines hold.
        QTest::addRow("none") << false << "77" << false << "88" << QByteArray() << "";
        QTest::addRow("tm leading zeros")
            << true << "0012345" << false << "" << key12345 << "Packet type = 1 Len = 8 TM = 0012345 \r\n";
        QTest::addRow("tm empty") << true << "" << false << ""
                                  << QByteArray::fromHex("0108"
                                                         "0000000000000000")
                                  << "Packet type = 1 Len = 8 TM =  \r\n";
        QTest::addRow("tm 16 digits") << true << "9999999999999999" << false << ""
                                      << QByteArray::fromHex("0108"
                                                             "ffffc06ff2862300")
                                      << "Packet type = 1 Len = 8 TM = 9999999999999999 \r\n";
        // The card goes as type 2, length 16, then its ASCII digits padded with zero bytes to 16.
        // Longer text is cut to the first 16 digits.
        QTest::addRow("card 4 digits")
            << false << "" << true << "1234" << QByteArray::fromHex("0210") + "1234" + QByteArray(12, '\0')
            << "Packet type = 2 Len = 16 Card Driver = 1234 \r\n";
        QTest::addRow("card empty") << false << "" << true << ""
                                    << QByteArray::fromHex("0210") + QByteArray(16, '\0')
                                    << "Packet type = 2 Len = 16 Card Driver =  \r\n";
        QTest::addRow("card 20 digits cut") << false << "" << true << "12345678901234567890"
                                            << QByteArray::fromHex("0210") + "1234567890123456"
                                            << "Packet type = 2 Len = 16 Card Driver = 1234567890123456 \r\n";
        // Text set from code may hold digits of other scripts: none of them counts as a digit.
        QTest::addRow("tm of other digits is 0")
            << true << QString("1\u0661") << false << "" << QByteArray::fromHex("01080000000000000000")
            << "Packet type = 1 Len = 8 TM = 1\u0661 \r\n";
        QTest::addRow("card of other digits is zeros")
            << false << "" << true << QString("12\u0967\uFF11")
            << QByteArray::fromHex("0210") + QByteArray(16, '\0')
            << "Packet type = 2 Len = 16 Card Driver = 12\u0967\uFF11 \r\n";
        // With both present, the TM item comes first, then the card, each with its own line of
        // text.
        QTest::addRow("both")
            << true << "12345" << true << "7"
            << key12345 + QByteArray::fromHex("0210") + "7" + QByteArray(15, '\0')
            << "Packet type = 1 Len = 8 TM = 12345 \r\nPacket type = 2 Len = 16 Card Driver = 7 \r\n";
    }
    void extendedRecord()
    {
        QFETCH(bool, tm);
        QFETCH(QString, tmText);
        QFETCH(bool, card);
        QFETCH(QString, cardText);
        QFETCH(QByteArray, dynamic);
        QFETCH(QString, text);
        check("checkBox_TM")->setChecked(tm);
        w<QLineEdit>("lineEdit_TM")->setText(tmText);
        check("checkBox_CardDriver")->setChecked(card);
        w<QLineEdit>("lineEdit_CardDriver")->setText(cardText);
        spin("spinBox_NumPage")->setValue(300);
        dspin("doubleSpinBox_Run")->setValue(12.5);
        // The mask is cleared after the values are set. The extended record's fixed part still
        // carries them, since the mask does not shape it.
        setMask(QByteArray(32, '\0')); // the fixed part goes out whatever the mask

        QString strText;
        const QByteArray ext = extRecord(&strText);
        // 41 fixed bytes (length, version, size and the static fields) followed by the items.
        QCOMPARE(ext.size(), 41 + dynamic.size());
        QCOMPARE(u16At(ext, 0), ext.size() - 2);
        // Byte 2 is the version 10 and byte 3 the static size 37. The number starts at 4, and the
        // time at 10, after the two-byte code at 8.
        QCOMPARE(int(quint8(ext[2])), 0x0A);
        QCOMPARE(int(quint8(ext[3])), 37);
        QCOMPARE(u32At(ext, 4), 300u);
        QCOMPARE(u32At(ext, 10), kClock);
        // The mileage is the last float of the fixed part, bytes 37 to 40.
        QCOMPARE(floatAt(ext, 37), 12.5f);
        QCOMPARE(ext.mid(41), dynamic);
        // The text is a header line giving size, version, static size and number, then one line
        // per item.
        QVERIFY2(strText.endsWith("\r\n" + text + "\r\n"), qPrintable(strText));
        QVERIFY(strText.startsWith(
            QString("Size = %1  structVer = 10  StatSize = 37  numPage = 300  ").arg(ext.size())));

        // Every record of an extended array carries the same items, numbered on from the box.
        const QByteArray second = extRecord(nullptr, 2);
        // Array element 2 is numbered box + 2 = 302 and carries the same items. Building it does
        // not move the box.
        QCOMPARE(u32At(second, 4), 302u);
        QCOMPARE(second.mid(41), dynamic);
        QCOMPARE(m_form->getNumPage(), 300);
    }

    void validators()
    {
        auto* hex4 = w<QLineEdit>("lineEdit_4Byte_1");
        // Lowercase hex is refused, while uppercase is taken up to eight characters for a
        // four-byte value and sixteen for an eight-byte one.
        QTest::keyClicks(hex4, "a");
        QCOMPARE(hex4->text(), QString());
        QTest::keyClicks(hex4, "0A1B2C3D4");
        QCOMPARE(hex4->text(), QString("0A1B2C3D")); // eight at most
        auto* hex8 = w<QLineEdit>("lineEdit_8Byte_3");
        QTest::keyClicks(hex8, "0123456789ABCDEFF");
        QCOMPARE(hex8->text(), QString("0123456789ABCDEF"));
        QVERIFY(hex8->hasAcceptableInput());
        hex8->clear();
        QVERIFY(hex8->hasAcceptableInput()); // empty is a value too

        check("checkBox_TM")->setChecked(true);
        auto* key = w<QLineEdit>("lineEdit_TM");
        QTest::keyClicks(key, "-x 01234567890123456789");
        // The TM line drops anything but digits and keeps at most 16 of them.
        QCOMPARE(key->text(), QString("0123456789012345"));
        key->clear();
        // An empty key is not acceptable input, yet the line may stand empty while typing.
        QVERIFY(!key->hasAcceptableInput()); // one digit at least, but it may stand empty while typing
        QCOMPARE(key->text(), QString());
    }

    // The TM key and the card take ASCII digits only, typed or pasted: the record keeps what they show.
    void foreignDigitsRefused_data()
    {
        digitentry::addForeignDigitRows({"lineEdit_TM", "lineEdit_CardDriver"});
    }
    void foreignDigitsRefused()
    {
        // 41 is the size of the extended record before its items, so the check can find the items
        // behind it.
        digitentry::checkDynamicItemRow(m_form.get(), 41, [this] { return extRecord(); });
    }

    // Without a main window commands change their widgets, pick their events by the decimal name,
    // send nothing and stop nothing.
    void commandsWithoutMainWindow()
    {
        auto* code = w<QComboBox>("comboBox_Code");
        // Without a main window the events are picked by names that are the codes in decimal. "A"
        // and "0" stand at indexes 0 and 3.
        m_form->setEventList(
            {"A", QString::number(0xB013), QString::number(0xA212), "0", QString::number(0xA142)});
        QCOMPARE(code->currentIndex(), 0);
        m_form->setStateIn(3, true);
        QVERIFY(check("checkBox_StateIn1_3")->isChecked());
        // Input 3 on selects 0xB013, at index 1.
        QCOMPARE(code->currentIndex(), 1);
        m_form->setStateIn(3, false);
        QVERIFY(!check("checkBox_StateIn1_3")->isChecked());
        // Input 3 off needs 0xB003, which has no name here, so nothing is selected.
        QCOMPARE(code->currentIndex(), -1); // no name for 0xB003
        m_form->setStateOut(4, true);
        QVERIFY(check("checkBox_StateOut1_4")->isChecked());
        m_form->setStateOut(4, false);
        QVERIFY(!check("checkBox_StateOut1_4")->isChecked());
        // Output 4 off selects 0xA142, at index 4.
        QCOMPARE(code->currentIndex(), 4);
        m_form->setStateIn(9, true);
        // Inputs outside 1 to 8 (9 and 0) select the name "0" at index 3.
        QCOMPARE(code->currentIndex(), 3);
        m_form->setStateIn(0, true);
        QCOMPARE(code->currentIndex(), 3);
        m_form->setMileage(12.34f);
        // The mileage shows one decimal (12.34 gives 12.3) and selects 0xA212, at index 2.
        QCOMPARE(dspin("doubleSpinBox_Run")->value(), 12.3);
        QCOMPARE(code->currentIndex(), 2);
        m_form->setMileage(70000.0f);
        QCOMPARE(dspin("doubleSpinBox_Run")->value(), 65535.0);
        m_form->setMileage(std::numeric_limits<float>::quiet_NaN());
        // NaN is not taken: the box keeps its previous 65535.
        QCOMPARE(dspin("doubleSpinBox_Run")->value(), 65535.0);
        spin("spinBox_NumPage")->setValue(10);
        // The connection events advance the number by one each even without a main window. The
        // plain sends change nothing.
        m_form->sendEventRcs(false);
        QCOMPARE(m_form->getNumPage(), 11);
        m_form->sendEventRfu(true);
        QCOMPARE(m_form->getNumPage(), 12);
        m_form->sendCurTMI();
        m_form->sendTMI();
        QCOMPARE(m_form->getNumPage(), 12);
        setMask(fullMask());
        // Under the full mask the code is the two bytes at offset 4. Without a main window it
        // stays 0.
        QCOMPARE(u16At(record(), 4), 0); // no main window: no codes
    }

    void eventList()
    {
        auto* code = w<QComboBox>("comboBox_Code");
        m_form->setEventList({"A", "B"});
        QCOMPARE(code->count(), 2);
        // A new list selects its first name; an empty list leaves the box empty.
        QCOMPARE(code->currentText(), QString("A"));
        m_form->setEventList({});
        QCOMPARE(code->count(), 0);
    }

    // No translator: the texts read as their keys, the fixed texts as they are, and the lists keep
    // their choice through a language switch.
    void runTimeTextsAndChoices()
    {
        auto* tabs = w<QTabWidget>("tabWidget");
        QCOMPARE(tabs->count(), 12);
        // With no translator loaded, each text reads as its key, with any fixed part such as a
        // number or unit kept after it.
        QCOMPARE(tabs->tabText(0), QString("emul_053"));
        QCOMPARE(tabs->tabText(11), QString("emul_459"));
        QCOMPARE(w<QLabel>("label_NumPage")->text(), QString("emul_224"));
        QCOMPARE(w<QLabel>("label_State_Guard")->text(), QString("emul_133:"));
        QCOMPARE(w<QGroupBox>("groupBox_State_2")->title(), QString("emul_057 2"));
        QCOMPARE(w<QGroupBox>("groupBox_Module3")->title(), QString("emul_058 3"));
        QCOMPARE(w<QLabel>("label_19")->text(), QString("emul_259 1 (AIn1)"));
        QCOMPARE(w<QLabel>("label_142")->text(), QString("emul_268 16"));
        QCOMPARE(w<QLabel>("label_User_4Byte_9")->text(), QString("emul_210 9   0x"));
        QCOMPARE(w<QLabel>("label_User_4Byte_10")->text(), QString("emul_210 10  0x"));
        QCOMPARE(w<QLabel>("label_User_8Byte_3")->text(), QString("emul_212 3  0x"));
        QCOMPARE(check("checkBox_TiresSensor_Num_30")->text(), QString("emul_077 30"));
        QCOMPARE(check("checkBox_AccelLinearZ")->text(), QString("emul_366 Z"));
        QCOMPARE(check("checkBox_StateCnct_Service")->text(), QString("RCS/RFU"));
        QCOMPARE(w<QGroupBox>("groupBox_LBS")->title(), QString("LBS"));
        QCOMPARE(dspin("doubleSpinBox_Alt")->suffix(), QString(" const_006"));
        QCOMPARE(spin("spinBox_CAN_AxleLoad_5")->suffix(), QString(" const_014"));
        QVERIFY(spin("spinBox_CAN_PedalAccel")->suffix().isEmpty());

        const QList<QPair<QString, int>> counts = {{"comboBox_State_Guard", 4},
                                                   {"comboBox_Module1_GSM", 2},
                                                   {"comboBox_Module2_Jamming_GSM", 3},
                                                   {"comboBox_StateCnct_State", 6},
                                                   {"comboBox_FfsState_0_3", 6},
                                                   {"comboBox_FfsState_4_7", 6},
                                                   {"comboBox_FfsState_8_11", 6},
                                                   {"comboBox_CAN3Event", 8},
                                                   {"comboBox_CAN3FailureLamp", 8},
                                                   {"comboBox_NaviValid", 2},
                                                   {"comboBox_RefrState1_2_4", 6},
                                                   {"comboBox_RefrState2", 5},
                                                   {"comboBox_RefrEngineMode", 5},
                                                   {"comboBox_RefrCompressor", 3},
                                                   {"comboBox_TahoMode", 6},
                                                   {"comboBox_TahoState_Driver_1", 4},
                                                   {"comboBox_TahoState_Driver_2", 4},
                                                   {"comboBox_TahoState_Card_1", 4},
                                                   {"comboBox_TahoState_Card_2", 4},
                                                   {"comboBox_DispCur", 17},
                                                   {"comboBox_CameraStateMode", 2}};
        for (const auto& c : counts)
        {
            QCOMPARE(w<QComboBox>(c.first)->count(), c.second);
            // Each list is set to its last entry, so a reset to the first entry would show after
            // the language switch.
            w<QComboBox>(c.first)->setCurrentIndex(c.second - 1);
        }
        QCOMPARE(w<QComboBox>("comboBox_State_Guard")->itemText(2), QString("emul_218"));
        QCOMPARE(w<QComboBox>("comboBox_CAN3Event")->itemText(6), QString("emul_293"));
        QCOMPARE(w<QComboBox>("comboBox_StateCnct_State")->itemText(5), QString("WCDMA (3G)"));
        QCOMPARE(w<QComboBox>("comboBox_NaviState")->count(), 2);
        w<QRadioButton>("radioButton_CAN_FuelLevel_Proc")->setChecked(true);
        w<QComboBox>("comboBox_FfsState_4_7")->setCurrentIndex(2); // the three lists are independent
        w<QComboBox>("comboBox_State_Guard")->setCurrentIndex(2);
        w<QComboBox>("comboBox_Module2_Jamming_GSM")->setCurrentIndex(1);

        // Switching twice shows that refilling the lists keeps each chosen index and does not grow
        // the lists.
        m_form->retranslate();
        m_form->retranslate();
        for (const auto& c : counts)
        {
            QCOMPARE(w<QComboBox>(c.first)->count(), c.second);
            const int nKept = c.first == "comboBox_FfsState_4_7"          ? 2
                              : c.first == "comboBox_State_Guard"         ? 2
                              : c.first == "comboBox_Module2_Jamming_GSM" ? 1
                                                                          : c.second - 1;
            QVERIFY2(w<QComboBox>(c.first)->currentIndex() == nKept, qPrintable(c.first));
        }
        // The record carries the kept choices: guard mode 2 and GSM jamming state 1.
        setMask(fullMask());
        const QByteArray rec = record();
        // Guard mode 2 sits in bits 3–4 of byte 10 (2 << 3 = 0x10), and GSM jamming state 1 sits
        // in bits 0–1 of byte 12.
        QCOMPARE(int(quint8(rec[10])) & 0x18, 0x10);
        QCOMPARE(int(quint8(rec[12])) & 0x03, 0x01);
        QVERIFY(w<QLabel>("label_NumPage")->text() == "emul_224");
        // Units and states set by the switches outlive the switch of language.
        QCOMPARE(spin("spinBox_CAN_FuelLevel")->suffix(), QString("  %"));
        QVERIFY(spin("spinBox_CAN_PedalAccel")->suffix().isEmpty());
        QCOMPARE(spin("spinBox_Temp_1")->value(), -128);

        // Without a buffer nothing is written.
        int nLen = 5;
        // With no buffer, both calls return empty text.
        QVERIFY(m_form->getTMI(nullptr, &nLen).isEmpty());
        QVERIFY(m_form->getArrExtTMI(1, nullptr, &nLen).isEmpty());
    }
};

QTEST_MAIN(tst_FormTmiTaru3)
#include "tst_formtmitaru3.moc"
