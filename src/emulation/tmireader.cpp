#include "tmireader.h"

#include "tmidata_ext.h"
#include "tmidata_taru2.h"
#include "tmidata_taru3.h"
#include "tmilineparser.h"
#include "tmilocaltime.h"
#include "tmipage_taru2.h"
#include "tmipage_taru3.h"

#include <QFile>
#include <QFileInfo>

#include <cstring>
#include <initializer_list>
#include <utility>

namespace
{
// Old-layout pages carry every TARU 1 field and none of the TARU 2 extension.
constexpr quint8 kOldPageVersion = 10;

const QString kOldFormat = QString(69, QLatin1Char('1')) + QString(53, QLatin1Char('0'));

// Whether the line holds one of the texts, each beginning with '<'. The line is walked once and
// only at its '<' are the texts compared, which is cheaper than a general search for each text on
// lines this short.
bool holdsTag(const QString& strLine, std::initializer_list<QStringView> texts)
{
    const QStringView line(strLine);
    for (qsizetype at = 0; at < line.size(); ++at)
    {
        if (line[at] != u'<')
            continue;
        for (const QStringView text : texts)
        {
            qsizetype k = 1;
            while (k < text.size() && at + k < line.size() && line[at + k] == text[k])
                ++k;
            if (k == text.size())
                return true;
        }
    }
    return false;
}

bool isPageStart(const QString& strLine)
{
    return holdsTag(strLine, {u"<Page"});
}

bool isPageEnd(const QString& strLine)
{
    return holdsTag(strLine, {u"</Page>"});
}

// The TARU 3 page ends at "</Page>", at the next "<Page" (which is then used up) or at the
// end of the file; the last line is applied.
template <typename Apply> void pageLoop3(TmiReader& reader, QIODevice* pDevice, Apply apply)
{
    while (!pDevice->atEnd())
    {
        const QString& line = reader.readLine(pDevice);
        if (holdsTag(line, {u"</Page>", u"<Page"}))
            return;
        apply(line);
    }
}

// The TARU 2 page ends at "</Page>" only, or with the file, whose last line is not applied.
template <typename Apply> void pageLoop2(TmiReader& reader, QIODevice* pDevice, Apply apply)
{
    for (;;)
    {
        const QString& line = reader.readLine(pDevice);
        if (isPageEnd(line) || pDevice->atEnd())
            return;
        apply(line);
    }
}

void ignoreLine(const QString&)
{
}

template <typename Apply> void pageLoop(TmiReader& reader, bool bTaru3, QIODevice* pDevice, Apply apply)
{
    if (bTaru3)
        pageLoop3(reader, pDevice, apply);
    else
        pageLoop2(reader, pDevice, apply);
}

// One page of the TARU 2 or TARU 3 layout after its "<Page" line: a normal record preset by
// initRecord, an extended record, or a page of another type, which is skipped.
template <typename Page, typename Record, typename InitRecord, typename ParseRecord, typename ParseExt>
void readPage(TmiReader& reader, QIODevice* pDevice, const QString& strPageLine, bool bTaru3,
              InitRecord initRecord, ParseRecord parseRecord, ParseExt parseExt, QVector<Page*>& vecPages)
{
    // The page line is the reader's line buffer, which the page's own lines overwrite.
    const int type = getAttrInt(strPageLine, QStringLiteral("type"));
    if (type == kTmiPageTypeNormal)
    {
        const auto version = quint8(getAttrInt(strPageLine, QStringLiteral("ver")));
        const unsigned char* format = reader.packedFormat(strPageLine);
        Record record;
        initRecord(&record);
        pageLoop(reader, bTaru3, pDevice, [&](const QString& field) { parseRecord(&record, field); });
        vecPages.append(new Page(kTmiPageTypeNormal, version, format, &record));
    }
    else if (type == kTmiPageTypeExt)
    {
        TmiData_Ext ext;
        TmiLineParser::initExt(&ext, strPageLine);
        pageLoop(reader, bTaru3, pDevice, [&](const QString& field) { parseExt(&ext, field); });
        vecPages.append(new Page(&ext));
    }
    else
        pageLoop(reader, bTaru3, pDevice, ignoreLine);
}

void zeroTaru3(TmiData_Taru3* pRecord)
{
    std::memset(pRecord, 0, sizeof *pRecord);
}
} // namespace

TmiReader::~TmiReader()
{
    clear();
}

void TmiReader::clear()
{
    qDeleteAll(m_vecPage2);
    m_vecPage2.clear();
    qDeleteAll(m_vecPage3);
    m_vecPage3.clear();
    m_nLayout = LayoutNone;
    m_bHeader = false;
    m_strModel.clear();
    m_nModification = 0;
    m_bCount = false;
    m_nCount = 0;
    m_bTimeZone = false;
    m_nTimeZone = 0;
    m_nPageLines = 0;
}

QVector<TmiPage_Taru2*> TmiReader::takePages2()
{
    return std::exchange(m_vecPage2, {});
}

QVector<TmiPage_Taru3*> TmiReader::takePages3()
{
    return std::exchange(m_vecPage3, {});
}

void TmiReader::parseLine2(TmiData_Taru2* pData, const QString& strLine)
{
    TmiLineParser::applyField(TmiLineParser::TableTaru2, reinterpret_cast<char*>(pData), sizeof(*pData),
                              strLine);
}

void TmiReader::parseLine3(TmiData_Taru3* pData, const QString& strLine)
{
    TmiLineParser::applyField(TmiLineParser::TableTaru3, reinterpret_cast<char*>(pData), sizeof(*pData),
                              strLine);
}

void TmiReader::parseLineExt(TmiData_Ext* pData, const QString& strLine)
{
    TmiLineParser::applyExtLine(pData, strLine, false);
}

void TmiReader::parseLineExt3(TmiData_Ext* pData, const QString& strLine)
{
    TmiLineParser::applyExtLine(pData, strLine, true);
}

const QString& TmiReader::readLine(QIODevice* pDevice)
{
    // Room for the longest line and the zero QIODevice::readLine writes behind it.
    if (m_lineBuffer.size() != kMaxLineBytes + 1)
        m_lineBuffer.resize(kMaxLineBytes + 1);
    char* buffer = m_lineBuffer.data();
    const auto read = [&] { return int(qMax<qint64>(pDevice->readLine(buffer, kMaxLineBytes + 1), 0)); };
    const auto ended = [&](int nLength) { return nLength < kMaxLineBytes || buffer[nLength - 1] == '\n'; };

    const int length = read();
    decodeLine(length);
    // A line this long holds nothing the format needs; the rest of it is skipped.
    for (bool done = ended(length); !done && !pDevice->atEnd();)
        done = ended(read());
    return m_line;
}

void TmiReader::decodeLine(int nLength)
{
    // Every locale codec reads ASCII bytes as themselves, so such a line is widened in place; the
    // text keeps its capacity from line to line while nobody else holds it.
    if (m_line.isDetached() && m_line.capacity() >= nLength)
    {
        m_line.resize(nLength);
        const auto* bytes = reinterpret_cast<const uchar*>(m_lineBuffer.constData());
        ushort* text = reinterpret_cast<ushort*>(m_line.data());
        // Eight bytes a step, copied out first so the compiler need not fear that the text it
        // writes overlaps the bytes it reads: the step then widens in one go.
        quint64 high = 0;
        int i = 0;
        for (; i + 8 <= nLength; i += 8)
        {
            uchar block[8];
            std::memcpy(block, bytes + i, sizeof block);
            quint64 word = 0;
            std::memcpy(&word, block, sizeof word);
            high |= word;
            ushort wide[8];
            for (int k = 0; k < 8; ++k)
                wide[k] = block[k];
            std::memcpy(text + i, wide, sizeof wide);
        }
        for (; i < nLength; ++i)
        {
            high |= bytes[i];
            text[i] = bytes[i];
        }
        if ((high & 0x8080808080808080ULL) == 0)
            return;
    }
    m_line = QString::fromLocal8Bit(m_lineBuffer.constData(), nLength);
    // Room for the common line, so the next ones need no allocation.
    m_line.reserve(kReservedLineChars);
}

const unsigned char* TmiReader::packedFormat(const QString& strPageLine)
{
    const QStringView format = getAttrView(strPageLine, QStringLiteral("format"));
    if (format != m_strFormat)
    {
        m_strFormat = format.toString();
        std::memset(m_formatBytes, 0, sizeof m_formatBytes);
        TmiPage_Taru2::stringToBytes(m_strFormat, m_formatBytes);
    }
    return m_formatBytes;
}

void TmiReader::readHeaderLine(const QString& strLine)
{
    m_bHeader = true;
    m_nModification = TmiLineParser::headerAttr(strLine, QStringLiteral("modification")).toInt();
    m_strModel = TmiLineParser::headerAttr(strLine, QStringLiteral("model"));
}

bool TmiReader::loadFileTMI(const QString& strFileName)
{
    // Only a regular file can be a track: opening a named pipe would wait for a writer, and a
    // directory or a device has no track to read.
    if (!QFileInfo(strFileName).isFile())
        return false;
    QFile file(strFileName);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    loadFileTMI(&file);
    return true;
}

void TmiReader::loadFileTMI(QIODevice* pDevice)
{
    clear();
    // The header runs up to the "countPage" line; a TARU 3 header hands the whole file over.
    while (!m_bCount && !pDevice->atEnd())
    {
        const QString& line = readLine(pDevice);
        if (line.contains(QLatin1String("<TMI")))
        {
            readHeaderLine(line);
            if (m_nModification >= 7)
            {
                pDevice->seek(0);
                loadFileTMI3(pDevice);
                return;
            }
        }
        if (line.contains(QLatin1String("<countPage")))
        {
            m_nCount = TmiLineParser::elementText(line).toInt();
            m_bCount = true;
        }
    }
    // Without a "countPage" line the pages are searched from the start of the file.
    if (!m_bCount)
        pDevice->seek(0);
    if (m_nModification >= 5)
        loadFileTMI2(pDevice, m_nCount);
    else
        loadFileTMI1(pDevice);
}

void TmiReader::loadFileTMI3(QIODevice* pDevice)
{
    m_nLayout = LayoutTaru3;
    while (!pDevice->atEnd())
    {
        const QString& line = readLine(pDevice);
        if (isPageStart(line))
        {
            ++m_nPageLines;
            readPage<TmiPage_Taru3, TmiData_Taru3>(*this, pDevice, line, true, zeroTaru3, parseLine3,
                                                   parseLineExt3, m_vecPage3);
        }
        else if (line.contains(QLatin1String("<TMI")))
            readHeaderLine(line);
        else if (line.contains(QLatin1String("<TIMEZONE")))
        {
            m_nTimeZone = getAttrInt(line, QStringLiteral("offset"));
            m_bTimeZone = true;
        }
        else if (line.contains(QLatin1String("<INTERVAL")))
        {
            m_nCount = getAttrInt(line, QStringLiteral("count"));
            m_bCount = true;
        }
    }
}

void TmiReader::loadFileTMI2(QIODevice* pDevice, int nCount)
{
    m_nLayout = LayoutTaru2;
    // "countPage" counts pages; lines between them use up nothing.
    while (m_nPageLines < nCount && !pDevice->atEnd())
    {
        const QString& line = readLine(pDevice);
        if (!isPageStart(line))
            continue;
        ++m_nPageLines;
        readPage<TmiPage_Taru2, TmiData_Taru2>(*this, pDevice, line, false, initTmiData_Taru2, parseLine2,
                                               parseLineExt, m_vecPage2);
    }
}

void TmiReader::loadFileTMI1(QIODevice* pDevice)
{
    m_nLayout = LayoutOld;
    TmiData_Taru2 record;
    auto* bytes = reinterpret_cast<char*>(&record);
    TmiLocalTime times;
    while (!pDevice->atEnd())
    {
        if (!isPageStart(readLine(pDevice)))
            continue;
        ++m_nPageLines;
        initTmiData_Taru2(&record);
        while (!pDevice->atEnd())
        {
            const QString& line = readLine(pDevice);
            if (!TmiLineParser::applyOldField(bytes, sizeof record, line, &times) && isPageEnd(line))
                break;
        }
        m_vecPage2.append(new TmiPage_Taru2(kTmiPageTypeNormal, kOldPageVersion, kOldFormat, &record));
    }
}
