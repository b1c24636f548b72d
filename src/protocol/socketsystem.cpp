#include "socketsystem.h"

#ifdef Q_OS_WIN
#include <winsock2.h>
#else
#include <cerrno>
#include <sys/ioctl.h>
#include <sys/socket.h>
#ifdef Q_OS_LINUX
#include <linux/sockios.h>
#endif
#endif

namespace socketsystem
{

qint64 readable(qintptr fd)
{
#ifdef Q_OS_WIN
    u_long n = 0;
    return ioctlsocket(SOCKET(fd), FIONREAD, &n) == 0 ? qint64(n) : 0;
#else
    int n = 0;
    return ::ioctl(int(fd), FIONREAD, &n) == 0 && n > 0 ? n : 0;
#endif
}

qint64 unacknowledged(qintptr fd)
{
#ifdef Q_OS_LINUX
    int n = 0;
    return ::ioctl(int(fd), SIOCOUTQ, &n) == 0 && n > 0 ? n : 0;
#else
    Q_UNUSED(fd);
    return 0; // not known here
#endif
}

bool shutSending(qintptr fd)
{
#ifdef Q_OS_WIN
    return ::shutdown(SOCKET(fd), SD_SEND) == 0;
#else
    return ::shutdown(int(fd), SHUT_WR) == 0;
#endif
}

DropEnd dropReadable(qintptr fd, qint64* pDropped)
{
    qint64 dropped = 0;
    DropEnd end = DropEnd::Open;
    char chunk[16 * 1024];
    // A peer that sends without pause cannot keep one call going.
    for (int n = 0; n < 64; ++n)
    {
#ifdef Q_OS_WIN
        u_long counted = 0;
        if (ioctlsocket(SOCKET(fd), FIONREAD, &counted) != 0)
        {
            end = DropEnd::Reset;
            break;
        }
        // A readable socket with nothing counted holds the close (or an error) alone.
        fd_set set;
        FD_ZERO(&set);
        FD_SET(SOCKET(fd), &set);
        timeval now = {0, 0};
        if (counted == 0 && ::select(0, &set, nullptr, nullptr, &now) != 1)
            break;
        const int got = ::recv(SOCKET(fd), chunk, int(sizeof chunk), 0);
        if (got < 0)
        {
            end = DropEnd::Reset;
            break;
        }
#else
        const ssize_t got = ::recv(int(fd), chunk, sizeof chunk, MSG_DONTWAIT);
        if (got < 0)
        {
            if (errno == EINTR)
                continue;
            if (errno != EAGAIN && errno != EWOULDBLOCK)
                end = DropEnd::Reset;
            break;
        }
#endif
        if (got == 0)
        {
            end = DropEnd::Closed;
            break;
        }
        dropped += got;
    }
    if (pDropped)
        *pDropped = dropped;
    return end;
}

} // namespace socketsystem
