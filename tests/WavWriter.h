// Builds WAV byte images for the reader tests: chunks laid out in order
// (odd bodies padded), sample encoders per width, and temp files.
#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include <bit>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

namespace wav {

inline void putLe(QByteArray& out, std::uint64_t value, int bytes)
{
    for (int i = 0; i < bytes; ++i)
        out.append(static_cast<char>((value >> (8 * i)) & 0xFF));
}

struct Chunk {
    std::string id;                        // four characters
    QByteArray body;
    std::optional<std::uint32_t> size{};   // the size field when it should lie
};

// "RIFF", size, "WAVE", then the chunks, each padded to an even length.
inline QByteArray riff(const std::vector<Chunk>& chunks)
{
    QByteArray body("WAVE");
    for (const Chunk& c : chunks) {
        body.append(c.id.data(), 4);
        putLe(body, c.size.value_or(static_cast<std::uint32_t>(c.body.size())), 4);
        body.append(c.body);
        if (c.body.size() % 2)
            body.append('\0');
    }
    QByteArray out("RIFF");
    putLe(out, static_cast<std::uint64_t>(body.size()), 4);
    return out + body;
}

struct Format {
    std::uint16_t tag = 1;
    std::uint16_t channels = 1;
    std::uint32_t rate = 44100;
    std::uint16_t bits = 24;
    std::optional<std::uint16_t> subFormat{};  // extensible format (tag 0xFFFE) with this code
};

inline Chunk fmt(const Format& f)
{
    QByteArray b;
    const std::uint16_t tag = f.subFormat ? 0xFFFE : f.tag;
    const std::uint32_t block = static_cast<std::uint32_t>(f.bits / 8) * f.channels;
    putLe(b, tag, 2);
    putLe(b, f.channels, 2);
    putLe(b, f.rate, 4);
    putLe(b, f.rate * block, 4);
    putLe(b, block, 2);
    putLe(b, f.bits, 2);
    if (f.subFormat) {
        putLe(b, 22, 2);         // extension size
        putLe(b, f.bits, 2);     // valid bits
        putLe(b, 0, 4);          // channel mask
        putLe(b, *f.subFormat, 2);
        b.append("\x00\x00\x00\x00\x10\x00\x80\x00\x00\xAA\x00\x38\x9B\x71", 14);
    }
    return {"fmt ", b};
}

inline Chunk data(const QByteArray& samples, std::optional<std::uint32_t> size = {})
{
    return {"data", samples, size};
}

// Sample encoders: one value per sample, little-endian at the given width.
inline QByteArray pcm(const std::vector<std::int64_t>& samples, int bytes)
{
    QByteArray out;
    for (std::int64_t s : samples)
        putLe(out, static_cast<std::uint64_t>(s), bytes);
    return out;
}

inline QByteArray floats(std::initializer_list<float> samples)
{
    QByteArray out;
    for (float s : samples)
        putLe(out, std::bit_cast<std::uint32_t>(s), 4);
    return out;
}

// Interleaves two channels of equal length.
inline std::vector<std::int64_t> stereo(const std::vector<std::int64_t>& left,
                                        const std::vector<std::int64_t>& right)
{
    std::vector<std::int64_t> out;
    for (std::size_t i = 0; i < left.size(); ++i) {
        out.push_back(left[i]);
        out.push_back(right[i]);
    }
    return out;
}

// A complete file: format chunk, then the data chunk.
inline QByteArray file(const Format& f, const QByteArray& samples)
{
    return riff({fmt(f), data(samples)});
}

inline QString write(const QTemporaryDir& dir, const QString& name, const QByteArray& bytes)
{
    const QString path = dir.filePath(name);
    QFile out(path);
    if (!out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size())
        return {};
    return path;
}

} // namespace wav
