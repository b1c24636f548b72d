#pragma once

#include <QString>
#include <QTemporaryDir>

// A fresh working directory for one test: the run directory's Language/ and
// Temp/ copied in, an empty Data/, and the process switched into it.
class TestWorkDir
{
public:
    explicit TestWorkDir(bool withRunFiles = true);
    ~TestWorkDir();

    bool isValid() const { return m_dir.isValid(); }
    QString path() const { return m_dir.path(); }
    QString filePath(const QString& name) const { return m_dir.filePath(name); }

private:
    QTemporaryDir m_dir;
    QString m_previous;
};

// Where this process keeps the program's settings (the window layout among them): a folder of its own,
// made as the application object is made and removed at exit. Every test, benchmark and fuzz harness
// built with this library gets it, whoever runs it and from wherever, so none reads or clears the user's
// own store. Empty before the application object exists.
QString scratchSettingsHome();

// Path of a committed fixture below tests/.
QString testSourcePath(const QString& relative);

// Copies a folder's files (not recursive) into another folder.
bool copyFolderFiles(const QString& from, const QString& to);
