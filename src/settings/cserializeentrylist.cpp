/*
 * Looks up and sets named values in a flat list of CSerializeEntry items. Names are compared
 * exactly and the first match wins. The char* overloads convert from UTF-8 and treat a null name
 * as absent, and every setter returns 0.
 */
#include "cserializeentrylist.h"

#include <limits>

QString CSerializeEntryList::nameOf(const char* pName)
{
    return QString::fromUtf8(pName);
}

int CSerializeEntryList::findIndex(const QString& strName, int nStart) const
{
    // A negative start is treated as 0, and a start past the end finds nothing.
    for (int i = qMax(nStart, 0); i < m_items.size(); ++i)
    {
        if (m_items.at(i).strName == strName)
            return i;
    }
    return -1;
}

CSerializeEntry* CSerializeEntryList::findEntry(const char* pName, int nStart)
{
    if (!pName)
        return nullptr;
    const int nIndex = findIndex(nameOf(pName), nStart);
    return nIndex < 0 ? nullptr : &m_items[nIndex];
}

const CSerializeEntry* CSerializeEntryList::at(int nIndex) const
{
    if (nIndex < 0 || nIndex >= m_items.size())
        return nullptr;
    return &m_items.at(nIndex);
}

int CSerializeEntryList::toInt(const QString& strValue)
{
    int i = 0;
    const int n = strValue.size();
    // Parses like atoi but saturates: leading whitespace, an optional sign, then digits up to the
    // first non-digit. " -12x" gives -12, "99999999999" gives 2147483647, and an empty string
    // gives 0.
    while (i < n && QStringLiteral(" \t\n\v\f\r").contains(strValue.at(i)))
        ++i;
    bool bNegative = false;
    if (i < n && (strValue.at(i) == QLatin1Char('+') || strValue.at(i) == QLatin1Char('-')))
    {
        bNegative = strValue.at(i) == QLatin1Char('-');
        ++i;
    }
    // The negative limit is 2147483648 so that int's minimum can be reached; clamping with qMin at
    // each digit keeps nResult bounded.
    const qint64 nLimit =
        bNegative ? -qint64(std::numeric_limits<int>::min()) : std::numeric_limits<int>::max();
    qint64 nResult = 0;
    for (; i < n && strValue.at(i) >= QLatin1Char('0') && strValue.at(i) <= QLatin1Char('9'); ++i)
        nResult = qMin(nResult * 10 + (strValue.at(i).unicode() - '0'), nLimit);
    return int(bNegative ? -nResult : nResult);
}

int CSerializeEntryList::getInt(const QString& strName, int nDefault) const
{
    const int nIndex = findIndex(strName);
    return nIndex < 0 ? nDefault : toInt(m_items.at(nIndex).strValue);
}

QString CSerializeEntryList::getString(const QString& strName, const QString& strDefault) const
{
    const int nIndex = findIndex(strName);
    // Values longer than MaxValueLength are cut when read, not when stored.
    return nIndex < 0 ? strDefault : m_items.at(nIndex).strValue.left(MaxValueLength);
}

int CSerializeEntryList::setString(const QString& strName, const QString& strValue)
{
    const int nIndex = findIndex(strName);
    if (nIndex < 0)
    {
        CSerializeEntry entry;
        entry.strName = strName;
        entry.strValue = strValue;
        // A new entry keeps the defaults nKind 0 and a null pNode, like an entry an item added.
        m_items.append(entry);
    }
    else
    {
        m_items[nIndex].strValue = strValue;
        // An existing entry becomes kind 0 but keeps its pNode.
        m_items[nIndex].nKind = 0;
    }
    return 0;
}

int CSerializeEntryList::setInt(const QString& strName, int nValue)
{
    return setString(strName, QString::number(nValue));
}

int CSerializeEntryList::getInt(const char* pName, int nDefault) const
{
    return pName ? getInt(nameOf(pName), nDefault) : nDefault;
}

QString CSerializeEntryList::getString(const char* pName, const QString& strDefault) const
{
    return pName ? getString(nameOf(pName), strDefault) : strDefault;
}

int CSerializeEntryList::setInt(const char* pName, int nValue)
{
    return pName ? setInt(nameOf(pName), nValue) : 0;
}

int CSerializeEntryList::setString(const char* pName, const QString& strValue)
{
    return pName ? setString(nameOf(pName), strValue) : 0;
}

int CSerializeEntryList::append(const CSerializeEntry* pEntries, int nCount)
{
    if (!pEntries || nCount <= 0)
        return 0;
    // Names are not checked here, so duplicates can appear, and lookups then see only the first of
    // them.
    for (int i = 0; i < nCount; ++i)
        m_items.append(pEntries[i]);
    return 0;
}
