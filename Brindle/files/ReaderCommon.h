// Helpers shared by the two file readers: whole-file loading, bounded
// little-endian reads and the short name taken from a file name.
#pragma once

#include <QByteArray>
#include <QString>

#include <cstddef>
#include <cstdint>
#include <span>

namespace brindle::files {

// Little-endian numbers, read byte by byte. The caller checks that all the
// bytes lie inside `bytes`.
inline std::uint16_t le16(std::span<const std::uint8_t> bytes, std::size_t at)
{
    return static_cast<std::uint16_t>(bytes[at] | (bytes[at + 1] << 8));
}

inline std::uint32_t le32(std::span<const std::uint8_t> bytes, std::size_t at)
{
    return static_cast<std::uint32_t>(bytes[at]) | (static_cast<std::uint32_t>(bytes[at + 1]) << 8)
         | (static_cast<std::uint32_t>(bytes[at + 2]) << 16) | (static_cast<std::uint32_t>(bytes[at + 3]) << 24);
}

inline std::span<const std::uint8_t> byteSpan(const QByteArray& bytes)
{
    return {reinterpret_cast<const std::uint8_t*>(bytes.constData()), static_cast<std::size_t>(bytes.size())};
}

// Reads the whole file at `path` into `bytes`. On failure returns false and
// leaves the system's reason in `reason`.
bool ReadWholeFile(const QString& path, QByteArray& bytes, QString& reason);

// The sentence for a file the system could not read, with its reason inside.
QString CannotReadSentence(const QString& systemReason);

// The short name stored on the unit (ShortName.h's rules applied to the
// file name at `path`), written with a terminating zero into `field` (20
// bytes); later bytes keep their content.
void CopyShortName(const QString& path, QStringView extension, bool upperCase, char* field);

} // namespace brindle::files
