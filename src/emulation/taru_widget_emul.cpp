/*
 * Manual emulation page that hosts three structure editors on a stacked page and turns each send
 * button into a packet call on the main window. m_nTypeStruct (0, 1 or 2) picks which editor
 * forEditor and forExtEditor reach, so setTypeStruct should come before setStructBytes and before
 * any send. Each send has the editor write a record into a zeroed stack buffer, clamps the length
 * it reports to that buffer, then sends the bytes and logs the editor's text. The button row is
 * measured again in fitSendRow whenever texts or the shown buttons change. arrangeSendRow places
 * the row again on every resize of the button frame.
 */
#include "taru_widget_emul.h"

#include "fitwidths.h"
#include "qor_formtmitaru1.h"
#include "qor_formtmitaru2.h"
#include "qor_formtmitaru3.h"
#include "qor_taru_emulator.h"
#include "tmisizes.h"
#include "wheelfocusfilter.h"

#include <QEvent>

#include <cstring>
#include <utility>

namespace
{

// One record of any structure, and the records of one "~A" or "~E" packet.
constexpr int kRecordBufferSize = kTmiSizeMax;
// Array packets carry one to three records: the spin box value is clamped to this range, and the
// array buffer holds that many full records.
constexpr int kMaxArrayRecords = 3;
constexpr int kArrayBufferSize = kMaxArrayRecords * kRecordBufferSize;

// These values serve both as m_nTypeStruct and as indices into the stacked pages; TARU 2 is 1,
// between them.
constexpr int kTypeTaru1 = 0;
constexpr int kTypeTaru3 = 2;

} // namespace

Taru_Widget_Emul::Taru_Widget_Emul(QWidget* parent) : QWidget(parent)
{
    ui.setupUi(this);
    WheelFocusFilter::install(this);
    initForm();
    // The row is measured without the button TARU 1 has no use for.
    updateExtButton();
    // Runs after initForm because it fills the editors' event lists and measures the row with the
    // editors already in place.
    retranslate();
    // The send buttons stay disabled until setConnected(true).
    ui.frame_Btn->setEnabled(false);
}

void Taru_Widget_Emul::initForm()
{
    // The page fills its parent (the main window's page_Emul).
    if (QWidget* pParent = parentWidget())
    {
        QLayout* pLayout = pParent->layout();
        if (!pLayout)
        {
            // A parent without a layout gets a margin-free grid; a parent that already has a
            // layout of any kind simply receives this widget.
            pLayout = new QGridLayout(pParent);
            pLayout->setContentsMargins(0, 0, 0, 0);
        }
        pLayout->addWidget(this);
    }
    m_nTypeStruct = kTypeTaru1;

    // The editors are created without a parent; adding them to a page layout reparents them to
    // that page.
    m_pFormTmi1 = new QOR_FormTmiTaru1(nullptr);
    ui.gridLayout_54->setContentsMargins(0, 0, 0, 0);
    ui.gridLayout_54->addWidget(m_pFormTmi1);
    m_pFormTmi2 = new QOR_FormTmiTaru2(nullptr);
    m_pFormTmi3 = new QOR_FormTmiTaru3(nullptr);
    const std::pair<QWidget*, QWidget*> aPages[] = {{ui.page_Taru2, m_pFormTmi2},
                                                    {ui.page_Taru3, m_pFormTmi3}};
    for (const auto& page : aPages)
    {
        auto* pLayout = new QGridLayout(page.first);
        pLayout->setContentsMargins(0, 0, 0, 0);
        pLayout->addWidget(page.second);
    }

    // Lets arrangeSendRow move the array group whenever the frame is resized.
    ui.frame_Btn->installEventFilter(this);

    connect(ui.pushButton_sendTMI, SIGNAL(pressed()), this, SLOT(slot_pressed_BtnSendTMI()));
    connect(ui.pushButton_sendCurTMI, SIGNAL(pressed()), this, SLOT(slot_pressed_BtnSendCurTMI()));
    connect(ui.pushButton_sendArrTMI, SIGNAL(pressed()), this, SLOT(slot_pressed_BtnSendArrTMI()));
    connect(ui.pushButton_sendExtTMI, SIGNAL(pressed()), this, SLOT(slot_pressed_BtnSendExtTMI()));
    connect(ui.pushButton_sendArrExtTMI, SIGNAL(pressed()), this, SLOT(slot_pressed_BtnSendArrExtTMI()));
}

void Taru_Widget_Emul::retranslate()
{
    // Without a main window the editors get an empty event list.
    const QStringList list = g_pMainWindow ? g_pMainWindow->getEventList() : QStringList();
    if (m_pFormTmi1)
        m_pFormTmi1->setEventList(list);
    if (m_pFormTmi2)
        m_pFormTmi2->setEventList(list);
    if (m_pFormTmi3)
        m_pFormTmi3->setEventList(list);

    ui.pushButton_sendTMI->setText(tr("emul_501"));
    ui.pushButton_sendCurTMI->setText(tr("emul_502"));
    ui.pushButton_sendExtTMI->setText(tr("emul_503"));
    ui.pushButton_sendArrTMI->setText(tr("emul_504"));
    ui.pushButton_sendArrExtTMI->setText(tr("emul_505"));
    ui.label_ArrTMI->setText(tr("emul_506"));

    if (m_pFormTmi1)
        m_pFormTmi1->retranslate();
    if (m_pFormTmi2)
        m_pFormTmi2->retranslate();
    if (m_pFormTmi3)
        m_pFormTmi3->retranslate();
    // The new texts change the buttons' widths, so the row is measured again.
    fitSendRow();
}

// The buttons' least width in the form is below their longer texts, and it, not the text, is what
// a layout shrinks them to. Each group of buttons claims room for its shown buttons' whole texts
// instead; the row asks only for the wider group, so that the window fits a small screen.
void Taru_Widget_Emul::fitSendRow()
{
    dropLayoutCaches(ui.frame_Btn);
    for (QWidget* pGroup : {static_cast<QWidget*>(ui.frame_BtnSingle), static_cast<QWidget*>(ui.groupBox)})
        pGroup->setMinimumWidth(pGroup->sizeHint().width());
    // For example, with a single-button group 300 wide and an array group 220 wide, the frame asks
    // for 300, not 300 + spacing + 220.
    ui.frame_BtnGroups->setMinimumWidth(
        qMax(ui.frame_BtnSingle->minimumWidth(), ui.groupBox->minimumWidth()));
    arrangeSendRow();
}

// The array group stands beside the other buttons while the row has room for both, else below them.
void Taru_Widget_Emul::arrangeSendRow()
{
    const QMargins margins = ui.gridLayout_16->contentsMargins();
    const int nRoom = ui.frame_Btn->width() - margins.left() - margins.right();
    const int nSideBySide = ui.frame_BtnSingle->minimumWidth() +
                            ui.gridLayout_BtnGroups->horizontalSpacing() + ui.groupBox->minimumWidth();
    // For example, room 500 against 300 + 6 + 220 = 526 stacks the array group at row 1, column 0;
    // room 530 places it at row 0, column 1.
    const bool bStacked = nRoom < nSideBySide;
    QGridLayout* pLayout = ui.gridLayout_BtnGroups;
    QLayoutItem* pPlace = pLayout->itemAtPosition(bStacked ? 1 : 0, bStacked ? 0 : 1);
    // When the group already stands where it belongs, returning keeps every resize from removing
    // and re-adding it.
    if (pPlace && pPlace->widget() == ui.groupBox)
        return;
    pLayout->removeWidget(ui.groupBox);
    pLayout->addWidget(ui.groupBox, bStacked ? 1 : 0, bStacked ? 0 : 1, Qt::AlignHCenter);
    // The buttons take their places at once, not only after the next layout pass.
    pLayout->activate();
    ui.gridLayout_16->activate();
}

bool Taru_Widget_Emul::eventFilter(QObject* pWatched, QEvent* pEvent)
{
    if (pWatched == ui.frame_Btn && pEvent->type() == QEvent::Resize)
        arrangeSendRow();
    // The resize is only observed here and is never consumed.
    return QWidget::eventFilter(pWatched, pEvent);
}

// ---- structure selection -----------------------------------------------------------------------

void Taru_Widget_Emul::setTypeStruct(int nTypeStruct, QString)
{
    // An out-of-range type is ignored, so the previous structure and page stay selected.
    if (nTypeStruct < kTypeTaru1 || nTypeStruct > kTypeTaru3)
        return;
    m_nTypeStruct = nTypeStruct;
    QWidget* const aPages[] = {ui.page_Taru1, ui.page_Taru2, ui.page_Taru3};
    ui.stackedWidget->setCurrentWidget(aPages[nTypeStruct]);
    updateExtButton();
}

void Taru_Widget_Emul::setStructBytes(const char* pBytes, int nSize)
{
    // Only the selected editor receives the mask; the other editors keep theirs until they are
    // selected and sent one.
    forEditor([&](auto* pForm) { pForm->setStructBytes(pBytes, nSize); });
    updateExtButton();
}

// Extended records exist from TARU 2 on.
void Taru_Widget_Emul::updateExtButton()
{
    // Showing or hiding this button changes the row's width, hence the call to fitSendRow.
    ui.pushButton_sendExtTMI->setVisible(m_nTypeStruct != kTypeTaru1);
    fitSendRow();
}

void Taru_Widget_Emul::setConnected(bool bConnected)
{
    ui.frame_Btn->setEnabled(bConnected);
}

// ---- send buttons ------------------------------------------------------------------------------

void Taru_Widget_Emul::slot_pressed_BtnSendTMI()
{
    // Zeroed so that bytes the editor leaves unwritten go out as zero.
    uchar aBuf[kRecordBufferSize] = {};
    int nLen = 0;
    int nNumPage = 0;
    QString strText;
    const bool bDone = forEditor(
        [&](auto* pForm)
        {
            nNumPage = pForm->getNumPage();
            strText = pForm->getTMI(aBuf, &nLen);
        });
    // If no editor ran or there is no main window, nothing is sent or logged.
    if (!bDone || !g_pMainWindow)
        return;
    // qBound turns a negative length into 0 and cuts an over-long one to the buffer size, so the
    // send never reads past aBuf.
    g_pMainWindow->sendPackTMI(static_cast<unsigned int>(nNumPage), reinterpret_cast<const char*>(aBuf),
                               qBound(0, nLen, kRecordBufferSize));
    g_pMainWindow->logText(strText);
}

void Taru_Widget_Emul::slot_pressed_BtnSendCurTMI()
{
    uchar aBuf[kRecordBufferSize] = {};
    int nLen = 0;
    QString strText;
    const bool bDone = forEditor([&](auto* pForm) { strText = pForm->getCurTMI(aBuf, &nLen); });
    if (!bDone || !g_pMainWindow)
        return;
    g_pMainWindow->sendPackCurTMI(reinterpret_cast<const char*>(aBuf), qBound(0, nLen, kRecordBufferSize));
    g_pMainWindow->logText(strText);
}

// Each record is clamped to kRecordBufferSize before it is copied at offset nTotal, so nCount
// records stay within an array of nCount full records. For example, lengths 40, 40 and 40 fill
// bytes 0..119 and return 120. The records' texts are appended in record order.
template <typename G>
int Taru_Widget_Emul::composeArray(uchar* pArray, int nCount, QString& strText, G getRecord)
{
    int nTotal = 0;
    for (int i = 0; i < nCount; ++i)
    {
        uchar aBuf[kRecordBufferSize] = {};
        int nLen = 0;
        strText += getRecord(i, aBuf, &nLen);
        nLen = qBound(0, nLen, kRecordBufferSize);
        std::memcpy(pArray + nTotal, aBuf, size_t(nLen));
        nTotal += nLen;
    }
    return nTotal;
}

void Taru_Widget_Emul::slot_pressed_BtnSendArrTMI()
{
    // A spin box value of 0 still sends one record, and a value of 5 sends three.
    const int nCount = qBound(1, ui.spinBox_ArrTMI->value(), kMaxArrayRecords);
    uchar aArray[kArrayBufferSize] = {};
    int nTotal = 0;
    QString strText;
    const bool bDone = forEditor(
        [&](auto* pForm)
        {
            nTotal =
                composeArray(aArray, nCount, strText,
                             [&](int i, uchar* pBuf, int* pLen) { return pForm->getArrTMI(i, pBuf, pLen); });
        });
    if (!bDone || !g_pMainWindow)
        return;
    // The packet carries nCount as its record count and nTotal bytes of records laid back to back.
    g_pMainWindow->sendPackArrTMI(nCount, reinterpret_cast<const char*>(aArray), nTotal);
    g_pMainWindow->logText(strText);
}

// Extended records: only the TARU 2 and TARU 3 editors compose them; under TARU 1 nothing happens.
void Taru_Widget_Emul::slot_pressed_BtnSendExtTMI()
{
    uchar aBuf[kRecordBufferSize] = {};
    int nLen = 0;
    int nNumPage = 0;
    QString strText;
    // Under TARU 1 forExtEditor returns false, so the slot returns without sending.
    const bool bDone = forExtEditor(
        [&](auto* pForm)
        {
            nNumPage = pForm->getNumPage();
            strText = pForm->getExtTMI(aBuf, &nLen);
        });
    if (!bDone || !g_pMainWindow)
        return;
    g_pMainWindow->sendPackExtTMI(static_cast<unsigned int>(nNumPage), reinterpret_cast<const char*>(aBuf),
                                  qBound(0, nLen, kRecordBufferSize));
    g_pMainWindow->logText(strText);
}

void Taru_Widget_Emul::slot_pressed_BtnSendArrExtTMI()
{
    // The same clamp as for plain arrays applies: one to three records.
    const int nCount = qBound(1, ui.spinBox_ArrTMI->value(), kMaxArrayRecords);
    uchar aArray[kArrayBufferSize] = {};
    int nTotal = 0;
    QString strText;
    const bool bDone = forExtEditor(
        [&](auto* pForm)
        {
            nTotal = composeArray(aArray, nCount, strText,
                                  [&](int i, uchar* pBuf, int* pLen)
                                  { return pForm->getArrExtTMI(i, pBuf, pLen); });
        });
    if (!bDone || !g_pMainWindow)
        return;
    g_pMainWindow->sendPackArrExtTMI(nCount, reinterpret_cast<const char*>(aArray), nTotal);
    g_pMainWindow->logText(strText);
}

// ---- server commands and acknowledgements ------------------------------------------------------

void Taru_Widget_Emul::sendCurTMI()
{
    // These forwarders ignore whether an editor ran, so a command with no editor for the selected
    // type is dropped silently.
    forEditor([&](auto* pForm) { pForm->sendCurTMI(); });
}

void Taru_Widget_Emul::setStateIn(int nNum, bool bState)
{
    forEditor([&](auto* pForm) { pForm->setStateIn(nNum, bState); });
}

void Taru_Widget_Emul::setStateOut(int nNum, bool bState)
{
    forEditor([&](auto* pForm) { pForm->setStateOut(nNum, bState); });
}

void Taru_Widget_Emul::setMileage(float fMileage)
{
    forEditor([&](auto* pForm) { pForm->setMileage(fMileage); });
}

void Taru_Widget_Emul::sendEventRcs(bool bStartStop)
{
    forEditor([&](auto* pForm) { pForm->sendEventRcs(bStartStop); });
}

void Taru_Widget_Emul::sendEventRfu(bool bStartStop)
{
    forEditor([&](auto* pForm) { pForm->sendEventRfu(bStartStop); });
}

void Taru_Widget_Emul::addNumPage(uchar nCount)
{
    forEditor([&](auto* pForm) { pForm->addNumPage(nCount); });
}

void Taru_Widget_Emul::confirmCurTMI()
{
    forEditor([&](auto* pForm) { pForm->confirmCurTMI(); });
}

// "~X" acknowledgements concern the extended records of TARU 2 and TARU 3 only.
void Taru_Widget_Emul::confirmNumPageExt(int nNumPage)
{
    // Under TARU 1 this acknowledgement reaches no editor and is dropped.
    forExtEditor([&](auto* pForm) { pForm->confirmNumPage(nNumPage); });
}

void Taru_Widget_Emul::confirmNumPage(int nNumPage)
{
    // The plain acknowledgement reaches whichever editor is selected, TARU 1 included.
    forEditor([&](auto* pForm) { pForm->confirmNumPage(nNumPage); });
}
