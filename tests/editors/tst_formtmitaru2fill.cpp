// The TARU 2 editor composing its record from the widgets, seen in the "~T" body under the full
// field mask: which widget feeds which field, the unit conversions, the packed status bytes, the
// no-data markers and the event code looked up by name.
#include "formwidgets.h"
#include "qor_formtmitaru2.h"
#include "qor_taru_emulator.h"
#include "testsupport.h"
#include "tmiclock.h"
#include "tmisizes.h"
#include "tst_formtmitaru2fill_body.h"

#include <QtTest>
#include <QtWidgets>

#include <memory>

namespace
{
// Fixed clock value that initTestCase installs through setTmiClock, so the record's time fields
// come out as this number instead of the current time.
const quint32 kClock = 1700000000;

// The low-order bytes of a value in a field of nBytes bytes.
quint64 lowBytes(qint64 nValue, int nBytes)
{
    // A field of eight or more bytes keeps the whole value, because shifting a 64-bit one by 64 is
    // undefined in C++. Otherwise the value is masked to its width; for example -5 in a 2-byte
    // field gives 0xFFFB.
    return nBytes >= 8 ? quint64(nValue) : quint64(nValue) & ((quint64(1) << (8 * nBytes)) - 1);
}

// Byte width of a named field, taken from the decoding table; wholeNumberBoxes uses it to cut the
// expected value to the field's width.
int fieldBytes(const QString& strName)
{
    for (const taru2body::Field& f : taru2body::fields())
        if (f.strName == strName)
            return f.nBytes;
    // qFatal aborts the test run on an unknown field name, so a misspelt row fails loudly instead
    // of comparing against width 0; the return below only satisfies the compiler.
    qFatal("no field %s", qPrintable(strName));
    return 0;
}

// Writes an event table as XML, one event element per pair, with the code as key and the display
// text as string; Truncate replaces any earlier file at the path.
void writeEvents(const QString& strPath, const QList<QPair<QString, QString>>& events)
{
    QFile file(strPath);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        qFatal("cannot write %s", qPrintable(strPath));
    QTextStream out(&file);
    // UTF-8 so that the Cyrillic event names in eventCode reach the file as written.
    out.setCodec("UTF-8");
    out << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Events>\n";
    for (const auto& e : events)
        out << "    <event key=\"" << e.first << "\" string=\"" << e.second << "\"/>\n";
    out << "</Events>\n";
}
} // namespace

// Gets m_form and the by-name widget lookup w<> from FormWidgets; init builds a fresh editor
// before every test function and data row, so widget changes never leak between cases.
class tst_FormTmiTaru2Fill : public QObject, public FormWidgets<QOR_FormTmiTaru2>
{
    Q_OBJECT

private:
    // A "~T" record under the full mask, decoded.
    taru2body::Body compose()
    {
        // Reinstalls the full mask on every call, which undoes any narrower mask a test set
        // earlier, such as the one in maskDoesNotFilter. The buffer has the full record size, the
        // most getTMI can write under that mask.
        m_form->setStructBytes(taru2body::fullMask().constData(), kMaskBytesTaru2);
        uchar aBuf[kTmiSizeTaru2] = {};
        int nLen = 0;
        m_form->getTMI(aBuf, &nLen);
        return taru2body::decode(QByteArray(reinterpret_cast<const char*>(aBuf), nLen),
                                 taru2body::fullMask());
    }

    // "name" checks a box or a radio button; "name=value" sets a box's value or a combo box's index.
    void apply(const QString& strAction)
    {
        // The name is the text before the first '='; section('=', 1) keeps everything after it, so
        // a missing '=' leaves the value empty.
        const QString strName = strAction.section('=', 0, 0);
        const QString strValue = strAction.section('=', 1);
        QWidget* pWidget = w<QWidget>(strName);
        // The order of the casts decides the treatment: combo boxes take an index, spin boxes a
        // number, and buttons fall through last. An empty value checks a button, and "=0" clears
        // it, which noDataMarkers relies on to clear a presence box.
        if (auto* pCombo = qobject_cast<QComboBox*>(pWidget))
            pCombo->setCurrentIndex(strValue.toInt());
        else if (auto* pSpin = qobject_cast<QSpinBox*>(pWidget))
            pSpin->setValue(strValue.toInt());
        else if (auto* pDouble = qobject_cast<QDoubleSpinBox*>(pWidget))
            pDouble->setValue(strValue.toDouble());
        else if (auto* pButton = qobject_cast<QAbstractButton*>(pWidget))
            pButton->setChecked(strValue.isEmpty() || strValue.toInt() != 0);
        else
            qFatal("cannot set %s", qPrintable(strName));
    }

    // Lists the fields whose raw bits differ between two records. A key absent from before counts
    // as 0 through value(), and keys present only in before are not looked at.
    static QStringList changedFields(const taru2body::Body& before, const taru2body::Body& after)
    {
        QStringList names;
        for (auto it = after.raw.cbegin(); it != after.raw.cend(); ++it)
            if (before.raw.value(it.key()) != it.value())
                names << it.key();
        return names;
    }

    // Applies the actions and checks that exactly the named field took the expected raw bits.
    void checkOnlyField(const QStringList& actions, const QString& strField, quint64 nExpected)
    {
        // Reading the record before the actions gives the baseline that changedFields compares
        // against, so a widget feeding a second field shows up as "also changed".
        const taru2body::Body before = compose();
        QVERIFY(!before.isEmpty());
        for (const QString& strAction : actions)
            apply(strAction);
        const taru2body::Body after = compose();
        QVERIFY(!after.isEmpty());
        QVERIFY2(after.raw.contains(strField), qPrintable(strField));
        // Compared as hexadecimal strings so that a failure prints the bit patterns, which are
        // easier to read for packed status bytes than decimal numbers.
        QCOMPARE(QString::number(after.raw.value(strField), 16), QString::number(nExpected, 16));
        for (const QString& strName : changedFields(before, after))
            QVERIFY2(strName == strField, qPrintable("also changed: " + strName));
    }

private slots:
    void initTestCase()
    {
        // Every time the serialiser stamps reads this clock until cleanupTestCase restores the
        // default by installing an empty function.
        setTmiClock([] { return kClock; });
    }
    void cleanupTestCase() { setTmiClock({}); }
    // A new editor for each test function and data row, so no widget setting carries over from a
    // previous case.
    void init() { m_form.reset(new QOR_FormTmiTaru2); }
    void cleanup() { m_form.reset(); }

    // The decoding table itself: 404 bytes without gaps, in record order.
    void layoutTable()
    {
        int nOffset = 0;
        int nBit = 0;
        for (const taru2body::Field& f : taru2body::fields())
        {
            // Each field has to start where the previous one ended, so a gap or an overlap in the
            // table fails here and names the field.
            QVERIFY2(f.nOffset == nOffset, qPrintable(f.strName));
            // Mask bit numbers may repeat or rise but never fall, so the table stays in record
            // order.
            QVERIFY2(f.nBit >= nBit, qPrintable(f.strName));
            nOffset += f.nBytes;
            nBit = f.nBit;
        }
        // Summing the widths must give the full record size, and the last field's mask bit must be
        // 121.
        QCOMPARE(nOffset, kTmiSizeTaru2);
        QCOMPARE(nBit, 121);
    }

    // Every field of the record goes out under the full mask; the four times are the serialiser's.
    void wholeRecord()
    {
        m_form->setStructBytes(taru2body::fullMask().constData(), kMaskBytesTaru2);
        uchar aBuf[kTmiSizeTaru2] = {};
        int nLen = 0;
        m_form->getTMI(aBuf, &nLen);
        // Under the full mask getTMI must fill the whole record, not just a prefix.
        QCOMPARE(nLen, kTmiSizeTaru2);
        const taru2body::Body body =
            taru2body::decode(QByteArray(reinterpret_cast<const char*>(aBuf), nLen), taru2body::fullMask());
        // Each field in the table has to come out of decoding, so no field was skipped by the
        // mask.
        QCOMPARE(body.values.size(), taru2body::fields().size());
        // All four timestamps equal kClock only because initTestCase fixed the clock.
        for (const char* name : {"Time", "LastTime", "LbsTime", "TahoTime"})
            QCOMPARE(body.raw.value(name), quint64(kClock));
    }

    // Each whole-number box feeds exactly its field, which keeps the value's low-order bytes.
    void wholeNumberBoxes_data()
    {
        // Each row pairs a widget name with the field it must feed, and the row takes its name
        // from the widget.
        QTest::addColumn<QString>("widget");
        QTest::addColumn<QString>("field");
        QList<QPair<QString, QString>> rows = {
            {"spinBox_NumPage", "NumPage"},
            {"spinBox_Module2", "Module2"},
            {"spinBox_LevelGSM", "GSM"},
            {"spinBox_Course", "Course"},
            {"spinBox_AllSeconds", "AllSeconds"},
            {"spinBox_SecondsLast", "SecondsLast"},
            {"spinBox_Power", "Power"},
            {"spinBox_Reserv", "Reserv"},
            {"spinBox_StateIn_Imp1", "StateIn_Imp1"},
            {"spinBox_StateIn_Imp2", "StateIn_Imp2"},
            {"spinBox_Frequency1", "Frequency1"},
            {"spinBox_Frequency2", "Frequency2"},
            {"spinBox_Motochas", "Motochas"},
            {"spinBox_LevelRS232", "LevelRS232"},
            {"spinBox_CAN_EngineTurns", "CAN_EngineTurns"},
            {"spinBox_CAN_Temp", "CAN_Temp"},
            {"spinBox_CAN_PedalAccel", "CAN_PedalAccel"},
            {"spinBox_CAN_PedalStop", "CAN_PedalStop"},
            {"spinBox_CAN_EngineLoad", "CAN_EngineLoad"},
            {"spinBox_CAN_EngineTime", "CAN_EngineTime"},
            {"spinBox_CAN_TimeTO", "CAN_TimeTO"},
            {"spinBox_CAN_Speed", "CAN_Speed"},
            {"spinBox_TahoSpeed", "TahoSpeed"},
            {"spinBox_DispLastIndex", "DispLastIndex"},
            {"spinBox_AinfGeozoneID", "AinfGeozoneID"},
            {"spinBox_AinfStopID", "AinfStopID"},
            {"spinBox_AinfRouteID", "AinfRouteID"},
        };
        // Indexed by k - 1, so spin box k feeds the navigation field of the k-th system in this
        // list; for example spinBox_NaviInfo_Sat_2 feeds NaviInfoGPS.
        const char* const systems[] = {"Glonass", "GPS",   "Galileo", "Compass",
                                       "Beidou",  "Doris", "Irnss",   "Qzss"};
        for (int k = 1; k <= 8; ++k)
        {
            rows << qMakePair(QString("spinBox_StateU_Ain_%1").arg(k), QString("StateU_Ain%1").arg(k));
            rows << qMakePair(QString("spinBox_Temp_%1").arg(k), QString("Temp%1").arg(k));
            rows << qMakePair(QString("spinBox_NaviInfo_Sat_%1").arg(k),
                              QString("NaviInfo") + systems[k - 1]);
        }
        for (int k = 1; k <= 5; ++k)
            rows << qMakePair(QString("spinBox_CAN_AxleLoad_%1").arg(k), QString("CAN_AxleLoad_%1").arg(k));
        // The empty suffix covers the first cell's boxes, while "_1" and "_2" cover the two
        // further cells that share the same five fields.
        for (const QString& cell : {QString(), QString("_1"), QString("_2")})
        {
            rows << qMakePair("spinBox_LBS_CellID" + cell, "LbsCellID" + cell);
            rows << qMakePair("spinBox_LBS_LAC" + cell, "LbsLac" + cell);
            rows << qMakePair("spinBox_LBS_MCC" + cell, "LbsMcc" + cell);
            rows << qMakePair("spinBox_LBS_MNC" + cell, "LbsMnc" + cell);
            rows << qMakePair("spinBox_LBS_Level" + cell, "LbsLevel" + cell);
        }
        for (int k = 1; k <= 16; ++k)
        {
            rows << qMakePair(QString("spinBox_LevelRS485_%1").arg(k), QString("LevelRS485_%1").arg(k));
            rows << qMakePair(QString("spinBox_TempRS485_%1").arg(k), QString("TempRS485_%1").arg(k));
            rows << qMakePair(QString("spinBox_Passager_%1").arg(k), QString("Passager_%1").arg(k));
        }
        for (int k = 1; k <= 30; ++k)
        {
            rows << qMakePair(QString("spinBoxTires_Num_%1").arg(k), QString("TiresNum%1").arg(k));
            rows << qMakePair(QString("spinBox_Tires_Temp_%1").arg(k), QString("TiresTemp%1").arg(k));
        }
        for (const auto& row : rows)
            QTest::addRow("%s", qPrintable(row.first)) << row.first << row.second;
    }
    void wholeNumberBoxes()
    {
        QFETCH(QString, widget);
        QFETCH(QString, field);
        QSpinBox* pBox = w<QSpinBox>(widget);
        // Starts at the current value so that, when no candidate fits, the QVERIFY below fails
        // rather than testing a setting that changes nothing.
        int nValue = pBox->value();
        // The first candidate that lies inside the box's range and differs from its current value
        // wins. For a box limited to 0..3 that shows 0, 77 and 5 are out of range, so 1 is chosen.
        for (int nCandidate : {77, 5, 1, -5, -77})
            if (nCandidate >= pBox->minimum() && nCandidate <= pBox->maximum() && nCandidate != pBox->value())
            {
                nValue = nCandidate;
                break;
            }
        QVERIFY(nValue != pBox->value());
        // The expected raw bits are the chosen value cut to the field's width; -5 in a 1-byte
        // field, for example, must come out as 0xFB.
        checkOnlyField({QString("%1=%2").arg(widget).arg(nValue)}, field,
                       lowBytes(nValue, fieldBytes(field)));
    }

    // Decimal boxes: × k in whole units, cut toward zero between two, or the nearest float; the examples
    // of the protocol's units.
    void decimalBoxes_data()
    {
        QTest::addColumn<QString>("widget");
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QVariant>("expected");
        // The expected value is a QVariant so that one column can hold whole-unit fields as qint64
        // and float fields as double; the type matters in decimalBoxes' comparison.
        auto row =
            [](const char* name, const char* widget, double value, const char* field, QVariant expected)
        { QTest::addRow("%s", name) << QString(widget) << value << QString(field) << expected; };
        // Latitude and longitude are sent as degrees times 600000: 55.45 × 600000 = 33270000.
        row("latitude 55.45", "doubleSpinBox_Lat", 55.45, "Latitude", qint64(33270000));
        row("longitude 37.33", "doubleSpinBox_Lon", 37.33, "Longitude", qint64(22398000));
        // -0.000001 × 600000 = -0.6, and cutting toward zero gives 0, where rounding to the
        // nearest unit would give -1.
        row("latitude -0.000001 cut to 0", "doubleSpinBox_Lat", -0.000001, "Latitude", qint64(0));
        row("longitude -1.5", "doubleSpinBox_Lon", -1.5, "Longitude", qint64(-900000));
        row("altitude -12.7", "doubleSpinBox_Alt", -12.7, "Altitude", qint64(-127));
        row("speed", "doubleSpinBox_Speed", 12.5, "Speed", 12.5);
        row("mileage", "doubleSpinBox_Run", -100.0, "Run", -100.0);
        // The field holds a float, so 0.1 comes back as the float nearest 0.1 widened to double,
        // not as the double 0.1.
        row("way", "doubleSpinBox_Way", 0.1, "Way", double(0.1f));
        row("fuel consumption", "doubleSpinBox_CAN_FuelConsumption", 1234.5, "CAN_FuelConsumption", 1234.5);
        // Near 4.3e8 floats are 32 apart, so 429496729 goes out as the nearest float, 429496736.
        row("full run to float", "doubleSpinBox_CAN_FullRun", 429496729.0, "CAN_FullRun", 429496736.0);
        row("HDOP 1.3", "doubleSpinBox_HDOP", 1.3, "NaviHDop", qint64(13));
        row("PDOP 25.0", "doubleSpinBox_PDOP", 25.0, "NaviPDop", qint64(250));
        row("HDOP 0.1", "doubleSpinBox_HDOP", 0.1, "NaviHDop", qint64(1));
        // The navigation position uses degrees times 600000000: 45.12345678 × 600000000 =
        // 27074074068, which needs more than 32 bits.
        row("navi latitude -45.12345678", "doubleSpinBox_NaviLat", -45.12345678, "NaviLatitude",
            qint64(-27074074068));
        row("navi longitude 37.33", "doubleSpinBox_NaviLon", 37.33, "NaviLongitude", qint64(22398000000));
        row("navi altitude -12.75", "doubleSpinBox_NaviAlt", -12.75, "NaviAltitude", qint64(-12750));
        row("navi speed", "doubleSpinBox_NaviSpeed", 60.1, "NaviSpeed", double(60.1f));
        // 0.29 × 100 is just under 29 in double arithmetic, and 2.3 × 100 is just under 230, so
        // these rows catch a plain truncation of the product, which would give 28 and 229.
        row("time increment 0.29", "doubleSpinBoxl_AccelDelta", 0.29, "AccelDelta", qint64(29));
        row("time increment 655.34", "doubleSpinBoxl_AccelDelta", 655.34, "AccelDelta", qint64(65534));
        row("time increment 2.3", "doubleSpinBoxl_AccelDelta", 2.3, "AccelDelta", qint64(230));
        row("linear X -1.5", "doubleSpinBox_AccelLinearX", -1.5, "AccelLinearX", qint64(-1500));
        row("linear Y 24", "doubleSpinBox_AccelLinearY", 24.0, "AccelLinearY", qint64(24000));
        row("linear Z -0.001", "doubleSpinBox_AccelLinearZ", -0.001, "AccelLinearZ", qint64(-1));
        row("module signed", "doubleSpinBox_AccelModule", -1.5, "AccelModule", qint64(-1500));
        row("angular plus", "doubleSpinBox_AccelAngularPlus", 1.25, "AccelAngularPlus", qint64(1250));
        row("angular minus", "doubleSpinBox_AccelAngularMinus", -24.0, "AccelAngularMinus", qint64(-24000));
        // ±32.767 × 1000 = ±32767, the ends of a signed 16-bit field.
        row("corner 32.767", "doubleSpinBox_AccelAngularCorner", 32.767, "AccelAngularCorner", qint64(32767));
        row("corner -32.767", "doubleSpinBox_AccelAngularCorner", -32.767, "AccelAngularCorner",
            qint64(-32767));
        row("odometer 123456.7", "doubleSpinBox_TahoOdometr", 123456.7, "TahoOdometer", qint64(1234567));
        row("odometer 999999.9", "doubleSpinBox_TahoOdometr", 999999.9, "TahoOdometer", qint64(9999999));
        row("tyre 1 pressure", "doubleSpinBox_Tires_Pres_1", 2.3, "TiresPres1", qint64(23));
        row("tyre 17 pressure", "doubleSpinBox_Tires_Pres_17", 12.5, "TiresPres17", qint64(125));
        row("tyre 30 pressure", "doubleSpinBox_Tires_Pres_30", 0.7, "TiresPres30", qint64(7));
        // 25.5 × 10 = 255, the largest value of one unsigned byte.
        row("tyre 2 pressure 25.5", "doubleSpinBox_Tires_Pres_2", 25.5, "TiresPres2", qint64(255));
    }
    void decimalBoxes()
    {
        QFETCH(QString, widget);
        QFETCH(double, value);
        QFETCH(QString, field);
        QFETCH(QVariant, expected);
        const taru2body::Body before = compose();
        w<QDoubleSpinBox>(widget)->setValue(value);
        const taru2body::Body after = compose();
        // Compares decoded values rather than raw bits, so float fields are checked as numbers;
        // the loop below still makes sure no other field's bits moved.
        QCOMPARE(after.values.value(field), expected);
        for (const QString& strName : changedFields(before, after))
            QVERIFY2(strName == field, qPrintable("also changed: " + strName));
    }

    // The speed as typed, up to 300.0 km/h, goes out as the nearest float.
    void typedSpeed_data() { addTypedSpeedRows(); }
    void typedSpeed()
    {
        // Hands compose to the shared check as its way of reading the record back after each typed
        // speed.
        checkTypedSpeed([this] { return compose(); });
    }

    // A few wire bytes spelt out: signed values in two's complement, little-endian.
    void signedBytes()
    {
        // All three widgets are set before the single compose, so one record holds all three wire
        // patterns.
        w<QDoubleSpinBox>("doubleSpinBox_Alt")->setValue(-12.7);
        w<QDoubleSpinBox>("doubleSpinBox_AccelLinearX")->setValue(-1.5);
        w<QSpinBox>("spinBox_NaviCourse")->setValue(359);
        const taru2body::Body body = compose();
        // -12.7 is sent as -127 tenths, and in a 4-byte two's complement field that is 0xFFFFFF81.
        QCOMPARE(body.raw.value("Altitude"), quint64(0xFFFFFF81));
        // -1.5 is sent as -1500 thousandths, and 65536 - 1500 = 64036, which is 0xFA24.
        QCOMPARE(body.raw.value("AccelLinearX"), quint64(0xFA24));
        // The course goes out as degrees times 100, so 359 becomes 35900.
        QCOMPARE(body.raw.value("NaviCourse"), quint64(35900));
    }

    // Status bytes bit by bit, the two level words and the index fields.
    void packedFields_data()
    {
        QTest::addColumn<QStringList>("actions");
        QTest::addColumn<QString>("field");
        QTest::addColumn<quint64>("expected");
        auto row = [](const char* name, QStringList actions, const char* field, quint64 expected)
        { QTest::addRow("%s", name) << actions << QString(field) << expected; };
        row("state test", {"checkBox_State_Test"}, "State", 0x01);
        row("state alarm", {"checkBox_State_Alarm"}, "State", 0x02);
        // The three boxes together give 0x83, SIM 2 adds 0x10 and the roaming choice adds 0x40:
        // 0x83 | 0x10 | 0x40 = 0xD3.
        row("module1 example",
            {"checkBox_Module1_GSM", "checkBox_Module1_USB", "checkBox_Module1_Engine",
             "spinBox_Module1_SIM=2", "comboBox_Module1_GSM=1"},
            "Module1", 0xD3);
        row("module1 synchro", {"checkBox_Module1_Synchro"}, "Module1", 0x08);
        row("module1 registered", {"checkBox_Module1_Reg"}, "Module1", 0x20);
        row("module1 sim 2", {"spinBox_Module1_SIM=2"}, "Module1", 0x10);
        row("module1 roaming", {"comboBox_Module1_GSM=1"}, "Module1", 0x40);
        row("gauge on valid 7",
            {"checkBox_StateNGauge_On", "checkBox_StateNGauge_Valid", "spinBox_StateNGauge_Count=7"},
            "StateNGauge", 0x1E);
        row("gauge on", {"checkBox_StateNGauge_On"}, "StateNGauge", 0x00);
        row("gauge receiver clear 32", {"spinBox_StateNGauge_Count=32"}, "StateNGauge", 0x81);
        // Input box k sets bit k - 1, so boxes 1 and 8 give 0x01 | 0x80 = 0x81.
        row("inputs 1 boxes 1 and 8", {"checkBox_StateIn1_1", "checkBox_StateIn1_8"}, "StateIn1", 0x81);
        row("inputs 2 box 5", {"checkBox_StateIn2_5"}, "StateIn2", 0x10);
        row("outputs 1 box 3", {"checkBox_StateOut1_3"}, "StateOut1", 0x04);
        row("outputs 2 box 2", {"checkBox_StateOut2_2"}, "StateOut2", 0x02);
        row("outputs 2 box 7", {"checkBox_StateOut2_7"}, "StateOut2", 0x40);
        row("navi fixed point", {"comboBox_NaviState=1"}, "NaviState", 0x01);
        row("navi valid", {"comboBox_NaviValid=1"}, "NaviState", 0x02);
        // The satellite count sits two bits up: 5 << 2 = 0x14, and 32 << 2 = 0x80, which the "navi
        // all" row combines with 0x01 and 0x02 into 0x83.
        row("navi 5 satellites", {"spinBox_NaviSatCount=5"}, "NaviState", 0x14);
        row("navi all", {"comboBox_NaviState=1", "comboBox_NaviValid=1", "spinBox_NaviSatCount=32"},
            "NaviState", 0x83);
        row("navi course 359", {"spinBox_NaviCourse=359"}, "NaviCourse", 35900);
        row("navi course 1", {"spinBox_NaviCourse=1"}, "NaviCourse", 100);
        // Driver 1's choice fills bits 0-1 and card 1's choice bits 2-3: 3 | (2 << 2) = 0x0B. The
        // second driver and card use bits 4-5 and 6-7, so 1 << 4 = 0x10 and 3 << 6 = 0xC0.
        row("taho example", {"comboBox_TahoState_Driver_1=3", "comboBox_TahoState_Card_1=2"}, "TahoState",
            0x0B);
        row("taho driver 2", {"comboBox_TahoState_Driver_2=1"}, "TahoState", 0x10);
        row("taho card 2", {"comboBox_TahoState_Card_2=3"}, "TahoState", 0xC0);
        // Index -1 leaves the driver combo with no choice, which adds nothing, so only card 1's 2
        // << 2 = 0x08 remains.
        row("taho no driver 1 choice", {"comboBox_TahoState_Card_1=2", "comboBox_TahoState_Driver_1=-1"},
            "TahoState", 0x08);
        row("taho mode", {"comboBox_TahoMode=5"}, "TahoMode", 5);
        row("taho flag ignition", {"checkBox_TahoFlagIgnition"}, "TahoFlags", 0x01);
        row("taho flag minus", {"checkBox_TahoFlagMinus"}, "TahoFlags", 0x02);
        row("taho flag mode 1", {"checkBox_TahoFlagMode1"}, "TahoFlags", 0x04);
        row("taho flag mode 2", {"checkBox_TahoFlagMode2"}, "TahoFlags", 0x08);
        row("taho flag illumination", {"checkBox_TahoFlagIllumination"}, "TahoFlags", 0x10);
        row("display message", {"comboBox_DispCur=16"}, "DispCur", 16);
        row("informer power", {"checkBox_AinfStatePower"}, "AinfState", 0x01);
        row("informer geozone", {"checkBox_AinfStateInGeozone"}, "AinfState", 0x02);
        row("informer route", {"checkBox_AinfStateInRoute"}, "AinfState", 0x04);
        row("informer route error", {"checkBox_AinfStateErrorRoute"}, "AinfState", 0x08);
        row("informer card error", {"checkBox_AinfStateErrorSD"}, "AinfState", 0x10);
        row("camera use", {"checkBox_CameraStateUse"}, "CameraState", 0x01);
        row("camera auto shoot", {"checkBox_CameraStateAutoShoot"}, "CameraState", 0x02);
        row("camera no room", {"comboBox_CameraStateMode=1"}, "CameraState", 0x04);
        row("camera card error", {"checkBox_CameraStateErrorSD"}, "CameraState", 0x08);
        // Choosing percent sets the top bit of the level word: 0x8000 | 100 = 0x8064. A volume
        // keeps the top bit clear, so 32767 is the largest value, 0x7FFF.
        row("fuel level percent", {"radioButton_CAN_FuelLevel_Proc", "spinBox_CAN_FuelLevel=100"},
            "CAN_FuelLevel", 0x8064);
        row("fuel level volume", {"spinBox_CAN_FuelLevel=32767"}, "CAN_FuelLevel", 0x7FFF);
        row("filter level percent", {"radioButton_CAN_LevelFiltr_Proc", "spinBox_CAN_LevelFiltr=55"},
            "CAN_LevelFiltr", 0x8037);
        row("filter level volume", {"spinBox_CAN_LevelFiltr=500"}, "CAN_LevelFiltr", 0x01F4);
    }
    void packedFields()
    {
        QFETCH(QStringList, actions);
        QFETCH(QString, field);
        QFETCH(quint64, expected);
        checkOnlyField(actions, field, expected);
    }

    // A cleared value-present box gives the field's no-data marker, also after the value was present.
    void noDataMarkers_data()
    {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("field");
        QTest::addColumn<quint64>("marker");
        auto row = [](const QString& box, const QString& value, const QString& field, quint64 marker)
        { QTest::addRow("%s", qPrintable(field)) << box << value << field << marker; };
        row("checkBox_GSM", "spinBox_LevelGSM=20", "GSM", 99);
        for (int k = 1; k <= 8; ++k)
            row(QString("checkBox_Temp_%1").arg(k), QString("spinBox_Temp_%1=20").arg(k),
                QString("Temp%1").arg(k), 0x80);
        row("checkBox_CAN_FuelConsumption", "doubleSpinBox_CAN_FuelConsumption=5", "CAN_FuelConsumption",
            0xBF800000);
        row("checkBox_CAN_FullRun", "doubleSpinBox_CAN_FullRun=5", "CAN_FullRun", 0xBF800000);
        row("checkBox_CAN_Speed", "spinBox_CAN_Speed=20", "CAN_Speed", 0xFF);
        for (int k = 1; k <= 5; ++k)
            row(QString("checkBox_CAN_AxleLoad_%1").arg(k), QString("spinBox_CAN_AxleLoad_%1=20").arg(k),
                QString("CAN_AxleLoad_%1").arg(k), 0xFFFF);
        row("checkBox_CAN_Temp", "spinBox_CAN_Temp=20", "CAN_Temp", 0x80);
        row("checkBox_CAN_EngineTurns", "spinBox_CAN_EngineTurns=20", "CAN_EngineTurns", 0xFFFF);
        row("checkBox_CAN_PedalAccel", "spinBox_CAN_PedalAccel=20", "CAN_PedalAccel", 0xFF);
        row("checkBox_CAN_PedalStop", "spinBox_CAN_PedalStop=20", "CAN_PedalStop", 0xFF);
        row("checkBox_CAN_EngineLoad", "spinBox_CAN_EngineLoad=20", "CAN_EngineLoad", 0xFF);
        row("checkBox_CAN_TimeTO", "spinBox_CAN_TimeTO=20", "CAN_TimeTO", 0xFFFF);
        row("checkBox_AccelDelta", "doubleSpinBoxl_AccelDelta=1.5", "AccelDelta", 0xFFFF);
        for (const char* accel : {"LinearX", "LinearY", "LinearZ", "Module", "AngularPlus", "AngularMinus"})
            row(QString("checkBox_Accel%1").arg(accel), QString("doubleSpinBox_Accel%1=1.5").arg(accel),
                QString("Accel%1").arg(accel), 0x8000);
        // The presence box of tyre k's temperature is the tyre's sensor box,
        // checkBox_TiresSensor_Num_k, not a box of the temperature itself.
        for (int k = 1; k <= 30; ++k)
            row(QString("checkBox_TiresSensor_Num_%1").arg(k), QString("spinBox_Tires_Temp_%1=20").arg(k),
                QString("TiresTemp%1").arg(k), 0x80);
        for (int k = 1; k <= 16; ++k)
            row(QString("checkBox_Passager_%1").arg(k), QString("spinBox_Passager_%1=20").arg(k),
                QString("Passager_%1").arg(k), 0xFF);
        row("checkBox_DispLastIndex", "spinBox_DispLastIndex=20", "DispLastIndex", 0xFFFFFFFF);
    }
    void noDataMarkers()
    {
        QFETCH(QString, box);
        QFETCH(QString, value);
        QFETCH(QString, field);
        QFETCH(quint64, marker);
        // With the presence box still cleared from init, a fresh editor must already send the
        // marker.
        QCOMPARE(QString::number(compose().raw.value(field), 16), QString::number(marker, 16));

        // Checks the presence box, then sets a value that has to replace the marker.
        apply(box);
        apply(value);
        QVERIFY(compose().raw.value(field) != marker);
        // Clearing the box again must bring the marker back even though the value box still holds
        // its value.
        apply(box + "=0");
        QCOMPARE(QString::number(compose().raw.value(field), 16), QString::number(marker, 16));
    }

    // Tyres without data: number and pressure 0, temperature -128, for all thirty.
    void tyresWithoutData()
    {
        const taru2body::Body body = compose();
        for (int k = 1; k <= 30; ++k)
        {
            QCOMPARE(body.raw.value(QString("TiresNum%1").arg(k)), quint64(0));
            QCOMPARE(body.raw.value(QString("TiresPres%1").arg(k)), quint64(0));
            // 0x80 is -128 in a one-byte signed temperature field.
            QCOMPARE(body.raw.value(QString("TiresTemp%1").arg(k)), quint64(0x80));
        }
    }

    // The event code is the first table entry with the box's exact text; 0 for none.
    void eventCode_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<bool>("window");
        QTest::addColumn<qint64>("expected");
        // Items: "Двойное", "Одно", "Двойное", "Нет такого", "одно".
        QTest::addRow("unique name") << 1 << true << qint64(0xA002);
        // The box text matches table entries A001 and A003, and the lookup must return the first,
        // 0xA001.
        QTest::addRow("name listed twice gives the first") << 2 << true << qint64(0xA001);
        QTest::addRow("name the table lacks") << 3 << true << qint64(0);
        // "одно" differs from "Одно" only in case, so it does not match and gives 0.
        QTest::addRow("case differs") << 4 << true << qint64(0);
        QTest::addRow("empty box") << -1 << true << qint64(0);
        // Without the main window there is no table to look names up in, and the code is 0.
        QTest::addRow("no main window") << 1 << false << qint64(0);
    }
    void eventCode()
    {
        QFETCH(int, index);
        QFETCH(bool, window);
        // A temporary working directory, under which the event files are written to Temp/.
        TestWorkDir dir;
        QVERIFY(dir.isValid());
        const QList<QPair<QString, QString>> events = {
            {"A001", "Двойное"}, {"A002", "Одно"}, {"A003", "Двойное"}, {"A004", "Другое"}};
        writeEvents(dir.filePath("Temp/events_ru.xml"), events);
        // Both language files receive the same table, so the result does not depend on which one
        // gets read.
        writeEvents(dir.filePath("Temp/events_en.xml"), events);
        // The unique_ptr stays empty in the "no main window" row, so only that row runs without a
        // main window.
        std::unique_ptr<QOR_TARU_Emulator> pWindow(window ? new QOR_TARU_Emulator : nullptr);
        if (window)
            QCOMPARE(pWindow->getEventCode("Двойное"), 0xA001);

        auto* pCode = w<QComboBox>("comboBox_Code");
        // The combo box's own items are replaced so that its texts, including a duplicate and a
        // case variant, are known to the test.
        pCode->clear();
        pCode->addItems({"Двойное", "Одно", "Двойное", "Нет такого", "одно"});
        pCode->setCurrentIndex(index);
        const taru2body::Body body = compose();
        // The key string "A002" is expected back as the number 0xA002, so the key is read as
        // hexadecimal.
        QTEST(qint64(body.raw.value("Code")), "expected");
        // The editor is destroyed while the main window still exists; pWindow goes only when the
        // function returns.
        m_form.reset(); // before the main window goes
    }

    // The mask decides only what goes out: a value set while its bit was clear is sent as the widget
    // holds it once the bit is set.
    void maskDoesNotFilter()
    {
        QByteArray mask = taru2body::fullMask();
        // Clearing 0x40 in byte 1 drops field bit 9 when bits count from the high end of each
        // byte.
        mask[1] = char(quint8(mask[1]) & ~0x40); // field bit 9, the latitude
        m_form->setStructBytes(mask.constData(), kMaskBytesTaru2);
        w<QDoubleSpinBox>("doubleSpinBox_Lat")->setValue(10.0);
        uchar aBuf[kTmiSizeTaru2] = {};
        int nLen = 0;
        m_form->getTMI(aBuf, &nLen);
        // With the latitude's bit clear, its 4 bytes are left out and the record shrinks by
        // exactly that much.
        QCOMPARE(nLen, kTmiSizeTaru2 - 4);
        const taru2body::Body partial =
            taru2body::decode(QByteArray(reinterpret_cast<const char*>(aBuf), nLen), mask);
        QVERIFY(!partial.isEmpty());
        QVERIFY(!partial.values.contains("Latitude"));

        w<QDoubleSpinBox>("doubleSpinBox_Lat")->setValue(20.0);
        // compose sets the full mask again, and the latitude goes out as the box holds it: 20 ×
        // 600000 = 12000000.
        QCOMPARE(compose().values.value("Latitude"), QVariant(qint64(12000000)));
    }
};

QTEST_MAIN(tst_FormTmiTaru2Fill)
#include "tst_formtmitaru2fill.moc"
