#pragma once

#include <QByteArray>
#include <QString>

// The 16-byte transport header in front of every header packet, and its XOR checksums.

constexpr int kTransportHeaderSize = 16;
// The longest header packet the terminal builds (header and payload).
constexpr int kMaxHeaderPacketSize = 1024;

#pragma pack(push, 1)
// Wire layout of the transport header, little-endian.
struct TransportHeader
{
    char Pre[4]; // preamble, zero-padded
    quint32 IdDc;
    quint32 IdObj;
    quint16 Size; // payload bytes after the header
    quint8 Csd;   // XOR of the payload
    quint8 Csp;   // XOR of header bytes 0-14
};
#pragma pack(pop)

static_assert(sizeof(TransportHeader) == kTransportHeaderSize, "transport header layout");

// XOR of n bytes; 0 when n is 0 or less.
quint8 xorSum(const quint8* pData, int n);

// XOR of header bytes 0 to 14: the Csp a header must carry.
quint8 headerCsp(const quint8* pHeader);

// Writes the 16 header bytes for a payload of nSize bytes whose XOR is nCsd: the first four bytes of
// the preamble as 8-bit text (zero-padded), IdDc, IdObj, Size, Csd, then Csp over the finished bytes.
void writeTransportHeader(const QString& strPre, quint32 nIdDc, quint32 nIdObj, quint16 nSize, quint8 nCsd,
                          quint8* pOut);

// Builds a whole header packet into pOut: the header, the text bytes, then nData bytes of data.
// Returns its length, or 0 (nothing written) when it would not fit in nCapacity bytes.
int buildHeaderPacket(const QString& strPre, quint32 nIdDc, quint32 nIdObj, const QByteArray& text,
                      const quint8* pData, int nData, quint8* pOut, int nCapacity);

// Reads the header at the start of a buffer that holds at least 16 bytes.
TransportHeader readTransportHeader(const quint8* pHeader);
