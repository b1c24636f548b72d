/*
 * Declares the dialog page that picks which field positions a record carries and reports how many
 * bytes that selection takes. Field choices come in through one slot per checkbox and two list
 * slots, for tyre sensors and passenger doors. The private changeSize and the members
 * m_nTiresBytes, m_nPassagerBytes and m_nSizeStruct hold the byte total that getSizeStruct
 * returns. The selection is read and written as a bit string through getStructString and
 * setStructString. It is read as raw bytes through getStructBytes. Fixed layout properties are
 * class constants with inline getters, so reading them needs no widget state.
 */
#pragma once

#include <QDialog>
#include <QString>

#include <memory>

namespace Ui
{
// Generated form class, forward declared so this header needs no uic output; only m_ui refers to
// it.
class QOR_Designer_FormSetTaru2Class;
}
using QOR_Designer_FormSetTaru2Class = Ui::QOR_Designer_FormSetTaru2Class;

// A forward declaration is enough because keyPressEvent takes only a pointer.
class QKeyEvent;

// The TARU 2 page of the structure dialog: which of the 122 TARU 2 fields a record carries,
// including how many tyre sensors and passenger doors.
class QOR_FormSetTaru2 : public QDialog
{
    Q_OBJECT

public:
    // Layout version returned by getVersionStruct; it is a class constant, so it never depends on
    // the current selection.
    static constexpr quint8 kVersion = 0x14;
    static constexpr quint8 kCountBits = 122;
    // 16 bytes hold 128 bits, enough for the 122 positions of kCountBits at one bit each, with 6
    // bits left over.
    static constexpr unsigned int kStructBytes = 16;
    static constexpr int kMaxSize = 256;
    // Both the pointer and the characters it points to are const, and all instances share the one
    // definition.
    static const char* const kDefaultBits;

    explicit QOR_FormSetTaru2(QWidget* parent = nullptr);
    // Declared out of line because m_ui is a std::unique_ptr to a forward-declared class, and its
    // deleter needs the complete type where the destructor is defined.
    ~QOR_FormSetTaru2() override;

    quint8 getVersionStruct() const { return kVersion; }
    quint8 getCountBits() const { return kCountBits; }
    int getMaxSizeStruct() const { return kMaxSize; }
    // Unlike the three getters above, this returns per-instance state: the running count in
    // m_nSizeStruct.
    int getSizeStruct() const { return m_nSizeStruct; }

    QString getStructString();
    // Takes a raw output buffer and a separate length pointer instead of returning a container.
    void getStructBytes(char* pOut, unsigned int* pLen);
    void setStructString(QString strBits);
    void retranslate();

public slots:
    // Each stateChanged slot takes an int in the form of QCheckBox::stateChanged, whose values are
    // Qt::CheckState: 0 unchecked, 1 partially checked, 2 checked.
    void slot_stateChanged_NumPage(int nState);
    void slot_stateChanged_Code(int nState);
    void slot_stateChanged_Time(int nState);
    void slot_stateChanged_State(int nState);
    void slot_stateChanged_Module(int nState);
    void slot_stateChanged_Module_2(int nState);
    void slot_stateChanged_GSM(int nState);
    void slot_stateChanged_StateOut(int nState);
    void slot_stateChanged_StateOut_2(int nState);
    void slot_stateChanged_StateIn(int nState);
    void slot_stateChanged_StateIn_2(int nState);
    void slot_stateChanged_Power(int nState);
    void slot_stateChanged_Reserv(int nState);
    void slot_stateChanged_Imp1(int nState);
    void slot_stateChanged_Imp2(int nState);
    void slot_stateChanged_Ain_1(int nState);
    void slot_stateChanged_Ain_2(int nState);
    void slot_stateChanged_Ain_3(int nState);
    void slot_stateChanged_Ain_4(int nState);
    void slot_stateChanged_Ain_5(int nState);
    void slot_stateChanged_Ain_6(int nState);
    void slot_stateChanged_Ain_7(int nState);
    void slot_stateChanged_Ain_8(int nState);
    void slot_stateChanged_Frequency1(int nState);
    void slot_stateChanged_Frequency2(int nState);
    void slot_stateChanged_Motochas(int nState);
    void slot_stateChanged_Temp_1(int nState);
    void slot_stateChanged_Temp_2(int nState);
    void slot_stateChanged_Temp_3(int nState);
    void slot_stateChanged_Temp_4(int nState);
    void slot_stateChanged_Temp_5(int nState);
    void slot_stateChanged_Temp_6(int nState);
    void slot_stateChanged_Temp_7(int nState);
    void slot_stateChanged_Temp_8(int nState);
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
    void slot_stateChanged_MNaviInfo(int nState);
    void slot_stateChanged_MNaviError(int nState);
    void slot_stateChanged_MNaviState(int nState);
    void slot_stateChanged_MNaviCoord(int nState);
    void slot_stateChanged_MNaviAlt(int nState);
    void slot_stateChanged_MNaviCourse(int nState);
    void slot_stateChanged_MNaviSpeed(int nState);
    void slot_stateChanged_LBS(int nState);
    void slot_stateChanged_LevelRS232(int nState);
    void slot_stateChanged_LevelRS485_1(int nState);
    void slot_stateChanged_LevelRS485_2(int nState);
    void slot_stateChanged_LevelRS485_3(int nState);
    void slot_stateChanged_LevelRS485_4(int nState);
    void slot_stateChanged_LevelRS485_5(int nState);
    void slot_stateChanged_LevelRS485_6(int nState);
    void slot_stateChanged_LevelRS485_7(int nState);
    void slot_stateChanged_LevelRS485_8(int nState);
    void slot_stateChanged_LevelRS485_9(int nState);
    void slot_stateChanged_LevelRS485_10(int nState);
    void slot_stateChanged_LevelRS485_11(int nState);
    void slot_stateChanged_LevelRS485_12(int nState);
    void slot_stateChanged_LevelRS485_13(int nState);
    void slot_stateChanged_LevelRS485_14(int nState);
    void slot_stateChanged_LevelRS485_15(int nState);
    void slot_stateChanged_LevelRS485_16(int nState);
    void slot_stateChanged_CAN_FuelLevel(int nState);
    void slot_stateChanged_CAN_FuelConsumption(int nState);
    void slot_stateChanged_CAN_FullRun(int nState);
    void slot_stateChanged_CAN_AxleLoad_1(int nState);
    void slot_stateChanged_CAN_AxleLoad_2(int nState);
    void slot_stateChanged_CAN_AxleLoad_3(int nState);
    void slot_stateChanged_CAN_AxleLoad_4(int nState);
    void slot_stateChanged_CAN_AxleLoad_5(int nState);
    void slot_stateChanged_CAN_Speed(int nState);
    void slot_stateChanged_CAN_Temp(int nState);
    void slot_stateChanged_CAN_EngineTurns(int nState);
    void slot_stateChanged_CAN_PedalAccel(int nState);
    void slot_stateChanged_CAN_PedalStop(int nState);
    void slot_stateChanged_CAN_EngineLoad(int nState);
    void slot_stateChanged_CAN_EngineTime(int nState);
    void slot_stateChanged_CAN_TimeTO(int nState);
    void slot_stateChanged_CAN_DisLevel(int nState);
    void slot_stateChanged_TahoState(int nState);
    void slot_stateChanged_TahoMode(int nState);
    void slot_stateChanged_TahoFlags(int nState);
    void slot_stateChanged_TahoSpeed(int nState);
    void slot_stateChanged_TahoOdometer(int nState);
    void slot_stateChanged_TahoTime(int nState);
    void slot_stateChanged_AccelDelta(int nState);
    void slot_stateChanged_AccelLinear(int nState);
    void slot_stateChanged_AccelModule(int nState);
    void slot_stateChanged_AccelAngular(int nState);
    // The two list slots take a QComboBox index, which is -1 when the list has no current item.
    void slot_currentIndexChanged_Tires(int nIndex);
    void slot_currentIndexChanged_Passager(int nIndex);
    void slot_stateChanged_DispCur(int nState);
    void slot_stateChanged_DispLastIndex(int nState);
    void slot_stateChanged_AinfState(int nState);
    void slot_stateChanged_AinfGeozoneID(int nState);
    void slot_stateChanged_AinfStopID(int nState);
    void slot_stateChanged_AinfRouteID(int nState);
    void slot_stateChanged_CameraState(int nState);

protected:
    // Overriding keyPressEvent lets the page intercept QDialog's default key handling, which
    // rejects the dialog on Escape.
    void keyPressEvent(QKeyEvent* event) override;

private:
    void connectSignals();
    QString buildStructString();
    // Takes a check state and a byte count, the two values each box slot has to pass on.
    void changeSize(int nState, int nBytes);

    std::unique_ptr<QOR_Designer_FormSetTaru2Class> m_ui;
    // Byte shares of the current tyre and passenger list choices, kept apart from the box bytes;
    // both start at 0.
    int m_nTiresBytes = 0;
    int m_nPassagerBytes = 0;
    QString m_strStructBits;
    // Zero-initialised scratch bytes; 32 is twice kStructBytes.
    unsigned char m_StructBytes[32] = {};
    // Starts at 10 rather than 0, so the count already includes some bytes before any slot runs.
    int m_nSizeStruct = 10;
};
