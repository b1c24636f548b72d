#pragma once

#include <QString>
#include <QVector>

class CSerializeNode;

// Ordered list of settings-tree nodes that owns every node put into it.
class CSerializeNodeList
{
public:
    CSerializeNodeList() = default;
    ~CSerializeNodeList();
    CSerializeNodeList(const CSerializeNodeList&) = delete;
    CSerializeNodeList& operator=(const CSerializeNodeList&) = delete;

    // nType: 0 find or create among pParent's children, 1 append, 3 append as empty element;
    // any other mode adds nothing and gives null.
    CSerializeNode* add(const QString& strName, const QString& strText, CSerializeNode* pParent, int nType);
    void deleteAll();
    CSerializeNode* at(int nIndex) const;
    int count() const { return m_nodes.size(); }

    static void deleteNode(CSerializeNode* pNode);

private:
    QVector<CSerializeNode*> m_nodes;
};
