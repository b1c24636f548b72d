// The structure dialog inside the real main window: it opens large enough for its pages, and no
// caption of any page is cut, in either language and after a switch between them.
#include "qor_formsettingstaru.h"
#include "qor_taru_emulator.h"
#include "testsupport.h"
#include "widgettexts.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStackedWidget>
#include <QTabWidget>
#include <QToolBar>
#include <QtTest>

#include <memory>

namespace
{

// Runs f with the dialog showing each structure's page and, on a page with tabs, each tab.
template <typename F> void forEachView(QOR_FormSettingsTARU* pDialog, F f)
{
    // The combo box and stacked widget are looked up by object name. After each index change
    // below, the stacked widget's current page is taken as that structure's page.
    QComboBox* pType = pDialog->findChild<QComboBox*>(QStringLiteral("comboBox_TaruTypeStruct"));
    QStackedWidget* pStack = pDialog->findChild<QStackedWidget*>(QStringLiteral("stackedWidget"));
    for (int nType = 0; nType < pType->count(); ++nType)
    {
        pType->setCurrentIndex(nType);
        // Only the first QTabWidget found anywhere under the page is used. A page without one
        // gives null and is visited once as a whole.
        QTabWidget* pTabs = pStack->currentWidget()->findChild<QTabWidget*>();
        // With no tab widget the bound is 1, so the inner loop runs exactly once, for the page
        // itself.
        for (int nTab = 0; nTab < (pTabs ? pTabs->count() : 1); ++nTab)
        {
            if (pTabs)
                pTabs->setCurrentIndex(nTab);
            // Pending events, such as layout requests from the page or tab switch, are handled
            // before f measures sizes and scroll ranges.
            QCoreApplication::processEvents();
            QWidget* pView = pTabs ? pTabs->currentWidget() : pStack->currentWidget();
            // The "type/tab" label only names the view in failure messages. For a page without
            // tabs it ends with a bare slash.
            f(pView,
              QStringLiteral("%1/%2").arg(pType->currentText(), pTabs ? pTabs->tabText(nTab) : QString()));
        }
    }
}

} // namespace

// Data-driven checks of the dialog's size and captions, run on a fresh main window for every test
// function. Each row gives a sequence of languages to switch through before the dialog is shown.
class tst_StructureFit : public QObject
{
    Q_OBJECT

private:
    // The working directory is created before the window in init and released after it in cleanup,
    // so the window never outlives it.
    std::unique_ptr<TestWorkDir> m_dir;
    std::unique_ptr<QOR_TARU_Emulator> m_window;
    // The dialog is not owned here: it is a child found inside m_window and dangles once m_window
    // is reset.
    QOR_FormSettingsTARU* m_dialog = nullptr;

    // Each name is set in turn on the main tool bar's language box, so a row of several names
    // exercises a switch and ends in the last one. The dialog is then shown and the helper waits
    // until it is exposed, so its geometry is final.
    void openIn(const QStringList& languages)
    {
        auto* language = m_window->findChild<QToolBar*>("mainToolBar")->findChild<QComboBox*>();
        for (const QString& name : languages)
            language->setCurrentText(name);
        // setCurrentText leaves the box unchanged when no entry has that text, so this catches a
        // row naming a language the box lacks.
        QCOMPARE(language->currentText(), languages.last());
        m_dialog->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_dialog));
    }

private slots:
    void init()
    {
        m_dir.reset(new TestWorkDir);
        m_window.reset(new QOR_TARU_Emulator);
        // The dialog is found as a descendant of the main window rather than created separately,
        // so it is the instance the window built.
        m_dialog = m_window->findChild<QOR_FormSettingsTARU*>();
        QVERIFY(m_dialog);
    }
    void cleanup()
    {
        m_window.reset();
        m_dir.reset();
    }

    // The shared row generator fills the "languages" column. Both _data functions below delegate
    // to it, so each test runs over the same language rows.
    void languages_data() { widgettexts::addLanguageRows(); }

    void opensLargeEnoughForPages_data() { languages_data(); }
    void opensLargeEnoughForPages()
    {
        QFETCH(QStringList, languages);
        openIn(languages);
        // The available geometry excludes system panels. Under the scale factor set in main it is
        // measured in the same scaled logical pixels as the dialog.
        const QSize screen = m_dialog->screen()->availableGeometry().size();
        QVERIFY2(m_dialog->width() <= screen.width() && m_dialog->height() <= screen.height(),
                 qPrintable(QStringLiteral("%1x%2").arg(m_dialog->width()).arg(m_dialog->height())));
        int nViews = 0;
        forEachView(m_dialog,
                    [&](QWidget* pView, const QString& strWhere)
                    {
                        // A scroll bar maximum of 0 means the page's contents fit in the area
                        // without scrolling in that direction.
                        for (QScrollArea* pArea : pView->findChildren<QScrollArea*>())
                        {
                            ++nViews;
                            QVERIFY2(pArea->horizontalScrollBar()->maximum() == 0, qPrintable(strWhere));
                            QVERIFY2(pArea->verticalScrollBar()->maximum() == 0, qPrintable(strWhere));
                        }
                    });
        // Requiring at least three scroll areas keeps the check from passing when the walk finds
        // no scroll areas at all.
        QVERIFY(nViews >= 3);
    }

    void captionsAreNotCut_data() { languages_data(); }
    void captionsAreNotCut()
    {
        QFETCH(QStringList, languages);
        openIn(languages);
        // A small dialog: the pages scroll, but no caption within them is narrowed.
        m_dialog->resize(m_dialog->minimumSize());
        // Collects every caption actually measured, for the spot check after the walk.
        QWidgetList checked;
        forEachView(m_dialog,
                    [&](QWidget* pView, const QString& strWhere)
                    {
                        QWidgetList captions;
                        for (QLabel* p : pView->findChildren<QLabel*>())
                            captions << p;
                        for (QAbstractButton* p : pView->findChildren<QAbstractButton*>())
                            captions << p;
                        for (QWidget* p : captions)
                        {
                            // Captions on other tabs or pages are hidden relative to the dialog
                            // and are skipped. Unnamed widgets are skipped too.
                            if (!p->isVisibleTo(m_dialog) || p->objectName().isEmpty())
                                continue;
                            checked << p;
                            // A width below minimumSizeHint means the layout squeezed the caption
                            // narrower than its text needs.
                            QVERIFY2(p->width() >= p->minimumSizeHint().width(),
                                     qPrintable(strWhere + QLatin1Char(' ') + p->objectName()));
                        }
                    });
        // Three named captions must be among those measured, so the filters above cannot silently
        // skip everything.
        for (const char* name :
             {"checkBox_StateU_Ain1", "checkBox_CAN_DisLevel", "label_RS485_Title_Frequency"})
            QVERIFY2(checked.contains(m_dialog->findChild<QWidget*>(name)), name);
    }
};

// main is written out rather than generated so the environment variable is set before QApplication
// reads it.
int main(int argc, char* argv[])
{
    // The offscreen screen is 800x600; at half scale it is twice that, room for the largest page.
    qputenv("QT_SCALE_FACTOR", "0.5");
    QApplication app(argc, argv);
    tst_StructureFit test;
    // Records the source directory for the test, as QTEST_MAIN would.
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_structurefit.moc"
