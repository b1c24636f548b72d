// A track replayed end to end: the real main window connects to a server on 127.0.0.1 and the
// player's points arrive there as one-record "~A" and "~E" packets.
#include "crc8.h"
#include "main_widget_log.h"
#include "main_widget_start.h"
#include "qor_formsettaru1.h"
#include "qor_formsettaru3.h"
#include "qor_formsettingstaru.h"
#include "qor_taru_emulator.h"
#include "taru_widget_file.h"
#include "testsupport.h"
#include "tmiclock.h"
#include "wireserver.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QRadioButton>
#include <QSettings>
#include <QSlider>
#include <QSpinBox>
#include <QTextBlock>
#include <QTextEdit>
#include <QtTest>

#include <memory>

namespace
{
// "*>S:" with the IMEI in its transport header: what the client sends first.
constexpr int kHelloSize = 16 + 4 + 15;

QByteArray hex(const char* text)
{
    return QByteArray::fromHex(text);
}

// Little-endian, low byte first: 101 gives 65 00 00 00, the order the record numbers and times
// take on the wire.
QByteArray le32(quint32 value)
{
    QByteArray bytes(4, '\0');
    for (int i = 0; i < 4; ++i)
        bytes[i] = char((value >> (8 * i)) & 0xFF);
    return bytes;
}

// A one-record packet as the protocol frames it: prefix, count 1, record, CRC-8.
QByteArray packet(const char* prefix, const QByteArray& record)
{
    // The count byte is always 1 here; the CRC-8 runs over the prefix, the count and the record,
    // and goes last, so a packet is record size + 4 bytes.
    QByteArray bytes = QByteArray(prefix) + '\x01' + record;
    // The CRC covers every byte already in the packet, so it has to be computed after prefix,
    // count and record are in place.
    bytes += char(crc8(reinterpret_cast<const quint8*>(bytes.constData()), bytes.size()));
    return bytes;
}

// The extended page of the TARU 2 fixture as it goes out: head, then the two dynamic items.
QByteArray fixtureExtRecord(quint32 numPage, quint32 time, quint32 lastTime)
{
    // Only the page number and the two times vary; the rest is fixed fixture content,
    // 2+4+2+4+1+4+12+4+2+4+2+8+2+12+4 = 67 bytes after the length field. Because the times are
    // parameters, the replaced-time test can reuse the same record.
    return hex("4300" // 67 bytes follow the length field
               "1429") +
           le32(numPage) + hex("0ca2") + le32(time) + hex("05") + le32(lastTime) + le32(55750100) +
           le32(37610100) + le32(150) +
           hex("00004841"
               "5a00"
               "0098bb44") +
           hex("0108"
               "0807060504030201"
               "0210") +
           "CARD00001234" + QByteArray(4, '\0');
}
} // namespace

// Each test gets a fresh settings store, work directory, listening server and main window from
// init, and cleanup drops them, so no test sees another's connection or choices.
class TestWidgetFileReplay : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void replayUnderTheSelectedMask();
    void recordNumbersAndTimeReplaced();
    void taru3Track();
    void fullTaru3RecordLogged();
    void pauseResendsThePoint();
    void serverLossStopsPlayback();

private:
    void connectToServer();
    void selectTaru1Mask(const QString& strBits);
    void selectFullTaru3Mask();
    QStringList logParagraphs() const;
    void play();
    QByteArray received(int nBytes);
    bool playerButtonsEnabled() const
    {
        // WA_ForceDisabled is set only when the frame itself is disabled, so this reads the
        // player's own switch and not a state inherited from a parent.
        return !m_pPlayer->findChild<QFrame*>(QStringLiteral("frame_PlayerBtn"))
                    ->testAttribute(Qt::WA_ForceDisabled);
    }

    std::unique_ptr<TestWorkDir> m_dir;
    std::unique_ptr<WireServer> m_server;
    std::unique_ptr<QOR_TARU_Emulator> m_window;
    // Valid only between init and cleanup, since the window that owns it is destroyed in cleanup.
    Taru_Widget_File* m_pPlayer = nullptr;
};

void TestWidgetFileReplay::init()
{
    // Clears the stored settings first, so a mask, address or speed saved by an earlier run cannot
    // change what the window builds.
    QSettings(QStringLiteral("QOR"), QStringLiteral("QOR_Taru")).clear();
    m_dir.reset(new TestWorkDir);
    m_server.reset(new WireServer);
    QVERIFY(m_server->isListening());
    m_window.reset(new QOR_TARU_Emulator);
    // The player belongs to the window; the test only finds it and never deletes it.
    m_pPlayer = m_window->findChild<Taru_Widget_File*>();
    QVERIFY(m_pPlayer);
}

void TestWidgetFileReplay::cleanup()
{
    // Puts back the default clock that recordNumbersAndTimeReplaced swaps out, before anything
    // else is torn down.
    setTmiClock(TmiClock());
    // The window, and with it the client connection, goes before the server it talks to.
    m_window.reset();
    m_server.reset();
    m_dir.reset();
}

void TestWidgetFileReplay::selectTaru1Mask(const QString& strBits)
{
    auto* dialog = m_window->findChild<QOR_FormSettingsTARU*>();
    dialog->findChild<QComboBox*>(QStringLiteral("comboBox_TaruTypeStruct"))->setCurrentIndex(0);
    m_window->findChild<QOR_FormSetTaru1*>()->setStructString(strBits);
    // The window must report back exactly the mask that was set, or every expected packet below
    // would be wrong.
    QCOMPARE(m_window->getStructString(), strBits);
}

void TestWidgetFileReplay::selectFullTaru3Mask()
{
    auto* dialog = m_window->findChild<QOR_FormSettingsTARU*>();
    dialog->findChild<QComboBox*>(QStringLiteral("comboBox_TaruTypeStruct"))->setCurrentIndex(2);
    m_window->findChild<QOR_FormSetTaru3*>()->setStructString(QString(255, QLatin1Char('1')));
    // Counts the ones rather than comparing the whole string, so this check only needs all 255
    // fields on.
    QCOMPARE(m_window->getStructString().count(QLatin1Char('1')), 255);
}

QStringList TestWidgetFileReplay::logParagraphs() const
{
    QStringList list;
    const QTextDocument* doc = m_window->findChild<Main_Widget_Log*>()
                                   ->findChild<QTextEdit*>(QStringLiteral("textEdit"))
                                   ->document();
    // One entry per text block, so a message with line breaks becomes several entries;
    // fullTaru3RecordLogged depends on that split.
    for (QTextBlock b = doc->begin(); b.isValid(); b = b.next())
        list << b.text();
    return list;
}

void TestWidgetFileReplay::connectToServer()
{
    auto* dock = m_window->findChild<Main_Widget_Start*>();
    dock->setIp(QStringLiteral("127.0.0.1"));
    dock->findChild<QSpinBox*>(QStringLiteral("spinBox_Port"))->setValue(m_server->port());
    // Ping is off so that the byte comparisons later see only the greeting and the player's
    // packets.
    dock->findChild<QCheckBox*>(QStringLiteral("checkBox_Ping"))->setChecked(false);
    m_window->slot_triggered_Menu_StartStop();
    QVERIFY(m_server->waitForPeer());
    // The greeting is kHelloSize (16 + 4 + 15 = 35) bytes; taking them leaves the player's packets
    // at the front of what the server holds.
    QVERIFY(received(kHelloSize).contains("*>S:"));
    QVERIFY(playerButtonsEnabled());
}

QByteArray TestWidgetFileReplay::received(int nBytes)
{
    // QVERIFY returns void on failure, which this function cannot do, so it runs inside a lambda;
    // the failure is still recorded and take returns whatever is there.
    [&] { QVERIFY(m_server->waitForBytes(nBytes)); }();
    // take removes the bytes, so each call reads the packet that follows the previous one.
    return m_server->take(nBytes);
}

void TestWidgetFileReplay::play()
{
    // Fixed interval of 1 s, 32 times faster.
    m_pPlayer->findChild<QRadioButton*>(QStringLiteral("radioButton_SpeedFix"))->setChecked(true);
    m_pPlayer->findChild<QSpinBox*>(QStringLiteral("spinBox_SpeedTimeoutFix"))->setValue(1);
    m_pPlayer->findChild<QSlider*>(QStringLiteral("horizontalSlider_Speed"))->setValue(10);
    m_pPlayer->slot_pressed_BtnPlayer_Play();
}

void TestWidgetFileReplay::replayUnderTheSelectedMask()
{
    // Record number, code and time only: the points carry those fields, not the file's own mask.
    selectTaru1Mask(QStringLiteral("111") + QString(69, QLatin1Char('0')));
    connectToServer();
    QVERIFY(m_pPlayer->openFile(testSourcePath("emulation/tmi_taru2.xml")));
    play();

    // With mask 111 a point carries only number, code and time: 4 + 2 + 4 bytes, so each "~A"
    // packet is 14 bytes.
    const QByteArray first = packet("~A", le32(101) + hex("0700") + le32(1394010450));
    const QByteArray ext = packet("~E", fixtureExtRecord(102, 1394010457, 1394010456));
    const QByteArray last = packet("~A", le32(103) + hex("0800") + le32(1394010460));
    QCOMPARE(received(first.size()).toHex(), first.toHex());
    QCOMPARE(received(ext.size()).toHex(), ext.toHex());
    QCOMPARE(received(last.size()).toHex(), last.toHex());
    // Without repeat, the player stops by itself after the third point.
    QTRY_COMPARE(m_pPlayer->playState(), int(Taru_Widget_File::StateStopped));
    QTest::qWait(50);
    // Nothing more arrives once the track has ended.
    QVERIFY(m_server->received().isEmpty());
}

void TestWidgetFileReplay::recordNumbersAndTimeReplaced()
{
    // Every time the player stamps now comes from this fixed clock.
    setTmiClock([] { return quint32(1700000000); });
    selectTaru1Mask(QStringLiteral("111") + QString(69, QLatin1Char('0')));
    connectToServer();
    QVERIFY(m_pPlayer->openFile(testSourcePath("emulation/tmi_taru2.xml")));
    m_pPlayer->findChild<QCheckBox*>(QStringLiteral("checkBox_ChangeTime"))->setChecked(true);
    m_pPlayer->findChild<QCheckBox*>(QStringLiteral("checkBox_ChangeCode"))->setChecked(true);
    auto* number = m_pPlayer->findChild<QSpinBox*>(QStringLiteral("spinBox_ChangeCodeValue"));
    number->setValue(100);
    play();

    // Numbering starts at the spin box's 100 instead of the file's 101, and every time, lastTime
    // in the extended page included, becomes the clock's 1700000000.
    const QByteArray first = packet("~A", le32(100) + hex("0700") + le32(1700000000));
    const QByteArray ext = packet("~E", fixtureExtRecord(101, 1700000000, 1700000000));
    const QByteArray last = packet("~A", le32(102) + hex("0800") + le32(1700000000));
    QCOMPARE(received(first.size()).toHex(), first.toHex());
    QCOMPARE(received(ext.size()).toHex(), ext.toHex());
    QCOMPARE(received(last.size()).toHex(), last.toHex());
    // The spin box moves past each number it hands out: three points from 100 leave it at 103.
    QCOMPARE(number->value(), 103);
}

void TestWidgetFileReplay::taru3Track()
{
    selectTaru1Mask(QStringLiteral("111") + QString(69, QLatin1Char('0')));
    connectToServer();
    QVERIFY(m_pPlayer->openFile(testSourcePath("emulation/tmi_taru3.xml")));
    // The file itself gives type 3, whatever mask the window has selected.
    QCOMPARE(m_pPlayer->fileType(), 3);
    play();

    const QByteArray first = packet("~A", le32(201) + hex("0900") + le32(1394010450));
    const QByteArray ext =
        packet("~E", hex("4300"
                         "1e29") +
                         le32(202) + hex("0a00") + le32(1394010455) + QByteArray(27, '\0') +
                         hex("0308"
                             "0201000000000000"
                             "0210") +
                         "DRIVER-7" + QByteArray(8, '\0'));
    const QByteArray last = packet("~A", le32(203) + hex("0000") + le32(1394010462));
    QCOMPARE(received(first.size()).toHex(), first.toHex());
    QCOMPARE(received(ext.size()).toHex(), ext.toHex());
    QCOMPARE(received(last.size()).toHex(), last.toHex());
}

// A full-size record goes to the log as it went out: a header with its size, then its bytes, the
// first 16 on a line of their own.
void TestWidgetFileReplay::fullTaru3RecordLogged()
{
    selectFullTaru3Mask();
    connectToServer();
    QVERIFY(m_pPlayer->openFile(testSourcePath("emulation/tmi_taru3.xml")));
    play();
    // Under the full mask the first "~A" packet is 738 bytes; its first 7 are prefix, count and
    // record number 201.
    const QByteArray first = received(738);
    QCOMPARE(first.left(7).toHex(), (QByteArray("~A\x01") + le32(201)).toHex());

    QString bytes;
    for (int i = 0; i < first.size(); ++i)
        bytes += QString::asprintf(i == 16 ? "\n %02x" : " %02x", quint8(first.at(i)));
    const QString header = QStringLiteral(" %1: 738 %2")
                               .arg(QCoreApplication::translate("Main_Widget_Log", "emul_027"),
                                    QCoreApplication::translate("Main_Widget_Log", "const_002"));
    // A log line opens with hours, minutes, seconds and 1 to 3 digits of milliseconds, then the
    // header.
    const QRegularExpression time(QStringLiteral("^\\d\\d:\\d\\d:\\d\\d:\\d{1,3}$"));
    // Written as it was sent, before the server had it.
    const QStringList log = logParagraphs();
    int n = 0;
    // Searches for the header line that has three more entries after it for the two byte lines and
    // the one after them.
    while (n + 3 < log.size() &&
           !(log.at(n).endsWith(header) && time.match(log.at(n).chopped(header.size())).hasMatch()))
        ++n;
    QVERIFY(n + 3 < log.size());
    // Joined with line breaks the three entries must equal the bytes plus "\n ": the first 16
    // bytes, the remaining 722, then an entry holding one space.
    QCOMPARE(log.mid(n + 1, 3).join(QLatin1Char('\n')), bytes + QStringLiteral("\n "));
}

void TestWidgetFileReplay::pauseResendsThePoint()
{
    // Ten pages with only NumPage and Time, so each point's code goes out as 0000 and its time is
    // 1394010450 plus its number.
    QByteArray track = "<TMI model=\"T\" modification=\"6\">\n<countPage>10</countPage>\n";
    for (int i = 1; i <= 10; ++i)
        track += "<Page type=\"176\" ver=\"20\" format=\"1\">\n<NumPage>" + QByteArray::number(i) +
                 "</NumPage>\n<Time>" + QByteArray::number(1394010450 + i) + "</Time>\n</Page>\n";
    QFile file(m_dir->filePath(QStringLiteral("ten.xml")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(track);
    file.close();

    selectTaru1Mask(QStringLiteral("111") + QString(69, QLatin1Char('0')));
    connectToServer();
    QVERIFY(m_pPlayer->openFile(file.fileName()));
    // A long fixed interval: only the presses and the tick below send.
    m_pPlayer->findChild<QRadioButton*>(QStringLiteral("radioButton_SpeedFix"))->setChecked(true);
    // A 60 s interval keeps the timer from sending during the test; point 6 comes only from
    // calling the tick by hand.
    m_pPlayer->findChild<QSpinBox*>(QStringLiteral("spinBox_SpeedTimeoutFix"))->setValue(60);
    // Position 5 starts playback at the fifth page, so the first packet is point 5.
    m_pPlayer->findChild<QSlider*>(QStringLiteral("horizontalSlider_Player"))->setValue(5);

    const auto point = [](quint32 n) { return packet("~A", le32(n) + hex("0000") + le32(1394010450 + n)); };
    m_pPlayer->slot_pressed_BtnPlayer_Play();
    QCOMPARE(received(point(5).size()).toHex(), point(5).toHex());
    m_pPlayer->slot_pressed_BtnPlayer_Play(); // pause
    // The second Play press pauses and the third resumes, and resuming sends the held point 5
    // again before the track moves on.
    m_pPlayer->slot_pressed_BtnPlayer_Play(); // resume: point 5 again
    QCOMPARE(received(point(5).size()).toHex(), point(5).toHex());
    m_pPlayer->slot_timeout_TimerPlay();
    QCOMPARE(received(point(6).size()).toHex(), point(6).toHex());
}

void TestWidgetFileReplay::serverLossStopsPlayback()
{
    selectTaru1Mask(QStringLiteral("111") + QString(69, QLatin1Char('0')));
    connectToServer();
    QVERIFY(m_pPlayer->openFile(testSourcePath("emulation/tmi_taru2.xml")));
    // Slow enough that the track is still playing when the server goes.
    m_pPlayer->findChild<QRadioButton*>(QStringLiteral("radioButton_SpeedFix"))->setChecked(true);
    m_pPlayer->findChild<QSpinBox*>(QStringLiteral("spinBox_SpeedTimeoutFix"))->setValue(60);
    // Next moves from the first point to the second, so the first packet sent is the extended page
    // 102.
    m_pPlayer->slot_pressed_BtnPlayer_Next();
    m_pPlayer->slot_pressed_BtnPlayer_Play();
    const QByteArray ext = packet("~E", fixtureExtRecord(102, 1394010457, 1394010456));
    QCOMPARE(received(ext.size()).toHex(), ext.toHex());
    QCOMPARE(m_pPlayer->playState(), int(Taru_Widget_File::StatePlaying));

    m_server->closePeer();
    QTRY_COMPARE(m_pPlayer->playState(), int(Taru_Widget_File::StateStopped));
    // After the loss the position slider is back at 1, and the buttons are off because there is no
    // connection.
    QCOMPARE(m_pPlayer->findChild<QSlider*>(QStringLiteral("horizontalSlider_Player"))->value(), 1);
    QVERIFY(!playerButtonsEnabled());
}

QTEST_MAIN(TestWidgetFileReplay)
#include "tst_widgetfilereplay.moc"
