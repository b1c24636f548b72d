#pragma once

// The shared frame of the tests of what the client sends to a server that misbehaves: the real main
// window with a chosen structure, connected to a WireServer with a small receive buffer, the track
// player at the fastest pace, and a tap that sees every packet written and every log line.

#include "main_widget_start.h"
#include "qor_formsettaru3.h"
#include "qor_formsettingstaru.h"
#include "qor_sockettaru.h"
#include "qor_taru_emulator.h"
#include "taru_widget_file.h"
#include "testsupport.h"
#include "wireserver.h"

#include <QtTest>
#include <QtWidgets>

#include <functional>
#include <memory>

class SendFlowHarness
{
public:
    // "*>S:" with the IMEI in its transport header: what the client sends first.
    static constexpr int HelloSize = 16 + 4 + 15;
    // The start of the log lines that say the server is not reading and that the connection was cut
    // with bytes not sent, in the language in use.
    static QString notReadingLine() { return logLineStart("emul_536"); }
    static QString cutLine() { return logLineStart("emul_535"); }
    static QString logLineStart(const char* key)
    {
        return QCoreApplication::translate("Qor_SocketTaru", key).section(QStringLiteral("%1"), 0, 0);
    }

protected:
    std::unique_ptr<TestWorkDir> m_dir;
    std::unique_ptr<WireServer> m_server;
    std::unique_ptr<QOR_TARU_Emulator> m_window;
    Taru_Widget_File* m_player = nullptr;
    // Sizes of the packets written, and the log lines, as the tap saw them.
    QVector<int> m_written;
    QStringList m_logLines;
    // Called with each packet before it is written.
    std::function<void(int)> m_onWrite;

    // A fresh window with structure nType (0..2, its default fields) and the dock set for the server.
    void open(int nType)
    {
        QSettings(QStringLiteral("QOR"), QStringLiteral("QOR_Taru")).clear();
        m_dir.reset(new TestWorkDir);
        m_server.reset(new WireServer(WireServer::Buffer::Small));
        m_window.reset(new QOR_TARU_Emulator);
        m_player = m_window->findChild<Taru_Widget_File*>();
        auto* dialog = m_window->findChild<QOR_FormSettingsTARU*>();
        dialog->findChild<QComboBox*>(QStringLiteral("comboBox_TaruTypeStruct"))->setCurrentIndex(nType);
        dialog->slot_pressed_Ok();
        auto* dock = m_window->findChild<Main_Widget_Start*>();
        dock->setIp(QStringLiteral("127.0.0.1"));
        dock->findChild<QSpinBox*>(QStringLiteral("spinBox_Port"))->setValue(m_server->port());
        dock->findChild<QCheckBox*>(QStringLiteral("checkBox_Ping"))->setChecked(false);
        m_written.clear();
        m_logLines.clear();
        Qor_SocketTaru::setCallTap(
            [this](const QString& call)
            {
                if (call.startsWith(QLatin1String("logPacket 1 ")))
                {
                    const int size = (call.size() - 12 + 1) / 3;
                    if (m_onWrite)
                        m_onWrite(size);
                    m_written << size;
                }
                else if (call.startsWith(QLatin1String("logText ")))
                    m_logLines << call.mid(8);
            });
    }

    // TARU 3 with every field: the longest records there are.
    void openFullTaru3()
    {
        open(2);
        m_window->findChild<QOR_FormSetTaru3*>()->setStructString(QString(255, QLatin1Char('1')));
        m_window->findChild<QOR_FormSettingsTARU*>()->slot_pressed_Ok();
    }

    void close()
    {
        Qor_SocketTaru::setCallTap(nullptr);
        m_onWrite = nullptr;
        m_window.reset();
        m_server.reset();
        m_dir.reset();
    }

    // Runs the event loop as the program does, without the pauses of QTest::qWait, until done() holds;
    // false when ms pass first.
    static bool runUntil(const std::function<bool()>& done, int ms)
    {
        if (done())
            return true;
        QEventLoop loop;
        QTimer check;
        QObject::connect(&check, &QTimer::timeout, &loop,
                         [&]
                         {
                             if (done())
                                 loop.quit();
                         });
        check.start(5);
        QTimer::singleShot(ms, &loop, &QEventLoop::quit);
        loop.exec();
        return done();
    }

    // The tool bar's Start/Stop, as the user presses it.
    void startStop() { m_window->slot_triggered_Menu_StartStop(); }

    // The dock shows the running state.
    bool running() const
    {
        auto* dock = m_window->findChild<Main_Widget_Start*>();
        return !dock->findChild<QGroupBox*>(QStringLiteral("groupBox_Server"))->isEnabled();
    }

    QTcpSocket* clientSocket() const
    {
        return m_window->findChild<Qor_SocketTaru*>()->findChild<QTcpSocket*>();
    }

    int logCount(const QString& text) const
    {
        int n = 0;
        for (const QString& line : m_logLines)
            n += line.contains(text) ? 1 : 0;
        return n;
    }

    // Starts and waits for the greeting of connection number nConnection; false when it never comes.
    bool startAndGreet(int nConnection = 1)
    {
        startStop();
        return m_server->waitForConnections(nConnection) && m_server->waitForBytes(HelloSize) &&
               m_server->received().left(HelloSize).contains("*>S:");
    }

    // A track of nPoints points at one recorded time (so the real pace is the fastest) in the TARU 2
    // (nLayout 2) or TARU 3 (nLayout 3) file layout.
    QString writeTrack(int nLayout, int nPoints)
    {
        QByteArray text = nLayout == 3 ? QByteArray("<TMI model=\"TARU-3\" modification=\"7\">\n")
                                       : "<TMI model=\"T\" modification=\"6\">\n<countPage>" +
                                             QByteArray::number(nPoints) + "</countPage>\n";
        const QByteArray head = nLayout == 3 ? "<Page type=\"176\" ver=\"30\" format=\"111\">\n<NumPage>"
                                             : "<Page type=\"176\" ver=\"20\" format=\"111\">\n<NumPage>";
        for (int i = 0; i < nPoints; ++i)
            text += head + QByteArray::number(i + 1) +
                    "</NumPage>\n<Code>7</Code>\n<Time>1394010450</Time>\n</Page>\n";
        text += "</TMI>\n";
        const QString path = m_dir->filePath(QStringLiteral("track%1.xml").arg(nLayout));
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size())
            qFatal("cannot write %s", qPrintable(path));
        return path;
    }

    // Plays the loaded track at the real pace 32 times faster, its record numbers replaced by 1, 2, ...
    void playFastest(bool bRepeat)
    {
        m_player->findChild<QRadioButton*>(QStringLiteral("radioButton_SpeedReal"))->setChecked(true);
        m_player->findChild<QSlider*>(QStringLiteral("horizontalSlider_Speed"))->setValue(10);
        m_player->findChild<QCheckBox*>(QStringLiteral("checkBox_Repeat"))->setChecked(bRepeat);
        m_player->findChild<QCheckBox*>(QStringLiteral("checkBox_ChangeCode"))->setChecked(true);
        nextNumber()->setValue(1);
        m_player->slot_pressed_BtnPlayer_Play();
    }
    // The record number the player gives its next point.
    QSpinBox* nextNumber() const
    {
        return m_player->findChild<QSpinBox*>(QStringLiteral("spinBox_ChangeCodeValue"));
    }
    QSlider* position() const
    {
        return m_player->findChild<QSlider*>(QStringLiteral("horizontalSlider_Player"));
    }
};
