#include "tmieventname.h"

#include <QtTest>

// The event-code text of the track pages, with and without the main window's lookup.
class tst_TmiEventName : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { setTmiEventNameLookup(TmiEventNameLookup()); }
    void withoutLookup();
    void withLookup_data();
    void withLookup();
};

void tst_TmiEventName::withoutLookup()
{
    QCOMPARE(tmiEventCodeText(7), QStringLiteral("7"));
    QCOMPARE(tmiEventCodeText(0xA20C), QStringLiteral("41484"));
}

void tst_TmiEventName::withLookup_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("text");
    QTest::addRow("%s", "known") << 7 << "(7) Door open";
    QTest::addRow("%s", "unknown gives the code") << 8 << "(8) 8";
    QTest::addRow("%s", "unsigned") << 0xFFFF << "(65535) 65535";
}

void tst_TmiEventName::withLookup()
{
    QFETCH(int, code);
    QFETCH(QString, text);
    // As the main window's table answers: a name where it has one, else the code in decimal.
    setTmiEventNameLookup([](int nCode)
                          { return nCode == 7 ? QStringLiteral("Door open") : QString::number(nCode); });
    QCOMPARE(tmiEventCodeText(quint16(code)), text);
}

QTEST_GUILESS_MAIN(tst_TmiEventName)
#include "tst_tmieventname.moc"
