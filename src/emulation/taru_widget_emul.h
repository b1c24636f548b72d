#pragma once

#include "ui_taru_widget_emul.h"

#include <QWidget>

class QOR_FormTmiTaru1;
class QOR_FormTmiTaru2;
class QOR_FormTmiTaru3;

using QOR_Designer_Taru_Widget_EmulClass = Ui::QOR_Designer_Taru_Widget_EmulClass;

// The manual emulation page: hosts the value editor of each structure, turns its five send buttons
// into telemetry packets and hands the server's commands and acknowledgements to the editor in use.
class Taru_Widget_Emul : public QWidget
{
    Q_OBJECT

public:
    explicit Taru_Widget_Emul(QWidget* parent = nullptr);

    void retranslate();

    // Structure selection: first the structure, then its field mask.
    void setTypeStruct(int nTypeStruct, QString strUnused = QString());
    void setStructBytes(const char* pBytes, int nSize);
    void setConnected(bool bConnected);

    // Server commands and acknowledgements, for the editor of the selected structure.
    void sendCurTMI();
    void setStateIn(int nNum, bool bState);
    void setStateOut(int nNum, bool bState);
    void setMileage(float fMileage);
    void sendEventRcs(bool bStartStop);
    void sendEventRfu(bool bStartStop);
    void addNumPage(uchar nCount);
    void confirmCurTMI();
    void confirmNumPageExt(int nNumPage);
    void confirmNumPage(int nNumPage);

protected:
    bool eventFilter(QObject* pWatched, QEvent* pEvent) override;

public slots:
    void slot_pressed_BtnSendTMI();
    void slot_pressed_BtnSendCurTMI();
    void slot_pressed_BtnSendArrTMI();
    void slot_pressed_BtnSendExtTMI();
    void slot_pressed_BtnSendArrExtTMI();

private:
    void initForm();
    void updateExtButton();
    void fitSendRow();
    void arrangeSendRow();

    // Runs f on the editor of the selected structure; fExt only on the TARU 2 and TARU 3 editors,
    // which alone compose extended records. Both return whether an editor ran.
    template <typename F> bool forEditor(F f)
    {
        if (m_nTypeStruct == 0 && m_pFormTmi1)
            f(m_pFormTmi1);
        else if (!forExtEditor(f))
            return false;
        return true;
    }
    template <typename F> bool forExtEditor(F f)
    {
        if (m_nTypeStruct == 1 && m_pFormTmi2)
            f(m_pFormTmi2);
        else if (m_nTypeStruct == 2 && m_pFormTmi3)
            f(m_pFormTmi3);
        else
            return false;
        return true;
    }
    // Composes the N records of one "~A" or "~E" packet back to back.
    template <typename G> int composeArray(uchar* pArray, int nCount, QString& strText, G getRecord);

    QOR_Designer_Taru_Widget_EmulClass ui;
    QOR_FormTmiTaru1* m_pFormTmi1 = nullptr;
    QOR_FormTmiTaru2* m_pFormTmi2 = nullptr;
    QOR_FormTmiTaru3* m_pFormTmi3 = nullptr;
    int m_nTypeStruct = 0;
};
