/*
 * Checks each field table against a record layout typed out by hand. The hand layout is a list of
 * runs, each giving a start bit, a start offset, a repeat count and blank-separated "type:label"
 * tokens. writtenLayout expands the runs into one "bit offset width type label" line per field, up
 * to the given record size, and checks each run's start offset on the way. codeLayout prints a
 * table's fields in the same form. The test then compares the two lists line by line, and then
 * compares their lengths and the expected field count.
 */
#include "tmifieldtable.h"
#include "tmisizes.h"

#include <QtTest>

namespace
{

// The record layouts written out by hand, independently of the field lists the code is built from.
// A run covers nUnits repetitions of its fields, nUnitsPerBit of them under each field bit; '#' in a
// label stands for the unit's number, counted from nFirst. Every run states where it starts.
struct LayoutRun
{
    // This is the first bit of the run; unit u lands on bit nBit + u / nUnitsPerBit.
    int nBit;
    // This is the byte offset where the run must start; writtenLayout gives an error line instead
    // of fields if the runs before it do not end exactly here.
    int nOffset;
    // This is how many times the token list repeats.
    int nUnits;
    // This is how many units share one bit, e.g. 2 tyres under bit 93 and 16 under bit 96; a value
    // of 1 gives each unit its own bit.
    int nUnitsPerBit;
    const char* pFields; // "type:label" tokens, blank-separated
    // This is the number written for '#' in the first unit; each later unit counts up by one.
    int nFirst;
};

// Each tyre takes three bytes: its number, its pressure and a signed temperature.
const char* const s_tyre = "u8:TiresNum_# u8:TiresPres_# i8:TiresTemp_#";

// The runs are listed in bit and offset order, and each starts where the one before ends. For
// example, bit 20 has 8 u16 values from 53 and ends at 69, where bit 28 starts. Bit 83 has ten u16
// + i8 pairs numbered from 7, spanning bits 83-92 and bytes 226 + 30 = 256, where the tyres begin.
// Bit 109 has 16 passenger bytes, two per bit, so bits 109-116.
const LayoutRun s_layout[] = {
    {0, 0, 1, 1, "u32:numPage", 0},
    {1, 4, 1, 1, "u16:Code", 0},
    {2, 6, 1, 1, "u32:Time", 0},
    {3, 10, 1, 1, "u8:State", 0},
    {4, 11, 2, 1, "u8:Module#", 1},
    {6, 13, 1, 1, "u8:GSM", 0},
    {7, 14, 1, 1, "u8:StateGauge", 0},
    {8, 15, 1, 1, "u32:LastTime", 0},
    {9, 19, 1, 1, "i32:Lat", 0},
    {10, 23, 1, 1, "i32:Lon", 0},
    {11, 27, 1, 1, "i32:Alt", 0},
    {12, 31, 1, 1, "f32:Speed", 0},
    {13, 35, 1, 1, "u16:Course", 0},
    {14, 37, 1, 1, "f32:Mileage", 0},
    {15, 41, 1, 1, "f32:Way", 0},
    {16, 45, 1, 1, "u16:AllSeconds", 0},
    {17, 47, 1, 1, "u16:SecondLast", 0},
    {18, 49, 1, 1, "u16:Power", 0},
    {19, 51, 1, 1, "u16:Reserv", 0},
    {20, 53, 8, 1, "u16:StateU_Ain#", 1},
    {28, 69, 2, 1, "u8:StateIn#", 1},
    {30, 71, 1, 1, "u8:stateOut1", 0},
    {31, 72, 1, 1, "u8:StateOut2", 0},
    {32, 73, 2, 1, "u32:StateInImp#", 1},
    {34, 81, 2, 1, "u16:Frequency#", 1},
    {36, 85, 1, 1, "u32:Motochas", 0},
    {37, 89, 6, 1, "u16:LevelRS485_#", 1},
    {43, 101, 1, 1, "u16:LevelRS232", 0},
    {44, 103, 8, 1, "i8:Temp#", 1},
    {52, 111, 1, 1, "u16:CAN_FuelLevel", 0},
    {53, 113, 1, 1, "f32:CAN_FuelConsumption", 0},
    {54, 117, 1, 1, "u16:CAN_EngineTurns", 0},
    {55, 119, 1, 1, "i8:CAN_Temp", 0},
    {56, 120, 1, 1, "f32:CAN_FullRun", 0},
    {57, 124, 5, 1, "u16:CAN_AxleLoad_#", 1},
    {62, 134, 1, 1, "u8:CAN_PedalAccel", 0},
    {63, 135, 1, 1, "u8:CAN_PedalStop", 0},
    {64, 136, 1, 1, "u8:CAN_EngineLoad", 0},
    {65, 137, 1, 1, "u16:CAN_LevelFiltr", 0},
    {66, 139, 1, 1, "u32:CAN_EngineTime", 0},
    {67, 143, 1, 1, "i16:CAN_TimeTO", 0},
    {68, 145, 1, 1, "u8:CAN_Speed", 0},
    {69, 146, 1, 1,
     "u8:NaviInfo_Glonass u8:NaviInfo_GPS u8:NaviInfo_Galileo u8:NaviInfo_Compass u8:NaviInfo_Beidou "
     "u8:NaviInfo_Doris u8:NaviInfo_Irnss u8:NaviInfo_Qzss",
     0},
    {70, 154, 1, 1, "u8:Navi_HDop u8:Navi_PDop", 0},
    {71, 156, 1, 1, "u8:Navi_State", 0},
    {72, 157, 1, 1, "i64:Navi_Latitude i64:Navi_Longitude", 0},
    {73, 173, 1, 1, "i32:Navi_Altitude", 0},
    {74, 177, 1, 1, "u16:Navi_Course", 0},
    {75, 179, 1, 1, "f32:Navi_Speed", 0},
    {76, 183, 1, 1,
     "u32:LBS_CellID u16:LBS_LAC u16:LBS_MCC u16:LBS_MNC i8:LBS_Level "
     "u32:LBS_CellID_1 u16:LBS_LAC_1 u16:LBS_MCC_1 u16:LBS_MNC_1 i8:LBS_Level_1 "
     "u32:LBS_CellID_2 u16:LBS_LAC_2 u16:LBS_MCC_2 u16:LBS_MNC_2 i8:LBS_Level_2 u32:LBS_Time",
     0},
    {77, 220, 6, 1, "i8:TempRS485_#", 1},
    {83, 226, 10, 1, "u16:LevelRS485_# i8:TempRS485_#", 7},
    {93, 256, 2, 2, s_tyre, 1},
    {94, 262, 4, 4, s_tyre, 3},
    {95, 274, 8, 8, s_tyre, 7},
    {96, 298, 16, 16, s_tyre, 15},
    {97, 346, 1, 1, "u8:TahoState", 0},
    {98, 347, 1, 1, "u8:TahoMode", 0},
    {99, 348, 1, 1, "u16:TahoFlags", 0},
    {100, 350, 1, 1, "u8:TahoSpeed", 0},
    {101, 351, 1, 1, "u32:TahoOdometer", 0},
    {102, 355, 1, 1, "u32:TahoTime", 0},
    {103, 359, 1, 1, "u8:DispCur", 0},
    {104, 360, 1, 1, "u32:DispLastIndex", 0},
    {105, 364, 1, 1, "u16:AccelDelta", 0},
    {106, 366, 1, 1, "i16:AccelLinearX i16:AccelLinearY i16:AccelLinearZ", 0},
    {107, 372, 1, 1, "u16:AccelModule", 0}, // signed in TARU 2
    {108, 374, 1, 1, "i16:AccelAngularPlus i16:AccelAngularMinus i16:AccelAngularCorner", 0},
    {109, 380, 16, 2, "u8:Passager_#", 1},
    {117, 396, 1, 1, "u8:AinfState", 0},
    {118, 397, 1, 1, "u16:AinfGeozoneID", 0},
    {119, 399, 1, 1, "u16:AinfStopID", 0},
    {120, 401, 1, 1, "u16:AinfRouteID", 0},
    {121, 403, 1, 1, "u8:CameraState", 0},
    {122, 404, 1, 1, "u8:State2", 0},
    {123, 405, 1, 1, "u8:Module3", 0},
    {124, 406, 1, 1, "u8:StateCnct", 0},
    {125, 407, 1, 1, "u8:StateIn3", 0},
    {126, 408, 6, 1, "u32:Impuls#", 3},
    {132, 432, 6, 1, "u16:Frequency#", 3},
    {138, 444, 1, 1, "u8:VAccelState", 0},
    {139, 445, 1, 1, "u8:VAccelVertical", 0},
    {140, 446, 1, 1, "i8:VAccelLineTang i8:VAccelLineRoll", 0},
    {141, 448, 1, 1, "u8:VAccelAxelsX u8:VAccelAxelsY u8:VAccelAxelsZ", 0},
    {142, 451, 1, 1, "i16:EcoDrivingAccelMax", 0},
    {143, 453, 1, 1, "u8:EcoDrivingSpeedMax", 0},
    {144, 454, 1, 1, "u8:EcoDrivingSpeedState", 0},
    {145, 455, 1, 1, "u8:EcoDrivingAccel1 u8:EcoDrivingAccel2 u8:EcoDrivingAccel3", 0},
    {146, 458, 16, 1, "u16:RS485Freq#", 1},
    {162, 490, 4, 1, "i16:HPrecisionTemp#", 1},
    {166, 498, 4, 1, "u8:HPrecisionHumidity#", 1},
    {170, 502, 1, 1, "i16:FfsState", 0},
    {171, 504, 1, 1, "u32:FfsError", 0},
    {172, 508, 1, 1, "u32:FfsFuel", 0},
    {173, 512, 1, 1, "u32:FfsFuelTrip", 0},
    {174, 516, 1, 1, "i16:FfsSpeed", 0},
    {175, 518, 1, 1, "u32:FfsSubmisVolume", 0},
    {176, 522, 1, 1, "i16:FfsSubmisSpeed", 0},
    {177, 524, 1, 1, "i16:FfsSubmisTemp", 0},
    {178, 526, 1, 1, "u32:nFfsReversVolume", 0},
    {179, 530, 1, 1, "i16:FfsReversSpeed", 0},
    {180, 532, 1, 1, "i16:FfsReversTemp", 0},
    {181, 534, 1, 1, "u8:RefrState1 u8:RefrState2", 0},
    {182, 536, 3, 1, "i16:RefrTemp#", 1},
    {185, 542, 3, 1, "i16:RefrSetTemp#", 1},
    {188, 548, 1, 1, "i16:RefrTempAir", 0},
    {189, 550, 1, 1, "i16:RefrTempWater", 0},
    {190, 552, 1, 1, "u16:RefrTension", 0},
    {191, 554, 1, 1, "u16:RefrIntensity", 0},
    {192, 556, 1, 1, "u32:RefrPowerEngine", 0},
    {193, 560, 1, 1, "u32:RefrPowerNetwork", 0},
    {194, 564, 1, 1, "u16:RefrErrorCount u16:RefrErrorCode1", 0},
    {195, 568, 1, 1, "u16:RefrErrorCode2 u16:RefrErrorCode3", 0},
    {196, 572, 1, 1, "u16:RefrErrorCode4 u16:RefrErrorCode5 u16:RefrErrorCode6", 0},
    {197, 578, 1, 1, "u8:RefrEngineMode u16:RefrEngineTurns", 0},
    {198, 581, 1, 1, "u8:RefrCompressor", 0},
    {199, 582, 1, 1, "u16:GeozoneInfo", 0},
    {200, 584, 1, 1, "u16:CAN3State", 0},
    {201, 586, 1, 1, "u8:CAN3Event", 0},
    {202, 587, 1, 1, "u32:CAN3Crash", 0},
    {203, 591, 1, 1, "u8:CAN3FailureLamp u32:CAN3FailureCode", 0},
    {204, 596, 1, 1, "u32:MotochasLoadOn", 0},
    {205, 600, 1, 1, "u32:MotochasLoadOff", 0},
    {206, 604, 16, 1, "u8:User1Byte#", 1},
    {222, 620, 15, 1, "u16:User2Byte#", 1},
    {237, 650, 15, 1, "u32:User4Byte#", 1},
    {252, 710, 3, 1, "u64:User8Byte#", 1},
};

// One field as "bit offset width type label", the form both sides are compared in.
QString fieldLine(int nBit, int nOffset, int nWidth, const QString& strType, const QString& strLabel)
{
    // Type and label are filled in one arg call, so text inside a label is never taken as a
    // placeholder.
    return QStringLiteral("%1 %2 %3 %4 %5").arg(nBit).arg(nOffset).arg(nWidth).arg(strType, strLabel);
}

int widthOf(const QString& strType)
{
    // Widths are in bytes; a type not in this table gives -1.
    static const QHash<QString, int> widths{{"u8", 1},  {"i8", 1},  {"u16", 2}, {"i16", 2}, {"u32", 4},
                                            {"i32", 4}, {"f32", 4}, {"u64", 8}, {"i64", 8}};
    return widths.value(strType, -1);
}

// The hand-written layout expanded to one line per field, up to the end of the given record.
QStringList writtenLayout(int nRecordSize, bool bSignedAccelModule)
{
    QStringList lines;
    int nOffset = 0;
    for (const LayoutRun& run : s_layout)
    {
        // A gap or overlap between runs ends the expansion with a single error line. That line
        // then fails the first comparison with the table and names the run's bit and offsets.
        if (run.nOffset != nOffset)
            return {QStringLiteral("run at bit %1 starts at %2, not %3")
                        .arg(run.nBit)
                        .arg(run.nOffset)
                        .arg(nOffset)};
        const QStringList fields = QString::fromLatin1(run.pFields).split(QLatin1Char(' '));
        for (int nUnit = 0; nUnit < run.nUnits; ++nUnit)
        {
            for (const QString& field : fields)
            {
                QString strType = field.section(QLatin1Char(':'), 0, 0);
                QString strLabel = field.section(QLatin1Char(':'), 1);
                // '#' becomes the unit number, e.g. "Passager_#" in unit 3 of a run counted from 1
                // becomes Passager_4.
                strLabel.replace(QLatin1Char('#'), QString::number(run.nFirst + nUnit));
                // With the flag set, AccelModule is compared as i16 rather than the u16 written in
                // the run.
                if (bSignedAccelModule && strLabel == QLatin1String("AccelModule"))
                    strType = QStringLiteral("i16");
                const int nWidth = widthOf(strType);
                // The expansion stops at the first field that would pass the record end, so TARU
                // 1's 146 bytes stop it before bit 69 and TARU 2's 404 bytes before bit 122. Runs
                // past that point are not checked in those calls.
                if (nOffset + nWidth > nRecordSize)
                    return lines;
                // The bit is worked out per unit: in the Passager run, unit 3 with 2 units per bit
                // gets bit 109 + 3 / 2 = 110.
                lines << fieldLine(run.nBit + nUnit / run.nUnitsPerBit, nOffset, nWidth, strType, strLabel);
                nOffset += nWidth;
            }
        }
    }
    return lines;
}

QStringList codeLayout(const TmiFieldTable& table)
{
    // This list is indexed by the integer value of a field's eType, so its order is the type order
    // the tables are read with.
    static const char* const types[] = {"u8", "i8", "u16", "i16", "u32", "i32", "u64", "i64", "f32"};
    QStringList lines;
    for (int i = 0; i < table.nCount; ++i)
    {
        const TmiField& f = table.pFields[i];
        lines << fieldLine(f.nBit, f.nOffset, f.nWidth, QLatin1String(types[int(f.eType)]),
                           QLatin1String(f.pLabel));
    }
    return lines;
}

} // namespace

// The field tables of the three records against their layouts written out by hand: field bit, offset,
// width, signedness and log label of every field.
class tst_TmiLayout : public QObject
{
    Q_OBJECT

private slots:
    void tableMatchesWrittenLayout_data();
    void tableMatchesWrittenLayout();
};

void tst_TmiLayout::tableMatchesWrittenLayout_data()
{
    QTest::addColumn<int>("taru");
    QTest::addColumn<int>("fields");
    QTest::addRow("%s", "TARU 1") << 1 << 69;
    QTest::addRow("%s", "TARU 2") << 2 << 254;
    QTest::addRow("%s", "TARU 3") << 3 << 399;
}

void tst_TmiLayout::tableMatchesWrittenLayout()
{
    QFETCH(int, taru);
    QFETCH(int, fields);
    const TmiFieldTable& table = taru == 1   ? tmiFieldsTaru1()
                                 : taru == 2 ? tmiFieldsTaru2()
                                             : tmiFieldsTaru3();
    // taru != 3 requests the signed AccelModule used by the TARU 1 and TARU 2 lists.
    const QStringList written = writtenLayout(table.nRecordSize, taru != 3);
    const QStringList code = codeLayout(table);
    // The lines are compared one by one first so that a failure names the first differing field.
    // The size checks after the loop catch a missing or extra tail.
    for (int i = 0; i < qMin(written.size(), code.size()); ++i)
        QCOMPARE(code.at(i), written.at(i));
    QCOMPARE(code.size(), written.size());
    // The expected counts are 69, 69 + 185 and 69 + 185 + 145, matching the field tables' totals.
    QCOMPARE(written.size(), fields);
}

QTEST_GUILESS_MAIN(tst_TmiLayout)
#include "tst_tmilayout.moc"
