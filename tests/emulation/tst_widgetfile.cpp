// The track player: defaults, pacing, play states, repeat, loads that change nothing, the details of
// the track held.
#include "main_widget_log.h"
#include "qor_taru_emulator.h"
#include "taru_widget_file.h"
#include "testsupport.h"

#include <QCheckBox>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPaintEngine>
#include <QPushButton>
#include <QRadioButton>
#include <QRandomGenerator>
#include <QSlider>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTextEdit>
#include <QTimer>
#include <QTranslator>
#include <QtTest>

#include <atomic>
#include <limits>
#include <numeric>
#include <thread>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace
{
// Normal pages of the given version carrying these times and numbers 1, 2, ...
QByteArray normalPages(const QVector<qint64>& times, const char* version)
{
    QByteArray text;
    // Each page gets NumPage i+1 and Time times[i] in decimal; times {10, 17} with version "20"
    // give page 1 carrying 10 and page 2 carrying 17.
    for (int i = 0; i < times.size(); ++i)
        text += "<Page type=\"176\" ver=\"" + QByteArray(version) + "\" format=\"11\">\n<NumPage>" +
                QByteArray::number(i + 1) + "</NumPage>\n<Time>" + QByteArray::number(times[i]) +
                "</Time>\n</Page>\n";
    return text;
}

// A TARU 2 track whose points carry these times and numbers 1, 2, ...
QByteArray taru2Track(const QVector<qint64>& times)
{
    // countPage is the number of times, so the declared count matches the pages; no closing TMI
    // tag is written, unlike taru3Track.
    return "<TMI model=\"T\" modification=\"6\">\n<countPage>" + QByteArray::number(times.size()) +
           "</countPage>\n" + normalPages(times, "20");
}

// A TARU 3 track of model TARU-T3, modification 8; its point count declared when bCount is set.
QByteArray taru3Track(const QVector<qint64>& times, bool bCount)
{
    // The model TARU-T3 and modification 8 are what detailsDescribeTheTrackHeld expects on the
    // device-type and modification labels.
    QByteArray text = "<TMI model=\"TARU-T3\" modification=\"8\">\n<TIMEZONE offset=\"3\"/>\n";
    // Without the INTERVAL element the details show an empty point count, as the "without a point
    // count" row expects.
    if (bCount)
        text += "<INTERVAL count=\"" + QByteArray::number(times.size()) + "\"/>\n";
    return text + normalPages(times, "30") + "</TMI>\n";
}

// An old-layout track after the given header lines; its times are local.
QByteArray oldTrack(const QByteArray& header, const QVector<qint64>& times)
{
    QByteArray text = header;
    // One page per time, formatted by QDateTime in the local zone as day.month.year
    // hour:minute:second; the caller's header decides whether a countPage is present.
    for (qint64 time : times)
        text +=
            "<Page>\n<time>" +
            QDateTime::fromSecsSinceEpoch(time).toString(QStringLiteral("dd.MM.yyyy h:mm:ss")).toLatin1() +
            "</time>\n</Page>\n";
    return text;
}

// Enabled by its own flag, whatever its parents are.
bool ownEnabled(const QWidget* pWidget)
{
    // isEnabled would also be false under a disabled parent; WA_ForceDisabled is set only by
    // setEnabled(false) on this widget itself, so a button's own state can be checked while its
    // group is disabled.
    return !pWidget->testAttribute(Qt::WA_ForceDisabled);
}

// Counts the lines a widget paints; everything else it paints is dropped.
class LineCountingEngine : public QPaintEngine
{
public:
    // Begin and end always succeed, so QWidget::render can paint through this engine.
    LineCountingEngine() : QPaintEngine(QPaintEngine::AllFeatures) {}
    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    void updateState(const QPaintEngineState&) override {}
    void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
    void drawPolygon(const QPointF*, int, PolygonDrawMode) override {}
    void drawPath(const QPainterPath&) override {}
    // Both line overloads add their counts; whatever reaches the other drawing overrides is
    // ignored.
    void drawLines(const QLineF*, int lineCount) override { lines += lineCount; }
    void drawLines(const QLine*, int lineCount) override { lines += lineCount; }
    Type type() const override { return QPaintEngine::User; }
    int lines = 0;
};

// A paint device of a fixed size whose engine is the counting engine; after render, lines() gives
// the total.
class LineCounter : public QPaintDevice
{
public:
    explicit LineCounter(QSize size) : m_size(size) {}
    QPaintEngine* paintEngine() const override { return &m_engine; }
    int lines() const { return m_engine.lines; }

protected:
    // Reports the given size, 32-bit depth and a pixel ratio of 1; every other metric answers 96.
    int metric(PaintDeviceMetric metric) const override
    {
        switch (metric)
        {
        case PdmWidth:
            return m_size.width();
        case PdmHeight:
            return m_size.height();
        case PdmDepth:
            return 32;
        case PdmDevicePixelRatio:
            return 1;
        case PdmDevicePixelRatioScaled:
            // The ratio 1 multiplied by Qt's fixed scale factor.
            return int(devicePixelRatioFScale());
        case PdmNumColors:
            return INT_MAX;
        default:
            return 96;
        }
    }

private:
    QSize m_size;
    // Mutable because paintEngine() is const but must hand out a writable engine.
    mutable LineCountingEngine m_engine;
};

// The same bytes in every run, with no track in them.
QByteArray randomBytes(int nSize)
{
    QByteArray bytes(nSize, '\0');
    // Seed 21 fixes the sequence, so each run loads identical bytes.
    QRandomGenerator random(21);
    // fillRange writes size/4 words, which covers the whole buffer for the sizes used here, 64 KiB
    // and 4 MiB, both multiples of 4.
    random.fillRange(reinterpret_cast<quint32*>(bytes.data()), bytes.size() / 4);
    return bytes;
}

QVector<qint64> evenTimes(int count, qint64 step = 0)
{
    QVector<qint64> times;
    // Times start at 1394010450 and rise by step: evenTimes(3, 5) gives start, start+5 and
    // start+10, a track 10 s long; the default step 0 gives all points the same time, so
    // recorded-pace playback waits 0 ms between them.
    for (int i = 0; i < count; ++i)
        times << 1394010450 + i * step;
    return times;
}
// Counts the layout requests a widget receives.
class LayoutRequests : public QObject
{
public:
    // Destroying a QObject removes it as an event filter, so a scoped instance stops counting when
    // it goes out of scope.
    explicit LayoutRequests(QWidget* pWidget) { pWidget->installEventFilter(this); }
    int count = 0;

protected:
    bool eventFilter(QObject*, QEvent* pEvent) override
    {
        if (pEvent->type() == QEvent::LayoutRequest)
            ++count;
        // Returning false lets the layout request through; counting must not change layout.
        return false;
    }
};
} // namespace

// Each test gets a new working directory and main window from init; m_pPlayer points at the track
// player inside that window, which owns it.
class TestWidgetFile : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void defaults();
    void playInterval_data();
    void playInterval();
    void onePointTrackButtons();
    void fileInformation();
    void pauseResendsThePoint();
    void playStartsAtTheSliderPosition();
    void trackEndStops();
    void lastDuringPlaybackEndsTheTrack_data();
    void lastDuringPlaybackEndsTheTrack();
    void repeatOnePointTrackGoesThroughTheTimer();
    void latestPointShownAfterABurst();
    void repeatRestartsAtTheFirstPoint();
    void disconnectStops();
    void connectionFromTheMainWindow();
    void openingAnotherTrackStops();
    void loadWithoutPointsLeavesNothingStale();
    void sliderTicksOfALongTrack_data();
    void sliderTicksOfALongTrack();
    void showingAPointLaysOutNoPage_data();
    void showingAPointLaysOutNoPage();
    void unopenableFileKeepsTheTrack_data();
    void unopenableFileKeepsTheTrack();
    void taru3FileWithoutPointsKeepsTheTrack();
    void detailsDescribeTheTrackHeld_data();
    void detailsDescribeTheTrackHeld();
    void fileWithoutPointsIsReported_data();
    void fileWithoutPointsIsReported();
    void retranslate();
    void placeholdersFollowTheLanguage();

private:
    // Looks up by object name under the player only; a missing widget ends the whole run with
    // qFatal rather than failing one test.
    template <typename T> T* child(const char* name) const
    {
        T* widget = m_pPlayer->findChild<T*>(QLatin1String(name));
        if (!widget)
            qFatal("no widget %s", name);
        return widget;
    }
    QString writeFile(const QString& name, const QByteArray& text);
    void load(const QByteArray& text);
    // prepareToPlay sets the box to 100 and each send raises it by one, so the difference counts
    // points sent: 103 means three sends.
    int sends() const { return child<QSpinBox>("spinBox_ChangeCodeValue")->value() - 100; }
    // Counts sends through the record-number box and keeps the timer from firing by itself.
    void prepareToPlay();

    TestWorkDir* m_pWorkDir = nullptr;
    QOR_TARU_Emulator* m_pWindow = nullptr;
    Taru_Widget_File* m_pPlayer = nullptr;
};

void TestWidgetFile::init()
{
    m_pWorkDir = new TestWorkDir;
    m_pWindow = new QOR_TARU_Emulator;
    m_pPlayer = m_pWindow->findChild<Taru_Widget_File*>();
    QVERIFY(m_pPlayer);
}

void TestWidgetFile::cleanup()
{
    // The window goes before the working directory it may use.
    delete m_pWindow;
    delete m_pWorkDir;
}

QString TestWidgetFile::writeFile(const QString& name, const QByteArray& text)
{
    const QString path = m_pWorkDir->filePath(name);
    QFile file(path);
    // Comparing the bytes written with the size makes a partial write fatal too; empty text writes
    // 0 of 0 bytes, so empty files are created normally.
    if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size())
        qFatal("cannot write %s", qPrintable(path));
    return path;
}

void TestWidgetFile::load(const QByteArray& text)
{
    // Always the same file name, so each load overwrites the previous track file.
    QVERIFY(m_pPlayer->openFile(writeFile("track.xml", text)));
}

void TestWidgetFile::prepareToPlay()
{
    // The player's buttons act only while connected.
    m_pPlayer->setConnected(true);
    child<QCheckBox>("checkBox_ChangeCode")->setChecked(true);
    child<QSpinBox>("spinBox_ChangeCodeValue")->setValue(100);
    child<QRadioButton>("radioButton_SpeedFix")->setChecked(true);
    child<QSpinBox>("spinBox_SpeedTimeoutFix")->setValue(99);
    // Fixed 99 s at speed position 0, 32 times slower, is 99 × 32 = 3168 s, so the timer never
    // fires during a test and each tick is driven by calling slot_timeout_TimerPlay.
    child<QSlider>("horizontalSlider_Speed")->setValue(0);
}

void TestWidgetFile::defaults()
{
    // Speed position 5 is x1; the pace follows the recorded times and the player group stays
    // disabled until a track loads.
    QCOMPARE(child<QSlider>("horizontalSlider_Speed")->value(), 5);
    QVERIFY(child<QRadioButton>("radioButton_SpeedReal")->isChecked());
    QVERIFY(ownEnabled(child<QFrame>("frame_SpeedReal")));
    QVERIFY(!ownEnabled(child<QFrame>("frame_SpeedFix")));
    QSpinBox* fix = child<QSpinBox>("spinBox_SpeedTimeoutFix");
    QCOMPARE(fix->value(), 3);
    QCOMPARE(fix->minimum(), 1);
    QCOMPARE(fix->maximum(), 99);
    QSpinBox* code = child<QSpinBox>("spinBox_ChangeCodeValue");
    QCOMPARE(code->value(), 1);
    QCOMPARE(code->maximum(), 999999999);
    QVERIFY(!ownEnabled(code));
    QVERIFY(!child<QCheckBox>("checkBox_ChangeTime")->isChecked());
    QVERIFY(!child<QCheckBox>("checkBox_Repeat")->isChecked());
    QVERIFY(!ownEnabled(child<QGroupBox>("groupBox_Player")));
    QVERIFY(!ownEnabled(child<QFrame>("frame_PlayerBtn")));
    QVERIFY(child<QFrame>("frame_File")->isHidden());
    QVERIFY(child<QFrame>("frame_FileProgress")->isHidden());
    QCOMPARE(m_pPlayer->playState(), int(Taru_Widget_File::StateStopped));
    QCOMPARE(m_pPlayer->fileType(), 0);
    QCOMPARE(child<QLabel>("label_PlayerCurNumber")->text(), QString("0 / 0"));

    // Ticking the change-code box enables the number box; the fixed-pace radio swaps which pace
    // frame is enabled, and the recorded-gap label shows "..." in fixed mode.
    child<QCheckBox>("checkBox_ChangeCode")->setChecked(true);
    QVERIFY(ownEnabled(code));
    child<QRadioButton>("radioButton_SpeedFix")->setChecked(true);
    QVERIFY(!ownEnabled(child<QFrame>("frame_SpeedReal")));
    QVERIFY(ownEnabled(child<QFrame>("frame_SpeedFix")));
    QCOMPARE(child<QLabel>("label_SpeedTimeoutRealValue")->text(), QString("..."));
}

void TestWidgetFile::playInterval_data()
{
    QTest::addColumn<bool>("fixed");
    QTest::addColumn<int>("position");
    QTest::addColumn<qint64>("gap");
    QTest::addColumn<int>("sliderValue");
    QTest::addColumn<int>("expected");
    QTest::addColumn<QString>("label");

    // Speed positions 0 to 10 scale by powers of two around x1 at 5: fixed 3 s gives 3000 ms at 5,
    // 3000 × 32 = 96000 at 0, and 3000 / 32 = 93.75, truncated to 93, at 10.
    QTest::addRow("fixed 3 s at x1") << true << 5 << qint64(7) << 1 << 3000 << "...";
    QTest::addRow("fixed 3 s 32 times slower") << true << 0 << qint64(7) << 1 << 96000 << "...";
    QTest::addRow("fixed 3 s 32 times faster") << true << 10 << qint64(7) << 1 << 93 << "...";
    // Recorded pace uses the gap from the shown point to the next: 7 s at position 6 (x2) gives
    // 3500 ms; on point 2 of 3 the next gap is still 7 s, so 7000 ms at x1.
    QTest::addRow("recorded 7 s at x2") << false << 6 << qint64(7) << 1 << 3500 << "7";
    QTest::addRow("recorded 7 s before the last point") << false << 5 << qint64(7) << 2 << 7000 << "7";
    // Zero and negative gaps both give 0 ms, while the label shows the raw gap.
    QTest::addRow("same time") << false << 5 << qint64(0) << 1 << 0 << "0";
    QTest::addRow("earlier than its predecessor") << false << 5 << qint64(-5) << 1 << 0 << "-5";
    // The gap 4294967295 − 1394010450 = 2900956845 s, slowed 32 times, exceeds what int
    // milliseconds hold, so the interval is clamped to INT_MAX.
    QTest::addRow("beyond the timer") << false << 0 << qint64(4294967295LL - 1394010450LL) << 1
                                      << std::numeric_limits<int>::max() << "2900956845";
    // On the last of three points there is no next time: the label falls back to "..." and
    // position 4 yields 20000 ms.
    QTest::addRow("no next point") << false << 4 << qint64(7) << 3 << 20000 << "...";
}

void TestWidgetFile::playInterval()
{
    QFETCH(bool, fixed);
    QFETCH(int, position);
    QFETCH(qint64, gap);
    QFETCH(int, sliderValue);
    QFETCH(int, expected);
    QFETCH(QString, label);

    const qint64 start = 1394010450;
    // Three points with equal gaps, so any shown point but the last has the same next gap.
    load(taru2Track({start, start + gap, start + 2 * gap}));
    child<QRadioButton>(fixed ? "radioButton_SpeedFix" : "radioButton_SpeedReal")->setChecked(true);
    child<QSlider>("horizontalSlider_Speed")->setValue(position);
    child<QSlider>("horizontalSlider_Player")->setValue(sliderValue);
    QCOMPARE(m_pPlayer->getPlayInterval(), expected);
    QCOMPARE(child<QLabel>("label_SpeedTimeoutRealValue")->text(), label);
}

void TestWidgetFile::onePointTrackButtons()
{
    // On a one-point track First and Prev are disabled, while Next and Last stay enabled.
    load(taru2Track(evenTimes(1)));
    QCOMPARE(child<QLabel>("label_PlayerCurNumber")->text(), QString("1 / 1"));
    QVERIFY(!ownEnabled(child<QPushButton>("pushButton_PlayerFirst")));
    QVERIFY(!ownEnabled(child<QPushButton>("pushButton_PlayerPrev")));
    QVERIFY(ownEnabled(child<QPushButton>("pushButton_PlayerNext")));
    QVERIFY(ownEnabled(child<QPushButton>("pushButton_PlayerLast")));
    QVERIFY(ownEnabled(child<QGroupBox>("groupBox_Player")));
    // Play sends the point and stops.
    prepareToPlay();
    // With no next point, Play sends the only point and goes straight back to stopped.
    m_pPlayer->slot_pressed_BtnPlayer_Play();
    QCOMPARE(sends(), 1);
    QCOMPARE(m_pPlayer->playState(), int(Taru_Widget_File::StateStopped));
}

void TestWidgetFile::fileInformation()
{
    QVERIFY(m_pPlayer->openFile(testSourcePath("emulation/tmi_taru2.xml")));
    // This sample file is type 2; the track time 10 is the seconds between its first and last
    // points.
    QCOMPARE(m_pPlayer->fileType(), 2);
    QCOMPARE(child<QLineEdit>("lineEdit_FileName")->text(), testSourcePath("emulation/tmi_taru2.xml"));
    QCOMPARE(child<QLabel>("label_FileDeviceTypeValue")->text(), QString("TARU-2"));
    QCOMPARE(child<QLabel>("label_FileModifValue")->text(), QString("6"));
    QCOMPARE(child<QLabel>("label_FileTmiCountValue")->text(), QString("3"));
    QCOMPARE(child<QLabel>("label_FileTrackTimeFirstValue")->text(), QString("05.03.2014 09:07:30"));
    QCOMPARE(child<QLabel>("label_FileTrackTimeLastValue")->text(), QString("05.03.2014 09:07:40"));
    QCOMPARE(child<QLabel>("label_FileTrackTimeValue")->text(), QString("10"));
    QVERIFY(!child<QFrame>("frame_File")->isHidden());
    QVERIFY(child<QFrame>("frame_FileProgress")->isHidden());
    QCOMPARE(child<QLabel>("label_PlayerCurNumber")->text(), QString("1 / 3"));
    QVERIFY(child<QLabel>("label_TmiParamText")
                ->text()
                .startsWith("<b>Taru2</b> <br>NumPag = <b>101</b> ; Code = <b>"));
    // Point 2 of the sample is extended, so its text is titled "Taru2 Ext".
    child<QSlider>("horizontalSlider_Player")->setValue(2);
    QVERIFY(
        child<QLabel>("label_TmiParamText")->text().startsWith("<b>Taru2 Ext</b> <br>NumPag = <b>102</b>"));
    child<QSlider>("horizontalSlider_Player")->setValue(3);
    // Point 3 carries no page number, shown as n/a, and Next is disabled at the end.
    QVERIFY(child<QLabel>("label_TmiParamText")->text().startsWith("<b>Taru2</b> <br>NumPag = <b>n/a</b>"));
    QVERIFY(!ownEnabled(child<QPushButton>("pushButton_PlayerNext")));
    // showPoint(3) shows the no-point text, unlike slider position 3, which shows the third point.
    m_pPlayer->showPoint(3);
    QCOMPARE(child<QLabel>("label_TmiParamText")->text(), m_pPlayer->tr("emul_048"));
}

void TestWidgetFile::pauseResendsThePoint()
{
    load(taru2Track(evenTimes(10, 1)));
    prepareToPlay();
    QSlider* slider = child<QSlider>("horizontalSlider_Player");
    slider->setValue(5);
    // Trace: Play sends point 5 (1 send); pressing again pauses without sending; a third press
    // resends point 5 (2) without moving the slider; a tick moves to 6 and sends it (3).
    m_pPlayer->slot_pressed_BtnPlayer_Play();
    QCOMPARE(m_pPlayer->playState(), int(Taru_Widget_File::StatePlaying));
    QCOMPARE(sends(), 1);
    m_pPlayer->slot_pressed_BtnPlayer_Play();
    QCOMPARE(m_pPlayer->playState(), int(Taru_Widget_File::StatePaused));
    QCOMPARE(sends(), 1);
    m_pPlayer->slot_pressed_BtnPlayer_Play();
    QCOMPARE(m_pPlayer->playState(), int(Taru_Widget_File::StatePlaying));
    QCOMPARE(sends(), 2);
    QCOMPARE(slider->value(), 5);
    m_pPlayer->slot_timeout_TimerPlay();
    QCOMPARE(slider->value(), 6);
    QCOMPARE(sends(), 3);
    QVERIFY(ownEnabled(child<QPushButton>("pushButton_PlayerStop")));
}

void TestWidgetFile::playStartsAtTheSliderPosition()
{
    load(taru2Track(evenTimes(10, 1)));
    prepareToPlay();
    QSlider* slider = child<QSlider>("horizontalSlider_Player");
    slider->setValue(7);
    // Play sends the point under the slider, 7, without advancing; Prev moves back to 6, and the
    // tick advances to 7 again and sends it.
    m_pPlayer->slot_pressed_BtnPlayer_Play();
    QCOMPARE(slider->value(), 7);
    QCOMPARE(sends(), 1);
    m_pPlayer->slot_pressed_BtnPlayer_Prev();
    m_pPlayer->slot_timeout_TimerPlay();
    QCOMPARE(slider->value(), 7);
    QCOMPARE(sends(), 2);
}

void TestWidgetFile::trackEndStops()
{
    load(taru2Track(evenTimes(3, 1)));
    prepareToPlay();
    // Last, then Play on three points: point 3 is sent, there is no next point, so playback stops,
    // the slider rewinds to 1 and Stop is disabled.
    m_pPlayer->slot_pressed_BtnPlayer_Last();
    m_pPlayer->slot_pressed_BtnPlayer_Play();
    QCOMPARE(sends(), 1);
    QCOMPARE(m_pPlayer->playState(), int(Taru_Widget_File::StateStopped));
    QCOMPARE(child<QSlider>("horizontalSlider_Player")->value(), 1);
    QVERIFY(!ownEnabled(child<QPushButton>("pushButton_PlayerStop")));
}

void TestWidgetFile::lastDuringPlaybackEndsTheTrack_data()
{
    QTest::addColumn<bool>("repeat");
    QTest::addRow("%s", "stops") << false;
    QTest::addRow("%s", "repeats") << true;
}

// Last pressed while a point waits for its tick: the tick ends the track, it does not stay
// "playing" with nothing to send.
void TestWidgetFile::lastDuringPlaybackEndsTheTrack()
{
    QFETCH(bool, repeat);
    load(taru2Track(evenTimes(3, 1)));
    prepareToPlay();
    child<QCheckBox>("checkBox_Repeat")->setChecked(repeat);
    QSlider* slider = child<QSlider>("horizontalSlider_Player");
    // Play sends point 1; Last then jumps to point 3 before the tick comes.
    m_pPlayer->slot_pressed_BtnPlayer_Play();
    QCOMPARE(sends(), 1);
    m_pPlayer->slot_pressed_BtnPlayer_Last();
    m_pPlayer->slot_timeout_TimerPlay();
    QCOMPARE(slider->value(), 1);
    // With repeat the tick restarts at point 1 and sends once more; without it the tick only ends
    // the track, sending nothing.
    if (repeat)
    {
        QCOMPARE(sends(), 2);
        QCOMPARE(m_pPlayer->playState(), int(Taru_Widget_File::StatePlaying));
    }
    else
    {
        QCOMPARE(sends(), 1);
        QCOMPARE(m_pPlayer->playState(), int(Taru_Widget_File::StateStopped));
        QVERIFY(!ownEnabled(child<QPushButton>("pushButton_PlayerStop")));
    }
}

void TestWidgetFile::repeatOnePointTrackGoesThroughTheTimer()
{
    load(taru2Track(evenTimes(1)));
    prepareToPlay();
    child<QSpinBox>("spinBox_SpeedTimeoutFix")->setValue(1);
    // Fixed 1 s, 32 times faster: 1000 / 32 = 31 ms per tick.
    child<QSlider>("horizontalSlider_Speed")->setValue(10); // 31 ms
    child<QCheckBox>("checkBox_Repeat")->setChecked(true);
    m_pPlayer->slot_pressed_BtnPlayer_Play();
    // The press returns after one send; the track goes on playing.
    QCOMPARE(sends(), 1);
    QCOMPARE(m_pPlayer->playState(), int(Taru_Widget_File::StatePlaying));
    // Further sends can come only from the timer, so reaching four proves the repeat runs through
    // it.
    QTRY_VERIFY(sends() >= 4);
    QCOMPARE(m_pPlayer->playState(), int(Taru_Widget_File::StatePlaying));
    m_pPlayer->slot_pressed_BtnPlayer_Stop();
    const int stopped = sends();
    // 100 ms spans more than three 31 ms ticks, so any tick still running after Stop would show.
    QTest::qWait(100);
    QCOMPARE(sends(), stopped);
}

// At the fastest pace the point's text, the counter and the slider catch up with the player once
// events are processed; a stop shows the first point at once.
void TestWidgetFile::latestPointShownAfterABurst()
{
    constexpr int kPoints = 5000;
    constexpr int kPauseAt = 1000;
    constexpr int kStopAt = 2000;
    // With the default step every point has the same time, so points follow one another with no
    // delay.
    load(taru2Track(evenTimes(kPoints)));
    prepareToPlay();
    // Points recorded at the same time, played 32 times faster: no delay between them.
    child<QRadioButton>("radioButton_SpeedReal")->setChecked(true);
    child<QSlider>("horizontalSlider_Speed")->setValue(10);
    QSlider* slider = child<QSlider>("horizontalSlider_Player");
    QLabel* counter = child<QLabel>("label_PlayerCurNumber");
    QLabel* point = child<QLabel>("label_TmiParamText");
    // True once the counter, the point text's page number and the slider all show nValue, with the
    // slider's updates enabled again.
    const auto shows = [&](int nValue)
    {
        return counter->text() == QString("%1 / %2").arg(nValue).arg(kPoints) &&
               point->text().startsWith(QString("<b>Taru2</b> <br>NumPag = <b>%1</b>").arg(nValue)) &&
               slider->updatesEnabled();
    };
    // Pause and stop are pressed between two points, as a user would.
    bool shownAtStop = false;
    // valueChanged fires as the player moves the slider; singleShot(0) defers each press to the
    // event loop, so it runs between two points rather than inside the slider's signal.
    connect(slider, &QSlider::valueChanged, this,
            [&](int nValue)
            {
                if (nValue == kPauseAt)
                    QTimer::singleShot(0, this, [&] { m_pPlayer->slot_pressed_BtnPlayer_Play(); });
                else if (nValue == kStopAt)
                    QTimer::singleShot(0, this,
                                       [&]
                                       {
                                           m_pPlayer->slot_pressed_BtnPlayer_Stop();
                                           // Checked right after Stop, before any event is
                                           // processed, so the first point must be shown at once.
                                           shownAtStop = shows(1);
                                       });
            });

    m_pPlayer->slot_pressed_BtnPlayer_Play();
    QTRY_COMPARE(m_pPlayer->playState(), int(Taru_Widget_File::StatePaused));
    const int paused = slider->value();
    // The pause lands at or after point 1000 and before the stop value, as the deferred press is
    // handled after some further points.
    QVERIFY(paused >= kPauseAt && paused < kStopAt);
    QTRY_VERIFY2(shows(paused), qPrintable(counter->text() + " " + point->text()));

    m_pPlayer->slot_pressed_BtnPlayer_Play();
    QTRY_COMPARE(m_pPlayer->playState(), int(Taru_Widget_File::StateStopped));
    // The stop came after point 2000 was reached and before the track's end, so more than 1999 and
    // fewer than 5000 points were sent.
    QVERIFY(sends() > kStopAt - 1 && sends() < kPoints);
    QVERIFY2(shownAtStop, qPrintable(counter->text() + " " + point->text()));
}

void TestWidgetFile::repeatRestartsAtTheFirstPoint()
{
    load(taru2Track(evenTimes(3, 1)));
    prepareToPlay();
    child<QCheckBox>("checkBox_Repeat")->setChecked(true);
    QSlider* slider = child<QSlider>("horizontalSlider_Player");
    m_pPlayer->slot_pressed_BtnPlayer_Last();
    // Last, then Play with repeat: point 3 is sent, then point 1 at once, so two sends and the
    // slider at 1 while still playing.
    m_pPlayer->slot_pressed_BtnPlayer_Play();
    // The last point, then at once the first point again.
    QCOMPARE(sends(), 2);
    QCOMPARE(slider->value(), 1);
    QCOMPARE(m_pPlayer->playState(), int(Taru_Widget_File::StatePlaying));
    QVERIFY(ownEnabled(child<QPushButton>("pushButton_PlayerStop")));
    // The next tick moves on to point 2 as a normal step: three sends.
    m_pPlayer->slot_timeout_TimerPlay();
    QCOMPARE(slider->value(), 2);
    QCOMPARE(sends(), 3);
    m_pPlayer->slot_pressed_BtnPlayer_Play();
    QCOMPARE(m_pPlayer->playState(), int(Taru_Widget_File::StatePaused));
}

void TestWidgetFile::disconnectStops()
{
    load(taru2Track(evenTimes(5, 1)));
    prepareToPlay();
    m_pPlayer->slot_pressed_BtnPlayer_Next();
    m_pPlayer->slot_pressed_BtnPlayer_Play();
    // Losing the connection stops playback, rewinds the slider to 1 and disables the button frame.
    m_pPlayer->setConnected(false);
    QCOMPARE(m_pPlayer->playState(), int(Taru_Widget_File::StateStopped));
    QCOMPARE(child<QSlider>("horizontalSlider_Player")->value(), 1);
    QVERIFY(!ownEnabled(child<QFrame>("frame_PlayerBtn")));
}

void TestWidgetFile::connectionFromTheMainWindow()
{
    QCOMPARE(m_pPlayer->parentWidget()->objectName(), QString("page_File"));
    load(taru2Track(evenTimes(5, 1)));
    // The main window's connection slots reach the player on page_File in both directions.
    m_pWindow->onConnected();
    QVERIFY(ownEnabled(child<QFrame>("frame_PlayerBtn")));
    prepareToPlay();
    m_pPlayer->slot_pressed_BtnPlayer_Play();
    QCOMPARE(m_pPlayer->playState(), int(Taru_Widget_File::StatePlaying));
    m_pWindow->onDisconnected();
    QCOMPARE(m_pPlayer->playState(), int(Taru_Widget_File::StateStopped));
    QVERIFY(!ownEnabled(child<QFrame>("frame_PlayerBtn")));
}

void TestWidgetFile::openingAnotherTrackStops()
{
    load(taru2Track(evenTimes(5, 1)));
    prepareToPlay();
    // Last, then Prev puts playback at point 4 of 5 before the new file is opened.
    m_pPlayer->slot_pressed_BtnPlayer_Last();
    m_pPlayer->slot_pressed_BtnPlayer_Prev();
    m_pPlayer->slot_pressed_BtnPlayer_Play();
    QVERIFY(m_pPlayer->openFile(testSourcePath("emulation/tmi_taru3.xml")));
    // Opening another track stops playback and shows point 1 of the new three-point track.
    QCOMPARE(m_pPlayer->playState(), int(Taru_Widget_File::StateStopped));
    QCOMPARE(m_pPlayer->fileType(), 3);
    QCOMPARE(child<QSlider>("horizontalSlider_Player")->value(), 1);
    QCOMPARE(child<QLabel>("label_PlayerCurNumber")->text(), QString("1 / 3"));
    QCOMPARE(child<QLabel>("label_FileTmiCountValue")->text(), QString("3"));
    QCOMPARE(child<QLabel>("label_FileModifValue")->text(), QString("7"));
    QVERIFY(child<QLabel>("label_TmiParamText")->text().startsWith("<b>Taru2</b> <br>NumPag = <b>201</b>"));
}

void TestWidgetFile::loadWithoutPointsLeavesNothingStale()
{
    load(taru2Track(evenTimes(5, 1)));
    prepareToPlay();
    m_pPlayer->slot_pressed_BtnPlayer_Next();
    m_pPlayer->slot_pressed_BtnPlayer_Play();
    // A header with countPage 0 opens while a track is playing.
    QVERIFY(
        m_pPlayer->openFile(writeFile("empty.xml", "<TMI modification=\"6\">\n<countPage>0</countPage>\n")));
    // Everything from the old track is cleared: stopped, player group disabled, 0 / 0, the
    // no-point text, track time 0, and a later Play sends nothing.
    QCOMPARE(m_pPlayer->playState(), int(Taru_Widget_File::StateStopped));
    QVERIFY(!ownEnabled(child<QPushButton>("pushButton_PlayerStop")));
    QVERIFY(!ownEnabled(child<QGroupBox>("groupBox_Player")));
    QCOMPARE(child<QLabel>("label_PlayerCurNumber")->text(), QString("0 / 0"));
    QCOMPARE(child<QLabel>("label_TmiParamText")->text(), m_pPlayer->tr("emul_048"));
    QCOMPARE(child<QLabel>("label_FileTrackTimeValue")->text(), QString("0"));
    QCOMPARE(m_pPlayer->pointCount(), 0);
    const int before = sends();
    m_pPlayer->slot_pressed_BtnPlayer_Play();
    QCOMPARE(sends(), before);
}

void TestWidgetFile::sliderTicksOfALongTrack_data()
{
    QTest::addColumn<int>("points");
    QTest::addColumn<int>("fewestLines");
    QTest::addColumn<int>("mostLines");
    // The style marks a short track every page step.
    QTest::addRow("30 points") << 30 << 3 << 200;
    QTest::addRow("100000 points") << 100000 << 50 << 200;
}

// However long the track, the slider paints a bounded number of ticks.
void TestWidgetFile::showingAPointLaysOutNoPage_data()
{
    QTest::addColumn<QByteArray>("track");
    QTest::addColumn<QVector<int>>("points");
    QFile sample(testSourcePath("emulation/tmi_taru2.xml"));
    QVERIFY(sample.open(QIODevice::ReadOnly));
    // Normal and extended points, event names included.
    QTest::addRow("three points") << sample.readAll() << QVector<int>{2, 3, 1, 2};
    // The counter's number grows by a digit.
    QVector<qint64> times(100000);
    // One second per point from the same start, 100000 points in all.
    std::iota(times.begin(), times.end(), qint64(1394010450));
    // 9 to 10, 99 to 100 and 99999 to 100000 each widen the counter by a digit.
    QTest::addRow("100000 points") << taru2Track(times) << QVector<int>{9, 10, 99, 100, 99999, 100000, 1};
}

void TestWidgetFile::showingAPointLaysOutNoPage()
{
    QFETCH(QByteArray, track);
    QFETCH(QVector<int>, points);
    load(track);
    m_pWindow->resize(1000, 700);
    m_pWindow->show();
    // The player's page in front.
    for (QWidget* p = m_pPlayer; p->parentWidget(); p = p->parentWidget())
        if (auto* stack = qobject_cast<QStackedWidget*>(p->parentWidget()))
            stack->setCurrentWidget(p);
    QVERIFY(QTest::qWaitForWindowExposed(m_pWindow));
    QVERIFY(m_pPlayer->isVisible());
    // What the first show and the page switch lay out goes first.
    for (int n = 0; n < 40; ++n)
    {
        const LayoutRequests settling(m_pWindow);
        QTest::qWait(50);
        if (settling.count == 0)
            break;
    }

    QLabel* label = child<QLabel>("label_TmiParamText");
    // Installed only after settling, so any request it counts comes from showing a point.
    const LayoutRequests requests(m_pPlayer);
    for (int point : points)
    {
        const QString before = label->text();
        child<QSlider>("horizontalSlider_Player")->setValue(point);
        // Delivers posted layout requests, so the counter sees any that showing the point caused.
        QCoreApplication::processEvents();
        // Each listed point must differ from the one before, or this check could not tell a stale
        // text.
        QVERIFY(label->text() != before);
        QCOMPARE(requests.count, 0);
        // The whole text in view.
        QVERIFY(label->isVisible());
        // The label's height for its current width must fit its grandparent's height, so no line
        // of the point is cut.
        QVERIFY2(label->heightForWidth(label->width()) <= label->parentWidget()->parentWidget()->height(),
                 qPrintable(label->text()));
        QCOMPARE(child<QLabel>("label_PlayerCurNumber")->text(),
                 QString("%1 / %2").arg(point).arg(m_pPlayer->pointCount()));
        QVERIFY(child<QLabel>("label_PlayerCurNumber")->width() >=
                child<QLabel>("label_PlayerCurNumber")->sizeHint().width());
    }
}

void TestWidgetFile::sliderTicksOfALongTrack()
{
    QFETCH(int, points);
    QFETCH(int, fewestLines);
    QFETCH(int, mostLines);
    // These pages carry no NumPage and no Time.
    QByteArray text =
        "<TMI model=\"T\" modification=\"6\">\n<countPage>" + QByteArray::number(points) + "</countPage>\n";
    // Each page string is 47 bytes, so 48 per page reserves enough that appends do not reallocate.
    text.reserve(text.size() + points * 48);
    for (int i = 0; i < points; ++i)
        text += "<Page type=\"176\" ver=\"20\" format=\"11\">\n</Page>\n";
    load(text);
    QCOMPARE(m_pPlayer->pointCount(), points);

    auto* slider = child<QSlider>("horizontalSlider_Player");
    // A fixed width of 600 keeps the tick count independent of window size.
    slider->resize(600, slider->sizeHint().height());
    LineCounter counter(slider->size());
    // render paints the slider into the counter without showing it.
    slider->render(&counter);
    QVERIFY2(counter.lines() >= fewestLines && counter.lines() <= mostLines,
             qPrintable(QString::number(counter.lines())));
}

void TestWidgetFile::unopenableFileKeepsTheTrack_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addRow("missing file") << "missing";
    QTest::addRow("named pipe") << "pipe";
    QTest::addRow("directory") << "directory";
}

// Whatever is chosen, only a regular file is read: a named pipe would wait for a writer.
void TestWidgetFile::unopenableFileKeepsTheTrack()
{
    QFETCH(QString, kind);
    const QString path = m_pWorkDir->filePath("chosen.xml");
    // A FIFO with mode 0600 for the pipe row, a directory for the directory row; for the missing
    // row nothing is created at the path.
    if (kind == "pipe")
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    else if (kind == "directory")
        QVERIFY(QDir().mkdir(path));

    // Releases a read that waits on the pipe after all, so a failing run ends instead of hanging.
    std::atomic<bool> done{false};
    std::atomic<bool> unblocked{false};
    std::thread watchdog(
        [&]
        {
            // Wakes every 50 ms; only every 40th round, about every 2 s, and only for the pipe
            // does it try the writer open.
            for (int i = 1; !done; ++i)
            {
                std::this_thread::sleep_for(std::chrono::milliseconds(50));
                if (i % 40 != 0 || kind != "pipe")
                    continue;
                // Succeeds only while a reader has the pipe open.
                const int fd = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_NONBLOCK);
                if (fd >= 0)
                {
                    // Success means openFile did open the pipe for reading; the test fails on it
                    // after the join.
                    unblocked = true;
                    ::close(fd);
                }
            }
        });
    const auto openChosen = [&] { return m_pPlayer->openFile(path); };

    // The name field's text before any track is loaded, its no-file text.
    const QString noFile = child<QLineEdit>("lineEdit_FileName")->text();
    // The first attempt, with nothing loaded, must fail and leave the file frame hidden and the
    // name unchanged.
    const bool firstOpened = openChosen();
    const bool firstLeftPage =
        child<QFrame>("frame_File")->isHidden() && child<QLineEdit>("lineEdit_FileName")->text() == noFile;
    load(taru2Track(evenTimes(4, 1)));
    const QString name = child<QLineEdit>("lineEdit_FileName")->text();
    // Point 3 makes a kept track visible as "3 / 4".
    child<QSlider>("horizontalSlider_Player")->setValue(3);
    const bool secondOpened = openChosen();
    // Joined before any check: a failing QVERIFY returns at once, and leaving a joinable
    // std::thread to its destructor would terminate the program.
    done = true;
    watchdog.join();

    QVERIFY(!unblocked);
    QVERIFY(!firstOpened);
    QVERIFY(firstLeftPage);
    QVERIFY(!secondOpened);
    QCOMPARE(child<QLineEdit>("lineEdit_FileName")->text(), name);
    QVERIFY(name != noFile);
    QVERIFY(!child<QFrame>("frame_File")->isHidden());
    QCOMPARE(m_pPlayer->pointCount(), 4);
    QCOMPARE(m_pPlayer->fileType(), 2);
    QCOMPARE(child<QSlider>("horizontalSlider_Player")->value(), 3);
    QCOMPARE(child<QLabel>("label_PlayerCurNumber")->text(), QString("3 / 4"));
}

void TestWidgetFile::taru3FileWithoutPointsKeepsTheTrack()
{
    load(taru2Track(evenTimes(4, 1)));
    const QString name = child<QLineEdit>("lineEdit_FileName")->text();
    QVERIFY(m_pPlayer->openFile(
        writeFile("t3.xml", "<TMI model=\"X\" modification=\"7\">\n<INTERVAL count=\"0\"/>\n")));
    // The open reports success, yet the TARU 2 track, its name and its counter stay, with point 1
    // still current from the load.
    QCOMPARE(m_pPlayer->fileType(), 2);
    QCOMPARE(m_pPlayer->pointCount(), 4);
    QCOMPARE(child<QLineEdit>("lineEdit_FileName")->text(), name);
    QCOMPARE(child<QLabel>("label_PlayerCurNumber")->text(), QString("1 / 4"));
    QVERIFY(ownEnabled(child<QGroupBox>("groupBox_Player")));
}

void TestWidgetFile::detailsDescribeTheTrackHeld_data()
{
    QTest::addColumn<QByteArray>("first");
    QTest::addColumn<QByteArray>("second");
    QTest::addColumn<bool>("keepsFirst");
    // Device type, modification, point count, track time, first point, last point.
    QTest::addColumn<QStringList>("details");
    QTest::addColumn<QString>("counter");

    const QByteArray taru3 = taru3Track(evenTimes(5, 1), true);
    const QByteArray noise = randomBytes(64 * 1024);
    // Every label empty except a track time of 0.
    const QStringList none = {"", "", "", "0", "", ""};
    QTest::addRow("TARU 3, then an empty file") << taru3 << QByteArray() << false << none << "0 / 0";
    QTest::addRow("TARU 3, then random bytes") << taru3 << noise << false << none << "0 / 0";
    // The player keeps the TARU 2 track: so do the details.
    QTest::addRow("TARU 2, then a TARU 3 header without points")
        << taru2Track(evenTimes(3, 5)) << taru3Track({}, true) << true
        << QStringList{"T", "6", "3", "10", "05.03.2014 09:07:30", "05.03.2014 09:07:40"} << "1 / 3";
    // The second old-layout file has no countPage, so its count label stays empty; two points 7 s
    // apart give 7.
    QTest::addRow("old layout, then one without a point count")
        << oldTrack("<TMI model=\"TARU\" modification=\"4\">\n<countPage>3</countPage>\n", evenTimes(3, 5))
        << oldTrack("<TMI model=\"TARU-M\" modification=\"3\">\n", evenTimes(2, 7)) << false
        << QStringList{"TARU-M", "3", "", "7", "05.03.2014 09:07:30", "05.03.2014 09:07:37"} << "1 / 2";
    QTest::addRow("TARU 2, then TARU 3 without a point count")
        << taru2Track(evenTimes(3, 5)) << taru3Track(evenTimes(2, 7), false) << false
        << QStringList{"TARU-T3", "8", "", "7", "05.03.2014 09:07:30", "05.03.2014 09:07:37"} << "1 / 2";
    // Five TARU 3 points 1 s apart give a track time of 4.
    QTest::addRow("TARU 2, then TARU 3")
        << taru2Track(evenTimes(3, 5)) << taru3 << false
        << QStringList{"TARU-T3", "8", "5", "4", "05.03.2014 09:07:30", "05.03.2014 09:07:34"} << "1 / 5";
}

// After a second load the file's details describe the track the player holds, whichever it is.
void TestWidgetFile::detailsDescribeTheTrackHeld()
{
    QFETCH(QByteArray, first);
    QFETCH(QByteArray, second);
    QFETCH(bool, keepsFirst);
    QFETCH(QStringList, details);
    QFETCH(QString, counter);
    const QString firstPath = writeFile("first.xml", first);
    const QString secondPath = writeFile("second.xml", second);
    // Both opens must succeed even when the second file holds no point.
    QVERIFY(m_pPlayer->openFile(firstPath));
    QVERIFY(m_pPlayer->openFile(secondPath));

    // The first file's path stays only when its track is kept.
    QCOMPARE(child<QLineEdit>("lineEdit_FileName")->text(), keepsFirst ? firstPath : secondPath);
    // Same order as the details column.
    const char* const values[] = {"label_FileDeviceTypeValue",     "label_FileModifValue",
                                  "label_FileTmiCountValue",       "label_FileTrackTimeValue",
                                  "label_FileTrackTimeFirstValue", "label_FileTrackTimeLastValue"};
    QStringList shown;
    for (const char* value : values)
        shown << child<QLabel>(value)->text();
    QCOMPARE(shown, details);
    QCOMPARE(child<QLabel>("label_PlayerCurNumber")->text(), counter);
    QVERIFY(!child<QFrame>("frame_File")->isHidden());
}

void TestWidgetFile::fileWithoutPointsIsReported_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<int>("points");
    // 4 MiB of seeded noise.
    const QByteArray noise = randomBytes(4 * 1024 * 1024);
    QTest::addRow("empty file") << QByteArray() << 0;
    QTest::addRow("random bytes") << noise << 0;
    QTest::addRow("header without pages")
        << QByteArray("<TMI modification=\"6\">\n<countPage>0</countPage>\n") << 0;
    // The good track is the control: it opens with its points and logs no such line.
    QTest::addRow("good track") << taru2Track(evenTimes(3, 1)) << 3;
}

// A file with no point in it opens as an empty track, as before, and the log says why nothing plays.
void TestWidgetFile::fileWithoutPointsIsReported()
{
    QFETCH(QByteArray, content);
    QFETCH(int, points);
    const QString path = writeFile("chosen.xml", content);
    QVERIFY(m_pPlayer->openFile(path));
    QCOMPARE(m_pPlayer->pointCount(), points);
    QCOMPARE(ownEnabled(child<QGroupBox>("groupBox_Player")), points > 0);
    // The translated message with the path filled in; a text still starting with emul_ would mean
    // no translation was found, leaving the search below meaningless.
    const QString said = m_pPlayer->tr("emul_531").arg(path);
    QVERIFY(!said.startsWith("emul_"));
    const QString log = m_pWindow->findChild<Main_Widget_Log*>()->findChild<QTextEdit*>()->toPlainText();
    // Exactly one log line for a file with no point, none otherwise.
    QCOMPARE(log.count(said), points == 0 ? 1 : 0);
}

void TestWidgetFile::retranslate()
{
    const struct
    {
        const char* file;
        const char* group;
        const char* seconds;
        const char* fixLabel;
    } languages[] = {
        {"Language/emul_en.qm", "Select a TMI file", "s", "Delay between points"},
        {"Language/emul_ru.qm", "Выбрать файл ТМИ", "сек", "Задержка между точками"},
    };
    for (const auto& language : languages)
    {
        // One translator per language, removed before the next is installed, so each language is
        // checked on its own; retranslate is called by hand after each install.
        QTranslator translator;
        QVERIFY(translator.load(m_pWorkDir->filePath(language.file)));
        QCoreApplication::installTranslator(&translator);
        m_pPlayer->retranslate();
        QCOMPARE(child<QGroupBox>("groupBox_File")->title(), QString::fromUtf8(language.group));
        QCOMPARE(child<QLabel>("label_SpeedTimeoutFix_2")->text(), QString::fromUtf8(language.seconds));
        QCOMPARE(child<QLabel>("label_SpeedTimeoutFix_1")->text(), QString::fromUtf8(language.fixLabel));
        QVERIFY(!child<QLabel>("label_FileTmiCount")->text().contains("emul_"));
        // The count label must show a translated caption ending in a colon.
        QVERIFY(child<QLabel>("label_FileTmiCount")->text().endsWith(':'));
        QVERIFY(!m_pPlayer->tr("emul_047").startsWith("emul_"));
        QVERIFY(!m_pPlayer->tr("emul_048").startsWith("emul_"));
        QCoreApplication::removeTranslator(&translator);
    }
}

// The "no file" and "no point" texts are placeholders, not content: they must
// follow a language switch, while a loaded file's name and a point's text stay.
void TestWidgetFile::placeholdersFollowTheLanguage()
{
    QTranslator english;
    QVERIFY(english.load(m_pWorkDir->filePath("Language/emul_en.qm")));
    // English placeholders read "No file selected" in both the name field and the point label.
    QCoreApplication::installTranslator(&english);
    m_pPlayer->retranslate();
    QCOMPARE(child<QLineEdit>("lineEdit_FileName")->text(), QString("No file selected"));
    QCOMPARE(child<QLabel>("label_TmiParamText")->text(), QString("No file selected"));
    QCoreApplication::removeTranslator(&english);

    QTranslator russian;
    QVERIFY(russian.load(m_pWorkDir->filePath("Language/emul_ru.qm")));
    // After the switch, Russian replaces both placeholders with its own text for emul_047.
    QCoreApplication::installTranslator(&russian);
    m_pPlayer->retranslate();
    QCOMPARE(child<QLineEdit>("lineEdit_FileName")->text(), m_pPlayer->tr("emul_047"));
    QCOMPARE(child<QLabel>("label_TmiParamText")->text(), m_pPlayer->tr("emul_047"));
    QVERIFY(!child<QLineEdit>("lineEdit_FileName")->text().startsWith("No file"));

    load(taru2Track(evenTimes(3, 1)));
    const QString name = child<QLineEdit>("lineEdit_FileName")->text();
    const QString point = child<QLabel>("label_TmiParamText")->text();
    // A loaded file's name and a shown point's text are content and stay through retranslate.
    m_pPlayer->retranslate();
    QCOMPARE(child<QLineEdit>("lineEdit_FileName")->text(), name);
    QCOMPARE(child<QLabel>("label_TmiParamText")->text(), point);

    // An empty load brings back the no-point placeholder, emul_048.
    QVERIFY(
        m_pPlayer->openFile(writeFile("empty.xml", "<TMI modification=\"6\">\n<countPage>0</countPage>\n")));
    QCOMPARE(child<QLabel>("label_TmiParamText")->text(), m_pPlayer->tr("emul_048"));
    QCoreApplication::removeTranslator(&russian);
    QCoreApplication::installTranslator(&english);
    // Switching from Russian back to English, the placeholder follows, since tr now resolves to
    // the English text.
    m_pPlayer->retranslate();
    QCOMPARE(child<QLabel>("label_TmiParamText")->text(), m_pPlayer->tr("emul_048"));
    QCoreApplication::removeTranslator(&english);
}

// Generates main, which creates the application object and runs each private slot as a test, with
// init and cleanup around every one.
QTEST_MAIN(TestWidgetFile)
#include "tst_widgetfile.moc"
