// Impulse-response reader: loads a WAV file (or an internal IR file), checks
// it, and turns one of its channels (the first unless setChannel says
// otherwise) into the 512 signed 24-bit points at
// 44100 Hz that the unit stores in an IR slot.
//
// Thread rule: the conversion buffers below (and the band-limited
// resampler's input buffer) are shared by every reader. GetIRDataBuffer
// holds a lock while it uses them, so readers on several threads (the
// library's analysis) convert one at a time; the free conversion functions
// at the end of this header take no lock and are for one thread only.
#pragma once

#include <QByteArray>
#include <QString>

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace brindle::files {
class FileBytes;
struct OpenRefusal;
}

inline constexpr std::size_t kIrPoints = 512;      // points uploaded to the unit
inline constexpr std::size_t kIrWorkPoints = 1120;  // frames read at most (96000 Hz)
inline constexpr std::uint32_t kIrRate = 44100;     // the unit's sample rate

// Rates other than 44100, 48000, 88200 and 96000 Hz are converted with a
// band-limited resampler when they lie in this range.
inline constexpr std::uint32_t kIrMinRate = 8000;
inline constexpr std::uint32_t kIrMaxRate = 384000;
// Frames the band-limited resampler reads at most (384000 Hz).
inline constexpr std::size_t kIrResampleFrames = 6144;
// The reader keeps at most the first 10 s of a file's samples: the points
// need 11.6 ms, and the analysis (curves, match figures, fit, onset) the
// start of an IR; the bound keeps a 256 MiB file to tens of megabytes.
inline constexpr std::uint32_t kIrAnalysedSeconds = 10;

class QZIRFile {
public:
    // Which channel of a WAV file is converted: the first (the default), the
    // second, or the mean of both. A mono file has only the first.
    enum class Channel { First, Second, Mixed };

    QZIRFile();

    // Chooses the channel GetIRDataBuffer, facts, conversionSummary and
    // channelSamples use; it stays chosen across opens. Asking a mono file
    // for Second or Mixed makes GetIRDataBuffer refuse it.
    void setChannel(Channel channel) { m_channel = channel; }
    Channel channel() const { return m_channel; }
    // How many seconds of a WAV file's samples the next open keeps
    // (kIrAnalysedSeconds unless set): a recording to play a phrase from
    // needs more than an IR.
    void setHeldSeconds(std::uint32_t seconds) { m_heldSeconds = seconds; }

    // Loads the file at `path`. True: the file is usable, CharFileNane holds
    // its short name and GetIRDataBuffer may be called. False: the reader is
    // empty, CharFileNane is unchanged and errorString() says why.
    // Only a regular file of at most 256 MiB (kMaxFileBytes) is read, and
    // the open never waits on the path (a FIFO, a device or a folder is
    // refused from its metadata). Of a WAV file only the header, the "fmt "
    // chunk and the first kIrAnalysedSeconds of the data chunk are kept;
    // the rest of the data is read block by block only to tell whether the
    // file is silent throughout, and other chunks are passed over.
    // Accepted WAV files are PCM (format tag 1) or IEEE float (tag 3, 32
    // bits), plain or as the extensible format's sub-format, with one or two
    // channels.
    bool OpenFilePath(const QString& path);

    // As OpenFilePath, for bytes already in memory; `path` only gives the
    // short name.
    bool OpenFileData(const QByteArray& bytes, const QString& path);

    // Writes all 512 words of `out` (24-bit samples in bits 0..23, bits
    // 24..31 zero) and returns true, or returns false with `out` untouched
    // when no file is loaded, its rate, channel count or width is not
    // supported, the chosen channel is not in it (channel 2 or the mix of a
    // mono or internal file), or it ends before the frames its data chunk
    // promises. The mix is the mean of the two channels' samples: for
    // integers on the 24-bit scale, rounded toward zero; for floats, the
    // mean of the floats before the full-scale rule.
    // 44100, 48000, 88200 and 96000 Hz keep their exact fixed-ratio path;
    // other rates from 8000 to 384000 Hz go through a band-limited resampler.
    bool GetIRDataBuffer(std::uint32_t* out);

    // Why the last open or conversion was refused, as a sentence for the
    // user; empty after a success.
    QString errorString() const;
    // The same refusal as a stable English word for scripts (`check
    // --json`): empty, not_wav, cut_short, no_audio, rate, bits,
    // compressed, channels, channel_missing, conversion, no_file, empty, or
    // one of the opening codes (ReaderCommon.h).
    QString reasonCode() const;

    // What the loaded file is, for showing what will be sent.
    struct IrFacts {
        std::uint32_t sampleRate = 0;
        std::uint16_t bitsPerSample = 0;
        std::uint16_t channels = 0;
        bool isFloat = false;
        bool internalFile = false;   // an internal IR file, not a WAV
        std::uint32_t frames = 0;    // whole frames the file holds
        double lengthMs = 0;         // frames / sampleRate * 1000
        // Frames channelSamples gives: all of them, or the first
        // kIrAnalysedSeconds of a longer file.
        std::uint32_t analysedFrames = 0;
        double analysedMs = 0;
        // Float samples of the chosen channel (for Mixed: means), among the frames the
        // conversion reads, that it has to pull in: beyond +-1.0, infinite
        // (both become full scale) or NaN (silence). Not zero means the
        // points clip, whatever the converted points show: at a rate that is
        // resampled, the points need not reach full scale themselves.
        std::uint32_t outOfRangeSamples = 0;
        // Every sample of the chosen channel is zero (WAV, the whole file,
        // not only the frames kept), or every point (internal IR file).
        bool silent = false;
    };
    // Valid after a successful open; all zero otherwise.
    IrFacts facts() const;

    // What the unit gets, in words: "first 11.6 ms of channel 1 of 2, 48000 Hz
    // converted to 44100 Hz", or "... at 44100 Hz" ("channel 2 of 2", "both
    // channels of 2 mixed"); a file shorter than the
    // 512 points says its own length and that the rest is silence. Empty when
    // no file is loaded or GetIRDataBuffer would refuse it.
    QString conversionSummary() const;
    // The channel converted, in words: "channel 2 of 2", "both channels of 2 mixed".
    QString channelText() const;

    // The chosen channel (see setChannel), every frame kept (the first
    // kIrAnalysedSeconds at most), as floats in [-1, 1) at the file's own
    // rate, decoded as the conversion decodes it. Empty when
    // no file is loaded, its sample width is not supported, or the channel is
    // not in the file.
    std::vector<float> channelSamples() const;
    // The same for the first channel, whatever is chosen.
    std::vector<float> firstChannel() const;

    char CharFileNane[20];           // short name, zero-terminated
    bool isInteralIR = false;        // an internal IR file is loaded
    bool IsFileOpenSuccess = false;  // a file is loaded and pFileBuff held
    // What was read of the file: an internal IR file's first 2048 bytes; or
    // a WAV file's 12-byte header, its "fmt " chunk and the first
    // kIrAnalysedSeconds of its data chunk, one after the other.
    QByteArray pFileBuff;
    std::uint32_t FileSize = 0;      // the length of the file
    std::uint32_t PointSize = 0;     // whole frames in the data chunk in the file (WAV only)
    // Positions in pFileBuff, valid while a file is loaded.
    std::uint32_t pIRData = 0;       // first sample byte
    std::uint32_t riffheader = 0;
    std::uint32_t fmt_block = 0;     // where the "fmt " chunk id stands
    std::uint32_t data_block = 0;    // where the "data" chunk id stands
    // The chosen channel's samples read at 44100, 48000, 88200 and 96000 Hz,
    // zero beyond the last one read (other rates leave it zero).
    std::array<std::uint32_t, kIrWorkPoints> IRPointBuffer{};

private:
    enum class Refusal {
        None,
        Opening,      // not a regular file, too large, or not opened: the sentence is in m_systemReason
        CannotRead,
        Empty,
        TooShort,
        HeaderCutShort,
        InternalCutShort,
        NotWav,
        Aiff,
        Flac,
        NoAudioData,
        CutShort,
        NoFileLoaded,
        SampleRate,
        SampleFormat,
        Encoding,     // neither PCM nor float
        FloatWidth,   // float samples of other than 32 bits
        Channels,
        ChannelMissing,  // channel 2 or the mix asked of a mono file
        Conversion,
    };

    bool refuse(Refusal why, std::uint32_t value = 0, std::uint32_t total = 0);
    bool refuseOpening(const brindle::files::OpenRefusal& refusal);
    bool open(brindle::files::FileBytes& source, const QString& path);
    bool cannotRead(const brindle::files::FileBytes& source);
    bool readFile(brindle::files::FileBytes& source);
    bool readChunks(brindle::files::FileBytes& source, const QByteArray& riff, std::uint32_t fmtAt, std::uint32_t dataAt);
    bool scanForChunks(brindle::files::FileBytes& source, const QByteArray& riff, std::optional<std::uint32_t> fmtAt,
                       std::optional<std::uint32_t> dataAt);
    bool judgeFormat();
    bool findSoundBeyondHeld(brindle::files::FileBytes& source);
    // The sample width is one the conversion decodes.
    bool decodable() const;
    // Every held frame of `channel` is zero.
    bool heldSilent(Channel channel) const;
    // The held data from its first sample byte.
    std::span<const std::uint8_t> heldSamples() const;
    std::uint32_t outOfRangeSamples() const;
    // facts() but for what only the samples tell (silence, samples beyond
    // full scale): read from the header alone.
    IrFacts headerFacts() const;
    // The conversion's checks of a loaded WAV file: rate, channels, width and
    // the frames its data chunk promises.
    struct Verdict {
        Refusal refusal = Refusal::None;
        std::uint32_t value = 0;
        std::uint32_t total = 0;
    };
    Verdict conversionVerdict() const;
    std::uint32_t sampleRate() const;
    std::uint16_t channelCount() const;
    std::uint16_t bitsPerSample() const;
    // Frame i of `samples` (data from a first sample byte, holding frame i
    // whole): its sample of `channel` on the 24-bit scale.
    std::uint32_t channelWord(std::span<const std::uint8_t> samples, std::uint32_t i, Channel channel, bool integer32) const;
    // Its sample of channel `index` (0 or 1) on the 24-bit scale.
    std::uint32_t sampleWord(std::span<const std::uint8_t> samples, std::uint32_t i, std::uint16_t index, bool integer32) const;
    // Its float sample of `channel` (for Mixed: the mean), as stored.
    float floatSample(std::span<const std::uint8_t> samples, std::uint32_t i, Channel channel) const;
    bool channelInFile() const;
    std::vector<float> samplesOf(Channel channel) const;
    bool silentThroughout() const;

    Channel m_channel = Channel::First;
    std::uint32_t m_heldSeconds = kIrAnalysedSeconds;
    Refusal m_refusal = Refusal::None;
    std::uint32_t m_refusalValue = 0;  // the rate, width, channel count or bytes held
    std::uint32_t m_refusalTotal = 0;  // the bytes declared (CutShort)
    QString m_systemReason;            // for Opening, CannotRead and Conversion
    QString m_openingCode;             // for Opening
    std::uint32_t m_declaredDataBytes = 0;  // data size as declared (0 and 0xFFFFFFFF: to the end)
    std::uint32_t m_dataBytesInFile = 0;    // the data chunk's bytes present in the file
    std::uint64_t m_dataAt = 0;             // where the first sample byte stands in the file
    std::uint32_t m_formatBytes = 0;        // bytes of the format chunk read (id and size included)
    std::uint32_t m_framesHeld = 0;         // frames in pFileBuff: min(PointSize, the first kIrAnalysedSeconds)
    // Sound in the frames beyond those held, for channel 1, channel 2 and the mix.
    std::array<bool, 3> m_soundBeyondHeld{};
    std::optional<std::uint16_t> m_formatCode;  // tag or sub-format code; none: an unknown extensible sub-format
    bool m_extensible = false;         // the format tag is the extensible one
    bool m_floatSamples = false;       // samples are IEEE floats (else integers)
    // The format chunk's channel count and sample width, taken once when the
    // format is judged: every sample read needs them.
    std::uint16_t m_channels = 0;
    std::uint16_t m_bits = 0;
};

// Frames the conversion reads at most for `rate`, the frames 512 points at
// 44100 Hz cover (plus the band-limited resampler's reach); 0 for a rate
// that is refused.
std::uint32_t IrFramesRead(std::uint32_t rate);

// The conversion steps used by GetIRDataBuffer for 48000, 88200 and 96000 Hz.
// The buffers they fill are kept inside the reader's unit.

// Fills the resampler's input with points[i] (24-bit, bits 24..31 ignored)
// divided by 2^23, for the number of frames the rate needs (560, 1025 or
// 1120; none for other rates). `points` holds at least that many words.
void ICovertoF(const std::uint32_t* points, std::int32_t rate);

// Linear interpolation of `in` (1120 floats; at most 1115 are read) down to
// 512 points at 44100 Hz, in single precision.
void Resample(const float* in, std::int32_t rate);

// Converts 512 floats to 24-bit words by the rule used for float samples.
void FCovertoI(const float* in, std::uint32_t* out);

// Band-limited conversion of `frames` floats at `rate` (8000..384000 Hz,
// frames <= kIrResampleFrames) to the 512 points of ResampOut at 44100 Hz,
// output point 0 at input frame 0. False with the resampler's reason when it
// fails.
bool ResampleAnyRate(const float* in, std::uint32_t frames, std::uint32_t rate, QString& reason);

// Read access to the conversion buffers (1120 and 512 floats).
const float* EnterBufferFData();
const float* ResampOutBuffer();
