#pragma once

// Reading a record body field by field: the mask's bits and the little-endian values under them.

#include <QByteArray>
#include <QVariant>

#include <cstring>

namespace bodyfields
{

// Bit nBit of a field mask, counted from the first byte's top bit.
inline bool bitSet(const QByteArray& mask, int nBit)
{
    return nBit / 8 < mask.size() && (quint8(mask[nBit / 8]) & (0x80 >> (nBit % 8))) != 0;
}

// The nBytes little-endian bytes at nPos; the caller keeps them inside the body.
inline quint64 rawAt(const QByteArray& body, int nPos, int nBytes)
{
    quint64 nRaw = 0;
    for (int i = 0; i < nBytes; ++i)
        nRaw |= quint64(quint8(body[nPos + i])) << (8 * i);
    return nRaw;
}

// A field's value by its kind: 'f' a float32 as double, 'i' signed and 'u' unsigned as qint64.
inline QVariant valueOf(quint64 nRaw, char cKind, int nBytes)
{
    if (cKind == 'f')
    {
        const quint32 n32 = quint32(nRaw);
        float f;
        std::memcpy(&f, &n32, 4);
        return double(f);
    }
    if (cKind == 'i')
    {
        const int nShift = 64 - 8 * nBytes;
        return qint64(nRaw << nShift) >> nShift;
    }
    return qint64(nRaw);
}

} // namespace bodyfields
