#pragma once

#include "eventtable.h"

#include <QList>
#include <QMainWindow>
#include <QString>
#include <QStringList>

#include <memory>

class CSerializeItem;
class QAction;
class QComboBox;
class QTranslator;
class Qor_SocketTaru;
class QOR_FormSettingsTARU;
class Main_Widget_Start;
class Main_Widget_Log;
class Taru_Widget_Emul;
class Taru_Widget_File;

namespace Ui
{
class QOR_Designer_TARU_EmulatorClass;
}
using QOR_Designer_TARU_EmulatorClass = Ui::QOR_Designer_TARU_EmulatorClass;

// The one main window: owns every component and is the switchboard between them.
// Components never hold pointers to each other; they call g_pMainWindow.
class QOR_TARU_Emulator : public QMainWindow
{
    Q_OBJECT

public:
    explicit QOR_TARU_Emulator(QWidget* parent = nullptr);
    ~QOR_TARU_Emulator() override;

    // Log sinks.
    void logText(QString strText);
    void logPacket(int nDir, const char* pData, int nLen);

    // Connection control.
    void setRunning(bool bRun);
    void stopRunning();
    void connectToServer();
    void onConnected();
    void onDisconnected();
    // The queue towards the server: above its bound the player holds its points until it drains.
    bool isSendQueueFull();
    void onSendQueueDrained();

    // Structure selection and work page.
    QString getStructString();
    void applyStruct(int nType, const char* pBytes, int nLen);
    void setWorkPage(int nPage);

    // Event-name lookups.
    int getEventCode(QString strName);
    QString getEventName(int nCode);
    QStringList getEventList();
    // Fills list with the event names; an empty table leaves it as it is.
    void getEventList(QStringList& list);

    // Forwarders from the protocol client to the manual page.
    void sendCurTMI();
    void addNumPage(unsigned char nCount);
    void confirmCurTMI();
    void confirmNumPageExt(int nNumPage);
    void confirmNumPage(int nNumPage);
    void setMileage(float fMileage);
    void sendEventRcs(bool bStop);
    void sendEventRfu(bool bStop);
    void setStateIn(int nInput, bool bState);
    void setStateOut(int nOutput, bool bState);

    // Forwarders to the protocol client.
    void sendPackTMI(unsigned int nNumPage, const char* pData, int nLen);
    void sendPackCurTMI(const char* pData, int nLen);
    void sendPackArrTMI(int nCount, const char* pData, int nLen);
    void sendPackExtTMI(unsigned int nNumPage, const char* pData, int nLen);
    void sendPackArrExtTMI(int nCount, const char* pData, int nLen);
    void sendHeaderCurTMI(const char* pData, int nLen);
    void sendHeaderAnswerTMI(const char* pData, int nLen);
    void setPing(bool bOn, int nSec);

    // Languages.
    QString languageName(QString strCode);
    QString languageCode(QString strName);
    void installLanguage(QString strCode);
    // Language code of a language file name: "emul_ru.qm" -> "ru".
    static QString languageCodeOfFile(const QString& strFileName);

public slots:
    void slot_triggered_Menu_StartStop();
    void slot_triggered_Menu_Settings();
    void slot_triggered_Menu_Save();
    void slot_triggered_Menu_Quit();
    void slot_finished(int);
    void slot_currentIndexChanged_Lng(QString text);

private:
    void initialize();
    void createActions();
    void fillLanguages();
    void removeTranslators();
    void loadEvents();
    void loadSettings();
    void setDefaultGeometry();
    // Closes the document of a root item (saving it when asked) and deletes the item.
    // False when a save was asked for and nothing was written.
    static bool closeSettings(CSerializeItem* pRoot, bool bSave);
    QString currentLanguageName() const;
    void retranslate();
    void setStartStopLook();
    bool isEmulPageShown() const;

    std::unique_ptr<QOR_Designer_TARU_EmulatorClass> ui;

    QList<QTranslator*> m_pTranslators;
    QComboBox* m_pComboLng = nullptr;
    QString m_strLngRu;
    QString m_strCodeRu;
    QString m_strLngEn;
    QString m_strCodeEn;
    QStringList m_listQm;

    bool m_bRunning = false;

    QAction* m_pActionStartStop = nullptr;
    QAction* m_pActionSettings = nullptr;
    QAction* m_pActionSave = nullptr;
    QAction* m_pActionQuit = nullptr;

    Qor_SocketTaru* m_pSocket = nullptr;
    QOR_FormSettingsTARU* m_pFormSettings = nullptr;
    Main_Widget_Start* m_pWidgetStart = nullptr;
    Main_Widget_Log* m_pWidgetLog = nullptr;
    Taru_Widget_Emul* m_pWidgetEmul = nullptr;
    Taru_Widget_File* m_pWidgetFile = nullptr;

    EventTable m_vecEvents;
};

// The program-wide pointer to the main window; null until its initialisation starts.
extern QOR_TARU_Emulator* g_pMainWindow;
// The program version shown in the window title.
extern const QString g_strVersion;
