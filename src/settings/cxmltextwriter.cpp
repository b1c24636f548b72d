/*
 * Writes a settings tree as XML text through a QTextStream on the given device and codec, starting
 * with the declaration. Each start tag adds a tab to the indent and each end tag removes one. The
 * indent is written only at the start of a line, and lines end only while automatic line breaks
 * are on. They are off by default, so the output then runs on one line without indentation.
 */
#include "cxmltextwriter.h"

#include "cxmldefaulthandler.h"

#include <QTextCodec>

CXmlTextWriter::CXmlTextWriter(QIODevice* pDevice, QTextCodec* pCodec) : m_stream(pDevice)
{
    m_stream.setCodec(pCodec);
    m_stream << "<?xml version=\"1.0\" encoding=\""
             << "windows-1251\"?>\n";
}

CXmlTextWriter::~CXmlTextWriter()
{
    // A final newline is added only when text follows the last line break.
    if (m_bAutoLineBreak && !m_bLineStart)
        m_stream << '\n';
    m_stream.flush();
}

void CXmlTextWriter::beginLine()
{
    if (m_bLineStart)
    {
        m_stream << m_strIndent;
        m_bLineStart = false;
    }
}

void CXmlTextWriter::endLine()
{
    if (!m_bAutoLineBreak)
        return;
    m_stream << '\n';
    m_stream.flush();
    m_bLineStart = true;
}

void CXmlTextWriter::writeStartElement(const QString& strName, const CXmlAttributeList& attributes)
{
    beginLine();
    m_stream << startTagText(escapeName(strName), attributes);
    m_strIndent += QLatin1Char('\t');
    endLine();
}

void CXmlTextWriter::writeEndElement(const QString& strName)
{
    // The indent shrinks before the tag is written so the tag lines up with its start tag; an
    // unmatched end tag leaves the indent empty.
    if (!m_strIndent.isEmpty())
        m_strIndent.remove(0, 1);
    beginLine();
    m_stream << "</" << escapeName(strName) << '>';
    endLine();
}

void CXmlTextWriter::writeEmptyElement(const QString& strName, const CXmlAttributeList& attributes)
{
    beginLine();
    QString strTag = startTagText(escapeName(strName), attributes);
    // The slash goes before the closing bracket, so <a x="1"> becomes <a x="1"/>.
    strTag.insert(strTag.size() - 1, QLatin1Char('/'));
    m_stream << strTag;
    endLine();
}

void CXmlTextWriter::writeTextElement(const QString& strName, const QString& strText,
                                      const CXmlAttributeList& attributes)
{
    beginLine();
    const QString strTag = escapeName(strName);
    QString strLine = startTagText(strTag, attributes);
    if (strText.isEmpty())
        strLine.insert(strLine.size() - 1, QLatin1String(" /"));
    else
        strLine += escapeValue(strText) + QLatin1String("</") + strTag + QLatin1Char('>');
    m_stream << strLine;
    endLine();
}

QString CXmlTextWriter::startTagText(const QString& strName, const CXmlAttributeList& attributes)
{
    QString strTag = QLatin1Char('<') + strName;
    for (const auto& attribute : attributes)
        strTag += QStringLiteral(" %1=\"%2\"").arg(attribute.first, escapeValue(attribute.second));
    strTag += QLatin1Char('>');
    return strTag;
}

QString CXmlTextWriter::escapeName(QString strName)
{
    for (const CXmlDefaultHandler::NameCode& row : CXmlDefaultHandler::nameCodes())
        strName.replace(QChar(row.character), CXmlDefaultHandler::nameCode(row.number));
    return strName;
}

QString CXmlTextWriter::escapeValue(QString strValue)
{
    // The ampersand is replaced first so that the entities added after it are not escaped again: <
    // becomes &lt;, not &amp;lt;.
    strValue.replace(QLatin1Char('&'), QLatin1String("&amp;"));
    strValue.replace(QLatin1Char('>'), QLatin1String("&gt;"));
    strValue.replace(QLatin1Char('<'), QLatin1String("&lt;"));
    strValue.replace(QLatin1Char('"'), QLatin1String("&quot;"));
    strValue.replace(QLatin1Char('\''), QLatin1String("&apos;"));
    return strValue;
}
