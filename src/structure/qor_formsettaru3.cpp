/*
 * Implements a tabbed structure page of checkboxes and two lists that selects which field
 * positions a record carries. It keeps a running byte size and converts the selection to and from
 * a bit string and packed bytes. fieldBoxes maps each bit position to the box that drives it; null
 * entries take their bit from the tyre or passenger list when they fall in those ranges.
 * buildStructString and setStructString walk that table in opposite directions. Each box is wired
 * by name to a slot that passes its field's byte count to changeSize, while the two lists keep
 * their own byte shares.
 */
#include "qor_formsettaru3.h"

#include "fieldpagerows.h"
#include "wheelfocusfilter.h"

#include <QCheckBox>
#include <QComboBox>
#include <QMetaMethod>

#include <cstring>

namespace
{
// The literal covers only the leading positions, and leftJustified pads it with '0' up to
// kCountBits, so every later field starts off; leftJustified does not truncate, so the literal
// must stay no longer than kCountBits.
QString defaultStructBits()
{
    return QStringLiteral("1111101111101110001100000000100000001")
        .leftJustified(QOR_FormSetTaru3::kCountBits, QLatin1Char('0'));
}

// Index p is bit p of the record string. A box may sit at more than one position, as
// checkBox_Coord does at 9 and 10, and a null entry has no box of its own. Adding or removing an
// entry shifts every later bit, so the table can only change together with the record layout.
std::array<QCheckBox*, QOR_FormSetTaru3::kCountBits> fieldBoxes(const QOR_Designer_FormSetTaru3Class& u)
{
    return {
        // clang-format off
        /*   0 */ u.checkBox_NumPage, u.checkBox_Code, u.checkBox_Time, u.checkBox_State,
        /*   4 */ u.checkBox_Module, u.checkBox_Module_2, u.checkBox_GSM, u.checkBox_StateNGauge,
        /*   8 */ u.checkBox_LastTime, u.checkBox_Coord, u.checkBox_Coord, u.checkBox_Altitude,
        /*  12 */ u.checkBox_Speed, u.checkBox_Course, u.checkBox_Run, u.checkBox_Way,
        /*  16 */ u.checkBox_AllSeconds, u.checkBox_SecondsLast, u.checkBox_Power, u.checkBox_Reserv,
        /*  20 */ u.checkBox_StateU_Ain_1, u.checkBox_StateU_Ain_2, u.checkBox_StateU_Ain_3, u.checkBox_StateU_Ain_4,
        /*  24 */ u.checkBox_StateU_Ain_5, u.checkBox_StateU_Ain_6, u.checkBox_StateU_Ain_7, u.checkBox_StateU_Ain_8,
        /*  28 */ u.checkBox_StateIn, u.checkBox_StateIn_2, u.checkBox_StateOut, u.checkBox_StateOut_2,
        /*  32 */ u.checkBox_StateIn_Imp1, u.checkBox_StateIn_Imp2, u.checkBox_Frequency1, u.checkBox_Frequency2,
        /*  36 */ u.checkBox_Motochas, u.checkBox_RS485_Level_1, u.checkBox_RS485_Level_2, u.checkBox_RS485_Level_3,
        /*  40 */ u.checkBox_RS485_Level_4, u.checkBox_RS485_Level_5, u.checkBox_RS485_Level_6, u.checkBox_RS232_Level,
        /*  44 */ u.checkBox_Temp_1, u.checkBox_Temp_2, u.checkBox_Temp_3, u.checkBox_Temp_4,
        /*  48 */ u.checkBox_Temp_5, u.checkBox_Temp_6, u.checkBox_Temp_7, u.checkBox_Temp_8,
        /*  52 */ u.checkBox_CAN_FuelLevel, u.checkBox_CAN_FuelConsumption, u.checkBox_CAN_EngineTurns, u.checkBox_CAN_Temp,
        /*  56 */ u.checkBox_CAN_FullRun, u.checkBox_CAN_AxleLoad_1, u.checkBox_CAN_AxleLoad_2, u.checkBox_CAN_AxleLoad_3,
        /*  60 */ u.checkBox_CAN_AxleLoad_4, u.checkBox_CAN_AxleLoad_5, u.checkBox_CAN_PedalAccel, u.checkBox_CAN_PedalStop,
        /*  64 */ u.checkBox_CAN_EngineLoad, u.checkBox_CAN_DisLevel, u.checkBox_CAN_EngineTime, u.checkBox_CAN_TimeTO,
        /*  68 */ u.checkBox_CAN_Speed, u.checkBox_MNaviInfo, u.checkBox_MNaviError, u.checkBox_MNaviState,
        /*  72 */ u.checkBox_MNaviCoord, u.checkBox_MNaviAlt, u.checkBox_MNaviCourse, u.checkBox_MNaviSpeed,
        /*  76 */ u.checkBox_LBS, u.checkBox_RS485_Level_1, u.checkBox_RS485_Level_2, u.checkBox_RS485_Level_3,
        /*  80 */ u.checkBox_RS485_Level_4, u.checkBox_RS485_Level_5, u.checkBox_RS485_Level_6, u.checkBox_RS485_Level_7,
        /*  84 */ u.checkBox_RS485_Level_8, u.checkBox_RS485_Level_9, u.checkBox_RS485_Level_10, u.checkBox_RS485_Level_11,
        /*  88 */ u.checkBox_RS485_Level_12, u.checkBox_RS485_Level_13, u.checkBox_RS485_Level_14, u.checkBox_RS485_Level_15,
        /*  92 */ u.checkBox_RS485_Level_16, nullptr, nullptr, nullptr,
        /*  96 */ nullptr, u.checkBox_TahoState, u.checkBox_TahoMode, u.checkBox_TahoFlags,
        /* 100 */ u.checkBox_TahoSpeed, u.checkBox_TahoOdometer, u.checkBox_TahoTime, u.checkBox_DispCur,
        /* 104 */ u.checkBox_DispLastIndex, u.checkBox_AccelDelta, u.checkBox_AccelLinear, u.checkBox_AccelModule,
        /* 108 */ u.checkBox_AccelAngular, nullptr, nullptr, nullptr,
        /* 112 */ nullptr, nullptr, nullptr, nullptr,
        /* 116 */ nullptr, u.checkBox_AinfState, u.checkBox_AinfGeozoneID, u.checkBox_AinfStopID,
        /* 120 */ u.checkBox_AinfRouteID, u.checkBox_CameraState, u.checkBox_State_2, u.checkBox_Module_3,
        /* 124 */ u.checkBox_GSM_State, u.checkBox_StateIn_3, u.checkBox_StateIn_Imp3, u.checkBox_StateIn_Imp4,
        /* 128 */ u.checkBox_StateIn_Imp5, u.checkBox_StateIn_Imp6, u.checkBox_StateIn_Imp7, u.checkBox_StateIn_Imp8,
        /* 132 */ u.checkBox_Frequency3, u.checkBox_Frequency4, u.checkBox_Frequency5, u.checkBox_Frequency6,
        /* 136 */ u.checkBox_Frequency7, u.checkBox_Frequency8, u.checkBox_Accel_1, u.checkBox_Accel_2,
        /* 140 */ u.checkBox_Accel_3, u.checkBox_VAccelAxels, u.checkBox_Accel_Drive_2, u.checkBox_Accel_Drive_3,
        /* 144 */ u.checkBox_Accel_Drive_4, u.checkBox_Accel_Drive_5, u.checkBox_RS485_Frequency_1, u.checkBox_RS485_Frequency_2,
        /* 148 */ u.checkBox_RS485_Frequency_3, u.checkBox_RS485_Frequency_4, u.checkBox_RS485_Frequency_5, u.checkBox_RS485_Frequency_6,
        /* 152 */ u.checkBox_RS485_Frequency_7, u.checkBox_RS485_Frequency_8, u.checkBox_RS485_Frequency_9, u.checkBox_RS485_Frequency_10,
        /* 156 */ u.checkBox_RS485_Frequency_11, u.checkBox_RS485_Frequency_12, u.checkBox_RS485_Frequency_13, u.checkBox_RS485_Frequency_14,
        /* 160 */ u.checkBox_RS485_Frequency_15, u.checkBox_RS485_Frequency_16, u.checkBox_MTemp_1, u.checkBox_MTemp_2,
        /* 164 */ u.checkBox_MTemp_3, u.checkBox_MTemp_4, u.checkBox_MHumidity_1, u.checkBox_MHumidity_2,
        /* 168 */ u.checkBox_MHumidity_3, u.checkBox_MHumidity_4, u.checkBox_FFS_1, u.checkBox_FFS_2,
        /* 172 */ u.checkBox_FFS_3, u.checkBox_FFS_4, u.checkBox_FFS_5, u.checkBox_FFS_6,
        /* 176 */ u.checkBox_FFS_7, u.checkBox_FFS_8, u.checkBox_FFS_9, u.checkBox_FFS_10,
        /* 180 */ u.checkBox_FFS_11, u.checkBox_Refr_1, u.checkBox_Refr_2, u.checkBox_Refr_3,
        /* 184 */ u.checkBox_Refr_4, u.checkBox_Refr_5, u.checkBox_Refr_6, u.checkBox_Refr_7,
        /* 188 */ u.checkBox_Refr_8, u.checkBox_Refr_9, u.checkBox_Refr_10, u.checkBox_Refr_11,
        /* 192 */ u.checkBox_Refr_12, u.checkBox_Refr_13, u.checkBox_Refr_14, u.checkBox_Refr_15,
        /* 196 */ u.checkBox_Refr_16, u.checkBox_Refr_17, u.checkBox_Refr_18, u.checkBox_GeoZone,
        /* 200 */ u.checkBox_CAN_State_1, u.checkBox_CAN_State_2, u.checkBox_CAN_State_3, u.checkBox_CAN_State_4,
        /* 204 */ u.checkBox_Motochas_2, u.checkBox_Motochas_3, u.checkBox_User_1Byte_1, u.checkBox_User_1Byte_2,
        /* 208 */ u.checkBox_User_1Byte_3, u.checkBox_User_1Byte_4, u.checkBox_User_1Byte_5, u.checkBox_User_1Byte_6,
        /* 212 */ u.checkBox_User_1Byte_7, u.checkBox_User_1Byte_8, u.checkBox_User_1Byte_9, u.checkBox_User_1Byte_10,
        /* 216 */ u.checkBox_User_1Byte_11, u.checkBox_User_1Byte_12, u.checkBox_User_1Byte_13, u.checkBox_User_1Byte_14,
        /* 220 */ u.checkBox_User_1Byte_15, u.checkBox_User_1Byte_16, u.checkBox_User_2Byte_1, u.checkBox_User_2Byte_2,
        /* 224 */ u.checkBox_User_2Byte_3, u.checkBox_User_2Byte_4, u.checkBox_User_2Byte_5, u.checkBox_User_2Byte_6,
        /* 228 */ u.checkBox_User_2Byte_7, u.checkBox_User_2Byte_8, u.checkBox_User_2Byte_9, u.checkBox_User_2Byte_10,
        /* 232 */ u.checkBox_User_2Byte_11, u.checkBox_User_2Byte_12, u.checkBox_User_2Byte_13, u.checkBox_User_2Byte_14,
        /* 236 */ u.checkBox_User_2Byte_15, u.checkBox_User_4Byte_1, u.checkBox_User_4Byte_2, u.checkBox_User_4Byte_3,
        /* 240 */ u.checkBox_User_4Byte_4, u.checkBox_User_4Byte_5, u.checkBox_User_4Byte_6, u.checkBox_User_4Byte_7,
        /* 244 */ u.checkBox_User_4Byte_8, u.checkBox_User_4Byte_9, u.checkBox_User_4Byte_10, u.checkBox_User_4Byte_11,
        /* 248 */ u.checkBox_User_4Byte_12, u.checkBox_User_4Byte_13, u.checkBox_User_4Byte_14, u.checkBox_User_4Byte_15,
        /* 252 */ u.checkBox_User_8Byte_1, u.checkBox_User_8Byte_2, u.checkBox_User_8Byte_3,
        // clang-format on
    };
}

// Slot of a box: "slot_stateChanged_" and the box name without "checkBox_", with a few short forms.
QByteArray slotSignature(const QString& strBoxName)
{
    // Example: "checkBox_StateU_Ain_3" becomes "StateU_Ain_3" here, the branch below trims it to
    // "Ain_3", and the result is "slot_stateChanged_Ain_3(int)".
    QString strName = strBoxName.mid(int(qstrlen("checkBox_")));
    // Only Imp1 and Imp2 are shortened; "StateIn_Imp5" keeps its full name and so needs a slot
    // named slot_stateChanged_StateIn_Imp5.
    if (strName == QLatin1String("StateIn_Imp1") || strName == QLatin1String("StateIn_Imp2"))
        strName.remove(0, int(qstrlen("StateIn_")));
    else if (strName.startsWith(QLatin1String("StateU_Ain_")))
        strName.remove(0, int(qstrlen("StateU_")));
    // indexOfSlot compares normalized signatures, so the text is normalized before the lookup.
    return QMetaObject::normalizedSignature(
        QStringLiteral("slot_stateChanged_%1(int)").arg(strName).toLatin1().constData());
}

// Sets the text of widgets named by szNameFormat for n from 1 to nCount; for example, the format
// "checkBox_Frequency%1" with n 3 finds checkBox_Frequency3. strTemplate receives strText as %1
// and n as %2 in a single arg call, so a percent sign inside the translated text is not
// substituted again. A missing widget trips Q_ASSERT in debug builds and is skipped otherwise.
template <typename T>
void setNumbered(const QObject* pForm, const char* szNameFormat, int nCount, const QString& strText,
                 const QString& strTemplate = QStringLiteral("%1 %2"))
{
    for (int n = 1; n <= nCount; ++n)
    {
        // findChild searches recursively by default, so widgets nested inside tabs and group boxes
        // are found.
        T* pWidget = pForm->findChild<T*>(QString::fromLatin1(szNameFormat).arg(n));
        Q_ASSERT(pWidget);
        if (pWidget)
            pWidget->setText(strTemplate.arg(strText, QString::number(n)));
    }
}
} // namespace

// setupUi must come first, because fieldBoxes copies widget pointers out of ui. Wiring comes
// before the default bits are applied, so when setStructString changes boxes away from their form
// state, the connected slots bring m_nSizeStruct in line with the default selection.
QOR_FormSetTaru3::QOR_FormSetTaru3(QWidget* parent) : QDialog(parent, Qt::WindowFlags())
{
    ui.setupUi(this);
    WheelFocusFilter::install(this);
    m_aFieldBox = fieldBoxes(ui);
    connectSignals();
    retranslate();
    m_strStructBits = defaultStructBits();
    setStructString(m_strStructBits);
}

QOR_FormSetTaru3::~QOR_FormSetTaru3() = default;

void QOR_FormSetTaru3::connectSignals()
{
    // These boxes are checked before any connection exists, so no size slot runs for them here,
    // and disabling them keeps the user from clearing them.
    for (QCheckBox* pBox : {ui.checkBox_NumPage, ui.checkBox_Code, ui.checkBox_Time})
    {
        pBox->setDisabled(true);
        pBox->setChecked(true);
    }

    // Every QCheckBox child, found recursively, is connected to the slot whose name slotSignature
    // derives from its object name, through the QMetaMethod overload of connect. A box without a
    // matching slot trips Q_ASSERT in debug builds and stays unconnected otherwise.
    const QMetaObject* pMeta = metaObject();
    const QMetaMethod stateChanged = QMetaMethod::fromSignal(&QCheckBox::stateChanged);
    const QList<QCheckBox*> boxes = findChildren<QCheckBox*>();
    for (QCheckBox* pBox : boxes)
    {
        const int nSlot = pMeta->indexOfSlot(slotSignature(pBox->objectName()).constData());
        Q_ASSERT(nSlot >= 0);
        if (nSlot >= 0)
            connect(pBox, stateChanged, this, pMeta->method(nSlot));
    }
    // QOverload picks the int form of the overloaded currentIndexChanged signal.
    connect(ui.comboBox_Tires, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &QOR_FormSetTaru3::slot_currentIndexChanged_Tires);
    connect(ui.comboBox_Passager, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &QOR_FormSetTaru3::slot_currentIndexChanged_Passager);
}

// Rebuilds m_strStructBits as one '0' or '1' for each of the kCountBits positions. A position with
// a box takes that box's checked state, so a box listed twice sets both positions alike. A null
// position in the tyre range asks tiresBitSet for bit p minus kTiresFirstBit of the current tyre
// choice, and the passenger range works the same way; any other null position gives '0'.
QString QOR_FormSetTaru3::buildStructString()
{
    m_strStructBits.clear();
    m_strStructBits.reserve(kCountBits);
    // Both indexes are read once before the loop, so every list bit comes from the same choice.
    const int nTires = ui.comboBox_Tires->currentIndex();
    const int nPassager = ui.comboBox_Passager->currentIndex();
    for (int p = 0; p < kCountBits; ++p)
    {
        bool bSet = false;
        if (m_aFieldBox[p] != nullptr)
            bSet = m_aFieldBox[p]->isChecked();
        else if (p >= kTiresFirstBit && p < kTiresFirstBit + kTiresBitCount)
            bSet = tiresBitSet(nTires, p - kTiresFirstBit);
        else if (p >= kPassagerFirstBit && p < kPassagerFirstBit + kPassagerBitCount)
            bSet = passagerBitSet(nPassager, p - kPassagerFirstBit);
        m_strStructBits.append(bSet ? QLatin1Char('1') : QLatin1Char('0'));
    }
    // Returns a copy of the cached string, which Qt's implicit sharing makes cheap.
    return m_strStructBits;
}

// Rebuilds on each call instead of returning the cached string, so the result follows the widgets
// even after the user changes them.
QString QOR_FormSetTaru3::getStructString()
{
    return buildStructString();
}

// Positions 0 to 2 are forced on whatever strBits says. A box whose state changes emits
// stateChanged, so its slot updates m_nSizeStruct; setChecked on a box already in that state emits
// nothing.
void QOR_FormSetTaru3::setStructString(QString strBits)
{
    // These three are disabled and already checked, so these calls change nothing while they stay
    // checked.
    ui.checkBox_NumPage->setChecked(true);
    ui.checkBox_Code->setChecked(true);
    ui.checkBox_Time->setChecked(true);
    // The loop starts at 3 because the fixed positions are handled above. Each list is set once,
    // at its first bit, by tiresItemOf or passagerItemOf reading the whole string rather than one
    // position at a time.
    for (int p = 3; p < kCountBits; ++p)
    {
        if (p == kTiresFirstBit)
        {
            // Two sensors have no item: the list keeps its choice.
            const int nTires = tiresItemOf(strBits);
            if (nTires >= 0)
                ui.comboBox_Tires->setCurrentIndex(nTires);
        }
        else if (p == kPassagerFirstBit)
        {
            // setCurrentIndex fires slot_currentIndexChanged_Passager only when the index actually
            // changes.
            ui.comboBox_Passager->setCurrentIndex(passagerItemOf(strBits));
        }
        else if (m_aFieldBox[p] != nullptr && p != 10) // position 10 shares the coordinate box with 9
        {
            m_aFieldBox[p]->setChecked(isBitSet(strBits, p));
        }
    }
}

// Rebuilds the string and clears m_StructBytes, so bytes past the packed length are zero, then has
// stringToBytes fill at most kStructBytes. The length is clamped before use, so memcpy copies no
// more than kStructBytes and pOut needs that much room. Either pointer may be null; for example, a
// null pOut returns only the length.
void QOR_FormSetTaru3::getStructBytes(char* pOut, unsigned int* pLen)
{
    const QString strBits = buildStructString();
    std::memset(m_StructBytes, 0, sizeof(m_StructBytes));
    int nLen = 0;
    stringToBytes(strBits, m_StructBytes, &nLen, kStructBytes);
    // Clamping also turns a negative length into 0 before the unsigned cast below.
    nLen = qBound(0, nLen, kStructBytes);
    if (pLen != nullptr)
        *pLen = unsigned(nLen);
    if (pOut != nullptr)
        std::memcpy(pOut, m_StructBytes, size_t(nLen));
}

// Sets every visible text from translation keys and refills both lists each time it runs.
void QOR_FormSetTaru3::retranslate()
{
    // Tab titles are set by position 0 to 9, so they follow the tab order in the form, not the tab
    // names in the section comments.
    QTabWidget* pTabs = ui.tabWidget;
    // One sensor caption is shared by the temperature boxes, the RS232 row label and all 16 RS485
    // row labels.
    const QString strSensor = tr("emul_077");

    // tab_Main
    pTabs->setTabText(0, tr("emul_053"));
    ui.groupBox_Main->setTitle(tr("emul_053"));
    ui.checkBox_NumPage->setText(tr("emul_054"));
    ui.checkBox_Code->setText(tr("emul_055"));
    ui.checkBox_Time->setText(tr("emul_056"));
    // Numbered variants append their number to a shared caption, so State boxes 1 and 2 differ
    // only in the trailing " 1" or " 2".
    ui.checkBox_State->setText(QStringLiteral("%1 1").arg(tr("emul_057")));
    ui.checkBox_State_2->setText(QStringLiteral("%1 2").arg(tr("emul_057")));
    ui.checkBox_Module->setText(QStringLiteral("%1 1").arg(tr("emul_058")));
    ui.checkBox_Module_2->setText(QStringLiteral("%1 2").arg(tr("emul_058")));
    ui.checkBox_Module_3->setText(QStringLiteral("%1 3").arg(tr("emul_058")));
    ui.checkBox_GSM->setText(tr("emul_060"));
    ui.checkBox_GSM_State->setText(tr("emul_059"));
    ui.groupBox_InOut->setTitle(tr("emul_106"));
    ui.checkBox_StateOut->setText(tr("emul_063"));
    ui.checkBox_StateOut_2->setText(tr("emul_064"));
    ui.checkBox_StateIn->setText(tr("emul_065"));
    ui.checkBox_StateIn_2->setText(tr("emul_066"));
    ui.checkBox_StateIn_3->setText(QStringLiteral("%1 (17-24)").arg(tr("emul_107")));
    ui.checkBox_Motochas->setText(tr("emul_061"));
    ui.checkBox_Motochas_2->setText(tr("emul_108"));
    ui.checkBox_Motochas_3->setText(tr("emul_109"));
    ui.groupBox_Power->setTitle(tr("emul_067"));
    ui.checkBox_Power->setText(tr("emul_068"));
    ui.checkBox_Reserv->setText(tr("emul_069"));
    ui.groupBox_Imp->setTitle(tr("emul_073"));
    // The eight boxes checkBox_StateIn_Imp1 to checkBox_StateIn_Imp8 get the caption followed by
    // an I-number, for example I5 on the fifth.
    setNumbered<QCheckBox>(this, "checkBox_StateIn_Imp%1", 8, tr("emul_074"), QStringLiteral("%1 I%2"));
    ui.groupBox_AIn->setTitle(tr("emul_078"));
    // The analog boxes keep the StateU_Ain_ names of the form, although slotSignature drops the
    // StateU_ part for their slots.
    setNumbered<QCheckBox>(this, "checkBox_StateU_Ain_%1", 8, tr("emul_079"), QStringLiteral("%1 A%2"));
    ui.groupBox_Temp->setTitle(tr("emul_076"));
    // With the default template "%1 %2", each text is the caption, a space and the number.
    setNumbered<QCheckBox>(this, "checkBox_Temp_%1", 8, strSensor);
    ui.groupBox_Frequency->setTitle(tr("emul_070"));
    setNumbered<QCheckBox>(this, "checkBox_Frequency%1", 8, tr("emul_071"));

    // tab_Navi
    pTabs->setTabText(1, tr("emul_081"));
    ui.groupBox_Navi->setTitle(tr("emul_081"));
    ui.checkBox_StateNGauge->setText(tr("emul_082"));
    ui.checkBox_LastTime->setText(tr("emul_083"));
    ui.checkBox_Coord->setText(tr("emul_084"));
    ui.checkBox_Altitude->setText(tr("emul_085"));
    ui.checkBox_Speed->setText(tr("emul_086"));
    ui.checkBox_Course->setText(tr("emul_087"));
    ui.checkBox_Run->setText(tr("emul_088"));
    ui.checkBox_Way->setText(tr("emul_089"));
    ui.checkBox_AllSeconds->setText(tr("emul_090"));
    ui.checkBox_SecondsLast->setText(tr("emul_091"));
    ui.groupBox_NaviMore->setTitle(tr("emul_110"));
    ui.checkBox_MNaviInfo->setText(tr("emul_111"));
    ui.checkBox_MNaviError->setText(tr("emul_112"));
    ui.checkBox_MNaviState->setText(tr("emul_113"));
    ui.checkBox_MNaviCoord->setText(tr("emul_114"));
    ui.checkBox_MNaviAlt->setText(tr("emul_115"));
    ui.checkBox_MNaviCourse->setText(tr("emul_116"));
    ui.checkBox_MNaviSpeed->setText(tr("emul_117"));
    ui.groupBox_LBS->setTitle(tr("emul_118"));
    ui.checkBox_LBS->setText(tr("emul_119"));

    // tab_RS: the boxes carry no text; the row labels and column titles explain them.
    pTabs->setTabText(2, QStringLiteral("%1/%2").arg(tr("emul_120"), tr("emul_121")));
    ui.groupBox_RS232->setTitle(tr("emul_120"));
    ui.label_RS232->setText(QStringLiteral("%1").arg(strSensor));
    ui.label_RS232_Title_Level->setText(tr("emul_122"));
    ui.groupBox_RS485->setTitle(tr("emul_121"));
    ui.label_RS232_Title_Level_2->setText(tr("emul_123"));
    ui.label_RS485_Title_Frequency->setText(tr("emul_124"));
    // label_RS485_1 to label_RS485_16 are found by name and get caption and number, while the
    // boxes in those rows stay without text.
    setNumbered<QLabel>(this, "label_RS485_%1", 16, strSensor);

    // tab_CAN
    pTabs->setTabText(3, tr("emul_092"));
    ui.groupBox_Can->setTitle(tr("emul_092"));
    ui.checkBox_CAN_FuelLevel->setText(tr("emul_093"));
    ui.checkBox_CAN_FuelConsumption->setText(tr("emul_094"));
    ui.checkBox_CAN_FullRun->setText(tr("emul_095"));
    // Five axle-load boxes, matching the five AxleLoad slots.
    setNumbered<QCheckBox>(this, "checkBox_CAN_AxleLoad_%1", 5, tr("emul_097"));
    ui.checkBox_CAN_DisLevel->setText(tr("emul_098"));
    ui.checkBox_CAN_Speed->setText(tr("emul_096"));
    ui.checkBox_CAN_Temp->setText(tr("emul_099"));
    ui.checkBox_CAN_EngineTurns->setText(tr("emul_100"));
    ui.checkBox_CAN_PedalAccel->setText(tr("emul_101"));
    ui.checkBox_CAN_PedalStop->setText(tr("emul_102"));
    ui.checkBox_CAN_EngineLoad->setText(tr("emul_103"));
    ui.checkBox_CAN_EngineTime->setText(tr("emul_104"));
    ui.checkBox_CAN_TimeTO->setText(tr("emul_105"));
    ui.groupBox_3->setTitle(QStringLiteral("%1. %2").arg(tr("emul_092"), tr("emul_125")));
    ui.checkBox_CAN_State_1->setText(tr("emul_126"));
    ui.checkBox_CAN_State_2->setText(tr("emul_127"));
    ui.checkBox_CAN_State_3->setText(tr("emul_128"));
    ui.checkBox_CAN_State_4->setText(tr("emul_129"));

    // tab_Taho
    pTabs->setTabText(4, tr("emul_130"));
    ui.groupBox_Taho->setTitle(tr("emul_131"));
    ui.checkBox_TahoState->setText(tr("emul_132"));
    ui.checkBox_TahoMode->setText(tr("emul_133"));
    ui.checkBox_TahoFlags->setText(tr("emul_134"));
    // Tacho speed and time reuse the speed and last-time captions of the navigation tab.
    ui.checkBox_TahoSpeed->setText(tr("emul_086"));
    ui.checkBox_TahoOdometer->setText(tr("emul_135"));
    ui.checkBox_TahoTime->setText(tr("emul_083"));

    // tab_Tires holds the accelerometer; the tyre list is on tab_More.
    pTabs->setTabText(5, tr("emul_136"));
    ui.groupBox_Accel->setTitle(tr("emul_136"));
    ui.checkBox_AccelLinear->setText(tr("emul_137"));
    ui.checkBox_Accel_1->setText(tr("emul_138"));
    ui.checkBox_Accel_2->setText(tr("emul_139"));
    ui.checkBox_Accel_3->setText(tr("emul_140"));
    ui.groupBox_EcoDrive->setTitle(tr("emul_141"));
    ui.checkBox_AccelDelta->setText(tr("emul_142"));
    ui.checkBox_AccelAngular->setText(tr("emul_143"));
    ui.checkBox_Accel_Drive_2->setText(tr("emul_144"));
    ui.checkBox_Accel_Drive_3->setText(tr("emul_145"));
    ui.checkBox_AccelModule->setText(tr("emul_146"));
    ui.checkBox_Accel_Drive_4->setText(tr("emul_147"));
    ui.checkBox_Accel_Drive_5->setText(tr("emul_148"));

    // tab_Refr
    pTabs->setTabText(6, tr("emul_149"));
    ui.groupBox_Refr->setTitle(tr("emul_150"));
    ui.checkBox_Refr_1->setText(tr("emul_151"));
    ui.checkBox_Refr_2->setText(QStringLiteral("%1 1").arg(tr("emul_152")));
    ui.checkBox_Refr_3->setText(QStringLiteral("%1 2").arg(tr("emul_152")));
    ui.checkBox_Refr_4->setText(QStringLiteral("%1 3").arg(tr("emul_152")));
    ui.checkBox_Refr_5->setText(QStringLiteral("%1 1").arg(tr("emul_153")));
    ui.checkBox_Refr_6->setText(QStringLiteral("%1 2").arg(tr("emul_153")));
    ui.checkBox_Refr_7->setText(QStringLiteral("%1 3").arg(tr("emul_153")));
    ui.checkBox_Refr_8->setText(tr("emul_154"));
    ui.checkBox_Refr_9->setText(tr("emul_155"));
    ui.checkBox_Refr_10->setText(tr("emul_156"));
    ui.checkBox_Refr_11->setText(tr("emul_157"));
    ui.checkBox_Refr_12->setText(tr("emul_158"));
    ui.checkBox_Refr_13->setText(tr("emul_159"));
    ui.checkBox_Refr_14->setText(tr("emul_160"));
    ui.checkBox_Refr_15->setText(tr("emul_161"));
    ui.checkBox_Refr_16->setText(tr("emul_162"));
    ui.checkBox_Refr_17->setText(tr("emul_163"));
    ui.checkBox_Refr_18->setText(tr("emul_164"));

    // tab_FFS
    pTabs->setTabText(7, tr("emul_165"));
    ui.groupBox_FFS->setTitle(tr("emul_166"));
    ui.checkBox_FFS_1->setText(tr("emul_167"));
    ui.checkBox_FFS_2->setText(tr("emul_168"));
    ui.checkBox_FFS_3->setText(tr("emul_169"));
    ui.checkBox_FFS_4->setText(tr("emul_170"));
    ui.checkBox_FFS_5->setText(tr("emul_171"));
    ui.checkBox_FFS_6->setText(tr("emul_172"));
    ui.checkBox_FFS_7->setText(tr("emul_173"));
    ui.checkBox_FFS_8->setText(tr("emul_174"));
    ui.checkBox_FFS_9->setText(tr("emul_175"));
    ui.checkBox_FFS_10->setText(tr("emul_176"));
    ui.checkBox_FFS_11->setText(tr("emul_177"));

    // tab_More
    pTabs->setTabText(8, tr("emul_178"));
    ui.groupBox_Passager->setTitle(tr("emul_179"));
    // refillList repopulates each list from item sets built for this class, so item texts follow
    // the current translation. This runs after the list slots are connected.
    refillList(ui.comboBox_Passager, passagerItems<QOR_FormSetTaru3>());
    ui.groupBox_Tires->setTitle(tr("emul_186"));
    refillList(ui.comboBox_Tires, tiresItems<QOR_FormSetTaru3>());
    ui.groupBox_VAccelAxels->setTitle(tr("emul_187"));
    ui.checkBox_VAccelAxels->setText(tr("emul_188"));
    ui.groupBox_Camera->setTitle(tr("emul_189"));
    ui.checkBox_CameraState->setText(tr("emul_190"));
    ui.groupBox_Disp->setTitle(tr("emul_191"));
    ui.checkBox_DispCur->setText(tr("emul_192"));
    ui.checkBox_DispLastIndex->setText(tr("emul_193"));
    ui.groupBox_Ainf->setTitle(tr("emul_194"));
    ui.checkBox_AinfState->setText(tr("emul_195"));
    ui.checkBox_AinfGeozoneID->setText(tr("emul_196"));
    ui.checkBox_AinfStopID->setText(tr("emul_197"));
    ui.checkBox_AinfRouteID->setText(tr("emul_198"));
    ui.checkBox_GeoZone->setText(tr("emul_199"));
    ui.groupBox->setTitle(tr("emul_200"));
    // Each nCount must equal the number of matching widgets in the form: 4 here and below, then
    // 16, 15, 15 and 3 for the user groups.
    setNumbered<QCheckBox>(this, "checkBox_MTemp_%1", 4, tr("emul_201"));
    ui.groupBox_2->setTitle(tr("emul_202"));
    setNumbered<QCheckBox>(this, "checkBox_MHumidity_%1", 4, tr("emul_203"));

    // tab_User
    pTabs->setTabText(9, tr("emul_204"));
    ui.groupBox_User_1Byte->setTitle(tr("emul_205"));
    // The 16 one-byte, 15 two-byte, 15 four-byte and 3 eight-byte boxes match the User slot counts
    // at the end of the file.
    setNumbered<QCheckBox>(this, "checkBox_User_1Byte_%1", 16, tr("emul_206"));
    ui.groupBox_User_2Byte->setTitle(tr("emul_207"));
    setNumbered<QCheckBox>(this, "checkBox_User_2Byte_%1", 15, tr("emul_208"));
    ui.groupBox_User_4Byte->setTitle(tr("emul_209"));
    setNumbered<QCheckBox>(this, "checkBox_User_4Byte_%1", 15, tr("emul_210"));
    ui.groupBox_User_8Byte->setTitle(tr("emul_211"));
    setNumbered<QCheckBox>(this, "checkBox_User_8Byte_%1", 3, tr("emul_212"));
}

// Keys for which leaveEscapeToHost returns true skip QDialog::keyPressEvent, whose default rejects
// the dialog on Escape; all other keys get the default handling.
void QOR_FormSetTaru3::keyPressEvent(QKeyEvent* pEvent)
{
    if (!leaveEscapeToHost(this, pEvent))
        QDialog::keyPressEvent(pEvent);
}

// Common body of every box slot: passes the running size, the box's new state and the field's byte
// count to changeBoxBytes.
void QOR_FormSetTaru3::changeSize(int nState, int nBytes)
{
    changeBoxBytes(m_nSizeStruct, nState, nBytes);
}

// The tyre choice's bytes live in m_nTiresBytes apart from the box bytes. tiresBytes works out the
// figure for the new index from it, and changeListBytes receives the size, that share and the new
// figure.
void QOR_FormSetTaru3::slot_currentIndexChanged_Tires(int nIndex)
{
    changeListBytes(m_nSizeStruct, m_nTiresBytes, tiresBytes(nIndex, m_nTiresBytes));
}

// Same path as the tyre slot, using the passenger share.
void QOR_FormSetTaru3::slot_currentIndexChanged_Passager(int nIndex)
{
    changeListBytes(m_nSizeStruct, m_nPassagerBytes, passagerBytes(nIndex, m_nPassagerBytes));
}

// One slot per box; each adds or removes the bytes its fields take in the record.
#define SIZE_SLOT(NAME, BYTES)                                                                               \
    void QOR_FormSetTaru3::slot_stateChanged_##NAME(int nState)                                              \
    {                                                                                                        \
        changeSize(nState, BYTES);                                                                           \
    }

// Byte counts per field: for example, Coord adds 8 although it covers positions 9 and 10, LBS adds
// 37, and NumPage, Code and Time together add 4 + 2 + 4 = 10. Each NAME must equal the part
// slotSignature derives from a box name, such as Ain_1 for checkBox_StateU_Ain_1, or
// connectSignals finds no slot. Each expansion defines a member that must also be declared as a
// slot in the class.
SIZE_SLOT(NumPage, 4)
SIZE_SLOT(Code, 2)
SIZE_SLOT(Time, 4)
SIZE_SLOT(State, 1)
SIZE_SLOT(Module, 1)
SIZE_SLOT(Module_2, 1)
SIZE_SLOT(GSM, 1)
SIZE_SLOT(StateNGauge, 1)
SIZE_SLOT(LastTime, 4)
SIZE_SLOT(Coord, 8)
SIZE_SLOT(Altitude, 4)
SIZE_SLOT(Speed, 4)
SIZE_SLOT(Course, 2)
SIZE_SLOT(Run, 4)
SIZE_SLOT(Way, 4)
SIZE_SLOT(AllSeconds, 2)
SIZE_SLOT(SecondsLast, 2)
SIZE_SLOT(Power, 2)
SIZE_SLOT(Reserv, 2)
SIZE_SLOT(Ain_1, 2)
SIZE_SLOT(Ain_2, 2)
SIZE_SLOT(Ain_3, 2)
SIZE_SLOT(Ain_4, 2)
SIZE_SLOT(Ain_5, 2)
SIZE_SLOT(Ain_6, 2)
SIZE_SLOT(Ain_7, 2)
SIZE_SLOT(Ain_8, 2)
SIZE_SLOT(StateIn, 1)
SIZE_SLOT(StateIn_2, 1)
SIZE_SLOT(StateOut, 1)
SIZE_SLOT(StateOut_2, 1)
SIZE_SLOT(Imp1, 4)
SIZE_SLOT(Imp2, 4)
SIZE_SLOT(Frequency1, 2)
SIZE_SLOT(Frequency2, 2)
SIZE_SLOT(Motochas, 4)
SIZE_SLOT(RS485_Level_1, 3)
SIZE_SLOT(RS485_Level_2, 3)
SIZE_SLOT(RS485_Level_3, 3)
SIZE_SLOT(RS485_Level_4, 3)
SIZE_SLOT(RS485_Level_5, 3)
SIZE_SLOT(RS485_Level_6, 3)
SIZE_SLOT(RS232_Level, 2)
SIZE_SLOT(Temp_1, 1)
SIZE_SLOT(Temp_2, 1)
SIZE_SLOT(Temp_3, 1)
SIZE_SLOT(Temp_4, 1)
SIZE_SLOT(Temp_5, 1)
SIZE_SLOT(Temp_6, 1)
SIZE_SLOT(Temp_7, 1)
SIZE_SLOT(Temp_8, 1)
SIZE_SLOT(CAN_FuelLevel, 2)
SIZE_SLOT(CAN_FuelConsumption, 4)
SIZE_SLOT(CAN_EngineTurns, 2)
SIZE_SLOT(CAN_Temp, 1)
SIZE_SLOT(CAN_FullRun, 4)
SIZE_SLOT(CAN_AxleLoad_1, 2)
SIZE_SLOT(CAN_AxleLoad_2, 2)
SIZE_SLOT(CAN_AxleLoad_3, 2)
SIZE_SLOT(CAN_AxleLoad_4, 2)
SIZE_SLOT(CAN_AxleLoad_5, 2)
SIZE_SLOT(CAN_PedalAccel, 1)
SIZE_SLOT(CAN_PedalStop, 1)
SIZE_SLOT(CAN_EngineLoad, 1)
SIZE_SLOT(CAN_DisLevel, 2)
SIZE_SLOT(CAN_EngineTime, 4)
SIZE_SLOT(CAN_TimeTO, 2)
SIZE_SLOT(CAN_Speed, 1)
SIZE_SLOT(MNaviInfo, 8)
SIZE_SLOT(MNaviError, 2)
SIZE_SLOT(MNaviState, 1)
SIZE_SLOT(MNaviCoord, 16)
SIZE_SLOT(MNaviAlt, 4)
SIZE_SLOT(MNaviCourse, 2)
SIZE_SLOT(MNaviSpeed, 4)
SIZE_SLOT(LBS, 37)
SIZE_SLOT(RS485_Level_7, 3)
SIZE_SLOT(RS485_Level_8, 3)
SIZE_SLOT(RS485_Level_9, 3)
SIZE_SLOT(RS485_Level_10, 3)
SIZE_SLOT(RS485_Level_11, 3)
SIZE_SLOT(RS485_Level_12, 3)
SIZE_SLOT(RS485_Level_13, 3)
SIZE_SLOT(RS485_Level_14, 3)
SIZE_SLOT(RS485_Level_15, 3)
SIZE_SLOT(RS485_Level_16, 3)
SIZE_SLOT(TahoState, 1)
SIZE_SLOT(TahoMode, 1)
SIZE_SLOT(TahoFlags, 2)
SIZE_SLOT(TahoSpeed, 1)
SIZE_SLOT(TahoOdometer, 4)
SIZE_SLOT(TahoTime, 4)
SIZE_SLOT(DispCur, 1)
SIZE_SLOT(DispLastIndex, 4)
SIZE_SLOT(AccelDelta, 2)
SIZE_SLOT(AccelLinear, 6)
SIZE_SLOT(AccelModule, 2)
SIZE_SLOT(AccelAngular, 6)
SIZE_SLOT(AinfState, 1)
SIZE_SLOT(AinfGeozoneID, 2)
SIZE_SLOT(AinfStopID, 2)
SIZE_SLOT(AinfRouteID, 2)
SIZE_SLOT(CameraState, 1)
SIZE_SLOT(State_2, 1)
SIZE_SLOT(Module_3, 1)
SIZE_SLOT(GSM_State, 1)
SIZE_SLOT(StateIn_3, 1)
SIZE_SLOT(StateIn_Imp3, 4)
SIZE_SLOT(StateIn_Imp4, 4)
SIZE_SLOT(StateIn_Imp5, 4)
SIZE_SLOT(StateIn_Imp6, 4)
SIZE_SLOT(StateIn_Imp7, 4)
SIZE_SLOT(StateIn_Imp8, 4)
SIZE_SLOT(Frequency3, 2)
SIZE_SLOT(Frequency4, 2)
SIZE_SLOT(Frequency5, 2)
SIZE_SLOT(Frequency6, 2)
SIZE_SLOT(Frequency7, 2)
SIZE_SLOT(Frequency8, 2)
SIZE_SLOT(Accel_1, 1)
SIZE_SLOT(Accel_2, 1)
SIZE_SLOT(Accel_3, 2)
SIZE_SLOT(VAccelAxels, 3)
SIZE_SLOT(Accel_Drive_2, 2)
SIZE_SLOT(Accel_Drive_3, 1)
SIZE_SLOT(Accel_Drive_4, 1)
SIZE_SLOT(Accel_Drive_5, 3)
SIZE_SLOT(RS485_Frequency_1, 2)
SIZE_SLOT(RS485_Frequency_2, 2)
SIZE_SLOT(RS485_Frequency_3, 2)
SIZE_SLOT(RS485_Frequency_4, 2)
SIZE_SLOT(RS485_Frequency_5, 2)
SIZE_SLOT(RS485_Frequency_6, 2)
SIZE_SLOT(RS485_Frequency_7, 2)
SIZE_SLOT(RS485_Frequency_8, 2)
SIZE_SLOT(RS485_Frequency_9, 2)
SIZE_SLOT(RS485_Frequency_10, 2)
SIZE_SLOT(RS485_Frequency_11, 2)
SIZE_SLOT(RS485_Frequency_12, 2)
SIZE_SLOT(RS485_Frequency_13, 2)
SIZE_SLOT(RS485_Frequency_14, 2)
SIZE_SLOT(RS485_Frequency_15, 2)
SIZE_SLOT(RS485_Frequency_16, 2)
SIZE_SLOT(MTemp_1, 2)
SIZE_SLOT(MTemp_2, 2)
SIZE_SLOT(MTemp_3, 2)
SIZE_SLOT(MTemp_4, 2)
SIZE_SLOT(MHumidity_1, 1)
SIZE_SLOT(MHumidity_2, 1)
SIZE_SLOT(MHumidity_3, 1)
SIZE_SLOT(MHumidity_4, 1)
SIZE_SLOT(FFS_1, 2)
SIZE_SLOT(FFS_2, 4)
SIZE_SLOT(FFS_3, 4)
SIZE_SLOT(FFS_4, 4)
SIZE_SLOT(FFS_5, 2)
SIZE_SLOT(FFS_6, 4)
SIZE_SLOT(FFS_7, 2)
SIZE_SLOT(FFS_8, 2)
SIZE_SLOT(FFS_9, 4)
SIZE_SLOT(FFS_10, 2)
SIZE_SLOT(FFS_11, 2)
SIZE_SLOT(Refr_1, 2)
SIZE_SLOT(Refr_2, 2)
SIZE_SLOT(Refr_3, 2)
SIZE_SLOT(Refr_4, 2)
SIZE_SLOT(Refr_5, 2)
SIZE_SLOT(Refr_6, 2)
SIZE_SLOT(Refr_7, 2)
SIZE_SLOT(Refr_8, 2)
SIZE_SLOT(Refr_9, 2)
SIZE_SLOT(Refr_10, 2)
SIZE_SLOT(Refr_11, 2)
SIZE_SLOT(Refr_12, 4)
SIZE_SLOT(Refr_13, 4)
SIZE_SLOT(Refr_14, 4)
SIZE_SLOT(Refr_15, 4)
SIZE_SLOT(Refr_16, 6)
SIZE_SLOT(Refr_17, 3)
SIZE_SLOT(Refr_18, 1)
SIZE_SLOT(GeoZone, 2)
SIZE_SLOT(CAN_State_1, 2)
SIZE_SLOT(CAN_State_2, 1)
SIZE_SLOT(CAN_State_3, 4)
SIZE_SLOT(CAN_State_4, 5)
SIZE_SLOT(Motochas_2, 4)
SIZE_SLOT(Motochas_3, 4)
SIZE_SLOT(User_1Byte_1, 1)
SIZE_SLOT(User_1Byte_2, 1)
SIZE_SLOT(User_1Byte_3, 1)
SIZE_SLOT(User_1Byte_4, 1)
SIZE_SLOT(User_1Byte_5, 1)
SIZE_SLOT(User_1Byte_6, 1)
SIZE_SLOT(User_1Byte_7, 1)
SIZE_SLOT(User_1Byte_8, 1)
SIZE_SLOT(User_1Byte_9, 1)
SIZE_SLOT(User_1Byte_10, 1)
SIZE_SLOT(User_1Byte_11, 1)
SIZE_SLOT(User_1Byte_12, 1)
SIZE_SLOT(User_1Byte_13, 1)
SIZE_SLOT(User_1Byte_14, 1)
SIZE_SLOT(User_1Byte_15, 1)
SIZE_SLOT(User_1Byte_16, 1)
SIZE_SLOT(User_2Byte_1, 2)
SIZE_SLOT(User_2Byte_2, 2)
SIZE_SLOT(User_2Byte_3, 2)
SIZE_SLOT(User_2Byte_4, 2)
SIZE_SLOT(User_2Byte_5, 2)
SIZE_SLOT(User_2Byte_6, 2)
SIZE_SLOT(User_2Byte_7, 2)
SIZE_SLOT(User_2Byte_8, 2)
SIZE_SLOT(User_2Byte_9, 2)
SIZE_SLOT(User_2Byte_10, 2)
SIZE_SLOT(User_2Byte_11, 2)
SIZE_SLOT(User_2Byte_12, 2)
SIZE_SLOT(User_2Byte_13, 2)
SIZE_SLOT(User_2Byte_14, 2)
SIZE_SLOT(User_2Byte_15, 2)
SIZE_SLOT(User_4Byte_1, 4)
SIZE_SLOT(User_4Byte_2, 4)
SIZE_SLOT(User_4Byte_3, 4)
SIZE_SLOT(User_4Byte_4, 4)
SIZE_SLOT(User_4Byte_5, 4)
SIZE_SLOT(User_4Byte_6, 4)
SIZE_SLOT(User_4Byte_7, 4)
SIZE_SLOT(User_4Byte_8, 4)
SIZE_SLOT(User_4Byte_9, 4)
SIZE_SLOT(User_4Byte_10, 4)
SIZE_SLOT(User_4Byte_11, 4)
SIZE_SLOT(User_4Byte_12, 4)
SIZE_SLOT(User_4Byte_13, 4)
SIZE_SLOT(User_4Byte_14, 4)
SIZE_SLOT(User_4Byte_15, 4)
SIZE_SLOT(User_8Byte_1, 8)
SIZE_SLOT(User_8Byte_2, 8)
SIZE_SLOT(User_8Byte_3, 8)
