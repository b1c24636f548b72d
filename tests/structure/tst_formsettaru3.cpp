// The TARU 3 field-selection page: field map, mask string and bytes, running size, texts.

#include "qor_formsettaru3.h"
#include "testsupport.h"
#include "tmidata_taru3.h"
#include "tmifieldtable.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTranslator>
#include <QtTest>

#include <cstring>
#include <memory>

namespace
{
// TARU 3 has 255 mask positions, matching getCountBits() == 0xFF.
const int kBits = 255;

// Bytes each mask position adds to the record body.
const int kWidths[kBits] = {4, 2, 4, 1,  1, 1, 1, 1,  4, 4, 4, 4,  4,  2,  4, 4, 2, 2, 2, 2,    // 0-19
                            2, 2, 2, 2,  2, 2, 2, 2,  1, 1, 1, 1,  4,  4,  2, 2, 4,             // 20-36
                            2, 2, 2, 2,  2, 2, 2, 1,  1, 1, 1, 1,  1,  1,  1,                   // 37-51
                            2, 4, 2, 1,  4, 2, 2, 2,  2, 2, 1, 1,  1,  2,  4, 2, 1,             // 52-68
                            8, 2, 1, 16, 4, 2, 4, 37, 1, 1, 1, 1,  1,  1,                       // 69-82
                            3, 3, 3, 3,  3, 3, 3, 3,  3, 3, 6, 12, 24, 48,                      // 83-96
                            1, 1, 2, 1,  4, 4, 1, 4,  2, 6, 2, 6,  2,  2,  2, 2, 2, 2, 2, 2,    // 97-116
                            1, 2, 2, 2,  1, 1, 1, 1,  1, 4, 4, 4,  4,  4,  4, 2, 2, 2, 2, 2, 2, // 117-137
                            1, 1, 2, 3,  2, 1, 1, 3,                                            // 138-145
                            2, 2, 2, 2,  2, 2, 2, 2,  2, 2, 2, 2,  2,  2,  2, 2,                // 146-161
                            2, 2, 2, 2,  1, 1, 1, 1,                                            // 162-169
                            2, 4, 4, 4,  2, 4, 2, 2,  4, 2, 2,                                  // 170-180
                            2, 2, 2, 2,  2, 2, 2, 2,  2, 2, 2, 4,  4,  4,  4, 6, 3, 1,          // 181-198
                            2, 2, 1, 4,  5, 4, 4,                                               // 199-205
                            1, 1, 1, 1,  1, 1, 1, 1,  1, 1, 1, 1,  1,  1,  1, 1,                // 206-221
                            2, 2, 2, 2,  2, 2, 2, 2,  2, 2, 2, 2,  2,  2,  2,                   // 222-236
                            4, 4, 4, 4,  4, 4, 4, 4,  4, 4, 4, 4,  4,  4,  4,                   // 237-251
                            8, 8, 8};                                                           // 252-254

// The same 37-character prefix as TARU 2, padded with zeros to 255 positions. construction() pins
// its body at 45 bytes.
const QString kDefault =
    QStringLiteral("1111101111101110001100000000100000001") + QString(218, QLatin1Char('0'));

// nLength lets a row build a string shorter or longer than 255.
QString bits(std::initializer_list<int> positions, int nLength = kBits)
{
    QString s(nLength, QLatin1Char('0'));
    for (int p : positions)
        s[p] = QLatin1Char('1');
    return s;
}

// The string a page builds when only the given positions are set besides the three forced ones.
QString built(std::initializer_list<int> positions)
{
    // Positions 0-2 always read back as set, whatever the input had there.
    QString s = bits(positions);
    s.replace(0, 3, QStringLiteral("111"));
    return s;
}

// Adds kWidths[p] for each '1', stopping at 255 or at the end of the string. Any character other
// than '1' counts as clear, so built({}) gives the 10-byte base that everyBoxCountsItsBytes
// expects.
int bodySize(const QString& strBits)
{
    int nSize = 0;
    for (int p = 0; p < kBits && p < strBits.size(); ++p)
        nSize += strBits.at(p) == QLatin1Char('1') ? kWidths[p] : 0;
    return nSize;
}

QByteArray maskBytes(QOR_FormSetTaru3& page)
{
    // The 0xAA fill makes any unwritten byte inside nLen show up in comparisons.
    char buffer[64];
    std::memset(buffer, 0xAA, sizeof(buffer));
    unsigned int nLen = 0;
    page.getStructBytes(buffer, &nLen);
    // QCOMPARE returns from a void function, so it runs inside an immediately invoked lambda. On a
    // failure the test is marked failed, but the bytes are still returned. 255 positions round up
    // to 32 bytes.
    [&] { QCOMPARE(nLen, 32u); }();
    return QByteArray(buffer, int(nLen));
}

// Compares position by position, so both strings need at least 255 characters. Results are strings
// so they can go into a QSet<QString>.
QStringList positionsOf(const QString& a, const QString& b)
{
    QStringList changed;
    for (int p = 0; p < kBits; ++p)
        if (a.at(p) != b.at(p))
            changed << QString::number(p);
    return changed;
}

// Group boxes show a title instead of text. Any other widget is read through its "text" property,
// which gives an empty string where the widget has none.
QString textOf(const QWidget* pWidget)
{
    if (auto* pGroup = qobject_cast<const QGroupBox*>(pWidget))
        return pGroup->title();
    return pWidget->property("text").toString();
}
} // namespace

class TestFormSetTaru3 : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void construction();
    void everythingSelected();
    void lastBytes();
    void readStoredString_data();
    void readStoredString();
    void twoTyreSensorsKeepTheChoice();
    void fieldMap_data();
    void fieldMap();
    void everyBoxCountsItsBytes();
    void comboSizes();
    void sizeFollowsRandomMasks();
    void reapplyingTheSameMaskChangesNothing();
    void languageSwitchKeepsChoices();
    void runTimeTextsWithoutLanguage_data();
    void runTimeTextsWithoutLanguage();
    void russianTextsFollowTheDesigner();
    void escapeDoesNotHideThePage();

private:
    // Unlike the TARU 2 helper, this returns null when the name is missing; callers that may miss
    // check with QVERIFY.
    template <typename T> T* child(const char* name) const
    {
        return m_pPage->findChild<T*>(QString::fromLatin1(name));
    }
    QCheckBox* box(const QString& name) const { return m_pPage->findChild<QCheckBox*>(name); }
    QComboBox* tyres() const { return child<QComboBox>("comboBox_Tires"); }
    QComboBox* doors() const { return child<QComboBox>("comboBox_Passager"); }

    std::unique_ptr<TestWorkDir> m_pWorkDir;
    QOR_FormSetTaru3* m_pPage = nullptr;
};

// QtTest runs init before every test function and every data row, so each case starts from a newly
// built page.
void TestFormSetTaru3::init()
{
    m_pWorkDir = std::make_unique<TestWorkDir>();
    QVERIFY(m_pWorkDir->isValid());
    // The page is created after the work directory exists.
    m_pPage = new QOR_FormSetTaru3;
}

void TestFormSetTaru3::cleanup()
{
    // The page is deleted before the work directory is reset.
    delete m_pPage;
    m_pPage = nullptr;
    m_pWorkDir.reset();
}

void TestFormSetTaru3::construction()
{
    QCOMPARE(m_pPage->getStructString(), kDefault);
    QCOMPARE(m_pPage->getSizeStruct(), 45);
    QCOMPARE(bodySize(kDefault), 45);
    // Five nonzero bytes plus 27 zero bytes make the 32-byte mask.
    QCOMPARE(maskBytes(*m_pPage), QByteArray::fromHex("FBEE300808") + QByteArray(27, '\0'));
    QCOMPARE(m_pPage->getCountBits(), quint8(0xFF));
    QCOMPARE(m_pPage->getVersionStruct(), quint8(0x1E));
    QCOMPARE(m_pPage->getMaxSizeStruct(), 478);
    QCOMPARE(tyres()->currentIndex(), 0);
    QCOMPARE(doors()->currentIndex(), 0);
    for (const char* name : {"checkBox_NumPage", "checkBox_Code", "checkBox_Time"})
    {
        QVERIFY(child<QCheckBox>(name)->isChecked());
        QVERIFY(!child<QCheckBox>(name)->isEnabled());
    }
}

void TestFormSetTaru3::everythingSelected()
{
    const QString all(kBits, QLatin1Char('1'));
    // Loading an all-ones string must also move both lists to their last items.
    m_pPage->setStructString(all);
    QCOMPARE(m_pPage->getStructString(), all);
    // 734 is the sum of every kWidths entry, as bodySize(all) confirms.
    QCOMPARE(m_pPage->getSizeStruct(), 734);
    QCOMPARE(bodySize(all), 734);
    QCOMPARE(tyres()->currentIndex(), 14);
    QCOMPARE(doors()->currentIndex(), 8);
    // 255 positions fill 31 bytes; the lowest bit of byte 31 has no position, which gives 0xFE.
    QCOMPARE(maskBytes(*m_pPage), QByteArray(31, '\xFF') + QByteArray("\xFE", 1));
}

void TestFormSetTaru3::lastBytes()
{
    // Worked example: 247 / 8 = 30 and 247 % 8 = 7, so 0x80 >> 7 = 0x01 lands in byte 30.
    m_pPage->setStructString(bits({247}));
    QVERIFY(box("checkBox_User_4Byte_11")->isChecked());
    const QByteArray mask = maskBytes(*m_pPage);
    QCOMPARE(quint8(mask.at(30)), quint8(0x01));
    QCOMPARE(quint8(mask.at(31)), quint8(0x00));

    // Position 248 gives 0x80 in byte 31 and 254 gives 0x02, together 0x82.
    m_pPage->setStructString(bits({248, 254}));
    QCOMPARE(quint8(maskBytes(*m_pPage).at(31)), quint8(0x82));
}

void TestFormSetTaru3::readStoredString_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("expected");

    const QString all(kBits, QLatin1Char('1'));
    QString digits = bits({});
    // The digits '2' and '9' count as set, while 'x', space and '-' count as clear; the expected
    // result is built({3, 4}).
    digits[3] = QLatin1Char('2');
    digits[4] = QLatin1Char('9');
    digits[5] = QLatin1Char('x');
    digits[6] = QLatin1Char(' ');
    digits[7] = QLatin1Char('-');
    // A 254-character string: the missing last position must read as clear.
    QString last = all.left(254);

    QTest::addRow("all clear keeps the forced three") << QString(kBits, QLatin1Char('0')) << built({});
    QTest::addRow("empty string") << QString() << built({});
    QTest::addRow("a single one") << QStringLiteral("1") << built({});
    QTest::addRow("coordinates from position 10 only") << bits({10}) << built({});
    QTest::addRow("coordinates from position 9") << bits({9}) << built({9, 10});
    QTest::addRow("RS-485 1 level alone is overruled") << bits({37}) << built({});
    QTest::addRow("RS-485 1 temperature decides") << bits({77}) << built({37, 77});
    QTest::addRow("RS-485 6 both positions") << bits({42, 82}) << built({42, 82});
    QTest::addRow("RS-485 7 one position") << bits({83}) << built({83});
    QTest::addRow("4 tyre sensors") << bits({94}) << built({94});
    QTest::addRow("6 tyre sensors") << bits({93, 94}) << built({93, 94});
    QTest::addRow("8 tyre sensors") << bits({95}) << built({95});
    QTest::addRow("30 tyre sensors") << bits({93, 94, 95, 96}) << built({93, 94, 95, 96});
    // Doors are counted and not placed, so one set position anywhere in 109-116 becomes position
    // 109.
    QTest::addRow("one door from the last position") << bits({116}) << built({109});
    QTest::addRow("doors count, not where they lie") << bits({110, 112, 116}) << built({109, 110, 111});
    QTest::addRow("digits 2-9 set, other characters clear") << digits << built({3, 4});
    QTest::addRow("short string clears the rest") << last << last + QLatin1Char('0');
    // Characters beyond 255 are ignored.
    QTest::addRow("long string read up to 255") << QString(300, QLatin1Char('1')) << all;
    QTest::addRow("last position alone") << bits({254}) << built({254});
}

void TestFormSetTaru3::readStoredString()
{
    QFETCH(QString, stored);
    QFETCH(QString, expected);

    // Preloading all ones makes each row prove that a load clears every position the stored string
    // leaves clear.
    m_pPage->setStructString(QString(kBits, QLatin1Char('1')));
    m_pPage->setStructString(stored);
    QCOMPARE(m_pPage->getStructString(), expected);
    // The size must be recomputed from the loaded mask, not carried over from the preload.
    QCOMPARE(m_pPage->getSizeStruct(), bodySize(expected));
}

void TestFormSetTaru3::twoTyreSensorsKeepTheChoice()
{
    tyres()->setCurrentIndex(5); // 12 sensors: "0110"
    const int nSize = m_pPage->getSizeStruct();
    // "1000" at 93-96 matches no tire code.
    m_pPage->setStructString(kDefault.left(93) + QStringLiteral("1000") + kDefault.mid(97));
    QCOMPARE(tyres()->currentIndex(), 5);
    // The previous code and its size stay in place.
    QCOMPARE(m_pPage->getStructString().mid(93, 4), QStringLiteral("0110"));
    QCOMPARE(m_pPage->getSizeStruct(), nSize);
}

void TestFormSetTaru3::fieldMap_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QList<int>>("positions");

    // Each row gives a box name and every position that checking the box must set.
    const auto add = [](const char* name, QList<int> positions)
    { QTest::addRow("%s", name) << QString::fromLatin1(name) << positions; };
    add("checkBox_State", {3});
    add("checkBox_GSM", {6});
    add("checkBox_StateNGauge", {7});
    add("checkBox_Coord", {9, 10});
    add("checkBox_Power", {18});
    add("checkBox_StateU_Ain_1", {20});
    add("checkBox_StateU_Ain_8", {27});
    add("checkBox_StateOut", {30});
    add("checkBox_StateIn_Imp2", {33});
    add("checkBox_Motochas", {36});
    // RS-485 level boxes 1 to 6 own both a level and a temperature position.
    add("checkBox_RS485_Level_1", {37, 77});
    add("checkBox_RS485_Level_6", {42, 82});
    add("checkBox_RS232_Level", {43});
    add("checkBox_CAN_EngineTurns", {54});
    add("checkBox_CAN_Speed", {68});
    add("checkBox_MNaviInfo", {69});
    add("checkBox_LBS", {76});
    add("checkBox_RS485_Level_16", {92});
    add("checkBox_TahoState", {97});
    add("checkBox_AccelAngular", {108});
    add("checkBox_AinfState", {117});
    add("checkBox_CameraState", {121});
    add("checkBox_State_2", {122});
    add("checkBox_StateIn_Imp3", {126});
    add("checkBox_Frequency8", {137});
    add("checkBox_VAccelAxels", {141});
    add("checkBox_Accel_Drive_5", {145});
    add("checkBox_RS485_Frequency_1", {146});
    add("checkBox_MHumidity_4", {169});
    add("checkBox_FFS_11", {180});
    add("checkBox_Refr_1", {181});
    add("checkBox_Refr_18", {198});
    add("checkBox_GeoZone", {199});
    add("checkBox_CAN_State_4", {203});
    add("checkBox_Motochas_3", {205});
    add("checkBox_User_1Byte_1", {206});
    add("checkBox_User_2Byte_1", {222});
    add("checkBox_User_4Byte_15", {251});
    add("checkBox_User_8Byte_3", {254});
}

void TestFormSetTaru3::fieldMap()
{
    QFETCH(QString, name);
    QFETCH(QList<int>, positions);

    m_pPage->setStructString(QString());
    QCheckBox* pBox = box(name);
    QVERIFY(pBox);
    pBox->setChecked(true);
    // Starts from the cleared string and sets only the listed positions.
    QString expected = built({});
    for (int p : positions)
        expected[p] = QLatin1Char('1');
    QCOMPARE(m_pPage->getStructString(), expected);
}

void TestFormSetTaru3::everyBoxCountsItsBytes()
{
    m_pPage->setStructString(QString());
    QCOMPARE(m_pPage->getSizeStruct(), 10);

    // Every box but the forced three moves its own positions and exactly their bytes.
    QSet<QString> covered;
    const QList<QCheckBox*> boxes = m_pPage->findChildren<QCheckBox*>();
    // Pins the total box count, so a box added or removed in the form has to be reflected here.
    QCOMPARE(boxes.size(), 236);
    for (QCheckBox* pBox : boxes)
    {
        // The disabled boxes are the forced three, which cannot change.
        if (!pBox->isEnabled())
            continue;
        const QString before = m_pPage->getStructString();
        const int nBefore = m_pPage->getSizeStruct();
        pBox->setChecked(true);
        const QString after = m_pPage->getStructString();
        const QStringList changed = positionsOf(before, after);
        // Each box must set at least one position.
        QVERIFY2(!changed.isEmpty(), qPrintable(pBox->objectName()));
        for (const QString& p : changed)
            QVERIFY2(!covered.contains(p), qPrintable(pBox->objectName() + QLatin1Char(' ') + p));
        covered.unite(QSet<QString>(changed.cbegin(), changed.cend()));
        // The size change must equal the width table's change for exactly the positions that
        // moved.
        QVERIFY2(m_pPage->getSizeStruct() - nBefore == bodySize(after) - bodySize(before),
                 qPrintable(pBox->objectName()));
        pBox->setChecked(false);
        // Unchecking must restore both the string and the size exactly.
        QCOMPARE(m_pPage->getStructString(), before);
        QCOMPARE(m_pPage->getSizeStruct(), nBefore);
    }
    // 255 - 3 - 4 - 8 = 240. The 4 positions 93-96 belong to the tire list and the 8 positions
    // 109-116 to the door list.
    QCOMPARE(covered.size(), kBits - 3 - 4 - 8); // all but the forced and the combo positions
}

void TestFormSetTaru3::comboSizes()
{
    const int nStart = m_pPage->getSizeStruct();
    tyres()->setCurrentIndex(14);
    // Tire index 14 adds 90 and index 1 adds 12, the same steps as TARU 2.
    QCOMPARE(m_pPage->getSizeStruct(), nStart + 90);
    tyres()->setCurrentIndex(1);
    QCOMPARE(m_pPage->getSizeStruct(), nStart + 12);
    tyres()->setCurrentIndex(0);
    QCOMPARE(m_pPage->getSizeStruct(), nStart);

    doors()->setCurrentIndex(8);
    // Each door adds 2 bytes: 8 doors add 16 and 3 add 6, packed as three leading ones.
    QCOMPARE(m_pPage->getSizeStruct(), nStart + 16);
    doors()->setCurrentIndex(3);
    QCOMPARE(m_pPage->getSizeStruct(), nStart + 6);
    QCOMPARE(m_pPage->getStructString().mid(109, 8), QStringLiteral("11100000"));

    // An index outside the lists (as while a list is rebuilt) keeps the bytes counted.
    m_pPage->slot_currentIndexChanged_Tires(-1);
    m_pPage->slot_currentIndexChanged_Passager(-1);
    m_pPage->slot_currentIndexChanged_Tires(15);
    m_pPage->slot_currentIndexChanged_Passager(9);
    QCOMPARE(m_pPage->getSizeStruct(), nStart + 6);
}

void TestFormSetTaru3::sizeFollowsRandomMasks()
{
    // The running size is the length of the record body the encoder writes under the page's mask.
    const TmiData_Taru3 record{};
    unsigned char body[kTmiSizeTaru3];
    // A fixed seed gives the same 40 masks on every run.
    QRandomGenerator random(20261214);
    for (int n = 0; n < 40; ++n)
    {
        QString s(kBits, QLatin1Char('0'));
        for (int p = 0; p < kBits; ++p)
            if (random.bounded(2) != 0)
                s[p] = QLatin1Char('1');
        m_pPage->setStructString(s);
        const QString result = m_pPage->getStructString();
        // Positions the page rewrites on load (forced, coordinates, RS-485, doors) are already
        // resolved in result, so bodySize(result) is the expected size.
        QCOMPARE(m_pPage->getSizeStruct(), bodySize(result));
        const QByteArray mask = maskBytes(*m_pPage);
        // encodeTmiBody runs on a zeroed record with the page's mask bytes. Its return must equal
        // the page's running size.
        QCOMPARE(encodeTmiBody(tmiFieldsTaru3(), &record,
                               reinterpret_cast<const unsigned char*>(mask.constData()), mask.size(), body,
                               nullptr),
                 m_pPage->getSizeStruct());
        // Loading a string the page produced must give the same string back.
        m_pPage->setStructString(result);
        QCOMPARE(m_pPage->getStructString(), result);
    }
}

void TestFormSetTaru3::reapplyingTheSameMaskChangesNothing()
{
    tyres()->setCurrentIndex(7);
    doors()->setCurrentIndex(2);
    const QString current = m_pPage->getStructString();
    const int nSize = m_pPage->getSizeStruct();

    // QSignalSpy is a QObject and cannot be copied, so the spies are held through shared_ptr.
    QList<std::shared_ptr<QSignalSpy>> spies;
    for (QCheckBox* pBox : m_pPage->findChildren<QCheckBox*>())
        spies << std::make_shared<QSignalSpy>(pBox, &QCheckBox::stateChanged);
    for (QComboBox* pCombo : {tyres(), doors()})
        spies << std::make_shared<QSignalSpy>(pCombo, QOverload<int>::of(&QComboBox::currentIndexChanged));

    // Reapplying the current mask must emit no stateChanged and no currentIndexChanged.
    m_pPage->setStructString(current);
    for (const auto& pSpy : spies)
        QCOMPARE(pSpy->count(), 0);
    QCOMPARE(m_pPage->getSizeStruct(), nSize);
}

void TestFormSetTaru3::languageSwitchKeepsChoices()
{
    // Three positions spread across tabs, plus both lists, so the retranslation covers several
    // widget groups.
    m_pPage->setStructString(bits({50, 150, 250}));
    tyres()->setCurrentIndex(4);
    doors()->setCurrentIndex(3);
    const QString before = m_pPage->getStructString();
    const int nSize = m_pPage->getSizeStruct();
    QCOMPARE(nSize, bodySize(before));

    QTranslator english;
    QVERIFY(english.load(QStringLiteral("Language/emul_en.qm")));
    QCoreApplication::installTranslator(&english);
    m_pPage->retranslate();
    QCOMPARE(tyres()->currentIndex(), 4);
    QCOMPARE(doors()->currentIndex(), 3);
    // Under the English translation, tire index 4 reads "10 sensors".
    QCOMPARE(tyres()->currentText(), QStringLiteral("10 sensors"));
    QCOMPARE(doors()->currentText(), QStringLiteral("3 doors"));
    QCOMPARE(child<QCheckBox>("checkBox_State")->text(), QStringLiteral("Device status 1"));
    QCOMPARE(m_pPage->getStructString(), before);
    QCOMPARE(m_pPage->getSizeStruct(), nSize);

    QCoreApplication::removeTranslator(&english);
    // Running retranslate twice without a translator checks that refilling again neither
    // duplicates items nor moves the selection.
    m_pPage->retranslate();
    m_pPage->retranslate();
    QCOMPARE(tyres()->count(), 15);
    QCOMPARE(doors()->count(), 9);
    // With no translator installed, tr returns the source text, so the item shows its count
    // followed by the source key.
    QCOMPARE(tyres()->currentText(), QStringLiteral("10 emul_185"));
    QCOMPARE(m_pPage->getStructString(), before);
    QCOMPARE(m_pPage->getSizeStruct(), nSize);
}

void TestFormSetTaru3::runTimeTextsWithoutLanguage_data()
{
    QTest::addColumn<QString>("widget");
    QTest::addColumn<QString>("text");

    const auto add = [](const char* widget, const char* text)
    { QTest::addRow("%s", widget) << QString::fromLatin1(widget) << QString::fromLatin1(text); };
    add("groupBox_Main", "emul_053");
    add("checkBox_State", "emul_057 1");
    add("checkBox_Module_3", "emul_058 3");
    add("checkBox_GSM", "emul_060");
    add("checkBox_GSM_State", "emul_059");
    add("checkBox_StateIn_3", "emul_107 (17-24)");
    add("checkBox_Power", "emul_068");
    add("checkBox_StateIn_Imp3", "emul_074 I3");
    add("checkBox_StateU_Ain_1", "emul_079 A1");
    add("checkBox_Temp_8", "emul_077 8");
    add("checkBox_Frequency5", "emul_071 5");
    add("checkBox_LastTime", "emul_083");
    add("checkBox_MNaviState", "emul_113");
    add("label_RS232", "emul_077");
    add("label_RS485_16", "emul_077 16");
    add("label_RS232_Title_Level_2", "emul_123");
    add("checkBox_RS485_Level_2", "");
    add("checkBox_CAN_Speed", "emul_096");
    add("checkBox_CAN_AxleLoad_5", "emul_097 5");
    add("groupBox_3", "emul_092. emul_125");
    add("checkBox_TahoSpeed", "emul_086");
    add("checkBox_TahoTime", "emul_083");
    add("groupBox_Accel", "emul_136");
    add("checkBox_AccelModule", "emul_146");
    add("checkBox_Refr_2", "emul_152 1");
    add("checkBox_Refr_7", "emul_153 3");
    add("checkBox_Refr_9", "emul_155");
    add("checkBox_FFS_2", "emul_168");
    add("checkBox_GeoZone", "emul_199");
    add("checkBox_MHumidity_2", "emul_203 2");
    add("checkBox_User_4Byte_15", "emul_210 15");
    add("groupBox_User_8Byte", "emul_211");
}

void TestFormSetTaru3::runTimeTextsWithoutLanguage()
{
    QFETCH(QString, widget);
    QFETCH(QString, text);
    QWidget* pWidget = m_pPage->findChild<QWidget*>(widget);
    QVERIFY(pWidget);
    QCOMPARE(textOf(pWidget), text);

    // Only the groupBox_Main row goes on to the page-wide checks, so they run once and not for
    // every row.
    if (QTest::currentDataTag() != QLatin1String("groupBox_Main"))
        return;
    // Once for the whole page: no designer text stays in view.
    const QRegularExpression cyrillic(QStringLiteral("[\\x{0400}-\\x{04FF}]"));
    auto* pTabs = child<QTabWidget>("tabWidget");
    const QStringList tabs = {"emul_053", "emul_081", "emul_120/emul_121", "emul_092", "emul_130",
                              "emul_136", "emul_149", "emul_165",          "emul_178", "emul_204"};
    for (int i = 0; i < pTabs->count(); ++i)
        QCOMPARE(pTabs->tabText(i), tabs.at(i));
    for (const QWidget* pChild : m_pPage->findChildren<QWidget*>())
        if (qobject_cast<const QGroupBox*>(pChild) || qobject_cast<const QCheckBox*>(pChild) ||
            qobject_cast<const QLabel*>(pChild))
            QVERIFY2(!textOf(pChild).contains(cyrillic), qPrintable(pChild->objectName()));
    // The number prefix is joined at run time; the key after it changes with the count.
    const QStringList tyreItems = {"emul_180",    "4 emul_184",  "6 emul_185",  "8 emul_185",  "10 emul_185",
                                   "12 emul_185", "14 emul_185", "16 emul_185", "18 emul_185", "20 emul_185",
                                   "22 emul_184", "24 emul_184", "26 emul_185", "28 emul_185", "30 emul_185"};
    const QStringList doorItems = {"emul_180",   "1 emul_181", "2 emul_182", "3 emul_182", "4 emul_182",
                                   "5 emul_183", "6 emul_183", "7 emul_183", "8 emul_183"};
    for (int i = 0; i < tyreItems.size(); ++i)
        QCOMPARE(tyres()->itemText(i), tyreItems.at(i));
    for (int i = 0; i < doorItems.size(); ++i)
        QCOMPARE(doors()->itemText(i), doorItems.at(i));
}

void TestFormSetTaru3::russianTextsFollowTheDesigner()
{
    QTranslator russian;
    // The translation file path is relative to the current directory.
    QVERIFY(russian.load(QStringLiteral("Language/emul_ru.qm")));
    QCoreApplication::installTranslator(&russian);
    m_pPage->retranslate();
    QCoreApplication::removeTranslator(&russian);

    QDialog designer;
    // The designer form is built on its own dialog and serves as the reference texts.
    QOR_Designer_FormSetTaru3Class form;
    form.setupUi(&designer);

    // Where the run-time templates differ from the designer on purpose.
    const auto normalised = [](QString text, const QString& name)
    {
        // label_RS232's run-time text is compared against a fixed string instead of the designer
        // text.
        if (name == QLatin1String("label_RS232"))
            return QStringLiteral("Датчик");
        text.replace(QStringLiteral("(17 - 24)"), QStringLiteral("(17-24)"));
        text.replace(QStringLiteral("Расширеная"), QStringLiteral("Расширенная")); // a slip of the form
        // Replaces a Cyrillic U+0410 followed by a final digit with a Latin 'A', as the run-time
        // texts use.
        text.replace(QRegularExpression(QStringLiteral("\\x{0410}(\\d)$")), QStringLiteral("A\\1"));
        return text.trimmed();
    };
    int nCompared = 0;
    for (const QWidget* pExpected : designer.findChildren<QWidget*>())
    {
        if (!qobject_cast<const QGroupBox*>(pExpected) && !qobject_cast<const QCheckBox*>(pExpected) &&
            !qobject_cast<const QLabel*>(pExpected))
            continue;
        const QWidget* pActual = m_pPage->findChild<QWidget*>(pExpected->objectName());
        QVERIFY(pActual);
        QCOMPARE(textOf(pActual), normalised(textOf(pExpected), pExpected->objectName()));
        ++nCompared;
    }
    // Pins how many widgets were compared, so a skipped or missing name cannot pass unnoticed.
    QCOMPARE(nCompared, 236 + 31 + 20);
    for (int i = 0; i < 10; ++i)
        QCOMPARE(child<QTabWidget>("tabWidget")->tabText(i), form.tabWidget->tabText(i));
    for (int i = 0; i < 15; ++i)
        QCOMPARE(tyres()->itemText(i), form.comboBox_Tires->itemText(i));
    for (int i = 0; i < 9; ++i)
        QCOMPARE(doors()->itemText(i), form.comboBox_Passager->itemText(i));
}

void TestFormSetTaru3::escapeDoesNotHideThePage()
{
    // As the structure dialog hosts it: created with the dialog as parent, placed on a page widget.
    QDialog host;
    auto* pStackPage = new QWidget(&host);
    (new QGridLayout(&host))->addWidget(pStackPage);
    auto* pPage = new QOR_FormSetTaru3(&host);
    (new QGridLayout(pStackPage))->addWidget(pPage);
    // The layout reparents the page onto pStackPage, so it is embedded and not a window.
    QVERIFY(!pPage->isWindow());
    host.show();
    QVERIFY(QTest::qWaitForWindowExposed(&host));

    QCheckBox* pBox = pPage->findChild<QCheckBox*>(QStringLiteral("checkBox_State"));
    // Focus is on a box inside the page, so Escape starts there.
    pBox->setFocus();
    QVERIFY(pPage->isVisible());
    QTest::keyClick(pBox, Qt::Key_Escape);
    // The page must not hide in response to Escape.
    QVERIFY(!pPage->isHidden());
    QVERIFY(!host.isVisible()); // Escape is left to the dialog that hosts the page
}

QTEST_MAIN(TestFormSetTaru3)
#include "tst_formsettaru3.moc"
