// Framing of the server's bytes: the pure receive buffer, and the client's receive path fed from memory.

#include "qor_rxbuffer.h"
#include "qor_sockettaru.h"
#include "wirepackets.h"

#include <QtTest>

namespace
{

// Frames everything held, as "H16", "A7", "A7!" (checksum failed); then "rest N" when bytes remain.
QStringList drain(Qor_RxBuffer& buf)
{
    QStringList out;
    Qor_RxBuffer::Frame f;
    while (buf.checkPacket(&f))
    {
        out << QStringLiteral("%1%2%3")
                   .arg(f.kind == Qor_RxBuffer::KindHeader ? "H" : "A")
                   .arg(f.len)
                   .arg(f.error ? "!" : "");
        // Drops everything up to the end of the frame, including any skipped bytes before f.pos,
        // so the next checkPacket starts right after this frame. Dropping only f.len would leave
        // those leading bytes at the front.
        buf.drop(f.pos + f.len);
    }
    // Whatever could not be framed is reported as one "rest N" entry, so each row can state how
    // many bytes were left waiting.
    if (buf.size() > 0)
        out << QStringLiteral("rest %1").arg(buf.size());
    return out;
}

// Feeds the chunks one after another, framing after each.
QStringList feed(const QByteArray& preamble, const QList<QByteArray>& chunks)
{
    // One buffer lives across all chunks, so a packet split between reads must be joined by the
    // buffer itself.
    Qor_RxBuffer buf;
    buf.setPreamble(preamble);
    QStringList out;
    for (const QByteArray& c : chunks)
    {
        buf.append(c.constData(), c.size());
        const QStringList part = drain(buf);
        // A partial packet between chunks is expected, so the per-chunk "rest" entries are
        // dropped; only the count left after the last chunk is reported, below.
        for (const QString& s : part)
            if (!s.startsWith("rest"))
                out << s;
    }
    if (buf.size() > 0)
        out << QStringLiteral("rest %1").arg(buf.size());
    return out;
}

// Five bytes that frame nothing, used as noise in front of real packets.
const QByteArray kGarbage("xyz\x01\x02", 5);

// A header packet of 16 header bytes plus "*<T" and a 4-byte index, so 23 bytes in all ("H23").
// For index 126 the payload holds 0x7E, the same byte as '~'.
QByteArray ackT(quint32 index)
{
    return wire::packet("*<T" + wire::u32(index));
}

// Every packet the server sends, for the receive-path table.
QList<QPair<QString, QByteArray>> serverPackets()
{
    // Pairs of row name and the exact bytes the client must take in; receivePath runs each one
    // through every kind of split.
    QList<QPair<QString, QByteArray>> list;
    list << qMakePair(QString("ping echo"), wire::bytes({0x7F}));
    list << qMakePair(QString("~T"), wire::answer("~T" + wire::u32(126)));
    list << qMakePair(QString("~X"), wire::answer("~X" + wire::u32(126)));
    list << qMakePair(QString("~C"), wire::answer("~C"));
    list << qMakePair(QString("~A"), wire::answer("~A\x03"));
    list << qMakePair(QString("~E"), wire::answer("~E\x03"));
    list << qMakePair(QString("~Q"), QByteArray("~Q"));
    list << qMakePair(QString("*<S"), wire::packet("*<S"));
    list << qMakePair(QString("*<TARU"), wire::packet("*<TARU" + wire::bytes({0xB0, 0x14, 0x14})));
    list << qMakePair(QString("*<T 126"), ackT(126));
    list << qMakePair(QString("*<A"), wire::packet("*<A\x03"));
    for (const char* c : {"*!GY", "*!GN", "*!G2", "*!1Y", "*!1N", "*!2Y", "*!2N", "*!3Y", "*!3N", "*!4Y",
                          "*!4N", "*?A", "*?V", "*!CNCT_RCS", "*!CNCT_RFU", "HELLO"})
        list << qMakePair(QString(c), wire::packet(c));
    list << qMakePair(QString("*!ON:3"), wire::packet("*!ON:3"));
    list << qMakePair(QString("*!OFF:5"), wire::packet("*!OFF:5"));
    list << qMakePair(QString("*#RCSD 0"), wire::packet(QByteArray("*#RCSD\0", 7)));
    list << qMakePair(QString("UPA"),
                      wire::packet("UPA" + wire::bytes({2}) + wire::u16(10) + wire::u16(512)));
    // The mileage goes on the wire as the float's bit pattern, so it is copied bit for bit into an
    // integer rather than converted.
    float mileage = 12345.5f;
    quint32 raw;
    memcpy(&raw, &mileage, 4);
    list << qMakePair(QString("*!MLG:"), wire::packet("*!MLG:" + wire::u32(raw)));
    // The last two packet arguments set IDdc to 0x7E and IDobj to 0x7F, the bytes that also open
    // an answer and a ping echo. These bytes sit inside the header fields.
    list << qMakePair(QString("ids 126/127"), wire::packet("*!1Y", "@QOR", 0x7E, 0x7F));
    return list;
}

} // namespace

class tst_RxBuffer : public QObject
{
    Q_OBJECT

private slots:
    void framing_data();
    void framing();
    void fullBufferDropsAndReadingGoesOn();
    void fullBufferKeepsIncompleteHeader();
    void receivePath_data();
    void receivePath();
    void badChecksums_data();
    void badChecksums();
    void noiseIsDroppedAndReadingGoesOn();
};

void tst_RxBuffer::framing_data()
{
    QTest::addColumn<QByteArray>("preamble");
    QTest::addColumn<QList<QByteArray>>("chunks");
    QTest::addColumn<QStringList>("frames");

    // Frame lengths the rows expect: T is "~T", a 4-byte index and a CRC byte, so 7 ("A7"). C is
    // "~C" plus CRC, so 3. S is 16 header bytes plus "*<S", so 19 ("H19").
    const QByteArray T = wire::answer("~T" + wire::u32(7));
    const QByteArray C = wire::answer("~C");
    const QByteArray S = wire::packet("*<S");
    const QByteArray ack126 = ackT(126);

    QTest::addRow("%s", "~T split 3 + 4")
        << QByteArray("@QOR") << QList<QByteArray>{T.left(3), T.mid(3)} << QStringList{"A7"};
    QTest::addRow("%s", "header split after 10")
        << QByteArray("@QOR") << QList<QByteArray>{S.left(10), S.mid(10)} << QStringList{"H19"};
    QTest::addRow("%s", "~C then header in one read")
        << QByteArray("@QOR") << QList<QByteArray>{C + S} << QStringList{"A3", "H19"};
    QTest::addRow("%s", "garbage before a packet")
        << QByteArray("@QOR") << QList<QByteArray>{kGarbage + S} << QStringList{"H19"};
    // The header only completes in the second chunk. After 5 + 14 bytes it is two bytes short of
    // 16; the next 4 bytes give 18 bytes of S, header plus one payload byte. The frame must wait
    // for the third chunk.
    QTest::addRow("%s", "header after 5 bytes waits for its payload")
        << QByteArray("@QOR") << QList<QByteArray>{kGarbage + S.left(14), S.mid(14, 4), S.mid(18)}
        << QStringList{"H19"};
    // Only "A7" is expected, so the lone 0x7F in front of the split answer must not yield a frame
    // of its own.
    QTest::addRow("%s", "0x7F then a partial ~T: the 0x7F goes with the ~T")
        << QByteArray("@QOR") << QList<QByteArray>{"\x7F" + T.left(4), T.mid(4)} << QStringList{"A7"};
    // T[6] is the CRC byte. Flipping its low bit makes the frame come out as "A7!", and the ~C
    // right after it must still be framed.
    QTest::addRow("%s", "bad ~T CRC, next answer still framed")
        << QByteArray("@QOR") << QList<QByteArray>{T.left(6) + char(T[6] ^ 1) + C}
        << QStringList{"A7!", "A3"};
    // The preamble followed by twelve 0x01 bytes makes a 16-byte header whose Csp does not match.
    // It must be passed over so the real header after it is found.
    QTest::addRow("%s", "preamble with a bad Csp is skipped")
        << QByteArray("@QOR") << QList<QByteArray>{QByteArray("@QOR") + QByteArray(12, '\x01') + S}
        << QStringList{"H19"};
    // With no preamble, answers are not framed at all and all 7 bytes stay in the buffer.
    QTest::addRow("%s", "empty preamble: no answers")
        << QByteArray() << QList<QByteArray>{T} << QStringList{"rest 7"};
    // With an empty preamble, a header can only be found by its Csp byte.
    QTest::addRow("%s", "empty preamble: header by Csp")
        << QByteArray() << QList<QByteArray>{kGarbage + wire::packet("*<S", QByteArray())}
        << QStringList{"H19"};
    QTest::addRow("%s", "short preamble")
        << QByteArray("@Q") << QList<QByteArray>{wire::packet("*<S", "@Q")} << QStringList{"H19"};
    QTest::addRow("%s", "five-character preamble found by its first four")
        << QByteArray("@QORX") << QList<QByteArray>{wire::packet("*<S", "@QORX")} << QStringList{"H19"};
    // An acknowledgement for record 126 carries a '~' in its payload.
    QTest::addRow("%s", "~ inside an incomplete header waits")
        << QByteArray("@QOR") << QList<QByteArray>{ack126.left(21), ack126.mid(21)} << QStringList{"H23"};
    QTest::addRow("%s", "~ in the header fields of a header split at 10")
        << QByteArray("@QOR")
        << QList<QByteArray>{wire::packet("*!1Y", "@QOR", 0x7E).left(10),
                             wire::packet("*!1Y", "@QOR", 0x7E).mid(10)}
        << QStringList{"H20"};
    // The header is "@QOR", IDdc 1, IDobj 0, Size 2000 and Csd 0, with Csp computed as the XOR of
    // those 15 bytes. Only the Size can disqualify it, and the row expects just the ~C after it.
    QByteArray huge = QByteArray("@QOR") + wire::u32(1) + wire::u32(0) + wire::u16(2000) + char(0);
    huge.append(char(wire::xorOf(huge)));
    QTest::addRow("%s", "Size above 1008 is not a header")
        << QByteArray("@QOR") << QList<QByteArray>{huge + C} << QStringList{"A3"};
    QTest::addRow("%s", "two headers in one read")
        << QByteArray("@QOR") << QList<QByteArray>{S + ack126} << QStringList{"H19", "H23"};
}

void tst_RxBuffer::framing()
{
    QFETCH(QByteArray, preamble);
    QFETCH(QList<QByteArray>, chunks);
    QFETCH(QStringList, frames);
    QCOMPARE(feed(preamble, chunks), frames);
}

// The buffer takes at most Capacity bytes, and append reports how many it took. After nothing
// frames, dropUnframeable keeps the last HeaderSize - 1 bytes, since they could still be the start
// of a header. Afterwards a new packet frames normally.
void tst_RxBuffer::fullBufferDropsAndReadingGoesOn()
{
    Qor_RxBuffer buf;
    buf.setPreamble("@QOR");
    const QByteArray garbage(Qor_RxBuffer::Capacity + 100, 'g');
    QCOMPARE(buf.append(garbage.constData(), garbage.size()), Qor_RxBuffer::Capacity);
    QCOMPARE(drain(buf), QStringList{QString("rest %1").arg(Qor_RxBuffer::Capacity)});
    QCOMPARE(buf.dropUnframeable(), Qor_RxBuffer::Capacity - (Qor_RxBuffer::HeaderSize - 1));
    const QByteArray S = wire::packet("*<S");
    buf.append(S.constData(), S.size());
    QCOMPARE(drain(buf), QStringList{"H19"});
}

void tst_RxBuffer::fullBufferKeepsIncompleteHeader()
{
    Qor_RxBuffer buf;
    buf.setPreamble("@QOR");
    // A header packet of 16 + 1000 = 1016 bytes. The buffer is filled exactly to Capacity with
    // 1500 noise bytes followed by as much of this packet as fits.
    const QByteArray big = wire::packet(QByteArray(1000, 'p'));
    QByteArray fill(1500, 'g');
    fill += big.left(Qor_RxBuffer::Capacity - fill.size());
    buf.append(fill.constData(), fill.size());
    QCOMPARE(buf.room(), 0);
    // Nothing frames yet, so the only entry is the "rest" count.
    QCOMPARE(drain(buf).size(), 1);
    // Only the 1500 noise bytes are dropped. The started header is kept, so the rest of the packet
    // completes it as "H1016".
    QCOMPARE(buf.dropUnframeable(), 1500);
    const QByteArray rest = big.mid(Qor_RxBuffer::Capacity - 1500);
    buf.append(rest.constData(), rest.size());
    QCOMPARE(drain(buf), QStringList{"H1016"});
}

namespace
{

// Runs the chunks through the client's receive path (no connection) and returns what it told the main window.
QStringList receive(const QList<QByteArray>& chunks, bool sentBefore = true)
{
    QStringList calls;
    // The tap is static and captures the local list by reference, so it is installed only for this
    // run and cleared before returning.
    Qor_SocketTaru::setCallTap([&calls](const QString& call) { calls << call; });
    {
        // The client lives in its own scope, so anything it reports while being destroyed is still
        // recorded by the tap.
        Qor_SocketTaru client;
        client.setConnectParams("100000000000001", "@QOR", 1, 0);
        if (sentBefore)
        {
            // Sending ~T 126 and an array of 3 first gives the client the index and count that the
            // table's "~T 126" and "~A 3" answers must match.
            client.sendPackTMI(126, "rec", 3); // 0x7E: a '~' inside the answers
            client.sendPackArrTMI(3, "rec", 3);
        }
        for (const QByteArray& c : chunks)
            client.receiveBytes(c.constData(), c.size());
    }
    Qor_SocketTaru::setCallTap(nullptr);
    return calls;
}

} // namespace

void tst_RxBuffer::receivePath_data()
{
    QTest::addColumn<QByteArray>("packet");
    for (const auto& p : serverPackets())
        QTest::addRow("%s", qPrintable(p.first)) << p.second;
}

// Whatever the pieces the bytes come in, each packet is handled once, the same way.
void tst_RxBuffer::receivePath()
{
    QFETCH(QByteArray, packet);
    // The packet delivered whole is the reference. It must cause at least one call and never a
    // "Bad response" line.
    const QStringList whole = receive({packet});
    QVERIFY(!whole.isEmpty());
    QVERIFY2(!whole.join('\n').contains("Bad response"), qPrintable(whole.join('\n')));

    // The same bytes are then fed one at a time, at every two-chunk split, behind noise (in one
    // read or two), and twice in one read. The calls must match the reference each time.
    QList<QByteArray> bytes;
    for (char c : packet)
        bytes << QByteArray(1, c);
    QCOMPARE(receive(bytes), whole);
    for (int split = 1; split < packet.size(); ++split)
        QCOMPARE(receive({packet.left(split), packet.mid(split)}), whole);
    QCOMPARE(receive({kGarbage + packet}), whole);
    QCOMPARE(receive({kGarbage, packet}), whole);
    QCOMPARE(receive({packet + packet}), whole + whole);
}

void tst_RxBuffer::badChecksums_data()
{
    QTest::addColumn<QByteArray>("packet");
    QTest::addColumn<QString>("line");
    for (char letter : {'T', 'X', 'C', 'A', 'E'})
    {
        QByteArray body = QByteArray("~") + letter;
        // ~T and ~X carry a 4-byte index, ~C nothing, and ~A and ~E a count byte of 3.
        body += (letter == 'T' || letter == 'X') ? wire::u32(7)
                                                 : (letter == 'C' ? QByteArray() : QByteArray("\x03"));
        QByteArray bad = wire::answer(body);
        // The CRC is XORed with 0x5A, which always changes it. The expected line gives the
        // received value first, then the computed one.
        const int good = quint8(bad[bad.size() - 1]);
        bad[bad.size() - 1] = char(good ^ 0x5A);
        QTest::addRow("CRC ~%c", letter)
            << bad
            << QString("logText emul_471 (emul_468 ~%1) emul_028: %2  emul_472: %3")
                   .arg(letter)
                   .arg(good ^ 0x5A)
                   .arg(good);
    }
    QByteArray S = wire::packet("*?V");
    // Csp is the XOR of the header's first 15 bytes, so flipping the same bit in Csd (byte 14) and
    // Csp (byte 15) keeps Csp matching. Only the payload check can then fail.
    S[14] = char(quint8(S[14]) ^ 0x01);
    S[15] = char(quint8(S[15]) ^ 0x01); // keep Csp good so only Csd is wrong
    QTest::addRow("%s", "Csd")
        << S
        << QString("logText emul_475 emul_028: %1 emul_472: %2").arg(quint8(S[14])).arg(quint8(S[14]) ^ 0x01);
}

// A packet that fails its checksum is logged with its line and nothing else.
void tst_RxBuffer::badChecksums()
{
    QFETCH(QByteArray, packet);
    QFETCH(QString, line);
    const QByteArray next = wire::answer("~C");
    // Nothing was sent before, so a bad answer followed by ~C must produce exactly the log line
    // plus whatever ~C alone produces. The bad bytes must not disturb the next frame.
    QCOMPARE(receive({packet + next}, false), QStringList{line} + receive({next}, false));
}

void tst_RxBuffer::noiseIsDroppedAndReadingGoesOn()
{
    // A long stream of bytes that frame nothing: the buffer drops them and keeps reading.
    QByteArray noise;
    // Letters A to Z repeating for 20000 bytes, far beyond what the buffer holds, so it has to
    // drop and go on.
    for (int i = 0; i < 20000; ++i)
        noise.append(char('A' + i % 26));
    noise += wire::answer("~C");
    const QStringList calls = receive({noise}, false);
    // At least one drop is reported, and the ~C at the very end is still confirmed exactly once.
    QVERIFY(calls.filter("dropped").size() >= 1);
    QCOMPARE(calls.filter("confirmCurTMI").size(), 1);
}

QTEST_GUILESS_MAIN(tst_RxBuffer)
#include "tst_rxbuffer.moc"
