/*
 * Test-side TCP endpoint. The constructor listens on a loopback port picked by the OS. For each
 * incoming connection it makes that socket the current peer, appends everything it reads to one
 * buffer and flags its disconnect. Tests read port(), wait with waitForPeer or waitForBytes,
 * consume the buffer with take or received, and answer through send. send and closePeer
 * dereference the peer, so waitForPeer has to succeed first.
 */
#pragma once

// A monitoring server on 127.0.0.1 for the protocol tests: takes one connection, keeps what it receives.

#include <QByteArray>
#include <QHostAddress>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QtTest>

class TestServer : public QObject
{
public:
    TestServer()
    {
        m_server.listen(QHostAddress(QStringLiteral("127.0.0.1")), 0);
        connect(&m_server, &QTcpServer::newConnection, this,
                [this]
                {
                    ++m_nConnections;
                    // A later connection replaces the earlier peer, while connections() still
                    // counts both.
                    m_peer = m_server.nextPendingConnection();
                    connect(m_peer, &QTcpSocket::readyRead, this,
                            [this] { m_received += m_peer->readAll(); });
                    connect(m_peer, &QTcpSocket::disconnected, this, [this] { m_closed = true; });
                });
    }

    int port() const { return m_server.serverPort(); }
    bool connected() const { return m_peer && !m_closed; }
    bool closed() const { return m_closed; }
    int connections() const { return m_nConnections; }

    // Waits until at least n bytes have arrived in all.
    bool waitForBytes(int n, int ms = 5000)
    {
        // qWaitFor runs the event loop, and that is what delivers readyRead and lets m_received
        // grow during the wait.
        return QTest::qWaitFor([&] { return m_received.size() >= n; }, ms);
    }
    bool waitForPeer(int ms = 5000)
    {
        return QTest::qWaitFor([&] { return !m_peer.isNull(); }, ms);
    }

    // Takes the first n received bytes off the front.
    QByteArray take(int n)
    {
        const QByteArray head = m_received.left(n);
        m_received.remove(0, n);
        return head;
    }
    QByteArray received() const { return m_received; }
    void clearReceived() { m_received.clear(); }

    void send(const QByteArray& bytes)
    {
        m_peer->write(bytes);
        m_peer->flush();
    }
    void closePeer() { m_peer->disconnectFromHost(); }

private:
    QTcpServer m_server;
    QPointer<QTcpSocket> m_peer;
    QByteArray m_received;
    // Set by the first disconnect and not cleared afterwards, so a peer that connects later still
    // reads as closed.
    bool m_closed = false;
    int m_nConnections = 0;
};
