#pragma once

#include "tmidata_taru2.h"
#include "tmirecordsetters.h"

#include <QString>

// The TARU 2 record the TARU 2 value editor composes, with its field mask and the last log texts of
// the plain and the extended record.
class TmiRecord_Taru2
{
public:
    TmiRecord_Taru2();

    // One setter per field of TMI_FIELDS_TARU1 and TMI_FIELDS_TARU2_EXT (setNumPage ... setCameraState),
    // taking the field's type; setNaviHDop/setNaviPDop take a float and keep its integer part. Time,
    // LastTime, LbsTime and TahoTime have none: getTmiData stamps them.
    TMI_FIELDS_TARU1(TMI_X_SETTER)
    TMI_FIELDS_TARU2_EXT(TMI_X_SETTER, qint16)

    quint32 getNumPage() const;

    // Bit n (0 = least significant) of a byte; 0 for n outside 0-7.
    static int getBit(quint8 nByte, int n);

    // Stamps the four times, writes the body under the mask (at most 404 bytes) and builds the text.
    void getTmiData(unsigned char* pBuf, int* pLen);

    // Stamps Time and LastTime and writes the extended record: the 41-byte head and the nSize bytes of
    // the dynamic part (pBuf holds 41 + nSize bytes); strText is the dynamic part's own log text.
    void getTmiDataExt(const char* pData, int nSize, QString strText, unsigned char* pBuf, int* pLen);

    QString getText() const;
    QString getTextExt() const;

    // Takes a new mask when nSize is exactly 16; any other size is ignored.
    void setStructBytes(const char* pBytes, int nSize);

private:
    Q_DISABLE_COPY(TmiRecord_Taru2)

    TmiData_Taru2 m_Record{};
    QString m_strTextExt;
    QString m_strText;
    unsigned char m_StructBytes[kMaskBytesTaru2];
};
