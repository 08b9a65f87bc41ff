/*
 * Hashes samples through a small fixed buffer; the path version decodes the file with QZIRFile and
 * hands its first channel to the same hashing.
 */
#include "SampleDigest.h"

#include "QZIRFile.h"

#include <QCryptographicHash>
#include <QtEndian>

#include <bit>
#include <cstdint>

QByteArray SampleDigest(std::span<const float> samples)
{
    QCryptographicHash hash(QCryptographicHash::Sha256);
    // In blocks, so a long file costs no second copy of itself.
    constexpr std::size_t kBlock = 4096;
    std::uint32_t block[kBlock];
    for (std::size_t at = 0; at < samples.size(); at += kBlock) {
        const std::size_t n = std::min(kBlock, samples.size() - at);
        // Bit patterns are hashed, not values: 0.0 and -0.0 give different digests.
        for (std::size_t i = 0; i < n; ++i)
            block[i] = qToLittleEndian(std::bit_cast<std::uint32_t>(samples[at + i]));
        hash.addData(QByteArrayView(reinterpret_cast<const char*>(block), static_cast<qsizetype>(n * sizeof block[0])));
    }
    return hash.result().toHex();
}

QByteArray SampleDigestOfFile(const QString& path)
{
    QZIRFile reader;
    if (!reader.OpenFilePath(path))
        return {};
    const std::vector<float> samples = reader.firstChannel();
    // Hashing no samples would still give a valid digest, shared by every such file.
    if (samples.empty())
        return {};
    return SampleDigest(samples);
}
