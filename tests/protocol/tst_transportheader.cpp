/*
 * Checks the transport header functions against fixed byte layouts. buildHeaderPacket writes a
 * kTransportHeaderSize header followed by the payload and any extra data, and readTransportHeader
 * and headerCsp read it back. xorSum and crc8 are tested on their own. The data-driven rows pin
 * preamble padding and truncation and identifier byte order, while the other slots cover the
 * buffer limit, the Size and Csd fields and checksum edge lengths.
 */
#include "crc8.h"
#include "transportheader.h"

#include <QtTest>

#include <cstring>

namespace
{

// Builds into a buffer of kMaxHeaderPacketSize and keeps only the n bytes reported, so a refused
// build yields an empty array.
QByteArray headerBytes(const QString& pre, quint32 idDc, quint32 idObj, const QByteArray& payload)
{
    quint8 out[kMaxHeaderPacketSize];
    const int n = buildHeaderPacket(pre, idDc, idObj, payload, nullptr, 0, out, sizeof out);
    return QByteArray(reinterpret_cast<const char*>(out), n);
}

} // namespace

// The transport header, its XOR checksums and the telemetry CRC-8, over plain bytes.
class tst_TransportHeader : public QObject
{
    Q_OBJECT

private slots:
    void header_data();
    void header();
    void headerWithData();
    void headerPacketTooLong();
    void readBack();
    void xorSum();
    void crc8_data();
    void crc8();
};

void tst_TransportHeader::header_data()
{
    QTest::addColumn<QString>("pre");
    QTest::addColumn<uint>("idDc");
    QTest::addColumn<uint>("idObj");
    QTest::addColumn<QByteArray>("payload");
    QTest::addColumn<QByteArray>("header");
    QTest::addRow("%s", "handshake") << "@QOR" << 1u << 0u << QByteArray("*>S:100000000000001")
                                     << QByteArray("@QOR") + QByteArray::fromHex("01000000000000001300"
                                                                                 "4d53");
    // Csp of an empty payload covers the preamble and identifiers alone: 40^51^4F^52^01 = 0x0D.
    QTest::addRow("%s", "empty payload") << "@QOR" << 1u << 0u << QByteArray()
                                         << QByteArray("@QOR") + QByteArray::fromHex("0100000000000000"
                                                                                     "0000000d");
    QTest::addRow("%s", "empty preamble")
        << "" << 0u << 0u << QByteArray("A") << QByteArray::fromHex("00000000000000000000000001004140");
    // Only four preamble characters fit, so the X is dropped. Csp is the empty-payload 0x0D
    // without the 01 of idDc, giving 0x0C.
    QTest::addRow("%s", "long preamble cut") << "@QORX" << 0u << 0u << QByteArray()
                                             << QByteArray("@QOR") + QByteArray::fromHex("0000000000000000"
                                                                                         "0000000c");
    QTest::addRow("%s", "identifiers little-endian")
        << "AB" << 0x04030201u << 0xA0B0C0D0u << QByteArray()
        << QByteArray::fromHex("41420000010203"
                               "04d0c0b0a0000000") +
               char(0x41 ^ 0x42 ^ 0x01 ^ 0x02 ^ 0x03 ^ 0x04 ^ 0xD0 ^ 0xC0 ^ 0xB0 ^ 0xA0);
}

void tst_TransportHeader::header()
{
    QFETCH(QString, pre);
    QFETCH(uint, idDc);
    QFETCH(uint, idObj);
    QFETCH(QByteArray, payload);
    QFETCH(QByteArray, header);
    const QByteArray packet = headerBytes(pre, idDc, idObj, payload);
    // Comparing spaced hex makes a failure print which header byte differs.
    QCOMPARE(packet.left(kTransportHeaderSize).toHex(' '), header.toHex(' '));
    QCOMPARE(packet.mid(kTransportHeaderSize), payload);
}

void tst_TransportHeader::headerWithData()
{
    const quint8 data[3] = {0x01, 0x02, 0xF0};
    quint8 out[64];
    const int n = buildHeaderPacket("@QOR", 1, 2, "*@C", data, 3, out, sizeof out);
    // 16 header bytes plus three payload and three data bytes. Size counts payload and data
    // together, six here, and Csd XORs all six.
    QCOMPARE(n, 16 + 3 + 3);
    const TransportHeader h = readTransportHeader(out);
    QCOMPARE(int(h.Size), 6);
    QCOMPARE(int(h.Csd), '*' ^ '@' ^ 'C' ^ 0x01 ^ 0x02 ^ 0xF0);
    QCOMPARE(int(h.Csp), int(headerCsp(out)));
    QCOMPARE(QByteArray(reinterpret_cast<const char*>(out + 16), 6), QByteArray("*@C\x01\x02\xF0", 6));
}

void tst_TransportHeader::headerPacketTooLong()
{
    quint8 out[20];
    std::memset(out, 0x77, sizeof out);
    // 16 + 5 = 21 bytes exceed the 20-byte buffer, so the build returns 0 and out[0] keeps its
    // 0x77 fill, showing nothing was written. With four bytes the packet fills all 20.
    QCOMPARE(buildHeaderPacket("@QOR", 1, 0, QByteArray(5, 'x'), nullptr, 0, out, sizeof out), 0);
    QCOMPARE(int(out[0]), 0x77);
    QCOMPARE(buildHeaderPacket("@QOR", 1, 0, QByteArray(4, 'x'), nullptr, 0, out, sizeof out), 20);
}

void tst_TransportHeader::readBack()
{
    quint8 out[kTransportHeaderSize];
    writeTransportHeader("@QOR", 1, 7, 19, 0x4D, out);
    const TransportHeader h = readTransportHeader(out);
    QCOMPARE(QByteArray(h.Pre, 4), QByteArray("@QOR"));
    QCOMPARE(h.IdDc, 1u);
    QCOMPARE(h.IdObj, 7u);
    QCOMPARE(int(h.Size), 19);
    QCOMPARE(int(h.Csd), 0x4D);
    // Csp is checked against headerCsp over the written bytes rather than a literal, so it follows
    // whatever bytes headerCsp covers.
    QCOMPARE(int(h.Csp), int(headerCsp(out)));
}

void tst_TransportHeader::xorSum()
{
    const quint8 data[3] = {0x0F, 0xF0, 0x11};
    // 0x0F ^ 0xF0 = 0xFF, then ^ 0x11 = 0xEE. A zero or negative length reads no bytes and gives
    // 0.
    QCOMPARE(int(::xorSum(data, 3)), 0xEE);
    QCOMPARE(int(::xorSum(data, 0)), 0);
    QCOMPARE(int(::xorSum(data, -5)), 0);
}

void tst_TransportHeader::crc8_data()
{
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<int>("crc");
    QTest::addRow("%s", "check value") << QByteArray("123456789") << 0xF7;
    // An empty input returns the initial register 0xFF unchanged, so no final XOR is applied.
    QTest::addRow("%s", "no bytes") << QByteArray() << 0xFF;
    // One zero byte: the register 0xFF shifted eight times under 0x31.
    QTest::addRow("%s", "zero byte") << QByteArray(1, '\0') << 0xAC;
}

void tst_TransportHeader::crc8()
{
    QFETCH(QByteArray, data);
    QFETCH(int, crc);
    QCOMPARE(int(::crc8(reinterpret_cast<const quint8*>(data.constData()), data.size())), crc);
}

QTEST_GUILESS_MAIN(tst_TransportHeader)
#include "tst_transportheader.moc"
