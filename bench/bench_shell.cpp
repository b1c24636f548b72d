#include "qor_formtmitaru1.h"
#include "qor_formtmitaru2.h"
#include "qor_formtmitaru3.h"
#include "qor_taru_emulator.h"
#include "testsupport.h"

#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QMainWindow>
#include <QToolBar>
#include <QTranslator>
#include <QtTest>

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

namespace
{

// The median of a few timed runs, in milliseconds: the machine is shared and noisy.
double medianMs(int nRuns, const std::function<void()>& run)
{
    std::vector<double> times;
    for (int i = 0; i < nRuns; ++i)
    {
        QElapsedTimer timer;
        timer.start();
        run();
        times.push_back(double(timer.nsecsElapsed()) / 1e6);
    }
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

void report(const char* pWhat, double dMs, const char* pBaseline, double dBaselineMs)
{
    qInfo("%s: %.1f ms; %s: %.1f ms; ratio %.1f", pWhat, dMs, pBaseline, dBaselineMs,
          dBaselineMs > 0 ? dMs / dBaselineMs : 0.0);
}

} // namespace

// Start-up of the whole program with its three editors and a language switch over every form, each
// beside a baseline measured in the same run; the log's cost per packet as it grows.
class bench_Shell : public QObject
{
    Q_OBJECT

private slots:
    // Construction to the first frame: the program against a bare main window.
    void programStartBesideBareWindow()
    {
        TestWorkDir dir;
        const double dBare = medianMs(5,
                                      []
                                      {
                                          QMainWindow w;
                                          w.resize(1130, 718);
                                          w.show();
                                          QVERIFY(QTest::qWaitForWindowExposed(&w));
                                      });
        const double dProgram = medianMs(5,
                                         []
                                         {
                                             QOR_TARU_Emulator w;
                                             w.show();
                                             QVERIFY(QTest::qWaitForWindowExposed(&w));
                                             QVERIFY(w.findChild<QOR_FormTmiTaru1*>());
                                             QVERIFY(w.findChild<QOR_FormTmiTaru2*>());
                                             QVERIFY(w.findChild<QOR_FormTmiTaru3*>());
                                         });
        report("program with three editors to first frame", dProgram, "bare main window", dBare);
    }

    // A switch between Russian and English over every form of the program, against Qt's own part
    // of it: the same translators removed and installed with the window open.
    void languageSwitchBesideTranslatorSwap()
    {
        TestWorkDir dir;
        QOR_TARU_Emulator window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        auto* language = window.findChild<QToolBar*>("mainToolBar")->findChild<QComboBox*>();
        QVERIFY(language && language->count() == 2);
        int nNext = 0;
        const double dSwitch = medianMs(9,
                                        [&]
                                        {
                                            nNext = 1 - nNext;
                                            language->setCurrentIndex(nNext);
                                            QCoreApplication::processEvents();
                                        });

        std::vector<std::unique_ptr<QTranslator>> translators;
        for (const QString& strFile : QDir(QStringLiteral("Language")).entryList({QStringLiteral("*.qm")}))
        {
            translators.emplace_back(new QTranslator);
            QVERIFY(translators.back()->load(QStringLiteral("Language/") + strFile));
        }
        const double dSwap = medianMs(9,
                                      [&]
                                      {
                                          for (auto& translator : translators)
                                              QCoreApplication::removeTranslator(translator.get());
                                          for (auto& translator : translators)
                                              QCoreApplication::installTranslator(translator.get());
                                          QCoreApplication::processEvents();
                                      });
        for (auto& translator : translators)
            QCoreApplication::removeTranslator(translator.get());
        report("language switch over every form", dSwitch, "translator swap", dSwap);
    }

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
};

QTEST_MAIN(bench_Shell)
#include "bench_shell.moc"
