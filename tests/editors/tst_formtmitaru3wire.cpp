// End to end: the real program (main window, manual page, TARU 3 editor, protocol client) with the
// TARU 3 structure and every field selected, against a server on 127.0.0.1. The five send buttons'
// packets, acknowledgements and every server command that reaches the editor, down to the bytes.
#include "editorwireharness.h"
#include "qor_formsettaru3.h"
#include "qor_formtmitaru3.h"
#include "tst_formtmitaru3fill_body.h"

#include <QtTest>
#include <QtWidgets>

namespace
{
constexpr int kBody = 734; // every field of the record: the structure dialog selects all 255
// A state packet is a 16-byte header, the 3-byte "*@C" prefix and the body: 16 + 3 + 734 = 753
// bytes.
constexpr int kStatePacket = 16 + 3 + kBody;
// Bytes of an extended record before its first item. The record's length word sits at offset 0,
// and its number is at offset 4.
constexpr int kExtHead = 41;

// Offsets of the fields the commands change, in a record under the full mask.
constexpr int kAtNumPage = 0;
// Byte offsets inside the 734-byte body. They hold only while the mask has all 255 fields.
// Clearing a field before one of these offsets would shift it.
constexpr int kAtCode = 4;
constexpr int kAtGsm = 13;
constexpr int kAtRun = 37;
constexpr int kAtStateIn1 = 69;
constexpr int kAtStateOut1 = 71;

// Reads four bytes little-endian: the loop starts at the highest byte and shifts each lower byte
// in. For example, 04 00 00 00 gives 4, and FF FF 00 00 gives 0xFFFF.
quint32 u32At(const QByteArray& b, int at)
{
    quint32 n = 0;
    for (int i = 3; i >= 0; --i)
        n = (n << 8) | quint8(b[at + i]);
    return n;
}
// Little-endian 16-bit read. Bytes 31 00 give 0x31.
int u16At(const QByteArray& b, int at)
{
    return quint8(b[at]) | (quint8(b[at + 1]) << 8);
}

} // namespace

// The harness, specialised on the TARU 3 editor, supplies the window, the editor, the local server
// and the widget and wire helpers. QObject makes the private slots below run as test functions.
class tst_FormTmiTaru3Wire : public QObject, public EditorWireHarness<QOR_FormTmiTaru3>
{
    Q_OBJECT

private:
    // The body of the "*@C" or "*#A" packet the editor sends; empty when none or malformed.
    QByteArray takeState(const QByteArray& prefix) { return takeStateBody(prefix, kBody); }

    // In eventNamesCoverTheCommands this must equal its argument. commands uses a zero result to
    // skip the combo box check.
    int sentCode(int nCode) { return carriedCode(nCode); }

    // The editor's button frame is disabled once running stops, so that is the stop signal here.
    bool stopped() { return !w<QWidget>("frame_Btn")->isEnabled(); }

private slots:
    // Runs before every test. It builds the all-fields structure, then connects. The first request
    // is 58 bytes: a 16-byte header, "*>TARU", four fixed bytes and a 32-byte mask filling the
    // rest. Later offsets assume this full mask.
    void init()
    {
        // TARU 3 with every field, chosen in the structure dialog.
        QVERIFY(openWithStructure<QOR_FormSetTaru3>(2, QString(255, '1')));
        const QByteArray request = connectToServer(16 + 42);
        QCOMPARE(request.mid(16, 6), QByteArray("*>TARU"));
        QCOMPARE(request.mid(22, 4).toHex(), QByteArray("b01e1eff"));
        QCOMPARE(request.mid(26), taru3body::fullMask());
        QVERIFY(waitUntilRunning());
    }
    void cleanup() { closeAll(); }

    // The shipped event names cover every command, so each record below carries its command's code.
    void eventNamesCoverTheCommands()
    {
        // Each code must come back unchanged. Otherwise the code checks in commands and the
        // connection tests would compare against a substituted value.
        for (int nCode :
             {0xB011, 0xB018, 0xB001, 0xB008, 0xA110, 0xA112, 0xA140, 0xA142, 0xA212, 0xA20C, 0xA20B})
            QCOMPARE(sentCode(nCode), nCode);
    }

    // Each send produces one packet: the record frame followed by the single trailing byte that
    // wire::answer appends to the bytes before it.
    void sendButtons()
    {
        numPage()->setValue(4);
        press("pushButton_sendTMI");
        // "~T" plus the 4-byte page number (6 bytes), then the body, then the trailing byte: 734 +
        // 7.
        QVERIFY(m_server->waitForBytes(kBody + 7));
        const QByteArray t = m_server->take(kBody + 7);
        QCOMPARE(t.left(6), QByteArray("~T") + wire::u32(4));
        QCOMPARE(t, wire::answer(t.left(kBody + 6)));
        QCOMPARE(u32At(t, 6 + kAtNumPage), 4u);

        press("pushButton_sendCurTMI");
        QVERIFY(m_server->waitForBytes(kBody + 3));
        const QByteArray c = m_server->take(kBody + 3);
        QCOMPARE(c.left(2), QByteArray("~C"));
        QCOMPARE(c, wire::answer(c.left(kBody + 2)));
        // The current-record button sends 0xFFFF in place of the page number and leaves the page
        // box at 4.
        QCOMPARE(u32At(c, 2 + kAtNumPage), 0xFFFFu);
        QCOMPARE(numPage()->value(), 4);

        // Three full records in one array: 3 x 734 = 2202 bytes behind "~A" and the count.
        w<QSpinBox>("spinBox_ArrTMI")->setValue(3);
        press("pushButton_sendArrTMI");
        // 3 header bytes ("~A" and the count), 3 bodies of 734, and the trailing byte: 2206 in
        // all.
        QVERIFY(m_server->waitForBytes(3 + 3 * kBody + 1));
        const QByteArray a = m_server->take(3 + 3 * kBody + 1);
        QCOMPARE(a.left(3), QByteArray("~A\x03"));
        QCOMPARE(a.size() - 4, 2202);
        QCOMPARE(a, wire::answer(a.left(3 + 3 * kBody)));
        for (int i = 0; i < 3; ++i)
            QCOMPARE(u32At(a, 3 + i * kBody + kAtNumPage), quint32(4 + i));
        QCOMPARE(numPage()->value(), 4); // numbers advance on the server's answers only
        // Nothing else must arrive before the harness's probe, so each button sends exactly one
        // packet.
        QCOMPARE(m_server->untilProbe(), QByteArray());
    }

    void extendedRecords()
    {
        numPage()->setValue(9);
        w<QCheckBox>("checkBox_TM")->setChecked(true);
        w<QLineEdit>("lineEdit_TM")->setText("258");
        // A 10-byte item, so nExt = 41 + 10 = 51 bytes per record with the TM box on.
        const QByteArray item = QByteArray::fromHex("0108"
                                                    "0201000000000000");
        const int nExt = kExtHead + item.size();

        press("pushButton_sendExtTMI");
        QVERIFY(m_server->waitForBytes(6 + nExt + 1));
        const QByteArray x = m_server->take(6 + nExt + 1);
        QCOMPARE(x.left(6), QByteArray("~X") + wire::u32(9));
        QCOMPARE(x, wire::answer(x.left(6 + nExt)));
        // The length word counts the record without its own two bytes: 51 - 2 = 49.
        QCOMPARE(u16At(x, 6), nExt - 2);
        QCOMPARE(x.mid(6 + 2, 2).toHex(), QByteArray("0a25"));
        QCOMPARE(u32At(x, 6 + 4), 9u);
        QCOMPARE(x.mid(6 + kExtHead, item.size()), item);

        w<QSpinBox>("spinBox_ArrTMI")->setValue(3);
        press("pushButton_sendArrExtTMI");
        QVERIFY(m_server->waitForBytes(3 + 3 * nExt + 1));
        const QByteArray e = m_server->take(3 + 3 * nExt + 1);
        QCOMPARE(e.left(3), QByteArray("~E\x03"));
        QCOMPARE(e, wire::answer(e.left(3 + 3 * nExt)));
        for (int i = 0; i < 3; ++i)
        {
            // Record i starts at 3 + i * 51; its number at offset 4 runs 9, 10, 11, and each
            // repeats the same item.
            QCOMPARE(u32At(e, 3 + i * nExt + 4), quint32(9 + i));
            QCOMPARE(e.mid(3 + i * nExt + kExtHead, item.size()), item);
        }
        QCOMPARE(numPage()->value(), 9);
    }

    // Page numbers advance only on an answer that echoes what was sent. A mismatched number or
    // count leaves the box unchanged.
    void acknowledgements()
    {
        numPage()->setValue(7);
        QVERIFY(pressAndDrop("pushButton_sendTMI", kBody + 7));
        // The answer names page 6 while 7 was sent, so the box stays at 7. The matching answer
        // then moves it to 8.
        QCOMPARE(numPageAfter(wire::answer("~T" + wire::u32(6))), 7); // not what was sent
        m_server->send(wire::answer("~T" + wire::u32(7)));
        QVERIFY(numPageBecomes(8));

        // Without the TM box the extended record is just its 41-byte head: 6 + 41 + 1 = 48 bytes.
        QVERIFY(pressAndDrop("pushButton_sendExtTMI", 6 + kExtHead + 1));
        m_server->send(wire::answer("~X" + wire::u32(8)));
        QVERIFY(numPageBecomes(9));

        w<QSpinBox>("spinBox_ArrTMI")->setValue(3);
        QVERIFY(pressAndDrop("pushButton_sendArrTMI", 3 + 3 * kBody + 1));
        // An array answer advances by its count, and only when the count equals the one sent: 3
        // records take 9 to 12.
        QCOMPARE(numPageAfter(wire::answer(QByteArray("~A\x02"))), 9); // not the count sent
        m_server->send(wire::answer(QByteArray("~A\x03")));
        QVERIFY(numPageBecomes(12));

        // Three bare extended records: 3 + 3 * 41 + 1 = 127 bytes. The answer then takes 12 to 15.
        QVERIFY(pressAndDrop("pushButton_sendArrExtTMI", 3 + 3 * kExtHead + 1));
        m_server->send(wire::answer(QByteArray("~E\x03")));
        QVERIFY(numPageBecomes(15));

        QVERIFY(pressAndDrop("pushButton_sendCurTMI", kBody + 3));
        // The current-record answer never moves the number.
        QCOMPARE(numPageAfter(wire::answer("~C")), 15);
    }

    // Input n sets bit n-1 of its byte: input 3 gives 0x04 and input 8 gives 0x80. Input codes are
    // 0xB010 + n for on and 0xB000 + n for off. Output codes are 0xA1n0 for on and 0xA1n2 for off.
    // The last two rows name no valid input, so their box check is skipped and the byte stays 0.
    void commands_data()
    {
        QTest::addColumn<QByteArray>("command");
        QTest::addColumn<QString>("box");
        QTest::addColumn<bool>("checked");
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("at");
        QTest::addColumn<int>("value");
        auto row =
            [](const char* name, QByteArray cmd, const char* box, bool checked, int code, int at, int value)
        { QTest::addRow("%s", name) << cmd << QString(box) << checked << code << at << value; };
        row("input 1 on", "*!ON:1", "checkBox_StateIn1_1", true, 0xB011, kAtStateIn1, 0x01);
        row("input 3 on", "*!ON:3", "checkBox_StateIn1_3", true, 0xB013, kAtStateIn1, 0x04);
        row("input 8 on", "*!ON:8", "checkBox_StateIn1_8", true, 0xB018, kAtStateIn1, 0x80);
        row("input 1 off", "*!OFF:1", "checkBox_StateIn1_1", false, 0xB001, kAtStateIn1, 0x00);
        row("input 8 off", "*!OFF:8", "checkBox_StateIn1_8", false, 0xB008, kAtStateIn1, 0x00);
        row("output 1 on", "*!1Y", "checkBox_StateOut1_1", true, 0xA110, kAtStateOut1, 0x01);
        row("output 2 on", "*!2Y", "checkBox_StateOut1_2", true, 0xA120, kAtStateOut1, 0x02);
        row("output 3 on", "*!3Y", "checkBox_StateOut1_3", true, 0xA130, kAtStateOut1, 0x04);
        row("output 4 on", "*!4Y", "checkBox_StateOut1_4", true, 0xA140, kAtStateOut1, 0x08);
        row("output 1 off", "*!1N", "checkBox_StateOut1_1", false, 0xA112, kAtStateOut1, 0x00);
        row("output 4 off", "*!4N", "checkBox_StateOut1_4", false, 0xA142, kAtStateOut1, 0x00);
        row("input 9 on", "*!ON:9", "", false, 0, kAtStateIn1, 0x00);
        row("input x on", "*!ON:x", "", false, 0, kAtStateIn1, 0x00);
    }
    // Each state command makes the editor send one "*@C" record that carries the command's code
    // and the changed bit.
    void commands()
    {
        QFETCH(QByteArray, command);
        QFETCH(QString, box);
        QFETCH(int, code);
        QFETCH(int, at);
        numPage()->setValue(21);
        m_server->send(wire::packet(command));
        const QByteArray body = takeState("*@C");
        QCOMPARE(body.size(), kBody);
        // Rows without a box are the rejected commands, which have no widget to check.
        if (!box.isEmpty())
            QTEST(w<QCheckBox>(box)->isChecked(), "checked");
        QCOMPARE(u16At(body, kAtCode), sentCode(code));
        QTEST(int(quint8(body[at])), "value");
        QCOMPARE(u32At(body, kAtNumPage), 21u); // state commands keep the number
        QCOMPARE(numPage()->value(), 21);
        // A zero code means no event, so the code combo box is left unchecked.
        if (sentCode(code))
            QCOMPARE(m_editor->findChild<QComboBox*>("comboBox_Code")->currentText(),
                     m_window->getEventName(code));
    }

    // A command for an input whose field is off still changes its box; the record just lacks it.
    void commandsBeyondTheMask()
    {
        // Bit 28 is counted from the most significant bit of each byte. It lands in mask byte 3 as
        // 0x80 >> 4 = 0x08. This disables the first input-state field.
        QByteArray mask = taru3body::fullMask();
        mask[28 / 8] = char(quint8(mask[28 / 8]) & ~(0x80 >> (28 % 8)));
        m_editor->setStructBytes(mask.constData(), mask.size());
        QVERIFY(!w<QGroupBox>("groupBox_StateIn1")->isEnabled());
        m_server->send(wire::packet("*!ON:2"));
        // The field dropped from the mask is one byte, so the packet is 753 - 1 = 752 bytes.
        QVERIFY(m_server->waitForBytes(kStatePacket - 1));
        const QByteArray packet = m_server->take(kStatePacket - 1);
        QCOMPARE(packet.mid(16, 3), QByteArray("*@C"));
        QCOMPARE(packet, wire::packet(packet.mid(16)));
        QVERIFY(w<QCheckBox>("checkBox_StateIn1_2")->isChecked());
        // The code at offset 4 lies before the removed field, so its offset is unchanged.
        QCOMPARE(u16At(packet, 19 + kAtCode), sentCode(0xB012));
        QCOMPARE(m_server->untilProbe(), QByteArray());
    }

    // Mileage is shown to one decimal, so 12.34 becomes 12.3, and the record carries the float
    // 12.3.
    void mileageAndCurrentState()
    {
        numPage()->setValue(12);
        m_server->send(wire::packet("*!MLG:" + wire::floatBytes(12.34f)));
        QByteArray body = takeState("*@C");
        QCOMPARE(w<QDoubleSpinBox>("doubleSpinBox_Run")->value(), 12.3);
        QCOMPARE(body.mid(kAtRun, 4), wire::floatBytes(12.3f));
        QCOMPARE(u16At(body, kAtCode), sentCode(0xA212));
        QCOMPARE(u32At(body, kAtNumPage), 12u);

        // 70000 is beyond the box's range, so the record carries 65535.
        m_server->send(wire::packet("*!MLG:" + wire::floatBytes(70000.0f)));
        body = takeState("*@C");
        QCOMPARE(body.mid(kAtRun, 4), wire::floatBytes(65535.0f));

        // "*?A" is answered with a "*#A" record. Like the current-record button, it carries 0xFFFF
        // as its number and keeps the last mileage.
        m_server->send(wire::packet("*?A"));
        body = takeState("*#A");
        QCOMPARE(body.size(), kBody);
        QCOMPARE(u32At(body, kAtNumPage), 0xFFFFu);
        QCOMPARE(body.mid(kAtRun, 4), wire::floatBytes(65535.0f));
        QCOMPARE(numPage()->value(), 12);
    }

    // Every mileage command is answered with the state: the box keeps the value within its range.
    void mileageCommands_data() { addMileageRows(); }
    void mileageCommands()
    {
        QFETCH(double, shown);
        numPage()->setValue(12);
        QByteArray body;
        // Stops early if the helper has already failed, since body is then unusable.
        answerMileageRow(kBody, &body);
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(body.mid(kAtRun, 4), wire::floatBytes(float(shown)));
        QCOMPARE(u16At(body, kAtCode), sentCode(0xA212));
        QCOMPARE(u32At(body, kAtNumPage), 12u);
    }

    void gsmAfterMask_data() { addGsmRows(); }
    void gsmAfterMask()
    {
        // The GSM field is a single byte at offset 13.
        checkGsmRow(kBody, [](const QByteArray& body) { return int(quint8(body[kAtGsm])); });
    }

    // A connection command advances the number, here 10 to 11, unlike the state commands. The
    // record comes first, and then the client's own packet follows.
    void connectionCommands()
    {
        numPage()->setValue(10);
        m_server->send(wire::packet("*!CNCT_RCS"));
        QByteArray body = takeState("*@C");
        QCOMPARE(u32At(body, kAtNumPage), 11u);
        QCOMPARE(u16At(body, kAtCode), sentCode(0xA20C));
        QCOMPARE(numPage()->value(), 11);
        QVERIFY(m_server->waitForBytes(41)); // the client's own "*!RCSD" comes after the record
        QCOMPARE(m_server->take(41).mid(16, 6), QByteArray("*!RCSD"));
        QVERIFY(!stopped());

        m_server->send(wire::packet("*!CNCT_RFU"));
        body = takeState("*@C");
        QCOMPARE(u32At(body, kAtNumPage), 12u);
        QCOMPARE(u16At(body, kAtCode), sentCode(0xA20B));
        // After the RFU record the client sends a 54-byte packet whose payload begins "UPRI".
        QVERIFY(m_server->waitForBytes(54));
        QCOMPARE(m_server->take(54).mid(16, 4), QByteArray("UPRI"));
        QVERIFY(!stopped());
    }

    // A connection command of the wrong length: the event record, no reply, and the connection
    // ends; stopping again changes nothing and never starts a connection.
    void wrongLengthConnectionCommand_data()
    {
        QTest::addColumn<QByteArray>("command");
        QTest::addColumn<int>("code");
        QTest::addRow("%s", "rcs") << QByteArray("*!CNCT_RCS!") << 0xA20C;
        QTest::addRow("%s", "rfu") << QByteArray("*!CNCT_RFU!") << 0xA20B;
    }
    // A malformed connection command still advances the number (3 to 4) and sends its record. The
    // server then sees the connection close with nothing after the record.
    void wrongLengthConnectionCommand()
    {
        QFETCH(QByteArray, command);
        QFETCH(int, code);
        numPage()->setValue(3);
        m_server->send(wire::packet(command));
        const QByteArray body = takeState("*@C");
        QCOMPARE(u16At(body, kAtCode), sentCode(code));
        QCOMPARE(u32At(body, kAtNumPage), 4u);
        QVERIFY(m_server->waitForClose());
        QCOMPARE(m_server->received(), QByteArray()); // no reply
        // Running stops within five seconds, and the server settings are enabled again.
        QVERIFY(QTest::qWaitFor([this] { return stopped(); }, 5000));
        QVERIFY(m_window->findChild<QGroupBox*>("groupBox_Server")->isEnabled());

        // A second stop followed by an RCS event must leave everything stopped and send nothing.
        m_window->stopRunning();
        m_editor->sendEventRcs(true);
        QTest::qWait(100);
        QVERIFY(stopped());
        QVERIFY(m_window->findChild<QGroupBox*>("groupBox_Server")->isEnabled());
    }

    // Decimals typed over the scaled boxes: a whole number of the field's units goes out as that
    // number, a value between two units is cut toward zero.
    void typedDecimals_data()
    {
        addTypedDecimalColumns();
        const auto row = addTypedDecimalRow;
        // Latitude goes out in units of 1/600000: 0.0003 gives 180, and -0.000001 gives -0.6, cut
        // to 0. Navi coordinates use 1/600000000: -0.0003 gives -180000.
        row("latitude 0.0003", "doubleSpinBox_Lat", "", "0.0003", "Latitude", 180);
        row("longitude -55.450025", "doubleSpinBox_Lon", "", "-55.450025", "Longitude", -33270015);
        row("latitude -0.000001 cut to 0", "doubleSpinBox_Lat", "", "-0.000001", "Latitude", 0);
        row("navi latitude -0.0003", "doubleSpinBox_NaviLat", "", "-0.0003", "NaviLatitude", -180000);
        row("navi longitude 179.99000015", "doubleSpinBox_NaviLon", "", "179.99000015", "NaviLongitude",
            107994000090);
        // Altitude and the linear accelerations use thousandths: -1.005 gives -1005.
        row("navi altitude 1.005", "doubleSpinBox_NaviAlt", "", "1.005", "NaviAltitude", 1005);
        row("navi altitude -1.005", "doubleSpinBox_NaviAlt", "", "-1.005", "NaviAltitude", -1005);
        row("time increment 0.29", "doubleSpinBoxl_AccelDelta", "checkBox_AccelDelta", "0.29", "AccelDelta",
            29);
        row("module 0.29", "doubleSpinBox_AccelModule", "checkBox_AccelModule", "0.29", "AccelModule", 29);
        row("linear Y -1.005", "doubleSpinBox_AccelLinearY", "checkBox_AccelLinearY", "-1.005",
            "AccelLinearY", -1005);
        row("linear Z -16.38", "doubleSpinBox_AccelLinearZ", "checkBox_AccelLinearZ", "-16.38",
            "AccelLinearZ", -16380);
        row("corner -1.001", "doubleSpinBox_AccelAngularCorner", "", "-1.001", "AccelAngularCorner", -1001);
        row("eco accel max 1.001", "doubleSpinBox_EcoDrivingAccelMax", "", "1.001", "EcoDrvAccelMax", 1001);
        row("roll -1.4 cut to 0", "doubleSpinBox_VAccelLineRoll", "", "-1.4", "VAccelLineRoll", 0);
        row("roll 20.5 cut to 13", "doubleSpinBox_VAccelLineRoll", "", "20.5", "VAccelLineRoll", 13);
        row("vertical 1.23 cut to 4", "doubleSpinBox_VAccelVertical", "", "1.23", "VAccelVertical", 4);
        // HP temperature uses twentieths: -0.07 gives -1.4, cut to -1, and 1638.35 gives 32767.
        row("hp temp 0.35", "doubleSpinBox_HP_Temp_1", "", "0.35", "HPrecisionTemp1", 7);
        row("hp temp -273.15", "doubleSpinBox_HP_Temp_2", "", "-273.15", "HPrecisionTemp2", -5463);
        row("hp temp 1638.35", "doubleSpinBox_HP_Temp_3", "", "1638.35", "HPrecisionTemp3", 32767);
        row("hp temp -0.07 cut to -1", "doubleSpinBox_HP_Temp_4", "", "-0.07", "HPrecisionTemp4", -1);
        // Humidity uses halves: 50.3 gives 100.6, cut to 100.
        row("humidity 50.3 cut to 100", "doubleSpinBox_HP_Humidity_1", "", "50.3", "HPrecisionHumidity1",
            100);
        row("ffs fuel 0.29", "doubleSpinBox_FfsFuel", "", "0.29", "FfsFuel", 29);
        // Fuel trip uses hundredths: 42949672.05 gives 4294967205, which needs the 64-bit column.
        row("ffs trip 42949672.05", "doubleSpinBox_FfsFuelTrip", "", "42949672.05", "FfsFuelTrip",
            4294967205);
        row("refr temp -16.38", "doubleSpinBox_RefrTemp_1", "", "-16.38", "RefrTemp1", -1638);
        row("refr set temp -273.15", "doubleSpinBox_RefrSetTemp_1", "", "-273.15", "RefrSetTemp1", -27315);
        row("refr engine hours 1234.56", "doubleSpinBox_RefrPowerEngine", "", "1234.56", "RefrPowerEngine",
            123456);
    }
    // The typed value is read back by decoding the sent body under the full mask. The named
    // field's integer must equal the row's wire value.
    void typedDecimals()
    {
        const QByteArray body = typedDecimalBody(kBody);
        QCOMPARE(body.size(), kBody);
        QFETCH(QString, field);
        QTEST(taru3body::decode(body, taru3body::fullMask()).values.value(field).toLongLong(), "wire");
    }

    void commandsIgnoredOnTrackPage() { checkCommandsIgnoredOnTrackPage(); }
};

// Generates main() for a widgets application that runs this class's slots in order.
QTEST_MAIN(tst_FormTmiTaru3Wire)
#include "tst_formtmitaru3wire.moc"
