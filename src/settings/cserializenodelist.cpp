/*
 * Holds node pointers in insertion order and deletes every one of them when cleared or destroyed.
 */
#include "cserializenodelist.h"

#include "cserializenode.h"

CSerializeNodeList::~CSerializeNodeList()
{
    deleteAll();
}

CSerializeNode* CSerializeNodeList::add(const QString& strName, const QString& strText,
                                        CSerializeNode* pParent, int nType)
{
    switch (nType)
    {
    case 0:
        // Mode 0 with no parent skips the search and always creates a node; otherwise the first of
        // the parent's children with exactly that name is returned, and its text is left
        // unchanged.
        if (pParent)
        {
            if (CSerializeNode* pFound = pParent->findChild(strName))
                return pFound;
        }
        break;
    case 1:
    case 3:
        break;
    default:
        return nullptr;
    }
    auto* pNode = new CSerializeNode(strName, strText, pParent);
    // Mode 1 leaves the node with its default Element type.
    if (nType == 3)
        pNode->m_nType = CSerializeNode::EmptyElement;
    m_nodes.append(pNode);
    return pNode;
}

void CSerializeNodeList::deleteAll()
{
    // Detach first, so a node being destroyed never sees a half-emptied list.
    const QVector<CSerializeNode*> nodes = m_nodes;
    m_nodes.clear();
    for (CSerializeNode* pNode : nodes)
        deleteNode(pNode);
}

CSerializeNode* CSerializeNodeList::at(int nIndex) const
{
    // An index out of range gives null instead of failing.
    if (nIndex < 0 || nIndex >= m_nodes.size())
        return nullptr;
    return m_nodes.at(nIndex);
}

void CSerializeNodeList::deleteNode(CSerializeNode* pNode)
{
    delete pNode;
}
