// The files the upload benchmarks import, written at run time with the test
// suite's writers: a mono 24-bit PCM WAV at 44100 Hz and an amplifier model.
#pragma once

#include "ModelWriter.h"
#include "WavWriter.h"

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

#include <cstdint>
#include <vector>

namespace fixtures {

// An IR of 600 samples (more than the 512 points the unit takes).
inline QByteArray irFile()
{
    std::vector<std::int64_t> samples;
    for (int k = 0; k < 600; ++k)
        samples.push_back(k * 9973 - 3000000);
    return wav::file({}, wav::pcm(samples, 3));
}

inline QByteArray ampFile()
{
    model::Words words{};
    for (std::size_t k = 0; k < words.size(); ++k)
        words[k] = 0x11223344u + 0x01010101u * static_cast<std::uint32_t>(k);
    return model::file(words);
}

inline QString write(const QTemporaryDir& dir, const QString& name, const QByteArray& bytes)
{
    return wav::write(dir, name, bytes);
}

} // namespace fixtures
