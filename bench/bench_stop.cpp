// Stop against a server that closes as soon as the terminal's side ends: the time from the Stop to the
// end of the connection, with the main window, and the part of it after the Stop's own work (the ordered
// close), beside a bare socket that shuts its sending side and waits for the same server's close, round
// for round in the same run.
// Usage: bench_stop [rounds, 40 by default]
#include "sendflowharness.h"

#include <QApplication>

#include <algorithm>
#include <vector>

#include <sys/socket.h>

namespace
{
constexpr int kDefaultRounds = 40;
// The program's ordered close may take at most this many times the bare one.
constexpr double kMaxRatio = 5.0;

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values.empty() ? 0.0 : values[values.size() / 2];
}

} // namespace

class BenchStop : public SendFlowHarness
{
public:
    bool run(int nRounds)
    {
        open(2);
        m_window->setWorkPage(0);
        std::vector<double> stop;
        std::vector<double> closing;
        std::vector<double> bare;
        for (int round = 1; round <= nRounds; ++round)
        {
            // The program: connected and greeted, then Stop.
            if (!startAndGreet(2 * round - 1))
                return false;
            const Times times = untilDisconnected(clientSocket(), [this] { startStop(); });
            if (times.total < 0)
                return false;
            stop.push_back(times.total);
            closing.push_back(times.afterCall);

            // The bare socket, to the same server.
            QTcpSocket socket;
            socket.connectToHost(QStringLiteral("127.0.0.1"), quint16(m_server->port()));
            if (!socket.waitForConnected(5000) || !m_server->waitForConnections(2 * round))
                return false;
            const Times bareTimes =
                untilDisconnected(&socket, [&] { ::shutdown(int(socket.socketDescriptor()), SHUT_WR); });
            if (bareTimes.total < 0)
                return false;
            bare.push_back(bareTimes.total);
        }
        const double closeMs = median(closing);
        const double bareMs = median(bare);
        qInfo("Stop against a server that closes in turn, medians of %d: %.3f ms from the Stop to the "
              "connection's end, %.3f ms of them after the Stop's own work; a bare socket shutting its side "
              "and waiting for the close: %.3f ms",
              nRounds, median(stop), closeMs, bareMs);
        const double ratio = bareMs > 0 ? closeMs / bareMs : 0.0;
        qInfo("RATIO the ordered close / a bare one: %.1f (at most %.0f): %s", ratio, kMaxRatio,
              ratio <= kMaxRatio ? "met" : "NOT MET");
        close();
        return true;
    }

private:
    // Milliseconds from start() to the socket's end, and from start()'s return; negative when it did not
    // end within the bound.
    struct Times
    {
        double total = -1.0;
        double afterCall = -1.0;
    };
    template <typename Start> static Times untilDisconnected(QTcpSocket* pSocket, Start start)
    {
        QElapsedTimer clock;
        qint64 endedAt = -1;
        const QMetaObject::Connection ended = QObject::connect(pSocket, &QAbstractSocket::disconnected,
                                                               [&] { endedAt = clock.nsecsElapsed(); });
        clock.start();
        start();
        const qint64 returnedAt = clock.nsecsElapsed();
        runUntil([&] { return endedAt >= 0; }, 10000);
        QObject::disconnect(ended);
        Times times;
        if (endedAt >= 0)
        {
            times.total = double(endedAt) / 1e6;
            times.afterCall = double(std::max<qint64>(0, endedAt - returnedAt)) / 1e6;
        }
        return times;
    }
};

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    bool ok = false;
    int rounds = argc > 1 ? QByteArray(argv[1]).toInt(&ok) : 0;
    if (!ok || rounds <= 0)
        rounds = kDefaultRounds;
    BenchStop bench;
    if (!bench.run(rounds))
    {
        qWarning("a connection could not be made or did not end");
        return 1;
    }
    return 0;
}
