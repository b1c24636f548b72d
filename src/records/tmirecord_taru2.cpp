/*
 * Implements the TARU 2 editor record. The plain body and the extended record both stamp times
 * into m_Record before encoding, and each keeps its own log text for getText and getTextExt.
 */
#include "tmirecord_taru2.h"

#include "tmirecordcommon.h"

// The remaining mask bytes are zeroed, so reading first bit high only bits 0, 1, 7 and 8 to 13
// start selected.
TmiRecord_Taru2::TmiRecord_Taru2() : m_StructBytes{0xC1, 0xFC}
{
}

quint32 TmiRecord_Taru2::getNumPage() const
{
    return m_Record.NumPage;
}

int TmiRecord_Taru2::getBit(quint8 nByte, int n)
{
    return (n < 0 || n > 7) ? 0 : (nByte >> n) & 1;
}

void TmiRecord_Taru2::getTmiData(unsigned char* pBuf, int* pLen)
{
    encodeStampedTmiRecord(&m_Record, tmiFieldsTaru2(), m_StructBytes, kMaskBytesTaru2, pBuf, pLen,
                           &m_strText);
}

void TmiRecord_Taru2::getTmiDataExt(const char* pData, int nSize, QString strText, unsigned char* pBuf,
                                    int* pLen)
{
    encodeStampedTmiDataExt(&m_Record, pData, nSize, strText, pBuf, pLen, &m_strTextExt);
}

QString TmiRecord_Taru2::getText() const
{
    return m_strText;
}

QString TmiRecord_Taru2::getTextExt() const
{
    return m_strTextExt;
}

void TmiRecord_Taru2::setStructBytes(const char* pBytes, int nSize)
{
    replaceTmiMask(m_StructBytes, kMaskBytesTaru2, pBytes, nSize);
}
