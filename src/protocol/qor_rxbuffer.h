#pragma once

#include <QByteArray>
#include <QtGlobal>

// The client's receive buffer: holds the server's bytes and frames them into packets. Pure bytes, no socket.
class Qor_RxBuffer
{
public:
    static constexpr int Capacity = 2080;   // bytes held at most
    static constexpr int MaxRead = 1040;    // bytes taken from the socket at a time
    static constexpr int HeaderSize = 16;   // transport header
    static constexpr int MaxPayload = 1008; // a header packet is at most 1024 bytes

    enum Kind
    {
        KindNone = 0,
        KindHeader = 1,
        KindAnswer = 2
    };

    // One framing step: where the packet stands, its length, and whether its checksum failed.
    struct Frame
    {
        int kind = KindNone;
        int pos = 0;
        int len = 0;
        bool error = false;
        quint8 received = 0; // checksum byte carried by the packet
        quint8 computed = 0; // checksum computed over it
    };

    // The bytes searched for as the start of a header: the preamble as it stands in a header,
    // so a longer preamble is cut to the four bytes that are sent. Empty: headers by Csp alone.
    void setPreamble(const QByteArray& preamble);
    QByteArray preamble() const { return m_preamble; }

    void clear();
    int size() const { return m_nRxLen; }
    int room() const { return Capacity - m_nRxLen; }
    const quint8* data() const { return m_aRxBuf; }

    // Appends at most room() bytes; returns how many were taken.
    int append(const char* data, int n);
    // Drops n bytes from the front (the packet and everything in front of it).
    void drop(int n);
    // When nothing frames in a full buffer: drops the bytes that can never start a packet.
    // Returns how many were dropped (always some when the buffer is full).
    int dropUnframeable();

    bool checkPacket(Frame* frame) const;

    // Length of a '~' answer by its letter (2 for an unknown letter).
    static int answerLength(quint8 letter);
    // The first complete packet in buf, or -1. keepFrom: the first byte that may still begin a
    // packet (an incomplete header, the tail), so bytes in front of it can never frame.
    static int findPacket(const quint8* buf, int n, const QByteArray& preamble, int* kind, int* keepFrom);
    // One framing and validation step over buf; false when no complete packet is there yet.
    static bool checkPacket(const quint8* buf, int n, const QByteArray& preamble, Frame* frame);

private:
    quint8 m_aRxBuf[Capacity] = {};
    int m_nRxLen = 0;
    QByteArray m_preamble;
};
