// Stop and Start against a server that does not read, and a burst of server commands: Stop ends the
// connection within its bound, the next Start connects, and a burst leaves the event loop running and is
// answered in full, also when the server closes its side right after it or sends all of it before it
// reads; a Stop ends the connection in order; what a reset leaves unsent is counted in the log.
#include "blockingpeer.h"
#include "sendflowharness.h"
#include "wirepackets.h"

#include <algorithm>
#include <atomic>
#include <limits>

class tst_ConnectionFlow : public QObject, public SendFlowHarness
{
    Q_OBJECT

private slots:
    void cleanup() { close(); }

    void stopWithABacklogThenStart_data();
    void stopWithABacklogThenStart();
    void quitWhileClosing_data();
    void quitWhileClosing();
    void burstOfCommands();
    void burstToAServerNotReading();
    void stopDuringABurst();
    void burstThenTheServerCloses_data();
    void burstThenTheServerCloses();
    void commandCutWhileRepliesWait();
    void resetWhileRepliesWait();
    void closeHeldBehindUnreadReplies();
    void burstBeforeTheServerReads();
    void holdReportedWhileTheServerSends_data();
    void holdReportedWhileTheServerSends();
    void stopWhileTheServerReadsSlowly_data();
    void stopWhileTheServerReadsSlowly();
    void stopAsTheServerEnds_data();
    void stopAsTheServerEnds();

private:
    // What a burst asks: state queries only, state queries with a version query now and then, or
    // version queries only.
    enum Queries
    {
        StateOnly,
        Mixed,
        VersionOnly
    };
    // How a server ends the connection once the client has closed its side.
    enum ServerEnd
    {
        ClosesInTurn,     // reads all, then closes
        ResetsLater,      // reads all, then resets a while later
        LeavesReplyUnread // closes with the client's last reply unread: its system answers with a reset
    };
    void buildBacklog();
    bool connectForBurst(bool bServerReads, int nSendBuffer);
    bool startAgainst(BlockingPeer& peer, int nSendBuffer);
    int writtenBytes() const;
    QByteArray burst(int nCommands, QByteArray* pReplies, Queries queries = Mixed) const;
    QByteArray receivedReplies();
    static QByteArray replyOrder(const QByteArray& stream);
};

// The server stops reading and the player fills the queue up to its bound.
void tst_ConnectionFlow::buildBacklog()
{
    QVERIFY(startAndGreet());
    m_server->stopReading();
    clientSocket()->setSocketOption(QAbstractSocket::SendBufferSizeSocketOption, 16 * 1024);
    QVERIFY(m_player->openFile(writeTrack(3, 20)));
    playFastest(true);
    QVERIFY(runUntil([&] { return logCount(notReadingLine()) > 0; }, 15000));
}

// The manual page with full TARU 3 records, connected and greeted, nothing received or written counted
// yet; the server stops reading unless bServerReads, and the client's system send buffer is nSendBuffer
// bytes (0: its default). False when the connection was not made.
bool tst_ConnectionFlow::connectForBurst(bool bServerReads, int nSendBuffer)
{
    openFullTaru3();
    m_window->setWorkPage(0);
    if (!startAndGreet())
        return false;
    m_server->clearReceived();
    if (!bServerReads)
        m_server->stopReading();
    if (nSendBuffer > 0)
        clientSocket()->setSocketOption(QAbstractSocket::SendBufferSizeSocketOption, nSendBuffer);
    m_written.clear();
    return true;
}

// Points the dock at the peer, starts, and once connected gives the client's system send buffer nSendBuffer
// bytes and lets the peer's script go on. False when the connection was not made.
bool tst_ConnectionFlow::startAgainst(BlockingPeer& peer, int nSendBuffer)
{
    m_window->findChild<Main_Widget_Start*>()
        ->findChild<QSpinBox*>(QStringLiteral("spinBox_Port"))
        ->setValue(peer.port());
    startStop();
    if (!runUntil([&] { return clientSocket()->state() == QAbstractSocket::ConnectedState; }, 5000))
        return false;
    clientSocket()->setSocketOption(QAbstractSocket::SendBufferSizeSocketOption, nSendBuffer);
    peer.go();
    return true;
}

// The bytes of every packet written, as the tap saw them.
int tst_ConnectionFlow::writtenBytes() const
{
    int total = 0;
    for (int size : m_written)
        total += size;
    return total;
}

void tst_ConnectionFlow::stopWithABacklogThenStart_data()
{
    QTest::addColumn<bool>("waitForTheEnd");
    QTest::addRow("%s", "start while the old connection drains") << false;
    QTest::addRow("%s", "start once it has ended") << true;
}

void tst_ConnectionFlow::stopWithABacklogThenStart()
{
    QFETCH(bool, waitForTheEnd);
    openFullTaru3();
    buildBacklog();
    QVERIFY(clientSocket()->bytesToWrite() > Qor_SocketTaru::SendQueueLimit);

    startStop();
    QVERIFY(!running());
    QCOMPARE(m_player->playState(), int(Taru_Widget_File::StateStopped));
    if (waitForTheEnd)
    {
        // The queue is given its time to drain, then the connection is cut.
        QTRY_VERIFY_WITH_TIMEOUT(clientSocket()->state() == QAbstractSocket::UnconnectedState,
                                 Qor_SocketTaru::StopFlushMs + 10000);
        QCOMPARE(logCount(cutLine()), 1);
        QVERIFY(!running());
    }

    // The next Start connects at once: the server sees a new connection and its greeting.
    QVERIFY(startAndGreet(2));
    QVERIFY(running());
    QCOMPARE(clientSocket()->state(), QAbstractSocket::ConnectedState);
    // The old connection, cut at its bound, says so once, and stops nothing of the new one.
    QVERIFY(runUntil([&] { return logCount(cutLine()) > 0; }, Qor_SocketTaru::StopFlushMs + 10000));
    QTest::qWait(100);
    QCOMPARE(logCount(cutLine()), 1);
    QVERIFY(running());
    QCOMPARE(clientSocket()->state(), QAbstractSocket::ConnectedState);
}

void tst_ConnectionFlow::quitWhileClosing_data()
{
    QTest::addColumn<bool>("startAgain");
    QTest::addRow("%s", "the stopped connection closing") << false;
    QTest::addRow("%s", "an old connection closing beside a new one") << true;
}

// The window can go while a Stop still closes a connection: the close goes with it, and the server sees
// the end.
void tst_ConnectionFlow::quitWhileClosing()
{
    QFETCH(bool, startAgain);
    openFullTaru3();
    buildBacklog();
    startStop();
    if (startAgain)
        QVERIFY(startAndGreet(2));
    m_window.reset();
    m_server->readAgain();
    QVERIFY(m_server->waitForClose());
}

// nCommands queries of the given kind; pReplies gets the order of the replies' texts ('A' for the state,
// 'V' for the version).
QByteArray tst_ConnectionFlow::burst(int nCommands, QByteArray* pReplies, Queries queries) const
{
    QByteArray commands;
    for (int i = 0; i < nCommands; ++i)
    {
        const bool version = queries == VersionOnly || (queries == Mixed && (i % 7 == 3 || i % 11 == 5));
        commands += wire::packet(version ? "*?V" : "*?A");
        *pReplies += version ? 'V' : 'A';
    }
    return commands;
}

// A burst of commands is answered in full and in order, and a timer keeps ticking while it is handled.
void tst_ConnectionFlow::burstOfCommands()
{
    openFullTaru3();
    m_window->setWorkPage(0);
    QVERIFY(startAndGreet());
    m_server->clearReceived();
    m_written.clear();

    const int count = 3000;
    QByteArray expected;
    const QByteArray commands = burst(count, &expected);
    int ticksDuring = 0;
    QTimer ticker;
    connect(&ticker, &QTimer::timeout, this,
            [&]
            {
                if (!m_written.isEmpty() && m_written.size() < count)
                    ++ticksDuring;
            });
    ticker.start(2);
    m_server->send(commands);
    QVERIFY(runUntil([&] { return m_written.size() >= count; }, 60000));
    QVERIFY2(ticksDuring >= 10, qPrintable(QString::number(ticksDuring)));

    QCOMPARE(receivedReplies(), expected);
}

// The replies a server that stopped reading leaves unread hold the further commands back at the queue's
// bound; once it reads again, every reply comes, in order.
void tst_ConnectionFlow::burstToAServerNotReading()
{
    QVERIFY(connectForBurst(false, 16 * 1024));
    qint64 mostQueued = 0;
    m_onWrite = [&](int) { mostQueued = qMax(mostQueued, clientSocket()->bytesToWrite()); };

    const int count = 8000;
    QByteArray expected;
    m_server->send(burst(count, &expected));
    // The bound or the hold may find the stall first; it is said once, and it is the bound that holds
    // reading.
    auto* client = m_window->findChild<Qor_SocketTaru*>();
    QVERIFY(runUntil([&] { return client->isSendQueueFull() && logCount(notReadingLine()) > 0; }, 30000));
    const int answered = m_written.size();
    runUntil([] { return false; }, Qor_SocketTaru::HoldReportMs + 500);
    QCOMPARE(m_written.size(), answered);
    QVERIFY(answered < count);
    QCOMPARE(logCount(notReadingLine()), 1);

    m_server->readAgain();
    QVERIFY(runUntil([&] { return m_written.size() >= count; }, 60000));
    mostQueued = qMax(mostQueued, clientSocket()->bytesToWrite());
    const int largest = *std::max_element(m_written.cbegin(), m_written.cend());
    QVERIFY2(mostQueued <= Qor_SocketTaru::SendQueueLimit + largest, qPrintable(QString::number(mostQueued)));
    QCOMPARE(receivedReplies(), expected);
    QCOMPARE(logCount(notReadingLine()), 1);
}

// The texts of the header packets the server got, once all that was written has come: 'A' for "*#A",
// 'V' for "*#V".
QByteArray tst_ConnectionFlow::receivedReplies()
{
    const int total = writtenBytes();
    if (!runUntil([&] { return m_server->received().size() >= total; }, 15000))
        return "not all came";
    return replyOrder(m_server->received());
}

// The texts of the header packets in stream, as receivedReplies gives them.
QByteArray tst_ConnectionFlow::replyOrder(const QByteArray& stream)
{
    QByteArray order;
    for (int at = 0; at + 16 <= stream.size();)
    {
        const int size = quint8(stream[at + 12]) | quint8(stream[at + 13]) << 8;
        const QByteArray text = stream.mid(at + 16, 3);
        order += text == "*#A" ? 'A' : text == "*#V" ? 'V' : '?';
        at += 16 + size;
    }
    return order;
}

// Stop pressed while a burst is handled ends the connection there: the rest goes unanswered.
void tst_ConnectionFlow::stopDuringABurst()
{
    openFullTaru3();
    m_window->setWorkPage(0);
    QVERIFY(startAndGreet());
    m_written.clear();

    const int count = 1500;
    QByteArray expected;
    const QByteArray commands = burst(count, &expected);
    QTimer ticker;
    connect(&ticker, &QTimer::timeout, this,
            [&]
            {
                if (m_written.size() >= 20 && running())
                    startStop();
            });
    ticker.start(2);
    m_server->send(commands);
    QVERIFY(runUntil([&] { return !running() && m_server->closed(); }, 60000));
    const int answered = m_written.size();
    QVERIFY2(answered < count, qPrintable(QString::number(answered)));
    QTest::qWait(100);
    QCOMPARE(m_written.size(), answered);
}

void tst_ConnectionFlow::burstThenTheServerCloses_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("queries");
    QTest::addColumn<int>("sendBuffer"); // the client's system send buffer; 0: its default
    QTest::addRow("%s", "state and version queries") << 400 << int(Mixed) << 0;
    QTest::addRow("%s", "version queries beyond the socket's read buffer") << 60000 << int(VersionOnly) << 0;
    // The replies are far more than the system takes at once: most still wait in the socket when the
    // last command has been handled.
    QTest::addRow("%s", "state queries, small send buffer") << 400 << int(StateOnly) << 16 * 1024;
}

// A server that closes its side right after a burst, still reading, gets the reply to every command it
// sent, in order, before the connection ends, and nothing is cut.
void tst_ConnectionFlow::burstThenTheServerCloses()
{
    QFETCH(int, count);
    QFETCH(int, queries);
    QFETCH(int, sendBuffer);
    QVERIFY(connectForBurst(true, sendBuffer));

    QByteArray expected;
    m_server->send(burst(count, &expected, Queries(queries)));
    QVERIFY(m_server->closeSending());
    QVERIFY(runUntil([&] { return !running(); }, 60000));

    QCOMPARE(receivedReplies(), expected);
    QCOMPARE(logCount(cutLine()), 0);
}

// A command cut in two where the client stops reading until its replies have left: the rest of it comes
// after, and it is answered once, in its place.
void tst_ConnectionFlow::commandCutWhileRepliesWait()
{
    QVERIFY(connectForBurst(true, 16 * 1024));

    QByteArray expected;
    const QByteArray commands = burst(400, &expected, StateOnly);
    const QByteArray version = wire::packet("*?V");
    m_server->send(commands + version.left(10));
    QVERIFY(runUntil([&] { return m_written.size() >= 400; }, 30000));
    m_server->send(version.mid(10));
    expected += 'V';
    QVERIFY(m_server->closeSending());
    QVERIFY(runUntil([&] { return !running(); }, 60000));

    QCOMPARE(receivedReplies(), expected);
}

// A server that leaves the replies unread and then resets: the log says how many bytes were not sent.
void tst_ConnectionFlow::resetWhileRepliesWait()
{
    QVERIFY(connectForBurst(false, 16 * 1024));

    QByteArray expected;
    m_server->send(burst(400, &expected, StateOnly));
    // Every command answered: the replies are far more than the system takes, so they wait in the socket.
    QVERIFY(runUntil([&] { return m_written.size() >= 400 && clientSocket()->bytesToWrite() > 0; }, 60000));
    m_server->resetPeer();
    QVERIFY(runUntil([&] { return !running(); }, 60000));

    QCOMPARE(logCount(cutLine()), 1);
    const QString line = m_logLines.filter(cutLine()).first();
    const QString count =
        line.mid(line.indexOf(cutLine()) + cutLine().size()).section(QLatin1Char(' '), 0, 0);
    QVERIFY2(count.toLongLong() > 0, qPrintable(line));
}

// A server that sends a burst, closes its side and reads nothing: its close waits behind the replies, the
// log says once that it is not reading, and once it reads, every reply comes and the connection ends.
void tst_ConnectionFlow::closeHeldBehindUnreadReplies()
{
    QVERIFY(connectForBurst(false, 16 * 1024));

    QByteArray expected;
    m_server->send(burst(400, &expected, StateOnly));
    QVERIFY(m_server->closeSending());
    QVERIFY(runUntil([&] { return logCount(notReadingLine()) > 0; }, Qor_SocketTaru::HoldReportMs + 10000));
    QVERIFY(running());
    QTest::qWait(Qor_SocketTaru::HoldPollMs * 20);
    QCOMPARE(logCount(notReadingLine()), 1);

    m_server->readAgain();
    QVERIFY(runUntil([&] { return !running(); }, 60000));
    QCOMPARE(receivedReplies(), expected);
    QCOMPARE(logCount(cutLine()), 0);
}

// A server that sends a burst larger than both kernel buffers with sends that wait, and reads only after
// it: the client goes on reading and answering while the replies wait, so the server's send ends, and
// every reply comes, in order.
void tst_ConnectionFlow::burstBeforeTheServerReads()
{
    openFullTaru3();
    const int count = 30000;
    QByteArray expected;
    const QByteArray commands = burst(count, &expected, VersionOnly);
    const int replySize = wire::packet("*#V:TARU:01.00.01:25.07.14:RU").size();
    std::atomic<bool> sentAll{false};
    BlockingPeer peer(
        [&](BlockingPeer& p)
        {
            sentAll = p.waitForGo() && p.sendAll(commands);
            if (sentAll)
                p.readUntil(HelloSize + count * replySize);
        });
    QVERIFY(startAgainst(peer, 16 * 1024));
    QVERIFY(runUntil([&] { return peer.done(); }, 90000));
    QVERIFY2(sentAll, "the server's send never ended");

    const QByteArray stream = peer.received();
    QVERIFY(stream.left(HelloSize).contains("*>S:"));
    QCOMPARE(replyOrder(stream.mid(HelloSize)), expected);
    QVERIFY(running());
}

void tst_ConnectionFlow::holdReportedWhileTheServerSends_data()
{
    QTest::addColumn<int>("burstFirst");       // commands sent at once before the rounds
    QTest::addColumn<int>("commandsPerRound"); // commands sent each round
    QTest::addColumn<int>("roundMs");
    QTest::addColumn<int>("readPerRound"); // bytes the server reads a round; 0: it reads nothing
    QTest::addColumn<int>("sendBuffer");   // the client's system send buffer
    QTest::addColumn<int>("lines");        // 2: the server reads once after the first line, then no more
    QTest::addColumn<bool>("untilBound");  // the replies reach the send queue's bound after the first line
    // About 15 KB of replies a second asked for, none read.
    QTest::addRow("%s", "sends on and never reads: said once")
        << 0 << 1 << 50 << 0 << 16 * 1024 << 1 << false;
    QTest::addRow("%s", "reads once between two stalls: said for each")
        << 0 << 1 << 50 << 0 << 16 * 1024 << 2 << false;
    // About 750 KB a second asked for, none read: the bound comes seconds after the hold's line.
    QTest::addRow("%s", "asks on to the send queue's bound: said once")
        << 0 << 5 << 5 << 0 << 16 * 1024 << 1 << true;
    // About 90 KB a second asked for and 40 KB read: replies wait, and leave all the while.
    QTest::addRow("%s", "reads slowly but steadily: never said")
        << 0 << 12 << 100 << 4 * 1024 << 16 * 1024 << 0 << false;
    // The system passes nothing more on until a third of its large buffer is free, seconds at this pace,
    // while the server takes 40 KB a second.
    QTest::addRow("%s", "reads slowly behind a large send buffer: never said")
        << 1500 << 0 << 100 << 4 * 1024 << 256 * 1024 << 0 << false;
    // About 15 KB a second asked for and 10 KB read: the server's system opens its receive window again only
    // once the whole of it is free, every 2.4 s or so, and acknowledges nothing in between; those pauses,
    // once seen, are what a stall is measured against.
    QTest::addRow("%s", "asks faster than it reads a little at a time: never said")
        << 0 << 2 << 100 << 1024 << 16 * 1024 << 0 << false;
}

// A server that goes on sending commands while the replies to the earlier ones wait: the log says it is not
// reading once it has taken none of them for a while, whatever it sends meanwhile, and never while it takes
// them, however slowly. One stall is said once; a new one after the server read again is said again. Its
// commands are read and answered all along.
void tst_ConnectionFlow::holdReportedWhileTheServerSends()
{
    QFETCH(int, burstFirst);
    QFETCH(int, commandsPerRound);
    QFETCH(int, roundMs);
    QFETCH(int, readPerRound);
    QFETCH(int, sendBuffer);
    QFETCH(int, lines);
    QFETCH(bool, untilBound);
    openFullTaru3();
    m_window->setWorkPage(0);
    const QByteArray query = wire::packet("*?A");
    std::atomic<bool> readOnce{false};
    BlockingPeer peer(
        [&](BlockingPeer& p)
        {
            if (!p.waitForGo() || !p.sendAll(query.repeated(burstFirst)))
                return;
            const QByteArray commands = query.repeated(commandsPerRound);
            p.sendInRounds(commands, readPerRound, roundMs, [&] { return readOnce.load(); });
            if (readOnce)
            {
                p.readSome(64 * 1024);
                p.sendInRounds(commands, readPerRound, roundMs);
            }
        });
    QVERIFY(startAgainst(peer, sendBuffer));
    QVERIFY(runUntil([&] { return clientSocket()->bytesToWrite() > 16 * 1024; }, 30000));

    const auto saidWithin = [&](int n) {
        return runUntil([&] { return logCount(notReadingLine()) >= n; },
                        Qor_SocketTaru::HoldReportMs + 15000);
    };
    if (lines == 0)
        runUntil([] { return false; }, 3 * Qor_SocketTaru::HoldReportMs);
    QVERIFY(lines == 0 || saidWithin(1));
    if (lines == 2)
    {
        readOnce = true;
        QVERIFY(saidWithin(2));
    }
    auto* client = m_window->findChild<Qor_SocketTaru*>();
    if (untilBound)
        QVERIFY(runUntil([&] { return client->isSendQueueFull(); }, 30000));
    const int answered = m_written.size();
    const int arrived = peer.received().size();
    runUntil([] { return false; }, Qor_SocketTaru::HoldReportMs + 500);
    QCOMPARE(logCount(notReadingLine()), lines);
    // Past the bound the server's commands wait unread.
    QCOMPARE(m_written.size() > answered, commandsPerRound > 0 && !untilBound);
    QCOMPARE(peer.received().size() > arrived, lines == 0);
    QVERIFY(running());
}

void tst_ConnectionFlow::stopWhileTheServerReadsSlowly_data()
{
    QTest::addColumn<bool>("serverEndsFirst");
    QTest::addRow("%s", "the server closes once it has read all") << false;
    // The close ends at once when the server has acknowledged everything by then; only while
    // acknowledgements are still out does it wait, up to its bound.
    QTest::addRow("%s", "the server ends its sending side first and reads on") << true;
}

// Stop while the server reads slowly and goes on sending commands, with replies still queued: the
// connection ends in order, so every reply the log shows as sent reaches the server, which sees a close,
// not a reset, and nothing is reported cut; also when the server's own close comes first.
void tst_ConnectionFlow::stopWhileTheServerReadsSlowly()
{
    QFETCH(bool, serverEndsFirst);
    openFullTaru3();
    m_window->setWorkPage(0);
    const QByteArray commands = wire::packet("*?A").repeated(12);
    std::atomic<bool> endFirst{false};
    BlockingPeer peer(
        [&](BlockingPeer& p)
        {
            if (!p.waitForGo())
                return;
            // About 40 KB a second read, 90 KB of replies asked for.
            p.sendInRounds(commands, 4 * 1024, 100, [&] { return endFirst.load(); });
            if (endFirst)
            {
                p.closeSending();
                p.readUntil(std::numeric_limits<int>::max());
            }
            if (p.end() == BlockingPeer::End::Closed)
                p.closeConnection();
        });
    QVERIFY(startAgainst(peer, 4 * 1024));
    // The queue has grown past what the system takes: the server's commands go on while it drains.
    QVERIFY(runUntil([&] { return clientSocket()->bytesToWrite() > 16 * 1024; }, 30000));

    startStop();
    endFirst = serverEndsFirst;
    QVERIFY(!running());
    QVERIFY(runUntil([&] { return peer.done(); }, 2 * Qor_SocketTaru::StopFlushMs + 10000));
    QCOMPARE(int(peer.end()), int(BlockingPeer::End::Closed));
    QCOMPARE(peer.received().size(), writtenBytes());
    // The close has ended, and lost nothing.
    QVERIFY(runUntil([&] { return clientSocket()->state() == QAbstractSocket::UnconnectedState; },
                     2 * Qor_SocketTaru::StopFlushMs + 10000));
    QCOMPARE(logCount(cutLine()), 0);
}

void tst_ConnectionFlow::stopAsTheServerEnds_data()
{
    QTest::addColumn<int>("serverEnd");
    QTest::addRow("%s", "the server closes in turn: ended at once") << int(ClosesInTurn);
    QTest::addRow("%s", "the server resets after reading all") << int(ResetsLater);
    QTest::addRow("%s", "the server closes on an unread reply") << int(LeavesReplyUnread);
}

// Stop once the server's command is answered: the close ends as the server ends its side, not at a bound,
// and as every byte, the close included, reached the server's system, nothing is reported cut.
void tst_ConnectionFlow::stopAsTheServerEnds()
{
    QFETCH(int, serverEnd);
    openFullTaru3();
    m_window->setWorkPage(0);
    BlockingPeer peer(
        [&](BlockingPeer& p)
        {
            if (!p.waitForGo() || !p.sendAll(wire::packet("*?V")))
                return;
            if (serverEnd == LeavesReplyUnread)
            {
                // Once its system has acknowledged the client's close: a delayed acknowledgement leaves
                // within 200 ms.
                if (!p.waitForClientClose())
                    return;
                p.pause(500);
                p.closeConnection();
                return;
            }
            p.readUntil(std::numeric_limits<int>::max());
            if (p.end() != BlockingPeer::End::Closed)
                return;
            if (serverEnd == ResetsLater)
            {
                p.pause(Qor_SocketTaru::StopFlushMs / 2);
                p.resetConnection();
            }
            else
                p.closeConnection();
        });
    QVERIFY(startAgainst(peer, 16 * 1024));
    // The greeting and the version reply.
    QVERIFY(runUntil([&] { return m_written.size() >= 2; }, 10000));

    QElapsedTimer clock;
    clock.start();
    startStop();
    QVERIFY(runUntil([&] { return clientSocket()->state() == QAbstractSocket::UnconnectedState; },
                     2 * Qor_SocketTaru::StopFlushMs + 10000));
    const qint64 took = clock.elapsed();
    QVERIFY(runUntil([&] { return peer.done(); }, 10000));
    QVERIFY2(logCount(cutLine()) == 0, qPrintable(m_logLines.filter(cutLine()).join(QLatin1Char('|'))));
    if (serverEnd == LeavesReplyUnread)
        return;
    QCOMPARE(peer.received().size(), writtenBytes());
    if (serverEnd == ClosesInTurn)
        QVERIFY2(took < Qor_SocketTaru::StopFlushMs / 3, qPrintable(QString::number(took)));
}

QTEST_MAIN(tst_ConnectionFlow)
#include "tst_connectionflow.moc"
