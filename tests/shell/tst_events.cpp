/*
 * Tests EventTable on its own, without a window. sample() stores one code under two names and one
 * name under two codes, so each lookup direction has a tie to settle. nameOf gives the first name
 * stored for a code, or the code in decimal. codeOf gives the first code stored for a
 * case-sensitive name, or 0. names lists every stored name in insertion order.
 */
#include "eventtable.h"

#include <QtTest>

// The event-name table: first match wins, unknown codes read as their decimal value.
class tst_Events : public QObject
{
    Q_OBJECT

    static EventTable sample()
    {
        EventTable table;
        table.append(0xB001, QStringLiteral("Input 1 off"));
        table.append(0xA212, QStringLiteral("Mileage"));
        // Same code again: nameOf must keep "Mileage", while codeOf can still reach this name.
        table.append(0xA212, QStringLiteral("Mileage again"));
        table.append(0xB011, QStringLiteral("Input 1 on"));
        // Same name under a second code: codeOf must return the earlier one, 0xB011.
        table.append(0xB012, QStringLiteral("Input 1 on"));
        return table;
    }

private slots:
    void nameOf_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("name");
        QTest::addRow("known") << 0xB001 << "Input 1 off";
        QTest::addRow("first of two with one code") << 0xA212 << "Mileage";
        // 0xA20C is 41484 in decimal.
        QTest::addRow("unknown is decimal") << 0xA20C << "41484";
        QTest::addRow("negative keeps its sign") << -5 << "-5";
        // Code 0 has no entry, so it prints as "0", even though codeOf uses 0 to mean not found.
        QTest::addRow("zero") << 0 << "0";
    }
    void nameOf()
    {
        QFETCH(int, code);
        QFETCH(QString, name);
        QCOMPARE(sample().nameOf(code), name);
    }

    void emptyTableGivesDecimal()
    {
        QCOMPARE(EventTable().nameOf(0xA212), QStringLiteral("41490"));
        QCOMPARE(EventTable().codeOf(QStringLiteral("Mileage")), 0);
    }

    void codeOf_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("code");
        QTest::addRow("second name of a shared code") << "Mileage again" << 0xA212;
        QTest::addRow("first of two with one name") << "Input 1 on" << 0xB011;
        QTest::addRow("case differs") << "mileage" << 0;
        QTest::addRow("unknown") << "Nothing" << 0;
    }
    void codeOf()
    {
        QFETCH(QString, name);
        QFETCH(int, code);
        QCOMPARE(sample().codeOf(name), code);
    }

    void names()
    {
        QCOMPARE(sample().names(),
                 (QStringList{"Input 1 off", "Mileage", "Mileage again", "Input 1 on", "Input 1 on"}));
        QVERIFY(EventTable().names().isEmpty());
    }

    void clearEmpties()
    {
        EventTable table = sample();
        table.clear();
        QVERIFY(table.isEmpty());
        QCOMPARE(table.size(), 0);
    }
};

QTEST_GUILESS_MAIN(tst_Events)
#include "tst_events.moc"
