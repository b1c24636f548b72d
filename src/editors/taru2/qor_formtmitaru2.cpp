/*
 * Shows every field of a TARU 2 record as a widget, turns those widgets into record bytes and
 * text, and applies the server's commands to them. The constructor calls setupUi, installs the
 * wheel filter, runs initForm and then retranslate, in that order. initForm creates the record
 * object that this form owns and deletes in its destructor. It also seeds the editor's copy of the
 * field mask and ties each presence box to its slot by position. From then on the slots switch
 * values between a valid range and a no-data marker, and enableByStruct enables each field's
 * widget from its mask bit. The getters and senders fill the record object from the widgets before
 * every serialisation.
 */
#include "qor_formtmitaru2.h"

#include "ui_qor_formtmitaru2.h"

#include "editorvalues.h"
#include "fieldmask.h"
#include "fitwidths.h"
#include "qor_taru_emulator.h"
#include "tmirecord_taru2.h"
#include "wheelfocusfilter.h"

#include <QMetaMethod>
#include <QVector>

#include <cstring>

using namespace EditorValues;

namespace
{

// Serialisation buffer of the editor's own "*@C" and "*#A" packets: a full TARU 2 record.
constexpr int kSendBufferSize = kTmiSizeTaru2;

// The mask a new TARU 2 record object starts with: field bits 0, 1 and 7 to 13.
const char kRecordDefaultMask[kMaskBytesTaru2] = {char(0xC1), char(0xFC)};

// Two blanks stand between the number and the sign. The suffix is added only while a percent value
// is present, or while a level is shown in percent, and removed otherwise.
const QString kPercentSuffix = QStringLiteral("  %");

// A value's presence: present starts it at 0 and enables it; absent gives the no-data marker.
template <typename Box, typename T> void applyPresence(Box* pBox, bool bPresent, T noData)
{
    // QSpinBox::setValue clamps to the current range, so the noData marker has to lie inside the
    // box's range already. The plain variant is used only where the designer range holds the
    // marker. The Low and High variants below move the bound first.
    pBox->setValue(bPresent ? T(0) : noData);
    pBox->setEnabled(bPresent);
}

// The same where the marker lies below the valid range: the bound moves first, so the new value is
// never clamped by the old range.
template <typename Box, typename T> void applyPresenceLow(Box* pBox, bool bPresent, T validMin, T noData)
{
    // Worked example for a temperature going absent: the minimum drops from -55 to -128 and the
    // value is then set to -128. If the value were set first, it would be clamped to -55. Going
    // present, the minimum returns to -55 and the value becomes 0.
    pBox->setMinimum(bPresent ? validMin : noData);
    applyPresence(pBox, bPresent, noData);
}

// ... and where it lies above.
template <typename Box, typename T> void applyPresenceHigh(Box* pBox, bool bPresent, T validMax, T noData)
{
    // The maximum is widened to the marker while the value is absent, and narrowed to validMax
    // while it is present, so a present value can never equal the marker.
    pBox->setMaximum(bPresent ? validMax : noData);
    applyPresence(pBox, bPresent, noData);
}

// Temperatures run from -55 while present. -128 below that range marks no data.
void applyTempPresence(QSpinBox* pBox, bool bPresent)
{
    applyPresenceLow(pBox, bPresent, -55, -128);
}

// Accelerations run from -24.0 while present. -32.768 below that range marks no data.
void applyAccelPresence(QDoubleSpinBox* pBox, bool bPresent)
{
    applyPresenceLow(pBox, bPresent, -24.0, -32.768);
}

// Percent values: 0..100 with a percent sign while present, 255 without it otherwise.
void applyPercentPresence(QSpinBox* pBox, bool bPresent)
{
    // The maximum changes before the value so that 255 is not clamped to 100 when the value goes
    // absent. Going present, the marker 255 is clamped to 100 by the new maximum and then replaced
    // by 0.
    pBox->setMaximum(bPresent ? 100 : 255);
    pBox->setValue(bPresent ? 0 : 255);
    pBox->setSuffix(bPresent ? kPercentSuffix : QString());
    pBox->setEnabled(bPresent);
}

// A level by volume runs to 0x7FFF; in percent to 100 with a percent sign.
void applyLevelUnit(QSpinBox* pBox, bool bByVolume)
{
    // The value itself is not reset. Switching from volume to percent lets setMaximum clamp it, so
    // 500 becomes 100. Switching back leaves it at 100.
    pBox->setMaximum(bByVolume ? 0x7FFF : 100);
    pBox->setSuffix(bByVolume ? QString() : kPercentSuffix);
}

// Rebuilds a combo box's items in the new language; the choice, an index, stays.
void refillCombo(QComboBox* pBox, const QStringList& items)
{
    // After clear and addItems the box stands at index 0, or at -1 for an empty list, so only a
    // later index needs restoring. If the new list is shorter than the old index, the choice falls
    // back to 0. For example, index 3 with four new items stays 3.
    const int nIndex = pBox->currentIndex();
    pBox->clear();
    pBox->addItems(items);
    if (nIndex > 0 && nIndex < pBox->count())
        pBox->setCurrentIndex(nIndex);
    fitComboToItems(pBox);
}

} // namespace

// setupUi must run first, because every later step reaches widgets through ui. retranslate runs
// last, after initForm has set the presence states, so the widths fitted there measure the final
// texts and suffixes.
QOR_FormTmiTaru2::QOR_FormTmiTaru2(QWidget* parent) : QWidget(parent), ui(new QOR_Designer_FormTmiTaru2)
{
    ui->setupUi(this);
    WheelFocusFilter::install(this);
    initForm();
    retranslate();
}

// Frees the record object that initForm created.
QOR_FormTmiTaru2::~QOR_FormTmiTaru2()
{
    delete m_pTmiRecord;
}

void QOR_FormTmiTaru2::initForm()
{
    // The record object lives until the destructor and is refilled from the widgets by fillTMI
    // before each use.
    m_pTmiRecord = new TmiRecord_Taru2();
    // Until a mask arrives the editor's copy is the record object's own default mask.
    std::memcpy(m_StructBytes, kRecordDefaultMask, kMaskBytesTaru2);

    // This also runs every presence slot once, so the ranges, markers and enabled states match the
    // designer's initial check states before any mask arrives.
    connectPresenceSlots();

    // Both line edits feed the dynamic part that buildDynamicPart composes for the extended
    // record.
    setAsciiDigitsValidator(ui->lineEdit_TM, 1, kDynamicItemDigits, this);
    setAsciiDigitsValidator(ui->lineEdit_CardDriver, 1, kDynamicItemDigits, this);
}

// Each sender drives the slot of the same place in the class's slot list; then every value takes
// the state its box (or radio) is in now.
void QOR_FormTmiTaru2::connectPresenceSlots()
{
    QAbstractButton* const aSenders[] = {
        ui->checkBox_GSM,
        ui->checkBox_Temp_1,
        ui->checkBox_Temp_2,
        ui->checkBox_Temp_3,
        ui->checkBox_Temp_4,
        ui->checkBox_Temp_5,
        ui->checkBox_Temp_6,
        ui->checkBox_Temp_7,
        ui->checkBox_Temp_8,
        ui->radioButton_CAN_FuelLevel_Level,
        ui->radioButton_CAN_LevelFiltr_Level,
        ui->checkBox_CAN_FuelConsumption,
        ui->checkBox_CAN_FullRun,
        ui->checkBox_CAN_Speed,
        ui->checkBox_CAN_AxleLoad_1,
        ui->checkBox_CAN_AxleLoad_2,
        ui->checkBox_CAN_AxleLoad_3,
        ui->checkBox_CAN_AxleLoad_4,
        ui->checkBox_CAN_AxleLoad_5,
        ui->checkBox_CAN_Temp,
        ui->checkBox_CAN_EngineTurns,
        ui->checkBox_CAN_PedalAccel,
        ui->checkBox_CAN_PedalStop,
        ui->checkBox_CAN_EngineLoad,
        ui->checkBox_CAN_TimeTO,
        ui->checkBox_AccelDelta,
        ui->checkBox_AccelLinearX,
        ui->checkBox_AccelLinearY,
        ui->checkBox_AccelLinearZ,
        ui->checkBox_AccelModule,
        ui->checkBox_AccelAngularPlus,
        ui->checkBox_AccelAngularMinus,
        ui->checkBox_TiresSensor_Num_1,
        ui->checkBox_TiresSensor_Num_2,
        ui->checkBox_TiresSensor_Num_3,
        ui->checkBox_TiresSensor_Num_4,
        ui->checkBox_TiresSensor_Num_5,
        ui->checkBox_TiresSensor_Num_6,
        ui->checkBox_TiresSensor_Num_7,
        ui->checkBox_TiresSensor_Num_8,
        ui->checkBox_TiresSensor_Num_9,
        ui->checkBox_TiresSensor_Num_10,
        ui->checkBox_TiresSensor_Num_11,
        ui->checkBox_TiresSensor_Num_12,
        ui->checkBox_TiresSensor_Num_13,
        ui->checkBox_TiresSensor_Num_14,
        ui->checkBox_TiresSensor_Num_15,
        ui->checkBox_TiresSensor_Num_16,
        ui->checkBox_TiresSensor_Num_17,
        ui->checkBox_TiresSensor_Num_18,
        ui->checkBox_TiresSensor_Num_19,
        ui->checkBox_TiresSensor_Num_20,
        ui->checkBox_TiresSensor_Num_21,
        ui->checkBox_TiresSensor_Num_22,
        ui->checkBox_TiresSensor_Num_23,
        ui->checkBox_TiresSensor_Num_24,
        ui->checkBox_TiresSensor_Num_25,
        ui->checkBox_TiresSensor_Num_26,
        ui->checkBox_TiresSensor_Num_27,
        ui->checkBox_TiresSensor_Num_28,
        ui->checkBox_TiresSensor_Num_29,
        ui->checkBox_TiresSensor_Num_30,
        ui->checkBox_Passager_1,
        ui->checkBox_Passager_2,
        ui->checkBox_Passager_3,
        ui->checkBox_Passager_4,
        ui->checkBox_Passager_5,
        ui->checkBox_Passager_6,
        ui->checkBox_Passager_7,
        ui->checkBox_Passager_8,
        ui->checkBox_Passager_9,
        ui->checkBox_Passager_10,
        ui->checkBox_Passager_11,
        ui->checkBox_Passager_12,
        ui->checkBox_Passager_13,
        ui->checkBox_Passager_14,
        ui->checkBox_Passager_15,
        ui->checkBox_Passager_16,
        ui->checkBox_DispLastIndex,
        ui->checkBox_TM,
        ui->checkBox_CardDriver,
    };
    // methodOffset skips the methods inherited from QWidget, so the class's own methods must be
    // exactly these slots, declared in the order of aSenders. Any signal, slot or invokable method
    // added to the class shifts the pairing and trips the assertion. Q_ASSERT checks this only in
    // debug builds.
    const QMetaObject& meta = staticMetaObject;
    // kSlots counts the senders, and their order fixes the pairing. For example, aSenders[9], the
    // fuel level's by-volume radio, must meet slot_toggled_CAN_FuelLevel at position 9.
    constexpr int kSlots = int(sizeof(aSenders) / sizeof(aSenders[0]));
    Q_ASSERT(meta.methodCount() - meta.methodOffset() == kSlots);
    for (int i = 0; i < kSlots; ++i)
    {
        QAbstractButton* pButton = aSenders[i];
        // Check boxes report through stateChanged(int) and radios through toggled(bool). These
        // signatures match the int and bool parameters of the paired slots.
        const bool bCheckBox = qobject_cast<QCheckBox*>(pButton) != nullptr;
        const QMetaObject* pSenderMeta = pButton->metaObject();
        const QMetaMethod signal = pSenderMeta->method(
            pSenderMeta->indexOfSignal(bCheckBox ? "stateChanged(int)" : "toggled(bool)"));
        connect(pButton, signal, this, meta.method(meta.methodOffset() + i));
    }
    // Signals fire only on a change, so each slot is invoked once here with the box's present
    // state to set its initial range, marker and enabled state.
    for (int i = 0; i < kSlots; ++i)
    {
        QAbstractButton* pButton = aSenders[i];
        const QMetaMethod slot = meta.method(meta.methodOffset() + i);
        if (qobject_cast<QCheckBox*>(pButton))
            slot.invoke(this, Qt::DirectConnection, Q_ARG(int, pButton->isChecked() ? int(Qt::Checked) : 0));
        else
            slot.invoke(this, Qt::DirectConnection, Q_ARG(bool, pButton->isChecked()));
    }
}

// ---- no-data states ----------------------------------------------------------------------------

void QOR_FormTmiTaru2::slot_stateChanged_GSM(int nState)
{
    // The GSM level runs from 0 to 31 while present. 99 above that range marks no data.
    applyPresenceHigh(ui->spinBox_LevelGSM, nState != 0, 31, 99);
    // applyPresenceHigh enables the level whenever it is present, even if mask bit 6 has disabled
    // the GSM box. This call makes the level follow the box again.
    enableByPresenceBox(ui->spinBox_LevelGSM, ui->checkBox_GSM);
}

// Expands into the eight sensor temperature slots, each applying the -55 range or the -128 marker
// to its own spin box.
#define TARU2_TEMP_SLOT(N)                                                                                   \
    void QOR_FormTmiTaru2::slot_stateChanged_Temp_##N(int nState)                                            \
    {                                                                                                        \
        applyTempPresence(ui->spinBox_Temp_##N, nState != 0);                                                \
    }
TARU2_TEMP_SLOT(1)
TARU2_TEMP_SLOT(2)
TARU2_TEMP_SLOT(3)
TARU2_TEMP_SLOT(4)
TARU2_TEMP_SLOT(5)
TARU2_TEMP_SLOT(6)
TARU2_TEMP_SLOT(7)
TARU2_TEMP_SLOT(8)
#undef TARU2_TEMP_SLOT

void QOR_FormTmiTaru2::slot_toggled_CAN_FuelLevel(bool bState)
{
    // bState is true while the by-volume radio is checked. An auto-exclusive radio also emits
    // toggled(false) when the percent radio takes over, so one slot covers both choices.
    applyLevelUnit(ui->spinBox_CAN_FuelLevel, bState);
    // "100  %" is wider than the box's plain values.
    fitWidthsToTexts(this);
}

// Same rule as the fuel level, for the filtered level's box and radio.
void QOR_FormTmiTaru2::slot_toggled_CAN_LevelFiltr(bool bState)
{
    applyLevelUnit(ui->spinBox_CAN_LevelFiltr, bState);
    fitWidthsToTexts(this);
}

void QOR_FormTmiTaru2::slot_stateChanged_FuelConsumption(int nState)
{
    // Plain applyPresence with the marker -1.0, which the designer range of the box has to
    // include.
    applyPresence(ui->doubleSpinBox_CAN_FuelConsumption, nState != 0, -1.0);
}

void QOR_FormTmiTaru2::slot_stateChanged_FullRun(int nState)
{
    // Same rule as the fuel consumption, for the full run.
    applyPresence(ui->doubleSpinBox_CAN_FullRun, nState != 0, -1.0);
}

void QOR_FormTmiTaru2::slot_stateChanged_Speed(int nState)
{
    // Speed marks no data with 255, set without changing the range.
    applyPresence(ui->spinBox_CAN_Speed, nState != 0, 255);
}

// Expands into the five axle load slots, each marking no data with 0xFFFF inside the designer
// range.
#define TARU2_AXLE_SLOT(N)                                                                                   \
    void QOR_FormTmiTaru2::slot_stateChanged_AxleLoad_##N(int nState)                                        \
    {                                                                                                        \
        applyPresence(ui->spinBox_CAN_AxleLoad_##N, nState != 0, 0xFFFF);                                    \
    }
TARU2_AXLE_SLOT(1)
TARU2_AXLE_SLOT(2)
TARU2_AXLE_SLOT(3)
TARU2_AXLE_SLOT(4)
TARU2_AXLE_SLOT(5)
#undef TARU2_AXLE_SLOT

void QOR_FormTmiTaru2::slot_stateChanged_Temp(int nState)
{
    // Unlike the sensor temperatures, the CAN temperature keeps one range, so -128 must already be
    // in its designer range.
    applyPresence(ui->spinBox_CAN_Temp, nState != 0, -128);
}

void QOR_FormTmiTaru2::slot_stateChanged_EngineTurns(int nState)
{
    // Engine turns mark no data with 0xFFFF.
    applyPresence(ui->spinBox_CAN_EngineTurns, nState != 0, 0xFFFF);
}

void QOR_FormTmiTaru2::slot_stateChanged_PedalAccel(int nState)
{
    // Accelerator pedal position in percent: 0..100 while present, 255 while absent.
    applyPercentPresence(ui->spinBox_CAN_PedalAccel, nState != 0);
    // "100  %" is wider than the no-data marker.
    fitWidthsToTexts(this);
}

void QOR_FormTmiTaru2::slot_stateChanged_PedalStop(int nState)
{
    // Same percent rule, for the brake pedal value.
    applyPercentPresence(ui->spinBox_CAN_PedalStop, nState != 0);
    fitWidthsToTexts(this);
}

void QOR_FormTmiTaru2::slot_stateChanged_EngineLoad(int nState)
{
    // Same percent rule, for the engine load.
    applyPercentPresence(ui->spinBox_CAN_EngineLoad, nState != 0);
    fitWidthsToTexts(this);
}

void QOR_FormTmiTaru2::slot_stateChanged_TimeTO(int nState)
{
    // Time to maintenance marks no data with 0xFFFF.
    applyPresence(ui->spinBox_CAN_TimeTO, nState != 0, 0xFFFF);
}

// The time increment's marker 655.35 becomes 0xFFFF at the record's scale of 100.
void QOR_FormTmiTaru2::slot_stateChanged_AccelDelta(int nState)
{
    // While present the increment stops at 655.34, one step below the marker, so a real value
    // cannot be mistaken for no data.
    applyPresenceHigh(ui->doubleSpinBoxl_AccelDelta, nState != 0, 655.34, 655.35);
}

// The accelerations' marker -32.768 becomes 0x8000 at the record's scale of 1000.
void QOR_FormTmiTaru2::slot_stateChanged_AccelLinearX(int nState)
{
    // Each axis and the module use applyAccelPresence: -24.0 upward while present, -32.768 while
    // absent.
    applyAccelPresence(ui->doubleSpinBox_AccelLinearX, nState != 0);
}

void QOR_FormTmiTaru2::slot_stateChanged_AccelLinearY(int nState)
{
    applyAccelPresence(ui->doubleSpinBox_AccelLinearY, nState != 0);
}

void QOR_FormTmiTaru2::slot_stateChanged_AccelLinearZ(int nState)
{
    applyAccelPresence(ui->doubleSpinBox_AccelLinearZ, nState != 0);
}

void QOR_FormTmiTaru2::slot_stateChanged_AccelModule(int nState)
{
    applyAccelPresence(ui->doubleSpinBox_AccelModule, nState != 0);
}

void QOR_FormTmiTaru2::slot_stateChanged_AccelAngularPlus(int nState)
{
    applyAccelPresence(ui->doubleSpinBox_AccelAngularPlus, nState != 0);
}

void QOR_FormTmiTaru2::slot_stateChanged_AccelAngularMinus(int nState)
{
    applyAccelPresence(ui->doubleSpinBox_AccelAngularMinus, nState != 0);
}

// A tyre starts over both ways: sensor number 0, pressure 0.0; its frame holds the three values.
void QOR_FormTmiTaru2::applyTyre(int nTyre, bool bPresent)
{
    // The widgets are found by name, so one function serves all thirty tyres. For tyre 7 the names
    // are frame_Tires_7, spinBoxTires_Num_7, doubleSpinBox_Tires_Pres_7 and spinBox_Tires_Temp_7.
    const QString strN = QString::number(nTyre);
    auto* pFrame = findChild<QFrame*>(QStringLiteral("frame_Tires_") + strN);
    auto* pNum = findChild<QSpinBox*>(QStringLiteral("spinBoxTires_Num_") + strN);
    auto* pPres = findChild<QDoubleSpinBox*>(QStringLiteral("doubleSpinBox_Tires_Pres_") + strN);
    auto* pTemp = findChild<QSpinBox*>(QStringLiteral("spinBox_Tires_Temp_") + strN);
    // If any of the four widgets is missing, the tyre is left entirely unchanged.
    if (!pFrame || !pNum || !pPres || !pTemp)
        return;
    pNum->setValue(0);
    pPres->setValue(0.0);
    // As in applyPresenceLow, the minimum moves before the value, so the -128 marker is not
    // clamped to -55.
    pTemp->setMinimum(bPresent ? -55 : -128);
    pTemp->setValue(bPresent ? 0 : -128);
    // Disabling the frame disables the number, pressure and temperature together.
    pFrame->setEnabled(bPresent);
}

// Expands into the thirty tyre slots, each forwarding its number and presence to applyTyre.
#define TARU2_TYRE_SLOT(N)                                                                                   \
    void QOR_FormTmiTaru2::slot_stateChanged_TiresSensor_Num_##N(int nState)                                 \
    {                                                                                                        \
        applyTyre(N, nState != 0);                                                                           \
    }
TARU2_TYRE_SLOT(1)
TARU2_TYRE_SLOT(2)
TARU2_TYRE_SLOT(3)
TARU2_TYRE_SLOT(4)
TARU2_TYRE_SLOT(5)
TARU2_TYRE_SLOT(6)
TARU2_TYRE_SLOT(7)
TARU2_TYRE_SLOT(8)
TARU2_TYRE_SLOT(9)
TARU2_TYRE_SLOT(10)
TARU2_TYRE_SLOT(11)
TARU2_TYRE_SLOT(12)
TARU2_TYRE_SLOT(13)
TARU2_TYRE_SLOT(14)
TARU2_TYRE_SLOT(15)
TARU2_TYRE_SLOT(16)
TARU2_TYRE_SLOT(17)
TARU2_TYRE_SLOT(18)
TARU2_TYRE_SLOT(19)
TARU2_TYRE_SLOT(20)
TARU2_TYRE_SLOT(21)
TARU2_TYRE_SLOT(22)
TARU2_TYRE_SLOT(23)
TARU2_TYRE_SLOT(24)
TARU2_TYRE_SLOT(25)
TARU2_TYRE_SLOT(26)
TARU2_TYRE_SLOT(27)
TARU2_TYRE_SLOT(28)
TARU2_TYRE_SLOT(29)
TARU2_TYRE_SLOT(30)
#undef TARU2_TYRE_SLOT

// A present counter stops at 254; 255 is its marker.
void QOR_FormTmiTaru2::applyPassenger(int nCounter, bool bPresent)
{
    // Counter n is found as spinBox_Passager_n. A missing box leaves the call without effect.
    if (auto* pBox = findChild<QSpinBox*>(QStringLiteral("spinBox_Passager_%1").arg(nCounter)))
        applyPresenceHigh(pBox, bPresent, 254, 255);
}

// Expands into the sixteen passenger counter slots.
#define TARU2_PASSENGER_SLOT(N)                                                                              \
    void QOR_FormTmiTaru2::slot_stateChanged_Passager_##N(int nState)                                        \
    {                                                                                                        \
        applyPassenger(N, nState != 0);                                                                      \
    }
TARU2_PASSENGER_SLOT(1)
TARU2_PASSENGER_SLOT(2)
TARU2_PASSENGER_SLOT(3)
TARU2_PASSENGER_SLOT(4)
TARU2_PASSENGER_SLOT(5)
TARU2_PASSENGER_SLOT(6)
TARU2_PASSENGER_SLOT(7)
TARU2_PASSENGER_SLOT(8)
TARU2_PASSENGER_SLOT(9)
TARU2_PASSENGER_SLOT(10)
TARU2_PASSENGER_SLOT(11)
TARU2_PASSENGER_SLOT(12)
TARU2_PASSENGER_SLOT(13)
TARU2_PASSENGER_SLOT(14)
TARU2_PASSENGER_SLOT(15)
TARU2_PASSENGER_SLOT(16)
#undef TARU2_PASSENGER_SLOT

void QOR_FormTmiTaru2::slot_stateChanged_DispLastIndex(int nState)
{
    // The last displayed index runs from 0 while present. -1 below that range marks no data.
    applyPresenceLow(ui->spinBox_DispLastIndex, nState != 0, 0, -1);
}

// The line edits keep their text while disabled.
void QOR_FormTmiTaru2::slot_stateChanged_TM(int nState)
{
    ui->lineEdit_TM->setEnabled(nState != 0);
}

void QOR_FormTmiTaru2::slot_stateChanged_CardDriver(int nState)
{
    ui->lineEdit_CardDriver->setEnabled(nState != 0);
}

// ---- record getters ----------------------------------------------------------------------------

int QOR_FormTmiTaru2::getNumPage()
{
    // Returns the page number shown in the box, not the one held in the record object.
    return ui->spinBox_NumPage->value();
}

QString QOR_FormTmiTaru2::getTMI(uchar* pBuf, int* pLen)
{
    // The plain record is the array record at offset 0.
    return getArrTMI(0, pBuf, pLen);
}

QString QOR_FormTmiTaru2::getCurTMI(uchar* pBuf, int* pLen)
{
    fillTMI();
    // The current state goes out under kCurrentStateNumPage instead of the record's own page
    // number.
    return recordData(m_pTmiRecord, kCurrentStateNumPage, pBuf, pLen);
}

QString QOR_FormTmiTaru2::getArrTMI(int nIndex, uchar* pBuf, int* pLen)
{
    fillTMI();
    // The page is the record's page as fillTMI left it plus nIndex, added as quint32. Page 100
    // with index 3 gives 103, and a negative index wraps modulo 2^32.
    return recordData(m_pTmiRecord, m_pTmiRecord->getNumPage() + quint32(nIndex), pBuf, pLen);
}

QString QOR_FormTmiTaru2::getExtTMI(uchar* pBuf, int* pLen)
{
    return getArrExtTMI(0, pBuf, pLen);
}

QString QOR_FormTmiTaru2::getArrExtTMI(int nIndex, uchar* pBuf, int* pLen)
{
    fillTMI();
    // Unlike getArrTMI, the offset page is written into the record object itself before the
    // extended data is composed.
    m_pTmiRecord->setNumPage(m_pTmiRecord->getNumPage() + quint32(nIndex));
    // The dynamic part is built in a zeroed local buffer of kTmiExtEditorDynamicMax bytes. Its
    // length and text go to getTmiDataExt together with the caller's buffer.
    uchar aDynamic[kTmiExtEditorDynamicMax] = {};
    int nDynamic = 0;
    const QString strDynamic = buildDynamicPart(aDynamic, &nDynamic);
    m_pTmiRecord->getTmiDataExt(reinterpret_cast<const char*>(aDynamic), nDynamic, strDynamic, pBuf, pLen);
    return m_pTmiRecord->getTextExt();
}

QString QOR_FormTmiTaru2::buildDynamicPart(uchar* pBuf, int* pLen)
{
    // Passes the two presence boxes and their line edits, so the dynamic part can tell an enabled
    // item from a disabled one.
    return EditorValues::buildDynamicPart(ui->checkBox_TM, ui->lineEdit_TM, ui->checkBox_CardDriver,
                                          ui->lineEdit_CardDriver, pBuf, pLen);
}

// ---- sending and server commands ---------------------------------------------------------------

void QOR_FormTmiTaru2::sendRecord(bool bAnswer)
{
    // Every send refills the record from the widgets first, so the packet carries what the form
    // shows at that moment.
    fillTMI();
    sendRecordState<kSendBufferSize>(m_pTmiRecord, bAnswer);
}

void QOR_FormTmiTaru2::sendTMI()
{
    // An unsolicited record, with bAnswer false.
    sendRecord(false);
}

void QOR_FormTmiTaru2::sendCurTMI()
{
    // The record sent as the answer to the server's request for the current state, with bAnswer
    // true.
    sendRecord(true);
}

void QOR_FormTmiTaru2::setStateIn(int nNum, bool bState)
{
    // The command changes the input widgets, and the record is sent at once so the server sees the
    // new state.
    setInputByCommand(*ui, nNum, bState);
    sendTMI();
}

void QOR_FormTmiTaru2::setStateOut(int nNum, bool bState)
{
    // Same order for outputs: change the widgets, then send.
    setOutputByCommand(*ui, nNum, bState);
    sendTMI();
}

void QOR_FormTmiTaru2::setMileage(float fMileage)
{
    // Same order for the mileage: set it, then send.
    setMileageByCommand(*ui, fMileage);
    sendTMI();
}

void QOR_FormTmiTaru2::sendConnectionEvent(int nCode, bool bStop)
{
    // The page number box, the event code box and a callback that sends the record are handed over
    // together, so the shared helper can set the event and send it.
    EditorValues::sendConnectionEvent(ui->spinBox_NumPage, ui->comboBox_Code, nCode, bStop,
                                      [this] { sendTMI(); });
}

void QOR_FormTmiTaru2::sendEventRcs(bool bStartStop)
{
    // The RCS connection event, started or stopped according to bStartStop.
    sendConnectionEvent(kEventRcs, bStartStop);
}

void QOR_FormTmiTaru2::sendEventRfu(bool bStartStop)
{
    // The RFU connection event, started or stopped according to bStartStop.
    sendConnectionEvent(kEventRfu, bStartStop);
}

void QOR_FormTmiTaru2::addNumPage(uchar nCount)
{
    // nCount is a uchar, so one call moves the page by at most 255.
    addToNumPage(ui->spinBox_NumPage, nCount);
}

void QOR_FormTmiTaru2::confirmNumPage(int nNumPage)
{
    // The server's confirmed page number goes to the shown page box.
    confirmShownNumPage(ui->spinBox_NumPage, nNumPage);
}

void QOR_FormTmiTaru2::confirmCurTMI()
{
}

// ---- field mask and event list -----------------------------------------------------------------

void QOR_FormTmiTaru2::setStructBytes(const char* pBytes, int nSize)
{
    // Only a non-null mask of exactly kMaskBytesTaru2 bytes replaces the editor's copy. The copy
    // must be current before enableByStruct reads it below.
    if (nSize == kMaskBytesTaru2 && pBytes)
        std::memcpy(m_StructBytes, pBytes, kMaskBytesTaru2);
    // The record object applies the same rule to its own copy.
    m_pTmiRecord->setStructBytes(pBytes, nSize);
    // Any other mask leaves both copies as they are; the widgets follow the kept one.
    enableByStruct();
}

// Bit n of m_StructBytes enables or disables aWidgets[n]. With the default mask, as its comment
// gives it, only bits 0, 1 and 7 to 13 are enabled: the page number, the code, and
// groupBox_StateNGauge through spinBox_Course. A container's bit governs all the widgets inside
// it. Qt keeps a widget disabled when it was disabled by itself, even after its container is
// enabled again. A bit turning on therefore does not undo a presence slot's setEnabled(false).
void QOR_FormTmiTaru2::enableByStruct()
{
    // The widget (or the container of the widgets) of each field bit 0..121.
    QWidget* const aWidgets[] = {
        ui->spinBox_NumPage,
        ui->comboBox_Code,
        ui->label_Time,
        ui->groupBox_State,
        ui->groupBox_Module1,
        ui->spinBox_Module2,
        ui->checkBox_GSM,
        ui->groupBox_StateNGauge,
        ui->label_LastTime,
        ui->doubleSpinBox_Lat,
        ui->doubleSpinBox_Lon,
        ui->doubleSpinBox_Alt,
        ui->doubleSpinBox_Speed,
        ui->spinBox_Course,
        ui->doubleSpinBox_Run,
        ui->doubleSpinBox_Way,
        ui->spinBox_AllSeconds,
        ui->spinBox_SecondsLast,
        ui->spinBox_Power,
        ui->spinBox_Reserv,
        ui->spinBox_StateU_Ain_1,
        ui->spinBox_StateU_Ain_2,
        ui->spinBox_StateU_Ain_3,
        ui->spinBox_StateU_Ain_4,
        ui->spinBox_StateU_Ain_5,
        ui->spinBox_StateU_Ain_6,
        ui->spinBox_StateU_Ain_7,
        ui->spinBox_StateU_Ain_8,
        ui->groupBox_StateIn1,
        ui->groupBox_StateIn2,
        ui->groupBox_StateOut1,
        ui->groupBox_StateOut2,
        ui->spinBox_StateIn_Imp1,
        ui->spinBox_StateIn_Imp2,
        ui->spinBox_Frequency1,
        ui->spinBox_Frequency2,
        ui->spinBox_Motochas,
        ui->spinBox_LevelRS485_1,
        ui->spinBox_LevelRS485_2,
        ui->spinBox_LevelRS485_3,
        ui->spinBox_LevelRS485_4,
        ui->spinBox_LevelRS485_5,
        ui->spinBox_LevelRS485_6,
        ui->spinBox_LevelRS232,
        ui->frame_Temp_1,
        ui->frame_Temp_2,
        ui->frame_Temp_3,
        ui->frame_Temp_4,
        ui->frame_Temp_5,
        ui->frame_Temp_6,
        ui->frame_Temp_7,
        ui->frame_Temp_8,
        ui->groupBox_CAN_FuelLevel,
        ui->frame_CAN_FuelConsumption,
        ui->frame_CAN_EngineTurns,
        ui->frame_CAN_Temp,
        ui->frame_CAN_FullRun,
        ui->frame_CAN_AxleLoad_1,
        ui->frame_CAN_AxleLoad_2,
        ui->frame_CAN_AxleLoad_3,
        ui->frame_CAN_AxleLoad_4,
        ui->frame_CAN_AxleLoad_5,
        ui->frame_CAN_PedalAccel,
        ui->frame_CAN_PedalStop,
        ui->frame_CAN_EngineLoad,
        ui->groupBox_CAN_LevelFiltr,
        ui->spinBox_CAN_EngineTime,
        ui->frame_CAN_TimeTO,
        ui->frame_CAN_Speed,
        ui->groupBox_ExParam,
        ui->frame_DOP,
        ui->frame_NaviState,
        ui->frame_NaviLatLon,
        ui->doubleSpinBox_NaviAlt,
        ui->spinBox_NaviCourse,
        ui->doubleSpinBox_NaviSpeed,
        ui->groupBox_LBS,
        ui->spinBox_TempRS485_1,
        ui->spinBox_TempRS485_2,
        ui->spinBox_TempRS485_3,
        ui->spinBox_TempRS485_4,
        ui->spinBox_TempRS485_5,
        ui->spinBox_TempRS485_6,
        ui->frame_RS485_7,
        ui->frame_RS485_8,
        ui->frame_RS485_9,
        ui->frame_RS485_10,
        ui->frame_RS485_11,
        ui->frame_RS485_12,
        ui->frame_RS485_13,
        ui->frame_RS485_14,
        ui->frame_RS485_15,
        ui->frame_RS485_16,
        ui->frame_Tires_1_2,
        ui->frame_Tires_3_6,
        ui->frame_Tires_7_14,
        ui->frame_Tires_15_30,
        ui->frame_TahoState,
        ui->comboBox_TahoMode,
        ui->frame_TahoFlags,
        ui->spinBox_TahoSpeed,
        ui->doubleSpinBox_TahoOdometr,
        ui->label_TahoTime_Value,
        ui->comboBox_DispCur,
        ui->frame_DispLastIndex,
        ui->frame_AccelDelta,
        ui->frame_AccelLinear,
        ui->frame_AccelModule,
        ui->frame_AccelAngular,
        ui->frame_Passager_1_2,
        ui->frame_Passager_3_4,
        ui->frame_Passager_5_6,
        ui->frame_Passager_7_8,
        ui->frame_Passager_9_10,
        ui->frame_Passager_11_12,
        ui->frame_Passager_13_14,
        ui->frame_Passager_15_16,
        ui->frame_AinfState,
        ui->spinBox_AinfGeozoneID,
        ui->spinBox_AinfStopID,
        ui->spinBox_AinfRouteID,
        ui->groupBox_Camera,
    };
    // Adding a field bit requires a widget at the same position in this list, or the build fails.
    static_assert(sizeof(aWidgets) / sizeof(aWidgets[0]) == kCountBitsTaru2, "one widget per field bit");
    // The mask is read as unsigned bytes for the bit test.
    const auto* pMask = reinterpret_cast<const unsigned char*>(m_StructBytes);
    for (int nBit = 0; nBit < kCountBitsTaru2; ++nBit)
        aWidgets[nBit]->setEnabled(isMaskBitSet(pMask, kMaskBytesTaru2, nBit));
    // The GSM bit enables its check box; the level follows the box.
    enableByPresenceBox(ui->spinBox_LevelGSM, ui->checkBox_GSM);
}

void QOR_FormTmiTaru2::setEventList(QStringList list)
{
    // Fills the event code box with the names received.
    setEventNames(ui->comboBox_Code, list);
}

// ---- run-time texts ----------------------------------------------------------------------------

void QOR_FormTmiTaru2::retranslate()
{
    // The tab titles are given by position. The loop stops at whichever is shorter, the ten keys
    // or the tabs, and any further tabs keep their designer text.
    const char* const aTabKeys[] = {"emul_053", "emul_258", "emul_464", "emul_092", "emul_348",
                                    "emul_362", "emul_186", "emul_179", "emul_178", "emul_459"};
    for (int nTab = 0; nTab < int(sizeof(aTabKeys) / sizeof(aTabKeys[0])) && nTab < ui->tabWidget->count();
         ++nTab)
        ui->tabWidget->setTabText(nTab, tr(aTabKeys[nTab]));
    // Texts and combo items are set first, and widths are fitted last, so the fitting measures the
    // final strings.
    retranslateTexts();
    retranslateCombos();
    // The form's narrow captions are set for the designer texts; longer ones get their room.
    fitWidthsToTexts(this);
}

void QOR_FormTmiTaru2::retranslateTexts()
{
    // One table entry per widget. The same table serves labels, group boxes, check boxes and spin
    // boxes through setWidgetText.
    struct Text
    {
        QWidget* pWidget;
        const char* pKey;
        // A pattern's %1 takes the translation. For example, "%1 1" with emul_058 yields the
        // translation followed by " 1", and " %1" puts a blank before a unit.
        const char* pPattern; // "%1:" and the like; null for the key's text alone
    };
    const Text aTexts[] = {
        // page "main"
        {ui->groupBox_2, "emul_223", nullptr},
        {ui->label_NumPage, "emul_224", nullptr},
        {ui->label_Code, "emul_055", nullptr},
        {ui->label_3, "emul_056", nullptr},
        {ui->label_Time, "emul_072", nullptr},
        {ui->groupBox, "emul_053", nullptr},
        {ui->groupBox_State, "emul_057", nullptr},
        {ui->checkBox_State_Test, "emul_225", nullptr},
        {ui->checkBox_State_Alarm, "emul_226", nullptr},
        {ui->groupBox_Module1, "emul_058", "%1 1"},
        {ui->checkBox_Module1_GSM, "emul_232", nullptr},
        {ui->checkBox_Module1_USB, "emul_233", nullptr},
        {ui->checkBox_Module1_Synchro, "emul_235", nullptr},
        {ui->checkBox_Module1_Reg, "emul_237", nullptr},
        {ui->label_4, "emul_236", nullptr},
        {ui->label_63, "emul_238", nullptr},
        {ui->checkBox_Module1_Engine, "emul_239", nullptr},
        {ui->label_6, "emul_058", "%1 2"},
        {ui->checkBox_GSM, "emul_060", nullptr},
        {ui->label_67, "emul_061", nullptr},
        {ui->groupBox_3, "emul_081", nullptr},
        {ui->groupBox_StateNGauge, "emul_251", nullptr},
        {ui->checkBox_StateNGauge_On, "emul_252", nullptr},
        {ui->checkBox_StateNGauge_Valid, "emul_253", nullptr},
        {ui->label_8, "emul_254", nullptr},
        {ui->label_9, "emul_255", nullptr},
        {ui->label_LastTime, "emul_072", nullptr},
        {ui->label_10, "emul_256", nullptr},
        {ui->label_11, "emul_257", nullptr},
        {ui->label_12, "emul_085", nullptr},
        {ui->label_13, "emul_086", nullptr},
        {ui->label_14, "emul_087", nullptr},
        {ui->label_15, "emul_088", nullptr},
        {ui->label_16, "emul_089", nullptr},
        {ui->label_17, "emul_090", nullptr},
        {ui->label_18, "emul_091", nullptr},
        {ui->doubleSpinBox_Alt, "const_006", " %1"},
        {ui->doubleSpinBox_Speed, "const_013", " %1"},
        {ui->doubleSpinBox_Run, "const_007", " %1"},
        {ui->doubleSpinBox_Way, "const_007", " %1"},
        // page "sensors"
        {ui->groupBox_4, "emul_067", nullptr},
        {ui->label, "emul_068", nullptr},
        {ui->label_2, "emul_069", nullptr},
        {ui->label_19, "emul_259", "%1 1 (AIn1)"},
        {ui->label_20, "emul_259", "%1 2 (AIn2)"},
        {ui->label_21, "emul_259", "%1 3 (AIn3)"},
        {ui->label_22, "emul_259", "%1 4 (AIn4)"},
        {ui->label_23, "emul_259", "%1 5 (AIn5)"},
        {ui->label_24, "emul_259", "%1 6 (AIn6)"},
        {ui->label_25, "emul_259", "%1 7 (AIn7)"},
        {ui->label_26, "emul_259", "%1 8 (AIn8)"},
        {ui->spinBox_Power, "const_010", " %1"},
        {ui->spinBox_Reserv, "const_010", " %1"},
        {ui->spinBox_StateU_Ain_1, "const_010", " %1"},
        {ui->spinBox_StateU_Ain_2, "const_010", " %1"},
        {ui->spinBox_StateU_Ain_3, "const_010", " %1"},
        {ui->spinBox_StateU_Ain_4, "const_010", " %1"},
        {ui->spinBox_StateU_Ain_5, "const_010", " %1"},
        {ui->spinBox_StateU_Ain_6, "const_010", " %1"},
        {ui->spinBox_StateU_Ain_7, "const_010", " %1"},
        {ui->spinBox_StateU_Ain_8, "const_010", " %1"},
        {ui->groupBox_5, "emul_260", nullptr},
        {ui->label_27, "emul_261", "%1 1"},
        {ui->label_36, "emul_261", "%1 2"},
        {ui->label_45, "emul_006", "%1 1"},
        {ui->label_46, "emul_006", "%1 2"},
        {ui->label_5, "emul_462", "%1 1"},
        {ui->label_64, "emul_462", "%1 2"},
        {ui->label_65, "emul_463", "%1 1"},
        {ui->label_66, "emul_463", "%1 2"},
        {ui->spinBox_Frequency1, "const_008", " %1"},
        {ui->spinBox_Frequency2, "const_008", " %1"},
        // page "digital sensors" (the numbered runs follow below)
        {ui->label_68, "emul_080", nullptr},
        {ui->groupBox_12, "emul_076", nullptr},
        // page "CAN"
        {ui->groupBox_13, "emul_092", nullptr},
        {ui->groupBox_CAN_FuelLevel, "emul_093", nullptr},
        {ui->radioButton_CAN_FuelLevel_Level, "emul_285", nullptr},
        {ui->radioButton_CAN_FuelLevel_Proc, "emul_286", nullptr},
        {ui->groupBox_CAN_LevelFiltr, "emul_098", nullptr},
        {ui->radioButton_CAN_LevelFiltr_Level, "emul_285", nullptr},
        {ui->radioButton_CAN_LevelFiltr_Proc, "emul_286", nullptr},
        {ui->checkBox_CAN_FuelConsumption, "emul_094", nullptr},
        {ui->checkBox_CAN_FullRun, "emul_095", nullptr},
        {ui->checkBox_CAN_Speed, "emul_096", nullptr},
        {ui->checkBox_CAN_Temp, "emul_099", nullptr},
        {ui->checkBox_CAN_EngineTurns, "emul_100", nullptr},
        {ui->checkBox_CAN_PedalAccel, "emul_101", nullptr},
        {ui->checkBox_CAN_PedalStop, "emul_102", nullptr},
        {ui->checkBox_CAN_EngineLoad, "emul_103", nullptr},
        {ui->label_CAN_EngineTime, "emul_104", nullptr},
        {ui->checkBox_CAN_TimeTO, "emul_105", nullptr},
        {ui->doubleSpinBox_CAN_FuelConsumption, "const_011", " %1"},
        {ui->spinBox_CAN_Speed, "const_013", " %1"},
        {ui->spinBox_CAN_AxleLoad_1, "const_014", " %1"},
        {ui->spinBox_CAN_AxleLoad_2, "const_014", " %1"},
        {ui->spinBox_CAN_AxleLoad_3, "const_014", " %1"},
        {ui->spinBox_CAN_AxleLoad_4, "const_014", " %1"},
        {ui->spinBox_CAN_AxleLoad_5, "const_014", " %1"},
        // page "additional navigation"
        {ui->groupBox_ExNavi, "emul_110", nullptr},
        {ui->groupBox_NaviMore, "emul_349", nullptr},
        {ui->label_NaviState_Text, "emul_125", "%1:"},
        {ui->label_NaviValid_Text, "emul_350", "%1:"},
        {ui->label_NaviSatCount_Text, "emul_351", "%1:"},
        {ui->label_NaviLatitude_Text, "emul_256", "%1:"},
        {ui->label_NaviLongitude_Text, "emul_257", "%1:"},
        {ui->label_NaviAltitude_Text, "emul_085", "%1:"},
        {ui->label_NaviCourse_Text, "emul_087", "%1:"},
        {ui->label_NaviSpeed_Text, "emul_086", "%1:"},
        {ui->doubleSpinBox_NaviAlt, "const_006", " %1"},
        {ui->groupBox_ExParam, "emul_351", "%1:"},
        {ui->label_LBS_Time_Text, "emul_354", "%1:"},
        {ui->label_LBS_Time_Value, "emul_072", nullptr},
        {ui->groupBox_LBS_Station, "emul_355", nullptr},
        {ui->label_LBS_CellID_Text, "emul_357", nullptr},
        {ui->label_LBS_Lac_Text, "emul_358", nullptr},
        {ui->label_LBS_MCC_Text, "emul_359", nullptr},
        {ui->label_LBS_MNC_Text, "emul_360", nullptr},
        {ui->label_LBS_Level_Text, "emul_361", nullptr},
        {ui->groupBox_LBS_Station1, "emul_356", "%1 1"},
        {ui->label_LBS_CellID1_Text, "emul_357", nullptr},
        {ui->label_LBS_Lac1_Text, "emul_358", nullptr},
        {ui->label_LBS_MCC1_Text, "emul_359", nullptr},
        {ui->label_LBS_MNC1_Text, "emul_360", nullptr},
        {ui->label_LBS_Level1_Text, "emul_361", nullptr},
        {ui->groupBox_LBS_Station2, "emul_356", "%1 2"},
        {ui->label_LBS_CellID2_Text, "emul_357", nullptr},
        {ui->label_LBS_Lac2_Text, "emul_358", nullptr},
        {ui->label_LBS_MCC2_Text, "emul_359", nullptr},
        {ui->label_LBS_MNC2_Text, "emul_360", nullptr},
        {ui->label_LBS_Level2_Text, "emul_361", nullptr},
        // page "driving style"
        {ui->groupBox_23, "emul_362", nullptr},
        {ui->checkBox_AccelDelta, "emul_373", nullptr},
        {ui->checkBox_AccelLinearX, "emul_366", "%1 X"},
        {ui->checkBox_AccelLinearY, "emul_366", "%1 Y"},
        {ui->checkBox_AccelLinearZ, "emul_366", "%1 Z"},
        {ui->checkBox_AccelModule, "emul_214", nullptr},
        {ui->checkBox_AccelAngularPlus, "emul_370", nullptr},
        {ui->checkBox_AccelAngularMinus, "emul_371", nullptr},
        {ui->label_AccelAngularCorner, "emul_372", nullptr},
        // page "tyres"
        {ui->groupBox_24, "emul_186", nullptr},
        {ui->label_TiresSensor_Num_Title, "emul_408", nullptr},
        {ui->label_Tires_Num_Title, "emul_409", nullptr},
        {ui->label_Tires_Press_Title, "emul_410", nullptr},
        {ui->label_Tires_Temp_Title, "emul_265", nullptr},
        // page "passengers"
        {ui->groupBox_7, "emul_179", nullptr},
        // page "more"
        {ui->groupBox_Taho, "emul_131", nullptr},
        {ui->label_TahoMode_Text, "emul_133", "%1:"},
        {ui->label_TahoState_Text_Driver_1, "emul_412", "%1 1:"},
        {ui->label_TahoState_Text_Card_1, "emul_413", "%1 1:"},
        {ui->label_TahoState_Text_Driver_2, "emul_412", "%1 2:"},
        {ui->label_TahoState_Text_Card_2, "emul_413", "%1 2:"},
        {ui->checkBox_TahoFlagIgnition, "emul_427", nullptr},
        {ui->checkBox_TahoFlagMinus, "emul_428", nullptr},
        {ui->checkBox_TahoFlagMode1, "emul_429", nullptr},
        {ui->checkBox_TahoFlagMode2, "emul_430", nullptr},
        {ui->checkBox_TahoFlagIllumination, "emul_431", nullptr},
        {ui->label_TahoSpeed_Text, "emul_086", "%1:"},
        {ui->label_TahoOdometr_Text, "emul_135", "%1:"},
        {ui->label_TahoTime_Text, "emul_083", "%1:"},
        {ui->label_TahoTime_Value, "emul_072", nullptr},
        {ui->spinBox_TahoSpeed, "const_013", " %1"},
        {ui->doubleSpinBox_TahoOdometr, "const_007", " %1"},
        {ui->groupBox_8, "emul_191", nullptr},
        {ui->label_DispCur_Text, "emul_192", "%1:"},
        {ui->checkBox_DispLastIndex, "emul_193", "%1:"},
        {ui->groupBox_14, "emul_194", nullptr},
        {ui->checkBox_AinfStatePower, "emul_448", nullptr},
        {ui->checkBox_AinfStateInGeozone, "emul_449", nullptr},
        {ui->checkBox_AinfStateInRoute, "emul_450", nullptr},
        {ui->checkBox_AinfStateErrorRoute, "emul_451", nullptr},
        {ui->checkBox_AinfStateErrorSD, "emul_452", nullptr},
        {ui->label_AinfGeozoneID_Text, "emul_196", "%1:"},
        {ui->label_AinfStopID_Text, "emul_197", "%1:"},
        {ui->label_AinfRouteID_Text, "emul_198", "%1:"},
        {ui->groupBox_Camera, "emul_189", nullptr},
        {ui->checkBox_CameraStateUse, "emul_453", nullptr},
        {ui->checkBox_CameraStateAutoShoot, "emul_454", nullptr},
        {ui->label_CameraStateMode_Text, "emul_133", "%1:"},
        {ui->checkBox_CameraStateErrorSD, "emul_452", nullptr},
        // page "additional packet"
        {ui->groupBox_Dynamic, "emul_460", nullptr},
        {ui->checkBox_TM, "emul_461", nullptr},
        {ui->checkBox_CardDriver, "emul_413", nullptr},
    };
    for (const Text& text : aTexts)
    {
        const QString strKey = tr(text.pKey);
        // The pattern is plain ASCII, read with fromLatin1 before the translation is inserted.
        setWidgetText(text.pWidget, text.pPattern ? QString::fromLatin1(text.pPattern).arg(strKey) : strKey);
    }

    // Numbered runs: the translation, a blank and the widget's number ("Temperature 3").
    struct Run
    {
        // Widget n of a run is found as the name followed by n. A missing widget is skipped.
        const char* pName; // object name without its number
        int nCount;
        const char* pKey;
    };
    // Some of these check boxes are also presence senders. Setting their text does not change
    // their check state, so no slot fires.
    const Run aRuns[] = {
        {"label_LevelRS485_", 16, "emul_080"},
        {"label_TempRS485_", 16, "emul_265"},
        {"checkBox_Temp_", 8, "emul_265"},
        {"checkBox_CAN_AxleLoad_", 5, "emul_097"},
        {"checkBox_TiresSensor_Num_", 30, "emul_077"},
        {"checkBox_Passager_", 16, "emul_411"},
    };
    for (const Run& run : aRuns)
    {
        // Each run's key is translated once and reused for every number in it.
        const QString strKey = tr(run.pKey);
        for (int n = 1; n <= run.nCount; ++n)
            if (auto* pWidget = findChild<QWidget*>(QString::fromLatin1(run.pName) + QString::number(n)))
                setWidgetText(pWidget, strKey + QLatin1Char(' ') + QString::number(n));
    }

    // These titles are set directly, without a translation key.
    ui->groupBox_10->setTitle(QStringLiteral("RS-232"));
    ui->groupBox_11->setTitle(QStringLiteral("RS-485"));
    ui->groupBox_LBS->setTitle(QStringLiteral("LBS"));
}

// The translated lists: the item index is what the record carries, so a switch keeps each choice.
void QOR_FormTmiTaru2::retranslateCombos()
{
    // The keys are given in item order, because the index is what the record carries.
    struct Combo
    {
        QComboBox* pBox;
        QVector<const char*> keys;
    };
    // Drivers 1 and 2 share one key list, and cards 1 and 2 share another.
    const QVector<const char*> driverKeys = {"emul_420", "emul_421", "emul_017", "emul_422"};
    const QVector<const char*> cardKeys = {"emul_423", "emul_424", "emul_425", "emul_426"};
    const Combo aCombos[] = {
        {ui->comboBox_Module1_GSM, {"emul_240", "emul_241"}},
        {ui->comboBox_NaviValid, {"emul_352", "emul_353"}},
        {ui->comboBox_TahoMode, {"emul_414", "emul_415", "emul_416", "emul_417", "emul_418", "emul_419"}},
        {ui->comboBox_TahoState_Driver_1, driverKeys},
        {ui->comboBox_TahoState_Driver_2, driverKeys},
        {ui->comboBox_TahoState_Card_1, cardKeys},
        {ui->comboBox_TahoState_Card_2, cardKeys},
        {ui->comboBox_DispCur,
         {"emul_432", "emul_433", "emul_434", "emul_435", "emul_436", "emul_437", "emul_293", "emul_438",
          "emul_439", "emul_440", "emul_441", "emul_442", "emul_443", "emul_444", "emul_445", "emul_446",
          "emul_447"}},
        {ui->comboBox_CameraStateMode, {"emul_455", "emul_456"}},
    };
    for (const Combo& combo : aCombos)
    {
        QStringList items;
        for (const char* pKey : combo.keys)
            items << tr(pKey);
        // refillCombo keeps each box's chosen index across the language switch.
        refillCombo(combo.pBox, items);
    }
    // Its designer items stay; the box still needs room for them.
    fitComboToItems(ui->comboBox_NaviState);
}
