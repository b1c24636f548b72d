/*
 * Copies the values shown in the TARU3 telemetry editor form into its attached TmiRecord_Taru3.
 * fillTMI is the entry point: it does nothing without a record, and otherwise passes the record
 * through fifteen group helpers in a fixed sequence. Each helper reads widgets from ui and calls
 * the record's setters. Repeated widget groups are listed in constant tables of member pointers,
 * each pairing a form widget with a record setter, and small generic loops walk these tables.
 * Check boxes are packed into flag bytes with packBoxes and shifts, combos become indices or
 * modes, and double boxes are scaled into whole integer units through clampedInt.
 */
#include "qor_formtmitaru3.h"

#include "ui_qor_formtmitaru3.h"

#include "editorvalues.h"
#include "tmirecord_taru3.h"

#include <iterator>

using namespace EditorValues;

namespace
{

using Form = Ui::QOR_Designer_FormTmiTaru3;
using Rec = TmiRecord_Taru3;

// One integer box into one field: the field keeps the box value's low bits.
template <typename T> struct SpinRow
{
    // Pointer to a Form data member rather than to a widget, so the same table entry works with
    // whichever form object is passed to setSpins.
    QSpinBox* Form::*pBox;
    // Record setter taking the field's own width; setSpins narrows the box's int value to T with
    // static_cast before the call.
    void (Rec::*pSet)(T);
};

// One double box into one integer field: value × factor (or ÷ divisor) in whole units, as
// clampedInt takes them.
template <typename T> struct ScaledRow
{
    QDoubleSpinBox* Form::*pBox;
    void (Rec::*pSet)(T);
    // Scale between box units and stored units; scaled() multiplies by it or divides by it,
    // depending on bDivide.
    double dFactor;
    // True divides by dFactor instead of multiplying; the tables below use it with fractional
    // factors such as 0.05 and 0.01.
    bool bDivide;
};

// One RS-485 sensor: its level, temperature and frequency.
struct SensorRow
{
    // Level box, stored narrowed to 16 unsigned bits.
    QSpinBox* Form::*pLevel;
    void (Rec::*pSetLevel)(quint16);
    QSpinBox* Form::*pTemp;
    // Temperature setter; the box value is cast to a signed byte.
    void (Rec::*pSetTemp)(qint8);
    QSpinBox* Form::*pFreq;
    void (Rec::*pSetFreq)(quint16);
};

// One tyre sensor: its number, pressure (tenths) and temperature.
struct TyreRow
{
    QSpinBox* Form::*pNum;
    // Pressure box in whole units; fillSensors multiplies it by 10 before clamping it into the
    // byte field.
    QDoubleSpinBox* Form::*pPres;
    QSpinBox* Form::*pTemp;
    void (Rec::*pSetNum)(quint8);
    void (Rec::*pSetPres)(quint8);
    void (Rec::*pSetTemp)(qint8);
};

// One user parameter held as hexadecimal text.
template <typename T> struct HexRow
{
    // Text field whose contents are parsed as base-16 by hexValue.
    QLineEdit* Form::*pEdit;
    void (Rec::*pSet)(T);
};

// Applies every row of a fixed-size table. N is deduced from the array, so adding an entry to a
// table needs no other change.
template <typename T, std::size_t N> void setSpins(Rec& rec, const Form& form, const SpinRow<T> (&rows)[N])
{
    // For each row, the box is read from form through its member pointer and the value is passed
    // to rec's setter.
    for (const SpinRow<T>& row : rows)
        (rec.*row.pSet)(static_cast<T>((form.*row.pBox)->value()));
}

// Converts a double box value into stored units. Example with factor 0.05 and bDivide true: 21.3 /
// 0.05 gives 426 before clampedInt.
template <typename T> T scaled(double dValue, double dFactor, bool bDivide)
{
    return clampedInt<T>(bDivide ? dValue / dFactor : dValue * dFactor);
}

// Same walk as setSpins, but each box value goes through scaled() with the row's own factor.
template <typename T, std::size_t N> void setScaled(Rec& rec, const Form& form, const ScaledRow<T> (&rows)[N])
{
    for (const ScaledRow<T>& row : rows)
        (rec.*row.pSet)(scaled<T>((form.*row.pBox)->value(), row.dFactor, row.bDivide));
}

// Hexadecimal text; anything else (the validator keeps it out) gives 0.
quint64 hexValue(const QLineEdit* pEdit)
{
    // With no ok pointer, QString::toULongLong returns 0 when the text is not valid base-16, so an
    // empty field stores 0.
    return pEdit->text().toULongLong(nullptr, 16);
}

// A combo's position as a packed part of nBits bits: no choice (-1) counts as 0.
quint32 indexPart(const QComboBox* pBox, int nBits)
{
    // currentIndex is -1 when the combo has no selection.
    const int nIndex = pBox->currentIndex();
    // Keeps only the low nBits of the index; nBits must stay below 32 for the shift. Example:
    // index 9 with 3 bits gives 9 & 7 = 1.
    return nIndex < 0 ? 0u : quint32(nIndex) & ((1u << nBits) - 1u);
}

// A combo's position as a whole byte field: no choice counts as 0.
quint8 indexByte(const QComboBox* pBox)
{
    // With 8 bits the mask is 0xFF, so index 300 would store 44.
    return quint8(indexPart(pBox, 8));
}

// The mode that a combo's text names among translated item texts (item 0 and unknown texts: 0).
template <typename Texts> quint32 modeOfText(const QString& strText, const Texts& texts)
{
    // Empty text, such as a cleared combo, maps straight to mode 0.
    if (strText.isEmpty())
        return 0;
    // Item 0 is never compared, so its text and any text not in the list both give 0. The first
    // match wins when texts repeat.
    for (int i = 1; i < int(std::size(texts)); ++i)
        if (strText == texts[i])
            return quint32(i);
    return 0;
}

// A CAN level: the percent value with the flag in bit 15, or ten times the volume (the box stops
// at 3276, so the flag stays clear; the cap only guards it).
quint16 canLevel(const QSpinBox* pLevel, const QAbstractButton* pPercent)
{
    // Negative box values are treated as 0 before the unsigned arithmetic.
    const quint32 nLevel = quint32(qMax(0, pLevel->value()));
    // Percent mode example: 50 stores 0x8000 | 50 = 0x8032.
    if (pPercent->isChecked())
        return quint16((nLevel & 0x7FFF) | 0x8000);
    // Volume mode: 3276 becomes 32760 (0x7FF8). The inner cap keeps the product from overflowing,
    // and the outer cap holds the result at 0x7FFF.
    return quint16(qMin(qMin(nLevel, 0x7FFFu) * 10, 0x7FFFu));
}

// The accelerometer's "no data" box value and what it becomes on the wire (0x8000).
constexpr double kAccelAbsent = -32768.0;
// Unsigned no-data value, written directly for the accelerometer module field.
constexpr quint16 kAccelNoData = 0x8000;
// Same bit pattern as 0x8000, typed for the signed axis fields.
constexpr qint16 kAccelNoDataSigned = -32768;

// Signed accelerometer value in thousandths, except for the no-data case.
qint16 accelSigned(const QDoubleSpinBox* pBox)
{
    const double dValue = pBox->value();
    // Only the exact box value -32768 selects no-data; any other value is scaled, for example
    // 1.234 gives 1234.
    return dValue == kAccelAbsent ? kAccelNoDataSigned : clampedInt<qint16>(dValue * 1000.0);
}

// Brace-initialises any row type whose first two members are a Form member pointer and a setter,
// so it serves both SpinRow and HexRow.
#define ROW(box, setter)                                                                                     \
    {                                                                                                        \
        &Form::box, &Rec::setter                                                                             \
    }

// Eight analog input boxes, each into its 16-bit voltage setter.
const SpinRow<quint16> kAnalogInputs[] = {
    ROW(spinBox_StateU_Ain_1, setStateU_Ain1), ROW(spinBox_StateU_Ain_2, setStateU_Ain2),
    ROW(spinBox_StateU_Ain_3, setStateU_Ain3), ROW(spinBox_StateU_Ain_4, setStateU_Ain4),
    ROW(spinBox_StateU_Ain_5, setStateU_Ain5), ROW(spinBox_StateU_Ain_6, setStateU_Ain6),
    ROW(spinBox_StateU_Ain_7, setStateU_Ain7), ROW(spinBox_StateU_Ain_8, setStateU_Ain8)};

const SpinRow<quint32> kPulseCounters[] = {
    ROW(spinBox_StateIn_Imp_1, setStateIn_Imp1), ROW(spinBox_StateIn_Imp_2, setStateIn_Imp2),
    ROW(spinBox_StateIn_Imp_3, setStateIn_Imp3), ROW(spinBox_StateIn_Imp_4, setStateIn_Imp4),
    ROW(spinBox_StateIn_Imp_5, setStateIn_Imp5), ROW(spinBox_StateIn_Imp_6, setStateIn_Imp6),
    ROW(spinBox_StateIn_Imp_7, setStateIn_Imp7), ROW(spinBox_StateIn_Imp_8, setStateIn_Imp8)};

const SpinRow<quint16> kFrequencies[] = {
    ROW(spinBox_Frequency_1, setFrequency1), ROW(spinBox_Frequency_2, setFrequency2),
    ROW(spinBox_Frequency_3, setFrequency3), ROW(spinBox_Frequency_4, setFrequency4),
    ROW(spinBox_Frequency_5, setFrequency5), ROW(spinBox_Frequency_6, setFrequency6),
    ROW(spinBox_Frequency_7, setFrequency7), ROW(spinBox_Frequency_8, setFrequency8)};

// Temperatures are cast to signed bytes, so a box value outside -128..127 wraps instead of
// clamping.
const SpinRow<qint8> kTemperatures[] = {ROW(spinBox_Temp_1, setTemp1), ROW(spinBox_Temp_2, setTemp2),
                                        ROW(spinBox_Temp_3, setTemp3), ROW(spinBox_Temp_4, setTemp4),
                                        ROW(spinBox_Temp_5, setTemp5), ROW(spinBox_Temp_6, setTemp6),
                                        ROW(spinBox_Temp_7, setTemp7), ROW(spinBox_Temp_8, setTemp8)};

const SpinRow<quint16> kCanWords[] = {
    ROW(spinBox_CAN_EngineTurns, setCAN_EngineTurns), ROW(spinBox_CAN_AxleLoad_1, setCAN_AxleLoad_1),
    ROW(spinBox_CAN_AxleLoad_2, setCAN_AxleLoad_2),   ROW(spinBox_CAN_AxleLoad_3, setCAN_AxleLoad_3),
    ROW(spinBox_CAN_AxleLoad_4, setCAN_AxleLoad_4),   ROW(spinBox_CAN_AxleLoad_5, setCAN_AxleLoad_5)};

const SpinRow<quint8> kCanBytes[] = {
    ROW(spinBox_CAN_PedalAccel, setCAN_PedalAccel), ROW(spinBox_CAN_PedalStop, setCAN_PedalStop),
    ROW(spinBox_CAN_EngineLoad, setCAN_EngineLoad), ROW(spinBox_CAN_Speed, setCAN_Speed)};

// Builds a SensorRow from the sensor number n by token pasting; each name it forms must exist on
// Form and Rec.
#define SENSOR(n)                                                                                            \
    {                                                                                                        \
        &Form::spinBox_RS485_Level_##n, &Rec::setLevelRS485_##n, &Form::spinBox_RS485_Temp_##n,              \
            &Rec::setTempRS485_##n, &Form::spinBox_RS485_Freq_##n, &Rec::setRS485Freq##n                     \
    }

// Sixteen RS-485 sensors, numbered 1 to 16 in sequence.
const SensorRow kRs485Sensors[] = {SENSOR(1),  SENSOR(2),  SENSOR(3),  SENSOR(4),  SENSOR(5),  SENSOR(6),
                                   SENSOR(7),  SENSOR(8),  SENSOR(9),  SENSOR(10), SENSOR(11), SENSOR(12),
                                   SENSOR(13), SENSOR(14), SENSOR(15), SENSOR(16)};

// The member order inside TyreRow (three boxes, then three setters) must match this macro.
#define TYRE(n)                                                                                              \
    {                                                                                                        \
        &Form::spinBoxTires_Num_##n, &Form::doubleSpinBox_Tires_Pres_##n, &Form::spinBox_Tires_Temp_##n,     \
            &Rec::setTiresNum##n, &Rec::setTiresPres##n, &Rec::setTiresTemp##n                               \
    }

// Thirty tyre sensors, numbered 1 to 30.
const TyreRow kTyres[] = {TYRE(1),  TYRE(2),  TYRE(3),  TYRE(4),  TYRE(5),  TYRE(6),  TYRE(7),  TYRE(8),
                          TYRE(9),  TYRE(10), TYRE(11), TYRE(12), TYRE(13), TYRE(14), TYRE(15), TYRE(16),
                          TYRE(17), TYRE(18), TYRE(19), TYRE(20), TYRE(21), TYRE(22), TYRE(23), TYRE(24),
                          TYRE(25), TYRE(26), TYRE(27), TYRE(28), TYRE(29), TYRE(30)};

// Satellite counts by constellation. Box numbering follows this table's order, not the setter
// names.
const SpinRow<quint8> kSatellites[] = {
    ROW(spinBox_NaviInfo_Sat_1, setNaviInfoGlonass), ROW(spinBox_NaviInfo_Sat_2, setNaviInfoGPS),
    ROW(spinBox_NaviInfo_Sat_3, setNaviInfoGalileo), ROW(spinBox_NaviInfo_Sat_4, setNaviInfoCompass),
    ROW(spinBox_NaviInfo_Sat_5, setNaviInfoBeidou),  ROW(spinBox_NaviInfo_Sat_6, setNaviInfoDoris),
    ROW(spinBox_NaviInfo_Sat_7, setNaviInfoIrnss),   ROW(spinBox_NaviInfo_Sat_8, setNaviInfoQzss)};

// Three cell identifiers: the serving cell and two more, suffixed _1 and _2.
const SpinRow<quint32> kLbsCells[] = {ROW(spinBox_LBS_CellID, setLbsCellID),
                                      ROW(spinBox_LBS_CellID_1, setLbsCellID_1),
                                      ROW(spinBox_LBS_CellID_2, setLbsCellID_2)};

// LAC, MCC and MNC for each of the three cells, grouped cell by cell.
const SpinRow<quint16> kLbsCodes[] = {
    ROW(spinBox_LBS_LAC, setLbsLac),     ROW(spinBox_LBS_MCC, setLbsMcc),
    ROW(spinBox_LBS_MNC, setLbsMnc),     ROW(spinBox_LBS_LAC_1, setLbsLac_1),
    ROW(spinBox_LBS_MCC_1, setLbsMcc_1), ROW(spinBox_LBS_MNC_1, setLbsMnc_1),
    ROW(spinBox_LBS_LAC_2, setLbsLac_2), ROW(spinBox_LBS_MCC_2, setLbsMcc_2),
    ROW(spinBox_LBS_MNC_2, setLbsMnc_2)};

const SpinRow<qint8> kLbsLevels[] = {ROW(spinBox_LBS_Level, setLbsLevel),
                                     ROW(spinBox_LBS_Level_1, setLbsLevel_1),
                                     ROW(spinBox_LBS_Level_2, setLbsLevel_2)};

// Passenger counters, each stored as one byte.
#define PASSENGERS(n) ROW(spinBox_Passager_##n, setPassager_##n)

const SpinRow<quint8> kPassengers[] = {PASSENGERS(1),  PASSENGERS(2),  PASSENGERS(3),  PASSENGERS(4),
                                       PASSENGERS(5),  PASSENGERS(6),  PASSENGERS(7),  PASSENGERS(8),
                                       PASSENGERS(9),  PASSENGERS(10), PASSENGERS(11), PASSENGERS(12),
                                       PASSENGERS(13), PASSENGERS(14), PASSENGERS(15), PASSENGERS(16)};

const SpinRow<quint16> kInformerIds[] = {ROW(spinBox_AinfGeozoneID, setAinfGeozoneID),
                                         ROW(spinBox_AinfStopID, setAinfStopID),
                                         ROW(spinBox_AinfRouteID, setAinfRouteID)};

// Dividing by 0.05 stores twentieths of a degree: -10.0 becomes -200.
const ScaledRow<qint16> kHighPrecisionTemps[] = {
    {&Form::doubleSpinBox_HP_Temp_1, &Rec::setHPrecisionTemp1, 0.05, true},
    {&Form::doubleSpinBox_HP_Temp_2, &Rec::setHPrecisionTemp2, 0.05, true},
    {&Form::doubleSpinBox_HP_Temp_3, &Rec::setHPrecisionTemp3, 0.05, true},
    {&Form::doubleSpinBox_HP_Temp_4, &Rec::setHPrecisionTemp4, 0.05, true}};

// Humidity doubled into half-percent steps: 45.5 becomes 91.
const ScaledRow<quint8> kHumidities[] = {
    {&Form::doubleSpinBox_HP_Humidity_1, &Rec::setHPrecisionHumidity1, 2.0, false},
    {&Form::doubleSpinBox_HP_Humidity_2, &Rec::setHPrecisionHumidity2, 2.0, false},
    {&Form::doubleSpinBox_HP_Humidity_3, &Rec::setHPrecisionHumidity3, 2.0, false},
    {&Form::doubleSpinBox_HP_Humidity_4, &Rec::setHPrecisionHumidity4, 2.0, false}};

// Fuel-flow volumes in hundredths of a litre.
const ScaledRow<quint32> kFuelVolumes[] = {
    {&Form::doubleSpinBox_FfsFuel, &Rec::setFfsFuel, 100.0, false},
    {&Form::doubleSpinBox_FfsFuelTrip, &Rec::setFfsFuelTrip, 100.0, false},
    {&Form::doubleSpinBox_FfsSubmisVolume, &Rec::setFfsSubmisVolume, 100.0, false},
    {&Form::doubleSpinBox_FfsReversVolume, &Rec::setFfsReversVolume, 100.0, false}};

// Fuel-flow speeds and temperatures in tenths.
const ScaledRow<qint16> kFuelTenths[] = {
    {&Form::doubleSpinBox_FfsSpeed, &Rec::setFfsSpeed, 10.0, false},
    {&Form::doubleSpinBox_FfsSubmisSpeed, &Rec::setFfsSubmisSpeed, 10.0, false},
    {&Form::doubleSpinBox_FfsSubmisTemp, &Rec::setFfsSubmisTemp, 10.0, false},
    {&Form::doubleSpinBox_FfsReversSpeed, &Rec::setFfsReversSpeed, 10.0, false},
    {&Form::doubleSpinBox_FfsReversTemp, &Rec::setFfsReversTemp, 10.0, false}};

// Refrigeration temperatures in hundredths of a degree.
const ScaledRow<qint16> kRefrTemps[] = {
    {&Form::doubleSpinBox_RefrTemp_1, &Rec::setRefrTemp1, 0.01, true},
    {&Form::doubleSpinBox_RefrTemp_2, &Rec::setRefrTemp2, 0.01, true},
    {&Form::doubleSpinBox_RefrTemp_3, &Rec::setRefrTemp3, 0.01, true},
    {&Form::doubleSpinBox_RefrSetTemp_1, &Rec::setRefrSetTemp1, 0.01, true},
    {&Form::doubleSpinBox_RefrSetTemp_2, &Rec::setRefrSetTemp2, 0.01, true},
    {&Form::doubleSpinBox_RefrSetTemp_3, &Rec::setRefrSetTemp3, 0.01, true},
    {&Form::doubleSpinBox_RefrTempAir, &Rec::setRefrTempAir, 0.01, true},
    {&Form::doubleSpinBox_RefrTempWater, &Rec::setRefrTempWater, 0.01, true}};

// Engine hours in hundredths of an hour.
const ScaledRow<quint32> kRefrHours[] = {
    {&Form::doubleSpinBox_RefrPowerEngine, &Rec::setRefrPowerEngine, 0.01, true},
    {&Form::doubleSpinBox_RefrPowerNetwork, &Rec::setRefrPowerNetwork, 0.01, true}};

// Ten plain 16-bit refrigerator values copied without scaling.
const SpinRow<quint16> kRefrWords[] = {
    ROW(spinBox_RefrTension, setRefrTension),       ROW(spinBox_RefrIntensity, setRefrIntensity),
    ROW(spinBox_RefrErrorCount, setRefrErrorCount), ROW(spinBox_RefrErrorCode1, setRefrErrorCode1),
    ROW(spinBox_RefrErrorCode2, setRefrErrorCode2), ROW(spinBox_RefrErrorCode3, setRefrErrorCode3),
    ROW(spinBox_RefrErrorCode4, setRefrErrorCode4), ROW(spinBox_RefrErrorCode5, setRefrErrorCode5),
    ROW(spinBox_RefrErrorCode6, setRefrErrorCode6), ROW(spinBox_RefrEngineTurns, setRefrEngineTurns)};

#define USER1(n) ROW(spinBox_User_1Byte_##n, setUser1Byte##n)
#define USER2(n) ROW(spinBox_User_2Byte_##n, setUser2Byte##n)
// Reuses ROW for line edits, whose tables are HexRow and are walked by fillUserParameters, not by
// setSpins.
#define USER4(n) ROW(lineEdit_4Byte_##n, setUser4Byte##n)
#define USER8(n) ROW(lineEdit_8Byte_##n, setUser8Byte##n)

// Sixteen 1-byte user parameters.
const SpinRow<quint8> kUser1Byte[] = {USER1(1),  USER1(2),  USER1(3),  USER1(4),  USER1(5),  USER1(6),
                                      USER1(7),  USER1(8),  USER1(9),  USER1(10), USER1(11), USER1(12),
                                      USER1(13), USER1(14), USER1(15), USER1(16)};

const SpinRow<quint16> kUser2Byte[] = {USER2(1),  USER2(2),  USER2(3),  USER2(4),  USER2(5),
                                       USER2(6),  USER2(7),  USER2(8),  USER2(9),  USER2(10),
                                       USER2(11), USER2(12), USER2(13), USER2(14), USER2(15)};

// Fifteen 4-byte user parameters, each entered as hexadecimal text.
const HexRow<quint32> kUser4Byte[] = {USER4(1),  USER4(2),  USER4(3),  USER4(4),  USER4(5),
                                      USER4(6),  USER4(7),  USER4(8),  USER4(9),  USER4(10),
                                      USER4(11), USER4(12), USER4(13), USER4(14), USER4(15)};

// Three 8-byte user parameters, also entered as hexadecimal text.
const HexRow<quint64> kUser8Byte[] = {USER8(1), USER8(2), USER8(3)};

#undef ROW
#undef SENSOR
#undef TYRE
#undef PASSENGERS
#undef USER1
#undef USER2
#undef USER4
#undef USER8

} // namespace

// Writes the whole form into the attached record. Every helper reads ui and writes only through
// rec's setters, so none depends on another's output.
void QOR_FormTmiTaru3::fillTMI()
{
    // No record attached: the form is left unread and nothing is written.
    if (!m_pTmiRecord)
        return;
    // A reference taken once, so every helper writes into the same record object.
    TmiRecord_Taru3& rec = *m_pTmiRecord;
    fillStatus(rec);
    fillPosition(rec);
    fillInputs(rec);
    fillCan(rec);
    fillNavigation(rec);
    fillSensors(rec);
    fillTachograph(rec);
    fillAccelerometer(rec);
    fillPassengers(rec);
    fillStatus3(rec);
    fillDriving(rec);
    fillFuelFlow(rec);
    fillRefrigerator(rec);
    fillCanSafety(rec);
    fillUserParameters(rec);
}

// Record number, event and the status bytes of the first record generation.
void QOR_FormTmiTaru3::fillStatus(TmiRecord_Taru3& rec) const
{
    // Record number from the page box.
    rec.setNumPage(quint32(ui->spinBox_NumPage->value()));
    // The event code is taken from the selected combo entry through selectedEventCode, not from
    // its index.
    rec.setCode(quint16(selectedEventCode(ui->comboBox_Code)));

    // The guard mode is found by matching the combo's text against m_strGuardMode, so the result
    // does not depend on item order.
    const quint32 nGuard = modeOfText(ui->comboBox_State_Guard->currentText(), m_strGuardMode);
    // Bits 0-2 hold the first three boxes, bits 3-4 the guard mode (masked to 2 bits) and bits 5
    // and up the last three boxes.
    rec.setState(
        quint8(packBoxes({ui->checkBox_State_Test, ui->checkBox_State_AlarmMsg, ui->checkBox_State_Alarm}) |
               (nGuard & 0x03) << 3 |
               packBoxes({ui->checkBox_State_Evacuation, ui->checkBox_State_EnergySaving,
                          ui->checkBox_State_AccelCalibr})
                   << 5));

    // Bits 0-3 come from boxes. Bit 4 is set only when SIM 2 is selected, and bit 6 only when GSM
    // combo item 1 is chosen.
    rec.setModule1(quint8(packBoxes({ui->checkBox_Module1_GSM, ui->checkBox_Module1_USB,
                                     ui->checkBox_Module1_ExNavi, ui->checkBox_Module1_Synchro}) |
                          (ui->spinBox_Module1_SIM->value() == 2 ? 0x10u : 0u) |
                          (ui->checkBox_Module1_Reg->isChecked() ? 0x20u : 0u) |
                          (ui->comboBox_Module1_GSM->currentIndex() == 1 ? 0x40u : 0u) |
                          (ui->checkBox_Module1_Engine->isChecked() ? 0x80u : 0u)));

    // The jamming state is also matched by text, against m_strJammingGsm.
    const quint32 nJamming = modeOfText(ui->comboBox_Module2_Jamming_GSM->currentText(), m_strJammingGsm);
    // The jamming mode fills bits 0-1 and the five boxes are shifted up from bit 2.
    rec.setModule2(
        quint8((nJamming & 0x03) | packBoxes({ui->checkBox_Module2_Jamming_GNSS, ui->checkBox_Module2_Fixed,
                                              ui->checkBox_Module2_Accel, ui->checkBox_Module2_Bluetooth,
                                              ui->checkBox_Module2_WiFi})
                                       << 2));

    rec.setGSM(quint8(ui->spinBox_LevelGSM->value()));
    // The count is masked to 6 bits in bits 2-7, with the two flags below. Example: count 5 with
    // both flags set gives 20 plus the two flag bits.
    rec.setStateNGauge(quint8((quint32(ui->spinBox_StateNGauge_Count->value()) & 0x3F) << 2 |
                              packBoxes({ui->checkBox_StateNGauge_On, ui->checkBox_StateNGauge_Valid})));
}

// Position, speed, mileage and the running times.
void QOR_FormTmiTaru3::fillPosition(TmiRecord_Taru3& rec) const
{
    // Degrees in units of 1/600000: 37.5 becomes 22,500,000.
    rec.setLongitude(scaledToInt32(ui->doubleSpinBox_Lon->value(), 600000.0));
    rec.setLatitude(scaledToInt32(ui->doubleSpinBox_Lat->value(), 600000.0));
    // Altitude stored in tenths.
    rec.setAltitude(scaledToInt32(ui->doubleSpinBox_Alt->value(), 10.0));
    // Speed, mileage and way are stored as floats without scaling.
    rec.setSpeed(float(ui->doubleSpinBox_Speed->value()));
    rec.setCourse(quint16(ui->spinBox_Course->value()));
    rec.setRun(float(ui->doubleSpinBox_Run->value()));
    rec.setWay(float(ui->doubleSpinBox_Way->value()));
    rec.setAllSeconds(quint16(ui->spinBox_AllSeconds->value()));
    rec.setSecondsLast(quint16(ui->spinBox_SecondsLast->value()));
    rec.setMotochas(quint32(ui->spinBox_Motochas->value()));
    rec.setPower(quint16(ui->spinBox_Power->value()));
    rec.setReserv(quint16(ui->spinBox_Reserv->value()));
}

// Analog, digital, pulse and frequency inputs and outputs, the temperature sensors.
void QOR_FormTmiTaru3::fillInputs(TmiRecord_Taru3& rec) const
{
    // Eight 16-bit analog input values from kAnalogInputs.
    setSpins(rec, *ui, kAnalogInputs);
    // Each digital input and output byte packs eight boxes.
    rec.setStateIn1(
        quint8(packBoxes({ui->checkBox_StateIn1_1, ui->checkBox_StateIn1_2, ui->checkBox_StateIn1_3,
                          ui->checkBox_StateIn1_4, ui->checkBox_StateIn1_5, ui->checkBox_StateIn1_6,
                          ui->checkBox_StateIn1_7, ui->checkBox_StateIn1_8})));
    rec.setStateIn2(
        quint8(packBoxes({ui->checkBox_StateIn2_1, ui->checkBox_StateIn2_2, ui->checkBox_StateIn2_3,
                          ui->checkBox_StateIn2_4, ui->checkBox_StateIn2_5, ui->checkBox_StateIn2_6,
                          ui->checkBox_StateIn2_7, ui->checkBox_StateIn2_8})));
    rec.setStateOut1(
        quint8(packBoxes({ui->checkBox_StateOut1_1, ui->checkBox_StateOut1_2, ui->checkBox_StateOut1_3,
                          ui->checkBox_StateOut1_4, ui->checkBox_StateOut1_5, ui->checkBox_StateOut1_6,
                          ui->checkBox_StateOut1_7, ui->checkBox_StateOut1_8})));
    rec.setStateOut2(
        quint8(packBoxes({ui->checkBox_StateOut2_1, ui->checkBox_StateOut2_2, ui->checkBox_StateOut2_3,
                          ui->checkBox_StateOut2_4, ui->checkBox_StateOut2_5, ui->checkBox_StateOut2_6,
                          ui->checkBox_StateOut2_7, ui->checkBox_StateOut2_8})));
    // Pulse counters are 32-bit; frequencies and temperatures follow.
    setSpins(rec, *ui, kPulseCounters);
    setSpins(rec, *ui, kFrequencies);
    setSpins(rec, *ui, kTemperatures);
}

// The CAN block of the first record generation.
void QOR_FormTmiTaru3::fillCan(TmiRecord_Taru3& rec) const
{
    // The radio button chooses between percent mode and volume mode for the level (see canLevel).
    rec.setCAN_FuelLevel(canLevel(ui->spinBox_CAN_FuelLevel, ui->radioButton_CAN_FuelLevel_Proc));
    rec.setCAN_LevelFiltr(canLevel(ui->spinBox_CAN_LevelFiltr, ui->radioButton_CAN_LevelFiltr_Proc));
    // Fuel consumption and total run are stored as floats.
    rec.setCAN_FuelConsumption(float(ui->doubleSpinBox_CAN_FuelConsumption->value()));
    rec.setCAN_FullRun(float(ui->doubleSpinBox_CAN_FullRun->value()));
    rec.setCAN_Temp(qint8(ui->spinBox_CAN_Temp->value()));
    // Engine turns and five axle loads as 16-bit words, then pedal, load and speed bytes.
    setSpins(rec, *ui, kCanWords);
    setSpins(rec, *ui, kCanBytes);
    // Engine time stored as a 32-bit value.
    rec.setCAN_EngineTime(quint32(ui->spinBox_CAN_EngineTime->value()));
    // The box runs 0..65535 into a signed field: its low 16 bits, so 65535 is the no-data 0xFFFF.
    rec.setCAN_TimeTO(qint16(quint16(ui->spinBox_CAN_TimeTO->value())));
}

// The navigation receiver and the three LBS cells.
void QOR_FormTmiTaru3::fillNavigation(TmiRecord_Taru3& rec) const
{
    // Satellite counts per constellation, one byte each.
    setSpins(rec, *ui, kSatellites);
    // DOP values are multiplied by 10 but still stored as floats.
    rec.setNaviHDop(float(ui->doubleSpinBox_HDOP->value() * 10.0));
    rec.setNaviPDop(float(ui->doubleSpinBox_PDOP->value() * 10.0));
    // Bit 0 is set for state item 1, bit 1 for valid item 1, and the satellite count goes in bits
    // 2-7. Example: 12 satellites with both set gives 1 | 2 | 48 = 51.
    rec.setNaviState(quint8((ui->comboBox_NaviState->currentIndex() == 1 ? 0x01u : 0u) |
                            (ui->comboBox_NaviValid->currentIndex() == 1 ? 0x02u : 0u) |
                            (quint32(ui->spinBox_NaviSatCount->value()) & 0x3F) << 2));
    // Degrees in units of 1/600000000, clamped into 64 bits.
    rec.setNaviLatitude(clampedInt<qint64>(ui->doubleSpinBox_NaviLat->value() * 600000000.0));
    rec.setNaviLongitude(clampedInt<qint64>(ui->doubleSpinBox_NaviLon->value() * 600000000.0));
    rec.setNaviAltitude(clampedInt<qint32>(ui->doubleSpinBox_NaviAlt->value() * 1000.0));
    // Course in hundredths of a degree: 359 becomes 35900 in 16 bits.
    rec.setNaviCourse(quint16(ui->spinBox_NaviCourse->value() * 100));
    rec.setNaviSpeed(float(ui->doubleSpinBox_NaviSpeed->value()));
    setSpins(rec, *ui, kLbsCells);
    setSpins(rec, *ui, kLbsCodes);
    // Signal levels for the three cells as signed bytes.
    setSpins(rec, *ui, kLbsLevels);
}

// RS-232 and the sixteen RS-485 sensors, the thirty tyres, the high-precision sensors.
void QOR_FormTmiTaru3::fillSensors(TmiRecord_Taru3& rec) const
{
    rec.setLevelRS232(quint16(ui->spinBox_RS232_Level->value()));
    // For each RS-485 sensor, level, temperature and frequency are written in that order.
    for (const SensorRow& row : kRs485Sensors)
    {
        (rec.*row.pSetLevel)(quint16((ui.get()->*row.pLevel)->value()));
        (rec.*row.pSetTemp)(qint8((ui.get()->*row.pTemp)->value()));
        (rec.*row.pSetFreq)(quint16((ui.get()->*row.pFreq)->value()));
    }
    // Tyre number, pressure and temperature are written in that order.
    for (const TyreRow& row : kTyres)
    {
        (rec.*row.pSetNum)(quint8((ui.get()->*row.pNum)->value()));
        (rec.*row.pSetPres)(clampedInt<quint8>((ui.get()->*row.pPres)->value() * 10.0));
        (rec.*row.pSetTemp)(qint8((ui.get()->*row.pTemp)->value()));
    }
    // High-precision temperatures and humidities through their scale tables.
    setScaled(rec, *ui, kHighPrecisionTemps);
    setScaled(rec, *ui, kHumidities);
}

// Tachograph and the driver's status display.
void QOR_FormTmiTaru3::fillTachograph(TmiRecord_Taru3& rec) const
{
    // Four 2-bit states; an index outside 0..3 gives 0.
    const QComboBox* const aStates[] = {ui->comboBox_TahoState_Driver_1, ui->comboBox_TahoState_Card_1,
                                        ui->comboBox_TahoState_Driver_2, ui->comboBox_TahoState_Card_2};
    // Each combo's index takes bits 2*i and 2*i+1. Example: indices 1, 2, 0, 3 give 1 + 8 + 0 +
    // 192 = 201.
    quint32 nTaho = 0;
    for (int i = 0; i < 4; ++i)
    {
        const int nIndex = aStates[i]->currentIndex();
        // Indices that do not fit 2 bits, including -1 for no selection, leave their pair at 0.
        if (nIndex >= 0 && nIndex <= 3)
            nTaho |= quint32(nIndex) << (2 * i);
    }
    // The tachograph mode is a whole-byte combo index.
    rec.setTahoState(quint8(nTaho));
    rec.setTahoMode(indexByte(ui->comboBox_TahoMode));
    // Five tachograph flags, packed into a 16-bit field.
    rec.setTahoFlags(quint16(
        packBoxes({ui->checkBox_TahoFlagIgnition, ui->checkBox_TahoFlagMinus, ui->checkBox_TahoFlagMode1,
                   ui->checkBox_TahoFlagMode2, ui->checkBox_TahoFlagIllumination})));
    rec.setTahoSpeed(quint8(ui->spinBox_TahoSpeed->value()));
    // Odometer stored in tenths, clamped to 32 bits unsigned.
    rec.setTahoOdometer(clampedInt<quint32>(ui->doubleSpinBox_TahoOdometr->value() * 10.0));
    // The current display item is a whole-byte combo index.
    rec.setDispCur(indexByte(ui->comboBox_DispCur));
    // The absent -1 is the field's no-data 0xFFFFFFFF.
    rec.setDispLastIndex(quint32(ui->spinBox_DispLastIndex->value()));
}

// The built-in accelerometer; an absent value is the 16-bit no-data 0x8000.
void QOR_FormTmiTaru3::fillAccelerometer(TmiRecord_Taru3& rec) const
{
    // Delta stored in hundredths.
    rec.setAccelDelta(clampedInt<quint16>(ui->doubleSpinBoxl_AccelDelta->value() * 100.0));
    rec.setAccelLinearX(accelSigned(ui->doubleSpinBox_AccelLinearX));
    rec.setAccelLinearY(accelSigned(ui->doubleSpinBox_AccelLinearY));
    rec.setAccelLinearZ(accelSigned(ui->doubleSpinBox_AccelLinearZ));
    // The module field is unsigned, so it uses the unsigned no-data value and hundredths instead
    // of thousandths.
    const double dModule = ui->doubleSpinBox_AccelModule->value();
    rec.setAccelModule(dModule == kAccelAbsent ? kAccelNoData : clampedInt<quint16>(dModule * 100.0));
    rec.setAccelAngularPlus(accelSigned(ui->doubleSpinBox_AccelAngularPlus));
    rec.setAccelAngularMinus(accelSigned(ui->doubleSpinBox_AccelAngularMinus));
    // Angular corner has no no-data case and is always scaled by 1000.
    rec.setAccelAngularCorner(clampedInt<qint16>(ui->doubleSpinBox_AccelAngularCorner->value() * 1000.0));
}

// Passenger counters, the autoinformer and the camera.
void QOR_FormTmiTaru3::fillPassengers(TmiRecord_Taru3& rec) const
{
    // Sixteen passenger counters, one byte each.
    setSpins(rec, *ui, kPassengers);
    // Five autoinformer flags packed into one byte.
    rec.setAinfState(quint8(packBoxes({ui->checkBox_AinfStatePower, ui->checkBox_AinfStateInGeozone,
                                       ui->checkBox_AinfStateInRoute, ui->checkBox_AinfStateErrorRoute,
                                       ui->checkBox_AinfStateErrorSD})));
    // Geozone, stop and route identifiers, 16 bits each.
    setSpins(rec, *ui, kInformerIds);
    // Bits 0-1 come from boxes, bit 2 from the mode combo's index masked to 1 bit, and bit 3 is
    // the SD error flag.
    rec.setCameraState(quint8(packBoxes({ui->checkBox_CameraStateUse, ui->checkBox_CameraStateAutoShoot}) |
                              indexPart(ui->comboBox_CameraStateMode, 1) << 2 |
                              (ui->checkBox_CameraStateErrorSD->isChecked() ? 0x08u : 0u)));
}

// The status bytes of the third record generation.
void QOR_FormTmiTaru3::fillStatus3(TmiRecord_Taru3& rec) const
{
    // Only one flag is packed into this byte.
    rec.setState2(quint8(packBoxes({ui->checkBox_State2_OpenBox})));
    rec.setModule3(quint8(packBoxes({ui->checkBox_Module3_Iridium, ui->checkBox_Module3_Inertial})));
    // The connection state index is masked to 3 bits in bits 0-2, and the five link boxes are
    // shifted from bit 3.
    rec.setStateCnct(quint8(indexPart(ui->comboBox_StateCnct_State, 3) |
                            packBoxes({ui->checkBox_StateCnct_Server_1, ui->checkBox_StateCnct_Server_2,
                                       ui->checkBox_StateCnct_Server_3, ui->checkBox_StateCnct_Service,
                                       ui->checkBox_StateCnct_Bluetooth})
                                << 3));
    // Eight more digital inputs, packed as one byte.
    rec.setStateIn3(
        quint8(packBoxes({ui->checkBox_StateIn3_1, ui->checkBox_StateIn3_2, ui->checkBox_StateIn3_3,
                          ui->checkBox_StateIn3_4, ui->checkBox_StateIn3_5, ui->checkBox_StateIn3_6,
                          ui->checkBox_StateIn3_7, ui->checkBox_StateIn3_8})));
}

// Tilt, the virtual accelerometer sensors and the driving style.
void QOR_FormTmiTaru3::fillDriving(TmiRecord_Taru3& rec) const
{
    // Five virtual accelerometer flags packed into one byte.
    rec.setVAccelState(
        quint8(packBoxes({ui->checkBox_VAccelState_0, ui->checkBox_VAccelState_1, ui->checkBox_VAccelState_2,
                          ui->checkBox_VAccelState_3, ui->checkBox_VAccelState_4})));
    // Vertical value in quarter steps: 2.5 becomes 10.
    rec.setVAccelVertical(clampedInt<quint8>(ui->doubleSpinBox_VAccelVertical->value() * 4.0));
    // Tangent passes through unscaled; roll is divided by 1.5, so 30 becomes 20.
    rec.setVAccelLine(qint8(ui->spinBox_VAccelLineTang->value()),
                      clampedInt<qint8>(ui->doubleSpinBox_VAccelLineRoll->value() / 1.5));
    // Axis values for X, Y and Z, one byte each.
    rec.setVAccelAxels(quint8(ui->spinBox_VAccelAxels_X->value()), quint8(ui->spinBox_VAccelAxels_Y->value()),
                       quint8(ui->spinBox_VAccelAxels_Z->value()));
    // Maximum acceleration in thousandths.
    rec.setEcoDrvAccelMax(clampedInt<qint16>(ui->doubleSpinBox_EcoDrivingAccelMax->value() * 1000.0));
    rec.setEcoDrvSpeedMax(quint8(ui->spinBox_EcoDrivingSpeedMax->value()));
    // Six speed-state flags packed into one byte.
    rec.setEcoDrvSpeedState(
        quint8(packBoxes({ui->checkBox_EcoDrivingSpeedState_0, ui->checkBox_EcoDrivingSpeedState_1,
                          ui->checkBox_EcoDrivingSpeedState_2, ui->checkBox_EcoDrivingSpeedState_3,
                          ui->checkBox_EcoDrivingSpeedState_4, ui->checkBox_EcoDrivingSpeedState_5})));
    const quint32 nAccel = packBoxes({ui->checkBox_EcoDriving_Accel_1, ui->checkBox_EcoDriving_Accel_2,
                                      ui->checkBox_EcoDriving_Accel_3, ui->checkBox_EcoDriving_Accel_4});
    const quint32 nBraking =
        packBoxes({ui->checkBox_EcoDriving_Braking_1, ui->checkBox_EcoDriving_Braking_2,
                   ui->checkBox_EcoDriving_Braking_3, ui->checkBox_EcoDriving_Braking_4});
    const quint32 nLeft = packBoxes({ui->checkBox_EcoDriving_Left_1, ui->checkBox_EcoDriving_Left_2,
                                     ui->checkBox_EcoDriving_Left_3, ui->checkBox_EcoDriving_Left_4});
    const quint32 nRight = packBoxes({ui->checkBox_EcoDriving_Right_1, ui->checkBox_EcoDriving_Right_2,
                                      ui->checkBox_EcoDriving_Right_3, ui->checkBox_EcoDriving_Right_4});
    const quint32 nVertical =
        packBoxes({ui->checkBox_EcoDriving_Vertical_1, ui->checkBox_EcoDriving_Vertical_2,
                   ui->checkBox_EcoDriving_Vertical_3, ui->checkBox_EcoDriving_Vertical_4});
    // Each direction uses four boxes. Acceleration and braking share the first byte (braking in
    // the high nibble), left and right share the second, and vertical fills the low nibble of the
    // third.
    rec.setEcoDrvAccel(quint8(nAccel | nBraking << 4), quint8(nLeft | nRight << 4), quint8(nVertical));
}

// The fuel-flow sensor with its supply and return chambers.
void QOR_FormTmiTaru3::fillFuelFlow(TmiRecord_Taru3& rec) const
{
    // Three 4-bit combo indices fill bits 0-11 and the box fills bits 12-13. The value is built
    // unsigned, then reinterpreted as signed for the setter.
    rec.setFfsState(qint16(quint16(indexPart(ui->comboBox_FfsState_0_3, 4) |
                                   indexPart(ui->comboBox_FfsState_4_7, 4) << 4 |
                                   indexPart(ui->comboBox_FfsState_8_11, 4) << 8 |
                                   (quint32(ui->spinBox_FfsState_12_13->value()) & 0x03) << 12)));
    // The error field is always written as 0; no widget feeds it.
    rec.setFfsError(0);
    // Volumes in hundredths, then speeds and temperatures in tenths.
    setScaled(rec, *ui, kFuelVolumes);
    setScaled(rec, *ui, kFuelTenths);
}

// The refrigeration unit.
void QOR_FormTmiTaru3::fillRefrigerator(TmiRecord_Taru3& rec) const
{
    // Two boxes fill bits 0-1 and the combo's 3-bit index fills bits 2-4.
    rec.setRefrState1(quint8(packBoxes({ui->checkBox_RefrState1_0, ui->checkBox_RefrState1_1}) |
                             indexPart(ui->comboBox_RefrState1_2_4, 3) << 2));
    // The second state is a whole-byte combo index.
    rec.setRefrState2(indexByte(ui->comboBox_RefrState2));
    // Temperatures and engine hours go through the scale tables, then the unscaled words.
    setScaled(rec, *ui, kRefrTemps);
    setScaled(rec, *ui, kRefrHours);
    setSpins(rec, *ui, kRefrWords);
    // Engine mode and compressor are whole-byte combo indices.
    rec.setRefrEngineMode(indexByte(ui->comboBox_RefrEngineMode));
    rec.setRefrCompressor(indexByte(ui->comboBox_RefrCompressor));
}

// Geozones, the third CAN block (safety) and the engine hours by load.
void QOR_FormTmiTaru3::fillCanSafety(TmiRecord_Taru3& rec) const
{
    // Ten geozone flags packed into a 16-bit field.
    rec.setGeozoneInfo(quint16(packBoxes(
        {ui->checkBox_GeoZone_1, ui->checkBox_GeoZone_2, ui->checkBox_GeoZone_3, ui->checkBox_GeoZone_4,
         ui->checkBox_GeoZone_5, ui->checkBox_GeoZone_6, ui->checkBox_GeoZone_7, ui->checkBox_GeoZone_8,
         ui->checkBox_GeoZone_9, ui->checkBox_GeoZone_10})));
    // Sixteen flags fill the 16-bit CAN3 state.
    rec.setCAN3State(
        quint16(packBoxes({ui->checkBox_CAN3State_0, ui->checkBox_CAN3State_1, ui->checkBox_CAN3State_2,
                           ui->checkBox_CAN3State_3, ui->checkBox_CAN3State_4, ui->checkBox_CAN3State_5,
                           ui->checkBox_CAN3State_6, ui->checkBox_CAN3State_7, ui->checkBox_CAN3State_8,
                           ui->checkBox_CAN3State_9, ui->checkBox_CAN3State_10, ui->checkBox_CAN3State_11,
                           ui->checkBox_CAN3State_12, ui->checkBox_CAN3State_13, ui->checkBox_CAN3State_14,
                           ui->checkBox_CAN3State_15})));
    // The CAN3 event is a whole-byte combo index.
    rec.setCAN3Event(indexByte(ui->comboBox_CAN3Event));
    // The crash mask is built by getCrashMask.
    rec.setCAN3Crash(getCrashMask());
    // One lamp bit per item; no item, no lamp.
    const int nLamp = ui->comboBox_CAN3FailureLamp->currentIndex();
    // Example: index 3 stores 0x08. Only indices 0-7 fit the byte.
    rec.setCAN3FailureLamp(nLamp >= 0 && nLamp <= 7 ? quint8(1u << nLamp) : quint8(0));
    // The failure code and the two load-hour counters are copied as 32-bit values.
    rec.setCAN3FailureCode(quint32(ui->spinBox_CAN3FailureCode->value()));
    rec.setMotochasLoadOn(quint32(ui->spinBox_MotochasLoadOn->value()));
    rec.setMotochasLoadOff(quint32(ui->spinBox_MotochasLoadOff->value()));
}

// User parameters: 1- and 2-byte boxes, 4- and 8-byte hexadecimal texts.
void QOR_FormTmiTaru3::fillUserParameters(TmiRecord_Taru3& rec) const
{
    // Fixed-width boxes go first, then the text fields, which need parsing.
    setSpins(rec, *ui, kUser1Byte);
    setSpins(rec, *ui, kUser2Byte);
    for (const HexRow<quint32>& row : kUser4Byte)
        (rec.*row.pSet)(quint32(hexValue(ui.get()->*row.pEdit) & 0xFFFFFFFFu));
    for (const HexRow<quint64>& row : kUser8Byte)
        (rec.*row.pSet)(hexValue(ui.get()->*row.pEdit));
}

// Packs the thirty-two crash boxes, numbered 0 to 31, into one 32-bit mask for fillCanSafety.
quint32 QOR_FormTmiTaru3::getCrashMask() const
{
    return packBoxes({ui->checkBox_CAN3Crash_0,  ui->checkBox_CAN3Crash_1,  ui->checkBox_CAN3Crash_2,
                      ui->checkBox_CAN3Crash_3,  ui->checkBox_CAN3Crash_4,  ui->checkBox_CAN3Crash_5,
                      ui->checkBox_CAN3Crash_6,  ui->checkBox_CAN3Crash_7,  ui->checkBox_CAN3Crash_8,
                      ui->checkBox_CAN3Crash_9,  ui->checkBox_CAN3Crash_10, ui->checkBox_CAN3Crash_11,
                      ui->checkBox_CAN3Crash_12, ui->checkBox_CAN3Crash_13, ui->checkBox_CAN3Crash_14,
                      ui->checkBox_CAN3Crash_15, ui->checkBox_CAN3Crash_16, ui->checkBox_CAN3Crash_17,
                      ui->checkBox_CAN3Crash_18, ui->checkBox_CAN3Crash_19, ui->checkBox_CAN3Crash_20,
                      ui->checkBox_CAN3Crash_21, ui->checkBox_CAN3Crash_22, ui->checkBox_CAN3Crash_23,
                      ui->checkBox_CAN3Crash_24, ui->checkBox_CAN3Crash_25, ui->checkBox_CAN3Crash_26,
                      ui->checkBox_CAN3Crash_27, ui->checkBox_CAN3Crash_28, ui->checkBox_CAN3Crash_29,
                      ui->checkBox_CAN3Crash_30, ui->checkBox_CAN3Crash_31});
}
