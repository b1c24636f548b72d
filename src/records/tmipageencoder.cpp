/*
 * Turns a track page's point into a wire body. A normal point becomes a TARU 3 body under the
 * player's current mask string, and an extended point goes to the extended encoder. The record is
 * taken by value, so stamping and renumbering change only the copy and never the page.
 */
#include "tmipageencoder.h"

#include "tmiclock.h"
#include "tmifieldtable.h"

void encodeTmiPageRecord(TmiData_Taru3 copy, const TmiSendParam& param, unsigned char* pBuf, int* pLen)
{
    if (param.bCurTime != 0)
    {
        const quint32 nNow = tmiCurrentTime();
        copy.Time = nNow;
        copy.LastTime = nNow;
        copy.LbsTime = nNow;
        copy.TahoTime = nNow;
    }
    if (param.nNumPage != 0)
        copy.NumPage = quint32(param.nNumPage);

    // Only '1' selects here; positions past the last field bit are never looked at.
    unsigned char mask[kMaskBytesTaru3] = {};
    const int nPositions = qMin(param.StructBits.size(), kCountBitsTaru3);
    for (int i = 0; i < nPositions; ++i)
        if (param.StructBits.at(i) == QLatin1Char('1'))
            mask[i / 8] = static_cast<unsigned char>(mask[i / 8] | (0x80 >> (i % 8)));

    *pLen = encodeTmiBody(tmiFieldsTaru3(), &copy, mask, kMaskBytesTaru3, pBuf, nullptr);
}

void encodeTmiPageExt(const TmiData_Ext& ext, const TmiSendParam& param, unsigned char* pBuf, int* pLen)
{
    encodeTmiDataExt(ext, param.bCurTime != 0, param.nNumPage, pBuf, pLen);
}
