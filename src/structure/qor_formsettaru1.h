/*
 * Declares the TARU 1 page of the structure dialog, a widget whose check boxes choose which record
 * fields are present. The selection exists in two forms: a string of '0'/'1' characters with one
 * character per field bit, and a packed buffer of kStructBytes bytes. setStructString moves a
 * string onto the boxes, and getStructString and getStructBytes read the boxes back out. Each box
 * has its own slot, and those slots use changeSize to keep m_nSizeStruct in step with the ticked
 * fields.
 */
#pragma once

#include <QString>

#include <QWidget>
#include <memory>

namespace Ui
{
class QOR_Designer_FormSetTaru1;
}
using QOR_Designer_FormSetTaru1 = Ui::QOR_Designer_FormSetTaru1;

// The TARU 1 page of the structure dialog: which of the 69 TARU 1 fields a record carries.
class QOR_FormSetTaru1 : public QWidget
{
    Q_OBJECT

public:
    // Returned by getVersionStruct. It is a compile-time constant and is not derived from the
    // widgets.
    static constexpr quint8 kVersion = 0x0A;
    // 69 bits do not fit in 8 bytes, which hold only 64, so they take nine bytes. That is where
    // kStructBytes and the three spare bits come from.
    static constexpr quint8 kCountBits = 69;
    // 72 is kStructBytes times eight: 69 field characters plus three padding characters.
    static constexpr int kStringLength = 72; // the ninth byte's three spare bits are written as '0'
    static constexpr unsigned int kStructBytes = 9;
    // The upper bound reported by getMaxSizeStruct, set beside the running size in m_nSizeStruct.
    static constexpr int kMaxSize = 128;
    // The starting selection as a '0'/'1' string, indexed by field bit.
    static const char* const kDefaultBits;

    explicit QOR_FormSetTaru1(QWidget* parent = nullptr);
    ~QOR_FormSetTaru1() override;

    quint8 getVersionStruct() const { return kVersion; }
    quint8 getCountBits() const { return kCountBits; }
    int getMaxSizeStruct() const { return kMaxSize; }
    int getSizeStruct() const { return m_nSizeStruct; }

    // Returns the selection as a '0'/'1' string, one character per field bit.
    QString getStructString();
    // Writes through a raw pointer that has no size argument, so the caller must supply a buffer
    // large enough for the packed bytes. pLen receives the count written.
    void getStructBytes(char* pOut, unsigned int* pLen);
    // Takes the bits by value and sets the check boxes from them.
    void setStructString(QString strBits);
    // Puts the translated texts back on the page's widgets, so it can run again after a language
    // switch.
    void retranslate();

public slots:
    // Each slot takes the int state of one field's check box, as delivered by a stateChanged
    // signal.
    void slot_stateChanged_NumPage(int nState);
    void slot_stateChanged_Code(int nState);
    void slot_stateChanged_Time(int nState);
    void slot_stateChanged_State(int nState);
    void slot_stateChanged_Module_1(int nState);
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
    void slot_stateChanged_StateU_Ain1(int nState);
    void slot_stateChanged_StateU_Ain2(int nState);
    void slot_stateChanged_StateU_Ain3(int nState);
    void slot_stateChanged_StateU_Ain4(int nState);
    void slot_stateChanged_StateU_Ain5(int nState);
    void slot_stateChanged_StateU_Ain6(int nState);
    void slot_stateChanged_StateU_Ain7(int nState);
    void slot_stateChanged_StateU_Ain8(int nState);
    void slot_stateChanged_StateIn_1(int nState);
    void slot_stateChanged_StateIn_2(int nState);
    void slot_stateChanged_StateOut_1(int nState);
    void slot_stateChanged_StateOut_2(int nState);
    void slot_stateChanged_StateIn_Imp1(int nState);
    void slot_stateChanged_StateIn_Imp2(int nState);
    void slot_stateChanged_Frequency1(int nState);
    void slot_stateChanged_Frequency2(int nState);
    void slot_stateChanged_Motochas(int nState);
    void slot_stateChanged_LevelRS485_1(int nState);
    void slot_stateChanged_LevelRS485_2(int nState);
    void slot_stateChanged_LevelRS485_3(int nState);
    void slot_stateChanged_LevelRS485_4(int nState);
    void slot_stateChanged_LevelRS485_5(int nState);
    void slot_stateChanged_LevelRS485_6(int nState);
    void slot_stateChanged_LevelRS232(int nState);
    void slot_stateChanged_Temp1(int nState);
    void slot_stateChanged_Temp2(int nState);
    void slot_stateChanged_Temp3(int nState);
    void slot_stateChanged_Temp4(int nState);
    void slot_stateChanged_Temp5(int nState);
    void slot_stateChanged_Temp6(int nState);
    void slot_stateChanged_Temp7(int nState);
    void slot_stateChanged_Temp8(int nState);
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
    void slot_stateChanged_CAN_LevelFiltr(int nState);
    void slot_stateChanged_CAN_EngineTime(int nState);
    void slot_stateChanged_CAN_TimeTO(int nState);
    void slot_stateChanged_CAN_Speed(int nState);

private:
    // Wires each field box to its slot.
    void connectSignals();
    // The step shared by the field slots: applies a field's byte count nBytes to m_nSizeStruct
    // according to the box state nState.
    void changeSize(int nState, int nBytes);

    // The page owns the generated widgets. A unique_ptr to a type that is only forward-declared
    // needs the complete type where it is destroyed, which is why the destructor is declared here
    // and defined out of line.
    std::unique_ptr<QOR_Designer_FormSetTaru1> m_ui;
    // Holds the most recently built or loaded bit string.
    QString m_strStructBits;
    // Packed form of the bits. It is zero-initialised and kStructBytes long.
    unsigned char m_StructBytes[kStructBytes] = {};
    // Running record size in bytes. It starts at 10 before any field slot has run.
    int m_nSizeStruct = 10;
};
