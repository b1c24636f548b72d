/*
 * Builds and reads the 16-byte little-endian transport header. buildHeaderPacket lays out the
 * payload first, then has writeTransportHeader fill the header in front of it. Csd is taken over
 * the payload, and Csp over the finished header bytes, so Csp must be computed last.
 * readTransportHeader only decodes the fields and checks neither sum.
 */
#include "transportheader.h"

#include <QtEndian>

#include <cstring>

quint8 xorSum(const quint8* pData, int n)
{
    quint8 nSum = 0;
    for (int i = 0; i < n; ++i)
        nSum ^= pData[i];
    return nSum;
}

quint8 headerCsp(const quint8* pHeader)
{
    return xorSum(pHeader, kTransportHeaderSize - 1);
}

void writeTransportHeader(const QString& strPre, quint32 nIdDc, quint32 nIdObj, quint16 nSize, quint8 nCsd,
                          quint8* pOut)
{
    const QByteArray pre = strPre.toLatin1().left(4);
    // The preamble is cut to four Latin-1 bytes, and this zeroing pads a shorter one, so two
    // characters give those two bytes and then 0, 0.
    std::memset(pOut, 0, 4);
    std::memcpy(pOut, pre.constData(), size_t(pre.size()));
    qToLittleEndian<quint32>(nIdDc, pOut + 4);
    qToLittleEndian<quint32>(nIdObj, pOut + 8);
    qToLittleEndian<quint16>(nSize, pOut + 12);
    pOut[14] = nCsd;
    pOut[15] = headerCsp(pOut);
}

int buildHeaderPacket(const QString& strPre, quint32 nIdDc, quint32 nIdObj, const QByteArray& text,
                      const quint8* pData, int nData, quint8* pOut, int nCapacity)
{
    // A null pData means no data whatever nData says, and a negative count becomes 0.
    nData = pData ? qMax(nData, 0) : 0;
    const int nPayload = text.size() + nData;
    // Size is 16-bit, so a payload above 65535 bytes is refused even when nCapacity has room.
    if (nPayload > 0xFFFF || kTransportHeaderSize + nPayload > nCapacity)
        return 0;
    quint8* pPayload = pOut + kTransportHeaderSize;
    std::memcpy(pPayload, text.constData(), size_t(text.size()));
    if (nData > 0)
        std::memcpy(pPayload + text.size(), pData, size_t(nData));
    writeTransportHeader(strPre, nIdDc, nIdObj, quint16(nPayload), xorSum(pPayload, nPayload), pOut);
    return kTransportHeaderSize + nPayload;
}

TransportHeader readTransportHeader(const quint8* pHeader)
{
    TransportHeader header;
    std::memcpy(header.Pre, pHeader, 4);
    header.IdDc = qFromLittleEndian<quint32>(pHeader + 4);
    header.IdObj = qFromLittleEndian<quint32>(pHeader + 8);
    header.Size = qFromLittleEndian<quint16>(pHeader + 12);
    header.Csd = pHeader[14];
    header.Csp = pHeader[15];
    return header;
}
