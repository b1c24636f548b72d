/*
 * Copies every widget of the TARU 2 editor into a TmiRecord_Taru2. Most fields are described by
 * constexpr tables, each row pairing a pointer to a widget member of the generated form with a
 * pointer to a record setter. The fillFields overloads walk a table and pick the conversion by row
 * type: low-order bytes for whole numbers, a scale and EditorValues::clampedInt for decimals, and
 * a narrowing cast for floats. Status bytes built from several widgets are packed by small helpers
 * in fillMainStates, fillInputsOutputs, fillSensors, fillNavigation and fillMore. fillTMI runs the
 * tables first and then those helpers.
 */
#include "qor_formtmitaru2.h"

#include "ui_qor_formtmitaru2.h"

#include "editorvalues.h"
#include "tmirecord_taru2.h"

#include <cstddef>
#include <type_traits>

namespace
{
using Form = QOR_Designer_FormTmiTaru2;
using Record = TmiRecord_Taru2;

// A pointer to a record member function taking T by value; called as (rec.*pSet)(value), so a
// single loop can serve rows with different setters.
template <typename T> using Setter = void (Record::*)(T);

// A whole-number box into its field.
template <typename T> struct SpinField
{
    // A pointer to a member of the generated form, so form.*pBox yields that form's widget
    // pointer; the tables stay constexpr because they hold no object addresses.
    QSpinBox* Form::*pBox;
    Setter<T> pSet;
};

// A decimal box into an integer field: value x scale in whole units, as clampedInt takes them.
template <typename T> struct ScaledField
{
    QDoubleSpinBox* Form::*pBox;
    // The multiplier applied before the conversion; for example, a latitude of 55.5 with scale
    // 600000 gives 33300000.
    double dScale;
    Setter<T> pSet;
};

// A decimal box into a float field.
struct FloatField
{
    QDoubleSpinBox* Form::*pBox;
    Setter<float> pSet;
};

// One tyre sensor: number, pressure in tenths, temperature.
struct TyreFields
{
    QSpinBox* Form::*pNum;
    QDoubleSpinBox* Form::*pPres;
    QSpinBox* Form::*pTemp;
    Setter<quint8> pSetNum;
    Setter<quint8> pSetPres;
    Setter<qint8> pSetTemp;
};

// One RS-485 sensor: level and temperature.
struct Rs485Fields
{
    QSpinBox* Form::*pLevel;
    QSpinBox* Form::*pTemp;
    Setter<quint16> pSetLevel;
    Setter<qint8> pSetTemp;
};

// The field keeps the low-order bytes of a box value: 65535 in a signed 16-bit field is 0xFFFF,
// -1 in an unsigned 32-bit one is 0xFFFFFFFF.
template <typename T> T lowBytes(int nValue)
{
    // Converting to the unsigned type of the same width is modular, so 300 into a quint8 field
    // gives 44 (300 - 256); the result is then reinterpreted as T.
    return T(std::make_unsigned_t<T>(nValue));
}

// N is deduced from the array reference, so a table needs no separate count and adding a row needs
// no other change.
template <typename T, std::size_t N>
void fillFields(const Form& form, Record& rec, const SpinField<T> (&rows)[N])
{
    for (const SpinField<T>& row : rows)
        (rec.*row.pSet)(lowBytes<T>((form.*row.pBox)->value()));
}

// The box value times the row's scale is passed as a double to EditorValues::clampedInt<T>, and
// its result goes to the setter.
template <typename T, std::size_t N>
void fillFields(const Form& form, Record& rec, const ScaledField<T> (&rows)[N])
{
    for (const ScaledField<T>& row : rows)
        (rec.*row.pSet)(EditorValues::clampedInt<T>((form.*row.pBox)->value() * row.dScale));
}

// The double is narrowed to float, which keeps about seven significant digits, so large distances
// lose their smallest decimals.
template <std::size_t N> void fillFields(const Form& form, Record& rec, const FloatField (&rows)[N])
{
    for (const FloatField& row : rows)
        (rec.*row.pSet)(float((form.*row.pBox)->value()));
}

// Rows for unsigned byte fields; box values above 255 wrap through lowBytes rather than saturate.
constexpr SpinField<quint8> kByteFields[] = {
    {&Form::spinBox_Module2, &Record::setModule2},
    {&Form::spinBox_LevelGSM, &Record::setGSM},
    {&Form::spinBox_CAN_PedalAccel, &Record::setCAN_PedalAccel},
    {&Form::spinBox_CAN_PedalStop, &Record::setCAN_PedalStop},
    {&Form::spinBox_CAN_EngineLoad, &Record::setCAN_EngineLoad},
    {&Form::spinBox_CAN_Speed, &Record::setCAN_Speed},
    {&Form::spinBox_NaviInfo_Sat_1, &Record::setNaviInfoGlonass},
    {&Form::spinBox_NaviInfo_Sat_2, &Record::setNaviInfoGPS},
    {&Form::spinBox_NaviInfo_Sat_3, &Record::setNaviInfoGalileo},
    {&Form::spinBox_NaviInfo_Sat_4, &Record::setNaviInfoCompass},
    {&Form::spinBox_NaviInfo_Sat_5, &Record::setNaviInfoBeidou},
    {&Form::spinBox_NaviInfo_Sat_6, &Record::setNaviInfoDoris},
    {&Form::spinBox_NaviInfo_Sat_7, &Record::setNaviInfoIrnss},
    {&Form::spinBox_NaviInfo_Sat_8, &Record::setNaviInfoQzss},
    {&Form::spinBox_TahoSpeed, &Record::setTahoSpeed},
};

// Pastes n into both names, so a passenger counter must be called spinBox_Passager_n on the form
// and setPassager_n on the record; the #undef keeps the macro local to this table.
#define EMUL_PASSAGER(n)                                                                                     \
    {                                                                                                        \
        &Form::spinBox_Passager_##n, &Record::setPassager_##n                                                \
    }
constexpr SpinField<quint8> kPassagerFields[] = {
    EMUL_PASSAGER(1),  EMUL_PASSAGER(2),  EMUL_PASSAGER(3),  EMUL_PASSAGER(4),
    EMUL_PASSAGER(5),  EMUL_PASSAGER(6),  EMUL_PASSAGER(7),  EMUL_PASSAGER(8),
    EMUL_PASSAGER(9),  EMUL_PASSAGER(10), EMUL_PASSAGER(11), EMUL_PASSAGER(12),
    EMUL_PASSAGER(13), EMUL_PASSAGER(14), EMUL_PASSAGER(15), EMUL_PASSAGER(16),
};
#undef EMUL_PASSAGER

// Signed byte fields; for example, a temperature of -40 is stored as 0xD8.
constexpr SpinField<qint8> kSignedByteFields[] = {
    {&Form::spinBox_Temp_1, &Record::setTemp1},
    {&Form::spinBox_Temp_2, &Record::setTemp2},
    {&Form::spinBox_Temp_3, &Record::setTemp3},
    {&Form::spinBox_Temp_4, &Record::setTemp4},
    {&Form::spinBox_Temp_5, &Record::setTemp5},
    {&Form::spinBox_Temp_6, &Record::setTemp6},
    {&Form::spinBox_Temp_7, &Record::setTemp7},
    {&Form::spinBox_Temp_8, &Record::setTemp8},
    {&Form::spinBox_CAN_Temp, &Record::setCAN_Temp},
    {&Form::spinBox_LBS_Level, &Record::setLbsLevel},
    {&Form::spinBox_LBS_Level_1, &Record::setLbsLevel_1},
    {&Form::spinBox_LBS_Level_2, &Record::setLbsLevel_2},
};

constexpr SpinField<quint16> kWordFields[] = {
    {&Form::spinBox_Course, &Record::setCourse},
    {&Form::spinBox_AllSeconds, &Record::setAllSeconds},
    {&Form::spinBox_SecondsLast, &Record::setSecondsLast},
    {&Form::spinBox_Power, &Record::setPower},
    {&Form::spinBox_Reserv, &Record::setReserv},
    {&Form::spinBox_StateU_Ain_1, &Record::setStateU_Ain1},
    {&Form::spinBox_StateU_Ain_2, &Record::setStateU_Ain2},
    {&Form::spinBox_StateU_Ain_3, &Record::setStateU_Ain3},
    {&Form::spinBox_StateU_Ain_4, &Record::setStateU_Ain4},
    {&Form::spinBox_StateU_Ain_5, &Record::setStateU_Ain5},
    {&Form::spinBox_StateU_Ain_6, &Record::setStateU_Ain6},
    {&Form::spinBox_StateU_Ain_7, &Record::setStateU_Ain7},
    {&Form::spinBox_StateU_Ain_8, &Record::setStateU_Ain8},
    {&Form::spinBox_Frequency1, &Record::setFrequency1},
    {&Form::spinBox_Frequency2, &Record::setFrequency2},
    {&Form::spinBox_LevelRS232, &Record::setLevelRS232},
    {&Form::spinBox_CAN_EngineTurns, &Record::setCAN_EngineTurns},
    {&Form::spinBox_CAN_AxleLoad_1, &Record::setCAN_AxleLoad_1},
    {&Form::spinBox_CAN_AxleLoad_2, &Record::setCAN_AxleLoad_2},
    {&Form::spinBox_CAN_AxleLoad_3, &Record::setCAN_AxleLoad_3},
    {&Form::spinBox_CAN_AxleLoad_4, &Record::setCAN_AxleLoad_4},
    {&Form::spinBox_CAN_AxleLoad_5, &Record::setCAN_AxleLoad_5},
    {&Form::spinBox_LBS_LAC, &Record::setLbsLac},
    {&Form::spinBox_LBS_MCC, &Record::setLbsMcc},
    {&Form::spinBox_LBS_MNC, &Record::setLbsMnc},
    {&Form::spinBox_LBS_LAC_1, &Record::setLbsLac_1},
    {&Form::spinBox_LBS_MCC_1, &Record::setLbsMcc_1},
    {&Form::spinBox_LBS_MNC_1, &Record::setLbsMnc_1},
    {&Form::spinBox_LBS_LAC_2, &Record::setLbsLac_2},
    {&Form::spinBox_LBS_MCC_2, &Record::setLbsMcc_2},
    {&Form::spinBox_LBS_MNC_2, &Record::setLbsMnc_2},
    {&Form::spinBox_AinfGeozoneID, &Record::setAinfGeozoneID},
    {&Form::spinBox_AinfStopID, &Record::setAinfStopID},
    {&Form::spinBox_AinfRouteID, &Record::setAinfRouteID},
};

// The distance to service box runs 0-65535 into a signed field; 65535 is its no-data 0xFFFF.
constexpr SpinField<qint16> kSignedWordFields[] = {
    {&Form::spinBox_CAN_TimeTO, &Record::setCAN_TimeTO},
};

// QSpinBox values are int, so positive values stay below 2^31, and a negative value becomes a
// large unsigned one through lowBytes.
constexpr SpinField<quint32> kLongFields[] = {
    {&Form::spinBox_NumPage, &Record::setNumPage},
    {&Form::spinBox_StateIn_Imp1, &Record::setStateIn_Imp1},
    {&Form::spinBox_StateIn_Imp2, &Record::setStateIn_Imp2},
    {&Form::spinBox_Motochas, &Record::setMotochas},
    {&Form::spinBox_CAN_EngineTime, &Record::setCAN_EngineTime},
    {&Form::spinBox_LBS_CellID, &Record::setLbsCellID},
    {&Form::spinBox_LBS_CellID_1, &Record::setLbsCellID_1},
    {&Form::spinBox_LBS_CellID_2, &Record::setLbsCellID_2},
    // -1, the box's no-data value, is the field's 0xFFFFFFFF.
    {&Form::spinBox_DispLastIndex, &Record::setDispLastIndex},
};

// Each row carries both widgets and both setters of one sensor, so fillSensors writes level and
// temperature together.
#define EMUL_RS485(n)                                                                                        \
    {                                                                                                        \
        &Form::spinBox_LevelRS485_##n, &Form::spinBox_TempRS485_##n, &Record::setLevelRS485_##n,             \
            &Record::setTempRS485_##n                                                                        \
    }
constexpr Rs485Fields kRs485Fields[] = {
    EMUL_RS485(1),  EMUL_RS485(2),  EMUL_RS485(3),  EMUL_RS485(4),  EMUL_RS485(5),  EMUL_RS485(6),
    EMUL_RS485(7),  EMUL_RS485(8),  EMUL_RS485(9),  EMUL_RS485(10), EMUL_RS485(11), EMUL_RS485(12),
    EMUL_RS485(13), EMUL_RS485(14), EMUL_RS485(15), EMUL_RS485(16),
};
#undef EMUL_RS485

#define EMUL_TYRE(n)                                                                                         \
    {                                                                                                        \
        &Form::spinBoxTires_Num_##n, &Form::doubleSpinBox_Tires_Pres_##n, &Form::spinBox_Tires_Temp_##n,     \
            &Record::setTiresNum##n, &Record::setTiresPres##n, &Record::setTiresTemp##n                      \
    }
// Thirty rows, one per tyre sensor; pressure goes through its own scaled conversion in fillSensors
// rather than through fillFields.
constexpr TyreFields kTyreFields[] = {
    EMUL_TYRE(1),  EMUL_TYRE(2),  EMUL_TYRE(3),  EMUL_TYRE(4),  EMUL_TYRE(5),  EMUL_TYRE(6),
    EMUL_TYRE(7),  EMUL_TYRE(8),  EMUL_TYRE(9),  EMUL_TYRE(10), EMUL_TYRE(11), EMUL_TYRE(12),
    EMUL_TYRE(13), EMUL_TYRE(14), EMUL_TYRE(15), EMUL_TYRE(16), EMUL_TYRE(17), EMUL_TYRE(18),
    EMUL_TYRE(19), EMUL_TYRE(20), EMUL_TYRE(21), EMUL_TYRE(22), EMUL_TYRE(23), EMUL_TYRE(24),
    EMUL_TYRE(25), EMUL_TYRE(26), EMUL_TYRE(27), EMUL_TYRE(28), EMUL_TYRE(29), EMUL_TYRE(30),
};
#undef EMUL_TYRE

constexpr FloatField kFloatFields[] = {
    {&Form::doubleSpinBox_Speed, &Record::setSpeed},
    {&Form::doubleSpinBox_Run, &Record::setRun},
    {&Form::doubleSpinBox_Way, &Record::setWay},
    {&Form::doubleSpinBox_CAN_FuelConsumption, &Record::setCAN_FuelConsumption},
    {&Form::doubleSpinBox_CAN_FullRun, &Record::setCAN_FullRun},
    {&Form::doubleSpinBox_NaviSpeed, &Record::setNaviSpeed},
};

// Coordinates in 1/600000 degree, altitude in decimetres; the receiver's own coordinates in
// 1/600000000 degree and altitude in millimetres.
constexpr ScaledField<qint32> kPositionFields[] = {
    {&Form::doubleSpinBox_Lat, 600000.0, &Record::setLatitude},
    {&Form::doubleSpinBox_Lon, 600000.0, &Record::setLongitude},
    {&Form::doubleSpinBox_Alt, 10.0, &Record::setAltitude},
    {&Form::doubleSpinBox_NaviAlt, 1000.0, &Record::setNaviAltitude},
};
// 64-bit because 180 degrees at 600000000 units per degree is 108000000000, past the qint32 limit;
// at 600000 units per degree the same 180 degrees gives 108000000 and fits the 32-bit rows above.
constexpr ScaledField<qint64> kNaviPositionFields[] = {
    {&Form::doubleSpinBox_NaviLat, 600000000.0, &Record::setNaviLatitude},
    {&Form::doubleSpinBox_NaviLon, 600000000.0, &Record::setNaviLongitude},
};

// Time increment in hundredths (no data 655.35 gives 0xFFFF), accelerations in thousandths (no data
// -32.768 gives 0x8000), odometer in tenths of a kilometre.
constexpr ScaledField<quint16> kDeltaFields[] = {
    {&Form::doubleSpinBoxl_AccelDelta, 100.0, &Record::setAccelDelta},
};
// AccelAngularCorner uses the same thousandths scale as the six accelerations.
constexpr ScaledField<qint16> kAccelFields[] = {
    {&Form::doubleSpinBox_AccelLinearX, 1000.0, &Record::setAccelLinearX},
    {&Form::doubleSpinBox_AccelLinearY, 1000.0, &Record::setAccelLinearY},
    {&Form::doubleSpinBox_AccelLinearZ, 1000.0, &Record::setAccelLinearZ},
    {&Form::doubleSpinBox_AccelModule, 1000.0, &Record::setAccelModule},
    {&Form::doubleSpinBox_AccelAngularPlus, 1000.0, &Record::setAccelAngularPlus},
    {&Form::doubleSpinBox_AccelAngularMinus, 1000.0, &Record::setAccelAngularMinus},
    {&Form::doubleSpinBox_AccelAngularCorner, 1000.0, &Record::setAccelAngularCorner},
};
// For example, 12345.6 km becomes 123456.
constexpr ScaledField<quint32> kOdometerFields[] = {
    {&Form::doubleSpinBox_TahoOdometr, 10.0, &Record::setTahoOdometer},
};

// A check box and the bit it sets in its status byte.
struct BoxBit
{
    QCheckBox* Form::*pBox;
    quint8 nBit;
};

// Starts from zero and ORs the bit of each checked box; with GSM and Engine checked in
// kModule1Bits the result is 0x81.
template <std::size_t N> quint8 boxBits(const Form& form, const BoxBit (&rows)[N])
{
    quint8 nByte = 0;
    for (const BoxBit& row : rows)
        if ((form.*row.pBox)->isChecked())
            nByte |= row.nBit;
    return nByte;
}

// Bits 0x10 and 0x40 are added by fillMainStates from the SIM box and the GSM combo; 0x04 is set
// neither here nor there.
constexpr BoxBit kModule1Bits[] = {
    {&Form::checkBox_Module1_GSM, 0x01},     {&Form::checkBox_Module1_USB, 0x02},
    {&Form::checkBox_Module1_Synchro, 0x08}, {&Form::checkBox_Module1_Reg, 0x20},
    {&Form::checkBox_Module1_Engine, 0x80},
};
// Bit 0x04 is added by fillMore from the camera mode combo.
constexpr BoxBit kCameraBits[] = {
    {&Form::checkBox_CameraStateUse, 0x01},
    {&Form::checkBox_CameraStateAutoShoot, 0x02},
    {&Form::checkBox_CameraStateErrorSD, 0x08},
};

// A satellite count in bits 2-7 of a status byte.
quint8 satelliteBits(const QSpinBox* pCount)
{
    // Bits 0-1 stay clear for the callers' flags; 12 satellites give 0x30, while counts above 63
    // lose their high bits, so 70 gives 280 - 256 = 24.
    return quint8(quint32(pCount->value()) << 2);
}

bool atIndex(const QComboBox* pBox, int nIndex)
{
    // A combo with no selection reports index -1, which matches no index that the callers ask for.
    return pBox->currentIndex() == nIndex;
}

// A 2-bit tachograph state; an index outside 0-3 counts 0.
quint8 tahoBits(const QComboBox* pBox)
{
    const int nIndex = pBox->currentIndex();
    // For example, no selection (-1) gives 0, and index 2 gives 2.
    return nIndex >= 0 && nIndex <= 3 ? quint8(nIndex) : 0;
}

// A level by volume, or in percent with bit 15 set.
quint16 levelWord(const QSpinBox* pBox, const QRadioButton* pByVolume)
{
    // The box value is cut to 16 bits first; 50 with the by-volume radio unchecked gives 0x8032.
    return quint16(quint16(pBox->value()) | (pByVolume->isChecked() ? 0 : 0x8000));
}

void fillMainStates(const Form& form, Record& rec)
{
    // The selected event code is cut to 16 bits for the record.
    rec.setCode(quint16(EditorValues::selectedEventCode(form.comboBox_Code)));
    rec.setState(quint8(EditorValues::packBoxes({form.checkBox_State_Test, form.checkBox_State_Alarm})));

    quint8 nModule1 = boxBits(form, kModule1Bits);
    // Only a SIM value of exactly 2 sets 0x10; every other value leaves that bit clear.
    if (form.spinBox_Module1_SIM->value() == 2)
        nModule1 |= 0x10;
    if (atIndex(form.comboBox_Module1_GSM, 1))
        nModule1 |= 0x40;
    rec.setModule1(nModule1);

    quint8 nGauge = satelliteBits(form.spinBox_StateNGauge_Count);
    // Bit 0 marks the receiver as off, the reverse of the box; 8 satellites with the box unchecked
    // and Valid checked give 0x20 | 0x01 | 0x02 = 0x23.
    if (!form.checkBox_StateNGauge_On->isChecked())
        nGauge |= 0x01;
    if (form.checkBox_StateNGauge_Valid->isChecked())
        nGauge |= 0x02;
    rec.setStateNGauge(nGauge);
}

void fillInputsOutputs(const Form& form, Record& rec)
{
    // Two input bytes and two output bytes, each packed from its eight boxes in the order listed.
    rec.setStateIn1(quint8(
        EditorValues::packBoxes({form.checkBox_StateIn1_1, form.checkBox_StateIn1_2, form.checkBox_StateIn1_3,
                                 form.checkBox_StateIn1_4, form.checkBox_StateIn1_5, form.checkBox_StateIn1_6,
                                 form.checkBox_StateIn1_7, form.checkBox_StateIn1_8})));
    rec.setStateIn2(quint8(
        EditorValues::packBoxes({form.checkBox_StateIn2_1, form.checkBox_StateIn2_2, form.checkBox_StateIn2_3,
                                 form.checkBox_StateIn2_4, form.checkBox_StateIn2_5, form.checkBox_StateIn2_6,
                                 form.checkBox_StateIn2_7, form.checkBox_StateIn2_8})));
    rec.setStateOut1(quint8(EditorValues::packBoxes({form.checkBox_StateOut1_1, form.checkBox_StateOut1_2,
                                                     form.checkBox_StateOut1_3, form.checkBox_StateOut1_4,
                                                     form.checkBox_StateOut1_5, form.checkBox_StateOut1_6,
                                                     form.checkBox_StateOut1_7, form.checkBox_StateOut1_8})));
    rec.setStateOut2(quint8(EditorValues::packBoxes({form.checkBox_StateOut2_1, form.checkBox_StateOut2_2,
                                                     form.checkBox_StateOut2_3, form.checkBox_StateOut2_4,
                                                     form.checkBox_StateOut2_5, form.checkBox_StateOut2_6,
                                                     form.checkBox_StateOut2_7, form.checkBox_StateOut2_8})));
}

void fillSensors(const Form& form, Record& rec)
{
    // Each of the 16 RS-485 rows writes level and temperature with the same low-byte conversion as
    // the tables.
    for (const Rs485Fields& row : kRs485Fields)
    {
        (rec.*row.pSetLevel)(lowBytes<quint16>((form.*row.pLevel)->value()));
        (rec.*row.pSetTemp)(lowBytes<qint8>((form.*row.pTemp)->value()));
    }
    for (const TyreFields& row : kTyreFields)
    {
        (rec.*row.pSetNum)(lowBytes<quint8>((form.*row.pNum)->value()));
        (rec.*row.pSetPres)(EditorValues::clampedInt<quint8>((form.*row.pPres)->value() * 10.0));
        (rec.*row.pSetTemp)(lowBytes<qint8>((form.*row.pTemp)->value()));
    }
    // Each level keeps its own radio, so one can be sent by volume and the other in percent.
    rec.setCAN_FuelLevel(levelWord(form.spinBox_CAN_FuelLevel, form.radioButton_CAN_FuelLevel_Level));
    rec.setCAN_LevelFiltr(levelWord(form.spinBox_CAN_LevelFiltr, form.radioButton_CAN_LevelFiltr_Level));
}

void fillNavigation(const Form& form, Record& rec)
{
    // The record takes the dilution as a float and keeps its whole part: 1.3 gives 13.
    rec.setNaviHDop(float(form.doubleSpinBox_HDOP->value() * 10.0));
    rec.setNaviPDop(float(form.doubleSpinBox_PDOP->value() * 10.0));

    quint8 nState = satelliteBits(form.spinBox_NaviSatCount);
    // Only index 1 sets the flag; index 0 and no selection leave it clear.
    if (atIndex(form.comboBox_NaviState, 1))
        nState |= 0x01;
    if (atIndex(form.comboBox_NaviValid, 1))
        nState |= 0x02;
    rec.setNaviState(nState);

    // Hundredths of a degree, in unsigned arithmetic so no box range can overflow it.
    rec.setNaviCourse(quint16(quint32(form.spinBox_NaviCourse->value()) * 100u));
}

void fillMore(const Form& form, Record& rec)
{
    // Shifts bind tighter than |, so each 2-bit state lands in its own pair: driver 1 in bits 0-1,
    // card 1 in 2-3, driver 2 in 4-5, card 2 in 6-7; indexes 1, 2, 3, 0 give 1 | 0x08 | 0x30 =
    // 0x39.
    rec.setTahoState(quint8(
        tahoBits(form.comboBox_TahoState_Driver_1) | tahoBits(form.comboBox_TahoState_Card_1) << 2 |
        tahoBits(form.comboBox_TahoState_Driver_2) << 4 | tahoBits(form.comboBox_TahoState_Card_2) << 6));
    // The combo index is stored as a byte, so an empty combo (-1) is written as 0xFF.
    rec.setTahoMode(lowBytes<quint8>(form.comboBox_TahoMode->currentIndex()));
    rec.setTahoFlags(quint16(EditorValues::packBoxes(
        {form.checkBox_TahoFlagIgnition, form.checkBox_TahoFlagMinus, form.checkBox_TahoFlagMode1,
         form.checkBox_TahoFlagMode2, form.checkBox_TahoFlagIllumination})));
    rec.setDispCur(lowBytes<quint8>(form.comboBox_DispCur->currentIndex()));
    rec.setAinfState(quint8(EditorValues::packBoxes(
        {form.checkBox_AinfStatePower, form.checkBox_AinfStateInGeozone, form.checkBox_AinfStateInRoute,
         form.checkBox_AinfStateErrorRoute, form.checkBox_AinfStateErrorSD})));

    // Mode 1 (no room on the card) is bit 2; an empty mode box leaves it clear.
    quint8 nCamera = boxBits(form, kCameraBits);
    if (atIndex(form.comboBox_CameraStateMode, 1))
        nCamera |= 0x04;
    rec.setCameraState(nCamera);
}

} // namespace

void QOR_FormTmiTaru2::fillTMI()
{
    // Without a record nothing is written, and the widgets are not read.
    if (!m_pTmiRecord)
        return;
    const Form& form = *ui;
    Record& rec = *m_pTmiRecord;

    // The table-driven fields go first, and the hand-packed status bytes, sensors and navigation
    // values follow.
    fillFields(form, rec, kByteFields);
    fillFields(form, rec, kPassagerFields);
    fillFields(form, rec, kSignedByteFields);
    fillFields(form, rec, kWordFields);
    fillFields(form, rec, kSignedWordFields);
    fillFields(form, rec, kLongFields);
    fillFields(form, rec, kFloatFields);
    fillFields(form, rec, kPositionFields);
    fillFields(form, rec, kNaviPositionFields);
    fillFields(form, rec, kDeltaFields);
    fillFields(form, rec, kAccelFields);
    fillFields(form, rec, kOdometerFields);

    fillMainStates(form, rec);
    fillInputsOutputs(form, rec);
    fillSensors(form, rec);
    fillNavigation(form, rec);
    fillMore(form, rec);
}
