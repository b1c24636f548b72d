/*
 * Tests Main_Widget_Log, a log pane placed in a dock. addText appends one line. addPacket appends
 * a bold header with the time, a direction word and the byte count, then the bytes in hex, then a
 * one-space separator line. Fixture holds the dock and a log built with it, and reads the
 * QTextEdit named textEdit back one string per block. Later tests check that entries always go to
 * the end, that the view follows the end unless the user scrolled away, that a size limit drops
 * whole oldest entries, and that bursts keep their order once laid out. setClock swaps the time
 * source so a header can be compared exactly.
 */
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
        // Members are initialised in declaration order, so the dock exists before the log is given
        // its address.
        Main_Widget_Log* log = new Main_Widget_Log(&dock, nullptr);
        QTextEdit* edit() const { return log->findChild<QTextEdit*>(QStringLiteral("textEdit")); }
        QStringList blocks() const { return edit()->toPlainText().split(QChar::ParagraphSeparator); }
        // One string per QTextBlock, so a header, a byte line and the separator each count as
        // separate paragraphs.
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
        // Byte i is i, so each hex pair shows its position; char wraps after 255, so byte 256
        // prints as 00 again.
        for (int i = 0; i < n; ++i)
            data.append(char(i));
        return data;
    }
    // Packet i carries i as four bytes, so each kept packet tells which one it is.
    static void addNumbered(Main_Widget_Log* log, int from, int to)
    {
        for (int i = from; i < to; ++i)
        {
            // Big-endian: i = 258 gives the bytes 00 00 01 02.
            const char data[] = {char(i >> 24), char(i >> 16), char(i >> 8), char(i)};
            log->addPacket(1, data, 4);
        }
    }
    static int numberOf(const QString& bytesLine)
    {
        // Turns " 00 00 01 02" into "00000102" and reads it as hex, giving 258, which reverses
        // addNumbered.
        return bytesLine.simplified().remove(' ').toInt(nullptr, 16);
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
        // The trailing " " is the separator line that ends every packet.
        QTest::addRow("16 bytes: one line") << 16 << QStringList{pairs(0, 16), " "};
        QTest::addRow("17 bytes: break after the 16th")
            << 17 << QStringList{pairs(0, 16), pairs(16, 17), " "};
        // Only the first byte line stops at 16 bytes, and all 24 remaining bytes share the second
        // line.
        QTest::addRow("40 bytes: one break only") << 40 << QStringList{pairs(0, 16), pairs(16, 40), " "};
        // With no bytes there is still an empty byte line before the separator.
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
        // Everything after the header must match exactly, while the header holds the time and is
        // checked by pattern.
        QCOMPARE(got.mid(1), lines);
        const QRegularExpression header(
            QStringLiteral("^\\d\\d:\\d\\d:\\d\\d:\\d{1,3} emul_027: %1 const_002$").arg(count));
        QVERIFY2(header.match(got.at(0)).hasMatch(), qPrintable(got.at(0)));
        // The header's first fragment is bold and the first byte line's is normal, so the header's
        // weight does not carry into the bytes.
        QCOMPARE(f.edit()->document()->begin().begin().fragment().charFormat().fontWeight(),
                 int(QFont::Bold));
        // An empty byte line has no fragment to inspect, so the check needs at least one byte.
        if (count > 0)
            QCOMPARE(f.edit()->document()->begin().next().begin().fragment().charFormat().fontWeight(),
                     int(QFont::Normal));
    }

    // A packet entry character for character, its time masked: a header, the first 16 bytes, the rest
    // in one line, and a separator line.
    void packetText_data()
    {
        QTest::addColumn<int>("dir");
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<QString>("text");
        QTest::addRow("sent, 40 bytes")
            << 1 << bytes(40)
            << "TIME emul_027: 40 const_002\n"
               " 00 01 02 03 04 05 06 07 08 09 0a 0b 0c 0d 0e 0f\n"
               " 10 11 12 13 14 15 16 17 18 19 1a 1b 1c 1d 1e 1f 20 21 22 23 24 25 26 27\n"
               " ";
        QTest::addRow("received, 3 bytes")
            << 0 << QByteArray("\xff\x80\x7f", 3) << "TIME emul_028: 3 const_002\n ff 80 7f\n ";
    }
    void packetText()
    {
        QFETCH(int, dir);
        QFETCH(QByteArray, data);
        QFETCH(QString, text);
        Fixture f;
        f.log->addPacket(dir, data.constData(), data.size());
        QString got = f.edit()->toPlainText();
        // toPlainText joins blocks with newlines, and the pattern is anchored at the start, so
        // only the header's time is masked.
        got.replace(QRegularExpression(QStringLiteral("^\\d\\d:\\d\\d:\\d\\d:\\d{1,3} ")),
                    QStringLiteral("TIME "));
        QCOMPARE(got, text);
    }

    // The header's time: local hours, minutes and seconds, then the milliseconds as a number, so
    // that later packets never read as earlier ones (the tests run with TZ=UTC).
    void packetTime_data()
    {
        QTest::addColumn<int>("ms");
        QTest::addColumn<QString>("time");
        QTest::addRow("47 ms") << 47 << "09:05:03:47";
        QTest::addRow("50 ms") << 50 << "09:05:03:50";
        QTest::addRow("680 ms") << 680 << "09:05:03:680";
        QTest::addRow("90 ms") << 90 << "09:05:03:90";
        // The milliseconds are not padded: 5 ms prints as ":5", not ":005".
        QTest::addRow("5 ms") << 5 << "09:05:03:5";
        QTest::addRow("0 ms") << 0 << "09:05:03:0";
        QTest::addRow("999 ms") << 999 << "09:05:03:999";
    }
    void packetTime()
    {
        QFETCH(int, ms);
        QFETCH(QString, time);
        const QDateTime second(QDate(2026, 12, 14), QTime(9, 5, 3), Qt::UTC);
        // The clock returns milliseconds since the epoch; the lambda holds the locals by
        // reference.
        Main_Widget_Log::setClock([&] { return second.toMSecsSinceEpoch() + ms; });
        Fixture f;
        f.log->addPacket(1, "\x2a", 1);
        // Going back to a default Clock before returning keeps the lambda from being called after
        // second and ms are gone.
        Main_Widget_Log::setClock(Main_Widget_Log::Clock());
        QCOMPARE(f.paragraphs().at(0), time + QStringLiteral(" emul_027: 1 const_002"));
    }

    void byteValues()
    {
        Fixture f;
        // 0x0a would be a line break as a character, but here it must print as 0a on the same
        // line.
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
        // Any dir other than 1 counts as received.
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
        // The text is read as markup, so tags disappear, while a lone "<" and "&" still come out
        // as typed.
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
        // Selects characters 3 to 8 of the first line, as a user click and drag would.
        user.setPosition(3);
        user.setPosition(8, QTextCursor::KeepAnchor);
        f.edit()->setTextCursor(user);

        f.log->addPacket(1, "\x01\x02", 2);
        f.log->addText(QStringLiteral("third line"));
        const QStringList got = f.paragraphs();
        QCOMPARE(got.at(0), QStringLiteral("first line"));
        QCOMPARE(got.at(1), QStringLiteral("second line"));
        // Paragraph 2 is the new packet's header, and every new entry sits below the two old
        // lines.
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
        // The dock has to be shown so the scroll bar gets a real range.
        f.dock.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f.dock));
        QScrollBar* bar = f.edit()->verticalScrollBar();
        for (int i = 0; i < 60; ++i)
            f.log->addText(QStringLiteral("line %1").arg(i));
        QVERIFY(bar->maximum() > 0);
        QCOMPARE(bar->value(), bar->maximum());

        // Shrinking the dock raises the bar's maximum, so the next entry has to move the value to
        // the new maximum.
        f.dock.resize(500, 150);
        QCoreApplication::processEvents();
        f.log->addPacket(0, "\x7f", 1);
        QCoreApplication::processEvents();
        QCOMPARE(bar->value(), bar->maximum());

        // At the top, neither a new line nor a resize may move the view.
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
        // Clear while scrolled to the top must turn following back on, so the refilled log ends at
        // the bottom.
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
        // After an append there is still no undo step, so the growing log does not build up undo
        // history.
        QVERIFY(!f.edit()->document()->isUndoAvailable());
    }

    void clearBetweenPackets()
    {
        Fixture f;
        f.log->addPacket(1, "\x11", 1);
        // The Clear button sits in the dock's title bar widget, which the log put there.
        auto* button = f.dock.titleBarWidget()->findChild<QToolButton*>(QStringLiteral("toolButton_Clear"));
        QVERIFY(button);
        QTest::mousePress(button, Qt::LeftButton);
        // Press then release makes a full click, which is what triggers Clear.
        QTest::mouseRelease(button, Qt::LeftButton);
        f.log->addPacket(0, "\x22", 1);
        const QStringList got = f.paragraphs();
        // Only the second packet survives: header, " 22" and the separator.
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
        // The text and tooltip are checked as the plain strings emul_023 and emul_024.
        QCOMPARE(button->text(), QStringLiteral("emul_023"));
        QCOMPARE(button->toolTip(), QStringLiteral("emul_024"));
        QVERIFY(!button->icon().isNull());
    }

    // Past the limit the oldest entries go whole, the newest stay, and the log stays as large as the limit.
    void limitDropsTheOldestWholeEntries_data()
    {
        // 0 writes packets only, 1 writes a packet and then a text line for each i, and -1 writes
        // text lines only.
        QTest::addColumn<int>("textEvery");
        QTest::addRow("packets only") << 0;
        QTest::addRow("a text line after every packet") << 1;
        QTest::addRow("text lines only") << -1;
    }
    void limitDropsTheOldestWholeEntries()
    {
        QFETCH(int, textEvery);
        Fixture f;
        // Three times the kept text-line count goes well past the limit.
        const int total = 3 * Main_Widget_Log::kKeptTextLines;
        for (int i = 0; i < total; ++i)
        {
            if (textEvery >= 0)
                addNumbered(f.log, i, i + 1);
            if (textEvery != 0)
                f.log->addText(QStringLiteral("line %1").arg(i));
        }
        const QStringList got = f.paragraphs();
        int packets = 0;
        int lines = 0;
        int expected = -1;
        for (int n = 0; n < got.size();)
        {
            if (got.at(n).startsWith(QLatin1String("line ")))
            {
                const int number = got.at(n).mid(5).toInt();
                // In mixed mode a text line carries the same number as the packet before it, and
                // in text-only mode it is one more than the previous line.
                QVERIFY2(expected < 0 || number == expected + (textEvery < 0 ? 1 : 0), qPrintable(got.at(n)));
                expected = number;
                ++lines;
                ++n;
                continue;
            }
            // A whole packet: header, bytes, separator, and the next number in turn.
            QVERIFY2(got.at(n).contains(QLatin1String(" emul_027: 4 const_002")), qPrintable(got.at(n)));
            // A packet takes three paragraphs, so a packet cut in half by trimming fails here.
            QVERIFY(n + 2 < got.size());
            const int number = numberOf(got.at(n + 1));
            QVERIFY2(expected < 0 || number == expected + 1, qPrintable(got.at(n + 1)));
            QCOMPARE(got.at(n + 2), QStringLiteral(" "));
            expected = number;
            ++packets;
            n += 3;
        }
        // Whichever kind ends the log, the newest entry is number total - 1.
        QCOMPARE(expected, total - 1);
        if (textEvery >= 0)
        {
            QVERIFY(packets >= Main_Widget_Log::kKeptPackets);
            // After trimming, the packet count lies between kKeptPackets inclusive and kMaxPackets
            // exclusive.
            QVERIFY(packets < Main_Widget_Log::kMaxPackets);
        }
        if (textEvery != 0)
        {
            // Text lines go along with the packets they sit between, so at least the smaller of
            // packets and kKeptTextLines remain.
            QVERIFY(lines >= qMin(packets, Main_Widget_Log::kKeptTextLines));
            QVERIFY(lines < Main_Widget_Log::kMaxTextLines);
        }
        // Clear starts the count again.
        f.log->slot_pressedBtnClear();
        addNumbered(f.log, 0, Main_Widget_Log::kKeptPackets);
        // After Clear, the first packet is number 0 and no older entry is left.
        QCOMPARE(numberOf(f.paragraphs().at(1)), 0);
    }

    // The view follows new entries past the limit; a user reading older ones keeps them in view
    // while the ones above them go.
    void limitKeepsTheViewWhereItWas()
    {
        Fixture f;
        f.dock.resize(500, 300);
        f.dock.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f.dock));
        QScrollBar* bar = f.edit()->verticalScrollBar();
        const int limit = Main_Widget_Log::kKeptPackets;
        addNumbered(f.log, 0, limit);
        QCoreApplication::processEvents();
        addNumbered(f.log, limit, 2 * limit);
        QCoreApplication::processEvents();
        QCOMPARE(bar->value(), bar->maximum());
        // Twice the limit has been written, so the oldest are gone and the first byte line no
        // longer reads 0.
        QVERIFY(numberOf(f.paragraphs().at(1)) > 0);
        // size - 2 is the last byte line, since the separator follows it.
        QCOMPARE(numberOf(f.paragraphs().at(f.paragraphs().size() - 2)), 2 * limit - 1);

        // Read from the middle of what is kept, then let the oldest quarter go.
        bar->setValue(bar->maximum() / 2);
        QCoreApplication::processEvents();
        // The paragraphs in view, top to bottom.
        const auto inView = [&]
        {
            QStringList texts;
            const QTextBlock last =
                f.edit()->cursorForPosition(QPoint(5, f.edit()->viewport()->height() - 1)).block();
            for (QTextBlock b = f.edit()->cursorForPosition(QPoint(5, 0)).block(); b.isValid(); b = b.next())
            {
                texts << b.text();
                if (b == last)
                    break;
            }
            return texts;
        };
        // A byte line in the middle of the view: the packet being read.
        const QStringList before = inView();
        QString reading;
        // Numbers stay below 2^24, so every numbered byte line starts with " 00", and the first
        // one past the middle of the view is the packet being read.
        for (int n = before.size() / 2; n < before.size() && reading.isEmpty(); ++n)
            if (before.at(n).startsWith(QLatin1String(" 00")))
                reading = before.at(n);
        QVERIFY(!reading.isEmpty());
        const int first = numberOf(f.paragraphs().at(1));
        // Half a limit more packets makes the log trim again.
        addNumbered(f.log, 2 * limit, 2 * limit + limit / 2);
        QCoreApplication::processEvents();
        QVERIFY(numberOf(f.paragraphs().at(1)) > first);
        // The same byte line is still on screen, so the view has been shifted to make up for the
        // text removed above it.
        QVERIFY2(inView().contains(reading), qPrintable(reading));
        // Because the user is not at the end, the view does not jump to it.
        QVERIFY(bar->value() < bar->maximum());

        // Back at the end, it follows again.
        bar->setValue(bar->maximum());
        addNumbered(f.log, 2 * limit + limit / 2, 3 * limit);
        QCoreApplication::processEvents();
        QCOMPARE(bar->value(), bar->maximum());
        QCOMPARE(numberOf(f.paragraphs().at(f.paragraphs().size() - 2)), 3 * limit - 1);
    }

    // Entries written in a burst are laid out together, at the latest when they are painted: the
    // view then ends with the newest packet.
    void burstLaidOutByThePaint()
    {
        Fixture f;
        f.dock.resize(500, 300);
        f.dock.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f.dock));
        // 200 packets arrive before the first wait, so layout is still catching up on them.
        addNumbered(f.log, 0, 200);
        QTest::qWait(100);
        // Fewer paragraphs than are laid out in one go.
        addNumbered(f.log, 200, 202);
        QTest::qWait(100);
        const QTextBlock last = f.edit()->document()->lastBlock();
        // A block with lines has been laid out, so the last packet is not left unlaid.
        QVERIFY(last.layout()->lineCount() > 0);
        QScrollBar* bar = f.edit()->verticalScrollBar();
        QCOMPARE(bar->value(), bar->maximum());
        const QTextBlock bottom =
            f.edit()->cursorForPosition(QPoint(5, f.edit()->viewport()->height() - 1)).block();
        // The bottom block is the separator, and the block above it is packet 201's byte line.
        QCOMPARE(numberOf(bottom.previous().text()), 201);
    }

    // Full-size packets and text lines written in a burst, with no event in between, stay in their
    // order; once painted, the view ends with the newest.
    void burstKeepsItsOrder()
    {
        Fixture f;
        f.dock.resize(500, 300);
        f.dock.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f.dock));
        constexpr int kPackets = 300;
        constexpr int kTextEvery = 50;
        // Each packet numbered in its first four bytes.
        QByteArray data = bytes(738);
        // Bytes 0 and 1 are cleared, and bytes 2 and 3 carry i, so numberOf reads i from the first
        // four pairs.
        data[0] = data[1] = '\0';
        for (int i = 0; i < kPackets; ++i)
        {
            data[2] = char(i >> 8);
            data[3] = char(i);
            f.log->addPacket(1, data.constData(), data.size());
            if (i % kTextEvery == 0)
                f.log->addText(QStringLiteral("line %1").arg(i));
        }
        QScrollBar* bar = f.edit()->verticalScrollBar();
        // Waits until the newest block is laid out and the view sits at the end.
        QTRY_VERIFY(f.edit()->document()->lastBlock().layout()->lineCount() > 0 &&
                    bar->value() == bar->maximum());

        const QStringList got = f.paragraphs();
        // The second byte line holds bytes 16 to 255, then 0 to 255 after the wrap, then 0 to 225:
        // 240 + 256 + 226 = 722, which is 738 - 16.
        const QString rest = pairs(16, 256) + pairs(0, 256) + pairs(0, 738 - 512);
        int n = 0;
        for (int i = 0; i < kPackets; ++i)
        {
            QVERIFY(n + 3 < got.size());
            QVERIFY2(got.at(n).endsWith(QLatin1String(" emul_027: 738 const_002")), qPrintable(got.at(n)));
            // Twelve characters are four " hh" pairs, the packet's number.
            QCOMPARE(numberOf(got.at(n + 1).left(12)), i);
            // The rest of the first line is bytes 4 to 15.
            QCOMPARE(got.at(n + 1).mid(12), pairs(4, 16));
            QCOMPARE(got.at(n + 2), rest);
            QCOMPARE(got.at(n + 3), QStringLiteral(" "));
            n += 4;
            if (i % kTextEvery == 0)
                QCOMPARE(got.at(n++), QStringLiteral("line %1").arg(i));
        }
        // No paragraph is left over past the last expected entry.
        QCOMPARE(n, got.size());
        const QTextBlock bottom =
            f.edit()->cursorForPosition(QPoint(5, f.edit()->viewport()->height() - 1)).block();
        // The view ends on the last packet's separator, with its long byte line just above it.
        QCOMPARE(bottom.text(), QStringLiteral(" "));
        QCOMPARE(bottom.previous().text(), rest);
    }

    void withoutDock()
    {
        // Header, bytes, separator.
        Main_Widget_Log log(nullptr, nullptr);
        log.addPacket(1, "a", 1);
        // retranslate must also work when there is no dock.
        log.retranslate();
        QCOMPARE(log.findChild<QTextEdit*>()->document()->blockCount(), 3);
    }
};

QTEST_MAIN(tst_Log)
#include "tst_log.moc"
