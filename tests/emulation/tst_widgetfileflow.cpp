// The track player against a server that resets, closes mid-stream or stops reading: a lost connection
// stops it for good, and a server that does not read holds it instead of letting the queue grow.
#include "crc8.h"
#include "sendflowharness.h"
#include "wirepackets.h"

#include <QScopeGuard>

class TestWidgetFileFlow : public QObject, public SendFlowHarness
{
    Q_OBJECT

private slots:
    void cleanup() { close(); }

    void lostConnectionStopsThePlayer_data();
    void lostConnectionStopsThePlayer();
    void serverNotReadingHoldsThePlayer();
};

namespace
{
// How the server goes: between two of the client's writes, or while one is under way, so that the write
// itself finds the connection gone.
enum Loss
{
    ResetBetweenWrites,
    ResetDuringWrite,
    CloseDuringWrite
};
} // namespace

void TestWidgetFileFlow::lostConnectionStopsThePlayer_data()
{
    QTest::addColumn<int>("layout");
    QTest::addColumn<int>("points");
    QTest::addColumn<bool>("repeat");
    QTest::addColumn<int>("loss");
    const struct
    {
        int loss;
        const char* name;
    } losses[] = {{ResetBetweenWrites, "reset between writes"},
                  {ResetDuringWrite, "reset during a write"},
                  {CloseDuringWrite, "close during a write"}};
    // A short repeated track wraps many times before the server goes; a long one is still on its way; a
    // repeated single point restarts itself through the timer.
    for (int layout : {2, 3})
    {
        for (bool repeat : {false, true})
            for (const auto& loss : losses)
                QTest::addRow("TARU %d, repeat %s, %s", layout, repeat ? "on" : "off", loss.name)
                    << layout << (repeat ? 20 : 20000) << repeat << loss.loss;
        QTest::addRow("TARU %d, one point repeated, reset during a write", layout)
            << layout << 1 << true << int(ResetDuringWrite);
    }
}

// Whichever write or read finds the connection gone, the player is stopped, stays so, and sends nothing
// on the next connection until Play.
void TestWidgetFileFlow::lostConnectionStopsThePlayer()
{
    QFETCH(int, layout);
    QFETCH(int, points);
    QFETCH(bool, repeat);
    QFETCH(int, loss);
    open(layout - 1);
    QVERIFY(startAndGreet());
    QVERIFY(m_player->openFile(writeTrack(layout, points)));
    m_written.clear();
    playFastest(repeat);
    QVERIFY(runUntil([&] { return m_written.size() >= (points == 1 ? 3 : 1000); }, 10000));
    QCOMPARE(m_player->playState(), int(Taru_Widget_File::StatePlaying));
    // Lives as long as the tap that reads it, which sees the writes of the next connection too.
    bool armed = false;
    // The tap captures locals: it goes with them, however the function ends.
    const auto clearTap = qScopeGuard([this] { m_onWrite = nullptr; });
    if (loss == ResetBetweenWrites)
        m_server->resetPeer();
    else
    {
        // The tap runs just before the client's write: the server goes, and that write finds it gone.
        armed = true;
        m_onWrite = [&](int)
        {
            if (!armed)
                return;
            armed = false;
            if (loss == ResetDuringWrite)
                m_server->resetPeer();
            else
                m_server->closePeer();
        };
        QVERIFY(runUntil([&] { return !armed; }, 5000));
    }

    QTRY_VERIFY(!running());
    QCOMPARE(m_player->playState(), int(Taru_Widget_File::StateStopped));
    // Nothing moves on afterwards.
    for (int i = 0; i < 30; ++i)
    {
        QTest::qWait(10);
        QCOMPARE(m_player->playState(), int(Taru_Widget_File::StateStopped));
        QCOMPARE(position()->value(), 1);
    }

    // The next connection carries the greeting and the answer to a probe, nothing of the track.
    QVERIFY(startAndGreet(2));
    const QByteArray version = wire::packet("*#V:TARU:01.00.01:25.07.14:RU");
    m_server->send(wire::packet("*?V"));
    QVERIFY(m_server->waitForBytes(HelloSize + version.size()));
    QTest::qWait(50);
    QCOMPARE(m_server->received().mid(HelloSize).toHex(), version.toHex());
    QCOMPARE(m_player->playState(), int(Taru_Widget_File::StateStopped));
}

// Against a server that stops reading, the bytes waiting to be written stop at the bound plus the one
// record that crossed it, the player holds its next point, and the log says so once; once the server reads
// again it gets every record in order.
void TestWidgetFileFlow::serverNotReadingHoldsThePlayer()
{
    openFullTaru3();
    QVERIFY(startAndGreet());
    m_server->clearReceived();
    m_server->stopReading();
    clientSocket()->setSocketOption(QAbstractSocket::SendBufferSizeSocketOption, 16 * 1024);
    qint64 mostQueued = 0;
    const auto clearTap = qScopeGuard([this] { m_onWrite = nullptr; });
    m_onWrite = [&](int) { mostQueued = qMax(mostQueued, clientSocket()->bytesToWrite()); };

    QVERIFY(m_player->openFile(writeTrack(3, 20)));
    m_written.clear();
    playFastest(true);
    QVERIFY(runUntil([&] { return logCount(notReadingLine()) > 0; }, 15000));
    mostQueued = qMax(mostQueued, clientSocket()->bytesToWrite());

    // Held: the next point waits, the player still plays.
    const int held = nextNumber()->value();
    QTest::qWait(300);
    QCOMPARE(nextNumber()->value(), held);
    QCOMPARE(m_player->playState(), int(Taru_Widget_File::StatePlaying));
    QCOMPARE(logCount(notReadingLine()), 1);

    m_server->readAgain();
    QVERIFY(runUntil([&] { return nextNumber()->value() > held + 1000; }, 15000));
    m_player->slot_pressed_BtnPlayer_Stop();
    const int sent = nextNumber()->value() - 1;
    QCOMPARE(m_written.size(), sent);
    const int size = m_written.first();
    QCOMPARE(m_written.count(size), sent);
    QVERIFY2(mostQueued > Qor_SocketTaru::SendQueueLimit, "the queue never reached its bound");
    QVERIFY2(mostQueued <= Qor_SocketTaru::SendQueueLimit + size, qPrintable(QString::number(mostQueued)));

    QVERIFY(runUntil([&] { return m_server->received().size() >= sent * size; }, 15000));
    const QByteArray stream = m_server->received();
    QCOMPARE(stream.size(), sent * size);
    for (int i = 0; i < sent; ++i)
    {
        const QByteArray packet = stream.mid(i * size, size);
        const auto* p = reinterpret_cast<const quint8*>(packet.constData());
        QVERIFY2(packet.startsWith("~A\x01") && crc8(p, size - 1) == p[size - 1],
                 qPrintable(QString::number(i)));
        const quint32 number = quint32(p[3]) | quint32(p[4]) << 8 | quint32(p[5]) << 16 | quint32(p[6]) << 24;
        QCOMPARE(number, quint32(i + 1));
    }
}

QTEST_MAIN(TestWidgetFileFlow)
#include "tst_widgetfileflow.moc"
