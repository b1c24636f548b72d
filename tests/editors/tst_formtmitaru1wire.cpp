// End to end: the real program (main window, manual page, TARU 1 editor, protocol client) against a
// server on 127.0.0.1. The five send buttons' packets, acknowledgements and every server command
// that reaches the editor, down to the bytes on the wire.
#include "editorwireharness.h"
#include "qor_formsettaru1.h"
#include "qor_formtmitaru1.h"
#include "tst_formtmitaru1_body.h"

#include <QtTest>

namespace
{
// Drives a TARU 1 editor, opened through its structure dialog and connected to a local test
// server, and checks every byte the editor puts on the wire. Each test starts in init, which
// selects all fields, checks the client's first request and waits until the client runs; cleanup
// closes everything. Send buttons are pressed and their framed records are taken on the server
// side. Server commands go the other way and come back as "*@C" or "*#A" state records. Records
// are decoded with the full field mask, so field 0 (record number), 1 (event code) and 14
// (mileage) index the decoded map.
constexpr int kBody = 146; // every field of the record: the structure dialog selects all 69
} // namespace

class tst_FormTmiTaru1Wire : public QObject, public EditorWireHarness<QOR_FormTmiTaru1>
{
    Q_OBJECT

private:
    // Decodes one record body with the full mask, which matches the all-fields selection made in
    // init; the map is keyed by field bit.
    static QMap<int, QVariant> decodeBody(const QByteArray& body)
    {
        return taru1body::decode(body, taru1body::fullMask());
    }

    // The "*@C" or "*#A" packet the editor sends, decoded.
    QMap<int, QVariant> takeState(const QByteArray& prefix)
    {
        // Waits for the packet that starts with prefix and cuts out its kBody-byte record. An
        // empty body means nothing arrived, and the empty map returned then lets callers test for
        // it.
        const QByteArray body = takeStateBody(prefix, kBody);
        if (body.isEmpty())
            return {};
        return decodeBody(body);
    }

    // The event code a record carries for nCode. eventNamesCoverTheCommands checks that it equals
    // nCode for each command, and 0 for code 0.
    qint64 sentCode(int nCode) { return carriedCode(nCode); }

private slots:
    void init()
    {
        // TARU 1 with every field, chosen in the structure dialog.
        QVERIFY(openWithStructure<QOR_FormSetTaru1>(0, QString(69, '1') + "000"));
        // The first 16 bytes of the client's request are not compared. From there on, the request
        // must ask for TARU with the fixed bytes and the full field mask.
        const QByteArray request = connectToServer(35);
        QCOMPARE(request.mid(16),
                 QByteArray("*>TARU") + QByteArray::fromHex("B00A0A45") + taru1body::fullMask());
        // Every test starts only once the client reports that it is running.
        QVERIFY(waitUntilRunning());
    }
    void cleanup() { closeAll(); }

    // The shipped event names cover every command, so each record below carries its command's code.
    void eventNamesCoverTheCommands()
    {
        for (int nCode :
             {0xB011, 0xB018, 0xB001, 0xB008, 0xA110, 0xA112, 0xA140, 0xA142, 0xA212, 0xA20C, 0xA20B})
            QCOMPARE(sentCode(nCode), qint64(nCode));
        QCOMPARE(sentCode(0), qint64(0));
    }

    void sendButtons()
    {
        // The single record carries the spin box's number: 4 appears both in the "~T" header and
        // as field 0.
        numPage()->setValue(4);
        press("pushButton_sendTMI");
        QVERIFY(m_server->waitForBytes(kBody + 7));
        // Packet layout is "~T", the 32-bit number and kBody bytes of record, then the byte that
        // wire::answer adds to the first kBody + 6 bytes.
        QByteArray t = m_server->take(kBody + 7);
        QCOMPARE(t.left(6), QByteArray("~T") + wire::u32(4));
        QCOMPARE(t, wire::answer(t.left(kBody + 6)));
        QCOMPARE(decodeBody(t.mid(6, kBody)).value(0).toLongLong(), 4);

        press("pushButton_sendCurTMI");
        // The current-state packet has no number field, so it is four bytes shorter. Its record
        // carries 0xFFFF in field 0 without touching the page number.
        QVERIFY(m_server->waitForBytes(kBody + 3));
        QByteArray c = m_server->take(kBody + 3);
        QCOMPARE(c.left(2), QByteArray("~C"));
        QCOMPARE(c, wire::answer(c.left(kBody + 2)));
        QCOMPARE(decodeBody(c.mid(2, kBody)).value(0).toLongLong(), 0xFFFF);
        QCOMPARE(numPage()->value(), 4);

        w<QSpinBox>("spinBox_ArrTMI")->setValue(3);
        press("pushButton_sendArrTMI");
        // The array packet holds a count byte and that many records, 3 * 146 + 4 = 442 bytes in
        // all, numbered 4, 5 and 6 from the current page.
        QVERIFY(m_server->waitForBytes(3 * kBody + 4));
        QByteArray a = m_server->take(3 * kBody + 4);
        QCOMPARE(a.left(3), QByteArray("~A\x03"));
        QCOMPARE(a, wire::answer(a.left(3 * kBody + 3)));
        for (int i = 0; i < 3; ++i)
            QCOMPARE(decodeBody(a.mid(3 + i * kBody, kBody)).value(0).toLongLong(), 4 + i);
        QCOMPARE(numPage()->value(), 4); // numbers advance on the server's answers only

        // TARU 1 has no extended records: neither extended button sends anything.
        press("pushButton_sendArrExtTMI");
        // The extended send slot is called directly as well as through its button; an empty result
        // from untilProbe shows that neither put bytes on the wire.
        m_page->slot_pressed_BtnSendExtTMI();
        QCOMPARE(m_server->untilProbe(), QByteArray());
    }

    void acknowledgements()
    {
        numPage()->setValue(7);
        // pressAndDrop presses the button and discards the packet of the given size, so only the
        // server's answers move the number.
        QVERIFY(pressAndDrop("pushButton_sendTMI", kBody + 7));
        QCOMPARE(numPageAfter(wire::answer("~T" + wire::u32(6))), 7); // not what was sent
        // A "~T" answer with the sent number 7 advances the page by one.
        m_server->send(wire::answer("~T" + wire::u32(7)));
        QVERIFY(numPageBecomes(8));

        w<QSpinBox>("spinBox_ArrTMI")->setValue(2);
        QVERIFY(pressAndDrop("pushButton_sendArrTMI", 2 * kBody + 4));
        // An array answer whose count (3) differs from the two records sent leaves the number at
        // 8. The matching count 2 then adds 2, giving 10.
        QCOMPARE(numPageAfter(wire::answer(QByteArray("~A\x03"))), 8);
        m_server->send(wire::answer(QByteArray("~A\x02")));
        QVERIFY(numPageBecomes(10));

        QVERIFY(pressAndDrop("pushButton_sendCurTMI", kBody + 3));
        // Answering the current-state packet does not move the number.
        QCOMPARE(numPageAfter(wire::answer("~C")), 10);
    }

    void commands_data()
    {
        QTest::addColumn<QByteArray>("command");
        QTest::addColumn<QString>("box");
        QTest::addColumn<bool>("checked");
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("bit");
        QTest::addColumn<qint64>("value");
        auto row = [](const char* name, QByteArray cmd, const char* box, bool checked, int code, int bit,
                      qint64 value)
        { QTest::addRow("%s", name) << cmd << QString(box) << checked << code << bit << value; };
        // Columns are the command sent, the check box it sets (empty when there is none), its
        // expected state, the event code, the decoded field holding the states and that field's
        // value. Inputs land in field 28 and outputs in field 30 as one bit per line, so input 3
        // gives 0x04 and output 4 gives 0x08.
        row("input 3 on", "*!ON:3", "checkBox_StateIn1_3", true, 0xB013, 28, 0x04);
        row("input 8 on", "*!ON:8", "checkBox_StateIn1_8", true, 0xB018, 28, 0x80);
        row("output 1 on", "*!1Y", "checkBox_StateOut1_1", true, 0xA110, 30, 0x01);
        row("output 2 on", "*!2Y", "checkBox_StateOut1_2", true, 0xA120, 30, 0x02);
        row("output 3 on", "*!3Y", "checkBox_StateOut1_3", true, 0xA130, 30, 0x04);
        row("output 4 on", "*!4Y", "checkBox_StateOut1_4", true, 0xA140, 30, 0x08);
        row("input 8 off", "*!OFF:8", "checkBox_StateIn1_8", false, 0xB008, 28, 0x00);
        row("output 1 off", "*!1N", "checkBox_StateOut1_1", false, 0xA112, 30, 0x00);
        row("output 4 off", "*!4N", "checkBox_StateOut1_4", false, 0xA142, 30, 0x00);
        // Input 9 has no box: the record still comes, with code 0 and no bit set.
        row("input 9 on", "*!ON:9", "", false, 0, 28, 0x00);
    }
    void commands()
    {
        QFETCH(QByteArray, command);
        QFETCH(QString, box);
        QFETCH(int, code);
        QFETCH(int, bit);
        // Each command makes the editor send its state as a "*@C" packet.
        m_server->send(wire::packet(command));
        const QMap<int, QVariant> v = takeState("*@C");
        QVERIFY(!v.isEmpty());
        if (!box.isEmpty())
            QTEST(w<QCheckBox>(box)->isChecked(), "checked");
        // Field 1 carries the command's event code. For code 0 the combo box is not checked.
        QCOMPARE(v.value(1).toLongLong(), sentCode(code));
        QTEST(v.value(bit).toLongLong(), "value");
        if (sentCode(code))
            QCOMPARE(m_editor->findChild<QComboBox*>("comboBox_Code")->currentText(),
                     m_window->getEventName(code));
    }

    void switchingOff()
    {
        m_server->send(wire::packet("*!ON:3"));
        QVERIFY(!takeState("*@C").isEmpty());
        // Switching off clears the bit set just before and carries the off code.
        m_server->send(wire::packet("*!OFF:3"));
        QMap<int, QVariant> v = takeState("*@C");
        QCOMPARE(v.value(1).toLongLong(), sentCode(0xB003));
        QCOMPARE(v.value(28).toLongLong(), 0);
        QVERIFY(!w<QCheckBox>("checkBox_StateIn1_3")->isChecked());

        m_server->send(wire::packet("*!2Y"));
        QVERIFY(!takeState("*@C").isEmpty());
        m_server->send(wire::packet("*!2N"));
        v = takeState("*@C");
        QCOMPARE(v.value(1).toLongLong(), sentCode(0xA122));
        QCOMPARE(v.value(30).toLongLong(), 0);
    }

    void mileageAndCurrentState()
    {
        numPage()->setValue(12);
        // Mileage arrives as the float's bytes after "*!MLG:". The state record carries it in
        // field 14 with the current number 12, not an advanced one.
        m_server->send(wire::packet("*!MLG:" + wire::floatBytes(12345.5f)));
        QMap<int, QVariant> v = takeState("*@C");
        QCOMPARE(w<QDoubleSpinBox>("doubleSpinBox_Run")->value(), 12345.5);
        QCOMPARE(v.value(14).toDouble(), 12345.5);
        QCOMPARE(v.value(1).toLongLong(), sentCode(0xA212));
        QCOMPARE(v.value(0).toLongLong(), 12);

        // A "*?A" query is answered with a "*#A" record holding number 0xFFFF and the mileage set
        // above, and the page number stays unchanged.
        m_server->send(wire::packet("*?A"));
        v = takeState("*#A");
        QCOMPARE(v.value(0).toLongLong(), 0xFFFF);
        QCOMPARE(v.value(14).toDouble(), 12345.5);
        QCOMPARE(numPage()->value(), 12);
    }

    // Every mileage command is answered with the state: the box keeps the value within its range.
    void mileageCommands_data() { addMileageRows(); }
    void mileageCommands()
    {
        numPage()->setValue(12);
        QByteArray body;
        // answerMileageRow sends the row's command and fills body with the answered record; if it
        // fails, the test stops before decoding.
        answerMileageRow(kBody, &body);
        if (QTest::currentTestFailed())
            return;
        const QMap<int, QVariant> v = decodeBody(body);
        QTEST(v.value(14).toDouble(), "shown");
        QCOMPARE(v.value(1).toLongLong(), sentCode(0xA212));
        QCOMPARE(v.value(0).toLongLong(), 12);
    }

    void gsmAfterMask_data() { addGsmRows(); }
    void gsmAfterMask()
    {
        // Field 6 is read with -1 as the default, so a missing field can be told apart from 0.
        checkGsmRow(kBody,
                    [](const QByteArray& body) { return int(decodeBody(body).value(6, -1).toLongLong()); });
    }

    void connectionCommands()
    {
        numPage()->setValue(7);
        // The RCS connection command advances the number first, so the record carries 8 and the
        // page shows 8.
        m_server->send(wire::packet("*!CNCT_RCS"));
        QMap<int, QVariant> v = takeState("*@C");
        QCOMPARE(v.value(0).toLongLong(), 8);
        QCOMPARE(v.value(1).toLongLong(), sentCode(0xA20C));
        QCOMPARE(numPage()->value(), 8);
        QVERIFY(m_server->waitForBytes(41)); // the client's own "*!RCSD" comes after the record
        QCOMPARE(m_server->take(41).mid(16, 6), QByteArray("*!RCSD"));

        // The RFU command advances once more, to 9. The client then sends a 54-byte packet with
        // "UPRI" at offset 16.
        m_server->send(wire::packet("*!CNCT_RFU"));
        v = takeState("*@C");
        QCOMPARE(v.value(0).toLongLong(), 9);
        QCOMPARE(v.value(1).toLongLong(), sentCode(0xA20B));
        QVERIFY(m_server->waitForBytes(54));
        QCOMPARE(m_server->take(54).mid(16, 4), QByteArray("UPRI"));
    }

    // A connection command of the wrong length: the event record, no reply, and the connection ends.
    void wrongLengthConnectionCommand_data()
    {
        QTest::addColumn<QByteArray>("command");
        QTest::addColumn<int>("code");
        QTest::addRow("%s", "rcs") << QByteArray("*!CNCT_RCS!") << 0xA20C;
        QTest::addRow("%s", "rfu") << QByteArray("*!CNCT_RFU!") << 0xA20B;
    }
    void wrongLengthConnectionCommand()
    {
        QFETCH(QByteArray, command);
        // Even with a wrong length the event record goes out, numbered 3 + 1 = 4.
        numPage()->setValue(3);
        m_server->send(wire::packet(command));
        const QMap<int, QVariant> v = takeState("*@C");
        QFETCH(int, code);
        QCOMPARE(v.value(1).toLongLong(), sentCode(code));
        QCOMPARE(v.value(0).toLongLong(), 4);
        // The server then sees the connection close with nothing received after the record. The
        // buttons' frame is disabled and the server group is enabled again.
        QVERIFY(m_server->waitForClose());
        QCOMPARE(m_server->received(), QByteArray()); // no reply
        QVERIFY(QTest::qWaitFor([this] { return !w<QWidget>("frame_Btn")->isEnabled(); }, 5000));
        QVERIFY(m_window->findChild<QGroupBox*>("groupBox_Server")->isEnabled());
    }

    // Decimals typed over the coordinate boxes: a whole number of 1/600000 degree goes out as that
    // number, a value between two units is cut toward zero.
    void typedDecimals_data()
    {
        addTypedDecimalColumns();
        auto row = [](const char* name, const char* box, const char* typed, const char* field, qint64 wire)
        { addTypedDecimalRow(name, box, "", typed, field, wire); };
        // The expected wire value is the typed value * 600000 cut toward zero. For example,
        // 55.450025 gives 33270015, -12.3456789 gives -7407407.3 cut to -7407407, and 0.0000016
        // gives 0.96 cut to 0.
        row("latitude 0.0003", "doubleSpinBox_Lat", "0.0003", "Latitude", 180);
        row("latitude 55.450025", "doubleSpinBox_Lat", "55.450025", "Latitude", 33270015);
        row("longitude -0.0003", "doubleSpinBox_Lon", "-0.0003", "Longitude", -180);
        row("longitude -37.339845", "doubleSpinBox_Lon", "-37.339845", "Longitude", -22403907);
        row("latitude 0.0000016 under one unit", "doubleSpinBox_Lat", "0.0000016", "Latitude", 0);
        row("longitude -0.0000016 under one unit", "doubleSpinBox_Lon", "-0.0000016", "Longitude", 0);
        row("latitude -12.3456789 cut", "doubleSpinBox_Lat", "-12.3456789", "Latitude", -7407407);
        row("longitude 179.9999999 cut", "doubleSpinBox_Lon", "179.9999999", "Longitude", 107999999);
    }
    void typedDecimals()
    {
        // typedDecimalBody types the row's text and returns the record body; the size check keeps
        // a short body from being decoded.
        const QByteArray body = typedDecimalBody(kBody);
        QCOMPARE(body.size(), kBody);
        QFETCH(QString, field);
        // Latitude and longitude are field bits 9 and 10.
        const QMap<QString, int> bits{{"Latitude", 9}, {"Longitude", 10}};
        QTEST(decodeBody(body).value(bits.value(field)).toLongLong(), "wire");
    }

    void commandsIgnoredOnTrackPage()
    {
        // After the shared check the mileage box still holds 1.0.
        checkCommandsIgnoredOnTrackPage();
        QCOMPARE(w<QDoubleSpinBox>("doubleSpinBox_Run")->value(), 1.0);
    }
};

QTEST_MAIN(tst_FormTmiTaru1Wire)
#include "tst_formtmitaru1wire.moc"
