#pragma once

#include "tmisizes.h"

#include <QByteArray>
#include <QString>
#include <QVector>

class QIODevice;
class TmiPage_Taru2;
class TmiPage_Taru3;
struct TmiData_Taru2;
struct TmiData_Taru3;
struct TmiData_Ext;

// Reads a TMI track file of any of its three layouts into track pages; the pages stay the
// reader's until taken.
class TmiReader
{
public:
    enum Layout
    {
        LayoutNone = 0,
        LayoutOld = 1,
        LayoutTaru2 = 2,
        LayoutTaru3 = 3
    };

    // Longest line kept; the rest of a longer physical line is skipped.
    static constexpr int kMaxLineBytes = 64 * 1024;
    // Characters a decoded line has room for without a new allocation.
    static constexpr int kReservedLineChars = 256;

    TmiReader() = default;
    ~TmiReader();
    TmiReader(const TmiReader&) = delete;
    TmiReader& operator=(const TmiReader&) = delete;

    // False when the file is not a regular file or cannot be opened; nothing is read then.
    bool loadFileTMI(const QString& strFileName);
    // Reads from a device open for reading and able to seek.
    void loadFileTMI(QIODevice* pDevice);

    Layout layout() const { return m_nLayout; }
    bool hasHeader() const { return m_bHeader; }
    const QString& model() const { return m_strModel; }
    int modification() const { return m_nModification; }
    bool hasCount() const { return m_bCount; }
    int count() const { return m_nCount; }
    bool hasTimeZone() const { return m_bTimeZone; }
    int timeZone() const { return m_nTimeZone; }
    int pageLines() const { return m_nPageLines; }

    const QVector<TmiPage_Taru2*>& pages2() const { return m_vecPage2; }
    const QVector<TmiPage_Taru3*>& pages3() const { return m_vecPage3; }
    QVector<TmiPage_Taru2*> takePages2();
    QVector<TmiPage_Taru3*> takePages3();

    // One line of a page applied to its record.
    static void parseLine2(TmiData_Taru2* pData, const QString& strLine);
    static void parseLine3(TmiData_Taru3* pData, const QString& strLine);
    static void parseLineExt(TmiData_Ext* pData, const QString& strLine);
    static void parseLineExt3(TmiData_Ext* pData, const QString& strLine);

    // One physical line decoded with the locale codec, at most kMaxLineBytes of it; the reader's
    // one line buffer serves every line, so the text holds until the next line is read.
    const QString& readLine(QIODevice* pDevice);
    // The "format" attribute of a page line packed into own field bits (kMaskBytesMax bytes, valid
    // until the next call); a run of pages of one format packs it once.
    const unsigned char* packedFormat(const QString& strPageLine);

private:
    void clear();
    void decodeLine(int nLength);
    void readHeaderLine(const QString& strLine);
    void loadFileTMI3(QIODevice* pDevice);
    void loadFileTMI2(QIODevice* pDevice, int nCount);
    void loadFileTMI1(QIODevice* pDevice);

    Layout m_nLayout = LayoutNone;
    bool m_bHeader = false;
    QString m_strModel;
    int m_nModification = 0;
    bool m_bCount = false;
    int m_nCount = 0;
    bool m_bTimeZone = false;
    int m_nTimeZone = 0;
    int m_nPageLines = 0;
    QVector<TmiPage_Taru2*> m_vecPage2;
    QVector<TmiPage_Taru3*> m_vecPage3;
    QByteArray m_lineBuffer;
    QString m_line;
    QString m_strFormat;
    unsigned char m_formatBytes[kMaskBytesMax] = {};
};
