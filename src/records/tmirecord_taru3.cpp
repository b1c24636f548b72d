/*
 * Implements the TARU 3 editor record in the same way as the TARU 2 one, with grouped setters for
 * fields set together. getBit reuses the TARU 2 code, and the extended record uses the same shared
 * template, so both give the same results as TARU 2.
 */
#include "tmirecord_taru3.h"

#include "tmirecord_taru2.h"
#include "tmirecordcommon.h"

// The starting mask is the same as for TARU 1 and 2; bytes 2 to 31 are zero.
TmiRecord_Taru3::TmiRecord_Taru3() : m_StructBytes{0xC1, 0xFC}
{
}

// Both values always change together; there is no setter for either one alone.
void TmiRecord_Taru3::setVAccelLine(qint8 nTang, qint8 nRoll)
{
    m_Record.VAccelLineTang = nTang;
    m_Record.VAccelLineRoll = nRoll;
}

void TmiRecord_Taru3::setVAccelAxels(quint8 nX, quint8 nY, quint8 nZ)
{
    m_Record.VAccelAxelsX = nX;
    m_Record.VAccelAxelsY = nY;
    m_Record.VAccelAxelsZ = nZ;
}

void TmiRecord_Taru3::setEcoDrvAccel(quint8 nAccel1, quint8 nAccel2, quint8 nAccel3)
{
    m_Record.EcoDrvAccel1 = nAccel1;
    m_Record.EcoDrvAccel2 = nAccel2;
    m_Record.EcoDrvAccel3 = nAccel3;
}

quint32 TmiRecord_Taru3::getNumPage() const
{
    return m_Record.NumPage;
}

int TmiRecord_Taru3::getBit(quint8 nByte, int n)
{
    return TmiRecord_Taru2::getBit(nByte, n);
}

// Encodes against the TARU 3 table with the 32-byte mask, so the body can reach the full 734
// bytes.
void TmiRecord_Taru3::getTmiData(unsigned char* pBuf, int* pLen)
{
    encodeStampedTmiRecord(&m_Record, tmiFieldsTaru3(), m_StructBytes, kMaskBytesTaru3, pBuf, pLen,
                           &m_strText);
}

void TmiRecord_Taru3::getTmiDataExt(const char* pData, int nSize, QString strText, unsigned char* pBuf,
                                    int* pLen)
{
    encodeStampedTmiDataExt(&m_Record, pData, nSize, strText, pBuf, pLen, &m_strTextExt);
}

QString TmiRecord_Taru3::getText() const
{
    return m_strText;
}

QString TmiRecord_Taru3::getTextExt() const
{
    return m_strTextExt;
}

void TmiRecord_Taru3::setStructBytes(const char* pBytes, int nSize)
{
    replaceTmiMask(m_StructBytes, kMaskBytesTaru3, pBytes, nSize);
}
