/*
 * Turns the same X-macro rows that lay out the record structs into per-version field tables. Each
 * table entry holds a mask bit, a byte offset, a width, a value type and a label. The encoders
 * walk a table in row order and copy out each field whose bit is set in the caller's mask. They
 * can also build a log line of "label = value" pieces. The tables are function-local statics built
 * on first use.
 */
#include "tmifieldtable.h"

#include "tmidata_taru3.h"

#include <cstring>
#include <type_traits>

namespace
{

// The float check comes before the size checks so a 4-byte float maps to F32 rather than I32 or
// U32. Any type wider than 4 bytes falls through to the 64-bit cases.
template <typename T> constexpr TmiFieldType fieldTypeOf()
{
    static_assert(std::is_arithmetic_v<T>, "record fields are numbers");
    if constexpr (std::is_same_v<T, float>)
        return TmiFieldType::F32;
    else if constexpr (sizeof(T) == 1)
        return std::is_signed_v<T> ? TmiFieldType::I8 : TmiFieldType::U8;
    else if constexpr (sizeof(T) == 2)
        return std::is_signed_v<T> ? TmiFieldType::I16 : TmiFieldType::U16;
    else if constexpr (sizeof(T) == 4)
        return std::is_signed_v<T> ? TmiFieldType::I32 : TmiFieldType::U32;
    else
        return std::is_signed_v<T> ? TmiFieldType::I64 : TmiFieldType::U64;
}

// Offsets come from the struct of the table's own version. The trailing comma lets the rows sit
// side by side inside one brace initializer.
#define TMI_X_ROW2(bit, type, name, label, kind)                                                             \
    {bit, quint16(offsetof(TmiData_Taru2, name)), quint8(sizeof(type)), fieldTypeOf<type>(), label},
#define TMI_X_ROW3(bit, type, name, label, kind)                                                             \
    {bit, quint16(offsetof(TmiData_Taru3, name)), quint8(sizeof(type)), fieldTypeOf<type>(), label},

const TmiField s_fieldsTaru2[] = {TMI_FIELDS_TARU1(TMI_X_ROW2) TMI_FIELDS_TARU2_EXT(TMI_X_ROW2, qint16)};
const TmiField s_fieldsTaru3[] = {TMI_FIELDS_TARU1(TMI_X_ROW3) TMI_FIELDS_TARU2_EXT(TMI_X_ROW3, quint16)
                                      TMI_FIELDS_TARU3_EXT(TMI_X_ROW3)};

// The TARU 1 layout is the first 69 rows of the TARU 2 table.
constexpr int kRowsTaru1 = 69;

// memcpy is used because offsets inside a pack(1) record can be unaligned for the target type.
template <typename T> T readAs(const unsigned char* p)
{
    T value;
    std::memcpy(&value, p, sizeof value);
    return value;
}

} // namespace

const TmiFieldTable& tmiFieldsTaru1()
{
    // Shares the TARU 2 array but stops at 69 rows. This works only while the TARU 1 rows come
    // first in that array.
    static const TmiFieldTable table{s_fieldsTaru2, kRowsTaru1, kTmiSizeTaru1, kCountBitsTaru1};
    return table;
}

const TmiFieldTable& tmiFieldsTaru2()
{
    static const TmiFieldTable table{s_fieldsTaru2, int(std::size(s_fieldsTaru2)), kTmiSizeTaru2,
                                     kCountBitsTaru2};
    return table;
}

const TmiFieldTable& tmiFieldsTaru3()
{
    static const TmiFieldTable table{s_fieldsTaru3, int(std::size(s_fieldsTaru3)), kTmiSizeTaru3,
                                     kCountBitsTaru3};
    return table;
}

QString tmiFieldValueText(TmiFieldType eType, const unsigned char* pValue)
{
    switch (eType)
    {
    case TmiFieldType::U8:
        return QString::number(readAs<quint8>(pValue));
    case TmiFieldType::I8:
        return QString::number(readAs<qint8>(pValue));
    case TmiFieldType::U16:
        return QString::number(readAs<quint16>(pValue));
    case TmiFieldType::I16:
        return QString::number(readAs<qint16>(pValue));
    case TmiFieldType::U32:
        return QString::number(readAs<quint32>(pValue));
    case TmiFieldType::I32:
        return QString::number(readAs<qint32>(pValue));
    case TmiFieldType::U64:
        return QString::number(readAs<quint64>(pValue));
    case TmiFieldType::I64:
        return QString::number(readAs<qint64>(pValue));
    case TmiFieldType::F32:
        // QString::number always uses the C locale, so the point stays a point.
        return QString::number(double(readAs<float>(pValue)), 'g', 6);
    }
    // Reached only when the enum holds a value outside the cases above; it yields an empty string.
    return QString();
}

void appendTmiLogPiece(QString* pText, const char* pLabel, const QString& strValue)
{
    pText->append(QLatin1String(pLabel));
    pText->append(QLatin1String(" = "));
    pText->append(strValue);
    pText->append(QLatin1String("  "));
}

int encodeTmiBody(const TmiFieldTable& table, const void* pRecord, const unsigned char* pMask, int nMaskBytes,
                  unsigned char* pOut, QString* pText)
{
    const auto* pBytes = static_cast<const unsigned char*>(pRecord);
    int nLen = 0;
    for (int i = 0; i < table.nCount; ++i)
    {
        const TmiField& field = table.pFields[i];
        const int nByte = field.nBit / 8;
        // Mask bits are counted from the high bit of each byte. For example, bit 10 maps to byte 1
        // and 0x80 >> 2 = 0x20. A bit beyond nMaskBytes counts as clear. Rows that share a bit are
        // all emitted together.
        if (nByte >= nMaskBytes || (pMask[nByte] & (0x80 >> (field.nBit % 8))) == 0)
            continue;
        const unsigned char* pValue = pBytes + field.nOffset;
        // pOut needs room for the widths of every selected field; the full record size is always
        // enough.
        std::memcpy(pOut + nLen, pValue, field.nWidth);
        nLen += field.nWidth;
        if (pText)
            appendTmiLogPiece(pText, field.pLabel, tmiFieldValueText(field.eType, pValue));
    }
    return nLen;
}

void encodeTmiRecord(const TmiFieldTable& table, const void* pRecord, const unsigned char* pMask,
                     int nMaskBytes, unsigned char* pBuf, int* pLen, QString* pText)
{
    // Unlike encodeTmiBody, this function requires a non-null pText. The text is rebuilt from
    // scratch and always ends in CRLF.
    pText->clear();
    *pLen = encodeTmiBody(table, pRecord, pMask, nMaskBytes, pBuf, pText);
    pText->append(QLatin1String("\r\n"));
}
