#include "tmireader.h"

#include "tmidata_ext.h"
#include "tmidata_taru2.h"
#include "tmidata_taru3.h"
#include "tmilineparser.h"
#include "tmipage_taru2.h"
#include "tmipage_taru3.h"

#include <QFile>

#include <cstring>
#include <utility>

namespace
{
// Old-layout pages carry every TARU 1 field and none of the TARU 2 extension.
constexpr quint8 kOldPageVersion = 10;

const QString kOldFormat = QString(69, QLatin1Char('1')) + QString(53, QLatin1Char('0'));

bool isPageStart(const QString& strLine)
{
    return strLine.contains(QLatin1String("<Page"));
}

bool isPageEnd(const QString& strLine)
{
    return strLine.contains(QLatin1String("</Page>"));
}

// The TARU 3 page ends at "</Page>", at the next "<Page" (which is then used up) or at the
// end of the file; the last line is applied.
template <typename Apply> void pageLoop3(QIODevice* pDevice, Apply apply)
{
    while (!pDevice->atEnd())
    {
        const QString line = TmiReader::readLine(pDevice);
        if (isPageEnd(line) || isPageStart(line))
            return;
        apply(line);
    }
}

// The TARU 2 page ends at "</Page>" only, or with the file, whose last line is not applied.
template <typename Apply> void pageLoop2(QIODevice* pDevice, Apply apply)
{
    for (;;)
    {
        const QString line = TmiReader::readLine(pDevice);
        if (isPageEnd(line) || pDevice->atEnd())
            return;
        apply(line);
    }
}

void ignoreLine(const QString&)
{
}

template <typename Apply> void pageLoop(bool bTaru3, QIODevice* pDevice, Apply apply)
{
    if (bTaru3)
        pageLoop3(pDevice, apply);
    else
        pageLoop2(pDevice, apply);
}

// One page of the TARU 2 or TARU 3 layout after its "<Page" line: a normal record preset by
// initRecord, an extended record, or a page of another type, which is skipped.
template <typename Page, typename Record, typename InitRecord, typename ParseRecord, typename ParseExt>
void readPage(QIODevice* pDevice, const QString& strPageLine, bool bTaru3, InitRecord initRecord,
              ParseRecord parseRecord, ParseExt parseExt, QVector<Page*>& vecPages)
{
    const int type = getAttrInt(strPageLine, QStringLiteral("type"));
    if (type == kTmiPageTypeNormal)
    {
        Record record;
        initRecord(&record);
        pageLoop(bTaru3, pDevice, [&](const QString& field) { parseRecord(&record, field); });
        vecPages.append(new Page(kTmiPageTypeNormal, quint8(getAttrInt(strPageLine, QStringLiteral("ver"))),
                                 getAttrString(strPageLine, QStringLiteral("format")), &record));
    }
    else if (type == kTmiPageTypeExt)
    {
        TmiData_Ext ext;
        TmiLineParser::initExt(&ext, strPageLine);
        pageLoop(bTaru3, pDevice, [&](const QString& field) { parseExt(&ext, field); });
        vecPages.append(new Page(&ext));
    }
    else
        pageLoop(bTaru3, pDevice, ignoreLine);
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

QString TmiReader::readLine(QIODevice* pDevice)
{
    // QIODevice::readLine(n) returns at most n - 1 bytes.
    const QByteArray line = pDevice->readLine(kMaxLineBytes + 1);
    if (line.size() >= kMaxLineBytes && !line.endsWith('\n'))
    {
        // A line this long holds nothing the format needs; the rest of it is skipped.
        while (!pDevice->atEnd() && !pDevice->readLine(kMaxLineBytes + 1).endsWith('\n'))
        {
        }
    }
    return QString::fromLocal8Bit(line);
}

void TmiReader::readHeaderLine(const QString& strLine)
{
    m_bHeader = true;
    m_nModification = TmiLineParser::headerAttr(strLine, QStringLiteral("modification")).toInt();
    m_strModel = TmiLineParser::headerAttr(strLine, QStringLiteral("model"));
}

bool TmiReader::loadFileTMI(const QString& strFileName)
{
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
        const QString line = readLine(pDevice);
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
        const QString line = readLine(pDevice);
        if (isPageStart(line))
        {
            ++m_nPageLines;
            readPage<TmiPage_Taru3, TmiData_Taru3>(pDevice, line, true, zeroTaru3, parseLine3, parseLineExt3,
                                                   m_vecPage3);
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
        const QString line = readLine(pDevice);
        if (!isPageStart(line))
            continue;
        ++m_nPageLines;
        readPage<TmiPage_Taru2, TmiData_Taru2>(pDevice, line, false, initTmiData_Taru2, parseLine2,
                                               parseLineExt, m_vecPage2);
    }
}

void TmiReader::loadFileTMI1(QIODevice* pDevice)
{
    m_nLayout = LayoutOld;
    TmiData_Taru2 record;
    auto* bytes = reinterpret_cast<char*>(&record);
    while (!pDevice->atEnd())
    {
        if (!isPageStart(readLine(pDevice)))
            continue;
        ++m_nPageLines;
        initTmiData_Taru2(&record);
        while (!pDevice->atEnd())
        {
            const QString line = readLine(pDevice);
            if (!TmiLineParser::applyOldField(bytes, sizeof record, line) && isPageEnd(line))
                break;
        }
        m_vecPage2.append(new TmiPage_Taru2(kTmiPageTypeNormal, kOldPageVersion, kOldFormat, &record));
    }
}
