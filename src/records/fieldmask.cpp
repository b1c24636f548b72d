/*
 * Converts a field mask from its text form, one digit per field bit, to packed bytes, reading each
 * position with isBitSet and placing it with setBit.
 */
#include "fieldmask.h"

bool isBitSet(const QString& strBits, int p)
{
    if (p < 0 || p >= strBits.size())
        return false;
    const QChar c = strBits.at(p);
    return c >= QLatin1Char('1') && c <= QLatin1Char('9');
}

void setBit(unsigned char* pByte, int n, bool bSet)
{
    if (n < 0 || n > 7)
        return;
    if (bSet)
        *pByte = static_cast<unsigned char>(*pByte | (1u << n));
    else
        *pByte = static_cast<unsigned char>(*pByte & ~(1u << n));
}

void stringToBytes(const QString& strBits, unsigned char* pOut, int* pLen, int nCapacity)
{
    // Example: 10 characters give (10 + 7) / 8 = 2 bytes; with nCapacity 1 only 1 byte and its 8
    // positions are packed; a negative capacity counts as 0.
    const int nBytes = qMin((strBits.size() + 7) / 8, qMax(nCapacity, 0));
    const int nPositions = qMin(strBits.size(), nBytes * 8);
    for (int i = 0; i < nBytes; ++i)
        pOut[i] = 0;
    // Position i goes to byte i / 8 at bit 7 - i % 8, so position 0 is 0x80 of byte 0 and position
    // 9 is 0x40 of byte 1.
    for (int i = 0; i < nPositions; ++i)
        setBit(&pOut[i / 8], 7 - i % 8, isBitSet(strBits, i));
    *pLen = nBytes;
}
