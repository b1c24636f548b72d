// Fuzz target of the protocol client's receive path: arbitrary server bytes in arbitrary chunks.
// Byte 0 picks the preamble mode, byte 1 seeds the chunk sizes, the rest is what the server sends.

#include "fuzzchunks.h"
#include "qor_rxbuffer.h"
#include "qor_sockettaru.h"

#include <QCoreApplication>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace
{

void check(bool ok)
{
    if (!ok)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static int argc = 1;
    static char name[] = "fuzz_protocol";
    static char* argv[] = {name, nullptr};
    static QCoreApplication* app = new QCoreApplication(argc, argv);
    Q_UNUSED(app);

    if (size < 2)
        return 0;
    static const char* const preambles[] = {"@QOR", "", "@Q", "@QORX"};
    const QString preamble = QString::fromLatin1(preambles[data[0] % 4]);
    const uint32_t seed = data[1];
    data += 2;
    size -= 2;

    // The pure buffer: every frame lies inside what is held, and a full buffer always makes room.
    Qor_RxBuffer buf;
    buf.setPreamble(preamble.toLatin1());
    inChunks(data, size, seed,
             [&](const char* chunk, int n)
             {
                 while (n > 0)
                 {
                     const int taken = buf.append(chunk, n);
                     chunk += taken;
                     n -= taken;
                     Qor_RxBuffer::Frame f;
                     while (buf.checkPacket(&f))
                     {
                         check(f.len > 0 && f.pos >= 0 && f.pos + f.len <= buf.size());
                         buf.drop(f.pos + f.len);
                     }
                     if (buf.room() == 0)
                         check(buf.dropUnframeable() > 0);
                 }
             });

    // The client's whole receive path, every handler and log text included (the tap sees the texts).
    Qor_SocketTaru::setCallTap([](const QString& call) { check(!call.isNull()); });
    {
        Qor_SocketTaru client;
        client.setConnectParams(QStringLiteral("100000000000001"), preamble, 1, 0);
        client.setTaruParams(0x14, 0x14, "\xFB\xEE\x30\x08\x08", 5, 122);
        client.sendPackTMI(126, "r", 1);
        client.sendPackArrTMI(3, "r", 1);
        inChunks(data, size, seed, [&](const char* chunk, int n) { client.receiveBytes(chunk, n); });
    }
    Qor_SocketTaru::setCallTap(nullptr);
    return 0;
}
