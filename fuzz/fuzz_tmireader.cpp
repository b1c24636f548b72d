// Fuzz target: arbitrary bytes as the lines of a TMI track file.
#include "tmidata_ext.h"
#include "tmilineparser.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <cstddef>
#include <cstdint>

namespace
{
constexpr int kTaru3Size = 734;

void parseLines(const QByteArray& bytes)
{
    QByteArray record(kTaru3Size, '\0');
    TmiData_Ext ext{};
    for (const QByteArray& raw : bytes.split('\n'))
    {
        const QString line = QString::fromLocal8Bit(raw);
        if (line.contains(QLatin1String("<Page")))
            TmiLineParser::initExt(&ext, line);
        TmiLineParser::applyField(TmiLineParser::TableTaru3, record.data(), record.size(), line);
        TmiLineParser::applyOldField(record.data(), record.size(), line);
        TmiLineParser::applyExtLine(&ext, line, raw.size() % 2 == 0);
        TmiLineParser::headerAttr(line, QStringLiteral("modification"));
        getAttrULongLong(line, QStringLiteral("value"));
    }
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    parseLines(QByteArray(reinterpret_cast<const char*>(data), int(size)));
    return 0;
}
