// End to end: the real program (main window, manual page, TARU 2 editor, protocol client) with
// TARU 2 selected, against a server on 127.0.0.1. The five send buttons' packets, acknowledgements
// and every server command that reaches the editor, down to the bytes on the wire.
#include "editorwireharness.h"
#include "qor_formsettaru2.h"
#include "qor_formtmitaru2.h"
#include "tmiclock.h"
#include "tst_formtmitaru2fill_body.h"

#include <QtTest>
#include <QtWidgets>

#include <cstring>

namespace
{
// Every record the editor composes carries this time, because initTestCase makes the record clock
// return it, so the Time and TahoTime fields can be compared exactly.
const quint32 kClock = 1700000000;
// The server sees a "~T" packet as kBody + 7 bytes: "~T" (2), the four-byte number, the body, and
// the one byte that wire::answer adds, since the test compares the whole packet with wire::answer
// of its first kBody + 6 bytes.
constexpr int kBody = 404; // every field of the record: the structure dialog selects all 122
// An extended record with no dynamic items: the two-byte length plus 39 fixed bytes. A bare "~X"
// packet is then 2 + 4 + 41 + 1 = 48 = 7 + kHead bytes.
constexpr int kHead = 41;

// Gives the float's bit pattern widened to 64 bits, because decoded raw values hold float fields
// as bits. Run is therefore compared bit for bit and not as a rounded number.
quint64 floatRaw(float f)
{
    quint32 n;
    std::memcpy(&n, &f, 4);
    return n;
}

// The extended record the editor composes from the form's defaults: record nNumPage, event nCode,
// the clock's time, the receiver box clear, 37.33 and 55.45 degrees, 1.0 m, 1.0 km; then the items.
QByteArray extRecord(quint32 nNumPage, quint16 nCode, const QByteArray& dynamic)
{
    // After the version byte 0x0A and the 37 that counts the bytes after it (4+2+4+1+4+4+4+4+4+2+4
    // = 37), the coordinates are in 1/600000 degree: 37.33 × 600000 = 22398000 and 55.45 × 600000
    // = 33270000. The last float is the mileage.
    QByteArray fixed = char(0x0A) + QByteArray(1, char(37)) + wire::u32(nNumPage) + wire::u16(nCode) +
                       wire::u32(kClock) + char(0x01) + wire::u32(kClock) + wire::u32(22398000) +
                       wire::u32(33270000) + wire::u32(10) + wire::floatBytes(0.0f) + wire::u16(0) +
                       wire::floatBytes(1.0f);
    // The items go straight after the fixed part, with no count or separator of their own.
    fixed += dynamic;
    // The length prefix counts everything but itself: 39 fixed bytes and no items give 39, so the
    // whole record is 41 = kHead.
    return wire::u16(quint16(fixed.size())) + fixed;
}

// A TM key 42 and a card "0123" (twelve zero bytes after it).
QByteArray dynamicItems()
{
    // Each item is a type byte, a length byte, then the value. The TM item is type 1, length 8,
    // holding 42 (0x2A) as a little-endian eight-byte number. The card item is type 2, length 16,
    // holding ASCII digits padded with zero bytes. Both items add 10 + 18 = 28 bytes, so the
    // record grows to 41 + 28 = 69.
    return QByteArray::fromHex("01082A00000000000000") + QByteArray::fromHex("0210") + "0123" +
           QByteArray(12, '\0');
}

} // namespace

// The harness supplies the main window, page, editor and fake server (m_window, m_page, m_editor,
// m_server) and the packet helpers, built around the TARU 2 editor type.
class tst_FormTmiTaru2Wire : public QObject, public EditorWireHarness<QOR_FormTmiTaru2>
{
    Q_OBJECT

private:
    // Decodes under the full mask, as init selects all 122 fields, so every field sits in the body
    // and can be looked up by name.
    static QMap<QString, quint64> decodeBody(const QByteArray& body)
    {
        return taru2body::decode(body, taru2body::fullMask()).raw;
    }

    // The "*@C" or "*#A" packet the editor sends, decoded.
    QMap<QString, quint64> takeState(const QByteArray& prefix)
    {
        // An empty body means no packet with this prefix arrived. In that case the empty map makes
        // the caller's checks fail instead of decoding garbage.
        const QByteArray body = takeStateBody(prefix, kBody);
        if (body.isEmpty())
            return {};
        return decodeBody(body);
    }

    // Widens the code the record carries for an event to quint64, so it compares directly with
    // decoded raw values.
    quint64 sentCode(int nCode) { return quint64(carriedCode(nCode)); }

private slots:
    void initTestCase()
    {
        // The clock override is process-wide, so cleanupTestCase clears it with an empty function.
        setTmiClock([] { return kClock; });
    }
    void cleanupTestCase() { setTmiClock({}); }

    void init()
    {
        // TARU 2 with every field, chosen in the structure dialog.
        QVERIFY(openWithStructure<QOR_FormSetTaru2>(1, QString(122, '1')));
        QVERIFY(m_editor->isVisibleTo(m_page));
        const QByteArray request = connectToServer(42);
        // The first 16 bytes of the connect request are framing. The rest must be the TARU request
        // followed by the full mask, showing the structure choice reached the wire.
        QCOMPARE(request.mid(16),
                 QByteArray("*>TARU") + QByteArray::fromHex("B014147A") + taru2body::fullMask());
        QVERIFY(waitUntilRunning());
    }
    void cleanup() { closeAll(); }

    // The shipped event names cover every command, so each record below carries its command's code.
    void eventNamesCoverTheCommands()
    {
        // For each command code the record carries that very code, which the per-command checks
        // below rely on when they use sentCode.
        for (int nCode :
             {0xB011, 0xB018, 0xB001, 0xB008, 0xA110, 0xA112, 0xA140, 0xA142, 0xA212, 0xA20C, 0xA20B})
            QCOMPARE(sentCode(nCode), quint64(nCode));
    }

    void sendRecords()
    {
        // Record number 4 is set before each send so the numbers in the packets can be traced.
        numPage()->setValue(4);
        press("pushButton_sendTMI");
        QVERIFY(m_server->waitForBytes(kBody + 7));
        const QByteArray t = m_server->take(kBody + 7);
        QCOMPARE(t.left(6), QByteArray("~T") + wire::u32(4));
        QCOMPARE(t, wire::answer(t.left(kBody + 6)));
        const QMap<QString, quint64> v = decodeBody(t.mid(6, kBody));
        QCOMPARE(v.value("NumPage"), quint64(4));
        QCOMPARE(v.value("Time"), quint64(kClock));
        QCOMPARE(v.value("TahoTime"), quint64(kClock));
        QCOMPARE(v.value("Latitude"), quint64(22398000));

        press("pushButton_sendCurTMI");
        QVERIFY(m_server->waitForBytes(kBody + 3));
        const QByteArray c = m_server->take(kBody + 3);
        QCOMPARE(c.left(2), QByteArray("~C"));
        QCOMPARE(c, wire::answer(c.left(kBody + 2)));
        // The current-state record goes out with 0xFFFF in place of a number.
        QCOMPARE(decodeBody(c.mid(2, kBody)).value("NumPage"), quint64(0xFFFF));
        // In "~C" the number takes bytes 2–5, so the rest starts at 6. In "~T" the four-byte
        // prefix pushes the body to 6 and its number to 6–9, so the rest starts at 10.
        QCOMPARE(c.mid(6, kBody - 4), t.mid(10, kBody - 4)); // the same record but for its number
        // Sending does not move the record number. It only advances when an answer arrives, as
        // acknowledgements shows.
        QCOMPARE(numPage()->value(), 4);

        w<QSpinBox>("spinBox_ArrTMI")->setValue(3);
        press("pushButton_sendArrTMI");
        // The array packet is "~A", one count byte, three bodies and the answer byte: 3 × 404 + 3
        // + 1 = 1216 bytes.
        QVERIFY(m_server->waitForBytes(3 * kBody + 4));
        const QByteArray a = m_server->take(3 * kBody + 4);
        QCOMPARE(a.left(3), QByteArray("~A\x03"));
        QCOMPARE(a, wire::answer(a.left(3 * kBody + 3)));
        // The array's records are numbered on from the box: 4, 5, 6.
        for (int i = 0; i < 3; ++i)
            QCOMPARE(decodeBody(a.mid(3 + i * kBody, kBody)).value("NumPage"), quint64(4 + i));
        QCOMPARE(numPage()->value(), 4); // numbers advance on the server's answers only
        // An empty result means the editor sent nothing beyond the packets already taken.
        QCOMPARE(m_server->untilProbe(), QByteArray());
    }

    // "~X" and "~E": the extended record's fixed part and the dynamic items, byte for byte.
    void sendExtendedRecords()
    {
        // The extended buttons must be shown for TARU 2; otherwise the presses below would do
        // nothing.
        QVERIFY(w<QPushButton>("pushButton_sendExtTMI")->isVisibleTo(m_page));
        numPage()->setValue(4);
        // The first event is the chosen one once the names are in.
        const quint16 code = quint16(m_window->getEventCode(w<QComboBox>("comboBox_Code")->currentText()));
        QCOMPARE(code, quint16(m_window->getEventCode(m_window->getEventList().value(0))));
        press("pushButton_sendExtTMI");
        // 7 + kHead = 48: "~X", the four-byte number, a 41-byte record with no items, and the
        // answer byte.
        QVERIFY(m_server->waitForBytes(7 + kHead));
        QCOMPARE(m_server->take(7 + kHead),
                 wire::answer("~X" + wire::u32(4) + extRecord(4, code, QByteArray())));

        // Ticking the boxes and typing adds the two dynamic items, so the record reaches 69 bytes,
        // the size the packet below is expected to carry.
        w<QCheckBox>("checkBox_TM")->setChecked(true);
        QTest::keyClicks(w<QLineEdit>("lineEdit_TM"), "42");
        w<QCheckBox>("checkBox_CardDriver")->setChecked(true);
        QTest::keyClicks(w<QLineEdit>("lineEdit_CardDriver"), "0123");
        press("pushButton_sendExtTMI");
        QVERIFY(m_server->waitForBytes(7 + kTmiExtEditorMaxSize));
        QCOMPARE(m_server->take(7 + kTmiExtEditorMaxSize),
                 wire::answer("~X" + wire::u32(4) + extRecord(4, code, dynamicItems())));

        w<QSpinBox>("spinBox_ArrTMI")->setValue(2);
        press("pushButton_sendArrExtTMI");
        // "~E", a count byte, two full records and the answer byte: 4 + 2 × 69 bytes. Each record
        // carries both items, numbered 4 and 5.
        QVERIFY(m_server->waitForBytes(4 + 2 * kTmiExtEditorMaxSize));
        QCOMPARE(
            m_server->take(4 + 2 * kTmiExtEditorMaxSize),
            wire::answer("~E\x02" + extRecord(4, code, dynamicItems()) + extRecord(5, code, dynamicItems())));
        QCOMPARE(numPage()->value(), 4);
        QCOMPARE(m_server->untilProbe(), QByteArray());
    }

    void acknowledgements()
    {
        // pressAndDrop presses a button and discards the given number of sent bytes, leaving only
        // the answer's effect to check.
        numPage()->setValue(7);
        QVERIFY(pressAndDrop("pushButton_sendTMI", kBody + 7));
        // An answer naming a number other than the one sent (6 against 7) leaves the box
        // unchanged.
        QCOMPARE(numPageAfter(wire::answer("~T" + wire::u32(6))), 7); // not what was sent
        m_server->send(wire::answer("~T" + wire::u32(7)));
        // The matching answer advances the box by one, from 7 to 8.
        QVERIFY(numPageBecomes(8));

        QVERIFY(pressAndDrop("pushButton_sendExtTMI", 7 + kHead));
        m_server->send(wire::answer("~X" + wire::u32(8)));
        QVERIFY(numPageBecomes(9));

        w<QSpinBox>("spinBox_ArrTMI")->setValue(2);
        // An array of two bodies is 2 × 404 + 4 bytes. An answer claiming three records is
        // ignored, while the matching count of two moves the number from 9 to 11.
        QVERIFY(pressAndDrop("pushButton_sendArrTMI", 2 * kBody + 4));
        QCOMPARE(numPageAfter(wire::answer(QByteArray("~A\x03"))), 9); // not what was sent
        m_server->send(wire::answer(QByteArray("~A\x02")));
        QVERIFY(numPageBecomes(11));

        w<QSpinBox>("spinBox_ArrTMI")->setValue(3);
        // Three extended records without items are 3 × 41 + 4 = 127 bytes. The matching "~E" count
        // of 3 moves the number from 11 to 14.
        QVERIFY(pressAndDrop("pushButton_sendArrExtTMI", 3 * kHead + 4));
        m_server->send(wire::answer(QByteArray("~E\x03")));
        QVERIFY(numPageBecomes(14));

        QVERIFY(pressAndDrop("pushButton_sendCurTMI", kBody + 3));
        // The current-state answer never advances the number, since "~C" carries no number of its
        // own.
        QCOMPARE(numPageAfter(wire::answer("~C")), 14);
    }

    void commands_data()
    {
        QTest::addColumn<QByteArray>("command");
        QTest::addColumn<QString>("box");
        QTest::addColumn<bool>("checked");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("field");
        QTest::addColumn<quint64>("value");
        auto row = [](const char* name, QByteArray cmd, const char* box, bool checked, int code,
                      const char* field, quint64 value)
        { QTest::addRow("%s", name) << cmd << QString(box) << checked << code << QString(field) << value; };
        // Input n on sets bit n−1 of StateIn1 and carries 0xB010 + n (input 3: 0x04 and 0xB013).
        // Output n on sets bit n−1 of StateOut1 and carries 0xA1n0.
        row("input 1 on", "*!ON:1", "checkBox_StateIn1_1", true, 0xB011, "StateIn1", 0x01);
        row("input 3 on", "*!ON:3", "checkBox_StateIn1_3", true, 0xB013, "StateIn1", 0x04);
        row("input 8 on", "*!ON:8", "checkBox_StateIn1_8", true, 0xB018, "StateIn1", 0x80);
        row("output 1 on", "*!1Y", "checkBox_StateOut1_1", true, 0xA110, "StateOut1", 0x01);
        row("output 2 on", "*!2Y", "checkBox_StateOut1_2", true, 0xA120, "StateOut1", 0x02);
        row("output 3 on", "*!3Y", "checkBox_StateOut1_3", true, 0xA130, "StateOut1", 0x04);
        row("output 4 on", "*!4Y", "checkBox_StateOut1_4", true, 0xA140, "StateOut1", 0x08);
        // The off rows carry 0xB000 + n for inputs and 0xA1n2 for outputs, with the state byte
        // cleared again.
        row("input 8 off", "*!OFF:8", "checkBox_StateIn1_8", false, 0xB008, "StateIn1", 0x00);
        row("output 1 off", "*!1N", "checkBox_StateOut1_1", false, 0xA112, "StateOut1", 0x00);
        row("output 4 off", "*!4N", "checkBox_StateOut1_4", false, 0xA142, "StateOut1", 0x00);
        // Input 9 has no check box, so no box is checked, StateIn1 stays 0 and the record carries
        // whatever sentCode gives for 0.
        row("input 9 on", "*!ON:9", "", false, 0, "StateIn1", 0x00);
    }
    void commands()
    {
        QFETCH(QByteArray, command);
        QFETCH(QString, box);
        QFETCH(int, code);
        QFETCH(QString, field);
        // The box is set to 41 so the record number can be shown to stay put.
        numPage()->setValue(41);
        m_server->send(wire::packet(command));
        // Every command is answered with a "*@C" state record; an empty map means none came.
        const QMap<QString, quint64> v = takeState("*@C");
        QVERIFY(!v.isEmpty());
        if (!box.isEmpty())
            QTEST(w<QCheckBox>(box)->isChecked(), "checked");
        QCOMPARE(v.value("Code"), sentCode(code));
        QTEST(v.value(field), "value");
        QCOMPARE(v.value("NumPage"), quint64(41)); // "*@C" is not confirmed: the number stays
        QCOMPARE(numPage()->value(), 41);
        // The event box follows the command only when the command maps to a code. The input 9 row,
        // with code 0, is skipped here.
        if (sentCode(code))
            QCOMPARE(w<QComboBox>("comboBox_Code")->currentText(), m_window->getEventName(code));
        QCOMPARE(m_server->untilProbe(), QByteArray()); // one reply per command
    }

    void switchingOff()
    {
        // Turning the input on first makes the off command a real change. Its state record is
        // consumed so the next take reads the off record.
        m_server->send(wire::packet("*!ON:3"));
        QVERIFY(!takeState("*@C").isEmpty());
        m_server->send(wire::packet("*!OFF:3"));
        QMap<QString, quint64> v = takeState("*@C");
        QCOMPARE(v.value("Code"), sentCode(0xB003));
        QCOMPARE(v.value("StateIn1"), quint64(0));
        QVERIFY(!w<QCheckBox>("checkBox_StateIn1_3")->isChecked());

        m_server->send(wire::packet("*!2Y"));
        QVERIFY(!takeState("*@C").isEmpty());
        m_server->send(wire::packet("*!2N"));
        v = takeState("*@C");
        QCOMPARE(v.value("Code"), sentCode(0xA122));
        QCOMPARE(v.value("StateOut1"), quint64(0));
        QVERIFY(!w<QCheckBox>("checkBox_StateOut1_2")->isChecked());
    }

    void mileageAndCurrentState()
    {
        numPage()->setValue(41);
        // The mileage arrives as a float after "*!MLG:". The box has one decimal, so 1234.56 is
        // shown as 1234.6.
        m_server->send(wire::packet("*!MLG:" + wire::floatBytes(1234.56f)));
        QMap<QString, quint64> v = takeState("*@C");
        QCOMPARE(w<QDoubleSpinBox>("doubleSpinBox_Run")->value(), 1234.6);
        QCOMPARE(v.value("Run"), floatRaw(1234.6f)); // the mileage as the box shows it
        QCOMPARE(v.value("Code"), sentCode(0xA212));
        QCOMPARE(v.value("NumPage"), quint64(41));

        m_server->send(wire::packet("*!MLG:" + wire::floatBytes(70000.0f)));
        v = takeState("*@C");
        // 70000 is beyond the box's maximum, so the box and the record both hold 65535.
        QCOMPARE(w<QDoubleSpinBox>("doubleSpinBox_Run")->value(), 65535.0);
        QCOMPARE(v.value("Run"), floatRaw(65535.0f));

        const QString event = w<QComboBox>("comboBox_Code")->currentText();
        // "*?A" asks for the current state. It is answered with "*#A", numbered 0xFFFF like "~C",
        // and leaves the box number and chosen event untouched.
        m_server->send(wire::packet("*?A"));
        v = takeState("*#A");
        QCOMPARE(v.value("NumPage"), quint64(0xFFFF));
        QCOMPARE(v.value("Code"), sentCode(0xA212)); // the event stays as it was
        QCOMPARE(numPage()->value(), 41);
        QCOMPARE(w<QComboBox>("comboBox_Code")->currentText(), event);
    }

    // Every mileage command is answered with the state: the box keeps the value within its range.
    void mileageCommands_data() { addMileageRows(); }
    void mileageCommands()
    {
        QFETCH(double, shown);
        numPage()->setValue(41);
        QByteArray body;
        // Sends the row's mileage command and puts the answered state body into body.
        answerMileageRow(kBody, &body);
        // If the helper already failed, body may be empty, so decoding stops here.
        if (QTest::currentTestFailed())
            return;
        const QMap<QString, quint64> v = decodeBody(body);
        QCOMPARE(v.value("Run"), floatRaw(float(shown)));
        QCOMPARE(v.value("Code"), sentCode(0xA212));
        QCOMPARE(v.value("NumPage"), quint64(41));
    }

    void gsmAfterMask_data() { addGsmRows(); }
    void gsmAfterMask()
    {
        // A missing GSM field decodes to 1000 instead of 0, so its absence cannot pass for a real
        // level.
        checkGsmRow(kBody, [](const QByteArray& body) { return int(decodeBody(body).value("GSM", 1000)); });
    }

    void connectionCommands()
    {
        numPage()->setValue(41);
        // A connection command advances the number itself: the record goes out as 42 from a box of
        // 41, and the box stays at 42.
        m_server->send(wire::packet("*!CNCT_RCS"));
        QMap<QString, quint64> v = takeState("*@C");
        QCOMPARE(v.value("NumPage"), quint64(42));
        QCOMPARE(v.value("Code"), sentCode(0xA20C));
        QCOMPARE(numPage()->value(), 42);
        // The 41-byte packet that follows carries "*!RCSD" after the 16-byte framing.
        QVERIFY(m_server->waitForBytes(41)); // the client's own "*!RCSD" comes after the record
        QCOMPARE(m_server->take(41).mid(16, 6), QByteArray("*!RCSD"));

        m_server->send(wire::packet("*!CNCT_RFU"));
        v = takeState("*@C");
        QCOMPARE(v.value("NumPage"), quint64(43));
        QCOMPARE(v.value("Code"), sentCode(0xA20B));
        // After the RFU record (number 43), the client sends a 54-byte packet whose payload starts
        // with "UPRI".
        QVERIFY(m_server->waitForBytes(54));
        QCOMPARE(m_server->take(54).mid(16, 4), QByteArray("UPRI"));
    }

    // A connection command of the wrong length: the event record, no reply, and the connection ends.
    void wrongLengthConnectionCommand_data()
    {
        QTest::addColumn<QByteArray>("command");
        QTest::addColumn<int>("code");
        // The trailing '!' makes each command one byte too long.
        QTest::addRow("%s", "rcs") << QByteArray("*!CNCT_RCS!") << 0xA20C;
        QTest::addRow("%s", "rfu") << QByteArray("*!CNCT_RFU!") << 0xA20B;
    }
    void wrongLengthConnectionCommand()
    {
        QFETCH(QByteArray, command);
        QFETCH(int, code);
        numPage()->setValue(3);
        m_server->send(wire::packet(command));
        const QMap<QString, quint64> v = takeState("*@C");
        QCOMPARE(v.value("Code"), sentCode(code));
        // The event record still goes out and advances the number from 3 to 4.
        QCOMPARE(v.value("NumPage"), quint64(4));
        QVERIFY(m_server->waitForClose());
        QCOMPARE(m_server->received(), QByteArray()); // no reply
        // After the close, the send buttons' frame is disabled and the server group is enabled
        // again for a new connection.
        QVERIFY(QTest::qWaitFor([this] { return !w<QWidget>("frame_Btn")->isEnabled(); }, 5000));
        QVERIFY(m_window->findChild<QGroupBox*>("groupBox_Server")->isEnabled());
        // The stop never starts a connection again: a second stop changes nothing.
        m_editor->sendEventRcs(true);
        QTest::qWait(100);
        QVERIFY(!w<QWidget>("frame_Btn")->isEnabled());
        // The repeated stop still advances the number (4 to 5) but opens no connection.
        QCOMPARE(numPage()->value(), 5);
    }

    // Decimals typed over the scaled boxes: a whole number of the field's units goes out as that
    // number, a value between two units is cut toward zero.
    void typedDecimals_data()
    {
        addTypedDecimalColumns();
        const auto row = addTypedDecimalRow;
        // Latitude and longitude use 600000 units per degree: 55.450025 × 600000 = 33270015, and
        // −0.0003 gives −180.
        row("latitude 55.450025", "doubleSpinBox_Lat", "", "55.450025", "Latitude", 33270015);
        row("longitude -0.0003", "doubleSpinBox_Lon", "", "-0.0003", "Longitude", -180);
        // −0.000001 × 600000 = −0.6, which is cut toward zero to 0, not rounded to −1.
        row("latitude -0.000001 cut to 0", "doubleSpinBox_Lat", "", "-0.000001", "Latitude", 0);
        // 12.345678 × 600000 = 7407406.8, which is cut to 7407406.
        row("longitude 12.345678 cut", "doubleSpinBox_Lon", "", "12.345678", "Longitude", 7407406);
        // Navigation coordinates use 600000000 units per degree: 0.0003 gives 180000, and
        // 179.99000015 gives 107994000090, which is beyond 32 bits.
        row("navi latitude 0.0003", "doubleSpinBox_NaviLat", "", "0.0003", "NaviLatitude", 180000);
        row("navi longitude 179.99000015", "doubleSpinBox_NaviLon", "", "179.99000015", "NaviLongitude",
            107994000090);
        row("navi longitude -179.99000015", "doubleSpinBox_NaviLon", "", "-179.99000015", "NaviLongitude",
            -107994000090);
        // Navigation altitude and the accelerometer values go in thousandths (1.005 gives 1005).
        // The time increment goes in hundredths (0.29 gives 29, 2.3 gives 230).
        row("navi altitude 1.005", "doubleSpinBox_NaviAlt", "", "1.005", "NaviAltitude", 1005);
        row("navi altitude -1.005", "doubleSpinBox_NaviAlt", "", "-1.005", "NaviAltitude", -1005);
        row("time increment 0.29", "doubleSpinBoxl_AccelDelta", "checkBox_AccelDelta", "0.29", "AccelDelta",
            29);
        row("time increment 2.3", "doubleSpinBoxl_AccelDelta", "checkBox_AccelDelta", "2.3", "AccelDelta",
            230);
        row("linear X -1.005", "doubleSpinBox_AccelLinearX", "checkBox_AccelLinearX", "-1.005",
            "AccelLinearX", -1005);
        row("module -1.001", "doubleSpinBox_AccelModule", "checkBox_AccelModule", "-1.001", "AccelModule",
            -1001);
        row("linear Z -16.38", "doubleSpinBox_AccelLinearZ", "checkBox_AccelLinearZ", "-16.38",
            "AccelLinearZ", -16380);
        row("corner 1.001", "doubleSpinBox_AccelAngularCorner", "", "1.001", "AccelAngularCorner", 1001);
    }
    void typedDecimals()
    {
        // typedDecimalBody types the row's text, ticking its check box first when one is named,
        // and returns the state body the editor sends.
        const QByteArray body = typedDecimalBody(kBody);
        QCOMPARE(body.size(), kBody);
        QFETCH(QString, field);
        // The values are read as signed, so negative coordinates and accelerations compare with
        // the row's negative numbers.
        QTEST(taru2body::decode(body, taru2body::fullMask()).values.value(field).toLongLong(), "wire");
    }

    void commandsIgnoredOnTrackPage()
    {
        checkCommandsIgnoredOnTrackPage();
        // Run keeps its default 1.0 here, so the mileage commands on the track page did not reach
        // the box.
        QCOMPARE(w<QDoubleSpinBox>("doubleSpinBox_Run")->value(), 1.0);
    }
};

QTEST_MAIN(tst_FormTmiTaru2Wire)
#include "tst_formtmitaru2wire.moc"
