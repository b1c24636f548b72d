#include "main_widget_log.h"
#include "qor_taru_emulator.h"
#include "testsupport.h"

#include <QDockWidget>
#include <QSettings>
#include <QtTest>

// Start-up time of the main window and the log's cost per packet as it grows.
class bench_Shell : public QObject
{
    Q_OBJECT

private slots:
    void mainWindowToFirstFrame()
    {
        TestWorkDir dir;
        QBENCHMARK
        {
            QOR_TARU_Emulator w;
            w.show();
            QVERIFY(QTest::qWaitForWindowExposed(&w));
        }
    }

    void logPacket_data()
    {
        QTest::addColumn<int>("before");
        QTest::addRow("after 100 packets") << 100;
        QTest::addRow("after 100000 packets") << 100000;
    }
    void logPacket()
    {
        QFETCH(int, before);
        const QByteArray packet(40, '\x5a');
        // QBENCHMARK reruns this function; the filled log is kept between the runs.
        Main_Widget_Log*& log = m_logs[before];
        if (!log)
        {
            auto* dock = new QDockWidget();
            log = new Main_Widget_Log(dock, nullptr);
            dock->resize(700, 300);
            dock->show();
            for (int i = 0; i < before; ++i)
            {
                log->addPacket(i & 1, packet.constData(), packet.size());
                if (i % 1000 == 0)
                    QCoreApplication::processEvents();
            }
            QCoreApplication::processEvents();
        }
        QBENCHMARK
        {
            log->addPacket(1, packet.constData(), packet.size());
            QCoreApplication::processEvents();
        }
    }

    void cleanupTestCase()
    {
        for (Main_Widget_Log* log : qAsConst(m_logs))
            delete log->parentWidget();
    }

private:
    QHash<int, Main_Widget_Log*> m_logs;
};

QTEST_MAIN(bench_Shell)
#include "bench_shell.moc"
