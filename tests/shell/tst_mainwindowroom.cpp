// The main window on a 1366 x 768 screen less a task bar and a title bar, with a track loaded: the
// player page shows every text of the track whole at that size and at the window's narrowest.
#include "qor_taru_emulator.h"
#include "taru_widget_file.h"
#include "testsupport.h"
#include "tmisizes.h"
#include "widgettexts.h"

#include <QFile>
#include <QScrollArea>
#include <QtTest>

namespace
{

const QSize kScreenRoom(1366, 700);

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
};

QTEST_MAIN(tst_MainWindowRoom)
#include "tst_mainwindowroom.moc"
