/*
 * Builds, on first use, a table of every TARU 3 field in wire order, each with its field bit,
 * name, width and kind. A body is decoded by walking that table: each field whose bit is set in
 * the mask takes the next nBytes of the body, so a field's offset is the sum of the widths of the
 * set fields before it. Several fields may share one bit, and then they appear or drop out
 * together. decode returns an empty Body when the set fields overrun the body or leave bytes over,
 * and fullMask gives a mask with bits 0 to 254 set.
 */
#pragma once

// Decodes a TARU 3 record body by the field order and widths of the TARU 3 layout, written from the
// layout itself and not from the record code, so tests see what goes on the wire field by field.

#include "bodyfields.h"

#include <QByteArray>
#include <QMap>
#include <QString>
#include <QVariant>
#include <QVector>

namespace taru3body
{

// One field: its field bit, name, width in bytes and kind ('u' unsigned, 'i' signed, 'f' float32).
struct Field
{
    // Mask bit that selects this field; several neighbouring fields may share one bit.
    int nBit;
    QString strName;
    int nBytes;
    char cKind;
};

// The order of the add calls is the wire order, because decode reads the fields in vector order;
// moving any call shifts the offset of every field after it.
inline QVector<Field> buildFields()
{
    QVector<Field> f;
    auto add = [&f](int nBit, const QString& name, int nBytes, char cKind) {
        f.append({nBit, name, nBytes, cKind});
    };
    // Adds one field per k from nFrom to nTo, each on its own bit: family(20, "StateU_Ain%1", 1,
    // 8, 2, 'u') puts StateU_Ain1 on bit 20 and StateU_Ain8 on bit 27.
    auto family = [&add](int nFirstBit, const QString& pattern, int nFrom, int nTo, int nBytes, char cKind)
    {
        for (int k = nFrom; k <= nTo; ++k)
            add(nFirstBit + k - nFrom, pattern.arg(k), nBytes, cKind);
    };

    // Bits 0-68.
    add(0, "NumPage", 4, 'u');
    add(1, "Code", 2, 'u');
    add(2, "Time", 4, 'u');
    add(3, "State", 1, 'u');
    add(4, "Module1", 1, 'u');
    add(5, "Module2", 1, 'u');
    add(6, "GSM", 1, 'u');
    add(7, "StateNGauge", 1, 'u');
    add(8, "LastTime", 4, 'u');
    add(9, "Latitude", 4, 'i');
    add(10, "Longitude", 4, 'i');
    add(11, "Altitude", 4, 'i');
    add(12, "Speed", 4, 'f');
    add(13, "Course", 2, 'u');
    add(14, "Run", 4, 'f');
    add(15, "Way", 4, 'f');
    add(16, "AllSeconds", 2, 'u');
    add(17, "SecondsLast", 2, 'u');
    add(18, "Power", 2, 'u');
    add(19, "Reserv", 2, 'u');
    family(20, "StateU_Ain%1", 1, 8, 2, 'u');
    add(28, "StateIn1", 1, 'u');
    add(29, "StateIn2", 1, 'u');
    add(30, "StateOut1", 1, 'u');
    add(31, "StateOut2", 1, 'u');
    // Only StateIn_Imp1 and 2 sit here, on bits 32 and 33; StateIn_Imp3 to 8 sit on bits 126 to
    // 131 further down, and the Frequency family is split the same way.
    family(32, "StateIn_Imp%1", 1, 2, 4, 'u');
    family(34, "Frequency%1", 1, 2, 2, 'u');
    add(36, "Motochas", 4, 'u');
    family(37, "LevelRS485_%1", 1, 6, 2, 'u');
    add(43, "LevelRS232", 2, 'u');
    family(44, "Temp%1", 1, 8, 1, 'i');
    add(52, "CAN_FuelLevel", 2, 'u');
    add(53, "CAN_FuelConsumption", 4, 'f');
    add(54, "CAN_EngineTurns", 2, 'u');
    add(55, "CAN_Temp", 1, 'i');
    add(56, "CAN_FullRun", 4, 'f');
    family(57, "CAN_AxleLoad_%1", 1, 5, 2, 'u');
    add(62, "CAN_PedalAccel", 1, 'u');
    add(63, "CAN_PedalStop", 1, 'u');
    add(64, "CAN_EngineLoad", 1, 'u');
    add(65, "CAN_LevelFiltr", 2, 'u');
    add(66, "CAN_EngineTime", 4, 'u');
    add(67, "CAN_TimeTO", 2, 'i');
    add(68, "CAN_Speed", 1, 'u');

    // Bits 69-121.
    for (const char* sys : {"Glonass", "GPS", "Galileo", "Compass", "Beidou", "Doris", "Irnss", "Qzss"})
        add(69, QString("NaviInfo%1").arg(sys), 1, 'u');
    // HDop and PDop share bit 70, so a mask gives either both or neither.
    add(70, "NaviHDop", 1, 'u');
    add(70, "NaviPDop", 1, 'u');
    add(71, "NaviState", 1, 'u');
    // Both coordinates hang on bit 72 at 8 bytes each, so that one bit adds 16 bytes.
    add(72, "NaviLatitude", 8, 'i');
    add(72, "NaviLongitude", 8, 'i');
    add(73, "NaviAltitude", 4, 'i');
    add(74, "NaviCourse", 2, 'u');
    add(75, "NaviSpeed", 4, 'f');
    for (const char* cell : {"", "_1", "_2"})
    {
        // Each of the three cells adds five fields on bit 76, 4+2+2+2+1 = 11 bytes, and LbsTime
        // follows, so bit 76 adds 37 bytes in all.
        add(76, QString("LbsCellID%1").arg(cell), 4, 'u');
        add(76, QString("LbsLac%1").arg(cell), 2, 'u');
        add(76, QString("LbsMcc%1").arg(cell), 2, 'u');
        add(76, QString("LbsMnc%1").arg(cell), 2, 'u');
        add(76, QString("LbsLevel%1").arg(cell), 1, 'i');
    }
    add(76, "LbsTime", 4, 'u');
    // TempRS485_1 to 6 take bits 77 to 82; from 7 to 16 each level and temperature pair shares bit
    // 76+k, which gives bits 83 to 92.
    family(77, "TempRS485_%1", 1, 6, 1, 'i');
    for (int k = 7; k <= 16; ++k)
    {
        add(76 + k, QString("LevelRS485_%1").arg(k), 2, 'u');
        add(76 + k, QString("TempRS485_%1").arg(k), 1, 'i');
    }
    for (int k = 1; k <= 30; ++k)
    {
        // Tire sensors are grouped per bit: 1-2 on bit 93, 3-6 on 94, 7-14 on 95 and 15-30 on 96.
        // For example, k = 10 lands on bit 95 with its number, pressure and temperature.
        const int nBit = k <= 2 ? 93 : k <= 6 ? 94 : k <= 14 ? 95 : 96;
        add(nBit, QString("TiresNum%1").arg(k), 1, 'u');
        add(nBit, QString("TiresPres%1").arg(k), 1, 'u');
        add(nBit, QString("TiresTemp%1").arg(k), 1, 'i');
    }
    add(97, "TahoState", 1, 'u');
    add(98, "TahoMode", 1, 'u');
    add(99, "TahoFlags", 2, 'u');
    add(100, "TahoSpeed", 1, 'u');
    add(101, "TahoOdometer", 4, 'u');
    add(102, "TahoTime", 4, 'u');
    add(103, "DispCur", 1, 'u');
    add(104, "DispLastIndex", 4, 'u');
    add(105, "AccelDelta", 2, 'u');
    add(106, "AccelLinearX", 2, 'i');
    add(106, "AccelLinearY", 2, 'i');
    add(106, "AccelLinearZ", 2, 'i');
    add(107, "AccelModule", 2, 'u');
    add(108, "AccelAngularPlus", 2, 'i');
    add(108, "AccelAngularMinus", 2, 'i');
    add(108, "AccelAngularCorner", 2, 'i');
    for (int k = 1; k <= 16; ++k)
        add(109 + (k - 1) / 2, QString("Passager_%1").arg(k), 1, 'u');
    add(117, "AinfState", 1, 'u');
    add(118, "AinfGeozoneID", 2, 'u');
    add(119, "AinfStopID", 2, 'u');
    add(120, "AinfRouteID", 2, 'u');
    add(121, "CameraState", 1, 'u');

    // Bits 122-254.
    add(122, "State2", 1, 'u');
    add(123, "Module3", 1, 'u');
    add(124, "StateCnct", 1, 'u');
    add(125, "StateIn3", 1, 'u');
    family(126, "StateIn_Imp%1", 3, 8, 4, 'u');
    family(132, "Frequency%1", 3, 8, 2, 'u');
    add(138, "VAccelState", 1, 'u');
    add(139, "VAccelVertical", 1, 'u');
    add(140, "VAccelLineTang", 1, 'i');
    add(140, "VAccelLineRoll", 1, 'i');
    add(141, "VAccelAxelsX", 1, 'u');
    add(141, "VAccelAxelsY", 1, 'u');
    add(141, "VAccelAxelsZ", 1, 'u');
    add(142, "EcoDrvAccelMax", 2, 'i');
    add(143, "EcoDrvSpeedMax", 1, 'u');
    add(144, "EcoDrvSpeedState", 1, 'u');
    add(145, "EcoDrvAccel1", 1, 'u');
    add(145, "EcoDrvAccel2", 1, 'u');
    add(145, "EcoDrvAccel3", 1, 'u');
    family(146, "RS485Freq%1", 1, 16, 2, 'u');
    family(162, "HPrecisionTemp%1", 1, 4, 2, 'i');
    family(166, "HPrecisionHumidity%1", 1, 4, 1, 'u');
    add(170, "FfsState", 2, 'i');
    add(171, "FfsError", 4, 'u');
    add(172, "FfsFuel", 4, 'u');
    add(173, "FfsFuelTrip", 4, 'u');
    add(174, "FfsSpeed", 2, 'i');
    add(175, "FfsSubmisVolume", 4, 'u');
    add(176, "FfsSubmisSpeed", 2, 'i');
    add(177, "FfsSubmisTemp", 2, 'i');
    add(178, "FfsReversVolume", 4, 'u');
    add(179, "FfsReversSpeed", 2, 'i');
    add(180, "FfsReversTemp", 2, 'i');
    add(181, "RefrState1", 1, 'u');
    add(181, "RefrState2", 1, 'u');
    family(182, "RefrTemp%1", 1, 3, 2, 'i');
    family(185, "RefrSetTemp%1", 1, 3, 2, 'i');
    add(188, "RefrTempAir", 2, 'i');
    add(189, "RefrTempWater", 2, 'i');
    add(190, "RefrTension", 2, 'u');
    add(191, "RefrIntensity", 2, 'u');
    add(192, "RefrPowerEngine", 4, 'u');
    add(193, "RefrPowerNetwork", 4, 'u');
    add(194, "RefrErrorCount", 2, 'u');
    // The error count and the first error code share bit 194, and the remaining codes share bits
    // 195 and 196.
    add(194, "RefrErrorCode1", 2, 'u');
    add(195, "RefrErrorCode2", 2, 'u');
    add(195, "RefrErrorCode3", 2, 'u');
    add(196, "RefrErrorCode4", 2, 'u');
    add(196, "RefrErrorCode5", 2, 'u');
    add(196, "RefrErrorCode6", 2, 'u');
    add(197, "RefrEngineMode", 1, 'u');
    add(197, "RefrEngineTurns", 2, 'u');
    add(198, "RefrCompressor", 1, 'u');
    add(199, "GeozoneInfo", 2, 'u');
    add(200, "CAN3State", 2, 'u');
    add(201, "CAN3Event", 1, 'u');
    add(202, "CAN3Crash", 4, 'u');
    add(203, "CAN3FailureLamp", 1, 'u');
    add(203, "CAN3FailureCode", 4, 'u');
    add(204, "MotochasLoadOn", 4, 'u');
    add(205, "MotochasLoadOff", 4, 'u');
    family(206, "User1Byte%1", 1, 16, 1, 'u');
    family(222, "User2Byte%1", 1, 15, 2, 'u');
    family(237, "User4Byte%1", 1, 15, 4, 'u');
    // User8Byte1 to 3, on bits 252 to 254, are the only 8-byte unsigned fields, which decode keeps
    // as quint64.
    family(252, "User8Byte%1", 1, 3, 8, 'u');
    return f;
}

inline const QVector<Field>& fields()
{
    // Built on the first call only; every later call returns the same vector.
    static const QVector<Field> f = buildFields();
    return f;
}

using bodyfields::bitSet;

// A decoded body: values by field name (integers as qint64, 8-byte unsigned as quint64, floats as
// double) and where each field starts in the body. Empty when the body length does not match.
struct Body
{
    QMap<QString, QVariant> values;
    QMap<QString, int> offsets;
};

// Fields whose mask bit is clear take no bytes and leave no entry in values or offsets.
inline Body decode(const QByteArray& body, const QByteArray& mask)
{
    Body out;
    int nPos = 0;
    for (const Field& f : fields())
    {
        if (!bitSet(mask, f.nBit))
            continue;
        // If a set field would run past the end, the mask asks for more than the body holds, and
        // the whole result is dropped rather than returned part-filled.
        if (nPos + f.nBytes > body.size())
            return {};
        const quint64 nRaw = bodyfields::rawAt(body, nPos, f.nBytes);
        // The offset is stored before nPos advances, so it is where the field starts.
        out.offsets[f.strName] = nPos;
        nPos += f.nBytes;
        // An 8-byte unsigned field keeps its top bit.
        out.values[f.strName] =
            f.cKind == 'u' && f.nBytes == 8 ? QVariant(nRaw) : bodyfields::valueOf(nRaw, f.cKind, f.nBytes);
    }
    // Bytes left over also count as a mismatch: a 5-byte body with only bit 0 set (NumPage, 4
    // bytes) gives an empty Body.
    if (nPos != body.size())
        return {};
    return out;
}

// Every field bit 0-254; bit 255 carries no field.
inline QByteArray fullMask()
{
    // 32 bytes hold 256 mask bits, all set to start with.
    QByteArray mask(32, char(0xFF));
    // 0xFE clears only the lowest bit of the last byte.
    mask[31] = char(0xFE);
    return mask;
}

} // namespace taru3body
