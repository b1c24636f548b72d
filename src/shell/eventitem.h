#pragma once

#include <QString>

#include <utility>

// One entry of the event-name table: a terminal event code and its shown name.
class EventItem
{
public:
    EventItem(int nKey, QString strName) : m_nKey(nKey), m_strName(std::move(strName)) {}

    int getKey() const { return m_nKey; }
    QString getName() const { return m_strName; }

private:
    int m_nKey;
    QString m_strName;
};
