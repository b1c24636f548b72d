/*
 * Checks the settings file format end to end. The reader cases write raw bytes to a file in a
 * shared temporary directory, load it through CSerialize and inspect the node tree it builds. The
 * writer cases build a tree through addNode and addChild, save it and compare the file byte for
 * byte with the expected text. The expected text starts with the windows-1251 declaration from
 * declaration() and indents each depth with one more tab. CXmlTextWriter and CXmlDefaultHandler
 * are also called directly, for name escaping and for writing to a buffer without a document.
 */
#include "cserialize.h"
#include "cserializenode.h"
#include "cxmldefaulthandler.h"
#include "cxmltextwriter.h"

#include <QBuffer>
#include <QTemporaryDir>
#include <QTextCodec>
#include <QtTest>

#include <memory>

// The settings file form: what the reader builds from XML and what the writer puts out, byte for byte.
class tst_XmlFormat : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

    QString writeFile(const QByteArray& bytes)
    {
        // Every call writes the same doc.xml, so each load replaces the file left by the previous
        // one.
        const QString strPath = m_dir.filePath(QStringLiteral("doc.xml"));
        QFile file(strPath);
        // A failed open or a short write returns an empty path rather than a path to a partial
        // file.
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
            return QString();
        return strPath;
    }

    // Loads the bytes as a settings file; null when they do not parse.
    std::unique_ptr<CSerialize> load(const QByteArray& bytes)
    {
        auto pDoc = std::make_unique<CSerialize>(writeFile(bytes));
        // A false result from load() becomes null, so each caller checks for a parse failure with
        // a single QVERIFY.
        if (!pDoc->load())
            return nullptr;
        return pDoc;
    }

    static QByteArray fileBytes(const QString& strPath)
    {
        QFile file(strPath);
        // An unreadable file yields a marker that no expected output here can equal, so the
        // comparison fails instead of matching empty content.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
    }

    static CSerializeNode* addText(CSerializeNode* pParent, const char* pName, const QString& strText)
    {
        // Mode 1 appends a child. Its type is then set to TextElement by hand, so the writer puts
        // the text inline between the tags.
        CSerializeNode* pChild = pParent->addChild(QString::fromLatin1(pName), QString(), 1);
        pChild->m_nType = CSerializeNode::TextElement;
        pChild->m_strText = strText;
        return pChild;
    }

    // The first line every saved file is expected to start with, including its line break.
    static QByteArray declaration() { return "<?xml version=\"1.0\" encoding=\"windows-1251\"?>\n"; }

private slots:
    void initTestCase() { QVERIFY(m_dir.isValid()); }

    // --- reader ---

    void nodeTypes_data()
    {
        // An attribute with no content gives type 1, and white space alone gives 0. No content or
        // real text gives 2. Text is trimmed, and only the last non-blank run counts ("two", not
        // "one"). CDATA is taken literally. Entities are resolved once, so &amp;lt; stays &lt;
        // while &#1071; becomes Я.
        QTest::addColumn<QByteArray>("xml");
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("text");
        QTest::addRow("attribute, no content") << QByteArray("<R><A x=\"1\"/></R>") << 1 << "";
        QTest::addRow("white space only") << QByteArray("<R><A> \n\t </A></R>") << 0 << "";
        QTest::addRow("no content") << QByteArray("<R><A/></R>") << 2 << "";
        QTest::addRow("trimmed text") << QByteArray("<R><A>\n  some text \n</A></R>") << 2 << "some text";
        QTest::addRow("last non-blank run") << QByteArray("<R><A>one<B/>two</A></R>") << 2 << "two";
        QTest::addRow("cdata") << QByteArray("<R><A><![CDATA[<x>&]]></A></R>") << 2 << "<x>&";
        QTest::addRow("entities once")
            << QByteArray("<R><A>a &amp;lt; b &#1071;</A></R>") << 2 << QStringLiteral("a &lt; b Я");
    }
    void nodeTypes()
    {
        QFETCH(QByteArray, xml);
        QFETCH(int, type);
        QFETCH(QString, text);
        const auto pDoc = load(xml);
        QVERIFY(pDoc && pDoc->root());
        const CSerializeNode* pA = pDoc->root()->findChild(QStringLiteral("A"));
        QVERIFY(pA);
        QCOMPARE(pA->m_nType, type);
        QCOMPARE(pA->m_strText, text);
    }

    // The seen-content state belongs to each element, so an element holding only an empty child keeps
    // its element form and its child through a save and a load.
    void emptyChildStaysInside()
    {
        auto pDoc = load("<R><A><B/></A></R>");
        QVERIFY(pDoc && pDoc->root());
        const CSerializeNode* pA = pDoc->root()->findChild(QStringLiteral("A"));
        QVERIFY(pA);
        QCOMPARE(pA->m_nType, int(CSerializeNode::Element));
        // B has no content, so it is read as a text element and is written back as <B /> with a
        // space.
        QCOMPARE(pA->findChild(QStringLiteral("B"))->m_nType, int(CSerializeNode::TextElement));
        QVERIFY(pDoc->save());
        // A keeps its element form, so it is written over three lines around its child rather than
        // inline.
        const QByteArray expected = declaration() + "<R>\n\t<A>\n\t\t<B />\n\t</A>\n</R>\n";
        QCOMPARE(fileBytes(pDoc->fileName()), expected);
        pDoc = load(expected);
        QVERIFY(pDoc && pDoc->root());
        QVERIFY(pDoc->root()->findChild(QStringLiteral("A"))->findChild(QStringLiteral("B")));
        // After the reload, B must still be under A and must not appear at the root.
        QVERIFY(!pDoc->root()->findChild(QStringLiteral("B")));
    }

    void repeatedChildrenInFileOrder()
    {
        // Repeated names are appended, not merged, and they keep file order, as the keys 1, 2 and
        // 3 show.
        const auto pDoc = load("<Events><event key=\"1\"/><event key=\"2\"/><event key=\"3\"/></Events>");
        QVERIFY(pDoc && pDoc->root());
        QCOMPARE(pDoc->root()->m_children.count(), 3);
        for (int i = 0; i < 3; ++i)
            QCOMPARE(pDoc->root()->m_children.at(i)->m_attributes.at(0)->m_strText, QString::number(i + 1));
    }

    void rootAttributes()
    {
        // The root becomes ElementWithAttributes. xmlns is not kept as an attribute, and the other
        // two stay in file order, b then a.
        const auto pDoc = load("<R b=\"2\" a=\"1\" xmlns=\"urn:x\"/>");
        QVERIFY(pDoc && pDoc->root());
        QCOMPARE(pDoc->root()->m_nType, int(CSerializeNode::ElementWithAttributes));
        QCOMPARE(pDoc->root()->m_attributes.count(), 2);
        QCOMPARE(pDoc->root()->m_attributes.at(0)->m_strName, QStringLiteral("b"));
        QCOMPARE(pDoc->root()->m_attributes.at(1)->m_strName, QStringLiteral("a"));
    }

    void elementNameCodes()
    {
        // Element names decode _N_ to character N, so a_32_b becomes "a b", while attribute names
        // are kept raw. Both c_-41_d and e__45_9_f are expected to decode to the replacement
        // character U+FFFD.
        const auto pDoc = load("<R><a_32_b a_32_b=\"v\"/><c_-41_d/><e__45_9_f/></R>");
        QVERIFY(pDoc && pDoc->root());
        const CSerializeNode* pRoot = pDoc->root();
        QCOMPARE(pRoot->m_children.at(0)->m_strName, QStringLiteral("a b"));
        QCOMPARE(pRoot->m_children.at(0)->m_attributes.at(0)->m_strName, QStringLiteral("a_32_b"));
        QCOMPARE(pRoot->m_children.at(1)->m_strName, QStringLiteral("c\uFFFDd"));
        QCOMPARE(pRoot->m_children.at(2)->m_strName, QStringLiteral("e\uFFFDf"));
    }

    void nameCodesRoundTrip()
    {
        const QString strName = QStringLiteral(" &><\"'!:;%`~@#$^*()-+=|\\\uFFFD,/x_1");
        // escapeName turns each character a name cannot hold into _code_, for example a space into
        // _32_ and & into _38_. U+FFFD becomes _-9_, and x_1 passes through unchanged.
        // unescapeName must give back the exact original.
        const QString strEscaped = CXmlTextWriter::escapeName(strName);
        QCOMPARE(strEscaped,
                 QStringLiteral("_32__38__62__60__34__39__33__58__59__37__96__126__64__35__36__94__42_"
                                "_40__41__45__43__61__124__92__-9__44__47_x_1"));
        QCOMPARE(CXmlDefaultHandler::unescapeName(strEscaped), strName);
    }

    void encodingFromDeclaration_data()
    {
        QTest::addColumn<QByteArray>("xml");
        // Each row carries the same word. The declaration names the codec, and the row with no
        // declaration is read as UTF-8.
        const QString strText = QStringLiteral("Привет");
        QTest::addRow("windows-1251") << QByteArray("<?xml version=\"1.0\" encoding=\"windows-1251\"?><R>") +
                                             QTextCodec::codecForName("windows-1251")->fromUnicode(strText) +
                                             "</R>";
        QTest::addRow("utf-8") << QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"?><R>") +
                                      strText.toUtf8() + "</R>";
        QTest::addRow("no declaration") << QByteArray("<R>") + strText.toUtf8() + "</R>";
    }
    void encodingFromDeclaration()
    {
        QFETCH(QByteArray, xml);
        const auto pDoc = load(xml);
        QVERIFY(pDoc && pDoc->root());
        QCOMPARE(pDoc->root()->m_strText, QStringLiteral("Привет"));
    }

    void longTextInOnePiece()
    {
        // The text is 100000 ones, an ampersand and ten Ж characters. It must come back whole,
        // with the escaped ampersand restored.
        const QString strText =
            QString(100000, QLatin1Char('1')) + QStringLiteral("&") + QString(10, QChar(0x416));
        const auto pDoc = load("<R><A>" + CXmlTextWriter::escapeValue(strText).toUtf8() + "</A></R>");
        QVERIFY(pDoc && pDoc->root());
        QCOMPARE(pDoc->root()->findChild(QStringLiteral("A"))->m_strText, strText);
    }

    void malformed_data()
    {
        // Each row must make load return null: an unclosed tag, no root element, a second root, a
        // cut-off attribute, non-text bytes, or nesting 100000 levels deep.
        QTest::addColumn<QByteArray>("xml");
        QTest::addRow("unclosed tag") << QByteArray("<R><A></R>");
        QTest::addRow("text only") << QByteArray("just text");
        QTest::addRow("two roots") << QByteArray("<R/><S/>");
        QTest::addRow("truncated") << QByteArray("<?xml version=\"1.0\"?>\n<R><A x=\"1");
        QTest::addRow("binary") << QByteArray("\x00\xff\xfe<\x01", 5);
        QTest::addRow("too deep") << QByteArray("<a>").repeated(100000) + QByteArray("</a>").repeated(100000);
    }
    void malformed()
    {
        QFETCH(QByteArray, xml);
        QVERIFY(!load(xml));
    }

    // --- writer ---

    void writerForms_data()
    {
        // Type 3 writes <name/> with no space. Type 2 writes the text inline or, when the text is
        // empty, writes <name /> with a space before the slash. Types 0 and 1 put the opening and
        // closing tags on separate lines. The name "a b" is written as a_32_b, and all five
        // special characters are escaped in both attributes and text.
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("attribute");
        QTest::addColumn<QByteArray>("line");
        QTest::addRow("empty element")
            << 3 << "" << true << QByteArray("\t<a_32_b x=\"&amp;&lt;&gt;&quot;&apos;\"/>\n");
        QTest::addRow("empty element without attributes") << 3 << "" << false << QByteArray("\t<a_32_b/>\n");
        QTest::addRow("text element") << 2 << "101" << false << QByteArray("\t<a_32_b>101</a_32_b>\n");
        QTest::addRow("empty text element") << 2 << "" << false << QByteArray("\t<a_32_b />\n");
        QTest::addRow("escaped text")
            << 2 << "&<>\"'" << false << QByteArray("\t<a_32_b>&amp;&lt;&gt;&quot;&apos;</a_32_b>\n");
        QTest::addRow("text element with attribute")
            << 2 << "101" << true << QByteArray("\t<a_32_b x=\"&amp;&lt;&gt;&quot;&apos;\">101</a_32_b>\n");
        QTest::addRow("empty text element with attribute")
            << 2 << "" << true << QByteArray("\t<a_32_b x=\"&amp;&lt;&gt;&quot;&apos;\" />\n");
        QTest::addRow("element") << 0 << "" << false << QByteArray("\t<a_32_b>\n\t</a_32_b>\n");
        QTest::addRow("element with attribute")
            << 1 << "" << true << QByteArray("\t<a_32_b x=\"&amp;&lt;&gt;&quot;&apos;\">\n\t</a_32_b>\n");
    }
    void writerForms()
    {
        QFETCH(int, type);
        QFETCH(QString, text);
        QFETCH(bool, attribute);
        QFETCH(QByteArray, line);
        CSerialize doc(m_dir.filePath(QStringLiteral("forms.xml")));
        CSerializeNode* pRoot = doc.addNode(nullptr, QStringLiteral("Root"), 0);
        // The root text is set only to show that the writer leaves root text out of the file.
        pRoot->m_strText = QStringLiteral("never written");
        // Mode 3 creates an empty element. Every other type starts from an appended child whose
        // type is overwritten on the next line.
        CSerializeNode* pChild = doc.addNode(pRoot, QStringLiteral("a b"), type == 3 ? 3 : 1);
        pChild->m_nType = type;
        pChild->m_strText = text;
        if (attribute)
            pChild->addAttribute(QStringLiteral("x"), QStringLiteral("&<>\"'"));
        QVERIFY(doc.save());
        QCOMPARE(fileBytes(doc.fileName()), declaration() + "<Root>\n" + line + "</Root>\n");
    }

    void emptyRootIsThreeLines()
    {
        CSerialize doc(m_dir.filePath(QStringLiteral("empty.xml")));
        // A root with nothing in it is still written as separate opening and closing lines, not as
        // a self-closed tag.
        doc.addNode(nullptr, QStringLiteral("QOR_Taru_Emulator"), 0);
        QVERIFY(doc.save());
        QCOMPARE(fileBytes(doc.fileName()), declaration() + "<QOR_Taru_Emulator>\n</QOR_Taru_Emulator>\n");
    }

    // Children of a text element follow it at its own depth; those of an empty element are not written.
    void childrenOfTextAndEmptyElements()
    {
        CSerialize doc(m_dir.filePath(QStringLiteral("children.xml")));
        CSerializeNode* pRoot = doc.addNode(nullptr, QStringLiteral("R"), 0);
        // C is a child of T, yet it is expected on its own line at T's depth, right after T.
        addText(pRoot, "T", QStringLiteral("t"))->addChild(QStringLiteral("C"), QString(), 3);
        // Hidden is expected to be dropped because its parent E is an empty element.
        pRoot->addChild(QStringLiteral("E"), QString(), 3)->addChild(QStringLiteral("Hidden"), QString(), 3);
        QVERIFY(doc.save());
        QCOMPARE(fileBytes(doc.fileName()), declaration() + "<R>\n\t<T>t</T>\n\t<C/>\n\t<E/>\n</R>\n");
    }

    // Attributes come out in the order they were added, one per name with its last value.
    void attributeOrder()
    {
        CSerialize doc(m_dir.filePath(QStringLiteral("order.xml")));
        CSerializeNode* pRoot = doc.addNode(nullptr, QStringLiteral("R"), 0);
        pRoot->addAttribute(QStringLiteral("z"), QStringLiteral("1"));
        CSerializeNode* pChild = pRoot->addChild(QStringLiteral("A"), QString(), 3);
        // Each value is the count before the add, so the second x gets 4. It replaces the first
        // x's value 2 in the first x's place, giving x="4" between IP and Ping.
        for (const char* pName : {"Port", "IP", "x", "Ping", "x", "PingVal"})
            pChild->addAttribute(QString::fromLatin1(pName), QString::number(pChild->m_attributes.count()));
        QVERIFY(doc.save());
        QCOMPARE(fileBytes(doc.fileName()),
                 declaration() +
                     "<R z=\"1\">\n\t<A Port=\"0\" IP=\"1\" x=\"4\" Ping=\"3\" PingVal=\"5\"/>\n</R>\n");
    }

    void windows1251Bytes()
    {
        CSerialize doc(m_dir.filePath(QStringLiteral("cp1251.xml")));
        CSerializeNode* pRoot = doc.addNode(nullptr, QStringLiteral("R"), 0);
        // Я and ж map to the windows-1251 bytes DF and E6 and the euro sign maps to 88. The CJK
        // character has no byte in that codec, so it is written as ?.
        addText(pRoot, "A", QStringLiteral("Яж\u20AC\u4E2D"));
        QVERIFY(doc.save());
        QCOMPARE(fileBytes(doc.fileName()), declaration() + "<R>\n\t<A>\xDF\xE6\x88?</A>\n</R>\n");
    }

    void declarationWithoutAutoLineBreak()
    {
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        {
            // Without a document, the writer still puts the declaration first but adds no line
            // breaks between elements, so the two elements run together. The writer is destroyed
            // at the end of the inner block, before the buffer is read.
            CXmlTextWriter writer(&buffer, QTextCodec::codecForName("windows-1251"));
            writer.writeEmptyElement(QStringLiteral("a"), {});
            writer.writeTextElement(QStringLiteral("b"), QString());
        }
        QCOMPARE(buffer.data(), declaration() + "<a/><b />");
    }
};

QTEST_GUILESS_MAIN(tst_XmlFormat)
#include "tst_xmlformat.moc"
