// Fuzz target: arbitrary bytes as a TMI track file, read whole and line by line.
#include "tmidata_ext.h"
#include "tmilineparser.h"
#include "tmipage_taru2.h"
#include "tmipage_taru3.h"
#include "tmireader.h"
#include "tmisendparam.h"
#include "tmisizes.h"

#include <QBuffer>
#include <QByteArray>
#include <QString>

#include <cstddef>
#include <cstdint>

namespace
{
// Hands each '\n'-separated line, decoded with the local 8-bit codec, to every line-level parser
// directly, whatever the line holds. Lines containing "<Page" also go to initExt first.
void parseLines(const QByteArray& bytes)
{
    // The record is sized for TARU 3, and both field parsers are given its size along with it.
    QByteArray record(kTmiSizeTaru3, '\0');
    TmiData_Ext ext{};
    for (const QByteArray& raw : bytes.split('\n'))
    {
        const QString line = QString::fromLocal8Bit(raw);
        if (line.contains(QLatin1String("<Page")))
            TmiLineParser::initExt(&ext, line);
        TmiLineParser::applyField(TmiLineParser::TableTaru3, record.data(), record.size(), line);
        TmiLineParser::applyOldField(record.data(), record.size(), line);
        // The flag follows the parity of the raw line's length, so fuzzed input reaches both of
        // its values.
        TmiLineParser::applyExtLine(&ext, line, raw.size() % 2 == 0);
        TmiLineParser::headerAttr(line, QStringLiteral("modification"));
        getAttrULongLong(line, QStringLiteral("value"));
    }
}

// Every page read must encode within the send buffer.
template <typename Page> void encodeAll(const QVector<Page*>& pages)
{
    TmiSendParam param;
    // Every one of the TARU 3 bits is set, so each page is encoded with all fields selected.
    param.StructBits = QString(kCountBitsTaru3, QLatin1Char('1'));
    unsigned char buffer[kTmiSizeMax];
    for (const Page* page : pages)
    {
        int length = 0;
        page->getTmiData(&param, buffer, &length);
        if (length < 0 || length > kTmiSizeMax)
            __builtin_trap();
    }
}

// Loads the same bytes through the reader from an in-memory device. The load's result is ignored,
// and whatever pages it kept are then encoded.
void readFile(const QByteArray& bytes)
{
    QBuffer device;
    device.setData(bytes);
    device.open(QIODevice::ReadOnly);
    TmiReader reader;
    reader.loadFileTMI(&device);
    encodeAll(reader.pages2());
    encodeAll(reader.pages3());
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), int(size));
    parseLines(bytes);
    readFile(bytes);
    return 0;
}
