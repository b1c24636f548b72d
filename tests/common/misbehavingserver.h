#pragma once

// A server on 127.0.0.1 that misbehaves as servers under test do: it resets the connection, closes it
// mid-stream, or stops reading for a while. Each new connection is read from the start; what it
// received is kept per connection, the latest one's only.

#include <QByteArray>
#include <QHostAddress>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QtTest>

#include <sys/socket.h>

class MisbehavingServer : public QObject
{
public:
    // Kernel buffer of the accepted connections: small, so a server that stops reading makes the
    // client's own queue grow within moments.
    static constexpr int ReceiveBufferSize = 16 * 1024;

    MisbehavingServer()
    {
        m_server.listen(QHostAddress(QStringLiteral("127.0.0.1")), 0);
        // Accepted connections take the listening socket's buffer size.
        const int size = ReceiveBufferSize;
        ::setsockopt(int(m_server.socketDescriptor()), SOL_SOCKET, SO_RCVBUF, &size, sizeof size);
        connect(&m_server, &QTcpServer::newConnection, this,
                [this]
                {
                    while (QTcpSocket* peer = m_server.nextPendingConnection())
                    {
                        ++m_nConnections;
                        m_peer = peer;
                        m_received.clear();
                        m_bClosed = false;
                        connect(peer, &QTcpSocket::readyRead, this,
                                [this, peer]
                                {
                                    if (peer == m_peer && peer->readBufferSize() == 0)
                                        m_received += peer->readAll();
                                });
                        connect(peer, &QTcpSocket::disconnected, this,
                                [this, peer]
                                {
                                    if (peer == m_peer)
                                        m_bClosed = true;
                                });
                    }
                });
    }

    int port() const { return m_server.serverPort(); }
    int connections() const { return m_nConnections; }
    QTcpSocket* peer() const { return m_peer; }
    bool closed() const { return m_bClosed; }
    QByteArray received() const { return m_received; }
    void clearReceived() { m_received.clear(); }

    bool waitForConnections(int n, int ms = 5000)
    {
        return QTest::qWaitFor([&] { return m_nConnections >= n; }, ms);
    }
    bool waitForBytes(int n, int ms = 5000)
    {
        return QTest::qWaitFor([&] { return m_received.size() >= n; }, ms);
    }

    void send(const QByteArray& bytes)
    {
        m_peer->write(bytes);
        m_peer->flush();
    }

    // Takes nothing more from the kernel: its buffer fills and the client's writes stall.
    void stopReading() { m_peer->setReadBufferSize(1); }
    // Takes what waited, and everything after it.
    void readAgain()
    {
        m_peer->setReadBufferSize(0);
        m_received += m_peer->readAll();
    }
    // A reset: the connection is dropped without the closing handshake.
    void reset()
    {
        const linger hard = {1, 0};
        ::setsockopt(int(m_peer->socketDescriptor()), SOL_SOCKET, SO_LINGER, &hard, sizeof hard);
        m_peer->abort();
    }
    // An orderly close in the middle of whatever the client is sending.
    void close() { m_peer->disconnectFromHost(); }

private:
    QTcpServer m_server;
    QPointer<QTcpSocket> m_peer;
    QByteArray m_received;
    bool m_bClosed = false;
    int m_nConnections = 0;
};
