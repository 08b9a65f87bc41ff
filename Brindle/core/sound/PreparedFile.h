// A file read, checked and turned into what the unit would receive: the 512
// words of a slot and the short name. Every file of a batch is prepared
// before the first frame goes out, so one refused file means nothing is sent.
//
// Thread rule: the IR reader's conversion buffers are shared, so files are
// prepared on one thread (the main thread).
#pragma once

#include "QZIRFile.h"
#include "SlotNames.h"
#include "UploadSequencer.h"

#include "IrAnalysis.h"

#include <QByteArray>
#include <QString>

#include <optional>
#include <span>
#include <vector>

struct PreparedFile {
    UploadKind kind = UploadKind::IR;
    QString path;
    QString error;           // why the file was refused; empty when usable
    QString reasonCode;      // the same as a stable word for scripts ("rate", "silent"); empty when usable
    bool channelNotInFile = false;  // refused: channel 2 or the mix asked of a mono file
    QByteArray name;         // the short name (at most 10 bytes are sent)
    UploadSequencer::Words words{};
    qint64 fileSize = 0;

    // IR files: what the file is and what of it is kept.
    QZIRFile::IrFacts facts;
    QString conversionSummary;   // "first 11.6 ms of channel 1 of 2, 48000 Hz converted to 44100 Hz"
    QString channelText;         // "channel 1 of 2"
    std::vector<float> original; // the chosen channel at the file's own rate

    bool usable() const { return error.isEmpty(); }
    // The share of the chosen channel's energy that the 512 points keep, in
    // percent; negative when it is not known (an internal IR file).
    double energyKeptPercent() const;
    // When the chosen channel's sound starts (brindle::core::onsetMs over the
    // frames kept), in ms; negative when it is not known (an internal IR file).
    double onsetMs() const;
    // "48000 Hz, 24-bit, 2 channels, 500.0 ms" (IR) or "2060 bytes" (model).
    QString factsText() const;
};

// Reads `path` as a file of `kind`, an IR by `channel`. An IR whose chosen
// channel is silent throughout is refused: the unit would play nothing.
PreparedFile prepareFile(UploadKind kind, const QString& path, QZIRFile::Channel channel = QZIRFile::Channel::First);

// Below this peak the 512 points play very quietly on the unit.
inline constexpr double kQuietPeakDbfs = -40.0;

// The peak of the points in dB below full scale; minus infinity when all are zero.
double peakDbfs(const brindle::core::IrPoints& points);

// "warning: the 512 points peak at −52.3 dBFS; the unit will play this IR
// very quietly." (or that they are silent), or empty when they are loud enough.
QString quietPointsWarning(const brindle::core::IrPoints& points);

// How much quieter a file at `rate` plays once converted to 44100 Hz, in dB:
// the conversion keeps sample values, so the IR's gain falls with the number
// of samples it spans, 20·log10(rate / 44100). Negative for rates below 44100
// (the file plays louder).
double conversionLevelDropDb(std::uint32_t rate);

// 24-bit words (two's complement in the low 24 bits) as a WAV file: PCM,
// one channel, 44100 Hz, a frame per word.
QByteArray mono24BitWav(std::span<const std::uint32_t> words);

// The points as a WAV file: PCM, 24 bits, one channel, 44100 Hz, 512 frames,
// exactly the values the unit gets.
QByteArray pointsWav(const brindle::core::IrPoints& points);

// Writes pointsWav(points) to `path` (replacing a file there). Empty on
// success, else why it failed, as a sentence.
QString writePointsWav(const QString& path, const brindle::core::IrPoints& points);

// What an IR file's slot receives: its 512 points (or, with `fit`, the
// whole chosen channel fitted into 512 points), faded and levelled as asked.
// Nothing when the fit cannot convert the file's rate. The one road for
// `check`, `load-ir` and the upload.
std::optional<brindle::core::IrPoints> pointsToSend(const PreparedFile& file, bool fade, brindle::core::LevelMode level,
                                                    bool fit);

// What a fitted slot gets, as `check` and the pane say it: "the whole
// 500.0 ms of channel 1 of 2, fitted into 512 points of 24 bits at 44100 Hz",
// or "the first 10.0 s of ..." when only `analysedMs` of the file were read.
QString fittedSummary(double lengthMs, double analysedMs, const QString& channelText);

// What the fit keeps of an IR longer than the 512 points: "keeps the tone
// of the whole 2754.7 ms; its room and tail beyond 11.6 ms cannot be kept"
// (of "the first 10.0 s" when only those were read). Empty for a file no
// longer than the 512 points, which the fit keeps whole.
QString fitKeepsText(double lengthMs, double analysedMs);

// "the first 10.0 s of 300.0 s were used", or empty when the whole file was.
QString analysedText(double lengthMs, double analysedMs);

// How the match figures read, said wherever they are shown.
QString matchExplanation();

// Whom the late-onset warning points to the fit: the pane's check box or
// the command line's option.
enum class FitAdvice { Pane, CommandLine };
// "The sound starts at 10.0 ms; the first 11.6 ms keep only 1.6 ms of it:
// use Fit the whole IR, or trim the file.", or empty when the sound starts
// within brindle::core::kLateOnsetMs (or is not known: a negative onset).
QString lateOnsetWarning(double onsetMs, FitAdvice advice);

// The kind a file name says (".wav" IR, ".amp" AMP, any case), if any.
std::optional<UploadKind> kindOfFileName(const QString& path);
