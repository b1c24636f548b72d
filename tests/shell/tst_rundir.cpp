/*
 * Checks that the run directory the build fills, named by the EMUL_RUN_DIR macro, holds the
 * program, both translation files, the Temp folder with both event files and the Data folder, each
 * as a file or a folder as its row says.
 */
#include <QDir>
#include <QFileInfo>
#include <QtTest>

// The build lays out the directory the program runs in.
class tst_RunDir : public QObject
{
    Q_OBJECT

private slots:
    void layout_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("isDir");
        QTest::newRow("program") << "qor_taru_emulator" << false;
        QTest::newRow("Russian") << "Language/emul_ru.qm" << false;
        QTest::newRow("English") << "Language/emul_en.qm" << false;
        QTest::newRow("Temp") << "Temp" << true;
        QTest::newRow("Russian events") << "Temp/events_ru.xml" << false;
        QTest::newRow("English events") << "Temp/events_en.xml" << false;
        QTest::newRow("Data") << "Data" << true;
    }
    void layout()
    {
        QFETCH(QString, path);
        QFETCH(bool, isDir);
        // Each row's path is relative to that directory, so the failure message prints the full
        // path that was not found.
        const QFileInfo info(QDir(QStringLiteral(EMUL_RUN_DIR)).filePath(path));
        QVERIFY2(info.exists(), qPrintable(info.filePath()));
        QCOMPARE(info.isDir(), isDir);
    }
};

QTEST_GUILESS_MAIN(tst_RunDir)
#include "tst_rundir.moc"
