// Stop and Start against a server that does not read, and a burst of server commands: Stop ends the
// connection within its bound, the next Start connects, and a burst leaves the event loop running and is
// answered in full, also when the server closes its side right after it.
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

private:
    void buildBacklog();
    QByteArray burst(int nCommands, QByteArray* pReplies, bool bStateQueries = true) const;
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

// nCommands state queries with a version query now and then (only version queries without
// bStateQueries); pReplies gets the order of the replies' texts ('A' for the state, 'V' for the version).
QByteArray tst_ConnectionFlow::burst(int nCommands, QByteArray* pReplies, bool bStateQueries) const
{
    QByteArray commands;
    for (int i = 0; i < nCommands; ++i)
    {
        const bool version = !bStateQueries || i % 7 == 3 || i % 11 == 5;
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
    openFullTaru3();
    m_window->setWorkPage(0);
    QVERIFY(startAndGreet());
    m_server->clearReceived();
    m_server->stopReading();
    clientSocket()->setSocketOption(QAbstractSocket::SendBufferSizeSocketOption, 16 * 1024);
    m_written.clear();
    qint64 mostQueued = 0;
    m_onWrite = [&](int) { mostQueued = qMax(mostQueued, clientSocket()->bytesToWrite()); };

    const int count = 8000;
    QByteArray expected;
    m_server->send(burst(count, &expected));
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
    QTest::addColumn<bool>("stateQueries");
    QTest::addRow("%s", "state and version queries") << 400 << true;
    QTest::addRow("%s", "version queries beyond the socket's read buffer") << 60000 << false;
}

// A server that closes its side right after a burst, still reading, gets the reply to every command it
// sent, in order, before the connection ends.
void tst_ConnectionFlow::burstThenTheServerCloses()
{
    QFETCH(int, count);
    QFETCH(bool, stateQueries);
    openFullTaru3();
    m_window->setWorkPage(0);
    QVERIFY(startAndGreet());
    m_server->clearReceived();
    m_written.clear();

    QByteArray expected;
    m_server->send(burst(count, &expected, stateQueries));
    QVERIFY(m_server->closeSending());
    QVERIFY(runUntil([&] { return !running(); }, 60000));

    QCOMPARE(receivedReplies(), expected);
}

QTEST_MAIN(tst_ConnectionFlow)
#include "tst_connectionflow.moc"
