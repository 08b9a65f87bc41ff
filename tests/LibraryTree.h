// A generated tree of IR files for the library's tests: nested folders, a
// file with INFO tags, a duplicate, refused files, a file reached twice
// through a link and a link back up (a loop).
#pragma once

#include "WavWriter.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

namespace librarytree {

// A decaying IR of `frames` 24-bit frames (stereo: the second channel is the first halved).
inline QByteArray irFile(int seed, int frames = 4800, std::uint32_t rate = 48000, std::uint16_t channels = 2,
                         const std::vector<wav::Chunk>& extra = {})
{
    std::vector<std::int64_t> left, right;
    for (int i = 0; i < frames; ++i) {
        const double v = i < 3 ? 0.0 : 0.8 * std::exp(-i / 400.0) * std::sin(0.2 * i + seed);
        left.push_back(static_cast<std::int64_t>(v * 8388607));
        right.push_back(static_cast<std::int64_t>(v * 4194303));
    }
    const wav::Format format{1, channels, rate, 24};
    std::vector<wav::Chunk> chunks{wav::fmt(format)};
    chunks.insert(chunks.end(), extra.begin(), extra.end());
    chunks.push_back(wav::data(wav::pcm(channels == 2 ? wav::stereo(left, right) : left, 3)));
    return wav::riff(chunks);
}

// A LIST/INFO chunk with the given sub-chunks (text zero-terminated).
inline wav::Chunk infoChunk(const std::vector<std::pair<std::string, std::string>>& texts)
{
    QByteArray body("INFO");
    for (const auto& [id, text] : texts) {
        QByteArray value = QByteArray::fromStdString(text) + '\0';
        body.append(id.data(), 4);
        wav::putLe(body, static_cast<std::uint64_t>(value.size()), 4);
        if (value.size() % 2)
            value.append('\0');
        body.append(value);
    }
    return {"LIST", body};
}

inline bool writeFile(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile out(path);
    return out.open(QIODevice::WriteOnly) && out.write(bytes) == bytes.size();
}

// The tree under `root`: six WAV entries (four usable, two refused).
inline bool make(const QString& root)
{
    return writeFile(root + "/Mesa/V30 SM57.wav",
                     irFile(1, 4800, 48000, 2, {infoChunk({{"INAM", "V30 close"}, {"IART", "Pack Maker"}, {"ICMT", ""}, {"IGNR", "Metal"}})}))
        && writeFile(root + "/Mesa/deep/V30 room.wav", irFile(2))
        && writeFile(root + "/Greenback.wav", irFile(3, 2000, 44100, 1))
        && writeFile(root + "/copies/Greenback again.wav", irFile(3, 2000, 44100, 1))
        && writeFile(root + "/notes.wav", "not a WAV file at all, just some text")
        && writeFile(root + "/silent.wav", wav::file({1, 1, 44100, 16}, wav::pcm(std::vector<std::int64_t>(600, 0), 2)))
        && writeFile(root + "/readme.txt", "not listed")
        && QFile::link(root + "/Mesa", root + "/Mesa/loop")
        && QFile::link(root + "/Greenback.wav", root + "/copies/link to greenback.wav");
}

} // namespace librarytree
