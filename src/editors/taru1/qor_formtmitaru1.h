#pragma once

#include "ui_qor_formtmitaru1.h"

#include "tmisizes.h"

#include <QStringList>
#include <QWidget>

class TmiRecord_Taru1;

using QOR_Designer_FormTmiTaru1 = Ui::QOR_Designer_FormTmiTaru1;

// The TARU 1 value editor: every field of a TARU 1 record as a widget, composed into a record
// for the manual page's packets and changed by the server's commands.
class QOR_FormTmiTaru1 : public QWidget
{
    Q_OBJECT

public:
    explicit QOR_FormTmiTaru1(QWidget* parent = nullptr);
    ~QOR_FormTmiTaru1() override;

    // Record getters: the caller's buffer holds at least a full TARU 1 record.
    int getNumPage();
    QString getTMI(uchar* pBuf, int* pLen);
    QString getCurTMI(uchar* pBuf, int* pLen);
    QString getArrTMI(int nIndex, uchar* pBuf, int* pLen);

    // Server commands and acknowledgements.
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

private:
    // A value's presence box (or by-volume radio) and the name of the slot that applies its rule.
    struct PresenceRule
    {
        QAbstractButton* pButton;
        const char* pSlot;
    };

    void initForm();
    template <int N> void connectPresenceRules(const PresenceRule (&aRules)[N]);
    void fillTMI();
    void enableByStruct();
    void sendTMI();
    // Composes the current state and hands it to the main window as "*@C", or as the "*#A" answer
    // numbered 0xFFFF, then logs its text.
    void sendRecord(bool bAnswer);
    void sendConnectionEvent(int nCode, bool bStop);

    QOR_Designer_FormTmiTaru1 ui;
    TmiRecord_Taru1* m_pTmiRecord = nullptr;
    char m_StructBytes[kMaskBytesTaru1];
};
