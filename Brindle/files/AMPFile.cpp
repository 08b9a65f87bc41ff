#include "AMPFile.h"

#include "ReaderCommon.h"

#include <algorithm>
#include <cstring>

using brindle::files::byteSpan;
using brindle::files::le32;

namespace {

constexpr std::uint32_t kChecksumAt = 4 * kAmpWords;        // 2048
constexpr std::uint32_t kMinimumSize = kChecksumAt + 4;     // words and checksum
constexpr char kTrailer[3] = {'2', '.', '0'};              // the file's last bytes

std::array<std::uint32_t, kAmpWords> AmpPiontBuffStorage{};

} // namespace

const std::array<std::uint32_t, kAmpWords>& AmpPiontBuff()
{
    return AmpPiontBuffStorage;
}

AMPFile::AMPFile()
{
    std::memset(CharFileName, ' ', sizeof CharFileName);
}

bool AMPFile::refuse(Refusal why)
{
    pFileBuff.clear();
    m_refusal = why;
    return false;
}

QString AMPFile::errorString() const
{
    switch (m_refusal) {
    case Refusal::None: return {};
    case Refusal::CannotRead: return brindle::files::CannotReadSentence(m_systemReason);
    case Refusal::Empty: return QStringLiteral("This file is empty.");
    case Refusal::TooShort:
        return QStringLiteral("This amp model file is damaged: it holds %1 bytes, and a model needs at least %2.")
            .arg(FileSize)
            .arg(kMinimumSize);
    case Refusal::NotModel: return QStringLiteral("This is not an amp model file.");
    case Refusal::ExtraBytes: return QStringLiteral("This amp model file is damaged: it has extra bytes at its end.");
    case Refusal::EndChanged: return QStringLiteral("This amp model file is damaged: its last bytes have changed.");
    case Refusal::Contents: return QStringLiteral("This amp model file is damaged: some of its contents have changed.");
    }
    return {};
}

bool AMPFile::OpenFile(const QString& path)
{
    pFileBuff.clear();
    IsFileOpenSuccess = false;
    QByteArray bytes;
    if (!brindle::files::ReadWholeFile(path, bytes, m_systemReason))
        return refuse(Refusal::CannotRead);
    return OpenFileData(bytes, path);
}

bool AMPFile::OpenFileData(const QByteArray& bytes, const QString& path)
{
    pFileBuff.clear();
    IsFileOpenSuccess = false;
    m_refusal = Refusal::None;

    pFileBuff = bytes;
    FileSize = static_cast<std::uint32_t>(std::min<qsizetype>(pFileBuff.size(), UINT32_MAX));
    const auto file = byteSpan(pFileBuff).first(FileSize);
    if (FileSize == 0)
        return refuse(Refusal::Empty);
    const bool trailerAtEnd = FileSize >= sizeof kTrailer
                              && std::memcmp(file.data() + FileSize - sizeof kTrailer, kTrailer, sizeof kTrailer) == 0;
    // Without a complete checksum there is nothing to check the words against.
    if (FileSize < kMinimumSize)
        return refuse(trailerAtEnd ? Refusal::TooShort : Refusal::NotModel);

    std::uint32_t sum = 0;  // wraps modulo 2^32
    for (std::size_t k = 0; k < kAmpWords; ++k) {
        ampSwBuffer.AmpIntBuffer[k] = le32(file, 4 * k);
        sum += ampSwBuffer.AmpIntBuffer[k];
    }
    const std::uint32_t checksum = le32(file, kChecksumAt);

    // The trailer is the last three bytes wherever the file ends, so free
    // bytes may stand between the checksum and the trailer. A file failing
    // both checks is something else; one failing only one is a damaged model.
    if (!trailerAtEnd && sum != checksum)
        return refuse(Refusal::NotModel);
    if (!trailerAtEnd) {
        // The trailer may overlap the checksum's upper bytes (a 2052-byte file).
        const bool trailerEarlier = pFileBuff.indexOf(QByteArrayView(kTrailer, sizeof kTrailer), kChecksumAt + 1) >= 0;
        return refuse(trailerEarlier ? Refusal::ExtraBytes : Refusal::EndChanged);
    }
    if (sum != checksum)
        return refuse(Refusal::Contents);

    GetBuffer(AmpPiontBuffStorage.data());
    brindle::files::CopyShortName(path, u".amp", false, CharFileName);
    IsFileOpenSuccess = true;
    return true;
}

void AMPFile::GetBuffer(std::uint32_t* destination) const
{
    std::copy(ampSwBuffer.AmpIntBuffer.begin(), ampSwBuffer.AmpIntBuffer.end(), destination);
}
