#pragma once

// What the system itself holds for a connected TCP socket, and the calls Qt has no word for. Every
// function takes the socket's descriptor and leaves Qt's own buffers alone. Linux's calls: the program is
// built for Linux only.

#include <QtGlobal>

namespace socketsystem
{

// Bytes of the peer's data the system holds for reading. Reading at most these never reads the peer's
// close, which comes only after them.
qint64 readable(qintptr fd);

// Bytes written to the system that the peer has not acknowledged yet; after shutSending(), the close
// counts as one of them.
qint64 unacknowledged(qintptr fd);

// Ends the sending side: the peer reads the close after everything sent so far.
bool shutSending(qintptr fd);

// How dropping the peer's pending bytes ended.
enum class DropEnd
{
    Open,   // nothing more for now
    Closed, // the peer closed its sending side
    Reset   // the connection was reset or failed
};
// Reads and throws away what the peer's side holds now (up to 1 MB a call), without waiting.
DropEnd dropReadable(qintptr fd);

// A second descriptor of the same socket, not inherited by programs started later; -1 when the system has
// none to give. The connection ends only once every descriptor of it is closed.
qintptr duplicate(qintptr fd);
void closeDuplicate(qintptr fd);

} // namespace socketsystem
