#pragma once

#include "qor_rxbuffer.h"

#include <QAbstractSocket>
#include <QByteArray>
#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>

class QOR_TARU_Emulator;
class Qor_SocketClose;
class QTcpSocket;
class QTimer;

// The terminal's side of the one TCP connection: handshake, telemetry packets, answers, commands, ping.
class Qor_SocketTaru : public QObject
{
    Q_OBJECT

public:
    // Bytes that may wait to be written to the server; above them the senders hold back until the
    // server has taken half of them.
    static constexpr qint64 SendQueueLimit = 4 * 1024 * 1024;
    // How long a Stop lets what is queued drain before the connection is cut, and then how long it waits
    // for the server to close in turn.
    static constexpr int StopFlushMs = 3000;
    // Longest run of the receive path before the event loop gets its turn.
    static constexpr int ReceiveSliceMs = 10;
    // While replies wait and the system holds nothing more to read, how often it is asked again.
    static constexpr int HoldPollMs = 10;
    // A hold in which the server takes none of the bytes for this long is reported in the log.
    static constexpr int HoldReportMs = 2000;

    explicit Qor_SocketTaru(QObject* parent = nullptr);
    ~Qor_SocketTaru() override;

    // Configuration, set by the main window before every connection.
    void setConnectParams(QString strImei, QString strPreamble, unsigned int nIdDc, unsigned int nIdObj);
    void setTaruParams(unsigned char protocolVersion, unsigned char structVersion, const char* pBits,
                       int nLen, int dataSize);
    void setPing(bool bOn, int nSec);

    void connectToServer(QString strIp, int nPort);
    // Ends the connection in order (see Qor_SocketClose); the end is reported once the server has closed,
    // or a bound has passed.
    void disconnectFromServer();
    // A connection that a Stop left closing goes on closing by itself, and its end is reported now: the
    // next one does not wait for it. Anything else still open is cut.
    void releaseClosingConnection();
    bool isConnected() const;
    // True from the write that took the queue above SendQueueLimit until the server has read it down.
    bool isSendQueueFull() const { return m_bSendHeld; }

    // Header packets.
    static quint8 xorSum(const quint8* data, int n);
    void makeHeader(QString text, quint8* out) const;
    void makeHeaderData(QString text, const quint8* data, int n, quint8* out) const;
    QString headerToString(const quint8* packet, int n) const;

    // Telemetry packets and the "*" packets of the value editors.
    void sendPackTMI(unsigned int nNumPage, const char* pData, int nLen);
    void sendPackExtTMI(unsigned int nNumPage, const char* pData, int nLen);
    void sendPackCurTMI(const char* pData, int nLen);
    void sendPackArrTMI(int nCount, const char* pData, int nLen);
    void sendPackArrExtTMI(int nCount, const char* pData, int nLen);
    void sendHeaderCurTMI(const char* pData, int nLen);
    void sendHeaderAnswerTMI(const char* pData, int nLen);

    // Runs received bytes through the receive path as if they came from the socket.
    void receiveBytes(const char* data, int n);

    static int parseCommand(const QString& command);

    // Test hooks: the length of the ping's second in milliseconds (1000 in the program), and a
    // tap that sees every call into the main window as text ("confirmNumPage 7", "logText ...").
    static void setPingSecondMs(int ms);
    using CallTap = std::function<void(const QString&)>;
    static void setCallTap(CallTap tap);

public slots:
    void slot_connected();
    void slot_disconnected();
    void slot_readyRead();
    void slot_Error(QAbstractSocket::SocketError err);
    void slot_timeout_Ping();
    void slot_bytesWritten();
    void slot_timeout_Receive();
    void slot_timeout_Hold();

private:
    void createSocket();
    void endTraffic();
    bool writeData(const quint8* data, int n);
    void sendText(const QString& text);
    void sendTextData(const QString& text, const quint8* data, int n);
    void sendTaruRequest();
    void sendRaw(const char* prefix, const QByteArray& head, const char* pData, int nLen,
                 const QString& line);

    // Where a run over the buffered packets ended.
    enum PassEnd
    {
        PassDrained, // no complete packet left
        PassPaused,  // goOn said stop; packets may be left
        PassEnded    // the connection went away
    };
    using GoOn = std::function<bool()>;
    // Returns true when goOn paused it with work possibly left; an empty goOn never pauses.
    template <typename ReadFn> bool receive(ReadFn read, bool wasConnected, const GoOn& goOn);
    PassEnd processBuffer(bool wasConnected, const GoOn& goOn);
    void receiveSlice();
    int readSocket(char* out, int max);
    void setReadLimit(qint64 nBytes);
    void holdSocketReads();
    void limitSocketReads();
    void endHold();
    void reportLastingHold();
    void reportStall();
    qint64 passedOn() const;
    qint64 acknowledged() const;
    bool repliesWaiting() const;
    void logUnsent() const;
    void logFrameError(const quint8* packet, const Qor_RxBuffer::Frame& frame);

    void onAnswerTmi(const quint8* answer, int n);
    void onHeaderPacket(const quint8* packet, int n);
    void onAnswerT(const quint8* packet, int n);
    void onAnswerA(const quint8* packet, int n);
    void onAnswerTaru(const quint8* packet, int n);
    void onCmdOn(const quint8* packet, int n);
    void onCmdOff(const quint8* packet, int n);
    void onCmdConnectRcs(const quint8* packet, int n);
    void onCmdConnectRfu(const quint8* packet, int n);
    void onCmdRcsd(const quint8* packet, int n);
    void onCmdUpa(const quint8* packet, int n);
    void onCmdMileage(const quint8* packet, int n);

    bool checkLength(int n, int needed) const;

    void stopPing();
    void restartPing();
    void logText(const QString& text) const;
    void logPacket(const quint8* data, int n) const;
    void forward(const QString& call, const std::function<void(QOR_TARU_Emulator*)>& fn) const;
    void logCommand(const quint8* packet, int n, const QString& line) const;
    QByteArray headerPreamble() const;

    QTcpSocket* m_pTcpSocket = nullptr;
    QTimer* m_pTimerPing = nullptr;
    QTimer* m_pTimerReceive = nullptr;  // takes up the receive path again from the event loop
    QTimer* m_pTimerHold = nullptr;     // looks again for the server's bytes while replies wait
    QPointer<Qor_SocketClose> m_pClose; // the ordered end of this socket's connection, after a Stop
    bool m_bSendHeld = false;           // the queue went above SendQueueLimit and has not drained yet
    bool m_bReceiveHeld = false;        // the receive path waits for the queue to drain
    // Bytes handed to the socket on this connection; less bytesToWrite(), those it has passed on.
    qint64 m_nQueued = 0;
    qint64 m_nReplyMark = 0;        // m_nQueued after the last reply to a server command
    bool m_bHeldForReplies = false; // the socket reads only what the system counts until the replies leave
    QElapsedTimer m_holdClock;      // since the server last took bytes during the hold; invalid outside one
    qint64 m_nHoldAcked = 0;        // bytes it had acknowledged then
    qint64 m_nStallAcked = -1;      // bytes it had acknowledged when the log last said it is not reading
    // The longest a hold of this connection waited for the server to take bytes, up to HoldReportMs.
    qint64 m_nLongestTakePauseMs = 0;
    char m_cLastRead = 0;     // the last byte taken from the socket
    bool m_bByteKept = false; // that byte went back into the socket: handled, skipped on the next read
    bool m_bPing = false;
    int m_nPingSec = 0;
    bool m_bConnected = false;
    QString m_strImei;
    QString m_strPreamble;
    quint32 m_nIdDc = 0;
    quint32 m_nIdObj = 0;
    quint8 m_nProtocolVer = 0;
    quint8 m_nStructVer = 0;
    int m_nBitsLen = 0;
    quint8 m_aBits[64] = {};
    int m_nDataSize = 0;
    Qor_RxBuffer m_rxBuf;
    quint32 m_nLastEventIndex = 0;
    int m_nLastArrayCount = 0;
    int m_nReceiveDepth = 0; // inside a receive pass: nothing may start a connection
};
