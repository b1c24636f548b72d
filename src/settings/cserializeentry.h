#pragma once

#include <QString>

class CSerializeNode;

// One attribute or child text of an element, as an item holds it.
struct CSerializeEntry
{
    QString strName;
    QString strValue;
    int nKind = 0;                   // 0 attribute (or set by an item), 1 child element
    CSerializeNode* pNode = nullptr; // the node it was filled from; null for entries an item added
};
