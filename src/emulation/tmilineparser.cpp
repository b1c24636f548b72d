#include "tmilineparser.h"

#include "tmidata_ext.h"
#include "tmidata_taru3.h"
#include "tmifieldtable.h"
#include "tmilocaltime.h"

#include <QHash>
#include <QLocale>
#include <QStringList>
#include <QStringView>
#include <QVector>

#include <cmath>
#include <cstddef>
#include <cstring>
#include <limits>

namespace
{

// How the value text is read.
enum class Conv : quint8
{
    Int,      // decimal, signed 32-bit range (uint32 fields: up to 4294967295)
    UInt,     // decimal, unsigned 32-bit range
    LongLong, // decimal, signed 64-bit range
    Float,    // decimal with a point, float32 range
    DateTime  // local "dd.MM.yyyy H:mm:ss", seconds since 1970 UTC
};

// Where a key's value is stored; a width of 0 accepts the key and stores nothing.
struct Field
{
    int offset;
    int width;
    TmiFieldType type;
    Conv conv;
};

const Field kNoField{0, 0, TmiFieldType::U8, Conv::Int};

// Looked up by views into each line, so no key is copied while a track is read.
using FieldMap = QHash<QStringView, Field>;

// Keeps the text of a key for as long as the program runs and gives a view of it.
QStringView storedKey(const QString& strName)
{
    static QStringList keys;
    keys.append(strName);
    return keys.constLast();
}

struct NamedOffset
{
    const char* name;
    int offset;
};

// The keys of normal pages are the names of the record's fields.
#define TMI_KEY_ROW(bit, type, name, label, kind) {#name, int(offsetof(TmiData_Taru3, name))},
const NamedOffset kRecordKeys[] = {TMI_FIELDS_TARU1(TMI_KEY_ROW) TMI_FIELDS_TARU2_EXT(TMI_KEY_ROW, quint16)
                                       TMI_FIELDS_TARU3_EXT(TMI_KEY_ROW)};
#undef TMI_KEY_ROW

// The user parameters of a TARU 3 record have no key.
constexpr int kKeyedSizeTaru3 = int(offsetof(TmiData_Taru3, User1Byte1));

// The fixed part of extended pages: the record fields of the same keys, at their place in the
// stored extended record.
const NamedOffset kExtKeys[] = {
    {"NumPage", int(offsetof(TmiData_Ext, nNumPage))},
    {"Code", int(offsetof(TmiData_Ext, nCode))},
    {"Time", int(offsetof(TmiData_Ext, nTime))},
    {"StateNGauge", int(offsetof(TmiData_Ext, nStateNGauge))},
    {"LastTime", int(offsetof(TmiData_Ext, nLastTime))},
    {"Latitude", int(offsetof(TmiData_Ext, nLatitude))},
    {"Longitude", int(offsetof(TmiData_Ext, nLongitude))},
    {"Altitude", int(offsetof(TmiData_Ext, nAltitude))},
    {"Speed", int(offsetof(TmiData_Ext, fSpeed))},
    {"Course", int(offsetof(TmiData_Ext, nCourse))},
    {"Run", int(offsetof(TmiData_Ext, fRun))},
};

// Recorded in extended pages, but the extended record carries no field for them.
const char* const kExtKeysWithoutField[] = {"State", "StateOut1", "StateIn_Imp1", "StateIn_Imp2", "Motochas"};

// How the old layout carries a value.
enum class OldValue : quint8
{
    Ignored,       // recognised, nothing stored
    Attribute,     // Value="..."
    BetweenQuotes, // first and second double quote of the line
    DateText       // element text, a local date and time
};

// An element of the old layout and the key of the field it fills; numbered elements ("%1")
// run from first to last, their keys numbered alike.
struct OldRow
{
    const char* element; // substring searched in the line, trailing blank included
    int first;
    int last;
    OldValue value;
    const char* key;
};

// Old layout, tested in this order; the first element found wins.
const OldRow kRowsOld[] = {
    {"<Type ", 0, 0, OldValue::Ignored, nullptr},
    {"<number>", 0, 0, OldValue::BetweenQuotes, "NumPage"},
    {"<Code ", 0, 0, OldValue::Attribute, "Code"},
    {"<time>", 0, 0, OldValue::DateText, "Time"},
    {"<State ", 0, 0, OldValue::Attribute, "State"},
    {"<Module ", 0, 0, OldValue::Attribute, "Module1"},
    {"<GSMLevel ", 0, 0, OldValue::Attribute, "GSM"},
    {"<StateOut ", 0, 0, OldValue::Attribute, "StateOut1"},
    {"<StateIn ", 0, 0, OldValue::Attribute, "StateIn1"},
    {"<Power ", 0, 0, OldValue::Attribute, "Power"},
    {"<Reserv ", 0, 0, OldValue::Attribute, "Reserv"},
    {"<U_Ain%1 ", 1, 3, OldValue::Attribute, "StateU_Ain%1"},
    {"<Impuls_In2 ", 0, 0, OldValue::Attribute, "StateIn_Imp1"},
    {"<Impuls_In3 ", 0, 0, OldValue::Attribute, "StateIn_Imp2"},
    {"<Frequency%1 ", 1, 2, OldValue::Attribute, "Frequency%1"},
    {"<Motochas ", 0, 0, OldValue::Attribute, "Motochas"},
    {"<LevelRS485_%1 ", 1, 6, OldValue::Attribute, "LevelRS485_%1"},
    {"<LevelRS232 ", 0, 0, OldValue::Attribute, "LevelRS232"},
    {"<Temp%1 ", 1, 4, OldValue::Attribute, "Temp%1"},
    {"<StateNavi ", 0, 0, OldValue::Attribute, "StateNGauge"},
    {"<LastTime>", 0, 0, OldValue::DateText, "LastTime"},
    {"<Latitude ", 0, 0, OldValue::Attribute, "Latitude"},
    {"<Longitude ", 0, 0, OldValue::Attribute, "Longitude"},
    {"<Altitude ", 0, 0, OldValue::Attribute, "Altitude"},
    {"<Speed ", 0, 0, OldValue::Attribute, "Speed"},
    {"<Course ", 0, 0, OldValue::Attribute, "Course"},
    {"<Run ", 0, 0, OldValue::Attribute, "Run"},
    {"<Way ", 0, 0, OldValue::Attribute, "Way"},
    {"<AllSeconds ", 0, 0, OldValue::Attribute, "AllSeconds"},
    {"<SecondsLast ", 0, 0, OldValue::Attribute, "SecondsLast"},
    {"<CAN_FuelLevel ", 0, 0, OldValue::Attribute, "CAN_FuelLevel"},
    {"<CAN_FuelConsumption ", 0, 0, OldValue::Attribute, "CAN_FuelConsumption"},
    {"<CAN_EngineTurns ", 0, 0, OldValue::Attribute, "CAN_EngineTurns"},
    {"<CAN_Temp ", 0, 0, OldValue::Attribute, "CAN_Temp"},
    {"<CAN_FullRun ", 0, 0, OldValue::Attribute, "CAN_FullRun"},
    {"<CAN_AxleLoad_%1 ", 1, 5, OldValue::Attribute, "CAN_AxleLoad_%1"},
    {"<CAN_PedalAccel ", 0, 0, OldValue::Attribute, "CAN_PedalAccel"},
    {"<CAN_PedalStop ", 0, 0, OldValue::Attribute, "CAN_PedalStop"},
    {"<CAN_EngineLoad ", 0, 0, OldValue::Attribute, "CAN_EngineLoad"},
    {"<CAN_EngineTime ", 0, 0, OldValue::Attribute, "CAN_EngineTime"},
    {"<CAN_TimeTO ", 0, 0, OldValue::Attribute, "CAN_TimeTO"},
    {"<CAN_Speed ", 0, 0, OldValue::Attribute, "CAN_Speed"},
};

QString rowName(const char* pattern, int first, int n)
{
    const QString name = QString::fromLatin1(pattern);
    return first == 0 ? name : name.arg(n);
}

// Floats and 64-bit integers read by their type; "LastTime" alone takes the unsigned range.
Conv recordConv(const QString& strKey, TmiFieldType type)
{
    if (type == TmiFieldType::F32)
        return Conv::Float;
    if (type == TmiFieldType::I64 || type == TmiFieldType::U64)
        return Conv::LongLong;
    return strKey == QLatin1String("LastTime") ? Conv::UInt : Conv::Int;
}

// The keys of normal pages whose fields lie below nKeyedSize, with the widths and types of the
// record layout.
FieldMap recordKeys(int nKeyedSize)
{
    const TmiFieldTable& layout = tmiFieldsTaru3();
    QHash<int, const TmiField*> byOffset;
    for (int i = 0; i < layout.nCount; ++i)
        byOffset.insert(layout.pFields[i].nOffset, &layout.pFields[i]);

    FieldMap map;
    for (const NamedOffset& key : kRecordKeys)
    {
        const TmiField* field = byOffset.value(key.offset);
        if (key.offset >= nKeyedSize || !field)
            continue;
        const QString name = QString::fromLatin1(key.name);
        map.insert(storedKey(name),
                   Field{key.offset, field->nWidth, field->eType, recordConv(name, field->eType)});
    }
    return map;
}

const FieldMap& fieldMap(TmiLineParser::Table table)
{
    static const FieldMap mapTaru2 = recordKeys(kTmiSizeTaru2);
    static const FieldMap mapTaru3 = recordKeys(kKeyedSizeTaru3);
    static const FieldMap mapExt = []
    {
        FieldMap map;
        for (const NamedOffset& key : kExtKeys)
        {
            Field field = mapTaru2.value(QString::fromLatin1(key.name));
            field.offset = key.offset;
            map.insert(storedKey(QString::fromLatin1(key.name)), field);
        }
        for (const char* key : kExtKeysWithoutField)
            map.insert(storedKey(QString::fromLatin1(key)), kNoField);
        return map;
    }();
    switch (table)
    {
    case TmiLineParser::TableTaru3:
        return mapTaru3;
    case TmiLineParser::TableExt:
        return mapExt;
    case TmiLineParser::TableTaru2:
        break;
    }
    return mapTaru2;
}

struct OldElement
{
    QString element;
    OldValue value;
    Field field;
};

const QVector<OldElement>& oldElements()
{
    static const QVector<OldElement> elements = []
    {
        const FieldMap& keys = fieldMap(TmiLineParser::TableTaru2);
        QVector<OldElement> list;
        for (const OldRow& row : kRowsOld)
            for (int n = row.first; n <= row.last; ++n)
            {
                Field field = row.key ? keys.value(rowName(row.key, row.first, n), kNoField) : kNoField;
                if (row.value == OldValue::DateText)
                    field.conv = Conv::DateTime;
                list.append(OldElement{rowName(row.element, row.first, n), row.value, field});
            }
        return list;
    }();
    return elements;
}

// The old elements by their text, each mapped to its place in the table (the first, were one
// listed twice). Every text is '<', a name without blank or '>', then a blank or '>'.
struct OldElementIndex
{
    QHash<QStringView, int> places;
    int longest = 0;
};

const OldElementIndex& oldElementIndex()
{
    static const OldElementIndex index = []
    {
        OldElementIndex built;
        const QVector<OldElement>& elements = oldElements();
        for (int i = 0; i < elements.size(); ++i)
        {
            if (!built.places.contains(elements[i].element))
                built.places.insert(elements[i].element, i);
            built.longest = qMax(built.longest, int(elements[i].element.size()));
        }
        return built;
    }();
    return index;
}

// The first element of the table that the line holds anywhere. An element can only start at a
// '<' and then ends at the first blank or '>' behind it, so each '<' names at most one element.
const OldElement* findOldElement(const QString& strLine)
{
    const QHash<QStringView, int>& places = oldElementIndex().places;
    const int longest = oldElementIndex().longest;
    const QChar* text = strLine.constData();
    const int size = strLine.size();
    int found = std::numeric_limits<int>::max();
    for (int at = strLine.indexOf(QLatin1Char('<')); at >= 0; at = strLine.indexOf(QLatin1Char('<'), at + 1))
    {
        // Names longer than the longest element's are not looked at to their end.
        const int last = qMin(size, at + longest) - 1;
        int end = at + 1;
        while (end <= last && text[end] != QLatin1Char(' ') && text[end] != QLatin1Char('>'))
            ++end;
        if (end > last)
            continue;
        const auto it = places.constFind(QStringView(text + at, end + 1 - at));
        if (it != places.constEnd())
            found = qMin(found, it.value());
    }
    return found == std::numeric_limits<int>::max() ? nullptr : &oldElements()[found];
}

void putLittleEndian(char* pDest, quint64 nValue, int nWidth)
{
    for (int i = 0; i < nWidth; ++i)
        pDest[i] = static_cast<char>((nValue >> (8 * i)) & 0xFF);
}

// Text of an optional '-' and at most 18 decimal digits, read as Qt reads it but without copying
// it first; anything else (blanks, a '+', longer numbers) is left to Qt.
bool plainDecimal(QStringView strText, bool bSigned, qlonglong* pValue)
{
    const bool negative = bSigned && !strText.isEmpty() && strText.front() == QLatin1Char('-');
    const QStringView digits = strText.mid(negative ? 1 : 0);
    if (digits.isEmpty() || digits.size() > 18)
        return false;
    qlonglong value = 0;
    for (const QChar c : digits)
    {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
        value = value * 10 + (c.unicode() - '0');
    }
    *pValue = negative ? -value : value;
    return true;
}

qlonglong toLongLong(QStringView strText, bool* pOk)
{
    qlonglong value = 0;
    *pOk = plainDecimal(strText, true, &value);
    return *pOk ? value : strText.toLongLong(pOk, 10);
}

uint toUInt(QStringView strText, bool* pOk)
{
    qlonglong value = 0;
    if (!plainDecimal(strText, false, &value))
        return strText.toUInt(pOk, 10);
    *pOk = value <= qlonglong(std::numeric_limits<uint>::max());
    return *pOk ? uint(value) : 0;
}

// QString::toFloat without the copy it makes of the view: the same C-locale conversion that
// rejects group separators.
float toFloat(QStringView strText, bool* pOk)
{
    static const QLocale locale = []
    {
        QLocale c = QLocale::c();
        c.setNumberOptions(QLocale::RejectGroupSeparator);
        return c;
    }();
    return locale.toFloat(strText, pOk);
}

// The value text converted to the bytes stored (the low bytes of the result); times are read
// through pTimes when one is given.
quint64 convertValue(QStringView strText, const Field& field, TmiLocalTime* pTimes)
{
    bool ok = false;
    switch (field.conv)
    {
    case Conv::Int:
    {
        const qlonglong value = toLongLong(strText, &ok);
        if (!ok)
            return 0;
        // A uint32 field takes its whole range, so 4294967295 stays the no-data marker.
        const qlonglong upper = field.type == TmiFieldType::U32
                                    ? qlonglong(std::numeric_limits<quint32>::max())
                                    : qlonglong(std::numeric_limits<qint32>::max());
        if (value < std::numeric_limits<qint32>::min() || value > upper)
            return 0;
        return quint64(value);
    }
    case Conv::UInt:
    {
        const uint value = toUInt(strText, &ok);
        return ok ? value : 0;
    }
    case Conv::LongLong:
    {
        const qlonglong value = toLongLong(strText, &ok);
        return ok ? quint64(value) : 0;
    }
    case Conv::Float:
    {
        float value = toFloat(strText, &ok);
        if (!ok || !std::isfinite(value))
            value = 0.0f;
        quint32 bits = 0;
        std::memcpy(&bits, &value, sizeof bits);
        return bits;
    }
    case Conv::DateTime:
    {
        const qint64 secs =
            pTimes ? pTimes->toSecsSinceEpoch(strText) : TmiLocalTime().toSecsSinceEpoch(strText);
        if (secs < 0 || secs > qint64(std::numeric_limits<quint32>::max()))
            return std::numeric_limits<quint32>::max();
        return quint64(secs);
    }
    }
    return 0;
}

void storeField(char* pRecord, int nSize, const Field& field, QStringView strText,
                TmiLocalTime* pTimes = nullptr)
{
    if (field.width == 0 || field.offset < 0 || field.offset + field.width > nSize)
        return;
    putLittleEndian(pRecord + field.offset, convertValue(strText, field, pTimes), field.width);
}

// Text between the first double quote from position nFrom and the next one.
QStringView quotedFrom(const QString& strLine, int nFrom, bool* pFound = nullptr)
{
    const int open = nFrom < 0 ? -1 : strLine.indexOf(QLatin1Char('"'), nFrom);
    const int close = open < 0 ? -1 : strLine.indexOf(QLatin1Char('"'), open + 1);
    if (pFound)
        *pFound = close >= 0;
    return close < 0 ? QStringView() : QStringView(strLine).mid(open + 1, close - open - 1);
}

QStringView attrValue(const QString& strLine, const QString& strName, bool* pFound)
{
    return quotedFrom(strLine, strLine.indexOf(strName), pFound);
}

// The element name (between the first '<' and the first '>'; empty unless the '>' follows the
// '<') and its text (from the first '>' to the next '<' or the end of the line), in one walk.
struct ElementParts
{
    QStringView name;
    QStringView text;
};

ElementParts elementParts(const QString& strLine)
{
    const QStringView line(strLine);
    qsizetype open = -1;
    qsizetype close = 0;
    for (; close < line.size() && line[close] != u'>'; ++close)
        if (open < 0 && line[close] == u'<')
            open = close;
    if (close == line.size())
        return {};
    qsizetype next = close + 1;
    while (next < line.size() && line[next] != u'<')
        ++next;
    ElementParts parts;
    if (open >= 0)
        parts.name = line.mid(open + 1, close - open - 1);
    parts.text = line.mid(close + 1, next - close - 1);
    return parts;
}

// The old layout's "Value": 7 characters behind the name's first letter, up to the first
// double quote from 8 characters behind it.
QStringView oldAttributeValue(const QString& strLine)
{
    const int at = strLine.indexOf(QLatin1String("Value"));
    if (at < 0)
        return QStringView();
    const int close = strLine.indexOf(QLatin1Char('"'), at + 8);
    if (close < 0)
        return QStringView();
    return QStringView(strLine).mid(at + 7, close - at - 7);
}

quint8 lowByte(int nValue)
{
    return static_cast<quint8>(nValue & 0xFF);
}

} // namespace

int getAttrInt(const QString& strLine, const QString& strName)
{
    bool found = false;
    const QStringView value = attrValue(strLine, strName, &found);
    return found ? value.toInt() : -1;
}

QString getAttrString(const QString& strLine, const QString& strName)
{
    return attrValue(strLine, strName, nullptr).toString();
}

QStringView getAttrView(const QString& strLine, const QString& strName)
{
    return attrValue(strLine, strName, nullptr);
}

quint64 getAttrULongLong(const QString& strLine, const QString& strName)
{
    bool found = false;
    const QStringView value = attrValue(strLine, strName, &found);
    return found ? value.toULongLong() : std::numeric_limits<quint64>::max();
}

QString TmiLineParser::elementName(const QString& strLine)
{
    return elementParts(strLine).name.toString();
}

QString TmiLineParser::elementText(const QString& strLine)
{
    return elementParts(strLine).text.toString();
}

QString TmiLineParser::headerAttr(const QString& strLine, const QString& strName)
{
    const int at = strLine.indexOf(strName);
    if (at < 0)
        return QString();
    const int start = at + strName.size() + 2;
    const int end = strLine.indexOf(QLatin1Char('"'), start + 1);
    if (start > strLine.size() || end < 0)
        return QString();
    return strLine.mid(start, end - start);
}

bool TmiLineParser::applyField(Table table, char* pRecord, int nSize, const QString& strLine)
{
    const FieldMap& map = fieldMap(table);
    const ElementParts parts = elementParts(strLine);
    const auto it = map.constFind(parts.name);
    if (it == map.constEnd())
        return false;
    storeField(pRecord, nSize, it.value(), parts.text);
    return true;
}

bool TmiLineParser::applyOldField(char* pRecord, int nSize, const QString& strLine, TmiLocalTime* pTimes)
{
    const OldElement* element = findOldElement(strLine);
    if (!element)
        return false;
    switch (element->value)
    {
    case OldValue::Ignored:
        break;
    case OldValue::Attribute:
        storeField(pRecord, nSize, element->field, oldAttributeValue(strLine));
        break;
    case OldValue::BetweenQuotes:
        storeField(pRecord, nSize, element->field, quotedFrom(strLine, 0));
        break;
    case OldValue::DateText:
        storeField(pRecord, nSize, element->field, elementParts(strLine).text, pTimes);
        break;
    }
    return true;
}

void TmiLineParser::initExt(TmiData_Ext* pExt, const QString& strPageLine)
{
    std::memset(pExt, 0, sizeof *pExt);
    pExt->nPageType = kTmiPageTypeExt;
    pExt->nVisibleVer = lowByte(getAttrInt(strPageLine, QStringLiteral("stVer")));
    pExt->nVisibleSize = lowByte(getAttrInt(strPageLine, QStringLiteral("stSize")));
    pExt->hVer = lowByte(getAttrInt(strPageLine, QStringLiteral("hVer")));
    pExt->hSize = lowByte(getAttrInt(strPageLine, QStringLiteral("hSize")));
    pExt->nDataSize = quint16(pExt->hSize + pExt->nVisibleSize + 4);
}

void TmiLineParser::applyExtLine(TmiData_Ext* pExt, const QString& strLine, bool bTaru3)
{
    if (applyField(TableExt, reinterpret_cast<char*>(pExt), sizeof *pExt, strLine) ||
        !strLine.contains(QLatin1String("<Dynamic")))
        return;

    int used = tmiExtDynamicLength(*pExt);
    const int type = getAttrInt(strLine, QStringLiteral("type"));
    const int size = getAttrInt(strLine, QStringLiteral("size"));
    if (used < 0 || size < 0 || size > 255)
        return;

    char value[255] = {};
    if (type == 1 || (bTaru3 && type == 3))
    {
        // Numeric items carry an 8-byte value, cut to the item's own size.
        putLittleEndian(value, getAttrULongLong(strLine, QStringLiteral("value")), qMin(size, 8));
    }
    else if (type == 2)
    {
        const QByteArray text = getAttrString(strLine, QStringLiteral("value")).left(size).toLocal8Bit();
        std::memcpy(value, text.constData(), size_t(qMin(int(text.size()), size)));
    }
    // An item that does not fit whole behind the ones before it is dropped.
    if (appendTmiDynamicItem(pExt->pData, kTmiExtDynamicMax, &used, lowByte(type), value, size))
        pExt->nDataSize = quint16(pExt->nDataSize + size + 2);
}
