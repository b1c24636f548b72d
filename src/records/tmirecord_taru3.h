#pragma once

#include "tmidata_taru3.h"
#include "tmirecordsetters.h"

#include <QString>

// The TARU 3 record the TARU 3 value editor composes, with its field mask and the last log texts of
// the plain and the extended record.
class TmiRecord_Taru3
{
public:
    TmiRecord_Taru3();

    // One setter per field of TMI_FIELDS_TARU1, TMI_FIELDS_TARU2_EXT and TMI_FIELDS_TARU3_EXT, taking
    // the field's type (setAccelModule a quint16); setNaviHDop/setNaviPDop take a float and keep its
    // integer part. Time, LastTime, LbsTime and TahoTime have none: getTmiData stamps them. The fields
    // of bits 140, 141 and 145 are set together:
    TMI_FIELDS_TARU1(TMI_X_SETTER)
    TMI_FIELDS_TARU2_EXT(TMI_X_SETTER, quint16)
    TMI_FIELDS_TARU3_EXT(TMI_X_SETTER)
    void setVAccelLine(qint8 nTang, qint8 nRoll);
    void setVAccelAxels(quint8 nX, quint8 nY, quint8 nZ);
    void setEcoDrvAccel(quint8 nAccel1, quint8 nAccel2, quint8 nAccel3);

    quint32 getNumPage() const;

    // Bit n (0 = least significant) of a byte; 0 for n outside 0-7.
    static int getBit(quint8 nByte, int n);

    // Stamps the four times, writes the body under the mask (at most 734 bytes) and builds the text.
    void getTmiData(unsigned char* pBuf, int* pLen);

    // As TmiRecord_Taru2::getTmiDataExt: the same bytes for the same head and dynamic part.
    void getTmiDataExt(const char* pData, int nSize, QString strText, unsigned char* pBuf, int* pLen);

    QString getText() const;
    QString getTextExt() const;

    // Takes a new mask when nSize is exactly 32; any other size is ignored.
    void setStructBytes(const char* pBytes, int nSize);

private:
    Q_DISABLE_COPY(TmiRecord_Taru3)

    TmiData_Taru3 m_Record{};
    QString m_strTextExt;
    QString m_strText;
    unsigned char m_StructBytes[kMaskBytesTaru3];
};
