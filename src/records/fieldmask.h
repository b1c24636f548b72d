#pragma once

#include "tmisizes.h"

#include <QString>

// The field mask in its two forms: StructBits ('0'/'1' text, position i = field bit i) and
// StructBytes (field bit i is bit 0x80 >> (i % 8) of byte i / 8).

// Reading rule of a StructBits position: set when the character at p is one of '1' to '9';
// any other character and any position outside the string read as clear.
bool isBitSet(const QString& strBits, int p);

// Sets (bSet) or clears bit 1 << n of *pByte for n in 0..7; other n leave the byte alone.
void setBit(unsigned char* pByte, int n, bool bSet);

// Packs StructBits into StructBytes by the reading rule: (length + 7) / 8 bytes, all written
// (unused low bits of the last one 0). At most nCapacity bytes are written; positions past
// them are ignored. *pLen receives the number of bytes written.
void stringToBytes(const QString& strBits, unsigned char* pOut, int* pLen, int nCapacity = kMaskBytesMax);

// Field bit nBit of a StructBytes of nMaskBytes bytes; bits outside the mask read as clear.
inline bool isMaskBitSet(const unsigned char* pMask, int nMaskBytes, int nBit)
{
    return nBit >= 0 && nBit / 8 < nMaskBytes && (pMask[nBit / 8] & (0x80 >> (nBit % 8))) != 0;
}
