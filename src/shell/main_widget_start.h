/*
 * Declares the connection dock's form. The getters read its fields for a connect, loadSettings and
 * saveSettings move them to and from the SERVER and DEVICE sections, and Start/Stop flips
 * m_bRunning, locking the form's groups while running.
 */
#pragma once

#include <QWidget>

#include <memory>

class CSerializeItem;
class QDockWidget;

namespace Ui
{
class QOR_Designer_Main_Widget_StartClass;
}
using QOR_Designer_Main_Widget_StartClass = Ui::QOR_Designer_Main_Widget_StartClass;

// Content of the connection-settings dock: server, terminal identity, work mode and Start/Stop.
class Main_Widget_Start : public QWidget
{
    Q_OBJECT

public:
    explicit Main_Widget_Start(QDockWidget* pDock, QWidget* parent = nullptr);
    ~Main_Widget_Start() override;

    QString getImei();
    QString getIp();
    int getPort();
    bool getPing(int* pSec);
    QString getPreamble();
    // Identifiers are uint32: a value above the int range comes back with the same bits, as a
    // negative int.
    int getIdDc();
    int getIdObj();

    void startStop();
    // Forces the stopped state, so it can never start a connection.
    void setStopped();
    void setIp(QString strIp);

    void loadSettings(CSerializeItem* pRoot);
    void saveSettings(CSerializeItem* pRoot);

    void retranslate();

public slots:
    void slot_stateChanged_Ping(int nState);
    void slot_pressed_BtnStartStop();
    void slot_pressed_BtnSelectTypeEmul(bool);

private:
    void initForm();
    void fitFrameWidth();

    std::unique_ptr<QOR_Designer_Main_Widget_StartClass> ui;
    QDockWidget* m_pDock = nullptr;
    bool m_bRunning = false;
};
