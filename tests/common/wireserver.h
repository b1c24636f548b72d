#pragma once

// A monitoring server on 127.0.0.1 for the tests, on a free port. It keeps the latest connection: what
// it received is that connection's only, read from its start (bytes still arriving on an older one are
// dropped), and closed() speaks of it alone. It can also misbehave as servers under test do: stop
// reading and read again, reset the connection, or close it mid-stream.

#include "wirepackets.h"

#include <QByteArray>
#include <QHostAddress>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QtTest>

#include <sys/socket.h>

class WireServer : public QObject
{
public:
    // The kernel's receive buffer of the accepted connections: its default, or small, so that a server
    // that stops reading makes the client's own queue grow within moments.
    enum class Buffer
    {
        Default,
        Small
    };
    static constexpr int SmallBufferSize = 16 * 1024;

    explicit WireServer(Buffer buffer = Buffer::Default)
    {
        m_server.listen(QHostAddress(QStringLiteral("127.0.0.1")), 0);
        if (buffer == Buffer::Small)
        {
            // Accepted connections take the listening socket's buffer size.
            const int size = SmallBufferSize;
            ::setsockopt(int(m_server.socketDescriptor()), SOL_SOCKET, SO_RCVBUF, &size, sizeof size);
        }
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

    // The accepted sockets go with the listening one, once the members their handlers use are gone, and a
    // socket still connected says so from its destructor: the handlers must not hear it.
    ~WireServer() override
    {
        const QList<QTcpSocket*> peers = m_server.findChildren<QTcpSocket*>();
        for (QTcpSocket* peer : peers)
            peer->disconnect(this);
    }

    bool isListening() const { return m_server.isListening(); }
    int port() const { return m_server.serverPort(); }
    int connections() const { return m_nConnections; }
    bool closed() const { return m_bClosed; }

    bool waitForPeer(int ms = 5000)
    {
        return QTest::qWaitFor([this] { return !m_peer.isNull(); }, ms);
    }
    bool waitForConnections(int n, int ms = 5000)
    {
        return QTest::qWaitFor([&] { return m_nConnections >= n; }, ms);
    }
    // Waits until at least n bytes of this connection are at hand.
    bool waitForBytes(int n, int ms = 5000)
    {
        return QTest::qWaitFor([&] { return m_received.size() >= n; }, ms);
    }
    bool waitForClose(int ms = 5000)
    {
        return QTest::qWaitFor([this] { return m_bClosed; }, ms);
    }

    QByteArray received() const { return m_received; }
    // Takes the first n received bytes off the front.
    QByteArray take(int n)
    {
        const QByteArray head = m_received.left(n);
        m_received.remove(0, n);
        return head;
    }
    void clearReceived() { m_received.clear(); }

    void send(const QByteArray& bytes)
    {
        m_peer->write(bytes);
        m_peer->flush();
    }
    // Everything the client sent up to its answer to a "*?V" probe (the answer itself removed):
    // what a command caused, checked without waiting on a clock.
    QByteArray untilProbe()
    {
        const QByteArray reply = wire::packet("*#V:TARU:01.00.01:25.07.14:RU");
        send(wire::packet("*?V"));
        if (!QTest::qWaitFor([&] { return m_received.contains(reply); }, 5000))
            return QByteArray("no version reply");
        const int nAt = m_received.indexOf(reply);
        const QByteArray before = m_received.left(nAt);
        m_received.remove(0, nAt + reply.size());
        return before;
    }

    // Takes nothing more from the kernel: its buffer fills and the client's writes stall.
    void stopReading() { m_peer->setReadBufferSize(1); }
    // Takes what waited, and everything after it.
    void readAgain()
    {
        m_peer->setReadBufferSize(0);
        m_received += m_peer->readAll();
    }
    // An orderly close, in the middle of whatever the client is sending.
    void closePeer() { m_peer->disconnectFromHost(); }
    // Ends its own sending side once all it sent has left, and goes on reading: the client reads the
    // close right behind the last bytes.
    bool closeSending(int ms = 30000)
    {
        QTcpSocket* peer = m_peer;
        if (!peer || !QTest::qWaitFor([peer] { return peer->bytesToWrite() == 0; }, ms))
            return false;
        return ::shutdown(int(peer->socketDescriptor()), SHUT_WR) == 0;
    }
    // A reset: the connection is dropped without the closing handshake.
    void resetPeer()
    {
        const linger hard = {1, 0};
        ::setsockopt(int(m_peer->socketDescriptor()), SOL_SOCKET, SO_LINGER, &hard, sizeof hard);
        m_peer->abort();
    }

private:
    QTcpServer m_server;
    QPointer<QTcpSocket> m_peer;
    QByteArray m_received;
    bool m_bClosed = false;
    int m_nConnections = 0;
};
