// Helpers shared by the two file readers: opening a path safely, reading the
// parts of a file a reader needs, bounded little-endian reads and the short
// name taken from a file name.
#pragma once

#include <QByteArray>
#include <QCoreApplication>
#include <QFile>
#include <QString>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

// The readers' sentences, translated under one context of their own.
struct ReaderText {
    Q_DECLARE_TR_FUNCTIONS(ReaderText)
};

namespace brindle::files {

// No impulse response or model comes near this size: a larger file is
// refused before any of it is read.
inline constexpr qint64 kMaxFileBytes = qint64{256} * 1024 * 1024;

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

// Why a file is refused before a reader looks inside it: the sentence for
// the user and a stable English word for scripts ("too_large"), both made
// here, where the refusal is made.
struct OpenRefusal {
    QString sentence;  // empty: not refused
    QString code;      // not_found, cannot_read, not_regular or too_large
    bool refused() const { return !sentence.isEmpty(); }
};

// The refusal of a file of `size` bytes, or none when the size is within
// kMaxFileBytes.
OpenRefusal SizeRefusal(qint64 size);

// Opens the file at `path` for reading if it is a regular file of at most
// kMaxFileBytes. The kind and size are taken from the path's metadata before
// anything is opened, and the open itself never waits (a FIFO put in the
// file's place meanwhile is refused, not waited on). Returns no refusal on
// success, or why the file is refused.
OpenRefusal OpenRegularFile(const QString& path, QFile& file);

// The bytes of one file, read piece by piece where they lie: from a file
// opened by OpenRegularFile, or from bytes already in memory.
class FileBytes {
public:
    explicit FileBytes(const QByteArray& bytes) : m_bytes(bytes), m_size(static_cast<std::uint64_t>(bytes.size())) {}
    explicit FileBytes(QFile& file) : m_file(&file), m_size(static_cast<std::uint64_t>(file.size())) {}

    std::uint64_t size() const { return m_size; }

    // Up to `count` bytes from `at`, fewer where the file ends (the file
    // may also have shrunk since it was opened). Nothing when the system
    // fails to read; errorString() then says why.
    std::optional<QByteArray> read(std::uint64_t at, std::uint64_t count);

    QString errorString() const { return m_error; }

private:
    QByteArray m_bytes;       // the bytes, when they are in memory
    QFile* m_file = nullptr;  // the open file otherwise
    std::uint64_t m_size = 0;
    QString m_error;
};

// The sentence for a file the system could not read, with its reason inside.
QString CannotReadSentence(const QString& systemReason);
// Its code.
inline constexpr char kCannotReadCode[] = "cannot_read";

// The short name stored on the unit (ShortName.h's rules applied to the
// file name at `path`), written with a terminating zero into `field` (20
// bytes); later bytes keep their content.
void CopyShortName(const QString& path, QStringView extension, bool upperCase, char* field);

} // namespace brindle::files
