/*
 * Turns the parser's SAX events into a CSerializeNode tree: m_pCurrent is the open element, m_seen
 * holds one flag per open element, and m_strRun gathers text until the next tag. startDocument
 * discards any earlier tree, and takeRoot hands the tree over only after the document element has
 * closed. Element names are decoded from the _number_ codes of the name table; attribute names and
 * values are stored as given.
 */
#include "cxmldefaulthandler.h"

#include "cserializenode.h"

QT_WARNING_PUSH
QT_WARNING_DISABLE_DEPRECATED

CXmlDefaultHandler::~CXmlDefaultHandler()
{
    discardTree();
}

void CXmlDefaultHandler::discardTree()
{
    delete m_pRoot;
    m_pRoot = nullptr;
    m_pCurrent = nullptr;
    m_seen.clear();
    m_strRun.clear();
}

bool CXmlDefaultHandler::startDocument()
{
    discardTree();
    return true;
}

bool CXmlDefaultHandler::startElement(const QString& namespaceURI, const QString& localName,
                                      const QString& qName, const QXmlAttributes& atts)
{
    Q_UNUSED(namespaceURI)
    Q_UNUSED(localName)
    const QString strName = unescapeName(qName);
    CSerializeNode* pNode = nullptr;
    if (!m_pCurrent)
    {
        // Only one top-level element is accepted: a second one, arriving after the first has
        // closed, fails the parse.
        if (m_pRoot || m_seen.size() > 0)
            return false;
        pNode = new CSerializeNode(strName, QString(), nullptr);
        m_pRoot = pNode;
    }
    else
    {
        if (m_seen.size() >= MaxDepth)
            return false;
        // Text that came before the child is stored on the parent now, before the child becomes
        // current.
        flushText();
        m_seen.last() = true;
        // Mode 1 appends, so siblings with the same name stay separate children.
        pNode = m_pCurrent->addChild(strName, QString(), 1);
        if (!pNode)
            return false;
    }
    m_pCurrent = pNode;
    m_seen.append(false);
    if (atts.count() > 0)
    {
        pNode->m_nType = CSerializeNode::ElementWithAttributes;
        for (int i = 0; i < atts.count(); ++i)
            pNode->addAttribute(atts.qName(i), atts.value(i));
        m_seen.last() = true;
    }
    return true;
}

bool CXmlDefaultHandler::characters(const QString& ch)
{
    if (!m_pCurrent)
        return true;
    // Whitespace also counts as seen, so an element holding only blanks keeps its Element type and
    // gets no text.
    m_seen.last() = true;
    m_strRun += ch;
    return true;
}

void CXmlDefaultHandler::flushText()
{
    const QString strText = m_strRun.trimmed();
    m_strRun.clear();
    // A later non-blank run replaces an earlier one: in <a>x<b/>y</a> the element a ends up with
    // the text y.
    if (m_pCurrent && !strText.isEmpty())
    {
        m_pCurrent->m_strText = strText;
        m_pCurrent->m_nType = CSerializeNode::TextElement;
    }
}

bool CXmlDefaultHandler::endElement(const QString& namespaceURI, const QString& localName,
                                    const QString& qName)
{
    Q_UNUSED(namespaceURI)
    Q_UNUSED(localName)
    Q_UNUSED(qName)
    if (!m_pCurrent || m_seen.isEmpty())
        return false;
    flushText();
    // An element where nothing at all was seen, as in <a/>, becomes an empty text element.
    if (!m_seen.takeLast())
        m_pCurrent->m_nType = CSerializeNode::TextElement;
    // Leaving the document element sets m_pCurrent to null, which takeRoot needs.
    m_pCurrent = m_pCurrent->m_pParent;
    return true;
}

CSerializeNode* CXmlDefaultHandler::takeRoot()
{
    // A tree whose document element is still open is the remains of a failed parse.
    if (m_pCurrent)
        return nullptr;
    CSerializeNode* pRoot = m_pRoot;
    m_pRoot = nullptr;
    return pRoot;
}

const QVector<CXmlDefaultHandler::NameCode>& CXmlDefaultHandler::nameCodes()
{
    // The order matters: decoding runs the rows one after the other. The two codes of U+FFFD are
    // the bytes 0xF7 and 0xD7 read as signed numbers.
    static const QVector<NameCode> table = {
        {u' ', 32}, {u'&', 38},  {u'>', 62},  {u'<', 60},      {u'"', 34},       {u'\'', 39}, {u'!', 33},
        {u':', 58}, {u';', 59},  {u'%', 37},  {u'`', 96},      {u'~', 126},      {u'@', 64},  {u'#', 35},
        {u'$', 36}, {u'^', 94},  {u'*', 42},  {u'(', 40},      {u')', 41},       {u'-', 45},  {u'+', 43},
        {u'=', 61}, {u'|', 124}, {u'\\', 92}, {u'\uFFFD', -9}, {u'\uFFFD', -41}, {u',', 44},  {u'/', 47},
    };
    return table;
}

QString CXmlDefaultHandler::nameCode(int nNumber)
{
    return QStringLiteral("_%1_").arg(nNumber);
}

QString CXmlDefaultHandler::unescapeName(QString strName)
{
    // Each code is replaced in table order; for example, a_32_b becomes "a b".
    for (const NameCode& row : nameCodes())
        strName.replace(nameCode(row.number), QChar(row.character));
    return strName;
}

QT_WARNING_POP
