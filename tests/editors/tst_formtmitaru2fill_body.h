/*
 * Describes every field of a TARU 2 record as a table and uses it to decode a body against a
 * field-bit mask. The Row table lists every field except the tyres, and fields() expands it once
 * into the full Field list with the 30 tyres spliced in. decode() walks the mask bits in ascending
 * order and, for each set bit, reads that bit's fields one after another from the packed body. It
 * fills a Body with the raw bits and converted values of each field it reads. A body that is too
 * short or has bytes left over yields an empty Body.
 */
#pragma once

// Decodes a TARU 2 record body by the field layout of the TARU 2 record (name, offset, type of every
// field), written down independently of the record code, so tests can check the wire field by field.

#include "bodyfields.h"

#include <QByteArray>
#include <QMap>
#include <QString>
#include <QVariant>
#include <QVector>

namespace taru2body
{

// One field: the field bit that selects it, its offset in the full record, its name, kind ('u'
// unsigned, 'i' signed, 'f' float32) and width in bytes.
struct Field
{
    int nBit;
    // Offset of the field in the full record, which is not the same as its position in a masked
    // body. decode() never reads it; fields() uses offset 346 to find where the tyres go.
    int nOffset;
    QString strName;
    // The kind is passed unchanged to bodyfields::valueOf together with the raw bits and the
    // width.
    char cKind;
    int nBytes;
};

// Every field but the tyres, in record order.
struct Row
{
    int nBit;
    int nOffset;
    // A plain C string, so the table can be a constant array. fields() converts it with
    // QString::fromLatin1.
    const char* pName;
    char cKind;
    int nBytes;
};
// Several rows can share one bit, such as bit 69 with eight NaviInfo bytes or bit 76 with the 37
// LBS bytes. Such a bit selects all of its rows together, in the order they appear here. Bits 93
// to 96 have no rows here because fields() generates them.
inline const Row kRows[] = {
    {0, 0, "NumPage", 'u', 4},
    {1, 4, "Code", 'u', 2},
    {2, 6, "Time", 'u', 4},
    {3, 10, "State", 'u', 1},
    {4, 11, "Module1", 'u', 1},
    {5, 12, "Module2", 'u', 1},
    {6, 13, "GSM", 'u', 1},
    {7, 14, "StateNGauge", 'u', 1},
    {8, 15, "LastTime", 'u', 4},
    {9, 19, "Latitude", 'i', 4},
    {10, 23, "Longitude", 'i', 4},
    {11, 27, "Altitude", 'i', 4},
    {12, 31, "Speed", 'f', 4},
    {13, 35, "Course", 'u', 2},
    {14, 37, "Run", 'f', 4},
    {15, 41, "Way", 'f', 4},
    {16, 45, "AllSeconds", 'u', 2},
    {17, 47, "SecondsLast", 'u', 2},
    {18, 49, "Power", 'u', 2},
    {19, 51, "Reserv", 'u', 2},
    {20, 53, "StateU_Ain1", 'u', 2},
    {21, 55, "StateU_Ain2", 'u', 2},
    {22, 57, "StateU_Ain3", 'u', 2},
    {23, 59, "StateU_Ain4", 'u', 2},
    {24, 61, "StateU_Ain5", 'u', 2},
    {25, 63, "StateU_Ain6", 'u', 2},
    {26, 65, "StateU_Ain7", 'u', 2},
    {27, 67, "StateU_Ain8", 'u', 2},
    {28, 69, "StateIn1", 'u', 1},
    {29, 70, "StateIn2", 'u', 1},
    {30, 71, "StateOut1", 'u', 1},
    {31, 72, "StateOut2", 'u', 1},
    {32, 73, "StateIn_Imp1", 'u', 4},
    {33, 77, "StateIn_Imp2", 'u', 4},
    {34, 81, "Frequency1", 'u', 2},
    {35, 83, "Frequency2", 'u', 2},
    {36, 85, "Motochas", 'u', 4},
    {37, 89, "LevelRS485_1", 'u', 2},
    {38, 91, "LevelRS485_2", 'u', 2},
    {39, 93, "LevelRS485_3", 'u', 2},
    {40, 95, "LevelRS485_4", 'u', 2},
    {41, 97, "LevelRS485_5", 'u', 2},
    {42, 99, "LevelRS485_6", 'u', 2},
    {43, 101, "LevelRS232", 'u', 2},
    {44, 103, "Temp1", 'i', 1},
    {45, 104, "Temp2", 'i', 1},
    {46, 105, "Temp3", 'i', 1},
    {47, 106, "Temp4", 'i', 1},
    {48, 107, "Temp5", 'i', 1},
    {49, 108, "Temp6", 'i', 1},
    {50, 109, "Temp7", 'i', 1},
    {51, 110, "Temp8", 'i', 1},
    {52, 111, "CAN_FuelLevel", 'u', 2},
    {53, 113, "CAN_FuelConsumption", 'f', 4},
    {54, 117, "CAN_EngineTurns", 'u', 2},
    {55, 119, "CAN_Temp", 'i', 1},
    {56, 120, "CAN_FullRun", 'f', 4},
    {57, 124, "CAN_AxleLoad_1", 'u', 2},
    {58, 126, "CAN_AxleLoad_2", 'u', 2},
    {59, 128, "CAN_AxleLoad_3", 'u', 2},
    {60, 130, "CAN_AxleLoad_4", 'u', 2},
    {61, 132, "CAN_AxleLoad_5", 'u', 2},
    {62, 134, "CAN_PedalAccel", 'u', 1},
    {63, 135, "CAN_PedalStop", 'u', 1},
    {64, 136, "CAN_EngineLoad", 'u', 1},
    {65, 137, "CAN_LevelFiltr", 'u', 2},
    {66, 139, "CAN_EngineTime", 'u', 4},
    {67, 143, "CAN_TimeTO", 'i', 2},
    {68, 145, "CAN_Speed", 'u', 1},
    {69, 146, "NaviInfoGlonass", 'u', 1},
    {69, 147, "NaviInfoGPS", 'u', 1},
    {69, 148, "NaviInfoGalileo", 'u', 1},
    {69, 149, "NaviInfoCompass", 'u', 1},
    {69, 150, "NaviInfoBeidou", 'u', 1},
    {69, 151, "NaviInfoDoris", 'u', 1},
    {69, 152, "NaviInfoIrnss", 'u', 1},
    {69, 153, "NaviInfoQzss", 'u', 1},
    {70, 154, "NaviHDop", 'u', 1},
    {70, 155, "NaviPDop", 'u', 1},
    {71, 156, "NaviState", 'u', 1},
    {72, 157, "NaviLatitude", 'i', 8},
    {72, 165, "NaviLongitude", 'i', 8},
    {73, 173, "NaviAltitude", 'i', 4},
    {74, 177, "NaviCourse", 'u', 2},
    {75, 179, "NaviSpeed", 'f', 4},
    {76, 183, "LbsCellID", 'u', 4},
    {76, 187, "LbsLac", 'u', 2},
    {76, 189, "LbsMcc", 'u', 2},
    {76, 191, "LbsMnc", 'u', 2},
    {76, 193, "LbsLevel", 'i', 1},
    {76, 194, "LbsCellID_1", 'u', 4},
    {76, 198, "LbsLac_1", 'u', 2},
    {76, 200, "LbsMcc_1", 'u', 2},
    {76, 202, "LbsMnc_1", 'u', 2},
    {76, 204, "LbsLevel_1", 'i', 1},
    {76, 205, "LbsCellID_2", 'u', 4},
    {76, 209, "LbsLac_2", 'u', 2},
    {76, 211, "LbsMcc_2", 'u', 2},
    {76, 213, "LbsMnc_2", 'u', 2},
    {76, 215, "LbsLevel_2", 'i', 1},
    {76, 216, "LbsTime", 'u', 4},
    {77, 220, "TempRS485_1", 'i', 1},
    {78, 221, "TempRS485_2", 'i', 1},
    {79, 222, "TempRS485_3", 'i', 1},
    {80, 223, "TempRS485_4", 'i', 1},
    {81, 224, "TempRS485_5", 'i', 1},
    {82, 225, "TempRS485_6", 'i', 1},
    {83, 226, "LevelRS485_7", 'u', 2},
    {83, 228, "TempRS485_7", 'i', 1},
    {84, 229, "LevelRS485_8", 'u', 2},
    {84, 231, "TempRS485_8", 'i', 1},
    {85, 232, "LevelRS485_9", 'u', 2},
    {85, 234, "TempRS485_9", 'i', 1},
    {86, 235, "LevelRS485_10", 'u', 2},
    {86, 237, "TempRS485_10", 'i', 1},
    {87, 238, "LevelRS485_11", 'u', 2},
    {87, 240, "TempRS485_11", 'i', 1},
    {88, 241, "LevelRS485_12", 'u', 2},
    {88, 243, "TempRS485_12", 'i', 1},
    {89, 244, "LevelRS485_13", 'u', 2},
    {89, 246, "TempRS485_13", 'i', 1},
    {90, 247, "LevelRS485_14", 'u', 2},
    {90, 249, "TempRS485_14", 'i', 1},
    {91, 250, "LevelRS485_15", 'u', 2},
    {91, 252, "TempRS485_15", 'i', 1},
    {92, 253, "LevelRS485_16", 'u', 2},
    {92, 255, "TempRS485_16", 'i', 1},
    {97, 346, "TahoState", 'u', 1},
    {98, 347, "TahoMode", 'u', 1},
    {99, 348, "TahoFlags", 'u', 2},
    {100, 350, "TahoSpeed", 'u', 1},
    {101, 351, "TahoOdometer", 'u', 4},
    {102, 355, "TahoTime", 'u', 4},
    {103, 359, "DispCur", 'u', 1},
    {104, 360, "DispLastIndex", 'u', 4},
    {105, 364, "AccelDelta", 'u', 2},
    {106, 366, "AccelLinearX", 'i', 2},
    {106, 368, "AccelLinearY", 'i', 2},
    {106, 370, "AccelLinearZ", 'i', 2},
    {107, 372, "AccelModule", 'i', 2},
    {108, 374, "AccelAngularPlus", 'i', 2},
    {108, 376, "AccelAngularMinus", 'i', 2},
    {108, 378, "AccelAngularCorner", 'i', 2},
    {109, 380, "Passager_1", 'u', 1},
    {109, 381, "Passager_2", 'u', 1},
    {110, 382, "Passager_3", 'u', 1},
    {110, 383, "Passager_4", 'u', 1},
    {111, 384, "Passager_5", 'u', 1},
    {111, 385, "Passager_6", 'u', 1},
    {112, 386, "Passager_7", 'u', 1},
    {112, 387, "Passager_8", 'u', 1},
    {113, 388, "Passager_9", 'u', 1},
    {113, 389, "Passager_10", 'u', 1},
    {114, 390, "Passager_11", 'u', 1},
    {114, 391, "Passager_12", 'u', 1},
    {115, 392, "Passager_13", 'u', 1},
    {115, 393, "Passager_14", 'u', 1},
    {116, 394, "Passager_15", 'u', 1},
    {116, 395, "Passager_16", 'u', 1},
    {117, 396, "AinfState", 'u', 1},
    {118, 397, "AinfGeozoneID", 'u', 2},
    {119, 399, "AinfStopID", 'u', 2},
    {120, 401, "AinfRouteID", 'u', 2},
    {121, 403, "CameraState", 'u', 1},
};

// All fields in record order: the table above with tyres 1-30 (three bytes each from offset 256;
// tyres 1-2 under bit 93, 3-6 under 94, 7-14 under 95, 15-30 under 96) between RS-485 sensor 16
// and the tachograph.
inline const QVector<Field>& fields()
{
    // The function-local static is built once, on the first call, and every later call returns the
    // same list.
    static const QVector<Field> all = []
    {
        QVector<Field> v;
        for (const Row& r : kRows)
        {
            // The tyres are appended just before the row at offset 346 (TahoState). This keeps
            // record order, because tyre 30 ends at offset 345.
            if (r.nOffset == 346)
                for (int n = 1; n <= 30; ++n)
                {
                    // Tyres 1–2 get bit 93, 3–6 get bit 94, 7–14 get bit 95 and 15–30 get bit 96.
                    // For example, n = 7 gives bit 95.
                    const int nBit = n <= 2 ? 93 : n <= 6 ? 94 : n <= 14 ? 95 : 96;
                    // Each tyre takes three bytes. For example, n = 7 gives offset 256 + 18 = 274,
                    // so its number, pressure and temperature sit at offsets 274, 275 and 276.
                    const int nOffset = 256 + 3 * (n - 1);
                    v.append({nBit, nOffset, QString("TiresNum%1").arg(n), 'u', 1});
                    v.append({nBit, nOffset + 1, QString("TiresPres%1").arg(n), 'u', 1});
                    v.append({nBit, nOffset + 2, QString("TiresTemp%1").arg(n), 'i', 1});
                }
            // The row itself comes after any tyres inserted for it, so TahoState follows
            // TiresTemp30.
            v.append({r.nBit, r.nOffset, QString::fromLatin1(r.pName), r.cKind, r.nBytes});
        }
        return v;
    }();
    return all;
}

using bodyfields::bitSet;

// One decoded body: the raw little-endian bits of every field and its value (integers as qint64,
// floats as double), by field name. Empty when the body does not match the mask.
struct Body
{
    // Holds the bits exactly as read, before conversion. For a float field this is its 32-bit
    // pattern, not the number.
    QMap<QString, quint64> raw;
    QMap<QString, QVariant> values;
    // Also true after a successful decode of an empty mask with an empty body, since no field is
    // read in that case.
    bool isEmpty() const { return values.isEmpty(); }
};

inline Body decode(const QByteArray& body, const QByteArray& mask)
{
    Body out;
    int nPos = 0;
    // The 122-bit bound matches the bits set by fullMask(). Fields are read in ascending bit
    // order, which is the order the body must hold them in.
    for (int nBit = 0; nBit < 122; ++nBit)
    {
        if (!bitSet(mask, nBit))
            continue;
        // Scans the whole field list for each set bit, so fields sharing a bit are read in record
        // order. For example, bit 72 reads 8 bytes of NaviLatitude and then 8 bytes of
        // NaviLongitude.
        for (const Field& f : fields())
        {
            if (f.nBit != nBit)
                continue;
            // A body too short for the next field is rejected as a whole, and the default Body it
            // returns is empty.
            if (nPos + f.nBytes > body.size())
                return {};
            // Reads at the running position, not at f.nOffset, because the body packs only the
            // selected fields. For example, with just bits 0 and 2 set, NumPage is read from bytes
            // 0–3 and Time from bytes 4–7.
            const quint64 nRaw = bodyfields::rawAt(body, nPos, f.nBytes);
            nPos += f.nBytes;
            out.raw[f.strName] = nRaw;
            out.values[f.strName] = bodyfields::valueOf(nRaw, f.cKind, f.nBytes);
        }
    }
    // Bytes left over after the last selected field also reject the body. With bits 0 and 2 set,
    // only an 8-byte body decodes.
    if (nPos != body.size())
        return {};
    return out;
}

// All 122 field bits.
inline QByteArray fullMask()
{
    // Fifteen 0xFF bytes give 120 set bits, and the final 0xC0 byte has two set bits, for 122 in
    // total.
    return QByteArray::fromHex("FFFFFFFFFFFFFFFFFFFFFFFFFFFFFFC0");
}

} // namespace taru2body
