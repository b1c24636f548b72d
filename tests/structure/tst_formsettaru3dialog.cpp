// The TARU 3 page inside the structure dialog: shown for TARU 3, size reports, settings, language.

#include "qor_formsettaru3.h"
#include "qor_formsettingstaru.h"

#include "cserializeitem.h"
#include "testsupport.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QStackedWidget>
#include <QTranslator>
#include <QtTest>

#include <cstring>
#include <memory>

namespace
{
const char* const kRoot = "QOR_Taru_Emulator";

template <typename T> T* child(const QWidget& parent, const char* name)
{
    T* pChild = parent.findChild<T*>(QString::fromLatin1(name));
    if (pChild == nullptr)
        qFatal("no widget %s", name);
    return pChild;
}

QString sizeText(const QOR_FormSettingsTARU& dialog)
{
    return child<QLabel>(dialog, "label_Size_Value")->text();
}

QOR_FormSetTaru3* page3(const QOR_FormSettingsTARU& dialog)
{
    return dialog.findChild<QOR_FormSetTaru3*>();
}

void saveTo(QOR_FormSettingsTARU& dialog, const QString& strFile)
{
    CSerializeItem root(strFile, QString::fromLatin1(kRoot));
    dialog.saveSettings(&root);
    root.commit();
    CSerializeHandle handle;
    root.getDocument(&handle);
    QVERIFY(CSerializeItem::closeDocument(handle.pDoc, true));
}

void loadFrom(QOR_FormSettingsTARU& dialog, const QString& strFile)
{
    CSerializeItem root(strFile, QString::fromLatin1(kRoot));
    dialog.loadSettings(&root);
    CSerializeHandle handle;
    root.getDocument(&handle);
    CSerializeItem::closeDocument(handle.pDoc, false);
}
} // namespace

class TestFormSetTaru3Dialog : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void pageShownForTaru3();
    void runningSizeReported();
    void reapplyingTheSameMaskReportsNothing();
    void settingsRoundTrip();
    void languageChangeKeepsChoices();
    void escapeClosesTheDialogNotThePage();

private:
    std::unique_ptr<TestWorkDir> m_pWorkDir;
};

void TestFormSetTaru3Dialog::init()
{
    m_pWorkDir = std::make_unique<TestWorkDir>();
    QVERIFY(m_pWorkDir->isValid());
}

void TestFormSetTaru3Dialog::cleanup()
{
    m_pWorkDir.reset();
}

void TestFormSetTaru3Dialog::pageShownForTaru3()
{
    QOR_FormSettingsTARU dialog;
    QOR_FormSetTaru3* pPage = page3(dialog);
    QVERIFY(pPage);
    // The page must be embedded rather than a separate top-level window, and must sit inside the
    // page_Taru3 holder with no margins around it.
    QVERIFY(!pPage->isWindow());
    QWidget* pHolder = child<QWidget>(dialog, "page_Taru3");
    QVERIFY(pHolder->isAncestorOf(pPage));
    QCOMPARE(pHolder->layout()->contentsMargins(), QMargins());

    // Index 2 of comboBox_TaruTypeStruct selects TARU 3. The stacked widget must then show the
    // holder, and the label shows 45, the size the page has right after construction.
    child<QComboBox>(dialog, "comboBox_TaruTypeStruct")->setCurrentIndex(2);
    QCOMPARE(child<QStackedWidget>(dialog, "stackedWidget")->currentWidget(), pHolder);
    QCOMPARE(sizeText(dialog), QStringLiteral("45"));
    QVERIFY(child<QLabel>(dialog, "label_Size_Text2")->text().contains(QStringLiteral("478")));
    // The dialog forwards the page's bit count, version and string. 255 bits matches the
    // 255-character string checked in settingsRoundTrip.
    QCOMPARE(dialog.getCountBits(), quint8(255));
    QCOMPARE(dialog.getVersionStruct(), quint8(0x1E));
    QCOMPARE(dialog.getStructString(), pPage->getStructString());

    child<QCheckBox>(*pPage, "checkBox_User_8Byte_3")->setChecked(true);
    // Filling the buffer with 0x5A first means any byte that getStructBytes leaves unwritten shows
    // up in the comparison, instead of passing as a zero.
    char buffer[64];
    std::memset(buffer, 0x5A, sizeof(buffer));
    int nLen = 0;
    // With User_8Byte_3 checked, the dialog must return 2 and a length of 32. The expected bytes
    // are 5 listed bytes, 26 zero bytes and one final byte: 5 + 26 + 1 = 32.
    QCOMPARE(dialog.getStructBytes(buffer, &nLen), 2);
    QCOMPARE(nLen, 32);
    QCOMPARE(QByteArray(buffer, nLen),
             QByteArray::fromHex("FBEE300808") + QByteArray(26, '\0') + QByteArray("\x02", 1));
}

// Each step changes one control and checks the new total, so the differences give each choice's
// share: LBS adds 37 (82 - 45), RS485_Level_1 adds 3 (48 - 45), and unchecking Coord removes 8 (48
// - 40).
void TestFormSetTaru3Dialog::runningSizeReported()
{
    QOR_FormSettingsTARU dialog;
    QOR_FormSetTaru3* pPage = page3(dialog);
    auto* pTyres = child<QComboBox>(*pPage, "comboBox_Tires");
    auto* pDoors = child<QComboBox>(*pPage, "comboBox_Passager");

    // While TARU 1 is on display the label keeps its size.
    child<QCheckBox>(*pPage, "checkBox_LBS")->setChecked(true);
    QCOMPARE(sizeText(dialog), QStringLiteral("45"));

    // LBS was checked while the page was hidden. Showing TARU 3 now reports 82, so the page kept
    // that choice and its size is reported once it is on display.
    child<QComboBox>(dialog, "comboBox_TaruTypeStruct")->setCurrentIndex(2);
    QCOMPARE(sizeText(dialog), QStringLiteral("82"));
    child<QCheckBox>(*pPage, "checkBox_LBS")->setChecked(false);
    QCOMPARE(sizeText(dialog), QStringLiteral("45"));
    child<QCheckBox>(*pPage, "checkBox_RS485_Level_1")->setChecked(true);
    QCOMPARE(sizeText(dialog), QStringLiteral("48"));
    child<QCheckBox>(*pPage, "checkBox_Coord")->setChecked(false);
    QCOMPARE(sizeText(dialog), QStringLiteral("40"));
    // Tyre indices 14 and 1 add 90 and 12 to the base of 40. Door indices 8 and 3 then add 16 and
    // 6 to 52. Together with the other tests, this fits 6 × (index + 1) for tyres and 2 × index
    // for doors.
    pTyres->setCurrentIndex(14);
    QCOMPARE(sizeText(dialog), QStringLiteral("130"));
    pTyres->setCurrentIndex(1);
    QCOMPARE(sizeText(dialog), QStringLiteral("52"));
    pDoors->setCurrentIndex(8);
    QCOMPARE(sizeText(dialog), QStringLiteral("68"));
    pDoors->setCurrentIndex(3);
    QCOMPARE(sizeText(dialog), QStringLiteral("58"));

    // A string of 255 '1' characters sets every position and gives 734, the largest size these
    // tests see.
    pPage->setStructString(QString(255, QLatin1Char('1')));
    QCOMPARE(sizeText(dialog), QStringLiteral("734"));
}

// Checks that setStructString with the mask already in place sends no size report, while a real
// change still does.
void TestFormSetTaru3Dialog::reapplyingTheSameMaskReportsNothing()
{
    QOR_FormSettingsTARU dialog;
    QOR_FormSetTaru3* pPage = page3(dialog);
    child<QComboBox>(dialog, "comboBox_TaruTypeStruct")->setCurrentIndex(2);
    child<QComboBox>(*pPage, "comboBox_Tires")->setCurrentIndex(3);
    auto* pLabel = child<QLabel>(dialog, "label_Size_Value");
    // Tyre index 3 adds 6 × 4 = 24 to the default 45, giving 69.
    QCOMPARE(pLabel->text(), QStringLiteral("69"));

    // Any report of the page on display would rewrite the label.
    pLabel->setText(QStringLiteral("-"));
    pPage->setStructString(pPage->getStructString());
    QCOMPARE(pLabel->text(), QStringLiteral("-"));

    // Unchecking GSM drops the size by one to 68. This shows the label still follows real changes
    // after the no-op, so the unchanged "-" above means no report rather than a broken link.
    child<QCheckBox>(*pPage, "checkBox_GSM")->setChecked(false);
    QCOMPARE(pLabel->text(), QStringLiteral("68"));
}

void TestFormSetTaru3Dialog::settingsRoundTrip()
{
    // The file lives in the working directory made for this test function by init.
    const QString strFile = m_pWorkDir->filePath(QStringLiteral("setTaru.xml"));
    QString strSaved;
    {
        // The first dialog exists only inside this block, so it is destroyed before a second,
        // fresh dialog loads the file.
        QOR_FormSettingsTARU dialog;
        QOR_FormSetTaru3* pPage = page3(dialog);
        child<QComboBox>(dialog, "comboBox_TaruTypeStruct")->setCurrentIndex(2);
        child<QCheckBox>(*pPage, "checkBox_User_8Byte_3")->setChecked(true);
        child<QCheckBox>(*pPage, "checkBox_Refr_16")->setChecked(true);
        child<QComboBox>(*pPage, "comboBox_Tires")->setCurrentIndex(5);
        child<QComboBox>(*pPage, "comboBox_Passager")->setCurrentIndex(3);
        strSaved = dialog.getStructString();
        QCOMPARE(strSaved.size(), 255);
        QCOMPARE(strSaved.at(254), QLatin1Char('1'));
        saveTo(dialog, strFile);
    }
    // A fresh dialog reports the default 45 before loading, so the values checked afterwards come
    // from the file, not from construction.
    QOR_FormSettingsTARU dialog;
    QCOMPARE(page3(dialog)->getSizeStruct(), 45);
    loadFrom(dialog, strFile);
    QCOMPARE(dialog.getTypeStruct(), 2);
    QCOMPARE(dialog.getStructString(), strSaved);
    QCOMPARE(child<QComboBox>(*page3(dialog), "comboBox_Tires")->currentIndex(), 5);
    QCOMPARE(child<QComboBox>(*page3(dialog), "comboBox_Passager")->currentIndex(), 3);
    // 45 is the default size and 8 and 6 belong to the two checked boxes. 36 and 6 come from tyre
    // index 5 and door index 3, matching 6 × (5 + 1) and 2 × 3 from runningSizeReported.
    QCOMPARE(sizeText(dialog), QString::number(45 + 8 + 6 + 36 + 6));
}

void TestFormSetTaru3Dialog::languageChangeKeepsChoices()
{
    QOR_FormSettingsTARU dialog;
    QOR_FormSetTaru3* pPage = page3(dialog);
    child<QComboBox>(dialog, "comboBox_TaruTypeStruct")->setCurrentIndex(2);
    child<QComboBox>(*pPage, "comboBox_Tires")->setCurrentIndex(4);
    child<QComboBox>(*pPage, "comboBox_Passager")->setCurrentIndex(3);
    // 81 is 45 plus 30 for tyre index 4 and 6 for door index 3.
    QCOMPARE(sizeText(dialog), QStringLiteral("81"));
    const QString strBefore = dialog.getStructString();

    QTranslator english;
    // The catalogue path is relative, so the test must run from a working directory where
    // Language/emul_en.qm can be found; the load result is verified before use.
    QVERIFY(english.load(QStringLiteral("Language/emul_en.qm")));
    // The translator is installed only around retranslate and removed before it goes out of scope,
    // so it does not affect later test functions.
    QCoreApplication::installTranslator(&english);
    dialog.retranslate();
    QCoreApplication::removeTranslator(&english);

    // Retranslating must change neither the mask nor the size, and the tyre combo must keep index
    // 4 while now showing English text.
    QCOMPARE(sizeText(dialog), QStringLiteral("81"));
    QCOMPARE(dialog.getStructString(), strBefore);
    QCOMPARE(child<QComboBox>(*pPage, "comboBox_Tires")->currentText(), QStringLiteral("10 sensors"));
    QCOMPARE(child<QCheckBox>(*pPage, "checkBox_Refr_1")->text(), QStringLiteral("Unit state"));
}

void TestFormSetTaru3Dialog::escapeClosesTheDialogNotThePage()
{
    QOR_FormSettingsTARU dialog;
    QOR_FormSetTaru3* pPage = page3(dialog);
    child<QComboBox>(dialog, "comboBox_TaruTypeStruct")->setCurrentIndex(2);
    dialog.show();
    // The dialog must be shown and exposed so that the focused checkbox can receive the key click.
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QVERIFY(pPage->isVisible());

    auto* pBox = child<QCheckBox>(*pPage, "checkBox_Speed");
    pBox->setFocus();
    // Escape pressed in a checkbox of the page must close the whole dialog. isHidden being false
    // means the page itself was not hidden, which is why it is visible again when the dialog is
    // reshown.
    QTest::keyClick(pBox, Qt::Key_Escape);
    QVERIFY(!dialog.isVisible());
    QVERIFY(!pPage->isHidden());

    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QVERIFY(pPage->isVisible());
}

// QTEST_MAIN builds the application object and runs each private slot as a test, calling init
// before and cleanup after each one.
QTEST_MAIN(TestFormSetTaru3Dialog)
#include "tst_formsettaru3dialog.moc"
