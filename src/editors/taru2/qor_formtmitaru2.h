/*
 * Declares the TARU 2 record editor widget: a Designer-generated form owned through ui, a record
 * object that fillTMI writes the widgets' values into, and a zeroed byte buffer of kMaskBytesTaru2
 * bytes. The getters fill caller buffers and return log text, the server-command methods act on
 * the same widgets, and the public slots react to each value-present box or level radio. fillTMI,
 * defined in a separate source file, reads every widget through pointers to this form's members
 * and writes nothing while the record pointer is null.
 */
#pragma once

#include "tmisizes.h"

#include <QStringList>
#include <QWidget>

#include <memory>

// Only a pointer to the record is held here, so a forward declaration is enough and the full
// record header stays out of every includer.
class TmiRecord_Taru2;

namespace Ui
{
// Forward-declared so the generated ui header is needed only by the source files that touch the
// widgets.
class QOR_Designer_FormTmiTaru2;
}
using QOR_Designer_FormTmiTaru2 = Ui::QOR_Designer_FormTmiTaru2;

// The TARU 2 value editor: every field of a TARU 2 record as a widget, composed into a record
// for the manual page's packets and changed by the server's commands.
class QOR_FormTmiTaru2 : public QWidget
{
    Q_OBJECT

public:
    explicit QOR_FormTmiTaru2(QWidget* parent = nullptr);
    // Declared here and defined out of line because ui is a unique_ptr to the forward-declared
    // form class, whose deleter needs the complete type.
    ~QOR_FormTmiTaru2() override;

    // Record getters: the caller's buffer holds at least a full TARU 2 record (kTmiSizeTaru2), or an
    // extended record (kTmiExtEditorMaxSize) for the extended ones.
    int getNumPage();
    // getTMI, getCurTMI and the array and extended variants all write into pBuf and report the
    // written length through pLen, returning text for the log.
    QString getTMI(uchar* pBuf, int* pLen);
    QString getCurTMI(uchar* pBuf, int* pLen);
    QString getArrTMI(int nIndex, uchar* pBuf, int* pLen);
    QString getExtTMI(uchar* pBuf, int* pLen);
    QString getArrExtTMI(int nIndex, uchar* pBuf, int* pLen);
    // The extended record's dynamic part (TM key, driver card): at most kTmiExtEditorDynamicMax bytes
    // into a zeroed pBuf; returns its log text.
    QString buildDynamicPart(uchar* pBuf, int* pLen);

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
    // The value-present boxes (and the by-volume radios of the two levels), in connection order.
    void slot_stateChanged_GSM(int nState);
    void slot_stateChanged_Temp_1(int nState);
    void slot_stateChanged_Temp_2(int nState);
    void slot_stateChanged_Temp_3(int nState);
    void slot_stateChanged_Temp_4(int nState);
    void slot_stateChanged_Temp_5(int nState);
    void slot_stateChanged_Temp_6(int nState);
    void slot_stateChanged_Temp_7(int nState);
    void slot_stateChanged_Temp_8(int nState);
    // The two level slots take the toggled bool of a radio button rather than a check-box state,
    // since those values switch between volume and percent.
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
    void initForm();
    void connectPresenceSlots();
    void enableByStruct();
    // Composes the current state and hands it to the main window as "*@C", or as the "*#A" answer
    // numbered 0xFFFF, then logs its text.
    void sendRecord(bool bAnswer);
    void sendConnectionEvent(int nCode, bool bStop);
    void applyTyre(int nTyre, bool bPresent);
    void applyPassenger(int nCounter, bool bPresent);
    void retranslateTexts();
    void retranslateCombos();

    // Composing the record from the widgets (qor_formtmitaru2_fill.cpp).
    void fillTMI();

    // Owns the generated form; the composing code reaches widgets through pointers to this class's
    // members, so renaming a widget in the designer breaks those tables at compile time.
    std::unique_ptr<QOR_Designer_FormTmiTaru2> ui;
    // The record that fillTMI writes into; while it is null, fillTMI returns without touching
    // anything.
    TmiRecord_Taru2* m_pTmiRecord = nullptr;
    // Sized by kMaskBytesTaru2 from tmisizes.h and value-initialized, so every byte is zero until
    // something writes it.
    char m_StructBytes[kMaskBytesTaru2] = {};
};
