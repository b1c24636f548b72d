// Field lines of TMI track files: keys, offsets, widths, conversions, dynamic items.
#include "tmidata_ext.h"
#include "tmilineparser.h"

#include <QtTest>

#include <cstring>

namespace
{
// Size of a record for TableTaru2 pages; kTable1 ends exactly here, since its last key,
// CameraState, takes the single byte at offset 403.
constexpr int kTaru2Size = 404;
// Size of a record for TableTaru3 pages; it is larger than the 604 bytes that kTable1 and kTable2
// cover between them, so the bytes past 604 are only checked to stay at the marker.
constexpr int kTaru3Size = 734;
// Marker byte for unwritten record bytes: a field the parser stores as zero still shows up as
// changed, because its bytes no longer hold 0xAA.
constexpr char kFill = char(0xAA);

QByteArray hex(const char* text)
{
    return QByteArray::fromHex(text);
}

// Applies one line to a record filled with a marker byte; returns the record.
QByteArray applied(TmiLineParser::Table table, int nSize, const QString& strLine, bool* pKnown = nullptr)
{
    // Starting from the marker instead of zeros means that a field stored as zero can be told
    // apart from a field left untouched.
    QByteArray record(nSize, kFill);
    // The record's own size is passed on, so the parser gets both the buffer and its length and
    // nothing else.
    const bool known = TmiLineParser::applyField(table, record.data(), record.size(), strLine);
    if (pKnown)
        *pKnown = known;
    return record;
}

// A row of the key tables as the track file format lists them: numbered keys ("%1") run from
// first to last, the offset advancing by step.
struct KeyRow
{
    // Key text; when first is nonzero it contains "%1", which keysOf replaces with each number
    // from first to last.
    const char* key;
    // Zero in both first and last marks a single key without a number; keysOf then runs its loop
    // once, with n = 0.
    int first;
    int last;
    // Record offset of the key numbered first, or of the single key.
    int offset;
    // Distance between the offsets of consecutive numbers, for example 11 for LbsCellID_%1, so
    // LbsCellID_2 sits at 194 + 11 = 205.
    int step;
    // Number of bytes the key fills; the old layout's '-' row has width 0 and stores nothing.
    int width;
    char conv; // I, U, L, F; the old layout: A, F, Q, T, -
};

// clang-format off
const KeyRow kTable1[] = {
    {"NumPage", 0, 0, 0, 0, 4, 'I'},
    {"Code", 0, 0, 4, 0, 2, 'I'},
    {"Time", 0, 0, 6, 0, 4, 'I'},
    {"State", 0, 0, 10, 0, 1, 'I'},
    {"Module1", 0, 0, 11, 0, 1, 'I'},
    {"Module2", 0, 0, 12, 0, 1, 'I'},
    {"GSM", 0, 0, 13, 0, 1, 'I'},
    {"StateNGauge", 0, 0, 14, 0, 1, 'I'},
    {"LastTime", 0, 0, 15, 0, 4, 'U'},
    {"Latitude", 0, 0, 19, 0, 4, 'I'},
    {"Longitude", 0, 0, 23, 0, 4, 'I'},
    {"Altitude", 0, 0, 27, 0, 4, 'I'},
    {"Speed", 0, 0, 31, 0, 4, 'F'},
    {"Course", 0, 0, 35, 0, 2, 'I'},
    {"Run", 0, 0, 37, 0, 4, 'F'},
    {"Way", 0, 0, 41, 0, 4, 'F'},
    {"AllSeconds", 0, 0, 45, 0, 2, 'I'},
    {"SecondsLast", 0, 0, 47, 0, 2, 'I'},
    {"Power", 0, 0, 49, 0, 2, 'I'},
    {"Reserv", 0, 0, 51, 0, 2, 'I'},
    {"StateU_Ain%1", 1, 8, 53, 2, 2, 'I'},
    {"StateIn%1", 1, 2, 69, 1, 1, 'I'},
    {"StateOut%1", 1, 2, 71, 1, 1, 'I'},
    {"StateIn_Imp%1", 1, 2, 73, 4, 4, 'I'},
    {"Frequency%1", 1, 2, 81, 2, 2, 'I'},
    {"Motochas", 0, 0, 85, 0, 4, 'I'},
    {"LevelRS485_%1", 1, 6, 89, 2, 2, 'I'},
    {"LevelRS232", 0, 0, 101, 0, 2, 'I'},
    {"Temp%1", 1, 8, 103, 1, 1, 'I'},
    {"CAN_FuelLevel", 0, 0, 111, 0, 2, 'I'},
    {"CAN_FuelConsumption", 0, 0, 113, 0, 4, 'F'},
    {"CAN_EngineTurns", 0, 0, 117, 0, 2, 'I'},
    {"CAN_Temp", 0, 0, 119, 0, 1, 'I'},
    {"CAN_FullRun", 0, 0, 120, 0, 4, 'F'},
    {"CAN_AxleLoad_%1", 1, 5, 124, 2, 2, 'I'},
    {"CAN_PedalAccel", 0, 0, 134, 0, 1, 'I'},
    {"CAN_PedalStop", 0, 0, 135, 0, 1, 'I'},
    {"CAN_EngineLoad", 0, 0, 136, 0, 1, 'I'},
    {"CAN_LevelFiltr", 0, 0, 137, 0, 2, 'I'},
    {"CAN_EngineTime", 0, 0, 139, 0, 4, 'I'},
    {"CAN_TimeTO", 0, 0, 143, 0, 2, 'I'},
    {"CAN_Speed", 0, 0, 145, 0, 1, 'I'},
    {"NaviInfoGlonass", 0, 0, 146, 0, 1, 'I'},
    {"NaviInfoGPS", 0, 0, 147, 0, 1, 'I'},
    {"NaviInfoGalileo", 0, 0, 148, 0, 1, 'I'},
    {"NaviInfoCompass", 0, 0, 149, 0, 1, 'I'},
    {"NaviInfoBeidou", 0, 0, 150, 0, 1, 'I'},
    {"NaviInfoDoris", 0, 0, 151, 0, 1, 'I'},
    {"NaviInfoIrnss", 0, 0, 152, 0, 1, 'I'},
    {"NaviInfoQzss", 0, 0, 153, 0, 1, 'I'},
    {"NaviHDop", 0, 0, 154, 0, 1, 'I'},
    {"NaviPDop", 0, 0, 155, 0, 1, 'I'},
    {"NaviState", 0, 0, 156, 0, 1, 'I'},
    {"NaviLatitude", 0, 0, 157, 0, 8, 'L'},
    {"NaviLongitude", 0, 0, 165, 0, 8, 'L'},
    {"NaviAltitude", 0, 0, 173, 0, 4, 'I'},
    {"NaviCourse", 0, 0, 177, 0, 2, 'I'},
    {"NaviSpeed", 0, 0, 179, 0, 4, 'F'},
    {"LbsCellID", 0, 0, 183, 0, 4, 'I'},
    {"LbsLac", 0, 0, 187, 0, 2, 'I'},
    {"LbsMcc", 0, 0, 189, 0, 2, 'I'},
    {"LbsMnc", 0, 0, 191, 0, 2, 'I'},
    {"LbsLevel", 0, 0, 193, 0, 1, 'I'},
    {"LbsCellID_%1", 1, 2, 194, 11, 4, 'I'},
    {"LbsLac_%1", 1, 2, 198, 11, 2, 'I'},
    {"LbsMcc_%1", 1, 2, 200, 11, 2, 'I'},
    {"LbsMnc_%1", 1, 2, 202, 11, 2, 'I'},
    {"LbsLevel_%1", 1, 2, 204, 11, 1, 'I'},
    {"LbsTime", 0, 0, 216, 0, 4, 'I'},
    {"TempRS485_%1", 1, 6, 220, 1, 1, 'I'},
    {"LevelRS485_%1", 7, 16, 226, 3, 2, 'I'},
    {"TempRS485_%1", 7, 16, 228, 3, 1, 'I'},
    {"TiresNum%1", 1, 30, 256, 3, 1, 'I'},
    {"TiresPres%1", 1, 30, 257, 3, 1, 'I'},
    {"TiresTemp%1", 1, 30, 258, 3, 1, 'I'},
    {"TahoState", 0, 0, 346, 0, 1, 'I'},
    {"TahoMode", 0, 0, 347, 0, 1, 'I'},
    {"TahoFlags", 0, 0, 348, 0, 2, 'I'},
    {"TahoSpeed", 0, 0, 350, 0, 1, 'I'},
    {"TahoOdometer", 0, 0, 351, 0, 4, 'I'},
    {"TahoTime", 0, 0, 355, 0, 4, 'I'},
    {"DispCur", 0, 0, 359, 0, 1, 'I'},
    {"DispLastIndex", 0, 0, 360, 0, 4, 'I'},
    {"AccelDelta", 0, 0, 364, 0, 2, 'I'},
    {"AccelLinearX", 0, 0, 366, 0, 2, 'I'},
    {"AccelLinearY", 0, 0, 368, 0, 2, 'I'},
    {"AccelLinearZ", 0, 0, 370, 0, 2, 'I'},
    {"AccelModule", 0, 0, 372, 0, 2, 'I'},
    {"AccelAngularPlus", 0, 0, 374, 0, 2, 'I'},
    {"AccelAngularMinus", 0, 0, 376, 0, 2, 'I'},
    {"AccelAngularCorner", 0, 0, 378, 0, 2, 'I'},
    {"Passager_%1", 1, 16, 380, 1, 1, 'I'},
    {"AinfState", 0, 0, 396, 0, 1, 'I'},
    {"AinfGeozoneID", 0, 0, 397, 0, 2, 'I'},
    {"AinfStopID", 0, 0, 399, 0, 2, 'I'},
    {"AinfRouteID", 0, 0, 401, 0, 2, 'I'},
    {"CameraState", 0, 0, 403, 0, 1, 'I'},
};

// Keys that only TableTaru3 reads; they start at kTaru2Size (404) and end at MotochasLoadOff, 600
// + 4 = 604, which is the endOffset of the third everyKey row.
const KeyRow kTable2[] = {
    {"State2", 0, 0, 404, 0, 1, 'I'},
    {"Module3", 0, 0, 405, 0, 1, 'I'},
    {"StateCnct", 0, 0, 406, 0, 1, 'I'},
    {"StateIn3", 0, 0, 407, 0, 1, 'I'},
    {"StateIn_Imp%1", 3, 8, 408, 4, 4, 'I'},
    {"Frequency%1", 3, 8, 432, 2, 2, 'I'},
    {"VAccelState", 0, 0, 444, 0, 1, 'I'},
    {"VAccelVertical", 0, 0, 445, 0, 1, 'I'},
    {"VAccelLineTang", 0, 0, 446, 0, 1, 'I'},
    {"VAccelLineRoll", 0, 0, 447, 0, 1, 'I'},
    {"VAccelAxelsX", 0, 0, 448, 0, 1, 'I'},
    {"VAccelAxelsY", 0, 0, 449, 0, 1, 'I'},
    {"VAccelAxelsZ", 0, 0, 450, 0, 1, 'I'},
    {"EcoDrvAccelMax", 0, 0, 451, 0, 2, 'I'},
    {"EcoDrvSpeedMax", 0, 0, 453, 0, 1, 'I'},
    {"EcoDrvSpeedState", 0, 0, 454, 0, 1, 'I'},
    {"EcoDrvAccel%1", 1, 3, 455, 1, 1, 'I'},
    {"RS485Freq%1", 1, 16, 458, 2, 2, 'I'},
    {"HPrecisionTemp%1", 1, 4, 490, 2, 2, 'I'},
    {"HPrecisionHumidity%1", 1, 4, 498, 1, 1, 'I'},
    {"FfsState", 0, 0, 502, 0, 2, 'I'},
    {"FfsError", 0, 0, 504, 0, 4, 'I'},
    {"FfsFuel", 0, 0, 508, 0, 4, 'I'},
    {"FfsFuelTrip", 0, 0, 512, 0, 4, 'I'},
    {"FfsSpeed", 0, 0, 516, 0, 2, 'I'},
    {"FfsSubmisVolume", 0, 0, 518, 0, 4, 'I'},
    {"FfsSubmisSpeed", 0, 0, 522, 0, 2, 'I'},
    {"FfsSubmisTemp", 0, 0, 524, 0, 2, 'I'},
    {"FfsReversVolume", 0, 0, 526, 0, 4, 'I'},
    {"FfsReversSpeed", 0, 0, 530, 0, 2, 'I'},
    {"FfsReversTemp", 0, 0, 532, 0, 2, 'I'},
    {"RefrState%1", 1, 2, 534, 1, 1, 'I'},
    {"RefrTemp%1", 1, 3, 536, 2, 2, 'I'},
    {"RefrSetTemp%1", 1, 3, 542, 2, 2, 'I'},
    {"RefrTempAir", 0, 0, 548, 0, 2, 'I'},
    {"RefrTempWater", 0, 0, 550, 0, 2, 'I'},
    {"RefrTension", 0, 0, 552, 0, 2, 'I'},
    {"RefrIntensity", 0, 0, 554, 0, 2, 'I'},
    {"RefrPowerEngine", 0, 0, 556, 0, 4, 'I'},
    {"RefrPowerNetwork", 0, 0, 560, 0, 4, 'I'},
    {"RefrErrorCount", 0, 0, 564, 0, 2, 'I'},
    {"RefrErrorCode%1", 1, 6, 566, 2, 2, 'I'},
    {"RefrEngineMode", 0, 0, 578, 0, 1, 'I'},
    {"RefrEngineTurns", 0, 0, 579, 0, 2, 'I'},
    {"RefrCompressor", 0, 0, 581, 0, 1, 'I'},
    {"GeozoneInfo", 0, 0, 582, 0, 2, 'I'},
    {"CAN3State", 0, 0, 584, 0, 2, 'I'},
    {"CAN3Event", 0, 0, 586, 0, 1, 'I'},
    {"CAN3Crash", 0, 0, 587, 0, 4, 'I'},
    {"CAN3FailureLamp", 0, 0, 591, 0, 1, 'I'},
    {"CAN3FailureCode", 0, 0, 592, 0, 4, 'I'},
    {"MotochasLoadOn", 0, 0, 596, 0, 4, 'I'},
    {"MotochasLoadOff", 0, 0, 600, 0, 4, 'I'},
};

// Elements of the old layout in their order: A attribute, F attribute read as a float,
// Q between quotes, T element text read as a date, - recognised and ignored.
const KeyRow kOldTable[] = {
    {"<Type ", 0, 0, 0, 0, 0, '-'},
    {"<number>", 0, 0, 0, 0, 4, 'Q'},
    {"<Code ", 0, 0, 4, 0, 2, 'A'},
    {"<time>", 0, 0, 6, 0, 4, 'T'},
    {"<State ", 0, 0, 10, 0, 1, 'A'},
    {"<Module ", 0, 0, 11, 0, 1, 'A'},
    {"<GSMLevel ", 0, 0, 13, 0, 1, 'A'},
    {"<StateOut ", 0, 0, 71, 0, 1, 'A'},
    {"<StateIn ", 0, 0, 69, 0, 1, 'A'},
    {"<Power ", 0, 0, 49, 0, 2, 'A'},
    {"<Reserv ", 0, 0, 51, 0, 2, 'A'},
    {"<U_Ain%1 ", 1, 3, 53, 2, 2, 'A'},
    {"<Impuls_In2 ", 0, 0, 73, 0, 4, 'A'},
    {"<Impuls_In3 ", 0, 0, 77, 0, 4, 'A'},
    {"<Frequency%1 ", 1, 2, 81, 2, 2, 'A'},
    {"<Motochas ", 0, 0, 85, 0, 4, 'A'},
    {"<LevelRS485_%1 ", 1, 6, 89, 2, 2, 'A'},
    {"<LevelRS232 ", 0, 0, 101, 0, 2, 'A'},
    {"<Temp%1 ", 1, 4, 103, 1, 1, 'A'},
    {"<StateNavi ", 0, 0, 14, 0, 1, 'A'},
    {"<LastTime>", 0, 0, 15, 0, 4, 'T'},
    {"<Latitude ", 0, 0, 19, 0, 4, 'A'},
    {"<Longitude ", 0, 0, 23, 0, 4, 'A'},
    {"<Altitude ", 0, 0, 27, 0, 4, 'A'},
    {"<Speed ", 0, 0, 31, 0, 4, 'F'},
    {"<Course ", 0, 0, 35, 0, 2, 'A'},
    {"<Run ", 0, 0, 37, 0, 4, 'F'},
    {"<Way ", 0, 0, 41, 0, 4, 'F'},
    {"<AllSeconds ", 0, 0, 45, 0, 2, 'A'},
    {"<SecondsLast ", 0, 0, 47, 0, 2, 'A'},
    {"<CAN_FuelLevel ", 0, 0, 111, 0, 2, 'A'},
    {"<CAN_FuelConsumption ", 0, 0, 113, 0, 4, 'F'},
    {"<CAN_EngineTurns ", 0, 0, 117, 0, 2, 'A'},
    {"<CAN_Temp ", 0, 0, 119, 0, 1, 'A'},
    {"<CAN_FullRun ", 0, 0, 120, 0, 4, 'F'},
    {"<CAN_AxleLoad_%1 ", 1, 5, 124, 2, 2, 'A'},
    {"<CAN_PedalAccel ", 0, 0, 134, 0, 1, 'A'},
    {"<CAN_PedalStop ", 0, 0, 135, 0, 1, 'A'},
    {"<CAN_EngineLoad ", 0, 0, 136, 0, 1, 'A'},
    {"<CAN_EngineTime ", 0, 0, 139, 0, 4, 'A'},
    {"<CAN_TimeTO ", 0, 0, 143, 0, 2, 'A'},
    {"<CAN_Speed ", 0, 0, 145, 0, 1, 'A'},
};
// clang-format on

// One key of a row with its record offset.
struct Key
{
    // Expanded key, such as "StateU_Ain8", or the row's literal key when the row has no numbers.
    QString name;
    // Offset computed for this number, e.g. StateU_Ain8 = 53 + 2 * (8 - 1) = 67, the offset that
    // fieldLine also expects.
    int offset;
    // Points into the static table, so width and conv remain reachable; the tables live for the
    // whole program, so the pointer never dangles.
    const KeyRow* row;
};

// Expands every row into one Key per number, in table order; the sizes checked later (254 keys, 96
// keys, 57 old elements) are the totals of this expansion.
template <size_t N> QVector<Key> keysOf(const KeyRow (&rows)[N])
{
    QVector<Key> keys;
    // A numbered row gives last - first + 1 keys, so TiresNum%1 gives 30 keys whose last one,
    // TiresNum30, is at 256 + 3 * 29 = 343.
    for (const KeyRow& row : rows)
        for (int n = row.first; n <= row.last; ++n)
            keys.append({row.first == 0 ? QString::fromLatin1(row.key) : QString::fromLatin1(row.key).arg(n),
                         row.offset + row.step * (n - row.first), &row});
    return keys;
}

// A value text of each conversion and the bytes it stores at the given width.
QPair<QString, QByteArray> sample(char conv, int width)
{
    // Kept in a local variable so its bytes in host order can be copied below; -2.5 is exactly
    // representable, so no rounding can make the comparison flaky.
    const float f = -2.5f;
    switch (conv)
    {
    case 'U':
        // The largest unsigned 32-bit value sets every bit, so the expected bytes are all ones at
        // whatever width is given.
        return {QStringLiteral("4294967295"), QByteArray(width, char(0xFF))};
    case 'F':
        // The expected bytes are those of a float, always sizeof(float); every 'F' row in the
        // tables has width 4, so this matches the field.
        return {QStringLiteral("-2.5"), QByteArray(reinterpret_cast<const char*>(&f), sizeof f)};
    case 'T':
        // These are the same bytes that fieldLine expects for <Time>1394010450</Time>, so the date
        // text and that number must convert to the same stored value.
        return {QStringLiteral("05.03.2014 9:07:30"), hex("52e91653")};
    default: // I, L, A, Q: -1 fills the field with ones
        // -1 in two's complement sets every bit at any width, so the same text serves the 1-, 2-,
        // 4- and 8-byte fields; for '-' the width is 0 and the expected bytes are empty.
        return {QStringLiteral("-1"), QByteArray(width, char(0xFF))};
    }
}

// Byte position of the dynamic item area within the raw bytes of TmiData_Ext; the dynamic tests
// index bytes() from here.
constexpr int kDataAt = offsetof(TmiData_Ext, pData);

// An extended record as its page line sets it up; the stored bytes are compared.
class Ext
{
public:
    explicit Ext(const QString& strPageLine)
    {
        // Filling with the marker before initExt means the zero bytes that extPageLine expects
        // from offset 44 onward must have been written by initExt itself.
        std::memset(&m_ext, kFill, sizeof m_ext);
        // The page line sets the header bytes; later apply calls add fixed fields and dynamic
        // items to the same object.
        TmiLineParser::initExt(&m_ext, strPageLine);
    }
    void apply(const QString& strLine, bool bTaru3) { TmiLineParser::applyExtLine(&m_ext, strLine, bTaru3); }
    // Copies the whole struct, padding included, so every bytes() comparison covers each byte of
    // the object.
    QByteArray bytes() const { return QByteArray(reinterpret_cast<const char*>(&m_ext), sizeof m_ext); }
    QByteArray mid(int nPos, int nLen = -1) const { return bytes().mid(nPos, nLen); }
    // Number of bytes taken in the dynamic area, as the library reports it, for example 28 after
    // one 8-byte item and one 16-byte item.
    int used() const { return tmiExtDynamicLength(m_ext); }

private:
    // Holds its state across apply calls, so the order of the lines matters: each dynamic item is
    // appended after those already applied.
    TmiData_Ext m_ext;
};
} // namespace

// Qt Test runs each private slot as a test; a slot ending in _data supplies the rows that the slot
// with the same name, minus the suffix, runs once each.
class TestTmiReaderLines : public QObject
{
    Q_OBJECT

private slots:
    void everyKey_data();
    void everyKey();
    void everyOldElement();
    void fieldLine_data();
    void fieldLine();
    void unknownKeysChangeNothing_data();
    void unknownKeysChangeNothing();
    void elementTextWhateverIndentation_data();
    void elementTextWhateverIndentation();
    void attributes();
    void headerAttributes();
    void oldLayoutLine_data();
    void oldLayoutLine();
    void extFixedFields();
    void extPageLine();
    void dynamicItemsExample();
    void dynamicNumericTypes();
    void dynamicItemsThatDoNotFit_data();
    void dynamicItemsThatDoNotFit();
    void dynamicAreaFillsUpExactly();
};

void TestTmiReaderLines::everyKey_data()
{
    QTest::addColumn<int>("table");
    QTest::addColumn<int>("keyCount");
    QTest::addColumn<int>("firstOffset");
    QTest::addColumn<int>("endOffset");
    // For TableTaru2 every kTable1 key must be known and must cover bytes 0 to 403 exactly.
    QTest::addRow("TARU 2 pages") << int(TmiLineParser::TableTaru2) << 254 << 0 << kTaru2Size;
    // The same kTable1 keys are checked again under TableTaru3 with a 734-byte record, so that
    // table must know them at the same offsets.
    QTest::addRow("TARU 3 pages, keys shared with TARU 2")
        << int(TmiLineParser::TableTaru3) << 254 << 0 << kTaru2Size;
    // The kTable2 keys; a nonzero firstOffset also selects the check below that TableTaru2 rejects
    // each of them.
    QTest::addRow("TARU 3 pages, their own keys")
        << int(TmiLineParser::TableTaru3) << 96 << kTaru2Size << 604;
}

// Every key of the tables at its offset, width and conversion, and nothing beside it.
void TestTmiReaderLines::everyKey()
{
    QFETCH(int, table);
    QFETCH(int, keyCount);
    QFETCH(int, firstOffset);
    QFETCH(int, endOffset);

    // firstOffset chooses the key table: 0 means kTable1 and anything else means kTable2.
    const QVector<Key> keys = firstOffset == 0 ? keysOf(kTable1) : keysOf(kTable2);
    QCOMPARE(keys.size(), keyCount);
    // One counter per byte up to endOffset; kTable2 keys never touch bytes below 404, so those
    // counters stay 0 and mid() leaves them out of the comparison.
    QVector<int> covered(endOffset, 0);
    for (const Key& key : keys)
    {
        const QPair<QString, QByteArray> value = sample(key.row->conv, key.row->width);
        const QString line = QStringLiteral("\t<%1>%2</%1>").arg(key.name, value.first);
        // The record size follows the table, so kTable1 keys under TableTaru3 are also applied to
        // a 734-byte record.
        const int size = table == TmiLineParser::TableTaru3 ? kTaru3Size : kTaru2Size;
        bool known = false;
        const QByteArray record = applied(TmiLineParser::Table(table), size, line, &known);
        QVERIFY2(known, qPrintable(key.name));
        QByteArray expected(size, kFill);
        // Only the key's own bytes change in the expected record; any stray write elsewhere makes
        // the comparison below fail.
        expected.replace(key.offset, value.second.size(), value.second);
        QVERIFY2(record == expected, qPrintable(key.name));
        // The loop is bounded by endOffset so the covered vector is never indexed past its end.
        for (int i = key.offset; i < key.offset + key.row->width && i < endOffset; ++i)
            ++covered[i];
    }
    // The keys fill their part of the record byte for byte, each byte once.
    QCOMPARE(covered.mid(firstOffset), QVector<int>(endOffset - firstOffset, 1));

    // Keys of kTable2 must be unknown to TableTaru2 even when the record is large enough to hold
    // them; the returned record is discarded and only the flag is checked.
    if (firstOffset != 0 && table == TmiLineParser::TableTaru3)
        for (const Key& key : keys)
        {
            bool known = true;
            // This line has no indentation, unlike the tab-indented lines above.
            applied(TmiLineParser::TableTaru2, kTaru3Size, QStringLiteral("<%1>1</%1>").arg(key.name),
                    &known);
            QVERIFY2(!known, qPrintable(key.name));
        }
}

void TestTmiReaderLines::everyOldElement()
{
    const QVector<Key> elements = keysOf(kOldTable);
    // 41 rows: 34 single elements, '-' included, plus U_Ain 3, Frequency 2, LevelRS485_ 6, Temp 4
    // and CAN_AxleLoad_ 5, gives 57.
    QCOMPARE(elements.size(), 57);
    for (const Key& element : elements)
    {
        const char conv = element.row->conv;
        const QPair<QString, QByteArray> value = sample(conv, element.row->width);
        QString line;
        // Each conversion is written in its own line shape: Q puts the value in quotes as element
        // text, T gives plain element text after the element name (the closing tag is not
        // checked), and the other conversions use a Value attribute.
        if (conv == 'Q')
            line = QStringLiteral("  %1\"%2\"</number>").arg(element.name, value.first);
        else if (conv == 'T')
            line = QStringLiteral("  %1%2</x>").arg(element.name, value.first);
        else
            line = QStringLiteral("  %1Value=\"%2\"/>").arg(element.name, value.first);
        QByteArray record(kTaru2Size, kFill);
        QVERIFY2(TmiLineParser::applyOldField(record.data(), record.size(), line), qPrintable(line));
        QByteArray expected(kTaru2Size, kFill);
        // '-' elements must be recognised (applyOldField returns true) but leave the record
        // untouched.
        if (conv != '-')
            expected.replace(element.offset, value.second.size(), value.second);
        QVERIFY2(record == expected, qPrintable(line));
    }
}

void TestTmiReaderLines::fieldLine_data()
{
    QTest::addColumn<int>("table");
    QTest::addColumn<QString>("line");
    QTest::addColumn<int>("offset");
    QTest::addColumn<QByteArray>("bytes");

    // Held as int because the data column is int; fieldLine converts back with
    // TmiLineParser::Table.
    const int t2 = TmiLineParser::TableTaru2;
    const int t3 = TmiLineParser::TableTaru3;
    // 258 = 0x102, stored low byte first over 4 bytes.
    QTest::addRow("NumPage") << t2 << "<NumPage>258</NumPage>" << 0 << hex("02010000");
    // 4294967295 fits in 32 bits, so all four bytes are 0xFF, the same bytes that -1 gives in the
    // next row.
    QTest::addRow("NumPage all ones stays the marker")
        << t2 << "<NumPage>4294967295</NumPage>" << 0 << hex("ffffffff");
    QTest::addRow("NumPage -1") << t2 << "<NumPage>-1</NumPage>" << 0 << hex("ffffffff");
    // One past 32 bits is not wrapped to 0 of the low bits; the field is written as zero, which is
    // distinguishable from the 0xAA marker.
    QTest::addRow("NumPage beyond 32 bits") << t2 << "<NumPage>4294967296</NumPage>" << 0 << hex("00000000");
    // 70000 = 0x11170; the low 16 bits, 0x1170, are stored low byte first as 70 11.
    QTest::addRow("Code cut to 16 bits") << t2 << "<Code>70000</Code>" << 4 << hex("7011");
    // 1394010450 = 0x5316E952, stored low byte first.
    QTest::addRow("Time") << t2 << "<Time>1394010450</Time>" << 6 << hex("52e91653");
    // 300 - 256 = 44 = 0x2C; one-byte fields keep only the low byte.
    QTest::addRow("GSM 300 cut to a byte") << t2 << "<GSM>300</GSM>" << 13 << hex("2c");
    QTest::addRow("LastTime unsigned") << t2 << "<LastTime>4294967295</LastTime>" << 15 << hex("ffffffff");
    // The 'U' conversion turns a negative text into 0 instead of wrapping it to all ones.
    QTest::addRow("LastTime negative reads 0") << t2 << "<LastTime>-1</LastTime>" << 15 << hex("00000000");
    QTest::addRow("Latitude") << t2 << "<Latitude>-1</Latitude>" << 19 << hex("ffffffff");
    // Unlike Code or GSM, a 4-byte signed field does not truncate an out-of-range value; it stores
    // 0.
    QTest::addRow("Latitude beyond 32 bits")
        << t2 << "<Latitude>5000000000</Latitude>" << 19 << hex("00000000");
    // 12.5 as an IEEE single is 0x41480000, stored low byte first.
    QTest::addRow("Speed") << t2 << "<Speed>12.5</Speed>" << 31 << hex("00004841");
    // Only a decimal point is accepted; the comma form stores 0.
    QTest::addRow("Speed with a comma") << t2 << "<Speed>12,5</Speed>" << 31 << hex("00000000");
    QTest::addRow("Speed infinite") << t2 << "<Speed>inf</Speed>" << 31 << hex("00000000");
    QTest::addRow("Run") << t2 << "<Run>1500.5</Run>" << 37 << hex("0090bb44");
    QTest::addRow("Way") << t2 << "<Way>12.25</Way>" << 41 << hex("00004441");
    // An integer key rejects a fractional text entirely and stores 0 rather than 1.
    QTest::addRow("Course decimal point") << t2 << "<Course>1.5</Course>" << 35 << hex("0000");
    QTest::addRow("StateU_Ain8") << t2 << "<StateU_Ain8>-1</StateU_Ain8>" << 67 << hex("ffff");
    QTest::addRow("StateIn_Imp2") << t2 << "<StateIn_Imp2>1</StateIn_Imp2>" << 77 << hex("01000000");
    // -40 in one byte is 256 - 40 = 216 = 0xD8.
    QTest::addRow("Temp1 -40") << t2 << "<Temp1>-40</Temp1>" << 103 << hex("d8");
    QTest::addRow("Temp8") << t2 << "<Temp8>5</Temp8>" << 110 << hex("05");
    QTest::addRow("CAN_TimeTO") << t2 << "<CAN_TimeTO>65535</CAN_TimeTO>" << 143 << hex("ffff");
    QTest::addRow("NaviInfoQzss") << t2 << "<NaviInfoQzss>3</NaviInfoQzss>" << 153 << hex("03");
    // 5000000000 = 0x12A05F200 fits in an 8-byte 'L' field and is stored low byte first.
    QTest::addRow("NaviLatitude 64-bit")
        << t2 << "<NaviLatitude>5000000000</NaviLatitude>" << 157 << hex("00f2052a01000000");
    QTest::addRow("NaviLongitude") << t2 << "<NaviLongitude>-2</NaviLongitude>" << 165
                                   << hex("feffffffffffffff");
    QTest::addRow("LbsLevel_2") << t2 << "<LbsLevel_2>-1</LbsLevel_2>" << 215 << hex("ff");
    QTest::addRow("LbsTime") << t2 << "<LbsTime>1</LbsTime>" << 216 << hex("01000000");
    QTest::addRow("TempRS485_6") << t2 << "<TempRS485_6>1</TempRS485_6>" << 225 << hex("01");
    // 513 = 0x201, so the bytes are 01 02; offset 226 comes from the second LevelRS485_%1 row,
    // which starts at 7.
    QTest::addRow("LevelRS485_7") << t2 << "<LevelRS485_7>513</LevelRS485_7>" << 226 << hex("0102");
    QTest::addRow("LevelRS485_16") << t2 << "<LevelRS485_16>1</LevelRS485_16>" << 253 << hex("0100");
    QTest::addRow("TempRS485_16") << t2 << "<TempRS485_16>-2</TempRS485_16>" << 255 << hex("fe");
    QTest::addRow("TiresNum1") << t2 << "<TiresNum1>7</TiresNum1>" << 256 << hex("07");
    QTest::addRow("TiresTemp30") << t2 << "<TiresTemp30>-1</TiresTemp30>" << 345 << hex("ff");
    QTest::addRow("TahoOdometer") << t2 << "<TahoOdometer>4294967295</TahoOdometer>" << 351
                                  << hex("ffffffff");
    QTest::addRow("AccelAngularCorner")
        << t2 << "<AccelAngularCorner>-2</AccelAngularCorner>" << 378 << hex("feff");
    QTest::addRow("Passager_16") << t2 << "<Passager_16>9</Passager_16>" << 395 << hex("09");
    QTest::addRow("CameraState") << t2 << "<CameraState>1</CameraState>" << 403 << hex("01");
    // A kTable1 key must give the same bytes under TableTaru3 as under TableTaru2.
    QTest::addRow("TARU 3 shares the TARU 2 keys")
        << t3 << "<CameraState>1</CameraState>" << 403 << hex("01");
    QTest::addRow("State2") << t3 << "<State2>1</State2>" << 404 << hex("01");
    QTest::addRow("StateIn_Imp8") << t3 << "<StateIn_Imp8>1</StateIn_Imp8>" << 428 << hex("01000000");
    QTest::addRow("EcoDrvAccel3") << t3 << "<EcoDrvAccel3>1</EcoDrvAccel3>" << 457 << hex("01");
    QTest::addRow("RS485Freq1") << t3 << "<RS485Freq1>1</RS485Freq1>" << 458 << hex("0100");
    QTest::addRow("HPrecisionHumidity4")
        << t3 << "<HPrecisionHumidity4>1</HPrecisionHumidity4>" << 501 << hex("01");
    QTest::addRow("RefrErrorCode6") << t3 << "<RefrErrorCode6>1</RefrErrorCode6>" << 576 << hex("0100");
    QTest::addRow("RefrEngineTurns") << t3 << "<RefrEngineTurns>1</RefrEngineTurns>" << 579 << hex("0100");
    QTest::addRow("MotochasLoadOff") << t3 << "<MotochasLoadOff>1</MotochasLoadOff>" << 600
                                     << hex("01000000");
}

void TestTmiReaderLines::fieldLine()
{
    QFETCH(int, table);
    QFETCH(QString, line);
    QFETCH(int, offset);
    QFETCH(QByteArray, bytes);

    // The record is sized per table exactly as in everyKey, so an offset such as 600 lies inside
    // the record for TableTaru3 rows.
    const int size = table == TmiLineParser::TableTaru3 ? kTaru3Size : kTaru2Size;
    bool known = false;
    const QByteArray record = applied(TmiLineParser::Table(table), size, line, &known);
    QVERIFY(known);
    // Compared as hex first, so a failure shows the field's bytes readably before the whole-record
    // check.
    QCOMPARE(record.mid(offset, bytes.size()).toHex(), bytes.toHex());
    // Nothing outside the field is touched.
    QByteArray expected(size, kFill);
    // Even when the conversion fails and stores 0, the zeros must replace the marker only inside
    // the field's width.
    expected.replace(offset, bytes.size(), bytes);
    QCOMPARE(record, expected);
}

void TestTmiReaderLines::unknownKeysChangeNothing_data()
{
    QTest::addColumn<int>("table");
    QTest::addColumn<QString>("line");
    QTest::addRow("user parameter of TARU 3")
        << int(TmiLineParser::TableTaru3) << "<User1Byte1>5</User1Byte1>";
    // Key matching is case-sensitive.
    QTest::addRow("other letter case") << int(TmiLineParser::TableTaru2) << "<numPage>5</numPage>";
    QTest::addRow("TARU 3 key in a TARU 2 page") << int(TmiLineParser::TableTaru2) << "<State2>5</State2>";
    // The numbered range is enforced: Temp%1 only runs from 1 to 8.
    QTest::addRow("number past the range") << int(TmiLineParser::TableTaru2) << "<Temp9>5</Temp9>";
    QTest::addRow("closing tag") << int(TmiLineParser::TableTaru2) << "</Page>";
    QTest::addRow("no tag") << int(TmiLineParser::TableTaru2) << "NumPage 5";
}

void TestTmiReaderLines::unknownKeysChangeNothing()
{
    QFETCH(int, table);
    QFETCH(QString, line);
    bool known = true;
    // Every row uses the larger record, so a rejection cannot come from the record being too
    // small.
    const QByteArray record = applied(TmiLineParser::Table(table), kTaru3Size, line, &known);
    QVERIFY(!known);
    // An unknown line must leave every byte at the marker, not just return false.
    QCOMPARE(record, QByteArray(kTaru3Size, kFill));
}

void TestTmiReaderLines::elementTextWhateverIndentation_data()
{
    QTest::addColumn<QString>("line");
    // The trailing newline must not reach the number conversion, or 12.5 would not be read.
    QTest::addRow("no indentation") << "<Speed>12.5</Speed>\n";
    QTest::addRow("one tab") << "\t<Speed>12.5</Speed>\n";
    QTest::addRow("three tabs") << "\t\t\t<Speed>12.5</Speed>\r\n";
    QTest::addRow("eight blanks") << "        <Speed>12.5</Speed>";
    // Without a closing tag the rest of the line after the opening tag is still read as the value.
    QTest::addRow("no closing tag") << "\t\t\t<Speed>12.5\n";
}

void TestTmiReaderLines::elementTextWhateverIndentation()
{
    QFETCH(QString, line);
    const QByteArray record = applied(TmiLineParser::TableTaru2, kTaru2Size, line);
    float speed = 0;
    // Copied with memcpy because offset 31 is not aligned for a float.
    std::memcpy(&speed, record.constData() + 31, sizeof speed);
    QCOMPARE(speed, 12.5f);
}

void TestTmiReaderLines::attributes()
{
    const QString line = QStringLiteral("<Page type=\"177\" size=\"50\" stVer=\"3\" stSize=\"41\">");
    // Attributes are found by name in any order; the names tested here come before, after and
    // between the others.
    QCOMPARE(getAttrInt(line, "type"), 177);
    QCOMPARE(getAttrInt(line, "size"), 50);
    QCOMPARE(getAttrInt(line, "stSize"), 41);
    // An attribute that is absent reads as -1.
    QCOMPARE(getAttrInt(line, "hVer"), -1);
    // A value that is present but not a number reads as 0, which differs from the -1 of an absent
    // attribute.
    QCOMPARE(getAttrInt("<Page type=\"abc\">", "type"), 0);
    // A value with no closing quote counts as absent and reads as -1.
    QCOMPARE(getAttrInt("<Page type=\"176>", "type"), -1);
    QCOMPARE(getAttrString(line, "stVer"), QString("3"));
    QCOMPARE(getAttrString(line, "format"), QString());
    // The full unsigned 64-bit range is accepted without overflow.
    QCOMPARE(getAttrULongLong("<Dynamic value=\"18446744073709551615\"/>", "value"),
             Q_UINT64_C(18446744073709551615));
    // An absent attribute gives all ones here, the unsigned counterpart of getAttrInt's -1.
    QCOMPARE(getAttrULongLong("<Dynamic type=\"1\"/>", "value"), ~quint64(0));
    // A value that is not a number gives 0, as with getAttrInt.
    QCOMPARE(getAttrULongLong("<Dynamic value=\"x\"/>", "value"), quint64(0));
}

void TestTmiReaderLines::headerAttributes()
{
    const QString line = QStringLiteral("<TMI model=\"TARU-2\" modification=\"6\">");
    // A value that is not a number, such as TARU-2, is returned as the text between the quotes.
    QCOMPARE(TmiLineParser::headerAttr(line, "model"), QString("TARU-2"));
    QCOMPARE(TmiLineParser::headerAttr(line, "modification"), QString("6"));
    QCOMPARE(TmiLineParser::headerAttr("<TMI>", "model"), QString());
    // A name without "=" and a value gives an empty string, the same as an absent name.
    QCOMPARE(TmiLineParser::headerAttr("<TMI model", "model"), QString());
    // An unterminated value is also treated as absent.
    QCOMPARE(TmiLineParser::headerAttr("<TMI modification=\"7", "modification"), QString());
}

void TestTmiReaderLines::oldLayoutLine_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<bool>("known");
    QTest::addColumn<int>("offset");
    QTest::addColumn<QByteArray>("bytes");

    // 17 = 0x11 over 4 bytes, low byte first.
    QTest::addRow("number between quotes") << "<number>\"17\"</number>" << true << 0 << hex("11000000");
    // Without the quotes the number is not read, but the field is still written, as 0.
    QTest::addRow("number without quotes") << "<number>17</number>" << true << 0 << hex("00000000");
    QTest::addRow("time") << "  <time>05.03.2014 9:07:30</time>" << true << 6 << hex("52e91653");
    // The date must keep its leading zeros; the short form stores all ones instead of 0.
    QTest::addRow("time without leading zeros")
        << "<time>5.3.2014 9:07:30</time>" << true << 6 << hex("ffffffff");
    // Same date as the time row, ten hours later: 0x531775F2 - 0x5316E952 = 36000 seconds.
    QTest::addRow("LastTime") << "<LastTime>05.03.2014 19:07:30</LastTime>" << true << 15 << hex("f2751753");
    QTest::addRow("Code") << "<Code Value=\"7\"/>" << true << 4 << hex("0700");
    QTest::addRow("State") << "<State Value=\"3\"/>" << true << 10 << hex("03");
    QTest::addRow("StateOut") << "<StateOut Value=\"2\"/>" << true << 71 << hex("02");
    QTest::addRow("U_Ain3") << "<U_Ain3 Value=\"258\"/>" << true << 57 << hex("0201");
    QTest::addRow("Impuls_In3") << "<Impuls_In3 Value=\"1\"/>" << true << 77 << hex("01000000");
    QTest::addRow("Temp4") << "<Temp4 Value=\"-40\"/>" << true << 106 << hex("d8");
    QTest::addRow("Speed") << "\t<Speed Value=\"12.5\"/>" << true << 31 << hex("00004841");
    QTest::addRow("CAN_AxleLoad_5") << "<CAN_AxleLoad_5 Value=\"1\"/>" << true << 132 << hex("0100");
    QTest::addRow("CAN_Speed") << "<CAN_Speed Value=\"80\"/>" << true << 145 << hex("50");
    // Type is known but writes nothing, so the expected record is left entirely at the marker.
    QTest::addRow("Type is recognised, stores nothing") << "<Type Value=\"1\"/>" << true << 0 << QByteArray();
    // Names include the blank after them, so "<Temp1 " does not match "<Temp10".
    QTest::addRow("Temp10 is not Temp1") << "<Temp10 Value=\"5\"/>" << false << 0 << QByteArray();
    QTest::addRow("StateInfo is none") << "<StateInfo Value=\"5\"/>" << false << 0 << QByteArray();
    QTest::addRow("end of page") << "</Page>" << false << 0 << QByteArray();
    // A line holding several elements is read as its element listed first in the layout's table.
    QTest::addRow("table order, not line order")
        << "<time>05.03.2014 9:07:30</time><Code Value=\"7\"/>" << true << 4 << hex("0700");
    // <Type comes first in kOldTable, so it takes the line and Temp1 is never stored.
    QTest::addRow("Type first in the table")
        << "<Temp1 Value=\"4\"/> <Type Value=\"1\"/>" << true << 0 << QByteArray();
    // "<Temp1 " matches the second element, but the value is taken from the first Value= in the
    // line, so Temp10's 5 goes to Temp1's offset 103.
    QTest::addRow("Temp1 behind Temp10, first Value read")
        << "<Temp10 Value=\"5\"/><Temp1 Value=\"4\"/>" << true << 103 << hex("05");
    // A long unknown name before the match does not hide a later "<Code ".
    QTest::addRow("behind a long name")
        << "<" + QString(40, QLatin1Char('A')) + " <Code Value=\"3\"/>" << true << 4 << hex("0300");
    // A matched name without a Value still counts as known and stores 0.
    QTest::addRow("name at the end of the line") << "<Code " << true << 4 << hex("0000");
    // The blank that ends each name must be a space; a tab after "<Code" matches nothing.
    QTest::addRow("a tab is not the blank") << "<Code\tValue=\"1\"/><" << false << 0 << QByteArray();
}

void TestTmiReaderLines::oldLayoutLine()
{
    QFETCH(QString, line);
    QFETCH(bool, known);
    QFETCH(int, offset);
    QFETCH(QByteArray, bytes);

    // Only the TableTaru2 size is used, since every offset in kOldTable lies below 404.
    QByteArray record(kTaru2Size, kFill);
    QCOMPARE(TmiLineParser::applyOldField(record.data(), record.size(), line), known);
    QByteArray expected(kTaru2Size, kFill);
    expected.replace(offset, bytes.size(), bytes);
    // Compared as hex so a failure shows which bytes differ.
    QCOMPARE(record.toHex(), expected.toHex());
}

void TestTmiReaderLines::extFixedFields()
{
    // hSize 3 and stSize 41 set the length in bytes 1-2 to 3 + 41 + 4 = 48; stVer 30 and stSize 41
    // go into bytes 3 and 4.
    Ext ext("<Page type=\"177\" stVer=\"30\" stSize=\"41\" hVer=\"2\" hSize=\"3\">");
    for (const char* line :
         {"<NumPage>7</NumPage>", "<Code>70000</Code>", "<Time>1</Time>", "<StateNGauge>2</StateNGauge>",
          "<LastTime>4294967295</LastTime>", "<Latitude>-1</Latitude>", "<Longitude>2</Longitude>",
          "<Altitude>3</Altitude>", "<Speed>12.5</Speed>", "<Course>359</Course>", "<Run>1500.5</Run>"})
        ext.apply(line, false);
    // The extended record packs its fixed fields without gaps: a 5-byte header, then NumPage, Code
    // (cut to 16 bits), Time, StateNGauge, LastTime, Latitude, Longitude, Altitude, Speed, Course
    // (359 = 0x167) and Run, 42 bytes in all.
    QCOMPARE(ext.mid(0, 42).toHex(), hex("b130001e29"
                                         "07000000"
                                         "7011"
                                         "01000000"
                                         "02"
                                         "ffffffff"
                                         "ffffffff"
                                         "02000000"
                                         "03000000"
                                         "00004841"
                                         "6701"
                                         "0090bb44")
                                         .toHex());

    // Keys without a field in the extended record change nothing, nor do other keys.
    const QByteArray before = ext.bytes();
    // This batch passes true for the flag, so the extended record must also ignore these keys when
    // the TableTaru3 behaviour is asked for.
    for (const char* line :
         {"<State>1</State>", "<StateOut1>1</StateOut1>", "<StateIn_Imp1>1</StateIn_Imp1>",
          "<StateIn_Imp2>1</StateIn_Imp2>", "<Motochas>1</Motochas>", "<Way>1.5</Way>", "<Temp1>1</Temp1>"})
        ext.apply(line, true);
    // The whole object is compared, so nothing may be written anywhere, the dynamic area included.
    QCOMPARE(ext.bytes(), before);
}

void TestTmiReaderLines::extPageLine()
{
    // The size attribute is ignored; the length is computed from hSize and stSize.
    const Ext ext("<Page type=\"177\" size=\"99\" stVer=\"258\" stSize=\"41\" hVer=\"2\" hSize=\"3\">");
    QCOMPARE(ext.mid(0, 5).toHex(), hex("b130000229").toHex()); // 3 + 41 + 4; low byte of 258
    QCOMPARE(ext.mid(42, 2).toHex(), hex("0203").toHex());
    // Together with bytes() returning sizeof m_ext, this requires that size to equal
    // kTmiExtStoredSize and every byte from 44 onward to be zeroed by initExt.
    QCOMPARE(ext.mid(44), QByteArray(kTmiExtStoredSize - 44, '\0'));
    // A fresh page has no dynamic items.
    QCOMPARE(ext.used(), 0);

    // Absent attributes read -1: their bytes are 255.
    const Ext bare("<Page type=\"177\">");
    QCOMPARE(bare.mid(1, 4).toHex(), hex("0202ffff").toHex()); // 255 + 255 + 4 = 514
    QCOMPARE(bare.used(), 0);
}

void TestTmiReaderLines::dynamicItemsExample()
{
    Ext ext("<Page type=\"177\" stVer=\"30\" stSize=\"41\" hVer=\"2\" hSize=\"3\">");
    // Each item is stored as a type byte, a size byte, then size bytes of value; this value is
    // 0x0102030405060708, stored low byte first.
    ext.apply("<Dynamic type=\"1\" size=\"8\" value=\"72623859790382856\"/>", false);
    ext.apply("<Dynamic type=\"2\" size=\"16\" value=\"CARD00001234\"/>", false);
    // (2 + 8) + (2 + 16) = 28.
    QCOMPARE(ext.used(), 28);
    QCOMPARE(ext.mid(1, 2).toHex(), hex("4c00").toHex()); // 3 + 41 + 4 + 28
    // A text value shorter than its size is padded with zero bytes: 12 characters plus 4 zeros
    // make 16.
    QCOMPARE(ext.mid(kDataAt, 28).toHex(), (hex("0108"
                                                "0807060504030201"
                                                "0210") +
                                            "CARD00001234" + QByteArray(4, '\0'))
                                               .toHex());
    // The rest of the dynamic area stays zero up to kTmiExtDynamicMax.
    QCOMPARE(ext.mid(kDataAt + 28), QByteArray(kTmiExtDynamicMax - 28, '\0'));
}

void TestTmiReaderLines::dynamicNumericTypes()
{
    const QString item3 = QStringLiteral("<Dynamic type=\"3\" size=\"8\" value=\"1\"/>");
    // Both pages are the same; only the flag given to apply differs.
    Ext taru2("<Page type=\"177\" stSize=\"41\" hSize=\"0\">");
    taru2.apply(item3, false);
    // Without the TableTaru3 flag a type 3 item keeps its type and size bytes, but its value bytes
    // stay zero.
    QCOMPARE(taru2.mid(kDataAt, 10).toHex(), hex("03080000000000000000").toHex());

    Ext taru3("<Page type=\"177\" stSize=\"41\" hSize=\"0\">");
    taru3.apply(item3, true);
    // With the flag the value 1 is stored.
    QCOMPARE(taru3.mid(kDataAt, 10).toHex(), hex("03080100000000000000").toHex());

    // A short numeric item keeps its own size; the value does not spill into the next item.
    Ext shortItem("<Page type=\"177\" stSize=\"41\" hSize=\"0\">");
    // 4294967295 is cut to the 2 bytes of its declared size, ffff.
    shortItem.apply("<Dynamic type=\"1\" size=\"2\" value=\"4294967295\"/>", false);
    shortItem.apply("<Dynamic type=\"9\" size=\"3\" value=\"1\"/>", false);
    // The type 9 item follows straight after the 4 bytes of the first one, and its value stays
    // zero; the last 3 bytes are untouched area.
    QCOMPARE(shortItem.mid(kDataAt, 12).toHex(), hex("0102ffff0903000000000000").toHex());
}

void TestTmiReaderLines::dynamicItemsThatDoNotFit_data()
{
    QTest::addColumn<QString>("line");
    // A missing size reads as -1, which is rejected like the negative size below.
    QTest::addRow("missing size") << "<Dynamic type=\"1\" value=\"1\"/>";
    QTest::addRow("negative size") << "<Dynamic type=\"2\" size=\"-5\" value=\"abc\"/>";
    QTest::addRow("size beyond a byte") << "<Dynamic type=\"2\" size=\"300\" value=\"abc\"/>";
    // 2 + 255 = 257 bytes would pass the 256-byte area by one, even though the size fits in a
    // byte.
    QTest::addRow("size beyond the area") << "<Dynamic type=\"2\" size=\"255\" value=\"abc\"/>";
    // A size near INT_MAX must be rejected without the length arithmetic wrapping around.
    QTest::addRow("huge size") << "<Dynamic type=\"1\" size=\"2147483647\" value=\"1\"/>";
}

void TestTmiReaderLines::dynamicItemsThatDoNotFit()
{
    QFETCH(QString, line);
    // Each rejected item must leave the whole object unchanged, used length and header bytes
    // included.
    Ext ext("<Page type=\"177\" stSize=\"41\" hSize=\"3\">");
    const QByteArray before = ext.bytes();
    ext.apply(line, true);
    QCOMPARE(ext.bytes(), before);
}

void TestTmiReaderLines::dynamicAreaFillsUpExactly()
{
    Ext ext("<Page type=\"177\" stSize=\"41\" hSize=\"3\">");
    const QString card = QStringLiteral("<Dynamic type=\"2\" size=\"16\" value=\"0123456789ABCDEFXYZ\"/>");
    // 19 characters against size 16: the value is cut to its size, so each item takes 2 + 16 = 18
    // bytes.
    for (int i = 0; i < 20; ++i)
        ext.apply(card, false);
    QCOMPARE(ext.used(), 14 * 18); // the 15th would pass 256
    // 252 + 2 + 2 = 256 fills the area exactly.
    ext.apply("<Dynamic type=\"2\" size=\"2\" value=\"ab\"/>", false);
    QCOMPARE(ext.used(), kTmiExtDynamicMax);
    // The area ends at the end of the struct, so the last item is the object's last 4 bytes.
    QCOMPARE(ext.bytes().right(4), QByteArray("\x02\x02"
                                              "ab"));
    // Even a zero-size item needs 2 header bytes, so it no longer fits once the area is full.
    ext.apply("<Dynamic type=\"9\" size=\"0\"/>", false);
    QCOMPARE(ext.used(), kTmiExtDynamicMax);
    // The first item's value begins at kDataAt + 2, so value bytes 14 and 15 are "EF": the
    // 19-character text was cut after its 16th character.
    QCOMPARE(ext.mid(kDataAt + 16, 2), QByteArray("EF"));
}

// Qt Test entry point without a GUI application; the .moc include is needed because the Q_OBJECT
// class is declared in this .cpp file.
QTEST_GUILESS_MAIN(TestTmiReaderLines)
#include "tst_tmireaderlines.moc"
