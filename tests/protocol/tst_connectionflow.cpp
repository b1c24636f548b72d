// Stop and Start against a server that does not read, and a burst of server commands: Stop ends the
// connection within its bound, the next Start connects, and a burst leaves the event loop running and is
// answered in full, also when the server closes its side right after it; what a reset leaves unsent is
// counted in the log.
#include "sendflowharness.h"
#include "wirepackets.h"

#include <algorithm>

class tst_ConnectionFlow : public QObject, public SendFlowHarness
{
    Q_OBJECT

private slots:
    void cleanup() { close(); }

    void stopWithABacklogThenStart_data();
    void stopWithABacklogThenStart();
    void burstOfCommands();
    void burstToAServerNotReading();
    void stopDuringABurst();
    void burstThenTheServerCloses_data();
    void burstThenTheServerCloses();
    void commandCutWhileRepliesWait();
    void resetWhileRepliesWait();

private:
    // What a burst asks: state queries only, state queries with a version query now and then, or
    // version queries only.
    enum Queries
    {
        StateOnly,
        Mixed,
        VersionOnly
    };
    void buildBacklog();
    QByteArray burst(int nCommands, QByteArray* pReplies, Queries queries = Mixed) const;
    QByteArray receivedReplies();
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

    // The next Start connects: the server sees a new connection and its greeting.
    QVERIFY(startAndGreet(2));
    QVERIFY(running());
    QCOMPARE(clientSocket()->state(), QAbstractSocket::ConnectedState);
    QCOMPARE(logCount(cutLine()), 1);
    // The end of the old connection stopped nothing of the new one.
    QTest::qWait(100);
    QVERIFY(running());
    QCOMPARE(clientSocket()->state(), QAbstractSocket::ConnectedState);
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
// bound; once it reads again, every reply comes, in order. The whole burst is at hand at the client's first
// read: replies still waiting keep it from reading more.
void tst_ConnectionFlow::burstToAServerNotReading()
{
    openFullTaru3();
    m_window->setWorkPage(0);
    QVERIFY(startAndGreet());
    m_server->clearReceived();
    m_server->stopReading();
    clientSocket()->setSocketOption(QAbstractSocket::SendBufferSizeSocketOption, 16 * 1024);
    clientSocket()->setSocketOption(QAbstractSocket::ReceiveBufferSizeSocketOption, 1024 * 1024);
    m_written.clear();
    qint64 mostQueued = 0;
    m_onWrite = [&](int) { mostQueued = qMax(mostQueued, clientSocket()->bytesToWrite()); };

    const int count = 8000;
    QByteArray expected;
    QVERIFY(m_server->sendWhole(burst(count, &expected)));
    QVERIFY(runUntil([&] { return logCount(notReadingLine()) > 0; }, 30000));
    const int answered = m_written.size();
    QTest::qWait(200);
    QCOMPARE(m_written.size(), answered);
    QVERIFY(answered < count);

    m_server->readAgain();
    QVERIFY(runUntil([&] { return m_written.size() >= count; }, 60000));
    mostQueued = qMax(mostQueued, clientSocket()->bytesToWrite());
    const int largest = *std::max_element(m_written.cbegin(), m_written.cend());
    QVERIFY2(mostQueued <= Qor_SocketTaru::SendQueueLimit + largest, qPrintable(QString::number(mostQueued)));
    QCOMPARE(receivedReplies(), expected);
}

// The texts of the header packets the server got, once all that was written has come: 'A' for "*#A",
// 'V' for "*#V".
QByteArray tst_ConnectionFlow::receivedReplies()
{
    int total = 0;
    for (int size : qAsConst(m_written))
        total += size;
    if (!runUntil([&] { return m_server->received().size() >= total; }, 15000))
        return "not all came";
    const QByteArray stream = m_server->received();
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
    openFullTaru3();
    m_window->setWorkPage(0);
    QVERIFY(startAndGreet());
    m_server->clearReceived();
    if (sendBuffer > 0)
        clientSocket()->setSocketOption(QAbstractSocket::SendBufferSizeSocketOption, sendBuffer);
    m_written.clear();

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
    openFullTaru3();
    m_window->setWorkPage(0);
    QVERIFY(startAndGreet());
    m_server->clearReceived();
    clientSocket()->setSocketOption(QAbstractSocket::SendBufferSizeSocketOption, 16 * 1024);
    m_written.clear();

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
    openFullTaru3();
    m_window->setWorkPage(0);
    QVERIFY(startAndGreet());
    m_server->stopReading();
    clientSocket()->setSocketOption(QAbstractSocket::SendBufferSizeSocketOption, 16 * 1024);
    m_written.clear();

    QByteArray expected;
    m_server->send(burst(400, &expected, StateOnly));
    QVERIFY(runUntil([&] { return !m_written.isEmpty() && clientSocket()->bytesToWrite() > 0; }, 60000));
    m_server->resetPeer();
    QVERIFY(runUntil([&] { return !running(); }, 60000));

    QCOMPARE(logCount(cutLine()), 1);
    const QString line = m_logLines.filter(cutLine()).first();
    const QString count =
        line.mid(line.indexOf(cutLine()) + cutLine().size()).section(QLatin1Char(' '), 0, 0);
    QVERIFY2(count.toLongLong() > 0, qPrintable(line));
}

QTEST_MAIN(tst_ConnectionFlow)
#include "tst_connectionflow.moc"
