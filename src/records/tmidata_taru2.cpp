/*
 * Fills a TARU 2 record with its preset values: everything is zeroed first, then the fields that
 * carry a no-data marker are overwritten, some by member and some by raw byte offset.
 */
#include "tmidata_taru2.h"

#include <cstring>

void initTmiData_Taru2(TmiData_Taru2* pRecord)
{
    TmiData_Taru2& r = *pRecord;
    std::memset(pRecord, 0, sizeof r);

    r.StateNGauge = 99;
    r.Temp1 = r.Temp2 = r.Temp3 = r.Temp4 = r.Temp5 = r.Temp6 = r.Temp7 = r.Temp8 = -128;
    r.CAN_FuelConsumption = -1.0f;
    r.CAN_EngineTurns = 0xFFFF;
    r.CAN_Temp = -128;
    r.CAN_FullRun = -1.0f;
    r.CAN_AxleLoad_1 = r.CAN_AxleLoad_2 = r.CAN_AxleLoad_3 = r.CAN_AxleLoad_4 = r.CAN_AxleLoad_5 = 0xFFFF;
    r.CAN_PedalAccel = r.CAN_PedalStop = r.CAN_EngineLoad = 0xFF;
    r.CAN_TimeTO = -1;
    r.CAN_Speed = 0xFF;
    r.NaviHDop = r.NaviPDop = 1;
    // Tyre temperatures carry the marker; tyre numbers and pressures stay 0.
    auto* pBytes = reinterpret_cast<unsigned char*>(pRecord);
    // TiresTemp1 sits at byte 258, and each tyre takes 3 bytes (number, pressure, temperature).
    // The 30 steps therefore write bytes 258, 261, ..., 345; 0x80 is the byte of qint8 -128.
    for (int n = 0; n < 30; ++n)
        pBytes[offsetof(TmiData_Taru2, TiresTemp1) + 3 * n] = 0x80;
    r.TahoSpeed = 0xFF;
    r.TahoOdometer = 0xFFFFFFFF;
    r.DispLastIndex = 0xFFFFFFFF;
    r.AccelDelta = 0xFFFF;
    r.AccelLinearX = r.AccelLinearY = r.AccelLinearZ = -32768;
    r.AccelModule = -32768;
    r.AccelAngularPlus = r.AccelAngularMinus = -32768;
    // Passager_1 to Passager_16 are 16 consecutive one-byte fields from byte 380, so this sets all
    // of them to 0xFF.
    std::memset(pBytes + offsetof(TmiData_Taru2, Passager_1), 0xFF, 16);
}
