/*
 * Drives CSerializeItem and its helpers the way the emulator program uses its windows-1251 XML
 * settings file, and pins down the exact bytes it writes. Each test gets a fresh TestWorkDir in
 * init, and copyFixture places a source-tree fixture there. Every document follows the same order:
 * construct an item on a path and root name, read or change entries and child items, commit, then
 * close through getDocument and closeDocument with a save flag. loadLikeProgram and
 * saveLikeProgram repeat the program's start-up read and its Save, so most tests run the full
 * round trip through them.
 */
#include "cserialize.h"
#include "cserializeitem.h"
#include "cserializenode.h"
#include "testsupport.h"

#include <QDir>
#include <QTextCodec>
#include <QtTest>

#include <memory>

#include <signal.h>
#include <sys/resource.h>

namespace
{
// The root element name of the settings file; a file with another root gives no settings
// (otherRootIsReplaced).
const char* const RootName = "QOR_Taru_Emulator";

// Every value of the program's settings file, by "ELEMENT/key".
using Values = QMap<QString, QString>;

// The program's groups and keys, in the order its Save writes them.
const QVector<QPair<const char*, QStringList>> Groups = {
    {"MAIN", {"lng"}},
    {"SERVER", {"IP", "Port", "Ping", "PingVal"}},
    {"DEVICE", {"Imei", "Pre", "IdDc", "Idobj"}},
    {"TARU", {"Type", "TARU", "TARU2", "TARU3"}},
};

// The file's contents, or a marker text when the file cannot be opened, so a comparison fails with
// a readable value.
QByteArray fileBytes(const QString& strPath)
{
    QFile file(strPath);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

// True only when the file opened and every byte was written.
bool writeBytes(const QString& strPath, const QByteArray& bytes)
{
    QFile file(strPath);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

// Closes the document the item was opened on, as the program does.
bool closeRoot(const CSerializeItem& root, bool bSave)
{
    // getDocument fills the handle with the item's document and node; closeDocument saves when
    // asked and returns false when a save was asked for and not done.
    CSerializeHandle handle;
    root.getDocument(&handle);
    return CSerializeItem::closeDocument(handle.pDoc, bSave);
}

// Reads the settings the way the program does at start-up.
Values loadLikeProgram(const QString& strPath)
{
    Values values;
    CSerializeItem root(strPath, QString::fromLatin1(RootName));
    for (const auto& group : Groups)
    {
        // Mode 0 returns the existing group or creates it; it is null when the file gave no
        // document, and the unique_ptr deletes the item.
        std::unique_ptr<CSerializeItem> pItem(root.child(group.first, 0));
        // A missing key reads as <default> and a missing document as <no document>, so tests can
        // tell the two cases apart.
        for (const QString& strKey : group.second)
            values[QString::fromLatin1(group.first) + QLatin1Char('/') + strKey] =
                pItem ? pItem->getString(strKey, QStringLiteral("<default>"))
                      : QStringLiteral("<no document>");
    }
    // Closed without saving; a missing file is still left behind empty, as
    // missingFileIsCreatedEmpty shows.
    closeRoot(root, false);
    return values;
}

// Writes the settings the way the program's Save does; false when the file was not written.
bool saveLikeProgram(const QString& strPath, const Values& values)
{
    CSerializeItem root(strPath, QString::fromLatin1(RootName));
    // The root is emptied first so the file holds only what this save writes, in Groups order.
    root.clear();
    // The first three groups store their keys as attributes; mode 3 adds a fresh element for each
    // after the clear.
    for (const auto& group : Groups.mid(0, 3))
    {
        std::unique_ptr<CSerializeItem> pItem(root.child(group.first, 3));
        if (!pItem)
            continue;
        pItem->clear();
        for (const QString& strKey : group.second)
        {
            const QString strValue =
                values.value(QString::fromLatin1(group.first) + QLatin1Char('/') + strKey);
            // Keys absent from values come back null and are skipped, so a partial map writes only
            // the keys it holds.
            if (!strValue.isNull())
                pItem->setString(strKey, strValue);
        }
        pItem->commit();
    }
    // TARU keeps Type as an attribute and its three masks as text children.
    if (std::unique_ptr<CSerializeItem> pTaru{root.child("TARU", 0)})
    {
        pTaru->clear();
        pTaru->entries().setString("Type", values.value(QStringLiteral("TARU/Type")));
        pTaru->setTextChild("TARU", values.value(QStringLiteral("TARU/TARU")));
        pTaru->setTextChild("TARU2", values.value(QStringLiteral("TARU/TARU2")));
        pTaru->setTextChild("TARU3", values.value(QStringLiteral("TARU/TARU3")));
        pTaru->commit();
    }
    root.commit();
    // The result tells whether the file was written.
    return closeRoot(root, true);
}
} // namespace

// The item handle on a settings file: reading with defaults, writing, saving, and broken files.
class tst_SerializeItem : public QObject
{
    Q_OBJECT

    std::unique_ptr<TestWorkDir> m_pWork;

    // Copies a fixture into the work directory, replacing any earlier copy, and returns an empty
    // path if the copy fails. Owner read and write are set because QFile::copy carries over the
    // source's permissions, which may be read-only.
    QString copyFixture(const QString& strName)
    {
        const QString strPath = m_pWork->filePath(strName);
        QFile::remove(strPath);
        if (!QFile::copy(testSourcePath(QStringLiteral("settings/") + strName), strPath))
            return QString();
        QFile::setPermissions(strPath, QFile::ReadOwner | QFile::WriteOwner);
        return strPath;
    }

    // One element "E" with the given value as attribute "a" and text child "t", saved and read back.
    static QPair<QString, QString> cycle(const QString& strPath, const QString& strValue)
    {
        {
            // Scoped so the writing root is gone before the reading root opens the same path.
            CSerializeItem root(strPath, QStringLiteral("R"));
            root.clear();
            std::unique_ptr<CSerializeItem> pItem(root.child("E", 0));
            pItem->setString(QStringLiteral("a"), strValue);
            pItem->setTextChild("t", strValue);
            pItem->commit();
            // An unsaved file gives an empty pair, which fails the caller's comparisons.
            if (!closeRoot(root, true))
                return {};
        }
        CSerializeItem root(strPath, QStringLiteral("R"));
        std::unique_ptr<CSerializeItem> pItem(root.child("E", 0));
        // The attribute and the text child are both read through getString, which looks the name
        // up among both kinds of entry.
        const QPair<QString, QString> result(pItem->getString(QStringLiteral("a")),
                                             pItem->getString(QStringLiteral("t")));
        closeRoot(root, false);
        return result;
    }

private slots:
    void init()
    {
        // Every test starts in a new work directory, and cleanup drops it.
        m_pWork = std::make_unique<TestWorkDir>(false);
        QVERIFY(m_pWork->isValid());
    }
    void cleanup() { m_pWork.reset(); }

    void readsProgramFile()
    {
        // The fixture's masks are 69, 122 and 255 characters long, the last ending in 1110; the
        // escaped markup and Cyrillic in Pre come back decoded.
        const Values values = loadLikeProgram(copyFixture(QStringLiteral("setTaru.xml")));
        QCOMPARE(values.value(QStringLiteral("MAIN/lng")), QStringLiteral("ru"));
        QCOMPARE(values.value(QStringLiteral("SERVER/IP")), QStringLiteral("10.0.0.1"));
        QCOMPARE(values.value(QStringLiteral("DEVICE/Pre")), QStringLiteral("Ж&<\""));
        QCOMPARE(values.value(QStringLiteral("DEVICE/Idobj")), QStringLiteral("-7"));
        QCOMPARE(values.value(QStringLiteral("TARU/Type")), QStringLiteral("TARU 3 (0x1E)"));
        QCOMPARE(values.value(QStringLiteral("TARU/TARU")).size(), 69);
        QCOMPARE(values.value(QStringLiteral("TARU/TARU2")).size(), 122);
        QCOMPARE(values.value(QStringLiteral("TARU/TARU3")).size(), 255);
        QVERIFY(values.value(QStringLiteral("TARU/TARU3")).endsWith(QStringLiteral("1110")));
    }

    // The program's Save rebuilds the file it read byte for byte, as often as it runs.
    void programSaveReproducesFile()
    {
        const QString strPath = copyFixture(QStringLiteral("setTaru.xml"));
        const QByteArray original = fileBytes(strPath);
        // Three rounds, so a save that drifts a little on each run is caught and not only the
        // first one.
        for (int nCycle = 0; nCycle < 3; ++nCycle)
        {
            QVERIFY(saveLikeProgram(strPath, loadLikeProgram(strPath)));
            QCOMPARE(fileBytes(strPath), original);
        }
    }

    // The program's Save of fresh values, against a file written out by hand: declaration, one tag per
    // line, tab indentation, LF, the self-closing forms, escaped values, windows-1251 bytes.
    void programSaveMatchesHandWrittenFile()
    {
        // A 255-character mask, the longest value kept whole (longValues).
        const QString strMask3 = QString(254, QLatin1Char('1')) + QLatin1Char('0');
        const Values values = {
            {QStringLiteral("MAIN/lng"), QStringLiteral("en")},
            {QStringLiteral("SERVER/IP"), QStringLiteral("127.0.0.1")},
            {QStringLiteral("SERVER/Port"), QStringLiteral("9000")},
            {QStringLiteral("SERVER/Ping"), QStringLiteral("0")},
            {QStringLiteral("SERVER/PingVal"), QStringLiteral("60")},
            {QStringLiteral("DEVICE/Imei"), QStringLiteral("350000000000001")},
            {QStringLiteral("DEVICE/Pre"), QStringLiteral("Ёж&<>\"'")},
            {QStringLiteral("DEVICE/IdDc"), QStringLiteral("1")},
            {QStringLiteral("DEVICE/Idobj"), QStringLiteral("-7")},
            {QStringLiteral("TARU/Type"), QStringLiteral("TARU 2 (0x14)")},
            {QStringLiteral("TARU/TARU"), QStringLiteral("A&amp;B")},
            {QStringLiteral("TARU/TARU2"), QString()},
            {QStringLiteral("TARU/TARU3"), strMask3},
        };
        // Attribute-only groups self-close with no space, an empty text child gets a space before
        // the slash, and the & in a text value is escaped again, so A&amp;B becomes A&amp;amp;B.
        const QByteArray expected = "<?xml version=\"1.0\" encoding=\"windows-1251\"?>\n"
                                    "<QOR_Taru_Emulator>\n"
                                    "\t<MAIN lng=\"en\"/>\n"
                                    "\t<SERVER IP=\"127.0.0.1\" Port=\"9000\" Ping=\"0\" PingVal=\"60\"/>\n"
                                    "\t<DEVICE Imei=\"350000000000001\" Pre=\"\xA8\xE6&amp;&lt;&gt;&quot;&apos;\" "
                                    "IdDc=\"1\" Idobj=\"-7\"/>\n"
                                    "\t<TARU Type=\"TARU 2 (0x14)\">\n"
                                    "\t\t<TARU>A&amp;amp;B</TARU>\n"
                                    "\t\t<TARU2 />\n"
                                    "\t\t<TARU3>" +
                                    strMask3.toLatin1() +
                                    "</TARU3>\n"
                                    "\t</TARU>\n"
                                    "</QOR_Taru_Emulator>\n";
        const QString strPath = m_pWork->filePath(QStringLiteral("setTaru.xml"));
        QVERIFY(saveLikeProgram(strPath, values));
        QCOMPARE(fileBytes(strPath), expected);
        // Reading back gives the same map; the null TARU2 compares equal to the empty text read
        // back.
        QCOMPARE(loadLikeProgram(strPath), values);
    }

    // A document saved as loaded keeps every value, and a second save changes nothing.
    void saveAsLoadedIsStable()
    {
        // The document is saved unchanged here; the second save is compared with the first, not
        // with the fixture.
        const QString strPath = copyFixture(QStringLiteral("setTaru.xml"));
        const Values before = loadLikeProgram(strPath);
        QByteArray first;
        for (int nCycle = 0; nCycle < 2; ++nCycle)
        {
            CSerializeItem root(strPath, QString::fromLatin1(RootName));
            QVERIFY(closeRoot(root, true));
            if (nCycle == 0)
                first = fileBytes(strPath);
        }
        QCOMPARE(fileBytes(strPath), first);
        QCOMPARE(loadLikeProgram(strPath), before);
    }

    void getInt_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<int>("expected");
        // getInt reads optional blanks and a sign, then ASCII digits up to the first other
        // character; no digits gives 0, not the default.
        QTest::addRow("digits then letters") << "12abc" << 12;
        QTest::addRow("letters") << "abc" << 0;
        QTest::addRow("negative") << "-7" << -7;
        QTest::addRow("blanks and plus") << " \t+42" << 42;
        QTest::addRow("empty") << "" << 0;
        QTest::addRow("sign only") << "-" << 0;
        // Values outside the int32 range clamp to its ends, so twenty nines give 2147483647 and
        // -2147483649 gives the minimum.
        QTest::addRow("above int32") << "99999999999999999999" << 2147483647;
        QTest::addRow("below int32") << "-2147483649" << int(-2147483647 - 1);
        QTest::addRow("int32 minimum") << "-2147483648" << int(-2147483647 - 1);
        // A full-width digit does not count as a digit.
        QTest::addRow("full-width digit") << QStringLiteral("\uFF11") << 0;
    }
    void getInt()
    {
        QFETCH(QString, value);
        QFETCH(int, expected);
        const QString strPath = m_pWork->filePath(QStringLiteral("int.xml"));
        // The value is written as a raw attribute, so the test covers how the parser reads it and
        // no writer is involved.
        QVERIFY(writeBytes(strPath, "<R v=\"" + value.toUtf8() + "\"/>"));
        CSerializeItem root(strPath, QStringLiteral("R"));
        QCOMPARE(root.getInt(QStringLiteral("v"), 99), expected);
        QCOMPARE(root.entries().getInt("v", 99), expected);
        // Only a missing attribute yields the default 99.
        QCOMPARE(root.getInt(QStringLiteral("missing"), 99), 99);
        closeRoot(root, false);
    }

    void getStringDefaults()
    {
        const QString strPath = m_pWork->filePath(QStringLiteral("str.xml"));
        QVERIFY(writeBytes(strPath, "<R empty=\"\" v=\"x\"/>"));
        CSerializeItem root(strPath, QStringLiteral("R"));
        QCOMPARE(root.getString(QStringLiteral("missing"), QStringLiteral("def")), QStringLiteral("def"));
        // An empty attribute is present, so it reads as empty and not as the default.
        QCOMPARE(root.getString(QStringLiteral("empty"), QStringLiteral("def")), QString());
        QCOMPARE(root.entries().getString("v", QStringLiteral("def")), QStringLiteral("x"));
        // A null name reads as the default.
        QCOMPARE(root.entries().getString(nullptr, QStringLiteral("def")), QStringLiteral("def"));
        closeRoot(root, false);
    }

    void setIntAndString()
    {
        CSerializeEntryList entries;
        entries.setInt("n", -12);
        entries.setString("s", QStringLiteral("Щ"));
        // Setting an existing name again replaces its value; the count stays 2 and the int is kept
        // as decimal text.
        entries.setInt("n", 5);
        QCOMPARE(entries.count(), 2);
        QCOMPARE(entries.getString("n"), QStringLiteral("5"));
        QCOMPARE(entries.getString("s"), QStringLiteral("Щ"));
        // Entries set this way have kind 0, and asking for kind 2 finds nothing.
        QVERIFY(!entries.findEntry("s", 2));
        QCOMPARE(entries.findEntry("s", 1)->nKind, 0);
    }

    // A mask of 255 positions comes back whole; a longer value gives its first 255 characters.
    void longValues_data()
    {
        QTest::addColumn<int>("length");
        QTest::addColumn<int>("expected");
        // Values are kept to 255 characters, for the attribute and the text child alike; 256 or
        // 4000 give the first 255.
        QTest::addRow("255") << 255 << 255;
        QTest::addRow("256") << 256 << 255;
        QTest::addRow("4000") << 4000 << 255;
    }
    void longValues()
    {
        QFETCH(int, length);
        QFETCH(int, expected);
        QString strValue;
        // The repeated pattern 011 makes a cut at the wrong place change the compared text.
        for (int i = 0; i < length; ++i)
            strValue += QLatin1Char(i % 3 ? '1' : '0');
        const QPair<QString, QString> result = cycle(m_pWork->filePath(QStringLiteral("long.xml")), strValue);
        QCOMPARE(result.first, strValue.left(expected));
        QCOMPARE(result.second, strValue.left(expected));
    }

    // Values are unescaped once, by the parser: any number of save/load cycles keeps them.
    void valuesSurviveCycles_data()
    {
        QTest::addColumn<QString>("value");
        // Entity-like text is data: the writer escapes its &, and the parser undoes exactly that
        // one level, so &amp; stays literal through every cycle.
        QTest::addRow("entity text") << "A&amp;B";
        QTest::addRow("entity chain") << "&amp;lt;";
        QTest::addRow("markup characters") << "<&>\"'";
        QTest::addRow("name code") << "a_33_b";
        // &nbsp; must also come back exactly as written.
        QTest::addRow("nbsp entity") << "x&nbsp;y";
        QTest::addRow("cyrillic") << QStringLiteral("Включение зажигания");
    }
    void valuesSurviveCycles()
    {
        QFETCH(QString, value);
        const QString strPath = m_pWork->filePath(QStringLiteral("cycle.xml"));
        for (int nCycle = 0; nCycle < 3; ++nCycle)
        {
            const QPair<QString, QString> result = cycle(strPath, value);
            QCOMPARE(result.first, value);
            QCOMPARE(result.second, value);
        }
    }

    // Text stays text inside the library: the file is windows-1251 whatever the locale's codec is.
    void cyrillicWhateverTheLocale()
    {
        QTextCodec* pPrevious = QTextCodec::codecForLocale();
        // A locale codec that cannot hold Cyrillic; the library must not route text through it.
        QTextCodec::setCodecForLocale(QTextCodec::codecForName("ISO-8859-1"));
        const QString strPath = m_pWork->filePath(QStringLiteral("locale.xml"));
        const QPair<QString, QString> result = cycle(strPath, QStringLiteral("Тревога"));
        // Restored before the comparisons so a failure does not leave the codec changed for later
        // tests.
        QTextCodec::setCodecForLocale(pPrevious);
        QCOMPARE(result.first, QStringLiteral("Тревога"));
        QCOMPARE(result.second, QStringLiteral("Тревога"));
        // The file must contain the word's bytes in the file's own encoding, not the locale's.
        QVERIFY(fileBytes(strPath).contains("\xD2\xF0\xE5\xE2\xEE\xE3\xE0"));
    }

    void missingFileIsCreatedEmpty()
    {
        const QString strPath = m_pWork->filePath(QStringLiteral("setTaru.xml"));
        // For a missing file each group is created on the fly, so every key reads its default, and
        // an empty file is left on disk.
        const Values values = loadLikeProgram(strPath);
        QVERIFY(QFileInfo(strPath).isFile());
        QCOMPARE(QFileInfo(strPath).size(), 0);
        for (const QString& strValue : values)
            QCOMPARE(strValue, QStringLiteral("<default>"));
    }

    void emptyFileReadsDefaults()
    {
        const QString strPath = m_pWork->filePath(QStringLiteral("setTaru.xml"));
        QVERIFY(writeBytes(strPath, QByteArray()));
        for (const QString& strValue : loadLikeProgram(strPath))
            QCOMPARE(strValue, QStringLiteral("<default>"));
        // Reading without saving leaves the file at zero bytes; a save then writes a document that
        // reads back.
        QCOMPARE(QFileInfo(strPath).size(), 0);
        QVERIFY(saveLikeProgram(strPath, {{QStringLiteral("MAIN/lng"), QStringLiteral("en")}}));
        QCOMPARE(loadLikeProgram(strPath).value(QStringLiteral("MAIN/lng")), QStringLiteral("en"));
    }

    // A file that does not parse reads as defaults and is never written, saving or not.
    void malformedFileLeftAlone()
    {
        const QString strPath = m_pWork->filePath(QStringLiteral("setTaru.xml"));
        // The root element is never closed, so the file does not parse.
        const QByteArray broken = "<?xml version=\"1.0\"?>\n<QOR_Taru_Emulator>\n\t<MAIN lng=\"en\"/>\n";
        QVERIFY(writeBytes(strPath, broken));
        for (const QString& strValue : loadLikeProgram(strPath))
            QCOMPARE(strValue, QStringLiteral("<no document>"));

        CSerializeItem root(strPath, QString::fromLatin1(RootName));
        // With no document every lookup returns null.
        QVERIFY(!root.document());
        QVERIFY(!root.child("MAIN", 0));
        QVERIFY(!root.textChild("MAIN", QStringLiteral("x")));
        QVERIFY(!root.findFirst("MAIN"));
        QVERIFY(!root.findNext());
        // setString and getString still work on the item's own entries, and setTextChild, commit
        // and clear are accepted without a document.
        root.setString(QStringLiteral("lng"), QStringLiteral("ru"));
        QCOMPARE(root.getString(QStringLiteral("lng")), QStringLiteral("ru"));
        root.setTextChild("TARU", QStringLiteral("1"));
        root.commit();
        root.clear();
        CSerializeHandle handle;
        root.getDocument(&handle);
        QVERIFY(!handle.pDoc);
        // Closing a null document fails when a save is asked for and succeeds otherwise.
        QVERIFY(!CSerializeItem::closeDocument(handle.pDoc, true));
        QVERIFY(CSerializeItem::closeDocument(handle.pDoc, false));
        QVERIFY(!saveLikeProgram(strPath, {{QStringLiteral("MAIN/lng"), QStringLiteral("ru")}}));
        // The broken file is left as it was, byte for byte.
        QCOMPARE(fileBytes(strPath), broken);
    }

    // A path that is no settings file (a directory, a file too large to be one) is neither read nor written.
    void notASettingsFile()
    {
        const QString strDir = m_pWork->filePath(QStringLiteral("dir.xml"));
        // A directory sits at the settings path.
        QVERIFY(QDir().mkpath(strDir));
        QVERIFY(!saveLikeProgram(strDir, {{QStringLiteral("MAIN/lng"), QStringLiteral("ru")}}));
        QVERIFY(QFileInfo(strDir).isDir());

        const QString strPath = m_pWork->filePath(QStringLiteral("huge.xml"));
        QFile file(strPath);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QVERIFY(file.write("<QOR_Taru_Emulator>") > 0);
        // One byte past CSerialize::MaxFileSize is enough to refuse the file, even though it
        // starts with the right root.
        QVERIFY(file.resize(CSerialize::MaxFileSize + 1));
        file.close();
        QCOMPARE(loadLikeProgram(strPath).value(QStringLiteral("MAIN/lng")), QStringLiteral("<no document>"));
        QVERIFY(!saveLikeProgram(strPath, {{QStringLiteral("MAIN/lng"), QStringLiteral("ru")}}));
        // The unchanged size shows that nothing was written.
        QCOMPARE(QFileInfo(strPath).size(), CSerialize::MaxFileSize + 1);
    }

    void otherRootIsReplaced()
    {
        const QString strPath = m_pWork->filePath(QStringLiteral("other.xml"));
        const QByteArray other = "<Other a=\"1\"><MAIN lng=\"en\"/></Other>";
        QVERIFY(writeBytes(strPath, other));
        // A root with another name gives no settings, and without a save the file is left
        // untouched.
        QCOMPARE(loadLikeProgram(strPath).value(QStringLiteral("MAIN/lng")), QStringLiteral("<default>"));
        QCOMPARE(fileBytes(strPath), other);
        CSerializeItem root(strPath, QString::fromLatin1(RootName));
        QVERIFY(closeRoot(root, true));
        // Saving replaces the foreign document with an empty settings root, declaration first.
        QCOMPARE(fileBytes(strPath), QByteArray("<?xml version=\"1.0\" encoding=\"windows-1251\"?>\n"
                                                "<QOR_Taru_Emulator>\n</QOR_Taru_Emulator>\n"));
    }

    // A save that cannot write says so, and the file on disk stays as it was.
    void failedSaveKeepsPreviousFile()
    {
        // A path whose directory does not exist cannot be saved.
        const QString strMissingDir = m_pWork->filePath(QStringLiteral("no/such/dir/setTaru.xml"));
        QVERIFY(!saveLikeProgram(strMissingDir, {{QStringLiteral("MAIN/lng"), QStringLiteral("ru")}}));

        const QString strPath = copyFixture(QStringLiteral("setTaru.xml"));
        const QByteArray original = fileBytes(strPath);
        Values values = loadLikeProgram(strPath);
        values[QStringLiteral("MAIN/lng")] = QStringLiteral("en");
        // The new file is cut off after a few bytes, as by a full disk.
        struct rlimit previous;
        // An RLIMIT_FSIZE of 100 bytes makes writing the new file fail part way; SIGXFSZ is
        // ignored so the process is not killed and the write reports an error instead.
        QCOMPARE(getrlimit(RLIMIT_FSIZE, &previous), 0);
        struct rlimit small = previous;
        small.rlim_cur = 100;
        const sighandler_t previousHandler = signal(SIGXFSZ, SIG_IGN);
        QCOMPARE(setrlimit(RLIMIT_FSIZE, &small), 0);
        const bool bSaved = saveLikeProgram(strPath, values);
        // The limit and the handler are restored before any assertion, so a failure does not carry
        // them into later tests.
        setrlimit(RLIMIT_FSIZE, &previous);
        signal(SIGXFSZ, previousHandler);
        QVERIFY(!bSaved);
        // The original bytes remain, and no second file is left in the work directory.
        QCOMPARE(fileBytes(strPath), original);
        QCOMPARE(QDir(m_pWork->path()).entryList(QDir::Files), QStringList({"setTaru.xml"}));
    }

    void setStringOnChildAndAttribute()
    {
        const QString strPath = m_pWork->filePath(QStringLiteral("set.xml"));
        QVERIFY(writeBytes(strPath, "<R><E a=\"1\"><t>old</t></E></R>"));
        CSerializeItem root(strPath, QStringLiteral("R"));
        std::unique_ptr<CSerializeItem> pItem(root.child("E", 0));
        // The entry list holds both the attribute a and the child t.
        QCOMPARE(pItem->entries().count(), 2);
        pItem->setString(QStringLiteral("t"), QStringLiteral("new"));
        pItem->setString(QStringLiteral("a"), QStringLiteral("2"));
        pItem->commit();
        // The commit puts the new text into t; the node's attribute list now counts 2, though E
        // had one.
        QCOMPARE(root.node()->findChild(QStringLiteral("E"))->m_attributes.count(), 2);
        QCOMPARE(root.node()->findChild(QStringLiteral("E"))->findChild(QStringLiteral("t"))->m_strText,
                 QStringLiteral("new"));
        pItem->commit();
        // A second commit grows the list to 3, while the saved file below still holds a once.
        QCOMPARE(root.node()->findChild(QStringLiteral("E"))->m_attributes.count(), 3);
        QVERIFY(closeRoot(root, true));
        QCOMPARE(fileBytes(strPath), QByteArray("<?xml version=\"1.0\" encoding=\"windows-1251\"?>\n<R>\n"
                                                "\t<E a=\"2\">\n\t\t<t>new</t>\n\t</E>\n</R>\n"));
    }

    // Entries list the attributes first; applying sets a child's text where a child has the name.
    void fillAndApplyEntries()
    {
        CSerialize doc(m_pWork->filePath(QStringLiteral("entries.xml")));
        // Builds the node directly, without the item layer, with "both" as both a child and an
        // attribute.
        CSerializeNode* pNode = doc.addNode(nullptr, QStringLiteral("R"), 0);
        pNode->addChild(QStringLiteral("c1"), QString(), 1)->m_strText = QStringLiteral("one");
        pNode->addAttribute(QStringLiteral("a1"), QStringLiteral("x"));
        pNode->addChild(QStringLiteral("both"), QString(), 1);
        pNode->addAttribute(QStringLiteral("both"), QStringLiteral("attr"));
        pNode->addChild(QStringLiteral("c3"), QString(), 3);
        QVector<CSerializeEntry> entries = doc.fillEntries(pNode);
        QCOMPARE(doc.countEntries(pNode), 5);
        QStringList names;
        for (const CSerializeEntry& entry : entries)
            names << QStringLiteral("%1:%2=%3").arg(entry.nKind).arg(entry.strName, entry.strValue);
        // Attributes come first as kind 0 in insertion order, then children as kind 1 whatever
        // mode they were added with, each with its text or empty.
        QCOMPARE(names, QStringList({"0:a1=x", "0:both=attr", "1:c1=one", "1:both=", "1:c3="}));
        entries = {{QStringLiteral("both"), QStringLiteral("&amp;"), 0, nullptr},
                   {QStringLiteral("new"), QStringLiteral("&amp;"), 0, nullptr}};
        // Applying: "both" matches a child, so that child's text is set; "new" matches nothing and
        // becomes a third attribute. Values are stored as given, without unescaping.
        doc.applyEntries(pNode, entries);
        QCOMPARE(pNode->findChild(QStringLiteral("both"))->m_strText, QStringLiteral("&amp;"));
        QCOMPARE(pNode->m_attributes.count(), 3);
        QCOMPARE(pNode->m_attributes.at(2)->m_strText, QStringLiteral("&amp;"));
    }

    // Setting a text child commits its own attributes once more; the file holds each of them once, and a
    // text element keeps its attributes through a load and a save.
    void setTextChildWithAttributes()
    {
        const QString strPath = m_pWork->filePath(QStringLiteral("text.xml"));
        QVERIFY(writeBytes(strPath, "<R><T x=\"1\" y=\"2\">old</T></R>"));
        const QByteArray expected = "<?xml version=\"1.0\" encoding=\"windows-1251\"?>\n<R>\n"
                                    "\t<T x=\"1\" y=\"2\">new</T>\n</R>\n";
        {
            CSerializeItem root(strPath, QStringLiteral("R"));
            // setTextChild changes the node and not the item's entries, so getString still reads
            // old; the node then lists x and y twice.
            root.setTextChild(QStringLiteral("T"), QStringLiteral("new"));
            QCOMPARE(root.getString(QStringLiteral("T")), QStringLiteral("old"));
            QCOMPARE(root.node()->findChild(QStringLiteral("T"))->m_attributes.count(), 4);
            QVERIFY(closeRoot(root, true));
            // The file holds each attribute once, and a reload followed by a save keeps the same
            // bytes.
            QCOMPARE(fileBytes(strPath), expected);
        }
        CSerializeItem root(strPath, QStringLiteral("R"));
        QVERIFY(closeRoot(root, true));
        QCOMPARE(fileBytes(strPath), expected);
    }

    void clearBelowFirstLevelKeepsTree()
    {
        const QString strPath = m_pWork->filePath(QStringLiteral("clear.xml"));
        QVERIFY(writeBytes(strPath, "<R><A k=\"1\"><B k=\"2\"><C/></B></A></R>"));
        CSerializeItem root(strPath, QStringLiteral("R"));
        std::unique_ptr<CSerializeItem> pA(root.child("A", 0));
        std::unique_ptr<CSerializeItem> pB(pA->child("B", 0));
        // B's entries are its attribute k and its child C.
        QCOMPARE(pB->entries().count(), 2);
        pB->clear();
        // Clearing B, below the first level, empties only its entries; the node keeps its child
        // and its attribute.
        QCOMPARE(pB->entries().count(), 0);
        QCOMPARE(pB->node()->m_children.count(), 1);
        QCOMPARE(pB->node()->m_attributes.count(), 1);
        pA->clear();
        // Clearing A, a first-level item, removes its node's children, while the root still has A.
        QCOMPARE(pA->node()->m_children.count(), 0);
        QCOMPARE(root.node()->m_children.count(), 1);
        // B's item is released before the document closes.
        pB.reset();
        QVERIFY(closeRoot(root, false));
    }

    void childModes()
    {
        const QString strPath = m_pWork->filePath(QStringLiteral("modes.xml"));
        CSerializeItem root(strPath, QStringLiteral("R"));
        // Mode 3 adds a new element each time; mode 2 gives null here, and the default mode finds
        // the first E.
        std::unique_ptr<CSerializeItem> pFirst(root.child("E", 3));
        std::unique_ptr<CSerializeItem> pSecond(root.child("E", 3));
        QVERIFY(pFirst && pSecond && pFirst->node() != pSecond->node());
        QVERIFY(!root.child("E", 2));
        std::unique_ptr<CSerializeItem> pFound(root.child("E"));
        QCOMPARE(pFound->node(), pFirst->node());
        QCOMPARE(root.node()->m_children.count(), 2);
        CSerializeHandle handle;
        root.getDocument(&handle);
        // The handle's node is the root's own node.
        QCOMPARE(handle.pNode, root.node());
        QVERIFY(CSerializeItem::closeDocument(handle.pDoc, false));
    }

    void findFirstAndNext()
    {
        const QString strPath = m_pWork->filePath(QStringLiteral("find.xml"));
        QVERIFY(writeBytes(strPath, "<R x=\"a\"><x>1</x><y/><x>2</x><x>3</x></R>"));
        CSerializeItem root(strPath, QStringLiteral("R"));
        // Changed values sit in the item's entries and not the node, so findFirst below still sees
        // the attribute's old value a and never sees the uncommitted x2.
        root.setString(QStringLiteral("x"), QStringLiteral("changed"));
        root.entries().setString("x2", QString());
        QStringList found;
        // findFirst and findNext walk the root's attribute of that name, then its child elements
        // of that name in document order, skipping y.
        std::unique_ptr<CSerializeItem> pItem(root.findFirst("x"));
        while (pItem)
        {
            found << pItem->node()->m_strName + QLatin1Char('=') + pItem->node()->m_strText;
            pItem.reset(root.findNext());
        }
        QCOMPARE(found, QStringList({"x=a", "x=1", "x=2", "x=3"}));
        // A null name finds nothing.
        QVERIFY(!root.findFirst(nullptr));
        QVERIFY(!root.findFirst("x2"));
        QVERIFY(closeRoot(root, false));
    }

    void walksEventFile()
    {
        const QString strPath = copyFixture(QStringLiteral("events_ru.xml"));
        const QByteArray original = fileBytes(strPath);
        QStringList events;
        {
            CSerializeItem root(strPath, QStringLiteral("Events"));
            // Each event's key is read as hex text and its string attribute as given.
            for (std::unique_ptr<CSerializeItem> pItem(root.findFirst("event")); pItem;
                 pItem.reset(root.findNext()))
                events << QString::number(pItem->getString(QStringLiteral("key")).toInt(nullptr, 16)) +
                              QLatin1Char(' ') + pItem->getString(QStringLiteral("string"));
            QVERIFY(closeRoot(root, false));
        }
        QCOMPARE(events,
                 QStringList({QStringLiteral("1 Включение зажигания"), QStringLiteral("26 Тревога & \"SOS\""),
                              QStringLiteral("255 Текст дочернего элемента")}));
        // Reading and closing without saving leaves the fixture's bytes unchanged.
        QCOMPARE(fileBytes(strPath), original);
    }
};

QTEST_GUILESS_MAIN(tst_SerializeItem)
#include "tst_serializeitem.moc"
