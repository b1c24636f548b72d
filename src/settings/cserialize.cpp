/*
 * Loads a settings file into a CSerializeNode tree through the SAX handler and writes the tree
 * back as windows-1251 XML through a QSaveFile. m_pRoot owns the tree. load, parseData and addNode
 * can delete the old root, so node pointers taken before that call must not be used afterwards.
 * fillEntries and applyEntries move an element's attributes and child texts to and from
 * CSerializeEntry lists for the settings items.
 */
#include "cserialize.h"

#include "cserializenode.h"

#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSaveFile>
#include <QTextCodec>

// The SAX reader classes are deprecated, so deprecation warnings are turned off only around their
// includes.
QT_WARNING_PUSH
QT_WARNING_DISABLE_DEPRECATED
#include <QXmlInputSource>
#include <QXmlSimpleReader>
QT_WARNING_POP

CSerialize::CSerialize(const QString& strFileName) : m_strFileName(strFileName)
{
}

CSerialize::~CSerialize()
{
    delete m_pRoot;
}

bool CSerialize::load()
{
    // The old tree goes first, so a missing or empty file leaves the document with no root, and a
    // later save writes an empty file.
    delete m_pRoot;
    m_pRoot = nullptr;
    QFile file(m_strFileName);
    if (!file.exists())
    {
        // Creates the empty file where the directory exists; a failure shows at the save.
        file.open(QIODevice::ReadWrite);
        file.close();
        return true;
    }
    // Only a regular file can be a settings file: a directory or a device is left alone.
    if (!QFileInfo(m_strFileName).isFile())
        return false;
    // An empty file is an empty document, not a parse error.
    if (file.size() == 0)
        return true;
    return parse();
}

bool CSerialize::parse()
{
    QFile file(m_strFileName);
    // The size is checked both before and after the read, because the file can grow in between.
    // Reading MaxFileSize + 1 bytes detects that without reading the whole file.
    if (!file.open(QIODevice::ReadOnly) || file.size() > MaxFileSize)
        return false;
    const QByteArray data = file.read(MaxFileSize + 1);
    if (data.size() > MaxFileSize)
        return false;
    file.close();
    return parseData(data);
}

bool CSerialize::parseData(const QByteArray& data)
{
    delete m_pRoot;
    m_pRoot = nullptr;

    QT_WARNING_PUSH
    QT_WARNING_DISABLE_DEPRECATED
    QXmlInputSource source;
    source.setData(data);
    QXmlSimpleReader reader;
    reader.setContentHandler(&m_handler);
    // The second argument, false, asks for a non-incremental parse, so the whole data is handled
    // in one call.
    const bool bParsed = reader.parse(&source, false);
    QT_WARNING_POP

    CSerializeNode* pRoot = m_handler.takeRoot();
    if (!bParsed || !pRoot)
    {
        delete pRoot;
        return false;
    }
    m_pRoot = pRoot;
    return true;
}

bool CSerialize::save()
{
    // The previous file stays whole until the new one is complete.
    QSaveFile file(m_strFileName);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    write(&file);
    // A write error met while flushing the buffer is not seen by commit(), so it is checked here.
    if (!file.flush() || file.error() != QFileDevice::NoError)
    {
        // After cancelWriting, commit discards the temporary file and leaves the old settings file
        // as it was; commit then returns false.
        file.cancelWriting();
        file.commit();
        return false;
    }
    return file.commit();
}

void CSerialize::write(QIODevice* pDevice)
{
    if (!m_pRoot)
        return;
    CXmlTextWriter writer(pDevice, QTextCodec::codecForName("windows-1251"));
    writer.setAutoLineBreak(true);
    writer.writeStartElement(m_pRoot->m_strName, attributesOf(m_pRoot));
    writeChildren(writer, m_pRoot);
    writer.writeEndElement(m_pRoot->m_strName);
}

CXmlAttributeList CSerialize::attributesOf(const CSerializeNode* pNode)
{
    CXmlAttributeList attributes;
    QHash<QString, int> positions;
    for (int i = 0; i < pNode->m_attributes.count(); ++i)
    {
        const CSerializeNode* pAttribute = pNode->m_attributes.at(i);
        const auto it = positions.constFind(pAttribute->m_strName);
        if (it == positions.constEnd())
        {
            // positions maps each name to its slot in attributes: a=1, b=2, a=3 gives a=3, b=2, in
            // that order.
            positions.insert(pAttribute->m_strName, attributes.size());
            attributes.append({pAttribute->m_strName, pAttribute->m_strText});
        }
        else
        {
            attributes[it.value()].second = pAttribute->m_strText;
        }
    }
    return attributes;
}

void CSerialize::writeChildren(CXmlTextWriter& writer, const CSerializeNode* pNode)
{
    for (int i = 0; i < pNode->m_children.count(); ++i)
    {
        const CSerializeNode* pChild = pNode->m_children.at(i);
        // Element kinds wrap their children in start and end tags, and EmptyElement writes none of
        // its children. Any other type is written as a text element, with its children written
        // right after it.
        switch (pChild->m_nType)
        {
        case CSerializeNode::Element:
        case CSerializeNode::ElementWithAttributes:
            writer.writeStartElement(pChild->m_strName, attributesOf(pChild));
            writeChildren(writer, pChild);
            writer.writeEndElement(pChild->m_strName);
            break;
        case CSerializeNode::EmptyElement:
            writer.writeEmptyElement(pChild->m_strName, attributesOf(pChild));
            break;
        default:
            writer.writeTextElement(pChild->m_strName, pChild->m_strText, attributesOf(pChild));
            writeChildren(writer, pChild);
            break;
        }
    }
}

CSerializeNode* CSerialize::addNode(CSerializeNode* pParent, const QString& strName, int nType)
{
    if (pParent)
        return pParent->addChild(strName, QString(), nType);
    // Without a parent, the name picks the root: the same name reuses the current root, and
    // another name replaces the whole tree.
    if (m_pRoot && m_pRoot->m_strName == strName)
        return m_pRoot;
    delete m_pRoot;
    m_pRoot = new CSerializeNode(strName, QString(), nullptr);
    return m_pRoot;
}

void CSerialize::clearNode(CSerializeNode* pNode)
{
    // Nothing happens unless contains on the root returns 1 for the node. The node itself stays,
    // keeping its name and text.
    if (!pNode || !m_pRoot || m_pRoot->contains(pNode) != 1)
        return;
    pNode->m_children.deleteAll();
    pNode->m_attributes.deleteAll();
}

int CSerialize::countEntries(const CSerializeNode* pNode) const
{
    return pNode ? pNode->m_attributes.count() + pNode->m_children.count() : 0;
}

QVector<CSerializeEntry> CSerialize::fillEntries(const CSerializeNode* pNode) const
{
    QVector<CSerializeEntry> entries;
    if (!pNode)
        return entries;
    entries.reserve(countEntries(pNode));
    // Attributes come first with nKind 0, then children with nKind 1, which adds up to what
    // countEntries counts.
    const CSerializeNodeList* lists[] = {&pNode->m_attributes, &pNode->m_children};
    for (int nKind = 0; nKind < 2; ++nKind)
    {
        for (int i = 0; i < lists[nKind]->count(); ++i)
        {
            CSerializeNode* pEntryNode = lists[nKind]->at(i);
            entries.append({pEntryNode->m_strName, pEntryNode->m_strText, nKind, pEntryNode});
        }
    }
    return entries;
}

void CSerialize::applyEntries(CSerializeNode* pNode, const QVector<CSerializeEntry>& entries)
{
    if (!pNode)
        return;
    for (const CSerializeEntry& entry : entries)
    {
        // A name that matches a child sets that child's text. Otherwise the entry becomes a new
        // attribute, whatever its nKind, and when names repeat the last value wins, since
        // attributesOf keeps one attribute per name.
        if (CSerializeNode* pChild = pNode->findChild(entry.strName))
            pChild->m_strText = entry.strValue;
        else
            pNode->addAttribute(entry.strName, entry.strValue);
    }
}
