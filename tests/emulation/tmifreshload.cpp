// Loads an old-layout track of the local time texts given as arguments twice, in a process that has
// read no date before, and prints per text: its time on the first load, on the second load, and as
// QDateTime::fromString reads it afterwards.
#include "tmipage_taru2.h"
#include "tmireader.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QTemporaryDir>
#include <QTextStream>

namespace
{
QVector<quint32> loadTimes(const QString& strFile)
{
    TmiReader reader;
    reader.loadFileTMI(strFile);
    QVector<quint32> times;
    for (const TmiPage_Taru2* page : reader.pages2())
        times << page->getTime();
    return times;
}
} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList texts = app.arguments().mid(1);
    QTemporaryDir dir;
    QFile file(dir.filePath(QStringLiteral("track.xml")));
    if (!dir.isValid() || !file.open(QIODevice::WriteOnly))
        return 1;
    QByteArray track = "<TMI model=\"TARU\" modification=\"4\">\n";
    for (const QString& text : texts)
        track += "<Page>\n  <time>" + text.toLatin1() + "</time>\n</Page>\n";
    file.write(track);
    file.close();

    const QVector<quint32> first = loadTimes(file.fileName());
    const QVector<quint32> second = loadTimes(file.fileName());
    if (first.size() != texts.size() || second.size() != texts.size())
        return 2;
    QTextStream out(stdout);
    for (int i = 0; i < texts.size(); ++i)
    {
        const QDateTime qt = QDateTime::fromString(texts[i], QStringLiteral("dd.MM.yyyy H:mm:ss"));
        out << first[i] << ' ' << second[i] << ' ' << qt.toSecsSinceEpoch() << '\n';
    }
    return 0;
}
