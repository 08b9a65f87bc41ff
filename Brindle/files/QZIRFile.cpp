#include "QZIRFile.h"

#include "ReaderCommon.h"

#include <algorithm>
#include <bit>
#include <cstring>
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
constexpr std::uint32_t kFmtTagAt = 8;
constexpr std::uint32_t kFmtChannelsAt = 10;
constexpr std::uint32_t kFmtRateAt = 12;
constexpr std::uint32_t kFmtBitsAt = 22;
constexpr std::uint32_t kFmtSubFormatAt = 32;   // GUID of the extensible format
constexpr std::uint32_t kGuidSize = 16;

constexpr std::uint16_t kTagPcm = 1;
constexpr std::uint16_t kTagExtensible = 0xFFFE;
// Tail of the extensible sub-format GUID after its 2-byte format code.
constexpr std::uint8_t kSubFormatTail[14] = {0x00, 0x00, 0x00, 0x00, 0x10, 0x00, 0x80,
                                              0x00, 0x00, 0xAA, 0x00, 0x38, 0x9B, 0x71};

// Frames read at most per rate: enough to cover 512 points at 44100 Hz.
struct RateInfo {
    std::int32_t rate;
    std::uint32_t cap;
};
constexpr RateInfo kRates[] = {{44100, 512}, {48000, 560}, {88200, 1025}, {96000, 1120}};

constexpr float kFullScale = 8388608.0f;  // 2^23

// Resampling ratios as the unit's firmware expects them: 1.088 and 2.177 in
// single precision (0x3F8B4396, 0x400B53F8), not 48000/44100 or 96000/44100.
constexpr float kRatio48000 = 1.088f;
constexpr float kRatio88200 = 2.0f;
constexpr float kRatio96000 = 2.177f;
static_assert(std::bit_cast<std::uint32_t>(kRatio48000) == 0x3F8B4396u);
static_assert(std::bit_cast<std::uint32_t>(kRatio96000) == 0x400B53F8u);

// Shared conversion buffers (see the thread rule in the header).
float EnterBufferF[kIrWorkPoints];
float ResampOut[kIrPoints];

bool matches(std::span<const std::uint8_t> bytes, std::size_t at, const char* id, std::size_t n)
{
    return at + n <= bytes.size() && std::memcmp(bytes.data() + at, id, n) == 0;
}

// Float sample to a 24-bit word. +1.0 and -1.0 are pulled in to +-0.99999899
// so that full scale does not wrap; every other value is scaled as it is,
// and values beyond full scale wrap in the low 24 bits.
std::uint32_t FloatTo24(float x)
{
    if (x == 1.0f)
        x = std::bit_cast<float>(0x3F7FFFEFu);
    else if (x == -1.0f)
        x = std::bit_cast<float>(0xBF7FFFEFu);
    const float p = x * kFullScale;
    // Out of range and NaN give the most negative integer, as the
    // processor's truncating conversion does.
    std::int32_t v = INT32_MIN;
    if (p >= -2147483648.0f && p < 2147483648.0f)
        v = static_cast<std::int32_t>(p);
    std::uint32_t word = static_cast<std::uint32_t>(v) & 0xFFFFFFu;
    if (v < 0)
        word |= 0x800000u;
    return word;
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

} // namespace

QZIRFile::QZIRFile()
{
    std::memset(CharFileNane, ' ', sizeof CharFileNane);
}

bool QZIRFile::refuse(Refusal why, std::uint32_t value)
{
    m_refusal = why;
    m_refusalValue = value;
    return false;
}

QString QZIRFile::errorString() const
{
    switch (m_refusal) {
    case Refusal::None: return {};
    case Refusal::CannotRead: return QStringLiteral("cannot read the file: %1").arg(m_systemReason);
    case Refusal::TooShort: return QStringLiteral("file too short");
    case Refusal::NotWav: return QStringLiteral("not a WAV file");
    case Refusal::NoAudioData: return QStringLiteral("no audio data");
    case Refusal::NoFileLoaded: return QStringLiteral("no file loaded");
    case Refusal::SampleRate:
        return QStringLiteral("unsupported sample rate %1 Hz (use 44100, 48000, 88200 or 96000)").arg(m_refusalValue);
    case Refusal::SampleFormat: return QStringLiteral("unsupported sample format: %1-bit").arg(m_refusalValue);
    case Refusal::Channels: return QStringLiteral("%1 channels (use mono or stereo)").arg(m_refusalValue);
    }
    return {};
}

bool QZIRFile::OpenFilePath(const QString& path)
{
    pFileBuff.clear();
    IsFileOpenSuccess = false;
    QByteArray bytes;
    if (!brindle::files::ReadWholeFile(path, bytes, m_systemReason))
        return refuse(Refusal::CannotRead);
    return OpenFileData(bytes, path);
}

bool QZIRFile::OpenFileData(const QByteArray& bytes, const QString& path)
{
    pFileBuff.clear();
    IsFileOpenSuccess = false;
    m_refusal = Refusal::None;

    pFileBuff = bytes;
    // Every position below is checked against FileSize, which never exceeds
    // the buffer.
    FileSize = static_cast<std::uint32_t>(std::min<qsizetype>(pFileBuff.size(), UINT32_MAX));
    const auto file = byteSpan(pFileBuff).first(FileSize);

    if (matches(file, 0, kInternalSignature, kInternalSignatureSize)) {
        if (FileSize < kInternalFileSize) {
            pFileBuff.clear();
            return refuse(Refusal::TooShort);
        }
        const std::uint8_t index = file[kInternalNameIndexAt];
        if (index < FileNameBuff.size() && FileNameBuff[index][0] != '\0')
            std::memcpy(CharFileNane, FileNameBuff[index].data(), kNameEntrySize);
        else
            brindle::files::CopyShortName(path, u".wav", true, CharFileNane);
        pIRData = kInternalPointsAt;
        isInteralIR = true;
        IsFileOpenSuccess = true;
        return true;
    }

    isInteralIR = false;
    riffheader = 0;
    if (FileSize < kRiffHeaderSize) {
        pFileBuff.clear();
        return refuse(Refusal::TooShort);
    }
    if (!matches(file, 0, "RIFF", 4) || !matches(file, 8, "WAVE", 4)) {
        pFileBuff.clear();
        return refuse(Refusal::NotWav);
    }
    if (!findChunks()) {
        pFileBuff.clear();
        return false;
    }

    const std::uint16_t channels = le16(file, fmt_block + kFmtChannelsAt);
    const std::uint16_t bits = le16(file, fmt_block + kFmtBitsAt);
    if (channels == 0) {
        pFileBuff.clear();
        return refuse(Refusal::Channels, 0);
    }
    if (bits < 8) {
        pFileBuff.clear();
        return refuse(Refusal::SampleFormat, bits);
    }

    pIRData = data_block + kChunkHeaderSize;
    // A data size beyond the end of the file is cut to the bytes present, so
    // every frame counted lies wholly inside the file.
    const std::uint32_t dataSize = std::min(le32(file, data_block + 4), FileSize - pIRData);
    const std::uint32_t frameBytes = static_cast<std::uint32_t>(bits / 8) * channels;

    brindle::files::CopyShortName(path, u".wav", true, CharFileNane);
    PointSize = dataSize / frameBytes;
    IsFileOpenSuccess = true;
    return true;
}

// Finds the "fmt " and "data" chunks by walking the chunk list from byte 12,
// so the text of a LIST or other chunk is never taken for a chunk id. What
// the walk cannot find (broken chunk sizes) is looked for by a byte scan
// from the start of the file, which stops before the last four bytes.
bool QZIRFile::findChunks()
{
    const auto file = byteSpan(pFileBuff).first(FileSize);
    bool haveFmt = false;
    bool haveData = false;

    for (std::uint64_t at = kRiffHeaderSize; at + kChunkHeaderSize <= FileSize && !(haveFmt && haveData);) {
        const auto pos = static_cast<std::uint32_t>(at);
        if (!haveFmt && matches(file, pos, "fmt ", 4)) {
            fmt_block = pos;
            haveFmt = true;
        } else if (!haveData && matches(file, pos, "data", 4)) {
            data_block = pos;
            haveData = true;
        }
        const std::uint32_t size = le32(file, pos + 4);
        at += kChunkHeaderSize + static_cast<std::uint64_t>(size) + (size & 1u);
    }

    auto scan = [&](const char* id, std::uint32_t& found) {
        for (std::uint32_t p = 0; p + 4 < FileSize; ++p) {
            if (matches(file, p, id, 4)) {
                found = p;
                return true;
            }
        }
        return false;
    };
    if (!haveFmt && !scan("fmt ", fmt_block))
        return refuse(Refusal::NotWav);
    if (!haveData && !scan("data", data_block))
        return refuse(Refusal::NoAudioData);
    if (FileSize - fmt_block < kFmtReadSize || FileSize - data_block < kChunkHeaderSize)
        return refuse(Refusal::TooShort);
    return true;
}

// 32-bit samples are integers for the PCM tag and for the extensible format
// with the PCM sub-format; every other tag keeps them as floats.
bool QZIRFile::readsIntegerPcm32() const
{
    const auto file = byteSpan(pFileBuff).first(FileSize);
    const std::uint16_t tag = le16(file, fmt_block + kFmtTagAt);
    if (tag == kTagPcm)
        return true;
    if (tag != kTagExtensible)
        return false;
    const std::uint32_t guid = fmt_block + kFmtSubFormatAt;
    if (static_cast<std::uint64_t>(guid) + kGuidSize > FileSize)
        return false;
    return le16(file, guid) == kTagPcm && std::memcmp(file.data() + guid + 2, kSubFormatTail, 14) == 0;
}

bool QZIRFile::GetIRDataBuffer(std::uint32_t* out)
{
    if (!IsFileOpenSuccess)
        return refuse(Refusal::NoFileLoaded);
    const auto file = byteSpan(pFileBuff).first(FileSize);

    if (isInteralIR) {
        for (std::size_t i = 0; i < kIrPoints; ++i) {
            const std::size_t at = pIRData + 3 * i;
            out[i] = file[at] | (file[at + 1] << 8) | (static_cast<std::uint32_t>(file[at + 2]) << 16);
        }
        m_refusal = Refusal::None;
        return true;
    }

    IRPointBuffer.fill(0);
    const auto rate = static_cast<std::int32_t>(le32(file, fmt_block + kFmtRateAt));
    const RateInfo* info = std::find_if(std::begin(kRates), std::end(kRates),
                                        [rate](const RateInfo& r) { return r.rate == rate; });
    if (info == std::end(kRates))
        return refuse(Refusal::SampleRate, static_cast<std::uint32_t>(rate));
    const std::uint32_t n = std::min(PointSize, info->cap);

    const std::uint16_t channels = le16(file, fmt_block + kFmtChannelsAt);
    const std::uint16_t bits = le16(file, fmt_block + kFmtBitsAt);
    if (channels != 1 && channels != 2)
        return refuse(Refusal::Channels, channels);
    if (bits != 8 && bits != 16 && bits != 24 && bits != 32)
        return refuse(Refusal::SampleFormat, bits);

    const std::uint32_t sampleBytes = bits / 8u;
    const std::uint32_t frameBytes = sampleBytes * channels;
    const bool integer32 = bits == 32 && readsIntegerPcm32();
    // PointSize counts only frames wholly inside the file.
    for (std::uint32_t i = 0; i < n; ++i) {
        const std::size_t at = pIRData + static_cast<std::size_t>(i) * frameBytes;
        std::uint32_t word = 0;
        switch (bits) {
        case 8: word = static_cast<std::uint32_t>(file[at] ^ 0x80u) << 16; break;
        case 16: word = static_cast<std::uint32_t>(le16(file, at)) << 8; break;
        case 24: word = file[at] | (file[at + 1] << 8) | (static_cast<std::uint32_t>(file[at + 2]) << 16); break;
        default:
            if (integer32)
                word = static_cast<std::uint32_t>(static_cast<std::int32_t>(le32(file, at)) >> 8) & 0xFFFFFFu;
            else
                word = FloatTo24(std::bit_cast<float>(le32(file, at)));
            break;
        }
        IRPointBuffer[i] = word;
    }

    if (rate == 44100) {
        std::copy_n(IRPointBuffer.begin(), kIrPoints, out);
    } else {
        ICovertoF(IRPointBuffer.data(), rate);
        Resample(EnterBufferF, rate);
        FCovertoI(ResampOut, out);
    }
    m_refusal = Refusal::None;
    return true;
}

void ICovertoF(const std::uint32_t* points, std::int32_t rate)
{
    const std::uint32_t count = convertedCount(rate);
    for (std::uint32_t i = 0; i < count; ++i) {
        // Sign-extend bits 0..23.
        const std::int32_t v = static_cast<std::int32_t>(points[i] << 8) >> 8;
        EnterBufferF[i] = static_cast<float>(v) / kFullScale;
    }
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
