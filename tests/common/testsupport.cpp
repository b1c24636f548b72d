/*
 * Gives each test process its own settings folder and a fresh working directory. At application
 * start, useScratchSettingsStore makes a temporary folder and points XDG_CONFIG_HOME at it, and
 * scratchSettingsHome reports that path. TestWorkDir makes a temporary directory holding Data/
 * and, optionally, copies of the run directory's Language/ and Temp/ files, switches the process
 * into it, and switches back when destroyed.
 */
#include "testsupport.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

namespace
{

QString g_scratchSettingsHome;

// Settings are looked up below XDG_CONFIG_HOME, read once at the first use of a settings store: the
// application object is made before any.
void useScratchSettingsStore()
{
    // Static, so the folder lives until the process exits.
    static QTemporaryDir store;
    if (!store.isValid())
        qFatal("no scratch folder for the settings store: %s", qPrintable(store.errorString()));
    g_scratchSettingsHome = store.path();
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(g_scratchSettingsHome));
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(useScratchSettingsStore)

QString scratchSettingsHome()
{
    return g_scratchSettingsHome;
}

// When the temporary directory is invalid, the current directory is left unchanged.
TestWorkDir::TestWorkDir(bool withRunFiles) : m_previous(QDir::currentPath())
{
    if (!m_dir.isValid())
        return;
    QDir root(m_dir.path());
    root.mkpath(QStringLiteral("Data"));
    if (withRunFiles)
    {
        root.mkpath(QStringLiteral("Language"));
        root.mkpath(QStringLiteral("Temp"));
        copyFolderFiles(QStringLiteral(EMUL_RUN_DIR "/Language"), root.filePath(QStringLiteral("Language")));
        copyFolderFiles(QStringLiteral(EMUL_RUN_DIR "/Temp"), root.filePath(QStringLiteral("Temp")));
    }
    QDir::setCurrent(m_dir.path());
}

TestWorkDir::~TestWorkDir()
{
    QDir::setCurrent(m_previous);
}

QString testSourcePath(const QString& relative)
{
    return QStringLiteral(EMUL_TEST_SOURCE_DIR "/") + relative;
}

bool copyFolderFiles(const QString& from, const QString& to)
{
    bool ok = true;
    const QDir src(from);
    for (const QString& name : src.entryList(QDir::Files))
    {
        // QFile::copy does not overwrite an existing file, so the target is removed first. A
        // failed copy leaves ok false, but the remaining files are still copied.
        QFile::remove(QDir(to).filePath(name));
        ok = QFile::copy(src.filePath(name), QDir(to).filePath(name)) && ok;
    }
    return ok;
}
