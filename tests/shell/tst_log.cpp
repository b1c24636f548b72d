#include "main_widget_log.h"
#include "qor_docwidgettitlebar.h"

#include <QDockWidget>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextEdit>
#include <QToolButton>
#include <QtTest>

// The log dock: text lines, the raw-packet display and Clear.
class tst_Log : public QObject
{
    Q_OBJECT

    struct Fixture
    {
        QDockWidget dock;
        Main_Widget_Log* log = new Main_Widget_Log(&dock, nullptr);
        QTextEdit* edit() const { return log->findChild<QTextEdit*>(QStringLiteral("textEdit")); }
        QStringList blocks() const { return edit()->toPlainText().split(QChar::ParagraphSeparator); }
        QStringList paragraphs() const
        {
            QStringList list;
            for (QTextBlock b = edit()->document()->begin(); b.isValid(); b = b.next())
                list << b.text();
            return list;
        }
    };

    static QByteArray bytes(int n)
    {
        QByteArray data;
        for (int i = 0; i < n; ++i)
            data.append(char(i));
        return data;
    }
    static QString pairs(int from, int to)
    {
        QString s;
        for (int i = from; i < to; ++i)
            s += QStringLiteral(" %1").arg(i, 2, 16, QLatin1Char('0'));
        return s;
    }

private slots:
    void packetLayout_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<QStringList>("lines");
        QTest::addRow("16 bytes: one line") << 16 << QStringList{pairs(0, 16), " "};
        QTest::addRow("17 bytes: break after the 16th")
            << 17 << QStringList{pairs(0, 16), pairs(16, 17), " "};
        QTest::addRow("40 bytes: one break only") << 40 << QStringList{pairs(0, 16), pairs(16, 40), " "};
        QTest::addRow("no bytes") << 0 << QStringList{QString(), " "};
    }
    void packetLayout()
    {
        QFETCH(int, count);
        QFETCH(QStringList, lines);
        Fixture f;
        const QByteArray data = bytes(count);
        f.log->addPacket(1, data.constData(), data.size());

        const QStringList got = f.paragraphs();
        QCOMPARE(got.mid(1), lines);
        const QRegularExpression header(
            QStringLiteral("^\\d\\d:\\d\\d:\\d\\d:\\d{1,3} emul_027: %1 const_002$").arg(count));
        QVERIFY2(header.match(got.at(0)).hasMatch(), qPrintable(got.at(0)));
        QCOMPARE(f.edit()->document()->begin().begin().fragment().charFormat().fontWeight(),
                 int(QFont::Bold));
        if (count > 0)
            QCOMPARE(f.edit()->document()->begin().next().begin().fragment().charFormat().fontWeight(),
                     int(QFont::Normal));
    }

    void byteValues()
    {
        Fixture f;
        const char data[] = {'\x00', '\x7f', '\x80', '\xff', '\x0a'};
        f.log->addPacket(0, data, 5);
        QCOMPARE(f.paragraphs().at(1), QStringLiteral(" 00 7f 80 ff 0a"));
    }

    void direction_data()
    {
        QTest::addColumn<int>("dir");
        QTest::addColumn<QString>("word");
        QTest::addRow("sent") << 1 << "emul_027";
        QTest::addRow("received") << 0 << "emul_028";
        QTest::addRow("any other is received") << 2 << "emul_028";
    }
    void direction()
    {
        QFETCH(int, dir);
        QFETCH(QString, word);
        Fixture f;
        f.log->addPacket(dir, "x", 1);
        QVERIFY(f.paragraphs().at(0).contains(QStringLiteral(" %1: 1 ").arg(word)));
    }

    void textLines()
    {
        Fixture f;
        f.log->addText(QStringLiteral("<b>bold</b>"));
        f.log->addText(QStringLiteral("a < b & c"));
        QCOMPARE(f.paragraphs(), (QStringList{"bold", "a < b & c"}));
        QCOMPARE(f.edit()->document()->begin().begin().fragment().charFormat().fontWeight(),
                 int(QFont::Bold));
    }

    // A click or a selection inside old entries must not pull new bytes into them.
    void appendsAtEndWhateverTheUserCursor()
    {
        Fixture f;
        f.log->addText(QStringLiteral("first line"));
        f.log->addText(QStringLiteral("second line"));
        QTextCursor user(f.edit()->document());
        user.setPosition(3);
        user.setPosition(8, QTextCursor::KeepAnchor);
        f.edit()->setTextCursor(user);

        f.log->addPacket(1, "\x01\x02", 2);
        f.log->addText(QStringLiteral("third line"));
        const QStringList got = f.paragraphs();
        QCOMPARE(got.at(0), QStringLiteral("first line"));
        QCOMPARE(got.at(1), QStringLiteral("second line"));
        QCOMPARE(got.at(3), QStringLiteral(" 01 02"));
        QCOMPARE(got.at(4), QStringLiteral(" "));
        QCOMPARE(got.at(5), QStringLiteral("third line"));
        QCOMPARE(got.size(), 6);
    }

    // The view keeps following new entries when the dock gets smaller, and stays put while the user
    // reads older ones.
    void followsEndAfterResize()
    {
        Fixture f;
        f.dock.resize(500, 400);
        f.dock.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f.dock));
        QScrollBar* bar = f.edit()->verticalScrollBar();
        for (int i = 0; i < 60; ++i)
            f.log->addText(QStringLiteral("line %1").arg(i));
        QVERIFY(bar->maximum() > 0);
        QCOMPARE(bar->value(), bar->maximum());

        f.dock.resize(500, 150);
        QCoreApplication::processEvents();
        f.log->addPacket(0, "\x7f", 1);
        QCoreApplication::processEvents();
        QCOMPARE(bar->value(), bar->maximum());

        bar->setValue(0);
        f.log->addText(QStringLiteral("more"));
        f.dock.resize(500, 100);
        QCoreApplication::processEvents();
        QCOMPARE(bar->value(), 0);

        bar->setValue(bar->maximum());
        f.log->addText(QStringLiteral("again"));
        QCOMPARE(bar->value(), bar->maximum());

        // Cleared while the user was reading the top: the new log is followed again.
        bar->setValue(0);
        f.log->slot_pressedBtnClear();
        for (int i = 0; i < 60; ++i)
            f.log->addText(QStringLiteral("line %1").arg(i));
        QVERIFY(bar->maximum() > 0);
        QCOMPARE(bar->value(), bar->maximum());
    }

    void readOnlyWithoutUndo()
    {
        Fixture f;
        f.log->addPacket(1, "abc", 3);
        QVERIFY(f.edit()->isReadOnly());
        QVERIFY(!f.edit()->document()->isUndoRedoEnabled());
        QVERIFY(!f.edit()->document()->isUndoAvailable());
    }

    void clearBetweenPackets()
    {
        Fixture f;
        f.log->addPacket(1, "\x11", 1);
        auto* button = f.dock.titleBarWidget()->findChild<QToolButton*>(QStringLiteral("toolButton_Clear"));
        QVERIFY(button);
        QTest::mousePress(button, Qt::LeftButton);
        QTest::mouseRelease(button, Qt::LeftButton);
        f.log->addPacket(0, "\x22", 1);
        const QStringList got = f.paragraphs();
        QCOMPARE(got.size(), 3);
        QVERIFY(got.at(0).contains(QStringLiteral("emul_028")));
        QCOMPARE(got.at(1), QStringLiteral(" 22"));
    }

    void titleBar()
    {
        Fixture f;
        auto* bar = qobject_cast<QOR_DocWidgetTitleBar*>(f.dock.titleBarWidget());
        QVERIFY(bar);
        auto* button = bar->findChild<QToolButton*>(QStringLiteral("toolButton_Clear"));
        QCOMPARE(button->text(), QStringLiteral("emul_023"));
        QCOMPARE(button->toolTip(), QStringLiteral("emul_024"));
        QVERIFY(!button->icon().isNull());
    }

    void withoutDock()
    {
        // Header, bytes, separator.
        Main_Widget_Log log(nullptr, nullptr);
        log.addPacket(1, "a", 1);
        log.retranslate();
        QCOMPARE(log.findChild<QTextEdit*>()->document()->blockCount(), 3);
    }
};

QTEST_MAIN(tst_Log)
#include "tst_log.moc"
