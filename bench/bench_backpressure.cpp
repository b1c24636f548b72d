// The program against servers that do not keep up, with the main window shown:
//  - the resident memory while a TARU 3 track is replayed at the fastest pace to a server that stops
//    reading: after the replay, beside the memory when the send queue reached its bound, and the bound;
//  - the longest stall of the event loop while a burst of state queries is answered, beside the time the
//    whole burst takes.
// Usage: bench_backpressure [seconds of replay, 60 by default] (or EMUL_BENCH_SECONDS).
#include "residentmemory.h"
#include "sendflowharness.h"
#include "wirepackets.h"

#include <QApplication>

namespace
{
constexpr int kDefaultSeconds = 60;
constexpr int kBurst = 30000;
// Once the queue is at its bound the player waits: the memory may grow by at most this share of the bound
// afterwards.
constexpr double kMaxGrowthInBounds = 0.5;
// The longest stall may take at most this share of the burst.
constexpr double kMaxStallShare = 0.05;

double mb(qint64 bytes)
{
    return double(bytes) / 1024.0 / 1024.0;
}

int replaySeconds(int argc, char** argv)
{
    bool ok = false;
    int seconds =
        argc > 1 ? QByteArray(argv[1]).toInt(&ok) : qEnvironmentVariableIntValue("EMUL_BENCH_SECONDS", &ok);
    return ok && seconds > 0 ? seconds : kDefaultSeconds;
}
} // namespace

class BenchBackpressure : public SendFlowHarness
{
public:
    bool openShown()
    {
        openFullTaru3();
        m_window->resize(1200, 900);
        m_window->show();
        return QTest::qWaitForWindowExposed(m_window.get());
    }

    bool memoryAgainstAServerNotReading(int nSeconds)
    {
        if (!openShown() || !startAndGreet())
            return false;
        m_server->stopReading();
        if (!m_player->openFile(writeTrack(3, 20)))
            return false;
        const qint64 before = residentBytes();
        QElapsedTimer clock;
        clock.start();
        playFastest(true);
        // From the moment the queue reaches its bound, nothing more should pile up.
        runUntil([&] { return logCount(notReadingLine()) > 0; }, nSeconds * 1000);
        const qint64 atBound = residentBytes();
        const qint64 msAtBound = clock.elapsed();
        runUntil([] { return false; }, int(qMax<qint64>(0, nSeconds * 1000 - msAtBound)));
        const qint64 after = residentBytes();
        const double bound = mb(Qor_SocketTaru::SendQueueLimit);
        qInfo(
            "%d s of replay to a server that stopped reading: %d records sent, %.1f MB waiting to be written "
            "(bound %.1f MB), reached after %lld ms",
            nSeconds, nextNumber()->value() - 1, mb(clientSocket()->bytesToWrite()),
            bound, msAtBound);
        qInfo("resident memory: %.1f MB before the replay, %.1f MB when the queue reached its bound, "
              "%.1f MB after %d s; send queue bound %.1f MB",
              mb(before), mb(atBound), mb(after), nSeconds, bound);
        const double growth = mb(after - atBound) / bound;
        qInfo("RATIO growth after the bound was reached / send queue bound: %.2f (at most %.1f): %s", growth,
              kMaxGrowthInBounds, growth <= kMaxGrowthInBounds ? "met" : "NOT MET");
        close();
        return true;
    }

    bool stallDuringABurst()
    {
        if (!openShown())
            return false;
        m_window->setWorkPage(0);
        if (!startAndGreet())
            return false;
        m_server->clearReceived();
        m_written.clear();
        QByteArray commands;
        for (int i = 0; i < kBurst; ++i)
            commands += wire::packet("*?A");

        QElapsedTimer clock;
        qint64 lastTick = 0;
        qint64 longestStall = 0;
        QTimer ticker;
        QObject::connect(&ticker, &QTimer::timeout,
                         [&]
                         {
                             const qint64 now = clock.elapsed();
                             longestStall = qMax(longestStall, now - lastTick);
                             lastTick = now;
                         });
        clock.start();
        ticker.start(1);
        m_server->send(commands);
        if (!runUntil([&] { return m_written.size() >= kBurst; }, 600000))
            return false;
        const qint64 total = clock.elapsed();
        ticker.stop();
        qInfo("burst of %d state queries answered in %lld ms; longest event-loop stall %lld ms", kBurst,
              total, longestStall);
        const double share = total > 0 ? double(longestStall) / double(total) : 1.0;
        qInfo("RATIO longest stall / burst time: 1/%.0f (at most 1/%.0f): %s", share > 0 ? 1.0 / share : 0.0,
              1.0 / kMaxStallShare, share <= kMaxStallShare ? "met" : "NOT MET");
        close();
        return true;
    }
};

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    BenchBackpressure bench;
    if (!bench.memoryAgainstAServerNotReading(replaySeconds(argc, argv)))
    {
        qWarning("the replay could not be set up");
        return 1;
    }
    if (!bench.stallDuringABurst())
    {
        qWarning("the burst could not be set up");
        return 1;
    }
    return 0;
}
