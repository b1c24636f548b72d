/*
 * Defines the packed TARU 3 telemetry record. It is built from the TARU 1 rows, then the TARU 2
 * extension, then the rows listed here, and each row becomes one member through TMI_X_MEMBER. A
 * row gives the field bit, the C++ type, the member name, the display label and a kind column.
 * Several rows can share one bit (140, 141, 145, 181, 194-197, 203), so one mask bit selects
 * several adjacent members. tmifieldtable.cpp expands the same row lists into its field tables, so
 * row order here is also the byte order of an encoded record. The static asserts below stop the
 * build if a row edit shifts the layout.
 */
#pragma once

#include "tmidata_taru2.h"

// Fields that TARU 3 adds after the TARU 2 record (field bits 122-254), in record order, rows as in
// tmidata_taru1.h.
#define TMI_FIELDS_TARU3_EXT(X)                                                                              \
    X(122, quint8, State2, "State2", SET)                                                                    \
    X(123, quint8, Module3, "Module3", SET)                                                                  \
    X(124, quint8, StateCnct, "StateCnct", SET)                                                              \
    X(125, quint8, StateIn3, "StateIn3", SET)                                                                \
    X(126, quint32, StateIn_Imp3, "Impuls3", SET)                                                            \
    X(127, quint32, StateIn_Imp4, "Impuls4", SET)                                                            \
    X(128, quint32, StateIn_Imp5, "Impuls5", SET)                                                            \
    X(129, quint32, StateIn_Imp6, "Impuls6", SET)                                                            \
    X(130, quint32, StateIn_Imp7, "Impuls7", SET)                                                            \
    X(131, quint32, StateIn_Imp8, "Impuls8", SET)                                                            \
    X(132, quint16, Frequency3, "Frequency3", SET)                                                           \
    X(133, quint16, Frequency4, "Frequency4", SET)                                                           \
    X(134, quint16, Frequency5, "Frequency5", SET)                                                           \
    X(135, quint16, Frequency6, "Frequency6", SET)                                                           \
    X(136, quint16, Frequency7, "Frequency7", SET)                                                           \
    X(137, quint16, Frequency8, "Frequency8", SET)                                                           \
    X(138, quint8, VAccelState, "VAccelState", SET)                                                          \
    X(139, quint8, VAccelVertical, "VAccelVertical", SET)                                                    \
    X(140, qint8, VAccelLineTang, "VAccelLineTang", GROUP)                                                   \
    X(140, qint8, VAccelLineRoll, "VAccelLineRoll", GROUP)                                                   \
    X(141, quint8, VAccelAxelsX, "VAccelAxelsX", GROUP)                                                      \
    X(141, quint8, VAccelAxelsY, "VAccelAxelsY", GROUP)                                                      \
    X(141, quint8, VAccelAxelsZ, "VAccelAxelsZ", GROUP)                                                      \
    X(142, qint16, EcoDrvAccelMax, "EcoDrivingAccelMax", SET)                                                \
    X(143, quint8, EcoDrvSpeedMax, "EcoDrivingSpeedMax", SET)                                                \
    X(144, quint8, EcoDrvSpeedState, "EcoDrivingSpeedState", SET)                                            \
    X(145, quint8, EcoDrvAccel1, "EcoDrivingAccel1", GROUP)                                                  \
    X(145, quint8, EcoDrvAccel2, "EcoDrivingAccel2", GROUP)                                                  \
    X(145, quint8, EcoDrvAccel3, "EcoDrivingAccel3", GROUP)                                                  \
    X(146, quint16, RS485Freq1, "RS485Freq1", SET)                                                           \
    X(147, quint16, RS485Freq2, "RS485Freq2", SET)                                                           \
    X(148, quint16, RS485Freq3, "RS485Freq3", SET)                                                           \
    X(149, quint16, RS485Freq4, "RS485Freq4", SET)                                                           \
    X(150, quint16, RS485Freq5, "RS485Freq5", SET)                                                           \
    X(151, quint16, RS485Freq6, "RS485Freq6", SET)                                                           \
    X(152, quint16, RS485Freq7, "RS485Freq7", SET)                                                           \
    X(153, quint16, RS485Freq8, "RS485Freq8", SET)                                                           \
    X(154, quint16, RS485Freq9, "RS485Freq9", SET)                                                           \
    X(155, quint16, RS485Freq10, "RS485Freq10", SET)                                                         \
    X(156, quint16, RS485Freq11, "RS485Freq11", SET)                                                         \
    X(157, quint16, RS485Freq12, "RS485Freq12", SET)                                                         \
    X(158, quint16, RS485Freq13, "RS485Freq13", SET)                                                         \
    X(159, quint16, RS485Freq14, "RS485Freq14", SET)                                                         \
    X(160, quint16, RS485Freq15, "RS485Freq15", SET)                                                         \
    X(161, quint16, RS485Freq16, "RS485Freq16", SET)                                                         \
    X(162, qint16, HPrecisionTemp1, "HPrecisionTemp1", SET)                                                  \
    X(163, qint16, HPrecisionTemp2, "HPrecisionTemp2", SET)                                                  \
    X(164, qint16, HPrecisionTemp3, "HPrecisionTemp3", SET)                                                  \
    X(165, qint16, HPrecisionTemp4, "HPrecisionTemp4", SET)                                                  \
    X(166, quint8, HPrecisionHumidity1, "HPrecisionHumidity1", SET)                                          \
    X(167, quint8, HPrecisionHumidity2, "HPrecisionHumidity2", SET)                                          \
    X(168, quint8, HPrecisionHumidity3, "HPrecisionHumidity3", SET)                                          \
    X(169, quint8, HPrecisionHumidity4, "HPrecisionHumidity4", SET)                                          \
    X(170, qint16, FfsState, "FfsState", SET)                                                                \
    X(171, quint32, FfsError, "FfsError", SET)                                                               \
    X(172, quint32, FfsFuel, "FfsFuel", SET)                                                                 \
    X(173, quint32, FfsFuelTrip, "FfsFuelTrip", SET)                                                         \
    X(174, qint16, FfsSpeed, "FfsSpeed", SET)                                                                \
    X(175, quint32, FfsSubmisVolume, "FfsSubmisVolume", SET)                                                 \
    X(176, qint16, FfsSubmisSpeed, "FfsSubmisSpeed", SET)                                                    \
    X(177, qint16, FfsSubmisTemp, "FfsSubmisTemp", SET)                                                      \
    X(178, quint32, FfsReversVolume, "nFfsReversVolume", SET)                                                \
    X(179, qint16, FfsReversSpeed, "FfsReversSpeed", SET)                                                    \
    X(180, qint16, FfsReversTemp, "FfsReversTemp", SET)                                                      \
    X(181, quint8, RefrState1, "RefrState1", SET)                                                            \
    X(181, quint8, RefrState2, "RefrState2", SET)                                                            \
    X(182, qint16, RefrTemp1, "RefrTemp1", SET)                                                              \
    X(183, qint16, RefrTemp2, "RefrTemp2", SET)                                                              \
    X(184, qint16, RefrTemp3, "RefrTemp3", SET)                                                              \
    X(185, qint16, RefrSetTemp1, "RefrSetTemp1", SET)                                                        \
    X(186, qint16, RefrSetTemp2, "RefrSetTemp2", SET)                                                        \
    X(187, qint16, RefrSetTemp3, "RefrSetTemp3", SET)                                                        \
    X(188, qint16, RefrTempAir, "RefrTempAir", SET)                                                          \
    X(189, qint16, RefrTempWater, "RefrTempWater", SET)                                                      \
    X(190, quint16, RefrTension, "RefrTension", SET)                                                         \
    X(191, quint16, RefrIntensity, "RefrIntensity", SET)                                                     \
    X(192, quint32, RefrPowerEngine, "RefrPowerEngine", SET)                                                 \
    X(193, quint32, RefrPowerNetwork, "RefrPowerNetwork", SET)                                               \
    X(194, quint16, RefrErrorCount, "RefrErrorCount", SET)                                                   \
    X(194, quint16, RefrErrorCode1, "RefrErrorCode1", SET)                                                   \
    X(195, quint16, RefrErrorCode2, "RefrErrorCode2", SET)                                                   \
    X(195, quint16, RefrErrorCode3, "RefrErrorCode3", SET)                                                   \
    X(196, quint16, RefrErrorCode4, "RefrErrorCode4", SET)                                                   \
    X(196, quint16, RefrErrorCode5, "RefrErrorCode5", SET)                                                   \
    X(196, quint16, RefrErrorCode6, "RefrErrorCode6", SET)                                                   \
    X(197, quint8, RefrEngineMode, "RefrEngineMode", SET)                                                    \
    X(197, quint16, RefrEngineTurns, "RefrEngineTurns", SET)                                                 \
    X(198, quint8, RefrCompressor, "RefrCompressor", SET)                                                    \
    X(199, quint16, GeozoneInfo, "GeozoneInfo", SET)                                                         \
    X(200, quint16, CAN3State, "CAN3State", SET)                                                             \
    X(201, quint8, CAN3Event, "CAN3Event", SET)                                                              \
    X(202, quint32, CAN3Crash, "CAN3Crash", SET)                                                             \
    X(203, quint8, CAN3FailureLamp, "CAN3FailureLamp", SET)                                                  \
    X(203, quint32, CAN3FailureCode, "CAN3FailureCode", SET)                                                 \
    X(204, quint32, MotochasLoadOn, "MotochasLoadOn", SET)                                                   \
    X(205, quint32, MotochasLoadOff, "MotochasLoadOff", SET)                                                 \
    X(206, quint8, User1Byte1, "User1Byte1", SET)                                                            \
    X(207, quint8, User1Byte2, "User1Byte2", SET)                                                            \
    X(208, quint8, User1Byte3, "User1Byte3", SET)                                                            \
    X(209, quint8, User1Byte4, "User1Byte4", SET)                                                            \
    X(210, quint8, User1Byte5, "User1Byte5", SET)                                                            \
    X(211, quint8, User1Byte6, "User1Byte6", SET)                                                            \
    X(212, quint8, User1Byte7, "User1Byte7", SET)                                                            \
    X(213, quint8, User1Byte8, "User1Byte8", SET)                                                            \
    X(214, quint8, User1Byte9, "User1Byte9", SET)                                                            \
    X(215, quint8, User1Byte10, "User1Byte10", SET)                                                          \
    X(216, quint8, User1Byte11, "User1Byte11", SET)                                                          \
    X(217, quint8, User1Byte12, "User1Byte12", SET)                                                          \
    X(218, quint8, User1Byte13, "User1Byte13", SET)                                                          \
    X(219, quint8, User1Byte14, "User1Byte14", SET)                                                          \
    X(220, quint8, User1Byte15, "User1Byte15", SET)                                                          \
    X(221, quint8, User1Byte16, "User1Byte16", SET)                                                          \
    X(222, quint16, User2Byte1, "User2Byte1", SET)                                                           \
    X(223, quint16, User2Byte2, "User2Byte2", SET)                                                           \
    X(224, quint16, User2Byte3, "User2Byte3", SET)                                                           \
    X(225, quint16, User2Byte4, "User2Byte4", SET)                                                           \
    X(226, quint16, User2Byte5, "User2Byte5", SET)                                                           \
    X(227, quint16, User2Byte6, "User2Byte6", SET)                                                           \
    X(228, quint16, User2Byte7, "User2Byte7", SET)                                                           \
    X(229, quint16, User2Byte8, "User2Byte8", SET)                                                           \
    X(230, quint16, User2Byte9, "User2Byte9", SET)                                                           \
    X(231, quint16, User2Byte10, "User2Byte10", SET)                                                         \
    X(232, quint16, User2Byte11, "User2Byte11", SET)                                                         \
    X(233, quint16, User2Byte12, "User2Byte12", SET)                                                         \
    X(234, quint16, User2Byte13, "User2Byte13", SET)                                                         \
    X(235, quint16, User2Byte14, "User2Byte14", SET)                                                         \
    X(236, quint16, User2Byte15, "User2Byte15", SET)                                                         \
    X(237, quint32, User4Byte1, "User4Byte1", SET)                                                           \
    X(238, quint32, User4Byte2, "User4Byte2", SET)                                                           \
    X(239, quint32, User4Byte3, "User4Byte3", SET)                                                           \
    X(240, quint32, User4Byte4, "User4Byte4", SET)                                                           \
    X(241, quint32, User4Byte5, "User4Byte5", SET)                                                           \
    X(242, quint32, User4Byte6, "User4Byte6", SET)                                                           \
    X(243, quint32, User4Byte7, "User4Byte7", SET)                                                           \
    X(244, quint32, User4Byte8, "User4Byte8", SET)                                                           \
    X(245, quint32, User4Byte9, "User4Byte9", SET)                                                           \
    X(246, quint32, User4Byte10, "User4Byte10", SET)                                                         \
    X(247, quint32, User4Byte11, "User4Byte11", SET)                                                         \
    X(248, quint32, User4Byte12, "User4Byte12", SET)                                                         \
    X(249, quint32, User4Byte13, "User4Byte13", SET)                                                         \
    X(250, quint32, User4Byte14, "User4Byte14", SET)                                                         \
    X(251, quint32, User4Byte15, "User4Byte15", SET)                                                         \
    X(252, quint64, User8Byte1, "User8Byte1", SET)                                                           \
    X(253, quint64, User8Byte2, "User8Byte2", SET)                                                           \
    X(254, quint64, User8Byte3, "User8Byte3", SET)

#pragma pack(push, 1)
// The packed TARU 3 telemetry record: the TARU 2 record (AccelModule unsigned) followed by the
// fields of bits 122-254.
struct TmiData_Taru3
{
    // Under pack(1) each member's offset is the sum of the widths of the rows before it, with no
    // padding. The second argument to TMI_FIELDS_TARU2_EXT chooses a type inside the TARU 2
    // extension. tmifieldtable.cpp passes qint16 for its TARU 2 table and quint16 for TARU 3, so
    // both tables lay out the same bytes, but one prints them signed and the other unsigned.
    TMI_FIELDS_TARU1(TMI_X_MEMBER)
    TMI_FIELDS_TARU2_EXT(TMI_X_MEMBER, quint16)
    TMI_FIELDS_TARU3_EXT(TMI_X_MEMBER)
};
#pragma pack(pop)

// Adding, dropping or resizing any row changes the sum of widths and fails here. This assert and
// the next one must be updated together with the row lists.
static_assert(sizeof(TmiData_Taru3) == kTmiSizeTaru3, "TARU 3 record layout");
// Holds only if the TARU 1 rows plus the TARU 2 extension expanded here take exactly kTmiSizeTaru2
// bytes. That keeps the TARU 3 record a byte-for-byte TARU 2 record followed by the new fields.
static_assert(offsetof(TmiData_Taru3, State2) == kTmiSizeTaru2, "TARU 3 extends TARU 2");
// These offsets are worked from the row widths. From State2 up to RefrEngineTurns the widths add
// up to 175 bytes, so 579 requires kTmiSizeTaru2 to be 404. From 579 to 710 come RefrEngineTurns
// through User4Byte15: 2+1+2+2+1+4+1+4+4+4 = 25, then 16, 30 and 60 for the user blocks, 131 bytes
// in all. The three trailing quint64 members then bring the size to 734, which kTmiSizeTaru3 must
// equal.
static_assert(offsetof(TmiData_Taru3, RefrEngineTurns) == 579 && offsetof(TmiData_Taru3, User8Byte1) == 710,
              "TARU 3 layout");
