/*
 * Exercises the node tree on its own, with no file involved. Each slot builds a small
 * CSerializeNode tree by hand. It then checks the child and attribute lists, the lookups, the
 * contains result codes and the static unescapeValue helper against expected values. Each data
 * function feeds rows through QFETCH to the slot of the same name without the suffix, so that slot
 * runs once per row.
 */
#include "cserializenode.h"

#include <QtTest>

// The element tree: node lists, lookups and the value unescaping helper.
class tst_SerializeNode : public QObject
{
    Q_OBJECT

private slots:
    // Mode 0 returns the existing child of that name, so two calls give one child and the same
    // pointer. Modes 1 and 3 append on every call, and mode 3 marks the new node as an empty
    // element.
    void addModes_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("children");
        QTest::addColumn<bool>("same");
        QTest::addColumn<int>("type");
        QTest::addRow("find or create") << 0 << 1 << true << int(CSerializeNode::Element);
        QTest::addRow("append") << 1 << 2 << false << int(CSerializeNode::Element);
        QTest::addRow("append empty element") << 3 << 2 << false << int(CSerializeNode::EmptyElement);
    }
    void addModes()
    {
        QFETCH(int, mode);
        QFETCH(int, children);
        QFETCH(bool, same);
        QFETCH(int, type);
        CSerializeNode root(QStringLiteral("R"), QString(), nullptr);
        // Both calls use the same name, so the second call shows whether the mode reuses the child
        // or appends a new one.
        CSerializeNode* pFirst = root.addChild(QStringLiteral("A"), QString(), mode);
        CSerializeNode* pSecond = root.addChild(QStringLiteral("A"), QString(), mode);
        QVERIFY(pFirst && pSecond);
        QCOMPARE(root.m_children.count(), children);
        QCOMPARE(pFirst == pSecond, same);
        QCOMPARE(pSecond->m_nType, type);
        QCOMPARE(pSecond->m_pParent, &root);
        // findChild is expected to return the first child with the name, so it finds pFirst even
        // after an append.
        QCOMPARE(root.findChild(QStringLiteral("A")), pFirst);
    }

    void findOrCreateKeepsExistingNode()
    {
        CSerializeNode root(QStringLiteral("R"), QString(), nullptr);
        CSerializeNode* pChild = root.addChild(QStringLiteral("A"), QStringLiteral("old"), 1);
        // The type is changed by hand so the checks below can show that mode 0 does not reset it.
        pChild->m_nType = CSerializeNode::TextElement;
        // Mode 0 finds the existing A and ignores the new text, so the text "old" and the
        // TextElement type stay.
        QCOMPARE(root.addChild(QStringLiteral("A"), QStringLiteral("new"), 0), pChild);
        QCOMPARE(pChild->m_strText, QStringLiteral("old"));
        QCOMPARE(pChild->m_nType, int(CSerializeNode::TextElement));
    }

    // For mode 2 and for values outside 0 to 3, addChild is expected to return null and add no
    // child.
    void unsupportedModeAddsNothing_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addRow("text element") << 2;
        QTest::addRow("negative") << -1;
        QTest::addRow("large") << 4;
    }
    void unsupportedModeAddsNothing()
    {
        QFETCH(int, mode);
        CSerializeNode root(QStringLiteral("R"), QString(), nullptr);
        QVERIFY(!root.addChild(QStringLiteral("A"), QString(), mode));
        QCOMPARE(root.m_children.count(), 0);
    }

    // Attributes are appended even when the name repeats, and they live in a list apart from
    // children, so findChild does not see them.
    void attributesAlwaysAppend()
    {
        CSerializeNode root(QStringLiteral("R"), QString(), nullptr);
        root.addAttribute(QStringLiteral("x"), QStringLiteral("1"));
        root.addAttribute(QStringLiteral("x"), QStringLiteral("2"));
        QCOMPARE(root.m_attributes.count(), 2);
        QCOMPARE(root.m_attributes.at(0)->m_strText, QStringLiteral("1"));
        QCOMPARE(root.m_attributes.at(1)->m_strText, QStringLiteral("2"));
        QCOMPARE(root.m_attributes.at(1)->m_nType, int(CSerializeNode::Element));
        QVERIFY(!root.findChild(QStringLiteral("x")));
    }

    // Values are stored as given: the parser has already resolved the file's entities once.
    void valuesStoredAsGiven_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addRow("entity text") << "A&amp;B";
        QTest::addRow("quote entity") << "&quot;";
        QTest::addRow("name code") << "a_33_b";
        QTest::addRow("cyrillic") << QStringLiteral("Зажигание");
    }
    void valuesStoredAsGiven()
    {
        QFETCH(QString, value);
        // The same value goes both into the node's own text and into an attribute, so both ways of
        // storing a value are checked for being left unchanged.
        CSerializeNode root(QStringLiteral("R"), value, nullptr);
        root.addAttribute(QStringLiteral("v"), value);
        QCOMPARE(root.m_strText, value);
        QCOMPARE(root.m_attributes.at(0)->m_strText, value);
    }

    // _33_ becomes character 33, "!". &nbsp; becomes a plain space. The chained rows show that
    // &amp; is resolved before &lt;, so &amp;lt; ends as <. Yet &amp; is resolved only once, so
    // &amp;amp; ends as &amp;.
    void unescapeValue_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        QTest::addRow("quote") << "&quot;"
                               << "\"";
        QTest::addRow("all entities") << "&lt;&gt;&apos;&nbsp;&amp;"
                                      << "<>' &";
        QTest::addRow("code of 33") << "a_33_b"
                                    << "a!b";
        QTest::addRow("chained lt") << "&amp;lt;"
                                    << "<";
        QTest::addRow("chained amp") << "&amp;amp;"
                                     << "&amp;";
    }
    void unescapeValue()
    {
        QFETCH(QString, text);
        QFETCH(QString, expected);
        QCOMPARE(CSerializeNode::unescapeValue(text), expected);
    }

    // contains is expected to return 1 for the node itself or a direct child and 0 for one of its
    // attributes. It returns -1 for a grandchild or null, so it looks only one level down.
    void contains()
    {
        CSerializeNode root(QStringLiteral("R"), QString(), nullptr);
        CSerializeNode* pChild = root.addChild(QStringLiteral("A"), QString(), 1);
        CSerializeNode* pGrandchild = pChild->addChild(QStringLiteral("B"), QString(), 1);
        root.addAttribute(QStringLiteral("x"), QStringLiteral("1"));
        QCOMPARE(root.contains(&root), 1);
        QCOMPARE(root.contains(pChild), 1);
        QCOMPARE(root.contains(root.m_attributes.at(0)), 0);
        QCOMPARE(root.contains(pGrandchild), -1);
        QCOMPARE(root.contains(nullptr), -1);
    }

    // at returns null for any index outside 0 to count-1, even on an empty list. deleteAll empties
    // the list, and deleteNode must accept null.
    void listBounds()
    {
        CSerializeNodeList list;
        QVERIFY(!list.at(0));
        CSerializeNode* pNode = list.add(QStringLiteral("A"), QString(), nullptr, 1);
        QCOMPARE(list.at(0), pNode);
        QVERIFY(!list.at(-1));
        QVERIFY(!list.at(list.count()));
        list.deleteAll();
        QCOMPARE(list.count(), 0);
        CSerializeNodeList::deleteNode(nullptr);
    }

    // A tree of many nodes is freed once, under the address sanitizer too.
    void deleteWholeTree()
    {
        // Each of the ten children carries an attribute and an empty-element child with its own
        // attribute. Deleting the root must therefore free three levels of nodes and their
        // attribute lists.
        auto* pRoot = new CSerializeNode(QStringLiteral("R"), QString(), nullptr);
        for (int i = 0; i < 10; ++i)
        {
            CSerializeNode* pChild = pRoot->addChild(QStringLiteral("A"), QString(), 1);
            pChild->addAttribute(QStringLiteral("x"), QString::number(i));
            pChild->addChild(QStringLiteral("B"), QString(), 3)->addAttribute(QStringLiteral("y"), QString());
        }
        QCOMPARE(pRoot->m_children.count(), 10);
        delete pRoot;
    }
};

QTEST_GUILESS_MAIN(tst_SerializeNode)
#include "tst_serializenode.moc"
