// The main window fits a 1366 x 768 screen with each structure's editor, in either language and
// after a switch between them: at that size and at its narrowest, every send button of the manual
// page is shown whole inside the window, and so are the docks.
#include "qor_taru_emulator.h"
#include "taru_widget_emul.h"
#include "testsupport.h"
#include "tmisizes.h"
#include "widgettexts.h"

#include <QDockWidget>
#include <QPushButton>
#include <QTextEdit>
#include <QtTest>

namespace
{

// A 1366 x 768 screen less a task bar and the window's title bar.
const QSize kScreenRoom(1366, 700);
// The layouts settle over several event-loop passes; a loaded machine may take long.
const int kSettleMs = 10000;

const int kMaskBytes[] = {kMaskBytesTaru1, kMaskBytesTaru2, kMaskBytesTaru3};

// Empty when p lies whole inside each of its parents up to its window.
QString outside(QWidget* p)
{
    QRect rect(QPoint(0, 0), p->size());
    for (QWidget* pChild = p; !pChild->isWindow(); pChild = pChild->parentWidget())
    {
        rect.translate(pChild->pos());
        QWidget* pParent = pChild->parentWidget();
        if (!QRect(QPoint(0, 0), pParent->size()).contains(rect))
            return QStringLiteral("%1 runs past %2").arg(p->objectName(), pParent->objectName());
    }
    return QString();
}

// What is hidden, cut or outside the window: each shown widget of the send row, and the docks.
QStringList faults(QMainWindow* pWindow, int* pButtons)
{
    QStringList list;
    auto* pRow = pWindow->findChild<Taru_Widget_Emul*>()->findChild<QWidget*>(QStringLiteral("frame_Btn"));
    *pButtons = 0;
    for (QWidget* p : pRow->findChildren<QWidget*>())
    {
        if (!p->isVisibleTo(pWindow) || p->objectName().isEmpty() || p->objectName().startsWith("qt_"))
            continue;
        if (qobject_cast<QPushButton*>(p))
            ++*pButtons;
        list << widgettexts::cutCaption(p) << outside(p);
    }
    for (const char* name : {"dockWidget_Start", "dockWidget_Log"})
    {
        auto* pDock = pWindow->findChild<QDockWidget*>(name);
        if (!pDock->isVisible())
            list << QStringLiteral("%1 is hidden").arg(name);
        list << outside(pDock);
    }
    list << outside(pWindow->findChild<QDockWidget*>("dockWidget_Log")->findChild<QTextEdit*>());
    list.removeAll(QString());
    return list;
}

} // namespace

class tst_MainWindowFit : public QObject
{
    Q_OBJECT

private:
    // Once the layouts have settled, nothing of the send row or the docks is hidden, cut or outside.
    static void expectAllShown(QMainWindow* pWindow, int nButtons)
    {
        int nShown = 0;
        QTRY_VERIFY2_WITH_TIMEOUT(faults(pWindow, &nShown).isEmpty(),
                                  qPrintable(faults(pWindow, &nShown).join(QStringLiteral("; "))), kSettleMs);
        QCOMPARE(nShown, nButtons);
    }

private slots:
    void initTestCase() { widgettexts::useDesktopFont(); }

    void fitsSmallScreen_data()
    {
        QTest::addColumn<int>("structure");
        QTest::addColumn<QStringList>("languages");
        for (int nStructure = 0; nStructure < 3; ++nStructure)
            for (const QStringList& list : widgettexts::languageSequences())
                QTest::addRow("TARU %d, %s", nStructure + 1, qPrintable(list.join(QStringLiteral(" -> "))))
                    << nStructure << list;
    }
    void fitsSmallScreen()
    {
        QFETCH(int, structure);
        QFETCH(QStringList, languages);
        TestWorkDir dir;
        QOR_TARU_Emulator window;
        const QByteArray mask(kMaskBytes[structure], char(0xFF));
        window.applyStruct(structure, mask.constData(), mask.size());
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const int nButtons = structure == 0 ? 4 : 5;

        // The language changes while the window has the screen's size, and the window keeps it.
        window.resize(kScreenRoom);
        QCOMPARE(widgettexts::chooseLanguages(&window, languages), QString());
        expectAllShown(&window, nButtons);
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(window.size(), kScreenRoom);

        window.resize(1, 1);
        expectAllShown(&window, nButtons);
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(window.size(), window.minimumSizeHint());
        QVERIFY2(window.width() <= kScreenRoom.width() && window.height() <= kScreenRoom.height(),
                 qPrintable(QStringLiteral("%1 x %2").arg(window.width()).arg(window.height())));

        // A wide screen keeps the send row on one line: the array group beside the other buttons.
        auto* row = window.findChild<Taru_Widget_Emul*>()->findChild<QWidget*>(QStringLiteral("frame_Btn"));
        QWidget* single = row->findChild<QWidget*>(QStringLiteral("frame_BtnSingle"));
        QWidget* arrays = row->findChild<QWidget*>(QStringLiteral("groupBox"));
        QVERIFY(single && arrays);
        window.resize(1920, kScreenRoom.height());
        QTRY_VERIFY_WITH_TIMEOUT(arrays->x() > single->x() && arrays->y() == single->y(), kSettleMs);
        expectAllShown(&window, nButtons);
    }
};

QTEST_MAIN(tst_MainWindowFit)
#include "tst_mainwindowfit.moc"
