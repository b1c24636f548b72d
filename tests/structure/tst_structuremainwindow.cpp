// The structure dialog inside the real main window: creation, the Settings action, OK, the
// running state and the language switch.
#include "qor_formsettaru1.h"
#include "qor_formsettaru2.h"
#include "qor_formsettingstaru.h"
#include "qor_taru_emulator.h"

#include "testsupport.h"

#include <QAbstractButton>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QSettings>
#include <QToolBar>
#include <QtTest>

namespace
{
template <typename T> T* child(QWidget& w, const char* name)
{
    T* p = w.findChild<T*>(QString::fromLatin1(name));
    if (!p)
        qFatal("no widget %s", name);
    return p;
}

QAction* settingsAction(QOR_TARU_Emulator& w)
{
    // The second of the tool bar's four actions.
    const QList<QAction*> actions = w.findChild<QToolBar*>()->actions();
    return actions.size() > 1 ? actions.at(1) : nullptr;
}
} // namespace

class TestStructureMainWindow : public QObject
{
    Q_OBJECT

private slots:
    void init() { QSettings(QStringLiteral("QOR"), QStringLiteral("QOR_Taru")).clear(); }
    void createdByTheMainWindow();
    void settingsActionShowsDialog();
    void runningLocksSelection();
    void languageSwitchRetranslatesDialog();
};

void TestStructureMainWindow::createdByTheMainWindow()
{
    TestWorkDir work;
    QOR_TARU_Emulator w;
    QVERIFY(g_pFormSettingsTaru);
    QCOMPARE(g_pFormSettingsTaru->parentWidget(), &w);
    QVERIFY(!g_pFormSettingsTaru->isVisible());
    QCOMPARE(w.getStructString(), g_pFormSettingsTaru->getStructString());

    // The running size reaches the dialog's label through the program-wide pointer.
    auto* page1 = g_pFormSettingsTaru->findChild<QOR_FormSetTaru1*>();
    const int nSize = page1->getSizeStruct();
    child<QCheckBox>(*page1, "checkBox_CAN_EngineTime")->toggle();
    const int nNew = page1->getSizeStruct();
    QCOMPARE(qAbs(nNew - nSize), 4);
    QCOMPARE(child<QLabel>(*g_pFormSettingsTaru, "label_Size_Value")->text(), QString::number(nNew));
    QCOMPARE(w.getStructString(), page1->getStructString());
}

void TestStructureMainWindow::settingsActionShowsDialog()
{
    TestWorkDir work;
    QOR_TARU_Emulator w;
    QAction* action = settingsAction(w);
    QVERIFY(action);
    action->trigger();
    QVERIFY(g_pFormSettingsTaru->isVisible());

    child<QComboBox>(*g_pFormSettingsTaru, "comboBox_TaruTypeStruct")->setCurrentIndex(1);
    QTest::mousePress(child<QAbstractButton>(*g_pFormSettingsTaru, "pushButton_SettingsTaru_Ok"),
                      Qt::LeftButton);
    QVERIFY(!g_pFormSettingsTaru->isVisible());
    QCOMPARE(w.getStructString().size(), 122);
}

void TestStructureMainWindow::runningLocksSelection()
{
    TestWorkDir work;
    QOR_TARU_Emulator w;
    auto* combo = child<QComboBox>(*g_pFormSettingsTaru, "comboBox_TaruTypeStruct");
    auto* ok = child<QAbstractButton>(*g_pFormSettingsTaru, "pushButton_SettingsTaru_Ok");
    w.setRunning(true);
    QVERIFY(!combo->isEnabled() && !ok->isEnabled());
    QVERIFY(child<QAbstractButton>(*g_pFormSettingsTaru, "pushButton_SettingsTaru_Cancel")->isEnabled());
    w.setRunning(false);
    QVERIFY(combo->isEnabled() && ok->isEnabled());
}

void TestStructureMainWindow::languageSwitchRetranslatesDialog()
{
    TestWorkDir work;
    QOR_TARU_Emulator w;
    auto* page2 = g_pFormSettingsTaru->findChild<QOR_FormSetTaru2*>();
    child<QComboBox>(*page2, "comboBox_Tires")->setCurrentIndex(2);
    const QString bits = page2->getStructString();

    w.slot_currentIndexChanged_Lng(QStringLiteral("English"));
    QCOMPARE(g_pFormSettingsTaru->windowTitle(), QStringLiteral("TARU structure settings"));
    QCOMPARE(child<QAbstractButton>(*g_pFormSettingsTaru, "pushButton_SettingsTaru_Cancel")->text(),
             QStringLiteral("Cancel"));
    QCOMPARE(child<QComboBox>(*page2, "comboBox_Tires")->itemText(2), QStringLiteral("6 sensors"));
    QCOMPARE(page2->getStructString(), bits);

    w.slot_currentIndexChanged_Lng(QStringLiteral("Russian (Русский)"));
    QCOMPARE(child<QAbstractButton>(*g_pFormSettingsTaru, "pushButton_SettingsTaru_Cancel")->text(),
             QStringLiteral("Отмена"));
    QCOMPARE(page2->getStructString(), bits);
}

QTEST_MAIN(TestStructureMainWindow)
#include "tst_structuremainwindow.moc"
