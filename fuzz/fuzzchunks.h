#pragma once

#include <cstddef>
#include <cstdint>

// Splits [data, data + size) into chunks of pseudo-random length (1 to 1100 bytes, from seed) and
// hands each to fn, as a socket may deliver a stream.
template <typename Fn> void inChunks(const uint8_t* data, size_t size, uint32_t seed, Fn fn)
{
    size_t pos = 0;
    while (pos < size)
    {
        seed = seed * 1103515245u + 12345u;
        size_t chunk = 1 + (seed >> 16) % 1100;
        if (chunk > size - pos)
            chunk = size - pos;
        fn(reinterpret_cast<const char*>(data + pos), int(chunk));
        pos += chunk;
    }
}
