/*
 * Computes the packet CRC-8 from a 256-entry table built at compile time, each entry being its
 * index shifted through eight steps of polynomial 0x31.
 */
#include "crc8.h"

#include <array>

namespace
{

constexpr std::array<quint8, 256> makeCrc8Table()
{
    std::array<quint8, 256> table{};
    for (int i = 0; i < 256; ++i)
    {
        quint8 nReg = quint8(i);
        for (int bit = 0; bit < 8; ++bit)
            nReg = (nReg & 0x80) ? quint8((nReg << 1) ^ 0x31) : quint8(nReg << 1);
        table[size_t(i)] = nReg;
    }
    return table;
}

constexpr std::array<quint8, 256> s_crc8Table = makeCrc8Table();

} // namespace

quint8 crc8(const quint8* pData, int n)
{
    quint8 nReg = 0xFF;
    for (int i = 0; i < n; ++i)
        nReg = s_crc8Table[nReg ^ pData[i]];
    return nReg;
}
