#include "tmilineparser.h"

#include "tmidata_ext.h"

#include <QDateTime>
#include <QHash>
#include <QVector>

#include <cmath>
#include <cstring>
#include <limits>

namespace
{

enum class FieldType : quint8
{
    None, // accepted key without a stored field
    U8,
    I8,
    U16,
    I16,
    U32,
    I32,
    I64,
    F32
};

// How the value text is read.
enum class Conv : quint8
{
    Int,      // decimal, signed 32-bit range (uint32 fields: up to 4294967295)
    UInt,     // decimal, unsigned 32-bit range
    LongLong, // decimal, signed 64-bit range
    Float,    // decimal with a point, float32 range
    DateTime  // local "dd.MM.yyyy H:mm:ss", seconds since 1970 UTC
};

struct Field
{
    int offset;
    FieldType type;
    Conv conv;
};

// One table row; numbered keys ("%1" in the name) run from first to last, the offset
// advancing by step for each number.
struct Row
{
    const char* name;
    int first;
    int last;
    int offset;
    int step;
    FieldType type;
    Conv conv;
};

using FT = FieldType;

// Normal pages of both TARU 2 and TARU 3 files: record offsets 0 to 403.
const Row kRowsTaru2[] = {
    {"NumPage", 0, 0, 0, 0, FT::U32, Conv::Int},
    {"Code", 0, 0, 4, 0, FT::U16, Conv::Int},
    {"Time", 0, 0, 6, 0, FT::U32, Conv::Int},
    {"State", 0, 0, 10, 0, FT::U8, Conv::Int},
    {"Module1", 0, 0, 11, 0, FT::U8, Conv::Int},
    {"Module2", 0, 0, 12, 0, FT::U8, Conv::Int},
    {"GSM", 0, 0, 13, 0, FT::U8, Conv::Int},
    {"StateNGauge", 0, 0, 14, 0, FT::U8, Conv::Int},
    {"LastTime", 0, 0, 15, 0, FT::U32, Conv::UInt},
    {"Latitude", 0, 0, 19, 0, FT::I32, Conv::Int},
    {"Longitude", 0, 0, 23, 0, FT::I32, Conv::Int},
    {"Altitude", 0, 0, 27, 0, FT::I32, Conv::Int},
    {"Speed", 0, 0, 31, 0, FT::F32, Conv::Float},
    {"Course", 0, 0, 35, 0, FT::U16, Conv::Int},
    {"Run", 0, 0, 37, 0, FT::F32, Conv::Float},
    {"Way", 0, 0, 41, 0, FT::F32, Conv::Float},
    {"AllSeconds", 0, 0, 45, 0, FT::U16, Conv::Int},
    {"SecondsLast", 0, 0, 47, 0, FT::U16, Conv::Int},
    {"Power", 0, 0, 49, 0, FT::U16, Conv::Int},
    {"Reserv", 0, 0, 51, 0, FT::U16, Conv::Int},
    {"StateU_Ain%1", 1, 8, 53, 2, FT::U16, Conv::Int},
    {"StateIn%1", 1, 2, 69, 1, FT::U8, Conv::Int},
    {"StateOut%1", 1, 2, 71, 1, FT::U8, Conv::Int},
    {"StateIn_Imp%1", 1, 2, 73, 4, FT::U32, Conv::Int},
    {"Frequency%1", 1, 2, 81, 2, FT::U16, Conv::Int},
    {"Motochas", 0, 0, 85, 0, FT::U32, Conv::Int},
    {"LevelRS485_%1", 1, 6, 89, 2, FT::U16, Conv::Int},
    {"LevelRS232", 0, 0, 101, 0, FT::U16, Conv::Int},
    {"Temp%1", 1, 8, 103, 1, FT::I8, Conv::Int},
    {"CAN_FuelLevel", 0, 0, 111, 0, FT::U16, Conv::Int},
    {"CAN_FuelConsumption", 0, 0, 113, 0, FT::F32, Conv::Float},
    {"CAN_EngineTurns", 0, 0, 117, 0, FT::U16, Conv::Int},
    {"CAN_Temp", 0, 0, 119, 0, FT::I8, Conv::Int},
    {"CAN_FullRun", 0, 0, 120, 0, FT::F32, Conv::Float},
    {"CAN_AxleLoad_%1", 1, 5, 124, 2, FT::U16, Conv::Int},
    {"CAN_PedalAccel", 0, 0, 134, 0, FT::U8, Conv::Int},
    {"CAN_PedalStop", 0, 0, 135, 0, FT::U8, Conv::Int},
    {"CAN_EngineLoad", 0, 0, 136, 0, FT::U8, Conv::Int},
    {"CAN_LevelFiltr", 0, 0, 137, 0, FT::U16, Conv::Int},
    {"CAN_EngineTime", 0, 0, 139, 0, FT::U32, Conv::Int},
    {"CAN_TimeTO", 0, 0, 143, 0, FT::I16, Conv::Int},
    {"CAN_Speed", 0, 0, 145, 0, FT::U8, Conv::Int},
    {"NaviInfoGlonass", 0, 0, 146, 0, FT::U8, Conv::Int},
    {"NaviInfoGPS", 0, 0, 147, 0, FT::U8, Conv::Int},
    {"NaviInfoGalileo", 0, 0, 148, 0, FT::U8, Conv::Int},
    {"NaviInfoCompass", 0, 0, 149, 0, FT::U8, Conv::Int},
    {"NaviInfoBeidou", 0, 0, 150, 0, FT::U8, Conv::Int},
    {"NaviInfoDoris", 0, 0, 151, 0, FT::U8, Conv::Int},
    {"NaviInfoIrnss", 0, 0, 152, 0, FT::U8, Conv::Int},
    {"NaviInfoQzss", 0, 0, 153, 0, FT::U8, Conv::Int},
    {"NaviHDop", 0, 0, 154, 0, FT::U8, Conv::Int},
    {"NaviPDop", 0, 0, 155, 0, FT::U8, Conv::Int},
    {"NaviState", 0, 0, 156, 0, FT::U8, Conv::Int},
    {"NaviLatitude", 0, 0, 157, 0, FT::I64, Conv::LongLong},
    {"NaviLongitude", 0, 0, 165, 0, FT::I64, Conv::LongLong},
    {"NaviAltitude", 0, 0, 173, 0, FT::I32, Conv::Int},
    {"NaviCourse", 0, 0, 177, 0, FT::U16, Conv::Int},
    {"NaviSpeed", 0, 0, 179, 0, FT::F32, Conv::Float},
    {"LbsCellID", 0, 0, 183, 0, FT::U32, Conv::Int},
    {"LbsLac", 0, 0, 187, 0, FT::U16, Conv::Int},
    {"LbsMcc", 0, 0, 189, 0, FT::U16, Conv::Int},
    {"LbsMnc", 0, 0, 191, 0, FT::U16, Conv::Int},
    {"LbsLevel", 0, 0, 193, 0, FT::I8, Conv::Int},
    {"LbsCellID_%1", 1, 2, 194, 11, FT::U32, Conv::Int},
    {"LbsLac_%1", 1, 2, 198, 11, FT::U16, Conv::Int},
    {"LbsMcc_%1", 1, 2, 200, 11, FT::U16, Conv::Int},
    {"LbsMnc_%1", 1, 2, 202, 11, FT::U16, Conv::Int},
    {"LbsLevel_%1", 1, 2, 204, 11, FT::I8, Conv::Int},
    {"LbsTime", 0, 0, 216, 0, FT::U32, Conv::Int},
    {"TempRS485_%1", 1, 6, 220, 1, FT::I8, Conv::Int},
    {"LevelRS485_%1", 7, 16, 226, 3, FT::U16, Conv::Int},
    {"TempRS485_%1", 7, 16, 228, 3, FT::I8, Conv::Int},
    {"TiresNum%1", 1, 30, 256, 3, FT::U8, Conv::Int},
    {"TiresPres%1", 1, 30, 257, 3, FT::U8, Conv::Int},
    {"TiresTemp%1", 1, 30, 258, 3, FT::I8, Conv::Int},
    {"TahoState", 0, 0, 346, 0, FT::U8, Conv::Int},
    {"TahoMode", 0, 0, 347, 0, FT::U8, Conv::Int},
    {"TahoFlags", 0, 0, 348, 0, FT::U16, Conv::Int},
    {"TahoSpeed", 0, 0, 350, 0, FT::U8, Conv::Int},
    {"TahoOdometer", 0, 0, 351, 0, FT::U32, Conv::Int},
    {"TahoTime", 0, 0, 355, 0, FT::U32, Conv::Int},
    {"DispCur", 0, 0, 359, 0, FT::U8, Conv::Int},
    {"DispLastIndex", 0, 0, 360, 0, FT::U32, Conv::Int},
    {"AccelDelta", 0, 0, 364, 0, FT::U16, Conv::Int},
    {"AccelLinearX", 0, 0, 366, 0, FT::I16, Conv::Int},
    {"AccelLinearY", 0, 0, 368, 0, FT::I16, Conv::Int},
    {"AccelLinearZ", 0, 0, 370, 0, FT::I16, Conv::Int},
    {"AccelModule", 0, 0, 372, 0, FT::U16, Conv::Int},
    {"AccelAngularPlus", 0, 0, 374, 0, FT::I16, Conv::Int},
    {"AccelAngularMinus", 0, 0, 376, 0, FT::I16, Conv::Int},
    {"AccelAngularCorner", 0, 0, 378, 0, FT::I16, Conv::Int},
    {"Passager_%1", 1, 16, 380, 1, FT::U8, Conv::Int},
    {"AinfState", 0, 0, 396, 0, FT::U8, Conv::Int},
    {"AinfGeozoneID", 0, 0, 397, 0, FT::U16, Conv::Int},
    {"AinfStopID", 0, 0, 399, 0, FT::U16, Conv::Int},
    {"AinfRouteID", 0, 0, 401, 0, FT::U16, Conv::Int},
    {"CameraState", 0, 0, 403, 0, FT::U8, Conv::Int},
};

// Further keys of TARU 3 normal pages: offsets 404 to 603.
const Row kRowsTaru3[] = {
    {"State2", 0, 0, 404, 0, FT::U8, Conv::Int},
    {"Module3", 0, 0, 405, 0, FT::U8, Conv::Int},
    {"StateCnct", 0, 0, 406, 0, FT::U8, Conv::Int},
    {"StateIn3", 0, 0, 407, 0, FT::U8, Conv::Int},
    {"StateIn_Imp%1", 3, 8, 408, 4, FT::U32, Conv::Int},
    {"Frequency%1", 3, 8, 432, 2, FT::U16, Conv::Int},
    {"VAccelState", 0, 0, 444, 0, FT::U8, Conv::Int},
    {"VAccelVertical", 0, 0, 445, 0, FT::U8, Conv::Int},
    {"VAccelLineTang", 0, 0, 446, 0, FT::I8, Conv::Int},
    {"VAccelLineRoll", 0, 0, 447, 0, FT::I8, Conv::Int},
    {"VAccelAxelsX", 0, 0, 448, 0, FT::U8, Conv::Int},
    {"VAccelAxelsY", 0, 0, 449, 0, FT::U8, Conv::Int},
    {"VAccelAxelsZ", 0, 0, 450, 0, FT::U8, Conv::Int},
    {"EcoDrvAccelMax", 0, 0, 451, 0, FT::I16, Conv::Int},
    {"EcoDrvSpeedMax", 0, 0, 453, 0, FT::U8, Conv::Int},
    {"EcoDrvSpeedState", 0, 0, 454, 0, FT::U8, Conv::Int},
    {"EcoDrvAccel%1", 1, 3, 455, 1, FT::U8, Conv::Int},
    {"RS485Freq%1", 1, 16, 458, 2, FT::U16, Conv::Int},
    {"HPrecisionTemp%1", 1, 4, 490, 2, FT::I16, Conv::Int},
    {"HPrecisionHumidity%1", 1, 4, 498, 1, FT::U8, Conv::Int},
    {"FfsState", 0, 0, 502, 0, FT::I16, Conv::Int},
    {"FfsError", 0, 0, 504, 0, FT::U32, Conv::Int},
    {"FfsFuel", 0, 0, 508, 0, FT::U32, Conv::Int},
    {"FfsFuelTrip", 0, 0, 512, 0, FT::U32, Conv::Int},
    {"FfsSpeed", 0, 0, 516, 0, FT::I16, Conv::Int},
    {"FfsSubmisVolume", 0, 0, 518, 0, FT::U32, Conv::Int},
    {"FfsSubmisSpeed", 0, 0, 522, 0, FT::I16, Conv::Int},
    {"FfsSubmisTemp", 0, 0, 524, 0, FT::I16, Conv::Int},
    {"FfsReversVolume", 0, 0, 526, 0, FT::U32, Conv::Int},
    {"FfsReversSpeed", 0, 0, 530, 0, FT::I16, Conv::Int},
    {"FfsReversTemp", 0, 0, 532, 0, FT::I16, Conv::Int},
    {"RefrState%1", 1, 2, 534, 1, FT::U8, Conv::Int},
    {"RefrTemp%1", 1, 3, 536, 2, FT::I16, Conv::Int},
    {"RefrSetTemp%1", 1, 3, 542, 2, FT::I16, Conv::Int},
    {"RefrTempAir", 0, 0, 548, 0, FT::I16, Conv::Int},
    {"RefrTempWater", 0, 0, 550, 0, FT::I16, Conv::Int},
    {"RefrTension", 0, 0, 552, 0, FT::U16, Conv::Int},
    {"RefrIntensity", 0, 0, 554, 0, FT::U16, Conv::Int},
    {"RefrPowerEngine", 0, 0, 556, 0, FT::U32, Conv::Int},
    {"RefrPowerNetwork", 0, 0, 560, 0, FT::U32, Conv::Int},
    {"RefrErrorCount", 0, 0, 564, 0, FT::U16, Conv::Int},
    {"RefrErrorCode%1", 1, 6, 566, 2, FT::U16, Conv::Int},
    {"RefrEngineMode", 0, 0, 578, 0, FT::U8, Conv::Int},
    {"RefrEngineTurns", 0, 0, 579, 0, FT::U16, Conv::Int},
    {"RefrCompressor", 0, 0, 581, 0, FT::U8, Conv::Int},
    {"GeozoneInfo", 0, 0, 582, 0, FT::U16, Conv::Int},
    {"CAN3State", 0, 0, 584, 0, FT::U16, Conv::Int},
    {"CAN3Event", 0, 0, 586, 0, FT::U8, Conv::Int},
    {"CAN3Crash", 0, 0, 587, 0, FT::U32, Conv::Int},
    {"CAN3FailureLamp", 0, 0, 591, 0, FT::U8, Conv::Int},
    {"CAN3FailureCode", 0, 0, 592, 0, FT::U32, Conv::Int},
    {"MotochasLoadOn", 0, 0, 596, 0, FT::U32, Conv::Int},
    {"MotochasLoadOff", 0, 0, 600, 0, FT::U32, Conv::Int},
};

// Fixed part of extended pages (stored extended record offsets).
const Row kRowsExt[] = {
    {"NumPage", 0, 0, 5, 0, FT::U32, Conv::Int},
    {"Code", 0, 0, 9, 0, FT::U16, Conv::Int},
    {"Time", 0, 0, 11, 0, FT::U32, Conv::Int},
    {"StateNGauge", 0, 0, 15, 0, FT::U8, Conv::Int},
    {"LastTime", 0, 0, 16, 0, FT::U32, Conv::UInt},
    {"Latitude", 0, 0, 20, 0, FT::I32, Conv::Int},
    {"Longitude", 0, 0, 24, 0, FT::I32, Conv::Int},
    {"Altitude", 0, 0, 28, 0, FT::I32, Conv::Int},
    {"Speed", 0, 0, 32, 0, FT::F32, Conv::Float},
    {"Course", 0, 0, 36, 0, FT::U16, Conv::Int},
    {"Run", 0, 0, 38, 0, FT::F32, Conv::Float},
    // Recorded, but the extended record carries no field for them.
    {"State", 0, 0, 0, 0, FT::None, Conv::Int},
    {"StateOut1", 0, 0, 0, 0, FT::None, Conv::Int},
    {"StateIn_Imp%1", 1, 2, 0, 0, FT::None, Conv::Int},
    {"Motochas", 0, 0, 0, 0, FT::None, Conv::Int},
};

// How the old layout carries a value.
enum class OldValue : quint8
{
    Ignored,       // recognised, nothing stored
    Attribute,     // Value="..."
    BetweenQuotes, // first and second double quote of the line
    ElementText
};

struct OldRow
{
    const char* element; // substring searched in the line, trailing blank included
    int first;
    int last;
    int offset;
    int step;
    OldValue value;
    FieldType type;
    Conv conv;
};

// Old layout, tested in this order; the first element found wins.
const OldRow kRowsOld[] = {
    {"<Type ", 0, 0, 0, 0, OldValue::Ignored, FT::None, Conv::Int},
    {"<number>", 0, 0, 0, 0, OldValue::BetweenQuotes, FT::U32, Conv::Int},
    {"<Code ", 0, 0, 4, 0, OldValue::Attribute, FT::U16, Conv::Int},
    {"<time>", 0, 0, 6, 0, OldValue::ElementText, FT::U32, Conv::DateTime},
    {"<State ", 0, 0, 10, 0, OldValue::Attribute, FT::U8, Conv::Int},
    {"<Module ", 0, 0, 11, 0, OldValue::Attribute, FT::U8, Conv::Int},
    {"<GSMLevel ", 0, 0, 13, 0, OldValue::Attribute, FT::U8, Conv::Int},
    {"<StateOut ", 0, 0, 71, 0, OldValue::Attribute, FT::U8, Conv::Int},
    {"<StateIn ", 0, 0, 69, 0, OldValue::Attribute, FT::U8, Conv::Int},
    {"<Power ", 0, 0, 49, 0, OldValue::Attribute, FT::U16, Conv::Int},
    {"<Reserv ", 0, 0, 51, 0, OldValue::Attribute, FT::U16, Conv::Int},
    {"<U_Ain%1 ", 1, 3, 53, 2, OldValue::Attribute, FT::U16, Conv::Int},
    {"<Impuls_In2 ", 0, 0, 73, 0, OldValue::Attribute, FT::U32, Conv::Int},
    {"<Impuls_In3 ", 0, 0, 77, 0, OldValue::Attribute, FT::U32, Conv::Int},
    {"<Frequency%1 ", 1, 2, 81, 2, OldValue::Attribute, FT::U16, Conv::Int},
    {"<Motochas ", 0, 0, 85, 0, OldValue::Attribute, FT::U32, Conv::Int},
    {"<LevelRS485_%1 ", 1, 6, 89, 2, OldValue::Attribute, FT::U16, Conv::Int},
    {"<LevelRS232 ", 0, 0, 101, 0, OldValue::Attribute, FT::U16, Conv::Int},
    {"<Temp%1 ", 1, 4, 103, 1, OldValue::Attribute, FT::I8, Conv::Int},
    {"<StateNavi ", 0, 0, 14, 0, OldValue::Attribute, FT::U8, Conv::Int},
    {"<LastTime>", 0, 0, 15, 0, OldValue::ElementText, FT::U32, Conv::DateTime},
    {"<Latitude ", 0, 0, 19, 0, OldValue::Attribute, FT::I32, Conv::Int},
    {"<Longitude ", 0, 0, 23, 0, OldValue::Attribute, FT::I32, Conv::Int},
    {"<Altitude ", 0, 0, 27, 0, OldValue::Attribute, FT::I32, Conv::Int},
    {"<Speed ", 0, 0, 31, 0, OldValue::Attribute, FT::F32, Conv::Float},
    {"<Course ", 0, 0, 35, 0, OldValue::Attribute, FT::U16, Conv::Int},
    {"<Run ", 0, 0, 37, 0, OldValue::Attribute, FT::F32, Conv::Float},
    {"<Way ", 0, 0, 41, 0, OldValue::Attribute, FT::F32, Conv::Float},
    {"<AllSeconds ", 0, 0, 45, 0, OldValue::Attribute, FT::U16, Conv::Int},
    {"<SecondsLast ", 0, 0, 47, 0, OldValue::Attribute, FT::U16, Conv::Int},
    {"<CAN_FuelLevel ", 0, 0, 111, 0, OldValue::Attribute, FT::U16, Conv::Int},
    {"<CAN_FuelConsumption ", 0, 0, 113, 0, OldValue::Attribute, FT::F32, Conv::Float},
    {"<CAN_EngineTurns ", 0, 0, 117, 0, OldValue::Attribute, FT::U16, Conv::Int},
    {"<CAN_Temp ", 0, 0, 119, 0, OldValue::Attribute, FT::I8, Conv::Int},
    {"<CAN_FullRun ", 0, 0, 120, 0, OldValue::Attribute, FT::F32, Conv::Float},
    {"<CAN_AxleLoad_%1 ", 1, 5, 124, 2, OldValue::Attribute, FT::U16, Conv::Int},
    {"<CAN_PedalAccel ", 0, 0, 134, 0, OldValue::Attribute, FT::U8, Conv::Int},
    {"<CAN_PedalStop ", 0, 0, 135, 0, OldValue::Attribute, FT::U8, Conv::Int},
    {"<CAN_EngineLoad ", 0, 0, 136, 0, OldValue::Attribute, FT::U8, Conv::Int},
    {"<CAN_EngineTime ", 0, 0, 139, 0, OldValue::Attribute, FT::U32, Conv::Int},
    {"<CAN_TimeTO ", 0, 0, 143, 0, OldValue::Attribute, FT::I16, Conv::Int},
    {"<CAN_Speed ", 0, 0, 145, 0, OldValue::Attribute, FT::U8, Conv::Int},
};

QString rowName(const char* pattern, int first, int n)
{
    const QString name = QString::fromLatin1(pattern);
    return first == 0 ? name : name.arg(n);
}

using FieldMap = QHash<QString, Field>;

template <size_t N> void addRows(FieldMap& map, const Row (&rows)[N])
{
    for (const Row& row : rows)
        for (int n = row.first; n <= row.last; ++n)
            map.insert(rowName(row.name, row.first, n),
                       Field{row.offset + row.step * (n - row.first), row.type, row.conv});
}

const FieldMap& fieldMap(TmiLineParser::Table table)
{
    static const FieldMap mapTaru2 = []
    {
        FieldMap map;
        addRows(map, kRowsTaru2);
        return map;
    }();
    static const FieldMap mapTaru3 = []
    {
        FieldMap map = mapTaru2;
        addRows(map, kRowsTaru3);
        return map;
    }();
    static const FieldMap mapExt = []
    {
        FieldMap map;
        addRows(map, kRowsExt);
        return map;
    }();
    switch (table)
    {
    case TmiLineParser::TableTaru3:
        return mapTaru3;
    case TmiLineParser::TableExt:
        return mapExt;
    case TmiLineParser::TableTaru2:
        break;
    }
    return mapTaru2;
}

struct OldElement
{
    QString element;
    OldValue value;
    Field field;
};

const QVector<OldElement>& oldElements()
{
    static const QVector<OldElement> elements = []
    {
        QVector<OldElement> list;
        for (const OldRow& row : kRowsOld)
            for (int n = row.first; n <= row.last; ++n)
                list.append(OldElement{rowName(row.element, row.first, n), row.value,
                                       Field{row.offset + row.step * (n - row.first), row.type, row.conv}});
        return list;
    }();
    return elements;
}

int fieldWidth(FieldType type)
{
    switch (type)
    {
    case FT::None:
        return 0;
    case FT::U8:
    case FT::I8:
        return 1;
    case FT::U16:
    case FT::I16:
        return 2;
    case FT::U32:
    case FT::I32:
    case FT::F32:
        return 4;
    case FT::I64:
        return 8;
    }
    return 0;
}

void putLittleEndian(char* pDest, quint64 nValue, int nWidth)
{
    for (int i = 0; i < nWidth; ++i)
        pDest[i] = static_cast<char>((nValue >> (8 * i)) & 0xFF);
}

// The value text converted to the bytes stored (the low bytes of the result).
quint64 convertValue(const QString& strText, const Field& field)
{
    bool ok = false;
    switch (field.conv)
    {
    case Conv::Int:
    {
        const qlonglong value = strText.toLongLong(&ok, 10);
        if (!ok)
            return 0;
        // A uint32 field takes its whole range, so 4294967295 stays the no-data marker.
        const qlonglong upper = field.type == FT::U32 ? qlonglong(std::numeric_limits<quint32>::max())
                                                      : qlonglong(std::numeric_limits<qint32>::max());
        if (value < std::numeric_limits<qint32>::min() || value > upper)
            return 0;
        return quint64(value);
    }
    case Conv::UInt:
    {
        const uint value = strText.toUInt(&ok, 10);
        return ok ? value : 0;
    }
    case Conv::LongLong:
    {
        const qlonglong value = strText.toLongLong(&ok, 10);
        return ok ? quint64(value) : 0;
    }
    case Conv::Float:
    {
        float value = strText.toFloat(&ok);
        if (!ok || !std::isfinite(value))
            value = 0.0f;
        quint32 bits = 0;
        std::memcpy(&bits, &value, sizeof bits);
        return bits;
    }
    case Conv::DateTime:
    {
        const QDateTime time = QDateTime::fromString(strText.trimmed(), QStringLiteral("dd.MM.yyyy H:mm:ss"));
        const qint64 secs = time.isValid() ? time.toSecsSinceEpoch() : -1;
        if (secs < 0 || secs > qint64(std::numeric_limits<quint32>::max()))
            return std::numeric_limits<quint32>::max();
        return quint64(secs);
    }
    }
    return 0;
}

void storeField(char* pRecord, int nSize, const Field& field, const QString& strText)
{
    const int width = fieldWidth(field.type);
    if (width == 0 || field.offset < 0 || field.offset + width > nSize)
        return;
    putLittleEndian(pRecord + field.offset, convertValue(strText, field), width);
}

// Text between the first double quote from position nFrom and the next one.
QString quotedFrom(const QString& strLine, int nFrom, bool* pFound = nullptr)
{
    const int open = nFrom < 0 ? -1 : strLine.indexOf(QLatin1Char('"'), nFrom);
    const int close = open < 0 ? -1 : strLine.indexOf(QLatin1Char('"'), open + 1);
    if (pFound)
        *pFound = close >= 0;
    return close < 0 ? QString() : strLine.mid(open + 1, close - open - 1);
}

QString attrValue(const QString& strLine, const QString& strName, bool* pFound)
{
    return quotedFrom(strLine, strLine.indexOf(strName), pFound);
}

// The old layout's "Value": 7 characters behind the name's first letter, up to the first
// double quote from 8 characters behind it.
QString oldAttributeValue(const QString& strLine)
{
    const int at = strLine.indexOf(QLatin1String("Value"));
    if (at < 0)
        return QString();
    const int close = strLine.indexOf(QLatin1Char('"'), at + 8);
    if (close < 0)
        return QString();
    return strLine.mid(at + 7, close - at - 7);
}

quint8 lowByte(int nValue)
{
    return static_cast<quint8>(nValue & 0xFF);
}

} // namespace

int getAttrInt(const QString& strLine, const QString& strName)
{
    bool found = false;
    const QString value = attrValue(strLine, strName, &found);
    return found ? value.toInt() : -1;
}

QString getAttrString(const QString& strLine, const QString& strName)
{
    return attrValue(strLine, strName, nullptr);
}

quint64 getAttrULongLong(const QString& strLine, const QString& strName)
{
    bool found = false;
    const QString value = attrValue(strLine, strName, &found);
    return found ? value.toULongLong() : std::numeric_limits<quint64>::max();
}

QString TmiLineParser::elementName(const QString& strLine)
{
    const int open = strLine.indexOf(QLatin1Char('<'));
    const int close = strLine.indexOf(QLatin1Char('>'));
    if (open < 0 || close <= open)
        return QString();
    return strLine.mid(open + 1, close - open - 1);
}

QString TmiLineParser::elementText(const QString& strLine)
{
    const int close = strLine.indexOf(QLatin1Char('>'));
    if (close < 0)
        return QString();
    const int next = strLine.indexOf(QLatin1Char('<'), close + 1);
    return next < 0 ? strLine.mid(close + 1) : strLine.mid(close + 1, next - close - 1);
}

QString TmiLineParser::headerAttr(const QString& strLine, const QString& strName)
{
    const int at = strLine.indexOf(strName);
    if (at < 0)
        return QString();
    const int start = at + strName.size() + 2;
    const int end = strLine.indexOf(QLatin1Char('"'), start + 1);
    if (start > strLine.size() || end < 0)
        return QString();
    return strLine.mid(start, end - start);
}

bool TmiLineParser::applyField(Table table, char* pRecord, int nSize, const QString& strLine)
{
    const FieldMap& map = fieldMap(table);
    const auto it = map.constFind(elementName(strLine));
    if (it == map.constEnd())
        return false;
    storeField(pRecord, nSize, it.value(), elementText(strLine));
    return true;
}

bool TmiLineParser::applyOldField(char* pRecord, int nSize, const QString& strLine)
{
    for (const OldElement& element : oldElements())
    {
        if (!strLine.contains(element.element))
            continue;
        switch (element.value)
        {
        case OldValue::Ignored:
            break;
        case OldValue::Attribute:
            storeField(pRecord, nSize, element.field, oldAttributeValue(strLine));
            break;
        case OldValue::BetweenQuotes:
            storeField(pRecord, nSize, element.field, quotedFrom(strLine, 0));
            break;
        case OldValue::ElementText:
            storeField(pRecord, nSize, element.field, elementText(strLine));
            break;
        }
        return true;
    }
    return false;
}

void TmiLineParser::initExt(TmiData_Ext* pExt, const QString& strPageLine)
{
    std::memset(pExt, 0, sizeof *pExt);
    pExt->nPageType = kTmiPageTypeExt;
    pExt->nVisibleVer = lowByte(getAttrInt(strPageLine, QStringLiteral("stVer")));
    pExt->nVisibleSize = lowByte(getAttrInt(strPageLine, QStringLiteral("stSize")));
    pExt->hVer = lowByte(getAttrInt(strPageLine, QStringLiteral("hVer")));
    pExt->hSize = lowByte(getAttrInt(strPageLine, QStringLiteral("hSize")));
    pExt->nDataSize = quint16(pExt->hSize + pExt->nVisibleSize + 4);
}

void TmiLineParser::applyExtLine(TmiData_Ext* pExt, const QString& strLine, bool bTaru3)
{
    if (applyField(TableExt, reinterpret_cast<char*>(pExt), sizeof *pExt, strLine) ||
        !strLine.contains(QLatin1String("<Dynamic")))
        return;

    int used = tmiExtDynamicLength(*pExt);
    const int type = getAttrInt(strLine, QStringLiteral("type"));
    const int size = getAttrInt(strLine, QStringLiteral("size"));
    if (used < 0 || size < 0 || size > 255)
        return;

    char value[255] = {};
    if (type == 1 || (bTaru3 && type == 3))
    {
        // Numeric items carry an 8-byte value, cut to the item's own size.
        putLittleEndian(value, getAttrULongLong(strLine, QStringLiteral("value")), qMin(size, 8));
    }
    else if (type == 2)
    {
        const QByteArray text = getAttrString(strLine, QStringLiteral("value")).left(size).toLocal8Bit();
        std::memcpy(value, text.constData(), size_t(qMin(int(text.size()), size)));
    }
    // An item that does not fit whole behind the ones before it is dropped.
    if (appendTmiDynamicItem(pExt->pData, kTmiExtDynamicMax, &used, lowByte(type), value, size))
        pExt->nDataSize = quint16(pExt->nDataSize + size + 2);
}
