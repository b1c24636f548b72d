// Start and Stop in the real main window (offscreen) against a server on 127.0.0.1.

#include "main_widget_log.h"
#include "main_widget_start.h"
#include "qor_formsettaru1.h"
#include "qor_formsettingstaru.h"
#include "qor_sockettaru.h"
#include "qor_taru_emulator.h"
#include "taru_widget_emul.h"
#include "taru_widget_file.h"
#include "testsupport.h"
#include "tmirecord_taru1.h"
#include "wirepackets.h"
#include "wireserver.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QSpinBox>
#include <QTextEdit>
#include <QtTest>

#include <memory>

namespace
{

// Looks a key up in the application's translator under the given context, so checks compare
// against the text the window shows in whichever language is loaded.
QString trIn(const char* context, const char* key)
{
    return QCoreApplication::translate(context, key);
}

// The 35 bytes the client sends first after connecting: 4 for "@QOR", 12 from the byte list and 19
// for the text. The text ends with the IMEI "100000000000001" that setUpDock produces from spin
// value 1.
const QByteArray kHello = QByteArray("@QOR") + wire::bytes({1, 0, 0, 0, 0, 0, 0, 0, 0x13, 0x00, 0x4D, 0x53}) +
                          "*>S:100000000000001";

} // namespace

// Drives the real main window through Start and Stop against a local WireServer, then checks the
// bytes the server received and the text of the window's log.
class tst_Connection : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void startHandshakeStop();
    void structureChangedWhileStopped();
    void startAppliesTheDialogsChoice();
    void pingTakenAtStart();
    void serverClosesConnection();
    void rcsdStopsOnce_data();
    void rcsdStopsOnce();
    void connectionCommands_data();
    void connectionCommands();
    void refusedConnectionReturnsToStopped();
    void protocolTextsAreTranslated();

private:
    void setUpDock(int port);
    void start();
    bool isStopped() const;
    bool pagesEnabled() const;
    QString log() const;

    // All three members are rebuilt for every test function by init and released by cleanup.
    std::unique_ptr<TestWorkDir> m_dir;
    std::unique_ptr<WireServer> m_server;
    std::unique_ptr<QOR_TARU_Emulator> m_window;
};

// The server is created before the window so its port exists when setUpDock points the dock at it.
void tst_Connection::init()
{
    // Empties the settings store under these names before the window is built, so each test starts
    // the window from an empty store.
    QSettings(QStringLiteral("QOR"), QStringLiteral("QOR_Taru")).clear();
    m_dir.reset(new TestWorkDir);
    m_server.reset(new WireServer);
    m_window.reset(new QOR_TARU_Emulator);
    setUpDock(m_server->port());
}

void tst_Connection::cleanup()
{
    // The ping unit is static, so the 20 set by pingTakenAtStart would carry into later tests
    // without this reset to 1000.
    Qor_SocketTaru::setPingSecondMs(1000);
    // Releases members in the reverse order of init: the window, then the server, then the work
    // directory.
    m_window.reset();
    m_server.reset();
    m_dir.reset();
}

// Ping is switched off here, so no ping bytes mix into the streams that tests compare byte for
// byte. Only pingTakenAtStart turns it back on.
void tst_Connection::setUpDock(int port)
{
    auto* dock = m_window->findChild<Main_Widget_Start*>();
    dock->setIp(QStringLiteral("127.0.0.1"));
    dock->findChild<QSpinBox*>(QStringLiteral("spinBox_Port"))->setValue(port);
    dock->findChild<QCheckBox*>(QStringLiteral("checkBox_Ping"))->setChecked(false);
    dock->findChild<QLineEdit*>(QStringLiteral("lineEdit_Preambula"))->setText(QStringLiteral("@QOR"));
    dock->findChild<QLineEdit*>(QStringLiteral("lineEdit_IdDc"))->setText(QStringLiteral("1"));
    dock->findChild<QLineEdit*>(QStringLiteral("lineEdit_IdObj"))->setText(QStringLiteral("0"));
    dock->findChild<QSpinBox*>(QStringLiteral("spinBox_Imei"))->setValue(1);
    // Spin value 1 must yield "100000000000001", the IMEI that kHello and the "*!CNCT_RCS" reply
    // expect.
    QCOMPARE(dock->getImei(), QStringLiteral("100000000000001"));
}

// Start through the tool-bar action's slot, as the user would.
void tst_Connection::start()
{
    // The same slot toggles, so a second call on a running connection stops it.
    m_window->slot_triggered_Menu_StartStop();
}

// True only when all four signs agree: the play button's text, an enabled server group, an enabled
// dialog OK button, and some action whose tooltip is emul_002.
bool tst_Connection::isStopped() const
{
    auto* dock = m_window->findChild<Main_Widget_Start*>();
    auto* button = dock->findChild<QPushButton*>(QStringLiteral("pushButton_Play"));
    auto* server = dock->findChild<QGroupBox*>(QStringLiteral("groupBox_Server"));
    auto* dialog = m_window->findChild<QOR_FormSettingsTARU*>();
    auto* ok = dialog->findChild<QPushButton*>(QStringLiteral("pushButton_SettingsTaru_Ok"));
    bool actionStopped = false;
    // Every action is scanned, and one matching tooltip is enough.
    for (QAction* a : m_window->findChildren<QAction*>())
        if (a->toolTip() == trIn("QOR_TARU_Emulator", "emul_002"))
            actionStopped = true;
    return button->text() == trIn("Main_Widget_Start", "emul_020") && server->isEnabled() &&
           ok->isEnabled() && actionStopped;
}

// The manual page's send buttons and the player's buttons follow the connection (the player's own
// group stays disabled until a track is loaded, so the frames' own switches are looked at).
bool tst_Connection::pagesEnabled() const
{
    const QWidget* emul = m_window->findChild<Taru_Widget_Emul*>()->findChild<QWidget*>("frame_Btn");
    const QWidget* file = m_window->findChild<Taru_Widget_File*>()->findChild<QWidget*>("frame_PlayerBtn");
    // WA_ForceDisabled is set only on a widget disabled in its own right, not on one disabled
    // through a disabled parent.
    return !emul->testAttribute(Qt::WA_ForceDisabled) && !file->testAttribute(Qt::WA_ForceDisabled);
}

QString tst_Connection::log() const
{
    // Returns the log as plain text, which tests search with contains and count.
    return m_window->findChild<Main_Widget_Log*>()
        ->findChild<QTextEdit*>(QStringLiteral("textEdit"))
        ->toPlainText();
}

void tst_Connection::startHandshakeStop()
{
    // TARU 2 with its default mask.
    auto* dialog = m_window->findChild<QOR_FormSettingsTARU*>();
    // Index 1 selects the structure whose mask the "*>TARU" checks below expect.
    dialog->findChild<QComboBox*>(QStringLiteral("comboBox_TaruTypeStruct"))->setCurrentIndex(1);
    QVERIFY(isStopped());

    start();
    QVERIFY(m_server->waitForPeer());
    // 35 is the size of kHello.
    QVERIFY(m_server->waitForBytes(35));
    QCOMPARE(m_server->take(35), kHello);
    QVERIFY(!isStopped());
    QVERIFY(
        !m_window->findChild<Main_Widget_Start*>()->findChild<QGroupBox*>("groupBox_Device")->isEnabled());
    QVERIFY(!dialog->findChild<QPushButton*>(QStringLiteral("pushButton_SettingsTaru_Ok"))->isEnabled());
    QVERIFY(log().contains(QStringLiteral("---=%1=---").arg(trIn("QOR_TARU_Emulator", "emul_465"))));

    // A 20-byte "*<S" is no answer; the 19-byte one is.
    m_server->send(wire::packet("*<SX"));
    // Packets carry a 16-byte header, so "*<S" makes 19 bytes and "*<SX" makes 20. Only the
    // 19-byte one triggers the "*>TARU" request.
    m_server->send(wire::packet("*<S"));
    QVERIFY(m_server->waitForBytes(42));
    const QByteArray request = m_server->take(42);
    // Bytes 12 and 13 hold the body length, low byte first: 6 for "*>TARU", plus 9 mask bytes,
    // plus 11 zero bytes, gives 26.
    QCOMPARE(request.mid(12, 2), wire::bytes({26, 0}));
    QCOMPARE(request.mid(16, 15),
             QByteArray("*>TARU") + wire::bytes({0xB0, 0x14, 0x14, 0x7A, 0xFB, 0xEE, 0x30, 0x08, 0x08}));
    QCOMPARE(request,
             wire::packet("*>TARU" + wire::bytes({0xB0, 0x14, 0x14, 0x7A, 0xFB, 0xEE, 0x30, 0x08, 0x08}) +
                          QByteArray(11, '\0')));
    QVERIFY(log().contains("Bad response: incorrect packet size of the response"));
    QVERIFY(log().contains("bitfield = " + m_window->getStructString()));

    m_server->send(wire::packet("*<TARU" + wire::bytes({0xB0, 0x14, 0x14})));
    QVERIFY(QTest::qWaitFor([&] { return log().contains("Handshake TARU GOOD"); }, 5000));
    QVERIFY(log().contains("*<TARU") && log().contains("*<S") && log().contains("StructVer = 20"));

    // The toggle now stops the connection.
    start(); // Stop
    QVERIFY(QTest::qWaitFor([&] { return m_server->closed(); }, 5000));
    QVERIFY(QTest::qWaitFor([&] { return log().contains(trIn("QOR_TARU_Emulator", "emul_466")); }, 5000));
    QVERIFY(isStopped());
}

void tst_Connection::structureChangedWhileStopped()
{
    auto* combo =
        m_window->findChild<QOR_FormSettingsTARU*>()->findChild<QComboBox*>("comboBox_TaruTypeStruct");
    // Each round uses a fresh server, because the previous round's Stop closed the connection.
    for (int type : {0, 2})
    {
        combo->setCurrentIndex(type);
        m_server.reset(new WireServer);
        setUpDock(m_server->port());
        start();
        QVERIFY(m_server->waitForBytes(35));
        m_server->take(35);
        m_server->send(wire::packet("*<S"));
        // The request grows with the structure: 35 bytes in total for type 0 and 58 for type 2.
        const int length = type == 0 ? 35 : 58;
        QVERIFY(m_server->waitForBytes(length));
        const QByteArray request = m_server->take(length);
        const quint8 version = type == 0 ? 0x0A : 0x1E;
        // Offsets 16+7 to 16+9 are the second to fourth mask bytes after "*>TARU". In
        // startHandshakeStop they read 0x14, 0x14, 0x7A.
        QCOMPARE(quint8(request[16 + 7]), version);
        QCOMPARE(quint8(request[16 + 8]), version);
        QCOMPARE(quint8(request[16 + 9]), quint8(type == 0 ? 69 : 255));
        start(); // Stop
        // Waiting here makes the next round's start() a Start rather than a Stop.
        QVERIFY(QTest::qWaitFor([&] { return isStopped(); }, 5000));
    }
}

void tst_Connection::serverClosesConnection()
{
    QVERIFY(!pagesEnabled());
    start();
    QVERIFY(m_server->waitForBytes(35));
    QVERIFY(pagesEnabled());
    m_server->closePeer();
    QVERIFY(QTest::qWaitFor([&] { return isStopped(); }, 5000));
    // The stop text must be logged exactly once, even though the close came from the server.
    QCOMPARE(log().count(trIn("QOR_TARU_Emulator", "emul_466")), 1);
    QVERIFY(!pagesEnabled());
}

// A field changed in the dialog and left with Cancel: the editor composes under the mask "*>TARU" announces.
void tst_Connection::startAppliesTheDialogsChoice()
{
    auto* dialog = m_window->findChild<QOR_FormSettingsTARU*>();
    // The buffer is larger than the 9 bytes getStructBytes is expected to write.
    char before[64] = {};
    int beforeLen = 0;
    QCOMPARE(dialog->getStructBytes(before, &beforeLen), 0);
    QCOMPARE(beforeLen, 9);
    auto* coord = m_window->findChild<QOR_FormSetTaru1*>()->findChild<QCheckBox*>("checkBox_Coord");
    coord->setChecked(!coord->isChecked());
    QTest::mousePress(dialog->findChild<QPushButton*>("pushButton_SettingsTaru_Cancel"), Qt::LeftButton);

    start();
    QVERIFY(m_server->waitForBytes(35));
    m_server->take(35);
    m_server->send(wire::packet("*<S"));
    QVERIFY(m_server->waitForBytes(35));
    // In this 35-byte request the 9 mask bytes start at offset 26.
    const QByteArray mask = m_server->take(35).mid(26, 9);
    QVERIFY(mask != QByteArray(before, 9));

    m_server->send(wire::packet("*!1Y"));
    QVERIFY(m_server->waitForBytes(16 + 3));
    // The 19 bytes awaited first are the header plus "*@C". The header's length field then gives
    // the whole size.
    const int size = quint8(m_server->received()[12]) | quint8(m_server->received()[13]) << 8;
    QVERIFY(m_server->waitForBytes(16 + size));
    const QByteArray state = m_server->take(16 + size);
    QCOMPARE(state.mid(16, 3), QByteArray("*@C"));

    // Builds a record with the given mask and returns the length of its telemetry body. size - 3
    // drops the "*@C" prefix, so a body of N bytes means size = N + 3.
    auto bodyLength = [](const char* bits)
    {
        TmiRecord_Taru1 record;
        record.setStructBytes(bits, 9);
        unsigned char body[146];
        int len = 0;
        record.getTmiData(body, &len);
        return len;
    };
    QCOMPARE(size - 3, bodyLength(mask.constData()));
    QVERIFY(size - 3 != bodyLength(before));
}

// The dock's ping switch and interval go to the client at Start.
void tst_Connection::pingTakenAtStart()
{
    Qor_SocketTaru::setPingSecondMs(20);
    auto* dock = m_window->findChild<Main_Widget_Start*>();
    dock->findChild<QCheckBox*>(QStringLiteral("checkBox_Ping"))->setChecked(true);
    dock->findChild<QSpinBox*>(QStringLiteral("spinBox_Ping"))->setValue(2);
    start();
    QVERIFY(m_server->waitForBytes(35));
    QCOMPARE(m_server->take(35), kHello);
    QVERIFY(m_server->waitForBytes(1));
    QCOMPARE(m_server->take(1), wire::bytes({0x7F}));
    QVERIFY(QTest::qWaitFor([&] { return log().contains(QStringLiteral("Ping")); }, 5000));
}

void tst_Connection::rcsdStopsOnce_data()
{
    QTest::addColumn<QByteArray>("segment");
    QTest::addColumn<bool>("stops");
    // The explicit length of 7 keeps the result byte, which the literal alone would cut at the NUL
    // in the first row.
    const QByteArray stop = wire::packet(QByteArray("*#RCSD\x01", 7));
    QTest::addRow("%s", "result 0 stays") << wire::packet(QByteArray("*#RCSD\0", 7)) << false;
    QTest::addRow("%s", "result 1 stops") << stop << true;
    QTest::addRow("%s", "two stops in one segment") << stop + stop << true;
}

void tst_Connection::rcsdStopsOnce()
{
    QFETCH(QByteArray, segment);
    QFETCH(bool, stops);
    start();
    QVERIFY(m_server->waitForBytes(35));
    m_server->take(35);
    // A trailing "*?V" shows whether the connection survived. It is answered with 45 bytes when it
    // does, and nothing arrives when it was stopped.
    m_server->send(segment + wire::packet("*?V"));
    if (!stops)
    {
        QVERIFY(m_server->waitForBytes(45));
        QVERIFY(!isStopped());
        return;
    }
    QVERIFY(QTest::qWaitFor([&] { return m_server->closed() && isStopped(); }, 5000));
    QCOMPARE(log().count("rez = 1"), 1);
    QVERIFY(m_server->received().isEmpty());
    // Nothing started a new connection.
    QTest::qWait(100);
    QVERIFY(isStopped());
    QCOMPARE(m_window->findChild<Qor_SocketTaru*>()->isConnected(), false);
}

void tst_Connection::connectionCommands_data()
{
    QTest::addColumn<QByteArray>("command");
    QTest::addColumn<QByteArray>("reply");
    // The row names give the packet size: 16-byte header plus 10 command bytes is 26. The "27"
    // rows add one "!" and expect no reply.
    QTest::addRow("%s", "*!CNCT_RCS 26")
        << QByteArray("*!CNCT_RCS") << wire::packet("*!RCSD" + QByteArray(4, '\0') + "100000000000001");
    QTest::addRow("%s", "*!CNCT_RFU 26")
        << QByteArray("*!CNCT_RFU")
        << wire::packet("UPRI100000000000001:K-4817:99.99.99:" + wire::bytes({0x7B, 0x00}));
    QTest::addRow("%s", "*!CNCT_RCS 27") << QByteArray("*!CNCT_RCS!") << QByteArray();
    QTest::addRow("%s", "*!CNCT_RFU 27") << QByteArray("*!CNCT_RFU!") << QByteArray();
}

// The TARU 1 editor reports its connection event with "*@C" first; then the client replies, or, after a
// command of the wrong length, the editor stops the connection.
void tst_Connection::connectionCommands()
{
    QFETCH(QByteArray, command);
    QFETCH(QByteArray, reply);
    start();
    QVERIFY(m_server->waitForBytes(35));
    m_server->take(35);
    m_server->send(wire::packet(command));
    QVERIFY(m_server->waitForBytes(16 + 3));
    // This is a lower bound: the "*@C" packet's header and prefix plus the reply's size.
    QVERIFY(QTest::qWaitFor([&] { return m_server->received().size() >= 16 + reply.size() + 3; }, 5000));
    const QByteArray sent = m_server->received();
    QCOMPARE(sent.mid(16, 3), QByteArray("*@C"));
    // stateLength is where the "*@C" packet ends and the reply begins.
    const int stateLength = 16 + (quint8(sent[12]) | quint8(sent[13]) << 8);
    if (reply.isEmpty())
    {
        QVERIFY(QTest::qWaitFor([&] { return m_server->closed() && isStopped(); }, 5000));
        // After a wrong-length command, nothing follows the "*@C" packet before the connection
        // closes.
        QCOMPARE(m_server->received().size(), stateLength);
        return;
    }
    QVERIFY(QTest::qWaitFor([&] { return m_server->received().size() >= stateLength + reply.size(); }, 5000));
    QCOMPARE(m_server->received().mid(stateLength), reply);
    QVERIFY(!isStopped());
}

void tst_Connection::refusedConnectionReturnsToStopped()
{
    const int port = m_server->port();
    // The server is destroyed so that nothing listens on its port and the connection is refused.
    m_server.reset();
    setUpDock(port);
    start();
    QVERIFY(QTest::qWaitFor([&] { return isStopped(); }, 5000));
    // The socket's own error text, in the language of the window (Qt's Russian texts ship too).
    const QString refused = QCoreApplication::translate("QNativeSocketEngine", "Connection refused");
    // Without Qt's translation the comparison below would prove nothing, so the test fails
    // instead.
    QVERIFY2(refused != QLatin1String("Connection refused"), "Qt's Russian texts are not installed");
    QVERIFY2(log().contains(refused, Qt::CaseInsensitive), qPrintable(log()));
    // The connected text emul_465 must never appear for a refused connection.
    QVERIFY(!log().contains(trIn("QOR_TARU_Emulator", "emul_465")));
}

void tst_Connection::protocolTextsAreTranslated()
{
    start();
    QVERIFY(m_server->waitForBytes(35));
    // Mixes a "~Q" fragment, a lone 0x7F byte and two packets into one segment, so several
    // protocol paths log in one run.
    m_server->send(QByteArray("~Q") + wire::bytes({0x7F}) + wire::packet("*!GY") + wire::packet("*?V"));
    // 35 bytes of greeting plus the 45-byte reply to "*?V".
    QVERIFY(m_server->waitForBytes(35 + 45));
    QVERIFY(QTest::qWaitFor([&] { return log().contains(trIn("Qor_SocketTaru", "emul_477")); }, 5000));
    QVERIFY(!trIn("Qor_SocketTaru", "emul_478").startsWith("emul_"));
    // Untranslated keys would show up in the log with their "emul_" or "const_" prefixes.
    QVERIFY2(!log().contains("emul_") && !log().contains("const_"), qPrintable(log()));
}

// QTEST_MAIN runs each private slot as a test, with init before it and cleanup after it.
QTEST_MAIN(tst_Connection)
#include "tst_connection.moc"
