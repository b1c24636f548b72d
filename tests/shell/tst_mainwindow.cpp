/*
 * Builds the real QOR_TARU_Emulator in a fresh TestWorkDir for each test and checks it through
 * object names: its docks, the tool bar's actions and shortcuts, where the tool bar ends up after
 * a saved window state, language switching, Start/Stop, the work page and the log. The helpers in
 * the anonymous namespace read the log dock's paragraphs and gather every text a user can read.
 * Tests about saved state build a first window in an inner scope and save from it. That window is
 * destroyed before a second one starts up and is checked.
 */
#include "main_widget_log.h"
#include "main_widget_start.h"
#include "qor_docwidgettitlebar.h"
#include "qor_taru_emulator.h"
#include "testsupport.h"

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QDockWidget>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QSettings>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTextBlock>
#include <QTextEdit>
#include <QToolBar>
#include <QtTest>

#include <memory>

namespace
{
QString trIn(const char* context, const char* key)
{
    // QCoreApplication::translate returns the source key itself when no loaded translation has it,
    // so expectations built here follow whatever language is installed at the moment of the call.
    return QCoreApplication::translate(context, key);
}

QStringList logParagraphs(QOR_TARU_Emulator& w)
{
    QStringList list;
    // Requires a Main_Widget_Log inside the window that holds a QTextEdit named textEdit;
    // findChild yields the first match.
    auto* edit = w.findChild<Main_Widget_Log*>()->findChild<QTextEdit*>(QStringLiteral("textEdit"));
    // Each QTextBlock is one paragraph, walked from begin() to the invalid block past the last, so
    // index 0 is the oldest logged line.
    for (QTextBlock b = edit->document()->begin(); b.isValid(); b = b.next())
        list << b.text();
    return list;
}

// Every text a user can read: labels, buttons, titles, tooltips, suffixes.
QStringList visibleTexts(QOR_TARU_Emulator& w)
{
    QStringList texts{w.windowTitle()};
    for (QLabel* p : w.findChildren<QLabel*>())
        texts << p->text();
    for (QAbstractButton* p : w.findChildren<QAbstractButton*>())
        texts << p->text() << p->toolTip();
    for (QGroupBox* p : w.findChildren<QGroupBox*>())
        texts << p->title();
    for (QDockWidget* p : w.findChildren<QDockWidget*>())
        texts << p->windowTitle();
    for (QAction* p : w.findChildren<QAction*>())
        texts << p->text() << p->toolTip();
    for (QSpinBox* p : w.findChildren<QSpinBox*>())
        texts << p->suffix();
    return texts;
}
} // namespace

// The real main window in a fresh working directory: parts, languages, Start/Stop, sinks.
class tst_MainWindow : public QObject
{
    Q_OBJECT

private slots:
    // Runs before every test function and every data row, so a window state or other value stored
    // under QOR/QOR_Taru by one test cannot change how the next window starts.
    void init() { QSettings(QStringLiteral("QOR"), QStringLiteral("QOR_Taru")).clear(); }

    void createsItsParts()
    {
        TestWorkDir dir;
        QOR_TARU_Emulator w;
        // The constructor must leave the global g_pMainWindow pointing at this window.
        QCOMPARE(g_pMainWindow, &w);
        auto* start = w.findChild<Main_Widget_Start*>();
        auto* log = w.findChild<Main_Widget_Log*>();
        QVERIFY(start && log);
        QCOMPARE(w.findChild<QDockWidget*>(QStringLiteral("dockWidget_Start"))->widget(), start);
        auto* logDock = w.findChild<QDockWidget*>(QStringLiteral("dockWidget_Log"));
        QCOMPARE(logDock->widget(), log);
        QVERIFY(qobject_cast<QOR_DocWidgetTitleBar*>(logDock->titleBarWidget()));
        // The left dock area owns the top-left corner and the right dock area the bottom-right, so
        // side docks are not shortened by the top and bottom areas there.
        QCOMPARE(w.corner(Qt::TopLeftCorner), Qt::LeftDockWidgetArea);
        QCOMPARE(w.corner(Qt::BottomRightCorner), Qt::RightDockWidgetArea);

        // The language chosen at start-up reached the components created after it.
        QCOMPARE(w.windowTitle(), trIn("QOR_TARU_Emulator", "emul_001"));
        QCOMPARE(start->findChild<QGroupBox*>(QStringLiteral("groupBox_Server"))->title(),
                 trIn("Main_Widget_Start", "emul_008"));
        QCOMPARE(logDock->titleBarWidget()->findChild<QLabel*>(QStringLiteral("label_Title"))->text(),
                 trIn("QOR_DocWidgetTitleBar", "emul_022"));
    }

    void toolBar()
    {
        TestWorkDir dir;
        QOR_TARU_Emulator w;
        const QList<QAction*> actions = w.findChild<QToolBar*>(QStringLiteral("mainToolBar"))->actions();
        // Indices 0 to 3 are the actions and index 4 is the widget action carrying the language
        // combo box, so the loop below stops at 4.
        QCOMPARE(actions.size(), 5); // four actions and the language box
        // Standard keys in the same order as the actions: Start/Stop, Settings, Save, Quit.
        const QKeySequence keys[] = {QKeySequence(QKeySequence::Refresh), QKeySequence(QKeySequence::Open),
                                     QKeySequence(QKeySequence::Save), QKeySequence(QKeySequence::Quit)};
        QSet<QString> seen;
        for (int i = 0; i < 4; ++i)
        {
            QVERIFY(!actions.at(i)->shortcut().isEmpty());
            // A standard key can be empty on some platforms; the action must still carry a
            // shortcut, checked only for being non-empty and distinct.
            if (!keys[i].isEmpty())
                QCOMPARE(actions.at(i)->shortcut(), keys[i]);
            QVERIFY(!actions.at(i)->icon().isNull());
            QCOMPARE(actions.at(i)->priority(), QAction::LowPriority);
            seen.insert(actions.at(i)->shortcut().toString());
        }
        // Four distinct strings mean no two actions share a shortcut.
        QCOMPARE(seen.size(), 4);
    }

    // The shortcuts belong to the window: with the tool bar hidden each still triggers its action.
    void shortcutsWithoutTheToolBar_data()
    {
        QTest::addColumn<int>("action");
        QTest::addColumn<QKeySequence>("keys");
        QTest::addRow("Start/Stop, F5") << 0 << QKeySequence(Qt::Key_F5);
        QTest::addRow("Settings, Ctrl+O") << 1 << QKeySequence(Qt::CTRL + Qt::Key_O);
        QTest::addRow("Save, Ctrl+S") << 2 << QKeySequence(Qt::CTRL + Qt::Key_S);
        QTest::addRow("Quit, Ctrl+Q") << 3 << QKeySequence(Qt::CTRL + Qt::Key_Q);
    }
    void shortcutsWithoutTheToolBar()
    {
        QFETCH(int, action);
        QFETCH(QKeySequence, keys);
        TestWorkDir dir;
        QOR_TARU_Emulator w;
        w.show();
        // Key events reach window-context shortcuts only while the window is active, so the test
        // waits for activation before typing.
        w.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        auto* bar = w.findChild<QToolBar*>(QStringLiteral("mainToolBar"));
        // The spy is attached before the bar is hidden, so it counts triggers that arrive through
        // the window rather than through a visible tool button.
        QSignalSpy triggered(bar->actions().at(action), &QAction::triggered);
        bar->hide();
        QTest::keySequence(&w, keys);
        QCOMPARE(triggered.count(), 1);
    }

    // The tool bar stays as the docks do: the window's context menu offers no entry that hides it,
    // and every entry it offers has a name; a window state saved with it hidden shows it again.
    void toolBarCannotBeHidden()
    {
        {
            TestWorkDir dir;
            QOR_TARU_Emulator w;
            auto* bar = w.findChild<QToolBar*>(QStringLiteral("mainToolBar"));
            // createPopupMenu hands ownership to the caller and may return null; unique_ptr
            // deletes the menu when the scope ends.
            std::unique_ptr<QMenu> menu(w.createPopupMenu());
            QVERIFY(menu);
            for (QAction* p : menu->actions())
            {
                // Separators and hidden entries are skipped because a user never sees them.
                if (p->isSeparator() || !p->isVisible())
                    continue;
                QVERIFY(p != bar->toggleViewAction());
                QVERIFY2(!p->text().isEmpty(), "an entry without a name");
            }
            // Hiding before saving makes the saved state record the bar as hidden; the second
            // window must show it regardless.
            bar->hide();
            w.slot_triggered_Menu_Save();
        }
        TestWorkDir dir;
        QOR_TARU_Emulator w;
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QVERIFY(w.findChild<QToolBar*>(QStringLiteral("mainToolBar"))->isVisible());
    }

    // The tool bar keeps its place at the top: it has no grip to drag, cannot be torn off, and a window
    // state saved with it torn off or in another area brings it back to the top, the docks as saved.
    void toolBarStaysAtTheTop_data()
    {
        QTest::addColumn<bool>("saved");
        QTest::addColumn<int>("area"); // where the saved state has it; NoToolBarArea: torn off
        QTest::addRow("nothing saved") << false << int(Qt::TopToolBarArea);
        QTest::addRow("saved torn off") << true << int(Qt::NoToolBarArea);
        QTest::addRow("saved on the left") << true << int(Qt::LeftToolBarArea);
        QTest::addRow("saved on the right") << true << int(Qt::RightToolBarArea);
        QTest::addRow("saved at the bottom") << true << int(Qt::BottomToolBarArea);
    }
    void toolBarStaysAtTheTop()
    {
        QFETCH(bool, saved);
        QFETCH(int, area);
        if (saved)
        {
            TestWorkDir dir;
            QOR_TARU_Emulator w;
            auto* bar = w.findChild<QToolBar*>(QStringLiteral("mainToolBar"));
            // Where a user could put it, had it a grip.
            bar->setAllowedAreas(Qt::AllToolBarAreas);
            bar->setMovable(true);
            bar->setFloatable(true);
            if (area == Qt::NoToolBarArea)
                bar->setWindowFlags(Qt::Tool | Qt::FramelessWindowHint); // as dropping it off the bar does
            else
                w.addToolBar(Qt::ToolBarArea(area), bar);
            // Only the torn-off row leaves the bar floating; the other rows dock it in the area
            // given.
            QCOMPARE(bar->isFloating(), area == Qt::NoToolBarArea);
            w.addDockWidget(Qt::RightDockWidgetArea,
                            w.findChild<QDockWidget*>(QStringLiteral("dockWidget_Log")));
            w.slot_triggered_Menu_Save();
        }
        TestWorkDir dir;
        QOR_TARU_Emulator w;
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        auto* bar = w.findChild<QToolBar*>(QStringLiteral("mainToolBar"));
        QVERIFY(!bar->isMovable());
        QVERIFY(!bar->isFloatable());
        QCOMPARE(bar->allowedAreas(), Qt::ToolBarAreas(Qt::TopToolBarArea));
        QVERIFY(!bar->isFloating());
        QVERIFY(bar->isVisible());
        QCOMPARE(w.toolBarArea(bar), Qt::TopToolBarArea);
        QCOMPARE(bar->orientation(), Qt::Horizontal);
        // The bar and the central widget are both children of the window, so their geometries
        // share coordinates; the bar's bottom must lie above the page's top.
        QVERIFY(bar->geometry().bottom() < w.centralWidget()->geometry().top());
        QCOMPARE(w.dockWidgetArea(w.findChild<QDockWidget*>(QStringLiteral("dockWidget_Log"))),
                 saved ? Qt::RightDockWidgetArea : Qt::BottomDockWidgetArea);
    }

    void languageSwitchKeepsNoBareKey()
    {
        TestWorkDir dir;
        QOR_TARU_Emulator w;
        // The language box is the only combo box inside the tool bar.
        auto* box = w.findChild<QToolBar*>("mainToolBar")->findChild<QComboBox*>();
        // Two entries need both language files present in the TestWorkDir; compare
        // withoutLanguageFiles, where the box is empty.
        QCOMPARE(box->count(), 2);
        box->setCurrentText(QStringLiteral("Russian (Русский)"));
        QCOMPARE(box->currentText(), QStringLiteral("Russian (Русский)"));
        // Matches an untranslated key shown as a whole word, e.g. "emul_001" or "const_002", but
        // not "emul_0012", because \b requires a word boundary after three digits.
        const QRegularExpression key(QStringLiteral("\\b(emul|const)_\\d{3}\\b"));
        for (const QString& t : visibleTexts(w))
            QVERIFY2(!key.match(t).hasMatch(), qPrintable(t));
        const QString russianTitle = w.windowTitle();

        box->setCurrentText(QStringLiteral("English"));
        QCOMPARE(w.windowTitle(), QStringLiteral("Emulator TARU   ver. 2.0.0"));
        QVERIFY(w.windowTitle() != russianTitle);
        QCOMPARE(w.findChild<QDockWidget*>(QStringLiteral("dockWidget_Start"))->windowTitle(),
                 QStringLiteral("Settings"));
        for (const QString& t : visibleTexts(w))
            QVERIFY2(!key.match(t).hasMatch(), qPrintable(t));

        // Packets logged from now on use the new words.
        w.logPacket(1, "\x01", 1);
        QVERIFY(logParagraphs(w).constFirst().contains(QStringLiteral("Sent: 1 bytes")));
    }

    // The dock is as wide as its captions need in each language, whatever the form's least width.
    void dockCaptionsAreNotCut_data()
    {
        QTest::addColumn<QStringList>("languages");
        // The two-language rows check widths after a switch as well as at start-up; the last
        // language in each list is the one the widths are checked for.
        QTest::addRow("Russian") << QStringList{QStringLiteral("Russian (Русский)")};
        QTest::addRow("English") << QStringList{QStringLiteral("English")};
        QTest::addRow("English after Russian")
            << QStringList{QStringLiteral("Russian (Русский)"), QStringLiteral("English")};
        QTest::addRow("Russian after English")
            << QStringList{QStringLiteral("English"), QStringLiteral("Russian (Русский)")};
    }
    void dockCaptionsAreNotCut()
    {
        QFETCH(QStringList, languages);
        TestWorkDir dir;
        QOR_TARU_Emulator w;
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        auto* box = w.findChild<QToolBar*>("mainToolBar")->findChild<QComboBox*>();
        for (const QString& language : languages)
        {
            box->setCurrentText(language);
            QCOMPARE(box->currentText(), language);
            // Lets the layouts react to the switch before widths are read.
            QCoreApplication::processEvents();
        }
        auto* start = w.findChild<Main_Widget_Start*>();
        QList<QWidget*> captions;
        for (QLabel* p : start->findChildren<QLabel*>())
            captions << p;
        for (QAbstractButton* p : start->findChildren<QAbstractButton*>())
            captions << p;
        // The port box shows every port whole.
        captions << start->findChild<QSpinBox*>(QStringLiteral("spinBox_Port"));
        for (QWidget* p : captions)
        {
            // The address points are narrower than their text by design.
            if (p->objectName().startsWith(QLatin1String("label_IP_Point")))
                continue;
            // A widget narrower than its minimumSizeHint shows its text cut; the object name
            // identifies the failing caption.
            QVERIFY2(p->width() >= p->minimumSizeHint().width(), qPrintable(p->objectName()));
        }
    }

    void startStopToggle()
    {
        TestWorkDir dir;
        QOR_TARU_Emulator w;
        auto* start = w.findChild<Main_Widget_Start*>();
        auto* server = start->findChild<QGroupBox*>(QStringLiteral("groupBox_Server"));
        auto* button = start->findChild<QAbstractButton*>(QStringLiteral("pushButton_Play"));
        // The first tool bar's first action is Start/Stop.
        QAction* action = w.findChild<QToolBar*>()->actions().at(0);

        // Triggering from stopped starts running: the server settings lock and both the button and
        // the tooltip show the stop wording.
        action->trigger();
        QVERIFY(!server->isEnabled());
        QCOMPARE(button->text(), trIn("Main_Widget_Start", "emul_021"));
        QCOMPARE(action->toolTip(), trIn("QOR_TARU_Emulator", "emul_003"));

        // A language change while running keeps the running tooltip and button text.
        w.findChild<QToolBar*>("mainToolBar")
            ->findChild<QComboBox*>()
            ->setCurrentText(QStringLiteral("English"));
        // After switching to English while running, both texts must read "Stop", not revert to the
        // stopped "Start".
        QCOMPARE(action->toolTip(), QStringLiteral("Stop"));
        QCOMPARE(button->text(), QStringLiteral("Stop"));

        QTest::mousePress(button, Qt::LeftButton); // acts on the press
        QVERIFY(server->isEnabled());
        QCOMPARE(action->toolTip(), QStringLiteral("Start"));
        // Releases the button pressed above, leaving it up before the forced stop.
        QTest::mouseRelease(button, Qt::LeftButton);

        // The forced stop always ends stopped.
        start->setStopped();
        QVERIFY(server->isEnabled());
        QCOMPARE(button->text(), QStringLiteral("Start"));
    }

    void disconnectionStopsTheDock()
    {
        TestWorkDir dir;
        QOR_TARU_Emulator w;
        auto* start = w.findChild<Main_Widget_Start*>();
        // Starts the dock, then simulates a connection and its loss; the loss must return the dock
        // to stopped so the device group unlocks.
        start->startStop();
        w.onConnected();
        w.onDisconnected();
        QVERIFY(start->findChild<QGroupBox*>(QStringLiteral("groupBox_Device"))->isEnabled());
        const QStringList log = logParagraphs(w);
        // Exactly two paragraphs: the connected message, then the disconnected one, each framed as
        // "---=text=---".
        QCOMPARE(log.size(), 2);
        QCOMPARE(log.at(0), QStringLiteral("---=%1=---").arg(trIn("QOR_TARU_Emulator", "emul_465")));
        QCOMPARE(log.at(1), QStringLiteral("---=%1=---").arg(trIn("QOR_TARU_Emulator", "emul_466")));
    }

    void workPage()
    {
        TestWorkDir dir;
        QOR_TARU_Emulator w;
        auto* stack = w.findChild<QStackedWidget*>(QStringLiteral("stackedWidget_Main"));
        QWidget* emul = w.findChild<QWidget*>(QStringLiteral("page_Emul"));
        QWidget* file = w.findChild<QWidget*>(QStringLiteral("page_File"));
        QCOMPARE(stack->currentWidget(), emul);
        w.setWorkPage(1);
        QCOMPARE(stack->currentWidget(), file);
        // Page 2 leaves the file page shown, as page 1 does.
        w.setWorkPage(2);
        QCOMPARE(stack->currentWidget(), file);
        w.setWorkPage(0);
        QCOMPARE(stack->currentWidget(), emul);

        // The dock's mode buttons drive the page.
        w.findChild<QAbstractButton*>(QStringLiteral("radioButton_File"))->click();
        QCOMPARE(stack->currentWidget(), file);
        w.findChild<QAbstractButton*>(QStringLiteral("radioButton_Emul"))->click();
        QCOMPARE(stack->currentWidget(), emul);
    }

    void logSinks()
    {
        TestWorkDir dir;
        QOR_TARU_Emulator w;
        // The markup is rendered, so the paragraph's plain text is "hello" without tags.
        w.logText(QStringLiteral("<b>hello</b>"));
        w.logPacket(0, "\xab\xcd", 2);
        const QStringList log = logParagraphs(w);
        QCOMPARE(log.at(0), QStringLiteral("hello"));
        // With first argument 0 the header ends with the byte count 2 and the translated const_002
        // word; the bytes follow as " ab cd", each one preceded by a space.
        QVERIFY(log.at(1).endsWith(QStringLiteral(": 2 %1").arg(trIn("Main_Widget_Log", "const_002"))));
        QCOMPARE(log.at(2), QStringLiteral(" ab cd"));
    }

    void quitCloses()
    {
        TestWorkDir dir;
        QOR_TARU_Emulator w;
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        // The quit slot must hide the window it was called on.
        w.slot_triggered_Menu_Quit();
        QVERIFY(!w.isVisible());
    }

    void withoutLanguageFiles()
    {
        // With this work directory the language box stays empty and texts fall back: the title and
        // dock titles show built-in wording, while the Settings tooltip shows its bare key.
        TestWorkDir dir(false);
        QOR_TARU_Emulator w;
        QCOMPARE(w.findChild<QToolBar*>("mainToolBar")->findChild<QComboBox*>()->count(), 0);
        QCOMPARE(w.windowTitle(), QStringLiteral("Emulator TARU   ver. 2.0.0"));
        QCOMPARE(w.findChild<QDockWidget*>(QStringLiteral("dockWidget_Start"))->windowTitle(),
                 QStringLiteral("Настройки"));
        QCOMPARE(w.findChild<QToolBar*>()->actions().at(1)->toolTip(), QStringLiteral("emul_004"));
    }
};

// Creates the application object the window needs and runs each private slot in order, with init
// before every one.
QTEST_MAIN(tst_MainWindow)
#include "tst_mainwindow.moc"
