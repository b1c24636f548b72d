// The protocol client against a real server on 127.0.0.1, beside the real main window (offscreen):
// handshake, packets, answers, commands, ping. A call tap records what the client tells the window.

#include "main_widget_log.h"
#include "qor_sockettaru.h"
#include "qor_taru_emulator.h"
#include "testsupport.h"
#include "wirepackets.h"
#include "wireserver.h"

#include <QElapsedTimer>
#include <QTextEdit>
#include <QtTest>

#include <cstring>
#include <limits>
#include <memory>

namespace
{

const QString kImei = QStringLiteral("100000000000001");
// 5 mask bytes padded with zeros to 16, so the TARU request is 16 header + 6 for "*>TARU" + 4 + 16
// = 42 bytes.
const QByteArray kTaru2Mask = wire::bytes({0xFB, 0xEE, 0x30, 0x08, 0x08}) + QByteArray(11, '\0');

// The client's log texts with its translated phrases shown as their keys, so expectations stay readable
// whatever language the main window installed.
QString asKeys(QString text)
{
    QList<QPair<QString, QString>> texts;
    for (const char* key :
         {"emul_028", "emul_468", "emul_471", "emul_472", "emul_475", "emul_476", "emul_477", "emul_478"})
        texts << qMakePair(QCoreApplication::translate("Qor_SocketTaru", key), QString::fromLatin1(key));
    // Longest translation first, so a phrase containing a shorter translated phrase is replaced
    // whole before the shorter one could split it. A key without a translation translates to
    // itself and is left unchanged.
    std::sort(texts.begin(), texts.end(),
              [](const auto& a, const auto& b) { return a.first.size() > b.first.size(); });
    for (const auto& t : texts)
        text.replace(t.first, t.second);
    return text;
}

// Sends the float's bit pattern through wire::u32, the same way the client is expected to read it
// back.
QByteArray floatBytes(float f)
{
    quint32 raw;
    std::memcpy(&raw, &f, 4);
    return wire::u32(raw);
}

} // namespace

class tst_SocketTaru : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void helloOnConnect();
    void taruRequest_data();
    void taruRequest();
    void telemetryPackets_data();
    void telemetryPackets();
    void headerPackets();
    void acknowledgements_data();
    void acknowledgements();
    void commands_data();
    void commands();
    void rcsdStops_data();
    void rcsdStops();
    void twoConnectionsInARow();
    void pingAfterSilence();
    void noPingWhileTrafficFlows_data();
    void noPingWhileTrafficFlows();
    void noPingWithIntervalZero();
    void pingStopsOnDisconnect();
    void refusedConnection();
    void stopWhileConnecting();
    void nothingSentWithoutConnection();
    void headerText();
    void taruParamsClamped();

private:
    // The defaults are the TARU 2 values: mask kTaru2Mask, version 0x14 and 122 bits.
    void startClient(const QByteArray& mask = kTaru2Mask, quint8 version = 0x14, int bits = 122);
    // Sends the "*?V" probe and returns everything the client sent up to and including the version reply,
    // so "no reply" is checked without waiting on a clock.
    QByteArray untilVersionReply(int replies = 1);

    QString log() const;

    // Released in reverse order by cleanup: client first, then server, window and work directory.
    std::unique_ptr<TestWorkDir> m_dir;
    std::unique_ptr<QOR_TARU_Emulator> m_window;
    std::unique_ptr<WireServer> m_server;
    std::unique_ptr<Qor_SocketTaru> m_client;
    QStringList m_calls;
};

void tst_SocketTaru::init()
{
    m_calls.clear();
    m_dir.reset(new TestWorkDir);
    m_window.reset(new QOR_TARU_Emulator);
    // The tap is static, so each test installs a fresh one on its own list and cleanup removes it.
    Qor_SocketTaru::setCallTap([this](const QString& call) { m_calls << asKeys(call); });
    m_server.reset(new WireServer);
}

void tst_SocketTaru::cleanup()
{
    m_client.reset();
    m_server.reset();
    m_window.reset();
    m_dir.reset();
    Qor_SocketTaru::setCallTap(nullptr);
    // The ping timing unit is static and some tests shorten it, so it is put back for the next
    // test.
    Qor_SocketTaru::setPingSecondMs(1000);
}

QString tst_SocketTaru::log() const
{
    // Reads the text of the "textEdit" inside the main window's log widget, where the client's log
    // lines appear for the user.
    return m_window->findChild<Main_Widget_Log*>()
        ->findChild<QTextEdit*>(QStringLiteral("textEdit"))
        ->toPlainText();
}

void tst_SocketTaru::startClient(const QByteArray& mask, quint8 version, int bits)
{
    m_client.reset(new Qor_SocketTaru);
    m_client->setConnectParams(kImei, "@QOR", 1, 0);
    // Ping is off, so no 0x7F byte can arrive between the bytes a test waits for.
    m_client->setPing(false, 0);
    m_client->setTaruParams(version, version, mask.constData(), mask.size(), bits);
    m_client->connectToServer("127.0.0.1", m_server->port());
    QVERIFY(m_server->waitForPeer());
    // The hello is 16 header bytes plus "*>S:" and the 15-digit IMEI, 35 bytes in all.
    QVERIFY(m_server->waitForBytes(35));
    QVERIFY(m_client->isConnected());
}

QByteArray tst_SocketTaru::untilVersionReply(int replies)
{
    const QByteArray reply = wire::packet("*#V:TARU:01.00.01:25.07.14:RU");
    m_server->send(wire::packet("*?V"));
    // It counts occurrences because a "*?V" command row expects the version reply twice. On
    // timeout it returns a marker text, so the comparison shows what went wrong.
    if (!QTest::qWaitFor([&] { return m_server->received().count(reply) >= replies; }, 5000))
        return QByteArray("no version reply");
    QByteArray all = m_server->received();
    m_server->clearReceived();
    return all;
}

void tst_SocketTaru::helloOnConnect()
{
    startClient();
    const QByteArray hello = m_server->take(35);
    // Header of the hello: IDdc 1, IDobj 0, Size 0x13 = 19, Csd 0x4D = 77 and Csp 0x53 = 83, the
    // same numbers as the log line below.
    QCOMPARE(hello.left(16),
             QByteArray("@QOR") + wire::bytes({1, 0, 0, 0, 0, 0, 0, 0, 0x13, 0x00, 0x4D, 0x53}));
    QCOMPARE(hello.mid(16), QByteArray("*>S:100000000000001"));
    QCOMPARE(m_calls.value(0), QString("onConnected"));
    QCOMPARE(m_calls.value(1), QString("logPacket 1 ") + hello.toHex(' ').toUpper());
    QCOMPARE(m_calls.value(2),
             QString("logText emul_478:\r\nPre = @QOR; IDobj = 0; IDdc = 1; Size = 19; Csd = 77; "
                     "Csp = 83 \r\n*>S:100000000000001\r\n"));
    // The same line in the log dock, in the window's language.
    QVERIFY(log().contains(QCoreApplication::translate("Qor_SocketTaru", "emul_478") +
                           ":\nPre = @QOR; IDobj = 0; IDdc = 1; Size = 19"));
}

void tst_SocketTaru::taruRequest_data()
{
    QTest::addColumn<QByteArray>("mask");
    QTest::addColumn<int>("version");
    QTest::addColumn<int>("bits");
    QTest::addColumn<int>("length");
    QTest::addRow("%s", "TARU 1") << QByteArray(9, '\xFF') << 0x0A << 69 << 35;
    QTest::addRow("%s", "TARU 2 defaults") << kTaru2Mask << 0x14 << 122 << 42;
    QTest::addRow("%s", "TARU 3") << QByteArray(32, '\xFF') << 0x1E << 255 << 58;
}

void tst_SocketTaru::taruRequest()
{
    QFETCH(QByteArray, mask);
    QFETCH(int, version);
    QFETCH(int, bits);
    QFETCH(int, length);
    startClient(mask, quint8(version), bits);
    // The hello is discarded and the calls cleared, so only the handshake that follows is checked.
    m_server->take(35);
    m_calls.clear();

    // The 19-byte "*<S" is the handshake answer, and the client replies with the TARU request.
    m_server->send(wire::packet("*<S"));
    QVERIFY(m_server->waitForBytes(length));
    const QByteArray request = m_server->take(length);
    // Payload: 0xB0, the version twice, the low byte of the bit count, then the mask. For 255 bits
    // that is 0xFF.
    const QByteArray payload = "*>TARU" + wire::bytes({0xB0, version, version, bits & 0xFF}) + mask;
    QCOMPARE(request, wire::packet(payload));
    // Byte 12 is the low byte of the header's Size field, the payload length: for TARU 2, 42 - 16
    // = 26.
    QCOMPARE(quint8(request[12]), quint8(length - 16));
    QVERIFY(m_calls.contains("logText Handshake GOOD \r\n"));
    QVERIFY(m_calls.last().endsWith(QString("*>TARU \r\nprotocol = 176  protocol_version = %1  "
                                            "struct_version = %1  data_size = %2  bitfield = %3\r\n")
                                        .arg(version)
                                        .arg(bits & 0xFF)
                                        .arg(m_window->getStructString())));
    if (version == 0x14)
        QCOMPARE(request.mid(16 + 6, 9), wire::bytes({0xB0, 0x14, 0x14, 0x7A, 0xFB, 0xEE, 0x30, 0x08, 0x08}));

    // A "*<S" of 20 bytes is no handshake answer.
    m_calls.clear();
    // A 20-byte "*<S" is rejected. The probe's reply is the only thing sent after it, so no second
    // TARU request went out.
    m_server->send(wire::packet("*<SX"));
    QCOMPARE(untilVersionReply(), wire::packet("*#V:TARU:01.00.01:25.07.14:RU"));
    // Call 0 is the raw log of the received packet, so the rejection is the second call.
    QCOMPARE(m_calls.value(1), QString("logText Bad response: incorrect packet size of the response"));
}

void tst_SocketTaru::telemetryPackets_data()
{
    QTest::addColumn<QByteArray>("kind");
    QTest::addColumn<int>("count");
    QTest::addColumn<QByteArray>("record");
    QTest::addColumn<QByteArray>("head");
    QTest::addColumn<QString>("line");
    const QByteArray rec10("0123456789");
    QTest::addRow("%s", "~T index 5, 10 bytes")
        << QByteArray("~T") << 5 << rec10 << wire::u32(5) << "~T  eventindex = 5";
    // 4000000000 does not fit an int. It is cast to int here and back to unsigned when the ~X
    // packet is sent.
    QTest::addRow("%s", "~X index 4000000000") << QByteArray("~X") << int(4000000000u) << QByteArray(69, 'x')
                                               << wire::u32(4000000000u) << "~X  eventindex = 4000000000";
    QTest::addRow("%s", "~C 10 bytes") << QByteArray("~C") << 0 << rec10 << QByteArray() << "~C";
    QTest::addRow("%s", "~C empty") << QByteArray("~C") << 0 << QByteArray() << QByteArray() << "~C";
    QTest::addRow("%s", "~A three of 14")
        << QByteArray("~A") << 3 << QByteArray(42, 'r') << QByteArray("\x03") << "~A  Size = 3";
    QTest::addRow("%s", "~E one of 69")
        << QByteArray("~E") << 1 << QByteArray(69, 'e') << QByteArray("\x01") << "~E  Size = 1";
    QTest::addRow("%s", "~T full TARU 3")
        << QByteArray("~T") << 9 << QByteArray(734, 'z') << wire::u32(9) << "~T  eventindex = 9";
}

void tst_SocketTaru::telemetryPackets()
{
    QFETCH(QByteArray, kind);
    QFETCH(int, count);
    QFETCH(QByteArray, record);
    QFETCH(QByteArray, head);
    QFETCH(QString, line);
    startClient();
    m_server->take(35);
    m_calls.clear();

    const char* data = record.constData();
    if (kind == "~T")
        m_client->sendPackTMI(unsigned(count), data, record.size());
    else if (kind == "~X")
        m_client->sendPackExtTMI(unsigned(count), data, record.size());
    else if (kind == "~C")
        m_client->sendPackCurTMI(data, record.size());
    else if (kind == "~A")
        m_client->sendPackArrTMI(count, data, record.size());
    else
        m_client->sendPackArrExtTMI(count, data, record.size());

    const QByteArray expected = wire::answer(kind + head + record);
    QVERIFY(m_server->waitForBytes(expected.size()));
    const QByteArray sent = m_server->take(expected.size());
    // Two kind bytes, the head, the record and one CRC byte: for "~T index 5", 2 + 4 + 10 + 1 = 17
    // bytes.
    QCOMPARE(sent.size(), record.size() + head.size() + 3);
    QCOMPARE(sent, expected);
    QCOMPARE(quint8(sent.back()), wire::crc8(sent.chopped(1)));
    // Exactly two calls: the raw log of the sent bytes (direction 1), then the text line.
    QCOMPARE(m_calls, QStringList({"logPacket 1 " + sent.toHex(' ').toUpper(), "logText " + line}));
}

void tst_SocketTaru::headerPackets()
{
    startClient();
    m_server->take(35);
    const QByteArray record(404, 'q');
    m_client->sendHeaderCurTMI(record.constData(), record.size());
    m_client->sendHeaderAnswerTMI(record.constData(), record.size());
    const QByteArray cur = wire::packet("*@C" + record);
    const QByteArray ans = wire::packet("*#A" + record);
    QVERIFY(m_server->waitForBytes(cur.size() + ans.size()));
    QCOMPARE(m_server->take(cur.size()), cur);
    QCOMPARE(m_server->take(ans.size()), ans);
    // The answer header's Size is 3 + 404 = 407. Its Csd and Csp are bytes 14 and 15 of the packet
    // the test built.
    QVERIFY(m_calls.last().endsWith("Size = 407; Csd = " + QString::number(quint8(ans[14])) +
                                    "; Csp = " + QString::number(quint8(ans[15])) + " \r\n*#A"));
}

void tst_SocketTaru::acknowledgements_data()
{
    QTest::addColumn<QByteArray>("answer");
    QTest::addColumn<QStringList>("calls");

    const QByteArray t7 = wire::answer("~T" + wire::u32(7));
    // Pins the CRC of ~T 7 at 0x8B = 139, so the literal log text of this row holds.
    QCOMPARE(quint8(t7[6]), quint8(0x8B));
    QTest::addRow("%s", "~T 7") << t7
                                << QStringList{"logPacket 0 " + t7.toHex(' ').toUpper(),
                                               "logText ~T \r\neventindex = 7  crc8 = 139\r\n",
                                               "confirmNumPage 7"};
    // The client remembers index 7, so an acknowledgement for 6 is rejected.
    QTest::addRow("%s", "~T 6") << wire::answer("~T" + wire::u32(6))
                                << QStringList{"logText Bad response: incorrect packet size of the response"};
    QByteArray badCrc = t7;
    // One more than the real CRC: the line shows 140 received against 139 computed.
    badCrc[6] = char(0x8C);
    QTest::addRow("%s", "~T 7 bad CRC")
        << badCrc << QStringList{"logText emul_471 (emul_468 ~T) emul_028: 140  emul_472: 139"};
    QTest::addRow("%s", "~X 3 (last was ~X 3)")
        << wire::answer("~X" + wire::u32(3))
        << QStringList{"logPacket 0 " + wire::answer("~X" + wire::u32(3)).toHex(' ').toUpper(),
                       QString("logText ~X \r\neventindex = 3  crc8 = %1\r\n")
                           .arg(quint8(wire::answer("~X" + wire::u32(3))[6])),
                       "confirmNumPageExt 3"};
    const QByteArray c = wire::answer("~C");
    QTest::addRow("%s", "~C") << c
                              << QStringList{"logPacket 0 " + c.toHex(' ').toUpper(),
                                             QString("logText ~C \r\ncrc8 = %1\r\n").arg(quint8(c[2])),
                                             "confirmCurTMI"};
    const QByteArray e1 = wire::answer("~E\x01");
    QTest::addRow("%s", "~E 1") << e1
                                << QStringList{
                                       "logPacket 0 " + e1.toHex(' ').toUpper(),
                                       QString("logText ~E\r\nsize = 1  crc8 = %1\r\n").arg(quint8(e1[3])),
                                       "addNumPage 1"};
    // The later ~E 1 replaced the remembered count of 3, so an array answer of 3 no longer
    // matches.
    QTest::addRow("%s", "~A 3 after ~E 1")
        << wire::answer("~A\x03") << QStringList{"logText Bad response: incorrect size of an array"};
    QTest::addRow("%s", "ping echo") << wire::bytes({0x7F})
                                     << QStringList{"logPacket 0 7F", "logText emul_477\r\n"};
    // A "~Q" gives its own log line, and the ~C after it in the same read is still handled.
    QTest::addRow("%s", "~Q then ~C")
        << QByteArray("~Q") + c
        << QStringList{"logText emul_476", "logPacket 0 " + c.toHex(' ').toUpper(),
                       QString("logText ~C \r\ncrc8 = %1\r\n").arg(quint8(c[2])), "confirmCurTMI"};
    const QByteArray hT = wire::packet("*<T" + wire::u32(3));
    // A "*<T" header packet of 16 + 3 + 4 = 23 bytes is accepted; one extra byte makes it a wrong
    // size.
    QTest::addRow("%s", "*<T 23 bytes")
        << hT << QStringList{"logPacket 0 " + hT.toHex(' ').toUpper(), "logText T>>3\r\n"};
    const QByteArray hT24 = wire::packet("*<T" + wire::u32(3) + "x");
    QTest::addRow("%s", "*<T 24 bytes")
        << hT24
        << QStringList{"logPacket 0 " + hT24.toHex(' ').toUpper(),
                       "logText Bad response: incorrect packet size of the response"};
    const QByteArray hA = wire::packet("*<A\x01");
    QTest::addRow("%s", "*<A 20 bytes")
        << hA << QStringList{"logPacket 0 " + hA.toHex(' ').toUpper(), "logText A>>1\r\n"};
    const QByteArray hA21 = wire::packet("*<A\x01x");
    QTest::addRow("%s", "*<A 21 bytes") << hA21
                                        << QStringList{"logPacket 0 " + hA21.toHex(' ').toUpper(),
                                                       "logText Bad response: incorrect size response"};
    const QByteArray hA3 = wire::packet("*<A\x03");
    // The remembered array count is 1 after ~E 1, so a "*<A" with count 3 is rejected.
    QTest::addRow("%s", "*<A other count") << hA3
                                           << QStringList{"logPacket 0 " + hA3.toHex(' ').toUpper(),
                                                          "logText Bad response: incorrect size of an array"};
}

// Sent before each answer: ~T 7, then ~X 3 (which takes over the index... except for the ~T rows),
// ~A 3, then ~E 1 (which takes over the count).
void tst_SocketTaru::acknowledgements()
{
    QFETCH(QByteArray, answer);
    QFETCH(QStringList, calls);
    startClient();
    const QByteArray rec("abc");
    // Only the ~T rows send ~T 7 first. All others send ~X 3, so each row sees the index its
    // answer expects.
    const bool tRow = answer.startsWith("~T");
    if (!tRow)
        m_client->sendPackExtTMI(3, rec.constData(), rec.size());
    else
        m_client->sendPackTMI(7, rec.constData(), rec.size());
    m_client->sendPackArrTMI(3, rec.constData(), rec.size());
    m_client->sendPackArrExtTMI(1, rec.constData(), rec.size());
    // The 35-byte hello, then 10 bytes for the ~T or ~X answer (2 + 4 + 3 + 1), then 7 each for ~A
    // and ~E (2 + 1 + 3 + 1).
    QVERIFY(m_server->waitForBytes(35 + 10 + 7 + 7));
    m_server->clearReceived();
    m_calls.clear();

    m_server->send(answer);
    // Waits until at least as many calls as expected have arrived, then compares them exactly, so
    // extra calls also fail.
    QVERIFY(QTest::qWaitFor([&] { return m_calls.size() >= calls.size(); }, 5000));
    QCOMPARE(m_calls, calls);
    // The same answer again is accepted again: nothing is cleared by it.
    m_calls.clear();
    m_server->send(answer);
    QVERIFY(QTest::qWaitFor([&] { return m_calls.size() >= calls.size(); }, 5000));
    QCOMPARE(m_calls, calls);
}

void tst_SocketTaru::commands_data()
{
    QTest::addColumn<QByteArray>("packet");
    QTest::addColumn<QStringList>("calls"); // after the raw log, the header text stripped
    QTest::addColumn<QByteArray>("reply");

    // Prefix of the text logged for a command. The translated phrase is already shown as its key
    // by asKeys.
    const QString cmd = "---=   emul_468  ";
    for (int out = 1; out <= 4; ++out)
        for (const char yn : {'Y', 'N'})
        {
            const QByteArray lit = QByteArray("*!") + char('0' + out) + yn;
            QTest::addRow("%s", lit.constData())
                << wire::packet(lit)
                << QStringList{cmd + lit + " \r\n", QString("setStateOut %1 %2").arg(out).arg(yn == 'Y')}
                << QByteArray();
        }
    QTest::addRow("%s", "*!ON:3") << wire::packet("*!ON:3")
                                  << QStringList{cmd + "*!ON 3\r\n", "setStateIn 3 1"} << QByteArray();
    // The text after "*!OFF:" is not a digit, and the row expects it to come out as input 0.
    QTest::addRow("%s", "*!OFF:x") << wire::packet("*!OFF:x")
                                   << QStringList{cmd + "*!OFF 0\r\n", "setStateIn 0 0"} << QByteArray();
    QTest::addRow("%s", "*?A") << wire::packet("*?A") << QStringList{cmd + "*?A\r\n", "sendCurTMI"}
                               << QByteArray();
    QTest::addRow("%s", "*?V") << wire::packet("*?V") << QStringList{cmd + "*?V\r\n"}
                               << wire::packet("*#V:TARU:01.00.01:25.07.14:RU");
    // The row names give total packet sizes: "*!CNCT_RCS" is 16 + 10 = 26 bytes. Only that exact
    // size gets the "*!RCSD" reply with four zero bytes and the IMEI; 27 bytes leads to
    // sendEventRcs 1 and no reply.
    QTest::addRow("%s", "*!CNCT_RCS 26")
        << wire::packet("*!CNCT_RCS") << QStringList{cmd + "*!CNCT_RCS\r\n", "sendEventRcs 0"}
        << wire::packet(QByteArray("*!RCSD") + QByteArray(4, '\0') + kImei.toLatin1());
    QTest::addRow("%s", "*!CNCT_RCS 27")
        << wire::packet("*!CNCT_RCSx") << QStringList{cmd + "*!CNCT_RCS\r\n", "sendEventRcs 1"}
        << QByteArray();
    QTest::addRow("%s", "*!CNCT_RFU 26")
        << wire::packet("*!CNCT_RFU") << QStringList{cmd + "*!CNCT_RFU\r\n", "sendEventRfu 0"}
        << wire::packet("UPRI" + kImei.toLatin1() + ":K-4817:99.99.99:" + wire::bytes({0x7B, 0x00}));
    // At 25 bytes the text is "*!CNCT_RF", which is no known command and only logs the unknown
    // marker.
    QTest::addRow("%s", "*!CNCT_RFU 25")
        << wire::packet("*!CNCT_RF") << QStringList{"---emul_476---"} << QByteArray();
    QTest::addRow("%s", "*!CNCT_RFU 27")
        << wire::packet("*!CNCT_RFU1") << QStringList{cmd + "*!CNCT_RFU\r\n", "sendEventRfu 1"}
        << QByteArray();
    QTest::addRow("%s", "UPA") << wire::packet("UPA" + wire::bytes({2}) + wire::u16(10) + wire::u16(512))
                               << QStringList{cmd + "UPA\r\n cop = 2 blocknum = 10 length = 512"}
                               << QByteArray();
    QTest::addRow("%s", "*!MLG: 12345.5")
        << wire::packet("*!MLG:" + floatBytes(12345.5f))
        << QStringList{cmd + "*!MLG:\r\n", "setMileage 12345.5"} << QByteArray();
    // A mileage that is not a finite number still reaches the editor, which answers it.
    QTest::addRow("%s", "*!MLG: NaN")
        << wire::packet("*!MLG:" + floatBytes(std::numeric_limits<float>::quiet_NaN()))
        << QStringList{cmd + "*!MLG:\r\n", "setMileage nan"} << QByteArray();
    QTest::addRow("%s", "*!MLG: -inf")
        << wire::packet("*!MLG:" + floatBytes(-std::numeric_limits<float>::infinity()))
        << QStringList{cmd + "*!MLG:\r\n", "setMileage -inf"} << QByteArray();
    QTest::addRow("%s", "*<TARU 25")
        << wire::packet("*<TARU" + wire::bytes({0xB0, 0x14, 0x1E}))
        << QStringList{"*<TARU\r\nProtocol = 176; ProtocolVer = 20; StructVer = 30 \r\n",
                       "Handshake TARU GOOD \r\n"}
        << QByteArray();
    QTest::addRow("%s", "*<TARU 24") << wire::packet("*<TARU" + wire::bytes({0xB0, 0x14}))
                                     << QStringList{"Bad response: incorrect packet size of the response"}
                                     << QByteArray();
    // An RCSD result of 0 is only logged. A non-zero result ends the session, as rcsdStops checks.
    QTest::addRow("%s", "*#RCSD 0") << wire::packet(QByteArray("*#RCSD\0", 7))
                                    << QStringList{cmd + "*#RCSD\r\n rez = 0"} << QByteArray();
    for (const char* g : {"*!GY", "*!GN", "*!G2", "NOTHING"})
        QTest::addRow("%s", g) << wire::packet(g) << QStringList{"---emul_476---"} << QByteArray();
    // Each of these is shorter than its command needs and is rejected as a wrong size.
    for (const char* shortCmd : {"*!ON:", "*!OFF:", "*#RCSD", "UPA1234", "*!MLG:123"})
        QTest::addRow("short %s", shortCmd)
            << wire::packet(shortCmd) << QStringList{"Bad response: incorrect packet size of the response"}
            << QByteArray();
}

void tst_SocketTaru::commands()
{
    QFETCH(QByteArray, packet);
    QFETCH(QStringList, calls);
    QFETCH(QByteArray, reply);
    startClient();
    m_server->take(35);
    m_calls.clear();

    m_server->send(packet);
    const QByteArray version = wire::packet("*#V:TARU:01.00.01:25.07.14:RU");
    // When the command's own reply is the version packet, two copies are awaited. The client must
    // then have sent exactly the reply followed by the probe's reply.
    const QByteArray sent = untilVersionReply(reply == version ? 2 : 1);
    QCOMPARE(sent, reply + version);

    // The calls of the command itself: up to the raw log of the probe.
    QStringList got;
    // Header text of the received command: Size is the packet length minus 16, and Csd and Csp are
    // bytes 14 and 15. It is stripped from each log line so the rows list only the command's text.
    const QString header =
        QString("emul_478:\r\nPre = @QOR; IDobj = 0; IDdc = 1; Size = %1; Csd = %2; Csp = %3 \r\n")
            .arg(packet.size() - 16)
            .arg(quint8(packet[14]))
            .arg(quint8(packet[15]));
    QCOMPARE(m_calls.value(0), "logPacket 0 " + packet.toHex(' ').toUpper());
    // Collects calls until the raw log of the "*?V" probe, which marks the end of the command's
    // own calls. Raw logs of sent bytes are skipped.
    for (int i = 1; i < m_calls.size(); ++i)
    {
        QString c = m_calls[i];
        if (c == "logPacket 0 " + wire::packet("*?V").toHex(' ').toUpper())
            break;
        if (c.startsWith("logPacket 1 "))
            continue;
        if (c.startsWith("logText "))
        {
            c = c.mid(8);
            if (c.startsWith(header))
                c = c.mid(header.size());
            else if (c.startsWith("emul_478")) // a reply's own header text
                c = "reply: " + c.mid(c.indexOf(" \r\n") + 3);
        }
        got << c;
    }
    // The UPRI log line ends before the reply's two trailing binary bytes, so only the text part
    // is expected.
    if (reply.mid(16).startsWith("UPRI"))
        calls << "reply: UPRI" + kImei + ":K-4817:99.99.99:";
    else if (reply.mid(16).startsWith("*!RCSD"))
        calls << "reply: *!RCSD";
    else if (!reply.isEmpty())
        calls << "reply: *#V:TARU:01.00.01:25.07.14:RU\r\n";
    QCOMPARE(got, calls);
    QVERIFY(m_client->isConnected());
}

void tst_SocketTaru::rcsdStops_data()
{
    QTest::addColumn<int>("stops");
    QTest::addRow("%s", "one stop") << 1;
    QTest::addRow("%s", "two stops in one segment") << 2;
}

// A non-zero "*#RCSD" ends the session once; nothing after it in the same read can start one again.
void tst_SocketTaru::rcsdStops()
{
    QFETCH(int, stops);
    startClient();
    m_calls.clear();
    // Whatever the stop triggers, nothing inside the receive pass can start a connection.
    Qor_SocketTaru::setCallTap(
        [this](const QString& call)
        {
            m_calls << call;
            if (call == "stopRunning")
                m_client->connectToServer("127.0.0.1", m_server->port());
        });
    QByteArray segment;
    for (int i = 0; i < stops; ++i)
        segment += wire::packet(QByteArray("*#RCSD\x01", 7));
    segment += wire::packet("*?V");
    m_server->send(segment);
    QVERIFY(QTest::qWaitFor([&] { return m_server->closed(); }, 5000));
    QVERIFY(QTest::qWaitFor([&] { return m_calls.contains("onDisconnected"); }, 5000));
    // Only the first RCSD is acted on. Neither a second one nor the probe after it is handled once
    // the session has stopped.
    QCOMPARE(m_calls.filter("rez = 1").size(), 1);
    QCOMPARE(m_calls.count("stopRunning"), 1);
    QCOMPARE(m_calls.count("onDisconnected"), 1);
    QVERIFY(m_calls.filter("*?V").isEmpty());
    QTest::qWait(50);
    QVERIFY(!m_client->isConnected());
    // The server saw a single connection, so the reconnect attempt from the tap had no effect.
    QCOMPARE(m_server->connections(), 1);
    // A connect made outside the receive pass still works.
    m_client->connectToServer("127.0.0.1", m_server->port());
    QVERIFY(QTest::qWaitFor([&] { return m_client->isConnected(); }, 5000));
}

// A new connection starts with an empty buffer; the remembered index still matches the old packet.
void tst_SocketTaru::twoConnectionsInARow()
{
    startClient();
    m_client->sendPackTMI(9, "abc", 3);
    QVERIFY(m_server->waitForBytes(35 + 10));
    // Leaves the first 10 bytes of a header in the client's buffer when the connection ends.
    m_server->send(wire::answer("~C") + wire::packet("*?V").left(10));
    QVERIFY(QTest::qWaitFor([&] { return m_calls.contains("confirmCurTMI"); }, 5000));
    m_client->disconnectFromServer();
    QVERIFY(QTest::qWaitFor([&] { return m_calls.contains("onDisconnected"); }, 5000));

    m_server.reset(new WireServer);
    m_client->connectToServer("127.0.0.1", m_server->port());
    QVERIFY(m_server->waitForBytes(35));
    m_calls.clear();
    // Were the old 10 header bytes still held, these would complete a packet with them.
    m_server->send(wire::packet("*?V").mid(10) + wire::answer("~T" + wire::u32(9)));
    QVERIFY(QTest::qWaitFor([&] { return m_calls.contains("confirmNumPage 9"); }, 5000));
    QVERIFY(m_calls.filter("*?V").isEmpty());
}

void tst_SocketTaru::pingAfterSilence()
{
    // One ping "second" becomes 20 ms, so 3 seconds of silence is 60 ms.
    Qor_SocketTaru::setPingSecondMs(20);
    startClient();
    m_client->setPing(true, 3);
    m_server->take(35);
    // The hello was taken, so the next byte the server sees must be the ping.
    QVERIFY(m_server->waitForBytes(1));
    QCOMPARE(m_server->take(1), wire::bytes({0x7F}));
    QVERIFY(m_calls.contains("logText Ping"));
    // And again while the line stays silent.
    QVERIFY(m_server->waitForBytes(1));
    QCOMPARE(m_server->take(1), wire::bytes({0x7F}));
}

void tst_SocketTaru::noPingWhileTrafficFlows_data()
{
    QTest::addColumn<bool>("sending");
    QTest::addRow("%s", "packets received") << false;
    QTest::addRow("%s", "packets sent") << true;
}

// Traffic for more than three intervals, never silent for one: no ping until the line falls silent.
void tst_SocketTaru::noPingWhileTrafficFlows()
{
    QFETCH(bool, sending);
    Qor_SocketTaru::setPingSecondMs(100);
    startClient();
    m_client->setPing(true, 3); // 300 ms of silence
    m_server->take(35);
    const QByteArray c = wire::answer("~C");
    QElapsedTimer clock;
    clock.start();
    // Traffic goes in the chosen direction every 25 ms for one second, well under the 300 ms of
    // silence and for more than three intervals.
    while (clock.elapsed() < 1000)
    {
        if (sending)
            m_client->sendPackCurTMI("abc", 3);
        else
            m_server->send(c);
        QTest::qWait(25);
    }
    // When sending, the text line is the "~C" line seen in telemetryPackets. When receiving, the
    // confirmation is the call.
    QVERIFY(m_calls.contains(sending ? "logText ~C" : "confirmCurTMI"));
    QVERIFY(!m_calls.contains("logText Ping"));
    // Once the line falls silent, the ping follows.
    QVERIFY(QTest::qWaitFor([&] { return m_calls.contains("logText Ping"); }, 5000));
}

void tst_SocketTaru::noPingWithIntervalZero()
{
    Qor_SocketTaru::setPingSecondMs(1);
    startClient();
    // An interval of 0 turns pinging off. The only bytes sent are the version reply, and nothing
    // follows within 50 ms, even with a 1 ms unit.
    m_client->setPing(true, 0);
    m_server->take(35);
    QCOMPARE(untilVersionReply(), wire::packet("*#V:TARU:01.00.01:25.07.14:RU"));
    QTest::qWait(50);
    QVERIFY(m_server->received().isEmpty());
}

void tst_SocketTaru::pingStopsOnDisconnect()
{
    Qor_SocketTaru::setPingSecondMs(10);
    startClient();
    m_client->setPing(true, 2);
    m_server->closePeer();
    QVERIFY(QTest::qWaitFor([&] { return m_calls.contains("onDisconnected"); }, 5000));
    m_calls.clear();
    // With 20 ms of silence per ping, 100 ms would leave room for several pings if the timer kept
    // running after the disconnect.
    QTest::qWait(100);
    QCOMPARE(m_calls, QStringList());
}

void tst_SocketTaru::refusedConnection()
{
    // A port that was just free: nobody listens there.
    QTcpServer probe;
    // Port 0 lets the system pick a free port. Closing the listener leaves it with no listener.
    QVERIFY(probe.listen(QHostAddress("127.0.0.1"), 0));
    const quint16 port = probe.serverPort();
    probe.close();

    Qor_SocketTaru client;
    client.setConnectParams(kImei, "@QOR", 1, 0);
    client.connectToServer("127.0.0.1", port);
    QVERIFY(QTest::qWaitFor([&] { return m_calls.contains("stopRunning"); }, 5000));
    // Exactly two calls: the log line with the socket's error text and "stopRunning".
    QCOMPARE(m_calls.size(), 2);
    // The socket's own error text, in whatever language Qt's translations give it.
    const QString refused = QCoreApplication::translate("QNativeSocketEngine", "Connection refused");
    QVERIFY2(m_calls[0].startsWith("logText ") && m_calls[0].contains(refused, Qt::CaseInsensitive),
             qPrintable(m_calls[0]));
    QVERIFY(!client.isConnected());
}

// A Stop before the connection is made ends the attempt: no connection, no hello.
void tst_SocketTaru::stopWhileConnecting()
{
    m_client.reset(new Qor_SocketTaru);
    m_client->setConnectParams(kImei, "@QOR", 1, 0);
    m_client->connectToServer("127.0.0.1", m_server->port());
    // Disconnect is called right after connect, before the event loop runs. In the 100 ms after
    // that there must be no calls and no hello.
    m_client->disconnectFromServer();
    QTest::qWait(100);
    QCOMPARE(m_calls, QStringList());
    QVERIFY(m_server->received().isEmpty());
    // And the next Start connects as usual.
    m_client->connectToServer("127.0.0.1", m_server->port());
    QVERIFY(m_server->waitForBytes(35));
}

void tst_SocketTaru::nothingSentWithoutConnection()
{
    Qor_SocketTaru client;
    client.setConnectParams(kImei, "@QOR", 1, 0);
    // Ping is enabled with interval 0, and the ping slot is called directly. Without a connection,
    // nothing may be reported or sent.
    client.setPing(true, 0);
    client.sendPackTMI(1, "abc", 3);
    client.sendPackCurTMI("abc", 3);
    client.sendHeaderCurTMI("abc", 3);
    client.slot_timeout_Ping();
    QCOMPARE(m_calls, QStringList());
}

void tst_SocketTaru::headerText()
{
    Qor_SocketTaru client;
    client.setConnectParams(kImei, "", 1, 7);
    const QByteArray packet = wire::packet("", QByteArray(), 1, 7);
    const auto* p = reinterpret_cast<const quint8*>(packet.constData());
    // 15 bytes are less than a header, so no text is made.
    QCOMPARE(client.headerToString(p, 15), QString());
    QCOMPARE(asKeys(client.headerToString(p, 16)),
             QString("emul_478:\r\nPre = %1; IDobj = 7; IDdc = 1; Size = 0; Csd = 0; Csp = %2 \r\n")
                 .arg(QString(4, QChar(0)))
                 .arg(quint8(packet[15])));
    // Only the 16 header bytes of a 4-byte payload are expected. The four bytes after them must
    // come out zero, not "ABCD".
    quint8 out[16 + 4];
    client.makeHeader("ABCD", out);
    QCOMPARE(QByteArray(reinterpret_cast<const char*>(out), 16),
             wire::packet("ABCD", QByteArray(), 1, 7).left(16));
    QCOMPARE(QByteArray(reinterpret_cast<const char*>(out) + 16, 4), QByteArray(4, '\0'));
    // A five-character preamble goes into the header as its first four, "@QOR". makeHeaderData
    // also writes the command and the data after the header.
    client.setConnectParams(kImei, "@QORX", 1, 7);
    quint8 full[16 + 2 + 3];
    client.makeHeaderData("AB", reinterpret_cast<const quint8*>("xyz"), 3, full);
    QCOMPARE(QByteArray(reinterpret_cast<const char*>(full), 21), wire::packet("ABxyz", "@QOR", 1, 7));
}

void tst_SocketTaru::taruParamsClamped()
{
    const QByteArray big(100, '\x5A');
    // A 100-byte mask and 255 bits: the request carries 0xFF and only the first 64 mask bytes, 16
    // + 6 + 4 + 64 = 90 bytes in all.
    startClient(big, 0x1E, 255);
    m_server->take(35);
    m_server->send(wire::packet("*<S"));
    QVERIFY(m_server->waitForBytes(26 + 64));
    QCOMPARE(m_server->take(26 + 64),
             wire::packet("*>TARU" + wire::bytes({0xB0, 0x1E, 0x1E, 0xFF}) + big.left(64)));
}

QTEST_MAIN(tst_SocketTaru)
#include "tst_sockettaru.moc"
