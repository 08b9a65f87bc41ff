#include "QZIRFile.h"

#include "ReaderCommon.h"

#include <soxr.h>

#include <algorithm>
#include <bit>
#include <cmath>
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
    return QString::number(ms, 'f', 1) + QStringLiteral(" ms");
}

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
    case Refusal::CannotRead: return brindle::files::CannotReadSentence(m_systemReason);
    case Refusal::Empty: return QStringLiteral("This file is empty.");
    case Refusal::TooShort: return QStringLiteral("This file is too short to be a WAV file.");
    case Refusal::HeaderCutShort: return QStringLiteral("This WAV file is cut short: it ends inside its header.");
    case Refusal::InternalCutShort:
        return QStringLiteral("This IR file is cut short: it holds %1 of the %2 bytes it needs.")
            .arg(m_refusalValue)
            .arg(kInternalFileSize);
    case Refusal::NotWav: return QStringLiteral("This is not a WAV file.");
    case Refusal::NoAudioData: return QStringLiteral("This file has no audio data.");
    case Refusal::CutShort:
        return QStringLiteral("The file is cut short: it holds %1 of the %2 bytes of audio it declares.")
            .arg(m_refusalValue)
            .arg(m_refusalTotal);
    case Refusal::NoFileLoaded: return QStringLiteral("No file is loaded.");
    case Refusal::SampleRate:
        return QStringLiteral("Sample rate %1 Hz is not supported: use a rate from %2 to %3 Hz.")
            .arg(m_refusalValue)
            .arg(kIrMinRate)
            .arg(kIrMaxRate);
    case Refusal::SampleFormat:
        return QStringLiteral("This file uses %1-bit samples, which are not supported: use 8, 16, 24 or 32 bits.")
            .arg(m_refusalValue);
    case Refusal::Channels:
        return m_refusalValue == 0
                   ? QStringLiteral("This file has no audio channels: use a mono or stereo file.")
                   : QStringLiteral("This file has %1 channels, but only mono and stereo files are supported.")
                         .arg(m_refusalValue);
    case Refusal::Conversion:
        return QStringLiteral("This file could not be converted to 44100 Hz (%1).").arg(m_systemReason);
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
    if (pFileBuff.isEmpty())
        return refuse(Refusal::Empty);
    // Every position below is checked against FileSize, which never exceeds
    // the buffer.
    FileSize = static_cast<std::uint32_t>(std::min<qsizetype>(pFileBuff.size(), UINT32_MAX));
    const auto file = byteSpan(pFileBuff).first(FileSize);

    if (matches(file, 0, kInternalSignature, kInternalSignatureSize)) {
        if (FileSize < kInternalFileSize) {
            pFileBuff.clear();
            return refuse(Refusal::InternalCutShort, FileSize);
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
    // PointSize counts the whole frames present, so every frame counted lies
    // inside the file; a declared size past the end is judged by the
    // conversion, which knows how many frames it reads.
    const std::uint32_t bytesHeld = FileSize - pIRData;
    m_declaredDataBytes = le32(file, data_block + 4);
    if (std::ranges::find(kDataSizeUnknown, m_declaredDataBytes) != std::end(kDataSizeUnknown))
        m_declaredDataBytes = bytesHeld;
    const std::uint32_t frameBytes = static_cast<std::uint32_t>(bits / 8) * channels;
    PointSize = std::min(m_declaredDataBytes, bytesHeld) / frameBytes;
    if (m_declaredDataBytes / frameBytes == 0) {
        pFileBuff.clear();
        return refuse(Refusal::NoAudioData);
    }

    brindle::files::CopyShortName(path, u".wav", true, CharFileNane);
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
        return refuse(Refusal::HeaderCutShort);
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

std::uint32_t QZIRFile::sampleRate() const
{
    return le32(byteSpan(pFileBuff).first(FileSize), fmt_block + kFmtRateAt);
}

std::uint16_t QZIRFile::channelCount() const
{
    return le16(byteSpan(pFileBuff).first(FileSize), fmt_block + kFmtChannelsAt);
}

std::uint16_t QZIRFile::bitsPerSample() const
{
    return le16(byteSpan(pFileBuff).first(FileSize), fmt_block + kFmtBitsAt);
}

std::uint32_t QZIRFile::firstChannelWord(std::uint32_t i, bool integer32) const
{
    const auto file = byteSpan(pFileBuff).first(FileSize);
    const std::uint16_t bits = bitsPerSample();
    const std::size_t at = pIRData + static_cast<std::size_t>(i) * (bits / 8u) * channelCount();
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
    if (const Verdict v = conversionVerdict(); v.refusal != Refusal::None)
        return refuse(v.refusal, v.value, v.total);
    const std::uint32_t rate = sampleRate();
    const std::uint32_t cap = IrFramesRead(rate);
    const std::uint16_t bits = bitsPerSample();
    const std::uint32_t n = std::min(PointSize, cap);
    const bool integer32 = bits == 32 && readsIntegerPcm32();

    if (isFixedRate(rate)) {
        for (std::uint32_t i = 0; i < n; ++i)
            IRPointBuffer[i] = firstChannelWord(i, integer32);
        if (rate == kIrRate) {
            std::copy_n(IRPointBuffer.begin(), kIrPoints, out);
        } else {
            ICovertoF(IRPointBuffer.data(), static_cast<std::int32_t>(rate));
            Resample(EnterBufferF, static_cast<std::int32_t>(rate));
            FCovertoI(ResampOut, out);
        }
    } else {
        for (std::uint32_t i = 0; i < cap; ++i)
            AnyRateInput[i] = i < n ? wordToFloat(firstChannelWord(i, integer32)) : 0.0f;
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

    const std::uint16_t channels = channelCount();
    const std::uint16_t bits = bitsPerSample();
    if (channels != 1 && channels != 2)
        return {Refusal::Channels, channels};
    if (bits != 8 && bits != 16 && bits != 24 && bits != 32)
        return {Refusal::SampleFormat, bits};

    // A file that ends before the frames read is refused when its data chunk
    // promised them; one whose chunk is simply short is padded with zeros.
    const std::uint32_t frameBytes = (bits / 8u) * channels;
    const std::uint32_t wanted = std::min(m_declaredDataBytes / frameBytes, cap);
    if (PointSize < wanted)
        return {Refusal::CutShort, FileSize - pIRData, m_declaredDataBytes};
    return {};
}

QZIRFile::IrFacts QZIRFile::facts() const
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
        f.isFloat = f.bitsPerSample == 32 && !readsIntegerPcm32();
        f.frames = PointSize;
    }
    if (f.sampleRate > 0)
        f.lengthMs = static_cast<double>(f.frames) / f.sampleRate * 1000.0;
    return f;
}

QString QZIRFile::conversionSummary() const
{
    if (!IsFileOpenSuccess || (!isInteralIR && conversionVerdict().refusal != Refusal::None))
        return {};
    const double sentMs = static_cast<double>(kIrPoints) / kIrRate * 1000.0;
    if (isInteralIR)
        return QStringLiteral("%1 ready-made points (%2) at %3 Hz, as they stand")
            .arg(kIrPoints)
            .arg(lengthText(sentMs))
            .arg(kIrRate);
    const IrFacts f = facts();
    const QString rate = f.sampleRate == kIrRate
                             ? QStringLiteral("at %1 Hz").arg(kIrRate)
                             : QStringLiteral("%1 Hz converted to %2 Hz").arg(f.sampleRate).arg(kIrRate);
    const QString channel = QStringLiteral("channel 1 of %1").arg(f.channels);
    // Shorter than the 512 points: the file's own length, then silence.
    if (static_cast<std::uint64_t>(f.frames) * kIrRate < static_cast<std::uint64_t>(kIrPoints) * f.sampleRate)
        return QStringLiteral("all %1 of %2, %3, then silence up to %4")
            .arg(lengthText(f.lengthMs), channel, rate, lengthText(sentMs));
    return QStringLiteral("first %1 of %2, %3").arg(lengthText(sentMs), channel, rate);
}

std::vector<float> QZIRFile::firstChannel() const
{
    std::vector<float> samples;
    if (!IsFileOpenSuccess)
        return samples;
    if (isInteralIR) {
        const auto file = byteSpan(pFileBuff).first(FileSize);
        for (std::size_t i = 0; i < kIrPoints; ++i) {
            const std::size_t at = pIRData + 3 * i;
            samples.push_back(wordToFloat(file[at] | (file[at + 1] << 8) | (static_cast<std::uint32_t>(file[at + 2]) << 16)));
        }
        return samples;
    }
    const std::uint16_t bits = bitsPerSample();
    if (bits != 8 && bits != 16 && bits != 24 && bits != 32)
        return samples;
    const bool integer32 = bits == 32 && readsIntegerPcm32();
    samples.reserve(PointSize);
    for (std::uint32_t i = 0; i < PointSize; ++i)
        samples.push_back(wordToFloat(firstChannelWord(i, integer32)));
    return samples;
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
