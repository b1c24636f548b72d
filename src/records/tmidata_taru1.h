/*
 * Describes the TARU 1 telemetry record once, as a list of rows, and turns that list into a packed
 * struct. Each consumer passes its own X macro to TMI_FIELDS_TARU1 and gets one expansion per row,
 * in record order. The row order is therefore the byte order of the record, and the field bit ties
 * a field to its position in a field mask. TMI_X_MEMBER is the expansion that declares members.
 * The TARU 2 header reuses both the list and this expansion, and the size check below keeps the
 * rows and the record size constant in step.
 */
#pragma once

#include "tmisizes.h"

#include <cstddef>

// Field list of the TARU 1 record (field bits 0-68), in record order. One row a field:
//   X(field bit, type, field name, log label, setter kind)
// Setter kinds: SET a setter set<Name>(type); STAMP no setter, the encoders stamp the time;
// DOP a setter taking a float cut toward zero (low 8 bits); GROUP set by a setter of the whole bit.
#define TMI_FIELDS_TARU1(X)                                                                                  \
    X(0, quint32, NumPage, "numPage", SET)                                                                   \
    X(1, quint16, Code, "Code", SET)                                                                         \
    X(2, quint32, Time, "Time", STAMP)                                                                       \
    X(3, quint8, State, "State", SET)                                                                        \
    X(4, quint8, Module1, "Module1", SET)                                                                    \
    X(5, quint8, Module2, "Module2", SET)                                                                    \
    X(6, quint8, GSM, "GSM", SET)                                                                            \
    X(7, quint8, StateNGauge, "StateGauge", SET)                                                             \
    X(8, quint32, LastTime, "LastTime", STAMP)                                                               \
    X(9, qint32, Latitude, "Lat", SET)                                                                       \
    X(10, qint32, Longitude, "Lon", SET)                                                                     \
    X(11, qint32, Altitude, "Alt", SET)                                                                      \
    X(12, float, Speed, "Speed", SET)                                                                        \
    X(13, quint16, Course, "Course", SET)                                                                    \
    X(14, float, Run, "Mileage", SET)                                                                        \
    X(15, float, Way, "Way", SET)                                                                            \
    X(16, quint16, AllSeconds, "AllSeconds", SET)                                                            \
    X(17, quint16, SecondsLast, "SecondLast", SET)                                                           \
    X(18, quint16, Power, "Power", SET)                                                                      \
    X(19, quint16, Reserv, "Reserv", SET)                                                                    \
    X(20, quint16, StateU_Ain1, "StateU_Ain1", SET)                                                          \
    X(21, quint16, StateU_Ain2, "StateU_Ain2", SET)                                                          \
    X(22, quint16, StateU_Ain3, "StateU_Ain3", SET)                                                          \
    X(23, quint16, StateU_Ain4, "StateU_Ain4", SET)                                                          \
    X(24, quint16, StateU_Ain5, "StateU_Ain5", SET)                                                          \
    X(25, quint16, StateU_Ain6, "StateU_Ain6", SET)                                                          \
    X(26, quint16, StateU_Ain7, "StateU_Ain7", SET)                                                          \
    X(27, quint16, StateU_Ain8, "StateU_Ain8", SET)                                                          \
    X(28, quint8, StateIn1, "StateIn1", SET)                                                                 \
    X(29, quint8, StateIn2, "StateIn2", SET)                                                                 \
    X(30, quint8, StateOut1, "stateOut1", SET)                                                               \
    X(31, quint8, StateOut2, "StateOut2", SET)                                                               \
    X(32, quint32, StateIn_Imp1, "StateInImp1", SET)                                                         \
    X(33, quint32, StateIn_Imp2, "StateInImp2", SET)                                                         \
    X(34, quint16, Frequency1, "Frequency1", SET)                                                            \
    X(35, quint16, Frequency2, "Frequency2", SET)                                                            \
    X(36, quint32, Motochas, "Motochas", SET)                                                                \
    X(37, quint16, LevelRS485_1, "LevelRS485_1", SET)                                                        \
    X(38, quint16, LevelRS485_2, "LevelRS485_2", SET)                                                        \
    X(39, quint16, LevelRS485_3, "LevelRS485_3", SET)                                                        \
    X(40, quint16, LevelRS485_4, "LevelRS485_4", SET)                                                        \
    X(41, quint16, LevelRS485_5, "LevelRS485_5", SET)                                                        \
    X(42, quint16, LevelRS485_6, "LevelRS485_6", SET)                                                        \
    X(43, quint16, LevelRS232, "LevelRS232", SET)                                                            \
    X(44, qint8, Temp1, "Temp1", SET)                                                                        \
    X(45, qint8, Temp2, "Temp2", SET)                                                                        \
    X(46, qint8, Temp3, "Temp3", SET)                                                                        \
    X(47, qint8, Temp4, "Temp4", SET)                                                                        \
    X(48, qint8, Temp5, "Temp5", SET)                                                                        \
    X(49, qint8, Temp6, "Temp6", SET)                                                                        \
    X(50, qint8, Temp7, "Temp7", SET)                                                                        \
    X(51, qint8, Temp8, "Temp8", SET)                                                                        \
    X(52, quint16, CAN_FuelLevel, "CAN_FuelLevel", SET)                                                      \
    X(53, float, CAN_FuelConsumption, "CAN_FuelConsumption", SET)                                            \
    X(54, quint16, CAN_EngineTurns, "CAN_EngineTurns", SET)                                                  \
    X(55, qint8, CAN_Temp, "CAN_Temp", SET)                                                                  \
    X(56, float, CAN_FullRun, "CAN_FullRun", SET)                                                            \
    X(57, quint16, CAN_AxleLoad_1, "CAN_AxleLoad_1", SET)                                                    \
    X(58, quint16, CAN_AxleLoad_2, "CAN_AxleLoad_2", SET)                                                    \
    X(59, quint16, CAN_AxleLoad_3, "CAN_AxleLoad_3", SET)                                                    \
    X(60, quint16, CAN_AxleLoad_4, "CAN_AxleLoad_4", SET)                                                    \
    X(61, quint16, CAN_AxleLoad_5, "CAN_AxleLoad_5", SET)                                                    \
    X(62, quint8, CAN_PedalAccel, "CAN_PedalAccel", SET)                                                     \
    X(63, quint8, CAN_PedalStop, "CAN_PedalStop", SET)                                                       \
    X(64, quint8, CAN_EngineLoad, "CAN_EngineLoad", SET)                                                     \
    X(65, quint16, CAN_LevelFiltr, "CAN_LevelFiltr", SET)                                                    \
    X(66, quint32, CAN_EngineTime, "CAN_EngineTime", SET)                                                    \
    X(67, qint16, CAN_TimeTO, "CAN_TimeTO", SET)                                                             \
    X(68, quint8, CAN_Speed, "CAN_Speed", SET)

// Declares a field as a struct member.
#define TMI_X_MEMBER(bit, type, name, label, kind) type name;

#pragma pack(push, 1)
// The packed TARU 1 telemetry record: the wire layout of every field, little-endian, no gaps.
struct TmiData_Taru1
{
    // Expands to one member per row, in row order. With 1-byte packing, each member's offset is
    // the sum of the sizes before it: for example, NumPage is at 0, Code at 4, Time at 6 and State
    // at 10.
    TMI_FIELDS_TARU1(TMI_X_MEMBER)
};
#pragma pack(pop)

// The rows add up to 146 bytes, from 4 + 2 + 4 for bits 0-2 and 1 each for bits 3-7 through to the
// quint8 of bit 68 at offset 145. Any row added, removed or retyped changes the sum and stops the
// build until kTmiSizeTaru1 agrees.
static_assert(sizeof(TmiData_Taru1) == kTmiSizeTaru1, "TARU 1 record layout");
