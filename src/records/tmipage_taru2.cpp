/*
 * Builds TARU 2 track pages. Each constructor passes its arguments straight to TmiPagePoint, which
 * packs or copies the own field bits and copies the record, and gives the QObject no parent.
 */
#include "tmipage_taru2.h"

TmiPage_Taru2::TmiPage_Taru2(quint8 nType, quint8 nVer, QString strFormat, const TmiData_Taru2* pData)
    : QObject(nullptr), TmiPagePoint(nType, nVer, strFormat, pData)
{
}

TmiPage_Taru2::TmiPage_Taru2(quint8 nType, quint8 nVer, const unsigned char* pStructBytes,
                             const TmiData_Taru2* pData)
    : QObject(nullptr), TmiPagePoint(nType, nVer, pStructBytes, pData)
{
}

TmiPage_Taru2::TmiPage_Taru2(const TmiData_Ext* pDataExt) : QObject(nullptr), TmiPagePoint(pDataExt)
{
}

TmiPage_Taru2::~TmiPage_Taru2() = default;
