// Model reader on arbitrary file bytes and file names (layout in
// FuzzInput.h). No read may leave the file buffer (the bytes are used in
// place, so AddressSanitizer sees the exact end); an accepted file hands on
// its 512 words unchanged and they sum to the stored checksum, and its short
// name is printable ASCII under the slot-name rules; a refused file leaves
// the upload buffer as it was and says why in a sentence ending in one full
// stop. The same bytes read through a path give the same outcome, and a path
// that is not a regular file, or too large, is refused with its sentence.
//
// Random bytes almost never pass both checks, so each input is also tried
// once more with its words completed, its checksum set and "2.0" appended.
#include "AMPFile.h"
#include "FuzzInput.h"
#include "ReaderCommon.h"
#include "ShortName.h"

#include <QByteArray>
#include <QString>

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace {

constexpr std::size_t kChecksumAt = 4 * kAmpWords;

std::uint32_t le32(const char* p)
{
    const auto* b = reinterpret_cast<const std::uint8_t*>(p);
    return b[0] | (b[1] << 8) | (b[2] << 16) | (static_cast<std::uint32_t>(b[3]) << 24);
}

using fuzzinput::isSentence;

bool isPrintableAscii(const QString& s)
{
    return std::all_of(s.begin(), s.end(), [](QChar c) { return c.unicode() >= 0x20 && c.unicode() <= 0x7E; });
}

// The short name: terminated within 11 bytes, printable ASCII, no space at
// either end, the slot-name rules' result for the file name (case kept);
// worked out here for a name that is printable ASCII already.
void checkShortName(const AMPFile& reader, const QString& path)
{
    const void* end = std::memchr(reader.CharFileName, '\0', 11);
    if (end == nullptr)
        std::abort();
    const QString name = QString::fromLatin1(reader.CharFileName, static_cast<const char*>(end) - reader.CharFileName);
    if (name.size() > 10 || !isPrintableAscii(name) || name.startsWith(u' ') || name.endsWith(u' ')
        || name != brindle::files::shortNameFromPath(path, u".amp", false))
        std::abort();
    QString plain = path.sliced(path.lastIndexOf(u'/') + 1);
    if (const qsizetype ext = plain.lastIndexOf(u".amp", -1, Qt::CaseInsensitive); ext >= 0)
        plain.truncate(ext);
    if (isPrintableAscii(plain) && name != plain.trimmed().left(10).trimmed())
        std::abort();
}

// What a reader made of one file, for comparing two routes to it.
struct Outcome {
    bool opened = false;
    QString reason;
    std::array<std::uint32_t, kAmpWords> words{};
    std::array<char, 20> name{};
    bool operator==(const Outcome&) const = default;
};

Outcome outcomeOf(const AMPFile& reader, bool opened)
{
    Outcome o{opened, reader.errorString(), AmpPiontBuff(), {}};
    std::memcpy(o.name.data(), reader.CharFileName, o.name.size());
    return o;
}

Outcome check(const QByteArray& bytes, const QString& path)
{
    const std::array<std::uint32_t, kAmpWords> before = AmpPiontBuff();
    AMPFile reader;
    if (!reader.OpenFileData(bytes, path)) {
        if (AmpPiontBuff() != before || reader.IsFileOpenSuccess || !isSentence(reader.errorString()))
            std::abort();
        return outcomeOf(reader, false);
    }
    checkShortName(reader, path);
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
    return outcomeOf(reader, true);
}

// The same bytes from memory and through a path. The memory route reads
// them under the path the file is written to (and under the name as given
// too, when fitting it to the file system changed it); the path route says
// exactly what the memory route said, or refuses a path that is not a
// regular file, or too large, with its own sentence.
void checkRoutes(const QByteArray& bytes, const QString& name)
{
    const fuzzinput::ScratchPath scratch(name, bytes, brindle::files::kMaxFileBytes);
    const Outcome fromMemory = check(bytes, scratch.location());
    if (!scratch.location().endsWith(QStringLiteral("/") + name))
        check(bytes, QStringLiteral("/fuzz/") + name);
    const QString path = scratch.path();
    if (path.isEmpty())
        return;
    AMPFile reader;
    const bool opened = reader.OpenFile(path);
    if (scratch.kind() != fuzzinput::PathKind::Regular) {
        if (opened || !fuzzinput::refusedAsItsKind(scratch.kind(), reader.errorString()))
            std::abort();
        return;
    }
    if (outcomeOf(reader, opened) != fromMemory)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const fuzzinput::NamedFile input = fuzzinput::splitNamed({data, size});
    const QByteArray& bytes = input.bytes;
    checkRoutes(bytes, input.name);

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
    checkRoutes(repaired, input.name);
    return 0;
}
