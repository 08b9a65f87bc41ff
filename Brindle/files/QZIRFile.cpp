#include "QZIRFile.h"

#include "NumberText.h"
#include "ReaderCommon.h"

#include <QFile>

#include <soxr.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>
#include <mutex>
#include <optional>
#include <span>

using brindle::files::byteSpan;
using brindle::files::le16;
using brindle::files::le32;

namespace {

// Internal IR files: a signature, a name index, and 512 ready 3-byte points.
constexpr char kInternalSignature[] = "TavikIR";
constexpr std::size_t kInternalSignatureSize = 7;
constexpr std::size_t kInternalNameIndexAt = 7;
constexpr std::uint32_t kInternalPointsAt = 512;
constexpr std::uint32_t kInternalFileSize = kInternalPointsAt + 3 * kIrPoints;  // 2048
constexpr std::size_t kNameEntrySize = 15;

// Names of internal IR files by their index byte. The table is empty: an
// empty entry takes the short name from the file name instead.
constexpr std::array<std::array<char, kNameEntrySize>, 30> FileNameBuff{};

// RIFF/WAVE layout.
constexpr std::uint32_t kRiffHeaderSize = 12;   // "RIFF", size, "WAVE"
constexpr std::uint32_t kChunkHeaderSize = 8;   // id, size
constexpr std::uint32_t kFmtReadSize = 24;      // chunk header and the 16-byte format
constexpr std::uint32_t kFmtImageSize = 48;     // the same with the extensible format's sub-format
constexpr std::uint32_t kFmtTagAt = 8;
constexpr std::uint32_t kFmtChannelsAt = 10;
constexpr std::uint32_t kFmtRateAt = 12;
constexpr std::uint32_t kFmtBitsAt = 22;
constexpr std::uint32_t kFmtSubFormatAt = 32;   // GUID of the extensible format
constexpr std::uint32_t kGuidSize = 16;

constexpr std::uint16_t kTagPcm = 1;
constexpr std::uint16_t kTagFloat = 3;
constexpr std::uint16_t kTagExtensible = 0xFFFE;
// Tail of the extensible sub-format GUID after its 2-byte format code.
// The standard tail, and the one of the 00000001-0721-11d3-8644-c8c1ca000000
// family, which some writers use for PCM and float and other readers take as
// the same encodings.
constexpr std::uint8_t kSubFormatTails[][14] = {
    {0x00, 0x00, 0x00, 0x00, 0x10, 0x00, 0x80, 0x00, 0x00, 0xAA, 0x00, 0x38, 0x9B, 0x71},
    {0x00, 0x00, 0x21, 0x07, 0xD3, 0x11, 0x86, 0x44, 0xC8, 0xC1, 0xCA, 0x00, 0x00, 0x00},
};

// A sound file has a handful of chunks; a list longer than this is taken for
// a broken one rather than walked header by header.
constexpr int kMaxChunksWalked = 4096;

// Frames read at most per rate: enough to cover 512 points at 44100 Hz.
struct RateInfo {
    std::int32_t rate;
    std::uint32_t cap;
};
constexpr RateInfo kRates[] = {{44100, 512}, {48000, 560}, {88200, 1025}, {96000, 1120}};

constexpr float kFullScale = 8388608.0f;  // 2^23

// The band-limited resampler's filter reaches about 126 input frames either
// side when it raises the rate and about 120 output points when it lowers it
// (measured at its very-high-quality setting from 8000 to 384000 Hz). Reading
// this far past the frames that 512 points cover keeps the last points clear
// of the end of the input.
constexpr double kResamplerReach = 160.0;

// Declared data sizes that writers leave when they did not finish the header.
constexpr std::uint32_t kDataSizeUnknown[] = {0u, 0xFFFFFFFFu};

// Resampling ratios as the unit's firmware expects them: 1.088 and 2.177 in
// single precision (0x3F8B4396, 0x400B53F8), not 48000/44100 or 96000/44100.
constexpr float kRatio48000 = 1.088f;
constexpr float kRatio88200 = 2.0f;
constexpr float kRatio96000 = 2.177f;
static_assert(std::bit_cast<std::uint32_t>(kRatio48000) == 0x3F8B4396u);
static_assert(std::bit_cast<std::uint32_t>(kRatio96000) == 0x400B53F8u);

// Shared conversion buffers (see the thread rule in the header).
std::mutex conversionMutex;  // held by GetIRDataBuffer while it uses the buffers below
float EnterBufferF[kIrWorkPoints];
float ResampOut[kIrPoints];
float AnyRateInput[kIrResampleFrames];  // input of the band-limited resampler

bool isFixedRate(std::uint32_t rate)
{
    return std::any_of(std::begin(kRates), std::end(kRates),
                       [rate](const RateInfo& r) { return static_cast<std::uint32_t>(r.rate) == rate; });
}

// A 24-bit word (bits 24..31 ignored) as a float in [-1, 1).
float wordToFloat(std::uint32_t word)
{
    return static_cast<float>(static_cast<std::int32_t>(word << 8) >> 8) / kFullScale;
}

QString lengthText(double ms)
{
    return decimalText(ms, 1) + QStringLiteral(" ms");
}

bool matches(std::span<const std::uint8_t> bytes, std::size_t at, const char* id, std::size_t n)
{
    return at + n <= bytes.size() && std::memcmp(bytes.data() + at, id, n) == 0;
}

// Float sample to a 24-bit word. Values from +1.0 up (+infinity included)
// are pulled in to +0.99999899 and values from -1.0 down to -0.99999899, so
// that full scale and beyond neither wraps nor flips its sign; NaN is
// silence. Every value inside (-1, 1) is scaled as it is.
std::uint32_t FloatTo24(float x)
{
    if (std::isnan(x))
        return 0;
    if (x >= 1.0f)
        x = std::bit_cast<float>(0x3F7FFFEFu);
    else if (x <= -1.0f)
        x = std::bit_cast<float>(0xBF7FFFEFu);
    const auto v = static_cast<std::int32_t>(x * kFullScale);  // truncated; |v| < 2^23
    std::uint32_t word = static_cast<std::uint32_t>(v) & 0xFFFFFFu;
    if (v < 0)
        word |= 0x800000u;
    return word;
}

// A float sample the conversion has to pull in (or silence): beyond full
// scale, infinite or NaN.
bool outOfRange(float x)
{
    return !(std::fabs(x) <= 1.0f);
}

std::uint32_t convertedCount(std::int32_t rate)
{
    switch (rate) {
    case 48000: return 560;
    case 88200: return 1025;
    case 96000: return 1120;
    default: return 0;
    }
}

float ratioFor(std::int32_t rate)
{
    switch (rate) {
    case 48000: return kRatio48000;
    case 88200: return kRatio88200;
    case 96000: return kRatio96000;
    default: return 0.0f;
    }
}

// The code of the encoding the samples are stored in: the format tag, or for
// the extensible format the code of its sub-format. None for an extensible
// format whose sub-format is missing (beyond the `formatBytes` read of the
// format chunk) or has a tail of neither known family.
std::optional<std::uint16_t> formatCode(std::span<const std::uint8_t> image, std::uint32_t fmt, std::uint32_t formatBytes)
{
    const std::uint16_t tag = le16(image, fmt + kFmtTagAt);
    if (tag != kTagExtensible)
        return tag;
    const std::uint64_t guid = std::uint64_t{fmt} + kFmtSubFormatAt;
    if (kFmtSubFormatAt + kGuidSize > formatBytes || guid + kGuidSize > image.size())
        return std::nullopt;
    const bool known = std::ranges::any_of(kSubFormatTails, [&](const auto& tail) {
        return std::memcmp(image.data() + guid + 2, tail, sizeof tail) == 0;
    });
    if (!known)
        return std::nullopt;
    return le16(image, static_cast<std::size_t>(guid));
}

// Frames held for a format chunk's rate and frame size: the first `seconds`
// (kIrAnalysedSeconds unless asked otherwise), and never fewer than the
// conversion reads. The rate
// and width are taken within the range the conversion accepts, so a header
// with absurd values (refused later) cannot ask for more.
std::uint64_t heldDataBytes(std::span<const std::uint8_t> format, std::uint32_t seconds)
{
    const std::uint32_t rate = std::clamp(le32(format, kFmtRateAt), kIrMinRate, kIrMaxRate);
    const std::uint32_t frameBytes = std::clamp((le16(format, kFmtBitsAt) / 8u) * le16(format, kFmtChannelsAt), 1u, 8u);
    const std::uint64_t frames = std::max<std::uint64_t>(std::uint64_t{seconds} * rate, kIrResampleFrames);
    return frames * frameBytes;
}

// Where `id` first stands in the file, searched block by block from its
// start; none when it is not there or stands only in the last four bytes.
// False when the system fails to read.
bool findId(brindle::files::FileBytes& source, const char* id, std::optional<std::uint32_t>& found)
{
    constexpr std::uint64_t kBlock = 1u << 20;
    const std::uint64_t size = source.size();
    found.reset();
    for (std::uint64_t at = 0; at + 4 <= size; at += kBlock) {
        // Each block overlaps the next by three bytes, so an id across a boundary is seen.
        const std::optional<QByteArray> block = source.read(at, kBlock + 3);
        if (!block)
            return false;
        const qsizetype hit = QByteArrayView(*block).indexOf(QByteArrayView(id, 4));
        if (hit >= 0) {
            if (at + static_cast<std::uint64_t>(hit) + 4 < size)
                found = static_cast<std::uint32_t>(at + static_cast<std::uint64_t>(hit));
            return true;
        }
        if (block->size() < static_cast<qsizetype>(kBlock + 3))
            return true;  // the end of the file (it may have shrunk)
    }
    return true;
}

// How a refused encoding is named in its sentence, after "This WAV file".
QString encodingClause(std::optional<std::uint16_t> code, bool extensible)
{
    if (!code)
        return ReaderText::tr("uses an unknown extensible sub-format");
    const QString what = extensible ? ReaderText::tr("sub-format") : ReaderText::tr("format tag");
    switch (*code) {
    case 0: return ReaderText::tr("uses an unknown encoding (%1 0)").arg(what);
    case 2: return ReaderText::tr("is Microsoft ADPCM encoded");
    case 6: return ReaderText::tr("is A-law encoded");
    case 7: return ReaderText::tr("is \u00B5-law encoded");
    case 0x11: return ReaderText::tr("is IMA ADPCM encoded");
    case 0x55: return ReaderText::tr("is MP3 encoded");
    default: return ReaderText::tr("uses %1 0x%2").arg(what, QStringLiteral("%1").arg(*code, 4, 16, QChar(u'0')).toUpper());
    }
}

// What to do with a file in an encoding the reader does not decode.
// What to do about an encoding Brindle cannot read, said in its refusals.
QString saveAsAdvice() { return ReaderText::tr("save it as PCM (16 or 24-bit) or 32-bit float"); }

// Where the walk over the chunk list from byte 12 got.
struct ChunkWalk {
    std::optional<std::uint32_t> fmt;   // where the "fmt " id stands
    std::optional<std::uint32_t> data;  // where the "data" id stands
    // The list runs to the end of the file (within a pad byte), every chunk
    // inside it: what the walk did not find is not there.
    bool whole = false;
};

// Walks the chunk list by the chunks' sizes, reading only their headers, and
// stops once both chunks are found. False when the system fails to read.
bool walkChunks(brindle::files::FileBytes& source, ChunkWalk& walk)
{
    const std::uint64_t size = source.size();
    std::uint64_t at = kRiffHeaderSize;
    for (int chunk = 0; chunk < kMaxChunksWalked; ++chunk) {
        if (at + 1 >= size) {
            walk.whole = true;
            return true;
        }
        if (at + kChunkHeaderSize > size)
            return true;
        const std::optional<QByteArray> header = source.read(at, kChunkHeaderSize);
        if (!header)
            return false;
        if (header->size() < static_cast<qsizetype>(kChunkHeaderSize))
            return true;  // the file shrank while it was read
        const auto bytes = byteSpan(*header);
        if (!walk.fmt && matches(bytes, 0, "fmt ", 4))
            walk.fmt = static_cast<std::uint32_t>(at);
        else if (!walk.data && matches(bytes, 0, "data", 4))
            walk.data = static_cast<std::uint32_t>(at);
        if (walk.fmt && walk.data)
            return true;
        const std::uint32_t chunkSize = le32(bytes, 4);
        if (at + kChunkHeaderSize + chunkSize > size)
            return true;  // runs past the end of the file
        at += kChunkHeaderSize + static_cast<std::uint64_t>(chunkSize) + (chunkSize & 1u);
    }
    return true;
}

} // namespace

QZIRFile::QZIRFile()
{
    std::memset(CharFileNane, ' ', sizeof CharFileNane);
}

bool QZIRFile::refuse(Refusal why, std::uint32_t value, std::uint32_t total)
{
    m_refusal = why;
    m_refusalValue = value;
    m_refusalTotal = total;
    return false;
}

QString QZIRFile::errorString() const
{
    switch (m_refusal) {
    case Refusal::None: return {};
    case Refusal::Opening: return m_systemReason;
    case Refusal::CannotRead: return brindle::files::CannotReadSentence(m_systemReason);
    case Refusal::Empty: return ReaderText::tr("This file is empty.");
    case Refusal::TooShort: return ReaderText::tr("This file is too short to be a WAV file.");
    case Refusal::Encoding:
        return ReaderText::tr("This WAV file %1, which Brindle cannot read: %2.")
            .arg(encodingClause(m_formatCode, m_extensible), saveAsAdvice());
    case Refusal::FloatWidth:
        return ReaderText::tr("This WAV file holds %1-bit float samples, which Brindle cannot read: %2.")
            .arg(m_refusalValue)
            .arg(saveAsAdvice());
    case Refusal::HeaderCutShort: return ReaderText::tr("This WAV file is cut short: it ends inside its header.");
    case Refusal::InternalCutShort:
        return ReaderText::tr("This IR file is cut short: it holds %1 of the %2 bytes it needs.")
            .arg(m_refusalValue)
            .arg(kInternalFileSize);
    case Refusal::NotWav: return ReaderText::tr("This is not a WAV file.");
    case Refusal::Aiff: return ReaderText::tr("This is an AIFF file; Brindle reads WAV files: convert it to WAV.");
    case Refusal::Flac: return ReaderText::tr("This is a FLAC file; Brindle reads WAV files: convert it to WAV.");
    case Refusal::NoAudioData: return ReaderText::tr("This file has no audio data.");
    case Refusal::CutShort:
        return ReaderText::tr("The file is cut short: it holds %1 of the %2 bytes of audio it declares.")
            .arg(m_refusalValue)
            .arg(m_refusalTotal);
    case Refusal::NoFileLoaded: return ReaderText::tr("No file is loaded.");
    case Refusal::SampleRate:
        return ReaderText::tr("Sample rate %1 Hz is not supported: use a rate from %2 to %3 Hz.")
            .arg(m_refusalValue)
            .arg(kIrMinRate)
            .arg(kIrMaxRate);
    case Refusal::SampleFormat:
        return ReaderText::tr("This file uses %1-bit samples, which are not supported: use 8, 16, 24 or 32 bits.")
            .arg(m_refusalValue);
    case Refusal::Channels:
        return m_refusalValue == 0
                   ? ReaderText::tr("This file has no audio channels: use a mono or stereo file.")
                   : ReaderText::tr("This file has %1 channels, but only mono and stereo files are supported.")
                         .arg(m_refusalValue);
    case Refusal::ChannelMissing:
        return ReaderText::tr("This file has one channel: channel 2 and the mix of both need a stereo file.");
    case Refusal::Conversion:
        return ReaderText::tr("This file could not be converted to 44100 Hz (%1).").arg(m_systemReason);
    }
    return {};
}

QString QZIRFile::reasonCode() const
{
    switch (m_refusal) {
    case Refusal::None: return {};
    case Refusal::Opening: return m_openingCode;
    case Refusal::CannotRead: return QString::fromLatin1(brindle::files::kCannotReadCode);
    case Refusal::Empty: return QStringLiteral("empty");
    case Refusal::TooShort:
    case Refusal::NotWav:
    case Refusal::Aiff:
    case Refusal::Flac: return QStringLiteral("not_wav");
    case Refusal::HeaderCutShort:
    case Refusal::InternalCutShort:
    case Refusal::CutShort: return QStringLiteral("cut_short");
    case Refusal::NoAudioData: return QStringLiteral("no_audio");
    case Refusal::NoFileLoaded: return QStringLiteral("no_file");
    case Refusal::SampleRate: return QStringLiteral("rate");
    case Refusal::SampleFormat:
    case Refusal::FloatWidth: return QStringLiteral("bits");
    case Refusal::Encoding: return QStringLiteral("compressed");
    case Refusal::Channels: return QStringLiteral("channels");
    case Refusal::ChannelMissing: return QStringLiteral("channel_missing");
    case Refusal::Conversion: return QStringLiteral("conversion");
    }
    return {};
}

bool QZIRFile::refuseOpening(const brindle::files::OpenRefusal& refusal)
{
    m_systemReason = refusal.sentence;
    m_openingCode = refusal.code;
    return refuse(Refusal::Opening);
}

bool QZIRFile::OpenFilePath(const QString& path)
{
    pFileBuff.clear();
    IsFileOpenSuccess = false;
    QFile file;
    if (const auto refusal = brindle::files::OpenRegularFile(path, file); refusal.refused())
        return refuseOpening(refusal);
    brindle::files::FileBytes source(file);
    return open(source, path);
}

bool QZIRFile::OpenFileData(const QByteArray& bytes, const QString& path)
{
    pFileBuff.clear();
    IsFileOpenSuccess = false;
    if (const auto refusal = brindle::files::SizeRefusal(bytes.size()); refusal.refused())
        return refuseOpening(refusal);
    brindle::files::FileBytes source(bytes);
    return open(source, path);
}

bool QZIRFile::open(brindle::files::FileBytes& source, const QString& path)
{
    m_refusal = Refusal::None;
    m_channels = 0;
    m_bits = 0;
    m_dataBytesInFile = 0;
    m_formatBytes = 0;
    const bool opened = readFile(source) && judgeFormat() && findSoundBeyondHeld(source);
    if (!opened) {
        pFileBuff.clear();
        return false;
    }
    // An internal IR file may name itself through the name table; an empty
    // entry takes the short name from the file name, as for a WAV file.
    const std::uint8_t index = isInteralIR ? static_cast<std::uint8_t>(pFileBuff[kInternalNameIndexAt]) : 0;
    if (isInteralIR && index < FileNameBuff.size() && FileNameBuff[index][0] != '\0')
        std::memcpy(CharFileNane, FileNameBuff[index].data(), kNameEntrySize);
    else
        brindle::files::CopyShortName(path, u".wav", true, CharFileNane);
    IsFileOpenSuccess = true;
    return true;
}

bool QZIRFile::cannotRead(const brindle::files::FileBytes& source)
{
    m_systemReason = source.errorString();
    return refuse(Refusal::CannotRead);
}

// Reads what the reader needs into pFileBuff: an internal IR file's 2048
// bytes, or a WAV file's header, "fmt " chunk and the start of its data
// chunk, found by the chunk walk (other chunks are passed over, not read)
// or, when its chunk list is broken, by a byte scan for what the walk
// missed.
bool QZIRFile::readFile(brindle::files::FileBytes& source)
{
    FileSize = static_cast<std::uint32_t>(source.size());  // at most kMaxFileBytes
    if (FileSize == 0)
        return refuse(Refusal::Empty);
    const std::optional<QByteArray> head = source.read(0, kInternalFileSize);
    if (!head)
        return cannotRead(source);
    const auto headBytes = byteSpan(*head);

    if (matches(headBytes, 0, kInternalSignature, kInternalSignatureSize)) {
        if (head->size() < static_cast<qsizetype>(kInternalFileSize))
            return refuse(Refusal::InternalCutShort, static_cast<std::uint32_t>(head->size()));
        pFileBuff = *head;
        pIRData = kInternalPointsAt;
        isInteralIR = true;
        return true;
    }
    isInteralIR = false;
    riffheader = 0;
    if (head->size() < static_cast<qsizetype>(kRiffHeaderSize))
        return refuse(Refusal::TooShort);
    if (matches(headBytes, 0, "FORM", 4) && (matches(headBytes, 8, "AIFF", 4) || matches(headBytes, 8, "AIFC", 4)))
        return refuse(Refusal::Aiff);
    if (matches(headBytes, 0, "fLaC", 4))
        return refuse(Refusal::Flac);
    if (!matches(headBytes, 0, "RIFF", 4) || !matches(headBytes, 8, "WAVE", 4))
        return refuse(Refusal::NotWav);

    ChunkWalk walk;
    if (!walkChunks(source, walk))
        return cannotRead(source);
    if (walk.fmt && walk.data)
        return readChunks(source, head->first(kRiffHeaderSize), *walk.fmt, *walk.data);
    if (walk.whole)
        return refuse(walk.fmt ? Refusal::NoAudioData : Refusal::NotWav);
    return scanForChunks(source, head->first(kRiffHeaderSize), walk.fmt, walk.data);
}

// The header, the "fmt " chunk (as much of it as the format and its
// extension need) and the data chunk's first kIrAnalysedSeconds (of its
// declared size, or to the end of the file), one after the other in
// pFileBuff. The data's length in the file is kept: the rest is looked at
// only for sound (findSoundBeyondHeld).
bool QZIRFile::readChunks(brindle::files::FileBytes& source, const QByteArray& riff, std::uint32_t fmtAt, std::uint32_t dataAt)
{
    const std::optional<QByteArray> format = source.read(fmtAt, kFmtImageSize);
    const std::optional<QByteArray> dataHeader = source.read(dataAt, kChunkHeaderSize);
    if (!format || !dataHeader)
        return cannotRead(source);
    if (format->size() < static_cast<qsizetype>(kFmtReadSize) || dataHeader->size() < static_cast<qsizetype>(kChunkHeaderSize))
        return refuse(Refusal::HeaderCutShort);
    std::uint64_t bodySize = le32(byteSpan(*dataHeader), 4);
    if (std::ranges::find(kDataSizeUnknown, bodySize) != std::end(kDataSizeUnknown))
        bodySize = source.size();
    const std::uint64_t bodyAt = std::uint64_t{dataAt} + kChunkHeaderSize;
    const std::uint64_t inFile = std::min(bodySize, source.size() - std::min(source.size(), bodyAt));
    const std::uint64_t held = std::min(inFile, heldDataBytes(byteSpan(*format), m_heldSeconds));
    const std::optional<QByteArray> body = source.read(bodyAt, held);
    if (!body)
        return cannotRead(source);
    // A file that shrank while it was read holds no more than was read.
    m_dataBytesInFile = static_cast<std::uint32_t>(static_cast<std::uint64_t>(body->size()) < held ? body->size() : inFile);
    m_dataAt = bodyAt;
    m_formatBytes = static_cast<std::uint32_t>(format->size());
    pFileBuff.clear();
    pFileBuff.reserve(riff.size() + format->size() + dataHeader->size() + body->size());
    pFileBuff.append(riff).append(*format).append(*dataHeader).append(*body);
    fmt_block = kRiffHeaderSize;
    data_block = kRiffHeaderSize + static_cast<std::uint32_t>(format->size());
    return true;
}

// A broken chunk list: what the walk did not find is looked for by a byte
// scan of the file from its start (block by block, never the whole file in
// memory), which stops before the last four bytes; then the chunks found
// are read as the walk's are.
bool QZIRFile::scanForChunks(brindle::files::FileBytes& source, const QByteArray& riff, std::optional<std::uint32_t> fmtAt,
                             std::optional<std::uint32_t> dataAt)
{
    if (!fmtAt && !findId(source, "fmt ", fmtAt))
        return cannotRead(source);
    if (!fmtAt)
        return refuse(Refusal::NotWav);
    if (!dataAt && !findId(source, "data", dataAt))
        return cannotRead(source);
    if (!dataAt)
        return refuse(Refusal::NoAudioData);
    const std::uint64_t size = source.size();
    if (size - *fmtAt < kFmtReadSize || size - *dataAt < kChunkHeaderSize)
        return refuse(Refusal::HeaderCutShort);
    return readChunks(source, riff, *fmtAt, *dataAt);
}

// The format checks of the open: an encoding the conversion decodes, one or
// two channels, whole bytes per sample, and at least one whole frame.
bool QZIRFile::judgeFormat()
{
    if (isInteralIR)
        return true;
    const auto image = byteSpan(pFileBuff);
    m_extensible = le16(image, fmt_block + kFmtTagAt) == kTagExtensible;
    m_formatCode = formatCode(image, fmt_block, m_formatBytes);
    if (m_formatCode != kTagPcm && m_formatCode != kTagFloat)
        return refuse(Refusal::Encoding);
    m_floatSamples = m_formatCode == kTagFloat;
    m_channels = le16(image, fmt_block + kFmtChannelsAt);
    m_bits = le16(image, fmt_block + kFmtBitsAt);

    const std::uint16_t channels = m_channels;
    const std::uint16_t bits = m_bits;
    if (channels == 0 || channels > 2)
        return refuse(Refusal::Channels, channels);
    if (bits < 8)
        return refuse(Refusal::SampleFormat, bits);
    if (m_floatSamples && bits != 32)
        return refuse(Refusal::FloatWidth, bits);

    pIRData = data_block + kChunkHeaderSize;
    // PointSize counts the whole frames the file holds; m_framesHeld those
    // of them in pFileBuff (the first kIrAnalysedSeconds), the only ones any
    // sample is read from. A declared size past the end is judged by the
    // conversion, which knows how many frames it reads.
    const std::uint32_t bytesHeld = static_cast<std::uint32_t>(image.size()) - pIRData;
    m_declaredDataBytes = le32(image, data_block + 4);
    if (std::ranges::find(kDataSizeUnknown, m_declaredDataBytes) != std::end(kDataSizeUnknown))
        m_declaredDataBytes = m_dataBytesInFile;
    const std::uint32_t frameBytes = static_cast<std::uint32_t>(bits / 8) * channels;
    PointSize = std::min(m_declaredDataBytes, m_dataBytesInFile) / frameBytes;
    m_framesHeld = std::min(PointSize, bytesHeld / frameBytes);
    if (m_declaredDataBytes / frameBytes == 0)
        return refuse(Refusal::NoAudioData);
    return true;
}

bool QZIRFile::decodable() const
{
    const std::uint16_t bits = bitsPerSample();
    return bits == 8 || bits == 16 || bits == 24 || bits == 32;
}

bool QZIRFile::heldSilent(Channel channel) const
{
    const auto held = heldSamples();
    const bool integer32 = bitsPerSample() == 32 && !m_floatSamples;
    for (std::uint32_t i = 0; i < m_framesHeld; ++i)
        if (channelWord(held, i, channel, integer32) != 0)
            return false;
    return true;
}

// The frames beyond the first kIrAnalysedSeconds are not kept, but a file
// is silent only when all of them are: for each channel choice whose held
// frames are silent, the rest of the data is read block by block until a
// sound turns up.
bool QZIRFile::findSoundBeyondHeld(brindle::files::FileBytes& source)
{
    m_soundBeyondHeld.fill(false);
    if (isInteralIR || m_framesHeld >= PointSize || !decodable())
        return true;
    const Channel choices[] = {Channel::First, Channel::Second, Channel::Mixed};
    std::array<bool, 3> wanted{};
    for (std::size_t c = 0; c < wanted.size(); ++c)
        wanted[c] = (c == 0 || channelCount() == 2) && heldSilent(choices[c]);
    const std::uint32_t frameBytes = static_cast<std::uint32_t>(bitsPerSample() / 8) * channelCount();
    const std::uint32_t framesPerBlock = (1u << 20) / frameBytes;
    const bool integer32 = bitsPerSample() == 32 && !m_floatSamples;
    for (std::uint32_t first = m_framesHeld; first < PointSize && std::ranges::find(wanted, true) != wanted.end();
         first += framesPerBlock) {
        const std::uint32_t frames = std::min(framesPerBlock, PointSize - first);
        const std::optional<QByteArray> block = source.read(m_dataAt + std::uint64_t{first} * frameBytes, std::uint64_t{frames} * frameBytes);
        if (!block)
            return cannotRead(source);
        const auto bytes = byteSpan(*block);
        const std::uint32_t got = static_cast<std::uint32_t>(bytes.size() / frameBytes);
        for (std::size_t c = 0; c < wanted.size(); ++c)
            for (std::uint32_t i = 0; wanted[c] && i < got; ++i)
                if (channelWord(bytes, i, choices[c], integer32) != 0) {
                    m_soundBeyondHeld[c] = true;
                    wanted[c] = false;
                }
        if (got < frames)
            break;  // the file shrank: what is gone holds no sound
    }
    return true;
}

std::uint32_t QZIRFile::sampleRate() const
{
    return le32(byteSpan(pFileBuff), fmt_block + kFmtRateAt);
}

std::uint16_t QZIRFile::channelCount() const
{
    return m_channels;
}

std::uint16_t QZIRFile::bitsPerSample() const
{
    return m_bits;
}

std::span<const std::uint8_t> QZIRFile::heldSamples() const
{
    return byteSpan(pFileBuff).subspan(pIRData);
}

std::uint32_t QZIRFile::sampleWord(std::span<const std::uint8_t> file, std::uint32_t i, std::uint16_t index, bool integer32) const
{
    const std::uint16_t bits = bitsPerSample();
    const std::size_t at = (static_cast<std::size_t>(i) * channelCount() + index) * (bits / 8u);
    switch (bits) {
    case 8: return static_cast<std::uint32_t>(file[at] ^ 0x80u) << 16;
    case 16: return static_cast<std::uint32_t>(le16(file, at)) << 8;
    case 24: return file[at] | (file[at + 1] << 8) | (static_cast<std::uint32_t>(file[at + 2]) << 16);
    default:
        if (integer32)
            return static_cast<std::uint32_t>(static_cast<std::int32_t>(le32(file, at)) >> 8) & 0xFFFFFFu;
        return FloatTo24(std::bit_cast<float>(le32(file, at)));
    }
}

float QZIRFile::floatSample(std::span<const std::uint8_t> file, std::uint32_t i, Channel channel) const
{
    const std::size_t frame = std::size_t{4} * channelCount() * i;
    const float first = std::bit_cast<float>(le32(file, frame));
    switch (channel) {
    case Channel::First: return first;
    case Channel::Second: return std::bit_cast<float>(le32(file, frame + 4));
    case Channel::Mixed: break;
    }
    // The mean before the full-scale rule, so two channels within range never clip.
    return static_cast<float>((static_cast<double>(first) + std::bit_cast<float>(le32(file, frame + 4))) / 2.0);
}

std::uint32_t QZIRFile::channelWord(std::span<const std::uint8_t> file, std::uint32_t i, Channel channel, bool integer32) const
{
    switch (channel) {
    case Channel::First: return sampleWord(file, i, 0, integer32);
    case Channel::Second: return sampleWord(file, i, 1, integer32);
    case Channel::Mixed: break;
    }
    if (m_floatSamples)
        return FloatTo24(floatSample(file, i, channel));
    // The mean of the two signed 24-bit values, rounded toward zero (as the
    // float rule truncates); it always fits the 24-bit scale.
    auto value = [](std::uint32_t word) { return static_cast<std::int32_t>(word << 8) >> 8; };
    const std::int32_t mean = (value(sampleWord(file, i, 0, integer32)) + value(sampleWord(file, i, 1, integer32))) / 2;
    return static_cast<std::uint32_t>(mean) & 0xFFFFFFu;
}

bool QZIRFile::channelInFile() const
{
    return m_channel == Channel::First || (!isInteralIR && channelCount() == 2);
}

bool QZIRFile::GetIRDataBuffer(std::uint32_t* out)
{
    if (!IsFileOpenSuccess)
        return refuse(Refusal::NoFileLoaded);
    if (!channelInFile())
        return refuse(Refusal::ChannelMissing);
    const auto file = byteSpan(pFileBuff);

    if (isInteralIR) {
        for (std::size_t i = 0; i < kIrPoints; ++i) {
            const std::size_t at = pIRData + 3 * i;
            out[i] = file[at] | (file[at + 1] << 8) | (static_cast<std::uint32_t>(file[at + 2]) << 16);
        }
        m_refusal = Refusal::None;
        return true;
    }

    IRPointBuffer.fill(0);
    if (const Verdict v = conversionVerdict(); v.refusal != Refusal::None)
        return refuse(v.refusal, v.value, v.total);
    const std::uint32_t rate = sampleRate();
    const std::uint32_t cap = IrFramesRead(rate);
    const std::uint16_t bits = bitsPerSample();
    const std::uint32_t n = std::min(m_framesHeld, cap);
    const bool integer32 = bits == 32 && !m_floatSamples;
    const auto held = heldSamples();

    // The conversion buffers are shared by every reader: one conversion at a time.
    const std::lock_guard conversion(conversionMutex);
    if (isFixedRate(rate)) {
        for (std::uint32_t i = 0; i < n; ++i)
            IRPointBuffer[i] = channelWord(held, i, m_channel, integer32);
        if (rate == kIrRate) {
            std::copy_n(IRPointBuffer.begin(), kIrPoints, out);
        } else {
            ICovertoF(IRPointBuffer.data(), static_cast<std::int32_t>(rate));
            Resample(EnterBufferF, static_cast<std::int32_t>(rate));
            FCovertoI(ResampOut, out);
        }
    } else {
        for (std::uint32_t i = 0; i < cap; ++i)
            AnyRateInput[i] = i < n ? wordToFloat(channelWord(held, i, m_channel, integer32)) : 0.0f;
        if (!ResampleAnyRate(AnyRateInput, cap, rate, m_systemReason))
            return refuse(Refusal::Conversion);
        FCovertoI(ResampOut, out);
    }
    m_refusal = Refusal::None;
    return true;
}

QZIRFile::Verdict QZIRFile::conversionVerdict() const
{
    const std::uint32_t rate = sampleRate();
    const std::uint32_t cap = IrFramesRead(rate);
    if (cap == 0)
        return {Refusal::SampleRate, rate};

    // The open has judged the channels: one or two.
    const std::uint16_t channels = channelCount();
    const std::uint16_t bits = bitsPerSample();
    if (bits != 8 && bits != 16 && bits != 24 && bits != 32)
        return {Refusal::SampleFormat, bits};

    // A file that ends before the frames read is refused when its data chunk
    // promised them; one whose chunk is simply short is padded with zeros.
    const std::uint32_t frameBytes = (bits / 8u) * channels;
    const std::uint32_t wanted = std::min(m_declaredDataBytes / frameBytes, cap);
    if (PointSize < wanted)
        return {Refusal::CutShort, static_cast<std::uint32_t>(pFileBuff.size()) - pIRData, m_declaredDataBytes};
    return {};
}

QZIRFile::IrFacts QZIRFile::headerFacts() const
{
    IrFacts f;
    if (!IsFileOpenSuccess)
        return f;
    if (isInteralIR) {
        f.sampleRate = kIrRate;
        f.bitsPerSample = 24;
        f.channels = 1;
        f.internalFile = true;
        f.frames = kIrPoints;
    } else {
        f.sampleRate = sampleRate();
        f.bitsPerSample = bitsPerSample();
        f.channels = channelCount();
        f.isFloat = m_floatSamples;
        f.frames = PointSize;
    }
    f.analysedFrames = isInteralIR ? f.frames : m_framesHeld;
    if (f.sampleRate > 0) {
        f.lengthMs = static_cast<double>(f.frames) / f.sampleRate * 1000.0;
        f.analysedMs = static_cast<double>(f.analysedFrames) / f.sampleRate * 1000.0;
    }
    return f;
}

QZIRFile::IrFacts QZIRFile::facts() const
{
    IrFacts f = headerFacts();
    if (!IsFileOpenSuccess)
        return f;
    f.outOfRangeSamples = isInteralIR ? 0 : outOfRangeSamples();
    f.silent = silentThroughout();
    return f;
}

std::uint32_t QZIRFile::outOfRangeSamples() const
{
    if (!m_floatSamples || !channelInFile())
        return 0;
    const std::uint32_t frames = std::min(m_framesHeld, IrFramesRead(sampleRate()));
    const auto held = heldSamples();
    std::uint32_t count = 0;
    for (std::uint32_t i = 0; i < frames; ++i)
        count += outOfRange(floatSample(held, i, m_channel)) ? 1 : 0;
    return count;
}

QString QZIRFile::channelText() const
{
    const std::uint16_t channels = headerFacts().channels;
    return m_channel == Channel::Mixed ? ReaderText::tr("both channels of %1 mixed").arg(channels)
                                       : ReaderText::tr("channel %1 of %2").arg(m_channel == Channel::Second ? 2 : 1).arg(channels);
}

QString QZIRFile::conversionSummary() const
{
    if (!IsFileOpenSuccess || !channelInFile() || (!isInteralIR && conversionVerdict().refusal != Refusal::None))
        return {};
    const double sentMs = static_cast<double>(kIrPoints) / kIrRate * 1000.0;
    if (isInteralIR)
        return ReaderText::tr("%1 ready-made points (%2) at %3 Hz, as they stand")
            .arg(kIrPoints)
            .arg(lengthText(sentMs))
            .arg(kIrRate);
    const IrFacts f = headerFacts();
    const QString rate = f.sampleRate == kIrRate
                             ? ReaderText::tr("at %1 Hz").arg(kIrRate)
                             : ReaderText::tr("%1 Hz converted to %2 Hz").arg(f.sampleRate).arg(kIrRate);
    const QString channel = channelText();
    // Shorter than the 512 points: the file's own length, then silence.
    if (static_cast<std::uint64_t>(f.frames) * kIrRate < static_cast<std::uint64_t>(kIrPoints) * f.sampleRate)
        return ReaderText::tr("all %1 of %2, %3, then silence up to %4")
            .arg(lengthText(f.lengthMs), channel, rate, lengthText(sentMs));
    return ReaderText::tr("first %1 of %2, %3").arg(lengthText(sentMs), channel, rate);
}

std::vector<float> QZIRFile::channelSamples() const
{
    return samplesOf(m_channel);
}

std::vector<float> QZIRFile::firstChannel() const
{
    return samplesOf(Channel::First);
}

std::vector<float> QZIRFile::samplesOf(Channel channel) const
{
    std::vector<float> samples;
    if (!IsFileOpenSuccess || (channel != Channel::First && (isInteralIR || channelCount() != 2)))
        return samples;
    if (isInteralIR) {
        const auto file = byteSpan(pFileBuff);
        for (std::size_t i = 0; i < kIrPoints; ++i) {
            const std::size_t at = pIRData + 3 * i;
            samples.push_back(wordToFloat(file[at] | (file[at + 1] << 8) | (static_cast<std::uint32_t>(file[at + 2]) << 16)));
        }
        return samples;
    }
    if (!decodable())
        return samples;
    const bool integer32 = bitsPerSample() == 32 && !m_floatSamples;
    const auto held = heldSamples();
    samples.reserve(m_framesHeld);
    for (std::uint32_t i = 0; i < m_framesHeld; ++i)
        samples.push_back(wordToFloat(channelWord(held, i, channel, integer32)));
    return samples;
}

bool QZIRFile::silentThroughout() const
{
    // A channel not in the file or a width not read is refused for that, not for silence.
    if (!IsFileOpenSuccess || !channelInFile())
        return false;
    const auto file = byteSpan(pFileBuff);
    if (isInteralIR)
        return std::all_of(file.begin() + pIRData, file.begin() + pIRData + 3 * kIrPoints, [](std::uint8_t b) { return b == 0; });
    if (!decodable())
        return false;
    const std::size_t choice = m_channel == Channel::First ? 0 : m_channel == Channel::Second ? 1 : 2;
    return !m_soundBeyondHeld[choice] && heldSilent(m_channel);
}

std::uint32_t IrFramesRead(std::uint32_t rate)
{
    for (const RateInfo& r : kRates)
        if (static_cast<std::uint32_t>(r.rate) == rate)
            return r.cap;
    if (rate < kIrMinRate || rate > kIrMaxRate)
        return 0;
    const double ratio = static_cast<double>(rate) / kIrRate;
    const auto covered = static_cast<std::uint32_t>(std::ceil(kIrPoints * ratio));
    const auto reach = static_cast<std::uint32_t>(std::ceil(kResamplerReach * std::max(1.0, ratio)));
    return std::min<std::uint32_t>(covered + reach, kIrResampleFrames);
}

void ICovertoF(const std::uint32_t* points, std::int32_t rate)
{
    const std::uint32_t count = convertedCount(rate);
    for (std::uint32_t i = 0; i < count; ++i)
        EnterBufferF[i] = wordToFloat(points[i]);
}

// The products and sums stay separately rounded in single precision: a fused
// multiply-add would change the last bit of some points.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC push_options
#pragma GCC optimize("fp-contract=off")
#endif
void Resample(const float* in, std::int32_t rate)
{
#if defined(__clang__)
#pragma STDC FP_CONTRACT OFF
#endif
    const float step = ratioFor(rate) - 1.0f;
    ResampOut[0] = in[0];
    float frac = 0.0f;
    std::size_t idx = 1;
    for (std::size_t k = 1; k < kIrPoints; ++k) {
        frac = frac + step;
        while (frac >= 1.0f) {
            frac = frac - 1.0f;
            ++idx;
        }
        const float diff = in[idx + 1] - in[idx];
        const float product = diff * frac;
        ResampOut[k] = in[idx] + product;
        ++idx;
    }
}
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC pop_options
#endif

bool ResampleAnyRate(const float* in, std::uint32_t frames, std::uint32_t rate, QString& reason)
{
    const soxr_io_spec_t io = soxr_io_spec(SOXR_FLOAT32_I, SOXR_FLOAT32_I);
    const soxr_quality_spec_t quality = soxr_quality_spec(SOXR_VHQ, 0);
    // One thread: the conversion runs on the caller's thread only.
    const soxr_runtime_spec_t runtime = soxr_runtime_spec(1);
    soxr_error_t error = nullptr;
    const soxr_t resampler = soxr_create(rate, kIrRate, 1, &error, &io, &quality, &runtime);
    if (error) {
        reason = QString::fromUtf8(error);
        return false;
    }
    // Feed the frames, then flush: the resampler pads the end of the input
    // and hands out the points it held back, aligned with the input (point 0
    // at frame 0). A few calls suffice; the bound only guards against a
    // resampler that stops making progress.
    const std::size_t total = std::min<std::size_t>(frames, kIrResampleFrames);
    std::size_t fed = 0;
    std::size_t made = 0;
    for (int call = 0; call < 64 && made < kIrPoints && !error; ++call) {
        std::size_t used = 0;
        std::size_t got = 0;
        if (fed < total)
            error = soxr_process(resampler, in + fed, total - fed, &used, ResampOut + made, kIrPoints - made, &got);
        else
            error = soxr_process(resampler, nullptr, 0, nullptr, ResampOut + made, kIrPoints - made, &got);
        if (fed >= total && got == 0)
            break;  // flushed out
        fed += used;
        made += got;
    }
    soxr_delete(resampler);
    if (error) {
        reason = QString::fromUtf8(error);
        return false;
    }
    std::fill(ResampOut + made, ResampOut + kIrPoints, 0.0f);
    return true;
}

void FCovertoI(const float* in, std::uint32_t* out)
{
    for (std::size_t i = 0; i < kIrPoints; ++i)
        out[i] = FloatTo24(in[i]);
}

const float* EnterBufferFData()
{
    return EnterBufferF;
}

const float* ResampOutBuffer()
{
    return ResampOut;
}
