/*
 * Looks up event names and codes by a linear scan of the table, with the first match winning in
 * each direction.
 */
#include "eventtable.h"

int EventTable::codeOf(const QString& strName) const
{
    for (const EventItem& item : m_items)
    {
        if (item.getName() == strName)
            return item.getKey();
    }
    // An unknown name gives 0, which cannot be told apart from an entry whose code is 0.
    return 0;
}

QString EventTable::nameOf(int nCode) const
{
    for (const EventItem& item : m_items)
    {
        if (item.getKey() == nCode)
            return item.getName();
    }
    return QString::number(nCode);
}

QStringList EventTable::names() const
{
    QStringList list;
    list.reserve(m_items.size());
    for (const EventItem& item : m_items)
        list.append(item.getName());
    return list;
}
