#include "AMPFile.h"

#include "ReaderCommon.h"

#include <QFile>

#include <algorithm>
#include <cstring>

using brindle::files::byteSpan;
using brindle::files::le32;

namespace {

constexpr std::uint32_t kChecksumAt = 4 * kAmpWords;        // 2048
constexpr std::uint32_t kMinimumSize = kChecksumAt + 4;     // words and checksum
constexpr char kTrailer[3] = {'2', '.', '0'};              // the file's last bytes

std::array<std::uint32_t, kAmpWords> AmpPiontBuffStorage{};

// Whether `needle` occurs in the file at or after `from`, read a block at a
// time so that a long file is never held whole.
std::optional<bool> occursFrom(brindle::files::FileBytes& source, std::uint64_t from, QByteArrayView needle)
{
    constexpr std::uint64_t kBlock = 64 * 1024;
    for (std::uint64_t at = from; at + needle.size() <= source.size(); at += kBlock) {
        // Each block overlaps the next by the needle's length less one.
        const std::optional<QByteArray> block = source.read(at, kBlock + needle.size() - 1);
        if (!block)
            return std::nullopt;
        if (block->contains(needle))
            return true;
    }
    return false;
}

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
    case Refusal::Opening: return m_systemReason;
    case Refusal::CannotRead: return brindle::files::CannotReadSentence(m_systemReason);
    case Refusal::Empty: return ReaderText::tr("This file is empty.");
    case Refusal::TooShort:
        return ReaderText::tr("This amp model file is damaged: it holds %n byte(s), and a model needs at least %1.", nullptr,
                              static_cast<int>(FileSize))
            .arg(kMinimumSize);
    case Refusal::NotModel: return ReaderText::tr("This is not an amp model file.");
    case Refusal::ExtraBytes: return ReaderText::tr("This amp model file is damaged: it has extra bytes at its end.");
    case Refusal::EndChanged: return ReaderText::tr("This amp model file is damaged: its last bytes have changed.");
    case Refusal::Contents: return ReaderText::tr("This amp model file is damaged: some of its contents have changed.");
    }
    return {};
}

QString AMPFile::reasonCode() const
{
    switch (m_refusal) {
    case Refusal::None: return {};
    case Refusal::Opening: return m_openingCode;
    case Refusal::CannotRead: return QString::fromLatin1(brindle::files::kCannotReadCode);
    case Refusal::Empty: return QStringLiteral("empty");
    case Refusal::NotModel: return QStringLiteral("not_model");
    case Refusal::TooShort:
    case Refusal::ExtraBytes:
    case Refusal::EndChanged:
    case Refusal::Contents: return QStringLiteral("damaged_model");
    }
    return {};
}

bool AMPFile::refuseOpening(const brindle::files::OpenRefusal& refusal)
{
    m_systemReason = refusal.sentence;
    m_openingCode = refusal.code;
    return refuse(Refusal::Opening);
}

bool AMPFile::OpenFile(const QString& path)
{
    pFileBuff.clear();
    IsFileOpenSuccess = false;
    QFile file;
    if (const auto refusal = brindle::files::OpenRegularFile(path, file); refusal.refused())
        return refuseOpening(refusal);
    brindle::files::FileBytes source(file);
    return open(source, path);
}

bool AMPFile::OpenFileData(const QByteArray& bytes, const QString& path)
{
    pFileBuff.clear();
    IsFileOpenSuccess = false;
    if (const auto refusal = brindle::files::SizeRefusal(bytes.size()); refusal.refused())
        return refuseOpening(refusal);
    brindle::files::FileBytes source(bytes);
    return open(source, path);
}

bool AMPFile::cannotRead(const brindle::files::FileBytes& source)
{
    m_systemReason = source.errorString();
    return refuse(Refusal::CannotRead);
}

// Reads the words and checksum (the file's first 2052 bytes) and its last
// three bytes; free bytes between them are read only to tell a damaged
// model's cause.
bool AMPFile::open(brindle::files::FileBytes& source, const QString& path)
{
    m_refusal = Refusal::None;
    FileSize = static_cast<std::uint32_t>(source.size());  // at most kMaxFileBytes
    if (FileSize == 0)
        return refuse(Refusal::Empty);
    const std::optional<QByteArray> head = source.read(0, kMinimumSize);
    const std::optional<QByteArray> tail = source.read(FileSize - std::min<std::uint32_t>(FileSize, sizeof kTrailer), sizeof kTrailer);
    if (!head || !tail)
        return cannotRead(source);
    pFileBuff = *head;
    const QByteArrayView trailer(kTrailer, sizeof kTrailer);
    const bool trailerAtEnd = *tail == trailer;
    // Without a complete checksum there is nothing to check the words against.
    if (pFileBuff.size() < static_cast<qsizetype>(kMinimumSize))
        return refuse(trailerAtEnd ? Refusal::TooShort : Refusal::NotModel);

    const auto file = byteSpan(pFileBuff);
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
        const std::optional<bool> trailerEarlier = occursFrom(source, kChecksumAt + 1, trailer);
        if (!trailerEarlier)
            return cannotRead(source);
        return refuse(*trailerEarlier ? Refusal::ExtraBytes : Refusal::EndChanged);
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
