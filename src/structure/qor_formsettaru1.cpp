/*
 * Implements the TARU 1 field-selection page. Each check box stands for one field of the record
 * structure and is tied to one position of a '0'/'1' mask string; the coordinates box is tied to
 * two. The kBoxes table drives all work on the boxes: connecting each box to its slot, setting its
 * text after a language switch, reading the boxes into the mask and setting them from one. Each
 * slot adds or removes its field's byte count in m_nSizeStruct and passes the new total on to the
 * structure dialog. The constructor sets the size to the 10 bytes of the three fixed fields before
 * it loads a mask, because every later box change is counted from that value.
 */
#include "qor_formsettaru1.h"
#include "ui_qor_formsettaru1.h"

#include "fieldmask.h"
#include "fieldpagerows.h"
#include "wheelfocusfilter.h"

#include <cstring>
#include <iterator>

// The default mask the constructor loads: one character per bit position, '1' meaning the box for
// that position is checked. setStructString ignores the characters at the three fixed rows'
// positions and always checks those boxes.
const char* const QOR_FormSetTaru1::kDefaultBits =
    "111110111110111000110000000010000000100000000000000000000000000000000";

namespace
{
using Form = QOR_Designer_FormSetTaru1;

using BoxRow = FieldBoxRow<Form, QOR_FormSetTaru1>;
using GroupRow = FieldGroupRow<Form>;

// In field-bit order.
const BoxRow kBoxes[] = {
    {&Form::checkBox_NumPage, &QOR_FormSetTaru1::slot_stateChanged_NumPage, 0, -1,
     QT_TRANSLATE_NOOP("QOR_FormSetTaru1", "emul_054"), "%1"},
    {&Form::checkBox_Code, &QOR_FormSetTaru1::slot_stateChanged_Code, 1, -1,
     QT_TRANSLATE_NOOP("QOR_FormSetTaru1", "emul_055"), "%1"},
    {&Form::checkBox_Time, &QOR_FormSetTaru1::slot_stateChanged_Time, 2, -1,
     QT_TRANSLATE_NOOP("QOR_FormSetTaru1", "emul_056"), "%1"},
    {&Form::checkBox_State, &QOR_FormSetTaru1::slot_stateChanged_State, 3, -1,
     QT_TRANSLATE_NOOP("QOR_FormSetTaru1", "emul_057"), "%1"},
    {&Form::checkBox_Module_1, &QOR_FormSetTaru1::slot_stateChanged_Module_1, 4, -1,
     QT_TRANSLATE_NOOP("QOR_FormSetTaru1", "emul_058"), "%1 1"},
    {&Form::checkBox_Module_2, &QOR_FormSetTaru1::slot_stateChanged_Module_2, 5, -1,
     QT_TRANSLATE_NOOP("QOR_FormSetTaru1", "emul_058"), "%1 2"},
    {&Form::checkBox_GSM, &QOR_FormSetTaru1::slot_stateChanged_GSM, 6, -1,
     QT_TRANSLATE_NOOP("QOR_FormSetTaru1", "emul_060"), "%1"},
    {&Form::checkBox_StateNGauge, &QOR_FormSetTaru1::slot_stateChanged_StateNGauge, 7, -1,
     QT_TRANSLATE_NOOP("QOR_FormSetTaru1", "emul_082"), "%1"},
    {&Form::checkBox_LastTime, &QOR_FormSetTaru1::slot_stateChanged_LastTime, 8, -1,
     QT_TRANSLATE_NOOP("QOR_FormSetTaru1", "emul_083"), "%1"},
    {&Form::checkBox_Coord, &QOR_FormSetTaru1::slot_stateChanged_Coord, 9, 10,
     QT_TRANSLATE_NOOP("QOR_FormSetTaru1", "emul_084"), "%1"},
    {&Form::checkBox_Altitude, &QOR_FormSetTaru1::slot_stateChanged_Altitude, 11, -1,
     QT_TRANSLATE_NOOP("QOR_FormSetTaru1", "emul_085"), "%1"},
    {&Form::checkBox_Speed, &QOR_FormSetTaru1::slot_stateChanged_Speed, 12, -1,
     QT_TRANSLATE_NOOP("QOR_FormSetTaru1", "emul_086"), "%1"},
    {&Form::checkBox_Course, &QOR_FormSetTaru1::slot_stateChanged_Course, 13, -1,
     QT_TRANSLATE_NOOP("QOR_FormSetTaru1", "emul_087"), "%1"},
    {&Form::checkBox_Run, &QOR_FormSetTaru1::slot_stateChanged_Run, 14, -1,
     QT_TRANSLATE_NOOP("QOR_FormSetTaru1", "emul_088"), "%1"},
    {&Form::checkBox_Way, &QOR_FormSetTaru1::slot_stateChanged_Way, 15, -1,
     QT_TRANSLATE_NOOP("QOR_FormSetTaru1", "emul_089"), "%1"},
    {&Form::checkBox_AllSeconds, &QOR_FormSetTaru1::slot_stateChanged_AllSeconds, 16, -1,
     QT_TRANSLATE_NOOP("QOR_FormSetTaru1", "emul_090"), "%1"},
    {&Form::checkBox_SecondsLast, &QOR_FormSetTaru1::slot_stateChanged_SecondsLast, 17, -1,
     QT_TRANSLATE_NOOP("QOR_FormSetTaru1", "emul_091"), "%1"},
    {&Form::checkBox_Power, &QOR_FormSetTaru1::slot_stateChanged_Power, 18, -1,
     QT_TRANSLATE_NOOP("QOR_FormSetTaru1", "emul_068"), "%1"},
    {&Form::checkBox_Reserv, &QOR_FormSetTaru1::slot_stateChanged_Reserv, 19, -1,
     QT_TRANSLATE_NOOP("QOR_FormSetTaru1", "emul_069"), "%1"},
    {&Form::checkBox_StateU_Ain1, &QOR_FormSetTaru1::slot_stateChanged_StateU_Ain1, 20, -1,
     QT_TRANSLATE_NOOP("QOR_FormSetTaru1", "emul_079"), "%1 A1"},
    {&Form::checkBox_StateU_Ain2, &QOR_FormSetTaru1::slot_stateChanged_StateU_Ain2, 21, -1,
     QT_TRANSLATE_NOOP("QOR_FormSetTaru1", "emul_079"), "%1 A2"},
    {&Form::checkBox_StateU_Ain3, &QOR_FormSetTaru1::slot_stateChanged_StateU_Ain3, 22, -1,
     QT_TRANSLATE_NOOP("QOR_FormSetTaru1", "emul_079"), "%1 A3"},
    {&Form::checkBox_StateU_Ain4, &QOR_FormSetTaru1::slot_stateChanged_StateU_Ain4, 23, -1,
     QT_TRANSLATE_NOOP("QOR_FormSetTaru1", "emul_079"), "%1 A4"},
    {&Form::checkBox_StateU_Ain5, &QOR_FormSetTaru1::slot_stateChanged_StateU_Ain5, 24, -1,
     QT_TRANSLATE_NOOP("QOR_FormSetTaru1", "emul_079"), "%1 A5"},
    {&Form::checkBox_StateU_Ain6, &QOR_FormSetTaru1::slot_stateChanged_StateU_Ain6, 25, -1,
     QT_TRANSLATE_NOOP("QOR_FormSetTaru1", "emul_079"), "%1 A6"},
    {&Form::checkBox_StateU_Ain7, &QOR_FormSetTaru1::slot_stateChanged_StateU_Ain7, 26, -1,
     QT_TRANSLATE_NOOP("QOR_FormSetTaru1", "emul_079"), "%1 A7"},
    {&Form::checkBox_StateU_Ain8, &QOR_FormSetTaru1::slot_stateChanged_StateU_Ain8, 27, -1,
     QT_TRANSLATE_NOOP("QOR_FormSetTaru1", "emul_079"), "%1 A8"},
    {&Form::checkBox_StateIn_1, &QOR_FormSetTaru1::slot_stateChanged_StateIn_1, 28, -1,
     QT_TRANSLATE_NOOP("QOR_FormSetTaru1", "emul_065"), "%1"},
    {&Form::checkBox_StateIn_2, &QOR_FormSetTaru1::slot_stateChanged_StateIn_2, 29, -1,
     QT_TRANSLATE_NOOP("QOR_FormSetTaru1", "emul_066"), "%1"},
    {&Form::checkBox_StateOut_1, &QOR_FormSetTaru1::slot_stateChanged_StateOut_1, 30, -1,
     QT_TRANSLATE_NOOP("QOR_FormSetTaru1", "emul_063"), "%1"},
    {&Form::checkBox_StateOut_2, &QOR_FormSetTaru1::slot_stateChanged_StateOut_2, 31, -1,
     QT_TRANSLATE_NOOP("QOR_FormSetTaru1", "emul_064"), "%1"},
    {&Form::checkBox_StateIn_Imp1, &QOR_FormSetTaru1::slot_stateChanged_StateIn_Imp1, 32, -1,
     QT_TRANSLATE_NOOP("QOR_FormSetTaru1", "emul_074"), "%1 I1"},
    {&Form::checkBox_StateIn_Imp2, &QOR_FormSetTaru1::slot_stateChanged_StateIn_Imp2, 33, -1,
     QT_TRANSLATE_NOOP("QOR_FormSetTaru1", "emul_074"), "%1 I2"},
    {&Form::checkBox_Frequency1, &QOR_FormSetTaru1::slot_stateChanged_Frequency1, 34, -1,
     QT_TRANSLATE_NOOP("QOR_FormSetTaru1", "emul_071"), "%1 1"},
    {&Form::checkBox_Frequency2, &QOR_FormSetTaru1::slot_stateChanged_Frequency2, 35, -1,
     QT_TRANSLATE_NOOP("QOR_FormSetTaru1", "emul_071"), "%1 2"},
    {&Form::checkBox_Motochas, &QOR_FormSetTaru1::slot_stateChanged_Motochas, 36, -1,
     QT_TRANSLATE_NOOP("QOR_FormSetTaru1", "emul_061"), "%1"},
    {&Form::checkBox_LevelRS485_1, &QOR_FormSetTaru1::slot_stateChanged_LevelRS485_1, 37, -1,
     QT_TRANSLATE_NOOP("QOR_FormSetTaru1", "emul_077"), "%1 1 RS-485"},
    {&Form::checkBox_LevelRS485_2, &QOR_FormSetTaru1::slot_stateChanged_LevelRS485_2, 38, -1,
     QT_TRANSLATE_NOOP("QOR_FormSetTaru1", "emul_077"), "%1 2 RS-485"},
    {&Form::checkBox_LevelRS485_3, &QOR_FormSetTaru1::slot_stateChanged_LevelRS485_3, 39, -1,
     QT_TRANSLATE_NOOP("QOR_FormSetTaru1", "emul_077"), "%1 3 RS-485"},
    {&Form::checkBox_LevelRS485_4, &QOR_FormSetTaru1::slot_stateChanged_LevelRS485_4, 40, -1,
     QT_TRANSLATE_NOOP("QOR_FormSetTaru1", "emul_077"), "%1 4 RS-485"},
    {&Form::checkBox_LevelRS485_5, &QOR_FormSetTaru1::slot_stateChanged_LevelRS485_5, 41, -1,
     QT_TRANSLATE_NOOP("QOR_FormSetTaru1", "emul_077"), "%1 5 RS-485"},
    {&Form::checkBox_LevelRS485_6, &QOR_FormSetTaru1::slot_stateChanged_LevelRS485_6, 42, -1,
     QT_TRANSLATE_NOOP("QOR_FormSetTaru1", "emul_077"), "%1 6 RS-485"},
    {&Form::checkBox_LevelRS232, &QOR_FormSetTaru1::slot_stateChanged_LevelRS232, 43, -1,
     QT_TRANSLATE_NOOP("QOR_FormSetTaru1", "emul_077"), "%1 RS-232"},
    {&Form::checkBox_Temp1, &QOR_FormSetTaru1::slot_stateChanged_Temp1, 44, -1,
     QT_TRANSLATE_NOOP("QOR_FormSetTaru1", "emul_077"), "%1 1"},
    {&Form::checkBox_Temp2, &QOR_FormSetTaru1::slot_stateChanged_Temp2, 45, -1,
     QT_TRANSLATE_NOOP("QOR_FormSetTaru1", "emul_077"), "%1 2"},
    {&Form::checkBox_Temp3, &QOR_FormSetTaru1::slot_stateChanged_Temp3, 46, -1,
     QT_TRANSLATE_NOOP("QOR_FormSetTaru1", "emul_077"), "%1 3"},
    {&Form::checkBox_Temp4, &QOR_FormSetTaru1::slot_stateChanged_Temp4, 47, -1,
     QT_TRANSLATE_NOOP("QOR_FormSetTaru1", "emul_077"), "%1 4"},
    {&Form::checkBox_Temp5, &QOR_FormSetTaru1::slot_stateChanged_Temp5, 48, -1,
     QT_TRANSLATE_NOOP("QOR_FormSetTaru1", "emul_077"), "%1 5"},
    {&Form::checkBox_Temp6, &QOR_FormSetTaru1::slot_stateChanged_Temp6, 49, -1,
     QT_TRANSLATE_NOOP("QOR_FormSetTaru1", "emul_077"), "%1 6"},
    {&Form::checkBox_Temp7, &QOR_FormSetTaru1::slot_stateChanged_Temp7, 50, -1,
     QT_TRANSLATE_NOOP("QOR_FormSetTaru1", "emul_077"), "%1 7"},
    {&Form::checkBox_Temp8, &QOR_FormSetTaru1::slot_stateChanged_Temp8, 51, -1,
     QT_TRANSLATE_NOOP("QOR_FormSetTaru1", "emul_077"), "%1 8"},
    {&Form::checkBox_CAN_FuelLevel, &QOR_FormSetTaru1::slot_stateChanged_CAN_FuelLevel, 52, -1,
     QT_TRANSLATE_NOOP("QOR_FormSetTaru1", "emul_093"), "%1"},
    {&Form::checkBox_CAN_FuelConsumption, &QOR_FormSetTaru1::slot_stateChanged_CAN_FuelConsumption, 53, -1,
     QT_TRANSLATE_NOOP("QOR_FormSetTaru1", "emul_094"), "%1"},
    {&Form::checkBox_CAN_EngineTurns, &QOR_FormSetTaru1::slot_stateChanged_CAN_EngineTurns, 54, -1,
     QT_TRANSLATE_NOOP("QOR_FormSetTaru1", "emul_100"), "%1"},
    {&Form::checkBox_CAN_Temp, &QOR_FormSetTaru1::slot_stateChanged_CAN_Temp, 55, -1,
     QT_TRANSLATE_NOOP("QOR_FormSetTaru1", "emul_099"), "%1"},
    {&Form::checkBox_CAN_FullRun, &QOR_FormSetTaru1::slot_stateChanged_CAN_FullRun, 56, -1,
     QT_TRANSLATE_NOOP("QOR_FormSetTaru1", "emul_095"), "%1"},
    {&Form::checkBox_CAN_AxleLoad_1, &QOR_FormSetTaru1::slot_stateChanged_CAN_AxleLoad_1, 57, -1,
     QT_TRANSLATE_NOOP("QOR_FormSetTaru1", "emul_097"), "%1 1"},
    {&Form::checkBox_CAN_AxleLoad_2, &QOR_FormSetTaru1::slot_stateChanged_CAN_AxleLoad_2, 58, -1,
     QT_TRANSLATE_NOOP("QOR_FormSetTaru1", "emul_097"), "%1 2"},
    {&Form::checkBox_CAN_AxleLoad_3, &QOR_FormSetTaru1::slot_stateChanged_CAN_AxleLoad_3, 59, -1,
     QT_TRANSLATE_NOOP("QOR_FormSetTaru1", "emul_097"), "%1 3"},
    {&Form::checkBox_CAN_AxleLoad_4, &QOR_FormSetTaru1::slot_stateChanged_CAN_AxleLoad_4, 60, -1,
     QT_TRANSLATE_NOOP("QOR_FormSetTaru1", "emul_097"), "%1 4"},
    {&Form::checkBox_CAN_AxleLoad_5, &QOR_FormSetTaru1::slot_stateChanged_CAN_AxleLoad_5, 61, -1,
     QT_TRANSLATE_NOOP("QOR_FormSetTaru1", "emul_097"), "%1 5"},
    {&Form::checkBox_CAN_PedalAccel, &QOR_FormSetTaru1::slot_stateChanged_CAN_PedalAccel, 62, -1,
     QT_TRANSLATE_NOOP("QOR_FormSetTaru1", "emul_101"), "%1"},
    {&Form::checkBox_CAN_PedalStop, &QOR_FormSetTaru1::slot_stateChanged_CAN_PedalStop, 63, -1,
     QT_TRANSLATE_NOOP("QOR_FormSetTaru1", "emul_102"), "%1"},
    {&Form::checkBox_CAN_EngineLoad, &QOR_FormSetTaru1::slot_stateChanged_CAN_EngineLoad, 64, -1,
     QT_TRANSLATE_NOOP("QOR_FormSetTaru1", "emul_103"), "%1"},
    {&Form::checkBox_CAN_LevelFiltr, &QOR_FormSetTaru1::slot_stateChanged_CAN_LevelFiltr, 65, -1,
     QT_TRANSLATE_NOOP("QOR_FormSetTaru1", "emul_098"), "%1"},
    {&Form::checkBox_CAN_EngineTime, &QOR_FormSetTaru1::slot_stateChanged_CAN_EngineTime, 66, -1,
     QT_TRANSLATE_NOOP("QOR_FormSetTaru1", "emul_104"), "%1"},
    {&Form::checkBox_CAN_TimeTO, &QOR_FormSetTaru1::slot_stateChanged_CAN_TimeTO, 67, -1,
     QT_TRANSLATE_NOOP("QOR_FormSetTaru1", "emul_105"), "%1"},
    {&Form::checkBox_CAN_Speed, &QOR_FormSetTaru1::slot_stateChanged_CAN_Speed, 68, -1,
     QT_TRANSLATE_NOOP("QOR_FormSetTaru1", "emul_096"), "%1"},
};

// Group titles are translated in the same context as the box texts. retranslateFieldRows sets
// these titles first and then each box's text from its pattern. For example, key emul_079 with
// pattern "%1 A3" gives the translated word followed by A3, so the eight analogue-input rows can
// share one key.
const GroupRow kGroups[] = {
    {&Form::groupBox, QT_TRANSLATE_NOOP("QOR_FormSetTaru1", "emul_053")},
    {&Form::groupBox_5, QT_TRANSLATE_NOOP("QOR_FormSetTaru1", "emul_062")},
    {&Form::groupBox_2, QT_TRANSLATE_NOOP("QOR_FormSetTaru1", "emul_067")},
    {&Form::groupBox_10, QT_TRANSLATE_NOOP("QOR_FormSetTaru1", "emul_070")},
    {&Form::groupBox_4, QT_TRANSLATE_NOOP("QOR_FormSetTaru1", "emul_073")},
    {&Form::groupBox_9, QT_TRANSLATE_NOOP("QOR_FormSetTaru1", "emul_076")},
    {&Form::groupBox_3, QT_TRANSLATE_NOOP("QOR_FormSetTaru1", "emul_078")},
    {&Form::groupBox_6, QT_TRANSLATE_NOOP("QOR_FormSetTaru1", "emul_080")},
    {&Form::groupBox_7, QT_TRANSLATE_NOOP("QOR_FormSetTaru1", "emul_081")},
    {&Form::groupBox_8, QT_TRANSLATE_NOOP("QOR_FormSetTaru1", "emul_092")},
};

} // namespace

// The order of the steps below matters. The size must be 10 when the first mask is applied, and no
// slot may run before the size is set.
QOR_FormSetTaru1::QOR_FormSetTaru1(QWidget* parent)
    : QWidget(parent), m_ui(std::make_unique<QOR_Designer_FormSetTaru1>())
{
    // This must run first, because every member pointer in kBoxes and kGroups points at a widget
    // that setupUi creates.
    m_ui->setupUi(this);
    WheelFocusFilter::install(this);
    // Disables and checks the three fixed boxes before any box is connected, so their slots never
    // add their 4 + 2 + 4 bytes. The other boxes keep their form states until setStructString
    // runs.
    connectSignals();
    retranslate();
    // The running size starts at the fixed fields' 10 bytes. It must be set before
    // setStructString, because each box that the mask changes fires its slot, and the slot adds to
    // or subtracts from this value.
    m_nSizeStruct = 10;
    // Loads the default mask, which moves the size from 10 to the mask's total. reportStructSize
    // passes each step on only if g_pFormSettingsTaru is already set.
    setStructString(QString::fromLatin1(kDefaultBits));
}

// Defined here, where the form class is complete, so the unique_ptr can delete it.
QOR_FormSetTaru1::~QOR_FormSetTaru1() = default;

void QOR_FormSetTaru1::connectSignals()
{
    // Connects every row, including the three fixed ones. QCheckBox emits stateChanged only on a
    // real change, so checking a box that is already checked never reaches its slot.
    connectFieldBoxes(*m_ui, this, kBoxes);
}

// Rebuilds the mask from nothing on each call. Every position starts as '0', so a position that no
// row names stays '0'. The result is also kept in m_strStructBits.
QString QOR_FormSetTaru1::getStructString()
{
    m_strStructBits = QString(kStringLength, QLatin1Char('0'));
    for (const BoxRow& row : kBoxes)
    {
        const QChar c = (m_ui.get()->*row.box)->isChecked() ? QLatin1Char('1') : QLatin1Char('0');
        // Each row's bit (and bit2) must be below kStringLength; the highest position in kBoxes is
        // 68. A two-bit box writes the same character to both positions, so checking Coord sets
        // positions 9 and 10.
        m_strStructBits[row.bit] = c;
        if (row.bit2 >= 0)
            m_strStructBits[row.bit2] = c;
    }
    return m_strStructBits;
}

// Packs the current mask into m_StructBytes with stringToBytes and copies the first kStructBytes
// bytes to pOut. pOut must have room for kStructBytes bytes.
void QOR_FormSetTaru1::getStructBytes(char* pOut, unsigned int* pLen)
{
    // Zeroing first means that any byte stringToBytes leaves unwritten is sent as 0 and not as the
    // previous mask's value.
    std::memset(m_StructBytes, 0, sizeof(m_StructBytes));
    int nLen = 0;
    // nLen is not used afterwards: *pLen is always kStructBytes, whatever length stringToBytes
    // reports.
    stringToBytes(getStructString(), m_StructBytes, &nLen, int(sizeof(m_StructBytes)));
    std::memcpy(pOut, m_StructBytes, kStructBytes);
    *pLen = kStructBytes;
}

// The fixed boxes are checked whatever strBits holds. Each other box takes the value of its own
// position, and a box whose state changes fires its slot, so m_nSizeStruct follows the new mask.
// For example, starting from 10 with every other box cleared, a mask that sets positions 9 and 10
// checks Coord and the size becomes 18. A mask that sets only position 10 leaves Coord cleared.
void QOR_FormSetTaru1::setStructString(QString strBits)
{
    checkFixedFieldBoxes(*m_ui, kBoxes);
    // Ascending bit order; a two-bit box is read from its first bit only.
    for (int i = kFixedFieldRows; i < int(std::size(kBoxes)); ++i)
        (m_ui.get()->*kBoxes[i].box)->setChecked(isBitSet(strBits, kBoxes[i].bit));
}

// Only texts change. Box states, and with them the mask and the running size, stay as they are
// across a language switch.
void QOR_FormSetTaru1::retranslate()
{
    retranslateFieldRows(*m_ui, kBoxes, kGroups);
}

// A nonzero state (checked) adds nBytes and a zero state (cleared) subtracts them. For example, a
// size of 10 plus Altitude's 4 gives 14, which goes to the structure dialog if it exists. The byte
// counts in the slots below are the only record of each field's size.
void QOR_FormSetTaru1::changeSize(int nState, int nBytes)
{
    changeBoxBytes(m_nSizeStruct, nState, nBytes);
}

// These slots belong to the three fixed fields: 4, 2 and 4 bytes, which make up the 10 the
// constructor starts from. Their boxes are disabled and were already checked when connected.
void QOR_FormSetTaru1::slot_stateChanged_NumPage(int nState)
{
    changeSize(nState, 4);
}
void QOR_FormSetTaru1::slot_stateChanged_Code(int nState)
{
    changeSize(nState, 2);
}
void QOR_FormSetTaru1::slot_stateChanged_Time(int nState)
{
    changeSize(nState, 4);
}
void QOR_FormSetTaru1::slot_stateChanged_State(int nState)
{
    // The status and module fields take one byte each.
    changeSize(nState, 1);
}
void QOR_FormSetTaru1::slot_stateChanged_Module_1(int nState)
{
    changeSize(nState, 1);
}
void QOR_FormSetTaru1::slot_stateChanged_Module_2(int nState)
{
    changeSize(nState, 1);
}
void QOR_FormSetTaru1::slot_stateChanged_GSM(int nState)
{
    changeSize(nState, 1);
}
void QOR_FormSetTaru1::slot_stateChanged_StateNGauge(int nState)
{
    changeSize(nState, 1);
}
void QOR_FormSetTaru1::slot_stateChanged_LastTime(int nState)
{
    changeSize(nState, 4);
}
// One box stands for positions 9 and 10, which together take 8 bytes. Unchecking it takes all 8
// bytes off and clears both positions in the next getStructString.
void QOR_FormSetTaru1::slot_stateChanged_Coord(int nState)
{
    changeSize(nState, 8);
}
void QOR_FormSetTaru1::slot_stateChanged_Altitude(int nState)
{
    changeSize(nState, 4);
}
void QOR_FormSetTaru1::slot_stateChanged_Speed(int nState)
{
    changeSize(nState, 4);
}
void QOR_FormSetTaru1::slot_stateChanged_Course(int nState)
{
    changeSize(nState, 2);
}
void QOR_FormSetTaru1::slot_stateChanged_Run(int nState)
{
    changeSize(nState, 4);
}
void QOR_FormSetTaru1::slot_stateChanged_Way(int nState)
{
    changeSize(nState, 4);
}
void QOR_FormSetTaru1::slot_stateChanged_AllSeconds(int nState)
{
    changeSize(nState, 2);
}
void QOR_FormSetTaru1::slot_stateChanged_SecondsLast(int nState)
{
    changeSize(nState, 2);
}
void QOR_FormSetTaru1::slot_stateChanged_Power(int nState)
{
    changeSize(nState, 2);
}
void QOR_FormSetTaru1::slot_stateChanged_Reserv(int nState)
{
    changeSize(nState, 2);
}
// The eight analogue-input fields take 2 bytes each, so checking all eight adds 16.
void QOR_FormSetTaru1::slot_stateChanged_StateU_Ain1(int nState)
{
    changeSize(nState, 2);
}
void QOR_FormSetTaru1::slot_stateChanged_StateU_Ain2(int nState)
{
    changeSize(nState, 2);
}
void QOR_FormSetTaru1::slot_stateChanged_StateU_Ain3(int nState)
{
    changeSize(nState, 2);
}
void QOR_FormSetTaru1::slot_stateChanged_StateU_Ain4(int nState)
{
    changeSize(nState, 2);
}
void QOR_FormSetTaru1::slot_stateChanged_StateU_Ain5(int nState)
{
    changeSize(nState, 2);
}
void QOR_FormSetTaru1::slot_stateChanged_StateU_Ain6(int nState)
{
    changeSize(nState, 2);
}
void QOR_FormSetTaru1::slot_stateChanged_StateU_Ain7(int nState)
{
    changeSize(nState, 2);
}
void QOR_FormSetTaru1::slot_stateChanged_StateU_Ain8(int nState)
{
    changeSize(nState, 2);
}
// The two inputs and two outputs take one byte each.
void QOR_FormSetTaru1::slot_stateChanged_StateIn_1(int nState)
{
    changeSize(nState, 1);
}
void QOR_FormSetTaru1::slot_stateChanged_StateIn_2(int nState)
{
    changeSize(nState, 1);
}
void QOR_FormSetTaru1::slot_stateChanged_StateOut_1(int nState)
{
    changeSize(nState, 1);
}
void QOR_FormSetTaru1::slot_stateChanged_StateOut_2(int nState)
{
    changeSize(nState, 1);
}
void QOR_FormSetTaru1::slot_stateChanged_StateIn_Imp1(int nState)
{
    // Each pulse counter takes 4 bytes.
    changeSize(nState, 4);
}
void QOR_FormSetTaru1::slot_stateChanged_StateIn_Imp2(int nState)
{
    changeSize(nState, 4);
}
void QOR_FormSetTaru1::slot_stateChanged_Frequency1(int nState)
{
    changeSize(nState, 2);
}
void QOR_FormSetTaru1::slot_stateChanged_Frequency2(int nState)
{
    changeSize(nState, 2);
}
void QOR_FormSetTaru1::slot_stateChanged_Motochas(int nState)
{
    changeSize(nState, 4);
}
void QOR_FormSetTaru1::slot_stateChanged_LevelRS485_1(int nState)
{
    // The six RS-485 levels and the RS-232 level below take 2 bytes each, 14 for all seven.
    changeSize(nState, 2);
}
void QOR_FormSetTaru1::slot_stateChanged_LevelRS485_2(int nState)
{
    changeSize(nState, 2);
}
void QOR_FormSetTaru1::slot_stateChanged_LevelRS485_3(int nState)
{
    changeSize(nState, 2);
}
void QOR_FormSetTaru1::slot_stateChanged_LevelRS485_4(int nState)
{
    changeSize(nState, 2);
}
void QOR_FormSetTaru1::slot_stateChanged_LevelRS485_5(int nState)
{
    changeSize(nState, 2);
}
void QOR_FormSetTaru1::slot_stateChanged_LevelRS485_6(int nState)
{
    changeSize(nState, 2);
}
void QOR_FormSetTaru1::slot_stateChanged_LevelRS232(int nState)
{
    changeSize(nState, 2);
}
void QOR_FormSetTaru1::slot_stateChanged_Temp1(int nState)
{
    // Each of the eight temperature fields takes 1 byte, so all eight add 8.
    changeSize(nState, 1);
}
void QOR_FormSetTaru1::slot_stateChanged_Temp2(int nState)
{
    changeSize(nState, 1);
}
void QOR_FormSetTaru1::slot_stateChanged_Temp3(int nState)
{
    changeSize(nState, 1);
}
void QOR_FormSetTaru1::slot_stateChanged_Temp4(int nState)
{
    changeSize(nState, 1);
}
void QOR_FormSetTaru1::slot_stateChanged_Temp5(int nState)
{
    changeSize(nState, 1);
}
void QOR_FormSetTaru1::slot_stateChanged_Temp6(int nState)
{
    changeSize(nState, 1);
}
void QOR_FormSetTaru1::slot_stateChanged_Temp7(int nState)
{
    changeSize(nState, 1);
}
void QOR_FormSetTaru1::slot_stateChanged_Temp8(int nState)
{
    changeSize(nState, 1);
}
// The CAN fields run from 1 to 4 bytes each. Positions 52 to 68 add 36 bytes when all are checked.
void QOR_FormSetTaru1::slot_stateChanged_CAN_FuelLevel(int nState)
{
    changeSize(nState, 2);
}
void QOR_FormSetTaru1::slot_stateChanged_CAN_FuelConsumption(int nState)
{
    changeSize(nState, 4);
}
void QOR_FormSetTaru1::slot_stateChanged_CAN_EngineTurns(int nState)
{
    changeSize(nState, 2);
}
void QOR_FormSetTaru1::slot_stateChanged_CAN_Temp(int nState)
{
    changeSize(nState, 1);
}
void QOR_FormSetTaru1::slot_stateChanged_CAN_FullRun(int nState)
{
    changeSize(nState, 4);
}
void QOR_FormSetTaru1::slot_stateChanged_CAN_AxleLoad_1(int nState)
{
    // Each of the five axle loads takes 2 bytes, 10 for all five.
    changeSize(nState, 2);
}
void QOR_FormSetTaru1::slot_stateChanged_CAN_AxleLoad_2(int nState)
{
    changeSize(nState, 2);
}
void QOR_FormSetTaru1::slot_stateChanged_CAN_AxleLoad_3(int nState)
{
    changeSize(nState, 2);
}
void QOR_FormSetTaru1::slot_stateChanged_CAN_AxleLoad_4(int nState)
{
    changeSize(nState, 2);
}
void QOR_FormSetTaru1::slot_stateChanged_CAN_AxleLoad_5(int nState)
{
    changeSize(nState, 2);
}
void QOR_FormSetTaru1::slot_stateChanged_CAN_PedalAccel(int nState)
{
    changeSize(nState, 1);
}
void QOR_FormSetTaru1::slot_stateChanged_CAN_PedalStop(int nState)
{
    changeSize(nState, 1);
}
void QOR_FormSetTaru1::slot_stateChanged_CAN_EngineLoad(int nState)
{
    changeSize(nState, 1);
}
void QOR_FormSetTaru1::slot_stateChanged_CAN_LevelFiltr(int nState)
{
    changeSize(nState, 2);
}
void QOR_FormSetTaru1::slot_stateChanged_CAN_EngineTime(int nState)
{
    changeSize(nState, 4);
}
void QOR_FormSetTaru1::slot_stateChanged_CAN_TimeTO(int nState)
{
    changeSize(nState, 2);
}
// The last row, position 68, takes 1 byte. With every box checked, the running size comes to 146
// bytes: 10 fixed, 101 for positions 3 to 51 and 35 for the CAN rows up to this one.
void QOR_FormSetTaru1::slot_stateChanged_CAN_Speed(int nState)
{
    changeSize(nState, 1);
}
