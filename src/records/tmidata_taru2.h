/*
 * Extends the TARU 1 row list with the rows of field bits 69-121 and declares the packed TARU 2
 * record as both lists expanded in turn. Unlike TARU 1, several rows share one field bit, so a
 * single mask bit covers a group of fields, such as the eight NaviInfo bytes of bit 69 or the four
 * tyre triples of bit 94. The AccelModule type is a macro parameter, so the same list can give a
 * signed or an unsigned member. The layout checks below pin the total size and key offsets, and
 * initTmiData_Taru2 gives a record its no-data markers.
 */
#pragma once

#include "tmidata_taru1.h"

// Fields that TARU 2 adds after the TARU 1 record (field bits 69-121), in record order, rows as in
// tmidata_taru1.h. AccelModule is signed in TARU 2 and unsigned in TARU 3, hence the parameter.
#define TMI_FIELDS_TARU2_EXT(X, ACCEL_MODULE_T)                                                              \
    X(69, quint8, NaviInfoGlonass, "NaviInfo_Glonass", SET)                                                  \
    X(69, quint8, NaviInfoGPS, "NaviInfo_GPS", SET)                                                          \
    X(69, quint8, NaviInfoGalileo, "NaviInfo_Galileo", SET)                                                  \
    X(69, quint8, NaviInfoCompass, "NaviInfo_Compass", SET)                                                  \
    X(69, quint8, NaviInfoBeidou, "NaviInfo_Beidou", SET)                                                    \
    X(69, quint8, NaviInfoDoris, "NaviInfo_Doris", SET)                                                      \
    X(69, quint8, NaviInfoIrnss, "NaviInfo_Irnss", SET)                                                      \
    X(69, quint8, NaviInfoQzss, "NaviInfo_Qzss", SET)                                                        \
    X(70, quint8, NaviHDop, "Navi_HDop", DOP)                                                                \
    X(70, quint8, NaviPDop, "Navi_PDop", DOP)                                                                \
    X(71, quint8, NaviState, "Navi_State", SET)                                                              \
    X(72, qint64, NaviLatitude, "Navi_Latitude", SET)                                                        \
    X(72, qint64, NaviLongitude, "Navi_Longitude", SET)                                                      \
    X(73, qint32, NaviAltitude, "Navi_Altitude", SET)                                                        \
    X(74, quint16, NaviCourse, "Navi_Course", SET)                                                           \
    X(75, float, NaviSpeed, "Navi_Speed", SET)                                                               \
    X(76, quint32, LbsCellID, "LBS_CellID", SET)                                                             \
    X(76, quint16, LbsLac, "LBS_LAC", SET)                                                                   \
    X(76, quint16, LbsMcc, "LBS_MCC", SET)                                                                   \
    X(76, quint16, LbsMnc, "LBS_MNC", SET)                                                                   \
    X(76, qint8, LbsLevel, "LBS_Level", SET)                                                                 \
    X(76, quint32, LbsCellID_1, "LBS_CellID_1", SET)                                                         \
    X(76, quint16, LbsLac_1, "LBS_LAC_1", SET)                                                               \
    X(76, quint16, LbsMcc_1, "LBS_MCC_1", SET)                                                               \
    X(76, quint16, LbsMnc_1, "LBS_MNC_1", SET)                                                               \
    X(76, qint8, LbsLevel_1, "LBS_Level_1", SET)                                                             \
    X(76, quint32, LbsCellID_2, "LBS_CellID_2", SET)                                                         \
    X(76, quint16, LbsLac_2, "LBS_LAC_2", SET)                                                               \
    X(76, quint16, LbsMcc_2, "LBS_MCC_2", SET)                                                               \
    X(76, quint16, LbsMnc_2, "LBS_MNC_2", SET)                                                               \
    X(76, qint8, LbsLevel_2, "LBS_Level_2", SET)                                                             \
    X(76, quint32, LbsTime, "LBS_Time", STAMP)                                                               \
    X(77, qint8, TempRS485_1, "TempRS485_1", SET)                                                            \
    X(78, qint8, TempRS485_2, "TempRS485_2", SET)                                                            \
    X(79, qint8, TempRS485_3, "TempRS485_3", SET)                                                            \
    X(80, qint8, TempRS485_4, "TempRS485_4", SET)                                                            \
    X(81, qint8, TempRS485_5, "TempRS485_5", SET)                                                            \
    X(82, qint8, TempRS485_6, "TempRS485_6", SET)                                                            \
    X(83, quint16, LevelRS485_7, "LevelRS485_7", SET)                                                        \
    X(83, qint8, TempRS485_7, "TempRS485_7", SET)                                                            \
    X(84, quint16, LevelRS485_8, "LevelRS485_8", SET)                                                        \
    X(84, qint8, TempRS485_8, "TempRS485_8", SET)                                                            \
    X(85, quint16, LevelRS485_9, "LevelRS485_9", SET)                                                        \
    X(85, qint8, TempRS485_9, "TempRS485_9", SET)                                                            \
    X(86, quint16, LevelRS485_10, "LevelRS485_10", SET)                                                      \
    X(86, qint8, TempRS485_10, "TempRS485_10", SET)                                                          \
    X(87, quint16, LevelRS485_11, "LevelRS485_11", SET)                                                      \
    X(87, qint8, TempRS485_11, "TempRS485_11", SET)                                                          \
    X(88, quint16, LevelRS485_12, "LevelRS485_12", SET)                                                      \
    X(88, qint8, TempRS485_12, "TempRS485_12", SET)                                                          \
    X(89, quint16, LevelRS485_13, "LevelRS485_13", SET)                                                      \
    X(89, qint8, TempRS485_13, "TempRS485_13", SET)                                                          \
    X(90, quint16, LevelRS485_14, "LevelRS485_14", SET)                                                      \
    X(90, qint8, TempRS485_14, "TempRS485_14", SET)                                                          \
    X(91, quint16, LevelRS485_15, "LevelRS485_15", SET)                                                      \
    X(91, qint8, TempRS485_15, "TempRS485_15", SET)                                                          \
    X(92, quint16, LevelRS485_16, "LevelRS485_16", SET)                                                      \
    X(92, qint8, TempRS485_16, "TempRS485_16", SET)                                                          \
    X(93, quint8, TiresNum1, "TiresNum_1", SET)                                                              \
    X(93, quint8, TiresPres1, "TiresPres_1", SET)                                                            \
    X(93, qint8, TiresTemp1, "TiresTemp_1", SET)                                                             \
    X(93, quint8, TiresNum2, "TiresNum_2", SET)                                                              \
    X(93, quint8, TiresPres2, "TiresPres_2", SET)                                                            \
    X(93, qint8, TiresTemp2, "TiresTemp_2", SET)                                                             \
    X(94, quint8, TiresNum3, "TiresNum_3", SET)                                                              \
    X(94, quint8, TiresPres3, "TiresPres_3", SET)                                                            \
    X(94, qint8, TiresTemp3, "TiresTemp_3", SET)                                                             \
    X(94, quint8, TiresNum4, "TiresNum_4", SET)                                                              \
    X(94, quint8, TiresPres4, "TiresPres_4", SET)                                                            \
    X(94, qint8, TiresTemp4, "TiresTemp_4", SET)                                                             \
    X(94, quint8, TiresNum5, "TiresNum_5", SET)                                                              \
    X(94, quint8, TiresPres5, "TiresPres_5", SET)                                                            \
    X(94, qint8, TiresTemp5, "TiresTemp_5", SET)                                                             \
    X(94, quint8, TiresNum6, "TiresNum_6", SET)                                                              \
    X(94, quint8, TiresPres6, "TiresPres_6", SET)                                                            \
    X(94, qint8, TiresTemp6, "TiresTemp_6", SET)                                                             \
    X(95, quint8, TiresNum7, "TiresNum_7", SET)                                                              \
    X(95, quint8, TiresPres7, "TiresPres_7", SET)                                                            \
    X(95, qint8, TiresTemp7, "TiresTemp_7", SET)                                                             \
    X(95, quint8, TiresNum8, "TiresNum_8", SET)                                                              \
    X(95, quint8, TiresPres8, "TiresPres_8", SET)                                                            \
    X(95, qint8, TiresTemp8, "TiresTemp_8", SET)                                                             \
    X(95, quint8, TiresNum9, "TiresNum_9", SET)                                                              \
    X(95, quint8, TiresPres9, "TiresPres_9", SET)                                                            \
    X(95, qint8, TiresTemp9, "TiresTemp_9", SET)                                                             \
    X(95, quint8, TiresNum10, "TiresNum_10", SET)                                                            \
    X(95, quint8, TiresPres10, "TiresPres_10", SET)                                                          \
    X(95, qint8, TiresTemp10, "TiresTemp_10", SET)                                                           \
    X(95, quint8, TiresNum11, "TiresNum_11", SET)                                                            \
    X(95, quint8, TiresPres11, "TiresPres_11", SET)                                                          \
    X(95, qint8, TiresTemp11, "TiresTemp_11", SET)                                                           \
    X(95, quint8, TiresNum12, "TiresNum_12", SET)                                                            \
    X(95, quint8, TiresPres12, "TiresPres_12", SET)                                                          \
    X(95, qint8, TiresTemp12, "TiresTemp_12", SET)                                                           \
    X(95, quint8, TiresNum13, "TiresNum_13", SET)                                                            \
    X(95, quint8, TiresPres13, "TiresPres_13", SET)                                                          \
    X(95, qint8, TiresTemp13, "TiresTemp_13", SET)                                                           \
    X(95, quint8, TiresNum14, "TiresNum_14", SET)                                                            \
    X(95, quint8, TiresPres14, "TiresPres_14", SET)                                                          \
    X(95, qint8, TiresTemp14, "TiresTemp_14", SET)                                                           \
    X(96, quint8, TiresNum15, "TiresNum_15", SET)                                                            \
    X(96, quint8, TiresPres15, "TiresPres_15", SET)                                                          \
    X(96, qint8, TiresTemp15, "TiresTemp_15", SET)                                                           \
    X(96, quint8, TiresNum16, "TiresNum_16", SET)                                                            \
    X(96, quint8, TiresPres16, "TiresPres_16", SET)                                                          \
    X(96, qint8, TiresTemp16, "TiresTemp_16", SET)                                                           \
    X(96, quint8, TiresNum17, "TiresNum_17", SET)                                                            \
    X(96, quint8, TiresPres17, "TiresPres_17", SET)                                                          \
    X(96, qint8, TiresTemp17, "TiresTemp_17", SET)                                                           \
    X(96, quint8, TiresNum18, "TiresNum_18", SET)                                                            \
    X(96, quint8, TiresPres18, "TiresPres_18", SET)                                                          \
    X(96, qint8, TiresTemp18, "TiresTemp_18", SET)                                                           \
    X(96, quint8, TiresNum19, "TiresNum_19", SET)                                                            \
    X(96, quint8, TiresPres19, "TiresPres_19", SET)                                                          \
    X(96, qint8, TiresTemp19, "TiresTemp_19", SET)                                                           \
    X(96, quint8, TiresNum20, "TiresNum_20", SET)                                                            \
    X(96, quint8, TiresPres20, "TiresPres_20", SET)                                                          \
    X(96, qint8, TiresTemp20, "TiresTemp_20", SET)                                                           \
    X(96, quint8, TiresNum21, "TiresNum_21", SET)                                                            \
    X(96, quint8, TiresPres21, "TiresPres_21", SET)                                                          \
    X(96, qint8, TiresTemp21, "TiresTemp_21", SET)                                                           \
    X(96, quint8, TiresNum22, "TiresNum_22", SET)                                                            \
    X(96, quint8, TiresPres22, "TiresPres_22", SET)                                                          \
    X(96, qint8, TiresTemp22, "TiresTemp_22", SET)                                                           \
    X(96, quint8, TiresNum23, "TiresNum_23", SET)                                                            \
    X(96, quint8, TiresPres23, "TiresPres_23", SET)                                                          \
    X(96, qint8, TiresTemp23, "TiresTemp_23", SET)                                                           \
    X(96, quint8, TiresNum24, "TiresNum_24", SET)                                                            \
    X(96, quint8, TiresPres24, "TiresPres_24", SET)                                                          \
    X(96, qint8, TiresTemp24, "TiresTemp_24", SET)                                                           \
    X(96, quint8, TiresNum25, "TiresNum_25", SET)                                                            \
    X(96, quint8, TiresPres25, "TiresPres_25", SET)                                                          \
    X(96, qint8, TiresTemp25, "TiresTemp_25", SET)                                                           \
    X(96, quint8, TiresNum26, "TiresNum_26", SET)                                                            \
    X(96, quint8, TiresPres26, "TiresPres_26", SET)                                                          \
    X(96, qint8, TiresTemp26, "TiresTemp_26", SET)                                                           \
    X(96, quint8, TiresNum27, "TiresNum_27", SET)                                                            \
    X(96, quint8, TiresPres27, "TiresPres_27", SET)                                                          \
    X(96, qint8, TiresTemp27, "TiresTemp_27", SET)                                                           \
    X(96, quint8, TiresNum28, "TiresNum_28", SET)                                                            \
    X(96, quint8, TiresPres28, "TiresPres_28", SET)                                                          \
    X(96, qint8, TiresTemp28, "TiresTemp_28", SET)                                                           \
    X(96, quint8, TiresNum29, "TiresNum_29", SET)                                                            \
    X(96, quint8, TiresPres29, "TiresPres_29", SET)                                                          \
    X(96, qint8, TiresTemp29, "TiresTemp_29", SET)                                                           \
    X(96, quint8, TiresNum30, "TiresNum_30", SET)                                                            \
    X(96, quint8, TiresPres30, "TiresPres_30", SET)                                                          \
    X(96, qint8, TiresTemp30, "TiresTemp_30", SET)                                                           \
    X(97, quint8, TahoState, "TahoState", SET)                                                               \
    X(98, quint8, TahoMode, "TahoMode", SET)                                                                 \
    X(99, quint16, TahoFlags, "TahoFlags", SET)                                                              \
    X(100, quint8, TahoSpeed, "TahoSpeed", SET)                                                              \
    X(101, quint32, TahoOdometer, "TahoOdometer", SET)                                                       \
    X(102, quint32, TahoTime, "TahoTime", STAMP)                                                             \
    X(103, quint8, DispCur, "DispCur", SET)                                                                  \
    X(104, quint32, DispLastIndex, "DispLastIndex", SET)                                                     \
    X(105, quint16, AccelDelta, "AccelDelta", SET)                                                           \
    X(106, qint16, AccelLinearX, "AccelLinearX", SET)                                                        \
    X(106, qint16, AccelLinearY, "AccelLinearY", SET)                                                        \
    X(106, qint16, AccelLinearZ, "AccelLinearZ", SET)                                                        \
    X(107, ACCEL_MODULE_T, AccelModule, "AccelModule", SET)                                                  \
    X(108, qint16, AccelAngularPlus, "AccelAngularPlus", SET)                                                \
    X(108, qint16, AccelAngularMinus, "AccelAngularMinus", SET)                                              \
    X(108, qint16, AccelAngularCorner, "AccelAngularCorner", SET)                                            \
    X(109, quint8, Passager_1, "Passager_1", SET)                                                            \
    X(109, quint8, Passager_2, "Passager_2", SET)                                                            \
    X(110, quint8, Passager_3, "Passager_3", SET)                                                            \
    X(110, quint8, Passager_4, "Passager_4", SET)                                                            \
    X(111, quint8, Passager_5, "Passager_5", SET)                                                            \
    X(111, quint8, Passager_6, "Passager_6", SET)                                                            \
    X(112, quint8, Passager_7, "Passager_7", SET)                                                            \
    X(112, quint8, Passager_8, "Passager_8", SET)                                                            \
    X(113, quint8, Passager_9, "Passager_9", SET)                                                            \
    X(113, quint8, Passager_10, "Passager_10", SET)                                                          \
    X(114, quint8, Passager_11, "Passager_11", SET)                                                          \
    X(114, quint8, Passager_12, "Passager_12", SET)                                                          \
    X(115, quint8, Passager_13, "Passager_13", SET)                                                          \
    X(115, quint8, Passager_14, "Passager_14", SET)                                                          \
    X(116, quint8, Passager_15, "Passager_15", SET)                                                          \
    X(116, quint8, Passager_16, "Passager_16", SET)                                                          \
    X(117, quint8, AinfState, "AinfState", SET)                                                              \
    X(118, quint16, AinfGeozoneID, "AinfGeozoneID", SET)                                                     \
    X(119, quint16, AinfStopID, "AinfStopID", SET)                                                           \
    X(120, quint16, AinfRouteID, "AinfRouteID", SET)                                                         \
    X(121, quint8, CameraState, "CameraState", SET)

#pragma pack(push, 1)
// The packed TARU 2 telemetry record: the TARU 1 record followed by the fields of bits 69-121.
struct TmiData_Taru2
{
    // TARU 1 rows come first, so every TARU 1 field keeps its offset; the extension follows, with
    // AccelModule as qint16.
    TMI_FIELDS_TARU1(TMI_X_MEMBER)
    TMI_FIELDS_TARU2_EXT(TMI_X_MEMBER, qint16)
};
#pragma pack(pop)

// The extension rows add 258 bytes to the 146 of TARU 1, 404 in all, the last being CameraState at
// offset 403.
static_assert(sizeof(TmiData_Taru2) == kTmiSizeTaru2, "TARU 2 record layout");
// The first extension field must start right where the TARU 1 record ends, so the first bytes of a
// TARU 2 record read as a TARU 1 record.
static_assert(offsetof(TmiData_Taru2, NaviInfoGlonass) == kTmiSizeTaru1, "TARU 2 extends TARU 1");
// Starting from 146, the fields before the tyres add up as follows: NaviInfo 8, the two DOPs 2,
// state 1, the two qint64 16, altitude 4, course 2, speed 4, three LBS cells of 11 plus LbsTime 4,
// six temperatures 6, and ten level-temperature pairs of 3. That makes 256. Thirty tyre triples of
// 3 bytes then bring TahoState to 346.
static_assert(offsetof(TmiData_Taru2, TiresNum1) == 256 && offsetof(TmiData_Taru2, TahoState) == 346,
              "TARU 2 tyre block");

// Presets a TARU 2 record to its no-data markers: every field 0 except those that mark "no data".
void initTmiData_Taru2(TmiData_Taru2* pRecord);
