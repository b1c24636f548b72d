#include "qor_sockettaru.h"

#include "crc8.h"
#include "qor_socketclose.h"
#include "qor_taru_emulator.h"
#include "socketsystem.h"
#include "transportheader.h"

#include <QElapsedTimer>
#include <QTcpSocket>
#include <QTimer>

#include <algorithm>
#include <climits>
#include <cstring>
#include <functional>

namespace
{

int g_nPingSecondMs = 1000;
Qor_SocketTaru::CallTap g_callTap;

const char* const kBadSize = "Bad response: incorrect packet size of the response";
const char* const kBadSizeResponse = "Bad response: incorrect size response";
const char* const kBadArraySize = "Bad response: incorrect size of an array";

const char* const kVersionReply = "*#V:TARU:01.00.01:25.07.14:RU";

quint32 readU32(const quint8* p)
{
    return quint32(p[0]) | (quint32(p[1]) << 8) | (quint32(p[2]) << 16) | (quint32(p[3]) << 24);
}

quint16 readU16(const quint8* p)
{
    return quint16(p[0] | (p[1] << 8));
}

void appendU32(QByteArray& out, quint32 v)
{
    for (int i = 0; i < 4; ++i)
        out.append(char(quint8(v >> (8 * i))));
}

// Codes of the server's commands.
enum Command
{
    CmdNone = 0,
    CmdAnswerS = 1,
    CmdAnswerT = 2,
    CmdAnswerA = 3,
    CmdGY = 4,
    CmdGN = 5,
    CmdG2 = 6,
    CmdOut1Y = 7, // 7 to 14: "*!1Y", "*!1N" ... "*!4N"
    CmdOut4N = 14,
    CmdOn = 15,
    CmdOff = 16,
    CmdAskRecord = 17,
    CmdAskVersion = 18,
    CmdConnectRfu = 19,
    CmdConnectRcs = 20,
    CmdRcsd = 21,
    CmdUpa = 22,
    CmdMileage = 23,
    CmdAnswerTaru = 24
};

// The literal each command begins with; the longest that matches wins.
struct CommandLiteral
{
    const char* text;
    int code;
};

const CommandLiteral kCommands[] = {
    {"*<S", CmdAnswerS},
    {"*<T", CmdAnswerT},
    {"*<A", CmdAnswerA},
    {"*!GY", CmdGY},
    {"*!GN", CmdGN},
    {"*!G2", CmdG2},
    {"*!1Y", 7},
    {"*!1N", 8},
    {"*!2Y", 9},
    {"*!2N", 10},
    {"*!3Y", 11},
    {"*!3N", 12},
    {"*!4Y", 13},
    {"*!4N", CmdOut4N},
    {"*!ON:", CmdOn},
    {"*!OFF:", CmdOff},
    {"*?A", CmdAskRecord},
    {"*?V", CmdAskVersion},
    {"*!CNCT_RFU", CmdConnectRfu},
    {"*!CNCT_RCS", CmdConnectRcs},
    {"*#RCSD", CmdRcsd},
    {"UPA", CmdUpa},
    {"*!MLG:", CmdMileage},
    {"*<TARU", CmdAnswerTaru},
};

constexpr int kHeader = Qor_RxBuffer::HeaderSize;

// Most the socket holds of the server's bytes that the receive path has not taken yet.
constexpr qint64 kSocketReadBuffer = 1024 * 1024;

// The digit after the colon of "*!ON:" / "*!OFF:"; anything else reads 0.
int inputNumber(quint8 c)
{
    return (c >= '0' && c <= '9') ? c - '0' : 0;
}

QString hex(const quint8* data, int n)
{
    return QString::fromLatin1(QByteArray(reinterpret_cast<const char*>(data), n).toHex(' ').toUpper());
}

} // namespace

Qor_SocketTaru::Qor_SocketTaru(QObject* parent) : QObject(parent)
{
    m_pTimerPing = new QTimer(this);
    connect(m_pTimerPing, &QTimer::timeout, this, &Qor_SocketTaru::slot_timeout_Ping);
    m_pTimerReceive = new QTimer(this);
    m_pTimerReceive->setSingleShot(true);
    m_pTimerReceive->setInterval(0);
    connect(m_pTimerReceive, &QTimer::timeout, this, &Qor_SocketTaru::slot_timeout_Receive);
    m_pTimerHold = new QTimer(this);
    m_pTimerHold->setInterval(HoldPollMs);
    connect(m_pTimerHold, &QTimer::timeout, this, &Qor_SocketTaru::slot_timeout_Hold);
    createSocket();
}

void Qor_SocketTaru::createSocket()
{
    m_pTcpSocket = new QTcpSocket(this);
    // The receive path takes the server's bytes a slice at a time: what waits for it stays bounded, and a
    // server that sends faster than its commands are handled is slowed down by TCP itself.
    m_pTcpSocket->setReadBufferSize(kSocketReadBuffer);
    connect(m_pTcpSocket, &QTcpSocket::connected, this, &Qor_SocketTaru::slot_connected);
    connect(m_pTcpSocket, &QTcpSocket::disconnected, this, &Qor_SocketTaru::slot_disconnected);
    connect(m_pTcpSocket, &QTcpSocket::readyRead, this, &Qor_SocketTaru::slot_readyRead);
    connect(m_pTcpSocket, &QAbstractSocket::errorOccurred, this, &Qor_SocketTaru::slot_Error);
    connect(m_pTcpSocket, &QIODevice::bytesWritten, this, &Qor_SocketTaru::slot_bytesWritten);
}

Qor_SocketTaru::~Qor_SocketTaru()
{
    // The socket must not report into a main window that is being torn down, nor into a close of it
    // that goes before it.
    m_pTcpSocket->disconnect(this);
    delete m_pClose;
}

void Qor_SocketTaru::setCallTap(CallTap tap)
{
    g_callTap = std::move(tap);
}

void Qor_SocketTaru::setPingSecondMs(int ms)
{
    g_nPingSecondMs = std::max(1, ms);
}

// ---- configuration and connection ----

void Qor_SocketTaru::setConnectParams(QString strImei, QString strPreamble, unsigned int nIdDc,
                                      unsigned int nIdObj)
{
    m_strImei = strImei;
    m_strPreamble = strPreamble;
    m_nIdDc = nIdDc;
    m_nIdObj = nIdObj;
    m_rxBuf.setPreamble(headerPreamble());
}

void Qor_SocketTaru::setTaruParams(unsigned char protocolVersion, unsigned char structVersion,
                                   const char* pBits, int nLen, int dataSize)
{
    m_nProtocolVer = protocolVersion;
    m_nStructVer = structVersion;
    std::memset(m_aBits, 0, sizeof m_aBits);
    m_nBitsLen = pBits ? std::max(0, std::min(nLen, int(sizeof m_aBits))) : 0;
    if (m_nBitsLen > 0)
        std::memcpy(m_aBits, pBits, size_t(m_nBitsLen));
    m_nDataSize = dataSize;
}

void Qor_SocketTaru::setPing(bool bOn, int nSec)
{
    m_bPing = bOn;
    m_nPingSec = nSec;
    if (isConnected())
        restartPing();
}

void Qor_SocketTaru::connectToServer(QString strIp, int nPort)
{
    // A handler of a received packet never starts a connection: it would wipe the buffer it reads.
    if (m_nReceiveDepth > 0)
        return;
    // Qt connects no socket that is still closing.
    releaseClosingConnection();
    m_pTcpSocket->setReadBufferSize(kSocketReadBuffer);
    m_nQueued = 0;
    m_nReplyMark = 0;
    m_bHeldForReplies = false;
    endHold();
    m_nStallAcked = -1;
    m_nLongestTakePauseMs = 0;
    m_bByteKept = false;
    m_rxBuf.clear();
    m_rxBuf.setPreamble(headerPreamble());
    m_pTcpSocket->connectToHost(strIp, quint16(std::max(0, std::min(nPort, 65535))), QIODevice::ReadWrite,
                                QAbstractSocket::AnyIPProtocol);
}

void Qor_SocketTaru::disconnectFromServer()
{
    // An attempt still under way is dropped: closing it gently would first complete it and say hello.
    const QAbstractSocket::SocketState state = m_pTcpSocket->state();
    if (state == QAbstractSocket::HostLookupState || state == QAbstractSocket::ConnectingState)
    {
        m_pTcpSocket->abort();
        return;
    }
    if (state != QAbstractSocket::ConnectedState || m_pClose)
        return;
    // Nothing more is sent, read or answered on this connection.
    endTraffic();
    m_rxBuf.clear();
    // A plain close would be answered with a reset while the server's bytes wait unread, and the system
    // would throw away the replies it still holds.
    m_pClose = new Qor_SocketClose(
        m_pTcpSocket, StopFlushMs, [this](qint64 nUnsent) { logText(tr("emul_535").arg(nUnsent)); }, this);
}

void Qor_SocketTaru::releaseClosingConnection()
{
    if (m_pClose)
    {
        m_pTcpSocket->disconnect(this);
        m_pClose->release();
        m_pClose = nullptr;
        createSocket();
        slot_disconnected();
        return;
    }
    if (m_pTcpSocket->state() == QAbstractSocket::UnconnectedState)
        return;
    logUnsent();
    m_pTcpSocket->abort();
}

// Once the connection is gone the socket drops what it still queued; the log says how much.
void Qor_SocketTaru::logUnsent() const
{
    if (m_pTcpSocket->bytesToWrite() > 0)
        logText(tr("emul_535").arg(m_pTcpSocket->bytesToWrite()));
}

// The ping, the receive path's holds and the send queue's bound belong to one connection.
void Qor_SocketTaru::endTraffic()
{
    stopPing();
    m_pTimerReceive->stop();
    endHold();
    m_bSendHeld = false;
    m_bReceiveHeld = false;
    m_bHeldForReplies = false;
    m_bByteKept = false;
}

bool Qor_SocketTaru::isConnected() const
{
    return m_bConnected && !m_pClose && m_pTcpSocket->state() == QAbstractSocket::ConnectedState;
}

void Qor_SocketTaru::slot_connected()
{
    m_bConnected = true;
    if (g_callTap)
        g_callTap(QStringLiteral("onConnected"));
    if (g_pMainWindow)
        g_pMainWindow->onConnected();
    sendText(QStringLiteral("*>S:") + m_strImei);
}

void Qor_SocketTaru::slot_disconnected()
{
    m_bConnected = false;
    m_pClose = nullptr;
    endTraffic();
    if (g_callTap)
        g_callTap(QStringLiteral("onDisconnected"));
    if (g_pMainWindow)
        g_pMainWindow->onDisconnected();
}

void Qor_SocketTaru::slot_Error(QAbstractSocket::SocketError err)
{
    Q_UNUSED(err);
    // A connection that is closing in order reports its own losses.
    if (m_pClose)
        return;
    // Errors of a running connection end in the disconnected signal, and the socket then drops its queue:
    // only here can it still be counted. A failed attempt has no disconnected signal.
    if (m_bConnected)
    {
        logUnsent();
        return;
    }
    logText(QStringLiteral("%1\r\n").arg(m_pTcpSocket->errorString()));
    forward(QStringLiteral("stopRunning"), [](QOR_TARU_Emulator* w) { w->stopRunning(); });
}

// ---- ping ----

void Qor_SocketTaru::stopPing()
{
    if (m_pTimerPing->isActive())
        m_pTimerPing->stop();
}

void Qor_SocketTaru::restartPing()
{
    stopPing();
    if (!m_bPing || m_nPingSec <= 0 || !isConnected())
        return;
    const qint64 ms = qint64(m_nPingSec) * g_nPingSecondMs;
    m_pTimerPing->start(int(std::min<qint64>(ms, INT_MAX)));
}

void Qor_SocketTaru::slot_timeout_Ping()
{
    stopPing();
    const quint8 ping = 0x7F;
    if (writeData(&ping, 1))
        logText(QStringLiteral("Ping"));
}

// ---- header packets ----

quint8 Qor_SocketTaru::xorSum(const quint8* data, int n)
{
    return ::xorSum(data, n);
}

QByteArray Qor_SocketTaru::headerPreamble() const
{
    return m_strPreamble.toLatin1().left(4);
}

void Qor_SocketTaru::makeHeader(QString text, quint8* out) const
{
    const QByteArray bytes = text.toLatin1();
    std::memset(out, 0, size_t(kHeader + bytes.size()));
    writeTransportHeader(m_strPreamble, m_nIdDc, m_nIdObj, quint16(bytes.size()),
                         ::xorSum(reinterpret_cast<const quint8*>(bytes.constData()), bytes.size()), out);
}

void Qor_SocketTaru::makeHeaderData(QString text, const quint8* data, int n, quint8* out) const
{
    const QByteArray bytes = text.toLatin1();
    buildHeaderPacket(m_strPreamble, m_nIdDc, m_nIdObj, bytes, data, n, out,
                      kHeader + bytes.size() + std::max(0, n));
}

QString Qor_SocketTaru::headerToString(const quint8* packet, int n) const
{
    if (n < kHeader)
        return QString();
    const TransportHeader h = readTransportHeader(packet);
    return QStringLiteral("%1:\r\nPre = %2; IDobj = %3; IDdc = %4; Size = %5; Csd = %6; Csp = %7 \r\n")
        .arg(tr("emul_478"), QString::fromLatin1(h.Pre, 4), QString::number(h.IdObj), QString::number(h.IdDc),
             QString::number(h.Size), QString::number(h.Csd), QString::number(h.Csp));
}

// ---- write path ----

bool Qor_SocketTaru::writeData(const quint8* data, int n)
{
    stopPing();
    // Nothing goes out, and nothing is logged as sent, without a connection.
    if (!isConnected())
        return false;
    if (g_callTap)
        g_callTap(QStringLiteral("logPacket 1 ") + hex(data, n));
    if (g_pMainWindow)
        g_pMainWindow->logPacket(1, reinterpret_cast<const char*>(data), n);
    m_nQueued += std::max<qint64>(0, m_pTcpSocket->write(reinterpret_cast<const char*>(data), n));
    m_pTcpSocket->flush();
    if (!m_bSendHeld && m_pTcpSocket->bytesToWrite() > SendQueueLimit)
    {
        m_bSendHeld = true;
        reportStall();
    }
    restartPing();
    return true;
}

void Qor_SocketTaru::slot_bytesWritten()
{
    if (m_bSendHeld && m_pTcpSocket->bytesToWrite() <= SendQueueLimit / 2)
    {
        m_bSendHeld = false;
        // Both go on from the event loop, not from inside the socket's signal.
        if (m_bReceiveHeld)
        {
            m_bReceiveHeld = false;
            m_pTimerReceive->start();
        }
        forward(QStringLiteral("onSendQueueDrained"), [](QOR_TARU_Emulator* w) { w->onSendQueueDrained(); });
    }
    // Checked last: the socket reports no bytes written by a write made inside this signal.
    if (m_bHeldForReplies && isConnected())
        limitSocketReads();
}

void Qor_SocketTaru::sendText(const QString& text)
{
    QByteArray packet(kHeader + text.toLatin1().size(), '\0');
    quint8* p = reinterpret_cast<quint8*>(packet.data());
    makeHeader(text, p);
    std::memcpy(p + kHeader, text.toLatin1().constData(), size_t(packet.size() - kHeader));
    if (writeData(p, packet.size()))
        logText(headerToString(p, packet.size()) + text + QStringLiteral("\r\n"));
}

void Qor_SocketTaru::sendTextData(const QString& text, const quint8* data, int n)
{
    n = std::max(0, n);
    QByteArray packet(kHeader + text.toLatin1().size() + n, '\0');
    quint8* p = reinterpret_cast<quint8*>(packet.data());
    makeHeaderData(text, data, n, p);
    if (writeData(p, packet.size()))
        logText(headerToString(p, packet.size()) + text);
}

void Qor_SocketTaru::sendTaruRequest()
{
    QByteArray data;
    data.append(char(0xB0));
    data.append(char(m_nProtocolVer));
    data.append(char(m_nStructVer));
    data.append(char(quint8(m_nDataSize)));
    data.append(reinterpret_cast<const char*>(m_aBits), m_nBitsLen);
    const QString text = QStringLiteral("*>TARU");
    QByteArray packet(kHeader + text.size() + data.size(), '\0');
    quint8* p = reinterpret_cast<quint8*>(packet.data());
    makeHeaderData(text, reinterpret_cast<const quint8*>(data.constData()), data.size(), p);
    if (!writeData(p, packet.size()))
        return;
    const QString bits = g_pMainWindow ? g_pMainWindow->getStructString() : QString();
    logText(
        headerToString(p, packet.size()) + QStringLiteral("*>TARU \r\n") +
        QStringLiteral(
            "protocol = %1  protocol_version = %2  struct_version = %3  data_size = %4  bitfield = %5\r\n")
            .arg(QString::number(0xB0), QString::number(m_nProtocolVer), QString::number(m_nStructVer),
                 QString::number(quint8(m_nDataSize)), bits));
}

void Qor_SocketTaru::sendRaw(const char* prefix, const QByteArray& head, const char* pData, int nLen,
                             const QString& line)
{
    QByteArray packet(prefix, 2);
    packet.append(head);
    if (pData && nLen > 0)
        packet.append(pData, nLen);
    const quint8* p = reinterpret_cast<const quint8*>(packet.constData());
    packet.append(char(crc8(p, packet.size())));
    if (writeData(reinterpret_cast<const quint8*>(packet.constData()), packet.size()))
        logText(line);
}

void Qor_SocketTaru::sendPackTMI(unsigned int nNumPage, const char* pData, int nLen)
{
    m_nLastEventIndex = nNumPage;
    QByteArray head;
    appendU32(head, nNumPage);
    sendRaw("~T", head, pData, nLen,
            QStringLiteral("%1  eventindex = %2").arg(QStringLiteral("~T")).arg(nNumPage));
}

void Qor_SocketTaru::sendPackExtTMI(unsigned int nNumPage, const char* pData, int nLen)
{
    m_nLastEventIndex = nNumPage;
    QByteArray head;
    appendU32(head, nNumPage);
    sendRaw("~X", head, pData, nLen,
            QStringLiteral("%1  eventindex = %2").arg(QStringLiteral("~X")).arg(nNumPage));
}

void Qor_SocketTaru::sendPackCurTMI(const char* pData, int nLen)
{
    sendRaw("~C", QByteArray(), pData, nLen, QStringLiteral("~C"));
}

void Qor_SocketTaru::sendPackArrTMI(int nCount, const char* pData, int nLen)
{
    m_nLastArrayCount = nCount;
    sendRaw("~A", QByteArray(1, char(quint8(nCount))), pData, nLen,
            QStringLiteral("%1  Size = %2").arg(QStringLiteral("~A")).arg(nCount));
}

void Qor_SocketTaru::sendPackArrExtTMI(int nCount, const char* pData, int nLen)
{
    m_nLastArrayCount = nCount;
    sendRaw("~E", QByteArray(1, char(quint8(nCount))), pData, nLen,
            QStringLiteral("%1  Size = %2").arg(QStringLiteral("~E")).arg(nCount));
}

void Qor_SocketTaru::sendHeaderCurTMI(const char* pData, int nLen)
{
    sendTextData(QStringLiteral("*@C"), reinterpret_cast<const quint8*>(pData), pData ? nLen : 0);
}

void Qor_SocketTaru::sendHeaderAnswerTMI(const char* pData, int nLen)
{
    sendTextData(QStringLiteral("*#A"), reinterpret_cast<const quint8*>(pData), pData ? nLen : 0);
}

// ---- receive path ----

void Qor_SocketTaru::slot_readyRead()
{
    receiveSlice();
}

void Qor_SocketTaru::slot_timeout_Receive()
{
    receiveSlice();
}

void Qor_SocketTaru::slot_timeout_Hold()
{
    // A slice under way, or the send queue's bound, holds the reading now; the hold's clock runs on until
    // the replies have left.
    if (!m_bHeldForReplies || !isConnected())
    {
        m_pTimerHold->stop();
        return;
    }
    reportLastingHold();
    limitSocketReads();
}

// The socket's bytes are handled a slice at a time, so a burst of commands leaves the window painting and
// Stop working; what is left is taken up again from the event loop, in order. Past the send queue's bound
// the server's further commands wait: their replies would only pile up.
void Qor_SocketTaru::receiveSlice()
{
    // Once the connection is ending, nothing more of it is handled.
    if (!isConnected())
    {
        m_rxBuf.clear();
        return;
    }
    m_bHeldForReplies = false;
    if (m_bSendHeld)
    {
        m_bReceiveHeld = true;
        holdSocketReads();
        return;
    }
    QElapsedTimer slice;
    slice.start();
    const bool paused = receive([this](char* out, int max) { return readSocket(out, max); }, true,
                                [&] { return !m_bSendHeld && !slice.hasExpired(ReceiveSliceMs); });
    if (!isConnected())
        return;
    if (paused)
    {
        holdSocketReads();
        if (m_bSendHeld)
            m_bReceiveHeld = true;
        else
            m_pTimerReceive->start();
        return;
    }
    limitSocketReads();
}

// The socket's next bytes, past the one that holdSocketReads put back.
int Qor_SocketTaru::readSocket(char* out, int max)
{
    if (m_bByteKept)
    {
        m_bByteKept = false;
        m_pTcpSocket->getChar(nullptr);
    }
    const qint64 got = m_pTcpSocket->read(out, max);
    if (got <= 0)
        return 0;
    m_cLastRead = out[got - 1];
    return int(got);
}

// The socket takes from the system until its buffer holds nBytes. Set anew even when unchanged: the socket
// looks at its buffer again only when the size changes.
void Qor_SocketTaru::setReadLimit(qint64 nBytes)
{
    if (m_pTcpSocket->readBufferSize() == nBytes)
        m_pTcpSocket->setReadBufferSize(nBytes + 1);
    m_pTcpSocket->setReadBufferSize(nBytes);
}

// The socket reads nothing more from the system while its buffer is as full as its read buffer size
// allows. With nothing left to hold, the last byte taken goes back into the buffer: it was handled, and
// the next read skips it.
void Qor_SocketTaru::holdSocketReads()
{
    qint64 held = m_pTcpSocket->bytesAvailable();
    if (held == 0)
    {
        m_pTcpSocket->ungetChar(m_cLastRead);
        m_bByteKept = true;
        held = 1;
    }
    setReadLimit(std::min(held, kSocketReadBuffer));
}

// Qt drops what it still queues once it reads the server's close, so while replies wait the socket reads
// only the bytes the system counts for it: they all come before a close. Commands are read and answered
// meanwhile; with nothing counted, reading waits and the system is asked again shortly.
void Qor_SocketTaru::limitSocketReads()
{
    m_bHeldForReplies = repliesWaiting();
    if (!m_bHeldForReplies)
    {
        endHold();
        m_pTcpSocket->setReadBufferSize(kSocketReadBuffer);
        return;
    }
    if (!m_pTimerHold->isActive())
        m_pTimerHold->start();
    if (!m_holdClock.isValid())
    {
        m_holdClock.start();
        m_nHoldAcked = acknowledged();
    }
    const qint64 counted = socketsystem::readable(m_pTcpSocket->socketDescriptor());
    if (counted > 0)
        setReadLimit(m_pTcpSocket->bytesAvailable() + std::min(counted, kSocketReadBuffer));
    else
        holdSocketReads();
}

// The replies have left, or the connection ended: a later hold is a new one.
void Qor_SocketTaru::endHold()
{
    m_pTimerHold->stop();
    m_holdClock.invalidate();
}

// A hold in which the server takes none of the bytes for a while is reported. Only the server's
// acknowledgements restart its clock: what it sends meanwhile is read and answered, but says nothing of
// its reading, and the system passes replies on only once much of its buffer is free. A server that reads
// a little at a time behind a small receive window acknowledges nothing until the whole window is free
// again, so its pauses are measured: it is said to stop reading only after twice the longest of them. A
// pause counts for at most HoldReportMs, so a stall the server came back from delays the next line little.
void Qor_SocketTaru::reportLastingHold()
{
    const qint64 acked = acknowledged();
    if (acked > m_nHoldAcked)
    {
        m_nLongestTakePauseMs =
            std::max(m_nLongestTakePauseMs, std::min<qint64>(m_holdClock.elapsed(), HoldReportMs));
        m_nHoldAcked = acked;
        m_holdClock.start();
        return;
    }
    if (m_holdClock.hasExpired(std::max<qint64>(HoldReportMs, 2 * m_nLongestTakePauseMs)))
        reportStall();
}

// The log says once that the server is not reading, whether the hold or the send queue's bound finds the
// stall first; once the server has taken bytes since, a new stall is said again.
void Qor_SocketTaru::reportStall()
{
    const qint64 acked = acknowledged();
    if (acked == m_nStallAcked)
        return;
    m_nStallAcked = acked;
    logText(tr("emul_536").arg(m_pTcpSocket->bytesToWrite()));
}

// Bytes of this connection that the socket has passed on to the system.
qint64 Qor_SocketTaru::passedOn() const
{
    return m_nQueued - m_pTcpSocket->bytesToWrite();
}

// Bytes of this connection that the server's system has acknowledged.
qint64 Qor_SocketTaru::acknowledged() const
{
    return passedOn() - socketsystem::unacknowledged(m_pTcpSocket->socketDescriptor());
}

// Replies to the server's commands that the socket has not yet passed on to the system.
bool Qor_SocketTaru::repliesWaiting() const
{
    return passedOn() < m_nReplyMark;
}

void Qor_SocketTaru::receiveBytes(const char* data, int n)
{
    int offset = 0;
    receive(
        [&](char* out, int max)
        {
            const int take = std::max(0, std::min(max, n - offset));
            if (take > 0)
                std::memcpy(out, data + offset, size_t(take));
            offset += take;
            return take;
        },
        isConnected(), GoOn());
}

template <typename ReadFn> bool Qor_SocketTaru::receive(ReadFn read, bool wasConnected, const GoOn& goOn)
{
    stopPing();
    ++m_nReceiveDepth;
    char chunk[Qor_RxBuffer::MaxRead];
    bool paused = false;
    for (;;)
    {
        // Packets a paused run left in the buffer come before anything read now.
        const PassEnd end = processBuffer(wasConnected, goOn);
        if (end != PassDrained)
        {
            paused = end == PassPaused;
            break;
        }
        if (m_rxBuf.room() == 0)
        {
            // Full and nothing frames: let go of what can never become a packet, so reading goes on.
            const int dropped = m_rxBuf.dropUnframeable();
            logText(QStringLiteral("Bad response: %1 bytes that form no packet were dropped").arg(dropped));
        }
        const int got = read(chunk, std::min(m_rxBuf.room(), Qor_RxBuffer::MaxRead));
        if (got == 0)
            break;
        m_rxBuf.append(chunk, got);
    }
    --m_nReceiveDepth;
    restartPing();
    return paused;
}

Qor_SocketTaru::PassEnd Qor_SocketTaru::processBuffer(bool wasConnected, const GoOn& goOn)
{
    Qor_RxBuffer::Frame frame;
    while (m_rxBuf.checkPacket(&frame))
    {
        if (goOn && !goOn())
            return PassPaused;
        // A copy: the handlers may send, and the buffer moves on.
        const QByteArray packet(reinterpret_cast<const char*>(m_rxBuf.data() + frame.pos), frame.len);
        const quint8* p = reinterpret_cast<const quint8*>(packet.constData());
        m_rxBuf.drop(frame.pos + frame.len);
        const qint64 queued = m_nQueued;
        if (frame.error)
            logFrameError(p, frame);
        else if (frame.kind == Qor_RxBuffer::KindHeader)
            onHeaderPacket(p, frame.len);
        else
            onAnswerTmi(p, frame.len);
        if (m_nQueued != queued)
            m_nReplyMark = m_nQueued;
        // A handler may have ended the connection: what is left belongs to it.
        if (wasConnected && !isConnected())
        {
            m_rxBuf.clear();
            return PassEnded;
        }
    }
    return PassDrained;
}

void Qor_SocketTaru::logFrameError(const quint8* packet, const Qor_RxBuffer::Frame& frame)
{
    if (frame.kind == Qor_RxBuffer::KindAnswer)
    {
        const QString name = QStringLiteral("~") + QChar(char(packet[1]));
        logText(QStringLiteral("%1 (%2 %3) %4: %5  %6: %7")
                    .arg(tr("emul_471"), tr("emul_468"), name, tr("emul_028"),
                         QString::number(frame.received), tr("emul_472"), QString::number(frame.computed)));
    }
    else
        logText(QStringLiteral("%1 %2: %3 %4: %5")
                    .arg(tr("emul_475"), tr("emul_028"), QString::number(frame.received), tr("emul_472"),
                         QString::number(frame.computed)));
}

// ---- answers ----

void Qor_SocketTaru::logPacket(const quint8* data, int n) const
{
    if (g_callTap)
        g_callTap(QStringLiteral("logPacket 0 ") + hex(data, n));
    if (g_pMainWindow)
        g_pMainWindow->logPacket(0, reinterpret_cast<const char*>(data), n);
}

void Qor_SocketTaru::logText(const QString& text) const
{
    if (g_callTap)
        g_callTap(QStringLiteral("logText ") + text);
    if (g_pMainWindow)
        g_pMainWindow->logText(text);
}

void Qor_SocketTaru::forward(const QString& call, const std::function<void(QOR_TARU_Emulator*)>& fn) const
{
    if (g_callTap)
        g_callTap(call);
    if (g_pMainWindow)
        fn(g_pMainWindow);
}

void Qor_SocketTaru::onAnswerTmi(const quint8* answer, int n)
{
    if (n == 1)
    {
        logPacket(answer, 1);
        logText(QStringLiteral("%1\r\n").arg(tr("emul_477")));
        return;
    }
    if (n < 3 || answer[0] != '~')
    {
        logText(tr("emul_476"));
        return;
    }
    const quint8 crc = answer[n - 1];
    switch (answer[1])
    {
    case 'C':
        logPacket(answer, n);
        logText(QStringLiteral("~C \r\ncrc8 = %1\r\n").arg(crc));
        forward(QStringLiteral("confirmCurTMI"), [](QOR_TARU_Emulator* w) { w->confirmCurTMI(); });
        return;
    case 'T':
    case 'X':
    {
        const quint32 index = readU32(answer + 2);
        if (index != m_nLastEventIndex)
        {
            logText(QString::fromLatin1(kBadSize));
            return;
        }
        const bool ext = answer[1] == 'X';
        logPacket(answer, n);
        logText(QStringLiteral("%1 \r\neventindex = %2  crc8 = %3\r\n")
                    .arg(ext ? QStringLiteral("~X") : QStringLiteral("~T"))
                    .arg(index)
                    .arg(crc));
        if (ext)
            forward(QStringLiteral("confirmNumPageExt %1").arg(int(index)),
                    [index](QOR_TARU_Emulator* w) { w->confirmNumPageExt(int(index)); });
        else
            forward(QStringLiteral("confirmNumPage %1").arg(int(index)),
                    [index](QOR_TARU_Emulator* w) { w->confirmNumPage(int(index)); });
        return;
    }
    case 'A':
    case 'E':
    {
        const quint8 count = answer[2];
        if (int(count) != m_nLastArrayCount)
        {
            logText(QString::fromLatin1(kBadArraySize));
            return;
        }
        logPacket(answer, n);
        logText(QStringLiteral("%1\r\nsize = %2  crc8 = %3\r\n")
                    .arg(answer[1] == 'E' ? QStringLiteral("~E") : QStringLiteral("~A"))
                    .arg(count)
                    .arg(crc));
        forward(QStringLiteral("addNumPage %1").arg(count),
                [count](QOR_TARU_Emulator* w) { w->addNumPage(count); });
        return;
    }
    default:
        logText(tr("emul_476"));
        return;
    }
}

// ---- header packets from the server ----

int Qor_SocketTaru::parseCommand(const QString& command)
{
    int best = CmdNone;
    int bestLen = 0;
    for (const CommandLiteral& c : kCommands)
    {
        const int len = int(std::strlen(c.text));
        if (len > bestLen && command.startsWith(QLatin1String(c.text)))
        {
            best = c.code;
            bestLen = len;
        }
    }
    return best;
}

void Qor_SocketTaru::logCommand(const quint8* packet, int n, const QString& line) const
{
    logText(headerToString(packet, n) + line);
}

void Qor_SocketTaru::onHeaderPacket(const quint8* packet, int n)
{
    logPacket(packet, n);
    const int payload = n - kHeader;
    int textLen = 0;
    while (textLen < std::min(payload, 10) && packet[kHeader + textLen] != 0)
        ++textLen;
    const QString command = QString::fromLatin1(reinterpret_cast<const char*>(packet + kHeader), textLen);
    const QString cmdLine = QStringLiteral("---=   %1  ").arg(tr("emul_468"));
    const int code = parseCommand(command);

    if (code >= CmdOut1Y && code <= CmdOut4N)
    {
        const int output = (code - CmdOut1Y) / 2 + 1;
        const bool on = (code - CmdOut1Y) % 2 == 0;
        logCommand(packet, n, cmdLine + command.left(4) + QStringLiteral(" \r\n"));
        forward(QStringLiteral("setStateOut %1 %2").arg(output).arg(on),
                [output, on](QOR_TARU_Emulator* w) { w->setStateOut(output, on); });
        return;
    }
    switch (code)
    {
    case CmdAnswerS:
        if (n != 19)
        {
            logText(QString::fromLatin1(kBadSize));
            return;
        }
        logCommand(packet, n, QStringLiteral("*<S \r\n"));
        logText(QStringLiteral("Handshake GOOD \r\n"));
        sendTaruRequest();
        return;
    case CmdAnswerTaru:
        onAnswerTaru(packet, n);
        return;
    case CmdAnswerT:
        onAnswerT(packet, n);
        return;
    case CmdAnswerA:
        onAnswerA(packet, n);
        return;
    case CmdOn:
        onCmdOn(packet, n);
        return;
    case CmdOff:
        onCmdOff(packet, n);
        return;
    case CmdAskRecord:
        logCommand(packet, n, cmdLine + QStringLiteral("*?A\r\n"));
        forward(QStringLiteral("sendCurTMI"), [](QOR_TARU_Emulator* w) { w->sendCurTMI(); });
        return;
    case CmdAskVersion:
        logCommand(packet, n, cmdLine + QStringLiteral("*?V\r\n"));
        sendText(QString::fromLatin1(kVersionReply));
        return;
    case CmdConnectRcs:
        onCmdConnectRcs(packet, n);
        return;
    case CmdConnectRfu:
        onCmdConnectRfu(packet, n);
        return;
    case CmdRcsd:
        onCmdRcsd(packet, n);
        return;
    case CmdUpa:
        onCmdUpa(packet, n);
        return;
    case CmdMileage:
        onCmdMileage(packet, n);
        return;
    default: // the three "*!G" commands and anything unknown
        logText(QStringLiteral("---%1---").arg(tr("emul_476")));
        return;
    }
}

void Qor_SocketTaru::onAnswerT(const quint8* packet, int n)
{
    if (n != 23 || readU32(packet + kHeader + 3) != m_nLastEventIndex)
    {
        logText(QString::fromLatin1(kBadSize));
        return;
    }
    logText(QStringLiteral("T>>%1\r\n").arg(m_nLastEventIndex));
}

void Qor_SocketTaru::onAnswerA(const quint8* packet, int n)
{
    if (n != 20)
    {
        logText(QString::fromLatin1(kBadSizeResponse));
        return;
    }
    const int count = packet[kHeader + 3];
    if (count != m_nLastArrayCount)
    {
        logText(QString::fromLatin1(kBadArraySize));
        return;
    }
    logText(QStringLiteral("A>>%1\r\n").arg(count));
}

void Qor_SocketTaru::onAnswerTaru(const quint8* packet, int n)
{
    if (n != 25)
    {
        logText(QString::fromLatin1(kBadSize));
        return;
    }
    const quint8* p = packet + kHeader;
    logCommand(packet, n,
               QStringLiteral("*<TARU\r\n") +
                   QStringLiteral("Protocol = %1; ProtocolVer = %2; StructVer = %3 \r\n")
                       .arg(p[6])
                       .arg(p[7])
                       .arg(p[8]));
    logText(QStringLiteral("Handshake TARU GOOD \r\n"));
}

// A command shorter than what its handler reads is not handled.
bool Qor_SocketTaru::checkLength(int n, int needed) const
{
    if (n >= needed)
        return true;
    logText(QString::fromLatin1(kBadSize));
    return false;
}

void Qor_SocketTaru::onCmdOn(const quint8* packet, int n)
{
    if (!checkLength(n, kHeader + 6))
        return;
    const int input = inputNumber(packet[kHeader + 5]);
    logCommand(packet, n, QStringLiteral("---=   %1  *!ON %2\r\n").arg(tr("emul_468")).arg(input));
    forward(QStringLiteral("setStateIn %1 1").arg(input),
            [input](QOR_TARU_Emulator* w) { w->setStateIn(input, true); });
}

void Qor_SocketTaru::onCmdOff(const quint8* packet, int n)
{
    if (!checkLength(n, kHeader + 7))
        return;
    const int input = inputNumber(packet[kHeader + 6]);
    logCommand(packet, n, QStringLiteral("---=   %1  *!OFF %2\r\n").arg(tr("emul_468")).arg(input));
    forward(QStringLiteral("setStateIn %1 0").arg(input),
            [input](QOR_TARU_Emulator* w) { w->setStateIn(input, false); });
}

void Qor_SocketTaru::onCmdConnectRcs(const quint8* packet, int n)
{
    logCommand(packet, n, QStringLiteral("---=   %1  *!CNCT_RCS\r\n").arg(tr("emul_468")));
    const bool stop = n != 26;
    forward(QStringLiteral("sendEventRcs %1").arg(stop),
            [stop](QOR_TARU_Emulator* w) { w->sendEventRcs(stop); });
    if (stop)
        return;
    QByteArray data(4, '\0');
    data.append(m_strImei.toLatin1());
    sendTextData(QStringLiteral("*!RCSD"), reinterpret_cast<const quint8*>(data.constData()), data.size());
}

void Qor_SocketTaru::onCmdConnectRfu(const quint8* packet, int n)
{
    logCommand(packet, n, QStringLiteral("---=   %1  *!CNCT_RFU\r\n").arg(tr("emul_468")));
    const bool stop = n != 26;
    forward(QStringLiteral("sendEventRfu %1").arg(stop),
            [stop](QOR_TARU_Emulator* w) { w->sendEventRfu(stop); });
    if (stop)
        return;
    const quint8 tail[2] = {0x7B, 0x00};
    sendTextData(QStringLiteral("UPRI%1:K-4817:99.99.99:").arg(m_strImei), tail, 2);
}

void Qor_SocketTaru::onCmdRcsd(const quint8* packet, int n)
{
    if (!checkLength(n, kHeader + 7))
        return;
    const int result = packet[kHeader + 6];
    logCommand(packet, n, QStringLiteral("---=   %1  *#RCSD\r\n rez = %2").arg(tr("emul_468")).arg(result));
    if (result == 0)
        return;
    // The server ends the session: the explicit stop, which acts only while running and never starts one.
    forward(QStringLiteral("stopRunning"), [](QOR_TARU_Emulator* w) { w->stopRunning(); });
    if (isConnected())
        disconnectFromServer();
}

void Qor_SocketTaru::onCmdUpa(const quint8* packet, int n)
{
    if (!checkLength(n, kHeader + 8))
        return;
    const quint8* p = packet + kHeader;
    logCommand(packet, n,
               QStringLiteral("---=   %1  UPA\r\n cop = %2 blocknum = %3 length = %4")
                   .arg(tr("emul_468"))
                   .arg(p[3])
                   .arg(readU16(p + 4))
                   .arg(readU16(p + 6)));
}

void Qor_SocketTaru::onCmdMileage(const quint8* packet, int n)
{
    if (!checkLength(n, kHeader + 10))
        return;
    const quint32 raw = readU32(packet + kHeader + 6);
    float mileage = 0;
    std::memcpy(&mileage, &raw, sizeof mileage);
    logCommand(packet, n, QStringLiteral("---=   %1  *!MLG:\r\n").arg(tr("emul_468")));
    const QString strMileage = QString::number(double(mileage), 'g', 9);
    forward(QStringLiteral("setMileage %1").arg(strMileage),
            [mileage](QOR_TARU_Emulator* w) { w->setMileage(mileage); });
}
