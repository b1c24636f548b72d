/*
 * The TARU 1 state editor: a form whose widgets hold the fields of a TARU 1 record, copied into a
 * TmiRecord_Taru1 object and written out as bytes with a log text. Construction sets up the
 * widgets, creates the record object, connects the presence rules and applies each rule once, then
 * loads the run-time captions. A presence rule is a check box or by-volume radio that changes the
 * range, value, suffix and enabled state of its value box. Every getter and sender calls fillTMI
 * first, which copies each widget into the record object, so the bytes always follow what the form
 * shows. The field mask is kept in m_StructBytes and in the record object, and enableByStruct
 * enables only the widgets of the bits it sets; server commands change widgets, select their event
 * and send the record at once.
 */
#include "qor_formtmitaru1.h"

#include "editorvalues.h"
#include "fieldmask.h"
#include "fitwidths.h"
#include "qor_taru_emulator.h"
#include "tmirecord_taru1.h"
#include "wheelfocusfilter.h"

#include <QMetaMethod>

#include <cmath>
#include <cstring>
#include <limits>

using namespace EditorValues;

namespace
{

// Serialisation buffer of the editor's own packets: more than a full TARU 1 record.
constexpr int kSendBufferSize = 252;
// sendRecordState builds a buffer of this size on the stack and the record is written into it, so
// a smaller constant is refused at compile time rather than overrunning that buffer.
static_assert(kSendBufferSize >= kTmiSizeTaru1, "the send buffer holds a full record");

// The mask a new TARU 1 record object starts with: field bits 0, 1 and 7 to 13.
const char kRecordDefaultMask[kMaskBytesTaru1] = {char(0xC1), char(0xFC), 0, 0, 0, 0, 0, 0, 0};

// Unit flag of the CAN levels: set when the level is a percentage.
constexpr quint16 kLevelPercentFlag = 0x8000;
// Two spaces before the sign; the percent rules and the level unit share it, so a percentage reads
// "100  %".
const QString kPercentSuffix = QStringLiteral("  %");

// The CAN level field: the box value in the low 15 bits, plus bit 15 when the by-volume radio is
// not checked. Example: 50 in percent gives 0x8032, and 50 by volume gives 0x0032. The 0x7FFF mask
// keeps a value from reaching the flag bit.
quint16 levelValue(const QSpinBox* pBox, const QRadioButton* pByVolume)
{
    quint16 nValue = quint16(pBox->value() & 0x7FFF);
    if (!pByVolume->isChecked())
        nValue |= kLevelPercentFlag;
    return nValue;
}

// The presence rule of a plain value: present gives 0 and enables it; no data gives the marker.
void applyPresence(QSpinBox* pBox, bool bPresent, int nNoData)
{
    pBox->setValue(bPresent ? 0 : nNoData);
    // A box without data is disabled, so its marker cannot be edited; fillTMI still reads the box
    // and sends the marker.
    pBox->setEnabled(bPresent);
}

// The float fields carry -1.0 without data. setValue clamps to the box's range, so the marker
// shows only where the box's minimum reaches -1.
void applyPresence(QDoubleSpinBox* pBox, bool bPresent)
{
    pBox->setValue(bPresent ? 0.0 : -1.0);
    pBox->setEnabled(bPresent);
}

// Percent values: 0..100 with a percent sign while present, 255 without it otherwise.
void applyPercentPresence(QSpinBox* pBox, bool bPresent)
{
    // The maximum moves before the value, so the 255 marker is not clamped to 100 when the data
    // goes.
    pBox->setMaximum(bPresent ? 100 : 255);
    applyPresence(pBox, bPresent, 255);
    pBox->setSuffix(bPresent ? kPercentSuffix : QString());
}

// A level by volume runs to 0x7FFF; in percent to 100 with a percent sign.
void applyLevelUnit(QSpinBox* pBox, bool bByVolume)
{
    // The box keeps its value and clamps it to the new maximum: a level of 500 by volume becomes
    // 100 when switched to percent.
    pBox->setMaximum(bByVolume ? 0x7FFF : 100);
    pBox->setSuffix(bByVolume ? QString() : kPercentSuffix);
}

// A present temperature runs from -55 up, and the -128 marker lies below that range. The minimum
// therefore changes before applyPresence sets the value, so -128 is not clamped to -55.
void applyTempPresence(QSpinBox* pBox, bool bPresent)
{
    pBox->setMinimum(bPresent ? -55 : -128);
    applyPresence(pBox, bPresent, -128);
}

} // namespace

QOR_FormTmiTaru1::QOR_FormTmiTaru1(QWidget* parent) : QWidget(parent)
{
    // Null until initForm creates the record object; fillTMI returns early while it is null.
    m_pTmiRecord = nullptr;
    ui.setupUi(this);
    WheelFocusFilter::install(this);
    // initForm comes before retranslate: the presence rules set ranges and suffixes that the width
    // fitting at the end of retranslate takes into account.
    initForm();
    retranslate();
}

QOR_FormTmiTaru1::~QOR_FormTmiTaru1()
{
    // The form owns the record object made in initForm.
    delete m_pTmiRecord;
}

void QOR_FormTmiTaru1::initForm()
{
    // The one record object for the form's lifetime; each fillTMI overwrites its fields from the
    // widgets.
    m_pTmiRecord = new TmiRecord_Taru1();
    // Until a mask arrives the editor's copy is the record object's own default mask.
    std::memcpy(m_StructBytes, kRecordDefaultMask, kMaskBytesTaru1);

    // The presence rules: each group is connected, then each rule applied for its box's state.
    const PresenceRule aGsm[] = {{ui.checkBox_GSM, "slot_stateChanged_GSM"}};
    // Each rule pairs a button with the bare name of its slot; connectPresenceRules appends the
    // argument list that matches the button's signal.
    const PresenceRule aTemps[] = {
        {ui.checkBox_Temp_1, "slot_stateChanged_Temp_1"}, {ui.checkBox_Temp_2, "slot_stateChanged_Temp_2"},
        {ui.checkBox_Temp_3, "slot_stateChanged_Temp_3"}, {ui.checkBox_Temp_4, "slot_stateChanged_Temp_4"},
        {ui.checkBox_Temp_5, "slot_stateChanged_Temp_5"}, {ui.checkBox_Temp_6, "slot_stateChanged_Temp_6"},
        {ui.checkBox_Temp_7, "slot_stateChanged_Temp_7"}, {ui.checkBox_Temp_8, "slot_stateChanged_Temp_8"}};
    // Only the by-volume radio is connected; its toggled(bool) carries true for by volume and
    // false otherwise.
    const PresenceRule aFuelLevel[] = {{ui.radioButton_CAN_FuelLevel_Level, "slot_toggled_CAN_FuelLevel"}};
    const PresenceRule aLevelFiltr[] = {{ui.radioButton_CAN_LevelFiltr_Level, "slot_toggled_CAN_LevelFiltr"}};
    const PresenceRule aCan[] = {{ui.checkBox_CAN_FuelConsumption, "slot_stateChanged_FuelConsumption"},
                                 {ui.checkBox_CAN_FullRun, "slot_stateChanged_FullRun"},
                                 {ui.checkBox_CAN_Speed, "slot_stateChanged_Speed"},
                                 {ui.checkBox_CAN_AxleLoad_1, "slot_stateChanged_AxleLoad_1"},
                                 {ui.checkBox_CAN_AxleLoad_2, "slot_stateChanged_AxleLoad_2"},
                                 {ui.checkBox_CAN_AxleLoad_3, "slot_stateChanged_AxleLoad_3"},
                                 {ui.checkBox_CAN_AxleLoad_4, "slot_stateChanged_AxleLoad_4"},
                                 {ui.checkBox_CAN_AxleLoad_5, "slot_stateChanged_AxleLoad_5"},
                                 {ui.checkBox_CAN_Temp, "slot_stateChanged_Temp"},
                                 {ui.checkBox_CAN_EngineTurns, "slot_stateChanged_EngineTurns"},
                                 {ui.checkBox_CAN_PedalAccel, "slot_stateChanged_PedalAccel"},
                                 {ui.checkBox_CAN_PedalStop, "slot_stateChanged_PedalStop"},
                                 {ui.checkBox_CAN_EngineLoad, "slot_stateChanged_EngineLoad"},
                                 {ui.checkBox_CAN_TimeTO, "slot_stateChanged_TimeTO"}};
    // Connecting also applies each rule once, so every value box starts with the range and marker
    // for its button's state as the form was loaded.
    connectPresenceRules(aGsm);
    connectPresenceRules(aTemps);
    connectPresenceRules(aFuelLevel);
    connectPresenceRules(aLevelFiltr);
    connectPresenceRules(aCan);
}

// Resolves each slot by name through the meta-object at run time. A name that matches no declared
// slot gives index -1 and an invalid QMetaMethod, so its connect fails and its invoke does
// nothing; a new rule needs its slot declared under this exact name.
template <int N> void QOR_FormTmiTaru1::connectPresenceRules(const PresenceRule (&aRules)[N])
{
    // Check boxes report stateChanged(int), the by-volume radios toggled(bool).
    QMetaMethod aSlots[N];
    for (int i = 0; i < N; ++i)
    {
        QAbstractButton* pButton = aRules[i].pButton;
        // qobject_cast picks the signature: a QCheckBox reports stateChanged(int), and any other
        // button is taken as a toggled(bool) radio.
        const bool bCheckBox = qobject_cast<QCheckBox*>(pButton) != nullptr;
        const QByteArray slot = QByteArray(aRules[i].pSlot) + (bCheckBox ? "(int)" : "(bool)");
        // The full signature, for example "slot_stateChanged_GSM(int)", is looked up among this
        // form's own slots.
        aSlots[i] = metaObject()->method(metaObject()->indexOfSlot(slot.constData()));
        const QMetaObject* pMeta = pButton->metaObject();
        connect(pButton,
                pMeta->method(pMeta->indexOfSignal(bCheckBox ? "stateChanged(int)" : "toggled(bool)")), this,
                aSlots[i]);
    }
    // Every rule is run directly with its button's present state, as the signal would carry it: a
    // checked box passes Qt::Checked (2) and an unchecked one 0.
    for (int i = 0; i < N; ++i)
    {
        QAbstractButton* pButton = aRules[i].pButton;
        if (qobject_cast<QCheckBox*>(pButton))
            aSlots[i].invoke(this, Qt::DirectConnection,
                             Q_ARG(int, pButton->isChecked() ? int(Qt::Checked) : 0));
        else
            aSlots[i].invoke(this, Qt::DirectConnection, Q_ARG(bool, pButton->isChecked()));
    }
}

// ---- presence rules ----------------------------------------------------------------------------

void QOR_FormTmiTaru1::slot_stateChanged_GSM(int nState)
{
    // Any nonzero state counts as present, partially checked included; every rule slot below reads
    // its state this way.
    const bool bPresent = nState != 0;
    // The range goes first, so the new value is never clamped by the old one.
    ui.spinBox_LevelGSM->setMaximum(bPresent ? 31 : 99);
    applyPresence(ui.spinBox_LevelGSM, bPresent, 99);
    // This comes after applyPresence, whose setEnabled would otherwise leave the level enabled
    // even when the mask has disabled the GSM check box.
    enableByPresenceBox(ui.spinBox_LevelGSM, ui.checkBox_GSM);
}

// Temperature sensor 1; the slots for sensors 2 to 8 differ only in their box.
void QOR_FormTmiTaru1::slot_stateChanged_Temp_1(int nState)
{
    applyTempPresence(ui.spinBox_Temp_1, nState != 0);
}
void QOR_FormTmiTaru1::slot_stateChanged_Temp_2(int nState)
{
    applyTempPresence(ui.spinBox_Temp_2, nState != 0);
}
void QOR_FormTmiTaru1::slot_stateChanged_Temp_3(int nState)
{
    applyTempPresence(ui.spinBox_Temp_3, nState != 0);
}
void QOR_FormTmiTaru1::slot_stateChanged_Temp_4(int nState)
{
    applyTempPresence(ui.spinBox_Temp_4, nState != 0);
}
void QOR_FormTmiTaru1::slot_stateChanged_Temp_5(int nState)
{
    applyTempPresence(ui.spinBox_Temp_5, nState != 0);
}
void QOR_FormTmiTaru1::slot_stateChanged_Temp_6(int nState)
{
    applyTempPresence(ui.spinBox_Temp_6, nState != 0);
}
void QOR_FormTmiTaru1::slot_stateChanged_Temp_7(int nState)
{
    applyTempPresence(ui.spinBox_Temp_7, nState != 0);
}
void QOR_FormTmiTaru1::slot_stateChanged_Temp_8(int nState)
{
    applyTempPresence(ui.spinBox_Temp_8, nState != 0);
}

void QOR_FormTmiTaru1::slot_toggled_CAN_FuelLevel(bool bState)
{
    applyLevelUnit(ui.spinBox_CAN_FuelLevel, bState);
    // "100  %" is wider than the box's plain values.
    fitWidthsToTexts(this);
}
// As the fuel level, for the filtered level box and its own by-volume radio.
void QOR_FormTmiTaru1::slot_toggled_CAN_LevelFiltr(bool bState)
{
    applyLevelUnit(ui.spinBox_CAN_LevelFiltr, bState);
    fitWidthsToTexts(this);
}

// CAN fuel consumption and full run are floats with the -1.0 marker of the double-box rule.
void QOR_FormTmiTaru1::slot_stateChanged_FuelConsumption(int nState)
{
    applyPresence(ui.doubleSpinBox_CAN_FuelConsumption, nState != 0);
}
void QOR_FormTmiTaru1::slot_stateChanged_FullRun(int nState)
{
    applyPresence(ui.doubleSpinBox_CAN_FullRun, nState != 0);
}
// CAN speed takes 255 without data; applyPresence leaves the range alone, so the box's own maximum
// must reach 255.
void QOR_FormTmiTaru1::slot_stateChanged_Speed(int nState)
{
    applyPresence(ui.spinBox_CAN_Speed, nState != 0, 255);
}
// Axle loads take 0xFFFF without data; the box's own maximum must reach 65535 for the marker to
// show unclamped.
void QOR_FormTmiTaru1::slot_stateChanged_AxleLoad_1(int nState)
{
    applyPresence(ui.spinBox_CAN_AxleLoad_1, nState != 0, 0xFFFF);
}
void QOR_FormTmiTaru1::slot_stateChanged_AxleLoad_2(int nState)
{
    applyPresence(ui.spinBox_CAN_AxleLoad_2, nState != 0, 0xFFFF);
}
void QOR_FormTmiTaru1::slot_stateChanged_AxleLoad_3(int nState)
{
    applyPresence(ui.spinBox_CAN_AxleLoad_3, nState != 0, 0xFFFF);
}
void QOR_FormTmiTaru1::slot_stateChanged_AxleLoad_4(int nState)
{
    applyPresence(ui.spinBox_CAN_AxleLoad_4, nState != 0, 0xFFFF);
}
void QOR_FormTmiTaru1::slot_stateChanged_AxleLoad_5(int nState)
{
    applyPresence(ui.spinBox_CAN_AxleLoad_5, nState != 0, 0xFFFF);
}
// Unlike the sensor temperatures, the CAN temperature keeps its own minimum here, so that minimum
// must already reach the -128 marker.
void QOR_FormTmiTaru1::slot_stateChanged_Temp(int nState)
{
    applyPresence(ui.spinBox_CAN_Temp, nState != 0, -128);
}
void QOR_FormTmiTaru1::slot_stateChanged_EngineTurns(int nState)
{
    applyPresence(ui.spinBox_CAN_EngineTurns, nState != 0, 0xFFFF);
}
void QOR_FormTmiTaru1::slot_stateChanged_PedalAccel(int nState)
{
    applyPercentPresence(ui.spinBox_CAN_PedalAccel, nState != 0);
    // "100  %" is wider than the no-data marker.
    fitWidthsToTexts(this);
}
void QOR_FormTmiTaru1::slot_stateChanged_PedalStop(int nState)
{
    applyPercentPresence(ui.spinBox_CAN_PedalStop, nState != 0);
    fitWidthsToTexts(this);
}
void QOR_FormTmiTaru1::slot_stateChanged_EngineLoad(int nState)
{
    applyPercentPresence(ui.spinBox_CAN_EngineLoad, nState != 0);
    fitWidthsToTexts(this);
}
void QOR_FormTmiTaru1::slot_stateChanged_TimeTO(int nState)
{
    // 0xFFFF without data; fillTMI sends it through the low 16 bits of the signed field.
    applyPresence(ui.spinBox_CAN_TimeTO, nState != 0, 0xFFFF);
}

// ---- composing the record ----------------------------------------------------------------------

void QOR_FormTmiTaru1::fillTMI()
{
    // Nothing to fill before initForm has created the record object.
    if (!m_pTmiRecord)
        return;
    TmiRecord_Taru1& rec = *m_pTmiRecord;

    // The shown record number; getCurTMI and getArrTMI renumber the record after this fill.
    rec.setNumPage(quint32(ui.spinBox_NumPage->value()));
    // 0 when no event is selected, and the record then carries code 0.
    const int nCode = selectedEventCode(ui.comboBox_Code);
    rec.setCode(quint16(nCode));

    // State byte: bit 0 for test and bit 1 for alarm; the other bits stay 0.
    quint8 nState = 0;
    if (ui.checkBox_State_Test->isChecked())
        nState |= 0x01;
    if (ui.checkBox_State_Alarm->isChecked())
        nState |= 0x02;
    rec.setState(nState);

    // Module 1 byte, bit by bit; bit 2 (0x04) is never set here. Example: GSM, USB and SIM 2 give
    // 0x01 | 0x02 | 0x10 = 0x13.
    quint8 nModule1 = 0;
    if (ui.checkBox_Module1_GSM->isChecked())
        nModule1 |= 0x01;
    if (ui.checkBox_Module1_USB->isChecked())
        nModule1 |= 0x02;
    if (ui.checkBox_Module1_Synchro->isChecked())
        nModule1 |= 0x08;
    // Only a SIM box value of 2 sets 0x10; any other value leaves the bit clear.
    if (ui.spinBox_Module1_SIM->value() == 2)
        nModule1 |= 0x10;
    if (ui.checkBox_Module1_Reg->isChecked())
        nModule1 |= 0x20;
    // The second item of the network list sets 0x40, and the first leaves it clear.
    if (ui.comboBox_Module1_GSM->currentIndex() == 1)
        nModule1 |= 0x40;
    if (ui.checkBox_Module1_Engine->isChecked())
        nModule1 |= 0x80;
    rec.setModule1(nModule1);

    // The quint8 casts keep the low 8 bits of each box value.
    rec.setModule2(quint8(ui.spinBox_Module2->value()));
    rec.setGSM(quint8(ui.spinBox_LevelGSM->value()));

    // Gauge byte: the count in bits 2 to 7 (masked to 0..63), bit 0 when the gauge is not on, and
    // bit 1 when valid. Example: count 5, on and valid gives (5 << 2) | 0x02 = 0x16; the same
    // while off gives 0x17.
    quint8 nGauge = quint8((ui.spinBox_StateNGauge_Count->value() & 0x3F) << 2);
    if (!ui.checkBox_StateNGauge_On->isChecked())
        nGauge |= 0x01;
    if (ui.checkBox_StateNGauge_Valid->isChecked())
        nGauge |= 0x02;
    rec.setStateNGauge(nGauge);

    // Degrees go out as 600000 units per degree: 55.75 becomes 33450000. clampedInt takes a
    // product a few roundings off a whole number as that number, and clamps beyond int32.
    rec.setLongitude(scaledToInt32(ui.doubleSpinBox_Lon->value(), 600000.0));
    rec.setLatitude(scaledToInt32(ui.doubleSpinBox_Lat->value(), 600000.0));
    // Metres go out in tenths: 123.4 becomes 1234, although the double product is a hair below it.
    rec.setAltitude(scaledToInt32(ui.doubleSpinBox_Alt->value(), 10.0));
    // Speed, run and way go as float, which narrows the box's double.
    rec.setSpeed(float(ui.doubleSpinBox_Speed->value()));
    rec.setCourse(quint16(ui.spinBox_Course->value()));
    rec.setRun(float(ui.doubleSpinBox_Run->value()));
    rec.setWay(float(ui.doubleSpinBox_Way->value()));
    rec.setAllSeconds(quint16(ui.spinBox_AllSeconds->value()));
    rec.setSecondsLast(quint16(ui.spinBox_SecondsLast->value()));
    rec.setMotochas(quint32(ui.spinBox_Motochas->value()));
    rec.setPower(quint16(ui.spinBox_Power->value()));
    rec.setReserv(quint16(ui.spinBox_Reserv->value()));
    rec.setStateU_Ain1(quint16(ui.spinBox_StateU_Ain_1->value()));
    rec.setStateU_Ain2(quint16(ui.spinBox_StateU_Ain_2->value()));
    rec.setStateU_Ain3(quint16(ui.spinBox_StateU_Ain_3->value()));
    rec.setStateU_Ain4(quint16(ui.spinBox_StateU_Ain_4->value()));
    rec.setStateU_Ain5(quint16(ui.spinBox_StateU_Ain_5->value()));
    rec.setStateU_Ain6(quint16(ui.spinBox_StateU_Ain_6->value()));
    rec.setStateU_Ain7(quint16(ui.spinBox_StateU_Ain_7->value()));
    rec.setStateU_Ain8(quint16(ui.spinBox_StateU_Ain_8->value()));

    // Box k sets bit k - 1: with boxes 1 and 3 checked the field is 0x05.
    rec.setStateIn1(packBoxes({ui.checkBox_StateIn1_1, ui.checkBox_StateIn1_2, ui.checkBox_StateIn1_3,
                               ui.checkBox_StateIn1_4, ui.checkBox_StateIn1_5, ui.checkBox_StateIn1_6,
                               ui.checkBox_StateIn1_7, ui.checkBox_StateIn1_8}));
    rec.setStateIn2(packBoxes({ui.checkBox_StateIn2_1, ui.checkBox_StateIn2_2, ui.checkBox_StateIn2_3,
                               ui.checkBox_StateIn2_4, ui.checkBox_StateIn2_5, ui.checkBox_StateIn2_6,
                               ui.checkBox_StateIn2_7, ui.checkBox_StateIn2_8}));
    rec.setStateOut1(packBoxes({ui.checkBox_StateOut1_1, ui.checkBox_StateOut1_2, ui.checkBox_StateOut1_3,
                                ui.checkBox_StateOut1_4, ui.checkBox_StateOut1_5, ui.checkBox_StateOut1_6,
                                ui.checkBox_StateOut1_7, ui.checkBox_StateOut1_8}));
    rec.setStateOut2(packBoxes({ui.checkBox_StateOut2_1, ui.checkBox_StateOut2_2, ui.checkBox_StateOut2_3,
                                ui.checkBox_StateOut2_4, ui.checkBox_StateOut2_5, ui.checkBox_StateOut2_6,
                                ui.checkBox_StateOut2_7, ui.checkBox_StateOut2_8}));

    rec.setStateIn_Imp1(quint32(ui.spinBox_StateIn_Imp1->value()));
    rec.setStateIn_Imp2(quint32(ui.spinBox_StateIn_Imp2->value()));
    rec.setFrequency1(quint16(ui.spinBox_Frequency1->value()));
    rec.setFrequency2(quint16(ui.spinBox_Frequency2->value()));
    rec.setLevelRS232(quint16(ui.spinBox_LevelRS232->value()));
    rec.setLevelRS485_1(quint16(ui.spinBox_LevelRS485_1->value()));
    rec.setLevelRS485_2(quint16(ui.spinBox_LevelRS485_2->value()));
    rec.setLevelRS485_3(quint16(ui.spinBox_LevelRS485_3->value()));
    rec.setLevelRS485_4(quint16(ui.spinBox_LevelRS485_4->value()));
    rec.setLevelRS485_5(quint16(ui.spinBox_LevelRS485_5->value()));
    rec.setLevelRS485_6(quint16(ui.spinBox_LevelRS485_6->value()));
    // The sensor boxes run from -128 (the marker) upward, so the qint8 casts carry the marker
    // exactly.
    rec.setTemp1(qint8(ui.spinBox_Temp_1->value()));
    rec.setTemp2(qint8(ui.spinBox_Temp_2->value()));
    rec.setTemp3(qint8(ui.spinBox_Temp_3->value()));
    rec.setTemp4(qint8(ui.spinBox_Temp_4->value()));
    rec.setTemp5(qint8(ui.spinBox_Temp_5->value()));
    rec.setTemp6(qint8(ui.spinBox_Temp_6->value()));
    rec.setTemp7(qint8(ui.spinBox_Temp_7->value()));
    rec.setTemp8(qint8(ui.spinBox_Temp_8->value()));

    // The level fields combine the box value with the unit flag of their radios.
    rec.setCAN_FuelLevel(levelValue(ui.spinBox_CAN_FuelLevel, ui.radioButton_CAN_FuelLevel_Level));
    rec.setCAN_FuelConsumption(float(ui.doubleSpinBox_CAN_FuelConsumption->value()));
    rec.setCAN_EngineTurns(quint16(ui.spinBox_CAN_EngineTurns->value()));
    rec.setCAN_Temp(qint8(ui.spinBox_CAN_Temp->value()));
    rec.setCAN_FullRun(float(ui.doubleSpinBox_CAN_FullRun->value()));
    rec.setCAN_AxleLoad_1(quint16(ui.spinBox_CAN_AxleLoad_1->value()));
    rec.setCAN_AxleLoad_2(quint16(ui.spinBox_CAN_AxleLoad_2->value()));
    rec.setCAN_AxleLoad_3(quint16(ui.spinBox_CAN_AxleLoad_3->value()));
    rec.setCAN_AxleLoad_4(quint16(ui.spinBox_CAN_AxleLoad_4->value()));
    rec.setCAN_AxleLoad_5(quint16(ui.spinBox_CAN_AxleLoad_5->value()));
    rec.setCAN_PedalAccel(quint8(ui.spinBox_CAN_PedalAccel->value()));
    rec.setCAN_PedalStop(quint8(ui.spinBox_CAN_PedalStop->value()));
    rec.setCAN_EngineLoad(quint8(ui.spinBox_CAN_EngineLoad->value()));
    rec.setCAN_LevelFiltr(levelValue(ui.spinBox_CAN_LevelFiltr, ui.radioButton_CAN_LevelFiltr_Level));
    rec.setCAN_EngineTime(quint32(ui.spinBox_CAN_EngineTime->value()));
    // The box runs 0..65535 into a signed field: its low 16 bits, so 65535 is the no-data 0xFFFF.
    rec.setCAN_TimeTO(qint16(quint16(ui.spinBox_CAN_TimeTO->value())));
    rec.setCAN_Speed(quint8(ui.spinBox_CAN_Speed->value()));
}

// ---- record getters ----------------------------------------------------------------------------

int QOR_FormTmiTaru1::getNumPage()
{
    // The number shown in the box, which is not necessarily the one the record object last
    // carried.
    return ui.spinBox_NumPage->value();
}

// Written with the shown record number, as fillTMI has just set it.
QString QOR_FormTmiTaru1::getTMI(uchar* pBuf, int* pLen)
{
    fillTMI();
    m_pTmiRecord->getTmiData(pBuf, pLen);
    return m_pTmiRecord->getText();
}

// recordData renumbers the object as the current state (0xFFFF); it keeps that number only until
// the next fill resets it from the box.
QString QOR_FormTmiTaru1::getCurTMI(uchar* pBuf, int* pLen)
{
    fillTMI();
    return recordData(m_pTmiRecord, kCurrentStateNumPage, pBuf, pLen);
}

// nIndex counts on from the shown number: shown 100 with index 3 gives record 103. The sum is
// unsigned 32-bit, so it wraps past the top, and a negative index counts back.
QString QOR_FormTmiTaru1::getArrTMI(int nIndex, uchar* pBuf, int* pLen)
{
    fillTMI();
    return recordData(m_pTmiRecord, m_pTmiRecord->getNumPage() + quint32(nIndex), pBuf, pLen);
}

// ---- sending and server commands ---------------------------------------------------------------

void QOR_FormTmiTaru1::sendRecord(bool bAnswer)
{
    // The fill always comes first, so the record sent is the form as shown; with bAnswer it goes
    // as the "*#A" answer numbered as the current state, otherwise as "*@C" with the shown number.
    fillTMI();
    sendRecordState<kSendBufferSize>(m_pTmiRecord, bAnswer);
}

void QOR_FormTmiTaru1::sendTMI()
{
    sendRecord(false);
}

void QOR_FormTmiTaru1::sendCurTMI()
{
    sendRecord(true);
}

// Inputs 1 to 8 of the first input group. A number outside them changes no box and selects no
// event, yet the record is still sent.
void QOR_FormTmiTaru1::setStateIn(int nNum, bool bState)
{
    setInputByCommand(ui, nNum, bState);
    sendTMI();
}

// Only outputs 1 to 4 of the first output group take commands, although the group shows eight
// boxes.
void QOR_FormTmiTaru1::setStateOut(int nNum, bool bState)
{
    setOutputByCommand(ui, nNum, bState);
    sendTMI();
}

// The mileage lands in the run box, the mileage event is selected, and the record goes out at
// once.
void QOR_FormTmiTaru1::setMileage(float fMileage)
{
    setMileageByCommand(ui, fMileage);
    sendTMI();
}

// The record number moves on, the event is selected and sendTMI sends it; with bStop the running
// connection ends afterwards.
void QOR_FormTmiTaru1::sendConnectionEvent(int nCode, bool bStop)
{
    EditorValues::sendConnectionEvent(ui.spinBox_NumPage, ui.comboBox_Code, nCode, bStop,
                                      [this] { sendTMI(); });
}

// bStartStop is handed on as the stop flag of the connection event.
void QOR_FormTmiTaru1::sendEventRcs(bool bStartStop)
{
    sendConnectionEvent(kEventRcs, bStartStop);
}

void QOR_FormTmiTaru1::sendEventRfu(bool bStartStop)
{
    sendConnectionEvent(kEventRfu, bStartStop);
}

// nCount is unsigned 8-bit, so one call adds 0 to 255 records.
void QOR_FormTmiTaru1::addNumPage(uchar nCount)
{
    addToNumPage(ui.spinBox_NumPage, nCount);
}

void QOR_FormTmiTaru1::confirmNumPage(int nNumPage)
{
    confirmShownNumPage(ui.spinBox_NumPage, nNumPage);
}

void QOR_FormTmiTaru1::confirmCurTMI()
{
}

// ---- field mask and event list -----------------------------------------------------------------

void QOR_FormTmiTaru1::setStructBytes(const char* pBytes, int nSize)
{
    // Only a mask of exactly kMaskBytesTaru1 bytes is taken, and the two copies are always updated
    // together, so the widgets and the record object follow the same mask.
    if (nSize == kMaskBytesTaru1 && pBytes)
    {
        std::memcpy(m_StructBytes, pBytes, kMaskBytesTaru1);
        m_pTmiRecord->setStructBytes(pBytes, nSize);
    }
    // Any other mask leaves both copies as they are; the widgets follow the kept one.
    enableByStruct();
}

// Entry n is the widget of field bit n, in bit order. The list must stay exactly kCountBitsTaru1
// long, since the loop enables every entry.
void QOR_FormTmiTaru1::enableByStruct()
{
    // The widget (or the container of the widgets) of each field bit 0..68.
    QWidget* const aWidgets[kCountBitsTaru1] = {
        ui.spinBox_NumPage,        ui.comboBox_Code,          ui.label_Time,
        ui.groupBox_State,         ui.groupBox_Module1,       ui.spinBox_Module2,
        ui.checkBox_GSM,           ui.groupBox_StateNGauge,   ui.label_LastTime,
        ui.doubleSpinBox_Lat,      ui.doubleSpinBox_Lon,      ui.doubleSpinBox_Alt,
        ui.doubleSpinBox_Speed,    ui.spinBox_Course,         ui.doubleSpinBox_Run,
        ui.doubleSpinBox_Way,      ui.spinBox_AllSeconds,     ui.spinBox_SecondsLast,
        ui.spinBox_Power,          ui.spinBox_Reserv,         ui.spinBox_StateU_Ain_1,
        ui.spinBox_StateU_Ain_2,   ui.spinBox_StateU_Ain_3,   ui.spinBox_StateU_Ain_4,
        ui.spinBox_StateU_Ain_5,   ui.spinBox_StateU_Ain_6,   ui.spinBox_StateU_Ain_7,
        ui.spinBox_StateU_Ain_8,   ui.groupBox_StateIn1,      ui.groupBox_StateIn2,
        ui.groupBox_StateOut1,     ui.groupBox_StateOut2,     ui.spinBox_StateIn_Imp1,
        ui.spinBox_StateIn_Imp2,   ui.spinBox_Frequency1,     ui.spinBox_Frequency2,
        ui.spinBox_Motochas,       ui.spinBox_LevelRS485_1,   ui.spinBox_LevelRS485_2,
        ui.spinBox_LevelRS485_3,   ui.spinBox_LevelRS485_4,   ui.spinBox_LevelRS485_5,
        ui.spinBox_LevelRS485_6,   ui.spinBox_LevelRS232,     ui.frame_Temp_1,
        ui.frame_Temp_2,           ui.frame_Temp_3,           ui.frame_Temp_4,
        ui.frame_Temp_5,           ui.frame_Temp_6,           ui.frame_Temp_7,
        ui.frame_Temp_8,           ui.groupBox_CAN_FuelLevel, ui.frame_CAN_FuelConsumption,
        ui.frame_CAN_EngineTurns,  ui.frame_CAN_Temp,         ui.frame_CAN_FullRun,
        ui.frame_CAN_AxleLoad_1,   ui.frame_CAN_AxleLoad_2,   ui.frame_CAN_AxleLoad_3,
        ui.frame_CAN_AxleLoad_4,   ui.frame_CAN_AxleLoad_5,   ui.frame_CAN_PedalAccel,
        ui.frame_CAN_PedalStop,    ui.frame_CAN_EngineLoad,   ui.groupBox_CAN_LevelFiltr,
        ui.spinBox_CAN_EngineTime, ui.frame_CAN_TimeTO,       ui.frame_CAN_Speed};
    // A disabled container also disables the widgets inside it, so one bit governs a whole group
    // or frame.
    for (int nBit = 0; nBit < kCountBitsTaru1; ++nBit)
        aWidgets[nBit]->setEnabled(
            isMaskBitSet(reinterpret_cast<const unsigned char*>(m_StructBytes), kMaskBytesTaru1, nBit));
    // The GSM bit enables its check box; the level follows the box.
    enableByPresenceBox(ui.spinBox_LevelGSM, ui.checkBox_GSM);
}

void QOR_FormTmiTaru1::setEventList(QStringList list)
{
    // The refill keeps the chosen event by its code, so a language switch does not lose it.
    setEventNames(ui.comboBox_Code, list);
}

// ---- run-time texts ----------------------------------------------------------------------------

void QOR_FormTmiTaru1::retranslate()
{
    // One caption: its widget, its translation key, and an optional pattern around the key's text.
    struct Text
    {
        QWidget* pWidget;
        const char* pKey;
        const char* pPattern; // "%1 1" and the like; null for the key's text alone
    };
    // Each pattern's %1 takes the translated key: "%1 2" gives the caption followed by " 2", and "
    // %1" on a box becomes its unit suffix, so the value reads "12.5 km" or the like.
    const Text aTexts[] = {
        // page "main"
        {ui.groupBox_2, "emul_223", nullptr},
        {ui.label_NumPage, "emul_224", nullptr},
        {ui.label_Code, "emul_055", nullptr},
        {ui.label_3, "emul_056", nullptr},
        {ui.label_Time, "emul_072", nullptr},
        {ui.groupBox, "emul_053", nullptr},
        {ui.groupBox_State, "emul_057", nullptr},
        {ui.checkBox_State_Test, "emul_225", nullptr},
        {ui.checkBox_State_Alarm, "emul_226", nullptr},
        {ui.groupBox_Module1, "emul_058", "%1 1"},
        {ui.checkBox_Module1_GSM, "emul_232", nullptr},
        {ui.checkBox_Module1_USB, "emul_233", nullptr},
        {ui.checkBox_Module1_Synchro, "emul_235", nullptr},
        {ui.checkBox_Module1_Reg, "emul_237", nullptr},
        {ui.label_4, "emul_236", nullptr},
        {ui.label_63, "emul_238", nullptr},
        {ui.checkBox_Module1_Engine, "emul_239", nullptr},
        {ui.label_6, "emul_058", "%1 2"},
        {ui.checkBox_GSM, "emul_060", nullptr},
        {ui.label_67, "emul_061", nullptr},
        {ui.groupBox_3, "emul_081", nullptr},
        {ui.groupBox_StateNGauge, "emul_251", nullptr},
        {ui.checkBox_StateNGauge_On, "emul_252", nullptr},
        {ui.checkBox_StateNGauge_Valid, "emul_253", nullptr},
        {ui.label_8, "emul_254", nullptr},
        {ui.label_9, "emul_255", nullptr},
        {ui.label_LastTime, "emul_072", nullptr},
        {ui.label_10, "emul_256", nullptr},
        {ui.label_11, "emul_257", nullptr},
        {ui.label_12, "emul_085", nullptr},
        {ui.label_13, "emul_086", nullptr},
        {ui.label_14, "emul_087", nullptr},
        {ui.label_15, "emul_088", nullptr},
        {ui.label_16, "emul_089", nullptr},
        {ui.label_17, "emul_090", nullptr},
        {ui.label_18, "emul_091", nullptr},
        {ui.doubleSpinBox_Alt, "const_006", " %1"},
        {ui.doubleSpinBox_Speed, "const_013", " %1"},
        {ui.doubleSpinBox_Run, "const_007", " %1"},
        {ui.doubleSpinBox_Way, "const_007", " %1"},
        // page "sensors"
        {ui.groupBox_4, "emul_067", nullptr},
        {ui.label, "emul_068", nullptr},
        {ui.label_2, "emul_069", nullptr},
        {ui.label_19, "emul_259", "%1 1 (AIn1)"},
        {ui.label_20, "emul_259", "%1 2 (AIn2)"},
        {ui.label_21, "emul_259", "%1 3 (AIn3)"},
        {ui.label_22, "emul_259", "%1 4 (AIn4)"},
        {ui.label_23, "emul_259", "%1 5 (AIn5)"},
        {ui.label_24, "emul_259", "%1 6 (AIn6)"},
        {ui.label_25, "emul_259", "%1 7 (AIn7)"},
        {ui.label_26, "emul_259", "%1 8 (AIn8)"},
        {ui.spinBox_Power, "const_010", " %1"},
        {ui.spinBox_Reserv, "const_010", " %1"},
        {ui.spinBox_StateU_Ain_1, "const_010", " %1"},
        {ui.spinBox_StateU_Ain_2, "const_010", " %1"},
        {ui.spinBox_StateU_Ain_3, "const_010", " %1"},
        {ui.spinBox_StateU_Ain_4, "const_010", " %1"},
        {ui.spinBox_StateU_Ain_5, "const_010", " %1"},
        {ui.spinBox_StateU_Ain_6, "const_010", " %1"},
        {ui.spinBox_StateU_Ain_7, "const_010", " %1"},
        {ui.spinBox_StateU_Ain_8, "const_010", " %1"},
        {ui.groupBox_5, "emul_260", nullptr},
        {ui.label_27, "emul_261", "%1 1"},
        {ui.label_36, "emul_261", "%1 2"},
        {ui.label_45, "emul_006", "%1 1"},
        {ui.label_46, "emul_006", "%1 2"},
        {ui.label_5, "emul_462", "%1 1"},
        {ui.label_64, "emul_462", "%1 2"},
        {ui.label_65, "emul_463", "%1 1"},
        {ui.label_66, "emul_463", "%1 2"},
        {ui.spinBox_Frequency1, "const_008", " %1"},
        {ui.spinBox_Frequency2, "const_008", " %1"},
        // page "digital sensors"
        {ui.label_68, "emul_080", nullptr},
        {ui.label_70, "emul_080", "%1 1"},
        {ui.label_71, "emul_080", "%1 2"},
        {ui.label_72, "emul_080", "%1 3"},
        {ui.label_73, "emul_080", "%1 4"},
        {ui.label_74, "emul_080", "%1 5"},
        {ui.label_75, "emul_080", "%1 6"},
        {ui.groupBox_12, "emul_076", nullptr},
        {ui.checkBox_Temp_1, "emul_265", "%1 1"},
        {ui.checkBox_Temp_2, "emul_265", "%1 2"},
        {ui.checkBox_Temp_3, "emul_265", "%1 3"},
        {ui.checkBox_Temp_4, "emul_265", "%1 4"},
        {ui.checkBox_Temp_5, "emul_265", "%1 5"},
        {ui.checkBox_Temp_6, "emul_265", "%1 6"},
        {ui.checkBox_Temp_7, "emul_265", "%1 7"},
        {ui.checkBox_Temp_8, "emul_265", "%1 8"},
        // page "CAN"
        {ui.groupBox_13, "emul_092", nullptr},
        {ui.groupBox_CAN_FuelLevel, "emul_093", nullptr},
        {ui.radioButton_CAN_FuelLevel_Level, "emul_285", nullptr},
        {ui.radioButton_CAN_FuelLevel_Proc, "emul_286", nullptr},
        {ui.groupBox_CAN_LevelFiltr, "emul_098", nullptr},
        {ui.radioButton_CAN_LevelFiltr_Level, "emul_285", nullptr},
        {ui.radioButton_CAN_LevelFiltr_Proc, "emul_286", nullptr},
        {ui.checkBox_CAN_FuelConsumption, "emul_094", nullptr},
        {ui.checkBox_CAN_FullRun, "emul_095", nullptr},
        {ui.checkBox_CAN_Speed, "emul_096", nullptr},
        {ui.checkBox_CAN_AxleLoad_1, "emul_097", "%1 1"},
        {ui.checkBox_CAN_AxleLoad_2, "emul_097", "%1 2"},
        {ui.checkBox_CAN_AxleLoad_3, "emul_097", "%1 3"},
        {ui.checkBox_CAN_AxleLoad_4, "emul_097", "%1 4"},
        {ui.checkBox_CAN_AxleLoad_5, "emul_097", "%1 5"},
        {ui.checkBox_CAN_Temp, "emul_099", nullptr},
        {ui.checkBox_CAN_EngineTurns, "emul_100", nullptr},
        {ui.checkBox_CAN_PedalAccel, "emul_101", nullptr},
        {ui.checkBox_CAN_PedalStop, "emul_102", nullptr},
        {ui.checkBox_CAN_EngineLoad, "emul_103", nullptr},
        {ui.label_CAN_EngineTime, "emul_104", nullptr},
        {ui.checkBox_CAN_TimeTO, "emul_105", nullptr},
        {ui.doubleSpinBox_CAN_FuelConsumption, "const_011", " %1"},
        {ui.spinBox_CAN_Speed, "const_013", " %1"},
        {ui.spinBox_CAN_AxleLoad_1, "const_014", " %1"},
        {ui.spinBox_CAN_AxleLoad_2, "const_014", " %1"},
        {ui.spinBox_CAN_AxleLoad_3, "const_014", " %1"},
        {ui.spinBox_CAN_AxleLoad_4, "const_014", " %1"},
        {ui.spinBox_CAN_AxleLoad_5, "const_014", " %1"},
    };
    for (const Text& text : aTexts)
    {
        // tr looks the key up in the loaded translation; without one it returns the key itself, so
        // a missing text shows as its key.
        const QString strKey = tr(text.pKey);
        setWidgetText(text.pWidget, text.pPattern ? QString(text.pPattern).arg(strKey) : strKey);
    }

    // Keys in tab order 0 to 3; the loop count matches the array, so a fifth tab needs both
    // changed.
    const char* const aTabKeys[] = {"emul_053", "emul_258", "emul_464", "emul_092"};
    for (int nTab = 0; nTab < 4; ++nTab)
        ui.tabWidget->setTabText(nTab, tr(aTabKeys[nTab]));
    // The interface names stay untranslated.
    ui.groupBox_10->setTitle(QStringLiteral("RS-232"));
    ui.groupBox_11->setTitle(QStringLiteral("RS-485"));

    // The network list is rebuilt in the new language; the choice (home or roaming) stays.
    const int nNetwork = ui.comboBox_Module1_GSM->currentIndex();
    // After clear the index is -1, and inserting into the empty list makes the first item current,
    // so only a later choice needs restoring.
    ui.comboBox_Module1_GSM->clear();
    ui.comboBox_Module1_GSM->insertItems(0, QStringList{tr("emul_240"), tr("emul_241")});
    if (nNetwork > 0)
        ui.comboBox_Module1_GSM->setCurrentIndex(nNetwork);
    fitComboToItems(ui.comboBox_Module1_GSM);

    // The form's narrow captions ("№ записи", "Код события") are too narrow for their texts.
    fitWidthsToTexts(this);
}
