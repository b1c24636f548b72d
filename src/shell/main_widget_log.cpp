#include "main_widget_log.h"

#include "ui_main_widget_log.h"

#include "qor_docwidgettitlebar.h"

#include <QAbstractTextDocumentLayout>
#include <QDateTime>
#include <QDockWidget>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextDocument>
#include <QTimer>

namespace
{
// Entries arriving within this time are painted together.
constexpr int kRepaintDelayMs = 40;
// Entries written in a row are laid out together once they reach this many paragraphs (or when
// they are painted): the layout's cost per call, which walks back over many laid-out paragraphs, is
// spread over them, while the scroll bar's range soon follows a burst of entries.
constexpr int kMaxBlocksUnlaid = 32;

QTextCharFormat boldFormat()
{
    QTextCharFormat format;
    format.setFontWeight(QFont::Bold);
    return format;
}

Main_Widget_Log::Clock& installedClock()
{
    static Main_Widget_Log::Clock clock;
    return clock;
}
} // namespace

Main_Widget_Log::~Main_Widget_Log()
{
    layOutWritten();
}

Main_Widget_Log::Main_Widget_Log(QDockWidget* pDock, QWidget* parent)
    : QWidget(parent), ui(new QOR_Designer_Main_Widget_LogClass), m_pDock(pDock)
{
    ui->setupUi(this);
    ui->textEdit->setUndoRedoEnabled(false);
    // Log lines run left to right; a fixed direction spares the layout reading every paragraph
    // near the end for its direction on each new entry.
    QTextOption option = ui->textEdit->document()->defaultTextOption();
    option.setTextDirection(Qt::LeftToRight);
    ui->textEdit->document()->setDefaultTextOption(option);
    // Shaping the hex dump of a full record took a large share of a fast replay's time; hex digits
    // and the log's words read the same unshaped, and scripts that need shaping still get it. The
    // rest of the font follows the view's.
    QFont font;
    font.setStyleStrategy(QFont::PreferNoShaping);
    ui->textEdit->setFont(font);
    m_cursorEnd = QTextCursor(ui->textEdit->document());
    m_pRepaintTimer = new QTimer(this);
    m_pRepaintTimer->setSingleShot(true);
    m_pRepaintTimer->setInterval(kRepaintDelayMs);
    connect(m_pRepaintTimer, &QTimer::timeout, this,
            [this]
            {
                layOutWritten();
                ui->textEdit->setUpdatesEnabled(true);
            });

    QScrollBar* bar = ui->textEdit->verticalScrollBar();
    connect(bar, &QScrollBar::valueChanged, this,
            [this, bar](int nValue)
            {
                if (!m_bDropping)
                    m_bFollow = nValue >= bar->maximum();
            });
    // A longer document or a smaller view grows the range without moving the bar off the end it was at.
    connect(bar, &QScrollBar::rangeChanged, this,
            [this](int, int nMax)
            {
                // A log that fits the view is read at its end.
                if (nMax <= 0 && !m_bDropping)
                    m_bFollow = true;
                scrollToEnd();
            });

    if (m_pDock)
    {
        m_pDock->setWidget(this);
        m_pTitleBar = new QOR_DocWidgetTitleBar(this);
        m_pDock->setTitleBarWidget(m_pTitleBar);
        connect(m_pTitleBar, &QOR_DocWidgetTitleBar::signalClear, this,
                &Main_Widget_Log::slot_pressedBtnClear);
    }
    if (m_pTitleBar)
        m_pTitleBar->retranslate();
}

void Main_Widget_Log::scrollToEnd()
{
    // Follow new entries only while the user has not scrolled back to read older ones.
    if (m_bFollow)
    {
        QScrollBar* bar = ui->textEdit->verticalScrollBar();
        bar->setValue(bar->maximum());
    }
}

void Main_Widget_Log::beginParagraph()
{
    // The cursor stays at the end by itself; moving it there would lay out the whole document.
    QTextDocument* doc = ui->textEdit->document();
    if (m_cursorEnd.position() != doc->characterCount() - 1)
        m_cursorEnd.setPosition(doc->characterCount() - 1);
    if (!doc->isEmpty())
        m_cursorEnd.insertBlock(QTextBlockFormat(), QTextCharFormat());
    else
        m_cursorEnd.setCharFormat(QTextCharFormat());
}

void Main_Widget_Log::appendText(const QString& strText)
{
    beginParagraph();
    if (Qt::mightBeRichText(strText))
        m_cursorEnd.insertHtml(strText);
    else
        m_cursorEnd.insertText(strText, QTextCharFormat());
}

void Main_Widget_Log::openEdit()
{
    if (m_bEditOpen)
        return;
    m_cursorEnd.beginEditBlock();
    m_bEditOpen = true;
}

void Main_Widget_Log::layOutWritten()
{
    if (!m_bEditOpen)
        return;
    m_bEditOpen = false;
    m_nBlocksWritten = m_nBlocks;
    m_cursorEnd.endEditBlock();
}

void Main_Widget_Log::holdRepaint()
{
    if (m_pRepaintTimer->isActive())
        return;
    ui->textEdit->setUpdatesEnabled(false);
    m_pRepaintTimer->start();
}

void Main_Widget_Log::addText(QString strText)
{
    holdRepaint();
    openEdit();
    appendText(strText);
    endEntry(false);
    scrollToEnd();
}

QString Main_Widget_Log::hexDump(const char* pData, int nLen)
{
    static const char digits[] = "0123456789abcdef";
    QString str;
    if (nLen <= 0 || !pData)
        return str;
    str.reserve(nLen * 3 + 2);
    for (int i = 0; i < nLen; ++i)
    {
        if (i == 16)
            str += QLatin1String("\r\n");
        const unsigned char c = static_cast<unsigned char>(pData[i]);
        str += QLatin1Char(' ');
        str += QLatin1Char(digits[c >> 4]);
        str += QLatin1Char(digits[c & 0x0F]);
    }
    return str;
}

void Main_Widget_Log::setClock(Clock clock)
{
    installedClock() = std::move(clock);
}

QString Main_Widget_Log::timeText()
{
    const Clock& clock = installedClock();
    const qint64 nMsecs = clock ? clock() : QDateTime::currentMSecsSinceEpoch();
    const qint64 nSecond = nMsecs / 1000;
    // The local hours, minutes and seconds change once a second; converting them for every packet
    // would cost a time zone lookup each.
    if (nSecond != m_nTimeSecond)
    {
        m_nTimeSecond = nSecond;
        m_strTimeSecond =
            QDateTime::fromMSecsSinceEpoch(nSecond * 1000).time().toString(QStringLiteral("HH:mm:ss:"));
    }
    // The milliseconds as a number, 0 to 999: QTime's "z" would write a fraction of the second
    // ("05" for 50 ms), and later times would seem earlier.
    return m_strTimeSecond + QString::number(nMsecs % 1000);
}

void Main_Widget_Log::addPacket(int nDir, const char* pData, int nLen)
{
    // The bold header line, written with its format rather than parsed from markup.
    static const QTextCharFormat bold = boldFormat();
    holdRepaint();
    const QString strHeader = QStringLiteral("%1 %2: %3 %4")
                                  .arg(timeText(), nDir == 1 ? tr("emul_027") : tr("emul_028"),
                                       QString::number(nLen), tr("const_002"));
    openEdit();
    beginParagraph();
    m_cursorEnd.insertText(strHeader, bold);
    beginParagraph();
    m_cursorEnd.insertText(hexDump(pData, nLen), QTextCharFormat());
    beginParagraph();
    m_cursorEnd.insertText(QStringLiteral(" "), QTextCharFormat());
    endEntry(true);
    scrollToEnd();
}

void Main_Widget_Log::endEntry(bool bPacket)
{
    const int blocks = ui->textEdit->document()->blockCount();
    m_entries.push_back(Entry{blocks - m_nBlocks, bPacket});
    m_nBlocks = blocks;
    ++(bPacket ? m_nPackets : m_nTextLines);
    if (m_nBlocks - m_nBlocksWritten >= kMaxBlocksUnlaid)
        layOutWritten();
    if (m_nPackets >= kMaxPackets || m_nTextLines >= kMaxTextLines)
        dropOldest();
}

void Main_Widget_Log::dropOldest()
{
    int blocks = 0;
    while (!m_entries.empty() && (m_nPackets > kKeptPackets || m_nTextLines > kKeptTextLines))
    {
        const Entry entry = m_entries.front();
        m_entries.pop_front();
        blocks += entry.nBlocks;
        --(entry.bPacket ? m_nPackets : m_nTextLines);
    }
    // The removal on its own: together with the newest entries it would lay out everything between.
    layOutWritten();
    QTextDocument* doc = ui->textEdit->document();
    QScrollBar* bar = ui->textEdit->verticalScrollBar();
    // A user reading older entries keeps them in view while the ones above them go.
    QAbstractTextDocumentLayout* layout = doc->documentLayout();
    const qreal removedHeight = m_bFollow ? 0
                                          : layout->blockBoundingRect(doc->findBlockByNumber(blocks)).top() -
                                                layout->blockBoundingRect(doc->begin()).top();
    const int value = bar->value();

    m_bDropping = true;
    // The document's own block limit removes the first paragraphs and frees the text they held.
    doc->setMaximumBlockCount(doc->blockCount() - blocks);
    doc->setMaximumBlockCount(0);
    m_nBlocks = doc->blockCount();
    m_nBlocksWritten = m_nBlocks;
    if (!m_bFollow)
        bar->setValue(qMax(0, value - qRound(removedHeight)));
    m_bDropping = false;
}

void Main_Widget_Log::slot_pressedBtnClear()
{
    layOutWritten();
    ui->textEdit->clear();
    m_cursorEnd = QTextCursor(ui->textEdit->document());
    m_bFollow = true;
    m_entries.clear();
    m_nBlocks = 0;
    m_nBlocksWritten = 0;
    m_nPackets = 0;
    m_nTextLines = 0;
}

void Main_Widget_Log::retranslate()
{
    if (m_pTitleBar)
        m_pTitleBar->retranslate();
}
