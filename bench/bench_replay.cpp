// Replay at the fastest pace with the main window, its track page and its log shown, against a bare
// QTimer + QTcpSocket sender writing packets of the same size to the same local server, in the same
// run: full TARU 3 records under a structure with every field, and small records of two fields.
#include "main_widget_start.h"
#include "qor_formsettaru3.h"
#include "qor_formsettingstaru.h"
#include "qor_taru_emulator.h"
#include "taru_widget_file.h"
#include "testsupport.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDockWidget>
#include <QElapsedTimer>
#include <QFile>
#include <QRadioButton>
#include <QSlider>
#include <QSpinBox>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <QtTest>

namespace
{
// Every track holds this many points, and player() rejects a track whose point count differs.
constexpr int kPoints = 100000;
// Each side sends for 3 s per round, and the best of the three rounds is kept for each side.
constexpr int kRunMs = 3000;
constexpr int kRounds = 3;
// The player may be at most this many times slower than the bare sender.
constexpr double kMaxSlowdown = 25.0;
// The structure string has one '1' per field, used both in each page's format attribute and in the
// structure set on the form.
constexpr int kTaru3Fields = 255;

// Every point at the same recorded time: the real interval between them is 0 ms.
QByteArray sameTimeTrack(bool bTaru3)
{
    const QByteArray count = QByteArray::number(kPoints);
    // The TARU 3 track gives its point count in an INTERVAL element, the other track in countPage.
    QByteArray text = bTaru3
                          ? "<TMI model=\"TARU-3\" modification=\"7\">\n<INTERVAL count=\"" + count + "\"/>\n"
                          : "<TMI model=\"T\" modification=\"6\">\n<countPage>" + count + "</countPage>\n";
    const QByteArray page =
        bTaru3 ? "<Page type=\"176\" ver=\"30\" format=\"" + QByteArray(kTaru3Fields, '1') + "\">\n"
               : QByteArray("<Page type=\"176\" ver=\"20\" format=\"11\">\n");
    const QByteArray fields =
        bTaru3
            ? QByteArray(
                  "<Code>9</Code>\n<Time>1394010450</Time>\n<Speed>33.5</Speed>\n<FfsFuel>123456</FfsFuel>\n"
                  "<RefrTemp3>-250</RefrTemp3>\n</Page>\n")
            : QByteArray("<Code>7</Code>\n<Time>1394010450</Time>\n<Latitude>55750000</Latitude>\n</Page>\n");
    // Pages differ only in NumPage, counted from 1; Time is the same on every page.
    for (int i = 0; i < kPoints; ++i)
        text += page + "<NumPage>" + QByteArray::number(i + 1) + "</NumPage>\n" + fields;
    return text;
}

QString trackName(bool bTaru3)
{
    return bTaru3 ? QStringLiteral("Data/taru3.xml") : QStringLiteral("Data/taru2.xml");
}
} // namespace

// The local server reads and drops every byte, adding the byte counts to m_nReceived, from which
// player() derives bytes per record. The bare sender's packet size is then taken from that.
class BenchReplay : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void replayAgainstBareSender_data();
    void replayAgainstBareSender();
    void cleanupTestCase();

private:
    // Records per second of each.
    double bareSender(int nPacketSize);
    double player(bool bTaru3, qint64* pBytesPerRecord);

    std::unique_ptr<TestWorkDir> m_dir;
    QTcpServer m_server;
    // This total keeps growing across both sides and all rounds, so player() uses only the
    // difference over its own run.
    qint64 m_nReceived = 0;
};

void BenchReplay::initTestCase()
{
    m_dir.reset(new TestWorkDir);
    // Port 0 lets the system choose a free port, which both senders read back through
    // serverPort().
    QVERIFY(m_server.listen(QHostAddress(QStringLiteral("127.0.0.1")), 0));
    // The server reads and drops everything, as a server that keeps up would.
    connect(&m_server, &QTcpServer::newConnection, this,
            [this]
            {
                while (QTcpSocket* peer = m_server.nextPendingConnection())
                    connect(peer, &QTcpSocket::readyRead, this,
                            [this, peer] { m_nReceived += peer->readAll().size(); });
            });
    // Both tracks are written once into the work directory, before any data row runs.
    for (const bool taru3 : {true, false})
    {
        QFile file(m_dir->filePath(trackName(taru3)));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(sameTimeTrack(taru3));
    }
}

void BenchReplay::cleanupTestCase()
{
    m_dir.reset();
}

// A 0 ms timer fires whenever the event loop is idle, writing one packet per tick. The rate is
// sent * 1000 / elapsed ms, so 30000 packets in 3000 ms give 10000 per second. A failed connection
// returns 0, which the caller's QVERIFY rejects.
double BenchReplay::bareSender(int nPacketSize)
{
    QTcpSocket socket;
    socket.connectToHost(QHostAddress(QStringLiteral("127.0.0.1")), m_server.serverPort());
    if (!socket.waitForConnected(5000))
        return 0;
    const QByteArray packet(nPacketSize, '\x5a');
    qint64 sent = 0;
    QTimer timer;
    connect(&timer, &QTimer::timeout, &socket,
            [&]
            {
                socket.write(packet);
                ++sent;
            });
    QElapsedTimer elapsed;
    elapsed.start();
    timer.start(0);
    // Spinning processEvents lets the timer, the socket and the server's reads all run in this one
    // thread.
    while (elapsed.elapsed() < kRunMs)
        QCoreApplication::processEvents();
    timer.stop();
    return sent * 1000.0 / double(elapsed.elapsed());
}

double BenchReplay::player(bool bTaru3, qint64* pBytesPerRecord)
{
    // Each call builds a fresh window, so every round starts from a new connection and a reopened
    // track.
    QOR_TARU_Emulator window;
    window.resize(1200, 900);
    window.show();
    if (!QTest::qWaitForWindowExposed(&window))
        return 0;
    // The log is shown and takes every packet.
    auto* log = window.findChild<QDockWidget*>(QStringLiteral("dockWidget_Log"));
    if (!log || !log->isVisible())
        return 0;
    if (bTaru3)
    {
        // For TARU 3 the structure type combo is set to index 2 and every field enabled, and the
        // call gives up unless the window then reports all 255 fields.
        window.findChild<QOR_FormSettingsTARU*>()
            ->findChild<QComboBox*>(QStringLiteral("comboBox_TaruTypeStruct"))
            ->setCurrentIndex(2);
        window.findChild<QOR_FormSetTaru3*>()->setStructString(QString(kTaru3Fields, QLatin1Char('1')));
        if (window.getStructString().count(QLatin1Char('1')) != kTaru3Fields)
            return 0;
    }
    auto* player = window.findChild<Taru_Widget_File*>();
    auto* dock = window.findChild<Main_Widget_Start*>();
    dock->setIp(QStringLiteral("127.0.0.1"));
    dock->findChild<QSpinBox*>(QStringLiteral("spinBox_Port"))->setValue(m_server.serverPort());
    dock->findChild<QCheckBox*>(QStringLiteral("checkBox_Ping"))->setChecked(false);
    // The track page in front, as while a user plays a track.
    dock->findChild<QRadioButton*>(QStringLiteral("radioButton_File"))->setChecked(true);
    if (!player->isVisible() || !player->openFile(m_dir->filePath(trackName(bTaru3))) ||
        player->pointCount() != kPoints)
        return 0;
    // Starts the connection, then waits up to 5 s for the player's button frame to become enabled,
    // plus 200 ms.
    window.slot_triggered_Menu_StartStop();
    QElapsedTimer wait;
    wait.start();
    while (!player->findChild<QFrame*>(QStringLiteral("frame_PlayerBtn"))->isEnabled() &&
           wait.elapsed() < 5000)
        QCoreApplication::processEvents();
    QTest::qWait(200);

    // Real intervals of 0 ms, played 32 times faster: the fastest pace there is.
    player->findChild<QSlider*>(QStringLiteral("horizontalSlider_Speed"))->setValue(10);
    auto* slider = player->findChild<QSlider*>(QStringLiteral("horizontalSlider_Player"));
    const qint64 receivedBefore = m_nReceived;
    QElapsedTimer elapsed;
    elapsed.start();
    player->slot_pressed_BtnPlayer_Play();
    // Ends after 3 s, or earlier once playback leaves the playing state at the end of the track.
    while (elapsed.elapsed() < kRunMs && player->playState() == Taru_Widget_File::StatePlaying)
        QCoreApplication::processEvents();
    // The position slider's value is taken as the count of records sent.
    const int sent = slider->value();
    const qint64 ms = elapsed.elapsed();
    player->slot_pressed_BtnPlayer_Stop();
    QTest::qWait(200);
    *pBytesPerRecord = sent > 0 ? qRound64(double(m_nReceived - receivedBefore) / sent) : 0;
    window.slot_triggered_Menu_StartStop();
    return sent * 1000.0 / double(ms);
}

void BenchReplay::replayAgainstBareSender_data()
{
    QTest::addColumn<bool>("taru3");
    QTest::addColumn<int>("recordBytes");
    // Expected bytes per record, compared exactly with what the server received; the bare sender
    // then writes packets of this size.
    QTest::addRow("full TARU 3 records") << true << 738;
    QTest::addRow("two-field records") << false << 33;
}

void BenchReplay::replayAgainstBareSender()
{
    QFETCH(bool, taru3);
    QFETCH(int, recordBytes);
    double bestPlayer = 0;
    double bestBare = 0;
    // Player and bare sender alternate within each round, so a busy machine slows both, and the
    // best rate of each is kept.
    for (int round = 0; round < kRounds; ++round)
    {
        qint64 bytesPerRecord = 0;
        const double played = player(taru3, &bytesPerRecord);
        QVERIFY(played > 0);
        QCOMPARE(bytesPerRecord, qint64(recordBytes));
        const double bare = bareSender(int(bytesPerRecord));
        QVERIFY(bare > 0);
        bestPlayer = qMax(bestPlayer, played);
        bestBare = qMax(bestBare, bare);
        qInfo("round %d: player %.0f records/s (%lld bytes each), bare sender %.0f packets/s", round + 1,
              played, bytesPerRecord, bare);
    }
    // A player at 4000 records/s against a bare sender at 80000 gives 0.05, printed as 1/20, which
    // meets the bound of 1/25.
    const double ratio = bestPlayer / bestBare;
    qInfo("RATIO player / bare sender, %s (%d bytes): 1/%.1f (at least 1/%.0f): %s", QTest::currentDataTag(),
          recordBytes, 1.0 / ratio, kMaxSlowdown, ratio >= 1.0 / kMaxSlowdown ? "met" : "NOT MET");
}

QTEST_MAIN(BenchReplay)
#include "bench_replay.moc"
