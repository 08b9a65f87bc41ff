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
    case Refusal::CannotRead: return QStringLiteral("cannot read the file: %1").arg(m_systemReason);
    case Refusal::TooShort: return QStringLiteral("file too short");
    case Refusal::Trailer: return QStringLiteral("not a model file: its trailer is not 2.0");
    case Refusal::Checksum: return QStringLiteral("damaged model file: checksum mismatch");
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
    // Without a complete checksum there is nothing to check the words against.
    if (FileSize < kMinimumSize)
        return refuse(Refusal::TooShort);

    std::uint32_t sum = 0;  // wraps modulo 2^32
    for (std::size_t k = 0; k < kAmpWords; ++k) {
        ampSwBuffer.AmpIntBuffer[k] = le32(file, 4 * k);
        sum += ampSwBuffer.AmpIntBuffer[k];
    }
    const std::uint32_t checksum = le32(file, kChecksumAt);

    // The trailer is the last three bytes wherever the file ends, so free
    // bytes may stand between the checksum and the trailer.
    if (std::memcmp(file.data() + FileSize - sizeof kTrailer, kTrailer, sizeof kTrailer) != 0)
        return refuse(Refusal::Trailer);
    if (sum != checksum)
        return refuse(Refusal::Checksum);

    GetBuffer(AmpPiontBuffStorage.data());
    brindle::files::CopyShortName(path, u".amp", false, CharFileName);
    IsFileOpenSuccess = true;
    return true;
}

void AMPFile::GetBuffer(std::uint32_t* destination) const
{
    std::copy(ampSwBuffer.AmpIntBuffer.begin(), ampSwBuffer.AmpIntBuffer.end(), destination);
}
