#pragma once

class CSerialize;
class CSerializeNode;

// The document and element of an item, copied out so the caller can close the document.
struct CSerializeHandle
{
    CSerialize* pDoc = nullptr;
    CSerializeNode* pNode = nullptr;
};
