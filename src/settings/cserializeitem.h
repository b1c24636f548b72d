#pragma once

#include "cserializeentrylist.h"
#include "cserializehandle.h"

#include <QString>

class CSerialize;
class CSerializeNode;

// Handle on one element of a settings file: named values with defaults, child elements, commit, close.
class CSerializeItem
{
public:
    CSerializeItem(QString strFile, QString strRoot);
    ~CSerializeItem();
    CSerializeItem(const CSerializeItem&) = delete;
    CSerializeItem& operator=(const CSerializeItem&) = delete;

    // Loads the file; null when it exists but cannot be read as XML.
    static CSerialize* openDocument(const QString& strFile);
    void getDocument(CSerializeHandle* pOut) const;
    // Saves (when asked) and releases the document. Returns false when a save was asked for and the
    // file was not written, a document that could not be loaded (null) included.
    static bool closeDocument(CSerialize* pDoc, bool bSave);

    // nType: 0 first child of that name, created when missing; 1 append; 3 append as empty element.
    CSerializeItem* child(const char* pName, int nType = 0);
    CSerializeItem* textChild(const char* pName, const QString& strText);
    void setTextChild(const char* pName, const QString& strText);
    void setTextChild(const QString& strName, const QString& strText);
    CSerializeItem* findFirst(const char* pName);
    CSerializeItem* findNext();

    void loadEntries();
    void clear();
    void commit();

    QString getString(const QString& strName, const QString& strDefault = QString()) const;
    int getInt(const QString& strName, int nDefault = 0) const;
    void setString(const QString& strName, const QString& strValue);
    void setInt(const QString& strName, int nValue);

    CSerializeEntryList& entries() { return m_entries; }
    const CSerializeEntryList& entries() const { return m_entries; }
    CSerialize* document() const { return m_pDocument; }
    CSerializeNode* node() const { return m_pNode; }

private:
    CSerializeItem(CSerialize* pDocument, CSerializeNode* pNode);
    CSerializeItem* itemOn(CSerializeNode* pNode) const;
    CSerializeItem* foundItem(int nIndex);

    CSerialize* m_pDocument = nullptr;
    CSerializeNode* m_pNode = nullptr;
    CSerializeEntryList m_entries;
};
