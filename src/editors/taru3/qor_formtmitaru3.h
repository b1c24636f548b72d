#pragma once

#include "tmisizes.h"

#include <QHash>
#include <QStringList>
#include <QWidget>

#include <memory>
#include <vector>

class TmiRecord_Taru3;

namespace Ui
{
class QOR_Designer_FormTmiTaru3;
}
using QOR_Designer_FormTmiTaru3 = Ui::QOR_Designer_FormTmiTaru3;

// The TARU 3 value editor: every field of a TARU 3 record as a widget, composed into a record
// for the manual page's packets and changed by the server's commands.
class QOR_FormTmiTaru3 : public QWidget
{
    Q_OBJECT

public:
    explicit QOR_FormTmiTaru3(QWidget* parent = nullptr);
    ~QOR_FormTmiTaru3() override;

    // Record getters: the caller's buffer holds at least a full TARU 3 record (kTmiSizeTaru3), or an
    // extended record (kTmiExtEditorMaxSize) for the extended ones.
    int getNumPage();
    QString getTMI(uchar* pBuf, int* pLen);
    QString getCurTMI(uchar* pBuf, int* pLen);
    QString getArrTMI(int nIndex, uchar* pBuf, int* pLen);
    QString getExtTMI(uchar* pBuf, int* pLen);
    QString getArrExtTMI(int nIndex, uchar* pBuf, int* pLen);

    // Server commands and acknowledgements.
    void sendTMI();
    void sendCurTMI();
    void setStateIn(int nNum, bool bState);
    void setStateOut(int nNum, bool bState);
    void setMileage(float fMileage);
    void sendEventRcs(bool bStartStop);
    void sendEventRfu(bool bStartStop);
    void addNumPage(uchar nCount);
    void confirmNumPage(int nNumPage);
    void confirmCurTMI();

    void setStructBytes(const char* pBytes, int nSize);
    void setEventList(QStringList list);
    void retranslate();

public slots:
    // The value-present switches and the two CAN level units, each connected to its box or radio.
    void slot_stateChanged_GSM(int nState);
    void slot_stateChanged_Temp_1(int nState);
    void slot_stateChanged_Temp_2(int nState);
    void slot_stateChanged_Temp_3(int nState);
    void slot_stateChanged_Temp_4(int nState);
    void slot_stateChanged_Temp_5(int nState);
    void slot_stateChanged_Temp_6(int nState);
    void slot_stateChanged_Temp_7(int nState);
    void slot_stateChanged_Temp_8(int nState);
    void slot_toggled_CAN_FuelLevel(bool bState);
    void slot_toggled_CAN_LevelFiltr(bool bState);
    void slot_stateChanged_FuelConsumption(int nState);
    void slot_stateChanged_FullRun(int nState);
    void slot_stateChanged_Speed(int nState);
    void slot_stateChanged_AxleLoad_1(int nState);
    void slot_stateChanged_AxleLoad_2(int nState);
    void slot_stateChanged_AxleLoad_3(int nState);
    void slot_stateChanged_AxleLoad_4(int nState);
    void slot_stateChanged_AxleLoad_5(int nState);
    void slot_stateChanged_Temp(int nState);
    void slot_stateChanged_EngineTurns(int nState);
    void slot_stateChanged_PedalAccel(int nState);
    void slot_stateChanged_PedalStop(int nState);
    void slot_stateChanged_EngineLoad(int nState);
    void slot_stateChanged_TimeTO(int nState);
    void slot_stateChanged_AccelDelta(int nState);
    void slot_stateChanged_AccelLinearX(int nState);
    void slot_stateChanged_AccelLinearY(int nState);
    void slot_stateChanged_AccelLinearZ(int nState);
    void slot_stateChanged_AccelModule(int nState);
    void slot_stateChanged_AccelAngularPlus(int nState);
    void slot_stateChanged_AccelAngularMinus(int nState);
    void slot_stateChanged_TiresSensor_Num_1(int nState);
    void slot_stateChanged_TiresSensor_Num_2(int nState);
    void slot_stateChanged_TiresSensor_Num_3(int nState);
    void slot_stateChanged_TiresSensor_Num_4(int nState);
    void slot_stateChanged_TiresSensor_Num_5(int nState);
    void slot_stateChanged_TiresSensor_Num_6(int nState);
    void slot_stateChanged_TiresSensor_Num_7(int nState);
    void slot_stateChanged_TiresSensor_Num_8(int nState);
    void slot_stateChanged_TiresSensor_Num_9(int nState);
    void slot_stateChanged_TiresSensor_Num_10(int nState);
    void slot_stateChanged_TiresSensor_Num_11(int nState);
    void slot_stateChanged_TiresSensor_Num_12(int nState);
    void slot_stateChanged_TiresSensor_Num_13(int nState);
    void slot_stateChanged_TiresSensor_Num_14(int nState);
    void slot_stateChanged_TiresSensor_Num_15(int nState);
    void slot_stateChanged_TiresSensor_Num_16(int nState);
    void slot_stateChanged_TiresSensor_Num_17(int nState);
    void slot_stateChanged_TiresSensor_Num_18(int nState);
    void slot_stateChanged_TiresSensor_Num_19(int nState);
    void slot_stateChanged_TiresSensor_Num_20(int nState);
    void slot_stateChanged_TiresSensor_Num_21(int nState);
    void slot_stateChanged_TiresSensor_Num_22(int nState);
    void slot_stateChanged_TiresSensor_Num_23(int nState);
    void slot_stateChanged_TiresSensor_Num_24(int nState);
    void slot_stateChanged_TiresSensor_Num_25(int nState);
    void slot_stateChanged_TiresSensor_Num_26(int nState);
    void slot_stateChanged_TiresSensor_Num_27(int nState);
    void slot_stateChanged_TiresSensor_Num_28(int nState);
    void slot_stateChanged_TiresSensor_Num_29(int nState);
    void slot_stateChanged_TiresSensor_Num_30(int nState);
    void slot_stateChanged_Passager_1(int nState);
    void slot_stateChanged_Passager_2(int nState);
    void slot_stateChanged_Passager_3(int nState);
    void slot_stateChanged_Passager_4(int nState);
    void slot_stateChanged_Passager_5(int nState);
    void slot_stateChanged_Passager_6(int nState);
    void slot_stateChanged_Passager_7(int nState);
    void slot_stateChanged_Passager_8(int nState);
    void slot_stateChanged_Passager_9(int nState);
    void slot_stateChanged_Passager_10(int nState);
    void slot_stateChanged_Passager_11(int nState);
    void slot_stateChanged_Passager_12(int nState);
    void slot_stateChanged_Passager_13(int nState);
    void slot_stateChanged_Passager_14(int nState);
    void slot_stateChanged_Passager_15(int nState);
    void slot_stateChanged_Passager_16(int nState);
    void slot_stateChanged_DispLastIndex(int nState);
    void slot_stateChanged_TM(int nState);
    void slot_stateChanged_CardDriver(int nState);

private:
    // A value-present switch (or CAN level unit) with the widgets it governs; a field bit's widget
    // or container; a translated caption. Resolved by object name once, in initForm.
    struct Switch;
    struct MaskTarget;
    struct Caption;

    void initForm();
    void resolveWidgets(const QHash<QString, QWidget*>& widgets);
    void applySwitch(const char* pSlot, bool bOn);
    void applySwitch(const Switch& sw, bool bOn, bool bFitTexts);
    void enableByStruct();
    QString buildDynamicPart(uchar* pBuf, int* pLen);
    // Serialises the filled record (plain or extended), numbered as given.
    QString serialise(quint32 nNumPage, uchar* pBuf, int* pLen);
    QString serialiseExt(quint32 nNumPage, uchar* pBuf, int* pLen);
    // Composes the current state and hands it to the main window as "*@C", or as the "*#A" answer
    // numbered 0xFFFF, then logs its text.
    void sendRecord(bool bAnswer);
    void sendConnectionEvent(int nCode, bool bStop);
    void retranslateCombos();

    // Composing the record from the widgets (qor_formtmitaru3_fill.cpp).
    void fillTMI();
    void fillStatus(TmiRecord_Taru3& rec) const;
    void fillPosition(TmiRecord_Taru3& rec) const;
    void fillInputs(TmiRecord_Taru3& rec) const;
    void fillCan(TmiRecord_Taru3& rec) const;
    void fillNavigation(TmiRecord_Taru3& rec) const;
    void fillSensors(TmiRecord_Taru3& rec) const;
    void fillTachograph(TmiRecord_Taru3& rec) const;
    void fillAccelerometer(TmiRecord_Taru3& rec) const;
    void fillPassengers(TmiRecord_Taru3& rec) const;
    void fillStatus3(TmiRecord_Taru3& rec) const;
    void fillDriving(TmiRecord_Taru3& rec) const;
    void fillFuelFlow(TmiRecord_Taru3& rec) const;
    void fillRefrigerator(TmiRecord_Taru3& rec) const;
    void fillCanSafety(TmiRecord_Taru3& rec) const;
    void fillUserParameters(TmiRecord_Taru3& rec) const;
    // The 32 crash-indicator boxes as bits 0..31 of CAN3Crash.
    quint32 getCrashMask() const;

    std::unique_ptr<QOR_Designer_FormTmiTaru3> ui;
    TmiRecord_Taru3* m_pTmiRecord = nullptr;
    // The texts of the guard-mode and GSM-jamming items in the current language; the record takes
    // the mode as the index of the box's text among them.
    QString m_strGuardMode[4];
    QString m_strJammingGsm[3];
    char m_StructBytes[kMaskBytesTaru3] = {};

    std::vector<Switch> m_switches;
    std::vector<MaskTarget> m_maskTargets;
    std::vector<Caption> m_captions;
};
