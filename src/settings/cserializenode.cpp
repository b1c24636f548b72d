/*
 * Keeps one element with its name, text, type, parent and two owning lists, one of children and
 * one of attributes; attributes are nodes too and are freed with their element.
 */
#include "cserializenode.h"

CSerializeNode::CSerializeNode(const QString& strName, const QString& strText, CSerializeNode* pParent)
    : m_strName(strName), m_strText(strText), m_pParent(pParent)
{
    // Values arrive already unescaped (the XML parser resolves entities), so they are stored as given:
    // unescaping them again would change a value such as "A&amp;B" at every load.
}

CSerializeNode::~CSerializeNode()
{
    // Each list deletes its nodes, and their destructors delete their own nodes in turn, so a
    // whole subtree is freed recursively.
    m_children.deleteAll();
    m_attributes.deleteAll();
}

CSerializeNode* CSerializeNode::addChild(const QString& strName, const QString& strText, int nType)
{
    return m_children.add(strName, strText, this, nType);
}

void CSerializeNode::addAttribute(const QString& strName, const QString& strValue)
{
    // Mode 1 always appends, so repeated attribute names are all kept.
    m_attributes.add(strName, strValue, this, 1);
}

CSerializeNode* CSerializeNode::findChild(const QString& strName) const
{
    for (int i = 0; i < m_children.count(); ++i)
    {
        CSerializeNode* pChild = m_children.at(i);
        if (pChild->m_strName == strName)
            return pChild;
    }
    return nullptr;
}

// Only direct children and attributes are checked, so a grandchild gives -1.
int CSerializeNode::contains(const CSerializeNode* pNode) const
{
    if (!pNode)
        return -1;
    if (pNode == this)
        return 1;
    for (int i = 0; i < m_children.count(); ++i)
    {
        if (m_children.at(i) == pNode)
            return 1;
    }
    for (int i = 0; i < m_attributes.count(); ++i)
    {
        if (m_attributes.at(i) == pNode)
            return 0;
    }
    return -1;
}

QString CSerializeNode::unescapeValue(QString strText)
{
    static const char* const replacements[][2] = {
        {"&amp;", "&"},   {"&nbsp;", " "}, {"&gt;", ">"}, {"&lt;", "<"},
        {"&quot;", "\""}, {"&apos;", "'"}, {"_33_", "!"},
    };
    // The rows run in order, so "&amp;lt;" first becomes "&lt;" and then "<".
    for (const auto& row : replacements)
        strText.replace(QLatin1String(row[0]), QLatin1String(row[1]));
    return strText;
}
