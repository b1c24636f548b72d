#include "qor_socketclose.h"

#include "socketsystem.h"

#include <QSocketNotifier>
#include <QTimer>

Qor_SocketClose::Qor_SocketClose(QTcpSocket* pSocket, int nBoundMs, CutReport report, QObject* parent)
    : QObject(parent), m_pSocket(pSocket), m_nBoundMs(nBoundMs), m_report(std::move(report))
{
    // What the server sent is not handled any more. Qt reads nothing further: a close it read would drop
    // the queue, so the server's bytes are taken from the system here.
    m_pSocket->readAll();
    m_pSocket->ungetChar(0);
    m_pSocket->setReadBufferSize(1);
    connect(m_pSocket, &QIODevice::bytesWritten, this, &Qor_SocketClose::step);
    connect(m_pSocket, &QAbstractSocket::errorOccurred, this, &Qor_SocketClose::onError);
    connect(m_pSocket, &QAbstractSocket::disconnected, this, [this] { finish(m_nFailedUnsent); });
    m_pTimerBound = new QTimer(this);
    m_pTimerBound->setSingleShot(true);
    connect(m_pTimerBound, &QTimer::timeout, this, &Qor_SocketClose::onBound);
    m_pTimerBound->start(m_nBoundMs);
    watchServer();
    // With nothing queued and nothing coming, no event would start it; it runs once the caller is done.
    QMetaObject::invokeMethod(this, &Qor_SocketClose::step, Qt::QueuedConnection);
}

Qor_SocketClose::~Qor_SocketClose()
{
    endWatch();
    // A socket torn down with this object must not report into it.
    if (m_pSocket)
        m_pSocket->disconnect(this);
}

void Qor_SocketClose::release()
{
    m_pSocket->setParent(this);
}

// Without a second descriptor the close still moves on what the socket writes, and on its bounds.
void Qor_SocketClose::watchServer()
{
    m_nWatchFd = socketsystem::duplicate(m_pSocket->socketDescriptor());
    if (m_nWatchFd < 0)
        return;
    m_pWatch = new QSocketNotifier(m_nWatchFd, QSocketNotifier::Read, this);
    connect(m_pWatch, &QSocketNotifier::activated, this, &Qor_SocketClose::step);
}

// The notifier goes before its descriptor, and the descriptor before the socket's own: the connection
// ends only when both are closed.
void Qor_SocketClose::endWatch()
{
    delete m_pWatch;
    m_pWatch = nullptr;
    socketsystem::closeDuplicate(m_nWatchFd);
    m_nWatchFd = -1;
}

void Qor_SocketClose::step()
{
    if (m_bDone)
        return;
    const qintptr fd = m_pSocket->socketDescriptor();
    const socketsystem::DropEnd end = socketsystem::dropReadable(fd);
    if (end == socketsystem::DropEnd::Reset)
    {
        finish(m_pSocket->bytesToWrite() + unacknowledged());
        return;
    }
    if (end == socketsystem::DropEnd::Closed && !m_bPeerClosed)
    {
        m_bPeerClosed = true;
        // A closed side stays readable: the watch would wake the close without pause.
        endWatch();
    }
    if (!m_bShut)
    {
        if (m_pSocket->bytesToWrite() > 0)
            return;
        if (!socketsystem::shutSending(fd))
        {
            finish(unacknowledged());
            return;
        }
        m_bShut = true;
        m_pTimerBound->start(m_nBoundMs);
    }
    // The server has read up to the close and closed in turn: nothing is left in flight. Its close carries
    // its acknowledgement of everything; had it closed before reading all, the last acknowledgements wake
    // nothing, and the bound looks at what is left.
    if (m_bPeerClosed && unacknowledged() == 0)
        finish(0);
}

void Qor_SocketClose::onBound()
{
    finish(m_pSocket->bytesToWrite() + unacknowledged());
}

// Qt drops its queue and ends the connection right after this signal: what is lost is counted now and
// reported when the end comes.
void Qor_SocketClose::onError()
{
    if (m_bFailed)
        return;
    m_bFailed = true;
    m_nFailedUnsent = m_pSocket->bytesToWrite() + unacknowledged();
}

// Data bytes sent that the server has not acknowledged (the close itself, once sent, is one more).
qint64 Qor_SocketClose::unacknowledged() const
{
    const qint64 n = socketsystem::unacknowledged(m_pSocket->socketDescriptor());
    return m_bShut && n > 0 ? n - 1 : n;
}

// The cut is reported only when bytes may have been lost: a reset or an error after the server has
// acknowledged everything loses nothing.
void Qor_SocketClose::finish(qint64 nUnsent)
{
    if (m_bDone)
        return;
    m_bDone = true;
    m_pTimerBound->stop();
    endWatch();
    m_pSocket->disconnect(this);
    if (nUnsent > 0 && m_report)
        m_report(nUnsent);
    if (m_pSocket->state() != QAbstractSocket::UnconnectedState)
    {
        // Unread bytes would turn the close into a reset.
        socketsystem::dropReadable(m_pSocket->socketDescriptor());
        m_pSocket->abort();
    }
    deleteLater();
}
