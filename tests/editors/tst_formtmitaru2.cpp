// The TARU 2 value editor on its own (no main window): no-data states and their switches, the
// field mask, record numbers, the extended record's dynamic part, commands and run-time texts.
#include "digitentry.h"
#include "formwidgets.h"
#include "qor_formtmitaru2.h"
#include "tmiclock.h"
#include "tst_formtmitaru2fill_body.h"

#include <QtTest>
#include <QtWidgets>

#include <limits>
#include <memory>

namespace
{
// Tests the TARU 2 value editor built alone, with no main window, by driving its widgets by object
// name and reading back the records it composes. A fixed clock is installed for the whole run so
// that time fields are predictable, and each test gets a new editor. The field mask is set with
// setStructBytes before composing. Records from getTMI are decoded with that same mask, while the
// extended record from getExtTMI is compared byte by byte as kHead fixed bytes followed by the
// dynamic items. The bit-widget table ties every mask bit to the one widget it enables.
const quint32 kClock = 1700000000;
// Made of 4 header bytes (length, version, static size) plus the 37-byte static part, 41 in all.
constexpr int kHead = 41; // the extended record's fixed part

// The widget each field bit 0..121 enables, as the field mask's table gives them.
QStringList bitWidgets()
{
    // Listed in bit order, so the index is the bit: 20 single fields first, then groups whose
    // names run generates. The counts add up to 122.
    QStringList names = {
        "spinBox_NumPage",     "comboBox_Code",       "label_Time",        "groupBox_State",
        "groupBox_Module1",    "spinBox_Module2",     "checkBox_GSM",      "groupBox_StateNGauge",
        "label_LastTime",      "doubleSpinBox_Lat",   "doubleSpinBox_Lon", "doubleSpinBox_Alt",
        "doubleSpinBox_Speed", "spinBox_Course",      "doubleSpinBox_Run", "doubleSpinBox_Way",
        "spinBox_AllSeconds",  "spinBox_SecondsLast", "spinBox_Power",     "spinBox_Reserv"};
    // Appends pattern with each number from nFrom to nTo inclusive.
    auto run = [&names](const char* pattern, int nFrom, int nTo)
    {
        for (int k = nFrom; k <= nTo; ++k)
            names << QString::fromLatin1(pattern).arg(k);
    };
    run("spinBox_StateU_Ain_%1", 1, 8);
    names << "groupBox_StateIn1"
          << "groupBox_StateIn2"
          << "groupBox_StateOut1"
          << "groupBox_StateOut2"
          << "spinBox_StateIn_Imp1"
          << "spinBox_StateIn_Imp2"
          << "spinBox_Frequency1"
          << "spinBox_Frequency2"
          << "spinBox_Motochas";
    run("spinBox_LevelRS485_%1", 1, 6);
    names << "spinBox_LevelRS232";
    run("frame_Temp_%1", 1, 8);
    names << "groupBox_CAN_FuelLevel"
          << "frame_CAN_FuelConsumption"
          << "frame_CAN_EngineTurns"
          << "frame_CAN_Temp"
          << "frame_CAN_FullRun";
    run("frame_CAN_AxleLoad_%1", 1, 5);
    names << "frame_CAN_PedalAccel"
          << "frame_CAN_PedalStop"
          << "frame_CAN_EngineLoad"
          << "groupBox_CAN_LevelFiltr"
          << "spinBox_CAN_EngineTime"
          << "frame_CAN_TimeTO"
          << "frame_CAN_Speed"
          << "groupBox_ExParam"
          << "frame_DOP"
          << "frame_NaviState"
          << "frame_NaviLatLon"
          << "doubleSpinBox_NaviAlt"
          << "spinBox_NaviCourse"
          << "doubleSpinBox_NaviSpeed"
          << "groupBox_LBS";
    run("spinBox_TempRS485_%1", 1, 6);
    run("frame_RS485_%1", 7, 16);
    names << "frame_Tires_1_2"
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
    // Passengers come in pairs with one frame per pair, 1_2 to 15_16, giving eight names.
    for (int k = 1; k <= 16; k += 2)
        names << QString("frame_Passager_%1_%2").arg(k).arg(k + 1);
    names << "frame_AinfState"
          << "spinBox_AinfGeozoneID"
          << "spinBox_AinfStopID"
          << "spinBox_AinfRouteID"
          << "groupBox_Camera";
    return names;
}

QByteArray bytes(const uchar* pBuf, int nLen)
{
    // Copies nLen bytes of a compose buffer into a QByteArray for decoding and comparison.
    return QByteArray(reinterpret_cast<const char*>(pBuf), nLen);
}

} // namespace

class tst_FormTmiTaru2 : public QObject, public FormWidgets<QOR_FormTmiTaru2>
{
    Q_OBJECT

private:
    // A "~T" record under the full mask, decoded field by field.
    taru2body::Body composeFull(QString* pText = nullptr)
    {
        // Sets the full mask first so that every field is written. The zeroed 512-byte buffer
        // holds any record, and nLen receives its length.
        const QByteArray mask = taru2body::fullMask();
        m_form->setStructBytes(mask.constData(), mask.size());
        uchar aBuf[512] = {};
        int nLen = 0;
        const QString strText = m_form->getTMI(aBuf, &nLen);
        // The text getTMI returns is handed back only when asked for.
        if (pText)
            *pText = strText;
        return taru2body::decode(bytes(aBuf, nLen), mask);
    }
    QByteArray composeExt(QString* pText = nullptr)
    {
        // Composes the extended record under whatever mask is set; no mask is applied here.
        uchar aBuf[512] = {};
        int nLen = 0;
        const QString strText = m_form->getExtTMI(aBuf, &nLen);
        if (pText)
            *pText = strText;
        return bytes(aBuf, nLen);
    }

private slots:
    void initTestCase()
    {
        // Every record time comes from kClock, 1700000000, which appears little-endian as 00 F1 53
        // 65.
        setTmiClock([] { return kClock; });
    }
    // Removing the clock after the run restores the state from before it.
    void cleanupTestCase() { setTmiClock({}); }
    // A new editor without a parent for each test, so no widget state carries over.
    void init() { m_form.reset(new QOR_FormTmiTaru2(nullptr)); }
    void cleanup() { m_form.reset(); }

    void slotsInOrder()
    {
        // The list is compared by count and by position, so adding, removing or reordering slots
        // fails the test.
        const QStringList names = ownMethods();
        QCOMPARE(names.size(), 81);
        QCOMPARE(names[0], QString("slot_stateChanged_GSM(int)"));
        QCOMPARE(names[9], QString("slot_toggled_CAN_FuelLevel(bool)"));
        QCOMPARE(names[25], QString("slot_stateChanged_AccelDelta(int)"));
        QCOMPARE(names[32], QString("slot_stateChanged_TiresSensor_Num_1(int)"));
        QCOMPARE(names[62], QString("slot_stateChanged_Passager_1(int)"));
        QCOMPARE(names[80], QString("slot_stateChanged_CardDriver(int)"));
    }

    // Every optional value, right after construction and through its box: cleared, checked, cleared.
    void presence_data()
    {
        // Columns are the check box, its value box, the no-data marker, the range while data is
        // present and the range while it is not.
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("value");
        QTest::addColumn<double>("noData");
        QTest::addColumn<double>("min");
        QTest::addColumn<double>("max");
        QTest::addColumn<double>("noDataMin");
        QTest::addColumn<double>("noDataMax");
        auto row = [](const QString& box, const QString& value, double noData, double min, double max,
                      double noDataMin, double noDataMax) {
            QTest::addRow("%s", qPrintable(value))
                << box << value << noData << min << max << noDataMin << noDataMax;
        };
        // The GSM marker 99 lies above the data range 0..31, so the no-data range widens to 0..99
        // to hold it.
        row("checkBox_GSM", "spinBox_LevelGSM", 99, 0, 31, 0, 99);
        for (int k = 1; k <= 8; ++k)
            row(QString("checkBox_Temp_%1").arg(k), QString("spinBox_Temp_%1").arg(k), -128, -55, 125, -128,
                125);
        row("checkBox_CAN_FuelConsumption", "doubleSpinBox_CAN_FuelConsumption", -1, -1, 429496729, -1,
            429496729);
        row("checkBox_CAN_FullRun", "doubleSpinBox_CAN_FullRun", -1, -1, 429496729, -1, 429496729);
        row("checkBox_CAN_Speed", "spinBox_CAN_Speed", 255, 0, 255, 0, 255);
        for (int k = 1; k <= 5; ++k)
            row(QString("checkBox_CAN_AxleLoad_%1").arg(k), QString("spinBox_CAN_AxleLoad_%1").arg(k), 65535,
                0, 65535, 0, 65535);
        row("checkBox_CAN_Temp", "spinBox_CAN_Temp", -128, -128, 127, -128, 127);
        row("checkBox_CAN_EngineTurns", "spinBox_CAN_EngineTurns", 65535, 0, 65535, 0, 65535);
        row("checkBox_CAN_PedalAccel", "spinBox_CAN_PedalAccel", 255, 0, 100, 0, 255);
        row("checkBox_CAN_PedalStop", "spinBox_CAN_PedalStop", 255, 0, 100, 0, 255);
        row("checkBox_CAN_EngineLoad", "spinBox_CAN_EngineLoad", 255, 0, 100, 0, 255);
        row("checkBox_CAN_TimeTO", "spinBox_CAN_TimeTO", 65535, 0, 65535, 0, 65535);
        row("checkBox_AccelDelta", "doubleSpinBoxl_AccelDelta", 655.35, 0, 655.34, 0, 655.35);
        for (const char* axis : {"LinearX", "LinearY", "LinearZ", "Module", "AngularPlus", "AngularMinus"})
            row(QString("checkBox_Accel%1").arg(axis), QString("doubleSpinBox_Accel%1").arg(axis), -32.768,
                -24, 24, -32.768, 24);
        for (int k = 1; k <= 16; ++k)
            row(QString("checkBox_Passager_%1").arg(k), QString("spinBox_Passager_%1").arg(k), 255, 0, 254, 0,
                255);
        // The display index marker -1 sits below 0, so the no-data minimum is -1.
        row("checkBox_DispLastIndex", "spinBox_DispLastIndex", -1, 0, 999999, -1, 999999);
    }
    void presence()
    {
        QFETCH(QString, box);
        QFETCH(QString, value);
        QFETCH(double, noData);
        auto* pBox = check(box);
        QAbstractSpinBox* pValue = w<QAbstractSpinBox>(value);
        auto number = [pValue] { return pValue->property("value").toDouble(); };
        auto range = [pValue]
        { return qMakePair(pValue->property("minimum").toDouble(), pValue->property("maximum").toDouble()); };

        // Right after construction every value shows its marker, disabled, within the no-data
        // range.
        QCOMPARE(number(), noData);
        QVERIFY(!pValue->isEnabled());
        QTEST(range().first, "noDataMin");
        QTEST(range().second, "noDataMax");

        // Checking the box starts the value at 0 and sets the data range.
        pBox->setChecked(true);
        QCOMPARE(number(), 0.0);
        QVERIFY(pValue->isEnabled());
        QTEST(range().first, "min");
        QTEST(range().second, "max");
        // The value is pushed to its maximum so that the next step shows the marker is not clamped
        // to the data range.
        pValue->setProperty("value", range().second);

        pBox->setChecked(false);
        QCOMPARE(number(), noData); // the bound moves first: the marker is never clamped
        QVERIFY(!pValue->isEnabled());
        pBox->setChecked(true);
        QCOMPARE(number(), 0.0); // nothing is remembered from before
    }

    // What the record carries while a box is clear: the protocol's no-data markers.
    void noDataMarkersOnTheWire()
    {
        // Under the full mask with every box clear, each optional field goes out as its marker.
        // Byte and word fields are checked as raw bits, the two fuel counters as decoded values.
        const taru2body::Body body = composeFull();
        QVERIFY(!body.isEmpty());
        QCOMPARE(body.raw["GSM"], quint64(99));
        for (int k = 1; k <= 8; ++k)
            QCOMPARE(body.raw[QString("Temp%1").arg(k)], quint64(0x80));
        QCOMPARE(body.values["CAN_FuelConsumption"].toDouble(), -1.0);
        QCOMPARE(body.values["CAN_FullRun"].toDouble(), -1.0);
        QCOMPARE(body.raw["CAN_Speed"], quint64(0xFF));
        QCOMPARE(body.raw["CAN_AxleLoad_3"], quint64(0xFFFF));
        QCOMPARE(body.raw["CAN_Temp"], quint64(0x80));
        QCOMPARE(body.raw["CAN_EngineTurns"], quint64(0xFFFF));
        QCOMPARE(body.raw["CAN_PedalAccel"], quint64(0xFF));
        QCOMPARE(body.raw["CAN_EngineLoad"], quint64(0xFF));
        QCOMPARE(body.raw["CAN_TimeTO"], quint64(0xFFFF));
        QCOMPARE(body.raw["AccelDelta"], quint64(0xFFFF));
        for (const char* name : {"AccelLinearX", "AccelLinearY", "AccelLinearZ", "AccelModule",
                                 "AccelAngularPlus", "AccelAngularMinus"})
            QCOMPARE(body.raw[name], quint64(0x8000));
        QCOMPARE(body.raw["Passager_1"], quint64(0xFF));
        QCOMPARE(body.raw["Passager_16"], quint64(0xFF));
        QCOMPARE(body.raw["DispLastIndex"], quint64(0xFFFFFFFF));
        QCOMPARE(body.raw["TiresTemp1"], quint64(0x80));
        QCOMPARE(body.raw["TiresTemp30"], quint64(0x80));

        // With data present, -1.5 is -1500 thousandths and is sent as the 16-bit two's complement
        // 0xFA24; 999999 goes out as is.
        check("checkBox_AccelLinearY")->setChecked(true);
        dspin("doubleSpinBox_AccelLinearY")->setValue(-1.5);
        check("checkBox_DispLastIndex")->setChecked(true);
        spin("spinBox_DispLastIndex")->setValue(999999);
        const taru2body::Body present = composeFull();
        QCOMPARE(present.raw["AccelLinearY"], quint64(0xFA24));
        QCOMPARE(present.raw["DispLastIndex"], quint64(999999));
    }

    void tyres()
    {
        for (int n : {1, 30})
        {
            auto* frame = w<QFrame>(QString("frame_Tires_%1").arg(n));
            auto* num = spin(QString("spinBoxTires_Num_%1").arg(n));
            auto* pres = dspin(QString("doubleSpinBox_Tires_Pres_%1").arg(n));
            auto* temp = spin(QString("spinBox_Tires_Temp_%1").arg(n));
            auto* box = check(QString("checkBox_TiresSensor_Num_%1").arg(n));
            QVERIFY(!frame->isEnabled());
            // An unchecked tyre shows temperature -128 with that as its minimum. Checking it
            // raises the minimum to -55 and starts at 0.
            QCOMPARE(temp->value(), -128);
            QCOMPARE(temp->minimum(), -128);
            box->setChecked(true);
            QVERIFY(frame->isEnabled());
            QCOMPARE(temp->value(), 0);
            QCOMPARE(temp->minimum(), -55);
            num->setValue(7);
            pres->setValue(2.5);
            temp->setValue(30);
            // Clearing the box resets number and pressure to 0 and temperature to -128.
            box->setChecked(false);
            QVERIFY(!frame->isEnabled());
            QCOMPARE(num->value(), 0); // number and pressure start over both ways
            QCOMPARE(pres->value(), 0.0);
            QCOMPARE(temp->value(), -128);
            // A number set while the box is clear is reset again on checking.
            num->setValue(7);
            box->setChecked(true);
            QCOMPARE(num->value(), 0);
        }
    }

    void levelsAndLineEdits()
    {
        for (const QString& level : {QString("FuelLevel"), QString("LevelFiltr")})
        {
            auto* box = spin("spinBox_CAN_" + level);
            // Both CAN levels are enabled from construction and start in level mode, up to 32767
            // with no suffix.
            QVERIFY(box->isEnabled());
            QCOMPARE(box->maximum(), 32767);
            QVERIFY(box->suffix().isEmpty());
            box->setValue(5000);
            // Switching to percent caps the box at 100, so 5000 is clamped to 100; switching back
            // keeps 100.
            w<QRadioButton>("radioButton_CAN_" + level + "_Proc")->setChecked(true);
            QCOMPARE(box->maximum(), 100);
            QCOMPARE(box->suffix(), QString("  %"));
            QCOMPARE(box->value(), 100);
            w<QRadioButton>("radioButton_CAN_" + level + "_Level")->setChecked(true);
            QCOMPARE(box->maximum(), 32767);
            QVERIFY(box->suffix().isEmpty());
            QCOMPARE(box->value(), 100);
        }
        // The pedal suffix appears only while data is present.
        check("checkBox_CAN_PedalStop")->setChecked(true);
        QCOMPARE(spin("spinBox_CAN_PedalStop")->suffix(), QString("  %"));
        check("checkBox_CAN_PedalStop")->setChecked(false);
        QVERIFY(spin("spinBox_CAN_PedalStop")->suffix().isEmpty());

        for (const QString& name : {QString("TM"), QString("CardDriver")})
        {
            auto* edit = w<QLineEdit>("lineEdit_" + name);
            QVERIFY(!edit->isEnabled());
            check("checkBox_" + name)->setChecked(true);
            QVERIFY(edit->isEnabled());
            // Typed keys pass a validator: letters and '-' are dropped, and input stops at 16
            // digits.
            QTest::keyClicks(edit, "a-12x34567890123456789");
            QCOMPARE(edit->text(), QString("1234567890123456")); // digits only, at most 16
            // Clearing the box disables the edit but keeps its text.
            check("checkBox_" + name)->setChecked(false);
            QVERIFY(!edit->isEnabled());
            QCOMPARE(edit->text(), QString("1234567890123456"));
            int nPos = 0;
            QString strText = QStringLiteral("\u0661"); // an Arabic-Indic digit is no ASCII digit
            QCOMPARE(edit->validator()->validate(strText, nPos), QValidator::Invalid);
            strText.clear();
            // An empty text is not refused, so the edit can be cleared.
            QVERIFY(edit->validator()->validate(strText, nPos) != QValidator::Invalid);
        }
    }

    // The TM key and the card take ASCII digits only, typed or pasted: the record keeps what they show.
    void foreignDigitsRefused_data()
    {
        digitentry::addForeignDigitRows({"lineEdit_TM", "lineEdit_CardDriver"});
    }
    void foreignDigitsRefused()
    {
        // The check receives kHead to find the dynamic part after the fixed bytes, and composeExt
        // to build each record.
        digitentry::checkDynamicItemRow(m_form.get(), kHead, [this] { return composeExt(); });
    }

    // Each field bit alone enables exactly its own widget (or container) of the table.
    void maskBitTable_data()
    {
        QTest::addColumn<int>("bit");
        const QStringList names = bitWidgets();
        // The table must cover bits 0 to 121 exactly, one name each.
        QCOMPARE(names.size(), 122);
        for (int nBit = 0; nBit < 122; ++nBit)
            QTest::addRow("bit %d %s", nBit, qPrintable(names[nBit])) << nBit;
    }
    void maskBitTable()
    {
        QFETCH(int, bit);
        const QStringList names = bitWidgets();
        QByteArray mask(16, '\0');
        // Bits run most significant first within each byte: bit 6 becomes byte 0 value 0x02, and
        // bit 96 becomes byte 12 value 0x80.
        mask[bit / 8] = char(0x80 >> (bit % 8));
        mask[15] = char(mask[15] | 0x3F); // bits 122-127 are not read
        m_form->setStructBytes(mask.constData(), mask.size());
        // Only the widget whose index is the bit may be enabled; every other one of the 122 must
        // be disabled.
        for (int i = 0; i < names.size(); ++i)
            QVERIFY2(w<QWidget>(names[i])->isEnabled() == (i == bit), qPrintable(names[i]));
        // The record follows the same mask: the one field (or group) of the bit.
        uchar aBuf[512] = {};
        int nLen = 0;
        m_form->getTMI(aBuf, &nLen);
        // The record composed under the one-bit mask must still decode under that mask.
        QVERIFY(!taru2body::decode(bytes(aBuf, nLen), mask).isEmpty());
    }

    void maskAndNoDataTogether()
    {
        const QByteArray all = taru2body::fullMask();
        // The full mask enables frames and check boxes, but value boxes behind a clear check box
        // stay disabled.
        m_form->setStructBytes(all.constData(), all.size());
        QVERIFY(w<QFrame>("frame_CAN_TimeTO")->isEnabled());
        QVERIFY(check("checkBox_CAN_TimeTO")->isEnabled());
        QVERIFY(!spin("spinBox_CAN_TimeTO")->isEnabled()); // still no data inside an enabled frame
        QVERIFY(!w<QFrame>("frame_Tires_20")->isEnabled());
        QVERIFY(check("checkBox_GSM")->isEnabled());     // bit 6 drives the check box itself
        QVERIFY(!spin("spinBox_LevelGSM")->isEnabled()); // still no data beside it
        QCOMPARE(spin("spinBox_LevelGSM")->value(), 99);

        QByteArray noTyres = all;
        // 0x7F in byte 12 clears only bit 96, which the table gives to frame_Tires_15_30. Tyre 20
        // therefore stays disabled even when its box is checked, while frame_Tires_7_14 of bit 95
        // stays enabled.
        noTyres[12] = char(0x7F); // bit 96 clear
        m_form->setStructBytes(noTyres.constData(), noTyres.size());
        check("checkBox_TiresSensor_Num_20")->setChecked(true);
        QVERIFY(!spin("spinBox_Tires_Temp_20")->isEnabled());
        QVERIFY(w<QFrame>("frame_Tires_7_14")->isEnabled());
        QVERIFY(check("checkBox_GSM")->isEnabled()); // bit 6 still set
    }

    // Before any mask: the record object's default mask (bits 0, 1, 7 to 13); a mask of another size
    // changes neither copy.
    void defaultMask()
    {
        // C1 sets bits 0, 1 and 7, and FC sets bits 8 to 13.
        const QByteArray defaults = QByteArray::fromHex("C1FC0000000000000000000000000000");
        uchar aBuf[512] = {};
        int nLen = 0;
        m_form->getTMI(aBuf, &nLen);
        // Those fields take 4 + 2 + 1 + 4 + 4 + 4 + 4 + 4 + 2 = 29 bytes.
        QCOMPARE(nLen, 4 + 2 + 1 + 4 + 4 + 4 + 4 + 4 + 2);
        QVERIFY(!taru2body::decode(bytes(aBuf, nLen), defaults).isEmpty());
        QVERIFY(w<QGroupBox>("groupBox_State")->isEnabled()); // the form's states until a mask
        // A 9-byte mask is not taken, yet the default mask is now applied to the widgets. The
        // states group of bit 3 is disabled, latitude of bit 9 stays enabled, power of bit 18 is
        // disabled, and the record length stays 29.
        m_form->setStructBytes(QByteArray(9, char(0xFF)).constData(), 9);
        QVERIFY(!w<QGroupBox>("groupBox_State")->isEnabled()); // the kept copy is applied
        QVERIFY(dspin("doubleSpinBox_Lat")->isEnabled());
        QVERIFY(!spin("spinBox_Power")->isEnabled());
        m_form->getTMI(aBuf, &nLen);
        QCOMPARE(nLen, 29);
        // A null mask is not taken either, so latitude stays enabled.
        m_form->setStructBytes(nullptr, 16);
        QVERIFY(dspin("doubleSpinBox_Lat")->isEnabled());
    }

    void recordNumbers()
    {
        // Sets the full mask so that NumPage is in every record composed below.
        composeFull();
        uchar aBuf[512] = {};
        int nLen = 0;
        const QByteArray mask = taru2body::fullMask();
        auto number = [&] { return taru2body::decode(bytes(aBuf, nLen), mask).raw["NumPage"]; };
        spin("spinBox_NumPage")->setValue(7);
        // The current-state record carries 0xFFFF as its number and leaves the page at 7; getTMI
        // carries the page itself.
        m_form->getCurTMI(aBuf, &nLen);
        QCOMPARE(nLen, kTmiSizeTaru2);
        QCOMPARE(number(), quint64(0xFFFF));
        QCOMPARE(m_form->getNumPage(), 7);
        m_form->getTMI(aBuf, &nLen);
        QCOMPARE(number(), quint64(7));

        spin("spinBox_NumPage")->setValue(10);
        // Array record i carries page + i, and composing an array does not move the page.
        for (int i = 0; i < 3; ++i)
        {
            m_form->getArrTMI(i, aBuf, &nLen);
            QCOMPARE(number(), quint64(10 + i));
        }
        QCOMPARE(m_form->getNumPage(), 10);
        // addNumPage adds directly. confirmNumPage advances by one only when it names the current
        // number: 12 against 13 does nothing, and 13 gives 14. confirmCurTMI leaves the number as
        // it is.
        m_form->addNumPage(3);
        QCOMPARE(m_form->getNumPage(), 13);
        m_form->confirmNumPage(12);
        QCOMPARE(m_form->getNumPage(), 13);
        m_form->confirmNumPage(13);
        QCOMPARE(m_form->getNumPage(), 14);
        m_form->confirmCurTMI();
        QCOMPARE(m_form->getNumPage(), 14);

        // At 65535 the page does not grow further, but the array record adds the index beyond 16
        // bits: 65535 + 2 = 65537.
        spin("spinBox_NumPage")->setValue(65535);
        m_form->confirmNumPage(65535);
        m_form->addNumPage(255);
        QCOMPARE(m_form->getNumPage(), 65535);
        m_form->getArrTMI(2, aBuf, &nLen); // the record number is 32 bits wide
        QCOMPARE(number(), quint64(65537));
    }

    // The extended record: the fixed part, then the TM key and the driver card.
    void extendedRecord_data()
    {
        // Columns are whether the TM key and the card are present, their texts, the expected
        // dynamic bytes and the expected text.
        QTest::addColumn<bool>("tm");
        QTest::addColumn<QString>("key");
        QTest::addColumn<bool>("card");
        QTest::addColumn<QString>("cardText");
        QTest::addColumn<QByteArray>("dynamic");
        QTest::addColumn<QString>("text");
        const QByteArray zeros(16, '\0');
        QTest::addRow("%s", "none") << false << "5" << false << "1234" << QByteArray() << QString();
        // Each item is a type byte, a length byte and the value. Type 1 holds the key as a 64-bit
        // little-endian number, and type 2 holds the card as 16 bytes padded with zeros.
        QTest::addRow("%s", "key and card")
            << true << "5" << true << "1234"
            << QByteArray::fromHex("01080500000000000000") + QByteArray::fromHex("0210") + "1234" +
                   zeros.left(12)
            << "Packet type = 1 Len = 8 TM = 5 \r\nPacket type = 2 Len = 16 Card Driver = 1234 \r\n";
        // The largest signed 64-bit value still fits. One more is sent as 0, as is text that is
        // not a number, while the text shows what was set.
        QTest::addRow("%s", "largest key")
            << true << "9223372036854775807" << false << "" << QByteArray::fromHex("0108FFFFFFFFFFFFFF7F")
            << "Packet type = 1 Len = 8 TM = 9223372036854775807 \r\n";
        QTest::addRow("%s", "key beyond 64 bits is 0")
            << true << "9223372036854775808" << false << "" << QByteArray::fromHex("01080000000000000000")
            << "Packet type = 1 Len = 8 TM = 9223372036854775808 \r\n";
        QTest::addRow("%s", "key not a number is 0")
            << true << "12ab" << false << "" << QByteArray::fromHex("01080000000000000000")
            << "Packet type = 1 Len = 8 TM = 12ab \r\n";
        QTest::addRow("%s", "empty key and card")
            << true << "" << true << ""
            << QByteArray::fromHex("01080000000000000000") + QByteArray::fromHex("0210") + zeros
            << "Packet type = 1 Len = 8 TM =  \r\n"
               "Packet type = 2 Len = 16 Card Driver =  \r\n";
        // Text set from code may hold digits of other scripts: none of them counts as a digit.
        QTest::addRow("%s", "key of other digits is 0")
            << true << QString("1\u0661") << false << "" << QByteArray::fromHex("01080000000000000000")
            << "Packet type = 1 Len = 8 TM = 1\u0661 \r\n";
        QTest::addRow("%s", "card of other digits is zeros")
            << false << "" << true << QString("12\u0967\uFF11") << QByteArray::fromHex("0210") + zeros
            << "Packet type = 2 Len = 16 Card Driver = 12\u0967\uFF11 \r\n";
        // A 20-character card keeps its first 16 characters on the wire, while the text shows all
        // 20.
        QTest::addRow("%s", "card of 20 characters keeps 16")
            << false << "" << true << "12345678901234567890"
            << QByteArray::fromHex("0210") + "1234567890123456"
            << "Packet type = 2 Len = 16 Card Driver = 12345678901234567890 \r\n";
    }
    void extendedRecord()
    {
        QFETCH(bool, tm);
        QFETCH(QString, key);
        QFETCH(bool, card);
        QFETCH(QString, cardText);
        QFETCH(QByteArray, dynamic);
        QFETCH(QString, text);
        check("checkBox_TM")->setChecked(tm);
        check("checkBox_CardDriver")->setChecked(card);
        // Text set from code passes no validator: the editor still copies no more than 16 bytes.
        w<QLineEdit>("lineEdit_TM")->setMaxLength(32);
        w<QLineEdit>("lineEdit_TM")->setText(key);
        w<QLineEdit>("lineEdit_CardDriver")->setMaxLength(32);
        w<QLineEdit>("lineEdit_CardDriver")->setText(cardText);
        spin("spinBox_NumPage")->setValue(300);
        // A one-name event list gives the code combo box an item; without a main window the code
        // sent is still 0.
        m_form->setEventList({"A"});

        QString strText;
        const QByteArray ext = composeExt(&strText);
        QCOMPARE(ext.size(), kHead + dynamic.size());
        QByteArray head;
        head += char(ext.size() - 2); // length after the length field, 16 bits
        head += char(0);
        head += char(0x0A); // structure version of the extended record
        head += char(37);   // its static part
        QCOMPARE(ext.left(4), head);
        QCOMPARE(ext.mid(4, 4), QByteArray::fromHex("2C010000"));  // record 300
        QCOMPARE(ext.mid(8, 2), QByteArray::fromHex("0000"));      // no main window: code 0
        QCOMPARE(ext.mid(10, 4), QByteArray::fromHex("00F15365")); // the clock
        QCOMPARE(ext.mid(kHead), dynamic);
        QVERIFY2(strText.endsWith("\r\n" + text + "\r\n"), qPrintable(strText));
        // The text starts with the total size and ends with the dynamic part's text between line
        // breaks.
        QVERIFY(strText.startsWith(QString("Size = %1  ").arg(ext.size())));

        uchar aBuf[kTmiExtEditorDynamicMax] = {};
        int nLen = -1;
        // buildDynamicPart alone gives the same bytes and text as the full record. With a null
        // buffer it builds nothing and sets the length to 0.
        QCOMPARE(m_form->buildDynamicPart(aBuf, &nLen), text);
        QCOMPARE(bytes(aBuf, nLen), dynamic);
        QCOMPARE(m_form->buildDynamicPart(nullptr, &nLen), QString());
        QCOMPARE(nLen, 0);
    }

    void extendedArrays()
    {
        check("checkBox_TM")->setChecked(true);
        check("checkBox_CardDriver")->setChecked(true);
        w<QLineEdit>("lineEdit_TM")->setText("1234567890123456");
        w<QLineEdit>("lineEdit_CardDriver")->setText("1234567890123456");
        spin("spinBox_NumPage")->setValue(20);
        uchar aBuf[512] = {};
        int nLen = 0;
        for (int i = 0; i < 3; ++i)
        {
            m_form->getArrExtTMI(i, aBuf, &nLen);
            // With both items present the array record has its largest size, kTmiExtEditorMaxSize.
            QCOMPARE(nLen, kTmiExtEditorMaxSize);
            // Byte 4 is the low byte of the record number, page + i.
            QCOMPARE(int(aBuf[4]), 20 + i);
            QCOMPARE(bytes(aBuf + kHead + 2, 8), QByteArray::fromHex("C0BA8A3CD5620400")); // 1234567890123456
        }
        // Composing arrays leaves the page at 20.
        QCOMPARE(m_form->getNumPage(), 20);
    }

    // Without a main window commands change their widgets, pick their events by the decimal name,
    // and send nothing.
    void commandsWithoutMainWindow()
    {
        auto* code = w<QComboBox>("comboBox_Code");
        // The names are decimal codes, so the combo box picks the entry whose text is the event's
        // code: 0xB013 at 1, 0xA212 at 2, 0 at 3, 0xA20C at 4 and 0xA122 at 5.
        m_form->setEventList({"A", QString::number(0xB013), QString::number(0xA212), "0",
                              QString::number(0xA20C), QString::number(0xA122)});
        QCOMPARE(code->currentIndex(), 0);
        m_form->setStateIn(3, true);
        QVERIFY(check("checkBox_StateIn1_3")->isChecked());
        QCOMPARE(code->currentIndex(), 1);
        // Input 3 off uses 0xB003, which has no entry, so nothing is selected.
        m_form->setStateIn(3, false);
        QVERIFY(!check("checkBox_StateIn1_3")->isChecked());
        QCOMPARE(code->currentIndex(), -1); // no name for 0xB003
        m_form->setStateOut(2, false);
        QVERIFY(!check("checkBox_StateOut1_2")->isChecked());
        QCOMPARE(code->currentIndex(), 5);
        m_form->setStateOut(2, true);
        QVERIFY(check("checkBox_StateOut1_2")->isChecked());
        m_form->setStateOut(5, true); // no box; code 0
        QCOMPARE(code->currentIndex(), 3);
        // Input 9 has no box and leaves the selection at 3.
        m_form->setStateIn(9, true);
        QCOMPARE(code->currentIndex(), 3);
        // Input 0 does not reach box 1.
        m_form->setStateIn(0, true);
        QVERIFY(!check("checkBox_StateIn1_1")->isChecked());
        // Mileage is shown with one decimal, so 1234.56 becomes 1234.6. 70000 is capped at 65535,
        // after NaN the box still shows 65535, and minus infinity gives the minimum -100.
        m_form->setMileage(1234.56f);
        QCOMPARE(dspin("doubleSpinBox_Run")->value(), 1234.6);
        QCOMPARE(code->currentIndex(), 2);
        m_form->setMileage(70000.0f);
        QCOMPARE(dspin("doubleSpinBox_Run")->value(), 65535.0);
        m_form->setMileage(std::numeric_limits<float>::quiet_NaN());
        QCOMPARE(dspin("doubleSpinBox_Run")->value(), 65535.0);
        m_form->setMileage(-std::numeric_limits<float>::infinity());
        QCOMPARE(dspin("doubleSpinBox_Run")->value(), -100.0);
        spin("spinBox_NumPage")->setValue(41);
        // Each connection event advances the page by one and selects its code; the two record send
        // calls do not advance it.
        m_form->sendEventRcs(false);
        QCOMPARE(m_form->getNumPage(), 42);
        QCOMPARE(code->currentIndex(), 4);
        m_form->sendEventRfu(true); // no main window: nothing to stop
        QCOMPARE(m_form->getNumPage(), 43);
        m_form->sendCurTMI();
        m_form->sendTMI();
        QCOMPARE(m_form->getNumPage(), 43);
        QCOMPARE(composeFull().raw["Code"], quint64(0)); // no main window: code 0
    }

    void eventList()
    {
        auto* code = w<QComboBox>("comboBox_Code");
        // A new list replaces the items and selects the first. An empty list leaves no item, and
        // the record then carries code 0.
        m_form->setEventList({"A", "B", "C"});
        QCOMPARE(code->count(), 3);
        QCOMPARE(code->currentText(), QString("A"));
        m_form->setEventList({});
        QCOMPARE(code->count(), 0);
        QCOMPARE(composeFull().raw["Code"], quint64(0));
    }

    void runTimeTextsShowKeysWithoutTranslation()
    {
        // With no translator loaded the keys themselves show, together with the numbers and
        // suffixes the code appends.
        QCOMPARE(w<QTabWidget>("tabWidget")->tabText(0), QString("emul_053"));
        QCOMPARE(w<QTabWidget>("tabWidget")->tabText(9), QString("emul_459"));
        QCOMPARE(w<QLabel>("label_LevelRS485_1")->text(), QString("emul_080 1"));
        QCOMPARE(w<QLabel>("label_TempRS485_16")->text(), QString("emul_265 16"));
        QCOMPARE(check("checkBox_TiresSensor_Num_30")->text(), QString("emul_077 30"));
        QCOMPARE(check("checkBox_Passager_16")->text(), QString("emul_411 16"));
        QCOMPARE(check("checkBox_AccelLinearZ")->text(), QString("emul_366 Z"));
        QCOMPARE(check("checkBox_DispLastIndex")->text(), QString("emul_193:"));
        QCOMPARE(w<QGroupBox>("groupBox_LBS_Station2")->title(), QString("emul_356 2"));
        QCOMPARE(w<QGroupBox>("groupBox_ExParam")->title(), QString("emul_351:"));
        QCOMPARE(dspin("doubleSpinBox_Alt")->suffix(), QString(" const_006"));
        QCOMPARE(dspin("doubleSpinBox_NaviAlt")->suffix(), QString(" const_006"));
        QCOMPARE(w<QComboBox>("comboBox_DispCur")->itemText(10), QString("emul_441"));
        QCOMPARE(w<QComboBox>("comboBox_DispCur")->itemText(6), QString("emul_293"));
        QCOMPARE(check("checkBox_CardDriver")->text(), QString("emul_413"));
        QCOMPARE(w<QLabel>("label_TahoState_Text_Card_2")->text(), QString("emul_413 2:"));
        // Fixed texts and the texts that stay as the form gives them.
        QCOMPARE(w<QGroupBox>("groupBox_10")->title(), QString("RS-232"));
        QCOMPARE(w<QGroupBox>("groupBox_11")->title(), QString("RS-485"));
        QCOMPARE(w<QGroupBox>("groupBox_LBS")->title(), QString("LBS"));
        QCOMPARE(w<QLabel>("label_28")->text(), QString("In1"));
        QCOMPARE(w<QLabel>("label_NaviHdop_Text")->text(), QString("HDOP:"));
        QCOMPARE(w<QLabel>("label_NaviInfo_Text_8")->text(), QString("Qzss:"));
        QCOMPARE(w<QComboBox>("comboBox_NaviState")->itemText(1), QString("fixed point"));
        QVERIFY(spin("spinBox_CAN_PedalAccel")->suffix().isEmpty());
        QVERIFY(spin("spinBox_CAN_FuelLevel")->suffix().isEmpty());
    }

    // A language switch rebuilds the nine lists with the same number of items and keeps each choice.
    void retranslateKeepsChoices()
    {
        // Each list with its item count; the last item of each is chosen before the switch.
        const QList<QPair<QString, int>> combos = {
            {"comboBox_Module1_GSM", 2},        {"comboBox_NaviValid", 2},
            {"comboBox_TahoMode", 6},           {"comboBox_TahoState_Driver_1", 4},
            {"comboBox_TahoState_Driver_2", 4}, {"comboBox_TahoState_Card_1", 4},
            {"comboBox_TahoState_Card_2", 4},   {"comboBox_DispCur", 17},
            {"comboBox_CameraStateMode", 2}};
        for (const auto& combo : combos)
        {
            QCOMPARE(w<QComboBox>(combo.first)->count(), combo.second);
            w<QComboBox>(combo.first)->setCurrentIndex(combo.second - 1);
        }
        w<QComboBox>("comboBox_NaviState")->setCurrentIndex(1);
        const taru2body::Body before = composeFull();
        // Two switches in a row must still keep each count and choice.
        m_form->retranslate();
        m_form->retranslate();
        for (const auto& combo : combos)
        {
            QCOMPARE(w<QComboBox>(combo.first)->count(), combo.second);
            QCOMPARE(w<QComboBox>(combo.first)->currentIndex(), combo.second - 1);
        }
        QCOMPARE(w<QComboBox>("comboBox_NaviState")->currentIndex(), 1);
        const taru2body::Body after = composeFull();
        // The record fields these lists feed must not change across the switch.
        for (const char* name : {"Module1", "NaviState", "TahoState", "TahoMode", "DispCur", "CameraState"})
            QCOMPARE(after.raw[name], before.raw[name]);
        // With the last items chosen, TahoState carries 0xFF and DispCur carries 16, the index of
        // its last of 17 items.
        QCOMPARE(after.raw["TahoState"], quint64(0xFF));
        QCOMPARE(after.raw["DispCur"], quint64(16));
    }
};

QTEST_MAIN(tst_FormTmiTaru2)
#include "tst_formtmitaru2.moc"
