#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <cmath>
#include <functional>
#include <limits>

class QAbstractButton;
class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QLineEdit;
class QObject;
class QSpinBox;
class QWidget;

// What the three value editors share: record numbers, the event box, captions, the clamped
// conversions from box values to record fields, and writing and sending their records.
namespace EditorValues
{

// Number of the current-state record ("~C" and the "*#A" answer).
constexpr quint32 kCurrentStateNumPage = 0xFFFF;

// Event codes of the server commands.
constexpr int kEventInputOn = 0xB010;
constexpr int kEventInputOff = 0xB000;
constexpr int kEventOutputOn = 0xA100;
constexpr int kEventOutputOff = 0xA102;
constexpr int kEventMileage = 0xA212;
constexpr int kEventRcs = 0xA20C;
constexpr int kEventRfu = 0xA20B;

// How near a scaled box value must come to a whole number of its field's units to count as that
// number, relative to the value: 64 roundings of a double. The product or quotient of the decimal a
// box shows misses it by a few roundings (0.29 x 100 is 28.999999999999996). A value that a box shows
// between two units lies at least 0.02 units from either (seven decimals x 600000), and the tolerance
// stays below 0.002 units up to a receiver coordinate of 180 degrees (1.08e11 units).
constexpr double kWholeUnitTolerance = 64 * std::numeric_limits<double>::epsilon();

// A box value in its field's units (the value times or divided by the field's unit) as the field's
// integer: a whole number of units, within kWholeUnitTolerance, is that number; a value between two
// units is truncated toward zero. NaN gives 0, values beyond the field's range give its nearest
// limit (never undefined behaviour).
template <typename T> T clampedInt(double dUnits)
{
    if (!(dUnits == dUnits))
        return 0;
    const double dWhole = std::round(dUnits);
    const double d =
        std::abs(dUnits - dWhole) <= std::abs(dUnits) * kWholeUnitTolerance ? dWhole : std::trunc(dUnits);
    if (d <= double(std::numeric_limits<T>::min()))
        return std::numeric_limits<T>::min();
    if (d >= double(std::numeric_limits<T>::max()))
        return std::numeric_limits<T>::max();
    return T(d);
}

// Degrees (or metres) scaled to the wire's integer unit as clampedInt takes it, into int32.
inline qint32 scaledToInt32(double dValue, double dScale)
{
    return clampedInt<qint32>(dValue * dScale);
}

// The pattern of an edit whose text becomes a number or digit bytes on the wire: nMin to nMax ASCII
// digits. ('\d' would take the digits of other scripts too, which no conversion reads as digits.)
QString asciiDigitsPattern(int nMin, int nMax);

// Gives the edit its own validator, owned by pOwner, for nMin to nMax ASCII digits typed or pasted.
void setAsciiDigitsValidator(QLineEdit* pEdit, int nMin, int nMax, QObject* pOwner);

// The pattern of an edit whose text is a number from 0 to nMax in ASCII digits, or empty: a digit that
// would pass nMax is refused, so the edit never shows a number its field cannot carry.
QString asciiNumberPattern(quint64 nMax);

// As setAsciiDigitsValidator, for the numbers of asciiNumberPattern.
void setAsciiNumberValidator(QLineEdit* pEdit, quint64 nMax, QObject* pOwner);

// A text of one or more ASCII digits and nothing else.
bool isAsciiDigits(const QString& strText);

// The TM key and the driver card take one to this many digits.
constexpr int kDynamicItemDigits = 16;

// Check boxes as bits: box k sets bit k - 1.
template <int N> quint32 packBoxes(const QCheckBox* const (&boxes)[N]);
quint32 packBoxes(const QCheckBox* const* pBoxes, int nCount);
template <int N> quint32 packBoxes(const QCheckBox* const (&boxes)[N])
{
    return packBoxes(boxes, N);
}

// A value beside the check box that marks it present, both under one field bit (the GSM level): the
// mask enables the check box, and the value takes input only while its check box is itself enabled
// and checked. Call it after either changes.
void enableByPresenceBox(QWidget* pValue, const QAbstractButton* pPresent);

// Sets the visible text of a caption widget: group title, button or label text, or a box's suffix.
void setWidgetText(QWidget* pWidget, const QString& strText);

// Refills the event box with the names of the event table. Each item carries its code, so a refill
// (a language switch reloads the names) keeps the chosen event, and keeps "no event" after a command
// whose event has no name.
void setEventNames(QComboBox* pBox, const QStringList& list);

// Selects the event with this code by its name in the event table (none when it has no name).
void selectEventCode(QComboBox* pBox, int nCode);

// The code of the selected event, looked up by its name as the record needs it; 0 without one.
int selectedEventCode(const QComboBox* pBox);

// Server commands on an editor's widgets. An input (1 to 8) or output (1 to 4) command sets its box
// and gives its event code; a number the terminal lacks changes nothing and gives 0.
int applyInputCommand(QCheckBox* const (&inputs)[8], int nNum, bool bState);
int applyOutputCommand(QCheckBox* const (&outputs)[4], int nNum, bool bState);
// The box keeps the mileage within its range (an infinity at the bound of its sign); a mileage that
// is no number leaves it as it is. Either of these is logged with the value the box keeps.
void applyMileageCommand(QDoubleSpinBox* pRun, float fMileage);

// The same commands on an editor form (the three forms name these widgets alike): the box set and the
// command's event selected, or none for a number the terminal lacks; the caller sends the record.
template <typename Form> void setInputByCommand(Form& form, int nNum, bool bState)
{
    QCheckBox* const aInputs[8] = {form.checkBox_StateIn1_1, form.checkBox_StateIn1_2,
                                   form.checkBox_StateIn1_3, form.checkBox_StateIn1_4,
                                   form.checkBox_StateIn1_5, form.checkBox_StateIn1_6,
                                   form.checkBox_StateIn1_7, form.checkBox_StateIn1_8};
    selectEventCode(form.comboBox_Code, applyInputCommand(aInputs, nNum, bState));
}
template <typename Form> void setOutputByCommand(Form& form, int nNum, bool bState)
{
    QCheckBox* const aOutputs[4] = {form.checkBox_StateOut1_1, form.checkBox_StateOut1_2,
                                    form.checkBox_StateOut1_3, form.checkBox_StateOut1_4};
    selectEventCode(form.comboBox_Code, applyOutputCommand(aOutputs, nNum, bState));
}
template <typename Form> void setMileageByCommand(Form& form, float fMileage)
{
    applyMileageCommand(form.doubleSpinBox_Run, fMileage);
    selectEventCode(form.comboBox_Code, kEventMileage);
}

// Hands a composed state to the main window as "*@C", or as the "*#A" answer, and logs its text;
// nothing without a main window.
void sendStateRecord(const uchar* pBuf, int nLen, const QString& strText, bool bAnswer);

// The extended record's dynamic part: the TM key item (type 1, 8 bytes) and then the driver card
// item (type 2, 16 bytes), each as its box says, with its log text. A key that is not ASCII digits
// or beyond int64 is 0; the card's digits are cut to their 16 bytes and zero-padded, and a card that
// is not ASCII digits is all zeros. pBuf takes at least
// kTmiExtEditorDynamicMax bytes.
QString buildDynamicPart(const QCheckBox* pTm, const QLineEdit* pTmKey, const QCheckBox* pCard,
                         const QLineEdit* pCardText, uchar* pBuf, int* pLen);

// A connection event: the record number moves on, the event is selected and goes out through
// send; with bStop the running connection ends after it.
void sendConnectionEvent(QSpinBox* pNumPage, QComboBox* pCode, int nCode, bool bStop,
                         const std::function<void()>& send);

// A filled record object numbered nNumPage, written into pBuf; its log text.
template <typename Record> QString recordData(Record* pRecord, quint32 nNumPage, uchar* pBuf, int* pLen)
{
    pRecord->setNumPage(nNumPage);
    pRecord->getTmiData(pBuf, pLen);
    return pRecord->getText();
}

// Sends a filled record object as the state ("*@C") or, numbered as the current state, as the
// "*#A" answer; nBufSize holds a full record.
template <int nBufSize, typename Record> void sendRecordState(Record* pRecord, bool bAnswer)
{
    uchar aBuf[nBufSize] = {};
    int nLen = 0;
    const QString strText =
        recordData(pRecord, bAnswer ? kCurrentStateNumPage : pRecord->getNumPage(), aBuf, &nLen);
    sendStateRecord(aBuf, nLen, strText, bAnswer);
}

// Record numbers: the server's count of records taken, or its confirmation of the shown number.
void addToNumPage(QSpinBox* pNumPage, int nCount);
void confirmShownNumPage(QSpinBox* pNumPage, int nNumPage);

} // namespace EditorValues
