#include "main_widget_log.h"

#include "ui_main_widget_log.h"

#include "qor_docwidgettitlebar.h"

#include <QDateTime>
#include <QDockWidget>
#include <QScrollBar>
#include <QTextDocument>

Main_Widget_Log::~Main_Widget_Log() = default;

Main_Widget_Log::Main_Widget_Log(QDockWidget* pDock, QWidget* parent)
    : QWidget(parent), ui(new QOR_Designer_Main_Widget_LogClass), m_pDock(pDock)
{
    ui->setupUi(this);
    ui->textEdit->setUndoRedoEnabled(false);
    m_cursorEnd = QTextCursor(ui->textEdit->document());

    QScrollBar* bar = ui->textEdit->verticalScrollBar();
    connect(bar, &QScrollBar::valueChanged, this,
            [this, bar](int nValue) { m_bFollow = nValue >= bar->maximum(); });
    // A longer document or a smaller view grows the range without moving the bar off the end it was at.
    connect(bar, &QScrollBar::rangeChanged, this,
            [this](int, int nMax)
            {
                // A log that fits the view is read at its end.
                if (nMax <= 0)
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
    m_cursorEnd.movePosition(QTextCursor::End);
    if (!ui->textEdit->document()->isEmpty())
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

void Main_Widget_Log::addText(QString strText)
{
    m_cursorEnd.beginEditBlock();
    appendText(strText);
    m_cursorEnd.endEditBlock();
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

void Main_Widget_Log::addPacket(int nDir, const char* pData, int nLen)
{
    const QString strHeader =
        QStringLiteral("<b>%1 %2: %3 %4</b>")
            .arg(QTime::currentTime().toString(QStringLiteral("HH:mm:ss:z")),
                 nDir == 1 ? tr("emul_027") : tr("emul_028"), QString::number(nLen), tr("const_002"));
    m_cursorEnd.beginEditBlock();
    appendText(strHeader);
    beginParagraph();
    m_cursorEnd.insertText(hexDump(pData, nLen), QTextCharFormat());
    beginParagraph();
    m_cursorEnd.insertText(QStringLiteral(" "), QTextCharFormat());
    m_cursorEnd.endEditBlock();
    scrollToEnd();
}

void Main_Widget_Log::slot_pressedBtnClear()
{
    ui->textEdit->clear();
    m_cursorEnd = QTextCursor(ui->textEdit->document());
    m_bFollow = true;
}

void Main_Widget_Log::retranslate()
{
    if (m_pTitleBar)
        m_pTitleBar->retranslate();
}
