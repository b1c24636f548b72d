#pragma once

#include "ui_taru_widget_emul.h"

#include <QWidget>

class QOR_FormTmiTaru1;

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

    // Runs f on the editor of the selected structure. The TARU 2 and TARU 3 editors join here
    // (as m_pFormTmi2 and m_pFormTmi3) when they exist; until then their structures get nothing.
    template <typename F> void forEditor(F f)
    {
        if (m_nTypeStruct == 0 && m_pFormTmi1)
            f(m_pFormTmi1);
    }

    QOR_Designer_Taru_Widget_EmulClass ui;
    QOR_FormTmiTaru1* m_pFormTmi1 = nullptr;
    int m_nTypeStruct = 0;
};
