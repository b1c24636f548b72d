#include "qor_taru_emulator.h"

#include "cserializehandle.h"
#include "cserializeitem.h"
#include "main_widget_log.h"
#include "main_widget_start.h"
#include "qor_formsettingstaru.h"
#include "qor_sockettaru.h"
#include "taru_widget_emul.h"
#include "taru_widget_file.h"
#include "tmieventname.h"
#include "ui_qor_taru_emulator.h"
#include "wheelfocusfilter.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QIcon>
#include <QKeySequence>
#include <QScreen>
#include <QSettings>
#include <QStyle>
#include <QTranslator>

QOR_TARU_Emulator* g_pMainWindow = nullptr;
const QString g_strVersion = QStringLiteral("2.0.0");

namespace
{
const char* const kSettingsFile = "setTaru.xml";
const char* const kSettingsRoot = "QOR_Taru_Emulator";
const char* const kIconPlay = ":/Image/Resources/play.png";
const char* const kIconStop = ":/Image/Resources/stop.png";

QString languageDirPath()
{
    return QDir::currentPath() + QStringLiteral("/Language/");
}
// The platform's standard sequence; platforms without one for Quit (no desktop theme) get Ctrl+Q.
QKeySequence standardShortcut(QKeySequence::StandardKey key)
{
    const QKeySequence seq(key);
    if (seq.isEmpty() && key == QKeySequence::Quit)
        return QKeySequence(Qt::CTRL + Qt::Key_Q);
    return seq;
}
} // namespace

// The icons live in the emulator library's resources, which a static library must register itself.
static void initResources()
{
    Q_INIT_RESOURCE(resources);
}

QOR_TARU_Emulator::QOR_TARU_Emulator(QWidget* parent)
    : QMainWindow(parent), ui(new QOR_Designer_TARU_EmulatorClass)
{
    initResources();
    ui->setupUi(this);
    setWindowTitle(QStringLiteral("Emulator TARU   ver. %1").arg(g_strVersion));
    initialize();
}

QOR_TARU_Emulator::~QOR_TARU_Emulator()
{
    removeTranslators();
    if (g_pMainWindow == this)
    {
        setTmiEventNameLookup(nullptr);
        g_pMainWindow = nullptr;
    }
}

// Creates the components in their fixed order: each later one may rely on the earlier ones.
void QOR_TARU_Emulator::initialize()
{
    g_pMainWindow = this;
    setTmiEventNameLookup([this](int nCode) { return getEventName(nCode); });
    createActions();
    loadEvents();

    setCorner(Qt::TopLeftCorner, Qt::LeftDockWidgetArea);
    setCorner(Qt::BottomLeftCorner, Qt::LeftDockWidgetArea);
    setCorner(Qt::TopRightCorner, Qt::RightDockWidgetArea);
    setCorner(Qt::BottomRightCorner, Qt::RightDockWidgetArea);

    m_pFormSettings = new QOR_FormSettingsTARU(this);
    m_pWidgetStart = new Main_Widget_Start(ui->dockWidget_Start, this);
    m_pWidgetLog = new Main_Widget_Log(ui->dockWidget_Log, this);
    // Manual page.
    m_pWidgetEmul = new Taru_Widget_Emul(ui->page_Emul);
    // Track player.
    m_pWidgetFile = new Taru_Widget_File(ui->page_File);

    loadSettings();

    // Selected structure to the manual page.
    if (m_pFormSettings)
    {
        char aStructBytes[64] = {};
        int nStructLen = 0;
        const int nTypeStruct = m_pFormSettings->getStructBytes(aStructBytes, &nStructLen);
        applyStruct(nTypeStruct, aStructBytes, nStructLen);
    }
    // Protocol client, last: no traffic may reach a component that does not exist yet.
    m_pSocket = new Qor_SocketTaru(this);
}

// ---- Log sinks ----

void QOR_TARU_Emulator::logText(QString strText)
{
    if (m_pWidgetLog)
        m_pWidgetLog->addText(strText);
}

void QOR_TARU_Emulator::logPacket(int nDir, const char* pData, int nLen)
{
    if (m_pWidgetLog)
        m_pWidgetLog->addPacket(nDir, pData, nLen);
}

// ---- Connection control ----

void QOR_TARU_Emulator::setRunning(bool bRun)
{
    // A Stop may have left the last connection closing. It closes on by itself, and its end is reported
    // before the window shows running: that report stops only a running window, so the new run stays.
    if (bRun && m_pSocket)
        m_pSocket->releaseClosingConnection();
    m_bRunning = bRun;
    setStartStopLook();
    if (m_pFormSettings)
        m_pFormSettings->setDisabledStruct(bRun);
    if (bRun)
    {
        connectToServer();
        return;
    }
    // Nothing more goes out on a connection that is ending: the pages stop now, not when its end is reported.
    if (m_pWidgetEmul)
        m_pWidgetEmul->setConnected(false);
    if (m_pWidgetFile)
        m_pWidgetFile->setConnected(false);
    if (m_pSocket)
        m_pSocket->disconnectFromServer();
}

// Stops a running connection from the server's side or after a failed attempt: the dock, the tool bar
// and the socket go back to stopped. Does nothing while stopped, so it can never start a connection.
void QOR_TARU_Emulator::stopRunning()
{
    if (m_bRunning && m_pWidgetStart)
        m_pWidgetStart->setStopped();
}

void QOR_TARU_Emulator::setStartStopLook()
{
    if (!m_pActionStartStop)
        return;
    m_pActionStartStop->setIcon(QIcon(QString::fromLatin1(m_bRunning ? kIconStop : kIconPlay)));
    m_pActionStartStop->setToolTip(m_bRunning ? tr("emul_003") : tr("emul_002"));
}

// Configures the client afresh from the dock and the structure dialog, then connects.
void QOR_TARU_Emulator::connectToServer()
{
    if (!m_pSocket || !m_pWidgetStart || !m_pFormSettings)
        return;
    m_pSocket->setConnectParams(m_pWidgetStart->getImei(), m_pWidgetStart->getPreamble(),
                                unsigned(m_pWidgetStart->getIdDc()), unsigned(m_pWidgetStart->getIdObj()));
    int nPingSec = 0;
    const bool bPing = m_pWidgetStart->getPing(&nPingSec);
    m_pSocket->setPing(bPing, nPingSec);

    char aBits[64] = {};
    int nLen = 0;
    const int nType = m_pFormSettings->getStructBytes(aBits, &nLen);
    const quint8 nVersion = m_pFormSettings->getVersionStruct();
    m_pSocket->setTaruParams(nVersion, nVersion, aBits, nLen, m_pFormSettings->getCountBits());
    // The editors compose under exactly what "*>TARU" announces, also after the dialog was cancelled.
    applyStruct(nType, aBits, nLen);

    m_pSocket->connectToServer(m_pWidgetStart->getIp(), m_pWidgetStart->getPort());
}

void QOR_TARU_Emulator::onConnected()
{
    if (m_pWidgetLog)
        m_pWidgetLog->addText(QStringLiteral("<b>---=%1=---</b>").arg(tr("emul_465")));
    if (m_pWidgetEmul)
        m_pWidgetEmul->setConnected(true);
    if (m_pWidgetFile)
        m_pWidgetFile->setConnected(true);
}

void QOR_TARU_Emulator::onDisconnected()
{
    if (m_pWidgetLog)
        m_pWidgetLog->addText(QStringLiteral("<b>---=%1=---</b>").arg(tr("emul_466")));
    // Only a running window is stopped: the end of a connection cut by a Start must not stop that Start.
    stopRunning();
    if (m_pWidgetEmul)
        m_pWidgetEmul->setConnected(false);
    if (m_pWidgetFile)
        m_pWidgetFile->setConnected(false);
}

bool QOR_TARU_Emulator::isSendQueueFull()
{
    return m_pSocket && m_pSocket->isSendQueueFull();
}

void QOR_TARU_Emulator::onSendQueueDrained()
{
    if (m_pWidgetFile)
        m_pWidgetFile->sendQueueDrained();
}

// ---- Structure selection and work page ----

QString QOR_TARU_Emulator::getStructString()
{
    return m_pFormSettings ? m_pFormSettings->getStructString() : QString();
}

void QOR_TARU_Emulator::applyStruct(int nType, const char* pBytes, int nLen)
{
    if (!m_pWidgetEmul)
        return;
    m_pWidgetEmul->setTypeStruct(nType, QString());
    m_pWidgetEmul->setStructBytes(pBytes, nLen);
}

void QOR_TARU_Emulator::setWorkPage(int nPage)
{
    if (nPage == 0)
        ui->stackedWidget_Main->setCurrentWidget(ui->page_Emul);
    else if (nPage == 1)
        ui->stackedWidget_Main->setCurrentWidget(ui->page_File);
}

bool QOR_TARU_Emulator::isEmulPageShown() const
{
    return ui->stackedWidget_Main->currentWidget() == ui->page_Emul;
}

// ---- Event names ----

int QOR_TARU_Emulator::getEventCode(QString strName)
{
    return m_vecEvents.codeOf(strName);
}

QString QOR_TARU_Emulator::getEventName(int nCode)
{
    return m_vecEvents.nameOf(nCode);
}

QStringList QOR_TARU_Emulator::getEventList()
{
    return m_vecEvents.names();
}

void QOR_TARU_Emulator::getEventList(QStringList& list)
{
    if (!m_vecEvents.isEmpty())
        list = m_vecEvents.names();
}

void QOR_TARU_Emulator::loadEvents()
{
    const QString strPath =
        QDir::currentPath() + QStringLiteral("/Temp/events_%1.xml").arg(languageCode(currentLanguageName()));
    CSerializeItem* pRoot = new CSerializeItem(strPath, QStringLiteral("Events"));
    m_vecEvents.clear();
    for (CSerializeItem* pEvent = pRoot->findFirst("event"); pEvent; pEvent = pRoot->findNext())
    {
        bool bOk = false;
        const int nKey = pEvent->getString(QStringLiteral("key"), QString()).toInt(&bOk, 16);
        m_vecEvents.append(bOk ? nKey : 0, pEvent->getString(QStringLiteral("string"), QString()));
        delete pEvent;
    }
    closeSettings(pRoot, false);
}

// ---- Forwarders from the protocol client to the manual page ----

// Server traffic reaches the manual page only while it is the page shown.

void QOR_TARU_Emulator::sendCurTMI()
{
    if (m_pWidgetEmul && isEmulPageShown())
        m_pWidgetEmul->sendCurTMI();
}

void QOR_TARU_Emulator::addNumPage(unsigned char nCount)
{
    if (m_pWidgetEmul && isEmulPageShown())
        m_pWidgetEmul->addNumPage(nCount);
}

void QOR_TARU_Emulator::confirmCurTMI()
{
    if (m_pWidgetEmul && isEmulPageShown())
        m_pWidgetEmul->confirmCurTMI();
}

void QOR_TARU_Emulator::confirmNumPageExt(int nNumPage)
{
    if (m_pWidgetEmul && isEmulPageShown())
        m_pWidgetEmul->confirmNumPageExt(nNumPage);
}

void QOR_TARU_Emulator::confirmNumPage(int nNumPage)
{
    if (m_pWidgetEmul && isEmulPageShown())
        m_pWidgetEmul->confirmNumPage(nNumPage);
}

void QOR_TARU_Emulator::setMileage(float fMileage)
{
    if (m_pWidgetEmul && isEmulPageShown())
        m_pWidgetEmul->setMileage(fMileage);
}

void QOR_TARU_Emulator::sendEventRcs(bool bStop)
{
    if (m_pWidgetEmul && isEmulPageShown())
        m_pWidgetEmul->sendEventRcs(bStop);
}

void QOR_TARU_Emulator::sendEventRfu(bool bStop)
{
    if (m_pWidgetEmul && isEmulPageShown())
        m_pWidgetEmul->sendEventRfu(bStop);
}

void QOR_TARU_Emulator::setStateIn(int nInput, bool bState)
{
    if (m_pWidgetEmul && isEmulPageShown())
        m_pWidgetEmul->setStateIn(nInput, bState);
}

void QOR_TARU_Emulator::setStateOut(int nOutput, bool bState)
{
    if (m_pWidgetEmul && isEmulPageShown())
        m_pWidgetEmul->setStateOut(nOutput, bState);
}

// ---- Forwarders to the protocol client ----

void QOR_TARU_Emulator::sendPackTMI(unsigned int nNumPage, const char* pData, int nLen)
{
    if (m_pSocket)
        m_pSocket->sendPackTMI(nNumPage, pData, nLen);
}

void QOR_TARU_Emulator::sendPackCurTMI(const char* pData, int nLen)
{
    if (m_pSocket)
        m_pSocket->sendPackCurTMI(pData, nLen);
}

void QOR_TARU_Emulator::sendPackArrTMI(int nCount, const char* pData, int nLen)
{
    if (m_pSocket)
        m_pSocket->sendPackArrTMI(nCount, pData, nLen);
}

void QOR_TARU_Emulator::sendPackExtTMI(unsigned int nNumPage, const char* pData, int nLen)
{
    if (m_pSocket)
        m_pSocket->sendPackExtTMI(nNumPage, pData, nLen);
}

void QOR_TARU_Emulator::sendPackArrExtTMI(int nCount, const char* pData, int nLen)
{
    if (m_pSocket)
        m_pSocket->sendPackArrExtTMI(nCount, pData, nLen);
}

void QOR_TARU_Emulator::sendHeaderCurTMI(const char* pData, int nLen)
{
    if (m_pSocket)
        m_pSocket->sendHeaderCurTMI(pData, nLen);
}

void QOR_TARU_Emulator::sendHeaderAnswerTMI(const char* pData, int nLen)
{
    if (m_pSocket)
        m_pSocket->sendHeaderAnswerTMI(pData, nLen);
}

void QOR_TARU_Emulator::setPing(bool bOn, int nSec)
{
    if (m_pSocket)
        m_pSocket->setPing(bOn, nSec);
}

// ---- Tool bar ----

void QOR_TARU_Emulator::createActions()
{
    struct ActionDef
    {
        QAction** ppAction;
        const char* icon;
        const char* key;
        QKeySequence::StandardKey shortcut;
        void (QOR_TARU_Emulator::*slot)();
    };
    const ActionDef defs[] = {
        {&m_pActionStartStop, kIconPlay, "emul_002", QKeySequence::Refresh,
         &QOR_TARU_Emulator::slot_triggered_Menu_StartStop},
        {&m_pActionSettings, ":/Image/Resources/settings.png", "emul_004", QKeySequence::Open,
         &QOR_TARU_Emulator::slot_triggered_Menu_Settings},
        {&m_pActionSave, ":/Image/Resources/save.png", "emul_005", QKeySequence::Save,
         &QOR_TARU_Emulator::slot_triggered_Menu_Save},
        {&m_pActionQuit, ":/Image/Resources/exit.png", "emul_006", QKeySequence::Quit,
         &QOR_TARU_Emulator::slot_triggered_Menu_Quit},
    };
    for (const ActionDef& def : defs)
    {
        QAction* pAction = new QAction(QIcon(QString::fromLatin1(def.icon)), tr(def.key), this);
        pAction->setPriority(QAction::LowPriority);
        pAction->setShortcut(standardShortcut(def.shortcut));
        connect(pAction, &QAction::triggered, this, def.slot);
        ui->mainToolBar->addAction(pAction);
        // The window holds the actions too, so their shortcuts do not depend on the tool bar.
        addAction(pAction);
        *def.ppAction = pAction;
    }

    m_pComboLng = new QComboBox();
    m_pComboLng->setObjectName(QStringLiteral("comboBox_Lng"));
    connect(m_pComboLng, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            [this](int nIndex) { slot_currentIndexChanged_Lng(m_pComboLng->itemText(nIndex)); });
    ui->mainToolBar->addWidget(m_pComboLng);
    // A wheel passing over the box must not switch the language.
    WheelFocusFilter::install(ui->mainToolBar);
    // The tool bar stays, as the docks do: its entry in the window's context menu is gone, and a
    // window state saved while it was hidden or away from the top brings it back (see loadSettings).
    // The form keeps it at the top, without a grip.
    ui->mainToolBar->toggleViewAction()->setVisible(false);

    fillLanguages();
}

void QOR_TARU_Emulator::slot_triggered_Menu_StartStop()
{
    if (m_pWidgetStart)
        m_pWidgetStart->startStop();
}

void QOR_TARU_Emulator::slot_triggered_Menu_Settings()
{
    if (m_pFormSettings)
        m_pFormSettings->show();
}

void QOR_TARU_Emulator::slot_triggered_Menu_Save()
{
    QSettings settings(QStringLiteral("QOR"), QStringLiteral("QOR_Taru"));
    settings.setValue(QStringLiteral("windowState"), saveState(0));
    settings.setValue(QStringLiteral("geometry"), saveGeometry());

    CSerializeItem* pRoot =
        new CSerializeItem(QString::fromLatin1(kSettingsFile), QString::fromLatin1(kSettingsRoot));
    // The document is rebuilt from nothing, so keys nobody writes any more disappear.
    pRoot->clear();
    if (CSerializeItem* pMain = pRoot->child("MAIN", 3))
    {
        pMain->setString(QStringLiteral("lng"), languageCode(currentLanguageName()));
        pMain->commit();
        delete pMain;
    }
    if (m_pWidgetStart)
        m_pWidgetStart->saveSettings(pRoot);
    if (m_pFormSettings)
        m_pFormSettings->saveSettings(pRoot);
    pRoot->commit();
    // A file that could not be read, or cannot be written, keeps its content; the user must know.
    if (!closeSettings(pRoot, true))
        logText(tr("emul_530").arg(QString::fromLatin1(kSettingsFile)));
}

void QOR_TARU_Emulator::slot_triggered_Menu_Quit()
{
    close();
}

void QOR_TARU_Emulator::slot_finished(int)
{
    slot_triggered_Menu_Quit();
}

// ---- Settings ----

void QOR_TARU_Emulator::loadSettings()
{
    QSettings settings(QStringLiteral("QOR"), QStringLiteral("QOR_Taru"));
    restoreState(settings.value(QStringLiteral("windowState")).toByteArray(), 0);
    // A state saved by an older build may hold the tool bar hidden, torn off or in another area;
    // restoreState heeds none of the bar's limits, so it is put back at the top.
    ui->mainToolBar->setVisible(true);
    if (ui->mainToolBar->isFloating() || toolBarArea(ui->mainToolBar) != Qt::TopToolBarArea)
        addToolBar(Qt::TopToolBarArea, ui->mainToolBar);
    const bool bGeometry = restoreGeometry(settings.value(QStringLiteral("geometry")).toByteArray());

    CSerializeItem* pRoot =
        new CSerializeItem(QString::fromLatin1(kSettingsFile), QString::fromLatin1(kSettingsRoot));
    // Without a readable document nothing is read: every part keeps the values of its form, and the
    // language is the default one rather than whichever file the directory happens to list first.
    QString strCode = QStringLiteral("ru");
    if (pRoot->document())
    {
        if (CSerializeItem* pMain = pRoot->child("MAIN", 0))
        {
            strCode = pMain->getString(QStringLiteral("lng"), strCode);
            delete pMain;
        }
    }
    // Selecting another entry installs that language through the box's change signal.
    m_pComboLng->setCurrentIndex(
        m_pComboLng->findText(languageName(strCode), Qt::MatchExactly | Qt::MatchCaseSensitive));
    // Said once the language is in place. A missing file is a first start: it gives an empty document.
    if (!pRoot->document())
        logText(tr("emul_532").arg(QString::fromLatin1(kSettingsFile)));
    else
    {
        if (m_pWidgetStart)
            m_pWidgetStart->loadSettings(pRoot);
        if (m_pFormSettings)
            m_pFormSettings->loadSettings(pRoot);
    }
    closeSettings(pRoot, false);
    // Sized after the language: its texts decide what the parts ask for.
    if (!bGeometry)
        setDefaultGeometry();
}

// Without a saved geometry the window takes the size its parts ask for, within the screen, centred.
// The log starts at its least height: the page above it, which scrolls only when short of room,
// gets the rest.
void QOR_TARU_Emulator::setDefaultGeometry()
{
    resizeDocks({ui->dockWidget_Log}, {ui->dockWidget_Log->minimumSizeHint().height()}, Qt::Vertical);
    const QSize size = sizeHint().expandedTo(minimumSizeHint());
    const QScreen* pScreen = QGuiApplication::primaryScreen();
    if (!pScreen)
    {
        resize(size);
        return;
    }
    const QRect rectFree = pScreen->availableGeometry();
    setGeometry(
        QStyle::alignedRect(layoutDirection(), Qt::AlignCenter, size.boundedTo(rectFree.size()), rectFree));
}

bool QOR_TARU_Emulator::closeSettings(CSerializeItem* pRoot, bool bSave)
{
    CSerializeHandle handle;
    pRoot->getDocument(&handle);
    const bool bWritten = CSerializeItem::closeDocument(handle.pDoc, bSave);
    delete pRoot;
    return bWritten;
}

QString QOR_TARU_Emulator::currentLanguageName() const
{
    return m_pComboLng ? m_pComboLng->currentText() : QString();
}

// ---- Languages ----

QString QOR_TARU_Emulator::languageName(QString strCode)
{
    if (strCode == m_strCodeRu)
        return m_strLngRu;
    if (strCode == m_strCodeEn)
        return m_strLngEn;
    return QString();
}

QString QOR_TARU_Emulator::languageCode(QString strName)
{
    if (strName == m_strLngRu)
        return m_strCodeRu;
    if (strName == m_strLngEn)
        return m_strCodeEn;
    return QString();
}

QString QOR_TARU_Emulator::languageCodeOfFile(const QString& strFileName)
{
    const int nLen = strFileName.length();
    const int nPos = strFileName.indexOf(QLatin1Char('_'), nLen - 7);
    if (nPos < 0)
        return strFileName.left(nLen - 3);
    return strFileName.mid(nPos + 1, nLen - 3 - (nPos + 1));
}

void QOR_TARU_Emulator::fillLanguages()
{
    m_strLngRu = QStringLiteral("Russian (Русский)");
    m_strCodeRu = QStringLiteral("ru");
    m_strLngEn = QStringLiteral("English");
    m_strCodeEn = QStringLiteral("en");
    m_pComboLng->clear();

    const QStringList files =
        QDir(languageDirPath()).entryList(QStringList{QStringLiteral("*.qm")}, QDir::Files, QDir::Unsorted);
    QStringList codes;
    for (const QString& strFile : files)
    {
        const QString strCode = languageCodeOfFile(strFile);
        if (!codes.contains(strCode))
            codes.append(strCode);
    }
    if (codes.isEmpty())
        return;

    for (const QString& strCode : codes)
    {
        const QString strName = languageName(strCode);
        if (!strName.isEmpty())
            m_pComboLng->addItem(strName);
    }
    m_pComboLng->setCurrentIndex(0);
    installLanguage(languageCode(currentLanguageName()));
}

void QOR_TARU_Emulator::removeTranslators()
{
    for (QTranslator* pTranslator : qAsConst(m_pTranslators))
        QCoreApplication::removeTranslator(pTranslator);
    qDeleteAll(m_pTranslators);
    m_pTranslators.clear();
}

void QOR_TARU_Emulator::installLanguage(QString strCode)
{
    if (strCode.isEmpty())
        strCode = QStringLiteral("RU");
    removeTranslators();

    QDir dir(languageDirPath());
    if (!dir.exists())
        dir.mkpath(QStringLiteral("."));
    m_listQm = dir.entryList(QStringList{QStringLiteral("*%1.qm").arg(strCode)}, QDir::Files, QDir::Unsorted);
    for (const QString& strFile : qAsConst(m_listQm))
    {
        // A file that does not load is installed all the same: it then translates nothing.
        QTranslator* pTranslator = new QTranslator();
        pTranslator->load(strFile, QStringLiteral("./Language"));
        QCoreApplication::installTranslator(pTranslator);
        m_pTranslators.append(pTranslator);
    }
    retranslate();
}

void QOR_TARU_Emulator::slot_currentIndexChanged_Lng(QString text)
{
    installLanguage(languageCode(text));
}

void QOR_TARU_Emulator::retranslate()
{
    setWindowTitle(tr("emul_001"));
    // The texts are set again too: they were made before any language was installed, and the
    // tool bar's overflow menu shows them.
    const struct
    {
        QAction* pAction;
        QString strText;
    } texts[] = {{m_pActionStartStop, tr("emul_002")},
                 {m_pActionSettings, tr("emul_004")},
                 {m_pActionSave, tr("emul_005")},
                 {m_pActionQuit, tr("emul_006")}};
    for (const auto& t : texts)
    {
        if (t.pAction)
        {
            t.pAction->setText(t.strText);
            t.pAction->setToolTip(t.strText);
        }
    }
    setStartStopLook();

    loadEvents();

    if (ui->dockWidget_Start)
        ui->dockWidget_Start->setWindowTitle(tr("emul_007"));

    if (m_pFormSettings)
        m_pFormSettings->retranslate();
    if (m_pWidgetStart)
        m_pWidgetStart->retranslate();
    if (m_pWidgetLog)
        m_pWidgetLog->retranslate();
    if (m_pWidgetEmul)
        m_pWidgetEmul->retranslate();
    // Track player.
    if (m_pWidgetFile)
        m_pWidgetFile->retranslate();
}
