#pragma once

#include <QString>
#include <QStringView>

struct TmiData_Ext;
class TmiLocalTime;

// Attribute readers of a TMI line: the first occurrence of the name, the value between the
// next two double quotes. Absent: -1, an empty string, all ones; not a number: 0.
int getAttrInt(const QString& strLine, const QString& strName);
QString getAttrString(const QString& strLine, const QString& strName);
QStringView getAttrView(const QString& strLine, const QString& strName);
quint64 getAttrULongLong(const QString& strLine, const QString& strName);

// Cuts the field lines of TMI track files into record bytes: the key tables of the three
// page kinds and of the old layout, the value conversions and the dynamic items of
// extended pages. Every write is bounded by the record size it is given.
class TmiLineParser
{
public:
    enum Table
    {
        TableTaru2, // normal pages of TARU 2 files
        TableTaru3, // normal pages of TARU 3 files
        TableExt    // fixed part of extended pages
    };

    // Text between the first '<' and the first '>' after it; empty when there is none.
    static QString elementName(const QString& strLine);
    // Text from the first '>' to the next '<' (or the end of the line).
    static QString elementText(const QString& strLine);
    // "modification" and "model" of the "<TMI" header line.
    static QString headerAttr(const QString& strLine, const QString& strName);

    // Applies a field line of a page to a record of nSize bytes; false when the key is
    // not in the table (the record is then untouched).
    static bool applyField(Table table, char* pRecord, int nSize, const QString& strLine);
    // Applies a line of an old-layout page to a TARU 2 record of nSize bytes; false when
    // the line holds none of the layout's elements. The local times of one load are best read
    // through one pTimes.
    static bool applyOldField(char* pRecord, int nSize, const QString& strLine,
                              TmiLocalTime* pTimes = nullptr);

    // Sets up a stored extended record from its "<Page" line.
    static void initExt(TmiData_Ext* pExt, const QString& strPageLine);
    // A line of an extended page: a fixed field, else a "<Dynamic" item. Items that do
    // not fit the dynamic area are dropped.
    static void applyExtLine(TmiData_Ext* pExt, const QString& strLine, bool bTaru3);
};
