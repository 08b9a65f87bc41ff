// How the fuzz targets read their input, shared with the seed maker so that
// the seeds it writes mean what the targets take them to mean.
//
// File targets: byte 0 is the length L of the file name, the next L bytes are
// the name (UTF-8, not checked), and the rest is the file. Besides reading
// the bytes from memory, the targets write them to a file under that name
// (made fit for the file system) and read it through its path; a name ending
// in ".fifo", ".dir", ".dev" or ".big" puts a FIFO, a folder, a link to
// /dev/zero, or the file made sparse past the size limit at that path instead
// (see pathKindOf).
//
// IR target, last try: the file part read as a recipe for a WAV file, so
// that most inputs reach the conversion: rate (4 bytes little-endian), format
// byte, size byte, then the sample bytes (see wavFromRecipe).
//
// Parser target: byte 0 chooses the mode (bit 0: delivery, bit 1: hold the
// parser until the ring buffer is full, bit 2 in delivery mode: hold it
// until the buffer refuses a report), bytes 1-2 the ring buffer's start
// position, byte 3 the seed of the report sizes; the rest is the stream
// (raw bytes, or in delivery mode a list of elements, see parserStream).
#pragma once

#include <QByteArray>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QTemporaryDir>

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fuzzinput {

struct NamedFile {
    QString name;
    QByteArray bytes;
};

inline NamedFile splitNamed(std::span<const std::uint8_t> input)
{
    if (input.empty())
        return {};
    const std::size_t length = std::min<std::size_t>(input[0], input.size() - 1);
    const auto* chars = reinterpret_cast<const char*>(input.data());
    return {QString::fromUtf8(chars + 1, static_cast<qsizetype>(length)),
            QByteArray::fromRawData(chars + 1 + length, static_cast<qsizetype>(input.size() - 1 - length))};
}

// The longest file name the path route writes, in bytes of UTF-8 (file
// systems take 255).
inline constexpr qsizetype kMaxFileNameBytes = 200;

// What the path route puts at the file's path, chosen by the name's ending.
enum class PathKind { Regular, Fifo, Folder, Device, OverLimit };

inline PathKind pathKindOf(const QString& name)
{
    if (name.endsWith(u".fifo"))
        return PathKind::Fifo;
    if (name.endsWith(u".dir"))
        return PathKind::Folder;
    if (name.endsWith(u".dev"))
        return PathKind::Device;
    if (name.endsWith(u".big"))
        return PathKind::OverLimit;
    return PathKind::Regular;
}

// The name as a file name: no "/" or NUL, not "." or "..", and short enough
// for the file system (cut between characters).
inline QString fileNameFor(QString name)
{
    name.replace(u'/', u'_').replace(QChar(u'\0'), u'_');
    if (name.isEmpty() || name == u"." || name == u"..")
        name = QStringLiteral("_") + name;
    const QByteArray utf8 = name.toUtf8();
    if (utf8.size() <= kMaxFileNameBytes)
        return name;
    qsizetype cut = kMaxFileNameBytes;
    while (cut > 0 && (static_cast<std::uint8_t>(utf8[cut]) & 0xC0) == 0x80)
        --cut;  // not inside a character's bytes
    return QString::fromUtf8(utf8.first(cut));
}

// Where the path route writes its files; one folder for the whole run, in
// memory where the system has a memory file system (the route measures the
// reader, not the disk).
inline const QTemporaryDir& scratchFolder()
{
    static const QTemporaryDir dir = QFileInfo(QStringLiteral("/dev/shm")).isWritable()
                                         ? QTemporaryDir(QStringLiteral("/dev/shm/brindle-fuzz-XXXXXX"))
                                         : QTemporaryDir();
    return dir;
}

// The path the route uses for a file named `name`.
inline QString scratchPathFor(const QString& name)
{
    return scratchFolder().filePath(fileNameFor(name));
}

// Puts `bytes` at the path named after `name`, as the kind of path the name
// asks for (a regular file over `limit` bytes for PathKind::OverLimit), and
// removes it again when the input is done, so that the folder never holds
// more than this one entry (a run tries millions of names).
class ScratchPath {
public:
    ScratchPath(const QString& name, const QByteArray& bytes, qint64 limit)
        : m_path(scratchPathFor(name)), m_kind(pathKindOf(name)), m_made(make(bytes, limit))
    {
    }
    ~ScratchPath()
    {
        const QByteArray local = QFile::encodeName(m_path);
        if (m_kind == PathKind::Folder)
            ::rmdir(local.constData());
        else
            ::unlink(local.constData());
    }
    ScratchPath(const ScratchPath&) = delete;
    ScratchPath& operator=(const ScratchPath&) = delete;

    // Where the path is put, whether or not it could be made.
    const QString& location() const { return m_path; }
    // The path, or nothing when it could not be made.
    QString path() const { return m_made ? m_path : QString(); }
    PathKind kind() const { return m_kind; }

private:
    bool make(const QByteArray& bytes, qint64 limit)
    {
        const QByteArray local = QFile::encodeName(m_path);
        switch (m_kind) {
        case PathKind::Fifo: return ::mkfifo(local.constData(), 0600) == 0;
        case PathKind::Folder: return ::mkdir(local.constData(), 0700) == 0;
        case PathKind::Device: return ::symlink("/dev/zero", local.constData()) == 0;
        case PathKind::Regular:
        case PathKind::OverLimit: break;
        }
        // One write of the whole file, with no buffer between.
        const int fd = ::open(local.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
        if (fd < 0)
            return false;
        bool written = ::write(fd, bytes.constData(), static_cast<std::size_t>(bytes.size())) == bytes.size();
        if (written && m_kind == PathKind::OverLimit)
            written = ::ftruncate(fd, limit + 1 + bytes.size()) == 0;
        ::close(fd);
        return written;
    }

    QString m_path;
    PathKind m_kind;
    bool m_made;
};

// What a refusal must look like: a sentence, one full stop at its end.
inline bool isSentence(const QString& s)
{
    return !s.isEmpty() && s.front().isUpper() && s.endsWith(u'.') && !s.contains(u"..");
}

// Whether `sentence` is the one a path of this kind is refused with (a
// regular file is read, so any outcome will do here).
inline bool refusedAsItsKind(PathKind kind, const QString& sentence)
{
    switch (kind) {
    case PathKind::Regular: return true;
    case PathKind::Fifo:
    case PathKind::Device: return sentence == u"This is not a regular file.";
    case PathKind::Folder: return sentence == u"This is a folder, not a file.";
    case PathKind::OverLimit:
        return sentence.startsWith(u"This file is ") && sentence.endsWith(u" MiB, larger than the 256 MiB Brindle reads.");
    }
    return false;
}

inline QByteArray joinNamed(const QByteArray& utf8Name, const QByteArray& file)
{
    const QByteArray name = utf8Name.first(std::min<qsizetype>(utf8Name.size(), 255));
    return QByteArray(1, static_cast<char>(name.size())) + name + file;
}

inline void putLe(QByteArray& out, std::uint64_t value, int bytes)
{
    for (int i = 0; i < bytes; ++i)
        out.append(static_cast<char>((value >> (8 * i)) & 0xFF));
}

inline std::uint32_t le32(const QByteArray& b, qsizetype at)
{
    std::uint32_t v = 0;
    for (int i = 3; i >= 0; --i)
        v = (v << 8) | static_cast<std::uint8_t>(b[at + i]);
    return v;
}

// Recipe: rate, format byte, size byte, samples.
//  rate: values from 4000 to 400000 Hz (beyond both limits), or, with bit 7
//        of the format byte, one of the exact rates and the limits;
//  format byte bits 0-1: 8, 16, 24 or 32 bits; bit 2: stereo; bit 3: float
//        rather than PCM; bits 4-6: how the encoding is written (see
//        kRecipeCodings: the plain tag, the extensible format, or an
//        encoding the reader must refuse);
//  size byte: 0 the real size, 1 zero, 2 0xFFFFFFFF, 3 twice the real size,
//        other values the real size plus that many bytes.
inline constexpr std::size_t kRecipeHeader = 6;
inline constexpr std::uint32_t kRecipeRates[] = {44100, 48000, 88200, 96000, 8000, 384000, 22050, 192000};

// Format byte bits 4-6. `tag` 0xFFFE is the extensible format with the
// sub-format `code`; PCM and float take bit 3's choice.
struct RecipeCoding {
    std::uint16_t tag;
    std::uint16_t code;
    bool readable;  // PCM or float, which the reader decodes
};
inline constexpr std::uint16_t kRecipePcmOrFloat = 1;
inline constexpr RecipeCoding kRecipeCodings[8] = {
    {kRecipePcmOrFloat, 0, true}, {0xFFFE, kRecipePcmOrFloat, true}, {0, 0, false},      {6, 0, false},
    {2, 0, false},                {0x55, 0, false},                  {0xFFFE, 7, false}, {0x1234, 0, false},
};

inline RecipeCoding recipeCoding(std::uint8_t format)
{
    return kRecipeCodings[(format >> 4) & 7];
}

inline QByteArray recipe(std::uint32_t rateValue, std::uint8_t format, std::uint8_t size, const QByteArray& samples)
{
    QByteArray out;
    putLe(out, rateValue, 4);
    out.append(static_cast<char>(format));
    out.append(static_cast<char>(size));
    return out + samples;
}

inline QByteArray wavFromRecipe(const QByteArray& r)
{
    if (static_cast<std::size_t>(r.size()) < kRecipeHeader)
        return {};
    const std::uint8_t format = static_cast<std::uint8_t>(r[4]);
    const std::uint8_t sizeMode = static_cast<std::uint8_t>(r[5]);
    const std::uint32_t rate = (format & 0x80) ? kRecipeRates[le32(r, 0) % std::size(kRecipeRates)]
                                               : 4000 + le32(r, 0) % 396001;
    const std::uint16_t bits = static_cast<std::uint16_t>(8 * (1 + (format & 3)));
    const std::uint16_t channels = (format & 4) ? 2 : 1;
    const std::uint16_t pcmOrFloat = (format & 8) ? 3 : 1;
    const RecipeCoding coding = recipeCoding(format);
    const std::uint16_t tag = coding.tag == kRecipePcmOrFloat ? pcmOrFloat : coding.tag;
    const bool extensible = tag == 0xFFFE;
    const QByteArray samples = r.sliced(kRecipeHeader);
    std::uint64_t declared = static_cast<std::uint64_t>(samples.size());
    switch (sizeMode) {
    case 0: break;
    case 1: declared = 0; break;
    case 2: declared = 0xFFFFFFFFu; break;
    case 3: declared *= 2; break;
    default: declared += sizeMode; break;
    }
    QByteArray fmt("fmt ");
    putLe(fmt, extensible ? 40 : 16, 4);
    putLe(fmt, tag, 2);
    putLe(fmt, channels, 2);
    putLe(fmt, rate, 4);
    putLe(fmt, static_cast<std::uint64_t>(rate) * bits / 8 * channels, 4);
    putLe(fmt, bits / 8 * channels, 2);
    putLe(fmt, bits, 2);
    if (extensible) {
        putLe(fmt, 22, 2);    // extension size
        putLe(fmt, bits, 2);  // valid bits
        putLe(fmt, 0, 4);     // channel mask
        putLe(fmt, coding.code == kRecipePcmOrFloat ? pcmOrFloat : coding.code, 2);
        fmt.append("\x00\x00\x00\x00\x10\x00\x80\x00\x00\xAA\x00\x38\x9B\x71", 14);
    }
    QByteArray body = QByteArray("WAVE") + fmt + "data";
    putLe(body, declared & 0xFFFFFFFFu, 4);
    body += samples;
    QByteArray out("RIFF");
    putLe(out, static_cast<std::uint64_t>(body.size()), 4);
    return out + body;
}

// Parser stream elements, in delivery mode. Each starts with a kind byte:
//  0 a frame: 2 bytes payload length (modulo 1019), 1 seed byte; the payload
//    is the seed's pseudo-random bytes (any value, heads included);
//  1 filler: 2 bytes length (modulo 256), 1 seed byte; pseudo-random bytes
//    that cannot start a frame (no 0xAA). The parser drops such bytes one
//    pass at a time, so long runs of them would only make inputs slow;
//  2 literal filler: 1 length byte, then that many input bytes, 0xAA changed.
inline constexpr std::uint32_t kRandomMultiplier = 1664525u;
inline constexpr std::uint32_t kRandomIncrement = 1013904223u;

inline std::uint8_t nextRandom(std::uint32_t& state)
{
    state = state * kRandomMultiplier + kRandomIncrement;
    return static_cast<std::uint8_t>(state >> 24);
}

// The stream's bytes that the input does not choose one by one, filled in
// straight loops. They are left out of coverage tracing: the loops have no
// branch of their own and nothing for the fuzzer to find (the parser's
// handling of what they write is traced), and a trace call per byte cost
// more than the parser's work on those bytes. The sanitizers still check
// them; not inlined, so that the traced caller does not take them in.
//
// A frame's payload: the seed's pseudo-random bytes, any value, the same as
// nextRandom gives one after the other. Four states are stepped side by
// side, four steps at a time, so that no multiplication waits for the one
// before, and four bytes are stored at once.
__attribute__((no_sanitize("coverage"), noinline))
inline void randomPayload(std::uint8_t* to, std::size_t n, std::uint32_t state)
{
    constexpr std::uint32_t a = kRandomMultiplier, c = kRandomIncrement;
    constexpr std::uint32_t a4 = a * a * a * a, c4 = c * (a * a * a + a * a + a + 1);
    std::uint32_t next = state * a + c; // the state whose top byte is byte i
    std::size_t i = 0;
    if (n >= 4) {
        // Four scalars rather than an array, so that they stay in registers.
        std::uint32_t s0 = next, s1 = s0 * a + c, s2 = s1 * a + c, s3 = s2 * a + c;
        for (; i + 4 <= n; i += 4) {
            const std::uint8_t four[4] = {static_cast<std::uint8_t>(s0 >> 24), static_cast<std::uint8_t>(s1 >> 24),
                                          static_cast<std::uint8_t>(s2 >> 24), static_cast<std::uint8_t>(s3 >> 24)};
            std::memcpy(to + i, four, sizeof four);
            s0 = s0 * a4 + c4;
            s1 = s1 * a4 + c4;
            s2 = s2 * a4 + c4;
            s3 = s3 * a4 + c4;
        }
        next = s0;
    }
    for (; i < n; ++i) {
        to[i] = static_cast<std::uint8_t>(next >> 24);
        next = next * a + c;
    }
}

// Pseudo-random filler, 0xAA changed so that it cannot start a frame.
__attribute__((no_sanitize("coverage"), noinline))
inline void randomFiller(std::uint8_t* to, std::size_t n, std::uint32_t state)
{
    for (std::size_t i = 0; i < n; ++i) {
        const std::uint8_t b = nextRandom(state);
        to[i] = b == 0xAA ? 0x55 : b;
    }
}

// Literal filler: the input's bytes, 0xAA changed.
__attribute__((no_sanitize("coverage"), noinline))
inline void literalFiller(std::uint8_t* to, const std::uint8_t* from, std::size_t n)
{
    for (std::size_t i = 0; i < n; ++i)
        to[i] = from[i] == 0xAA ? 0xAB : from[i];
}

// The elements laid end to end. A frame is written whole but for its two
// check bytes (left zero for the caller to fill in); `frames` says where
// each one starts. Both are reused from input to input.
struct ParserStream {
    std::vector<std::uint8_t> bytes;
    std::vector<std::size_t> frames;
};

// Decodes `in` into `out`. The element that would take the stream past
// `maxStream` bytes and all after it are left out, so a short input cannot
// grow into megabytes of stream.
inline void parserStream(std::span<const std::uint8_t> in, std::size_t maxPayload, std::size_t maxStream, ParserStream& out)
{
    out.bytes.clear();
    out.frames.clear();
    std::size_t at = 0;
    auto take = [&](std::size_t n) { return at + n <= in.size(); };
    // Room for `n` more bytes: the stream grows by them, to be written at the returned place.
    auto grow = [&](std::size_t n) -> std::uint8_t* {
        if (out.bytes.size() + n > maxStream)
            return nullptr;
        out.bytes.resize(out.bytes.size() + n);
        return out.bytes.data() + out.bytes.size() - n;
    };
    while (take(1)) {
        const std::uint8_t kind = in[at++] % 3;
        if (kind == 2) {
            if (!take(1))
                break;
            const std::size_t n = std::min<std::size_t>(in[at], in.size() - at - 1);
            ++at;
            std::uint8_t* to = grow(n);
            if (!to)
                break;
            literalFiller(to, in.data() + at, n);
            at += n;
            continue;
        }
        if (!take(3))
            break;
        const std::size_t length = in[at] | (in[at + 1] << 8);
        std::uint32_t state = in[at + 2] * 2654435761u + 1;
        at += 3;
        if (kind == 0) {
            const std::size_t n = length % (maxPayload + 1);
            const std::size_t start = out.bytes.size();
            std::uint8_t* to = grow(n + 6);
            if (!to)
                break;
            to[0] = 0xAA;
            to[1] = 0x55;
            to[2] = static_cast<std::uint8_t>(n & 0xFF);
            to[3] = static_cast<std::uint8_t>(n >> 8);
            randomPayload(to + 4, n, state);
            out.frames.push_back(start);
        } else {
            const std::size_t n = length % 256;
            std::uint8_t* to = grow(n);
            if (!to)
                break;
            randomFiller(to, n, state);
        }
    }
}

// A frame's check (CRC-16/CCITT from 0, inverted at the end, over bytes 2
// to n+3), computed apart from the link's own CRC code, so that a fault in
// it shows as a frame refused or changed. Four bytes a step, through tables
// for a byte followed by none to three more (each table is the one before
// fed a zero byte). Not instrumented: it would cost more per byte than the
// code under test and offers no branches to find.
__attribute__((no_sanitize("coverage", "address", "undefined")))
inline std::uint16_t frameCheck(const std::uint8_t* data, std::size_t count)
{
    // Plain arrays: std::array's operator[] is a call of its own, and instrumented.
    using Tables = std::uint16_t[4][256];
    static const Tables& table = *[] {
        static Tables t;
        for (std::uint32_t i = 0; i < 256; ++i) {
            std::uint32_t reg = i << 8;
            for (int bit = 0; bit < 8; ++bit)
                reg = (reg & 0x8000) ? (reg << 1) ^ 0x1021 : reg << 1;
            t[0][i] = static_cast<std::uint16_t>(reg);
        }
        for (int k = 1; k < 4; ++k)
            for (int i = 0; i < 256; ++i)
                t[k][i] = static_cast<std::uint16_t>((t[k - 1][i] << 8) ^ t[0][t[k - 1][i] >> 8]);
        return &t;
    }();
    std::uint16_t reg = 0;
    std::size_t i = 0;
    for (; i + 4 <= count; i += 4)
        reg = static_cast<std::uint16_t>(table[3][(reg >> 8) ^ data[i]] ^ table[2][(reg & 0xFF) ^ data[i + 1]]
                                         ^ table[1][data[i + 2]] ^ table[0][data[i + 3]]);
    for (; i < count; ++i)
        reg = static_cast<std::uint16_t>(table[0][((reg >> 8) ^ data[i]) & 0xFF] ^ (reg << 8));
    return static_cast<std::uint16_t>(reg ^ 0xFFFF);
}

// Parser element encoders for the seed maker.
inline QByteArray frameElement(std::uint16_t payloadLength, std::uint8_t seed)
{
    QByteArray e(1, '\0');
    putLe(e, payloadLength, 2);
    e.append(static_cast<char>(seed));
    return e;
}

inline QByteArray fillerElement(std::uint16_t length, std::uint8_t seed)
{
    QByteArray e(1, '\1');
    putLe(e, length, 2);
    e.append(static_cast<char>(seed));
    return e;
}

inline QByteArray literalElement(const QByteArray& bytes)
{
    const QByteArray b = bytes.first(std::min<qsizetype>(bytes.size(), 255));
    return QByteArray(1, '\2') + QByteArray(1, static_cast<char>(b.size())) + b;
}

inline QByteArray parserInput(std::uint8_t mode, std::uint16_t ringStart, std::uint8_t reportSeed, const QByteArray& stream)
{
    QByteArray out(1, static_cast<char>(mode));
    putLe(out, ringStart, 2);
    out.append(static_cast<char>(reportSeed));
    return out + stream;
}

} // namespace fuzzinput
