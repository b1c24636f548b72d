/*
 * Builds TARU 3 track pages in the same way as the TARU 2 ones. Every constructor forwards to
 * TmiPagePoint and leaves the QObject without a parent, since the track player owns the page.
 */
#include "tmipage_taru3.h"

TmiPage_Taru3::TmiPage_Taru3(quint8 nType, quint8 nVer, QString strFormat, const TmiData_Taru3* pData)
    : QObject(nullptr), TmiPagePoint(nType, nVer, strFormat, pData)
{
}

TmiPage_Taru3::TmiPage_Taru3(quint8 nType, quint8 nVer, const unsigned char* pStructBytes,
                             const TmiData_Taru3* pData)
    : QObject(nullptr), TmiPagePoint(nType, nVer, pStructBytes, pData)
{
}

TmiPage_Taru3::TmiPage_Taru3(const TmiData_Ext* pDataExt) : QObject(nullptr), TmiPagePoint(pDataExt)
{
}

TmiPage_Taru3::~TmiPage_Taru3() = default;
