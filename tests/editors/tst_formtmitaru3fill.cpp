// Composing a TARU 3 record from the editor's widgets, checked on the wire: widgets are set by object
// name on the real editor, the record is taken with getTMI under the full field mask and its body is
// decoded with the layout's own field table.
#include "formwidgets.h"
#include "qor_formtmitaru3.h"
#include "qor_taru_emulator.h"
#include "testsupport.h"
#include "tmiclock.h"
#include "tmisizes.h"
#include "tst_formtmitaru3fill_body.h"

#include <QtTest>
#include <QtWidgets>

#include <memory>

namespace
{
// A fixed number of seconds that the TMI clock returns for the whole run, so the four time stamps
// in each composed record (Time, LastTime, LbsTime, TahoTime) can be compared exactly.
const quint32 kClock = 1700000000;

// One expected field of a composed record.
struct Expect
{
    // The name of a field in the taru3body field table, used as the key into the decoded body's
    // values.
    QString strField;
    // The expected decoded value: built with i64 for integers, with QVariant::fromValue<quint64>
    // for the 8-byte user parameters, or as a double for float fields.
    QVariant value;
};

// Makes each integer expectation a qint64 QVariant rather than the int QVariant a bare literal
// would give; the 8-byte user parameters use quint64 instead.
qint64 i64(qint64 n)
{
    return n;
}

} // namespace

// The fixture is also a FormWidgets over the TARU 3 editor, which supplies the m_form editor and
// the w<T>(name) lookup used throughout; init() builds a fresh editor for every test function and
// every data row.
class tst_FormTmiTaru3Fill : public QObject, public FormWidgets<QOR_FormTmiTaru3>
{
    Q_OBJECT

private:
    // Sets a widget by its object name from text: a box or radio "1"/"0", a combo's index, a spin
    // box's value, a line edit's text.
    void set(const QString& name, const QString& value)
    {
        // The widget is fetched as a plain QWidget and its kind is decided by qobject_cast, so one
        // text setting can drive check boxes, radio buttons, combos, spin boxes and line edits
        // alike.
        QWidget* p = w<QWidget>(name);
        // QAbstractButton covers both check boxes and radio buttons: only the exact text "1"
        // checks, and anything else unchecks. A combo index of -1 clears its choice, which several
        // tables use for the no-choice case.
        if (auto* b = qobject_cast<QAbstractButton*>(p))
            b->setChecked(value == "1");
        else if (auto* c = qobject_cast<QComboBox*>(p))
            c->setCurrentIndex(value.toInt());
        else if (auto* d = qobject_cast<QDoubleSpinBox*>(p))
            d->setValue(value.toDouble());
        else if (auto* s = qobject_cast<QSpinBox*>(p))
            s->setValue(value.toInt());
        else if (auto* e = qobject_cast<QLineEdit*>(p))
            e->setText(value);
        else
            qFatal("cannot set %s", qPrintable(name));
    }

    // "widget=value" settings, applied in order (a value-present box before its value).
    void apply(const QStringList& settings)
    {
        // Settings run in list order, so a presence box must come before the value it enables, and
        // a later setting of the same widget overrides an earlier one, as noDataAfterSwitch relies
        // on.
        for (const QString& s : settings)
        {
            // Splits at the first '='; "lineEdit_4Byte_2=" yields the widget name and an empty
            // value, which the line edit receives as empty text.
            const int nEq = s.indexOf('=');
            set(s.left(nEq), s.mid(nEq + 1));
        }
    }

    // The mask passed here has to be the one last given to setStructBytes, as maskLeavesFieldOut
    // does, because the decoder takes from it which fields the body holds.
    taru3body::Body compose(const QByteArray& mask = taru3body::fullMask())
    {
        // Sized for the full record; any length reported above this size is rejected below.
        uchar aBuf[kTmiSizeTaru3] = {};
        // Starts at -1, so a getTMI that never writes the length is caught by the check below
        // instead of decoding a zero-length body.
        int nLen = -1;
        m_form->getTMI(aBuf, &nLen);
        // A bad length gives an empty Body, which callers detect through body.values.isEmpty().
        if (nLen < 0 || nLen > kTmiSizeTaru3)
            return {};
        // Only the first nLen bytes are decoded, so with a reduced mask the shorter body is what
        // gets checked.
        return taru3body::decode(QByteArray(reinterpret_cast<const char*>(aBuf), nLen), mask);
    }

    // Common columns of the field tables.
    static void fieldColumns()
    {
        // Three columns shared by every data-driven field table: the widget settings to apply, the
        // decoded field to read and its expected value.
        QTest::addColumn<QStringList>("settings");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QVariant>("expected");
    }
    // Adds one row under a printable name; the field name becomes a QString to match the column
    // type declared in fieldColumns.
    static void row(const char* name, const QStringList& settings, const char* field,
                    const QVariant& expected)
    {
        QTest::addRow("%s", name) << settings << QString(field) << expected;
    }
    // The common body of the data-driven field tests: apply the row's settings to the fresh
    // editor, compose under the full mask and compare one named field. The isEmpty check tells a
    // failed compose apart from a field that decoded to the wrong value.
    void checkField()
    {
        QFETCH(QStringList, settings);
        QFETCH(QString, field);
        QFETCH(QVariant, expected);
        apply(settings);
        const taru3body::Body body = compose();
        QVERIFY(!body.values.isEmpty());
        // A name missing from the body gives a default QVariant, so an absent field also fails
        // this compare.
        QCOMPARE(body.values.value(field), expected);
    }

private slots:
    // The clock is replaced once for the whole run; the lambda keeps every time stamp the editor
    // writes at kClock.
    void initTestCase()
    {
        setTmiClock([] { return kClock; });
    }
    // Clears the clock override set in initTestCase once all tests are done.
    void cleanupTestCase() { setTmiClock({}); }
    void init()
    {
        // A new editor with no parent for each test and each data row, so widget state from one
        // row never reaches the next.
        m_form.reset(new QOR_FormTmiTaru3(nullptr));
        // Every test starts under the full mask, so compose() with its default mask matches unless
        // a test changes both, as maskLeavesFieldOut does.
        m_form->setStructBytes(taru3body::fullMask().constData(), kMaskBytesTaru3);
    }
    // Destroys the editor before the next init builds another.
    void cleanup() { m_form.reset(); }

    // Under the full mask the body is the whole record, every field where the layout puts it.
    void fullMaskLayout()
    {
        uchar aBuf[kTmiSizeTaru3] = {};
        int nLen = 0;
        m_form->getTMI(aBuf, &nLen);
        // Under the full mask the record is 734 bytes, the same length that wireBytes checks
        // against kTmiSizeTaru3.
        QCOMPARE(nLen, 734);
        const taru3body::Body body = compose();
        // The offsets are spot checks spread from the CAN block to the user parameters, so a field
        // resized earlier in the layout moves at least one of them. User8Byte3 at 726 plus its 8
        // bytes ends exactly at 734.
        QCOMPARE(body.offsets.value("CAN_Speed"), 145);
        QCOMPARE(body.offsets.value("AccelModule"), 372);
        QCOMPARE(body.offsets.value("CameraState"), 403);
        QCOMPARE(body.offsets.value("State2"), 404);
        QCOMPARE(body.offsets.value("RefrEngineTurns"), 579);
        QCOMPARE(body.offsets.value("CAN3FailureCode"), 592);
        QCOMPARE(body.offsets.value("User1Byte1"), 604);
        QCOMPARE(body.offsets.value("User4Byte15"), 706);
        QCOMPARE(body.offsets.value("User8Byte3"), 726);
        // Each of the four time stamps comes from the clock installed in initTestCase; no widget
        // setting drives them.
        for (const char* stamp : {"Time", "LastTime", "LbsTime", "TahoTime"})
            QCOMPARE(body.values.value(stamp).toLongLong(), qint64(kClock));
    }

    // A field outside the mask is still composed but stays off the wire.
    void maskLeavesFieldOut()
    {
        set("checkBox_GSM", "1");
        set("spinBox_LevelGSM", "21");
        // Starts from the full mask and changes only the first byte, so every field outside the
        // cleared bit stays in the body.
        QByteArray mask = taru3body::fullMask();
        mask[0] = char(0xFD); // bit 6 cleared
        // The editor and the decoder get the same reduced mask, so the body they agree on lacks
        // GSM even though its box and level are set.
        m_form->setStructBytes(mask.constData(), kMaskBytesTaru3);
        const taru3body::Body body = compose(mask);
        QVERIFY(!body.values.isEmpty());
        QVERIFY(!body.values.contains("GSM"));
        // StateNGauge is checked at offset 13 of the reduced body.
        QCOMPARE(body.offsets.value("StateNGauge"), 13);
        // Restoring the full mask brings GSM back with the level 21 set earlier, showing that the
        // value was kept while it was masked out.
        m_form->setStructBytes(taru3body::fullMask().constData(), kMaskBytesTaru3);
        QCOMPARE(compose().values.value("GSM").toLongLong(), 21);
    }

    // The editor's start state: every absent value goes out as its no-data marker.
    void noDataAtStart_data()
    {
        // This table has no settings column: it reads the editor exactly as init() left it.
        QTest::addColumn<QString>("field");
        QTest::addColumn<QVariant>("expected");
        // Row names are the field names themselves.
        auto add = [](const QString& field, const QVariant& expected)
        { QTest::addRow("%s", qPrintable(field)) << field << expected; };
        // A GSM level of 99 is the start value for the signal level.
        add("GSM", i64(99));
        // Temperatures fit a signed byte and use its lowest value, -128, when absent; the CAN and
        // tyre temperatures use the same marker.
        for (int k = 1; k <= 8; ++k)
            add(QString("Temp%1").arg(k), i64(-128));
        // The two float fields mark absence with -1.0.
        add("CAN_FuelConsumption", -1.0);
        add("CAN_FullRun", -1.0);
        // Unsigned 16-bit fields use 0xFFFF when absent, and unsigned bytes use 255.
        add("CAN_EngineTurns", i64(0xFFFF));
        for (int k = 1; k <= 5; ++k)
            add(QString("CAN_AxleLoad_%1").arg(k), i64(0xFFFF));
        add("CAN_Temp", i64(-128));
        add("CAN_PedalAccel", i64(255));
        add("CAN_PedalStop", i64(255));
        add("CAN_EngineLoad", i64(255));
        add("CAN_TimeTO", i64(-1)); // 0xFFFF in the signed field
        add("CAN_Speed", i64(255));
        // For each tyre, the number and pressure go out as 0 while the temperature uses -128.
        for (int k = 1; k <= 30; ++k)
        {
            add(QString("TiresNum%1").arg(k), i64(0));
            add(QString("TiresPres%1").arg(k), i64(0));
            add(QString("TiresTemp%1").arg(k), i64(-128));
        }
        // DispLastIndex uses the all-ones 32-bit value. AccelModule uses 0x8000, while the signed
        // accelerometer fields use -32768.
        add("DispLastIndex", i64(0xFFFFFFFF));
        add("AccelDelta", i64(0xFFFF));
        add("AccelLinearX", i64(-32768));
        add("AccelLinearY", i64(-32768));
        add("AccelLinearZ", i64(-32768));
        add("AccelModule", i64(0x8000));
        add("AccelAngularPlus", i64(-32768));
        add("AccelAngularMinus", i64(-32768));
        // Sixteen passenger counters, each 255 at the start.
        for (int k = 1; k <= 16; ++k)
            add(QString("Passager_%1").arg(k), i64(255));
    }
    void noDataAtStart()
    {
        QFETCH(QString, field);
        QFETCH(QVariant, expected);
        QCOMPARE(compose().values.value(field), expected);
    }

    // A value entered while present, then switched absent: the marker goes out, not the value.
    void noDataAfterSwitch_data()
    {
        fieldColumns();
        // Each row turns the box on, enters a value, then turns the box off. The expected value is
        // the marker, so a value carried over from the present state fails.
        auto sw = [](const char* name, const char* box, const char* valueSetting, const char* field,
                     const QVariant& expected) {
            // The settings are built as box=1, value, box=0, and apply() keeps that order.
            row(name, {QString(box) + "=1", valueSetting, QString(box) + "=0"}, field, expected);
        };
        sw("gsm", "checkBox_GSM", "spinBox_LevelGSM=20", "GSM", i64(99));
        sw("temp 5", "checkBox_Temp_5", "spinBox_Temp_5=30", "Temp5", i64(-128));
        sw("can temp", "checkBox_CAN_Temp", "spinBox_CAN_Temp=30", "CAN_Temp", i64(-128));
        sw("fuel consumption", "checkBox_CAN_FuelConsumption", "doubleSpinBox_CAN_FuelConsumption=7.5",
           "CAN_FuelConsumption", -1.0);
        sw("axle 3", "checkBox_CAN_AxleLoad_3", "spinBox_CAN_AxleLoad_3=100", "CAN_AxleLoad_3", i64(0xFFFF));
        sw("time to service", "checkBox_CAN_TimeTO", "spinBox_CAN_TimeTO=100", "CAN_TimeTO", i64(-1));
        sw("engine load", "checkBox_CAN_EngineLoad", "spinBox_CAN_EngineLoad=50", "CAN_EngineLoad", i64(255));
        sw("can speed", "checkBox_CAN_Speed", "spinBox_CAN_Speed=50", "CAN_Speed", i64(255));
        sw("tyre 7 temperature", "checkBox_TiresSensor_Num_7", "spinBox_Tires_Temp_7=40", "TiresTemp7",
           i64(-128));
        // One box for tyre 7 governs three fields: number, pressure and temperature all drop to
        // their markers with it.
        sw("tyre 7 number", "checkBox_TiresSensor_Num_7", "spinBoxTires_Num_7=4", "TiresNum7", i64(0));
        sw("tyre 7 pressure", "checkBox_TiresSensor_Num_7", "doubleSpinBox_Tires_Pres_7=8.5", "TiresPres7",
           i64(0));
        sw("passenger 16", "checkBox_Passager_16", "spinBox_Passager_16=12", "Passager_16", i64(255));
        sw("disp last index", "checkBox_DispLastIndex", "spinBox_DispLastIndex=12", "DispLastIndex",
           i64(0xFFFFFFFF));
        sw("accel delta", "checkBox_AccelDelta", "doubleSpinBoxl_AccelDelta=1.5", "AccelDelta", i64(0xFFFF));
        sw("accel linear z", "checkBox_AccelLinearZ", "doubleSpinBox_AccelLinearZ=1.5", "AccelLinearZ",
           i64(-32768));
        sw("accel module", "checkBox_AccelModule", "doubleSpinBox_AccelModule=1.5", "AccelModule",
           i64(0x8000));
        sw("accel angular minus", "checkBox_AccelAngularMinus", "doubleSpinBox_AccelAngularMinus=1.5",
           "AccelAngularMinus", i64(-32768));
    }
    void noDataAfterSwitch() { checkField(); }

    // Scaled and plain values, with the examples of the conversions.
    void conversions_data()
    {
        fieldColumns();
        // Position: degrees × 600000 and metres × 10, cut toward zero between two units.
        row("lat 12.345678", {"doubleSpinBox_Lat=12.345678"}, "Latitude", i64(7407406));
        row("lat -12.345678", {"doubleSpinBox_Lat=-12.345678"}, "Latitude", i64(-7407406));
        // 0.0003 × 600000 = 180 exactly, and 37.33 gives 22398000.
        row("lat 0.0003", {"doubleSpinBox_Lat=0.0003"}, "Latitude", i64(180));
        row("lat 37.33", {"doubleSpinBox_Lat=37.33"}, "Latitude", i64(22398000));
        // -90 × 600000 = -54000000.
        row("lon -90", {"doubleSpinBox_Lon=-90"}, "Longitude", i64(-54000000));
        // Altitude is metres × 10, so -12.3 gives -123.
        row("alt -12.3", {"doubleSpinBox_Alt=-12.3"}, "Altitude", i64(-123));
        // Speed and Run travel as float, so the expectation is 12.3 rounded to float and widened,
        // not the double 12.3.
        row("speed 12.3", {"doubleSpinBox_Speed=12.3"}, "Speed", double(12.3f));
        row("run 12.3", {"doubleSpinBox_Run=12.3"}, "Run", double(12.3f));
        // A temperature is written only while its box is on, so the box setting comes before the
        // value.
        row("temp -55", {"checkBox_Temp_1=1", "spinBox_Temp_1=-55"}, "Temp1", i64(-55));
        // -128 is both the lowest temperature and the no-data marker, so an entered -128 decodes
        // the same as absence.
        row("can temp -128", {"checkBox_CAN_Temp=1", "spinBox_CAN_Temp=-128"}, "CAN_Temp", i64(-128));
        // 40000 does not fit the signed 16-bit field; the expectation is its wrapped form, 40000 −
        // 65536 = −25536.
        row("can time to service 40000", {"checkBox_CAN_TimeTO=1", "spinBox_CAN_TimeTO=40000"}, "CAN_TimeTO",
            i64(qint16(40000)));
        // 429496729 lies beyond the range where float holds integers exactly, so the expectation
        // is that number rounded to float.
        row("can full run", {"checkBox_CAN_FullRun=1", "doubleSpinBox_CAN_FullRun=429496729"}, "CAN_FullRun",
            double(429496729.0f));
        // Navigation receiver.
        row("hdop 0.1", {"doubleSpinBox_HDOP=0.1"}, "NaviHDop", i64(1));
        // HDOP and PDOP are × 10: 0.1 gives 1, 25 gives 250 and 1.5 gives 15.
        row("hdop 25", {"doubleSpinBox_HDOP=25"}, "NaviHDop", i64(250));
        row("pdop 1.5", {"doubleSpinBox_PDOP=1.5"}, "NaviPDop", i64(15));
        // The receiver's coordinates are degrees × 600000000, a thousand times the main position:
        // 55.45 gives 33270000000, which needs a 64-bit expectation.
        row("navi lat 55.45", {"doubleSpinBox_NaviLat=55.45"}, "NaviLatitude", i64(33270000000));
        row("navi lat -90", {"doubleSpinBox_NaviLat=-90"}, "NaviLatitude", i64(-54000000000));
        row("navi lon 90", {"doubleSpinBox_NaviLon=90"}, "NaviLongitude", i64(54000000000));
        // Altitude here is metres × 1000 (1.005 gives 1005, -100 gives -100000), and course is
        // degrees × 100 (359 gives 35900).
        row("navi alt 1.005", {"doubleSpinBox_NaviAlt=1.005"}, "NaviAltitude", i64(1005));
        row("navi alt -100", {"doubleSpinBox_NaviAlt=-100"}, "NaviAltitude", i64(-100000));
        row("navi course 359", {"spinBox_NaviCourse=359"}, "NaviCourse", i64(35900));
        // NaviSpeed goes out unscaled as a floating value.
        row("navi speed", {"doubleSpinBox_NaviSpeed=300"}, "NaviSpeed", 300.0);
        // LBS values are written as entered: a negative level, a LAC at the 16-bit top and a cell
        // ID above 16 bits.
        row("lbs level -111", {"spinBox_LBS_Level_2=-111"}, "LbsLevel_2", i64(-111));
        row("lbs lac 65535", {"spinBox_LBS_LAC_1=65535"}, "LbsLac_1", i64(65535));
        row("lbs cell 1000000", {"spinBox_LBS_CellID=1000000"}, "LbsCellID", i64(1000000));
        // Tyres, tachograph, display.
        row("tyre pressure 25.5", {"checkBox_TiresSensor_Num_3=1", "doubleSpinBox_Tires_Pres_3=25.5"},
            "TiresPres3", i64(255));
        // Pressure is bar × 10 in one unsigned byte: 25.5 gives 255, and 30 would give 300, so it
        // is held at 255.
        row("tyre pressure 30 held at the byte's top",
            {"checkBox_TiresSensor_Num_3=1", "doubleSpinBox_Tires_Pres_3=30"}, "TiresPres3", i64(255));
        // Tyre 30, the last, is covered so that the end of the array is reached.
        row("tyre temperature -55", {"checkBox_TiresSensor_Num_30=1", "spinBox_Tires_Temp_30=-55"},
            "TiresTemp30", i64(-55));
        // The odometer is × 10: 999999.9 gives 9999999.
        row("tacho odometer 999999.9", {"doubleSpinBox_TahoOdometr=999999.9"}, "TahoOdometer", i64(9999999));
        row("tacho speed", {"spinBox_TahoSpeed=254"}, "TahoSpeed", i64(254));
        // DispLastIndex needs its presence box on; otherwise the all-ones marker goes out.
        row("disp last index 999999", {"checkBox_DispLastIndex=1", "spinBox_DispLastIndex=999999"},
            "DispLastIndex", i64(999999));
        // Accelerometer.
        row("accel delta 0.29", {"checkBox_AccelDelta=1", "doubleSpinBoxl_AccelDelta=0.29"}, "AccelDelta",
            i64(29));
        // AccelDelta is × 100. 0.29 × 100 in binary floating point is just under 29, yet 29 is
        // expected; 0.30 gives 30.
        row("accel delta 0.30", {"checkBox_AccelDelta=1", "doubleSpinBoxl_AccelDelta=0.30"}, "AccelDelta",
            i64(30));
        // The linear axes are × 1000 in a signed field: -24 gives -24000 and 24 gives 24000.
        row("accel linear x -24", {"checkBox_AccelLinearX=1", "doubleSpinBox_AccelLinearX=-24"},
            "AccelLinearX", i64(-24000));
        row("accel linear y 24", {"checkBox_AccelLinearY=1", "doubleSpinBox_AccelLinearY=24"}, "AccelLinearY",
            i64(24000));
        // AccelModule is × 100 unsigned: 655.35 reaches 65535, the 16-bit top, and 0 stays 0 even
        // though 0x8000 is the absent marker.
        row("accel module 655.35", {"checkBox_AccelModule=1", "doubleSpinBox_AccelModule=655.35"},
            "AccelModule", i64(65535));
        row("accel module 0", {"checkBox_AccelModule=1", "doubleSpinBox_AccelModule=0"}, "AccelModule",
            i64(0));
        // Angular rate is × 1000, so 4.125 gives 4125. The corner uses the same scale but has no
        // box, and -32.767 gives -32767.
        row("accel angular plus", {"checkBox_AccelAngularPlus=1", "doubleSpinBox_AccelAngularPlus=4.125"},
            "AccelAngularPlus", i64(4125));
        row("accel corner -32.767", {"doubleSpinBox_AccelAngularCorner=-32.767"}, "AccelAngularCorner",
            i64(-32767));
        // Tilt and driving style.
        row("vertical 0.3", {"doubleSpinBox_VAccelVertical=0.3"}, "VAccelVertical", i64(1));
        // VAccelVertical is × 4: 0.3 gives 1.2, written as 1, and 25 gives 100.
        row("vertical 25", {"doubleSpinBox_VAccelVertical=25"}, "VAccelVertical", i64(100));
        // Roll is × 2/3: -180 gives -120, and -1.4 gives about -0.93, cut toward zero to 0.
        row("roll -180", {"doubleSpinBox_VAccelLineRoll=-180"}, "VAccelLineRoll", i64(-120));
        row("roll -1.4", {"doubleSpinBox_VAccelLineRoll=-1.4"}, "VAccelLineRoll", i64(0));
        // Tangent and axis angles are plain integers.
        row("tangent -90", {"spinBox_VAccelLineTang=-90"}, "VAccelLineTang", i64(-90));
        row("axels z", {"spinBox_VAccelAxels_Z=180"}, "VAccelAxelsZ", i64(180));
        // EcoDrvAccelMax is × 1000: 1.001 gives 1001 and 24 gives 24000.
        row("eco accel max 1.001", {"doubleSpinBox_EcoDrivingAccelMax=1.001"}, "EcoDrvAccelMax", i64(1001));
        row("eco accel max 24", {"doubleSpinBox_EcoDrivingAccelMax=24"}, "EcoDrvAccelMax", i64(24000));
        // High-precision sensors.
        row("hp temp 0.35", {"doubleSpinBox_HP_Temp_1=0.35"}, "HPrecisionTemp1", i64(7));
        // High-precision temperatures are × 20: 0.35 gives 7, 1638.35 gives 32767 (the signed
        // 16-bit top) and -273.15 gives -5463.
        row("hp temp 1638.35", {"doubleSpinBox_HP_Temp_2=1638.35"}, "HPrecisionTemp2", i64(32767));
        row("hp temp -273.15", {"doubleSpinBox_HP_Temp_4=-273.15"}, "HPrecisionTemp4", i64(-5463));
        // Humidity is × 2 and cut: 99.9 gives 199.8, so 199; 100 gives 200.
        row("humidity 99.9", {"doubleSpinBox_HP_Humidity_1=99.9"}, "HPrecisionHumidity1", i64(199));
        row("humidity 100", {"doubleSpinBox_HP_Humidity_4=100"}, "HPrecisionHumidity4", i64(200));
        // Fuel-flow sensor.
        row("ffs fuel 0.29", {"doubleSpinBox_FfsFuel=0.29"}, "FfsFuel", i64(29));
        // Fuel is × 100 in an unsigned 32-bit field: 42949672.95 reaches 4294967295. Trip and
        // return volume share the same scale.
        row("ffs fuel top", {"doubleSpinBox_FfsFuel=42949672.95"}, "FfsFuel", i64(4294967295));
        row("ffs trip", {"doubleSpinBox_FfsFuelTrip=12.25"}, "FfsFuelTrip", i64(1225));
        row("ffs return volume", {"doubleSpinBox_FfsReversVolume=50.5"}, "FfsReversVolume", i64(5050));
        // FfsSpeed is × 10, so 12.5 gives 125.
        row("ffs speed 12.5", {"doubleSpinBox_FfsSpeed=12.5"}, "FfsSpeed", i64(125));
        // 3276.8 × 10 does not fit the signed field: it stops at its top instead of turning negative.
        row("ffs speed top clamps", {"doubleSpinBox_FfsSpeed=3276.8"}, "FfsSpeed", i64(32767));
        // The supply temperature has the same × 10 signed field and the same clamp at 32767.
        row("ffs supply temp top clamps", {"doubleSpinBox_FfsSubmisTemp=3276.8"}, "FfsSubmisTemp",
            i64(32767));
        // No widget sets FfsError, and it decodes as 0.
        row("ffs error", {}, "FfsError", i64(0));
        // Refrigeration unit.
        row("refr temp 0.29", {"doubleSpinBox_RefrTemp_1=0.29"}, "RefrTemp1", i64(29));
        // Refrigerator temperatures are × 100: -0.29 gives -29 and 0.47 gives 47, with the same
        // floating-point closeness as 0.29.
        row("refr temp -0.29", {"doubleSpinBox_RefrTemp_2=-0.29"}, "RefrTemp2", i64(-29));
        row("refr temp 0.47", {"doubleSpinBox_RefrTemp_3=0.47"}, "RefrTemp3", i64(47));
        // -273.15 × 100 = -27315.
        row("refr set temp -273.15", {"doubleSpinBox_RefrSetTemp_1=-273.15"}, "RefrSetTemp1", i64(-27315));
        // 327.68 × 100 = 32768, one past the signed 16-bit top, so it is held at 32767.
        row("refr air top clamps", {"doubleSpinBox_RefrTempAir=327.68"}, "RefrTempAir", i64(32767));
        row("refr water", {"doubleSpinBox_RefrTempWater=85.25"}, "RefrTempWater", i64(8525));
        // Powers are × 100 in unsigned 32-bit fields and top out at 4294967295.
        row("refr power engine top", {"doubleSpinBox_RefrPowerEngine=42949672.95"}, "RefrPowerEngine",
            i64(4294967295));
        row("refr power network", {"doubleSpinBox_RefrPowerNetwork=1000.25"}, "RefrPowerNetwork",
            i64(100025));
        // Error codes and engine turns are plain 16-bit values.
        row("refr error code 6", {"spinBox_RefrErrorCode6=65535"}, "RefrErrorCode6", i64(65535));
        row("refr engine turns", {"spinBox_RefrEngineTurns=4321"}, "RefrEngineTurns", i64(4321));
        // Counters and engine hours.
        row("pulse counter 8", {"spinBox_StateIn_Imp_8=65535"}, "StateIn_Imp8", i64(65535));
        // Counters, frequencies and RS-485 values are written as entered; the last index of each
        // array is used so the end of each array is reached.
        row("frequency 5", {"spinBox_Frequency_5=20000"}, "Frequency5", i64(20000));
        row("rs485 freq 16", {"spinBox_RS485_Freq_16=65535"}, "RS485Freq16", i64(65535));
        row("rs485 temp 16", {"spinBox_RS485_Temp_16=-55"}, "TempRS485_16", i64(-55));
        row("rs485 level 16", {"spinBox_RS485_Level_16=65535"}, "LevelRS485_16", i64(65535));
        // 999999999 fits the 32-bit fields.
        row("failure code", {"spinBox_CAN3FailureCode=999999999"}, "CAN3FailureCode", i64(999999999));
        row("load on", {"spinBox_MotochasLoadOn=999999999"}, "MotochasLoadOn", i64(999999999));
        row("load off", {"spinBox_MotochasLoadOff=1"}, "MotochasLoadOff", i64(1));
    }
    void conversions() { checkField(); }

    // The speed as typed, up to 300.0 km/h, goes out as the nearest float.
    void typedSpeed_data() { addTypedSpeedRows(); }
    // The rows and the check come from the shared body header; this test only hands it compose(),
    // so it reads the editor's own record.
    void typedSpeed()
    {
        checkTypedSpeed([this] { return compose(); });
    }

    // Fields packed from boxes, combo positions and small counts.
    void packed_data()
    {
        fieldColumns();
        // In State, test is bit 0, calibration is bit 7 and the guard mode takes two bits from bit
        // 3, so test + calibration + guard 2 gives 0x01 + 0x80 + 0x10 = 0x91.
        row("state test calibration guard 2",
            {"checkBox_State_Test=1", "checkBox_State_AccelCalibr=1", "comboBox_State_Guard=2"}, "State",
            i64(0x91));
        row("state guard 0", {"comboBox_State_Guard=0"}, "State", i64(0));
        // Guard 3 gives 3 << 3 = 0x18, and guard -1 (no choice) gives 0.
        row("state guard 3", {"comboBox_State_Guard=3"}, "State", i64(0x18));
        row("state guard none", {"comboBox_State_Guard=-1"}, "State", i64(0));
        // Alarm message and evacuation together set 0x22.
        row("state alarm message evacuation", {"checkBox_State_AlarmMsg=1", "checkBox_State_Evacuation=1"},
            "State", i64(0x22));
        // In Module2 the jamming combo sits in the low two bits: index 2 with Bluetooth (0x20)
        // gives 0x22, and index 1 with GNSS jamming (0x04) gives 0x05.
        row("module2 jamming 2 bluetooth", {"comboBox_Module2_Jamming_GSM=2", "checkBox_Module2_Bluetooth=1"},
            "Module2", i64(0x22));
        row("module2 jamming 1 gnss", {"comboBox_Module2_Jamming_GSM=1", "checkBox_Module2_Jamming_GNSS=1"},
            "Module2", i64(0x05));
        row("module2 jamming none", {"comboBox_Module2_Jamming_GSM=-1"}, "Module2", i64(0));
        // Module1 holds the SIM number minus one in bit 4: SIM 1 gives 0 and SIM 2 gives 0x10.
        row("module1 sim 1", {"spinBox_Module1_SIM=1"}, "Module1", i64(0));
        row("module1 sim 2", {"spinBox_Module1_SIM=2"}, "Module1", i64(0x10));
        row("module1 roaming", {"comboBox_Module1_GSM=1"}, "Module1", i64(0x40));
        row("module1 high-precision receiver", {"checkBox_Module1_ExNavi=1"}, "Module1", i64(0x04));
        // In StateNGauge, on is bit 0, valid is bit 1 and the count fills bits 2 to 7. Count 5 +
        // on gives 0x14 + 0x01 = 0x15, and count 32 + on + valid gives 0x80 + 0x03 = 0x83.
        row("gauge 5 on", {"spinBox_StateNGauge_Count=5", "checkBox_StateNGauge_On=1"}, "StateNGauge",
            i64(0x15));
        row("gauge 32 on valid",
            {"spinBox_StateNGauge_Count=32", "checkBox_StateNGauge_On=1", "checkBox_StateNGauge_Valid=1"},
            "StateNGauge", i64(0x83));
        // Input and output boxes map box k to bit k-1: boxes 1 and 8 give 0x81, and box 5 gives
        // 0x10.
        row("in1 boxes 1 and 8", {"checkBox_StateIn1_1=1", "checkBox_StateIn1_8=1"}, "StateIn1", i64(0x81));
        row("out2 box 5", {"checkBox_StateOut2_5=1"}, "StateOut2", i64(0x10));
        // NaviState puts the satellite count from bit 2, the state in bit 0 and validity in bit 1.
        // 7 satellites, state 1 and valid 1 give 0x1C + 0x03 = 0x1F; 32 satellites give 0x80.
        row("navi state 7 fixed valid",
            {"spinBox_NaviSatCount=7", "comboBox_NaviState=1", "comboBox_NaviValid=1"}, "NaviState",
            i64(0x1F));
        row("navi state 32", {"spinBox_NaviSatCount=32", "comboBox_NaviState=0", "comboBox_NaviValid=0"},
            "NaviState", i64(0x80));
        // TahoState packs four two-bit combos from the low end: driver 1, card 1, driver 2, card
        // 2. The values 3, 2, 0, 1 give 0x03 + 0x08 + 0x00 + 0x40 = 0x4B.
        row("tacho state",
            {"comboBox_TahoState_Driver_1=3", "comboBox_TahoState_Card_1=2", "comboBox_TahoState_Driver_2=0",
             "comboBox_TahoState_Card_2=1"},
            "TahoState", i64(0x4B));
        // Driver 1 with no choice adds 0, and card 2 at index 3 gives 3 << 6 = 0xC0.
        row("tacho state none", {"comboBox_TahoState_Driver_1=-1", "comboBox_TahoState_Card_2=3"},
            "TahoState", i64(0xC0));
        // The five flag boxes take the low five bits; illumination alone is 0x10.
        row("tacho flags all",
            {"checkBox_TahoFlagIgnition=1", "checkBox_TahoFlagMinus=1", "checkBox_TahoFlagMode1=1",
             "checkBox_TahoFlagMode2=1", "checkBox_TahoFlagIllumination=1"},
            "TahoFlags", i64(0x1F));
        row("tacho flags illumination", {"checkBox_TahoFlagIllumination=1"}, "TahoFlags", i64(0x10));
        // Plain combos go out as their index.
        row("tacho mode 5", {"comboBox_TahoMode=5"}, "TahoMode", i64(5));
        row("display 16", {"comboBox_DispCur=16"}, "DispCur", i64(16));
        // For the informer, the power and SD-error boxes together give 0x11.
        row("informer power sd", {"checkBox_AinfStatePower=1", "checkBox_AinfStateErrorSD=1"}, "AinfState",
            i64(0x11));
        // For the camera, use is bit 0 and the mode index starts at bit 2. Use + mode 1 gives
        // 0x05, and all four settings fill the low nibble, 0x0F.
        row("camera use mode 1", {"checkBox_CameraStateUse=1", "comboBox_CameraStateMode=1"}, "CameraState",
            i64(0x05));
        row("camera all",
            {"checkBox_CameraStateUse=1", "checkBox_CameraStateAutoShoot=1", "comboBox_CameraStateMode=1",
             "checkBox_CameraStateErrorSD=1"},
            "CameraState", i64(0x0F));
        row("state2 open box", {"checkBox_State2_OpenBox=1"}, "State2", i64(0x01));
        row("module3 inertial", {"checkBox_Module3_Inertial=1"}, "Module3", i64(0x02));
        // In StateCnct the state combo is in the low bits and Bluetooth is bit 7, so state 5 gives
        // 0x80 + 5 = 0x85; server 1 and service give 0x08 + 0x40 = 0x48.
        row("connection bluetooth state 5", {"checkBox_StateCnct_Bluetooth=1", "comboBox_StateCnct_State=5"},
            "StateCnct", i64(0x85));
        row("connection servers", {"checkBox_StateCnct_Server_1=1", "checkBox_StateCnct_Service=1"},
            "StateCnct", i64(0x48));
        row("in3 box 8", {"checkBox_StateIn3_8=1"}, "StateIn3", i64(0x80));
        // VAccelState box k sets bit k, so box 4 gives 0x10; speed-state box 5 likewise gives
        // 0x20.
        row("virtual sensor 4", {"checkBox_VAccelState_4=1"}, "VAccelState", i64(0x10));
        row("speed threshold 5", {"checkBox_EcoDrivingSpeedState_5=1"}, "EcoDrvSpeedState", i64(0x20));
        // In EcoDrvAccel1, acceleration boxes take the low nibble and braking boxes the high one:
        // accel 1 gives 0x01 and braking 4 gives 0x80.
        row("eco accel 1 and braking 4", {"checkBox_EcoDriving_Accel_1=1", "checkBox_EcoDriving_Braking_4=1"},
            "EcoDrvAccel1", i64(0x81));
        // In EcoDrvAccel2, left boxes take the low nibble and right boxes the high one, so left 2
        // + right 1 gives 0x02 + 0x10.
        row("eco left 2 right 1", {"checkBox_EcoDriving_Left_2=1", "checkBox_EcoDriving_Right_1=1"},
            "EcoDrvAccel2", i64(0x12));
        // Vertical boxes 1 to 4 fill the low nibble, 0x0F.
        row("eco vertical all",
            {"checkBox_EcoDriving_Vertical_1=1", "checkBox_EcoDriving_Vertical_2=1",
             "checkBox_EcoDriving_Vertical_3=1", "checkBox_EcoDriving_Vertical_4=1"},
            "EcoDrvAccel3", i64(0x0F));
        // FfsState holds three four-bit combos from bit 0 and a two-bit spin box at bits 12–13.
        // Power 3 alone gives 0x3000, and combos at 5 add 0x555, giving 0x3555.
        row("ffs power 3", {"spinBox_FfsState_12_13=3"}, "FfsState", i64(0x3000));
        row("ffs all sixth items power 3",
            {"comboBox_FfsState_0_3=5", "comboBox_FfsState_4_7=5", "comboBox_FfsState_8_11=5",
             "spinBox_FfsState_12_13=3"},
            "FfsState", i64(0x3555));
        // Combos without a choice add nothing, leaving only the third combo's 2 << 8 = 0x0200.
        row("ffs no items",
            {"comboBox_FfsState_0_3=-1", "comboBox_FfsState_4_7=-1", "comboBox_FfsState_8_11=2"}, "FfsState",
            i64(0x0200));
        // RefrState1 has boxes at bits 0 and 1 and the type combo from bit 2, so bit 0 + type 5
        // gives 0x01 + 0x14 = 0x15.
        row("refr state connected type 5", {"checkBox_RefrState1_0=1", "comboBox_RefrState1_2_4=5"},
            "RefrState1", i64(0x15));
        row("refr state door", {"checkBox_RefrState1_1=1", "comboBox_RefrState1_2_4=-1"}, "RefrState1",
            i64(0x02));
        row("refr mode 4", {"comboBox_RefrState2=4"}, "RefrState2", i64(4));
        row("refr engine mode 4", {"comboBox_RefrEngineMode=4"}, "RefrEngineMode", i64(4));
        row("refr compressor 2", {"comboBox_RefrCompressor=2"}, "RefrCompressor", i64(2));
        // Geozone box k sets bit k-1, so zones 1 and 10 give 0x001 + 0x200.
        row("geozones 1 and 10", {"checkBox_GeoZone_1=1", "checkBox_GeoZone_10=1"}, "GeozoneInfo",
            i64(0x201));
        // CAN3State box 15 sets bit 15. Crash box n sets bit n, up to bit 31 (0x80000000).
        row("can3 state 15", {"checkBox_CAN3State_15=1"}, "CAN3State", i64(0x8000));
        row("can3 event 7", {"comboBox_CAN3Event=7"}, "CAN3Event", i64(7));
        row("crash 31", {"checkBox_CAN3Crash_31=1"}, "CAN3Crash", i64(0x80000000));
        row("crash 0", {"checkBox_CAN3Crash_0=1"}, "CAN3Crash", i64(1));
        row("crash none", {}, "CAN3Crash", i64(0));
        // The failure-lamp combo is one-hot: index n gives 1 << n, so index 0 gives 1, index 7
        // gives 128 and no choice gives 0.
        row("lamp first", {"comboBox_CAN3FailureLamp=0"}, "CAN3FailureLamp", i64(1));
        row("lamp eighth", {"comboBox_CAN3FailureLamp=7"}, "CAN3FailureLamp", i64(128));
        row("lamp none", {"comboBox_CAN3FailureLamp=-1"}, "CAN3FailureLamp", i64(0));
    }
    void packed() { checkField(); }

    // The modes read by text follow a language switch: the texts and the compared strings change
    // together, so the chosen item still gives its mode.
    void modesByTextAfterRetranslate()
    {
        // Guard 3 and jamming 2 are chosen before retranslate, so the check is that the chosen
        // items still map to 0x18 and 0x02 once their texts are replaced.
        apply({"comboBox_State_Guard=3", "comboBox_Module2_Jamming_GSM=2"});
        m_form->retranslate();
        const taru3body::Body body = compose();
        QCOMPARE(body.values.value("State").toLongLong(), 0x18);
        QCOMPARE(body.values.value("Module2").toLongLong(), 0x02);
    }

    // A combo without a choice counts as its first item, never as a field with all bits set.
    void noChoiceCountsAsZero_data()
    {
        fieldColumns();
        // Each listed combo is cleared to -1 on a fresh editor; where the combo shares a packed
        // field, the field's other parts stay at their start state, so the whole field is expected
        // as 0.
        const QList<QPair<const char*, const char*>> combos = {{"comboBox_TahoMode", "TahoMode"},
                                                               {"comboBox_DispCur", "DispCur"},
                                                               {"comboBox_RefrState2", "RefrState2"},
                                                               {"comboBox_RefrEngineMode", "RefrEngineMode"},
                                                               {"comboBox_RefrCompressor", "RefrCompressor"},
                                                               {"comboBox_CAN3Event", "CAN3Event"},
                                                               {"comboBox_StateCnct_State", "StateCnct"},
                                                               {"comboBox_CameraStateMode", "CameraState"},
                                                               {"comboBox_NaviState", "NaviState"}};
        for (const auto& c : combos)
            row(c.first, {QString(c.first) + "=-1"}, c.second, i64(0));
    }
    void noChoiceCountsAsZero() { checkField(); }

    // CAN levels: percent carries the flag in bit 15, by volume ten times the level below it.
    void canLevels_data()
    {
        fieldColumns();
        // Percent mode sets bit 15 and keeps the level as entered: 75 gives 0x8000 + 0x4B =
        // 0x804B, and 0 percent still carries the flag, 0x8000.
        row("fuel 75 percent", {"radioButton_CAN_FuelLevel_Proc=1", "spinBox_CAN_FuelLevel=75"},
            "CAN_FuelLevel", i64(0x804B));
        row("fuel 0 percent", {"radioButton_CAN_FuelLevel_Proc=1", "spinBox_CAN_FuelLevel=0"},
            "CAN_FuelLevel", i64(0x8000));
        // By volume the level is × 10 with bit 15 clear, so 250 gives 2500.
        row("fuel 250 by volume", {"spinBox_CAN_FuelLevel=250"}, "CAN_FuelLevel", i64(2500));
        row("fuel 0 by volume", {"spinBox_CAN_FuelLevel=0"}, "CAN_FuelLevel", i64(0));
        row("fuel 3276 by volume", {"spinBox_CAN_FuelLevel=3276"}, "CAN_FuelLevel", i64(32760));
        // Ten times a larger level would reach the flag: the box stops at 3276, so what the user
        // sees is what the record carries (never a silently capped 3276.7).
        row("fuel 3277 by volume is held at the box's top", {"spinBox_CAN_FuelLevel=3277"}, "CAN_FuelLevel",
            i64(32760));
        // A value far past the top behaves like one just past it: 5000 also gives 32760.
        row("fuel 5000 by volume is held at the box's top", {"spinBox_CAN_FuelLevel=5000"}, "CAN_FuelLevel",
            i64(32760));
        // Switching to percent after entering 500 by volume leaves 100: 0x8064 is the flag plus
        // 100.
        row("fuel percent after volume", {"spinBox_CAN_FuelLevel=500", "radioButton_CAN_FuelLevel_Proc=1"},
            "CAN_FuelLevel", i64(0x8064));
        // The filter level follows the same rules: 100 percent gives 0x8064, and 1 by volume gives
        // 10.
        row("filter 100 percent", {"radioButton_CAN_LevelFiltr_Proc=1", "spinBox_CAN_LevelFiltr=100"},
            "CAN_LevelFiltr", i64(0x8064));
        row("filter 1 by volume", {"spinBox_CAN_LevelFiltr=1"}, "CAN_LevelFiltr", i64(10));
        // 6553 × 10 would be 65530 and would set bit 15; the box holds it at 3276, so 32760 goes
        // out with the flag clear.
        row("filter top by volume keeps the flag clear",
            {"radioButton_CAN_LevelFiltr_Level=1", "spinBox_CAN_LevelFiltr=6553"}, "CAN_LevelFiltr",
            i64(32760));
    }
    void canLevels() { checkField(); }

    // User parameters of 1, 2, 4 and 8 bytes; the 4- and 8-byte ones are hexadecimal text.
    void userParameters_data()
    {
        fieldColumns();
        // Spin-box parameters are written as entered; the last index of each size is included so
        // the end of each array is reached.
        row("1 byte first", {"spinBox_User_1Byte_1=1"}, "User1Byte1", i64(1));
        row("1 byte last 255", {"spinBox_User_1Byte_16=255"}, "User1Byte16", i64(255));
        row("2 byte first", {"spinBox_User_2Byte_1=258"}, "User2Byte1", i64(258));
        row("2 byte last 65535", {"spinBox_User_2Byte_15=65535"}, "User2Byte15", i64(65535));
        // The four-byte line edits are read as hexadecimal: FFFFFFFF gives 4294967295, 12AB gives
        // 0x12AB, and empty text gives 0.
        row("4 byte eight F", {"lineEdit_4Byte_1=FFFFFFFF"}, "User4Byte1", i64(4294967295));
        row("4 byte top bit", {"lineEdit_4Byte_15=80000000"}, "User4Byte15", i64(0x80000000));
        row("4 byte digits", {"lineEdit_4Byte_7=12AB"}, "User4Byte7", i64(0x12AB));
        row("4 byte empty", {"lineEdit_4Byte_2="}, "User4Byte2", i64(0));
        // Eight-byte values are expected as quint64 because FFFFFFFFFFFFFFFF and 8000000000000000
        // lie beyond the range of qint64.
        row("8 byte sixteen F", {"lineEdit_8Byte_1=FFFFFFFFFFFFFFFF"}, "User8Byte1",
            QVariant::fromValue(quint64(0xFFFFFFFFFFFFFFFFull)));
        row("8 byte one", {"lineEdit_8Byte_1=1"}, "User8Byte1", QVariant::fromValue(quint64(1)));
        row("8 byte top bit", {"lineEdit_8Byte_3=8000000000000000"}, "User8Byte3",
            QVariant::fromValue(quint64(0x8000000000000000ull)));
        row("8 byte digits", {"lineEdit_8Byte_2=123456789ABCDEF0"}, "User8Byte2",
            QVariant::fromValue(quint64(0x123456789ABCDEF0ull)));
        row("8 byte empty", {"lineEdit_8Byte_2="}, "User8Byte2", QVariant::fromValue(quint64(0)));
    }
    void userParameters() { checkField(); }

    // The bytes on the wire: little-endian, each field where the layout puts it.
    void wireBytes()
    {
        // The settings are chosen so that each lands at a known offset with a byte pattern that is
        // easy to recognise.
        apply({"lineEdit_8Byte_1=1", "doubleSpinBox_Speed=12.3", "spinBox_VAccelLineTang=-90",
               "doubleSpinBox_VAccelLineRoll=-180", "spinBox_CAN3FailureCode=16909060",
               "comboBox_CAN3FailureLamp=2"});
        uchar aBuf[kTmiSizeTaru3] = {};
        int nLen = 0;
        m_form->getTMI(aBuf, &nLen);
        // Under the full mask the record fills the whole buffer.
        QCOMPARE(nLen, kTmiSizeTaru3);
        const QByteArray body(reinterpret_cast<const char*>(aBuf), nLen);
        // User8Byte1 = 1 in little-endian form: the low byte first, then seven zeros, at 710,
        // which is 16 bytes before User8Byte3 at 726.
        QCOMPARE(body.mid(710, 8).toHex(), QByteArray("0100000000000000"));
        // Speed 12.3 as a little-endian IEEE float: 12.3f is 0x4144CCCD, stored as cd cc 44 41.
        QCOMPARE(body.mid(31, 4).toHex(), QByteArray("cdcc4441"));
        // Tangent -90 and roll -180 are adjacent signed bytes: -90 is 0xa6, and -180 × 2/3 = -120
        // is 0x88.
        QCOMPARE(body.mid(446, 2).toHex(), QByteArray("a688"));
        // Failure-lamp index 2 is 1 << 2 = 0x04 at 591, followed at 592 by the failure code
        // 16909060 = 0x01020304, stored as 04 03 02 01.
        QCOMPARE(body.mid(591, 5).toHex(), QByteArray("0404030201"));
    }

    // One record with every field set to its own value, decoded field by field.
    void fullRecord()
    {
        // settings collects every widget setting in order, and expected pairs each field with its
        // value.
        QStringList settings;
        QList<Expect> expected;
        // Each call adds its settings and one expectation, so every setting stays grouped with the
        // field it produces.
        auto add = [&](const QStringList& s, const QString& field, const QVariant& value)
        {
            settings << s;
            expected.append({field, value});
        };
        m_form->setEventList({"A", "B"}); // no main window: no code for a name
        add({"spinBox_NumPage=1234"}, "NumPage", i64(1234));
        // Code has no setting: without a main window it stays 0, as eventCodeWithoutMainWindow
        // shows.
        add({}, "Code", i64(0));
        // Test at bit 0 and guard 1 at 0x08, plus the alarm and energy-saving boxes, make 0x4D.
        add({"checkBox_State_Test=1", "checkBox_State_Alarm=1", "comboBox_State_Guard=1",
             "checkBox_State_EnergySaving=1"},
            "State", i64(0x4D));
        // ExNavi (0x04) and SIM 2 (0x10), with the USB and engine boxes covering the remaining
        // 0x82, make 0x96.
        add({"checkBox_Module1_USB=1", "checkBox_Module1_ExNavi=1", "spinBox_Module1_SIM=2",
             "checkBox_Module1_Engine=1"},
            "Module1", i64(0x96));
        // Jamming 1 (0x01) with the fixed and Wi-Fi boxes makes 0x49.
        add({"comboBox_Module2_Jamming_GSM=1", "checkBox_Module2_Fixed=1", "checkBox_Module2_WiFi=1"},
            "Module2", i64(0x49));
        add({"checkBox_GSM=1", "spinBox_LevelGSM=17"}, "GSM", i64(17));
        // Count 9 from bit 2 is 0x24; adding valid (0x02) gives 0x26, with the on box left off.
        add({"spinBox_StateNGauge_Count=9", "checkBox_StateNGauge_Valid=1"}, "StateNGauge", i64(0x26));
        // 55.5 × 600000 = 33300000, and -37.25 × 600000 = -22350000.
        add({"doubleSpinBox_Lat=55.5"}, "Latitude", i64(33300000));
        add({"doubleSpinBox_Lon=-37.25"}, "Longitude", i64(-22350000));
        add({"doubleSpinBox_Alt=150.5"}, "Altitude", i64(1505));
        // Float fields use values that float holds exactly, such as 88.5, so the double
        // expectation matches without rounding.
        add({"doubleSpinBox_Speed=88.5"}, "Speed", 88.5);
        add({"spinBox_Course=270"}, "Course", i64(270));
        add({"doubleSpinBox_Run=1234.5"}, "Run", 1234.5);
        add({"doubleSpinBox_Way=99.5"}, "Way", 99.5);
        add({"spinBox_AllSeconds=3600"}, "AllSeconds", i64(3600));
        add({"spinBox_SecondsLast=60"}, "SecondsLast", i64(60));
        add({"spinBox_Motochas=777"}, "Motochas", i64(777));
        add({"spinBox_Power=12000"}, "Power", i64(12000));
        add({"spinBox_Reserv=5"}, "Reserv", i64(5));
        // Values derived from the index keep each of the eight elements distinct, so two swapped
        // fields fail.
        for (int k = 1; k <= 8; ++k)
        {
            add({QString("spinBox_StateU_Ain_%1=%2").arg(k).arg(100 + k)}, QString("StateU_Ain%1").arg(k),
                i64(100 + k));
            add({QString("spinBox_StateIn_Imp_%1=%2").arg(k).arg(1000 * k)}, QString("StateIn_Imp%1").arg(k),
                i64(1000 * k));
            add({QString("spinBox_Frequency_%1=%2").arg(k).arg(100 * k + 1)}, QString("Frequency%1").arg(k),
                i64(100 * k + 1));
            // Temperatures 11 to 18 need their boxes on before the values.
            add({QString("checkBox_Temp_%1=1").arg(k), QString("spinBox_Temp_%1=%2").arg(k).arg(10 + k)},
                QString("Temp%1").arg(k), i64(10 + k));
        }
        add({"checkBox_StateIn1_2=1"}, "StateIn1", i64(0x02));
        add({"checkBox_StateIn2_3=1", "checkBox_StateIn2_4=1"}, "StateIn2", i64(0x0C));
        add({"checkBox_StateOut1_1=1"}, "StateOut1", i64(0x01));
        add({"checkBox_StateOut2_8=1"}, "StateOut2", i64(0x80));
        add({"spinBox_RS232_Level=232"}, "LevelRS232", i64(232));
        // RS-485 temperatures 3k-20 run from -17 to 28, covering both signs.
        for (int k = 1; k <= 16; ++k)
        {
            add({QString("spinBox_RS485_Level_%1=%2").arg(k).arg(500 + k)}, QString("LevelRS485_%1").arg(k),
                i64(500 + k));
            add({QString("spinBox_RS485_Temp_%1=%2").arg(k).arg(3 * k - 20)}, QString("TempRS485_%1").arg(k),
                i64(3 * k - 20));
            add({QString("spinBox_RS485_Freq_%1=%2").arg(k).arg(700 + k)}, QString("RS485Freq%1").arg(k),
                i64(700 + k));
        }
        // Percent 80 gives 0x8000 + 0x50, and filter 300 by volume gives 3000.
        add({"radioButton_CAN_FuelLevel_Proc=1", "spinBox_CAN_FuelLevel=80"}, "CAN_FuelLevel", i64(0x8050));
        add({"spinBox_CAN_LevelFiltr=300"}, "CAN_LevelFiltr", i64(3000));
        add({"checkBox_CAN_FuelConsumption=1", "doubleSpinBox_CAN_FuelConsumption=12.5"},
            "CAN_FuelConsumption", 12.5);
        add({"checkBox_CAN_EngineTurns=1", "spinBox_CAN_EngineTurns=1800"}, "CAN_EngineTurns", i64(1800));
        add({"checkBox_CAN_Temp=1", "spinBox_CAN_Temp=-20"}, "CAN_Temp", i64(-20));
        add({"checkBox_CAN_FullRun=1", "doubleSpinBox_CAN_FullRun=100000.5"}, "CAN_FullRun", 100000.5);
        // Axle loads 1000 to 5000 each need their box on.
        for (int k = 1; k <= 5; ++k)
            add({QString("checkBox_CAN_AxleLoad_%1=1").arg(k),
                 QString("spinBox_CAN_AxleLoad_%1=%2").arg(k).arg(1000 * k)},
                QString("CAN_AxleLoad_%1").arg(k), i64(1000 * k));
        add({"checkBox_CAN_PedalAccel=1", "spinBox_CAN_PedalAccel=40"}, "CAN_PedalAccel", i64(40));
        add({"checkBox_CAN_PedalStop=1", "spinBox_CAN_PedalStop=5"}, "CAN_PedalStop", i64(5));
        add({"checkBox_CAN_EngineLoad=1", "spinBox_CAN_EngineLoad=77"}, "CAN_EngineLoad", i64(77));
        add({"spinBox_CAN_EngineTime=360000"}, "CAN_EngineTime", i64(360000));
        add({"checkBox_CAN_TimeTO=1", "spinBox_CAN_TimeTO=1200"}, "CAN_TimeTO", i64(1200));
        add({"checkBox_CAN_Speed=1", "spinBox_CAN_Speed=90"}, "CAN_Speed", i64(90));

        // Suffixes of the eight NaviInfo satellite-count fields, in the order of spin boxes 1 to
        // 8.
        const char* const systems[] = {"Glonass", "GPS",   "Galileo", "Compass",
                                       "Beidou",  "Doris", "Irnss",   "Qzss"};
        for (int k = 1; k <= 8; ++k)
            add({QString("spinBox_NaviInfo_Sat_%1=%2").arg(k).arg(k + 2)},
                QString("NaviInfo%1").arg(systems[k - 1]), i64(k + 2));
        add({"doubleSpinBox_HDOP=1.5"}, "NaviHDop", i64(15));
        add({"doubleSpinBox_PDOP=2.5"}, "NaviPDop", i64(25));
        // 12 satellites from bit 2 (0x30) plus state 1 at bit 0, with validity 0, give 0x31.
        add({"spinBox_NaviSatCount=12", "comboBox_NaviState=1", "comboBox_NaviValid=0"}, "NaviState",
            i64(0x31));
        // Receiver coordinates are × 600000000, so 55.5 gives 33300000000.
        add({"doubleSpinBox_NaviLat=55.5"}, "NaviLatitude", i64(33300000000));
        add({"doubleSpinBox_NaviLon=-37.25"}, "NaviLongitude", i64(-22350000000));
        // Receiver altitude is × 1000 and course × 100.
        add({"doubleSpinBox_NaviAlt=150.5"}, "NaviAltitude", i64(150500));
        add({"spinBox_NaviCourse=123"}, "NaviCourse", i64(12300));
        add({"doubleSpinBox_NaviSpeed=60.5"}, "NaviSpeed", 60.5);
        // The first LBS cell's widgets and fields carry no suffix; the other two use _1 and _2.
        const char* const cells[] = {"", "_1", "_2"};
        for (int i = 0; i < 3; ++i)
        {
            const QString c = cells[i];
            add({QString("spinBox_LBS_CellID%1=%2").arg(c).arg(100000 + i)}, "LbsCellID" + c,
                i64(100000 + i));
            add({QString("spinBox_LBS_LAC%1=%2").arg(c).arg(1000 + i)}, "LbsLac" + c, i64(1000 + i));
            add({QString("spinBox_LBS_MCC%1=%2").arg(c).arg(250 + i)}, "LbsMcc" + c, i64(250 + i));
            add({QString("spinBox_LBS_MNC%1=%2").arg(c).arg(1 + i)}, "LbsMnc" + c, i64(1 + i));
            add({QString("spinBox_LBS_Level%1=%2").arg(c).arg(-70 - i)}, "LbsLevel" + c, i64(-70 - i));
        }
        // The single presence box of each tyre is set with the number, and the pressure and
        // temperature rely on it staying on.
        for (int k = 1; k <= 30; ++k)
        {
            const QString on = QString("checkBox_TiresSensor_Num_%1=1").arg(k);
            add({on, QString("spinBoxTires_Num_%1=%2").arg(k).arg(k + 50)}, QString("TiresNum%1").arg(k),
                i64(k + 50));
            // k % 25 keeps the pressure at most 24.5, so the wire value 10 × (k % 25) + 5 stays at
            // most 245 and never reaches the 255 clamp; tyre 25 enters 0.5 and gives 5.
            add({QString("doubleSpinBox_Tires_Pres_%1=%2.5").arg(k).arg(k % 25)},
                QString("TiresPres%1").arg(k), i64(10 * (k % 25) + 5));
            // Temperatures k-20 run from -19 to 10.
            add({QString("spinBox_Tires_Temp_%1=%2").arg(k).arg(k - 20)}, QString("TiresTemp%1").arg(k),
                i64(k - 20));
        }
        // Driver 1 = 1, card 1 = 2 << 2, driver 2 = 3 << 4 and card 2 = 0 give 0x01 + 0x08 + 0x30
        // = 0x39.
        add({"comboBox_TahoState_Driver_1=1", "comboBox_TahoState_Card_1=2", "comboBox_TahoState_Driver_2=3",
             "comboBox_TahoState_Card_2=0"},
            "TahoState", i64(0x39));
        add({"comboBox_TahoMode=4"}, "TahoMode", i64(4));
        // Ignition and mode 2 together give 0x09.
        add({"checkBox_TahoFlagIgnition=1", "checkBox_TahoFlagMode2=1"}, "TahoFlags", i64(0x09));
        add({"spinBox_TahoSpeed=88"}, "TahoSpeed", i64(88));
        // 12345.5 × 10 = 123455.
        add({"doubleSpinBox_TahoOdometr=12345.5"}, "TahoOdometer", i64(123455));
        add({"comboBox_DispCur=16"}, "DispCur", i64(16));
        add({"checkBox_DispLastIndex=1", "spinBox_DispLastIndex=4242"}, "DispLastIndex", i64(4242));
        // 1.25 × 100 = 125. The linear axes at × 1000 give 1500, -2250 and 500, and the module at
        // × 100 gives 350.
        add({"checkBox_AccelDelta=1", "doubleSpinBoxl_AccelDelta=1.25"}, "AccelDelta", i64(125));
        add({"checkBox_AccelLinearX=1", "doubleSpinBox_AccelLinearX=1.5"}, "AccelLinearX", i64(1500));
        add({"checkBox_AccelLinearY=1", "doubleSpinBox_AccelLinearY=-2.25"}, "AccelLinearY", i64(-2250));
        add({"checkBox_AccelLinearZ=1", "doubleSpinBox_AccelLinearZ=0.5"}, "AccelLinearZ", i64(500));
        add({"checkBox_AccelModule=1", "doubleSpinBox_AccelModule=3.5"}, "AccelModule", i64(350));
        add({"checkBox_AccelAngularPlus=1", "doubleSpinBox_AccelAngularPlus=4.125"}, "AccelAngularPlus",
            i64(4125));
        add({"checkBox_AccelAngularMinus=1", "doubleSpinBox_AccelAngularMinus=-4.125"}, "AccelAngularMinus",
            i64(-4125));
        add({"doubleSpinBox_AccelAngularCorner=10.5"}, "AccelAngularCorner", i64(10500));
        // Passenger counters from 10 to 160 stay below the 255 marker.
        for (int k = 1; k <= 16; ++k)
            add({QString("checkBox_Passager_%1=1").arg(k),
                 QString("spinBox_Passager_%1=%2").arg(k).arg(10 * k)},
                QString("Passager_%1").arg(k), i64(10 * k));
        // The in-geozone and route-error boxes give 0x0A.
        add({"checkBox_AinfStateInGeozone=1", "checkBox_AinfStateErrorRoute=1"}, "AinfState", i64(0x0A));
        add({"spinBox_AinfGeozoneID=11"}, "AinfGeozoneID", i64(11));
        add({"spinBox_AinfStopID=22"}, "AinfStopID", i64(22));
        add({"spinBox_AinfRouteID=33"}, "AinfRouteID", i64(33));
        // AutoShoot (0x02) plus mode 1 at bit 2 gives 0x06.
        add({"checkBox_CameraStateAutoShoot=1", "comboBox_CameraStateMode=1"}, "CameraState", i64(0x06));

        add({"checkBox_State2_OpenBox=1"}, "State2", i64(0x01));
        add({"checkBox_Module3_Iridium=1"}, "Module3", i64(0x01));
        // State 2, server 2 (0x10) and service (0x40) give 0x52.
        add({"comboBox_StateCnct_State=2", "checkBox_StateCnct_Server_2=1", "checkBox_StateCnct_Service=1"},
            "StateCnct", i64(0x52));
        add({"checkBox_StateIn3_1=1", "checkBox_StateIn3_3=1"}, "StateIn3", i64(0x05));
        add({"checkBox_VAccelState_1=1", "checkBox_VAccelState_3=1"}, "VAccelState", i64(0x0A));
        // 2.5 × 4 = 10, and on the roll row 30 × 2/3 = 20.
        add({"doubleSpinBox_VAccelVertical=2.5"}, "VAccelVertical", i64(10));
        add({"spinBox_VAccelLineTang=45"}, "VAccelLineTang", i64(45));
        add({"doubleSpinBox_VAccelLineRoll=30"}, "VAccelLineRoll", i64(20));
        add({"spinBox_VAccelAxels_X=10"}, "VAccelAxelsX", i64(10));
        add({"spinBox_VAccelAxels_Y=20"}, "VAccelAxelsY", i64(20));
        add({"spinBox_VAccelAxels_Z=30"}, "VAccelAxelsZ", i64(30));
        // 2.5 × 1000 = 2500.
        add({"doubleSpinBox_EcoDrivingAccelMax=2.5"}, "EcoDrvAccelMax", i64(2500));
        add({"spinBox_EcoDrivingSpeedMax=120"}, "EcoDrvSpeedMax", i64(120));
        // Speed-state boxes 0 and 5 set bits 0 and 5, giving 0x21.
        add({"checkBox_EcoDrivingSpeedState_0=1", "checkBox_EcoDrivingSpeedState_5=1"}, "EcoDrvSpeedState",
            i64(0x21));
        add({"checkBox_EcoDriving_Accel_2=1", "checkBox_EcoDriving_Braking_1=1"}, "EcoDrvAccel1", i64(0x12));
        add({"checkBox_EcoDriving_Left_4=1", "checkBox_EcoDriving_Right_3=1"}, "EcoDrvAccel2", i64(0x48));
        add({"checkBox_EcoDriving_Vertical_2=1"}, "EcoDrvAccel3", i64(0x02));
        // High-precision temperatures are × 20: 10.5 gives 210, -12.25 gives -245 and 30.75 gives
        // 615.
        const double hpTemps[] = {10.5, 21.0, -12.25, 30.75};
        const qint64 hpWire[] = {210, 420, -245, 615};
        for (int k = 1; k <= 4; ++k)
        {
            add({QString("doubleSpinBox_HP_Temp_%1=%2").arg(k).arg(hpTemps[k - 1])},
                QString("HPrecisionTemp%1").arg(k), hpWire[k - 1]);
            // Humidity 20.5k × 2 gives 41k, exact for every k.
            add({QString("doubleSpinBox_HP_Humidity_%1=%2").arg(k).arg(20.5 * k)},
                QString("HPrecisionHumidity%1").arg(k), i64(41 * k));
        }
        // 1 at bit 0, 2 at bit 4, 3 at bit 8 and 2 at bit 12 give 0x2321.
        add({"comboBox_FfsState_0_3=1", "comboBox_FfsState_4_7=2", "comboBox_FfsState_8_11=3",
             "spinBox_FfsState_12_13=2"},
            "FfsState", i64(0x2321));
        add({}, "FfsError", i64(0));
        // Fuel-flow values are × 100 for fuel and volumes and × 10 for speeds and temperatures.
        add({"doubleSpinBox_FfsFuel=1234.5"}, "FfsFuel", i64(123450));
        add({"doubleSpinBox_FfsFuelTrip=12.25"}, "FfsFuelTrip", i64(1225));
        add({"doubleSpinBox_FfsSpeed=12.5"}, "FfsSpeed", i64(125));
        add({"doubleSpinBox_FfsSubmisVolume=100.75"}, "FfsSubmisVolume", i64(10075));
        add({"doubleSpinBox_FfsSubmisSpeed=3.5"}, "FfsSubmisSpeed", i64(35));
        add({"doubleSpinBox_FfsSubmisTemp=40.5"}, "FfsSubmisTemp", i64(405));
        add({"doubleSpinBox_FfsReversVolume=50.5"}, "FfsReversVolume", i64(5050));
        add({"doubleSpinBox_FfsReversSpeed=2.5"}, "FfsReversSpeed", i64(25));
        add({"doubleSpinBox_FfsReversTemp=30.5"}, "FfsReversTemp", i64(305));
        // The bit 1 box (0x02) plus type 3 << 2 = 0x0C gives 0x0E.
        add({"checkBox_RefrState1_1=1", "comboBox_RefrState1_2_4=3"}, "RefrState1", i64(0x0E));
        add({"comboBox_RefrState2=4"}, "RefrState2", i64(4));
        // Widget suffix and field name for the eight refrigerator temperatures, matched by index
        // with refrValues and refrWire.
        const QList<QPair<QString, QString>> refrTemps = {
            {"RefrTemp_1", "RefrTemp1"},       {"RefrTemp_2", "RefrTemp2"},
            {"RefrTemp_3", "RefrTemp3"},       {"RefrSetTemp_1", "RefrSetTemp1"},
            {"RefrSetTemp_2", "RefrSetTemp2"}, {"RefrSetTemp_3", "RefrSetTemp3"},
            {"RefrTempAir", "RefrTempAir"},    {"RefrTempWater", "RefrTempWater"}};
        const double refrValues[] = {-18.5, -20.25, 4.75, -18.0, -20.0, 5.0, 22.5, 85.25};
        // Each wire value is its input × 100.
        const qint64 refrWire[] = {-1850, -2025, 475, -1800, -2000, 500, 2250, 8525};
        for (int i = 0; i < refrTemps.size(); ++i)
            add({QString("doubleSpinBox_%1=%2").arg(refrTemps[i].first).arg(refrValues[i])},
                refrTemps[i].second, refrWire[i]);
        add({"spinBox_RefrTension=12500"}, "RefrTension", i64(12500));
        add({"spinBox_RefrIntensity=3000"}, "RefrIntensity", i64(3000));
        // Powers are × 100: 1234.5 gives 123450.
        add({"doubleSpinBox_RefrPowerEngine=1234.5"}, "RefrPowerEngine", i64(123450));
        add({"doubleSpinBox_RefrPowerNetwork=1000.25"}, "RefrPowerNetwork", i64(100025));
        add({"spinBox_RefrErrorCount=3"}, "RefrErrorCount", i64(3));
        for (int k = 1; k <= 6; ++k)
            add({QString("spinBox_RefrErrorCode%1=%2").arg(k).arg(100 + k)},
                QString("RefrErrorCode%1").arg(k), i64(100 + k));
        add({"comboBox_RefrEngineMode=2"}, "RefrEngineMode", i64(2));
        add({"spinBox_RefrEngineTurns=1500"}, "RefrEngineTurns", i64(1500));
        add({"comboBox_RefrCompressor=1"}, "RefrCompressor", i64(1));
        add({"checkBox_GeoZone_1=1", "checkBox_GeoZone_10=1"}, "GeozoneInfo", i64(0x201));
        add({"checkBox_CAN3State_0=1", "checkBox_CAN3State_15=1"}, "CAN3State", i64(0x8001));
        add({"comboBox_CAN3Event=5"}, "CAN3Event", i64(5));
        // Crash boxes 1 and 30 give 0x00000002 + 0x40000000.
        add({"checkBox_CAN3Crash_1=1", "checkBox_CAN3Crash_30=1"}, "CAN3Crash", i64(0x40000002));
        // Lamp index 3 gives 1 << 3 = 8.
        add({"comboBox_CAN3FailureLamp=3"}, "CAN3FailureLamp", i64(8));
        add({"spinBox_CAN3FailureCode=123456789"}, "CAN3FailureCode", i64(123456789));
        add({"spinBox_MotochasLoadOn=3600"}, "MotochasLoadOn", i64(3600));
        add({"spinBox_MotochasLoadOff=7200"}, "MotochasLoadOff", i64(7200));
        for (int k = 1; k <= 16; ++k)
            add({QString("spinBox_User_1Byte_%1=%2").arg(k).arg(10 * k + 5)}, QString("User1Byte%1").arg(k),
                i64(10 * k + 5));
        for (int k = 1; k <= 15; ++k)
        {
            add({QString("spinBox_User_2Byte_%1=%2").arg(k).arg(1000 * k + 7)}, QString("User2Byte%1").arg(k),
                i64(1000 * k + 7));
            // 0x01020304 × k stays within 32 bits for k up to 15 (0x0F1E2D3C), so each value is
            // distinct and fits the four-byte field.
            const quint32 n4 = 0x01020304u * quint32(k);
            add({QString("lineEdit_4Byte_%1=%2").arg(k).arg(QString::number(n4, 16).toUpper())},
                QString("User4Byte%1").arg(k), i64(n4));
        }
        for (int k = 1; k <= 3; ++k)
        {
            // The eight-byte values differ only in the low byte, which is enough to tell the three
            // fields apart.
            const quint64 n8 = 0x1122334455667700ull + quint64(k);
            add({QString("lineEdit_8Byte_%1=%2").arg(k).arg(QString::number(n8, 16).toUpper())},
                QString("User8Byte%1").arg(k), QVariant::fromValue(n8));
        }

        // All settings are applied in one pass, then a single record is composed and decoded.
        apply(settings);
        const taru3body::Body body = compose();
        // Under the full mask the body holds exactly one value per field in the table.
        QCOMPARE(body.values.size(), taru3body::fields().size());
        // The time stamps start the checked set, since no setting drives them.
        QSet<QString> checked = {"Time", "LastTime", "LbsTime", "TahoTime"};
        for (const QString& stamp : checked)
            QCOMPARE(body.values.value(stamp).toLongLong(), qint64(kClock));
        // QVERIFY2 is used so that the message names the failing field and both values among the
        // several hundred checks.
        for (const Expect& e : expected)
        {
            QVERIFY2(body.values.value(e.strField) == e.value,
                     qPrintable(
                         QString("%1: %2, expected %3")
                             .arg(e.strField, body.values.value(e.strField).toString(), e.value.toString())));
            checked.insert(e.strField);
        }
        // Every table field must be either a time stamp or among the expectations, so a field
        // added to the layout without a matching entry here fails.
        for (const taru3body::Field& f : taru3body::fields())
            QVERIFY2(checked.contains(f.strName), qPrintable(f.strName + " not checked"));
    }

    // Without a main window no event has a code: the record carries 0 and nothing breaks.
    void eventCodeWithoutMainWindow()
    {
        // Two names with no main window behind them: choosing the second one still yields Code 0.
        m_form->setEventList({"A", "B"});
        w<QComboBox>("comboBox_Code")->setCurrentIndex(1);
        QCOMPARE(compose().values.value("Code").toLongLong(), 0);
    }

    // With the real program the record carries the code of the chosen event name.
    void eventCodeFromMainWindow()
    {
        // A working directory for the emulator window; the test stops if it cannot be made.
        TestWorkDir dir;
        QVERIFY(dir.isValid());
        // The full program window builds its own editor, which is found as its child.
        QOR_TARU_Emulator window;
        auto* pEditor = window.findChild<QOR_FormTmiTaru3*>();
        QVERIFY(pEditor);
        // The same full mask that init() gives the fixture's own editor.
        pEditor->setStructBytes(taru3body::fullMask().constData(), kMaskBytesTaru3);
        auto* pCode = pEditor->findChild<QComboBox*>("comboBox_Code");
        // The window must have filled the event list with more than one name.
        QVERIFY(pCode->count() > 1);
        // Takes the name the window gives for event 0xB013 and selects it in the combo by text.
        const QString strName = window.getEventName(0xB013);
        const int nIndex = pCode->findText(strName);
        QVERIFY(nIndex >= 0);
        pCode->setCurrentIndex(nIndex);
        uchar aBuf[kTmiSizeTaru3] = {};
        int nLen = 0;
        pEditor->getTMI(aBuf, &nLen);
        const taru3body::Body body =
            taru3body::decode(QByteArray(reinterpret_cast<const char*>(aBuf), nLen), taru3body::fullMask());
        // The code must agree both with the window's lookup for the chosen name and with 0xB013
        // itself, so the mapping is checked in both directions.
        QCOMPARE(body.values.value("Code").toLongLong(), qint64(window.getEventCode(strName)));
        QCOMPARE(body.values.value("Code").toLongLong(), qint64(0xB013));
    }
};

// Runs the tests under a QApplication, which the widgets need.
QTEST_MAIN(tst_FormTmiTaru3Fill)
#include "tst_formtmitaru3fill.moc"
