/*
 * Holds received bytes in a fixed array and locates the next packet in them. A packet is either a
 * header packet (a header whose checksum and Size are valid, then Size payload bytes) or an
 * answer, which starts with '~' or the single byte 0x7F. findPacket picks the earlier complete one
 * and also reports how far leading bytes can be discarded. checkPacket turns that position into a
 * Frame with its length and checksums. dropUnframeable uses the same search to shed bytes that
 * cannot start any packet.
 */
#include "qor_rxbuffer.h"

#include "crc8.h"
#include "transportheader.h"

#include <algorithm>
#include <cstring>

namespace
{

// A match must lie wholly inside the n bytes; the scan starts at from.
int indexOf(const quint8* buf, int n, const QByteArray& needle, int from)
{
    const int m = needle.size();
    for (int i = from; i + m <= n; ++i)
        if (std::memcmp(buf + i, needle.constData(), size_t(m)) == 0)
            return i;
    return -1;
}

int indexOfByte(const quint8* buf, int n, quint8 b)
{
    const void* p = std::memchr(buf, b, size_t(n));
    return p ? int(static_cast<const quint8*>(p) - buf) : -1;
}

int headerPayloadSize(const quint8* header)
{
    return readTransportHeader(header).Size;
}

// A header that can stand at h: good Csp and a Size that fits a header packet.
bool isHeaderAt(const quint8* buf, int h)
{
    return headerCsp(buf + h) == buf[h + 15] && headerPayloadSize(buf + h) <= Qor_RxBuffer::MaxPayload;
}

} // namespace

void Qor_RxBuffer::setPreamble(const QByteArray& preamble)
{
    // Only the first four bytes of the given preamble are ever searched for.
    m_preamble = preamble.left(4);
}

void Qor_RxBuffer::clear()
{
    std::memset(m_aRxBuf, 0, sizeof m_aRxBuf);
    m_nRxLen = 0;
}

int Qor_RxBuffer::append(const char* data, int n)
{
    // A negative n or a full buffer takes nothing; bytes beyond room() are not stored, so the
    // return value tells the caller how many were kept.
    const int take = std::max(0, std::min(n, room()));
    if (take > 0)
        std::memcpy(m_aRxBuf + m_nRxLen, data, size_t(take));
    m_nRxLen += take;
    return take;
}

void Qor_RxBuffer::drop(int n)
{
    n = std::max(0, std::min(n, m_nRxLen));
    // The bytes that remain are moved to the front, so a packet's position is always relative to
    // the start of the array.
    std::memmove(m_aRxBuf, m_aRxBuf + n, size_t(m_nRxLen - n));
    m_nRxLen -= n;
}

int Qor_RxBuffer::dropUnframeable()
{
    int kind = KindNone;
    int keepFrom = 0;
    findPacket(m_aRxBuf, m_nRxLen, m_preamble, &kind, &keepFrom);
    // A keepFrom above zero drops only the bytes in front of it; a keepFrom of zero drops
    // everything held.
    const int n = keepFrom > 0 ? keepFrom : m_nRxLen;
    drop(n);
    return n;
}

bool Qor_RxBuffer::checkPacket(Frame* frame) const
{
    return checkPacket(m_aRxBuf, m_nRxLen, m_preamble, frame);
}

int Qor_RxBuffer::answerLength(quint8 letter)
{
    // The letter after '~' fixes the length; e.g. 'T' gives 7 bytes: '~', 'T', four data bytes and
    // a CRC over the first six.
    switch (letter)
    {
    case 'T':
    case 'X':
        return 7;
    case 'A':
    case 'E':
        return 4;
    case 'C':
        return 3;
    default:
        return 2;
    }
}

int Qor_RxBuffer::findPacket(const quint8* buf, int n, const QByteArray& preamble, int* kind, int* keepFrom)
{
    *kind = KindNone;
    // Bytes in front of the last header's worth can never begin a packet that is still to come.
    int keep = std::max(0, n - (HeaderSize - 1));
    int header = -1;
    int pending = -1; // a header that has begun but is not complete yet

    if (preamble.isEmpty())
    {
        // With no preamble, every offset is tried, and the first valid header decides whether
        // there is a complete or a pending packet.
        for (int i = 0; i + HeaderSize <= n; ++i)
        {
            if (!isHeaderAt(buf, i))
                continue;
            if (i + HeaderSize + headerPayloadSize(buf + i) <= n)
                header = i;
            else
                pending = i;
            break;
        }
    }
    else
    {
        for (int h = indexOf(buf, n, preamble, 0); h >= 0; h = indexOf(buf, n, preamble, h + 1))
        {
            if (h + HeaderSize > n)
            {
                pending = h; // its Csp is still to come
                break;
            }
            if (!isHeaderAt(buf, h))
                continue;
            if (h + HeaderSize + headerPayloadSize(buf + h) <= n)
                header = h;
            else
                pending = h;
            break;
        }
    }
    if (pending >= 0)
        keep = std::min(keep, pending);
    if (keepFrom)
        *keepFrom = keep;

    int answer = -1;
    if (!preamble.isEmpty())
    {
        // Only the first '~' counts: if its answer is still incomplete there is no answer, and
        // 0x7F is searched only when no '~' is present.
        const int a = indexOfByte(buf, n, '~');
        if (a >= 0)
        {
            if (a + 2 <= n && a + answerLength(buf[a + 1]) <= n)
                answer = a;
        }
        else
            answer = indexOfByte(buf, n, 0x7F);
        // A '~' or 0x7F inside a header that is still arriving is part of that header.
        if (answer >= 0 && pending >= 0 && answer >= pending)
            answer = -1;
    }

    // When both are found, the one earlier in the buffer wins.
    if (header >= 0 && (answer < 0 || header < answer))
    {
        *kind = KindHeader;
        return header;
    }
    if (answer >= 0)
    {
        *kind = KindAnswer;
        return answer;
    }
    return -1;
}

bool Qor_RxBuffer::checkPacket(const quint8* buf, int n, const QByteArray& preamble, Frame* frame)
{
    *frame = Frame();
    if (n <= 0)
        return false;
    int kind = KindNone;
    const int pos = findPacket(buf, n, preamble, &kind, nullptr);
    if (pos < 0)
        return false;
    frame->kind = kind;
    frame->pos = pos;
    const quint8* p = buf + pos;
    if (kind == KindAnswer)
    {
        // 0x7F is a whole one-byte answer with no checksum.
        if (p[0] == 0x7F)
        {
            frame->len = 1;
            return true;
        }
        const int len = answerLength(p[1]);
        frame->len = len;
        // Two-byte answers carry no CRC, so error stays false for them.
        if (len > 2)
        {
            frame->received = p[len - 1];
            frame->computed = crc8(p, len - 1);
            frame->error = frame->received != frame->computed;
        }
        return true;
    }
    const int size = headerPayloadSize(p);
    frame->len = HeaderSize + size;
    // Byte 14 of the header holds the XOR sum of the payload that follows.
    frame->received = p[14];
    frame->computed = xorSum(p + HeaderSize, size);
    frame->error = frame->received != frame->computed;
    return true;
}
