#pragma once

#include "tmisizes.h"

#include <QStringList>
#include <QWidget>

#include <memory>

class TmiRecord_Taru2;

namespace Ui
{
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
    ~QOR_FormTmiTaru2() override;

    // Record getters: the caller's buffer holds at least a full TARU 2 record (kTmiSizeTaru2), or an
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

private:
    // Composing the record from the widgets (qor_formtmitaru2_fill.cpp).
    void fillTMI();

    std::unique_ptr<QOR_Designer_FormTmiTaru2> ui;
    TmiRecord_Taru2* m_pTmiRecord = nullptr;
    char m_StructBytes[kMaskBytesTaru2] = {};
};
