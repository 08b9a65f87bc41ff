// IR reader on arbitrary file bytes: open, then convert. No read may leave
// the file buffer (the bytes are used in place, so AddressSanitizer sees the
// exact end), and an accepted file always yields 512 words with bits 24..31
// zero.
#include "QZIRFile.h"

#include <QByteArray>
#include <QString>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    QZIRFile reader;
    if (!reader.OpenFileData(bytes, QStringLiteral("/fuzz/input.wav"))) {
        if (reader.IsFileOpenSuccess || reader.errorString().isEmpty())
            std::abort();
        return 0;
    }
    if (reader.CharFileNane[10] != '\0' && std::memchr(reader.CharFileNane, '\0', 10) == nullptr)
        std::abort();

    std::uint32_t out[kIrPoints];
    for (std::uint32_t& w : out)
        w = 0xFFFFFFFFu;  // every word must be overwritten
    if (reader.GetIRDataBuffer(out)) {
        for (std::uint32_t w : out)
            if (w & 0xFF000000u)
                std::abort();
    } else {
        for (std::uint32_t w : out)
            if (w != 0xFFFFFFFFu)
                std::abort();
        if (reader.errorString().isEmpty())
            std::abort();
    }
    return 0;
}
