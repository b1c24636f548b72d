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

// Path of a committed fixture below tests/.
QString testSourcePath(const QString& relative);

// Copies a folder's files (not recursive) into another folder.
bool copyFolderFiles(const QString& from, const QString& to);
