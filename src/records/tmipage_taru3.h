#pragma once

#include "tmidata_taru3.h"
#include "tmipagepoint.h"

#include <QObject>

// One recorded point of a TARU 3 track (see TmiPagePoint for what it answers). Immutable once built; the
// track player owns it and encodes it for sending. Its code text shows whatever the own field bits say.
class TmiPage_Taru3 : public QObject, public TmiPagePoint<TmiData_Taru3, false>
{
    Q_OBJECT

public:
    // A normal page: the format string is packed into the own field bits, the record copied unchanged.
    TmiPage_Taru3(quint8 nType, quint8 nVer, QString strFormat, const TmiData_Taru3* pData);
    // A normal page whose format string is already packed (kMaskBytesMax bytes, as stringToBytes
    // packs it), for readers whose pages share one format.
    TmiPage_Taru3(quint8 nType, quint8 nVer, const unsigned char* pStructBytes, const TmiData_Taru3* pData);
    // An extended page: the stored extended record copied unchanged.
    explicit TmiPage_Taru3(const TmiData_Ext* pDataExt);
    ~TmiPage_Taru3() override;
};
