// Builds amplifier model files in tests: 512 little-endian words, their
// 32-bit sum, optional free bytes, and the trailer.
#pragma once

#include <QByteArray>

#include <array>
#include <cstddef>
#include <cstdint>

namespace model {

using Words = std::array<std::uint32_t, 512>;

inline void putLe32(QByteArray& out, std::uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        out.append(static_cast<char>((v >> (8 * i)) & 0xFF));
}

inline std::uint32_t sumOf(const Words& words)
{
    std::uint32_t sum = 0;
    for (std::uint32_t w : words)
        sum += w; // wraps modulo 2^32, as the file's checksum does
    return sum;
}

inline QByteArray file(const Words& words, std::size_t freeBytes = 0, const QByteArray& trailer = "2.0")
{
    QByteArray out;
    for (std::uint32_t w : words)
        putLe32(out, w);
    putLe32(out, sumOf(words));
    out.append(QByteArray(static_cast<qsizetype>(freeBytes), '\x5C'));
    return out + trailer;
}

} // namespace model
