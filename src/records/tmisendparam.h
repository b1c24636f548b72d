#pragma once

#include <QString>

// What the track player hands a page encoder for one point it sends.
struct TmiSendParam
{
    // Field mask string of the structure selected now ('1' selects a field bit), not the page's own.
    QString StructBits;
    // Not 0: the times of the encoded record become the current time.
    quint8 bCurTime = 0;
    // Not 0: sent instead of the page's own record number.
    qint32 nNumPage = 0;
};
