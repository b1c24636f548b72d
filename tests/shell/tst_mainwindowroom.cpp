// The main window on a 1366 x 768 screen less a task bar and a title bar, with a track loaded: the
// player page never makes the window taller than that, shows every text of the track whole at that
// size and at the window's narrowest, and either page gives the log dock room to be dragged tall.
#include "main_widget_start.h"
#include "qor_taru_emulator.h"
#include "taru_widget_file.h"
#include "testsupport.h"
#include "tmisizes.h"
#include "widgettexts.h"
#include "wireserver.h"

#include <QDockWidget>
#include <QFile>
#include <QScrollArea>
#include <QScrollBar>
#include <QStackedWidget>
#include <QtTest>

namespace
{

const QSize kScreenRoom(1366, 700);
// The height a user wants the log to have for a longer look at the traffic.
const int kTallLog = 300;

const int kMaskBytes[] = {kMaskBytesTaru1, kMaskBytesTaru2, kMaskBytesTaru3};

// A TARU 3 track of two points with these times, and the widest count and modification.
QByteArray twoPointTrack(qint64 first, qint64 last)
{
    QByteArray text =
        "<TMI model=\"TARU-3\" modification=\"2147483647\">\n<INTERVAL count=\"-2147483648\"/>\n";
    for (qint64 time : {first, last})
        text += "<Page type=\"176\" ver=\"30\" format=\"1\">\n<NumPage>1</NumPage>\n<Time>" +
                QByteArray::number(time) + "</Time>\n</Page>\n";
    return text;
}

// Runs the layout passes the last change posted, and those they post in turn.
void settle()
{
    for (int n = 0; n < 20; ++n)
    {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        QCoreApplication::processEvents();
    }
}

// The outermost scroll area shown on the window's current page: the page's own or, on the manual
// page, that of the editor's tab.
QScrollArea* pageScrollArea(QMainWindow* pWindow)
{
    QWidget* pPage =
        pWindow->findChild<QStackedWidget*>(QStringLiteral("stackedWidget_Main"))->currentWidget();
    for (QScrollArea* pArea : pPage->findChildren<QScrollArea*>())
    {
        if (!pArea->isVisible() || !pArea->widget())
            continue;
        QWidget* pHolder = pArea->parentWidget();
        while (pHolder != pPage && !qobject_cast<QScrollArea*>(pHolder))
            pHolder = pHolder->parentWidget();
        if (pHolder == pPage)
            return pArea;
    }
    return nullptr;
}

// What is cut of the player page's texts, or lies outside its view sideways.
QStringList cutsOfPlayer(Taru_Widget_File* pPlayer)
{
    QStringList cuts;
    auto* pArea = pPlayer->findChild<QScrollArea*>(QString(), Qt::FindDirectChildrenOnly);
    QWidget* pView = pArea ? pArea->viewport() : pPlayer;
    for (QWidget* p : pPlayer->findChildren<QWidget*>())
    {
        // The player's buttons show icons, no text.
        const bool bText = qobject_cast<QLabel*>(p) ||
                           (qobject_cast<QAbstractButton*>(p) && !widgettexts::caption(p).isEmpty());
        if (!bText || !p->isVisibleTo(pPlayer) || p->objectName().isEmpty() ||
            p->objectName().startsWith("qt_"))
            continue;
        cuts << widgettexts::cutCaption(p);
        const QRect rect(p->mapTo(pView, QPoint(0, 0)), p->size());
        if (rect.left() < 0 || rect.right() >= pView->width())
            cuts << QStringLiteral("%1 lies outside the page sideways").arg(p->objectName());
    }
    cuts.removeAll(QString());
    return cuts;
}

// The parts of the window shown shorter than their content needs.
QStringList squashed(QWidget* pWindow)
{
    QStringList list;
    for (QWidget* p : pWindow->findChildren<QWidget*>())
        if (p->isVisible() && p->layout() && p->height() < p->minimumSizeHint().height())
            list << QStringLiteral("%1 is %2 high, needs %3")
                        .arg(p->objectName())
                        .arg(p->height())
                        .arg(p->minimumSizeHint().height());
    return list;
}

} // namespace

class tst_MainWindowRoom : public QObject
{
    Q_OBJECT

    std::unique_ptr<TestWorkDir> m_dir;
    std::unique_ptr<QOR_TARU_Emulator> m_window;
    Taru_Widget_File* m_player = nullptr;

    // A fresh window at the screen's room in these languages, on the player's page or the manual page
    // with structure nStructure.
    bool open(const QStringList& languages, int nStructure)
    {
        m_dir.reset(new TestWorkDir);
        m_window.reset(new QOR_TARU_Emulator);
        m_player = m_window->findChild<Taru_Widget_File*>();
        if (nStructure < 0)
            m_window->setWorkPage(1);
        else
        {
            const QByteArray mask(kMaskBytes[nStructure], char(0xFF));
            m_window->applyStruct(nStructure, mask.constData(), mask.size());
        }
        m_window->show();
        if (!QTest::qWaitForWindowExposed(m_window.get()))
            return false;
        m_window->resize(kScreenRoom);
        const bool bChosen = widgettexts::chooseLanguages(m_window.get(), languages).isEmpty();
        settle();
        return bChosen;
    }

    bool load(const QString& name, const QByteArray& track)
    {
        QFile file(m_dir->filePath(name));
        if (!file.open(QIODevice::WriteOnly) || file.write(track) != track.size())
            return false;
        file.close();
        const bool bLoaded = m_player->openFile(file.fileName());
        settle();
        return bLoaded;
    }

    QString windowSize() const
    {
        return QStringLiteral("window %1 x %2, least %3 x %4")
            .arg(m_window->width())
            .arg(m_window->height())
            .arg(m_window->minimumSizeHint().width())
            .arg(m_window->minimumSizeHint().height());
    }

private slots:
    void initTestCase() { widgettexts::useDesktopFont(); }
    void cleanup()
    {
        m_window.reset();
        m_dir.reset();
    }

    void loadingKeepsTheWindow_data()
    {
        QTest::addColumn<QStringList>("languages");
        QTest::addColumn<bool>("connected");
        for (const QString& language : widgettexts::languageNames())
            for (bool bConnected : {false, true})
                QTest::addRow("%s, %s", qPrintable(language), bConnected ? "connected" : "not connected")
                    << QStringList{language} << bConnected;
    }
    // Two tracks loaded one after the other: the second while the first one's information is shown.
    void loadingKeepsTheWindow()
    {
        QFETCH(QStringList, languages);
        QFETCH(bool, connected);
        WireServer server;
        QVERIFY(open(languages, -1));
        if (connected)
        {
            auto* dock = m_window->findChild<Main_Widget_Start*>();
            dock->setIp(QStringLiteral("127.0.0.1"));
            dock->findChild<QSpinBox*>(QStringLiteral("spinBox_Port"))->setValue(server.port());
            m_window->slot_triggered_Menu_StartStop();
            QVERIFY(server.waitForPeer());
            // The player's buttons are enabled by the connection (their group by a track).
            QTRY_VERIFY(!m_player->findChild<QWidget*>(QStringLiteral("frame_PlayerBtn"))
                             ->testAttribute(Qt::WA_ForceDisabled));
        }
        QFile sample(testSourcePath(QStringLiteral("emulation/tmi_taru3.xml")));
        QVERIFY(sample.open(QIODevice::ReadOnly));
        const int nLeastWidth = m_window->minimumSizeHint().width();
        for (const QByteArray& track : {sample.readAll(), twoPointTrack(1000000000, 3900956845)})
        {
            QVERIFY(load(QStringLiteral("track.xml"), track));
            QVERIFY2(m_window->size() == kScreenRoom, qPrintable(windowSize()));
            QVERIFY2(m_window->minimumSizeHint().height() <= kScreenRoom.height(), qPrintable(windowSize()));
            QVERIFY2(m_window->minimumHeight() <= kScreenRoom.height(), qPrintable(windowSize()));
            // Nor does the track's information make the window wider.
            QVERIFY2(m_window->minimumSizeHint().width() <= nLeastWidth, qPrintable(windowSize()));
        }
        // The window can be made as small as it says, and nothing in it is squashed then.
        m_window->resize(1, 1);
        settle();
        QCOMPARE(m_window->size(), m_window->minimumSizeHint());
        QCOMPARE(squashed(m_window.get()), QStringList());
    }

    void playerTextsWhole_data()
    {
        QTest::addColumn<QStringList>("languages");
        QTest::addColumn<QByteArray>("track");
        for (const QStringList& list : widgettexts::languageSequences())
        {
            const QByteArray name = list.join(QStringLiteral(" -> ")).toUtf8();
            QTest::addRow("%s, no track", name.constData()) << list << QByteArray();
            QTest::addRow("%s, 2900956845 s", name.constData())
                << list << twoPointTrack(1000000000, 3900956845);
            QTest::addRow("%s, -2900956845 s", name.constData())
                << list << twoPointTrack(3900956845, 1000000000);
        }
    }
    // With the values of a track (the gap to the next point too) or without one, at every width the
    // window can take.
    void playerTextsWhole()
    {
        QFETCH(QStringList, languages);
        QFETCH(QByteArray, track);
        QVERIFY(open(languages, -1));
        if (!track.isEmpty())
        {
            QVERIFY(load(QStringLiteral("long.xml"), track));
            m_player->getPlayInterval();
            const QString gap =
                m_player->findChild<QLabel*>(QStringLiteral("label_FileTrackTimeValue"))->text();
            QVERIFY(gap.endsWith(QLatin1String("2900956845")));
            QCOMPARE(m_player->findChild<QLabel*>(QStringLiteral("label_SpeedTimeoutRealValue"))->text(),
                     gap);
        }
        // The narrowest, the screen's room and the widths between them, and a wide screen.
        QVector<QSize> sizes{QSize(1, 1)};
        for (int nWidth = m_window->minimumSizeHint().width(); nWidth < kScreenRoom.width(); nWidth += 16)
            sizes << QSize(nWidth, kScreenRoom.height());
        sizes << kScreenRoom << QSize(1920, kScreenRoom.height());
        for (const QSize& size : sizes)
        {
            m_window->resize(size);
            settle();
            QVERIFY2(m_window->width() <= kScreenRoom.width() || size.width() > kScreenRoom.width(),
                     qPrintable(windowSize()));
            const QStringList cuts = cutsOfPlayer(m_player);
            QVERIFY2(cuts.isEmpty(), qPrintable(windowSize() + ": " + cuts.join(QStringLiteral("; "))));
        }
        if (track.isEmpty())
            return;
        // Where there is room, the file's information keeps the form's three captions to a row.
        auto* first = m_player->findChild<QLabel*>(QStringLiteral("label_FileDeviceType"));
        auto* third = m_player->findChild<QLabel*>(QStringLiteral("label_FileTmiCount"));
        QCOMPARE(third->y(), first->y());
    }

    // Without a saved layout the log starts as short as it may, as it did while the pages could not
    // scroll: the page above it gets the room.
    void firstStartLeavesThePageTheRoom()
    {
        QVERIFY(open({widgettexts::languageNames().at(0)}, -1));
        auto* log = m_window->findChild<QDockWidget*>(QStringLiteral("dockWidget_Log"));
        QCOMPARE(log->height(), log->minimumSizeHint().height());
    }

    void logDockTall_data()
    {
        QTest::addColumn<QStringList>("languages");
        QTest::addColumn<int>("structure");
        for (const QString& language : widgettexts::languageNames())
        {
            for (int nStructure = 0; nStructure < 3; ++nStructure)
                QTest::addRow("%s, manual page, TARU %d", qPrintable(language), nStructure + 1)
                    << QStringList{language} << nStructure;
            QTest::addRow("%s, player page", qPrintable(language)) << QStringList{language} << -1;
        }
    }
    // The log dragged tall at the screen's room: the page gives up its height and scrolls.
    void logDockTall()
    {
        QFETCH(QStringList, languages);
        QFETCH(int, structure);
        QVERIFY(open(languages, structure));
        if (structure < 0)
            QVERIFY(load(QStringLiteral("track.xml"), twoPointTrack(1394010450, 1394011450)));
        auto* log = m_window->findChild<QDockWidget*>(QStringLiteral("dockWidget_Log"));
        m_window->resizeDocks({log}, {kTallLog}, Qt::Vertical);
        settle();
        QVERIFY2(log->height() >= kTallLog, qPrintable(QString::number(log->height())));
        QCOMPARE(m_window->size(), kScreenRoom);
        QCOMPARE(squashed(m_window.get()), QStringList());

        QScrollArea* area = pageScrollArea(m_window.get());
        QVERIFY(area);
        QVERIFY(area->verticalScrollBar()->isVisible());
        QVERIFY2(area->widget()->height() >= area->widget()->minimumSizeHint().height(),
                 qPrintable(QStringLiteral("%1 of %2")
                                .arg(area->widget()->height())
                                .arg(area->widget()->minimumSizeHint().height())));
    }
};

QTEST_MAIN(tst_MainWindowRoom)
#include "tst_mainwindowroom.moc"
