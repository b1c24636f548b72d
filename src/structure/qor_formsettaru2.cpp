/*
 * Implements the TARU 2 page of the structure dialog. Check boxes and two drop-down lists choose
 * which field bits a record carries, and a running byte count tracks the record size. Tables in
 * the anonymous namespace drive the page: kBoxes ties each box to its slot, its field bit or bits
 * and its label, kGroups and kTabs supply the titles, and rowOfBit inverts kBoxes into a per-bit
 * lookup. buildStructString reads the widgets into a '0'/'1' string, taking the tire and Passager
 * bit ranges from the two lists, and getStructBytes packs that string into kStructBytes bytes.
 * setStructString goes the other way; since it sets boxes through setChecked, loading a string can
 * run the connected slots and so move m_nSizeStruct through changeSize.
 */
#include "qor_formsettaru2.h"
#include "ui_qor_formsettaru2.h"

#include "fieldmask.h"
#include "fieldpagerows.h"
#include "wheelfocusfilter.h"

#include <array>
#include <cstring>

// The starting selection, one '0'/'1' character per field bit, with the index equal to the bit
// number. Positions that belong to the lists or to no box still take a character so later bits
// keep their places. The constructor loads it through setStructString.
const char* const QOR_FormSetTaru2::kDefaultBits = "1111101111101110001100000000100000001"
                                                   "0000000000000000000000000000000000000000000000000"
                                                   "000000000000000000000000000000000000";

namespace
{
using Form = QOR_Designer_FormSetTaru2Class;

using BoxRow = FieldBoxRow<Form, QOR_FormSetTaru2>;
using GroupRow = FieldGroupRow<Form>;

// In field-bit order.
const BoxRow kBoxes[] = {
    {&Form::checkBox_NumPage, &QOR_FormSetTaru2::slot_stateChanged_NumPage, 0, -1,
     QT_TRANSLATE_NOOP("QOR_FormSetTaru2", "emul_054"), "%1"},
    {&Form::checkBox_Code, &QOR_FormSetTaru2::slot_stateChanged_Code, 1, -1,
     QT_TRANSLATE_NOOP("QOR_FormSetTaru2", "emul_055"), "%1"},
    {&Form::checkBox_Time, &QOR_FormSetTaru2::slot_stateChanged_Time, 2, -1,
     QT_TRANSLATE_NOOP("QOR_FormSetTaru2", "emul_056"), "%1"},
    {&Form::checkBox_State, &QOR_FormSetTaru2::slot_stateChanged_State, 3, -1,
     QT_TRANSLATE_NOOP("QOR_FormSetTaru2", "emul_057"), "%1 1"},
    {&Form::checkBox_Module, &QOR_FormSetTaru2::slot_stateChanged_Module, 4, -1,
     QT_TRANSLATE_NOOP("QOR_FormSetTaru2", "emul_058"), "%1 1"},
    {&Form::checkBox_Module_2, &QOR_FormSetTaru2::slot_stateChanged_Module_2, 5, -1,
     QT_TRANSLATE_NOOP("QOR_FormSetTaru2", "emul_058"), "%1 2"},
    {&Form::checkBox_GSM, &QOR_FormSetTaru2::slot_stateChanged_GSM, 6, -1,
     QT_TRANSLATE_NOOP("QOR_FormSetTaru2", "emul_060"), "%1"},
    {&Form::checkBox_StateNGauge, &QOR_FormSetTaru2::slot_stateChanged_StateNGauge, 7, -1,
     QT_TRANSLATE_NOOP("QOR_FormSetTaru2", "emul_082"), "%1"},
    {&Form::checkBox_LastTime, &QOR_FormSetTaru2::slot_stateChanged_LastTime, 8, -1,
     QT_TRANSLATE_NOOP("QOR_FormSetTaru2", "emul_083"), "%1"},
    {&Form::checkBox_Coord, &QOR_FormSetTaru2::slot_stateChanged_Coord, 9, 10,
     QT_TRANSLATE_NOOP("QOR_FormSetTaru2", "emul_084"), "%1"},
    {&Form::checkBox_Altitude, &QOR_FormSetTaru2::slot_stateChanged_Altitude, 11, -1,
     QT_TRANSLATE_NOOP("QOR_FormSetTaru2", "emul_085"), "%1"},
    {&Form::checkBox_Speed, &QOR_FormSetTaru2::slot_stateChanged_Speed, 12, -1,
     QT_TRANSLATE_NOOP("QOR_FormSetTaru2", "emul_086"), "%1"},
    {&Form::checkBox_Course, &QOR_FormSetTaru2::slot_stateChanged_Course, 13, -1,
     QT_TRANSLATE_NOOP("QOR_FormSetTaru2", "emul_087"), "%1"},
    {&Form::checkBox_Run, &QOR_FormSetTaru2::slot_stateChanged_Run, 14, -1,
     QT_TRANSLATE_NOOP("QOR_FormSetTaru2", "emul_088"), "%1"},
    {&Form::checkBox_Way, &QOR_FormSetTaru2::slot_stateChanged_Way, 15, -1,
     QT_TRANSLATE_NOOP("QOR_FormSetTaru2", "emul_089"), "%1"},
    {&Form::checkBox_AllSeconds, &QOR_FormSetTaru2::slot_stateChanged_AllSeconds, 16, -1,
     QT_TRANSLATE_NOOP("QOR_FormSetTaru2", "emul_090"), "%1"},
    {&Form::checkBox_SecondsLast, &QOR_FormSetTaru2::slot_stateChanged_SecondsLast, 17, -1,
     QT_TRANSLATE_NOOP("QOR_FormSetTaru2", "emul_091"), "%1"},
    {&Form::checkBox_Power, &QOR_FormSetTaru2::slot_stateChanged_Power, 18, -1,
     QT_TRANSLATE_NOOP("QOR_FormSetTaru2", "emul_068"), "%1"},
    {&Form::checkBox_Reserv, &QOR_FormSetTaru2::slot_stateChanged_Reserv, 19, -1,
     QT_TRANSLATE_NOOP("QOR_FormSetTaru2", "emul_069"), "%1"},
    {&Form::checkBox_StateU_Ain_1, &QOR_FormSetTaru2::slot_stateChanged_Ain_1, 20, -1,
     QT_TRANSLATE_NOOP("QOR_FormSetTaru2", "emul_079"), "%1 A1"},
    {&Form::checkBox_StateU_Ain_2, &QOR_FormSetTaru2::slot_stateChanged_Ain_2, 21, -1,
     QT_TRANSLATE_NOOP("QOR_FormSetTaru2", "emul_079"), "%1 A2"},
    {&Form::checkBox_StateU_Ain_3, &QOR_FormSetTaru2::slot_stateChanged_Ain_3, 22, -1,
     QT_TRANSLATE_NOOP("QOR_FormSetTaru2", "emul_079"), "%1 A3"},
    {&Form::checkBox_StateU_Ain_4, &QOR_FormSetTaru2::slot_stateChanged_Ain_4, 23, -1,
     QT_TRANSLATE_NOOP("QOR_FormSetTaru2", "emul_079"), "%1 A4"},
    {&Form::checkBox_StateU_Ain_5, &QOR_FormSetTaru2::slot_stateChanged_Ain_5, 24, -1,
     QT_TRANSLATE_NOOP("QOR_FormSetTaru2", "emul_079"), "%1 A5"},
    {&Form::checkBox_StateU_Ain_6, &QOR_FormSetTaru2::slot_stateChanged_Ain_6, 25, -1,
     QT_TRANSLATE_NOOP("QOR_FormSetTaru2", "emul_079"), "%1 A6"},
    {&Form::checkBox_StateU_Ain_7, &QOR_FormSetTaru2::slot_stateChanged_Ain_7, 26, -1,
     QT_TRANSLATE_NOOP("QOR_FormSetTaru2", "emul_079"), "%1 A7"},
    {&Form::checkBox_StateU_Ain_8, &QOR_FormSetTaru2::slot_stateChanged_Ain_8, 27, -1,
     QT_TRANSLATE_NOOP("QOR_FormSetTaru2", "emul_079"), "%1 A8"},
    {&Form::checkBox_StateIn, &QOR_FormSetTaru2::slot_stateChanged_StateIn, 28, -1,
     QT_TRANSLATE_NOOP("QOR_FormSetTaru2", "emul_065"), "%1"},
    {&Form::checkBox_StateIn_2, &QOR_FormSetTaru2::slot_stateChanged_StateIn_2, 29, -1,
     QT_TRANSLATE_NOOP("QOR_FormSetTaru2", "emul_066"), "%1"},
    {&Form::checkBox_StateOut, &QOR_FormSetTaru2::slot_stateChanged_StateOut, 30, -1,
     QT_TRANSLATE_NOOP("QOR_FormSetTaru2", "emul_063"), "%1"},
    {&Form::checkBox_StateOut_2, &QOR_FormSetTaru2::slot_stateChanged_StateOut_2, 31, -1,
     QT_TRANSLATE_NOOP("QOR_FormSetTaru2", "emul_064"), "%1"},
    {&Form::checkBox_StateIn_Imp1, &QOR_FormSetTaru2::slot_stateChanged_Imp1, 32, -1,
     QT_TRANSLATE_NOOP("QOR_FormSetTaru2", "emul_074"), "%1 I1"},
    {&Form::checkBox_StateIn_Imp2, &QOR_FormSetTaru2::slot_stateChanged_Imp2, 33, -1,
     QT_TRANSLATE_NOOP("QOR_FormSetTaru2", "emul_074"), "%1 I2"},
    {&Form::checkBox_Frequency1, &QOR_FormSetTaru2::slot_stateChanged_Frequency1, 34, -1,
     QT_TRANSLATE_NOOP("QOR_FormSetTaru2", "emul_071"), "%1 1"},
    {&Form::checkBox_Frequency2, &QOR_FormSetTaru2::slot_stateChanged_Frequency2, 35, -1,
     QT_TRANSLATE_NOOP("QOR_FormSetTaru2", "emul_071"), "%1 2"},
    {&Form::checkBox_Motochas, &QOR_FormSetTaru2::slot_stateChanged_Motochas, 36, -1,
     QT_TRANSLATE_NOOP("QOR_FormSetTaru2", "emul_061"), "%1"},
    {&Form::checkBox_LevelRS485_1, &QOR_FormSetTaru2::slot_stateChanged_LevelRS485_1, 37, 77,
     QT_TRANSLATE_NOOP("QOR_FormSetTaru2", "emul_077"), "%1 1"},
    {&Form::checkBox_LevelRS485_2, &QOR_FormSetTaru2::slot_stateChanged_LevelRS485_2, 38, 78,
     QT_TRANSLATE_NOOP("QOR_FormSetTaru2", "emul_077"), "%1 2"},
    {&Form::checkBox_LevelRS485_3, &QOR_FormSetTaru2::slot_stateChanged_LevelRS485_3, 39, 79,
     QT_TRANSLATE_NOOP("QOR_FormSetTaru2", "emul_077"), "%1 3"},
    {&Form::checkBox_LevelRS485_4, &QOR_FormSetTaru2::slot_stateChanged_LevelRS485_4, 40, 80,
     QT_TRANSLATE_NOOP("QOR_FormSetTaru2", "emul_077"), "%1 4"},
    {&Form::checkBox_LevelRS485_5, &QOR_FormSetTaru2::slot_stateChanged_LevelRS485_5, 41, 81,
     QT_TRANSLATE_NOOP("QOR_FormSetTaru2", "emul_077"), "%1 5"},
    {&Form::checkBox_LevelRS485_6, &QOR_FormSetTaru2::slot_stateChanged_LevelRS485_6, 42, 82,
     QT_TRANSLATE_NOOP("QOR_FormSetTaru2", "emul_077"), "%1 6"},
    {&Form::checkBox_LevelRS232, &QOR_FormSetTaru2::slot_stateChanged_LevelRS232, 43, -1,
     QT_TRANSLATE_NOOP("QOR_FormSetTaru2", "emul_077"), "%1"},
    {&Form::checkBox_Temp_1, &QOR_FormSetTaru2::slot_stateChanged_Temp_1, 44, -1,
     QT_TRANSLATE_NOOP("QOR_FormSetTaru2", "emul_077"), "%1 1"},
    {&Form::checkBox_Temp_2, &QOR_FormSetTaru2::slot_stateChanged_Temp_2, 45, -1,
     QT_TRANSLATE_NOOP("QOR_FormSetTaru2", "emul_077"), "%1 2"},
    {&Form::checkBox_Temp_3, &QOR_FormSetTaru2::slot_stateChanged_Temp_3, 46, -1,
     QT_TRANSLATE_NOOP("QOR_FormSetTaru2", "emul_077"), "%1 3"},
    {&Form::checkBox_Temp_4, &QOR_FormSetTaru2::slot_stateChanged_Temp_4, 47, -1,
     QT_TRANSLATE_NOOP("QOR_FormSetTaru2", "emul_077"), "%1 4"},
    {&Form::checkBox_Temp_5, &QOR_FormSetTaru2::slot_stateChanged_Temp_5, 48, -1,
     QT_TRANSLATE_NOOP("QOR_FormSetTaru2", "emul_077"), "%1 5"},
    {&Form::checkBox_Temp_6, &QOR_FormSetTaru2::slot_stateChanged_Temp_6, 49, -1,
     QT_TRANSLATE_NOOP("QOR_FormSetTaru2", "emul_077"), "%1 6"},
    {&Form::checkBox_Temp_7, &QOR_FormSetTaru2::slot_stateChanged_Temp_7, 50, -1,
     QT_TRANSLATE_NOOP("QOR_FormSetTaru2", "emul_077"), "%1 7"},
    {&Form::checkBox_Temp_8, &QOR_FormSetTaru2::slot_stateChanged_Temp_8, 51, -1,
     QT_TRANSLATE_NOOP("QOR_FormSetTaru2", "emul_077"), "%1 8"},
    {&Form::checkBox_CAN_FuelLevel, &QOR_FormSetTaru2::slot_stateChanged_CAN_FuelLevel, 52, -1,
     QT_TRANSLATE_NOOP("QOR_FormSetTaru2", "emul_093"), "%1"},
    {&Form::checkBox_CAN_FuelConsumption, &QOR_FormSetTaru2::slot_stateChanged_CAN_FuelConsumption, 53, -1,
     QT_TRANSLATE_NOOP("QOR_FormSetTaru2", "emul_094"), "%1"},
    {&Form::checkBox_CAN_EngineTurns, &QOR_FormSetTaru2::slot_stateChanged_CAN_EngineTurns, 54, -1,
     QT_TRANSLATE_NOOP("QOR_FormSetTaru2", "emul_100"), "%1"},
    {&Form::checkBox_CAN_Temp, &QOR_FormSetTaru2::slot_stateChanged_CAN_Temp, 55, -1,
     QT_TRANSLATE_NOOP("QOR_FormSetTaru2", "emul_099"), "%1"},
    {&Form::checkBox_CAN_FullRun, &QOR_FormSetTaru2::slot_stateChanged_CAN_FullRun, 56, -1,
     QT_TRANSLATE_NOOP("QOR_FormSetTaru2", "emul_095"), "%1"},
    {&Form::checkBox_CAN_AxleLoad_1, &QOR_FormSetTaru2::slot_stateChanged_CAN_AxleLoad_1, 57, -1,
     QT_TRANSLATE_NOOP("QOR_FormSetTaru2", "emul_097"), "%1 1"},
    {&Form::checkBox_CAN_AxleLoad_2, &QOR_FormSetTaru2::slot_stateChanged_CAN_AxleLoad_2, 58, -1,
     QT_TRANSLATE_NOOP("QOR_FormSetTaru2", "emul_097"), "%1 2"},
    {&Form::checkBox_CAN_AxleLoad_3, &QOR_FormSetTaru2::slot_stateChanged_CAN_AxleLoad_3, 59, -1,
     QT_TRANSLATE_NOOP("QOR_FormSetTaru2", "emul_097"), "%1 3"},
    {&Form::checkBox_CAN_AxleLoad_4, &QOR_FormSetTaru2::slot_stateChanged_CAN_AxleLoad_4, 60, -1,
     QT_TRANSLATE_NOOP("QOR_FormSetTaru2", "emul_097"), "%1 4"},
    {&Form::checkBox_CAN_AxleLoad_5, &QOR_FormSetTaru2::slot_stateChanged_CAN_AxleLoad_5, 61, -1,
     QT_TRANSLATE_NOOP("QOR_FormSetTaru2", "emul_097"), "%1 5"},
    {&Form::checkBox_CAN_PedalAccel, &QOR_FormSetTaru2::slot_stateChanged_CAN_PedalAccel, 62, -1,
     QT_TRANSLATE_NOOP("QOR_FormSetTaru2", "emul_101"), "%1"},
    {&Form::checkBox_CAN_PedalStop, &QOR_FormSetTaru2::slot_stateChanged_CAN_PedalStop, 63, -1,
     QT_TRANSLATE_NOOP("QOR_FormSetTaru2", "emul_102"), "%1"},
    {&Form::checkBox_CAN_EngineLoad, &QOR_FormSetTaru2::slot_stateChanged_CAN_EngineLoad, 64, -1,
     QT_TRANSLATE_NOOP("QOR_FormSetTaru2", "emul_103"), "%1"},
    {&Form::checkBox_CAN_DisLevel, &QOR_FormSetTaru2::slot_stateChanged_CAN_DisLevel, 65, -1,
     QT_TRANSLATE_NOOP("QOR_FormSetTaru2", "emul_098"), "%1"},
    {&Form::checkBox_CAN_EngineTime, &QOR_FormSetTaru2::slot_stateChanged_CAN_EngineTime, 66, -1,
     QT_TRANSLATE_NOOP("QOR_FormSetTaru2", "emul_104"), "%1"},
    {&Form::checkBox_CAN_TimeTO, &QOR_FormSetTaru2::slot_stateChanged_CAN_TimeTO, 67, -1,
     QT_TRANSLATE_NOOP("QOR_FormSetTaru2", "emul_105"), "%1"},
    {&Form::checkBox_CAN_Speed, &QOR_FormSetTaru2::slot_stateChanged_CAN_Speed, 68, -1,
     QT_TRANSLATE_NOOP("QOR_FormSetTaru2", "emul_096"), "%1"},
    {&Form::checkBox_MNaviInfo, &QOR_FormSetTaru2::slot_stateChanged_MNaviInfo, 69, -1,
     QT_TRANSLATE_NOOP("QOR_FormSetTaru2", "emul_111"), "%1"},
    {&Form::checkBox_MNaviError, &QOR_FormSetTaru2::slot_stateChanged_MNaviError, 70, -1,
     QT_TRANSLATE_NOOP("QOR_FormSetTaru2", "emul_112"), "%1"},
    {&Form::checkBox_MNaviState, &QOR_FormSetTaru2::slot_stateChanged_MNaviState, 71, -1,
     QT_TRANSLATE_NOOP("QOR_FormSetTaru2", "emul_113"), "%1"},
    {&Form::checkBox_MNaviCoord, &QOR_FormSetTaru2::slot_stateChanged_MNaviCoord, 72, -1,
     QT_TRANSLATE_NOOP("QOR_FormSetTaru2", "emul_114"), "%1"},
    {&Form::checkBox_MNaviAlt, &QOR_FormSetTaru2::slot_stateChanged_MNaviAlt, 73, -1,
     QT_TRANSLATE_NOOP("QOR_FormSetTaru2", "emul_115"), "%1"},
    {&Form::checkBox_MNaviCourse, &QOR_FormSetTaru2::slot_stateChanged_MNaviCourse, 74, -1,
     QT_TRANSLATE_NOOP("QOR_FormSetTaru2", "emul_116"), "%1"},
    {&Form::checkBox_MNaviSpeed, &QOR_FormSetTaru2::slot_stateChanged_MNaviSpeed, 75, -1,
     QT_TRANSLATE_NOOP("QOR_FormSetTaru2", "emul_117"), "%1"},
    {&Form::checkBox_LBS, &QOR_FormSetTaru2::slot_stateChanged_LBS, 76, -1,
     QT_TRANSLATE_NOOP("QOR_FormSetTaru2", "emul_119"), "%1"},
    {&Form::checkBox_LevelRS485_7, &QOR_FormSetTaru2::slot_stateChanged_LevelRS485_7, 83, -1,
     QT_TRANSLATE_NOOP("QOR_FormSetTaru2", "emul_077"), "%1 7"},
    {&Form::checkBox_LevelRS485_8, &QOR_FormSetTaru2::slot_stateChanged_LevelRS485_8, 84, -1,
     QT_TRANSLATE_NOOP("QOR_FormSetTaru2", "emul_077"), "%1 8"},
    {&Form::checkBox_LevelRS485_9, &QOR_FormSetTaru2::slot_stateChanged_LevelRS485_9, 85, -1,
     QT_TRANSLATE_NOOP("QOR_FormSetTaru2", "emul_077"), "%1 9"},
    {&Form::checkBox_LevelRS485_10, &QOR_FormSetTaru2::slot_stateChanged_LevelRS485_10, 86, -1,
     QT_TRANSLATE_NOOP("QOR_FormSetTaru2", "emul_077"), "%1 10"},
    {&Form::checkBox_LevelRS485_11, &QOR_FormSetTaru2::slot_stateChanged_LevelRS485_11, 87, -1,
     QT_TRANSLATE_NOOP("QOR_FormSetTaru2", "emul_077"), "%1 11"},
    {&Form::checkBox_LevelRS485_12, &QOR_FormSetTaru2::slot_stateChanged_LevelRS485_12, 88, -1,
     QT_TRANSLATE_NOOP("QOR_FormSetTaru2", "emul_077"), "%1 12"},
    {&Form::checkBox_LevelRS485_13, &QOR_FormSetTaru2::slot_stateChanged_LevelRS485_13, 89, -1,
     QT_TRANSLATE_NOOP("QOR_FormSetTaru2", "emul_077"), "%1 13"},
    {&Form::checkBox_LevelRS485_14, &QOR_FormSetTaru2::slot_stateChanged_LevelRS485_14, 90, -1,
     QT_TRANSLATE_NOOP("QOR_FormSetTaru2", "emul_077"), "%1 14"},
    {&Form::checkBox_LevelRS485_15, &QOR_FormSetTaru2::slot_stateChanged_LevelRS485_15, 91, -1,
     QT_TRANSLATE_NOOP("QOR_FormSetTaru2", "emul_077"), "%1 15"},
    {&Form::checkBox_LevelRS485_16, &QOR_FormSetTaru2::slot_stateChanged_LevelRS485_16, 92, -1,
     QT_TRANSLATE_NOOP("QOR_FormSetTaru2", "emul_077"), "%1 16"},
    {&Form::checkBox_TahoState, &QOR_FormSetTaru2::slot_stateChanged_TahoState, 97, -1,
     QT_TRANSLATE_NOOP("QOR_FormSetTaru2", "emul_132"), "%1"},
    {&Form::checkBox_TahoMode, &QOR_FormSetTaru2::slot_stateChanged_TahoMode, 98, -1,
     QT_TRANSLATE_NOOP("QOR_FormSetTaru2", "emul_133"), "%1"},
    {&Form::checkBox_TahoFlags, &QOR_FormSetTaru2::slot_stateChanged_TahoFlags, 99, -1,
     QT_TRANSLATE_NOOP("QOR_FormSetTaru2", "emul_134"), "%1"},
    {&Form::checkBox_TahoSpeed, &QOR_FormSetTaru2::slot_stateChanged_TahoSpeed, 100, -1,
     QT_TRANSLATE_NOOP("QOR_FormSetTaru2", "emul_086"), "%1"},
    {&Form::checkBox_TahoOdometer, &QOR_FormSetTaru2::slot_stateChanged_TahoOdometer, 101, -1,
     QT_TRANSLATE_NOOP("QOR_FormSetTaru2", "emul_135"), "%1"},
    {&Form::checkBox_TahoTime, &QOR_FormSetTaru2::slot_stateChanged_TahoTime, 102, -1,
     QT_TRANSLATE_NOOP("QOR_FormSetTaru2", "emul_083"), "%1"},
    {&Form::checkBox_DispCur, &QOR_FormSetTaru2::slot_stateChanged_DispCur, 103, -1,
     QT_TRANSLATE_NOOP("QOR_FormSetTaru2", "emul_192"), "%1"},
    {&Form::checkBox_DispLastIndex, &QOR_FormSetTaru2::slot_stateChanged_DispLastIndex, 104, -1,
     QT_TRANSLATE_NOOP("QOR_FormSetTaru2", "emul_193"), "%1"},
    {&Form::checkBox_AccelDelta, &QOR_FormSetTaru2::slot_stateChanged_AccelDelta, 105, -1,
     QT_TRANSLATE_NOOP("QOR_FormSetTaru2", "emul_213"), "%1"},
    {&Form::checkBox_AccelLinear, &QOR_FormSetTaru2::slot_stateChanged_AccelLinear, 106, -1,
     QT_TRANSLATE_NOOP("QOR_FormSetTaru2", "emul_137"), "%1"},
    {&Form::checkBox_AccelModule, &QOR_FormSetTaru2::slot_stateChanged_AccelModule, 107, -1,
     QT_TRANSLATE_NOOP("QOR_FormSetTaru2", "emul_214"), "%1"},
    {&Form::checkBox_AccelAngular, &QOR_FormSetTaru2::slot_stateChanged_AccelAngular, 108, -1,
     QT_TRANSLATE_NOOP("QOR_FormSetTaru2", "emul_215"), "%1"},
    {&Form::checkBox_AinfState, &QOR_FormSetTaru2::slot_stateChanged_AinfState, 117, -1,
     QT_TRANSLATE_NOOP("QOR_FormSetTaru2", "emul_195"), "%1"},
    {&Form::checkBox_AinfGeozoneID, &QOR_FormSetTaru2::slot_stateChanged_AinfGeozoneID, 118, -1,
     QT_TRANSLATE_NOOP("QOR_FormSetTaru2", "emul_196"), "%1"},
    {&Form::checkBox_AinfStopID, &QOR_FormSetTaru2::slot_stateChanged_AinfStopID, 119, -1,
     QT_TRANSLATE_NOOP("QOR_FormSetTaru2", "emul_197"), "%1"},
    {&Form::checkBox_AinfRouteID, &QOR_FormSetTaru2::slot_stateChanged_AinfRouteID, 120, -1,
     QT_TRANSLATE_NOOP("QOR_FormSetTaru2", "emul_198"), "%1"},
    {&Form::checkBox_CameraState, &QOR_FormSetTaru2::slot_stateChanged_CameraState, 121, -1,
     QT_TRANSLATE_NOOP("QOR_FormSetTaru2", "emul_190"), "%1"},
};

// Pairs each group box with its title key. A key can also title a tab: emul_081 serves both
// groupBox_Navi and tab 1.
const GroupRow kGroups[] = {
    {&Form::groupBox_Main, QT_TRANSLATE_NOOP("QOR_FormSetTaru2", "emul_053")},
    {&Form::groupBox_InOut, QT_TRANSLATE_NOOP("QOR_FormSetTaru2", "emul_106")},
    {&Form::groupBox_Power, QT_TRANSLATE_NOOP("QOR_FormSetTaru2", "emul_067")},
    {&Form::groupBox_Frequency, QT_TRANSLATE_NOOP("QOR_FormSetTaru2", "emul_070")},
    {&Form::groupBox_Imp, QT_TRANSLATE_NOOP("QOR_FormSetTaru2", "emul_073")},
    {&Form::groupBox_AIn, QT_TRANSLATE_NOOP("QOR_FormSetTaru2", "emul_078")},
    {&Form::groupBox_Temp, QT_TRANSLATE_NOOP("QOR_FormSetTaru2", "emul_076")},
    {&Form::groupBox_Navi, QT_TRANSLATE_NOOP("QOR_FormSetTaru2", "emul_081")},
    {&Form::groupBox_NaviMore, QT_TRANSLATE_NOOP("QOR_FormSetTaru2", "emul_110")},
    {&Form::groupBox_LBS, QT_TRANSLATE_NOOP("QOR_FormSetTaru2", "emul_118")},
    {&Form::groupBox_RS232, QT_TRANSLATE_NOOP("QOR_FormSetTaru2", "emul_120")},
    {&Form::groupBox_RS485, QT_TRANSLATE_NOOP("QOR_FormSetTaru2", "emul_121")},
    {&Form::groupBox_Can, QT_TRANSLATE_NOOP("QOR_FormSetTaru2", "emul_092")},
    {&Form::groupBox_Taho, QT_TRANSLATE_NOOP("QOR_FormSetTaru2", "emul_131")},
    {&Form::groupBox_Accel, QT_TRANSLATE_NOOP("QOR_FormSetTaru2", "emul_136")},
    {&Form::groupBox_Passager, QT_TRANSLATE_NOOP("QOR_FormSetTaru2", "emul_179")},
    {&Form::groupBox_Tires, QT_TRANSLATE_NOOP("QOR_FormSetTaru2", "emul_186")},
    {&Form::groupBox_Camera, QT_TRANSLATE_NOOP("QOR_FormSetTaru2", "emul_189")},
    {&Form::groupBox_Disp, QT_TRANSLATE_NOOP("QOR_FormSetTaru2", "emul_191")},
    {&Form::groupBox_Ainf, QT_TRANSLATE_NOOP("QOR_FormSetTaru2", "emul_194")},
};

// Tab titles by index; a second key is joined to the first with "/".
const char* const kTabs[][2] = {
    {QT_TRANSLATE_NOOP("QOR_FormSetTaru2", "emul_053"), nullptr},
    {QT_TRANSLATE_NOOP("QOR_FormSetTaru2", "emul_081"), nullptr},
    {QT_TRANSLATE_NOOP("QOR_FormSetTaru2", "emul_120"), QT_TRANSLATE_NOOP("QOR_FormSetTaru2", "emul_121")},
    {QT_TRANSLATE_NOOP("QOR_FormSetTaru2", "emul_092"), nullptr},
    {QT_TRANSLATE_NOOP("QOR_FormSetTaru2", "emul_130"), nullptr},
    {QT_TRANSLATE_NOOP("QOR_FormSetTaru2", "emul_136"), nullptr},
    {QT_TRANSLATE_NOOP("QOR_FormSetTaru2", "emul_178"), nullptr},
};

// Length of the bit string and of the per-bit table. Every bit and bit2 in kBoxes must be below
// it, because rowOfBit indexes its array with them directly.
const int kBits = QOR_FormSetTaru2::kCountBits;

// The check box row of every field bit; null for the bits of the two lists.
const std::array<const BoxRow*, kBits>& rowOfBit()
{
    // Built on the first call and reused afterwards. C++ runs the initialiser of a function-local
    // static only once, even with concurrent callers.
    static const std::array<const BoxRow*, kBits> rows = []
    {
        // Value-initialised, so any bit that no row claims stays null, including the list ranges.
        std::array<const BoxRow*, kBits> r{};
        // Walks kBoxes in table order. Each row claims its own bit and, where given, a second one.
        for (const BoxRow& row : kBoxes)
        {
            r[row.bit] = &row;
            // Only the Coord row (bits 9 and 10) and RS485 rows 1–6 (bits 37–42 paired with 77–82)
            // have a second bit. Both entries point at the same row, so both bits follow one box.
            if (row.bit2 >= 0)
                r[row.bit2] = &row;
        }
        return r;
    }();
    return rows;
}

} // namespace

QOR_FormSetTaru2::QOR_FormSetTaru2(QWidget* parent)
    : QDialog(parent, Qt::WindowFlags()), m_ui(std::make_unique<QOR_Designer_FormSetTaru2Class>())
{
    m_ui->setupUi(this);
    WheelFocusFilter::install(this);
    connectSignals();
    retranslate();
    m_strStructBits = QString::fromLatin1(kDefaultBits);
    setStructString(m_strStructBits);
}

QOR_FormSetTaru2::~QOR_FormSetTaru2() = default;

void QOR_FormSetTaru2::connectSignals()
{
    connectFieldBoxes(*m_ui, this, kBoxes);
    connect(m_ui->comboBox_Tires, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &QOR_FormSetTaru2::slot_currentIndexChanged_Tires);
    connect(m_ui->comboBox_Passager, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &QOR_FormSetTaru2::slot_currentIndexChanged_Passager);
}

// Rebuilds m_strStructBits from the current widget state and returns it. With Coord ticked, both
// bits 9 and 10 become '1'. With RS485 1 ticked, bits 37 and 77 both become '1', because both look
// up the same row.
QString QOR_FormSetTaru2::buildStructString()
{
    const auto& rows = rowOfBit();
    // The list indices are read once, before the loop. tiresBitSet and passagerBitSet then derive
    // each bit of their range from these indices.
    const int nTires = m_ui->comboBox_Tires->currentIndex();
    const int nDoors = m_ui->comboBox_Passager->currentIndex();

    // Starts from all '0', so the loop only has to write the bits that are set.
    m_strStructBits = QString(kBits, QLatin1Char('0'));
    for (int p = 0; p < kBits; ++p)
    {
        bool bSet;
        // The list ranges are tested before the table because rows holds null there. Every other
        // bit below kBits must have a row, since it is dereferenced without a check.
        if (p >= kTiresFirstBit && p < kTiresFirstBit + kTiresBitCount)
            bSet = tiresBitSet(nTires, p - kTiresFirstBit);
        else if (p >= kPassagerFirstBit && p < kPassagerFirstBit + kPassagerBitCount)
            bSet = passagerBitSet(nDoors, p - kPassagerFirstBit);
        else
            bSet = (m_ui.get()->*rows[p]->box)->isChecked();
        if (bSet)
            m_strStructBits[p] = QLatin1Char('1');
    }
    return m_strStructBits;
}

// Always rebuilds, so the result follows the boxes as they are now rather than the last string
// passed to setStructString.
QString QOR_FormSetTaru2::getStructString()
{
    return buildStructString();
}

// Packs the current selection into the member buffer and copies kStructBytes bytes to pOut. pOut
// must have room for that many bytes. The length reported to the caller is kStructBytes, whatever
// stringToBytes stores in nLen.
void QOR_FormSetTaru2::getStructBytes(char* pOut, unsigned int* pLen)
{
    // Cleared first so that padding bits past the last field come out as zero rather than left
    // over from an earlier call.
    std::memset(m_StructBytes, 0, sizeof(m_StructBytes));
    int nLen = 0;
    // stringToBytes gets the buffer's capacity, so it is bounded by sizeof(m_StructBytes).
    stringToBytes(buildStructString(), m_StructBytes, &nLen, int(sizeof(m_StructBytes)));
    std::memcpy(pOut, m_StructBytes, kStructBytes);
    *pLen = kStructBytes;
}

// Sets the widgets from strBits in bit order. For example, bit 37 = '1' with bit 77 = '0' leaves
// RS485 1 unchecked, because bit 77 is applied last.
void QOR_FormSetTaru2::setStructString(QString strBits)
{
    const auto& rows = rowOfBit();
    // Bits below kFixedFieldRows are not taken from strBits. checkFixedFieldBoxes sets those boxes
    // itself, and the loop starts after them.
    checkFixedFieldBoxes(*m_ui, kBoxes);

    // Ascending bit order: a box of two bits is set again from its second bit, except the
    // coordinates, which are read from bit 9 only.
    for (int p = kFixedFieldRows; p < kBits; ++p)
    {
        // Bit 9 alone decides the Coord box. Bit 9 = '1' with bit 10 = '0' leaves it checked.
        if (p == 10)
            continue;
        // The whole tire range is decoded from the string in one step, rather than bit by bit.
        if (p == kTiresFirstBit)
        {
            // Two sensors are not offered: the list then stays as it is.
            const int nTires = tiresItemOf(strBits);
            // tiresItemOf returns a negative value when the bits match no list item. The current
            // index is then kept.
            if (nTires >= 0)
                m_ui->comboBox_Tires->setCurrentIndex(nTires);
            // Moves p to the last bit of the range, so the loop's ++p resumes at the first bit
            // after it.
            p += kTiresBitCount - 1;
            continue;
        }
        if (p == kPassagerFirstBit)
        {
            // The item from passagerItemOf is applied without a range check, unlike the tire list.
            m_ui->comboBox_Passager->setCurrentIndex(passagerItemOf(strBits));
            p += kPassagerBitCount - 1;
            continue;
        }
        (m_ui.get()->*rows[p]->box)->setChecked(isBitSet(strBits, p));
    }
}

// Tab titles are set by position, so kTabs must follow the order of the tabs in the form. Tab 2,
// for example, reads tr("emul_120") + "/" + tr("emul_121").
void QOR_FormSetTaru2::retranslate()
{
    for (int i = 0; i < int(std::size(kTabs)); ++i)
    {
        QString strTitle = tr(kTabs[i][0]);
        // A null second key leaves the title as the single translation.
        if (kTabs[i][1])
            strTitle = QStringLiteral("%1/%2").arg(strTitle, tr(kTabs[i][1]));
        m_ui->tabWidget->setTabText(i, strTitle);
    }
    // Labels are built from each row's key and format. "%1 A3", for example, puts the translated
    // key before "A3", and rows that share a key are told apart by that suffix.
    retranslateFieldRows(*m_ui, kBoxes, kGroups);

    // The lists are refilled in the current language. Their item order is what tiresBitSet,
    // passagerBitSet and the *ItemOf helpers read as an index.
    refillList(m_ui->comboBox_Passager, passagerItems<QOR_FormSetTaru2>());
    refillList(m_ui->comboBox_Tires, tiresItems<QOR_FormSetTaru2>());
}

// When leaveEscapeToHost does not take the key, it goes to QDialog's own handling, where Escape
// rejects the dialog.
void QOR_FormSetTaru2::keyPressEvent(QKeyEvent* event)
{
    if (!leaveEscapeToHost(this, event))
        QDialog::keyPressEvent(event);
}

// Shared by every field slot. It hands the running size, the box state and that field's byte count
// to changeBoxBytes.
void QOR_FormSetTaru2::changeSize(int nState, int nBytes)
{
    changeBoxBytes(m_nSizeStruct, nState, nBytes);
}

// Hands changeListBytes the running size, the tire list's byte record m_nTiresBytes, and the count
// tiresBytes gives for the newly chosen index.
void QOR_FormSetTaru2::slot_currentIndexChanged_Tires(int nIndex)
{
    changeListBytes(m_nSizeStruct, m_nTiresBytes, tiresBytes(nIndex, m_nTiresBytes));
}

// Same scheme as the tire list, using the Passager list's own byte record.
void QOR_FormSetTaru2::slot_currentIndexChanged_Passager(int nIndex)
{
    changeListBytes(m_nSizeStruct, m_nPassagerBytes, passagerBytes(nIndex, m_nPassagerBytes));
}

// Each field slot differs only in the byte count it passes to changeSize. Which box reaches which
// slot is decided by kBoxes, not by the order of these definitions. NumPage counts 4 bytes.
void QOR_FormSetTaru2::slot_stateChanged_NumPage(int nState)
{
    changeSize(nState, 4);
}
// Code counts 2 bytes.
void QOR_FormSetTaru2::slot_stateChanged_Code(int nState)
{
    changeSize(nState, 2);
}
void QOR_FormSetTaru2::slot_stateChanged_Time(int nState)
{
    changeSize(nState, 4);
}
void QOR_FormSetTaru2::slot_stateChanged_State(int nState)
{
    changeSize(nState, 1);
}
// Module and Module_2 share the label key emul_058 and count one byte each.
void QOR_FormSetTaru2::slot_stateChanged_Module(int nState)
{
    changeSize(nState, 1);
}
void QOR_FormSetTaru2::slot_stateChanged_Module_2(int nState)
{
    changeSize(nState, 1);
}
void QOR_FormSetTaru2::slot_stateChanged_GSM(int nState)
{
    changeSize(nState, 1);
}
// The two outputs and the two inputs that follow count one byte each.
void QOR_FormSetTaru2::slot_stateChanged_StateOut(int nState)
{
    changeSize(nState, 1);
}
void QOR_FormSetTaru2::slot_stateChanged_StateOut_2(int nState)
{
    changeSize(nState, 1);
}
void QOR_FormSetTaru2::slot_stateChanged_StateIn(int nState)
{
    changeSize(nState, 1);
}
void QOR_FormSetTaru2::slot_stateChanged_StateIn_2(int nState)
{
    changeSize(nState, 1);
}
// Power and Reserv count 2 bytes each.
void QOR_FormSetTaru2::slot_stateChanged_Power(int nState)
{
    changeSize(nState, 2);
}
void QOR_FormSetTaru2::slot_stateChanged_Reserv(int nState)
{
    changeSize(nState, 2);
}
// Each impulse counter counts 4 bytes.
void QOR_FormSetTaru2::slot_stateChanged_Imp1(int nState)
{
    changeSize(nState, 4);
}
void QOR_FormSetTaru2::slot_stateChanged_Imp2(int nState)
{
    changeSize(nState, 4);
}
// The eight analog inputs count 2 bytes each, 16 bytes if all are ticked.
void QOR_FormSetTaru2::slot_stateChanged_Ain_1(int nState)
{
    changeSize(nState, 2);
}
void QOR_FormSetTaru2::slot_stateChanged_Ain_2(int nState)
{
    changeSize(nState, 2);
}
void QOR_FormSetTaru2::slot_stateChanged_Ain_3(int nState)
{
    changeSize(nState, 2);
}
void QOR_FormSetTaru2::slot_stateChanged_Ain_4(int nState)
{
    changeSize(nState, 2);
}
void QOR_FormSetTaru2::slot_stateChanged_Ain_5(int nState)
{
    changeSize(nState, 2);
}
void QOR_FormSetTaru2::slot_stateChanged_Ain_6(int nState)
{
    changeSize(nState, 2);
}
void QOR_FormSetTaru2::slot_stateChanged_Ain_7(int nState)
{
    changeSize(nState, 2);
}
void QOR_FormSetTaru2::slot_stateChanged_Ain_8(int nState)
{
    changeSize(nState, 2);
}
// Each frequency input counts 2 bytes.
void QOR_FormSetTaru2::slot_stateChanged_Frequency1(int nState)
{
    changeSize(nState, 2);
}
void QOR_FormSetTaru2::slot_stateChanged_Frequency2(int nState)
{
    changeSize(nState, 2);
}
// Motochas counts 4 bytes.
void QOR_FormSetTaru2::slot_stateChanged_Motochas(int nState)
{
    changeSize(nState, 4);
}
// Each of the eight temperature boxes counts one byte.
void QOR_FormSetTaru2::slot_stateChanged_Temp_1(int nState)
{
    changeSize(nState, 1);
}
void QOR_FormSetTaru2::slot_stateChanged_Temp_2(int nState)
{
    changeSize(nState, 1);
}
void QOR_FormSetTaru2::slot_stateChanged_Temp_3(int nState)
{
    changeSize(nState, 1);
}
void QOR_FormSetTaru2::slot_stateChanged_Temp_4(int nState)
{
    changeSize(nState, 1);
}
void QOR_FormSetTaru2::slot_stateChanged_Temp_5(int nState)
{
    changeSize(nState, 1);
}
void QOR_FormSetTaru2::slot_stateChanged_Temp_6(int nState)
{
    changeSize(nState, 1);
}
void QOR_FormSetTaru2::slot_stateChanged_Temp_7(int nState)
{
    changeSize(nState, 1);
}
void QOR_FormSetTaru2::slot_stateChanged_Temp_8(int nState)
{
    changeSize(nState, 1);
}
// StateNGauge counts one byte.
void QOR_FormSetTaru2::slot_stateChanged_StateNGauge(int nState)
{
    changeSize(nState, 1);
}
// LastTime counts 4 bytes.
void QOR_FormSetTaru2::slot_stateChanged_LastTime(int nState)
{
    changeSize(nState, 4);
}
// One box stands for bits 9 and 10, but its 8 bytes are counted once, by this single slot.
void QOR_FormSetTaru2::slot_stateChanged_Coord(int nState)
{
    changeSize(nState, 8);
}
// Altitude and Speed count 4 bytes each, and Course 2.
void QOR_FormSetTaru2::slot_stateChanged_Altitude(int nState)
{
    changeSize(nState, 4);
}
void QOR_FormSetTaru2::slot_stateChanged_Speed(int nState)
{
    changeSize(nState, 4);
}
void QOR_FormSetTaru2::slot_stateChanged_Course(int nState)
{
    changeSize(nState, 2);
}
// Run and Way count 4 bytes each.
void QOR_FormSetTaru2::slot_stateChanged_Run(int nState)
{
    changeSize(nState, 4);
}
void QOR_FormSetTaru2::slot_stateChanged_Way(int nState)
{
    changeSize(nState, 4);
}
// The two seconds counters count 2 bytes each.
void QOR_FormSetTaru2::slot_stateChanged_AllSeconds(int nState)
{
    changeSize(nState, 2);
}
void QOR_FormSetTaru2::slot_stateChanged_SecondsLast(int nState)
{
    changeSize(nState, 2);
}
// MNaviInfo counts 8 bytes.
void QOR_FormSetTaru2::slot_stateChanged_MNaviInfo(int nState)
{
    changeSize(nState, 8);
}
void QOR_FormSetTaru2::slot_stateChanged_MNaviError(int nState)
{
    changeSize(nState, 2);
}
void QOR_FormSetTaru2::slot_stateChanged_MNaviState(int nState)
{
    changeSize(nState, 1);
}
// MNaviCoord counts 16 bytes, the second largest count in this file.
void QOR_FormSetTaru2::slot_stateChanged_MNaviCoord(int nState)
{
    changeSize(nState, 16);
}
void QOR_FormSetTaru2::slot_stateChanged_MNaviAlt(int nState)
{
    changeSize(nState, 4);
}
void QOR_FormSetTaru2::slot_stateChanged_MNaviCourse(int nState)
{
    changeSize(nState, 2);
}
void QOR_FormSetTaru2::slot_stateChanged_MNaviSpeed(int nState)
{
    changeSize(nState, 4);
}
// LBS counts 37 bytes, the largest single count on this page.
void QOR_FormSetTaru2::slot_stateChanged_LBS(int nState)
{
    changeSize(nState, 37);
}
// RS232 counts 2 bytes, against 3 for each RS485 level.
void QOR_FormSetTaru2::slot_stateChanged_LevelRS232(int nState)
{
    changeSize(nState, 2);
}
// Each RS485 level counts 3 bytes, so all sixteen ticked add 48. Boxes 1–6 each stand for two bits
// but are still counted once.
void QOR_FormSetTaru2::slot_stateChanged_LevelRS485_1(int nState)
{
    changeSize(nState, 3);
}
void QOR_FormSetTaru2::slot_stateChanged_LevelRS485_2(int nState)
{
    changeSize(nState, 3);
}
void QOR_FormSetTaru2::slot_stateChanged_LevelRS485_3(int nState)
{
    changeSize(nState, 3);
}
void QOR_FormSetTaru2::slot_stateChanged_LevelRS485_4(int nState)
{
    changeSize(nState, 3);
}
void QOR_FormSetTaru2::slot_stateChanged_LevelRS485_5(int nState)
{
    changeSize(nState, 3);
}
void QOR_FormSetTaru2::slot_stateChanged_LevelRS485_6(int nState)
{
    changeSize(nState, 3);
}
// RS485 7–16 each have a single bit, 83–92.
void QOR_FormSetTaru2::slot_stateChanged_LevelRS485_7(int nState)
{
    changeSize(nState, 3);
}
void QOR_FormSetTaru2::slot_stateChanged_LevelRS485_8(int nState)
{
    changeSize(nState, 3);
}
void QOR_FormSetTaru2::slot_stateChanged_LevelRS485_9(int nState)
{
    changeSize(nState, 3);
}
void QOR_FormSetTaru2::slot_stateChanged_LevelRS485_10(int nState)
{
    changeSize(nState, 3);
}
void QOR_FormSetTaru2::slot_stateChanged_LevelRS485_11(int nState)
{
    changeSize(nState, 3);
}
void QOR_FormSetTaru2::slot_stateChanged_LevelRS485_12(int nState)
{
    changeSize(nState, 3);
}
void QOR_FormSetTaru2::slot_stateChanged_LevelRS485_13(int nState)
{
    changeSize(nState, 3);
}
void QOR_FormSetTaru2::slot_stateChanged_LevelRS485_14(int nState)
{
    changeSize(nState, 3);
}
void QOR_FormSetTaru2::slot_stateChanged_LevelRS485_15(int nState)
{
    changeSize(nState, 3);
}
void QOR_FormSetTaru2::slot_stateChanged_LevelRS485_16(int nState)
{
    changeSize(nState, 3);
}
// FuelLevel counts 2 bytes and FuelConsumption 4.
void QOR_FormSetTaru2::slot_stateChanged_CAN_FuelLevel(int nState)
{
    changeSize(nState, 2);
}
void QOR_FormSetTaru2::slot_stateChanged_CAN_FuelConsumption(int nState)
{
    changeSize(nState, 4);
}
void QOR_FormSetTaru2::slot_stateChanged_CAN_FullRun(int nState)
{
    changeSize(nState, 4);
}
// Each of the five axle loads counts 2 bytes.
void QOR_FormSetTaru2::slot_stateChanged_CAN_AxleLoad_1(int nState)
{
    changeSize(nState, 2);
}
void QOR_FormSetTaru2::slot_stateChanged_CAN_AxleLoad_2(int nState)
{
    changeSize(nState, 2);
}
void QOR_FormSetTaru2::slot_stateChanged_CAN_AxleLoad_3(int nState)
{
    changeSize(nState, 2);
}
void QOR_FormSetTaru2::slot_stateChanged_CAN_AxleLoad_4(int nState)
{
    changeSize(nState, 2);
}
void QOR_FormSetTaru2::slot_stateChanged_CAN_AxleLoad_5(int nState)
{
    changeSize(nState, 2);
}
// CAN speed counts one byte, against 4 for the Speed field above.
void QOR_FormSetTaru2::slot_stateChanged_CAN_Speed(int nState)
{
    changeSize(nState, 1);
}
void QOR_FormSetTaru2::slot_stateChanged_CAN_Temp(int nState)
{
    changeSize(nState, 1);
}
void QOR_FormSetTaru2::slot_stateChanged_CAN_EngineTurns(int nState)
{
    changeSize(nState, 2);
}
// The pedal and engine-load readings count one byte each.
void QOR_FormSetTaru2::slot_stateChanged_CAN_PedalAccel(int nState)
{
    changeSize(nState, 1);
}
void QOR_FormSetTaru2::slot_stateChanged_CAN_PedalStop(int nState)
{
    changeSize(nState, 1);
}
void QOR_FormSetTaru2::slot_stateChanged_CAN_EngineLoad(int nState)
{
    changeSize(nState, 1);
}
// EngineTime counts 4 bytes, and TimeTO and DisLevel 2 each.
void QOR_FormSetTaru2::slot_stateChanged_CAN_EngineTime(int nState)
{
    changeSize(nState, 4);
}
void QOR_FormSetTaru2::slot_stateChanged_CAN_TimeTO(int nState)
{
    changeSize(nState, 2);
}
void QOR_FormSetTaru2::slot_stateChanged_CAN_DisLevel(int nState)
{
    changeSize(nState, 2);
}
// The tachograph fields count 1, 1, 2, 1, 4 and 4 bytes, 13 in all.
void QOR_FormSetTaru2::slot_stateChanged_TahoState(int nState)
{
    changeSize(nState, 1);
}
void QOR_FormSetTaru2::slot_stateChanged_TahoMode(int nState)
{
    changeSize(nState, 1);
}
void QOR_FormSetTaru2::slot_stateChanged_TahoFlags(int nState)
{
    changeSize(nState, 2);
}
void QOR_FormSetTaru2::slot_stateChanged_TahoSpeed(int nState)
{
    changeSize(nState, 1);
}
void QOR_FormSetTaru2::slot_stateChanged_TahoOdometer(int nState)
{
    changeSize(nState, 4);
}
void QOR_FormSetTaru2::slot_stateChanged_TahoTime(int nState)
{
    changeSize(nState, 4);
}
// AccelLinear and AccelAngular count 6 bytes each, and Delta and Module 2 each.
void QOR_FormSetTaru2::slot_stateChanged_AccelDelta(int nState)
{
    changeSize(nState, 2);
}
void QOR_FormSetTaru2::slot_stateChanged_AccelLinear(int nState)
{
    changeSize(nState, 6);
}
void QOR_FormSetTaru2::slot_stateChanged_AccelModule(int nState)
{
    changeSize(nState, 2);
}
void QOR_FormSetTaru2::slot_stateChanged_AccelAngular(int nState)
{
    changeSize(nState, 6);
}
// DispCur counts one byte and DispLastIndex 4.
void QOR_FormSetTaru2::slot_stateChanged_DispCur(int nState)
{
    changeSize(nState, 1);
}
void QOR_FormSetTaru2::slot_stateChanged_DispLastIndex(int nState)
{
    changeSize(nState, 4);
}
// The four Ainf fields count 1 + 2 + 2 + 2 = 7 bytes.
void QOR_FormSetTaru2::slot_stateChanged_AinfState(int nState)
{
    changeSize(nState, 1);
}
void QOR_FormSetTaru2::slot_stateChanged_AinfGeozoneID(int nState)
{
    changeSize(nState, 2);
}
void QOR_FormSetTaru2::slot_stateChanged_AinfStopID(int nState)
{
    changeSize(nState, 2);
}
void QOR_FormSetTaru2::slot_stateChanged_AinfRouteID(int nState)
{
    changeSize(nState, 2);
}
// CameraState is the last row in kBoxes, at bit 121, the highest bit any box claims. It counts one
// byte.
void QOR_FormSetTaru2::slot_stateChanged_CameraState(int nState)
{
    changeSize(nState, 1);
}
