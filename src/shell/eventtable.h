#pragma once

#include "eventitem.h"

#include <QStringList>
#include <QVector>

// The event names of the current language, in file order; lookups take the first match.
class EventTable
{
public:
    void clear() { m_items.clear(); }
    void append(int nKey, const QString& strName) { m_items.append(EventItem(nKey, strName)); }
    int size() const { return m_items.size(); }
    bool isEmpty() const { return m_items.isEmpty(); }

    // Code of the first entry named exactly strName; 0 when none is.
    int codeOf(const QString& strName) const;
    // Name of the first entry with nCode; the code in signed decimal when none has it.
    QString nameOf(int nCode) const;
    // All names in table order.
    QStringList names() const;

private:
    QVector<EventItem> m_items;
};
