/*
 * Thin wrappers over Linux socket calls on a raw descriptor, beside Qt's own buffers. Each one
 * turns errno into a plain result: zero, false, -1 or a DropEnd.
 */
#include "socketsystem.h"

#ifndef Q_OS_LINUX
#error "The socket calls here are Linux's: the program is built for Linux only."
#endif

#include <cerrno>
#include <fcntl.h>
#include <linux/sockios.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <unistd.h>

namespace socketsystem
{

qint64 readable(qintptr fd)
{
    int n = 0;
    // A failed ioctl and an empty queue both give 0, so a caller cannot tell an error from nothing
    // waiting.
    return ::ioctl(int(fd), FIONREAD, &n) == 0 && n > 0 ? n : 0;
}

qint64 unacknowledged(qintptr fd)
{
    int n = 0;
    return ::ioctl(int(fd), SIOCOUTQ, &n) == 0 && n > 0 ? n : 0;
}

bool shutSending(qintptr fd)
{
    return ::shutdown(int(fd), SHUT_WR) == 0;
}

DropEnd dropReadable(qintptr fd)
{
    char chunk[16 * 1024];
    // A peer that sends without pause cannot keep one call going.
    for (int n = 0; n < 64; ++n)
    {
        const ssize_t got = ::recv(int(fd), chunk, sizeof chunk, MSG_DONTWAIT);
        if (got == 0)
            return DropEnd::Closed;
        // EINTR just takes another pass. EAGAIN or EWOULDBLOCK means the queue is empty for now,
        // and any other error counts as a reset.
        if (got < 0 && errno != EINTR)
            return errno == EAGAIN || errno == EWOULDBLOCK ? DropEnd::Open : DropEnd::Reset;
    }
    return DropEnd::Open;
}

qintptr duplicate(qintptr fd)
{
    return fd < 0 ? -1 : ::fcntl(int(fd), F_DUPFD_CLOEXEC, 0);
}

void closeDuplicate(qintptr fd)
{
    if (fd >= 0)
        ::close(int(fd));
}

} // namespace socketsystem
