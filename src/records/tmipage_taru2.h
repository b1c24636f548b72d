#pragma once

#include "tmidata_taru2.h"
#include "tmipagepoint.h"

#include <QObject>

// One recorded point of a TARU 1 or TARU 2 track (see TmiPagePoint for what it answers). Immutable once
// built; the track player owns it and encodes it for sending. Its code text needs own field bit 1.
class TmiPage_Taru2 : public QObject, public TmiPagePoint<TmiData_Taru2, true>
{
    Q_OBJECT

public:
    // A normal page: the format string is packed into the own field bits, the record copied unchanged.
    TmiPage_Taru2(quint8 nType, quint8 nVer, QString strFormat, const TmiData_Taru2* pData);
    // A normal page whose format string is already packed (kMaskBytesMax bytes, as stringToBytes
    // packs it), for readers whose pages share one format.
    TmiPage_Taru2(quint8 nType, quint8 nVer, const unsigned char* pStructBytes, const TmiData_Taru2* pData);
    // An extended page: the stored extended record copied unchanged.
    explicit TmiPage_Taru2(const TmiData_Ext* pDataExt);
    ~TmiPage_Taru2() override;
};
