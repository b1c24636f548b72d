/*
 * Implements the TARU 1 editor record. getTmiData stamps Time and LastTime, serialises m_Record
 * under the current mask, and keeps the log text that getText returns.
 */
#include "tmirecord_taru1.h"

#include "tmirecordcommon.h"

TmiRecord_Taru1::TmiRecord_Taru1() : m_StructBytes{0xC1, 0xFC}
{
}

quint32 TmiRecord_Taru1::getNumPage() const
{
    return m_Record.NumPage;
}

void TmiRecord_Taru1::getTmiData(unsigned char* pBuf, int* pLen)
{
    const quint32 nNow = tmiCurrentTime();
    m_Record.Time = nNow;
    m_Record.LastTime = nNow;
    encodeTmiRecord(tmiFieldsTaru1(), &m_Record, m_StructBytes, kMaskBytesTaru1, pBuf, pLen, &m_strText);
}

QString TmiRecord_Taru1::getText() const
{
    return m_strText;
}

void TmiRecord_Taru1::setStructBytes(const char* pBytes, int nSize)
{
    replaceTmiMask(m_StructBytes, kMaskBytesTaru1, pBytes, nSize);
}
