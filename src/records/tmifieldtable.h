#pragma once

#include <QString>

// How a field is stored and printed.
enum class TmiFieldType : quint8
{
    U8,
    I8,
    U16,
    I16,
    U32,
    I32,
    U64,
    I64,
    F32
};

// One row of a record layout: the field bit that selects it, where it lies and its log label.
struct TmiField
{
    quint8 nBit;
    quint16 nOffset;
    quint8 nWidth;
    TmiFieldType eType;
    const char* pLabel;
};

// A record layout as a table in record order (which is also field-bit order).
struct TmiFieldTable
{
    const TmiField* pFields;
    int nCount;
    int nRecordSize;
    int nCountBits;
};

const TmiFieldTable& tmiFieldsTaru1();
const TmiFieldTable& tmiFieldsTaru2();
const TmiFieldTable& tmiFieldsTaru3();

// The record body rule shared by every encoder: for each field whose bit is set in pMask (a
// StructBytes of nMaskBytes bytes; bits past it read as clear), in record order, its bytes from
// pRecord are appended to pOut. Returns the body length, never more than the table's record size.
// With pText, each field also appends its log piece "<label> = <value>  ".
int encodeTmiBody(const TmiFieldTable& table, const void* pRecord, const unsigned char* pMask, int nMaskBytes,
                  unsigned char* pOut, QString* pText);

// A field's value as the log prints it: decimal, signed types with their sign, float32 in the 'g' form
// with six significant digits and '.' whatever the locale.
QString tmiFieldValueText(TmiFieldType eType, const unsigned char* pValue);

// Appends "<label> = <value>  " to the text.
void appendTmiLogPiece(QString* pText, const char* pLabel, const QString& strValue);

// A record object's serialisation: the body under the mask into pBuf and its length into *pLen, and
// the log text (the pieces, then "\r\n") into *pText.
void encodeTmiRecord(const TmiFieldTable& table, const void* pRecord, const unsigned char* pMask,
                     int nMaskBytes, unsigned char* pBuf, int* pLen, QString* pText);
