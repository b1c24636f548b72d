/*
 * Builds the wire form of the extended record: a 2-byte little-endian length, a head of fixed
 * fields, then the dynamic type-size-value items. buildTmiDataExt fills the head from a record
 * object through the static field mask and also produces the log text. encodeTmiDataExt copies the
 * head and items of a stored TmiData_Ext. appendTmiDynamicItem adds items to such a dynamic area.
 */
#include "tmidata_ext.h"

#include "tmiclock.h"
#include "tmifieldtable.h"

#include <QtEndian>

#include <cstring>

namespace
{

// Field bits of the static part: 0, 1, 2 and 7-14 of the TARU 1 layout.
const unsigned char s_staticMask[2] = {0xE1, 0xFE};

constexpr int kLengthFieldSize = 2;

} // namespace

bool appendTmiDynamicItem(quint8* pData, int nCapacity, int* pUsed, quint8 nType, const void* pValue,
                          int nSize)
{
    const int nUsed = *pUsed;
    // An item needs 2 head bytes plus nSize free bytes. For example, with nCapacity 256 and *pUsed
    // 250, an item of 5 value bytes needs 7 of the 6 bytes left and is refused.
    if (nSize < 0 || nSize > 255 || nUsed < 0 || nUsed > nCapacity || nCapacity - nUsed < 2 + nSize)
        return false;
    pData[nUsed] = nType;
    pData[nUsed + 1] = quint8(nSize);
    if (pValue)
        std::memcpy(pData + nUsed + 2, pValue, size_t(nSize));
    else
        std::memset(pData + nUsed + 2, 0, size_t(nSize));
    *pUsed = nUsed + 2 + nSize;
    return true;
}

void buildTmiDataExt(const void* pRecord, const char* pData, int nSize, const QString& strText,
                     unsigned char* pBuf, int* pLen, QString* pText)
{
    if (!pData || nSize < 0)
        nSize = 0;
    // Caps nSize so the length field, which is the total minus its own 2 bytes, fits in 16 bits.
    nSize = qMin(nSize, 0xFFFF - (kTmiExtHeadSize - kLengthFieldSize));

    QString text;
    pBuf[2] = kTmiExtVisibleVer;
    appendTmiLogPiece(&text, "structVer", QString::number(kTmiExtVisibleVer));
    pBuf[3] = kTmiExtVisibleSize;
    appendTmiLogPiece(&text, "StatSize", QString::number(kTmiExtVisibleSize));
    encodeTmiBody(tmiFieldsTaru1(), pRecord, s_staticMask, int(sizeof s_staticMask), pBuf + 4, &text);
    text.append(QLatin1String("\r\n"));

    if (nSize > 0)
        std::memcpy(pBuf + kTmiExtHeadSize, pData, size_t(nSize));
    text.append(strText);
    const int nTotal = kTmiExtHeadSize + nSize;
    qToLittleEndian<quint16>(quint16(nTotal - kLengthFieldSize), pBuf);
    *pLen = nTotal;

    pText->clear();
    appendTmiLogPiece(pText, "Size", QString::number(nTotal));
    pText->append(text);
    pText->append(QLatin1String("\r\n"));
}

int tmiExtDynamicLength(const TmiData_Ext& ext)
{
    // Example: nDataSize 100, hSize 16 and nVisibleSize 37 leave 100 - 16 - 37 - 4 = 43 dynamic
    // bytes.
    const int n = int(ext.nDataSize) - int(ext.hSize) - int(ext.nVisibleSize) - 4;
    return (n < 0 || n > kTmiExtDynamicMax) ? -1 : n;
}

void encodeTmiDataExt(const TmiData_Ext& ext, bool bCurTime, qint32 nNumPage, unsigned char* pBuf, int* pLen)
{
    // Works on a copy, so stamping the times or replacing the record number never changes ext.
    TmiData_Ext copy = ext;
    if (bCurTime)
    {
        const quint32 nNow = tmiCurrentTime();
        copy.nTime = nNow;
        copy.nLastTime = nNow;
    }
    if (nNumPage != 0)
        copy.nNumPage = quint32(nNumPage);

    const int n = qMax(tmiExtDynamicLength(copy), 0);
    const auto* pStored = reinterpret_cast<const unsigned char*>(&copy);
    // The stored bytes from nVisibleVer onward (offset 3) are the wire head after the length
    // field: 39 bytes, ending with fRun.
    std::memcpy(pBuf + kLengthFieldSize, pStored + offsetof(TmiData_Ext, nVisibleVer),
                kTmiExtHeadSize - kLengthFieldSize);
    std::memcpy(pBuf + kTmiExtHeadSize, copy.pData, size_t(n));
    qToLittleEndian<quint16>(quint16(n + kTmiExtHeadSize - kLengthFieldSize), pBuf);
    *pLen = kTmiExtHeadSize + n;
}
