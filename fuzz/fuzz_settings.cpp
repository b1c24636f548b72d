// Feeds arbitrary bytes to the settings reader, then writes, re-reads and edits whatever tree it built.
#include "cserialize.h"
#include "cserializeentrylist.h"
#include "cserializenode.h"

#include <QBuffer>

#include <cstddef>
#include <cstdint>

// Reads a node's entries into a list, runs every value through the integer conversion and drops
// the result, writes "Type" back with its own value and applies the list to the node again. Fuzzed
// data thus goes through both reading and writing of entries.
static void touchEntries(CSerialize& doc, CSerializeNode* pNode)
{
    CSerializeEntryList entries;
    entries.setItems(doc.fillEntries(pNode));
    for (const CSerializeEntry& entry : entries.items())
        CSerializeEntryList::toInt(entry.strValue);
    entries.setString("Type", entries.getString("Type"));
    doc.applyEntries(pNode, entries.items());
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    CSerialize doc(QStringLiteral("fuzz.xml"));
    if (!doc.parseData(QByteArray(reinterpret_cast<const char*>(data), int(size))))
        return 0;
    CSerializeNode* pRoot = doc.root();
    for (int i = 0; i < pRoot->m_children.count(); ++i)
        touchEntries(doc, pRoot->m_children.at(i));
    touchEntries(doc, pRoot);

    // Whatever tree the input built is written to memory and parsed once more. The second parse's
    // result is not checked.
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    doc.write(&buffer);
    CSerialize again(QStringLiteral("fuzz.xml"));
    again.parseData(buffer.data());

    doc.clearNode(pRoot->m_children.at(0));
    doc.clearNode(pRoot);
    return 0;
}
