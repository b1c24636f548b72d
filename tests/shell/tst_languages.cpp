/*
 * Tests how the emulator finds its languages from the .qm files in its Language folder.
 * languageCodeOfFile takes the code from a file name, and the toolbar's combo box gets one entry
 * per code the program has a name for. installLanguage creates the folder when it is missing.
 * replaceLanguageFiles empties the work dir's Language folder and refills it with copies of one
 * shipped file under chosen names, so only the names differ between cases. init clears stored
 * settings so a saved language does not carry over between tests.
 */
#include "qor_taru_emulator.h"
#include "testsupport.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QSettings>
#include <QToolBar>
#include <QtTest>

// Language discovery: codes from file names, the language box, installation.
class tst_Languages : public QObject
{
    Q_OBJECT

    static void replaceLanguageFiles(const TestWorkDir& dir, const QStringList& names)
    {
        QDir lang(dir.filePath(QStringLiteral("Language")));
        for (const QString& f : lang.entryList(QDir::Files))
            lang.remove(f);
        for (const QString& name : names)
            QFile::copy(QStringLiteral(EMUL_RUN_DIR "/Language/emul_en.qm"), lang.filePath(name));
    }

private slots:
    void init() { QSettings(QStringLiteral("QOR"), QStringLiteral("QOR_Taru")).clear(); }

    void codeOfFile_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("code");
        QTest::addRow("emul_ru.qm") << "emul_ru.qm"
                                    << "ru";
        QTest::addRow("qtbase_ru.qm") << "qtbase_ru.qm"
                                      << "ru";
        // Without an underscore, the whole base name is the code.
        QTest::addRow("ru.qm") << "ru.qm"
                               << "ru";
        QTest::addRow("emul_rus.qm") << "emul_rus.qm"
                                     << "rus";
        QTest::addRow("emul_en.qm") << "emul_en.qm"
                                    << "en";
        // The code is the part of the base name after the last underscore: my_app_ru.qm gives ru,
        // not app_ru, and emul_rus.qm gives rus, whatever its length.
        QTest::addRow("my_app_ru.qm") << "my_app_ru.qm"
                                      << "ru";
        QTest::addRow("a.qm") << "a.qm"
                              << "a";
    }
    void codeOfFile()
    {
        QFETCH(QString, file);
        QFETCH(QString, code);
        QCOMPARE(QOR_TARU_Emulator::languageCodeOfFile(file), code);
    }

    void namesAndCodes()
    {
        TestWorkDir dir(false);
        QOR_TARU_Emulator w;
        QCOMPARE(w.languageName(QStringLiteral("ru")), QStringLiteral("Russian (Русский)"));
        QCOMPARE(w.languageName(QStringLiteral("en")), QStringLiteral("English"));
        // Codes and names match case-sensitively, and an unknown one gives an empty string.
        QCOMPARE(w.languageName(QStringLiteral("RU")), QString());
        QCOMPARE(w.languageCode(QStringLiteral("English")), QStringLiteral("en"));
        QCOMPARE(w.languageCode(QStringLiteral("english")), QString());
    }

    void onlyKnownLanguagesGetAnEntry()
    {
        TestWorkDir dir;
        replaceLanguageFiles(dir, {QStringLiteral("emul_de.qm")});
        QOR_TARU_Emulator w;
        // emul_de.qm yields de, which has no language name, so the box stays empty.
        QCOMPARE(w.findChild<QToolBar*>("mainToolBar")->findChild<QComboBox*>()->count(), 0);
    }

    void oneEntryPerCode()
    {
        TestWorkDir dir;
        // emul_en.qm and qtbase_en.qm both yield en and count once, and rus has no name, so only
        // one entry remains.
        replaceLanguageFiles(dir, {QStringLiteral("emul_en.qm"), QStringLiteral("qtbase_en.qm"),
                                   QStringLiteral("emul_rus.qm")});
        QOR_TARU_Emulator w;
        auto* box = w.findChild<QToolBar*>("mainToolBar")->findChild<QComboBox*>();
        QCOMPARE(box->count(), 1);
        QCOMPARE(box->itemText(0), QStringLiteral("English"));
    }

    void missingLanguageFolderIsCreatedOnInstall()
    {
        // With false, the work dir lacks a Language folder, which installLanguage then has to
        // create.
        TestWorkDir dir(false);
        QOR_TARU_Emulator w;
        w.installLanguage(QStringLiteral("en"));
        QVERIFY(QDir(dir.filePath(QStringLiteral("Language"))).exists());
    }
};

QTEST_MAIN(tst_Languages)
#include "tst_languages.moc"
