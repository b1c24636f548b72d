#pragma once

// Server-side packets built independently of the client, for the protocol and end-to-end tests.

#include <QByteArray>
#include <QString>
#include <QtGlobal>

#include <cstring>
#include <initializer_list>

namespace wire
{

inline quint8 xorOf(const QByteArray& bytes)
{
    quint8 x = 0;
    for (char c : bytes)
        x ^= quint8(c);
    return x;
}

// CRC-8, polynomial 0x31, initial 0xFF, computed bit by bit.
inline quint8 crc8(const QByteArray& bytes)
{
    quint8 crc = 0xFF;
    for (char c : bytes)
    {
        crc ^= quint8(c);
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc & 0x80) ? quint8((crc << 1) ^ 0x31) : quint8(crc << 1);
    }
    return crc;
}

inline QByteArray u32(quint32 v)
{
    QByteArray out;
    for (int i = 0; i < 4; ++i)
        out.append(char(quint8(v >> (8 * i))));
    return out;
}

inline QByteArray u16(quint16 v)
{
    return QByteArray().append(char(quint8(v))).append(char(quint8(v >> 8)));
}

// A header packet: the 16-byte transport header, then the payload.
inline QByteArray packet(const QByteArray& payload, const QByteArray& pre = "@QOR", quint32 idDc = 1,
                         quint32 idObj = 0)
{
    QByteArray h = pre.left(4);
    h.append(QByteArray(4 - h.size(), '\0'));
    h += u32(idDc) + u32(idObj) + u16(quint16(payload.size()));
    h.append(char(xorOf(payload)));
    h.append(char(xorOf(h)));
    return h + payload;
}

// A raw answer: the bytes and their CRC-8.
inline QByteArray answer(const QByteArray& body)
{
    return body + char(crc8(body));
}

// A float's four bytes as the wire carries them.
inline QByteArray floatBytes(float f)
{
    quint32 n;
    std::memcpy(&n, &f, 4);
    return u32(n);
}

inline QByteArray bytes(std::initializer_list<int> list)
{
    QByteArray out;
    for (int b : list)
        out.append(char(quint8(b)));
    return out;
}

} // namespace wire
