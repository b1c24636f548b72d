/*
 * Drives the TARU settings dialog through QtTest: each test builds a fresh QOR_FormSettingsTARU,
 * works its type combo and the widgets of the two embedded pages, found by object name, and reads
 * back the size label, bit counts, version, bit strings and packed byte masks. Settings go to and
 * from XML files through helpers that open a CSerializeItem document rooted at kRoot, call
 * saveSettings or loadSettings, then close it. Some tests hand-write that XML instead, to reach
 * malformed, mixed-case or missing input. A working directory object is made before and removed
 * after each test function, so saved files never carry over between tests. Translation tests
 * install a compiled language file only around the step that sets the texts.
 */
#include "qor_formsettaru1.h"
#include "qor_formsettaru2.h"
#include "qor_formsettingstaru.h"

#include "cserializeitem.h"
#include "testsupport.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QDomDocument>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTranslator>
#include <QtTest>

#include <cstring>

namespace
{
// Root element name passed to every CSerializeItem here; the hand-written files below use the same
// tag, so the helpers and those files agree on the document.
const char* const kRoot = "QOR_Taru_Emulator";

// Looks a widget up by object name; qFatal aborts the whole run on a missing name, so a renamed
// widget fails loudly instead of leading to a null dereference further on.
template <typename T> T* child(QWidget& w, const char* name)
{
    T* p = w.findChild<T*>(QString::fromLatin1(name));
    if (!p)
        qFatal("no widget %s", name);
    return p;
}

QString sizeText(QOR_FormSettingsTARU& d)
{
    return child<QLabel>(d, "label_Size_Value")->text();
}
QComboBox* typeBox(QOR_FormSettingsTARU& d)
{
    return child<QComboBox>(d, "comboBox_TaruTypeStruct");
}
// Unlike child(), these look up the first descendant of the page type with no name check, and
// return null rather than aborting when it is absent.
QOR_FormSetTaru1* page1(QOR_FormSettingsTARU& d)
{
    return d.findChild<QOR_FormSetTaru1*>();
}
QOR_FormSetTaru2* page2(QOR_FormSettingsTARU& d)
{
    return d.findChild<QOR_FormSetTaru2*>();
}

// Returns the packed mask as a QByteArray of the reported length; the structure type comes back
// through pType from the return value of getStructBytes.
QByteArray structBytes(QOR_FormSettingsTARU& d, int* pType)
{
    char buf[64];
    // Filling with 0x5A makes the comparison deterministic: if fewer bytes are written than nLen
    // reports, the result shows 0x5A rather than stack leftovers.
    std::memset(buf, 0x5A, sizeof(buf));
    int nLen = -1;
    *pType = d.getStructBytes(buf, &nLen);
    return QByteArray(buf, nLen);
}

void save(QOR_FormSettingsTARU& d, const QString& file)
{
    // commit() is called before the document is closed; the tests then read the file back, so this
    // sequence must leave it written to disk.
    CSerializeItem root(file, QString::fromLatin1(kRoot));
    d.saveSettings(&root);
    root.commit();
    CSerializeHandle h;
    root.getDocument(&h);
    // A failing QVERIFY returns from this helper only; the failure is still recorded, and the
    // calling test carries on.
    QVERIFY(CSerializeItem::closeDocument(h.pDoc, true));
}

void load(QOR_FormSettingsTARU& d, const QString& file)
{
    // Mirrors save() without commit, closing with false; the load helpers never write the file.
    CSerializeItem root(file, QString::fromLatin1(kRoot));
    d.loadSettings(&root);
    CSerializeHandle h;
    root.getDocument(&h);
    CSerializeItem::closeDocument(h.pDoc, false);
}

void writeFile(const QString& file, const QByteArray& content)
{
    // QFile closes when it leaves scope, so the content is flushed before the caller loads it.
    QFile f(file);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(content);
}

// Every visible text of a widget tree, for spotting keys that no language file translates.
QStringList visibleTexts(QWidget& top)
{
    // Starts with the window title, then adds text from every button (check boxes included, as
    // QAbstractButton covers them), group title, label, tab and combo item.
    QStringList texts{top.windowTitle()};
    for (QAbstractButton* b : top.findChildren<QAbstractButton*>())
        texts << b->text();
    for (QGroupBox* g : top.findChildren<QGroupBox*>())
        texts << g->title();
    for (QLabel* l : top.findChildren<QLabel*>())
        texts << l->text();
    for (QTabWidget* t : top.findChildren<QTabWidget*>())
        for (int i = 0; i < t->count(); ++i)
            texts << t->tabText(i);
    for (QComboBox* c : top.findChildren<QComboBox*>())
        for (int i = 0; i < c->count(); ++i)
            texts << c->itemText(i);
    return texts;
}
} // namespace

class TestFormSettingsTaru : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void afterConstruction();
    void structureSwitch_data();
    void structureSwitch();
    void runningSizeReported();
    void hiddenPageReportLeavesLabel();
    void disabledWhileConnected();
    void typeRoundTrip_data();
    void typeRoundTrip();
    void typeIsCaseSensitive();
    void masksRoundTrip();
    void taru3MaskRoundTrip();
    void missingElementGivesLoadDefaults();
    void noDocumentDoesNothing();
    void unreadableFileIsLeftAlone();
    void cancelKeepsChoice();
    void everyKeyTranslated_data();
    void everyKeyTranslated();

private:
    // Created in init() and deleted in cleanup(), which QtTest runs around every test function and
    // data row, so each one gets its own directory.
    TestWorkDir* m_pWork = nullptr;
};

void TestFormSettingsTaru::init()
{
    m_pWork = new TestWorkDir;
}

void TestFormSettingsTaru::cleanup()
{
    delete m_pWork;
    m_pWork = nullptr;
}

void TestFormSettingsTaru::afterConstruction()
{
    QOR_FormSettingsTARU d;
    // The constructor publishes itself through the global pointer; the check ties the global to
    // this exact instance.
    QCOMPARE(g_pFormSettingsTaru, &d);
    QCOMPARE(child<QStackedWidget>(d, "stackedWidget")->currentWidget(), child<QWidget>(d, "page_Taru1"));
    // Default state: TARU 1 page shown, size 45 out of a 128-byte limit, type index 0.
    QCOMPARE(sizeText(d), QStringLiteral("45"));
    QVERIFY(child<QLabel>(d, "label_Size_Text2")->text().contains(QStringLiteral("128")));
    QCOMPARE(d.getTypeStruct(), 0);
    QVERIFY(d.windowFlags() & Qt::WindowMaximizeButtonHint);
    QCOMPARE(d.windowModality(), Qt::ApplicationModal);
    // Both pages are embedded in their stacked pages, not shown as separate windows.
    QCOMPARE(page1(d)->parentWidget(), child<QWidget>(d, "page_Taru1"));
    QCOMPARE(page2(d)->parentWidget(), child<QWidget>(d, "page_Taru2"));
    QVERIFY(!page2(d)->isWindow());
}

void TestFormSettingsTaru::structureSwitch_data()
{
    // Each row ties a combo index to the page it shows, the byte limit in the label, the bit
    // count, version byte, packed mask and bit-string length.
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("page");
    QTest::addColumn<int>("limit");
    QTest::addColumn<int>("bits");
    QTest::addColumn<int>("version");
    QTest::addColumn<QByteArray>("mask");
    QTest::addColumn<int>("stringLength");
    // TARU 1 masks a 72-character string into 9 bytes; TARU 2 needs 16 bytes for 122 (ceil of
    // 122/8), and TARU 3 needs 32 for 255.
    QTest::addRow("TARU 1") << 0 << "page_Taru1" << 128 << 69 << 0x0A
                            << QByteArray::fromHex("FBEE30080800000000") << 72;
    QTest::addRow("TARU 2") << 1 << "page_Taru2" << 256 << 122 << 0x14
                            << QByteArray::fromHex("FBEE300808") + QByteArray(11, '\0') << 122;
    QTest::addRow("TARU 3") << 2 << "page_Taru3" << 478 << 255 << 0x1E
                            << QByteArray::fromHex("FBEE300808") + QByteArray(27, '\0') << 255;
}

void TestFormSettingsTaru::structureSwitch()
{
    QFETCH(int, type);
    QFETCH(QString, page);
    QFETCH(int, limit);
    QFETCH(int, bits);
    QFETCH(int, version);
    QFETCH(QByteArray, mask);
    QFETCH(int, stringLength);
    QOR_FormSettingsTARU d;
    typeBox(d)->setCurrentIndex(type);
    QCOMPARE(child<QStackedWidget>(d, "stackedWidget")->currentWidget()->objectName(), page);
    QVERIFY(child<QLabel>(d, "label_Size_Text2")->text().contains(QString::number(limit)));
    QCOMPARE(int(d.getCountBits()), bits);
    QCOMPARE(int(d.getVersionStruct()), version);
    int nType = -1;
    QCOMPARE(structBytes(d, &nType), mask);
    QCOMPARE(nType, type);
    // The string length follows the selected structure, not the page that was last edited.
    QCOMPARE(d.getStructString().size(), stringLength);

    // An index outside the three keeps the structure in force.
    d.slot_currentIndexChanged_TaruTypeStruct(-1);
    QCOMPARE(d.getTypeStruct(), type);
}

void TestFormSettingsTaru::runningSizeReported()
{
    QOR_FormSettingsTARU d;
    child<QCheckBox>(*page1(d), "checkBox_Altitude")->setChecked(true);
    // Ticking the altitude box on TARU 1 raises the reported size from 45 to 49.
    QCOMPARE(sizeText(d), QStringLiteral("49"));

    typeBox(d)->setCurrentIndex(1);
    // After switching to TARU 2 the label shows that page's own size, 45, and LBS raises it to 82.
    QCOMPARE(sizeText(d), QStringLiteral("45"));
    child<QCheckBox>(*page2(d), "checkBox_LBS")->setChecked(true);
    QCOMPARE(sizeText(d), QStringLiteral("82"));
    // Above the limit the size is shown all the same, and the mask is handed out unchanged.
    for (QCheckBox* b : page2(d)->findChildren<QCheckBox*>())
        b->setChecked(true);
    child<QComboBox>(*page2(d), "comboBox_Tires")->setCurrentIndex(14);
    child<QComboBox>(*page2(d), "comboBox_Passager")->setCurrentIndex(8);
    // 404 exceeds the 256 limit, yet it is still shown as is.
    QCOMPARE(sizeText(d), QStringLiteral("404"));
    int nType = -1;
    // With all 122 bits set, 15 full bytes give 120 bits, and the last two bits make 0xC0 (binary
    // 11000000) in byte 16.
    QCOMPARE(structBytes(d, &nType), QByteArray(15, '\xFF') + QByteArray::fromHex("C0"));
}

void TestFormSettingsTaru::hiddenPageReportLeavesLabel()
{
    QOR_FormSettingsTARU d;
    // Changing a page that is not on display updates that page's size but not the shared label.
    child<QCheckBox>(*page2(d), "checkBox_LBS")->setChecked(true); // TARU 2 is not on display
    QCOMPARE(sizeText(d), QStringLiteral("45"));
    QCOMPARE(page2(d)->getSizeStruct(), 82);
    typeBox(d)->setCurrentIndex(1);
    // The label only catches up once TARU 2 becomes the selected structure.
    QCOMPARE(sizeText(d), QStringLiteral("82"));
}

void TestFormSettingsTaru::disabledWhileConnected()
{
    QOR_FormSettingsTARU d;
    // With the flag set, the type combo, page check boxes and OK are disabled while Cancel stays
    // usable, so the dialog can still be closed; clearing it re-enables all three.
    d.setDisabledStruct(true);
    QVERIFY(!typeBox(d)->isEnabled());
    QVERIFY(!child<QCheckBox>(*page1(d), "checkBox_Altitude")->isEnabled());
    QVERIFY(!child<QAbstractButton>(d, "pushButton_SettingsTaru_Ok")->isEnabled());
    QVERIFY(child<QAbstractButton>(d, "pushButton_SettingsTaru_Cancel")->isEnabled());
    d.setDisabledStruct(false);
    QVERIFY(typeBox(d)->isEnabled());
    QVERIFY(child<QCheckBox>(*page1(d), "checkBox_Altitude")->isEnabled());
    QVERIFY(child<QAbstractButton>(d, "pushButton_SettingsTaru_Ok")->isEnabled());
}

void TestFormSettingsTaru::typeRoundTrip_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("text");
    QTest::addRow("TARU 1") << 0 << "TARU 1 (0x0A)";
    QTest::addRow("TARU 2") << 1 << "TARU 2 (0x14)";
    QTest::addRow("TARU 3") << 2 << "TARU 3 (0x1E)";
}

void TestFormSettingsTaru::typeRoundTrip()
{
    QFETCH(int, type);
    QFETCH(QString, text);
    // The same file is read three ways: through CSerializeItem, as raw DOM, and through
    // loadSettings into a new dialog.
    const QString file = m_pWork->filePath(QStringLiteral("setTaru.xml"));
    {
        QOR_FormSettingsTARU d;
        typeBox(d)->setCurrentIndex(type);
        save(d, file);
    }
    {
        CSerializeItem root(file, QString::fromLatin1(kRoot));
        // The caller owns the child item returned here and deletes it before closing the document.
        CSerializeItem* pTaru = root.child("TARU", 0);
        QVERIFY(pTaru);
        QCOMPARE(pTaru->getString(QStringLiteral("Type")), text);
        delete pTaru;
        CSerializeHandle h;
        root.getDocument(&h);
        CSerializeItem::closeDocument(h.pDoc, false);
    }
    {
        // In the file: "Type" is an attribute of "TARU", whose children are the three masks.
        QFile f(file);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QDomDocument doc;
        QVERIFY(doc.setContent(&f));
        const QDomElement taru = doc.documentElement().firstChildElement(QStringLiteral("TARU"));
        QCOMPARE(taru.attribute(QStringLiteral("Type")), text);
        QStringList children;
        for (QDomElement e = taru.firstChildElement(); !e.isNull(); e = e.nextSiblingElement())
            children << e.tagName() + QLatin1Char('=') + QString::number(e.text().size());
        // All three masks are written whatever type is selected, each as a text of 72, 122 or 255
        // characters.
        QCOMPARE(children, QStringList({"TARU=72", "TARU2=122", "TARU3=255"}));
    }
    QOR_FormSettingsTARU d;
    load(d, file);
    QCOMPARE(d.getTypeStruct(), type);
    // Loading selects the combo item whose text matches the stored Type exactly.
    QCOMPARE(typeBox(d)->currentText(), text);
}

void TestFormSettingsTaru::typeIsCaseSensitive()
{
    const QString file = m_pWork->filePath(QStringLiteral("setTaru.xml"));
    // The lower-case Type text matches no combo item, so the combo ends up with no selection.
    writeFile(file, "<?xml version=\"1.0\" encoding=\"windows-1251\"?>\n"
                    "<QOR_Taru_Emulator>\n\t<TARU Type=\"taru 2 (0x14)\"/>\n</QOR_Taru_Emulator>\n");
    QOR_FormSettingsTARU d;
    load(d, file);
    QCOMPARE(typeBox(d)->currentIndex(), -1);
    // Version 0x0A confirms the TARU 1 structure is still in force, not just its index.
    QCOMPARE(d.getTypeStruct(), 0); // the previous structure stays
    QCOMPARE(int(d.getVersionStruct()), 0x0A);

    // A language change still shows the limit of the structure in force in the new language.
    QTranslator english;
    // A relative path, resolved against the current working directory at run time.
    QVERIFY(english.load(QStringLiteral("Language/emul_en.qm")));
    QCoreApplication::installTranslator(&english);
    d.retranslate();
    // The translator is removed right after retranslate(); the label keeps the text set while it
    // was installed.
    QCoreApplication::removeTranslator(&english);
    QCOMPARE(child<QLabel>(d, "label_Size_Text2")->text(), QStringLiteral("bytes (maximum 128)"));
    QCOMPARE(typeBox(d)->currentIndex(), -1);
}

void TestFormSettingsTaru::masksRoundTrip()
{
    const QString file = m_pWork->filePath(QStringLiteral("setTaru.xml"));
    QString bits1, bits2;
    {
        QOR_FormSettingsTARU d;
        child<QCheckBox>(*page1(d), "checkBox_CAN_TimeTO")->setChecked(true);
        child<QCheckBox>(*page2(d), "checkBox_LevelRS485_2")->setChecked(true);
        child<QComboBox>(*page2(d), "comboBox_Tires")->setCurrentIndex(1);
        child<QComboBox>(*page2(d), "comboBox_Passager")->setCurrentIndex(3);
        bits1 = page1(d)->getStructString();
        bits2 = page2(d)->getStructString();
        save(d, file);
    }
    QOR_FormSettingsTARU d;
    load(d, file);
    QCOMPARE(page1(d)->getStructString(), bits1);
    QCOMPARE(page2(d)->getStructString(), bits2);
    // Besides the round trip, the expected text pins two TARU 2 fields: four characters from
    // position 93 and eight from position 109.
    QCOMPARE(bits2.mid(93, 4), QStringLiteral("0100"));
    QCOMPARE(bits2.mid(109, 8), QStringLiteral("11100000"));
    // The expected size is the base 45 plus the increments from the edited widgets.
    QCOMPARE(page2(d)->getSizeStruct(), 45 + 3 + 12 + 6);
}

void TestFormSettingsTaru::taru3MaskRoundTrip()
{
    const QString file = m_pWork->filePath(QStringLiteral("setTaru.xml"));
    // Bits 0, 1, 2 and 5 set give 11100100, 0xE4, in byte 0: packing puts position 0 in the high
    // bit.
    QString bits3(255, QLatin1Char('0'));
    for (int p : {0, 1, 2, 5, 122, 200, 253, 254})
        bits3[p] = QLatin1Char('1');
    writeFile(file, "<?xml version=\"1.0\" encoding=\"windows-1251\"?>\n<QOR_Taru_Emulator>\n"
                    "\t<TARU Type=\"TARU 3 (0x1E)\">\n\t\t<TARU3>" +
                        bits3.toLatin1() + "</TARU3>\n\t</TARU>\n</QOR_Taru_Emulator>\n");
    {
        QOR_FormSettingsTARU d;
        load(d, file);
        QCOMPARE(d.getTypeStruct(), 2);
        QCOMPARE(d.getStructString(), bits3);
        int nType = -1;
        const QByteArray mask = structBytes(d, &nType);
        QCOMPARE(nType, 2);
        // 255 bits round up to 32 bytes; position 122 is byte 15, bit 2 from the top, giving 0x20;
        // position 200 is byte 25, bit 0, giving 0x80.
        QCOMPARE(mask.size(), 32);
        QCOMPARE(quint8(mask[0]), quint8(0xE4));
        QCOMPARE(quint8(mask[15]), quint8(0x20)); // position 122
        QCOMPARE(quint8(mask[25]), quint8(0x80)); // position 200
        // 253 and 254 are bits 5 and 6 of byte 31, 0x04 plus 0x02; the file has no position 255,
        // so the lowest bit of that byte stays clear.
        QCOMPARE(quint8(mask[31]), quint8(0x06)); // positions 253 and 254; the last bit stays clear
        save(d, file);
    }
    QOR_FormSettingsTARU d;
    load(d, file);
    // Reselecting TARU 3 after the reload must not reset the mask that was read from the file.
    typeBox(d)->setCurrentIndex(2);
    QCOMPARE(d.getStructString(), bits3);
}

void TestFormSettingsTaru::missingElementGivesLoadDefaults()
{
    const QString file = m_pWork->filePath(QStringLiteral("setTaru.xml"));
    // A document with no TARU element: page 1 takes a load default of size 29, unlike its
    // constructor default of 45, while page 2 stays at 45.
    writeFile(file, "<?xml version=\"1.0\" encoding=\"windows-1251\"?>\n<QOR_Taru_Emulator/>\n");
    QOR_FormSettingsTARU d;
    load(d, file);
    QCOMPARE(page1(d)->getStructString(),
             QStringLiteral("111000011110110000000000000000000000000000000000000000000000000000000000"));
    QCOMPARE(page1(d)->getSizeStruct(), 29);
    QCOMPARE(sizeText(d), QStringLiteral("29"));
    QCOMPARE(page2(d)->getSizeStruct(), 45);
    QCOMPARE(typeBox(d)->currentIndex(), 0);
}

void TestFormSettingsTaru::noDocumentDoesNothing()
{
    QOR_FormSettingsTARU d;
    // Null documents are accepted by both calls and change nothing.
    d.loadSettings(nullptr);
    d.saveSettings(nullptr);
    QCOMPARE(page1(d)->getSizeStruct(), 45);
}

void TestFormSettingsTaru::unreadableFileIsLeftAlone()
{
    const QString file = m_pWork->filePath(QStringLiteral("setTaru.xml"));
    // Truncated XML that cannot be parsed; loading it leaves the type and page 1 at their
    // constructor values.
    const QByteArray broken = "<QOR_Taru_Emulator><TARU Type=\"TARU 2 (0x14)\"";
    writeFile(file, broken);
    QOR_FormSettingsTARU d;
    load(d, file);
    QCOMPARE(d.getTypeStruct(), 0);
    QCOMPARE(page1(d)->getSizeStruct(), 45); // the page's own default, not the load default
    CSerializeItem root(file, QString::fromLatin1(kRoot));
    // Without commit() the file keeps exactly its broken bytes.
    d.saveSettings(&root);
    QFile f(file);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), broken);
}

void TestFormSettingsTaru::cancelKeepsChoice()
{
    QOR_FormSettingsTARU d;
    d.show();
    typeBox(d)->setCurrentIndex(1);
    // A press alone, with no release, hides the dialog, and the combo choice made before it is
    // kept rather than undone.
    QTest::mousePress(child<QAbstractButton>(d, "pushButton_SettingsTaru_Cancel"), Qt::LeftButton);
    QVERIFY(!d.isVisible());
    QCOMPARE(d.getTypeStruct(), 1);
    QCOMPARE(int(d.getCountBits()), 122);
}

void TestFormSettingsTaru::everyKeyTranslated_data()
{
    QTest::addColumn<QString>("language");
    QTest::addRow("ru") << "ru";
    QTest::addRow("en") << "en";
}

void TestFormSettingsTaru::everyKeyTranslated()
{
    QFETCH(QString, language);
    QTranslator translator;
    QVERIFY(translator.load(QStringLiteral("Language/emul_%1.qm").arg(language)));
    // The translator is active only while the dialog is built, so every text checked below must be
    // set during construction.
    QCoreApplication::installTranslator(&translator);
    QOR_FormSettingsTARU d;
    QCoreApplication::removeTranslator(&translator);
    const QStringList texts = visibleTexts(d);
    for (const QString& text : texts)
        QVERIFY2(!text.contains(QStringLiteral("emul_")) && !text.contains(QStringLiteral("const_")),
                 qPrintable(text));
    // Spot checks that the texts really come from the chosen language, not just that no keys
    // remain.
    if (language == QLatin1String("ru"))
    {
        QCOMPARE(child<QLabel>(d, "label_Size_Text2")->text(), QStringLiteral("байт (максимум 128)"));
        QCOMPARE(child<QCheckBox>(*page1(d), "checkBox_LevelRS485_1")->text(),
                 QStringLiteral("Датчик 1 RS-485"));
        QCOMPARE(child<QCheckBox>(*page2(d), "checkBox_State")->text(),
                 QStringLiteral("Статус устройства 1"));
    }
    else
    {
        QCOMPARE(child<QLabel>(d, "label_Size_Text2")->text(), QStringLiteral("bytes (maximum 128)"));
        QCOMPARE(child<QLabel>(d, "label_Size_Text1")->text(),
                 QStringLiteral("Size of the telemetry buffer sent:"));
    }
}

// QTEST_MAIN creates the application and runs the private slots in declaration order, calling init
// and cleanup around each; the moc include is needed because the Q_OBJECT class lives in this
// .cpp.
QTEST_MAIN(TestFormSettingsTaru)
#include "tst_formsettingstaru.moc"
