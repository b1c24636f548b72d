/*
 * Helpers shared by the structure editors: digit-only validators for line edits, packing check
 * boxes into a bit mask, texts and event-code combo boxes tied to the main window's event table,
 * reactions to server input, output and mileage commands, and the extended record's dynamic part.
 * Anything that logs, sends or looks up codes goes through g_pMainWindow, and when that is null it
 * skips the step or falls back to 0 or the code's number.
 */
#include "editorvalues.h"

#include "qor_taru_emulator.h"
#include "tmisizes.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDoubleSpinBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRegExpValidator>
#include <QSpinBox>

#include <cmath>
#include <cstring>

namespace EditorValues
{

namespace
{

// Items of the extended record's dynamic part: type byte, length byte, data.
constexpr uchar kItemTmKey = 1;
// Each item is a type byte, a length byte and its data, so both together take 2 + 8 + 2 + 16 = 28
// bytes. The assertion holds that total to the editor's dynamic part, which buildDynamicPart
// fills.
constexpr uchar kItemTmKeySize = 8;
constexpr uchar kItemDriverCard = 2;
constexpr uchar kItemDriverCardSize = 16;
static_assert(2 + kItemTmKeySize + 2 + kItemDriverCardSize == kTmiExtEditorDynamicMax,
              "both items fit the editor's dynamic part");

void setPatternValidator(QLineEdit* pEdit, const QString& strPattern, QObject* pOwner)
{
    // The validator is a child of pOwner and is deleted with it.
    const QRegExp rx(strPattern, Qt::CaseSensitive, QRegExp::RegExp);
    pEdit->setValidator(new QRegExpValidator(rx, pOwner));
}

} // namespace

QString asciiDigitsPattern(int nMin, int nMax)
{
    return QStringLiteral("[0-9]{%1,%2}").arg(nMin).arg(nMax);
}

void setAsciiDigitsValidator(QLineEdit* pEdit, int nMin, int nMax, QObject* pOwner)
{
    setPatternValidator(pEdit, asciiDigitsPattern(nMin, nMax), pOwner);
}

// Example: nMax 250 gives "[0-9]{0,2}|[0-1][0-9]{2}|2[0-4][0-9]{1}|250". The digit 0 adds no
// alternative, since no digit is lower than it. The first, shorter alternative also accepts empty
// text.
QString asciiNumberPattern(quint64 nMax)
{
    // Fewer digits than nMax has; or as many, lower at the first digit that differs; or nMax itself.
    const QString strMax = QString::number(nMax);
    const int nDigits = strMax.size();
    QStringList alternatives{asciiDigitsPattern(0, nDigits - 1)};
    for (int i = 0; i < nDigits; ++i)
        if (strMax.at(i) != QLatin1Char('0'))
            alternatives << strMax.left(i) + QStringLiteral("[0-%1]").arg(QChar(strMax.at(i).unicode() - 1)) +
                                QStringLiteral("[0-9]{%1}").arg(nDigits - 1 - i);
    alternatives << strMax;
    return alternatives.join(QLatin1Char('|'));
}

void setAsciiNumberValidator(QLineEdit* pEdit, quint64 nMax, QObject* pOwner)
{
    setPatternValidator(pEdit, asciiNumberPattern(nMax), pOwner);
}

bool isAsciiDigits(const QString& strText)
{
    if (strText.isEmpty())
        return false;
    for (QChar c : strText)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    return true;
}

// Box k sets bit k, for at most 32 boxes: boxes 0 and 2 checked give 5.
quint32 packBoxes(const QCheckBox* const* pBoxes, int nCount)
{
    quint32 nBits = 0;
    for (int k = 0; k < nCount && k < 32; ++k)
        if (pBoxes[k]->isChecked())
            nBits |= 1u << k;
    return nBits;
}

void enableByPresenceBox(QWidget* pValue, const QAbstractButton* pPresent)
{
    // The check box's own state, whatever its containers: the mask sets it directly.
    pValue->setEnabled(pPresent->isChecked() && pPresent->isEnabledTo(pPresent->parentWidget()));
}

// Group boxes get a title, buttons and labels get text, spin boxes get a suffix, and any other
// widget is left as it is.
void setWidgetText(QWidget* pWidget, const QString& strText)
{
    if (auto* pGroup = qobject_cast<QGroupBox*>(pWidget))
        pGroup->setTitle(strText);
    else if (auto* pButton = qobject_cast<QAbstractButton*>(pWidget))
        pButton->setText(strText);
    else if (auto* pLabel = qobject_cast<QLabel*>(pWidget))
        pLabel->setText(strText);
    else if (auto* pSpin = qobject_cast<QSpinBox*>(pWidget))
        pSpin->setSuffix(strText);
    else if (auto* pDouble = qobject_cast<QDoubleSpinBox*>(pWidget))
        pDouble->setSuffix(strText);
}

// Each item's data is the main window's code for its name. On a refill the previous code is looked
// up again and reselected. With no previous selection the box ends with none, and a code no longer
// listed keeps whatever selection the refill left.
void setEventNames(QComboBox* pBox, const QStringList& list)
{
    const bool bRefill = pBox->count() > 0;
    const QVariant previous = pBox->currentData();
    pBox->clear();
    for (const QString& strName : list)
        pBox->addItem(strName, g_pMainWindow ? g_pMainWindow->getEventCode(strName) : 0);
    if (bRefill)
    {
        const int nIndex = previous.isValid() ? pBox->findData(previous) : -1;
        if (nIndex >= 0 || !previous.isValid())
            pBox->setCurrentIndex(nIndex);
    }
}

// The item is found by its shown name, case-sensitive, not by its data; an unknown name gives
// index -1, which leaves nothing selected.
void selectEventCode(QComboBox* pBox, int nCode)
{
    const QString strName = g_pMainWindow ? g_pMainWindow->getEventName(nCode) : QString::number(nCode);
    pBox->setCurrentIndex(pBox->findData(strName, Qt::DisplayRole, Qt::MatchCaseSensitive));
}

int selectedEventCode(const QComboBox* pBox)
{
    return g_pMainWindow ? g_pMainWindow->getEventCode(pBox->currentText()) : 0;
}

// Commands number inputs from 1: input 3 switched on checks box 2 and returns kEventInputOn + 3.
// Numbers outside 1..8 change nothing and return 0.
int applyInputCommand(QCheckBox* const (&inputs)[8], int nNum, bool bState)
{
    if (nNum < 1 || nNum > 8)
        return 0;
    inputs[nNum - 1]->setChecked(bState);
    return (bState ? kEventInputOn : kEventInputOff) + nNum;
}

// Outputs step the code by 0x10: output 2 switched off returns kEventOutputOff + 0x20.
int applyOutputCommand(QCheckBox* const (&outputs)[4], int nNum, bool bState)
{
    if (nNum < 1 || nNum > 4)
        return 0;
    outputs[nNum - 1]->setChecked(bState);
    return (bState ? kEventOutputOn : kEventOutputOff) + 0x10 * nNum;
}

// Infinity shows the box's maximum or minimum according to its sign, while NaN leaves the value as
// it was. Either way the log gets the asked value and the one shown.
void applyMileageCommand(QDoubleSpinBox* pRun, float fMileage)
{
    if (std::isfinite(fMileage))
    {
        pRun->setValue(double(fMileage));
        return;
    }
    // The box cannot show what was asked: the log says what it shows instead.
    if (!qIsNaN(fMileage))
        pRun->setValue(fMileage > 0 ? pRun->maximum() : pRun->minimum());
    if (g_pMainWindow)
        g_pMainWindow->logText(
            QCoreApplication::translate("EditorValues", qIsNaN(fMileage) ? "emul_533" : "emul_534")
                .arg(QString::number(double(fMileage)), pRun->textFromValue(pRun->value())));
}

void sendStateRecord(const uchar* pBuf, int nLen, const QString& strText, bool bAnswer)
{
    if (!g_pMainWindow)
        return;
    if (bAnswer)
        g_pMainWindow->sendHeaderAnswerTMI(reinterpret_cast<const char*>(pBuf), nLen);
    else
        g_pMainWindow->sendHeaderCurTMI(reinterpret_cast<const char*>(pBuf), nLen);
    g_pMainWindow->logText(strText);
}

// Appends each checked item to pBuf and returns their log text. *pLen gets the bytes written, 0
// when pBuf is null. Both items checked write 28 bytes: 1, 8, the key, then 2, 16, the card.
QString buildDynamicPart(const QCheckBox* pTm, const QLineEdit* pTmKey, const QCheckBox* pCard,
                         const QLineEdit* pCardText, uchar* pBuf, int* pLen)
{
    QString strText;
    if (!pLen)
        return strText;
    *pLen = 0;
    if (!pBuf)
        return strText;
    int n = 0;
    auto itemHead = [&](uchar nType, uchar nSize)
    {
        pBuf[n++] = nType;
        pBuf[n++] = nSize;
        strText += QStringLiteral("Packet type = %1 ").arg(nType) + QStringLiteral("Len = %1 ").arg(nSize);
    };
    if (pTm->isChecked())
    {
        itemHead(kItemTmKey, kItemTmKeySize);
        const QString strKey = pTmKey->text();
        // The key goes low byte first; empty or non-digit text, or digits too large for
        // toLongLong, send key 0.
        const quint64 nKey = isAsciiDigits(strKey) ? quint64(strKey.toLongLong(nullptr, 10)) : 0;
        for (int i = 0; i < kItemTmKeySize; ++i)
            pBuf[n++] = uchar(nKey >> (8 * i));
        strText += QStringLiteral("TM = %1 ").arg(strKey) + QStringLiteral("\r\n");
    }
    if (pCard->isChecked())
    {
        itemHead(kItemDriverCard, kItemDriverCardSize);
        const QString strCard = pCardText->text();
        // The digits go as characters, cut to 16 and padded with zero bytes; non-digit text sends
        // 16 zero bytes.
        const QByteArray card =
            isAsciiDigits(strCard) ? strCard.toLatin1().left(kItemDriverCardSize) : QByteArray();
        std::memset(pBuf + n, 0, kItemDriverCardSize);
        std::memcpy(pBuf + n, card.constData(), size_t(card.size()));
        n += kItemDriverCardSize;
        strText += QStringLiteral("Card Driver = %1 ").arg(strCard) + QStringLiteral("\r\n");
    }
    *pLen = n;
    return strText;
}

// The page number goes up by one before the event is chosen and sent through the caller's send.
void sendConnectionEvent(QSpinBox* pNumPage, QComboBox* pCode, int nCode, bool bStop,
                         const std::function<void()>& send)
{
    addToNumPage(pNumPage, 1);
    selectEventCode(pCode, nCode);
    send();
    // A malformed connection command ends the connection once its event is out. The explicit stop
    // acts only while a connection runs (the Start/Stop toggle could start one).
    if (bStop && g_pMainWindow)
        g_pMainWindow->stopRunning();
}

void addToNumPage(QSpinBox* pNumPage, int nCount)
{
    pNumPage->setValue(pNumPage->value() + nCount);
}

// Advances only if the box still shows the confirmed page: showing 5, confirming 5 makes it 6,
// while confirming 4 leaves 5.
void confirmShownNumPage(QSpinBox* pNumPage, int nNumPage)
{
    if (pNumPage->value() == nNumPage)
        pNumPage->setValue(nNumPage + 1);
}

} // namespace EditorValues
