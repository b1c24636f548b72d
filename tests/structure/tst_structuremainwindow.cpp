// The structure dialog inside the real main window: creation, the Settings action, OK, the
// running state and the language switch.
#include "qor_formsettaru1.h"
#include "qor_formsettaru2.h"
#include "qor_formsettingstaru.h"
#include "qor_formtmitaru1.h"
#include "qor_taru_emulator.h"
#include "taru_widget_emul.h"

#include "cserializeitem.h"
#include "testsupport.h"

#include <QAbstractButton>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFile>
#include <QLabel>
#include <QSettings>
#include <QStackedWidget>
#include <QToolBar>
#include <QtTest>

namespace
{
// A missing widget aborts the whole run through qFatal instead of failing one test, since every
// caller dereferences the result at once.
template <typename T> T* child(QWidget& w, const char* name)
{
    T* p = w.findChild<T*>(QString::fromLatin1(name));
    if (!p)
        qFatal("no widget %s", name);
    return p;
}

// The tool bar's actions in order: Start/Stop, Settings, Save, Quit.
QAction* toolAction(QOR_TARU_Emulator& w, int nIndex)
{
    // Uses the first QToolBar found. An index past the end yields null, which callers check with
    // QVERIFY.
    const QList<QAction*> actions = w.findChild<QToolBar*>()->actions();
    return actions.size() > nIndex ? actions.at(nIndex) : nullptr;
}

// The "TARU" element of a settings file: its Type and its three masks.
QStringList storedTaru(const QString& file)
{
    // The root element name passed here must match the root the settings file was written with.
    CSerializeItem root(file, QStringLiteral("QOR_Taru_Emulator"));
    QStringList values;
    if (CSerializeItem* pTaru = root.findFirst("TARU"))
    {
        for (const char* name : {"Type", "TARU", "TARU2", "TARU3"})
            values << pTaru->getString(QString::fromLatin1(name), QStringLiteral("<none>"));
        // The found item is deleted here once read, as the caller's responsibility.
        delete pTaru;
    }
    // The document behind root is fetched through a handle and closed explicitly before returning.
    CSerializeHandle h;
    root.getDocument(&h);
    CSerializeItem::closeDocument(h.pDoc, false);
    return values;
}
} // namespace

class TestStructureMainWindow : public QObject
{
    Q_OBJECT

private slots:
    // The QSettings store for organization QOR, application QOR_Taru, is cleared before each test,
    // so nothing stored by an earlier test carries over.
    void init() { QSettings(QStringLiteral("QOR"), QStringLiteral("QOR_Taru")).clear(); }
    void createdByTheMainWindow();
    void settingsActionShowsDialog();
    void okAppliesCancelDoesNot();
    void runningLocksSelection();
    void languageSwitchRetranslatesDialog();
    void settingsFileLoadAndSave();
};

void TestStructureMainWindow::createdByTheMainWindow()
{
    TestWorkDir work;
    QOR_TARU_Emulator w;
    // Constructing the main window sets the program-wide dialog pointer. The dialog is parented to
    // the window and starts hidden.
    QVERIFY(g_pFormSettingsTaru);
    QCOMPARE(g_pFormSettingsTaru->parentWidget(), &w);
    QVERIFY(!g_pFormSettingsTaru->isVisible());
    QCOMPARE(w.getStructString(), g_pFormSettingsTaru->getStructString());

    // The running size reaches the dialog's label through the program-wide pointer.
    auto* page1 = g_pFormSettingsTaru->findChild<QOR_FormSetTaru1*>();
    const int nSize = page1->getSizeStruct();
    // The box is toggled rather than set, because its starting state is not fixed. Hence qAbs:
    // either direction must change the size by 4.
    child<QCheckBox>(*page1, "checkBox_CAN_EngineTime")->toggle();
    const int nNew = page1->getSizeStruct();
    QCOMPARE(qAbs(nNew - nSize), 4);
    QCOMPARE(child<QLabel>(*g_pFormSettingsTaru, "label_Size_Value")->text(), QString::number(nNew));
    // The main window's string follows the TARU 1 page's change immediately, without OK being
    // pressed.
    QCOMPARE(w.getStructString(), page1->getStructString());
}

void TestStructureMainWindow::settingsActionShowsDialog()
{
    TestWorkDir work;
    QOR_TARU_Emulator w;
    // Index 1 is the Settings action, per the order given above toolAction.
    QAction* action = toolAction(w, 1);
    QVERIFY(action);
    action->trigger();
    QVERIFY(g_pFormSettingsTaru->isVisible());

    // Index 1 picks the second structure. Its mask is 122 characters long, the same length as
    // bits2 in settingsFileLoadAndSave (3 + 119).
    child<QComboBox>(*g_pFormSettingsTaru, "comboBox_TaruTypeStruct")->setCurrentIndex(1);
    QTest::mousePress(child<QAbstractButton>(*g_pFormSettingsTaru, "pushButton_SettingsTaru_Ok"),
                      Qt::LeftButton);
    QVERIFY(!g_pFormSettingsTaru->isVisible());
    QCOMPARE(w.getStructString().size(), 122);
}

void TestStructureMainWindow::okAppliesCancelDoesNot()
{
    TestWorkDir work;
    QOR_TARU_Emulator w;
    auto* emul = w.findChild<Taru_Widget_Emul*>();
    QVERIFY(emul);
    auto* editorPages = child<QStackedWidget>(*emul, "stackedWidget");
    // The altitude box on the TARU 1 data page shows whether the applied mask includes altitude.
    auto* altitude = child<QDoubleSpinBox>(*w.findChild<QOR_FormTmiTaru1*>(), "doubleSpinBox_Alt");
    auto* page1 = g_pFormSettingsTaru->findChild<QOR_FormSetTaru1*>();
    auto* typeBox = child<QComboBox>(*g_pFormSettingsTaru, "comboBox_TaruTypeStruct");
    const auto press = [](const char* button)
    { QTest::mousePress(child<QAbstractButton>(*g_pFormSettingsTaru, button), Qt::LeftButton); };
    QCOMPARE(editorPages->currentWidget()->objectName(), QStringLiteral("page_Taru1"));
    QVERIFY(!altitude->isEnabled());

    // Cancel hides the dialog; the manual page keeps what it was given.
    g_pFormSettingsTaru->show();
    // The box is checked while the dialog is open. Cancel must leave the editor's altitude box
    // disabled.
    child<QCheckBox>(*page1, "checkBox_Altitude")->setChecked(true);
    press("pushButton_SettingsTaru_Cancel");
    QVERIFY(!g_pFormSettingsTaru->isVisible());
    QVERIFY(!altitude->isEnabled());

    // OK hands the structure and its mask on: the TARU 1 editor now offers the altitude.
    g_pFormSettingsTaru->show();
    press("pushButton_SettingsTaru_Ok");
    QVERIFY(!g_pFormSettingsTaru->isVisible());
    QVERIFY(altitude->isEnabled());

    g_pFormSettingsTaru->show();
    // Index 2 selects the third structure. The editor page changes only after OK, not after
    // Cancel.
    typeBox->setCurrentIndex(2);
    press("pushButton_SettingsTaru_Cancel");
    QCOMPARE(editorPages->currentWidget()->objectName(), QStringLiteral("page_Taru1"));
    g_pFormSettingsTaru->show();
    press("pushButton_SettingsTaru_Ok");
    QCOMPARE(editorPages->currentWidget()->objectName(), QStringLiteral("page_Taru3"));
}

void TestStructureMainWindow::runningLocksSelection()
{
    TestWorkDir work;
    QOR_TARU_Emulator w;
    auto* combo = child<QComboBox>(*g_pFormSettingsTaru, "comboBox_TaruTypeStruct");
    auto* ok = child<QAbstractButton>(*g_pFormSettingsTaru, "pushButton_SettingsTaru_Ok");
    // While running, the type box and OK are disabled, but Cancel stays enabled so the dialog can
    // still be closed.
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
    // A non-default index is chosen so the comparisons after each switch show that retranslation
    // keeps the mask unchanged.
    child<QComboBox>(*page2, "comboBox_Tires")->setCurrentIndex(2);
    const QString bits = page2->getStructString();

    // The slot is called directly with the language box's entry text.
    w.slot_currentIndexChanged_Lng(QStringLiteral("English"));
    QCOMPARE(g_pFormSettingsTaru->windowTitle(), QStringLiteral("TARU structure settings"));
    QCOMPARE(child<QAbstractButton>(*g_pFormSettingsTaru, "pushButton_SettingsTaru_Cancel")->text(),
             QStringLiteral("Cancel"));
    // The list entries are retranslated in place while the selected index and mask bits stay as
    // they were.
    QCOMPARE(child<QComboBox>(*page2, "comboBox_Tires")->itemText(2), QStringLiteral("6 sensors"));
    QCOMPARE(page2->getStructString(), bits);

    w.slot_currentIndexChanged_Lng(QStringLiteral("Russian (Русский)"));
    QCOMPARE(child<QAbstractButton>(*g_pFormSettingsTaru, "pushButton_SettingsTaru_Cancel")->text(),
             QStringLiteral("Отмена"));
    QCOMPARE(page2->getStructString(), bits);
}

void TestStructureMainWindow::settingsFileLoadAndSave()
{
    TestWorkDir work;
    // The mask is "111" followed by 119 zeros, 122 characters in all. Only the two marked changes
    // are made to it.
    QString bits2 = QStringLiteral("111") + QString(119, QLatin1Char('0'));
    bits2[76] = QLatin1Char('1');                 // LBS, 37 bytes
    bits2.replace(93, 4, QStringLiteral("0010")); // 8 tyre sensors, 24 bytes
    QFile f(work.filePath(QStringLiteral("setTaru.xml")));
    QVERIFY(f.open(QIODevice::WriteOnly));
    // The file stores only the TARU2 mask and the type. The other two masks are absent, so their
    // pages fall back to defaults.
    f.write("<?xml version=\"1.0\" encoding=\"windows-1251\"?>\n<QOR_Taru_Emulator>\n"
            "\t<TARU Type=\"TARU 2 (0x14)\">\n\t\t<TARU2>" +
            bits2.toLatin1() + "</TARU2>\n\t</TARU>\n</QOR_Taru_Emulator>\n");
    f.close();

    QOR_TARU_Emulator w;
    // The stored Type text selects combo index 1 when the window loads the file.
    QCOMPARE(g_pFormSettingsTaru->getTypeStruct(), 1);
    QCOMPARE(w.getStructString(), bits2);
    QCOMPARE(child<QLabel>(*g_pFormSettingsTaru, "label_Size_Value")->text(), QStringLiteral("71"));
    // No stored TARU 1 mask: that page takes the load default.
    const QString bits1 =
        QStringLiteral("111000011110110000000000000000000000000000000000000000000000000000000000");
    QCOMPARE(g_pFormSettingsTaru->findChild<QOR_FormSetTaru1*>()->getStructString(), bits1);

    child<QCheckBox>(*g_pFormSettingsTaru->findChild<QOR_FormSetTaru2*>(), "checkBox_AccelLinear")
        ->setChecked(true);
    // The expected mask now has position 106 set, the position this test expects for
    // checkBox_AccelLinear.
    bits2[106] = QLatin1Char('1');
    QAction* save = toolAction(w, 2);
    QVERIFY(save);
    save->trigger();
    // Save writes back to the same setTaru.xml in the working directory, which is read back here.
    const QStringList stored = storedTaru(f.fileName());
    QCOMPARE(stored.size(), 4);
    QCOMPARE(stored.at(0), QStringLiteral("TARU 2 (0x14)"));
    QCOMPARE(stored.at(1), bits1);
    QCOMPARE(stored.at(2), bits2);
    // A TARU3 mask of 255 characters is written even though the loaded file had none.
    QCOMPARE(stored.at(3).size(), 255);
}

QTEST_MAIN(TestStructureMainWindow)
#include "tst_structuremainwindow.moc"
