#pragma once

#include "cserializeentry.h"
#include "cxmldefaulthandler.h"
#include "cxmltextwriter.h"

#include <QObject>
#include <QString>
#include <QVector>

class CSerializeNode;
class QIODevice;

// One settings document bound to its file: load, the element tree, atomic save.
class CSerialize : public QObject
{
public:
    // A settings file is a few kilobytes; anything larger is refused rather than read whole.
    static constexpr qint64 MaxFileSize = 8 * 1024 * 1024;

    explicit CSerialize(const QString& strFileName);
    ~CSerialize() override;

    bool load();
    bool parse();
    bool parseData(const QByteArray& data);
    bool save();
    // Writes the whole tree in the settings file form; nothing without a document element.
    void write(QIODevice* pDevice);

    CSerializeNode* addNode(CSerializeNode* pParent, const QString& strName, int nType);
    void clearNode(CSerializeNode* pNode);
    int countEntries(const CSerializeNode* pNode) const;
    QVector<CSerializeEntry> fillEntries(const CSerializeNode* pNode) const;
    void applyEntries(CSerializeNode* pNode, const QVector<CSerializeEntry>& entries);

    CSerializeNode* root() const { return m_pRoot; }
    QString fileName() const { return m_strFileName; }

    // The attributes as the file holds them: in order of addition, one per name with the last value.
    static CXmlAttributeList attributesOf(const CSerializeNode* pNode);

private:
    void writeChildren(CXmlTextWriter& writer, const CSerializeNode* pNode);

    CXmlDefaultHandler m_handler;
    QString m_strFileName;
    CSerializeNode* m_pRoot = nullptr;
};
