/*
 * Builds a Qt editor for one TARU 3 telemetry record and turns its widgets into record packets
 * through a TmiRecord_Taru3 object that the form owns. At construction, three name tables are
 * resolved once into widget lists: switches that tie a check box or radio to the widgets it
 * governs, mask targets that tie each field bit to the widget it enables, and captions that are
 * rewritten on every language change. The getters and senders first call fillTMI and then
 * serialise or send the record. setStructBytes keeps a private copy of the field mask next to the
 * record's copy and re-enables widgets from it. retranslate depends on the caption list that
 * initForm builds, so the constructor runs initForm first.
 */
#include "qor_formtmitaru3.h"

#include "ui_qor_formtmitaru3.h"

#include "editorvalues.h"
#include "fieldmask.h"
#include "fitwidths.h"
#include "qor_taru_emulator.h"
#include "tmirecord_taru3.h"
#include "wheelfocusfilter.h"

#include <QMetaMethod>
#include <QRegExpValidator>

#include <cstring>
#include <iterator>

using namespace EditorValues;

namespace
{

// The working buffer of an extended record's dynamic part; the editor writes at most 28 bytes.
constexpr int kDynamicBufferSize = 512;
// Compilation fails if the editor's largest dynamic part ever outgrows the stack buffer that
// serialiseExt hands to buildDynamicPart.
static_assert(kDynamicBufferSize >= kTmiExtEditorDynamicMax, "the working buffer holds both items");

// The mask a new TARU 3 record object starts with: field bits 0, 1 and 7 to 13.
const char kRecordDefaultMask[kMaskBytesTaru3] = {char(0xC1), char(0xFC)};

// A level by volume is sent as ten times its value below the percent flag (bit 15): 3276 is the
// largest level whose tenfold (32760) the field carries exactly.
constexpr int kLevelByVolumeMax = 3276;
// The level box's maximum while its percent radio is selected; switching from by-volume lowers the
// maximum, and the spin box clamps any larger value down to 100.
constexpr int kLevelPercentMax = 100;
// Shown as a spin box suffix both by the percent presence rule and by a CAN level in percent; the
// leading spaces part it from the number.
const char* const kPercentSuffix = "  %";

// How a value widget shows a present value (0) and its no-data marker: the range bound moved
// first, so the marker is never clamped by the bound of the other state.
struct PresenceRule
{
    // Which end of the widget's range changes with presence; NoBound leaves the range the form
    // gave the widget untouched.
    enum Bound
    {
        NoBound,
        Minimum,
        Maximum
    };
    // Minimum rules lower the minimum when the value is absent, Maximum rules raise the maximum,
    // so the marker sits just outside the present range.
    Bound eBound;
    // The range bound while the value is present; the value itself is then reset to 0.
    double dPresentBound;
    // The range bound while the value is absent; it must reach dMarker, or setValue would clamp
    // the marker.
    double dAbsentBound;
    // The value shown while the value is absent; with NoBound it is shown only if the widget's own
    // range admits it, because setValue clamps.
    double dMarker;
    // When set, the present state shows kPercentSuffix and the absent state shows no suffix, so a
    // marker such as 255 never reads as a percentage.
    bool bPercentSuffix;
};

// Worked case: unchecking GSM first raises the maximum from 31 to 99 and then sets 99; checking it
// lowers the maximum to 31 and then sets 0, so the old 99 never survives.
constexpr PresenceRule kGsmRule{PresenceRule::Maximum, 31, 99, 99, false};
// Shared by the eight sensor temperatures and the thirty tyre temperatures: present values may not
// go below -55, absent ones show -128 at a lowered minimum.
constexpr PresenceRule kSensorTempRule{PresenceRule::Minimum, -55, -128, -128, false};
// Used for the two double-valued CAN totals; the range is never changed, so -1.0 shows only when
// the form's range already reaches below zero.
constexpr PresenceRule kFloatTotalRule{PresenceRule::NoBound, 0, 0, -1.0, false};
// Absent CAN speed shows 255 inside the box's own range; nothing is moved.
constexpr PresenceRule kByteRule{PresenceRule::NoBound, 0, 0, 255, false};
// Absent 16-bit values (axle loads, engine turns, service time) show 65535 without a range change.
constexpr PresenceRule kWordRule{PresenceRule::NoBound, 0, 0, 65535, false};
// The CAN temperature keeps its form range; absent shows -128.
constexpr PresenceRule kCanTempRule{PresenceRule::NoBound, 0, 0, -128, false};
// Pedal and engine load percentages: present caps at 100 with the percent suffix, absent raises
// the cap to 255, shows 255 and drops the suffix.
constexpr PresenceRule kPercentRule{PresenceRule::Maximum, 100, 255, 255, true};
// The acceleration delta keeps 655.35 for absence and caps a present value one step below it at
// 655.34.
constexpr PresenceRule kAccelDeltaRule{PresenceRule::Maximum, 655.34, 655.35, 655.35, false};
// The linear and angular accelerations: present values stay at or above -24.0; absent ones show
// -32768.0 after the minimum is lowered to it.
constexpr PresenceRule kAccelRule{PresenceRule::Minimum, -24.0, -32768.0, -32768.0, false};
// The module's field is unsigned: a present module never goes below 0.
constexpr PresenceRule kAccelModuleRule{PresenceRule::Minimum, 0.0, -32768.0, -32768.0, false};
// A present passenger count tops out at 254, so 255 is left as the absent marker.
constexpr PresenceRule kPassengerRule{PresenceRule::Maximum, 254, 255, 255, false};
// A present index starts at 0; absent lowers the minimum to -1 and shows -1.
constexpr PresenceRule kDispLastIndexRule{PresenceRule::Minimum, 0, -1, -1, false};

// Picks both the branch that applySwitch takes and the signal that initForm connects: LevelUnit
// switches listen to toggled(bool), all other kinds to stateChanged(int).
enum class SwitchKind
{
    Value,    // one value widget with its presence rule
    Tyre,     // a tyre's frame with its number, pressure and temperature
    Edit,     // a line edit of the extended record, only enabled and disabled
    LevelUnit // a CAN level by volume (radio checked) or in percent
};

// One row per slot, in the slots' order; "%1" in the names stands for 1 to nCount.
struct SwitchSpec
{
    // The slot's name without its argument list; it must name a slot of the form, because initForm
    // finds it by name and applySwitch(const char*) matches it against the same text.
    const char* pSlot;
    // The check box or radio whose state drives the switch; a name that does not resolve to a
    // button leaves the switch unconnected.
    const char* pSender;
    // The value widget, or the frame of a tyre, or the line edit; for LevelUnit it must be a
    // QSpinBox or nothing changes.
    const char* pWidget;
    SwitchKind eKind;
    // Null only for Edit and LevelUnit rows; Value and Tyre branches dereference it.
    const PresenceRule* pRule;
    // Zero means a single switch whose names are used unchanged; otherwise the row becomes nCount
    // switches, with "%1" replaced by 1 to nCount.
    int nCount;
};

// Expanded in resolveWidgets: the Temp row gives slot_stateChanged_Temp_1 to
// slot_stateChanged_Temp_8, each with its own box and spin box, and the tyre row gives thirty
// switches; the first column must match the slots defined below, one by one.
const SwitchSpec kSwitchSpecs[] = {
    {"slot_stateChanged_GSM", "checkBox_GSM", "spinBox_LevelGSM", SwitchKind::Value, &kGsmRule, 0},
    {"slot_stateChanged_Temp_%1", "checkBox_Temp_%1", "spinBox_Temp_%1", SwitchKind::Value, &kSensorTempRule,
     8},
    {"slot_toggled_CAN_FuelLevel", "radioButton_CAN_FuelLevel_Level", "spinBox_CAN_FuelLevel",
     SwitchKind::LevelUnit, nullptr, 0},
    {"slot_toggled_CAN_LevelFiltr", "radioButton_CAN_LevelFiltr_Level", "spinBox_CAN_LevelFiltr",
     SwitchKind::LevelUnit, nullptr, 0},
    {"slot_stateChanged_FuelConsumption", "checkBox_CAN_FuelConsumption", "doubleSpinBox_CAN_FuelConsumption",
     SwitchKind::Value, &kFloatTotalRule, 0},
    {"slot_stateChanged_FullRun", "checkBox_CAN_FullRun", "doubleSpinBox_CAN_FullRun", SwitchKind::Value,
     &kFloatTotalRule, 0},
    {"slot_stateChanged_Speed", "checkBox_CAN_Speed", "spinBox_CAN_Speed", SwitchKind::Value, &kByteRule, 0},
    {"slot_stateChanged_AxleLoad_%1", "checkBox_CAN_AxleLoad_%1", "spinBox_CAN_AxleLoad_%1",
     SwitchKind::Value, &kWordRule, 5},
    {"slot_stateChanged_Temp", "checkBox_CAN_Temp", "spinBox_CAN_Temp", SwitchKind::Value, &kCanTempRule, 0},
    {"slot_stateChanged_EngineTurns", "checkBox_CAN_EngineTurns", "spinBox_CAN_EngineTurns",
     SwitchKind::Value, &kWordRule, 0},
    {"slot_stateChanged_PedalAccel", "checkBox_CAN_PedalAccel", "spinBox_CAN_PedalAccel", SwitchKind::Value,
     &kPercentRule, 0},
    {"slot_stateChanged_PedalStop", "checkBox_CAN_PedalStop", "spinBox_CAN_PedalStop", SwitchKind::Value,
     &kPercentRule, 0},
    {"slot_stateChanged_EngineLoad", "checkBox_CAN_EngineLoad", "spinBox_CAN_EngineLoad", SwitchKind::Value,
     &kPercentRule, 0},
    {"slot_stateChanged_TimeTO", "checkBox_CAN_TimeTO", "spinBox_CAN_TimeTO", SwitchKind::Value, &kWordRule,
     0},
    {"slot_stateChanged_AccelDelta", "checkBox_AccelDelta", "doubleSpinBoxl_AccelDelta", SwitchKind::Value,
     &kAccelDeltaRule, 0},
    {"slot_stateChanged_AccelLinearX", "checkBox_AccelLinearX", "doubleSpinBox_AccelLinearX",
     SwitchKind::Value, &kAccelRule, 0},
    {"slot_stateChanged_AccelLinearY", "checkBox_AccelLinearY", "doubleSpinBox_AccelLinearY",
     SwitchKind::Value, &kAccelRule, 0},
    {"slot_stateChanged_AccelLinearZ", "checkBox_AccelLinearZ", "doubleSpinBox_AccelLinearZ",
     SwitchKind::Value, &kAccelRule, 0},
    {"slot_stateChanged_AccelModule", "checkBox_AccelModule", "doubleSpinBox_AccelModule", SwitchKind::Value,
     &kAccelModuleRule, 0},
    {"slot_stateChanged_AccelAngularPlus", "checkBox_AccelAngularPlus", "doubleSpinBox_AccelAngularPlus",
     SwitchKind::Value, &kAccelRule, 0},
    {"slot_stateChanged_AccelAngularMinus", "checkBox_AccelAngularMinus", "doubleSpinBox_AccelAngularMinus",
     SwitchKind::Value, &kAccelRule, 0},
    {"slot_stateChanged_TiresSensor_Num_%1", "checkBox_TiresSensor_Num_%1", "frame_Tires_%1",
     SwitchKind::Tyre, &kSensorTempRule, 30},
    {"slot_stateChanged_Passager_%1", "checkBox_Passager_%1", "spinBox_Passager_%1", SwitchKind::Value,
     &kPassengerRule, 16},
    {"slot_stateChanged_DispLastIndex", "checkBox_DispLastIndex", "spinBox_DispLastIndex", SwitchKind::Value,
     &kDispLastIndexRule, 0},
    {"slot_stateChanged_TM", "checkBox_TM", "lineEdit_TM", SwitchKind::Edit, nullptr, 0},
    {"slot_stateChanged_CardDriver", "checkBox_CardDriver", "lineEdit_CardDriver", SwitchKind::Edit, nullptr,
     0},
};

// The widgets of a tyre inside its frame: number, pressure, temperature.
const char* const kTyreBoxes[] = {"spinBoxTires_Num_%1", "doubleSpinBox_Tires_Pres_%1",
                                  "spinBox_Tires_Temp_%1"};

// The widget (or container) of each field bit, in bit order; a row with a count stands for the
// names numbered nFirst to nFirst + nCount - 1 ("%1"), one bit each.
struct MaskSpec
{
    // The object name of the widget, with "%1" when the row stands for a numbered series.
    const char* pName;
    // Zero keeps the name unchanged; any other value is the number of the row's first widget.
    int nFirst;
    // The number of consecutive bits the row uses; every row uses at least one.
    int nCount;
};

// A row's bit is the running total of the counts before it: spinBox_StateU_Ain_%1 holds bits 20 to
// 27, and groupBox_ExParam lands on bit 69 as its note says. Adding or removing a row shifts every
// later bit, and the assertion in resolveWidgets checks the total against kCountBitsTaru3.
// spinBox_StateIn_Imp_%1 appears twice, for inputs 1 and 2 and then 3 to 8, at different bits.
const MaskSpec kMaskSpecs[] = {
    {"spinBox_NumPage", 0, 1},
    {"comboBox_Code", 0, 1},
    {"label_Time", 0, 1},
    {"groupBox_State", 0, 1},
    {"groupBox_Module1", 0, 1},
    {"groupBox_Module2", 0, 1},
    {"checkBox_GSM", 0, 1}, // the level follows its check box
    {"groupBox_StateNGauge", 0, 1},
    {"label_LastTime", 0, 1},
    {"doubleSpinBox_Lat", 0, 1},
    {"doubleSpinBox_Lon", 0, 1},
    {"doubleSpinBox_Alt", 0, 1},
    {"doubleSpinBox_Speed", 0, 1},
    {"spinBox_Course", 0, 1},
    {"doubleSpinBox_Run", 0, 1},
    {"doubleSpinBox_Way", 0, 1},
    {"spinBox_AllSeconds", 0, 1},
    {"spinBox_SecondsLast", 0, 1},
    {"spinBox_Power", 0, 1},
    {"spinBox_Reserv", 0, 1},
    {"spinBox_StateU_Ain_%1", 1, 8},
    {"groupBox_StateIn1", 0, 1},
    {"groupBox_StateIn2", 0, 1},
    {"groupBox_StateOut1", 0, 1},
    {"groupBox_StateOut2", 0, 1},
    {"spinBox_StateIn_Imp_%1", 1, 2},
    {"spinBox_Frequency_%1", 1, 2},
    {"spinBox_Motochas", 0, 1},
    {"spinBox_RS485_Level_%1", 1, 6},
    {"spinBox_RS232_Level", 0, 1},
    {"frame_Temp_%1", 1, 8},
    {"groupBox_CAN_FuelLevel", 0, 1},
    {"frame_CAN_FuelConsumption", 0, 1},
    {"frame_CAN_EngineTurns", 0, 1},
    {"frame_CAN_Temp", 0, 1},
    {"frame_CAN_FullRun", 0, 1},
    {"frame_CAN_AxleLoad_%1", 1, 5},
    {"frame_CAN_PedalAccel", 0, 1},
    {"frame_CAN_PedalStop", 0, 1},
    {"frame_CAN_EngineLoad", 0, 1},
    {"groupBox_CAN_LevelFiltr", 0, 1},
    {"spinBox_CAN_EngineTime", 0, 1},
    {"frame_CAN_TimeTO", 0, 1},
    {"frame_CAN_Speed", 0, 1},
    {"groupBox_ExParam", 0, 1}, // 69
    {"frame_DOP", 0, 1},
    {"frame_NaviState", 0, 1},
    {"frame_NaviLatLon", 0, 1},
    {"doubleSpinBox_NaviAlt", 0, 1},
    {"spinBox_NaviCourse", 0, 1},
    {"doubleSpinBox_NaviSpeed", 0, 1},
    {"groupBox_LBS", 0, 1},
    {"spinBox_RS485_Temp_%1", 1, 6},
    {"frame_RS485_%1", 7, 10},
    {"frame_Tires_1_2", 0, 1},
    {"frame_Tires_3_6", 0, 1},
    {"frame_Tires_7_14", 0, 1},
    {"frame_Tires_15_30", 0, 1},
    {"frame_TahoState", 0, 1}, // 97
    {"comboBox_TahoMode", 0, 1},
    {"frame_TahoFlags", 0, 1},
    {"spinBox_TahoSpeed", 0, 1},
    {"doubleSpinBox_TahoOdometr", 0, 1},
    {"label_TahoTime_Value", 0, 1},
    {"comboBox_DispCur", 0, 1},
    {"frame_DispLastIndex", 0, 1},
    {"frame_AccelDelta", 0, 1}, // 105
    {"frame_AccelLinear", 0, 1},
    {"frame_AccelModule", 0, 1},
    {"frame_AccelAngular", 0, 1},
    {"frame_Passager_1_2", 0, 1},
    {"frame_Passager_3_4", 0, 1},
    {"frame_Passager_5_6", 0, 1},
    {"frame_Passager_7_8", 0, 1},
    {"frame_Passager_9_10", 0, 1},
    {"frame_Passager_11_12", 0, 1},
    {"frame_Passager_13_14", 0, 1},
    {"frame_Passager_15_16", 0, 1},
    {"frame_AinfState", 0, 1}, // 117
    {"spinBox_AinfGeozoneID", 0, 1},
    {"spinBox_AinfStopID", 0, 1},
    {"spinBox_AinfRouteID", 0, 1},
    {"groupBox_Camera", 0, 1},
    {"groupBox_State_2", 0, 1}, // 122
    {"groupBox_Module3", 0, 1},
    {"groupBox_StateCnct", 0, 1},
    {"groupBox_StateIn3", 0, 1},
    {"spinBox_StateIn_Imp_%1", 3, 6},
    {"spinBox_Frequency_%1", 3, 6},
    {"groupBox_VAccelState", 0, 1}, // 138
    {"frame_VAccelVertical", 0, 1},
    {"frame_VAccelLine", 0, 1},
    {"groupBox_VAccelAxels", 0, 1},
    {"frame_EcoDrivingAccelMax", 0, 1},
    {"frame_EcoDrivingSpeedMax", 0, 1},
    {"groupBox_EcoDrivingSpeedState", 0, 1},
    {"frame_EcoDrivingAccels", 0, 1},
    {"spinBox_RS485_Freq_%1", 1, 16}, // 146
    {"doubleSpinBox_HP_Temp_%1", 1, 4},
    {"doubleSpinBox_HP_Humidity_%1", 1, 4},
    {"frame_FfsState", 0, 1}, // 170
    {"frame_FfsError", 0, 1},
    {"frame_FfsFuel", 0, 1},
    {"frame_FfsFuelTrip", 0, 1},
    {"frame_FfsSpeed", 0, 1},
    {"frame_FfsSubmisVolume", 0, 1},
    {"frame_FfsSubmisSpeed", 0, 1},
    {"frame_FfsSubmisTemp", 0, 1},
    {"frame_FfsReversVolume", 0, 1},
    {"frame_FfsReversSpeed", 0, 1},
    {"frame_FfsReversTemp", 0, 1},
    {"groupBox_RefrState", 0, 1}, // 181
    {"doubleSpinBox_RefrTemp_%1", 1, 3},
    {"doubleSpinBox_RefrSetTemp_%1", 1, 3},
    {"frame_RefrTempAir", 0, 1},
    {"frame_RefrTempWater", 0, 1},
    {"frame_RefrTension", 0, 1},
    {"frame_RefrIntensity", 0, 1},
    {"frame_RefrPowerEngine", 0, 1},
    {"frame_RefrPowerNetwork", 0, 1},
    {"frame_RefrError_Count_1", 0, 1},
    {"frame_RefrError_2_3", 0, 1},
    {"frame_RefrErrorCode_4_6", 0, 1},
    {"groupBox_RefrEngine", 0, 1},
    {"frame_RefrCompressor", 0, 1},
    {"groupBox_GeoZone", 0, 1}, // 199
    {"groupBox_CAN3State", 0, 1},
    {"groupBox_CAN3Event", 0, 1},
    {"groupBox_CAN3Crash", 0, 1},
    {"groupBox_CAN3Failure", 0, 1},
    {"frame_MotochasLoadOn", 0, 1},
    {"frame_MotochasLoadOff", 0, 1},
    {"frame_User_1Byte_%1", 1, 16}, // 206
    {"frame_User_2Byte_%1", 1, 15},
    {"frame_User_4Byte_%1", 1, 15},
    {"frame_User_8Byte_%1", 1, 3},
};

// Run-time texts. A caption is the pattern with "%1" replaced by the key's translation (a fixed
// text when there is no key); a row with a range stands for the widgets numbered nFrom to nTo
// ("%1" in the name), "%2" in the pattern being the widget's number less nNumberBase.
struct CaptionSpec
{
    // A widget name, or a name pattern with "%1" for numbered rows.
    const char* pName;
    // A translation key passed to tr; null means the pattern is shown as a fixed text.
    const char* pKey;
    const char* pPattern;
    // Zero makes the row a single caption; otherwise the first number of the range.
    int nFrom = 0;
    int nTo = 0;
    // Subtracted from each widget number to give the shown number: label_19 to label_26 with base
    // 18 show 1 to 8.
    int nNumberBase = 0;
};

// Rows are grouped by tab, and a name may appear in several rows with different ranges:
// label_User_4Byte_%1 is listed twice so that one-digit numbers (1 to 9) get one more space before
// "0x" than two-digit ones (10 to 15), which keeps the hex prefix aligned.
const CaptionSpec kCaptionSpecs[] = {
    // tab_Main
    {"groupBox_2", "emul_223", "%1"},
    {"label_NumPage", "emul_224", "%1"},
    {"label_Code", "emul_055", "%1"},
    {"label_3", "emul_056", "%1"},
    {"label_Time", "emul_072", "%1"},
    {"groupBox", "emul_053", "%1"},
    {"groupBox_State", "emul_057", "%1"},
    {"checkBox_State_Test", "emul_225", "%1"},
    {"checkBox_State_AlarmMsg", "emul_226", "%1"},
    {"checkBox_State_Alarm", "emul_227", "%1"},
    {"checkBox_State_Evacuation", "emul_228", "%1"},
    {"checkBox_State_EnergySaving", "emul_229", "%1"},
    {"checkBox_State_AccelCalibr", "emul_230", "%1"},
    {"checkBox_State2_OpenBox", "emul_231", "%1"},
    {"checkBox_Module1_GSM", "emul_232", "%1"},
    {"checkBox_Module1_USB", "emul_233", "%1"},
    {"checkBox_Module1_ExNavi", "emul_234", "%1"},
    {"checkBox_Module1_Synchro", "emul_235", "%1"},
    {"label_4", "emul_236", "%1"},
    {"checkBox_Module1_Reg", "emul_237", "%1"},
    {"label_63", "emul_238", "%1"},
    {"checkBox_Module1_Engine", "emul_239", "%1"},
    {"checkBox_Module2_Jamming_GNSS", "emul_243", "%1"},
    {"checkBox_Module2_Fixed", "emul_244", "%1"},
    {"checkBox_Module2_Accel", "emul_245", "%1"},
    {"checkBox_Module2_Bluetooth", "emul_246", "%1"},
    {"checkBox_Module2_WiFi", "emul_247", "%1"},
    {"checkBox_Module3_Iridium", "emul_248", "%1"},
    {"checkBox_Module3_Inertial", "emul_249", "%1"},
    {"checkBox_GSM", "emul_060", "%1"},
    {"label_Motochas", "emul_061", "%1"},
    {"label_MotochasLoadOn", "emul_109", "%1"},
    {"label_MotochasLoadOff", "emul_108", "%1"},
    {"groupBox_StateCnct", "emul_075", "%1"},
    {"groupBox_3", "emul_081", "%1"},
    {"groupBox_StateNGauge", "emul_251", "%1"},
    {"checkBox_StateNGauge_On", "emul_252", "%1"},
    {"checkBox_StateNGauge_Valid", "emul_253", "%1"},
    {"label_8", "emul_254", "%1"},
    {"label_9", "emul_255", "%1"},
    {"label_LastTime", "emul_072", "%1"},
    {"label_10", "emul_256", "%1"},
    {"label_11", "emul_257", "%1"},
    {"label_12", "emul_085", "%1"},
    {"label_13", "emul_086", "%1"},
    {"label_14", "emul_087", "%1"},
    {"label_15", "emul_088", "%1"},
    {"label_16", "emul_089", "%1"},
    {"label_17", "emul_090", "%1"},
    {"label_18", "emul_091", "%1"},
    {"label_State_Guard", "emul_133", "%1:"},
    {"label_Module2_Jamming_GSM", "emul_242", "%1:"},
    {"label_StateCnct_State", "emul_075", "%1:"},
    {"groupBox_State_2", "emul_057", "%1 2"},
    {"groupBox_Module%1", "emul_058", "%1 %2", 1, 3, 0},
    {"checkBox_StateCnct_Server_%1", "emul_008", "%1 %2", 1, 3, 0},
    {"checkBox_StateCnct_Service", nullptr, "RCS/RFU"},
    {"checkBox_StateCnct_Bluetooth", nullptr, "Bluetooth"},
    {"doubleSpinBox_Alt", "const_006", " %1"},
    {"doubleSpinBox_Speed", "const_013", " %1"},
    {"doubleSpinBox_Run", "const_007", " %1"},
    {"doubleSpinBox_Way", "const_007", " %1"},
    // tab_Sensors
    {"groupBox_4", "emul_067", "%1"},
    {"label", "emul_068", "%1"},
    {"label_2", "emul_069", "%1"},
    {"groupBox_5", "emul_260", "%1"},
    {"groupBox_16", "emul_262", "%1"},
    {"groupBox_17", "emul_263", "%1"},
    {"groupBox_12", "emul_076", "%1"},
    {"groupBox_HighPrecision", "emul_264", "%1"},
    {"label_HP_Temp", "emul_265", "%1:"},
    {"label_HP_Humidity", "emul_266", "%1:"},
    {"label_%1", "emul_259", "%1 %2 (AIn%2)", 19, 26, 18},
    {"label_27", "emul_261", "%1 1"},
    {"label_36", "emul_261", "%1 2"},
    {"label_69", "emul_261", "%1 3"},
    {"label_45", "emul_006", "%1 1"},
    {"label_46", "emul_006", "%1 2"},
    {"spinBox_Power", "const_010", " %1"},
    {"spinBox_Reserv", "const_010", " %1"},
    {"spinBox_StateU_Ain_%1", "const_010", " %1", 1, 8, 0},
    {"spinBox_Frequency_%1", "const_008", " %1", 1, 8, 0},
    // tab_RS
    {"label_68", "emul_080", "%1"},
    {"label_RS485_Level", "emul_080", "%1"},
    {"label_RS485_Temp", "emul_265", "%1"},
    {"label_RS485_Freq", "emul_124", "%1"},
    {"groupBox_Ffs", "emul_165", "%1"},
    {"groupBox_FfsMain", "emul_269", "%1"},
    {"label_FfsState_0_3", "emul_270", "%1"},
    {"label_FfsState_4_7", "emul_271", "%1"},
    {"label_FfsState_8_11", "emul_272", "%1"},
    {"label_FfsState_12_13", "emul_273", "%1"},
    {"label_FfsError", "emul_129", "%1"},
    {"label_FfsFuel", "emul_169", "%1"},
    {"label_FfsFuelTrip", "emul_170", "%1"},
    {"label_FfsSpeed", "emul_171", "%1"},
    {"groupBox_FfsSubmis", "emul_280", "%1"},
    {"label_FfsSubmisVolume", "emul_282", "%1"},
    {"label_FfsSubmisSpeed", "emul_283", "%1"},
    {"label_FfsSubmisTemp", "emul_284", "%1"},
    {"groupBox_FfsRevers", "emul_281", "%1"},
    {"label_FfsReversVolume", "emul_282", "%1"},
    {"label_FfsReversSpeed", "emul_283", "%1"},
    {"label_FfsReversTemp", "emul_284", "%1"},
    {"label_%1", "emul_268", "%1 %2", 127, 142, 126},
    {"groupBox_10", nullptr, "RS-232"},
    {"groupBox_11", nullptr, "RS-485"},
    {"doubleSpinBox_FfsFuel", "const_011", " %1"},
    {"doubleSpinBox_FfsFuelTrip", "const_011", " %1"},
    {"doubleSpinBox_FfsSpeed", "const_012", " %1"},
    {"doubleSpinBox_FfsSubmisVolume", "const_011", " %1"},
    {"doubleSpinBox_FfsSubmisSpeed", "const_012", " %1"},
    {"doubleSpinBox_FfsReversVolume", "const_011", " %1"},
    {"doubleSpinBox_FfsReversSpeed", "const_012", " %1"},
    // tab_CAN
    {"groupBox_13", "emul_092", "%1"},
    {"groupBox_CAN_FuelLevel", "emul_093", "%1"},
    {"radioButton_CAN_FuelLevel_Level", "emul_285", "%1"},
    {"radioButton_CAN_FuelLevel_Proc", "emul_286", "%1"},
    {"groupBox_CAN_LevelFiltr", "emul_098", "%1"},
    {"radioButton_CAN_LevelFiltr_Level", "emul_285", "%1"},
    {"radioButton_CAN_LevelFiltr_Proc", "emul_286", "%1"},
    {"checkBox_CAN_FuelConsumption", "emul_094", "%1"},
    {"checkBox_CAN_FullRun", "emul_095", "%1"},
    {"checkBox_CAN_Speed", "emul_096", "%1"},
    {"checkBox_CAN_Temp", "emul_099", "%1"},
    {"checkBox_CAN_EngineTurns", "emul_100", "%1"},
    {"checkBox_CAN_PedalAccel", "emul_101", "%1"},
    {"checkBox_CAN_PedalStop", "emul_102", "%1"},
    {"checkBox_CAN_EngineLoad", "emul_103", "%1"},
    {"label_CAN_EngineTime", "emul_104", "%1"},
    {"checkBox_CAN_TimeTO", "emul_105", "%1"},
    {"groupBox_CAN3Event", "emul_127", "%1"},
    {"groupBox_CAN3State", "emul_126", "%1"},
    {"checkBox_CAN3State_0", "emul_295", "%1"},
    {"checkBox_CAN3State_1", "emul_296", "%1"},
    {"checkBox_CAN3State_2", "emul_297", "%1"},
    {"checkBox_CAN3State_3", "emul_298", "%1"},
    {"checkBox_CAN3State_4", "emul_299", "%1"},
    {"checkBox_CAN3State_5", "emul_300", "%1"},
    {"checkBox_CAN3State_6", "emul_301", "%1"},
    {"checkBox_CAN3State_7", "emul_293", "%1"},
    {"checkBox_CAN3State_8", "emul_302", "%1"},
    {"checkBox_CAN3State_9", "emul_303", "%1"},
    {"checkBox_CAN3State_10", "emul_304", "%1"},
    {"checkBox_CAN3State_11", "emul_305", "%1"},
    {"checkBox_CAN3State_12", "emul_306", "%1"},
    {"checkBox_CAN3State_13", "emul_307", "%1"},
    {"checkBox_CAN3State_14", "emul_308", "%1"},
    {"checkBox_CAN3State_15", "emul_309", "%1"},
    {"groupBox_CAN3Failure", "emul_129", "%1"},
    {"label_CAN3FailureLamp", "emul_310", "%1"},
    {"label_CAN3FailureCode", "emul_311", "%1"},
    {"groupBox_CAN3Crash", "emul_128", "%1"},
    {"checkBox_CAN3Crash_0", "emul_320", "%1"},
    {"checkBox_CAN3Crash_1", "emul_321", "%1"},
    {"checkBox_CAN3Crash_2", "emul_322", "%1"},
    {"checkBox_CAN3Crash_3", "emul_323", "%1"},
    {"checkBox_CAN3Crash_4", "emul_324", "%1"},
    {"checkBox_CAN3Crash_5", "emul_325", "%1"},
    {"checkBox_CAN3Crash_6", "emul_293", "%1"},
    {"checkBox_CAN3Crash_7", "emul_293", "%1"},
    {"checkBox_CAN3Crash_8", "emul_326", "%1"},
    {"checkBox_CAN3Crash_9", "emul_327", "%1"},
    {"checkBox_CAN3Crash_10", "emul_328", "%1"},
    {"checkBox_CAN3Crash_11", "emul_329", "%1"},
    {"checkBox_CAN3Crash_12", "emul_330", "%1"},
    {"checkBox_CAN3Crash_13", "emul_331", "%1"},
    {"checkBox_CAN3Crash_14", "emul_332", "%1"},
    {"checkBox_CAN3Crash_15", "emul_333", "%1"},
    {"checkBox_CAN3Crash_16", "emul_334", "%1"},
    {"checkBox_CAN3Crash_17", "emul_335", "%1"},
    {"checkBox_CAN3Crash_18", "emul_336", "%1"},
    {"checkBox_CAN3Crash_19", "emul_337", "%1"},
    {"checkBox_CAN3Crash_20", "emul_338", "%1"},
    {"checkBox_CAN3Crash_21", "emul_339", "%1"},
    {"checkBox_CAN3Crash_22", "emul_340", "%1"},
    {"checkBox_CAN3Crash_23", "emul_293", "%1"},
    {"checkBox_CAN3Crash_24", "emul_341", "%1"},
    {"checkBox_CAN3Crash_25", "emul_342", "%1"},
    {"checkBox_CAN3Crash_26", "emul_343", "%1"},
    {"checkBox_CAN3Crash_27", "emul_344", "%1"},
    {"checkBox_CAN3Crash_28", "emul_345", "%1"},
    {"checkBox_CAN3Crash_29", "emul_293", "%1"},
    {"checkBox_CAN3Crash_30", "emul_346", "%1"},
    {"checkBox_CAN3Crash_31", "emul_347", "%1"},
    {"label_CAN3Event", "emul_287", "%1:"},
    {"checkBox_CAN_AxleLoad_%1", "emul_097", "%1 %2", 1, 5, 0},
    {"doubleSpinBox_CAN_FuelConsumption", "const_011", " %1"},
    {"spinBox_CAN_Speed", "const_013", " %1"},
    {"spinBox_CAN_AxleLoad_%1", "const_014", " %1", 1, 5, 0},
    // tab_ExtNavi
    {"groupBox_ExNavi", "emul_110", "%1"},
    {"groupBox_NaviMore", "emul_349", "%1"},
    {"label_LBS_Time_Value", "emul_072", "%1"},
    {"groupBox_LBS_Station", "emul_355", "%1"},
    {"label_LBS_CellID_Text", "emul_357", "%1"},
    {"label_LBS_Lac_Text", "emul_358", "%1"},
    {"label_LBS_MCC_Text", "emul_359", "%1"},
    {"label_LBS_MNC_Text", "emul_360", "%1"},
    {"label_LBS_Level_Text", "emul_361", "%1"},
    {"label_LBS_CellID1_Text", "emul_357", "%1"},
    {"label_LBS_Lac1_Text", "emul_358", "%1"},
    {"label_LBS_MCC1_Text", "emul_359", "%1"},
    {"label_LBS_MNC1_Text", "emul_360", "%1"},
    {"label_LBS_Level1_Text", "emul_361", "%1"},
    {"label_LBS_CellID2_Text", "emul_357", "%1"},
    {"label_LBS_Lac2_Text", "emul_358", "%1"},
    {"label_LBS_MCC2_Text", "emul_359", "%1"},
    {"label_LBS_MNC2_Text", "emul_360", "%1"},
    {"label_LBS_Level2_Text", "emul_361", "%1"},
    {"label_NaviState_Text", "emul_125", "%1:"},
    {"label_NaviValid_Text", "emul_350", "%1:"},
    {"label_NaviSatCount_Text", "emul_351", "%1:"},
    {"label_NaviLatitude_Text", "emul_256", "%1:"},
    {"label_NaviLongitude_Text", "emul_257", "%1:"},
    {"label_NaviAltitude_Text", "emul_085", "%1:"},
    {"label_NaviCourse_Text", "emul_087", "%1:"},
    {"label_NaviSpeed_Text", "emul_086", "%1:"},
    {"groupBox_ExParam", "emul_351", "%1:"},
    {"label_LBS_Time_Text", "emul_354", "%1:"},
    {"groupBox_LBS_Station1", "emul_356", "%1 1"},
    {"groupBox_LBS_Station2", "emul_356", "%1 2"},
    {"groupBox_LBS", nullptr, "LBS"},
    {"doubleSpinBox_NaviAlt", "const_006", " %1"},
    // tab_Accel
    {"groupBox_Accel", "emul_363", "%1"},
    {"groupBox_VAccelState", "emul_364", "%1"},
    {"label_VAccelVertical", "emul_367", "%1"},
    {"label_VAccelLineTang", "emul_368", "%1"},
    {"label_VAccelLineRoll", "emul_369", "%1"},
    {"groupBox_EcoDrive", "emul_362", "%1"},
    {"label_EcoDrivingSpeedMax", "emul_145", "%1"},
    {"checkBox_AccelAngularPlus", "emul_370", "%1"},
    {"checkBox_AccelAngularMinus", "emul_371", "%1"},
    {"label_AccelAngularCorner", "emul_372", "%1"},
    {"label_EcoDrivingAccelMax", "emul_144", "%1"},
    {"checkBox_AccelDelta", "emul_373", "%1"},
    {"checkBox_AccelModule", "emul_146", "%1"},
    {"groupBox_EcoDrivingSpeedState", "emul_374", "%1"},
    {"groupBox_18", "emul_376", "%1"},
    {"groupBox_19", "emul_377", "%1"},
    {"groupBox_20", "emul_378", "%1"},
    {"groupBox_21", "emul_379", "%1"},
    {"groupBox_EcoDrivingAccel3", "emul_380", "%1"},
    {"label_VAccelState", "emul_365", "%1:"},
    {"label_95", "emul_365", "%1:"},
    {"label_102", "emul_365", "%1:"},
    {"label_106", "emul_365", "%1:"},
    {"label_103", "emul_365", "%1:"},
    {"label_105", "emul_365", "%1:"},
    {"label_104", "emul_365", "%1:"},
    {"checkBox_AccelLinearX", "emul_366", "%1 X"},
    {"checkBox_AccelLinearY", "emul_366", "%1 Y"},
    {"checkBox_AccelLinearZ", "emul_366", "%1 Z"},
    {"label_%1", "emul_375", "%1 %2", 96, 101, 95},
    {"label_107", "emul_375", "%1 1"},
    {"label_112", "emul_375", "%1 2"},
    {"label_117", "emul_375", "%1 3"},
    {"label_123", "emul_375", "%1 4"},
    {"label_111", "emul_375", "%1 1"},
    {"label_116", "emul_375", "%1 2"},
    {"label_121", "emul_375", "%1 3"},
    {"label_122", "emul_375", "%1 4"},
    {"label_108", "emul_375", "%1 1"},
    {"label_113", "emul_375", "%1 2"},
    {"label_118", "emul_375", "%1 3"},
    {"label_124", "emul_375", "%1 4"},
    {"label_110", "emul_375", "%1 1"},
    {"label_115", "emul_375", "%1 2"},
    {"label_120", "emul_375", "%1 3"},
    {"label_125", "emul_375", "%1 4"},
    {"label_109", "emul_375", "%1 1"},
    {"label_114", "emul_375", "%1 2"},
    {"label_119", "emul_375", "%1 3"},
    {"label_126", "emul_375", "%1 4"},
    // tab_Refr
    {"groupBox_RefrState", "emul_151", "%1"},
    {"checkBox_RefrState1_0", "emul_381", "%1"},
    {"checkBox_RefrState1_1", "emul_382", "%1"},
    {"groupBox_RefrTemp", "emul_384", "%1"},
    {"label_143", "emul_385", "%1"},
    {"label_144", "emul_386", "%1"},
    {"label_RefrTempAir", "emul_154", "%1"},
    {"label_RefrTempWater", "emul_155", "%1"},
    {"label_RefrTension", "emul_156", "%1"},
    {"label_RefrIntensity", "emul_157", "%1"},
    {"label_RefrPowerEngine", "emul_158", "%1"},
    {"label_RefrPowerNetwork", "emul_159", "%1"},
    {"label_RefrErrorCount", "emul_387", "%1"},
    {"label_RefrErrorCode1", "emul_388", "%1"},
    {"label_RefrErrorCode2", "emul_389", "%1"},
    {"label_RefrErrorCode3", "emul_390", "%1"},
    {"label_RefrErrorCode4", "emul_391", "%1"},
    {"label_RefrErrorCode5", "emul_392", "%1"},
    {"label_RefrErrorCode6", "emul_393", "%1"},
    {"groupBox_RefrEngine", "emul_163", "%1"},
    {"label_RefrEngineMode", "emul_133", "%1"},
    {"label_RefrEngineTurns", "emul_100", "%1"},
    {"label_RefrCompressor", "emul_394", "%1"},
    {"label_RefrState1_2_4", "emul_383", "%1:"},
    {"label_RefrState2", "emul_133", "%1:"},
    {"spinBox_RefrTension", "const_010", " %1"},
    {"spinBox_RefrIntensity", "const_015", " %1"},
    {"doubleSpinBox_RefrPowerEngine", "const_016", " %1"},
    {"doubleSpinBox_RefrPowerNetwork", "const_016", " %1"},
    {"spinBox_RefrEngineTurns", "const_017", " %1"},
    // tab_Tires
    {"groupBox_24", "emul_186", "%1"},
    {"label_TiresSensor_Num_Title", "emul_408", "%1"},
    {"label_Tires_Num_Title", "emul_409", "%1"},
    {"label_Tires_Press_Title", "emul_410", "%1"},
    {"label_Tires_Temp_Title", "emul_265", "%1"},
    {"checkBox_TiresSensor_Num_%1", "emul_077", "%1 %2", 1, 30, 0},
    // tab_Passager
    {"groupBox_7", "emul_179", "%1"},
    {"checkBox_Passager_%1", "emul_411", "%1 %2", 1, 16, 0},
    // tab_More
    {"groupBox_Taho", "emul_131", "%1"},
    {"checkBox_TahoFlagIgnition", "emul_427", "%1"},
    {"checkBox_TahoFlagMinus", "emul_428", "%1"},
    {"checkBox_TahoFlagMode1", "emul_429", "%1"},
    {"checkBox_TahoFlagMode2", "emul_430", "%1"},
    {"checkBox_TahoFlagIllumination", "emul_431", "%1"},
    {"label_TahoTime_Value", "emul_072", "%1"},
    {"groupBox_8", "emul_191", "%1"},
    {"groupBox_14", "emul_194", "%1"},
    {"checkBox_AinfStatePower", "emul_448", "%1"},
    {"checkBox_AinfStateInGeozone", "emul_449", "%1"},
    {"checkBox_AinfStateInRoute", "emul_450", "%1"},
    {"checkBox_AinfStateErrorRoute", "emul_451", "%1"},
    {"checkBox_AinfStateErrorSD", "emul_452", "%1"},
    {"groupBox_Camera", "emul_189", "%1"},
    {"checkBox_CameraStateUse", "emul_453", "%1"},
    {"checkBox_CameraStateAutoShoot", "emul_454", "%1"},
    {"checkBox_CameraStateErrorSD", "emul_452", "%1"},
    {"groupBox_VAccelAxels", "emul_187", "%1"},
    {"groupBox_GeoZone", "emul_199", "%1"},
    {"label_TahoMode_Text", "emul_133", "%1:"},
    {"label_TahoState_Text_Driver_%1", "emul_412", "%1 %2:", 1, 2, 0},
    {"label_TahoState_Text_Card_%1", "emul_413", "%1 %2:", 1, 2, 0},
    {"label_TahoSpeed_Text", "emul_086", "%1:"},
    {"label_TahoOdometr_Text", "emul_135", "%1:"},
    {"label_TahoTime_Text", "emul_083", "%1:"},
    {"label_DispCur_Text", "emul_192", "%1:"},
    {"checkBox_DispLastIndex", "emul_193", "%1:"},
    {"label_AinfGeozoneID_Text", "emul_196", "%1:"},
    {"label_AinfStopID_Text", "emul_197", "%1:"},
    {"label_AinfRouteID_Text", "emul_198", "%1:"},
    {"label_CameraStateMode_Text", "emul_133", "%1:"},
    {"label_VAccelAxels_X", "emul_457", "%1 X"},
    {"label_VAccelAxels_Y", "emul_457", "%1 Y"},
    {"label_VAccelAxels_Z", "emul_457", "%1 Z"},
    {"checkBox_GeoZone_%1", "emul_458", "%1 %2", 1, 10, 0},
    {"spinBox_TahoSpeed", "const_013", " %1"},
    {"doubleSpinBox_TahoOdometr", "const_007", " %1"},
    // tab_User
    {"groupBox_User_1Byte", "emul_205", "%1"},
    {"groupBox_User_2Byte", "emul_207", "%1"},
    {"groupBox_User_4Byte", "emul_209", "%1"},
    {"groupBox_User_8Byte", "emul_211", "%1"},
    {"label_User_1Byte_%1", "emul_206", "%1 %2", 1, 16, 0},
    {"label_User_2Byte_%1", "emul_208", "%1 %2", 1, 15, 0},
    {"label_User_4Byte_%1", "emul_210", "%1 %2   0x", 1, 9, 0},
    {"label_User_4Byte_%1", "emul_210", "%1 %2  0x", 10, 15, 0},
    {"label_User_8Byte_%1", "emul_212", "%1 %2  0x", 1, 3, 0},
    // tab_ExtPacket
    {"groupBox_Dynamic", "emul_460", "%1"},
    {"checkBox_TM", "emul_461", "%1"},
    {"checkBox_CardDriver", "emul_413", "%1"},
};

// Tab n gets the translation of key n; retranslate stops at whichever of this list and the tab
// widget ends first.
const char* const kTabKeys[] = {"emul_053", "emul_258", "emul_267", "emul_092", "emul_348", "emul_362",
                                "emul_149", "emul_186", "emul_179", "emul_178", "emul_204", "emul_459"};

// The four guard modes in combo order; their translations are also kept in m_strGuardMode.
const char* const kGuardModeKeys[] = {"emul_216", "emul_217", "emul_218", "emul_219"};
// The three GSM jamming states in combo order; their translations are also kept in
// m_strJammingGsm.
const char* const kJammingGsmKeys[] = {"emul_220", "emul_221", "emul_222"};

// The translated lists, item 0 first; a text that is no key is shown as it is.
struct ComboSpec
{
    // Every box named here gets the same list, such as the three FFS state boxes.
    QStringList boxes;
    // Items in index order; translation keys and literal texts may be mixed, and isKey decides
    // which is which.
    QStringList items;
};

// QStringList is not a literal type, so the table is a function-local static, built on the first
// call and reused on every later language change.
const std::vector<ComboSpec>& comboSpecs()
{
    static const std::vector<ComboSpec> specs = {
        {{"comboBox_Module1_GSM"}, {"emul_240", "emul_241"}},
        {{"comboBox_StateCnct_State"}, {"emul_250", "GSM", "GPRS", "WiFi", "Iridium", "WCDMA (3G)"}},
        {{"comboBox_FfsState_0_3", "comboBox_FfsState_4_7", "comboBox_FfsState_8_11"},
         {"emul_274", "emul_275", "emul_276", "emul_277", "emul_278", "emul_279"}},
        {{"comboBox_CAN3Event"},
         {"emul_288", "emul_289", "emul_290", "emul_291", "emul_292", "emul_293", "emul_293", "emul_294"}},
        {{"comboBox_CAN3FailureLamp"},
         {"emul_312", "emul_313", "emul_314", "emul_315", "emul_316", "emul_317", "emul_318", "emul_319"}},
        {{"comboBox_NaviValid"}, {"emul_352", "emul_353"}},
        {{"comboBox_RefrState1_2_4"},
         {"emul_395", "emul_396", "Carrier Standard32", "Zanotti", "ThermalMaster", "Carrier NDP33LN6FB"}},
        {{"comboBox_RefrState2"}, {"emul_397", "emul_398", "emul_399", "emul_400", "emul_401"}},
        {{"comboBox_RefrEngineMode"}, {"emul_397", "emul_402", "emul_403", "emul_404", "emul_405"}},
        {{"comboBox_RefrCompressor"}, {"emul_397", "emul_406", "emul_407"}},
        {{"comboBox_TahoMode"}, {"emul_414", "emul_415", "emul_416", "emul_417", "emul_418", "emul_419"}},
        {{"comboBox_TahoState_Driver_1", "comboBox_TahoState_Driver_2"},
         {"emul_420", "emul_421", "emul_017", "emul_422"}},
        {{"comboBox_TahoState_Card_1", "comboBox_TahoState_Card_2"},
         {"emul_423", "emul_424", "emul_425", "emul_426"}},
        {{"comboBox_DispCur"},
         {"emul_432", "emul_433", "emul_434", "emul_435", "emul_436", "emul_437", "emul_293", "emul_438",
          "emul_439", "emul_440", "emul_441", "emul_442", "emul_443", "emul_444", "emul_445", "emul_446",
          "emul_447"}},
        {{"comboBox_CameraStateMode"}, {"emul_455", "emul_456"}},
    };
    // A reference to the static table; callers must not keep a copy across threads while it is
    // still being built on first use.
    return specs;
}

bool isKey(const QString& strText)
{
    // Only the prefixes decide: "GSM" or "Zanotti" are shown verbatim, while any text starting
    // with emul_ or const_ goes through tr.
    return strText.startsWith(QLatin1String("emul_")) || strText.startsWith(QLatin1String("const_"));
}

// Refills a box in the new language and keeps its choice.
void refillCombo(QComboBox* pBox, const QStringList& items)
{
    // findChild yields null for a box the form does not have; such a box is skipped.
    if (!pBox)
        return;
    // Taken before clear, which resets the index to -1; clear and addItems also emit the box's
    // index signals.
    const int nIndex = pBox->currentIndex();
    pBox->clear();
    pBox->addItems(items);
    // If the new list is too short for the old choice, the box keeps the first item, which Qt
    // selects when items are added to an empty box.
    if (nIndex >= 0 && nIndex < pBox->count())
        pBox->setCurrentIndex(nIndex);
    fitComboToItems(pBox);
}

// Value is int for QSpinBox and double for QDoubleSpinBox, so the double bounds of a rule are
// converted to the box's own type, and 31 stays 31 in an integer box.
template <typename Box> void applyRule(Box* pBox, const PresenceRule& rule, bool bOn)
{
    using Value = decltype(pBox->value());
    // The bound is applied before the value: the marker 99 for GSM is set only after the maximum
    // has become 99, so it is not clamped to the present maximum of 31.
    const Value bound = Value(bOn ? rule.dPresentBound : rule.dAbsentBound);
    if (rule.eBound == PresenceRule::Minimum)
        pBox->setMinimum(bound);
    else if (rule.eBound == PresenceRule::Maximum)
        pBox->setMaximum(bound);
    // A present value always restarts at 0; with kAccelModuleRule that is also the new minimum.
    pBox->setValue(bOn ? Value(0) : Value(rule.dMarker));
    // Rules without the flag never touch the suffix, so a suffix from the form stays.
    if (rule.bPercentSuffix)
        pBox->setSuffix(bOn ? QString::fromLatin1(kPercentSuffix) : QString());
}

// Any widget that is neither kind of spin box, including null, is left as it is, since
// qobject_cast on null yields null.
void applyRule(QWidget* pWidget, const PresenceRule& rule, bool bOn)
{
    if (auto* pSpin = qobject_cast<QSpinBox*>(pWidget))
        applyRule(pSpin, rule, bOn);
    else if (auto* pDouble = qobject_cast<QDoubleSpinBox*>(pWidget))
        applyRule(pDouble, rule, bOn);
}

// Unresolved names are stored as null pointers, so every mask target and caption user has to pass
// this check or test for null.
void setEnabledIf(QWidget* pWidget, bool bEnabled)
{
    if (pWidget)
        pWidget->setEnabled(bEnabled);
}

} // namespace

// One resolved switch; resolveWidgets makes one per table row and number, and the slot name is the
// key used to find it again.
struct QOR_FormTmiTaru3::Switch
{
    // The plain slot name; initForm appends "(int)" or "(bool)" to it before the meta-object
    // lookup.
    QByteArray slot;
    // Null when the name did not resolve to a button; initForm then neither connects nor applies
    // the switch.
    QAbstractButton* pSender;
    QWidget* pWidget;
    // Number, pressure and temperature boxes of a tyre, in kTyreBoxes order; all null for other
    // kinds.
    QWidget* aTyreBoxes[3];
    SwitchKind eKind;
    const PresenceRule* pRule;
};

// One field bit and the widget it enables; several targets may share a widget when a name is
// listed more than once.
struct QOR_FormTmiTaru3::MaskTarget
{
    // The bit index counted across kMaskSpecs, from 0 to kCountBitsTaru3 - 1.
    int nBit;
    // Null when the name was not found; enableByStruct then skips the bit.
    QWidget* pWidget;
};

struct QOR_FormTmiTaru3::Caption
{
    QWidget* pWidget;
    // Null means strPattern is the caption itself.
    const char* pKey;
    // The pattern with "%2" already replaced by the widget's number, so only "%1" remains for the
    // translation.
    QString strPattern;
};

// setupUi must run first, because initForm looks the widgets up by object name; retranslate needs
// the caption list that initForm builds.
QOR_FormTmiTaru3::QOR_FormTmiTaru3(QWidget* parent) : QWidget(parent), ui(new QOR_Designer_FormTmiTaru3)
{
    ui->setupUi(this);
    WheelFocusFilter::install(this);
    initForm();
    retranslate();
}

// The record object comes from initForm and is owned by the form alone.
QOR_FormTmiTaru3::~QOR_FormTmiTaru3()
{
    delete m_pTmiRecord;
}

// ---- initialisation ----------------------------------------------------------------------------

void QOR_FormTmiTaru3::initForm()
{
    // Created once per form; every serialise and send call below works on this object.
    m_pTmiRecord = new TmiRecord_Taru3();
    // Until a mask arrives the editor's copy is the record object's own default mask.
    std::memcpy(m_StructBytes, kRecordDefaultMask, kMaskBytesTaru3);

    // QHash::insert replaces an earlier entry, so for a name used twice the last widget found
    // wins.
    QHash<QString, QWidget*> widgets;
    for (QWidget* pWidget : findChildren<QWidget*>())
        widgets.insert(pWidget->objectName(), pWidget);
    // Has to come before the connect loop, which walks the switch list that this call fills.
    resolveWidgets(widgets);
    // An 8-byte parameter's sixteen hex digits stay in view whatever the font.
    for (QLineEdit* pEdit : {ui->lineEdit_8Byte_1, ui->lineEdit_8Byte_2, ui->lineEdit_8Byte_3})
        fitLineEditToChars(pEdit, QStringLiteral("0123456789ABCDEF"), 16);

    // Every switch is connected once; its widgets then take the state of its box or radio as it
    // stands (all boxes unchecked, both by-volume radios checked), without a signal.
    const QMetaObject* pMeta = metaObject();
    // The signal and slot are found by their text names, so a slot name from the table that the
    // class lacks yields an invalid method, and Qt refuses the connection with a warning.
    for (const Switch& sw : m_switches)
    {
        if (!sw.pSender)
            continue;
        // Only the by-volume radio of each CAN level is connected; its toggle covers both units.
        const bool bRadio = sw.eKind == SwitchKind::LevelUnit;
        // For example "slot_stateChanged_Temp_3" becomes "slot_stateChanged_Temp_3(int)", the
        // signature indexOfSlot expects.
        const QByteArray slot = sw.slot + (bRadio ? "(bool)" : "(int)");
        const QMetaObject* pSenderMeta = sw.pSender->metaObject();
        connect(
            sw.pSender,
            pSenderMeta->method(pSenderMeta->indexOfSignal(bRadio ? "toggled(bool)" : "stateChanged(int)")),
            this, pMeta->method(pMeta->indexOfSlot(slot.constData())));
    }
    // bFitTexts is false here because retranslate, run right after initForm by the constructor,
    // fits the whole form's widths once.
    for (const Switch& sw : m_switches)
        if (sw.pSender)
            applySwitch(sw, sw.pSender->isChecked(), false);

    // User parameters in upper-case hexadecimal; the TM key and the card in one to sixteen digits.
    QStringList hexEdits;
    // Names lineEdit_4Byte_1 to lineEdit_4Byte_15; they are looked up in the same hash as the
    // tables.
    for (int k = 1; k <= 15; ++k)
        hexEdits << QStringLiteral("lineEdit_4Byte_%1").arg(k);
    for (int k = 1; k <= 3; ++k)
        hexEdits << QStringLiteral("lineEdit_8Byte_%1").arg(k);
    // The hex pattern accepts zero to sixteen upper-case hex digits, so an empty edit is accepted
    // too; lower-case letters are rejected.
    const std::pair<QStringList, QString> aValidators[] = {
        {hexEdits, QStringLiteral("^[0-9A-F]{0,16}$")},
        {{QStringLiteral("lineEdit_TM"), QStringLiteral("lineEdit_CardDriver")},
         asciiDigitsPattern(1, kDynamicItemDigits)}};
    // Names that are absent, or that are not QLineEdit widgets, are passed over without a warning,
    // unlike table names.
    for (const auto& validator : aValidators)
        for (const QString& strName : validator.first)
            if (auto* pEdit = qobject_cast<QLineEdit*>(widgets.value(strName)))
                pEdit->setValidator(new QRegExpValidator(QRegExp(validator.second), this));
}

// Looks the tables' names up once; a name the form lacks is reported and left out.
void QOR_FormTmiTaru3::resolveWidgets(const QHash<QString, QWidget*>& widgets)
{
    // Logs each name that is not found, returns null and lets the caller store that null, so a
    // renamed widget in the form shows up as a warning rather than a crash.
    auto find = [&widgets](const QString& strName) -> QWidget*
    {
        QWidget* pWidget = widgets.value(strName);
        if (!pWidget)
            qWarning("QOR_FormTmiTaru3: no widget named %s", qPrintable(strName));
        return pWidget;
    };

    for (const SwitchSpec& spec : kSwitchSpecs)
    {
        // qMax makes a row with count 0 run once; the AxleLoad row with count 5 runs for k = 1 to
        // 5.
        for (int k = 1; k <= qMax(1, spec.nCount); ++k)
        {
            // arg is applied only to numbered rows; QString::arg on a text without a placeholder
            // makes Qt warn.
            auto name = [&](const char* p)
            { return spec.nCount ? QString::fromLatin1(p).arg(k) : QString::fromLatin1(p); };
            // qobject_cast also gives null when the sender name resolves to a widget that is not a
            // button.
            Switch sw{name(spec.pSlot).toLatin1(),
                      qobject_cast<QAbstractButton*>(find(name(spec.pSender))),
                      find(name(spec.pWidget)),
                      {nullptr, nullptr, nullptr},
                      spec.eKind,
                      spec.pRule};
            // The boxes share the switch's number: for k = 4 they are spinBoxTires_Num_4,
            // doubleSpinBox_Tires_Pres_4 and spinBox_Tires_Temp_4.
            if (spec.eKind == SwitchKind::Tyre)
                for (int i = 0; i < 3; ++i)
                    sw.aTyreBoxes[i] = find(name(kTyreBoxes[i]));
            m_switches.push_back(sw);
        }
    }

    // Advances once per bit across all rows, so it ends as the bit count of the whole table.
    int nBit = 0;
    for (const MaskSpec& spec : kMaskSpecs)
    {
        for (int i = 0; i < spec.nCount; ++i, ++nBit)
        {
            const QString strName = QString::fromLatin1(spec.pName);
            // With nFirst 7 and nCount 10, the frame_RS485_%1 row resolves frame_RS485_7 to
            // frame_RS485_16, one bit each.
            m_maskTargets.push_back({nBit, find(spec.nFirst ? strName.arg(spec.nFirst + i) : strName)});
        }
    }
    // Only checked in debug builds; a release build with a miscounted table enables the wrong
    // widgets without notice.
    Q_ASSERT(nBit == kCountBitsTaru3);

    for (const CaptionSpec& spec : kCaptionSpecs)
    {
        const QString strName = QString::fromLatin1(spec.pName);
        const QString strPattern = QString::fromUtf8(spec.pPattern);
        // A row without a range resolves one name unchanged and keeps its pattern as written.
        if (!spec.nFrom)
        {
            m_captions.push_back({find(strName), spec.pKey, strPattern});
            continue;
        }
        // "%2" is replaced here because arg fills the lowest-numbered marker: for label_127 with
        // base 126, "%1 %2" becomes "%1 1", and retranslate later fills "%1" with the translation.
        for (int n = spec.nFrom; n <= spec.nTo; ++n)
            m_captions.push_back(
                {find(strName.arg(n)), spec.pKey,
                 QString(strPattern).replace(QLatin1String("%2"), QString::number(n - spec.nNumberBase))});
    }
}

// ---- value-present switches --------------------------------------------------------------------

#define PRESENCE_SLOT(name)                                                                                  \
    void QOR_FormTmiTaru3::name(int nState)                                                                  \
    {                                                                                                        \
        applySwitch(#name, nState != 0);                                                                     \
    }

// Each slot passes its own name through #name, which must equal a Switch slot built from
// kSwitchSpecs; any non-zero state, including partially checked, counts as present.
PRESENCE_SLOT(slot_stateChanged_GSM)
PRESENCE_SLOT(slot_stateChanged_Temp_1)
PRESENCE_SLOT(slot_stateChanged_Temp_2)
PRESENCE_SLOT(slot_stateChanged_Temp_3)
PRESENCE_SLOT(slot_stateChanged_Temp_4)
PRESENCE_SLOT(slot_stateChanged_Temp_5)
PRESENCE_SLOT(slot_stateChanged_Temp_6)
PRESENCE_SLOT(slot_stateChanged_Temp_7)
PRESENCE_SLOT(slot_stateChanged_Temp_8)
PRESENCE_SLOT(slot_stateChanged_FuelConsumption)
PRESENCE_SLOT(slot_stateChanged_FullRun)
PRESENCE_SLOT(slot_stateChanged_Speed)
PRESENCE_SLOT(slot_stateChanged_AxleLoad_1)
PRESENCE_SLOT(slot_stateChanged_AxleLoad_2)
PRESENCE_SLOT(slot_stateChanged_AxleLoad_3)
PRESENCE_SLOT(slot_stateChanged_AxleLoad_4)
PRESENCE_SLOT(slot_stateChanged_AxleLoad_5)
PRESENCE_SLOT(slot_stateChanged_Temp)
PRESENCE_SLOT(slot_stateChanged_EngineTurns)
PRESENCE_SLOT(slot_stateChanged_PedalAccel)
PRESENCE_SLOT(slot_stateChanged_PedalStop)
PRESENCE_SLOT(slot_stateChanged_EngineLoad)
PRESENCE_SLOT(slot_stateChanged_TimeTO)
PRESENCE_SLOT(slot_stateChanged_AccelDelta)
PRESENCE_SLOT(slot_stateChanged_AccelLinearX)
PRESENCE_SLOT(slot_stateChanged_AccelLinearY)
PRESENCE_SLOT(slot_stateChanged_AccelLinearZ)
PRESENCE_SLOT(slot_stateChanged_AccelModule)
PRESENCE_SLOT(slot_stateChanged_AccelAngularPlus)
PRESENCE_SLOT(slot_stateChanged_AccelAngularMinus)
PRESENCE_SLOT(slot_stateChanged_TiresSensor_Num_1)
PRESENCE_SLOT(slot_stateChanged_TiresSensor_Num_2)
PRESENCE_SLOT(slot_stateChanged_TiresSensor_Num_3)
PRESENCE_SLOT(slot_stateChanged_TiresSensor_Num_4)
PRESENCE_SLOT(slot_stateChanged_TiresSensor_Num_5)
PRESENCE_SLOT(slot_stateChanged_TiresSensor_Num_6)
PRESENCE_SLOT(slot_stateChanged_TiresSensor_Num_7)
PRESENCE_SLOT(slot_stateChanged_TiresSensor_Num_8)
PRESENCE_SLOT(slot_stateChanged_TiresSensor_Num_9)
PRESENCE_SLOT(slot_stateChanged_TiresSensor_Num_10)
PRESENCE_SLOT(slot_stateChanged_TiresSensor_Num_11)
PRESENCE_SLOT(slot_stateChanged_TiresSensor_Num_12)
PRESENCE_SLOT(slot_stateChanged_TiresSensor_Num_13)
PRESENCE_SLOT(slot_stateChanged_TiresSensor_Num_14)
PRESENCE_SLOT(slot_stateChanged_TiresSensor_Num_15)
PRESENCE_SLOT(slot_stateChanged_TiresSensor_Num_16)
PRESENCE_SLOT(slot_stateChanged_TiresSensor_Num_17)
PRESENCE_SLOT(slot_stateChanged_TiresSensor_Num_18)
PRESENCE_SLOT(slot_stateChanged_TiresSensor_Num_19)
PRESENCE_SLOT(slot_stateChanged_TiresSensor_Num_20)
PRESENCE_SLOT(slot_stateChanged_TiresSensor_Num_21)
PRESENCE_SLOT(slot_stateChanged_TiresSensor_Num_22)
PRESENCE_SLOT(slot_stateChanged_TiresSensor_Num_23)
PRESENCE_SLOT(slot_stateChanged_TiresSensor_Num_24)
PRESENCE_SLOT(slot_stateChanged_TiresSensor_Num_25)
PRESENCE_SLOT(slot_stateChanged_TiresSensor_Num_26)
PRESENCE_SLOT(slot_stateChanged_TiresSensor_Num_27)
PRESENCE_SLOT(slot_stateChanged_TiresSensor_Num_28)
PRESENCE_SLOT(slot_stateChanged_TiresSensor_Num_29)
PRESENCE_SLOT(slot_stateChanged_TiresSensor_Num_30)
PRESENCE_SLOT(slot_stateChanged_Passager_1)
PRESENCE_SLOT(slot_stateChanged_Passager_2)
PRESENCE_SLOT(slot_stateChanged_Passager_3)
PRESENCE_SLOT(slot_stateChanged_Passager_4)
PRESENCE_SLOT(slot_stateChanged_Passager_5)
PRESENCE_SLOT(slot_stateChanged_Passager_6)
PRESENCE_SLOT(slot_stateChanged_Passager_7)
PRESENCE_SLOT(slot_stateChanged_Passager_8)
PRESENCE_SLOT(slot_stateChanged_Passager_9)
PRESENCE_SLOT(slot_stateChanged_Passager_10)
PRESENCE_SLOT(slot_stateChanged_Passager_11)
PRESENCE_SLOT(slot_stateChanged_Passager_12)
PRESENCE_SLOT(slot_stateChanged_Passager_13)
PRESENCE_SLOT(slot_stateChanged_Passager_14)
PRESENCE_SLOT(slot_stateChanged_Passager_15)
PRESENCE_SLOT(slot_stateChanged_Passager_16)
PRESENCE_SLOT(slot_stateChanged_DispLastIndex)
PRESENCE_SLOT(slot_stateChanged_TM)
PRESENCE_SLOT(slot_stateChanged_CardDriver)

#undef PRESENCE_SLOT

void QOR_FormTmiTaru3::slot_toggled_CAN_FuelLevel(bool bState)
{
    // True when the by-volume radio becomes checked and false when it loses its check; only this
    // radio of the pair is connected.
    applySwitch("slot_toggled_CAN_FuelLevel", bState);
}

// Same as the fuel level, for the filtered level's box.
void QOR_FormTmiTaru3::slot_toggled_CAN_LevelFiltr(bool bState)
{
    applySwitch("slot_toggled_CAN_LevelFiltr", bState);
}

// Linear search by name; every switch with a matching name is applied, and the texts are refitted
// because the change comes from the user.
void QOR_FormTmiTaru3::applySwitch(const char* pSlot, bool bOn)
{
    for (const Switch& sw : m_switches)
        if (sw.slot == pSlot)
            applySwitch(sw, bOn, true);
}

// bOn: the value is present (box checked, partially included), or the level is by volume.
void QOR_FormTmiTaru3::applySwitch(const Switch& sw, bool bOn, bool bFitTexts)
{
    // A switch whose main widget was not found does nothing, and a tyre's boxes then stay as they
    // are.
    if (!sw.pWidget)
        return;
    switch (sw.eKind)
    {
    case SwitchKind::Value:
        // Value rows always carry a rule in kSwitchSpecs, so the dereference holds for them.
        applyRule(sw.pWidget, *sw.pRule, bOn);
        // A check box the mask disabled (the GSM one) keeps its value disabled too.
        if (sw.pSender)
            enableByPresenceBox(sw.pWidget, sw.pSender);
        else
            sw.pWidget->setEnabled(bOn);
        break;
    case SwitchKind::Edit:
        sw.pWidget->setEnabled(bOn);
        break;
    // The temperature box follows the sensor rule; number and pressure only reset, since their
    // ranges never change.
    case SwitchKind::Tyre:
        // Number and pressure start again at 0 either way; the frame holds all three boxes.
        if (auto* pNumber = qobject_cast<QSpinBox*>(sw.aTyreBoxes[0]))
            pNumber->setValue(0);
        if (auto* pPressure = qobject_cast<QDoubleSpinBox*>(sw.aTyreBoxes[1]))
            pPressure->setValue(0.0);
        applyRule(sw.aTyreBoxes[2], *sw.pRule, bOn);
        sw.pWidget->setEnabled(bOn);
        break;
    case SwitchKind::LevelUnit:
        // Raising the maximum to 3276 keeps the value; lowering it to 100 makes Qt clamp, so 2500
        // by volume becomes 100 in percent.
        if (auto* pLevel = qobject_cast<QSpinBox*>(sw.pWidget))
        {
            pLevel->setMaximum(bOn ? kLevelByVolumeMax : kLevelPercentMax);
            pLevel->setSuffix(bOn ? QString() : QString::fromLatin1(kPercentSuffix));
        }
        break;
    }
    // A percent sign makes the box's text wider than the form measured it.
    const bool bSuffixChanges = sw.eKind == SwitchKind::LevelUnit || (sw.pRule && sw.pRule->bPercentSuffix);
    // The parent is refitted, so the spin box's neighbours adjust along with it.
    if (bFitTexts && bSuffixChanges && sw.pWidget->parentWidget())
        fitWidthsToTexts(sw.pWidget->parentWidget());
}

// ---- record packets ----------------------------------------------------------------------------

QString QOR_FormTmiTaru3::serialise(quint32 nNumPage, uchar* pBuf, int* pLen)
{
    // A null buffer or length returns an empty text and leaves the record untouched.
    if (!pBuf || !pLen)
        return QString();
    return recordData(m_pTmiRecord, nNumPage, pBuf, pLen);
}

QString QOR_FormTmiTaru3::serialiseExt(quint32 nNumPage, uchar* pBuf, int* pLen)
{
    if (!pBuf || !pLen)
        return QString();
    // The extended packet takes its page number here, before the record is built from the dynamic
    // part.
    m_pTmiRecord->setNumPage(nNumPage);
    // Zeroed so bytes past what buildDynamicPart writes are predictable; the length starts at 0
    // for an empty dynamic part.
    uchar aDynamic[kDynamicBufferSize] = {};
    int nDynamic = 0;
    const QString strDynamic = buildDynamicPart(aDynamic, &nDynamic);
    m_pTmiRecord->getTmiDataExt(reinterpret_cast<const char*>(aDynamic), nDynamic, strDynamic, pBuf, pLen);
    return m_pTmiRecord->getTextExt();
}

int QOR_FormTmiTaru3::getNumPage()
{
    // Reads the page box, which may differ from the page held in the record until the next
    // fillTMI.
    return ui->spinBox_NumPage->value();
}

QString QOR_FormTmiTaru3::getTMI(uchar* pBuf, int* pLen)
{
    // The page number is read from the record after fillTMI, not from the box.
    fillTMI();
    return serialise(m_pTmiRecord->getNumPage(), pBuf, pLen);
}

QString QOR_FormTmiTaru3::getCurTMI(uchar* pBuf, int* pLen)
{
    fillTMI();
    // The packet goes out with kCurrentStateNumPage in place of the record's page.
    return serialise(kCurrentStateNumPage, pBuf, pLen);
}

// The records of one array take consecutive numbers from the box's; the box keeps its value.
QString QOR_FormTmiTaru3::getArrTMI(int nIndex, uchar* pBuf, int* pLen)
{
    fillTMI();
    // With page 100, index 2 gives 102; quint32 arithmetic wraps past its maximum instead of
    // overflowing.
    return serialise(m_pTmiRecord->getNumPage() + quint32(nIndex), pBuf, pLen);
}

QString QOR_FormTmiTaru3::getExtTMI(uchar* pBuf, int* pLen)
{
    fillTMI();
    // Extended form of getTMI: the same fill, then a packet with the dynamic part.
    return serialiseExt(m_pTmiRecord->getNumPage(), pBuf, pLen);
}

QString QOR_FormTmiTaru3::getArrExtTMI(int nIndex, uchar* pBuf, int* pLen)
{
    fillTMI();
    // Extended form of getArrTMI, numbered the same way.
    return serialiseExt(m_pTmiRecord->getNumPage() + quint32(nIndex), pBuf, pLen);
}

QString QOR_FormTmiTaru3::buildDynamicPart(uchar* pBuf, int* pLen)
{
    // Each item takes its check box and its line edit; the line edits were given their validators
    // in initForm.
    return EditorValues::buildDynamicPart(ui->checkBox_TM, ui->lineEdit_TM, ui->checkBox_CardDriver,
                                          ui->lineEdit_CardDriver, pBuf, pLen);
}

// ---- sending and server commands ---------------------------------------------------------------

void QOR_FormTmiTaru3::sendRecord(bool bAnswer)
{
    // Fills before sending, so the packet carries the widgets' current values and the template
    // sizes it as a TARU 3 record.
    fillTMI();
    sendRecordState<kTmiSizeTaru3>(m_pTmiRecord, bAnswer);
}

void QOR_FormTmiTaru3::sendTMI()
{
    // Sent with bAnswer false; sendCurTMI differs only in passing true.
    sendRecord(false);
}

void QOR_FormTmiTaru3::sendCurTMI()
{
    sendRecord(true);
}

void QOR_FormTmiTaru3::setStateIn(int nNum, bool bState)
{
    // Changes the input widget first and then sends a whole record, so the packet reflects the
    // command.
    setInputByCommand(*ui, nNum, bState);
    sendTMI();
}

void QOR_FormTmiTaru3::setStateOut(int nNum, bool bState)
{
    // Same order as setStateIn, for an output.
    setOutputByCommand(*ui, nNum, bState);
    sendTMI();
}

void QOR_FormTmiTaru3::setMileage(float fMileage)
{
    // The new mileage goes into the widgets before the record is sent.
    setMileageByCommand(*ui, fMileage);
    sendTMI();
}

void QOR_FormTmiTaru3::sendConnectionEvent(int nCode, bool bStop)
{
    // The event is chosen through the page box and event combo, and the callback sends the record.
    EditorValues::sendConnectionEvent(ui->spinBox_NumPage, ui->comboBox_Code, nCode, bStop,
                                      [this] { sendTMI(); });
}

void QOR_FormTmiTaru3::sendEventRcs(bool bStartStop)
{
    // A start or stop of the kEventRcs connection event.
    sendConnectionEvent(kEventRcs, bStartStop);
}

void QOR_FormTmiTaru3::sendEventRfu(bool bStartStop)
{
    // A start or stop of the kEventRfu connection event.
    sendConnectionEvent(kEventRfu, bStartStop);
}

void QOR_FormTmiTaru3::addNumPage(uchar nCount)
{
    // Advances the shown page number; the record picks it up on the next fillTMI.
    addToNumPage(ui->spinBox_NumPage, nCount);
}

void QOR_FormTmiTaru3::confirmNumPage(int nNumPage)
{
    // Acts on the shown page box only.
    confirmShownNumPage(ui->spinBox_NumPage, nNumPage);
}

void QOR_FormTmiTaru3::confirmCurTMI()
{
}

// ---- field mask and event list -----------------------------------------------------------------

void QOR_FormTmiTaru3::setStructBytes(const char* pBytes, int nSize)
{
    // Only a mask of exactly kMaskBytesTaru3 bytes is taken, and then into both copies at once, so
    // the editor and the record never disagree.
    if (nSize == kMaskBytesTaru3 && pBytes)
    {
        std::memcpy(m_StructBytes, pBytes, kMaskBytesTaru3);
        m_pTmiRecord->setStructBytes(pBytes, nSize);
    }
    // Any other mask leaves both copies as they are; the widgets follow the kept one.
    enableByStruct();
}

void QOR_FormTmiTaru3::enableByStruct()
{
    // Unsigned bytes for the bit test, so a high bit is not read through a negative char.
    const auto* pMask = reinterpret_cast<const unsigned char*>(m_StructBytes);
    for (const MaskTarget& target : m_maskTargets)
        setEnabledIf(target.pWidget, isMaskBitSet(pMask, kMaskBytesTaru3, target.nBit));
    // The GSM bit enables its check box; the level follows the box.
    enableByPresenceBox(ui->spinBox_LevelGSM, ui->checkBox_GSM);
}

void QOR_FormTmiTaru3::setEventList(QStringList list)
{
    // The event combo is filled through the shared helper, the same box that sendConnectionEvent
    // uses.
    setEventNames(ui->comboBox_Code, list);
}

// ---- run-time texts ----------------------------------------------------------------------------

void QOR_FormTmiTaru3::retranslate()
{
    // Tabs beyond the key list keep their form texts, and keys beyond the tab count are ignored.
    for (int nTab = 0; nTab < int(std::size(kTabKeys)) && nTab < ui->tabWidget->count(); ++nTab)
        ui->tabWidget->setTabText(nTab, tr(kTabKeys[nTab]));
    for (const Caption& caption : m_captions)
        if (caption.pWidget)
            setWidgetText(caption.pWidget, caption.pKey ? QString(caption.strPattern).arg(tr(caption.pKey))
                                                        : caption.strPattern);
    // Combos are refilled before widths are fitted, so the fitting measures the new items as well.
    retranslateCombos();
    // Captions narrower in the form than in the new language get room for their texts.
    fitWidthsToTexts(this);
}

void QOR_FormTmiTaru3::retranslateCombos()
{
    // The record reads these two by text: items and members come from the same translations.
    QStringList guard;
    // The member and the combo item come from one tr call, so the text the record reads always
    // equals a shown item.
    for (int k = 0; k < 4; ++k)
        guard << (m_strGuardMode[k] = tr(kGuardModeKeys[k]));
    QStringList jamming;
    for (int k = 0; k < 3; ++k)
        jamming << (m_strJammingGsm[k] = tr(kJammingGsmKeys[k]));
    refillCombo(ui->comboBox_State_Guard, guard);
    refillCombo(ui->comboBox_Module2_Jamming_GSM, jamming);

    for (const ComboSpec& spec : comboSpecs())
    {
        QStringList items;
        for (const QString& strItem : spec.items)
            items << (isKey(strItem) ? tr(strItem.toLatin1().constData()) : strItem);
        for (const QString& strBox : spec.boxes)
            refillCombo(findChild<QComboBox*>(strBox), items);
    }
}
