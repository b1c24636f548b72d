// The manual page inside the real main window: pages per structure, the send row following the
// connection, the dispatch of commands to the TARU 1 editor and the texts.
#include "main_widget_log.h"
#include "qor_formtmitaru1.h"
#include "qor_taru_emulator.h"
#include "taru_widget_emul.h"
#include "testsupport.h"

#include <QComboBox>
#include <QPushButton>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTcpServer>
#include <QTextEdit>
#include <QToolBar>
#include <QtTest>

#include <memory>

namespace
{
// Structure bytes that init hands to applyStruct with their own size; after init the TARU 1 page
// is current and the extended send button is hidden, as structurePages checks.
const QByteArray kMaskTaru1 = QByteArray::fromHex("E00000000000000000");
}

// Each test runs on a fresh working directory and main window built in init; m_page and m_editor
// point into that window, which owns them, so they are valid only between init and cleanup.
class tst_WidgetEmul : public QObject
{
    Q_OBJECT

private:
    // Created before the window and reset after it in cleanup, so the directory outlives the
    // window.
    std::unique_ptr<TestWorkDir> m_dir;
    std::unique_ptr<QOR_TARU_Emulator> m_window;
    Taru_Widget_Emul* m_page = nullptr;
    QOR_FormTmiTaru1* m_editor = nullptr;

    // The TARU 2 and TARU 3 editors on the same page carry the same widget names: editor widgets
    // are the TARU 1 editor's.
    template <typename T> T* w(const QString& name)
    {
        // Searching the TARU 1 editor first makes a name shared with the other editors resolve
        // there; a name found nowhere ends the whole run with qFatal rather than failing one test.
        T* p = m_editor ? m_editor->findChild<T*>(name) : nullptr;
        if (!p)
            p = m_page->findChild<T*>(name);
        if (!p)
            qFatal("no widget %s", qPrintable(name));
        return p;
    }
    QString logText() const
    {
        // Takes the first log widget's first text edit; sendButtonsLogRecords compares this text
        // before and after a press to tell whether a record was written.
        return m_window->findChild<Main_Widget_Log*>()->findChild<QTextEdit*>()->toPlainText();
    }
    // The TARU 1 editor's page-number box; the dispatch tests read it to see whether a command
    // reached the editor.
    QSpinBox* numPage() { return w<QSpinBox>("spinBox_NumPage"); }

private slots:
    void init()
    {
        m_dir.reset(new TestWorkDir);
        m_window.reset(new QOR_TARU_Emulator);
        m_page = m_window->findChild<Taru_Widget_Emul*>();
        QVERIFY(m_page);
        m_editor = m_page->findChild<QOR_FormTmiTaru1*>();
        QVERIFY(m_editor);
        // Commands reach the editor on work page 0; commandsIgnoredOnTrackPage switches to page 1,
        // where they do not.
        m_window->setWorkPage(0);
        m_window->applyStruct(0, kMaskTaru1.constData(), kMaskTaru1.size());
    }
    void cleanup()
    {
        m_window.reset();
        m_dir.reset();
    }

    void layout()
    {
        QCOMPARE(m_page->parentWidget()->objectName(), QString("page_Emul"));
        // The editor fills page_Taru1 edge to edge: it is the layout's first item and the margins
        // are zero.
        QCOMPARE(w<QWidget>("page_Taru1")->layout()->indexOf(m_editor), 0);
        QCOMPARE(w<QWidget>("page_Taru1")->layout()->contentsMargins(), QMargins(0, 0, 0, 0));
        auto* count = w<QSpinBox>("spinBox_ArrTMI");
        // Arrays of one to three records can be sent.
        QCOMPARE(count->minimum(), 1);
        QCOMPARE(count->maximum(), 3);
        for (const char* name : {"pushButton_sendTMI", "pushButton_sendCurTMI", "pushButton_sendExtTMI",
                                 "pushButton_sendArrTMI", "pushButton_sendArrExtTMI"})
            QCOMPARE(w<QPushButton>(name)->minimumWidth(), 145);
    }

    // Laid out as narrow as the page may make it, the send row still shows every button's text.
    void sendRowNotCut_data()
    {
        QTest::addColumn<QStringList>("languages");
        QTest::addColumn<int>("structure");
        const QString ru = QStringLiteral("Russian (Русский)");
        const QString en = QStringLiteral("English");
        // Structures 0, 1 and 2 are TARU 1, 2 and 3; in the two-language rows the selector
        // switches twice, so the second language is laid over texts the first one set.
        QTest::addRow("Russian, TARU 1") << QStringList{ru} << 0;
        QTest::addRow("Russian, TARU 2") << QStringList{ru} << 1;
        QTest::addRow("English, TARU 3") << QStringList{en} << 2;
        QTest::addRow("English after Russian, TARU 2") << QStringList{ru, en} << 1;
        QTest::addRow("Russian after English, TARU 1") << QStringList{en, ru} << 0;
    }
    void sendRowNotCut()
    {
        QFETCH(QStringList, languages);
        QFETCH(int, structure);
        // The language selector is the first combo box in the main tool bar; the names are set in
        // turn, so only the last stays current.
        auto* language = m_window->findChild<QToolBar*>("mainToolBar")->findChild<QComboBox*>();
        for (const QString& name : languages)
            language->setCurrentText(name);
        // Proves the selector accepted the name; otherwise the row would silently measure the
        // default language.
        QCOMPARE(language->currentText(), languages.last());
        m_page->setTypeStruct(structure);
        // Showing the window gives the buttons real fonts and size hints before the row is
        // measured.
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));

        auto* row = w<QWidget>("frame_Btn");
        // What the page's layout may shrink the row to; the row lays out its buttons at once.
        row->resize(QWidgetItem(row).minimumSize().width(), row->height());
        int nShown = 0;
        for (QPushButton* button : row->findChildren<QPushButton*>())
        {
            // Hidden buttons take no room: for TARU 1 the extended send button is hidden.
            if (!button->isVisibleTo(row))
                continue;
            ++nShown;
            QVERIFY2(button->width() >= button->sizeHint().width(), qPrintable(button->text()));
        }
        // Five send buttons, one fewer for structure 0, whose extended button is hidden.
        QCOMPARE(nShown, structure == 0 ? 4 : 5);
    }

    void sendRowFollowsConnection()
    {
        auto* row = w<QWidget>("frame_Btn");
        // The row starts disabled and follows the window's connection slots both ways.
        QVERIFY(!row->isEnabled());
        m_window->onConnected();
        QVERIFY(row->isEnabled());
        m_window->onDisconnected();
        QVERIFY(!row->isEnabled());
    }

    void structurePages()
    {
        auto* stack = w<QStackedWidget>("stackedWidget");
        auto* ext = w<QPushButton>("pushButton_sendExtTMI");
        QCOMPARE(stack->currentWidget()->objectName(), QString("page_Taru1"));
        QVERIFY(ext->isHidden());
        m_page->setTypeStruct(1, QString());
        QCOMPARE(stack->currentWidget()->objectName(), QString("page_Taru2"));
        QVERIFY(!ext->isHidden());
        m_page->setTypeStruct(2, QString());
        QCOMPARE(stack->currentWidget()->objectName(), QString("page_Taru3"));
        QVERIFY(!ext->isHidden());
        m_page->setTypeStruct(7, QString()); // no such structure: nothing changes
        QCOMPARE(stack->currentWidget()->objectName(), QString("page_Taru3"));

        // The TARU 1 editor hears nothing while another structure is selected.
        numPage()->setValue(5);
        // With TARU 3 current, confirmNumPage(5) matches the box yet must not advance it, and
        // addNumPage(2) must not add to it.
        m_page->confirmNumPage(5);
        m_page->addNumPage(2);
        QCOMPARE(numPage()->value(), 5);
        const QByteArray all(9, char(0xFF));
        // Nine bytes, all bits set, still leave the state group disabled while TARU 1 is not
        // selected.
        m_page->setStructBytes(all.constData(), 9);
        QVERIFY(!w<QWidget>("groupBox_State")->isEnabled());
    }

    void dispatchToTaru1()
    {
        // Trace: box at 7; a confirm of 6 does not match and changes nothing, a confirm of 7
        // advances it to 8, and addNumPage(3) gives 11.
        numPage()->setValue(7);
        m_window->confirmNumPage(6);
        QCOMPARE(numPage()->value(), 7);
        m_window->confirmNumPage(7);
        QCOMPARE(numPage()->value(), 8);
        m_window->addNumPage(3);
        QCOMPARE(numPage()->value(), 11);
        m_window->confirmNumPageExt(11); // "~X" is not a TARU 1 packet
        // confirmCurTMI leaves the box at 11 as well.
        m_window->confirmCurTMI();
        QCOMPARE(numPage()->value(), 11);
        // State numbers map to the editor's boxes by suffix: input 2 to checkBox_StateIn1_2,
        // output 4 to checkBox_StateOut1_4.
        m_window->setStateIn(2, true);
        QVERIFY(w<QCheckBox>("checkBox_StateIn1_2")->isChecked());
        m_window->setStateOut(4, true);
        QVERIFY(w<QCheckBox>("checkBox_StateOut1_4")->isChecked());
        m_window->setMileage(12.5f);
        QCOMPARE(w<QDoubleSpinBox>("doubleSpinBox_Run")->value(), 12.5);
        // Each composed event advances the page number by one: 11 to 12, then to 13.
        m_window->sendEventRcs(false);
        QCOMPARE(numPage()->value(), 12);
        m_window->sendEventRfu(false);
        QCOMPARE(numPage()->value(), 13);
    }

    // A connection command that asks for the stop never starts a connection while none runs.
    void stopAfterEventNeverStarts()
    {
        QTcpServer server;
        // Port 0 lets the system pick a free port; it is copied into the window's port box, so any
        // connection attempt would reach this server.
        QVERIFY(server.listen(QHostAddress::LocalHost, 0));
        m_window->findChild<QSpinBox*>("spinBox_Port")->setValue(server.serverPort());
        auto* serverGroup = m_window->findChild<QGroupBox*>("groupBox_Server");
        QVERIFY(serverGroup->isEnabled());
        numPage()->setValue(7);
        m_window->sendEventRcs(true);
        m_window->sendEventRfu(true);
        QCOMPARE(numPage()->value(), 9); // both events were composed
        QVERIFY(serverGroup->isEnabled());
        // qWaitFor returns false once 300 ms pass without the condition, so no connection may
        // arrive in that time.
        QVERIFY(!QTest::qWaitFor([&server] { return server.hasPendingConnections(); }, 300));
    }

    void commandsIgnoredOnTrackPage()
    {
        // On page 1 every command below must leave the TARU 1 editor as it was.
        m_window->setWorkPage(1);
        numPage()->setValue(7);
        m_window->confirmNumPage(7);
        m_window->addNumPage(3);
        m_window->setStateIn(1, true);
        m_window->setStateOut(1, true);
        m_window->setMileage(99.0f);
        m_window->sendEventRcs(false);
        m_window->sendEventRfu(false);
        m_window->sendCurTMI();
        QCOMPARE(numPage()->value(), 7);
        QVERIFY(!w<QCheckBox>("checkBox_StateIn1_1")->isChecked());
        QVERIFY(!w<QCheckBox>("checkBox_StateOut1_1")->isChecked());
        // 1.0 is the run box's value from before setMileage(99) was tried.
        QCOMPARE(w<QDoubleSpinBox>("doubleSpinBox_Run")->value(), 1.0);
    }

    // The record's text follows the protocol client's lines; the number waits for the server.
    void sendButtonsLogRecords()
    {
        m_window->onConnected();
        numPage()->setValue(4);
        // A press alone is enough: the buttons act when pressed, without a release.
        QTest::mousePress(w<QPushButton>("pushButton_sendTMI"), Qt::LeftButton);
        // Record lines end in two spaces, so "numPage = 4" cannot also match 40 or 45.
        QVERIFY(logText().contains("numPage = 4  "));
        QCOMPARE(numPage()->value(), 4);
        QTest::mousePress(w<QPushButton>("pushButton_sendCurTMI"), Qt::LeftButton);
        // The current-point send logs 65535 as its page number.
        QVERIFY(logText().contains("numPage = 65535  "));
        w<QSpinBox>("spinBox_ArrTMI")->setValue(3);
        QTest::mousePress(w<QPushButton>("pushButton_sendArrTMI"), Qt::LeftButton);
        // An array of three starting at 4 logs 4, 5 and 6, yet the box stays at 4 until the server
        // answers.
        QVERIFY(logText().contains("numPage = 4  "));
        QVERIFY(logText().contains("numPage = 5  "));
        QVERIFY(logText().contains("numPage = 6  "));
        QCOMPARE(numPage()->value(), 4);

        // No extended records for TARU 1: nothing sent, nothing logged.
        const QString before = logText();
        QTest::mousePress(w<QPushButton>("pushButton_sendArrExtTMI"), Qt::LeftButton);
        // The direct slot call covers the single extended send, whose button is hidden for TARU 1.
        m_page->slot_pressed_BtnSendExtTMI();
        QCOMPARE(logText(), before);
    }

    void eventListAndTexts()
    {
        auto* code = w<QComboBox>("comboBox_Code");
        // One combo item per event in the window's list; the first item is selected when there is
        // any.
        QCOMPARE(code->count(), m_window->getEventList().size());
        if (code->count() > 0)
            QCOMPARE(code->currentIndex(), 0);
        // Matches untranslated keys, emul_ or const_ followed by three digits as a whole word, so
        // no button and not the array label may show a raw key.
        const QRegularExpression key(QStringLiteral("\\b(emul|const)_\\d{3}\\b"));
        for (QAbstractButton* b : m_page->findChildren<QAbstractButton*>())
            QVERIFY2(!key.match(b->text()).hasMatch(), qPrintable(b->text()));
        QVERIFY(!key.match(w<QLabel>("label_ArrTMI")->text()).hasMatch());
    }
};

// Generates main, which creates the application object the widgets need and runs each private slot
// as a test, with init and cleanup around every one.
QTEST_MAIN(tst_WidgetEmul)
#include "tst_widgetemul.moc"
