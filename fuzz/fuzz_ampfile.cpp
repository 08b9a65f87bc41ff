// Model reader on arbitrary file bytes and file names (layout in
// FuzzInput.h). No read may leave the file buffer (the bytes are used in
// place, so AddressSanitizer sees the exact end); an accepted file hands on
// its 512 words unchanged and they sum to the stored checksum, and its short
// name is a terminated prefix of the file name without its extension; a
// refused file leaves the upload buffer as it was and says why in a sentence.
//
// Random bytes almost never pass both checks, so each input is also tried
// once more with its words completed, its checksum set and "2.0" appended.
#include "AMPFile.h"
#include "FuzzInput.h"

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

bool isSentence(const QString& s)
{
    return !s.isEmpty() && s.front().isUpper() && s.endsWith(u'.');
}

// The last path component, cut in front of its last ".amp" in any case; the
// case is kept.
QByteArray expectedName(const QString& path)
{
    QString name = path.sliced(path.lastIndexOf(u'/') + 1);
    if (const qsizetype ext = name.lastIndexOf(u".amp", -1, Qt::CaseInsensitive); ext >= 0)
        name.truncate(ext);
    QByteArray utf8 = name.toUtf8();
    if (const qsizetype nul = utf8.indexOf('\0'); nul >= 0)
        utf8.truncate(nul);
    return utf8;
}

void checkShortName(const AMPFile& reader, const QString& path)
{
    const void* end = std::memchr(reader.CharFileName, '\0', 11);
    if (end == nullptr)
        std::abort();
    const QByteArray name(reader.CharFileName, static_cast<const char*>(end) - reader.CharFileName);
    const QByteArray want = expectedName(path);
    if (!want.startsWith(name) || name.size() > 10 || name.size() < std::min<qsizetype>(want.size(), 10) - 3
        || QString::fromUtf8(name).toUtf8() != name)
        std::abort();
}

void check(const QByteArray& bytes, const QString& path)
{
    const std::array<std::uint32_t, kAmpWords> before = AmpPiontBuff();
    AMPFile reader;
    if (!reader.OpenFileData(bytes, path)) {
        if (AmpPiontBuff() != before || reader.IsFileOpenSuccess || !isSentence(reader.errorString()))
            std::abort();
        return;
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
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const fuzzinput::NamedFile input = fuzzinput::splitNamed({data, size});
    const QString path = QStringLiteral("/fuzz/") + input.name;
    const QByteArray& bytes = input.bytes;
    check(bytes, path);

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
    check(repaired, path);
    return 0;
}
