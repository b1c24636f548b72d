// Fuzz target of the editors' reactions to server commands: arbitrary server bytes, in arbitrary
// chunks, through the protocol client of the real main window with one structure's editor on the
// manual page, so inputs, outputs, mileage, state requests, connection events and acknowledgements
// reach the editor, which composes, sends and logs its records.
//
// Byte 0 picks the structure (its value mod 3: TARU 1, 2, 3) and, with its value / 3, flags:
// 1 a connection runs (to a local server that reads and drops everything), 2 every field of the
// structure is selected instead of the dialog's default, 4 8 16 32 the send buttons pressed before
// the server's bytes (record, array, extended record, extended array), so that the server's
// acknowledgements have something to match. Byte 1 seeds the chunk sizes; the rest is what the
// server sends.

#include "fuzzchunks.h"
#include "main_widget_start.h"
#include "qor_formsettaru1.h"
#include "qor_formsettaru2.h"
#include "qor_formsettaru3.h"
#include "qor_formsettingstaru.h"
#include "qor_sockettaru.h"
#include "qor_taru_emulator.h"
#include "testsupport.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDeadlineTimer>
#include <QDir>
#include <QPushButton>
#include <QSpinBox>
#include <QTcpServer>
#include <QTcpSocket>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace
{

enum Flag
{
    FlagConnected = 1,
    FlagAllFields = 2,
    FlagSendRecord = 4,
    FlagSendArray = 8,
    FlagSendExt = 16,
    FlagSendArrayExt = 32
};

const char* const kSendButtons[] = {"pushButton_sendTMI", "pushButton_sendArrTMI", "pushButton_sendExtTMI",
                                    "pushButton_sendArrExtTMI"};

// Runs the event loop until done() holds or the time is up; the loopback needs well under that.
template <typename Done> void waitFor(Done done)
{
    const QDeadlineTimer deadline(5000);
    while (!done() && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
}

void check(bool ok)
{
    if (!ok)
        std::abort();
}

// The application, its working directory, the server and the window live until the process ends:
// Qt's screen and font objects are not all freed by a QApplication torn down at exit, and a window
// is far too slow to build for every input. Held through pointers in statics, they stay reachable
// and the leak check does not report them.
class Harness
{
    // Runs f on the dialog's page of structure nType (0, 1 or 2).
    template <typename F> auto onPage(int nType, F f)
    {
        switch (nType)
        {
        case 0:
            return f(m_pPage1);
        case 1:
            return f(m_pPage2);
        default:
            return f(m_pPage3);
        }
    }

public:
    Harness()
    {
        static int argc = 1;
        static char name[] = "fuzz_editors";
        static char* argv[] = {name, nullptr};
        qputenv("QT_QPA_PLATFORM", "offscreen");
        m_pApp = new QApplication(argc, argv);

        // The window reads its run files and settings at construction only; afterwards the process
        // goes back to where it was started, where libFuzzer writes what it finds.
        const QString previous = QDir::currentPath();
        // Removed at exit.
        static TestWorkDir dir;
        check(dir.isValid());
        m_pWindow = new QOR_TARU_Emulator;
        QDir::setCurrent(previous);

        m_pClient = m_pWindow->findChild<Qor_SocketTaru*>();
        m_pSocket = m_pClient ? m_pClient->findChild<QTcpSocket*>() : nullptr;
        m_pDialog = m_pWindow->findChild<QOR_FormSettingsTARU*>();
        check(m_pClient && m_pSocket && m_pDialog);
        m_pPage1 = m_pDialog->findChild<QOR_FormSetTaru1*>();
        m_pPage2 = m_pDialog->findChild<QOR_FormSetTaru2*>();
        m_pPage3 = m_pDialog->findChild<QOR_FormSetTaru3*>();
        check(m_pPage1 && m_pPage2 && m_pPage3);
        for (int i = 0; i < 3; ++i)
            m_defaultMasks[i] = onPage(i, [](auto* pPage) { return pPage->getStructString(); });

        m_pServer = new QTcpServer;
        check(m_pServer->listen(QHostAddress::LocalHost, 0));
        QObject::connect(m_pServer, &QTcpServer::newConnection, m_pServer,
                         [this]
                         {
                             // The previous peer has long been closed by the client.
                             delete m_pPeer;
                             m_pPeer = m_pServer->nextPendingConnection();
                             QObject::connect(m_pPeer, &QTcpSocket::readyRead, m_pPeer,
                                              [this] { m_pPeer->readAll(); });
                         });
        auto* start = m_pWindow->findChild<Main_Widget_Start*>();
        check(start != nullptr);
        start->findChild<QSpinBox*>(QStringLiteral("spinBox_Port"))->setValue(m_pServer->serverPort());
        start->findChild<QCheckBox*>(QStringLiteral("checkBox_Ping"))->setChecked(false);
        m_pWindow->setWorkPage(0);
        // One connection configures the client with the window's settings (its preamble above all),
        // whatever the first input asks for.
        configure(0, 0);
        configure(0, FlagConnected);
    }

    void configure(int nType, int nFlags)
    {
        const bool allFields = nFlags & FlagAllFields;
        const bool connected = nFlags & FlagConnected;
        const bool structure = nType != m_nType || allFields != m_bAllFields;
        if (!structure && connected == m_pClient->isConnected())
            return;
        // The structure is chosen while stopped, as the dialog allows.
        m_pWindow->stopRunning();
        waitFor([this] { return m_pSocket->state() == QAbstractSocket::UnconnectedState; });
        if (structure)
        {
            m_pDialog->findChild<QComboBox*>(QStringLiteral("comboBox_TaruTypeStruct"))
                ->setCurrentIndex(nType);
            const QString strMask =
                allFields ? QString(m_defaultMasks[nType].size(), QLatin1Char('1')) : m_defaultMasks[nType];
            onPage(nType, [&](auto* pPage) { pPage->setStructString(strMask); });
            m_pDialog->slot_pressed_Ok();
            m_nType = nType;
            m_bAllFields = allFields;
        }
        if (connected)
        {
            m_pWindow->slot_triggered_Menu_StartStop();
            waitFor([this] { return m_pClient->isConnected(); });
        }
    }

    // The send buttons act only while they are enabled, as they do for the user.
    void pressButtons(int nFlags)
    {
        for (int i = 0; i < 4; ++i)
        {
            if (!(nFlags & (FlagSendRecord << i)))
                continue;
            auto* button = m_pWindow->findChild<QPushButton*>(QLatin1String(kSendButtons[i]));
            if (button && button->isEnabled() && !button->isHidden())
                button->click();
        }
    }

    void receive(const char* data, int n) { m_pClient->receiveBytes(data, n); }

    // Lets the server take what was sent and the event loop run what the input left for it, a bounded
    // number of passes.
    void settle()
    {
        for (int i = 0; i < 1000; ++i)
        {
            QCoreApplication::processEvents(QEventLoop::AllEvents);
            if (i >= 8 && m_pSocket->bytesToWrite() == 0)
                break;
        }
    }

private:
    QApplication* m_pApp = nullptr;
    QOR_TARU_Emulator* m_pWindow = nullptr;
    Qor_SocketTaru* m_pClient = nullptr;
    QTcpSocket* m_pSocket = nullptr;
    QOR_FormSettingsTARU* m_pDialog = nullptr;
    QOR_FormSetTaru1* m_pPage1 = nullptr;
    QOR_FormSetTaru2* m_pPage2 = nullptr;
    QOR_FormSetTaru3* m_pPage3 = nullptr;
    QString m_defaultMasks[3];
    QTcpServer* m_pServer = nullptr;
    QTcpSocket* m_pPeer = nullptr;
    int m_nType = -1;
    bool m_bAllFields = false;
};

} // namespace

// fontconfig keeps a block of its own until exit in a way the leak check cannot follow.
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libfontconfig.so\n";
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static Harness* const harness = new Harness;
    if (size < 2)
        return 0;
    const int nType = data[0] % 3;
    const int nFlags = data[0] / 3;
    const uint32_t seed = data[1];
    harness->configure(nType, nFlags);
    harness->pressButtons(nFlags);
    harness->settle();
    inChunks(data + 2, size - 2, seed, [](const char* chunk, int n) { harness->receive(chunk, n); });
    harness->settle();
    return 0;
}
