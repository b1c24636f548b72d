#pragma once

#include "cserializenodelist.h"

#include <QString>

// One element or attribute of a loaded settings document.
class CSerializeNode
{
public:
    // Node types: they decide only how the writer puts an element into the file.
    enum Type
    {
        Element = 0,
        ElementWithAttributes = 1,
        TextElement = 2,
        EmptyElement = 3
    };

    CSerializeNode(const QString& strName, const QString& strText, CSerializeNode* pParent);
    ~CSerializeNode();
    CSerializeNode(const CSerializeNode&) = delete;
    CSerializeNode& operator=(const CSerializeNode&) = delete;

    CSerializeNode* addChild(const QString& strName, const QString& strText, int nType);
    void addAttribute(const QString& strName, const QString& strValue);
    CSerializeNode* findChild(const QString& strName) const;
    // 1: pNode is this node or one of its children; 0: one of its attributes; -1: anything else.
    int contains(const CSerializeNode* pNode) const;

    static QString unescapeValue(QString strText);

    QString m_strName;
    QString m_strText;
    int m_nType = Element;
    CSerializeNodeList m_children;
    CSerializeNodeList m_attributes;
    CSerializeNode* m_pParent = nullptr;
};
