/*
 * Checks the TARU record objects end to end. Each test fills a record through its setters and
 * picks fields with a byte mask through setStructBytes. It then serialises with getTmiData or
 * getTmiDataExt and compares both the bytes and the text from getText or getTextExt. The expected
 * bytes come from a plain TmiData struct filled with the same pattern values, so a field written
 * at the wrong offset or width shows up as a hex mismatch. The injectable clock is pinned to
 * kClock in init and reset in cleanup, so stamped time fields are predictable. Masks number their
 * bits from the top bit of byte 0, as the bit comments below show.
 */
#include "tmiclock.h"
#include "tmidata_ext.h"
#include "tmirecord_taru1.h"
#include "tmirecord_taru2.h"
#include "tmirecord_taru3.h"

#include <QtTest>

#include <cstring>

namespace
{

// Fixed time that every record stamps while a test runs; it lands in the time fields and in the
// text, and stampFollowsClock moves it on by one.
constexpr quint32 kClock = 0x5F000001;

// A value for the field at an offset whose bytes differ from every neighbour's.
template <typename T> T patternValue(int nOffset)
{
    unsigned char bytes[sizeof(T)];
    // Multiplying by the odd number 13 makes neighbouring offsets give different bytes modulo 256;
    // for example, a four-byte field at offset 4 gets 53, 66, 79, 92.
    for (int i = 0; i < int(sizeof(T)); ++i)
        bytes[i] = static_cast<unsigned char>((nOffset + i) * 13 + 1);
    T value;
    // memcpy builds the value from raw bytes, so the struct field holds exactly these bytes in
    // memory order.
    std::memcpy(&value, bytes, sizeof value);
    return value;
}

// Floats get an exactly representable value instead of raw bytes, so the float setter path still
// compares byte for byte; offset 12 gives 12.25.
template <> float patternValue<float>(int nOffset)
{
    return float(nOffset) + 0.25f;
}

// A mask with every bit set, so every field is sent.
QByteArray fullMask(int nBytes)
{
    return QByteArray(nBytes, char(0xFF));
}

// The raw in-memory bytes of a record struct, which are the reference the serialised body must
// equal.
template <typename Record> QByteArray bytesOf(const Record& record)
{
    return QByteArray(reinterpret_cast<const char*>(&record), int(sizeof record));
}

// One serialisation result: the wire bytes and the text listing produced with them.
struct Out
{
    QByteArray body;
    QString text;
};

template <typename RecordObject> Out encodeObject(RecordObject& object)
{
    // The buffer has eight spare bytes past kTmiSizeMax and is filled with the sentinel 0xEE, so
    // anything the record writes beyond its reported length can be seen.
    unsigned char buf[kTmiSizeMax + 8];
    std::memset(buf, 0xEE, sizeof buf);
    int nLen = -1;
    object.getTmiData(buf, &nLen);
    Out out{QByteArray(reinterpret_cast<const char*>(buf), nLen), object.getText()};
    // If the byte just after the reported length is no longer the sentinel, the record wrote more
    // than it claimed; body becomes "overrun" so the byte comparison fails with a readable value.
    if (buf[nLen] != 0xEE)
        out.body = "overrun";
    return out;
}

template <typename RecordObject>
Out encodeExt(RecordObject& object, const QByteArray& dynamic, const QString& text)
{
    // Same as encodeObject for the extended record, sized by kTmiExtEditorMaxSize, with the
    // dynamic item bytes and the caller's text handed to getTmiDataExt.
    unsigned char buf[kTmiExtEditorMaxSize + 8];
    std::memset(buf, 0xEE, sizeof buf);
    int nLen = -1;
    object.getTmiDataExt(dynamic.constData(), dynamic.size(), text, buf, &nLen);
    return Out{QByteArray(reinterpret_cast<const char*>(buf), nLen), object.getTextExt()};
}

// Host-order bytes of a 32-bit value, the form the tests compare stamped times against.
QByteArray le32(quint32 n)
{
    return QByteArray(reinterpret_cast<const char*>(&n), 4);
}

// Every settable field gets its pattern value through its setter; the expected record gets the same
// value directly, and the stamped times the clock.
#define SET_BOTH(bit, type, name, label, kind) SET_BOTH_##kind(type, name)
// SET fields: the setter and the struct get the same pattern value, so their bytes must match
// exactly.
#define SET_BOTH_SET(type, name)                                                                             \
    object.set##name(patternValue<type>(offsetof(RecordType, name)));                                        \
    expected.name = patternValue<type>(offsetof(RecordType, name));
// DOP fields take a float; adding 0.75 checks that the setter drops the fraction and stores the
// pattern value itself.
#define SET_BOTH_DOP(type, name)                                                                             \
    object.set##name(float(patternValue<type>(offsetof(RecordType, name))) + 0.75f);                         \
    expected.name = patternValue<type>(offsetof(RecordType, name));
// Stamped fields have no setter; the record writes the clock into them when it serialises.
#define SET_BOTH_STAMP(type, name) expected.name = kClock;
// Grouped fields are set through combined setters after the macro pass, as everySetterTaru3 does,
// so only the expected side is filled here.
#define SET_BOTH_GROUP(type, name) expected.name = patternValue<type>(offsetof(RecordType, name));

// Hands the mask bytes to the record; ignoredMaskSizes shows that a size other than the record's
// own leaves the construction mask in place.
template <typename RecordObject> void setMask(RecordObject& object, const QByteArray& mask)
{
    object.setStructBytes(mask.constData(), mask.size());
}

} // namespace

// The record objects of the value editors: setters, stamping, serialisation and the extended record.
class tst_TmiRecord : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void everySetterTaru1();
    void everySetterTaru2();
    void everySetterTaru3();
    void defaultMask_data();
    void defaultMask();
    void ignoredMaskSizes_data();
    void ignoredMaskSizes();
    void zeroMask();
    void textOfNumberAndCode();
    void sameSecondSameOutput();
    void stampFollowsClock();
    void getBit_data();
    void getBit();
    void dopTruncation_data();
    void dopTruncation();
    void accelModuleSign();
    void ecoDrvAccelOrder();
    void textsEmptyBeforeUse();
    void startsZeroFilled();
    void extHead_data();
    void extHead();
    void extText();
    void extSameForTaru2AndTaru3();
};

void tst_TmiRecord::init()
{
    // Every test runs against the fixed clock.
    setTmiClock([] { return kClock; });
}

void tst_TmiRecord::cleanup()
{
    // Resets to a default-constructed TmiClock so the pinned clock does not outlive the test.
    setTmiClock(TmiClock());
}

void tst_TmiRecord::everySetterTaru1()
{
    using RecordType = TmiData_Taru1;
    TmiRecord_Taru1 object;
    TmiData_Taru1 expected{};
    // The field-list macro expands SET_BOTH once per TARU 1 field, then a full mask makes the body
    // the whole struct so it can be compared to its raw bytes.
    TMI_FIELDS_TARU1(SET_BOTH)
    setMask(object, fullMask(kMaskBytesTaru1));
    const Out out = encodeObject(object);
    QCOMPARE(out.body.toHex(' '), bytesOf(expected).toHex(' '));
    // getNumPage must return the value the setter stored.
    QCOMPARE(object.getNumPage(), expected.NumPage);
}

void tst_TmiRecord::everySetterTaru2()
{
    using RecordType = TmiData_Taru2;
    TmiRecord_Taru2 object;
    TmiData_Taru2 expected{};
    // The TARU 2 extension list takes a type argument: qint16 here and quint16 for TARU 3,
    // matching the AccelModule sign seen in accelModuleSign.
    TMI_FIELDS_TARU1(SET_BOTH)
    TMI_FIELDS_TARU2_EXT(SET_BOTH, qint16)
    setMask(object, fullMask(kMaskBytesTaru2));
    const Out out = encodeObject(object);
    QCOMPARE(out.body.size(), kTmiSizeTaru2);
    QCOMPARE(out.body.toHex(' '), bytesOf(expected).toHex(' '));
}

void tst_TmiRecord::everySetterTaru3()
{
    using RecordType = TmiData_Taru3;
    TmiRecord_Taru3 object;
    TmiData_Taru3 expected{};
    TMI_FIELDS_TARU1(SET_BOTH)
    TMI_FIELDS_TARU2_EXT(SET_BOTH, quint16)
    TMI_FIELDS_TARU3_EXT(SET_BOTH)
    object.setVAccelLine(expected.VAccelLineTang, expected.VAccelLineRoll);
    object.setVAccelAxels(expected.VAccelAxelsX, expected.VAccelAxelsY, expected.VAccelAxelsZ);
    object.setEcoDrvAccel(expected.EcoDrvAccel1, expected.EcoDrvAccel2, expected.EcoDrvAccel3);
    setMask(object, fullMask(kMaskBytesTaru3));
    const Out out = encodeObject(object);
    QCOMPARE(out.body.size(), kTmiSizeTaru3);
    QCOMPARE(out.body.toHex(' '), bytesOf(expected).toHex(' '));
    // With the full mask the text holds 399 "name = value" pairs and ends with the two blanks and
    // CRLF that close each listing.
    QCOMPARE(out.text.count(QLatin1String(" = ")), 399);
    QVERIFY(out.text.endsWith(QLatin1String("  \r\n")));
}

void tst_TmiRecord::defaultMask_data()
{
    QTest::addColumn<int>("taru");
    QTest::addRow("%s", "TARU 1") << 1;
    QTest::addRow("%s", "TARU 2") << 2;
    QTest::addRow("%s", "TARU 3") << 3;
}

// The construction mask sends NumPage, Code, StateNGauge, LastTime, Lat, Lon, Alt, Speed, Course.
void tst_TmiRecord::defaultMask()
{
    QFETCH(int, taru);
    TmiRecord_Taru1 r1;
    TmiRecord_Taru2 r2;
    TmiRecord_Taru3 r3;
    // Only the page and the latitude are set; the rest stay zero.
    r1.setNumPage(9), r2.setNumPage(9), r3.setNumPage(9);
    r1.setLatitude(33360000), r2.setLatitude(33360000), r3.setLatitude(33360000);
    const Out out = taru == 1 ? encodeObject(r1) : taru == 2 ? encodeObject(r2) : encodeObject(r3);
    // 29 bytes: the default fields packed back to back.
    QCOMPARE(out.body.size(), 29);
    // Page 9 as four little-endian bytes, then the zero code and gauge.
    QCOMPARE(out.body.left(7).toHex(), QByteArray("09000000000000"));
    QCOMPARE(out.body.mid(7, 4), le32(kClock));
    // 33360000 is 0x01FD0880, stored little-endian as 80 08 fd 01.
    QCOMPARE(out.body.mid(11, 4).toHex(), QByteArray("8008fd01"));
    QCOMPARE(out.text, QStringLiteral("numPage = 9  Code = 0  StateGauge = 0  LastTime = %1  Lat = 33360000  "
                                      "Lon = 0  Alt = 0  Speed = 0  Course = 0  \r\n")
                           .arg(kClock));
}

void tst_TmiRecord::ignoredMaskSizes_data()
{
    QTest::addColumn<int>("taru");
    QTest::addColumn<int>("size");
    // Masks of the wrong length for the record, shorter or longer, are dropped and the 29-byte
    // default stays.
    QTest::addRow("%s", "TARU 1 given 8") << 1 << 8;
    QTest::addRow("%s", "TARU 1 given 16") << 1 << 16;
    QTest::addRow("%s", "TARU 2 given 9") << 2 << 9;
    QTest::addRow("%s", "TARU 2 given 32") << 2 << 32;
    QTest::addRow("%s", "TARU 3 given 9") << 3 << 9;
    QTest::addRow("%s", "TARU 3 given 16") << 3 << 16;
}

void tst_TmiRecord::ignoredMaskSizes()
{
    QFETCH(int, taru);
    QFETCH(int, size);
    TmiRecord_Taru1 r1;
    TmiRecord_Taru2 r2;
    TmiRecord_Taru3 r3;
    const QByteArray mask = fullMask(size);
    setMask(r1, mask), setMask(r2, mask), setMask(r3, mask);
    const Out out = taru == 1 ? encodeObject(r1) : taru == 2 ? encodeObject(r2) : encodeObject(r3);
    QCOMPARE(out.body.size(), 29);
}

void tst_TmiRecord::zeroMask()
{
    TmiRecord_Taru1 r1;
    TmiRecord_Taru2 r2;
    TmiRecord_Taru3 r3;
    // An all-zero mask of the right size sends nothing: the body is empty and the text is only the
    // line end.
    setMask(r1, QByteArray(kMaskBytesTaru1, 0));
    setMask(r2, QByteArray(kMaskBytesTaru2, 0));
    setMask(r3, QByteArray(kMaskBytesTaru3, 0));
    for (const Out& out : {encodeObject(r1), encodeObject(r2), encodeObject(r3)})
    {
        QCOMPARE(out.body.size(), 0);
        QCOMPARE(out.text, QStringLiteral("\r\n"));
    }
}

void tst_TmiRecord::textOfNumberAndCode()
{
    TmiRecord_Taru1 r1;
    TmiRecord_Taru2 r2;
    TmiRecord_Taru3 r3;
    r1.setNumPage(5), r2.setNumPage(5), r3.setNumPage(5);
    r1.setCode(3), r2.setCode(3), r3.setCode(3);
    QByteArray mask(kMaskBytesTaru3, 0);
    // 0xC0 sets the first two mask bits, page and code; the TARU 1 and TARU 2 objects get the
    // leading bytes of the same mask.
    mask[0] = char(0xC0);
    setMask(r1, mask.left(kMaskBytesTaru1)), setMask(r2, mask.left(kMaskBytesTaru2)), setMask(r3, mask);
    for (const Out& out : {encodeObject(r1), encodeObject(r2), encodeObject(r3)})
    {
        QCOMPARE(out.text, QStringLiteral("numPage = 5  Code = 3  \r\n"));
        // The page as four bytes, then the code as two.
        QCOMPARE(out.body.toHex(), QByteArray("050000000300"));
    }
}

void tst_TmiRecord::sameSecondSameOutput()
{
    TmiRecord_Taru3 object;
    object.setNumPage(1);
    object.setSpeed(12.5f);
    setMask(object, fullMask(kMaskBytesTaru3));
    // Two encodes within one clock second must give identical bytes and text.
    const Out first = encodeObject(object);
    const Out second = encodeObject(object);
    QCOMPARE(second.body, first.body);
    QCOMPARE(second.text, first.text);
}

void tst_TmiRecord::stampFollowsClock()
{
    TmiRecord_Taru2 object;
    setMask(object, fullMask(kMaskBytesTaru2));
    // The first encode runs under kClock, so the second one shows that the stamp follows the
    // clock's new value instead of keeping the first.
    encodeObject(object);
    setTmiClock([] { return kClock + 1; });
    const Out out = encodeObject(object);
    // The stamped time fields sit at these offsets of the full record.
    for (int nOffset : {6, 15, 216, 355})
        QCOMPARE(out.body.mid(nOffset, 4), le32(kClock + 1));
}

void tst_TmiRecord::getBit_data()
{
    QTest::addColumn<int>("byte");
    QTest::addColumn<int>("n");
    QTest::addColumn<int>("bit");
    QTest::addRow("%s", "0x81 bit 0") << 0x81 << 0 << 1;
    QTest::addRow("%s", "0x81 bit 7") << 0x81 << 7 << 1;
    QTest::addRow("%s", "0x81 bit 1") << 0x81 << 1 << 0;
    // Positions outside 0 to 7 give 0, even on an all-ones byte.
    QTest::addRow("%s", "0xFF bit 8") << 0xFF << 8 << 0;
    QTest::addRow("%s", "0xFF bit -1") << 0xFF << -1 << 0;
}

void tst_TmiRecord::getBit()
{
    QFETCH(int, byte);
    QFETCH(int, n);
    QFETCH(int, bit);
    // getBit is static on both classes, and the two must agree.
    QCOMPARE(TmiRecord_Taru2::getBit(quint8(byte), n), bit);
    QCOMPARE(TmiRecord_Taru3::getBit(quint8(byte), n), bit);
}

void tst_TmiRecord::dopTruncation_data()
{
    QTest::addColumn<float>("value");
    QTest::addColumn<int>("stored");
    QTest::addRow("%s", "12.9") << 12.9f << 12;
    QTest::addRow("%s", "250") << 250.0f << 250;
    // 300 keeps its low byte: 300 - 256 = 44.
    QTest::addRow("%s", "300 keeps low bits") << 300.0f << 44;
    // -1.5 truncates to -1, whose low byte is 0xFF.
    QTest::addRow("%s", "-1.5 toward zero") << -1.5f << 0xFF;
    // Values beyond the byte's range clamp to 0xFF, and NaN stores 0.
    QTest::addRow("%s", "huge clamps") << 1e20f << 0xFF;
    QTest::addRow("%s", "nan") << std::numeric_limits<float>::quiet_NaN() << 0;
}

void tst_TmiRecord::dopTruncation()
{
    QFETCH(float, value);
    QFETCH(int, stored);
    TmiRecord_Taru2 object;
    QByteArray mask(kMaskBytesTaru2, 0);
    // Bit 70 selects both DOP fields, one byte each.
    mask[8] = 0x02; // bit 70
    setMask(object, mask);
    object.setNaviHDop(value);
    object.setNaviPDop(value);
    const Out out = encodeObject(object);
    QCOMPARE(out.body.size(), 2);
    QCOMPARE(int(quint8(out.body[0])), stored);
    QCOMPARE(int(quint8(out.body[1])), stored);
}

void tst_TmiRecord::accelModuleSign()
{
    QByteArray mask(kMaskBytesTaru3, 0);
    // Bit 107 selects AccelModule alone.
    mask[13] = 0x10; // bit 107
    TmiRecord_Taru2 r2;
    TmiRecord_Taru3 r3;
    setMask(r2, mask.left(kMaskBytesTaru2));
    setMask(r3, mask);
    // TARU 2 lists the field as signed and TARU 3 as unsigned, so the same all-ones bits read as
    // -1 and 65535.
    r2.setAccelModule(qint16(-1));
    r3.setAccelModule(0xFFFF);
    QCOMPARE(encodeObject(r2).text, QStringLiteral("AccelModule = -1  \r\n"));
    QCOMPARE(encodeObject(r3).text, QStringLiteral("AccelModule = 65535  \r\n"));
}

void tst_TmiRecord::ecoDrvAccelOrder()
{
    QByteArray mask(kMaskBytesTaru3, 0);
    // Bit 145 selects the three eco-driving accelerations, which must come out in the setter's
    // argument order.
    mask[18] = 0x40; // bit 145
    TmiRecord_Taru3 object;
    setMask(object, mask);
    object.setEcoDrvAccel(1, 2, 3);
    const Out out = encodeObject(object);
    QCOMPARE(out.body.toHex(), QByteArray("010203"));
    QCOMPARE(out.text,
             QStringLiteral("EcoDrivingAccel1 = 1  EcoDrivingAccel2 = 2  EcoDrivingAccel3 = 3  \r\n"));
}

void tst_TmiRecord::textsEmptyBeforeUse()
{
    TmiRecord_Taru1 r1;
    TmiRecord_Taru2 r2;
    TmiRecord_Taru3 r3;
    // Before any encode the texts are empty; serialisation is what fills them.
    QVERIFY(r1.getText().isEmpty());
    QVERIFY(r2.getText().isEmpty() && r2.getTextExt().isEmpty());
    QVERIFY(r3.getText().isEmpty() && r3.getTextExt().isEmpty());
}

// Nothing uninitialised reaches the wire: a fresh record is zeros but for the stamped times.
void tst_TmiRecord::startsZeroFilled()
{
    TmiRecord_Taru1 r1;
    TmiRecord_Taru3 r3;
    setMask(r1, fullMask(kMaskBytesTaru1));
    setMask(r3, fullMask(kMaskBytesTaru3));
    // The expected record is all zeros except the clock at the four stamp offsets; TARU 1 is
    // checked against the leading bytes of the same buffer.
    QByteArray expected(kTmiSizeTaru3, 0);
    for (int nOffset : {6, 15, 216, 355})
        expected.replace(nOffset, 4, le32(kClock));
    QCOMPARE(encodeObject(r3).body.toHex(' '), expected.toHex(' '));
    QCOMPARE(encodeObject(r1).body.toHex(' '), expected.left(kTmiSizeTaru1).toHex(' '));
}

void tst_TmiRecord::extHead_data()
{
    QTest::addColumn<bool>("key");
    QTest::addColumn<bool>("card");
    QTest::addColumn<int>("size");
    QTest::addRow("%s", "no items") << false << false << 41;
    QTest::addRow("%s", "key only") << true << false << 51;
    QTest::addRow("%s", "key and card") << true << true << 69;
}

void tst_TmiRecord::extHead()
{
    QFETCH(bool, key);
    QFETCH(bool, card);
    QFETCH(int, size);
    // appendTmiDynamicItem appends items into this buffer, and nUsed counts the bytes used.
    quint8 dynamic[kTmiExtEditorDynamicMax];
    int nUsed = 0;
    const qint64 nKey = 0x0123456789ABCDEFll;
    // The array initializer zero-pads the card text to kTmiDynamicCardSize.
    char cardText[kTmiDynamicCardSize] = "7788";
    if (key)
        QVERIFY(appendTmiDynamicItem(dynamic, sizeof dynamic, &nUsed, kTmiDynamicTmKey, &nKey,
                                     kTmiDynamicTmKeySize));
    if (card)
        QVERIFY(appendTmiDynamicItem(dynamic, sizeof dynamic, &nUsed, kTmiDynamicCard, cardText,
                                     kTmiDynamicCardSize));

    TmiRecord_Taru2 object;
    object.setNumPage(7);
    // The extended head does not depend on the mask.
    setMask(object, QByteArray(kMaskBytesTaru2, 0)); // the mask plays no part
    const Out out = encodeExt(object, QByteArray(reinterpret_cast<const char*>(dynamic), nUsed), QString());
    // The head is 41 bytes; the key item adds 10 (type, length, eight key bytes), giving 51, and
    // the card item adds 18, giving 69.
    QCOMPARE(out.body.size(), size);
    // The first two bytes, little-endian, count the bytes after them: 41 in total gives 39.
    QCOMPARE(int(quint8(out.body[0])) | int(quint8(out.body[1])) << 8, size - 2);
    QCOMPARE(out.body.mid(2, 2).toHex(), QByteArray("0a25"));
    // Page 7 sits at offset 4, and both time fields, at 10 and 15, carry the clock.
    QCOMPARE(out.body.mid(4, 4).toHex(), QByteArray("07000000"));
    QCOMPARE(out.body.mid(10, 4), le32(kClock));
    QCOMPARE(out.body.mid(15, 4), le32(kClock));
    // Key item: type 01, length 08, then the key's eight bytes in little-endian order.
    if (key)
        QCOMPARE(out.body.mid(41, 10).toHex(), QByteArray("0108efcdab8967452301"));
    // Card item: type, length, then the text and its zero padding.
    if (card)
        QCOMPARE(out.body.mid(51, 18).toHex(),
                 QByteArray("0210") + QByteArray("7788").toHex() + QByteArray(24, '0'));
}

void tst_TmiRecord::extText()
{
    TmiRecord_Taru3 object;
    object.setNumPage(7);
    object.setCode(3);
    object.setStateNGauge(1);
    object.setSpeed(12.5f);
    object.setCourse(90);
    object.setRun(1.5f);
    // A status byte set beforehand must not show in the head or its text.
    object.setState(0x55); // status bytes are not part of the head
    // The caller's text follows the head listing, and a final CRLF closes it.
    const Out out = encodeExt(object, QByteArray(), QStringLiteral("TM = 5 \r\n"));
    // 27 00 is 39, the length after the first two bytes of a 41-byte head.
    QCOMPARE(out.body.left(4).toHex(), QByteArray("27000a25"));
    // The listing opens with Size, structVer and StatSize, then gives the head fields in order,
    // with Mileage coming from setRun.
    QCOMPARE(out.text,
             QStringLiteral("Size = 41  structVer = 10  StatSize = 37  numPage = 7  Code = 3  Time = %1  "
                            "StateGauge = 1  LastTime = %1  Lat = 0  Lon = 0  Alt = 0  Speed = 12.5  "
                            "Course = 90  Mileage = 1.5  \r\nTM = 5 \r\n\r\n")
                 .arg(kClock));
}

void tst_TmiRecord::extSameForTaru2AndTaru3()
{
    TmiRecord_Taru2 r2;
    TmiRecord_Taru3 r3;
    r2.setNumPage(42), r3.setNumPage(42);
    r2.setLatitude(-5), r3.setLatitude(-5);
    r2.setRun(99.5f), r3.setRun(99.5f);
    // AccelModule lies outside the head, so different values must not change the output.
    r2.setAccelModule(-3), r3.setAccelModule(7); // outside the head
    // One dynamic item given as raw bytes.
    const QByteArray dynamic = QByteArray::fromHex("010801020304050607");
    const Out out2 = encodeExt(r2, dynamic, "x");
    const Out out3 = encodeExt(r3, dynamic, "x");
    // The extended record comes out the same from both classes.
    QCOMPARE(out3.body, out2.body);
    QCOMPARE(out3.text, out2.text);
}

QTEST_GUILESS_MAIN(tst_TmiRecord)
#include "tst_tmirecord.moc"
