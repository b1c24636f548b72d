#include "testsupport.h"

#include <QDir>
#include <QSettings>
#include <QtTest>

// Tests, benchmarks and harnesses keep the program's settings (the window layout among them) in a scratch
// store of the process's own: clearing it, as they do, never touches the user's.
class tst_SettingsStore : public QObject
{
    Q_OBJECT

private slots:
    void storeIsTheProcesssOwn();
};

void tst_SettingsStore::storeIsTheProcesssOwn()
{
    const QString home = scratchSettingsHome();
    QVERIFY2(home.startsWith(QDir::tempPath() + QLatin1Char('/')), qPrintable(home));
    const QString file = QSettings(QStringLiteral("QOR"), QStringLiteral("QOR_Taru")).fileName();
    QVERIFY2(file.startsWith(home + QLatin1Char('/')), qPrintable(file));
}

QTEST_MAIN(tst_SettingsStore)
#include "tst_settingsstore.moc"
