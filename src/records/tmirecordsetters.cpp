/*
 * Turns a DOP float into its stored byte: NaN gives 0, 300.7 gives 44.
 */
#include "tmirecordsetters.h"

#include <cmath>

quint8 tmiTruncToByte(float fValue)
{
    if (std::isnan(fValue))
        return 0;
    const double fClamped = qBound(-2147483648.0, std::trunc(double(fValue)), 2147483647.0);
    return static_cast<quint8>(static_cast<qint64>(fClamped) & 0xFF);
}
