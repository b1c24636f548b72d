#include "qor_formsettaru1.h"

#include <QCheckBox>
#include <QSignalSpy>
#include <QtTest>

#include <cstring>

namespace
{
QByteArray maskBytes(QOR_FormSetTaru1& page)
{
    char buf[64];
    std::memset(buf, 0x5A, sizeof(buf));
    unsigned int nLen = 0;
    page.getStructBytes(buf, &nLen);
    return QByteArray(buf, int(nLen));
}

QCheckBox* box(QWidget& page, const char* name)
{
    auto* p = page.findChild<QCheckBox*>(QString::fromLatin1(name));
    if (!p)
        qFatal("no check box %s", name);
    return p;
}
} // namespace

class TestFormSetTaru1 : public QObject
{
    Q_OBJECT

private slots:
    void defaults();
    void fixedBoxes();
    void loadString_data();
    void loadString();
    void coordCoversTwoBits();
    void stepSizes_data();
    void stepSizes();
    void sameStringTwiceChangesNothing();
};

void TestFormSetTaru1::defaults()
{
    QOR_FormSetTaru1 page;
    QCOMPARE(page.getSizeStruct(), 45);
    QCOMPARE(page.getStructString(),
             QStringLiteral("111110111110111000110000000010000000100000000000000000000000000000000000"));
    QCOMPARE(page.getStructString().size(), 72);
    QCOMPARE(maskBytes(page), QByteArray::fromHex("FBEE300808000000 00"));
    QCOMPARE(page.getCountBits(), quint8(69));
    QCOMPARE(page.getVersionStruct(), quint8(0x0A));
    QCOMPARE(page.getMaxSizeStruct(), 128);
}

void TestFormSetTaru1::fixedBoxes()
{
    QOR_FormSetTaru1 page;
    page.setStructString(QString(72, QLatin1Char('0')));
    for (const char* name : {"checkBox_NumPage", "checkBox_Code", "checkBox_Time"})
    {
        QVERIFY2(box(page, name)->isChecked(), name);
        QVERIFY2(!box(page, name)->isEnabled(), name);
    }
    QCOMPARE(page.getStructString(), QStringLiteral("111") + QString(69, QLatin1Char('0')));
    QCOMPARE(maskBytes(page), QByteArray::fromHex("E00000000000000000"));
    QCOMPARE(page.getSizeStruct(), 10);
}

void TestFormSetTaru1::loadString_data()
{
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<int>("size");

    const QString none = QStringLiteral("111") + QString(69, QLatin1Char('0'));
    QTest::addRow("empty") << QString() << none << 10;
    QTest::addRow("single one") << QStringLiteral("1") << none << 10;
    QTest::addRow("all ones") << QString(72, QLatin1Char('1'))
                              << QString(69, QLatin1Char('1')) + QStringLiteral("000") << 146;
    QTest::addRow("two counts as set")
        << QStringLiteral("0002") << QStringLiteral("1111") + QString(68, QLatin1Char('0')) << 11;
    QTest::addRow("letter and blank clear")
        << QStringLiteral("111x 1") << QStringLiteral("111001") + QString(66, QLatin1Char('0')) << 11;
    QTest::addRow("tail ignored") << QString(69, QLatin1Char('0')) + QStringLiteral("111") << none << 10;
}

void TestFormSetTaru1::loadString()
{
    QFETCH(QString, input);
    QFETCH(QString, expected);
    QFETCH(int, size);
    QOR_FormSetTaru1 page;
    page.setStructString(input);
    QCOMPARE(page.getStructString(), expected);
    QCOMPARE(page.getSizeStruct(), size);
}

void TestFormSetTaru1::coordCoversTwoBits()
{
    QOR_FormSetTaru1 page;
    page.setStructString(QString());
    QString bits(72, QLatin1Char('0'));
    bits[10] = QLatin1Char('1'); // position 10 is not read: the box follows position 9
    page.setStructString(bits);
    QVERIFY(!box(page, "checkBox_Coord")->isChecked());
    QCOMPARE(page.getStructString().mid(9, 2), QStringLiteral("00"));

    box(page, "checkBox_Coord")->setChecked(true);
    QCOMPARE(page.getStructString().mid(9, 2), QStringLiteral("11"));
    QCOMPARE(maskBytes(page), QByteArray::fromHex("E06000000000000000"));
}

void TestFormSetTaru1::stepSizes_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("bytes");
    QTest::addRow("coordinates") << "checkBox_Coord" << 8;
    QTest::addRow("engine hours") << "checkBox_Motochas" << 4;
    QTest::addRow("CAN speed") << "checkBox_CAN_Speed" << 1;
    QTest::addRow("diesel filter") << "checkBox_CAN_LevelFiltr" << 2;
    QTest::addRow("RS-485 level") << "checkBox_LevelRS485_3" << 2;
}

void TestFormSetTaru1::stepSizes()
{
    QFETCH(QString, name);
    QFETCH(int, bytes);
    QOR_FormSetTaru1 page;
    page.setStructString(QString());
    QCheckBox* b = page.findChild<QCheckBox*>(name);
    QVERIFY(b);
    b->setChecked(true);
    QCOMPARE(page.getSizeStruct(), 10 + bytes);
    b->setChecked(false);
    QCOMPARE(page.getSizeStruct(), 10);
}

void TestFormSetTaru1::sameStringTwiceChangesNothing()
{
    QOR_FormSetTaru1 page;
    const QString bits = page.getStructString();
    QList<QSignalSpy*> spies;
    for (QCheckBox* b : page.findChildren<QCheckBox*>())
        spies << new QSignalSpy(b, &QCheckBox::stateChanged);
    page.setStructString(bits);
    int nChanges = 0;
    for (QSignalSpy* spy : spies)
        nChanges += spy->count();
    qDeleteAll(spies);
    QCOMPARE(nChanges, 0);
    QCOMPARE(page.getSizeStruct(), 45);
}

QTEST_MAIN(TestFormSetTaru1)
#include "tst_formsettaru1.moc"
