#include "main_widget_log.h"
#include "residentmemory.h"

#include <QDockWidget>
#include <QElapsedTimer>
#include <QTextBlock>
#include <QTextEdit>
#include <QtTest>

#include <functional>

namespace
{
constexpr int kLongLog = 1000000;
constexpr int kCompareAt = 100000;
constexpr int kShortLog = 100;
// Packets timed per round; each round keeps its best, so a busy machine slows both sides.
constexpr int kTimed = Main_Widget_Log::kKeptPackets / 10;
constexpr int kRounds = 5;
// Rounds of one side and then the other.
constexpr int kTurns = 3;

const QByteArray kPacket(40, '\x5a');

// A dock as the main window shows it.
QDockWidget* shownDock()
{
    auto* dock = new QDockWidget();
    dock->resize(700, 300);
    dock->show();
    return dock;
}

// Nanoseconds per packet of the best round; every packet is followed by the event loop, as when
// packets arrive one by one.
qint64 perPacket(const std::function<void()>& addPacket, const std::function<void()>& beforeRound = {})
{
    qint64 best = std::numeric_limits<qint64>::max();
    for (int round = 0; round < kRounds; ++round)
    {
        if (beforeRound)
            beforeRound();
        QCoreApplication::processEvents();
        QElapsedTimer timer;
        timer.start();
        for (int i = 0; i < kTimed; ++i)
        {
            addPacket();
            QCoreApplication::processEvents();
        }
        best = qMin(best, timer.nsecsElapsed() / kTimed);
    }
    return best;
}

void report(const char* what, double ratio, double limit, bool atMost)
{
    const bool met = atMost ? ratio <= limit : ratio >= limit;
    qInfo("RATIO %s: %.2f (%s %.2f): %s", what, ratio, atMost ? "at most" : "at least", limit,
          met ? "met" : "NOT MET");
}
} // namespace

// The log's cost per packet and its memory as it grows, against itself when short and against a
// plain text edit that appends every line.
class bench_Log : public QObject
{
    Q_OBJECT

private slots:
    void logLimits()
    {
        QDockWidget* shortDock = shownDock();
        auto* shortLog = new Main_Widget_Log(shortDock, nullptr);
        QDockWidget* longDock = shownDock();
        auto* longLog = new Main_Widget_Log(longDock, nullptr);
        QVERIFY(QTest::qWaitForWindowExposed(longDock));
        const auto add = [](Main_Widget_Log* log) { log->addPacket(1, kPacket.constData(), kPacket.size()); };
        const auto fill = [&](Main_Widget_Log* log, int from, int to)
        {
            for (int i = from; i < to; ++i)
            {
                add(log);
                if (i % 1000 == 0)
                    QCoreApplication::processEvents();
            }
            QCoreApplication::processEvents();
        };

        QElapsedTimer phase;
        phase.start();
        const qint64 memoryBefore = residentBytes();
        // The most the log holds: one more packet and the oldest leave.
        fill(longLog, 0, Main_Widget_Log::kMaxPackets - 1);
        const qint64 memoryAtLimit = residentBytes() - memoryBefore;
        qInfo("filled to the limit in %lld ms", phase.restart());
        fill(longLog, Main_Widget_Log::kMaxPackets - 1, kLongLog);
        const qint64 memoryAtLong = residentBytes() - memoryBefore;
        qInfo("filled to 1000000 packets in %lld ms", phase.restart());

        const auto refillShort = [&]
        {
            shortLog->slot_pressedBtnClear();
            fill(shortLog, 0, kShortLog);
        };
        // Taken in turns, so both see the same machine.
        qint64 shortCost = std::numeric_limits<qint64>::max();
        qint64 longCost = shortCost;
        for (int turn = 0; turn < kTurns; ++turn)
        {
            shortCost = qMin(shortCost, perPacket([&] { add(shortLog); }, refillShort));
            longCost = qMin(longCost, perPacket([&] { add(longLog); }));
        }
        delete longDock;
        delete shortDock;

        // A log of 100000 packets against the plain text edit of as many, each line appended on its
        // own; both shown side by side and timed in turns.
        QDockWidget* compareDock = shownDock();
        auto* compareLog = new Main_Widget_Log(compareDock, nullptr);
        fill(compareLog, 0, kCompareAt);
        qInfo("filled a second log to 100000 packets in %lld ms", phase.restart());
        QDockWidget* naiveDock = shownDock();
        auto* naive = new QTextEdit(naiveDock);
        naive->setReadOnly(true);
        naive->setUndoRedoEnabled(false);
        naiveDock->setWidget(naive);
        const auto addNaive = [naive]
        {
            naive->append(QStringLiteral("<b>%1 %2: %3 %4</b>")
                              .arg(QTime::currentTime().toString(QStringLiteral("HH:mm:ss:z")),
                                   QStringLiteral("emul_027"), QString::number(kPacket.size()),
                                   QStringLiteral("const_002")));
            naive->append(Main_Widget_Log::hexDump(kPacket.constData(), kPacket.size()));
            naive->append(QStringLiteral(" "));
        };
        for (int i = 0; i < kCompareAt; ++i)
        {
            addNaive();
            if (i % 100 == 0)
                QCoreApplication::processEvents();
        }
        QCoreApplication::processEvents();
        qInfo("plain text edit filled in %lld ms", phase.restart());
        // The plain text edit grows without limit: each round starts again from 100000 packets.
        const int naiveBlocks = naive->document()->blockCount();
        const auto trimNaive = [naive, naiveBlocks]
        {
            QTextCursor cursor(naive->document());
            cursor.setPosition(naive->document()->findBlockByNumber(naiveBlocks - 1).position());
            cursor.movePosition(QTextCursor::EndOfBlock);
            cursor.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
            cursor.removeSelectedText();
        };
        qint64 longAtCompare = std::numeric_limits<qint64>::max();
        qint64 naiveCost = longAtCompare;
        for (int turn = 0; turn < kTurns; ++turn)
        {
            longAtCompare = qMin(longAtCompare, perPacket([&] { add(compareLog); }));
            naiveCost = qMin(naiveCost, perPacket(addNaive, trimNaive));
        }
        delete naiveDock;
        delete compareDock;

        qInfo("log per packet after %d packets: %.1f us", kShortLog, shortCost / 1e3);
        qInfo("log per packet after %d packets: %.1f us", kCompareAt, longAtCompare / 1e3);
        qInfo("log per packet after %d packets: %.1f us", kLongLog, longCost / 1e3);
        qInfo("plain text edit per packet after %d packets: %.1f us", kCompareAt, naiveCost / 1e3);
        qInfo("log memory when the limit is first reached: %.1f MB; after %d packets: %.1f MB",
              memoryAtLimit / 1e6, kLongLog, memoryAtLong / 1e6);
        report("cost per packet, 1000000 / 100 packets", double(longCost) / double(shortCost), 1.2, true);
        report("memory, 1000000 packets / limit first reached", double(memoryAtLong) / double(memoryAtLimit),
               1.5, true);
        report("plain text edit / log, cost per packet at 100000 packets",
               double(naiveCost) / double(longAtCompare), 5.0, false);
    }
};

int main(int argc, char** argv)
{
    // A million packets take minutes on a busy machine, longer than QtTest's default limit.
    if (!qEnvironmentVariableIsSet("QTEST_FUNCTION_TIMEOUT"))
        qputenv("QTEST_FUNCTION_TIMEOUT", "3600000");
    QApplication app(argc, argv);
    bench_Log bench;
    return QTest::qExec(&bench, argc, argv);
}
#include "bench_log.moc"
