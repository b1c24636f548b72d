#pragma once

#include "tmidata_taru1.h"
#include "tmirecordsetters.h"

#include <QString>

// The TARU 1 record the TARU 1 value editor composes, with its field mask and the last log text.
class TmiRecord_Taru1
{
public:
    TmiRecord_Taru1();

    // One setter per field of TMI_FIELDS_TARU1 (setNumPage ... setCAN_Speed), taking the field's
    // type; Time and LastTime have none, getTmiData stamps them.
    TMI_FIELDS_TARU1(TMI_X_SETTER)

    quint32 getNumPage() const;

    // Stamps Time and LastTime, writes the body under the mask (at most 146 bytes) and builds the text.
    void getTmiData(unsigned char* pBuf, int* pLen);
    QString getText() const;

    // Takes a new mask when nSize is exactly 9; any other size is ignored.
    void setStructBytes(const char* pBytes, int nSize);

private:
    Q_DISABLE_COPY(TmiRecord_Taru1)

    TmiData_Taru1 m_Record{};
    QString m_strText;
    unsigned char m_StructBytes[kMaskBytesTaru1];
};
