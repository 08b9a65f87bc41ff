// The files the upload benchmarks import, written at run time: a mono 24-bit
// PCM WAV at 44100 Hz and an amplifier model (512 words, their sum, "2.0").
#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include <array>
#include <cstdint>
#include <vector>

namespace fixtures {

inline void appendLe(QByteArray& out, std::uint32_t value, int bytes)
{
    for (int i = 0; i < bytes; ++i)
        out.append(static_cast<char>((value >> (8 * i)) & 0xFF));
}

inline QByteArray wavFile(const std::vector<std::int32_t>& samples, std::uint32_t rate)
{
    QByteArray data;
    for (std::int32_t s : samples)
        appendLe(data, static_cast<std::uint32_t>(s), 3);
    QByteArray out("RIFF");
    appendLe(out, 36 + static_cast<std::uint32_t>(data.size()), 4);
    out += "WAVEfmt ";
    appendLe(out, 16, 4);
    appendLe(out, 1, 2); // PCM
    appendLe(out, 1, 2); // mono
    appendLe(out, rate, 4);
    appendLe(out, rate * 3, 4);
    appendLe(out, 3, 2);
    appendLe(out, 24, 2);
    out += "data";
    appendLe(out, static_cast<std::uint32_t>(data.size()), 4);
    return out + data;
}

inline QByteArray modelFile(const std::array<std::uint32_t, 512>& words)
{
    QByteArray out;
    std::uint32_t sum = 0;
    for (std::uint32_t w : words) {
        appendLe(out, w, 4);
        sum += w;
    }
    appendLe(out, sum, 4);
    return out + "2.0";
}

// An IR of 600 samples (more than the 512 points the unit takes).
inline QByteArray irFile()
{
    std::vector<std::int32_t> samples;
    for (int k = 0; k < 600; ++k)
        samples.push_back(k * 9973 - 3000000);
    return wavFile(samples, 44100);
}

inline QByteArray ampFile()
{
    std::array<std::uint32_t, 512> words{};
    for (std::size_t k = 0; k < words.size(); ++k)
        words[k] = 0x11223344u + 0x01010101u * static_cast<std::uint32_t>(k);
    return modelFile(words);
}

inline QString write(const QTemporaryDir& dir, const QString& name, const QByteArray& bytes)
{
    QFile file(dir.filePath(name));
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        return {};
    return file.fileName();
}

} // namespace fixtures
