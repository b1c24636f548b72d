#pragma once

#include "tmisizes.h"

#include <QString>

#include <cstddef>

#pragma pack(push, 1)
// The extended record as a track page stores it. Bytes 3-41 are the wire head's bytes 2-40; the wire
// length field is computed when it is sent, and hVer, hSize and the reserved bytes never go out.
struct TmiData_Ext
{
    quint8 nPageType;  // 177
    quint16 nDataSize; // hSize + nVisibleSize + 4 + the dynamic bytes in pData
    quint8 nVisibleVer;
    quint8 nVisibleSize;
    quint32 nNumPage;
    quint16 nCode;
    quint32 nTime;
    quint8 nStateNGauge;
    quint32 nLastTime;
    qint32 nLatitude;
    qint32 nLongitude;
    qint32 nAltitude;
    float fSpeed;
    quint16 nCourse;
    float fRun;
    quint8 hVer;
    quint8 hSize;
    quint8 reserved[14];
    quint8 pData[kTmiExtDynamicMax]; // TmiDynamicItem entries back to back
};

// Head of one item of an extended record's dynamic part; nSize value bytes follow it.
struct TmiDynamicItem
{
    quint8 nType;
    quint8 nSize;
};
#pragma pack(pop)

static_assert(sizeof(TmiData_Ext) == kTmiExtStoredSize, "stored extended record");
static_assert(offsetof(TmiData_Ext, nNumPage) == 5 && offsetof(TmiData_Ext, fRun) == 38, "stored head");
static_assert(offsetof(TmiData_Ext, hVer) == 42 && offsetof(TmiData_Ext, hSize) == 43, "stored sizes");
static_assert(offsetof(TmiData_Ext, pData) == 58, "stored dynamic part");

constexpr quint8 kTmiPageTypeNormal = 176;
constexpr quint8 kTmiPageTypeExt = 177;

constexpr quint8 kTmiDynamicTmKey = 1; // 8-byte key number, little-endian
constexpr quint8 kTmiDynamicCard = 2;  // card number text, zero-padded to 16 bytes
constexpr int kTmiDynamicTmKeySize = 8;
constexpr int kTmiDynamicCardSize = 16;

// What getTmiDataExt writes into bytes 2 and 3 of the wire head.
constexpr quint8 kTmiExtVisibleVer = 10;
constexpr quint8 kTmiExtVisibleSize = 37;

// Appends one dynamic item (type, size, value) at pData + *pUsed when all of it fits in nCapacity
// bytes and nSize is 0-255; a null pValue gives zero value bytes. False, nothing written, otherwise.
bool appendTmiDynamicItem(quint8* pData, int nCapacity, int* pUsed, quint8 nType, const void* pValue,
                          int nSize);

// The extended record of a record object: the 41-byte head from the first 41 bytes of a TARU 2 or
// TARU 3 record, then nSize bytes of pData, into pBuf (41 + nSize bytes); the log text into *pText.
void buildTmiDataExt(const void* pRecord, const char* pData, int nSize, const QString& strText,
                     unsigned char* pBuf, int* pLen, QString* pText);

// The dynamic length of a stored record, nDataSize - hSize - nVisibleSize - 4; -1 when that lies
// outside 0..256 (the sizes do not describe pData).
int tmiExtDynamicLength(const TmiData_Ext& ext);

// A stored extended record as a track page sends it: the head (times stamped when bCurTime, the record
// number replaced when nNumPage is not 0) and the dynamic part; the length field holds the bytes after
// it. A record whose sizes do not describe pData goes out as the head alone. At most 297 bytes.
void encodeTmiDataExt(const TmiData_Ext& ext, bool bCurTime, qint32 nNumPage, unsigned char* pBuf, int* pLen);
