/*
 * Checks the emulator window's event-name table as it is read from Temp/events_<code>.xml. The
 * shipped files must name a fixed set of codes, each with a name of its own. The other tests write
 * their own files through writeEvents into a TestWorkDir before building a QOR_TARU_Emulator,
 * because the window reads the table for the current language and rereads it when the toolbar's
 * language box changes. init clears the stored settings, so each test starts in the language the
 * tests treat as default, ru. The tests cover first-match lookups, bad or missing attributes, a
 * missing or broken file, and the tmiEventCodeText hook that answers with names only while a
 * window exists.
 */
#include "qor_taru_emulator.h"
#include "testsupport.h"
#include "tmieventname.h"

#include <QComboBox>
#include <QDomDocument>
#include <QFile>
#include <QSettings>
#include <QToolBar>
#include <QtTest>

namespace
{
// Writes a whole events file for one language into the relative Temp folder, so it lands in the
// current directory, here the TestWorkDir; body is raw XML placed between the Events tags with no
// escaping.
void writeEvents(const QString& lang, const QByteArray& body)
{
    QFile f(QStringLiteral("Temp/events_%1.xml").arg(lang));
    // Truncate makes the test's body replace any file already there; a failed QVERIFY here returns
    // from writeEvents only, not from the calling test.
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Events>" + body + "</Events>\n");
}
} // namespace

// Event names read from Temp/events_<code>.xml of the current language, and the shipped files.
class tst_EventFiles : public QObject
{
    Q_OBJECT

private slots:
    // Clearing the stored settings means a language picked in an earlier test's box cannot carry
    // over into this window.
    void init() { QSettings(QStringLiteral("QOR"), QStringLiteral("QOR_Taru")).clear(); }

    // Every code the program selects by name has one name of its own in each language.
    void shippedFilesNameEveryCode_data()
    {
        QTest::addColumn<QString>("lang");
        QTest::addRow("ru") << "ru";
        QTest::addRow("en") << "en";
    }
    void shippedFilesNameEveryCode()
    {
        QFETCH(QString, lang);
        // EMUL_RUN_DIR points at the shipped run folder rather than the work dir, so this reads
        // the real files.
        QFile f(QStringLiteral(EMUL_RUN_DIR "/Temp/events_%1.xml").arg(lang));
        QVERIFY(f.open(QIODevice::ReadOnly));
        QDomDocument doc;
        QVERIFY(doc.setContent(&f));
        QCOMPARE(doc.documentElement().tagName(), QStringLiteral("Events"));
        QMap<int, QString> names;
        QSet<QString> seen;
        for (QDomElement e = doc.documentElement().firstChildElement(QStringLiteral("event")); !e.isNull();
             e = e.nextSiblingElement(QStringLiteral("event")))
        {
            bool ok = false;
            // Keys are hex without a prefix: "A212" gives 0xA212, which is 41490; a key that does
            // not parse fails the test.
            const int code = e.attribute(QStringLiteral("key")).toInt(&ok, 16);
            QVERIFY(ok);
            const QString name = e.attribute(QStringLiteral("string"));
            // Names must be non-empty and unique within one file, because getEventCode maps a name
            // back to a single code.
            QVERIFY2(!name.isEmpty() && !seen.contains(name), qPrintable(name));
            seen.insert(name);
            // A repeated code keeps the later name here, which is harmless since only presence is
            // checked below.
            names.insert(code, name);
        }
        QList<int> codes;
        for (int n = 1; n <= 8; ++n)
            codes << 0xB000 + n << 0xB010 + n;
        for (int n = 1; n <= 4; ++n)
            codes << 0xA100 + 0x10 * n << 0xA102 + 0x10 * n;
        codes << 0xA212 << 0xA20C << 0xA20B;
        for (int code : codes)
            QVERIFY2(names.contains(code), qPrintable(QString::number(code, 16)));
    }

    void namesFollowTheLanguage()
    {
        TestWorkDir dir;
        // Both languages use the same code with different names, so the name that comes back shows
        // which file is loaded.
        writeEvents(QStringLiteral("ru"), "<event key=\"A212\" string=\"Пробег\"/>");
        writeEvents(QStringLiteral("en"), "<event key=\"A212\" string=\"Mileage\"/>");
        QOR_TARU_Emulator w;
        QCOMPARE(w.getEventName(0xA212), QStringLiteral("Пробег"));
        // While a window exists, tmiEventCodeText gives the decimal code in parentheses and then
        // the name: 0xA212 is 41490.
        QCOMPARE(tmiEventCodeText(0xA212), QStringLiteral("(41490) Пробег"));
        // Choosing English in the toolbar's language box reloads the table from events_en.xml.
        w.findChild<QToolBar*>("mainToolBar")
            ->findChild<QComboBox*>()
            ->setCurrentText(QStringLiteral("English"));
        QCOMPARE(w.getEventName(0xA212), QStringLiteral("Mileage"));
        QCOMPARE(w.getEventCode(QStringLiteral("Mileage")), 0xA212);
        // After the switch the Russian name is no longer in the table, so the lookup falls back to
        // 0.
        QCOMPARE(w.getEventCode(QStringLiteral("Пробег")), 0);
    }

    void lookups()
    {
        TestWorkDir dir;
        // Two entries share one code, one key is not hex, one has no key and one has no string,
        // all in this order.
        writeEvents(QStringLiteral("ru"), "<event key=\"A212\" string=\"First\"/>"
                                          "<event key=\"A212\" string=\"Second\"/>"
                                          "<event key=\"zz\" string=\"Bad key\"/>"
                                          "<event string=\"No key\"/>"
                                          "<event key=\"B001\"/>");
        QOR_TARU_Emulator w;
        QCOMPARE(w.getEventName(0xA212), QStringLiteral("First"));
        // Name lookup searches every entry, so the second name of a shared code still finds it.
        QCOMPARE(w.getEventCode(QStringLiteral("Second")), 0xA212);
        // A key that does not parse is stored as 0, which is also the not-found result, so this
        // gives the same 0 as the case-mismatch line below.
        QCOMPARE(w.getEventCode(QStringLiteral("Bad key")), 0);
        // Names are compared case-sensitively.
        QCOMPARE(w.getEventCode(QStringLiteral("second")), 0);
        // Both "Bad key" and "No key" end up with code 0, and the first of them wins.
        QCOMPARE(w.getEventName(0), QStringLiteral("Bad key"));
        // An entry without a string attribute gives an empty name rather than the decimal
        // fallback.
        QCOMPARE(w.getEventName(0xB001), QString());
        // A code with no entry reads as its decimal value: 0xA20C is 41484.
        QCOMPARE(w.getEventName(0xA20C), QStringLiteral("41484"));
        QCOMPARE(w.getEventName(-3), QStringLiteral("-3"));
        QStringList list;
        w.getEventList(list);
        // Every name in file order, including the duplicated code's second name and the empty one.
        QCOMPARE(list, (QStringList{"First", "Second", "Bad key", "No key", ""}));
    }

    void missingFileGivesAnEmptyTable()
    {
        TestWorkDir dir;
        // Without a file for the default language, the table starts empty.
        QFile::remove(QStringLiteral("Temp/events_ru.xml"));
        QOR_TARU_Emulator w;
        QCOMPARE(w.getEventName(0xA212), QStringLiteral("41490"));
        QCOMPARE(w.getEventCode(QStringLiteral("anything")), 0);
        QStringList list{QStringLiteral("kept")};
        w.getEventList(list);
        // An empty table leaves the caller's list as it was, so the list is not cleared first.
        QCOMPARE(list, QStringList{QStringLiteral("kept")});
    }

    void brokenFileGivesAnEmptyTable()
    {
        TestWorkDir dir;
        QFile f(QStringLiteral("Temp/events_ru.xml"));
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        // The file stops partway through a tag, so parsing fails, and the event seen before the
        // break must not reach the table.
        f.write("<Events><event key=\"A212\" string=\"x\"></Ev");
        // Closing flushes the bytes to disk before the window reads the file.
        f.close();
        QOR_TARU_Emulator w;
        QCOMPARE(w.getEventName(0xA212), QStringLiteral("41490"));
    }

    void reloadingDoesNotGrow()
    {
        TestWorkDir dir;
        QOR_TARU_Emulator w;
        auto* box = w.findChild<QToolBar*>("mainToolBar")->findChild<QComboBox*>();
        // The size after the first load is the reference for every reload.
        const int size = w.getEventList().size();
        QVERIFY(size > 0);
        for (int i = 0; i < 20; ++i)
            box->setCurrentIndex(i % 2);
        QCOMPARE(w.getEventList().size(), size);
    }

    void hookGoesWithTheWindow()
    {
        TestWorkDir dir;
        writeEvents(QStringLiteral("ru"), "<event key=\"A212\" string=\"Пробег\"/>");
        {
            QOR_TARU_Emulator w;
            // Inside the block, the window supplies the names that tmiEventCodeText uses.
            QCOMPARE(tmiEventCodeText(0xA212), QStringLiteral("(41490) Пробег"));
        }
        // Once the window is destroyed, only the decimal code is left.
        QCOMPARE(tmiEventCodeText(0xA212), QStringLiteral("41490"));
    }
};

QTEST_MAIN(tst_EventFiles)
#include "tst_eventfiles.moc"
