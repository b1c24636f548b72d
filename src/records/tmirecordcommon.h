#pragma once

#include "tmiclock.h"
#include "tmidata_ext.h"
#include "tmifieldtable.h"

#include <cstring>

// What the record objects share: mask replacement, stamping and the two serialisations.

// Copies a new mask over the object's mask only when it has exactly the object's mask size.
inline void replaceTmiMask(unsigned char* pMask, int nMaskBytes, const char* pBytes, int nSize)
{
    if (nSize == nMaskBytes && pBytes)
        std::memcpy(pMask, pBytes, size_t(nMaskBytes));
}

// TARU 2/3: stamps Time, LastTime, LbsTime and TahoTime with one reading of the clock, then serialises.
template <typename Record>
void encodeStampedTmiRecord(Record* pRecord, const TmiFieldTable& table, const unsigned char* pMask,
                            int nMaskBytes, unsigned char* pBuf, int* pLen, QString* pText)
{
    const quint32 nNow = tmiCurrentTime();
    pRecord->Time = nNow;
    pRecord->LastTime = nNow;
    pRecord->LbsTime = nNow;
    pRecord->TahoTime = nNow;
    encodeTmiRecord(table, pRecord, pMask, nMaskBytes, pBuf, pLen, pText);
}

// TARU 2/3: stamps Time and LastTime, then builds the extended record from the record's head.
template <typename Record>
void encodeStampedTmiDataExt(Record* pRecord, const char* pData, int nSize, const QString& strText,
                             unsigned char* pBuf, int* pLen, QString* pText)
{
    const quint32 nNow = tmiCurrentTime();
    pRecord->Time = nNow;
    pRecord->LastTime = nNow;
    buildTmiDataExt(pRecord, pData, nSize, strText, pBuf, pLen, pText);
}
