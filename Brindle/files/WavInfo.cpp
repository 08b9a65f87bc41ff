/*
 * Walks the RIFF chunks from the front, each header's size leading to the next, until it meets an
 * INFO list small enough to load whole, which is then parsed in memory. A file that cannot be
 * opened, read or recognised gives an empty list, with no reason reported.
 */
#include "WavInfo.h"

#include "ReaderCommon.h"

#include <QFile>

#include <cstdint>
#include <cstring>
#include <optional>

using brindle::files::byteSpan;
using brindle::files::le32;

namespace {

constexpr std::uint64_t kRiffHeaderBytes = 12;
constexpr std::uint64_t kChunkHeaderBytes = 8;
constexpr int kMaxChunksWalked = 64;
// An INFO list is a few hundred bytes; a larger one is not read.
constexpr std::uint32_t kMaxInfoBytes = 64 * 1024;
const char* const kInfoIds[] = {"INAM", "IART", "ICMT", "IGNR"};

bool idIs(const QByteArray& bytes, qsizetype at, const char* id)
{
    return bytes.size() >= at + 4 && std::memcmp(bytes.constData() + at, id, 4) == 0;
}

// The sub-chunks of an INFO list body (after "INFO"), by id.
QStringList infoTexts(const QByteArray& list)
{
    QString found[std::size(kInfoIds)];
    qsizetype at = 4;
    while (at + static_cast<qsizetype>(kChunkHeaderBytes) <= list.size()) {
        const std::uint32_t size = le32(byteSpan(list), static_cast<std::size_t>(at) + 4);
        const qsizetype body = at + static_cast<qsizetype>(kChunkHeaderBytes);
        // A sub-chunk claiming more bytes than remain ends the walk, and the texts found before it
        // are kept.
        if (size > static_cast<std::uint64_t>(list.size() - body))
            break;
        // The first non-empty text for an id wins; a blank one leaves room for a later duplicate.
        for (std::size_t i = 0; i < std::size(kInfoIds); ++i)
            if (idIs(list, at, kInfoIds[i]) && found[i].isEmpty()) {
                QByteArray text = list.mid(body, size);
                text.truncate(static_cast<qsizetype>(qstrnlen(text.constData(), static_cast<uint>(text.size()))));
                found[i] = QString::fromUtf8(text).trimmed();
            }
        // Bodies are padded to an even length: a 5-byte text whose header is at 4 has its body at
        // 12 and the next header at 18.
        at = body + size + (size & 1u);
    }
    QStringList tags;
    for (const QString& text : found)
        if (!text.isEmpty())
            tags << text;
    return tags;
}

} // namespace

QStringList WavInfoTags(const QString& path)
{
    QFile file;
    if (brindle::files::OpenRegularFile(path, file).refused())
        return {};
    brindle::files::FileBytes source(file);
    const std::optional<QByteArray> riff = source.read(0, kRiffHeaderBytes);
    if (!riff || !idIs(*riff, 0, "RIFF") || !idIs(*riff, 8, "WAVE"))
        return {};
    std::uint64_t at = kRiffHeaderBytes;
    for (int chunk = 0; chunk < kMaxChunksWalked && at + kChunkHeaderBytes <= source.size(); ++chunk) {
        // The four extra bytes take in the list type. At the end of the file fewer may come back,
        // and idIs then finds no match.
        const std::optional<QByteArray> header = source.read(at, kChunkHeaderBytes + 4);
        if (!header || header->size() < static_cast<qsizetype>(kChunkHeaderBytes))
            return {};
        const std::uint32_t size = le32(byteSpan(*header), 4);
        if (idIs(*header, 0, "LIST") && idIs(*header, 8, "INFO") && size <= kMaxInfoBytes) {
            const std::optional<QByteArray> list = source.read(at + kChunkHeaderBytes, size);
            return list ? infoTexts(*list) : QStringList{};
        }
        // The sum is 64-bit, so a huge size moves past the end and stops the loop instead of
        // wrapping round.
        at += kChunkHeaderBytes + size + (size & 1u);
    }
    return {};
}
