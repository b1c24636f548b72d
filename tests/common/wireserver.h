#pragma once

// A one-peer TCP server on 127.0.0.1 for the end-to-end tests.

#include "wirepackets.h"

#include <QByteArray>
#include <QTcpServer>
#include <QTcpSocket>
#include <QtTest>

class WireServer : public QObject
{
public:
    WireServer()
    {
        m_server.listen(QHostAddress::LocalHost, 0);
        connect(&m_server, &QTcpServer::newConnection, this,
                [this]
                {
                    m_pPeer = m_server.nextPendingConnection();
                    connect(m_pPeer, &QTcpSocket::readyRead, this, [this] { m_rx += m_pPeer->readAll(); });
                    connect(m_pPeer, &QTcpSocket::disconnected, this, [this] { m_bClosed = true; });
                });
    }

    quint16 port() const { return m_server.serverPort(); }
    bool waitForPeer()
    {
        return QTest::qWaitFor([this] { return m_pPeer != nullptr; }, 5000);
    }
    bool waitForBytes(int n)
    {
        return QTest::qWaitFor([&] { return m_rx.size() >= n; }, 5000);
    }
    bool waitForClose()
    {
        return QTest::qWaitFor([this] { return m_bClosed; }, 5000);
    }
    bool isClosed() const { return m_bClosed; }

    void send(const QByteArray& bytes)
    {
        m_pPeer->write(bytes);
        m_pPeer->flush();
    }
    QByteArray received() const { return m_rx; }
    QByteArray take(int n)
    {
        const QByteArray head = m_rx.left(n);
        m_rx.remove(0, n);
        return head;
    }
    void clear() { m_rx.clear(); }

    // Everything the client sent up to its answer to a "*?V" probe (the answer itself removed):
    // what a command caused, checked without waiting on a clock.
    QByteArray untilProbe()
    {
        const QByteArray reply = wire::packet("*#V:TARU:01.00.01:25.07.14:RU");
        send(wire::packet("*?V"));
        if (!QTest::qWaitFor([&] { return m_rx.contains(reply); }, 5000))
            return QByteArray("no version reply");
        const int nAt = m_rx.indexOf(reply);
        const QByteArray before = m_rx.left(nAt);
        m_rx.remove(0, nAt + reply.size());
        return before;
    }

private:
    QTcpServer m_server;
    QTcpSocket* m_pPeer = nullptr;
    QByteArray m_rx;
    bool m_bClosed = false;
};
