#pragma once

#include "fieldmask.h"
#include "tmieventname.h"
#include "tmipageencoder.h"

#include <cstring>

// What a track page holds and answers, shared by the TARU 2 and TARU 3 pages: a normal record with its
// page type, version and own field bits, or a stored extended record. bCodeNeedsBit: the normal code
// text shows only when own field bit 1 is set (TARU 2 pages).
template <typename Record, bool bCodeNeedsBit> class TmiPagePoint
{
public:
    bool isExt() const { return m_bExt; }
    quint32 getTime() const { return m_Record.Time; }
    quint32 getTimeExt() const { return m_RecordExt.nTime; }
    // What the player paces the replay by.
    quint32 getPageTime() const { return m_bExt ? getTimeExt() : getTime(); }

    // Record number in decimal, or "n/a" when own field bit 0 is clear.
    QString getNumPageText() const
    {
        return (m_StructBytes[0] & 0x80) ? QString::number(m_Record.NumPage) : QStringLiteral("n/a");
    }
    QString getNumPageTextExt() const { return QString::number(m_RecordExt.nNumPage); }

    // "(code) event name" (the bare code while no event names are installed).
    QString getCodeText() const
    {
        if (bCodeNeedsBit && !(m_StructBytes[0] & 0x40))
            return QStringLiteral("n/a");
        return tmiEventCodeText(m_Record.Code);
    }
    QString getCodeTextExt() const { return tmiEventCodeText(m_RecordExt.nCode); }

    // Encodes the point for a one-record "~A" (normal) or "~E" (extended) packet under the mask string
    // selected now; pBuf holds at least kTmiSizeMax bytes. Fields the record does not have go out as zeros.
    void getTmiData(const TmiSendParam* pParam, unsigned char* pBuf, int* pLen) const
    {
        if (m_bExt)
        {
            encodeTmiPageExt(m_RecordExt, *pParam, pBuf, pLen);
            return;
        }
        TmiData_Taru3 copy{};
        std::memcpy(&copy, &m_Record, sizeof m_Record);
        encodeTmiPageRecord(copy, *pParam, pBuf, pLen);
    }

    // Packs a format string into a zeroed 32-byte block; positions past the block are ignored.
    static void stringToBytes(QString strBits, unsigned char* pOut)
    {
        int nLen = 0;
        ::stringToBytes(strBits, pOut, &nLen, kMaskBytesMax);
    }

protected:
    TmiPagePoint(quint8 nType, quint8 nVer, const QString& strFormat, const Record* pData)
        : m_nPageType(nType), m_nVersion(nVer), m_Record(*pData)
    {
        stringToBytes(strFormat, m_StructBytes);
    }
    // pStructBytes: kMaskBytesMax own field bits packed as stringToBytes packs them.
    TmiPagePoint(quint8 nType, quint8 nVer, const unsigned char* pStructBytes, const Record* pData)
        : m_nPageType(nType), m_nVersion(nVer), m_Record(*pData)
    {
        std::memcpy(m_StructBytes, pStructBytes, sizeof m_StructBytes);
    }
    explicit TmiPagePoint(const TmiData_Ext* pDataExt) : m_RecordExt(*pDataExt), m_bExt(true) {}
    ~TmiPagePoint() = default;

private:
    static_assert(sizeof(Record) <= sizeof(TmiData_Taru3),
                  "a page record is a TARU 3 record or a prefix of one");

    quint8 m_nPageType = 0;
    quint8 m_nVersion = 0;
    unsigned char m_StructBytes[kMaskBytesMax] = {};
    // A page is normal or extended, never both: the two records share their bytes.
    union
    {
        Record m_Record{};
        TmiData_Ext m_RecordExt;
    };
    bool m_bExt = false;
};
