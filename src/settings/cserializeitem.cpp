/*
 * Wraps one element of a loaded settings tree: its named values are copied into an entry list,
 * read and changed there, and written back to the element only by commit. Child and search items
 * share the parent's document pointer and are new objects the caller deletes. No item frees the
 * document: the caller takes it through getDocument and releases it with closeDocument, after
 * which none of its items may be used.
 */
#include "cserializeitem.h"

#include "cserialize.h"
#include "cserializenode.h"

CSerializeItem::CSerializeItem(QString strFile, QString strRoot)
{
    m_pDocument = openDocument(strFile);
    // A file that cannot be loaded leaves the document, node and entries empty, so every later
    // call returns early or gives defaults.
    if (!m_pDocument)
        return;
    m_pNode = m_pDocument->addNode(nullptr, strRoot, 0);
    loadEntries();
}

CSerializeItem::CSerializeItem(CSerialize* pDocument, CSerializeNode* pNode)
    : m_pDocument(pDocument), m_pNode(pNode)
{
    loadEntries();
}

CSerializeItem::~CSerializeItem() = default;

CSerialize* CSerializeItem::openDocument(const QString& strFile)
{
    auto* pDoc = new CSerialize(strFile);
    if (pDoc->load())
        return pDoc;
    delete pDoc;
    return nullptr;
}

void CSerializeItem::getDocument(CSerializeHandle* pOut) const
{
    if (!pOut)
        return;
    pOut->pDoc = m_pDocument;
    pOut->pNode = m_pNode;
}

bool CSerializeItem::closeDocument(CSerialize* pDoc, bool bSave)
{
    // With no document, closing without saving counts as success and a requested save counts as
    // failure.
    if (!pDoc)
        return !bSave;
    const bool bWritten = !bSave || pDoc->save();
    delete pDoc;
    return bWritten;
}

CSerializeItem* CSerializeItem::itemOn(CSerializeNode* pNode) const
{
    return pNode ? new CSerializeItem(m_pDocument, pNode) : nullptr;
}

CSerializeItem* CSerializeItem::child(const char* pName, int nType)
{
    if (!m_pDocument || !pName)
        return nullptr;
    return itemOn(m_pDocument->addNode(m_pNode, CSerializeEntryList::nameOf(pName), nType));
}

CSerializeItem* CSerializeItem::textChild(const char* pName, const QString& strText)
{
    if (!m_pDocument || !pName)
        return nullptr;
    CSerializeNode* pChild = m_pDocument->addNode(m_pNode, CSerializeEntryList::nameOf(pName), 0);
    if (!pChild)
        return nullptr;
    // The text goes straight onto the node, and the type makes the writer emit it as a text
    // element.
    pChild->m_strText = strText;
    pChild->m_nType = CSerializeNode::TextElement;
    return itemOn(pChild);
}

void CSerializeItem::setTextChild(const char* pName, const QString& strText)
{
    if (CSerializeItem* pItem = textChild(pName, strText))
    {
        // commit writes something here only if the child's node already held entries when the item
        // was built.
        pItem->commit();
        delete pItem;
    }
}

void CSerializeItem::setTextChild(const QString& strName, const QString& strText)
{
    setTextChild(strName.toUtf8().constData(), strText);
}

CSerializeItem* CSerializeItem::foundItem(int nIndex)
{
    // A negative index means no match and leaves the search position unchanged.
    if (nIndex < 0)
        return nullptr;
    // The next search starts after this match: with entries named A, B, A, findFirst("A") stops at
    // 0 and findNext at 2.
    m_entries.m_nSearchPos = nIndex + 1;
    if (!m_pDocument)
        return nullptr;
    return itemOn(m_entries.at(nIndex)->pNode);
}

CSerializeItem* CSerializeItem::findFirst(const char* pName)
{
    if (!pName)
        return nullptr;
    m_entries.m_strSearchName = CSerializeEntryList::nameOf(pName);
    m_entries.m_nSearchPos = 0;
    return foundItem(m_entries.findIndex(m_entries.m_strSearchName, 0));
}

CSerializeItem* CSerializeItem::findNext()
{
    // Before any findFirst the search name is a null string, so there is nothing to continue.
    if (m_entries.m_strSearchName.isNull())
        return nullptr;
    return foundItem(m_entries.findIndex(m_entries.m_strSearchName, m_entries.m_nSearchPos));
}

void CSerializeItem::loadEntries()
{
    // A node without entries leaves the current list untouched rather than emptying it.
    if (!m_pDocument || m_pDocument->countEntries(m_pNode) == 0)
        return;
    m_entries.setItems(m_pDocument->fillEntries(m_pNode));
}

void CSerializeItem::clear()
{
    if (m_pDocument)
        m_pDocument->clearNode(m_pNode);
    m_entries.clear();
}

void CSerializeItem::commit()
{
    // An empty list writes nothing, so the element keeps whatever it held.
    if (!m_pDocument || m_entries.count() == 0)
        return;
    m_pDocument->applyEntries(m_pNode, m_entries.items());
}

QString CSerializeItem::getString(const QString& strName, const QString& strDefault) const
{
    return m_entries.getString(strName, strDefault);
}

int CSerializeItem::getInt(const QString& strName, int nDefault) const
{
    return m_entries.getInt(strName, nDefault);
}

void CSerializeItem::setString(const QString& strName, const QString& strValue)
{
    m_entries.setString(strName, strValue);
}

void CSerializeItem::setInt(const QString& strName, int nValue)
{
    m_entries.setInt(strName, nValue);
}
