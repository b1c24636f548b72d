#pragma once

#include <QTextCursor>
#include <QWidget>

#include <deque>
#include <functional>
#include <memory>

class QDockWidget;
class QOR_DocWidgetTitleBar;
class QTimer;

namespace Ui
{
class QOR_Designer_Main_Widget_LogClass;
}
using QOR_Designer_Main_Widget_LogClass = Ui::QOR_Designer_Main_Widget_LogClass;

// Content of the log dock: the read-only view every part of the program logs into.
class Main_Widget_Log : public QWidget
{
    Q_OBJECT

public:
    // The log keeps its most recent entries. Once it holds kMaxPackets packets or kMaxTextLines text
    // lines, the oldest entries leave from the top, whole, until kKeptPackets packets and
    // kKeptTextLines text lines remain: removing many at once spreads the cost of a removal,
    // which lays out what remains, over many entries.
    static constexpr int kKeptPackets = 10000;
    static constexpr int kKeptTextLines = 20000;
    static constexpr int kMaxPackets = kKeptPackets * 3 / 2;
    static constexpr int kMaxTextLines = kKeptTextLines * 3 / 2;

    explicit Main_Widget_Log(QDockWidget* pDock, QWidget* parent = nullptr);
    ~Main_Widget_Log() override;

    void addText(QString strText);
    void addPacket(int nDir, const char* pData, int nLen);
    void retranslate();

    // The clock of the packet times, in milliseconds since 1970-01-01 00:00 UTC: the real time, or
    // one a test installs (an empty one restores the real time).
    using Clock = std::function<qint64()>;
    static void setClock(Clock clock);

    // The byte lines of a raw packet: one break after the 16th byte only.
    static QString hexDump(const char* pData, int nLen);

public slots:
    void slot_pressedBtnClear();

private:
    // Starts a new paragraph at the end of the log (the first one fills the empty document).
    void beginParagraph();
    void appendText(const QString& strText);
    // The packet header's local time: "HH:mm:ss:" and the milliseconds without leading zeros.
    QString timeText();
    void scrollToEnd();
    // Books the entry just written and lets the oldest ones go once a limit is passed.
    void endEntry(bool bPacket);
    void dropOldest();
    // New entries are shown together a moment later instead of one repaint each.
    void holdRepaint();
    // Entries are written inside one open edit of the document: their text is there at once, their
    // layout waits for layOutWritten().
    void openEdit();
    void layOutWritten();

    std::unique_ptr<QOR_Designer_Main_Widget_LogClass> ui;
    QDockWidget* m_pDock = nullptr;
    QOR_DocWidgetTitleBar* m_pTitleBar = nullptr;
    QTimer* m_pRepaintTimer = nullptr;
    // Writes always go through this cursor at the end, whatever the user selects in the view.
    QTextCursor m_cursorEnd;
    // The view follows new entries until the user scrolls back; a resize of the dock keeps it so.
    bool m_bFollow = true;
    // Set while old entries are removed, so the scroll bar's moves are not taken for the user's.
    bool m_bDropping = false;

    // The paragraphs of each entry in the log, oldest first.
    struct Entry
    {
        int nBlocks;
        bool bPacket;
    };
    std::deque<Entry> m_entries;
    int m_nBlocks = 0;
    // Paragraphs laid out, and whether the document has an edit open.
    int m_nBlocksWritten = 0;
    bool m_bEditOpen = false;
    int m_nPackets = 0;
    int m_nTextLines = 0;
    qint64 m_nTimeSecond = -1;
    QString m_strTimeSecond;
};
