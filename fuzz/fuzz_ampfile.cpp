// Model reader on arbitrary file bytes. No read may leave the file buffer
// (the bytes are used in place, so AddressSanitizer sees the exact end); an
// accepted file hands on its 512 words unchanged and they sum to the stored
// checksum; a refused file leaves the upload buffer as it was.
//
// Random bytes almost never pass both checks, so each input is also tried
// once more with its words completed, its checksum set and "2.0" appended.
#include "AMPFile.h"

#include <QByteArray>
#include <QString>

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

constexpr std::size_t kChecksumAt = 4 * kAmpWords;

std::uint32_t le32(const char* p)
{
    const auto* b = reinterpret_cast<const std::uint8_t*>(p);
    return b[0] | (b[1] << 8) | (b[2] << 16) | (static_cast<std::uint32_t>(b[3]) << 24);
}

void check(const QByteArray& bytes)
{
    const std::array<std::uint32_t, kAmpWords> before = AmpPiontBuff();
    AMPFile reader;
    if (!reader.OpenFileData(bytes, QStringLiteral("/fuzz/input.amp"))) {
        if (AmpPiontBuff() != before || reader.IsFileOpenSuccess || reader.errorString().isEmpty())
            std::abort();
        return;
    }
    if (static_cast<std::size_t>(bytes.size()) < kChecksumAt + 4 || !bytes.endsWith("2.0"))
        std::abort();
    std::uint32_t sum = 0;
    for (std::size_t k = 0; k < kAmpWords; ++k) {
        if (AmpPiontBuff()[k] != le32(bytes.constData() + 4 * k))
            std::abort();
        sum += AmpPiontBuff()[k];
    }
    if (sum != le32(bytes.constData() + kChecksumAt))
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    check(bytes);

    QByteArray repaired = bytes.first(std::min<qsizetype>(bytes.size(), kChecksumAt));
    repaired.resize(kChecksumAt, '\0');
    std::uint32_t sum = 0;
    for (std::size_t k = 0; k < kAmpWords; ++k)
        sum += le32(repaired.constData() + 4 * k);
    for (int i = 0; i < 4; ++i)
        repaired.append(static_cast<char>(sum >> (8 * i)));
    if (bytes.size() > static_cast<qsizetype>(kChecksumAt))
        repaired.append(bytes.sliced(kChecksumAt));
    repaired.append("2.0");
    check(repaired);
    return 0;
}
