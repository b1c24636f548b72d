/*
 * Declares a Qt dialog page that records which optional fields make up a TARU 3 record and how
 * large such a record is. The selection is kept three ways: as text in m_strStructBits, as a byte
 * mask in m_StructBytes, and as a running byte total in m_nSizeStruct, which starts at the fixed
 * header size. Each field's check box has its own slot taking the box state, and two combo boxes
 * report an index instead. Callers read the result through getStructString, getStructBytes and
 * getSizeStruct, and pass a saved selection back in as text through setStructString. m_aFieldBox
 * links mask positions to their boxes so the mask and the form can be matched to each other.
 */
#pragma once

#include <QDialog>
#include <QString>

#include <array>

#include "tmisizes.h"
#include "ui_qor_formsettaru3.h"

// Forward declarations are enough because this header only stores or passes pointers to these
// types; an std::array of QCheckBox pointers compiles while QCheckBox is still incomplete, so the
// full widget headers are needed only where the members are defined.
class QCheckBox;
class QKeyEvent;

using QOR_Designer_FormSetTaru3Class = Ui::QOR_Designer_FormSetTaru3Class;

// TARU 3 page of the structure dialog: which of the 255 record fields every record carries.
class QOR_FormSetTaru3 : public QDialog
{
    Q_OBJECT

public:
    // Both sizes come from tmisizes.h. kCountBits fixes the length of m_aFieldBox and kStructBytes
    // the length of m_StructBytes, so each must be a constant expression, and kStructBytes must be
    // positive for the array declaration to be valid C++.
    static constexpr int kCountBits = kCountBitsTaru3;
    static constexpr int kStructBytes = kMaskBytesTaru3;
    // This is also the starting value of m_nSizeStruct, so a freshly built dialog reports 10 from
    // getSizeStruct before any box is touched.
    static constexpr int kBaseSize = 10; // record number, event code and event time, always sent

    // With the default null parent the dialog is a top-level window. Given a parent, Qt's object
    // tree deletes it together with that parent.
    explicit QOR_FormSetTaru3(QWidget* parent = nullptr);
    ~QOR_FormSetTaru3() override;

    // Both arguments are raw pointers owned by the caller, and the signature passes no capacity
    // for pOut. The caller must therefore supply a buffer large enough for the mask, which the
    // class itself holds as kStructBytes bytes.
    void getStructBytes(char* pOut, unsigned int* pLen);
    QString getStructString();
    // The string arrives by value, so nothing done here can alter the caller's QString.
    void setStructString(QString strBits);
    // The int constant is narrowed to quint8, which keeps only the low 8 bits. kCountBitsTaru3
    // must therefore stay within 0..255: a value of 256 would come back as 0. The same narrowing
    // applies to the version returned just below.
    quint8 getCountBits() const { return kCountBits; }
    quint8 getVersionStruct() const { return kVersionTaru3; }
    // A fixed ceiling that follows neither kStructBytes nor the boxes ticked. getSizeStruct, in
    // contrast, returns whatever m_nSizeStruct currently holds.
    int getMaxSizeStruct() const { return 478; }
    int getSizeStruct() const { return m_nSizeStruct; }
    void retranslate();

public slots:
    // There is one slot per field check box. nState matches the parameter of
    // QCheckBox::stateChanged, a Qt::CheckState value in which 0 means unchecked and 2 means
    // checked, so code testing for 1 or for nonzero would also treat a partial state as ticked.
    void slot_stateChanged_NumPage(int nState);
    void slot_stateChanged_Code(int nState);
    void slot_stateChanged_Time(int nState);
    void slot_stateChanged_State(int nState);
    void slot_stateChanged_Module(int nState);
    void slot_stateChanged_Module_2(int nState);
    void slot_stateChanged_GSM(int nState);
    void slot_stateChanged_StateNGauge(int nState);
    void slot_stateChanged_LastTime(int nState);
    void slot_stateChanged_Coord(int nState);
    void slot_stateChanged_Altitude(int nState);
    void slot_stateChanged_Speed(int nState);
    void slot_stateChanged_Course(int nState);
    void slot_stateChanged_Run(int nState);
    void slot_stateChanged_Way(int nState);
    void slot_stateChanged_AllSeconds(int nState);
    void slot_stateChanged_SecondsLast(int nState);
    void slot_stateChanged_Power(int nState);
    void slot_stateChanged_Reserv(int nState);
    void slot_stateChanged_Ain_1(int nState);
    void slot_stateChanged_Ain_2(int nState);
    void slot_stateChanged_Ain_3(int nState);
    void slot_stateChanged_Ain_4(int nState);
    void slot_stateChanged_Ain_5(int nState);
    void slot_stateChanged_Ain_6(int nState);
    void slot_stateChanged_Ain_7(int nState);
    void slot_stateChanged_Ain_8(int nState);
    void slot_stateChanged_StateIn(int nState);
    void slot_stateChanged_StateIn_2(int nState);
    void slot_stateChanged_StateOut(int nState);
    void slot_stateChanged_StateOut_2(int nState);
    void slot_stateChanged_Imp1(int nState);
    void slot_stateChanged_Imp2(int nState);
    void slot_stateChanged_Frequency1(int nState);
    void slot_stateChanged_Frequency2(int nState);
    void slot_stateChanged_Motochas(int nState);
    void slot_stateChanged_RS485_Level_1(int nState);
    void slot_stateChanged_RS485_Level_2(int nState);
    void slot_stateChanged_RS485_Level_3(int nState);
    void slot_stateChanged_RS485_Level_4(int nState);
    void slot_stateChanged_RS485_Level_5(int nState);
    void slot_stateChanged_RS485_Level_6(int nState);
    void slot_stateChanged_RS232_Level(int nState);
    void slot_stateChanged_Temp_1(int nState);
    void slot_stateChanged_Temp_2(int nState);
    void slot_stateChanged_Temp_3(int nState);
    void slot_stateChanged_Temp_4(int nState);
    void slot_stateChanged_Temp_5(int nState);
    void slot_stateChanged_Temp_6(int nState);
    void slot_stateChanged_Temp_7(int nState);
    void slot_stateChanged_Temp_8(int nState);
    void slot_stateChanged_CAN_FuelLevel(int nState);
    void slot_stateChanged_CAN_FuelConsumption(int nState);
    void slot_stateChanged_CAN_EngineTurns(int nState);
    void slot_stateChanged_CAN_Temp(int nState);
    void slot_stateChanged_CAN_FullRun(int nState);
    void slot_stateChanged_CAN_AxleLoad_1(int nState);
    void slot_stateChanged_CAN_AxleLoad_2(int nState);
    void slot_stateChanged_CAN_AxleLoad_3(int nState);
    void slot_stateChanged_CAN_AxleLoad_4(int nState);
    void slot_stateChanged_CAN_AxleLoad_5(int nState);
    void slot_stateChanged_CAN_PedalAccel(int nState);
    void slot_stateChanged_CAN_PedalStop(int nState);
    void slot_stateChanged_CAN_EngineLoad(int nState);
    void slot_stateChanged_CAN_DisLevel(int nState);
    void slot_stateChanged_CAN_EngineTime(int nState);
    void slot_stateChanged_CAN_TimeTO(int nState);
    void slot_stateChanged_CAN_Speed(int nState);
    void slot_stateChanged_MNaviInfo(int nState);
    void slot_stateChanged_MNaviError(int nState);
    void slot_stateChanged_MNaviState(int nState);
    void slot_stateChanged_MNaviCoord(int nState);
    void slot_stateChanged_MNaviAlt(int nState);
    void slot_stateChanged_MNaviCourse(int nState);
    void slot_stateChanged_MNaviSpeed(int nState);
    void slot_stateChanged_LBS(int nState);
    void slot_stateChanged_RS485_Level_7(int nState);
    void slot_stateChanged_RS485_Level_8(int nState);
    void slot_stateChanged_RS485_Level_9(int nState);
    void slot_stateChanged_RS485_Level_10(int nState);
    void slot_stateChanged_RS485_Level_11(int nState);
    void slot_stateChanged_RS485_Level_12(int nState);
    void slot_stateChanged_RS485_Level_13(int nState);
    void slot_stateChanged_RS485_Level_14(int nState);
    void slot_stateChanged_RS485_Level_15(int nState);
    void slot_stateChanged_RS485_Level_16(int nState);
    void slot_stateChanged_TahoState(int nState);
    void slot_stateChanged_TahoMode(int nState);
    void slot_stateChanged_TahoFlags(int nState);
    void slot_stateChanged_TahoSpeed(int nState);
    void slot_stateChanged_TahoOdometer(int nState);
    void slot_stateChanged_TahoTime(int nState);
    void slot_stateChanged_DispCur(int nState);
    void slot_stateChanged_DispLastIndex(int nState);
    void slot_stateChanged_AccelDelta(int nState);
    void slot_stateChanged_AccelLinear(int nState);
    void slot_stateChanged_AccelModule(int nState);
    void slot_stateChanged_AccelAngular(int nState);
    void slot_stateChanged_AinfState(int nState);
    void slot_stateChanged_AinfGeozoneID(int nState);
    void slot_stateChanged_AinfStopID(int nState);
    void slot_stateChanged_AinfRouteID(int nState);
    void slot_stateChanged_CameraState(int nState);
    void slot_stateChanged_State_2(int nState);
    void slot_stateChanged_Module_3(int nState);
    void slot_stateChanged_GSM_State(int nState);
    void slot_stateChanged_StateIn_3(int nState);
    void slot_stateChanged_StateIn_Imp3(int nState);
    void slot_stateChanged_StateIn_Imp4(int nState);
    void slot_stateChanged_StateIn_Imp5(int nState);
    void slot_stateChanged_StateIn_Imp6(int nState);
    void slot_stateChanged_StateIn_Imp7(int nState);
    void slot_stateChanged_StateIn_Imp8(int nState);
    void slot_stateChanged_Frequency3(int nState);
    void slot_stateChanged_Frequency4(int nState);
    void slot_stateChanged_Frequency5(int nState);
    void slot_stateChanged_Frequency6(int nState);
    void slot_stateChanged_Frequency7(int nState);
    void slot_stateChanged_Frequency8(int nState);
    void slot_stateChanged_Accel_1(int nState);
    void slot_stateChanged_Accel_2(int nState);
    void slot_stateChanged_Accel_3(int nState);
    void slot_stateChanged_VAccelAxels(int nState);
    void slot_stateChanged_Accel_Drive_2(int nState);
    void slot_stateChanged_Accel_Drive_3(int nState);
    void slot_stateChanged_Accel_Drive_4(int nState);
    void slot_stateChanged_Accel_Drive_5(int nState);
    void slot_stateChanged_RS485_Frequency_1(int nState);
    void slot_stateChanged_RS485_Frequency_2(int nState);
    void slot_stateChanged_RS485_Frequency_3(int nState);
    void slot_stateChanged_RS485_Frequency_4(int nState);
    void slot_stateChanged_RS485_Frequency_5(int nState);
    void slot_stateChanged_RS485_Frequency_6(int nState);
    void slot_stateChanged_RS485_Frequency_7(int nState);
    void slot_stateChanged_RS485_Frequency_8(int nState);
    void slot_stateChanged_RS485_Frequency_9(int nState);
    void slot_stateChanged_RS485_Frequency_10(int nState);
    void slot_stateChanged_RS485_Frequency_11(int nState);
    void slot_stateChanged_RS485_Frequency_12(int nState);
    void slot_stateChanged_RS485_Frequency_13(int nState);
    void slot_stateChanged_RS485_Frequency_14(int nState);
    void slot_stateChanged_RS485_Frequency_15(int nState);
    void slot_stateChanged_RS485_Frequency_16(int nState);
    void slot_stateChanged_MTemp_1(int nState);
    void slot_stateChanged_MTemp_2(int nState);
    void slot_stateChanged_MTemp_3(int nState);
    void slot_stateChanged_MTemp_4(int nState);
    void slot_stateChanged_MHumidity_1(int nState);
    void slot_stateChanged_MHumidity_2(int nState);
    void slot_stateChanged_MHumidity_3(int nState);
    void slot_stateChanged_MHumidity_4(int nState);
    void slot_stateChanged_FFS_1(int nState);
    void slot_stateChanged_FFS_2(int nState);
    void slot_stateChanged_FFS_3(int nState);
    void slot_stateChanged_FFS_4(int nState);
    void slot_stateChanged_FFS_5(int nState);
    void slot_stateChanged_FFS_6(int nState);
    void slot_stateChanged_FFS_7(int nState);
    void slot_stateChanged_FFS_8(int nState);
    void slot_stateChanged_FFS_9(int nState);
    void slot_stateChanged_FFS_10(int nState);
    void slot_stateChanged_FFS_11(int nState);
    void slot_stateChanged_Refr_1(int nState);
    void slot_stateChanged_Refr_2(int nState);
    void slot_stateChanged_Refr_3(int nState);
    void slot_stateChanged_Refr_4(int nState);
    void slot_stateChanged_Refr_5(int nState);
    void slot_stateChanged_Refr_6(int nState);
    void slot_stateChanged_Refr_7(int nState);
    void slot_stateChanged_Refr_8(int nState);
    void slot_stateChanged_Refr_9(int nState);
    void slot_stateChanged_Refr_10(int nState);
    void slot_stateChanged_Refr_11(int nState);
    void slot_stateChanged_Refr_12(int nState);
    void slot_stateChanged_Refr_13(int nState);
    void slot_stateChanged_Refr_14(int nState);
    void slot_stateChanged_Refr_15(int nState);
    void slot_stateChanged_Refr_16(int nState);
    void slot_stateChanged_Refr_17(int nState);
    void slot_stateChanged_Refr_18(int nState);
    void slot_stateChanged_GeoZone(int nState);
    void slot_stateChanged_CAN_State_1(int nState);
    void slot_stateChanged_CAN_State_2(int nState);
    void slot_stateChanged_CAN_State_3(int nState);
    void slot_stateChanged_CAN_State_4(int nState);
    void slot_stateChanged_Motochas_2(int nState);
    void slot_stateChanged_Motochas_3(int nState);
    // User field slots come in 1-, 2-, 4- and 8-byte groups with 16, 15, 15 and 3 declarations. A
    // maintainer adding one must declare it here, define it, and connect it, since no slot is
    // generated from the others.
    void slot_stateChanged_User_1Byte_1(int nState);
    void slot_stateChanged_User_1Byte_2(int nState);
    void slot_stateChanged_User_1Byte_3(int nState);
    void slot_stateChanged_User_1Byte_4(int nState);
    void slot_stateChanged_User_1Byte_5(int nState);
    void slot_stateChanged_User_1Byte_6(int nState);
    void slot_stateChanged_User_1Byte_7(int nState);
    void slot_stateChanged_User_1Byte_8(int nState);
    void slot_stateChanged_User_1Byte_9(int nState);
    void slot_stateChanged_User_1Byte_10(int nState);
    void slot_stateChanged_User_1Byte_11(int nState);
    void slot_stateChanged_User_1Byte_12(int nState);
    void slot_stateChanged_User_1Byte_13(int nState);
    void slot_stateChanged_User_1Byte_14(int nState);
    void slot_stateChanged_User_1Byte_15(int nState);
    void slot_stateChanged_User_1Byte_16(int nState);
    void slot_stateChanged_User_2Byte_1(int nState);
    void slot_stateChanged_User_2Byte_2(int nState);
    void slot_stateChanged_User_2Byte_3(int nState);
    void slot_stateChanged_User_2Byte_4(int nState);
    void slot_stateChanged_User_2Byte_5(int nState);
    void slot_stateChanged_User_2Byte_6(int nState);
    void slot_stateChanged_User_2Byte_7(int nState);
    void slot_stateChanged_User_2Byte_8(int nState);
    void slot_stateChanged_User_2Byte_9(int nState);
    void slot_stateChanged_User_2Byte_10(int nState);
    void slot_stateChanged_User_2Byte_11(int nState);
    void slot_stateChanged_User_2Byte_12(int nState);
    void slot_stateChanged_User_2Byte_13(int nState);
    void slot_stateChanged_User_2Byte_14(int nState);
    void slot_stateChanged_User_2Byte_15(int nState);
    void slot_stateChanged_User_4Byte_1(int nState);
    void slot_stateChanged_User_4Byte_2(int nState);
    void slot_stateChanged_User_4Byte_3(int nState);
    void slot_stateChanged_User_4Byte_4(int nState);
    void slot_stateChanged_User_4Byte_5(int nState);
    void slot_stateChanged_User_4Byte_6(int nState);
    void slot_stateChanged_User_4Byte_7(int nState);
    void slot_stateChanged_User_4Byte_8(int nState);
    void slot_stateChanged_User_4Byte_9(int nState);
    void slot_stateChanged_User_4Byte_10(int nState);
    void slot_stateChanged_User_4Byte_11(int nState);
    void slot_stateChanged_User_4Byte_12(int nState);
    void slot_stateChanged_User_4Byte_13(int nState);
    void slot_stateChanged_User_4Byte_14(int nState);
    void slot_stateChanged_User_4Byte_15(int nState);
    void slot_stateChanged_User_8Byte_1(int nState);
    void slot_stateChanged_User_8Byte_2(int nState);
    void slot_stateChanged_User_8Byte_3(int nState);
    // These two take a QComboBox index rather than a check state. QComboBox reports -1 when it has
    // no current item, so the value is not always a valid row. The class keeps a separate byte
    // field for each of these two selectors, m_nTiresBytes and m_nPassagerBytes.
    void slot_currentIndexChanged_Tires(int nIndex);
    void slot_currentIndexChanged_Passager(int nIndex);

protected:
    // QDialog's own version rejects the dialog on Escape and presses the default button on Enter.
    // This override receives every key event first, so those keys keep that behaviour only if it
    // passes them on to the base class.
    void keyPressEvent(QKeyEvent* pEvent) override;

private:
    // Being private, these three run only from member functions or friends of this class. They are
    // not part of the interface a caller can use to force a rebuild.
    QString buildStructString();
    void connectSignals();
    // Pairs a check state with a byte count, so one helper can serve fields of any width instead
    // of each slot carrying its own arithmetic.
    void changeSize(int nState, int nBytes);

    // The class is generated by uic from the form file included above. Its widget pointers are
    // valid only after setupUi has built the widgets on this dialog, so no member may touch them
    // before that.
    QOR_Designer_FormSetTaru3Class ui;
    // Both start at 0, before either combo box has reported an index.
    int m_nTiresBytes = 0;
    int m_nPassagerBytes = 0;
    // Empty after construction until a member fills it. getStructString and setStructString are
    // the public ways in and out for this kind of text.
    QString m_strStructBits;
    // The empty braces value-initialize the array, so every mask byte starts at zero on each new
    // dialog.
    unsigned char m_StructBytes[kStructBytes] = {};
    // The default member initializer sets this to kBaseSize, 10, so the size is never below the
    // always-sent header unless a member lowers it.
    int m_nSizeStruct = kBaseSize;
    // The box behind each mask position; null where a combo box decides.
    std::array<QCheckBox*, kCountBits> m_aFieldBox{};
};
