#pragma once

#include <QPair>
#include <QString>
#include <QTextStream>
#include <QVector>

class QIODevice;
class QTextCodec;

// Attributes of one tag, written in this order.
using CXmlAttributeList = QVector<QPair<QString, QString>>;

// Writes the settings file form: one tag per line, tab indentation, escaped names and values.
class CXmlTextWriter
{
public:
    CXmlTextWriter(QIODevice* pDevice, QTextCodec* pCodec);
    ~CXmlTextWriter();
    CXmlTextWriter(const CXmlTextWriter&) = delete;
    CXmlTextWriter& operator=(const CXmlTextWriter&) = delete;

    void setAutoLineBreak(bool bOn) { m_bAutoLineBreak = bOn; }

    void writeStartElement(const QString& strName, const CXmlAttributeList& attributes);
    void writeEndElement(const QString& strName);
    void writeEmptyElement(const QString& strName, const CXmlAttributeList& attributes);
    // A text element keeps the attributes it carries, so a load and a save never drop them.
    void writeTextElement(const QString& strName, const QString& strText,
                          const CXmlAttributeList& attributes = CXmlAttributeList());

    static QString startTagText(const QString& strName, const CXmlAttributeList& attributes);
    static QString escapeName(QString strName);
    static QString escapeValue(QString strValue);

private:
    void beginLine();
    void endLine();

    QTextStream m_stream;
    QString m_strIndent;
    bool m_bAutoLineBreak = false;
    bool m_bLineStart = true;
};
