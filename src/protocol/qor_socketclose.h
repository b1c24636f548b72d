#pragma once

#include <QObject>
#include <QPointer>
#include <QTcpSocket>

#include <functional>

class QSocketNotifier;
class QTimer;

// Ends one connection in order: what the socket still queues leaves, its sending side is shut, and the
// server's bytes are read and dropped until the server closes, each wait bounded. Only then is the socket
// closed, so that what was sent reaches a server that keeps reading; a close that loses bytes is reported
// with their count. It moves on the socket's own events and deletes itself when done.
class Qor_SocketClose : public QObject
{
    Q_OBJECT

public:
    // Called once, before the socket is closed, when bytes may not have reached the server.
    using CutReport = std::function<void(qint64 nUnsent)>;

    // Takes over the reading of a connected socket; the socket stays its parent's until release(). Each of
    // the two waits (the queue leaving, the server closing) lasts at most nBoundMs.
    Qor_SocketClose(QTcpSocket* pSocket, int nBoundMs, CutReport report, QObject* parent);
    ~Qor_SocketClose() override;

    // The socket becomes this object's and goes with it: the close runs on while a new connection starts.
    void release();

private:
    void watchServer();
    void endWatch();
    void step();
    void onBound();
    void onError();
    void finish(qint64 nUnsent);
    qint64 unacknowledged() const;

    QPointer<QTcpSocket> m_pSocket;
    QTimer* m_pTimerBound;
    // Wakes the close when the server's bytes, its close or an error arrive. It watches a second
    // descriptor of the socket: Qt's own read notifier stays off, and none shares a descriptor with it.
    QSocketNotifier* m_pWatch = nullptr;
    qintptr m_nWatchFd = -1;
    int m_nBoundMs;
    CutReport m_report;
    bool m_bShut = false;       // the sending side is shut
    bool m_bPeerClosed = false; // the server closed its sending side
    bool m_bFailed = false;     // the socket reported an error; its end follows
    qint64 m_nFailedUnsent = 0; // what may have been lost then
    bool m_bDone = false;
};
