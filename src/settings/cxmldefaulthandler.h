#pragma once

#include <QString>
#include <QVector>
#include <QtGlobal>

QT_WARNING_PUSH
QT_WARNING_DISABLE_DEPRECATED
#include <QXmlDefaultHandler>

class CSerializeNode;

// Builds the settings tree from the SAX events of the XML parser.
class CXmlDefaultHandler : public QXmlDefaultHandler
{
public:
    // One row of the name code table: a character that cannot stand in an XML name and its number.
    struct NameCode
    {
        char16_t character;
        int number;
    };

    // Deeper files are refused: the tree is walked recursively when it is written and freed.
    static constexpr int MaxDepth = 512;

    CXmlDefaultHandler() = default;
    ~CXmlDefaultHandler() override;
    CXmlDefaultHandler(const CXmlDefaultHandler&) = delete;
    CXmlDefaultHandler& operator=(const CXmlDefaultHandler&) = delete;

    bool startDocument() override;
    bool startElement(const QString& namespaceURI, const QString& localName, const QString& qName,
                      const QXmlAttributes& atts) override;
    bool endElement(const QString& namespaceURI, const QString& localName, const QString& qName) override;
    bool characters(const QString& ch) override;

    // Hands the finished tree to the caller, who owns it from then on; null when there is none.
    CSerializeNode* takeRoot();

    static QString unescapeName(QString strName);
    static QString nameCode(int nNumber);
    static const QVector<NameCode>& nameCodes();

private:
    void discardTree();
    void flushText();

    CSerializeNode* m_pRoot = nullptr;
    CSerializeNode* m_pCurrent = nullptr;
    // Per open element: whether attributes, character data or a child have been seen in it.
    QVector<bool> m_seen;
    // Character data since the last tag, gathered because the parser may report one run in pieces.
    QString m_strRun;
};
QT_WARNING_POP
