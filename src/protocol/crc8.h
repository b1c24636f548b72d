#pragma once

#include <QtGlobal>

// CRC-8 of the telemetry packets: polynomial 0x31, initial value 0xFF, not reflected, no final XOR
// ("123456789" gives 0xF7; no bytes give 0xFF).
quint8 crc8(const quint8* pData, int n);
