// The mouse wheel over the value boxes of every page: a box without the keyboard focus keeps its
// value and the page scrolls; a box with the focus takes the wheel.
#include "main_widget_start.h"
#include "qor_formsettingstaru.h"
#include "qor_formtmitaru1.h"
#include "qor_formtmitaru2.h"
#include "qor_formtmitaru3.h"
#include "qor_taru_emulator.h"
#include "taru_widget_emul.h"
#include "taru_widget_file.h"

#include "testsupport.h"

#include <QAbstractSpinBox>
#include <QComboBox>
#include <QScrollArea>
#include <QScrollBar>
#include <QStackedWidget>
#include <QTabWidget>
#include <QtTest/qtestspontaneevent.h>
#include <QtTest>

#include <functional>
#include <map>
#include <memory>

namespace
{

constexpr int kNotches = 3;

std::unique_ptr<QWidget> buildPage(const QString& page)
{
    const std::map<QString, std::function<QWidget*()>> factories = {
        {QStringLiteral("taru1"), [] { return new QOR_FormTmiTaru1; }},
        {QStringLiteral("taru2"), [] { return new QOR_FormTmiTaru2; }},
        {QStringLiteral("taru3"), [] { return new QOR_FormTmiTaru3; }},
        {QStringLiteral("structure dialog"), [] { return new QOR_FormSettingsTARU; }},
        {QStringLiteral("start"), [] { return new Main_Widget_Start(nullptr); }},
        {QStringLiteral("manual"), [] { return new Taru_Widget_Emul; }},
        {QStringLiteral("player"), [] { return new Taru_Widget_File(nullptr); }},
        {QStringLiteral("main window"), [] { return new QOR_TARU_Emulator; }},
    };
    const auto it = factories.find(page);
    return std::unique_ptr<QWidget>(it == factories.end() ? nullptr : it->second());
}

// Makes every tab or stacked page on the way up to the box the current one.
void bringToFront(QWidget* pBox)
{
    for (QWidget* p = pBox->parentWidget(); p; p = p->parentWidget())
    {
        if (auto* pTabs = qobject_cast<QTabWidget*>(p))
        {
            for (int i = 0; i < pTabs->count(); ++i)
                if (pTabs->widget(i)->isAncestorOf(pBox))
                    pTabs->setCurrentIndex(i);
        }
        else if (auto* pStack = qobject_cast<QStackedWidget*>(p))
        {
            for (int i = 0; i < pStack->count(); ++i)
                if (pStack->widget(i)->isAncestorOf(pBox))
                    pStack->setCurrentIndex(i);
        }
    }
}

QScrollArea* scrollAreaOf(QWidget* pBox)
{
    for (QWidget* p = pBox->parentWidget(); p; p = p->parentWidget())
        if (auto* pArea = qobject_cast<QScrollArea*>(p))
            return pArea;
    return nullptr;
}

// A wheel turn as the mouse gives it: spontaneous, to the innermost widget under the cursor at the
// box's centre (a spin box's edit field); notches up when positive.
void turnWheel(QWidget* pBox, int nNotches)
{
    const QPoint centre = pBox->rect().center();
    QWidget* pTarget = pBox->childAt(centre);
    if (!pTarget)
        pTarget = pBox;
    QWheelEvent event(pTarget->mapFrom(pBox, centre), pBox->mapToGlobal(centre), QPoint(),
                      QPoint(0, nNotches * QWheelEvent::DefaultDeltasPerStep), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QSpontaneKeyEvent::setSpontaneous(&event);
    qApp->notify(pTarget, &event);
}

// What the box shows: a spin box's value, a combo box's current entry.
QVariant shownValue(const QWidget* pBox)
{
    return pBox->metaObject()->userProperty().read(pBox);
}

// Puts the box where a turn in this direction would change it: a spin box at the far end of its
// range, a combo box at the far end of its list (a turn up steps a spin box up, a list back).
void setToFarEnd(QWidget* pBox, bool bUp)
{
    if (auto* pCombo = qobject_cast<QComboBox*>(pBox))
        pCombo->setCurrentIndex(bUp ? pCombo->count() - 1 : 0);
    else
        pBox->setProperty("value", pBox->property(bUp ? "minimum" : "maximum"));
}

} // namespace

class TestWheelFocusFilter : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void unfocusedBoxLeavesWheelToPage_data() { boxRows(); }
    void unfocusedBoxLeavesWheelToPage();
    void focusedBoxTakesWheel_data() { boxRows(); }
    void focusedBoxTakesWheel();

private:
    void boxRows();
    // The page built, shown and active, with the row's box in view.
    void showRow();

    std::unique_ptr<TestWorkDir> m_work;
    std::unique_ptr<QWidget> m_page;
    QWidget* m_pBox = nullptr;
    QScrollArea* m_pArea = nullptr;
};

void TestWheelFocusFilter::initTestCase()
{
    m_work = std::make_unique<TestWorkDir>();
    QVERIFY(m_work->isValid());
}

void TestWheelFocusFilter::boxRows()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("box");
    // The page is taller than its scroll area, so the wheel must move it.
    QTest::addColumn<bool>("scrolls");

    struct Row
    {
        const char* pPage;
        const char* pBox;
        bool bScrolls;
    };
    const Row aRows[] = {
        {"taru1", "spinBox_StateU_Ain_1", true},
        {"taru1", "doubleSpinBox_Lat", true},
        {"taru1", "comboBox_Module1_GSM", true},
        {"taru2", "spinBox_StateU_Ain_1", true},
        {"taru2", "doubleSpinBox_Lat", true},
        {"taru2", "comboBox_NaviState", true},
        {"taru3", "spinBox_StateU_Ain_1", true},
        {"taru3", "doubleSpinBox_RefrTemp_1", true},
        {"taru3", "comboBox_RefrCompressor", true},
        {"structure dialog", "page_Taru2/comboBox_Tires", false},
        {"structure dialog", "page_Taru3/comboBox_Passager", true},
        {"structure dialog", "comboBox_TaruTypeStruct", false},
        {"start", "spinBox_Imei", false},
        {"manual", "spinBox_ArrTMI", false},
        {"player", "spinBox_SpeedTimeoutFix", false},
        // The wheel over the language box would switch the interface language.
        {"main window", "mainToolBar/comboBox_Lng", false},
    };
    for (const Row& row : aRows)
        QTest::addRow("%s %s", row.pPage, row.pBox)
            << QString::fromLatin1(row.pPage) << QString::fromLatin1(row.pBox) << row.bScrolls;
}

void TestWheelFocusFilter::showRow()
{
    QFETCH(QString, page);
    QFETCH(QString, box);
    m_page = buildPage(page);
    QVERIFY2(m_page, "no such page");
    // "holder/box" names a box on one of several pages that name their boxes alike.
    QObject* pHolder = m_page.get();
    const int nSlash = box.indexOf(QLatin1Char('/'));
    if (nSlash >= 0)
        pHolder = m_page->findChild<QWidget*>(box.left(nSlash));
    QVERIFY2(pHolder, "no such holder");
    m_pBox = pHolder->findChild<QWidget*>(box.mid(nSlash + 1));
    QVERIFY2(m_pBox, "no such box");
    // Some boxes wait for a connection or a track file; here they are enabled as they would be then.
    for (QWidget* p = m_pBox; p != m_page.get(); p = p->parentWidget())
        p->setEnabled(true);
    bringToFront(m_pBox);
    m_page->show();
    m_page->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_page.get()));
    // Smaller than the long pages, so they scroll (a dialog sizes itself as it is shown).
    m_page->resize(800, 420);
    QCoreApplication::processEvents();
    m_pArea = scrollAreaOf(m_pBox);
    if (m_pArea)
        m_pArea->ensureWidgetVisible(m_pBox);
}

void TestWheelFocusFilter::unfocusedBoxLeavesWheelToPage()
{
    QFETCH(bool, scrolls);
    showRow();
    if (QTest::currentTestFailed())
        return;
    QScrollBar* pBar = m_pArea ? m_pArea->verticalScrollBar() : nullptr;
    if (scrolls)
        QVERIFY2(pBar && pBar->maximum() > 0, "the page does not scroll at this size");

    // Turn toward the side the page can still move to.
    const bool bUp = pBar && pBar->value() > pBar->minimum();
    setToFarEnd(m_pBox, bUp);
    const QVariant before = shownValue(m_pBox);
    const int nScroll = pBar ? pBar->value() : 0;
    // A window gives its first box the focus as it opens.
    m_pBox->clearFocus();
    QVERIFY(!m_pBox->hasFocus());

    turnWheel(m_pBox, bUp ? kNotches : -kNotches);

    QCOMPARE(shownValue(m_pBox), before);
    QVERIFY(!m_pBox->hasFocus());
    if (scrolls)
        QVERIFY2(bUp ? pBar->value() < nScroll : pBar->value() > nScroll, "the page did not scroll");
}

void TestWheelFocusFilter::focusedBoxTakesWheel()
{
    showRow();
    if (QTest::currentTestFailed())
        return;
    QScrollBar* pBar = m_pArea ? m_pArea->verticalScrollBar() : nullptr;
    const bool bUp = pBar && pBar->value() > pBar->minimum();
    setToFarEnd(m_pBox, bUp);
    const QVariant before = shownValue(m_pBox);
    const int nScroll = pBar ? pBar->value() : 0;
    m_pBox->setFocus();
    QTRY_VERIFY(m_pBox->hasFocus());

    turnWheel(m_pBox, bUp ? kNotches : -kNotches);

    QVERIFY(shownValue(m_pBox) != before);
    if (pBar)
        QCOMPARE(pBar->value(), nScroll);
}

QTEST_MAIN(TestWheelFocusFilter)
#include "tst_wheelfocusfilter.moc"
