#pragma once

// A server on 127.0.0.1 written the way simple test servers are: one connection, served by a thread of
// its own whose calls wait (a send returns only when the system has taken every byte), with small kernel
// buffers. What it does is a script run on that thread; it keeps what it received and how the client
// ended the connection. Every wait is bounded, and the destructor stops the script and joins the thread.

#include <QByteArray>
#include <QElapsedTimer>
#include <QMutex>
#include <QMutexLocker>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <functional>
#include <thread>

#include <arpa/inet.h>
#include <cerrno>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

class BlockingPeer
{
public:
    enum class End
    {
        Open,   // the client has not ended it
        Closed, // the client closed its sending side: everything it sent came
        Reset   // the connection was reset or failed
    };
    static constexpr int BufferSize = 16 * 1024;
    // The longest any one call of a script waits.
    static constexpr int WaitMs = 60000;

    using Script = std::function<void(BlockingPeer&)>;

    explicit BlockingPeer(Script script)
    {
        m_listen = ::socket(AF_INET, SOCK_STREAM, 0);
        // Accepted connections take the listening socket's buffer sizes.
        const int size = BufferSize;
        ::setsockopt(m_listen, SOL_SOCKET, SO_RCVBUF, &size, sizeof size);
        ::setsockopt(m_listen, SOL_SOCKET, SO_SNDBUF, &size, sizeof size);
        sockaddr_in addr = {};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t len = sizeof addr;
        if (::bind(m_listen, reinterpret_cast<sockaddr*>(&addr), len) == 0 && ::listen(m_listen, 1) == 0 &&
            ::getsockname(m_listen, reinterpret_cast<sockaddr*>(&addr), &len) == 0)
            m_nPort = ntohs(addr.sin_port);
        m_thread = std::thread(
            [this, script]
            {
                if (acceptOne())
                    script(*this);
                m_bDone = true;
            });
    }

    ~BlockingPeer()
    {
        m_bStop = true;
        m_thread.join();
        if (m_conn >= 0)
            ::close(m_conn);
        ::close(m_listen);
    }

    int port() const { return m_nPort; }
    // The script may go on past waitForGo().
    void go() { m_bGo = true; }
    bool done() const { return m_bDone; }
    End end() const { return m_end; }
    QByteArray received() const
    {
        QMutexLocker lock(&m_mutex);
        return m_received;
    }

    // ---- for the script, on the peer's thread ----

    bool waitForGo()
    {
        return waitFor([this] { return m_bGo.load(); });
    }

    // Sends every byte before it returns, reading nothing meanwhile; false when the connection failed.
    bool sendAll(const QByteArray& bytes)
    {
        for (int sent = 0; sent < bytes.size();)
        {
            if (!waitFor([this] { return ready(POLLOUT); }))
                return false;
            const ssize_t n = ::send(m_conn, bytes.constData() + sent, size_t(bytes.size() - sent),
                                     MSG_DONTWAIT | MSG_NOSIGNAL);
            if (n < 0 && errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR)
            {
                m_end = End::Reset;
                return false;
            }
            sent += int(std::max<ssize_t>(n, 0));
        }
        return true;
    }

    // Takes at most nMax of the bytes at hand, without waiting for more.
    void readSome(int nMax)
    {
        QByteArray chunk(nMax, '\0');
        const ssize_t n = ::recv(m_conn, chunk.data(), size_t(nMax), MSG_DONTWAIT);
        if (n > 0)
        {
            QMutexLocker lock(&m_mutex);
            m_received += chunk.left(int(n));
        }
        else if (n == 0)
            m_end = End::Closed;
        else if (errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR)
            m_end = End::Reset;
    }

    // Reads until nTotal bytes have come or the connection ends.
    bool readUntil(int nTotal)
    {
        return waitFor(
            [&]
            {
                if (ready(POLLIN))
                    readSome(64 * 1024);
                return receivedSize() >= nTotal || m_end != End::Open;
            });
    }

    // Sends the commands every roundMs and reads up to nReadPerRound bytes of what came after each round
    // (none when 0), until the connection ends, a send fails, stop() holds or the peer is stopped.
    void sendInRounds(
        const QByteArray& commands, int nReadPerRound, int roundMs,
        const std::function<bool()>& stop = [] { return false; })
    {
        while (!m_bStop && m_end == End::Open && !stop() && sendAll(commands))
        {
            if (nReadPerRound > 0)
                readSome(nReadPerRound);
            pause(roundMs);
        }
    }

    // Waits ms, or less when the peer is stopped.
    void pause(int ms)
    {
        QElapsedTimer clock;
        clock.start();
        waitFor([&] { return clock.hasExpired(ms); });
    }

    // Ends its own sending side; reading goes on.
    void closeSending() { ::shutdown(m_conn, SHUT_WR); }

    // Waits, reading nothing, until the client's close has come behind what it sent.
    bool waitForClientClose()
    {
        return waitFor([this] { return ready(POLLRDHUP); });
    }

    // An orderly close of the whole connection; with bytes left unread the system answers with a reset.
    void closeConnection()
    {
        ::close(m_conn);
        m_conn = -1;
    }

    // A reset: the connection is dropped without the closing handshake.
    void resetConnection()
    {
        const linger hard = {1, 0};
        ::setsockopt(m_conn, SOL_SOCKET, SO_LINGER, &hard, sizeof hard);
        closeConnection();
    }

private:
    bool acceptOne()
    {
        if (!waitFor([this] { return ready(POLLIN, m_listen); }))
            return false;
        m_conn = ::accept(m_listen, nullptr, nullptr);
        return m_conn >= 0;
    }

    int receivedSize() const
    {
        QMutexLocker lock(&m_mutex);
        return m_received.size();
    }

    // Waits a moment for the connection (or fd) to be ready.
    bool ready(short events, int fd = -1) const
    {
        pollfd p = {fd < 0 ? m_conn : fd, events, 0};
        return ::poll(&p, 1, 10) > 0;
    }

    // Runs check until it holds, the peer is stopped or WaitMs pass.
    bool waitFor(const std::function<bool()>& check)
    {
        QElapsedTimer clock;
        clock.start();
        while (!m_bStop && !clock.hasExpired(WaitMs))
        {
            if (check())
                return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return false;
    }

    int m_listen = -1;
    int m_conn = -1;
    int m_nPort = 0;
    std::thread m_thread;
    std::atomic<bool> m_bStop{false};
    std::atomic<bool> m_bGo{false};
    std::atomic<bool> m_bDone{false};
    std::atomic<End> m_end{End::Open};
    mutable QMutex m_mutex;
    QByteArray m_received;
};
