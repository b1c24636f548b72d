// The TARU 3 editor's designer form, as the real editor builds it, checked against tables of the
// layout: counts per class, pages, every value widget's range, default and decimals, a sample of
// cells, the designer texts in the order the form sets them, and creation order.
#include "gridcells.h"
#include "qor_formtmitaru3.h"

#include <QtTest>
#include <QtWidgets>

#include <memory>

namespace
{

// The translation context the recorder listens to. frame() also expects the form's object name to
// equal this same string.
const char* const kDesignerContext = "QOR_Designer_FormTmiTaru3";

// Records the designer texts in the order the form asks for them; translates nothing.
class DesignerTextRecorder : public QTranslator
{
public:
    // QCoreApplication::translate calls this for each text while the recorder is installed. It
    // keeps the source text when the context matches and returns an empty string. An empty answer
    // makes Qt fall back to the source text, so the widgets still show their original texts, which
    // languageNeutralTexts relies on.
    QString translate(const char* context, const char* sourceText, const char* disambiguation = nullptr,
                      int n = -1) const override
    {
        // Disambiguation and plural count are ignored, so the same source text asked for twice is
        // simply recorded twice.
        Q_UNUSED(disambiguation);
        Q_UNUSED(n);
        // Texts under any other context are dropped, such as those Qt's own widgets ask for, so
        // designerTexts sees only the form's sequence. qstrcmp treats a null context as unequal to
        // this one.
        if (qstrcmp(context, kDesignerContext) == 0)
            m_texts << QString::fromUtf8(sourceText);
        return QString();
    }
    // The base QTranslator reports empty when no translation file has been loaded. The recorder
    // loads none, so it answers false here instead.
    bool isEmpty() const override { return false; }

    // Mutable because translate is const. Holds every matching text in call order, duplicates
    // included. designerTexts reads it directly after initTestCase has uninstalled the recorder.
    mutable QStringList m_texts;
};

// Expands a pattern holding one %1 over the inclusive range from..to. For example,
// seq("spinBox_Temp_%1", 1, 8) yields spinBox_Temp_1 up to spinBox_Temp_8, eight names. A range
// with from greater than to yields an empty list.
QStringList seq(const QString& pattern, int from, int to)
{
    QStringList list;
    // The bound is inclusive, so seq(x, 0, 15) gives sixteen names, ending at _15.
    for (int n = from; n <= to; ++n)
        list << pattern.arg(n);
    return list;
}

// Properties that the editor's start moves away from the layout's value (no-data markers of the
// values behind an unticked value-present box, the level boxes' unit); the layout's value is not
// visible there.
enum Moved
{
    // Bit flags OR-ed into a row's moved field. kMovesMin | kMovesValue gives 5, which skips the
    // minimum and value checks but still compares the maximum. kKeeps, zero, compares all three.
    kKeeps = 0,
    kMovesMin = 1,
    kMovesMax = 2,
    kMovesValue = 4
};

// One expected QSpinBox: its objectName, the range and starting value the layout gives it, and the
// Moved bits naming properties not to compare.
struct Spin
{
    QString name;
    int nMin;
    int nMax;
    int nValue;
    // OR of Moved flags; spinBoxes tests each bit separately before its QCOMPARE.
    int moved;
};

// The QDoubleSpinBox counterpart of Spin. It adds decimals and single step, and these two are
// always compared whatever moved holds.
struct Double
{
    QString name;
    double dMin;
    double dMax;
    double dValue;
    // QDoubleSpinBox rounds its range and value to this many decimals. Table values must therefore
    // be exact at this precision or the compares below will differ.
    int nDecimals;
    double dStep;
    int moved;
};

// Appends one row per name, all sharing the same range. Value defaults to 0 and moved to kKeeps,
// which suits the many boxes whose range contains 0.
void addSpins(QList<Spin>& list, const QStringList& names, int lo, int hi, int value = 0, int moved = kKeeps)
{
    for (const QString& name : names)
        list << Spin{name, lo, hi, value, moved};
}

// Takes decimals and step before value, while Double lists value before decimals. The brace list
// in the loop follows the struct's field order, not the parameter order.
void addDoubles(QList<Double>& list, const QStringList& names, double lo, double hi, int decimals,
                double step, double value = 0, int moved = kKeeps)
{
    for (const QString& name : names)
        list << Double{name, lo, hi, value, decimals, step, moved};
}

// Every QSpinBox of the form.
QList<Spin> spinTable()
{
    // Rows follow the form's pages. valueWidgetNames requires these names, once sorted, to match
    // the form's QSpinBox names exactly. A box added to or dropped from the form therefore needs
    // its row added or removed here.
    QList<Spin> t;
    // Main
    addSpins(t, {"spinBox_NumPage", "spinBox_AllSeconds", "spinBox_SecondsLast", "spinBox_Motochas"}, 0,
             65535);
    // Default 1, because a default of 0 would lie below the 1..2 range and the box would clamp it.
    addSpins(t, {"spinBox_Module1_SIM"}, 1, 2, 1);
    addSpins(t, {"spinBox_StateNGauge_Count"}, 0, 32);
    addSpins(t, {"spinBox_Course"}, 0, 359);
    // Only the minimum is still compared; the maximum and value are skipped per the flags.
    addSpins(t, {"spinBox_LevelGSM"}, 0, 31, 0, kMovesMax | kMovesValue);
    addSpins(t, {"spinBox_MotochasLoadOn", "spinBox_MotochasLoadOff"}, 0, 999999999);
    // Sensors
    addSpins(t, QStringList{"spinBox_Power", "spinBox_Reserv"} + seq("spinBox_StateU_Ain_%1", 1, 8), 0,
             65535);
    addSpins(t, seq("spinBox_StateIn_Imp_%1", 1, 8), 0, 65535);
    addSpins(t, seq("spinBox_Frequency_%1", 1, 8), 0, 20000);
    addSpins(t, seq("spinBox_Temp_%1", 1, 8), -55, 125, 0, kMovesMin | kMovesValue);
    // Fuel sensors; the power status is a two-bit group
    addSpins(t, QStringList{"spinBox_RS232_Level"} + seq("spinBox_RS485_Level_%1", 1, 16), 0, 65535);
    addSpins(t, seq("spinBox_RS485_Freq_%1", 1, 16), 0, 65535);
    addSpins(t, seq("spinBox_RS485_Temp_%1", 1, 16), -55, 125);
    addSpins(t, {"spinBox_FfsState_12_13"}, 0, 3);
    // CAN
    addSpins(t, {"spinBox_CAN_FuelLevel", "spinBox_CAN_LevelFiltr"}, 0, 32767, 0, kMovesMax);
    addSpins(t, {"spinBox_CAN_Temp"}, -128, 127, 0, kMovesValue);
    addSpins(t,
             QStringList{"spinBox_CAN_EngineTurns", "spinBox_CAN_TimeTO"} +
                 seq("spinBox_CAN_AxleLoad_%1", 1, 5),
             0, 65535, 0, kMovesValue);
    addSpins(t, {"spinBox_CAN_PedalAccel", "spinBox_CAN_PedalStop", "spinBox_CAN_EngineLoad"}, 0, 100, 0,
             kMovesMax | kMovesValue);
    addSpins(t, {"spinBox_CAN_EngineTime"}, 0, 429496729);
    addSpins(t, {"spinBox_CAN_Speed"}, 0, 255, 0, kMovesValue);
    addSpins(t, {"spinBox_CAN3FailureCode"}, 0, 999999999);
    // Extra navigation; the cell's area and network codes are 16-bit fields
    addSpins(t, QStringList{"spinBox_NaviSatCount"} + seq("spinBox_NaviInfo_Sat_%1", 1, 8), 0, 32);
    addSpins(t, {"spinBox_NaviCourse"}, 0, 359);
    addSpins(t, {"spinBox_LBS_CellID", "spinBox_LBS_CellID_1", "spinBox_LBS_CellID_2"}, 0, 1000000);
    addSpins(t,
             {"spinBox_LBS_LAC", "spinBox_LBS_MCC", "spinBox_LBS_MNC", "spinBox_LBS_LAC_1",
              "spinBox_LBS_MCC_1", "spinBox_LBS_MNC_1", "spinBox_LBS_LAC_2", "spinBox_LBS_MCC_2",
              "spinBox_LBS_MNC_2"},
             0, 65535);
    // The default is -35, the top of the range. A value of 0 would lie outside -111..-35.
    addSpins(t, {"spinBox_LBS_Level", "spinBox_LBS_Level_1", "spinBox_LBS_Level_2"}, -111, -35, -35);
    // Driving style
    addSpins(t, {"spinBox_VAccelLineTang"}, -90, 90);
    addSpins(t, {"spinBox_EcoDrivingSpeedMax"}, 0, 254);
    // Refrigeration unit
    addSpins(t,
             QStringList{"spinBox_RefrTension", "spinBox_RefrIntensity", "spinBox_RefrErrorCount",
                         "spinBox_RefrEngineTurns"} +
                 seq("spinBox_RefrErrorCode%1", 1, 6),
             0, 65535);
    // Tyres
    addSpins(t, seq("spinBoxTires_Num_%1", 1, 30), 0, 99);
    addSpins(t, seq("spinBox_Tires_Temp_%1", 1, 30), -55, 125, 0, kMovesMin | kMovesValue);
    // Passengers
    addSpins(t, seq("spinBox_Passager_%1", 1, 16), 0, 254, 0, kMovesMax | kMovesValue);
    // More
    addSpins(t, {"spinBox_TahoSpeed"}, 0, 254);
    addSpins(t, {"spinBox_VAccelAxels_X", "spinBox_VAccelAxels_Y", "spinBox_VAccelAxels_Z"}, 0, 180);
    // The maximum of 999999 is still compared, even though the start moves the minimum and value.
    addSpins(t, {"spinBox_DispLastIndex"}, 0, 999999, 0, kMovesMin | kMovesValue);
    addSpins(t, {"spinBox_AinfGeozoneID", "spinBox_AinfStopID", "spinBox_AinfRouteID"}, 0, 99);
    // User parameters
    addSpins(t, seq("spinBox_User_1Byte_%1", 1, 16), 0, 255);
    addSpins(t, seq("spinBox_User_2Byte_%1", 1, 15), 0, 65535);
    return t;
}

// Every QDoubleSpinBox of the form.
QList<Double> doubleTable()
{
    // Same matching rule as spinTable, here for the form's QDoubleSpinBox objects. Each row's step
    // is compared even where it is coarser than the decimals, as with NaviLat's step of 1 at 8
    // decimals.
    QList<Double> t;
    // Main
    addDoubles(t, {"doubleSpinBox_Lat"}, -90, 90, 6, 0.0001, 37.33);
    addDoubles(t, {"doubleSpinBox_Lon"}, -180, 180, 6, 0.0001, 55.45);
    addDoubles(t, {"doubleSpinBox_Alt"}, -1000, 10000, 1, 1);
    addDoubles(t, {"doubleSpinBox_Speed"}, 0, 300, 1, 1);
    addDoubles(t, {"doubleSpinBox_Run", "doubleSpinBox_Way"}, -100, 65535, 1, 1);
    // Sensors
    addDoubles(t, seq("doubleSpinBox_HP_Temp_%1", 1, 4), -273.15, 1638.35, 2, 0.05);
    addDoubles(t, seq("doubleSpinBox_HP_Humidity_%1", 1, 4), 0, 100, 1, 0.5);
    // Fuel sensors; below 3276.8, which would encode as the no-data marker
    addDoubles(t,
               {"doubleSpinBox_FfsFuel", "doubleSpinBox_FfsFuelTrip", "doubleSpinBox_FfsSubmisVolume",
                "doubleSpinBox_FfsReversVolume"},
               0, 42949672.95, 2, 0.01);
    addDoubles(t,
               {"doubleSpinBox_FfsSpeed", "doubleSpinBox_FfsSubmisSpeed", "doubleSpinBox_FfsSubmisTemp",
                "doubleSpinBox_FfsReversSpeed", "doubleSpinBox_FfsReversTemp"},
               0, 3276.7, 1, 0.1);
    // CAN
    addDoubles(t, {"doubleSpinBox_CAN_FuelConsumption", "doubleSpinBox_CAN_FullRun"}, -1, 429496729, 1, 1, 0,
               kMovesValue);
    // Extra navigation
    addDoubles(t, {"doubleSpinBox_HDOP", "doubleSpinBox_PDOP"}, 0.1, 25, 1, 1, 0.1);
    addDoubles(t, {"doubleSpinBox_NaviLat"}, -90, 90, 8, 1, 37.33);
    addDoubles(t, {"doubleSpinBox_NaviLon"}, -180, 180, 8, 1, 55.45);
    addDoubles(t, {"doubleSpinBox_NaviAlt"}, -100, 10000, 3, 1);
    addDoubles(t, {"doubleSpinBox_NaviSpeed"}, 0, 300, 1, 1);
    // Driving style
    addDoubles(t, {"doubleSpinBox_VAccelLineRoll"}, -180, 180, 1, 1.5);
    addDoubles(t, {"doubleSpinBox_VAccelVertical"}, 0, 25, 2, 0.25);
    addDoubles(t,
               {"doubleSpinBox_AccelLinearX", "doubleSpinBox_AccelLinearY", "doubleSpinBox_AccelLinearZ",
                "doubleSpinBox_AccelAngularPlus", "doubleSpinBox_AccelAngularMinus"},
               -24, 24, 3, 1, 0, kMovesMin | kMovesValue);
    // No moved flag, so the corner box is checked on its full ±32.767 range, unlike the angular
    // boxes above it.
    addDoubles(t, {"doubleSpinBox_AccelAngularCorner"}, -32.767, 32.767, 3, 1);
    addDoubles(t, {"doubleSpinBoxl_AccelDelta"}, 0, 655.34, 2, 1, 0, kMovesMax | kMovesValue);
    // This row keeps its maximum of 655.35 under test, while the row above keeps its minimum. Each
    // row is checked only on the properties its flags leave.
    addDoubles(t, {"doubleSpinBox_AccelModule"}, 0, 655.35, 2, 0.01, 0, kMovesMin | kMovesValue);
    addDoubles(t, {"doubleSpinBox_EcoDrivingAccelMax"}, 0, 24, 3, 1);
    // Refrigeration unit; below 327.68, which would encode as the no-data marker
    addDoubles(t,
               QStringList{"doubleSpinBox_RefrTempAir", "doubleSpinBox_RefrTempWater"} +
                   seq("doubleSpinBox_RefrTemp_%1", 1, 3) + seq("doubleSpinBox_RefrSetTemp_%1", 1, 3),
               -273.15, 327.67, 2, 0.01);
    addDoubles(t, {"doubleSpinBox_RefrPowerEngine", "doubleSpinBox_RefrPowerNetwork"}, 0, 42949672.95, 2,
               0.01);
    // Tyres: the pressure is a byte in tenths
    addDoubles(t, seq("doubleSpinBox_Tires_Pres_%1", 1, 30), 0, 25.5, 1, 1);
    // More
    addDoubles(t, {"doubleSpinBox_TahoOdometr"}, 0, 999999.9, 1, 1);
    return t;
}

// Every QComboBox with its number of items; -1 for the boxes the editor fills itself.
QList<QPair<QString, int>> comboTable()
{
    // Rows with -1 are checked in otherValueWidgets only for being non-editable. The others must
    // hold exactly that many items, with the first one current.
    return {{"comboBox_Code", -1},
            {"comboBox_State_Guard", -1},
            {"comboBox_Module2_Jamming_GSM", -1},
            {"comboBox_Module1_GSM", 2},
            {"comboBox_StateCnct_State", 6},
            {"comboBox_FfsState_0_3", 6},
            {"comboBox_FfsState_4_7", 6},
            {"comboBox_FfsState_8_11", 6},
            {"comboBox_CAN3Event", 8},
            {"comboBox_CAN3FailureLamp", 8},
            {"comboBox_NaviState", 2},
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
}

// Every QLineEdit with its maximum length.
QList<QPair<QString, int>> lineEditTable()
{
    // Fifteen four-byte edits of length 8 plus five of length 16 give the 20 line edits
    // countsPerClass expects.
    QList<QPair<QString, int>> t;
    for (const QString& name : seq("lineEdit_4Byte_%1", 1, 15))
        t << qMakePair(name, 8);
    for (const QString& name :
         seq("lineEdit_8Byte_%1", 1, 3) + QStringList{"lineEdit_TM", "lineEdit_CardDriver"})
        t << qMakePair(name, 16);
    return t;
}

QStringList checkBoxNames()
{
    // valueWidgetNames compares this list, sorted, with the form's check boxes. Its size must
    // therefore equal the 250 QCheckBox objects counted in countsPerClass.
    QStringList l = {"checkBox_State_Test",
                     "checkBox_State_AlarmMsg",
                     "checkBox_State_Alarm",
                     "checkBox_State_Evacuation",
                     "checkBox_State_EnergySaving",
                     "checkBox_State_AccelCalibr",
                     "checkBox_Module1_GSM",
                     "checkBox_Module1_USB",
                     "checkBox_Module1_Engine",
                     "checkBox_Module1_Reg",
                     "checkBox_Module1_Synchro",
                     "checkBox_Module1_ExNavi",
                     "checkBox_Module2_Jamming_GNSS",
                     "checkBox_Module2_Fixed",
                     "checkBox_Module2_Bluetooth",
                     "checkBox_Module2_WiFi",
                     "checkBox_Module2_Accel",
                     "checkBox_State2_OpenBox",
                     "checkBox_Module3_Iridium",
                     "checkBox_Module3_Inertial",
                     "checkBox_StateNGauge_On",
                     "checkBox_StateNGauge_Valid",
                     "checkBox_GSM",
                     "checkBox_StateCnct_Service",
                     "checkBox_StateCnct_Bluetooth"};
    l += seq("checkBox_StateCnct_Server_%1", 1, 3);
    // The two-argument arg fills %1 with the group and %2 with a literal %1. So "checkBox_%1_%2"
    // becomes "checkBox_StateIn1_%1", and seq then yields eight names per group, 40 in all.
    for (const char* group : {"StateIn1", "StateIn2", "StateIn3", "StateOut1", "StateOut2"})
        l += seq(QString("checkBox_%1_%2").arg(group, "%1"), 1, 8);
    l += seq("checkBox_Temp_%1", 1, 8);
    // Nine single CAN flags, one per key, unlike the numbered groups around them.
    for (const char* key : {"FuelConsumption", "FullRun", "Speed", "Temp", "EngineTurns", "PedalAccel",
                            "PedalStop", "EngineLoad", "TimeTO"})
        l << QString("checkBox_CAN_%1").arg(key);
    l += seq("checkBox_CAN_AxleLoad_%1", 1, 5);
    // Both ranges start at 0, giving 16 and 32 names that end at _15 and _31.
    l += seq("checkBox_CAN3State_%1", 0, 15) + seq("checkBox_CAN3Crash_%1", 0, 31);
    l += seq("checkBox_VAccelState_%1", 0, 4) + seq("checkBox_EcoDrivingSpeedState_%1", 0, 5);
    l += QStringList{"checkBox_AccelLinearX",     "checkBox_AccelLinearY",      "checkBox_AccelLinearZ",
                     "checkBox_AccelAngularPlus", "checkBox_AccelAngularMinus", "checkBox_AccelDelta",
                     "checkBox_AccelModule"};
    // Same expansion as the input groups: five groups of four, from checkBox_EcoDriving_Accel_1 to
    // checkBox_EcoDriving_Vertical_4.
    for (const char* group : {"Accel", "Braking", "Left", "Right", "Vertical"})
        l += seq(QString("checkBox_EcoDriving_%1_%2").arg(group, "%1"), 1, 4);
    l += QStringList{"checkBox_RefrState1_0", "checkBox_RefrState1_1"};
    l += seq("checkBox_TiresSensor_Num_%1", 1, 30) + seq("checkBox_Passager_%1", 1, 16);
    l += QStringList{
        "checkBox_TahoFlagIgnition",     "checkBox_TahoFlagMinus",        "checkBox_TahoFlagMode1",
        "checkBox_TahoFlagMode2",        "checkBox_TahoFlagIllumination", "checkBox_DispLastIndex",
        "checkBox_AinfStatePower",       "checkBox_AinfStateInGeozone",   "checkBox_AinfStateInRoute",
        "checkBox_AinfStateErrorRoute",  "checkBox_AinfStateErrorSD",     "checkBox_CameraStateUse",
        "checkBox_CameraStateAutoShoot", "checkBox_CameraStateErrorSD"};
    // Ten geozone flags. They are listed apart from the block above because they are numbered.
    l += seq("checkBox_GeoZone_%1", 1, 10);
    l += QStringList{"checkBox_TM", "checkBox_CardDriver"};
    return l;
}

// One test row per table row, named by its widget.
template <typename Row> void addIndexRows(const QList<Row>& table)
{
    // Adds one int column and one row per table entry, each row named after its widget so a
    // failure names it. The test slot rebuilds the table and reads its row back by index. This
    // works because the table functions return the same order on every call.
    QTest::addColumn<int>("index");
    for (int i = 0; i < table.size(); ++i)
        QTest::addRow("%s", qPrintable(table[i].name)) << i;
}

// Objects of the form: named, not Qt's own internal children.
QList<QObject*> formObjects(QWidget* form)
{
    QList<QObject*> list;
    // findChildren searches the whole tree, so layouts, which carry designer names, are included
    // alongside widgets. Three kinds of object are left out: unnamed ones, names starting with
    // qt_, and children of a QTabBar. Only objects the form itself names enter the counts.
    for (QObject* o : form->findChildren<QObject*>())
        if (!o->objectName().isEmpty() && !o->objectName().startsWith("qt_") &&
            !qobject_cast<QTabBar*>(o->parent()))
            list << o;
    return list;
}

// The named widgets below pRoot, depth first in creation order.
void creationOrder(QObject* pRoot, QStringList& order)
{
    // children() keeps insertion order, so the list follows creation. Non-widget children such as
    // layouts are skipped without descent. Nothing is lost, because widgets placed by a layout are
    // children of the layout's widget.
    for (QObject* o : pRoot->children())
    {
        if (!o->isWidgetType())
            continue;
        // An unnamed or qt_-named widget, such as a scroll area's viewport, adds no entry but is
        // still walked. That is how scrollAreaWidgetContents_7 is reached below scrollArea_7.
        if (!o->objectName().isEmpty() && !o->objectName().startsWith("qt_"))
            order << o->objectName();
        creationOrder(o, order);
    }
}

} // namespace

// All slots run in declaration order against the one form built in initTestCase. otherValueWidgets
// restores the radio buttons it changes, and scrollsWhenSmall, which resizes and shows the form,
// comes last. Earlier checks such as frame's 1130 x 718 therefore see the form as built.
class tst_FormTmiTaru3Layout : public QObject
{
    Q_OBJECT

private:
    // Declared before m_form, so it is destroyed after the form. It is uninstalled right after
    // construction anyway.
    DesignerTextRecorder m_recorder;
    // Built once and shared by every slot; freed with the test object.
    std::unique_ptr<QOR_FormTmiTaru3> m_form;

    // findChild searches recursively by objectName. A miss logs the name and returns null, so the
    // caller's QVERIFY failure can be traced to the widget.
    template <typename T> T* get(const QString& name)
    {
        T* w = m_form->findChild<T*>(name);
        if (!w)
            qWarning("missing %s", qPrintable(name));
        return w;
    }

    // Matches the exact most-derived class name, so a QGroupBox is not listed as a QWidget, nor a
    // QDoubleSpinBox as a QSpinBox. The result is sorted to compare with the sorted tables.
    QStringList namesOf(const char* className)
    {
        QStringList names;
        for (QObject* o : formObjects(m_form.get()))
            if (qstrcmp(o->metaObject()->className(), className) == 0)
                names << o->objectName();
        names.sort();
        return names;
    }

private slots:
    void initTestCase()
    {
        // The recorder is installed only around construction. designerTexts thus sees exactly the
        // texts the form's constructor asks for, and nothing from later slots.
        QCoreApplication::installTranslator(&m_recorder);
        m_form = std::make_unique<QOR_FormTmiTaru3>();
        QCoreApplication::removeTranslator(&m_recorder);
    }

    void frame()
    {
        QCOMPARE(m_form->objectName(), QString("QOR_Designer_FormTmiTaru3"));
        // Read here, before scrollsWhenSmall resizes the form to 300 x 200.
        QCOMPARE(m_form->size(), QSize(1130, 718));
        auto* top = qobject_cast<QGridLayout*>(m_form->layout());
        QVERIFY(top);
        QCOMPARE(top->objectName(), QString("gridLayout"));
        QCOMPARE(top->contentsMargins(), QMargins(0, 0, 0, 0));
        auto* tabs = get<QTabWidget>("tabWidget");
        QVERIFY(tabs->autoFillBackground());
        // Index 0 means the tab widget is the first item the top grid holds.
        QCOMPARE(top->indexOf(tabs), 0);
        QCOMPARE(tabs->currentIndex(), 0);

        // Expected per tab page, in tab order. It names the page, its scroll area and that area's
        // contents widget, gives the page's and the scroll area's autoFillBackground, and gives
        // the margin the page layout uses on all four sides.
        struct Page
        {
            const char* page;
            const char* scroll;
            const char* contents;
            QSize size;
            bool bPageFill;
            bool bScrollFill;
            int nMargin;
        };
        // tab_ExtPacket has no scroll area. Its two name fields are null, so only the page checks
        // run for it.
        const Page pages[] = {
            {"tab_Main", "scrollArea", "scrollAreaWidgetContents", {1107, 697}, true, true, 0},
            {"tab_Sensors", "scrollArea_2", "scrollAreaWidgetContents_2", {1106, 674}, true, true, 11},
            {"tab_RS", "scrollArea_5", "scrollAreaWidgetContents_5", {1124, 692}, true, true, 0},
            {"tab_CAN", "scrollArea_4", "scrollAreaWidgetContents_4", {1107, 845}, true, true, 0},
            {"tab_ExtNavi", "scrollArea_3", "scrollAreaWidgetContents_3", {1124, 692}, false, true, 0},
            {"tab_Accel", "scrollArea_9", "scrollAreaWidgetContents_9", {1107, 816}, true, false, 0},
            {"tab_Refr", "scrollArea_10", "scrollAreaWidgetContents_10", {1107, 726}, false, false, 0},
            {"tab_Tires", "scrollArea_6", "scrollAreaWidgetContents_6", {1107, 862}, true, false, 0},
            {"tab_Passager", "scrollArea_7", "scrollAreaWidgetContents_7", {1124, 692}, false, false, 0},
            {"tab_More", "scrollArea_8", "scrollAreaWidgetContents_8", {1124, 692}, true, false, 0},
            {"tab_User", "scrollArea_User", "scrollAreaWidgetContents_11", {1124, 692}, false, false, 0},
            {"tab_ExtPacket", nullptr, nullptr, {}, true, false, 11},
        };
        // Guards the fixed loop bound of 12 used below.
        QCOMPARE(tabs->count(), 12);
        for (int i = 0; i < 12; ++i)
        {
            const Page& p = pages[i];
            QWidget* page = tabs->widget(i);
            QCOMPARE(page->objectName(), QString(p.page));
            QCOMPARE(page->autoFillBackground(), p.bPageFill);
            QCOMPARE(page->layout()->contentsMargins(), QMargins(p.nMargin, p.nMargin, p.nMargin, p.nMargin));
            if (!p.scroll)
                continue;
            // findChild finds the area at any depth. The parentWidget check below then requires it
            // to be a direct child of the page.
            auto* scroll = page->findChild<QScrollArea*>(p.scroll);
            QVERIFY(scroll);
            QCOMPARE(scroll->parentWidget(), page);
            QCOMPARE(scroll->autoFillBackground(), p.bScrollFill);
            QCOMPARE(scroll->frameShape(), QFrame::NoFrame);
            QVERIFY(scroll->widgetResizable());
            QCOMPARE(scroll->widget()->objectName(), QString(p.contents));
            // Every scroll contents layout uses 11 on each side, even where the page layout itself
            // uses 0.
            QCOMPARE(scroll->widget()->layout()->contentsMargins(), QMargins(11, 11, 11, 11));
        }
        int r, c, rs, cs;
        // Layout of page 1, tab_Sensors. getItemPosition fills row, column and both spans, but
        // only the row and column are compared.
        auto* sensors = qobject_cast<QGridLayout*>(tabs->widget(1)->layout());
        sensors->getItemPosition(sensors->indexOf(get<QWidget>("scrollArea_2")), &r, &c, &rs, &cs);
        QCOMPARE((QList<int>{r, c}), (QList<int>{1, 0}));
    }

    void countsPerClass()
    {
        QMap<QString, int> found;
        int nSpacers = 0;
        for (QObject* o : formObjects(m_form.get()))
        {
            // Keyed by most-derived class, so QFrame's 282 counts only plain frames. QLabel, also
            // a QFrame, counts apart.
            ++found[o->metaObject()->className()];
            // Only grid layouts are searched for spacers. The expected table lists no other layout
            // class among the named objects.
            if (auto* grid = qobject_cast<QGridLayout*>(o))
                for (int i = 0; i < grid->count(); ++i)
                    if (grid->itemAt(i)->spacerItem())
                        ++nSpacers;
        }
        // Spacer items are not QObjects, so formObjects cannot see them. Their count is entered
        // under the class name so the single map compare covers them too.
        found["QSpacerItem"] = nSpacers;
        // QWidget's 23 equals the 12 pages plus the 11 scroll contents widgets named in frame().
        // QScrollArea's 11 matches the pages that have one.
        const QMap<QString, int> counts = {{"QGridLayout", 372}, {"QLabel", 313},     {"QFrame", 282},
                                           {"QSpinBox", 262},    {"QCheckBox", 250},  {"QDoubleSpinBox", 83},
                                           {"QGroupBox", 66},    {"QSpacerItem", 58}, {"QWidget", 23},
                                           {"QComboBox", 23},    {"QLineEdit", 20},   {"QScrollArea", 11},
                                           {"QRadioButton", 4},  {"QTabWidget", 1}};
        QCOMPARE(found, counts);
        int nTotal = 0;
        for (int n : found)
            nTotal += n;
        // 1768 is the sum of the table above, the 58 spacers included.
        QCOMPARE(nTotal, 1768);
    }

    void valueWidgetNames()
    {
        // The names come from the same tables that drive the per-widget slots. A widget missing
        // from a table therefore also misses its range checks.
        QStringList spins, doubles, combos, edits;
        for (const Spin& s : spinTable())
            spins << s.name;
        for (const Double& d : doubleTable())
            doubles << d.name;
        for (const auto& c : comboTable())
            combos << c.first;
        for (const auto& e : lineEditTable())
            edits << e.first;
        QStringList checks = checkBoxNames();
        // Both sides are sorted because formObjects returns creation order, not table order.
        for (QStringList* list : {&spins, &doubles, &combos, &edits, &checks})
            list->sort();
        QCOMPARE(namesOf("QSpinBox"), spins);
        QCOMPARE(namesOf("QDoubleSpinBox"), doubles);
        QCOMPARE(namesOf("QComboBox"), combos);
        QCOMPARE(namesOf("QLineEdit"), edits);
        QCOMPARE(namesOf("QCheckBox"), checks);
        QCOMPARE(namesOf("QRadioButton"),
                 (QStringList{"radioButton_CAN_FuelLevel_Level", "radioButton_CAN_FuelLevel_Proc",
                              "radioButton_CAN_LevelFiltr_Level", "radioButton_CAN_LevelFiltr_Proc"}));
    }

    void spinBoxes_data() { addIndexRows(spinTable()); }
    void spinBoxes()
    {
        QFETCH(int, index);
        const Spin s = spinTable().at(index);
        auto* box = get<QSpinBox>(s.name);
        QVERIFY(box);
        // Each set Moved bit drops one compare. The step and prefix checks always run.
        if (!(s.moved & kMovesMin))
            QCOMPARE(box->minimum(), s.nMin);
        if (!(s.moved & kMovesMax))
            QCOMPARE(box->maximum(), s.nMax);
        if (!(s.moved & kMovesValue))
            QCOMPARE(box->value(), s.nValue);
        // Every QSpinBox row steps by 1, so the table carries no step column for them.
        QCOMPARE(box->singleStep(), 1);
        QVERIFY(box->prefix().isEmpty());
    }

    void doubleSpinBoxes_data() { addIndexRows(doubleTable()); }
    void doubleSpinBoxes()
    {
        QFETCH(int, index);
        const Double d = doubleTable().at(index);
        auto* box = get<QDoubleSpinBox>(d.name);
        QVERIFY(box);
        QCOMPARE(box->decimals(), d.nDecimals);
        // QCOMPARE on doubles compares fuzzily, so steps such as 0.0001 or 0.05 need not match bit
        // for bit.
        QCOMPARE(box->singleStep(), d.dStep);
        if (!(d.moved & kMovesMin))
            QCOMPARE(box->minimum(), d.dMin);
        if (!(d.moved & kMovesMax))
            QCOMPARE(box->maximum(), d.dMax);
        if (!(d.moved & kMovesValue))
            QCOMPARE(box->value(), d.dValue);
        QVERIFY(box->prefix().isEmpty());
    }

    void otherValueWidgets()
    {
        for (const auto& c : comboTable())
        {
            auto* box = get<QComboBox>(c.first);
            QVERIFY(box);
            // QVERIFY2 carries the box's name, since a plain QVERIFY would print only the
            // expression.
            QVERIFY2(!box->isEditable(), qPrintable(c.first));
            // Boxes the editor fills itself have no fixed item count or start index to check.
            if (c.second < 0)
                continue;
            QVERIFY2(box->count() == c.second, qPrintable(c.first));
            // Each fixed box starts on its first item.
            QVERIFY2(box->currentIndex() == 0, qPrintable(c.first));
        }
        for (const auto& e : lineEditTable())
        {
            auto* edit = get<QLineEdit>(e.first);
            QVERIFY(edit);
            QCOMPARE(edit->maxLength(), e.second);
            // Line edits start empty; maxLength is the only limit checked.
            QVERIFY(edit->text().isEmpty());
        }
        for (const QString& name : checkBoxNames())
        {
            auto* box = get<QCheckBox>(name);
            QVERIFY(box);
            // Both unchecked and two-state; the message names the failing box.
            QVERIFY2(!box->isChecked() && !box->isTristate(), qPrintable(name));
        }
        // Each radio pair starts on its _Level button.
        QVERIFY(get<QRadioButton>("radioButton_CAN_FuelLevel_Level")->isChecked());
        QVERIFY(!get<QRadioButton>("radioButton_CAN_FuelLevel_Proc")->isChecked());
        QVERIFY(get<QRadioButton>("radioButton_CAN_LevelFiltr_Level")->isChecked());
        QVERIFY(!get<QRadioButton>("radioButton_CAN_LevelFiltr_Proc")->isChecked());
        // The two pairs are independent of each other.
        get<QRadioButton>("radioButton_CAN_FuelLevel_Proc")->setChecked(true);
        QVERIFY(!get<QRadioButton>("radioButton_CAN_FuelLevel_Level")->isChecked());
        QVERIFY(get<QRadioButton>("radioButton_CAN_LevelFiltr_Level")->isChecked());
        // Puts the first pair back to its starting check, leaving the form as built.
        get<QRadioButton>("radioButton_CAN_FuelLevel_Level")->setChecked(true);
    }

    // Containers the editor enables by field mask, with a value widget inside each.
    void maskContainers_data()
    {
        // Columns fetched by maskContainers: the container's name and one value widget it must
        // contain.
        QTest::addColumn<QString>("container");
        QTest::addColumn<QString>("inside");
        // Each row is named by its container, so a failure names the container.
        auto row = [](const char* container, const char* inside)
        { QTest::addRow("%s", container) << QString(container) << QString(inside); };
        row("groupBox_State", "comboBox_State_Guard");
        row("groupBox_Module1", "spinBox_Module1_SIM");
        row("groupBox_Module2", "comboBox_Module2_Jamming_GSM");
        row("groupBox_StateNGauge", "spinBox_StateNGauge_Count");
        row("frame_4", "frame_MotochasLoadOff");
        row("groupBox_StateIn3", "checkBox_StateIn3_8");
        row("groupBox_StateOut2", "checkBox_StateOut2_1");
        row("frame_Temp_8", "checkBox_Temp_8");
        row("frame_RS485_16", "spinBox_RS485_Temp_16");
        row("frame_RS485_Freq_1", "spinBox_RS485_Freq_1");
        row("frame_FfsState", "spinBox_FfsState_12_13");
        row("frame_FfsReversTemp", "doubleSpinBox_FfsReversTemp");
        row("groupBox_CAN_LevelFiltr", "radioButton_CAN_LevelFiltr_Proc");
        row("frame_CAN_EngineTime", "spinBox_CAN_EngineTime");
        row("groupBox_CAN3Crash", "checkBox_CAN3Crash_31");
        row("frame_NaviLatLon", "doubleSpinBox_NaviLon");
        row("groupBox_LBS_Station2", "spinBox_LBS_Level_2");
        row("groupBox_VAccelState", "checkBox_VAccelState_4");
        row("frame_AccelAngular", "doubleSpinBox_AccelAngularCorner");
        row("frame_EcoDrivingAccels", "checkBox_EcoDriving_Vertical_4");
        row("groupBox_RefrTemp", "doubleSpinBox_RefrSetTemp_3");
        row("frame_RefrErrorCode_4_6", "spinBox_RefrErrorCode6");
        row("frame_Tires_15_30", "checkBox_TiresSensor_Num_15");
        row("frame_Tires_30", "spinBox_Tires_Temp_30");
        row("frame_Passager_1_2", "checkBox_Passager_2");
        row("frame_TahoState", "comboBox_TahoState_Card_2");
        row("frame_DispLastIndex", "spinBox_DispLastIndex");
        row("groupBox_GeoZone", "checkBox_GeoZone_10");
        row("frame_User_4Byte_15", "lineEdit_4Byte_15");
        row("groupBox_Dynamic", "lineEdit_CardDriver");
    }
    void maskContainers()
    {
        QFETCH(QString, container);
        QFETCH(QString, inside);
        QWidget* c = get<QWidget>(container);
        QVERIFY(c);
        // A container must be a QGroupBox or exactly a QFrame. The exact class-name test rejects
        // QLabel and other QFrame subclasses.
        QVERIFY(qobject_cast<QGroupBox*>(c) || qstrcmp(c->metaObject()->className(), "QFrame") == 0);
        // findChild recurses, so the value widget may sit inside nested frames of the container.
        QWidget* w = c->findChild<QWidget*>(inside);
        QVERIFY(w);
    }

    void cells_data()
    {
        // The gridcells helpers set up the columns that cells() fetches: name, container and cell.
        gridcells::addColumns();
        const auto row = gridcells::addRow;
        // Main
        row("groupBox", "scrollAreaWidgetContents", {2, 1, 3, 1});
        row("groupBox_2", "scrollAreaWidgetContents", {1, 1, 1, 2});
        row("frame_4", "scrollAreaWidgetContents", {2, 2, 1, 1});
        row("groupBox_StateCnct", "scrollAreaWidgetContents", {3, 2, 1, 1});
        row("groupBox_3", "scrollAreaWidgetContents", {4, 2, 1, 1});
        row("label_Time", "groupBox_2", {1, 1, 1, 3});
        row("label_7", "groupBox_2", {0, 2, 1, 1});
        row("frame", "groupBox_State", {3, 0, 1, 2});
        row("groupBox_Module3", "groupBox", {4, 0, 1, 1});
        row("checkBox_Module1_Engine", "groupBox_Module1", {3, 1, 1, 1});
        row("frame_Motochas", "frame_4", {2, 0, 1, 2});
        row("groupBox_StateNGauge", "groupBox_3", {0, 0, 1, 2});
        row("doubleSpinBox_Speed", "groupBox_3", {5, 1, 1, 1});
        // Sensors
        row("frame_41", "scrollAreaWidgetContents_2", {1, 2, 1, 1});
        row("groupBox_16", "scrollAreaWidgetContents_2", {2, 1, 1, 2});
        row("groupBox_HighPrecision", "scrollAreaWidgetContents_2", {5, 1, 1, 2});
        row("groupBox_StateIn3", "groupBox_5", {2, 1, 1, 1});
        row("groupBox_StateOut1", "groupBox_5", {4, 1, 1, 1});
        row("label_35", "groupBox_StateIn1", {0, 7, 1, 1});
        row("checkBox_StateIn2_1", "frame_13", {0, 0, 1, 1});
        row("spinBox_Temp_4", "frame_Temp_4", {1, 1, 1, 1});
        row("checkBox_Temp_4", "frame_Temp_4", {0, 1, 1, 1});
        row("doubleSpinBox_HP_Humidity_3", "groupBox_HighPrecision", {3, 3, 1, 1});
        // Fuel sensors
        row("groupBox_Ffs", "frame_42", {0, 1, 2, 1});
        row("frame_RS485_1", "groupBox_11", {1, 1, 1, 2});
        row("spinBox_RS485_Level_1", "frame_RS485_1", {0, 1, 1, 1});
        row("spinBox_RS485_Temp_2", "frame_RS485_2", {0, 1, 1, 1});
        row("frame_RS485_Freq_16", "groupBox_11", {16, 3, 1, 1});
        row("label_RS485_Freq", "groupBox_11", {0, 3, 1, 1});
        row("spinBox_FfsState_12_13", "frame_FfsState", {3, 1, 1, 1});
        // CAN
        row("groupBox_13", "scrollAreaWidgetContents_4", {1, 1, 1, 1});
        row("groupBox_CAN3Crash", "groupBox_13", {1, 1, 1, 1});
        row("frame_43", "groupBox_CAN_FuelLevel", {1, 1, 2, 1});
        row("frame_CAN_EngineTime", "frame_58", {6, 1, 1, 1});
        row("frame_CAN_AxleLoad_5", "frame_58", {8, 0, 1, 1});
        row("checkBox_CAN3State_3", "groupBox_CAN3State", {4, 0, 1, 1});
        row("checkBox_CAN3State_11", "groupBox_CAN3State", {4, 1, 1, 1});
        row("checkBox_CAN3Crash_31", "groupBox_CAN3Crash", {31, 0, 1, 1});
        row("spinBox_CAN3FailureCode", "frame_60", {0, 1, 1, 1});
        // Extra navigation
        row("groupBox_LBS", "scrollAreaWidgetContents_3", {1, 2, 1, 1});
        row("frame_30", "groupBox_ExParam", {0, 1, 1, 1});
        row("frame_NaviLatLon", "groupBox_NaviMore", {4, 0, 1, 2});
        row("spinBox_LBS_MNC_1", "groupBox_LBS_Station1", {5, 1, 1, 1});
        row("label_LBS_Time_Value", "frame_21", {0, 1, 1, 1});
        row("groupBox_LBS_Station2", "groupBox_LBS", {4, 0, 1, 1});
        // Driving style
        row("frame_6", "scrollAreaWidgetContents_9", {3, 1, 1, 1});
        row("groupBox_19", "frame_EcoDrivingAccel1", {0, 2, 1, 1});
        row("checkBox_EcoDriving_Right_1", "frame_EcoDriving_Right_1", {1, 0, 1, 1});
        row("doubleSpinBox_AccelAngularCorner", "frame_AccelAngular", {2, 2, 1, 1});
        row("frame_VAccelState_4", "groupBox_VAccelState", {1, 5, 1, 1});
        row("frame_VAccelLine", "groupBox_Accel", {3, 0, 1, 1});
        // Refrigeration unit
        row("frame_12", "scrollAreaWidgetContents_10", {1, 1, 1, 1});
        row("frame_RefrTempWater", "frame_12", {3, 0, 1, 1});
        row("frame_RefrCompressor", "frame_12", {12, 0, 1, 1});
        row("checkBox_RefrState1_1", "groupBox_RefrState", {1, 0, 1, 2});
        row("spinBox_RefrEngineTurns", "frame_57", {0, 1, 1, 1});
        row("doubleSpinBox_RefrSetTemp_3", "groupBox_RefrTemp", {2, 3, 1, 1});
        // Tyres
        row("groupBox_24", "scrollAreaWidgetContents_6", {0, 1, 1, 1});
        row("frame_46", "groupBox_24", {1, 0, 1, 1});
        row("frame_Tires_15_30", "groupBox_24", {5, 0, 1, 1});
        row("checkBox_TiresSensor_Num_16", "frame_Tires_15_30", {1, 0, 1, 1});
        row("frame_Tires_16", "frame_Tires_15_30", {1, 1, 1, 1});
        row("spinBox_Tires_Temp_15", "frame_Tires_15", {0, 4, 1, 1});
        row("doubleSpinBox_Tires_Pres_7", "frame_Tires_7", {0, 2, 1, 1});
        // Passengers
        row("frame_Passager_1_2", "groupBox_7", {1, 0, 1, 1});
        row("spinBox_Passager_2", "frame_Passager_1_2", {1, 2, 1, 1});
        row("checkBox_Passager_16", "frame_Passager_15_16", {1, 0, 1, 1});
        // More
        row("groupBox_GeoZone", "frame_47", {1, 0, 1, 2});
        row("groupBox_Camera", "frame_49", {3, 0, 1, 1});
        row("checkBox_CameraStateAutoShoot", "groupBox_Camera", {1, 0, 1, 2});
        row("label_TahoTime_Value", "groupBox_Taho", {13, 1, 1, 1});
        row("frame_TahoFlags", "groupBox_Taho", {5, 0, 1, 2});
        row("checkBox_GeoZone_6", "groupBox_GeoZone", {1, 2, 1, 1});
        // User parameters
        row("groupBox_User_8Byte", "frame_61", {0, 3, 1, 1});
        row("frame_User_2Byte_15", "groupBox_User_2Byte", {14, 0, 1, 1});
        row("lineEdit_4Byte_10", "frame_User_4Byte_10", {0, 1, 1, 1});
        // Extra packet
        row("groupBox_Dynamic", "tab_ExtPacket", {1, 1, 1, 1});
        row("lineEdit_CardDriver", "groupBox_Dynamic", {1, 1, 1, 1});
    }
    void cells()
    {
        QFETCH(QString, name);
        QFETCH(QString, container);
        QFETCH(QList<int>, cell);
        QWidget* w = get<QWidget>(name);
        QVERIFY(w);
        // The parent widget is compared first. A widget moved to another container thus fails
        // here, before its cell is compared.
        QCOMPARE(w->parentWidget()->objectName(), container);
        QCOMPARE(gridcells::cellInParent(w), cell);
    }

    void gridsAndSizes()
    {
        // Returns null when the container's layout is not a QGridLayout.
        auto grid = [this](const char* container)
        { return qobject_cast<QGridLayout*>(get<QWidget>(container)->layout()); };
        QCOMPARE(grid("frame_StateCnct_State")->objectName(), QString("gridLayout_196"));
        QCOMPARE(grid("frame_StateCnct_State")->contentsMargins(), QMargins(0, 0, 15, 0));
        QCOMPARE(grid("frame_42")->contentsMargins(), QMargins(0, 0, 9, 0));
        QCOMPARE(grid("frame_FfsState")->contentsMargins(), QMargins(0, 0, 0, 9));
        QCOMPARE(grid("frame_30")->contentsMargins(), QMargins(9, 9, 9, 9));
        // Only the top margin is fixed here; the other three sides are not compared.
        QCOMPARE(grid("groupBox_LBS")->contentsMargins().top(), 5);
        QCOMPARE(grid("groupBox_VAccelState")->contentsMargins(), QMargins(9, 9, 9, 9));
        QCOMPARE(grid("frame_47")->contentsMargins(), QMargins(0, 0, 0, 9));
        QCOMPARE(grid("frame_4")->contentsMargins(), QMargins(11, 11, 11, 11));
        QCOMPARE(grid("frame_CAN_Temp")->contentsMargins(), QMargins(0, 0, 0, 0));
        QCOMPARE(grid("groupBox_StateIn1")->contentsMargins(), QMargins(0, 0, 0, 0));
        // Horizontal and vertical spacing are compared separately, since they differ here: 20
        // against 6.
        QCOMPARE(grid("groupBox_5")->horizontalSpacing(), 20);
        QCOMPARE(grid("groupBox_5")->verticalSpacing(), 6);
        QCOMPARE(grid("frame_User_4Byte_3")->horizontalSpacing(), 0);
        QCOMPARE(grid("frame_User_4Byte_3")->verticalSpacing(), 6);
        QCOMPARE(grid("groupBox_User_1Byte")->objectName(), QString("gridLayout_324"));
        QCOMPARE(grid("frame_Tires_7_14")->objectName(), QString("gridLayout_128"));
        QCOMPARE(get<QFrame>("frame_58")->frameShape(), QFrame::StyledPanel);
        QCOMPARE(get<QFrame>("frame_59")->frameShape(), QFrame::NoFrame);
        QCOMPARE(get<QFrame>("frame_59")->frameShadow(), QFrame::Raised);

        // Bit boxes keep 16 x 16; fixed widths without text keep their limits.
        QCOMPARE(get<QCheckBox>("checkBox_EcoDriving_Left_3")->maximumSize(), QSize(16, 16));
        QCOMPARE(get<QCheckBox>("checkBox_StateOut1_8")->maximumSize(), QSize(16, 16));
        QCOMPARE(get<QLineEdit>("lineEdit_TM")->maximumWidth(), 170);
        // The 8-byte parameters keep a fixed width, the form's or wider (see the fit test).
        QCOMPARE(get<QLineEdit>("lineEdit_8Byte_2")->maximumWidth(),
                 get<QLineEdit>("lineEdit_8Byte_2")->minimumWidth());
        QVERIFY(get<QLineEdit>("lineEdit_8Byte_2")->minimumWidth() >= 150);
        QCOMPARE(get<QComboBox>("comboBox_NaviValid")->maximumWidth(), 95);
        QCOMPARE(get<QLabel>("label_7")->maximumWidth(), 16);
        QCOMPARE(get<QLabel>("label_77")->minimumWidth(), 20);
        // Four labels that must all be bold and centred; the message names the failing one.
        for (const char* name :
             {"label_Time", "label_LastTime", "label_TahoTime_Value", "label_Tires_Temp_Title"})
        {
            QVERIFY2(get<QLabel>(name)->font().bold(), name);
            QCOMPARE(get<QLabel>(name)->alignment(), Qt::AlignCenter);
        }
        QVERIFY(get<QLabel>("label_LBS_Time_Value")->font().bold());
        // QCOMPARE checks the whole flag set, so an extra alignment flag also fails.
        QCOMPARE(get<QLabel>("label_LBS_Time_Value")->alignment(), Qt::AlignRight | Qt::AlignVCenter);
        QCOMPARE(get<QLabel>("label_RS485_Temp")->alignment(), Qt::AlignLeft | Qt::AlignVCenter);
        QCOMPARE(get<QLabel>("label_41")->alignment(), Qt::AlignCenter);
    }

    // The designer texts, in the order the form sets them: each page's sample, then its tab text.
    void designerTexts()
    {
        // The list filled during initTestCase, referenced rather than copied.
        const QStringList& got = m_recorder.m_texts;
        // An empty list would mean the form never asked under the recorded context.
        QVERIFY(!got.isEmpty());
        // Index 0, which is why the ordered search below starts at 1.
        QCOMPARE(got.first(), QString("QOR_FormTmiTaru3"));
        QCOMPARE(got.last(), QString("Доп. пакет"));
        // One list per tab, in tab order, each a sample rather than every text. Page 0 lists its
        // tab text both first and last, so that text must be recorded at both positions. The tyre
        // list puts sensor 16 before 15, and the passenger list puts counters 1 and 2 after 16.
        // The four-byte labels differ in the number of spaces before 0x for 1 to 9 and for 10 to
        // 15, and indexOf matches spaces exactly.
        const QList<QStringList> pages = {
            {"Основное",
             "Статус устройства",
             "Тестовый режим",
             "Тревожное оповещение",
             "Тревога",
             "Режим работы:",
             "Эвакуация",
             "Статус функц. модулей 1",
             "GSM включен",
             "SIM-карта",
             "Сотовоя сеть",
             "Домашняя",
             "Роуминг",
             "Регистрация в сотовой сети",
             "Статус функц. модулей 2",
             "Глушение GSM:",
             "Статус устройства 2",
             "Корпус вскрыт",
             "Статус функц. модулей 3",
             "Инерциальная навигация вкл.",
             "Событие",
             "№ записи",
             "Код события",
             "Время события",
             "текущее",
             "Навигация",
             "Время валидных кооррдинат",
             "Долгота",
             "Валидное время",
             " м",
             "Состояние навигационного датчика",
             "Количество спутников",
             "валидная навигация",
             " км",
             " км",
             "  км/ч",
             "Уровень GSM",
             "Моточасы (работа под нагрузкой)",
             "Моточасы (работа без нагрузки)",
             "Моточасы",
             "Состояние связи",
             "Состояние связи:",
             "Отсутствует",
             "WCDMA (3G)",
             "RCS/RFU",
             "Сервер 3",
             "Сервер 1",
             "Основное"},
            {"Напряжение",
             "Основное",
             "на аналоговом входе 4 (Ain4)",
             " мВ",
             " мВ",
             "Резервное",
             " мВ",
             "на аналоговом входе 5 (Ain5)",
             "Состояния датчиков",
             "Дискретные 1",
             "Дискретные 2",
             "Выход 1",
             "Выход 2",
             "\u041e9",
             "\u041e16",
             "\u041e1",
             "\u041e8",
             "In9",
             "In16",
             "In1",
             "In2",
             "In3",
             "In4",
             "In8",
             "In5",
             "In6",
             "In7",
             "Дискретные 3",
             "In17",
             "In24",
             "Импульсные счетчики ",
             "№ 2",
             "№ 1",
             "№ 8",
             "Высокоточные датчики влажности и температуры",
             "№3",
             "№1",
             "Влажность:",
             "Температура:",
             "№2",
             "№4",
             " °C",
             " %",
             " °C",
             " %",
             "Ааналогово-частотные датчики",
             "№ 2",
             "№ 1",
             "  Гц",
             "Температурные датчики",
             " °C",
             "№ 1",
             " °C",
             "№ 6",
             " °C",
             "№ 8",
             " °C",
             "№ 7",
             "Датчики"},
            {"RS-232",
             "Уровень топлива ",
             "RS-485",
             "ДУТ 1",
             "ДУТ 16",
             "Уровень топлива ",
             "Температура ",
             "Частота",
             "Датчик расхода топлива",
             "Общее",
             "Режим работы камеры «Подача»",
             "Режим работы камеры «Обратка»",
             "Режим работы двигателя по расходу",
             "Статус питания",
             "Холостой ход",
             "Вмешательство",
             "Холостой ход",
             "Вмешательство",
             "Холостой ход",
             "Вмешательство",
             "Информация о неисправностях",
             "Суммарный расход топлива",
             " л",
             "Расход топлива за поездку",
             " л",
             "Текущая скорость потока",
             " л/ч",
             "Камера \"Подача\"",
             "Суммарный объем топлива камеры подачи",
             " л",
             "Cкорость потока камеры подачи",
             " л/ч",
             "Температура камеры подачи",
             " °С",
             "Камера \"Обратка\"",
             "Суммарный объем топлива камеры подачи",
             " л",
             "Cкорость потока камеры подачи",
             " л/ч",
             "Температура камеры подачи",
             " °С",
             "Датчики расхода и уровня топлива"},
            {"CAN",
             "Уровень топлива",
             "по объему",
             "в процентах",
             "Уровень жидкости в диз. фильтре",
             "по объему",
             "в процентах",
             "Температура ОЖ",
             "Обороты двигателя",
             "  %",
             "Положение педали газа",
             "  %",
             "Положение педали тормоза",
             "Нагрузка на двигатель",
             "  %",
             "Полное время работы двигателя",
             "Расстояние до ТО",
             "Полный расход топлива",
             "  л",
             "Полный пробег",
             "Скорость ",
             "  км/ч",
             "Нагрузка на ось 1",
             "  кг",
             "Нагрузка на ось 5",
             "  кг",
             "События состояния безопасности",
             "Последнее событие:",
             "Нет события",
             "Автомобиль закрыт ",
             "Автомобиль открыт ",
             "Багажник открыт ",
             "Cигнал перепостановки",
             "Резерв",
             "Резерв",
             "Режим экономии энергии ",
             "Флаги состояния безопасности",
             "Зажигание включено",
             "Резерв",
             "Открыта дверь водителя ",
             "Webasto",
             "Информация о неисправностях ",
             "Состояние ламп индикации неисправностей",
             "Диагностический код неисправности ",
             "Горит лампа индикации неисправности",
             "Мигает лампа «Защита»",
             "Контроллеры аварии",
             "STOP",
             "Ремень пассажира",
             "CAN"},
            {"Расширенная навигация",
             "Высокоточная навигация",
             "HDOP:",
             "PDOP:",
             "Состояние:",
             "Валидность:",
             "Кол-во спутников:",
             "float point",
             "fixed point",
             "нет",
             "да",
             "Высота:",
             "Курс:",
             "Скорость:",
             " м",
             "Долгота:",
             "Широта:",
             "Кол-во спутников:",
             "Glonass:",
             "Qzss:",
             "LBS",
             "Время последних данных полученных от LBS:",
             "текущее",
             "Текущая базовая станция ",
             "Идентификатор соты (CellID)",
             "Код страны (MCC)",
             "Код сотовой сети (MNC)",
             "Уровень радиосигнала",
             "Код локальной зоны (LAC)",
             "Соседняя базовая станция №1",
             "Соседняя базовая станция №2",
             "Код локальной зоны (LAC)",
             "Доп. навигация"},
            {"Встроенный акселерометр",
             "Угол наклона относительно отвесной линии (угол тангажа)",
             "Угол наклона относительно отвесной линии (угол крена)",
             "Угол наклона относительно местной вертикали",
             "Линейное ускорение ось X",
             "Линейное ускорение ось Z",
             "Виртуальные датчики акселерометра",
             "SH1",
             "Сработал:",
             "SH2",
             "WAKEUP",
             "Стиль вождения",
             "Максимальное значение ускорения",
             "Максимальное значение торможения",
             "Максимальное значение углового ускорения",
             "Приращение к времени ",
             "Длительность превышения порога",
             "Максимальное значение скорости за период",
             "Максимальное значение вертикального ускорения за период",
             "Состояние порогов скорости",
             "Сработал:",
             "Порог 1",
             "Порог 6",
             "Состояние порогов разгона",
             "Сработал:",
             "Порог 1",
             "Порог 4",
             "Состояние порогов торможения",
             "Состояние порогов ускорения влево",
             "Состояние порогов ускорения вправо",
             "Состояние порогов вертикального ускорения",
             "Порог 4",
             "Стиль вождения"},
            {"Состояние установки ",
             "ХОУ на связи",
             "Дверь открыта",
             "Тип установки:",
             "Неизвестная",
             "ThermoKing серии SLX",
             "Carrier NDP33LN6FB",
             "Режим работы",
             "нет данных",
             "оттайка",
             "Температура окружающего воздуха",
             " °C",
             "Температура рефрижератора",
             "в секции",
             "установленная",
             " °C",
             " °C",
             " °C",
             " °C",
             " °C",
             " °C",
             "№ 1",
             "№ 2",
             "№ 3",
             "Напряжение аккумулятора ",
             " мВ",
             "Сила тока аккумулятора ",
             " мА",
             "Температура ОЖ",
             " °C",
             "Моточасы работы от двигателя",
             " ч",
             "Моточасы работы от сети",
             " ч",
             "Количество ошибок",
             "Код самой важной ошибки",
             "Код 2й по важности ошибки",
             "Код 6й по важности ошибки",
             "Состояние двигателя",
             "Режим работы",
             "нет данных",
             "Работает от сети",
             "Обороты двигателя",
             " об/мин",
             "Конфигурация компрессора",
             "нет данных",
             "режим постоянной работы",
             "Рефрижераторная установка"},
            QStringList{"Датчики давления в шинах", "№ датчика", "№ колеса", "Давление", "Температура"} +
                seq("Датчик %1", 1, 14) + QStringList{"Датчик 16", "Датчик 15"} + seq("Датчик %1", 17, 30) +
                QStringList{"Датчики давления в шинах"},
            QStringList{"Счетчики пассажиропотока"} + seq("Счетчик %1", 3, 16) +
                QStringList{"Счетчик 1", "Счетчик 2", "Счетчики пассажиропотока"},
            {"Данные от тахографа",
             "Скорость:",
             "Одометр:",
             "Время:",
             "текщее",
             "Режим работы:",
             "Карта водителя 2:",
             "Активность  водителя 2:",
             "Карта водителя 1:",
             "Активность  водителя 1:",
             "Отдых",
             "Управление ТС",
             "Нет карты",
             "Не удалось извлечь",
             "Зажигание",
             "Режим «Паром / Поезд»",
             "Подсветка",
             "Отключен",
             "Экипаж",
             " км/ч",
             " км",
             "Внешний датчик угла наклона",
             "Отклонение по оси X",
             "Дисплей водителя",
             "Текущее состояние водителя:",
             "Неизвестно",
             "Резерв",
             "ДТП",
             "Индекс последнего сообщения:",
             "Автоинформатор",
             "ID последней остановки:",
             "ID последней геозоны:",
             "ID текущего маршрута:",
             "Ошибка при работе с SD-картой",
             "Автоинформатор включен",
             "Камера",
             "Ошибка при работе с SD-картой",
             "Автоматическая съемка включена",
             "Камера доступна",
             "Режим работы:",
             "Штатный",
             "Нет места на карте",
             "Информация о нахождении в геозонах",
             "Геозона 1",
             "Геозона 10",
             "Дополнительно"},
            QStringList{"Параметры 1 байт"} + seq("№ %1", 1, 16) + QStringList{"Параметры 2 байта"} +
                seq("№ %1", 1, 15) + QStringList{"Параметры 4 байта"} + seq("№ %1    0x", 1, 9) +
                seq("№ %1   0x", 10, 15) + QStringList{"Параметры 8 байт"} + seq("№ %1   0x", 1, 3) +
                QStringList{"Пользовательские параметры"},
            {"Содержимое динамической части", "Ключ ТМ", "Карта водителя", "Доп. пакет"},
        };
        // Each expected text is found after the previous one.
        int nAt = 1;
        // nAt is where the next search begins, and it moves just past each hit. Every list must
        // therefore be a subsequence of the recorded texts. A text listed twice, such as the two
        // kilometre suffixes on page 0, needs two recorded copies in that order.
        for (int nPage = 0; nPage < pages.size(); ++nPage)
            for (const QString& text : pages[nPage])
            {
                // indexOf is an exact, case-sensitive match from nAt onward; -1 means the text
                // never comes later.
                const int nFound = got.indexOf(text, nAt);
                // The message gives the page's index in the list above and the text that was not
                // found in order.
                QVERIFY2(nFound >= 0,
                         qPrintable(QString("page %1: \"%2\" not in order").arg(nPage).arg(text)));
                nAt = nFound + 1;
            }
        // The form asks once per text; empty texts are set without translation.
        QVERIFY(!got.contains(QString()));
        // The extra packet's tab text, last in the list, may be recorded only once, so no other
        // widget may ask for it.
        QCOMPARE(got.count("Доп. пакет"), 1);
    }

    // Texts the editor leaves as the form sets them.
    void languageNeutralTexts()
    {
        // The recorder answered with empty strings, so each widget kept its source text. These
        // compares check the editor has not replaced them.
        QCOMPARE(get<QLabel>("label_28")->text(), QString("In1"));
        QCOMPARE(get<QLabel>("label_62")->text(), QString("\u041e16"));
        QCOMPARE(get<QLabel>("label_HP_Num_4")->text(), QString("№4"));
        QCOMPARE(get<QCheckBox>("checkBox_Temp_5")->text(), QString("№ 5"));
        QCOMPARE(get<QSpinBox>("spinBox_Temp_5")->suffix(), QString(" °C"));
        QCOMPARE(get<QDoubleSpinBox>("doubleSpinBox_HP_Humidity_2")->suffix(), QString(" %"));
        QCOMPARE(get<QDoubleSpinBox>("doubleSpinBox_FfsSubmisTemp")->suffix(), QString(" °\u0421"));
        QCOMPARE(get<QLabel>("label_NaviInfo_Text_5")->text(), QString("Beidou:"));
        QCOMPARE(get<QComboBox>("comboBox_NaviState")->itemText(1), QString("fixed point"));
        QCOMPARE(get<QLabel>("label_94")->text(), QString("WAKEUP"));
        // Widgets given no text keep an empty one.
        QCOMPARE(get<QLabel>("label_7")->text(), QString());
        QCOMPARE(get<QCheckBox>("checkBox_StateIn3_8")->text(), QString());
        QCOMPARE(get<QSpinBox>("spinBox_Course")->suffix(), QString());
    }

    // Widgets are created with their container as parent, so the children's order is the
    // order of creation.
    void creationOrder()
    {
        // The slot shares its name with the free function, so the walk below calls it as
        // ::creationOrder.
        QStringList order;
        ::creationOrder(get<QWidget>("tab_Passager"), order);
        // The walk first meets the scroll area, its contents widget reached through the unnamed
        // viewport, and the group box.
        QStringList want = {"scrollArea_7", "scrollAreaWidgetContents_7", "groupBox_7"};
        // n takes 3, 5, ... 17, eight passes. nOdd maps 17 to 1, so the pairs run 3-4 up to 15-16
        // and end with 1-2, frame_Passager_1_2 being created last. Each pass adds five names,
        // giving 43 entries with the three above.
        for (int n = 3; n <= 17; n += 2)
        {
            const int nOdd = n > 15 ? 1 : n;
            want << QString("frame_Passager_%1_%2").arg(nOdd).arg(nOdd + 1)
                 << QString("spinBox_Passager_%1").arg(nOdd) << QString("spinBox_Passager_%1").arg(nOdd + 1)
                 << QString("checkBox_Passager_%1").arg(nOdd)
                 << QString("checkBox_Passager_%1").arg(nOdd + 1);
        }
        QCOMPARE(order, want);

        // Same walk on a group box whose labels and frames are interleaved. Each frame_N is listed
        // before its check box because a frame is added before the walk descends into it.
        order.clear();
        ::creationOrder(get<QWidget>("groupBox_StateIn1"), order);
        QCOMPARE(order, (QStringList{"frame_2",
                                     "checkBox_StateIn1_1",
                                     "label_28",
                                     "label_29",
                                     "label_30",
                                     "label_31",
                                     "label_35",
                                     "label_32",
                                     "frame_9",
                                     "checkBox_StateIn1_6",
                                     "label_33",
                                     "frame_8",
                                     "checkBox_StateIn1_5",
                                     "frame_10",
                                     "checkBox_StateIn1_7",
                                     "label_34",
                                     "frame_7",
                                     "checkBox_StateIn1_4",
                                     "frame_3",
                                     "checkBox_StateIn1_2",
                                     "frame_5",
                                     "checkBox_StateIn1_3",
                                     "frame_11",
                                     "checkBox_StateIn1_8"}));

        order.clear();
        // Only direct children here, with no descent. An unnamed widget would still add an empty
        // name.
        for (QObject* o : get<QWidget>("frame_12")->children())
            if (o->isWidgetType())
                order << o->objectName();
        QCOMPARE(
            order,
            (QStringList{"groupBox_RefrState", "frame_RefrTempAir", "groupBox_RefrTemp", "frame_RefrTension",
                         "frame_RefrIntensity", "frame_RefrTempWater", "frame_RefrPowerEngine",
                         "frame_RefrPowerNetwork", "frame_RefrError_Count_1", "frame_RefrError_2_3",
                         "frame_RefrErrorCode_4_6", "groupBox_RefrEngine", "frame_RefrCompressor"}));
    }

    // Each tyre group creates its rows (the sensor's values) first and then its check boxes (16
    // before 15 in the last group); Tab follows the creation order.
    void tyreFocusOrder()
    {
        // Expected Tab order over the tyre page's spin and check boxes.
        QStringList want;
        // Four groups, each given by its first and last sensor number.
        for (const QList<int>& group :
             {QList<int>{1, 2}, QList<int>{3, 6}, QList<int>{7, 14}, QList<int>{15, 30}})
        {
            QStringList boxes;
            for (int n = group[0]; n <= group[1]; ++n)
            {
                // Per sensor, the three value boxes in creation order: number, pressure,
                // temperature.
                want << QString("spinBoxTires_Num_%1").arg(n) << QString("doubleSpinBox_Tires_Pres_%1").arg(n)
                     << QString("spinBox_Tires_Temp_%1").arg(n);
                boxes << QString("checkBox_TiresSensor_Num_%1").arg(n);
            }
            // Only the 15..30 group swaps its first two boxes, so 16 precedes 15, the same order
            // the designer texts list them in.
            if (group[0] == 15)
                boxes.swapItemsAt(0, 1);
            want += boxes;
        }
        QWidget* page = get<QWidget>("tab_Tires");
        QStringList order;
        // Walks the focus chain once around, from the page back to it. It keeps descendants of the
        // page that accept Tab focus and are spin or check boxes. QAbstractSpinBox covers both
        // spin box classes.
        for (QWidget* w = page->nextInFocusChain(); w != page; w = w->nextInFocusChain())
            if (page->isAncestorOf(w) && (w->focusPolicy() & Qt::TabFocus) &&
                (qobject_cast<QAbstractSpinBox*>(w) || qobject_cast<QCheckBox*>(w)))
                order << w->objectName();
        QCOMPARE(order, want);

        // Direct widget children of the first group: the two sensor frames, then the two check
        // boxes.
        QStringList children;
        for (QObject* o : get<QWidget>("frame_Tires_1_2")->children())
            if (o->isWidgetType())
                children << o->objectName();
        QCOMPARE(children, (QStringList{"frame_Tires_1", "frame_Tires_2", "checkBox_TiresSensor_Num_1",
                                        "checkBox_TiresSensor_Num_2"}));
    }

    void scrollsWhenSmall()
    {
        // Small enough that the main page's scroll area cannot show all its contents.
        m_form->resize(300, 200);
        m_form->show();
        // Waits for the window to be exposed so layouts, and with them the scroll bar ranges, are
        // settled.
        QVERIFY(QTest::qWaitForWindowExposed(m_form.get()));
        auto* scroll = get<QScrollArea>("scrollArea");
        // A positive maximum on either bar means the contents are larger than the visible area.
        QVERIFY(scroll->verticalScrollBar()->maximum() > 0 || scroll->horizontalScrollBar()->maximum() > 0);
        // Hidden again so the form is left in the state it was shown from.
        m_form->hide();
    }
};

// With QtWidgets in use, QTEST_MAIN creates a QApplication, which the form's widgets need. The moc
// include below builds the Q_OBJECT class declared in this file.
QTEST_MAIN(tst_FormTmiTaru3Layout)
#include "tst_formtmitaru3layout.moc"
