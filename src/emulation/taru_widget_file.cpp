#include "taru_widget_file.h"

#include "fitwidths.h"
#include "qor_taru_emulator.h"
#include "tmipage_taru2.h"
#include "tmipage_taru3.h"
#include "tmireader.h"
#include "tmisendparam.h"
#include "tmisizes.h"
#include "wheelfocusfilter.h"

#include <QDateTime>
#include <QEvent>
#include <QFileDialog>
#include <QGridLayout>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>

#include <cstring>
#include <limits>
#include <utility>

namespace
{
// Zeroed for every point; holds the longest record.
constexpr int kSendBufferSize = 1024;
static_assert(kSendBufferSize >= kTmiSizeMax, "send buffer holds a full TARU 3 record");

// The player's slider marks at most this many ticks, whatever the track's length: one per point would
// take most of a fast replay's time to paint.
constexpr int kMaxSliderTicks = 100;

// While playing, the point shown is brought up to date at most this often: at the fastest pace,
// laying out the point's text for every point took most of the replay's time.
constexpr int kShowPositionMs = 16;

// Delay before the next point when the track has none to measure by.
constexpr qint64 kNoNextPointMs = 10000;

const QString kIconPlay = QStringLiteral(":/Image/Resources/playerIconPlay.png");
const QString kIconPause = QStringLiteral(":/Image/Resources/playerIconPause.png");

// Speed slider position 0..10: 32 times slower .. 32 times faster.
float speedFactor(int nPosition)
{
    static const float kFactors[] = {32.0f, 16.0f, 8.0f,   4.0f,    2.0f,    1.0f,
                                     0.5f,  0.25f, 0.125f, 0.0625f, 0.03125f};
    if (nPosition < 0 || nPosition >= int(sizeof kFactors / sizeof kFactors[0]))
        return 1.0f;
    return kFactors[nPosition];
}

template <typename Page> QString pointText(const Page* pPage)
{
    if (pPage->isExt())
        return QStringLiteral("<b>Taru2 Ext</b> <br>NumPag = <b>%1</b> ; Code = <b>%2</b>")
            .arg(pPage->getNumPageTextExt(), pPage->getCodeTextExt());
    return QStringLiteral("<b>Taru2</b> <br>NumPag = <b>%1</b> ; Code = <b>%2</b>")
        .arg(pPage->getNumPageText(), pPage->getCodeText());
}

QString timeText(quint32 nTime)
{
    return QDateTime::fromSecsSinceEpoch(nTime).toString(QStringLiteral("dd.MM.yyyy hh:mm:ss"));
}
} // namespace

Taru_Widget_File::Taru_Widget_File(QWidget* parent) : QWidget(parent), m_pContent(new QWidget(this))
{
    ui.setupUi(m_pContent);
    WheelFocusFilter::install(this);
    initForm();
    retranslate();
}

Taru_Widget_File::~Taru_Widget_File()
{
    qDeleteAll(m_vecPage2);
    qDeleteAll(m_vecPage3);
}

void Taru_Widget_File::initForm()
{
    if (parentWidget())
    {
        auto* layout = new QGridLayout(parentWidget());
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(this);
    }
    // A tall log dock leaves the page less height than the form needs: the form then scrolls, and
    // the window's least height no longer depends on it. Sideways the page keeps the form's width.
    m_pScroll = new QScrollArea(this);
    m_pScroll->setFrameShape(QFrame::NoFrame);
    m_pScroll->setWidgetResizable(true);
    m_pScroll->setWidget(m_pContent);
    auto* pOwnLayout = new QGridLayout(this);
    pOwnLayout->setContentsMargins(0, 0, 0, 0);
    pOwnLayout->addWidget(m_pScroll);
    ui.frame_File->installEventFilter(this);
    reserveValueWidths();
    // The point's text changes with every point shown. In an area of its own of a fixed height, a
    // new text lays out that area only, never the whole page; the area holds three lines (a point
    // with a long event name) and scrolls should a text ever need more.
    QLabel sample;
    sample.setFont(ui.label_TmiParamText->font());
    sample.setText(QStringLiteral("<b>1</b><br><b>2</b><br><b>3</b>"));
    ui.scrollArea_TmiParamText->setFixedHeight(sample.sizeHint().height());
    ui.scrollArea_TmiParamText->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    m_pTimerPlay = new QTimer(this);
    // The recorded pace to the millisecond: a coarse timer may fire up to 5 % early.
    m_pTimerPlay->setTimerType(Qt::PreciseTimer);
    m_pTimerShow = new QTimer(this);
    m_pTimerShow->setSingleShot(true);
    m_pTimerShow->setInterval(kShowPositionMs);
    connect(m_pTimerShow, &QTimer::timeout, this, &Taru_Widget_File::showPosition);

    connect(m_pTimerPlay, &QTimer::timeout, this, &Taru_Widget_File::slot_timeout_TimerPlay);
    connect(ui.toolButton_FileOpen, &QToolButton::pressed, this, &Taru_Widget_File::slot_pressed_BtnFileOpen);
    connect(ui.horizontalSlider_Player, &QSlider::valueChanged, this,
            &Taru_Widget_File::slot_valueChanged_PlayerSlider);
    connect(ui.radioButton_SpeedReal, &QRadioButton::toggled, this, &Taru_Widget_File::slot_toggled_Speed);
    connect(ui.radioButton_SpeedFix, &QRadioButton::toggled, this, &Taru_Widget_File::slot_toggled_Speed);
    connect(ui.checkBox_ChangeCode, &QCheckBox::stateChanged, this,
            &Taru_Widget_File::slot_stateChanged_ChBoxChangeCode);
    const std::pair<QPushButton*, void (Taru_Widget_File::*)()> buttons[] = {
        {ui.pushButton_PlayerFirst, &Taru_Widget_File::slot_pressed_BtnPlayer_First},
        {ui.pushButton_PlayerPrev, &Taru_Widget_File::slot_pressed_BtnPlayer_Prev},
        {ui.pushButton_PlayerPlay, &Taru_Widget_File::slot_pressed_BtnPlayer_Play},
        {ui.pushButton_PlayerStop, &Taru_Widget_File::slot_pressed_BtnPlayer_Stop},
        {ui.pushButton_PlayerNext, &Taru_Widget_File::slot_pressed_BtnPlayer_Next},
        {ui.pushButton_PlayerLast, &Taru_Widget_File::slot_pressed_BtnPlayer_Last},
    };
    for (const auto& button : buttons)
        connect(button.first, &QPushButton::pressed, this, button.second);

    clearFile();
}

// The values' least widths in the form are below their longer texts, and a layout short of room
// cuts them down to it. Each gets room for the widest value it can show instead.
void Taru_Widget_File::reserveValueWidths()
{
    // A count or modification is an int; a track's length or a gap between two points the
    // difference of two unsigned 32-bit times.
    const QString intShape = QString::number(std::numeric_limits<int>::min());
    const QString gapShape = QString::number(-qint64(std::numeric_limits<quint32>::max()));
    const std::pair<QLabel*, QString> values[] = {
        {ui.label_FileModifValue, intShape},
        {ui.label_FileTmiCountValue, intShape},
        {ui.label_FileTrackTimeValue, gapShape},
        {ui.label_FileTrackTimeFirstValue, timeText(0)},
        {ui.label_FileTrackTimeLastValue, timeText(0)},
        {ui.label_SpeedTimeoutRealValue, gapShape},
    };
    for (const auto& value : values)
        fitLabelToDigits(value.first, value.second);
}

// The page's width is the form's least width, with room for the bar when it scrolls.
void Taru_Widget_File::fitPageWidth()
{
    m_pScroll->setMinimumWidth(m_pContent->minimumSizeHint().width() +
                               m_pScroll->verticalScrollBar()->sizeHint().width() +
                               2 * m_pScroll->frameWidth());
}

// Measures the file information with three and with two captions and values to a row. The two
// to a row are what the page must give it; three stand in a row where there is room.
void Taru_Widget_File::fitFileInfo()
{
    placeFileInfo(3);
    dropLayoutCaches(ui.frame_File);
    m_nFileInfoWide = ui.gridLayout_4->minimumSize().width();
    placeFileInfo(2);
    dropLayoutCaches(ui.frame_File);
    ui.frame_File->setMinimumWidth(ui.gridLayout_4->minimumSize().width());
    arrangeFileInfo();
}

void Taru_Widget_File::arrangeFileInfo()
{
    const bool bWide = ui.frame_File->width() >= m_nFileInfoWide;
    QLayoutItem* pPlace = ui.gridLayout_4->itemAtPosition(1, 4);
    if ((pPlace && pPlace->widget() == ui.label_FileTmiCount) == bWide)
        return;
    placeFileInfo(bWide ? 3 : 2);
    // The labels take their places at once, not only after the next layout pass.
    ui.gridLayout_4->activate();
}

void Taru_Widget_File::placeFileInfo(int nPerRow)
{
    const std::pair<QLabel*, QLabel*> items[] = {
        {ui.label_FileDeviceType, ui.label_FileDeviceTypeValue},
        {ui.label_FileModif, ui.label_FileModifValue},
        {ui.label_FileTmiCount, ui.label_FileTmiCountValue},
        {ui.label_FileTrackTime, ui.label_FileTrackTimeValue},
        {ui.label_FileTrackTimeFirst, ui.label_FileTrackTimeFirstValue},
        {ui.label_FileTrackTimeLast, ui.label_FileTrackTimeLastValue},
    };
    QGridLayout* pGrid = ui.gridLayout_4;
    for (const auto& item : items)
    {
        pGrid->removeWidget(item.first);
        pGrid->removeWidget(item.second);
    }
    // The form's rows start at 1.
    for (int i = 0; i < int(sizeof items / sizeof items[0]); ++i)
    {
        const int nRow = 1 + i / nPerRow;
        const int nColumn = 2 * (i % nPerRow);
        pGrid->addWidget(items[i].first, nRow, nColumn);
        pGrid->addWidget(items[i].second, nRow, nColumn + 1);
    }
}

bool Taru_Widget_File::eventFilter(QObject* pWatched, QEvent* pEvent)
{
    if (pWatched == ui.frame_File && pEvent->type() == QEvent::Resize)
        arrangeFileInfo();
    return QWidget::eventFilter(pWatched, pEvent);
}

void Taru_Widget_File::clearFile()
{
    ui.groupBox_Player->setEnabled(false);
    ui.frame_PlayerBtn->setEnabled(false);
    stopPlayback();
    qDeleteAll(m_vecPage2);
    m_vecPage2.clear();
    qDeleteAll(m_vecPage3);
    m_vecPage3.clear();
    ui.lineEdit_FileName->clear();
    m_pFileNameKey = "emul_047";
    ui.lineEdit_FileName->setText(tr(m_pFileNameKey));
    ui.frame_FileProgress->hide();
    ui.frame_File->hide();
    ui.label_FileDeviceTypeValue->clear();
    ui.label_FileModifValue->clear();
    ui.label_FileTmiCountValue->clear();
    ui.horizontalSlider_Player->setValue(ui.horizontalSlider_Player->minimum());
    // The form's sample counter would read as a loaded track.
    ui.label_PlayerCurNumber->setText(QStringLiteral("0 / 0"));
    slot_pressed_BtnPlayer_Stop();
    ui.horizontalSlider_Speed->setValue(5);
    ui.radioButton_SpeedReal->setChecked(true);
    slot_toggled_Speed(true);
    ui.spinBox_SpeedTimeoutFix->setValue(3);
    ui.checkBox_ChangeTime->setChecked(false);
    ui.checkBox_ChangeCode->setChecked(false);
    ui.spinBox_ChangeCodeValue->setEnabled(false);
    ui.spinBox_ChangeCodeValue->setValue(1);
    ui.checkBox_Repeat->setChecked(false);
    m_pPointTextKey = "emul_047";
    ui.label_TmiParamText->setText(tr(m_pPointTextKey));
}

void Taru_Widget_File::retranslate()
{
    const QString withColon = QStringLiteral("%1:");
    ui.groupBox_File->setTitle(tr("emul_029"));
    ui.label_FileDeviceType->setText(withColon.arg(tr("emul_030")));
    ui.label_FileModif->setText(withColon.arg(tr("emul_031")));
    ui.label_FileTmiCount->setText(withColon.arg(tr("emul_032")));
    ui.label_FileTrackTime->setText(withColon.arg(tr("emul_033")));
    ui.label_FileTrackTimeFirst->setText(withColon.arg(tr("emul_034")));
    ui.label_FileTrackTimeLast->setText(withColon.arg(tr("emul_035")));
    ui.groupBox_Player->setTitle(tr("emul_036"));
    ui.groupBox->setTitle(tr("emul_037"));
    ui.radioButton_SpeedReal->setText(tr("emul_038"));
    ui.label_SpeedTimeoutReal_1->setText(tr("emul_039"));
    ui.label_SpeedTimeoutReal_2->setText(tr("const_003"));
    ui.radioButton_SpeedFix->setText(tr("emul_040"));
    ui.label_SpeedTimeoutFix_1->setText(tr("emul_041"));
    ui.label_SpeedTimeoutFix_2->setText(tr("const_003"));
    ui.groupBox_3->setTitle(tr("emul_042"));
    ui.checkBox_ChangeTime->setText(tr("emul_043"));
    ui.checkBox_ChangeCode->setText(tr("emul_044"));
    ui.checkBox_Repeat->setText(tr("emul_045"));
    ui.groupBox_2->setTitle(tr("emul_046"));
    if (m_pFileNameKey)
        ui.lineEdit_FileName->setText(tr(m_pFileNameKey));
    if (m_pPointTextKey)
        ui.label_TmiParamText->setText(tr(m_pPointTextKey));
    fitFileInfo();
    dropLayoutCaches(m_pContent);
    fitPageWidth();
}

void Taru_Widget_File::setConnected(bool bConnected)
{
    ui.frame_PlayerBtn->setEnabled(bConnected);
    if (m_nPlayState != StateStopped)
        slot_pressed_BtnPlayer_Stop();
}

void Taru_Widget_File::sendQueueDrained()
{
    if (m_nHeldPoint >= 0 && m_nPlayState == StatePlaying)
        m_pTimerPlay->start(0);
}

int Taru_Widget_File::pointCount() const
{
    return m_nFileType == 3 ? m_vecPage3.size() : m_vecPage2.size();
}

quint32 Taru_Widget_File::pageTime(int nIndex) const
{
    return m_nFileType == 3 ? m_vecPage3.at(nIndex)->getPageTime() : m_vecPage2.at(nIndex)->getPageTime();
}

bool Taru_Widget_File::openFile(const QString& strFileName)
{
    const bool fileShown = !ui.frame_File->isHidden();
    // Hidden first: the two shown at once would ask for both their heights.
    ui.frame_File->hide();
    ui.frame_FileProgress->show();
    const bool loaded = loadFileTMI(strFileName);
    ui.frame_FileProgress->hide();
    // A file that could not be opened leaves the page as it was.
    ui.frame_File->setVisible(loaded || fileShown);
    if (loaded)
        showTrackTimes();
    return loaded;
}

bool Taru_Widget_File::loadFileTMI(const QString& strFileName)
{
    TmiReader reader;
    if (!reader.loadFileTMI(strFileName))
        return false;
    // Such a file still counts as opened; the log says why there is nothing to play.
    if (reader.pages2().isEmpty() && reader.pages3().isEmpty() && g_pMainWindow)
        g_pMainWindow->logText(tr("emul_531").arg(strFileName));

    if (reader.hasCount())
    {
        ui.progressBar_FileLoad->setMaximum(qMax(reader.count(), 0));
        ui.progressBar_FileLoad->setValue(0);
    }
    if (reader.hasTimeZone())
        m_nTimeZone = reader.timeZone();

    bool bReplaced = true;
    if (reader.layout() == TmiReader::LayoutTaru3)
    {
        // A TARU 3 file without points keeps an earlier track of the other list.
        bReplaced = !reader.pages3().isEmpty() || m_nFileType == 3;
        qDeleteAll(m_vecPage3);
        m_vecPage3 = reader.takePages3();
        if (!m_vecPage3.isEmpty())
            m_nFileType = 3;
    }
    else
    {
        ui.progressBar_FileLoad->setValue(qMin(reader.pageLines(), ui.progressBar_FileLoad->maximum()));
        qDeleteAll(m_vecPage2);
        m_vecPage2 = reader.takePages2();
        m_nFileType = reader.layout();
    }
    // The details are those of the track the player holds: a kept track keeps its own, and a value
    // the new file does not give stays empty rather than the earlier file's.
    if (bReplaced)
    {
        m_pFileNameKey = nullptr;
        ui.lineEdit_FileName->setText(strFileName);
        ui.label_FileDeviceTypeValue->setText(reader.hasHeader() ? reader.model() : QString());
        ui.label_FileModifValue->setText(reader.hasHeader() ? QString::number(reader.modification())
                                                            : QString());
        ui.label_FileTmiCountValue->setText(reader.hasCount() ? QString::number(reader.count()) : QString());
    }
    initPlayer();
    return true;
}

void Taru_Widget_File::showTrackTimes()
{
    const int count = pointCount();
    if (count == 0)
    {
        ui.label_FileTrackTimeFirstValue->clear();
        ui.label_FileTrackTimeLastValue->clear();
        ui.label_FileTrackTimeValue->setText(QStringLiteral("0"));
        return;
    }
    const quint32 first = pageTime(0);
    const quint32 last = pageTime(count - 1);
    ui.label_FileTrackTimeFirstValue->setText(timeText(first));
    ui.label_FileTrackTimeLastValue->setText(timeText(last));
    ui.label_FileTrackTimeValue->setText(QString::number(qint64(last) - qint64(first)));
}

void Taru_Widget_File::stopPlayback()
{
    m_nPlayState = StateStopped;
    m_bRestart = false;
    m_nHeldPoint = -1;
    ui.pushButton_PlayerPlay->setIcon(QIcon(kIconPlay));
    ui.pushButton_PlayerStop->setEnabled(false);
    if (m_pTimerPlay && m_pTimerPlay->isActive())
        m_pTimerPlay->stop();
}

void Taru_Widget_File::initPlayer()
{
    stopPlayback();
    const int count = pointCount();
    if (count == 0)
    {
        // Nothing to play: no slider position or counter left from an earlier track.
        ui.groupBox_Player->setEnabled(false);
        const QSignalBlocker blocker(ui.horizontalSlider_Player);
        ui.horizontalSlider_Player->setRange(0, 0);
        ui.label_PlayerCurNumber->setText(QStringLiteral("0 / 0"));
        showPoint(-1);
        return;
    }
    ui.groupBox_Player->setEnabled(true);
    fitPointCounter(count);
    // 0 leaves a short track's ticks to the style.
    ui.horizontalSlider_Player->setTickInterval(
        count > kMaxSliderTicks ? (count + kMaxSliderTicks - 1) / kMaxSliderTicks : 0);
    ui.horizontalSlider_Player->setRange(1, count);
    ui.horizontalSlider_Player->setValue(1);
    slot_valueChanged_PlayerSlider(ui.horizontalSlider_Player->value());
}

void Taru_Widget_File::fitPointCounter(int nCount)
{
    // Room for the widest "n / count" of this track, so stepping through it lays out nothing.
    QLabel* counter = ui.label_PlayerCurNumber;
    const QString number(QString::number(nCount).size(), QLatin1Char('0'));
    const int nWidest = widestDigitsWidth(counter, QStringLiteral("%1 / %1").arg(number));
    counter->setFixedSize(nWidest, counter->sizeHint().height());
}

void Taru_Widget_File::showPoint(int nIndex)
{
    QString text;
    m_pPointTextKey = nullptr;
    if (m_nFileType == 3 && nIndex >= 0 && nIndex < m_vecPage3.size() && m_vecPage3.at(nIndex))
        text = pointText(m_vecPage3.at(nIndex));
    else if (m_nFileType != 3 && nIndex >= 0 && nIndex < m_vecPage2.size() && m_vecPage2.at(nIndex))
        text = pointText(m_vecPage2.at(nIndex));
    else
    {
        m_pPointTextKey = "emul_048";
        text = tr(m_pPointTextKey);
    }
    ui.label_TmiParamText->setText(text);
}

int Taru_Widget_File::getPlayInterval()
{
    const int value = ui.horizontalSlider_Player->value();
    qint64 base = kNoNextPointMs;
    if (ui.radioButton_SpeedFix->isChecked())
        base = qint64(ui.spinBox_SpeedTimeoutFix->value()) * 1000;
    else if (value >= 1 && value < pointCount())
    {
        const qint64 seconds = qint64(pageTime(value)) - qint64(pageTime(value - 1));
        ui.label_SpeedTimeoutRealValue->setText(QString::number(seconds));
        base = seconds * 1000;
    }
    const float delay = float(base) * speedFactor(ui.horizontalSlider_Speed->value());
    // A point recorded before its predecessor follows at once; no delay outruns the timer.
    if (!(delay > 0.0f))
        return 0;
    if (delay >= float(std::numeric_limits<int>::max()))
        return std::numeric_limits<int>::max();
    return int(delay);
}

template <typename Page> void Taru_Widget_File::sendPage(const QVector<Page*>& vecPages, int nIndex)
{
    if (!g_pMainWindow || nIndex < 0 || nIndex >= vecPages.size() || !vecPages.at(nIndex))
        return;
    // The server has not read what is queued: the point waits for it, so none is skipped and the pace
    // stretches instead.
    if (g_pMainWindow->isSendQueueFull())
    {
        m_nHeldPoint = nIndex;
        return;
    }

    unsigned char buffer[kSendBufferSize];
    std::memset(buffer, 0, sizeof buffer);
    int length = 0;

    TmiSendParam param;
    param.StructBits = g_pMainWindow->getStructString();
    param.bCurTime = ui.checkBox_ChangeTime->isChecked() ? 1 : 0;
    param.nNumPage = 0;
    if (ui.checkBox_ChangeCode->isChecked())
    {
        param.nNumPage = ui.spinBox_ChangeCodeValue->value();
        ui.spinBox_ChangeCodeValue->setValue(param.nNumPage + 1);
    }

    const Page* page = vecPages.at(nIndex);
    page->getTmiData(&param, buffer, &length);
    if (page->isExt())
        g_pMainWindow->sendPackArrExtTMI(1, reinterpret_cast<const char*>(buffer), length);
    else
        g_pMainWindow->sendPackArrTMI(1, reinterpret_cast<const char*>(buffer), length);

    // A failed write loses the connection at once, which stopped the player: it stays stopped.
    if (m_nPlayState != StatePlaying)
        return;
    if (ui.horizontalSlider_Player->value() < vecPages.size())
    {
        m_pTimerPlay->start(getPlayInterval());
        return;
    }
    finishTrack();
}

void Taru_Widget_File::finishTrack()
{
    const bool repeat = ui.checkBox_Repeat->isChecked();
    if (!repeat || pointCount() > 1)
    {
        slot_pressed_BtnPlayer_Stop();
        if (repeat)
            slot_pressed_BtnPlayer_Play();
        return;
    }
    // A one-point track would restart itself from inside this send without end: it starts
    // again when the timer fires.
    const int interval = getPlayInterval();
    slot_pressed_BtnPlayer_Stop();
    m_nPlayState = StatePlaying;
    ui.pushButton_PlayerPlay->setIcon(QIcon(kIconPause));
    ui.pushButton_PlayerStop->setEnabled(true);
    m_bRestart = true;
    m_pTimerPlay->start(interval);
}

void Taru_Widget_File::sendPointTimer(int nIndex)
{
    if (m_nFileType == 3)
        sendPage(m_vecPage3, nIndex);
    else
        sendPage(m_vecPage2, nIndex);
}

void Taru_Widget_File::sendPoint(int nIndex)
{
    sendPage(m_vecPage2, nIndex);
}

void Taru_Widget_File::sendPoint3(int nIndex)
{
    sendPage(m_vecPage3, nIndex);
}

void Taru_Widget_File::slot_timeout_TimerPlay()
{
    if (m_pTimerPlay->isActive())
        m_pTimerPlay->stop();
    // Only a playing player sends.
    if (m_nPlayState != StatePlaying)
        return;
    if (m_nHeldPoint >= 0)
    {
        const int held = m_nHeldPoint;
        m_nHeldPoint = -1;
        sendPointTimer(held);
        return;
    }
    if (m_bRestart)
    {
        m_bRestart = false;
        sendPointTimer(ui.horizontalSlider_Player->value() - 1);
        return;
    }
    const int value = ui.horizontalSlider_Player->value();
    if (value < pointCount())
    {
        ui.horizontalSlider_Player->setValue(value + 1);
        sendPointTimer(value);
    }
    else if (pointCount() > 0)
    {
        // Moved onto the last point while playing: the track has ended there, so it stops or
        // repeats instead of showing "playing" with nothing left to send.
        finishTrack();
    }
}

void Taru_Widget_File::slot_pressed_BtnFileOpen()
{
    const QString name = QFileDialog::getOpenFileName(this, QStringLiteral("Open File TMI"),
                                                      QStringLiteral("./Data"), tr("TMI Files (*.xml)"));
    if (name.isEmpty())
        return;
    openFile(name);
}

void Taru_Widget_File::slot_valueChanged_PlayerSlider(int nValue)
{
    QSlider* slider = ui.horizontalSlider_Player;
    const bool atFirst = nValue == slider->minimum();
    const bool atLast = !atFirst && nValue == slider->maximum();
    ui.pushButton_PlayerFirst->setEnabled(!atFirst);
    ui.pushButton_PlayerPrev->setEnabled(!atFirst);
    ui.pushButton_PlayerNext->setEnabled(!atLast);
    ui.pushButton_PlayerLast->setEnabled(!atLast);
    if (m_nPlayState == StatePlaying)
    {
        // The slider too is painted at the frame, not at every point.
        if (!m_pTimerShow->isActive())
        {
            slider->setUpdatesEnabled(false);
            m_pTimerShow->start();
        }
        return;
    }
    showPosition();
}

void Taru_Widget_File::showPosition()
{
    m_pTimerShow->stop();
    ui.horizontalSlider_Player->setUpdatesEnabled(true);
    const int value = ui.horizontalSlider_Player->value();
    ui.label_PlayerCurNumber->setText(QStringLiteral("%1 / %2").arg(value).arg(pointCount()));
    showPoint(value - 1);
}

void Taru_Widget_File::slot_toggled_Speed(bool)
{
    const bool real = ui.radioButton_SpeedReal->isChecked();
    ui.frame_SpeedReal->setEnabled(real);
    if (!real)
        ui.label_SpeedTimeoutRealValue->setText(QStringLiteral("..."));
    ui.frame_SpeedFix->setEnabled(!real);
}

void Taru_Widget_File::slot_stateChanged_ChBoxChangeCode(int nState)
{
    ui.spinBox_ChangeCodeValue->setEnabled(nState != 0);
}

void Taru_Widget_File::slot_pressed_BtnPlayer_First()
{
    ui.horizontalSlider_Player->setValue(ui.horizontalSlider_Player->minimum());
}

void Taru_Widget_File::slot_pressed_BtnPlayer_Prev()
{
    ui.horizontalSlider_Player->setValue(ui.horizontalSlider_Player->value() - 1);
}

void Taru_Widget_File::slot_pressed_BtnPlayer_Play()
{
    ui.pushButton_PlayerStop->setEnabled(true);
    m_bRestart = false;
    if (m_nPlayState == StatePlaying)
    {
        m_nPlayState = StatePaused;
        m_nHeldPoint = -1;
        ui.pushButton_PlayerPlay->setIcon(QIcon(kIconPlay));
        if (m_pTimerPlay->isActive())
            m_pTimerPlay->stop();
        return;
    }
    m_nPlayState = StatePlaying;
    ui.pushButton_PlayerPlay->setIcon(QIcon(kIconPause));
    const int index = ui.horizontalSlider_Player->value() - 1;
    if (m_nFileType == 3)
        sendPoint3(index);
    else
        sendPoint(index);
}

void Taru_Widget_File::slot_pressed_BtnPlayer_Stop()
{
    stopPlayback();
    ui.horizontalSlider_Player->setValue(ui.horizontalSlider_Player->minimum());
}

void Taru_Widget_File::slot_pressed_BtnPlayer_Next()
{
    ui.horizontalSlider_Player->setValue(ui.horizontalSlider_Player->value() + 1);
}

void Taru_Widget_File::slot_pressed_BtnPlayer_Last()
{
    ui.horizontalSlider_Player->setValue(ui.horizontalSlider_Player->maximum());
}
