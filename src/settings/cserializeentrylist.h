#pragma once

#include "cserializeentry.h"

#include <QString>
#include <QVector>

// The flat copy of an element's attributes and child texts that an item reads and sets by name.
class CSerializeEntryList
{
public:
    // getString gives at most this many characters of a value.
    static constexpr int MaxValueLength = 255;

    CSerializeEntry* findEntry(const char* pName, int nStart = 0);
    int getInt(const char* pName, int nDefault = 0) const;
    QString getString(const char* pName, const QString& strDefault = QString()) const;
    int setInt(const char* pName, int nValue);
    int setString(const char* pName, const QString& strValue);
    int append(const CSerializeEntry* pEntries, int nCount);

    int findIndex(const QString& strName, int nStart = 0) const;
    int getInt(const QString& strName, int nDefault = 0) const;
    QString getString(const QString& strName, const QString& strDefault = QString()) const;
    int setInt(const QString& strName, int nValue);
    int setString(const QString& strName, const QString& strValue);

    int count() const { return m_items.size(); }
    const CSerializeEntry* at(int nIndex) const;
    const QVector<CSerializeEntry>& items() const { return m_items; }
    void setItems(const QVector<CSerializeEntry>& items) { m_items = items; }
    void clear() { m_items.clear(); }

    // Reads a decimal number the way the settings always have: leading blanks, a sign, digits up to
    // the first other character; no digits give 0, values beyond int32 give the nearest limit.
    static int toInt(const QString& strValue);
    static QString nameOf(const char* pName);

private:
    friend class CSerializeItem; // keeps the search state of findFirst/findNext here

    QVector<CSerializeEntry> m_items;
    QString m_strSearchName;
    int m_nSearchPos = 0;
};
