#pragma once

// Decodes a TARU 1 record body by the field widths of the TARU 1 layout, independently of the
// record code, so tests can check what goes on the wire field by field.

#include "bodyfields.h"

#include <QByteArray>
#include <QMap>
#include <QVariant>

namespace taru1body
{

// Field bit 0..68: width in bytes and kind ('u' unsigned, 'i' signed, 'f' float32).
struct Width
{
    int nBytes;
    char cKind;
};

inline const Width* widths()
{
    static const Width a[69] = {
        {4, 'u'}, {2, 'u'}, {4, 'u'}, {1, 'u'}, {1, 'u'}, {1, 'u'}, {1, 'u'}, {1, 'u'}, // 0-7
        {4, 'u'}, {4, 'i'}, {4, 'i'}, {4, 'i'}, {4, 'f'}, {2, 'u'}, {4, 'f'}, {4, 'f'}, // 8-15
        {2, 'u'}, {2, 'u'}, {2, 'u'}, {2, 'u'},                                         // 16-19
        {2, 'u'}, {2, 'u'}, {2, 'u'}, {2, 'u'}, {2, 'u'}, {2, 'u'}, {2, 'u'}, {2, 'u'}, // 20-27 Ain
        {1, 'u'}, {1, 'u'}, {1, 'u'}, {1, 'u'},                                         // 28-31 in/out
        {4, 'u'}, {4, 'u'}, {2, 'u'}, {2, 'u'}, {4, 'u'},                               // 32-36
        {2, 'u'}, {2, 'u'}, {2, 'u'}, {2, 'u'}, {2, 'u'}, {2, 'u'}, {2, 'u'},           // 37-43 levels
        {1, 'i'}, {1, 'i'}, {1, 'i'}, {1, 'i'}, {1, 'i'}, {1, 'i'}, {1, 'i'}, {1, 'i'}, // 44-51 temps
        {2, 'u'}, {4, 'f'}, {2, 'u'}, {1, 'i'}, {4, 'f'},                               // 52-56
        {2, 'u'}, {2, 'u'}, {2, 'u'}, {2, 'u'}, {2, 'u'},                               // 57-61 axles
        {1, 'u'}, {1, 'u'}, {1, 'u'}, {2, 'u'}, {4, 'u'}, {2, 'i'}, {1, 'u'}};          // 62-68
    return a;
}

using bodyfields::bitSet;

// Values by field bit: integers as qint64, floats as double. An empty map when the body length
// does not match the mask.
inline QMap<int, QVariant> decode(const QByteArray& body, const QByteArray& mask)
{
    QMap<int, QVariant> values;
    int nPos = 0;
    for (int nBit = 0; nBit < 69; ++nBit)
    {
        if (!bitSet(mask, nBit))
            continue;
        const Width w = widths()[nBit];
        if (nPos + w.nBytes > body.size())
            return {};
        values[nBit] = bodyfields::valueOf(bodyfields::rawAt(body, nPos, w.nBytes), w.cKind, w.nBytes);
        nPos += w.nBytes;
    }
    if (nPos != body.size())
        return {};
    return values;
}

inline QByteArray fullMask()
{
    return QByteArray::fromHex("FFFFFFFFFFFFFFFFF8");
}

} // namespace taru1body
