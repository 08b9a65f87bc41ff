/*
 * Turns an IR or model file into the words and short name a slot receives, and words the facts and
 * warnings about it. Control starts in prepareFile, which fills a PreparedFile or stops at the
 * first refusal with its error set; the text, level and WAV functions then work on that result or
 * on plain numbers. pointsToSend takes the prepared words, or a fit of the samples kept beside
 * them, and shapes them. The points can then be measured for their peak or written out as a WAV
 * file.
 */
#include "PreparedFile.h"

#include "FileWrite.h"

#include "IrFitPoints.h"

#include "AMPFile.h"
#include "IrAnalysis.h"
#include "NumberText.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <algorithm>
#include <cmath>
#include <cstring>

// What is said about a prepared file, translated under a context of its own.
struct PreparedText {
    Q_DECLARE_TR_FUNCTIONS(PreparedText)
};

namespace {

// Takes the bytes up to the first zero, 19 at most, so a field with no zero in it is still not
// read past its end.
QByteArray shortName(const char (&field)[20])
{
    return QByteArray(field, static_cast<qsizetype>(strnlen(field, sizeof field - 1)));
}

} // namespace

PreparedFile prepareFile(UploadKind kind, const QString& path, QZIRFile::Channel channel)
{
    PreparedFile file;
    file.kind = kind;
    file.path = path;
    file.fileSize = QFileInfo(path).size();
    if (kind == UploadKind::IR) {
        QZIRFile reader;
        reader.setChannel(channel);
        // The buffer is asked for only once the file has opened; either failure leaves its reason
        // in the same reader.
        if (!reader.OpenFilePath(path) || !reader.GetIRDataBuffer(file.words.data())) {
            file.error = reader.errorString();
            file.reasonCode = reader.reasonCode();
            // Tells a missing channel from an unreadable file: the file opened and its first
            // channel has samples, but the chosen one has none.
            file.channelNotInFile = reader.IsFileOpenSuccess && reader.channelSamples().empty() && !reader.firstChannel().empty();
            return file;
        }
        file.facts = reader.facts();
        // By now the words and facts are filled, so a silent file carries them along with its
        // error; test usable() before using the words.
        if (file.facts.silent) {
            file.error = PreparedText::tr("This file is silent.");
            file.reasonCode = QStringLiteral("silent");
            return file;
        }
        file.name = shortName(reader.CharFileNane);
        file.conversionSummary = reader.conversionSummary();
        file.channelText = reader.channelText();
        // Kept because the reader ends with this block, while the energy, the onset and the fit
        // still need the samples at the file's own rate.
        file.original = reader.channelSamples();
    } else {
        AMPFile reader;
        if (!reader.OpenFile(path)) {
            file.error = reader.errorString();
            file.reasonCode = reader.reasonCode();
            return file;
        }
        reader.GetBuffer(file.words.data());
        file.name = shortName(reader.CharFileName);
    }
    return file;
}

double PreparedFile::energyKeptPercent() const
{
    // -1 cannot be mistaken for a real share, which is why it stands for "not known".
    if (kind != UploadKind::IR || original.empty() || facts.sampleRate == 0)
        return -1;
    return brindle::core::energyKeptPercent(original, facts.sampleRate);
}

double PreparedFile::onsetMs() const
{
    if (kind != UploadKind::IR || original.empty() || facts.sampleRate == 0)
        return -1;
    return brindle::core::onsetMs(original, facts.sampleRate);
}

QString PreparedFile::factsText() const
{
    // Must come first: facts are filled for IR files only and hold their defaults here.
    if (kind == UploadKind::AMP)
        return PreparedText::tr("%1 bytes").arg(fileSize);
    if (facts.internalFile)
        return PreparedText::tr("internal IR file, %1 bytes").arg(fileSize);
    const QString bits = facts.isFloat ? PreparedText::tr("%1-bit float").arg(facts.bitsPerSample)
                                       : PreparedText::tr("%1-bit").arg(facts.bitsPerSample);
    const QString channels = PreparedText::tr("%n channel(s)", nullptr, facts.channels);
    // The rate fills %1, the two-string arg() fills %2 and %3 together, and %4 is left for the
    // length.
    return PreparedText::tr("%1 Hz, %2, %3, %4 ms").arg(facts.sampleRate).arg(bits, channels).arg(decimalText(facts.lengthMs, 1));
}

std::optional<brindle::core::IrPoints> pointsToSend(const PreparedFile& file, bool fade, brindle::core::LevelMode level,
                                                    bool fit)
{
    brindle::core::IrPoints start = file.words;
    if (fit) {
        // An internal IR file has no samples beyond its points: they are its whole.
        const auto fitted = file.original.empty() ? std::optional(start)
                                                  : brindle::core::fittedPoints(file.original, file.facts.sampleRate);
        if (!fitted)
            return std::nullopt;
        start = *fitted;
    }
    // Shaping comes last, so the fade and the level act on the fitted points when there is a fit.
    return brindle::core::shapePoints(start, fade, level);
}

namespace {

constexpr double kUnitSpanMs = 1000.0 * brindle::core::kUnitPoints / brindle::core::kUnitRate;  // 11.6 ms

// A part of the file read short of its whole length.
bool partlyRead(double lengthMs, double analysedMs)
{
    // An analysed length of zero counts as the whole file: 10000 of 300000 ms is partly read, 0 of
    // 300000 is not.
    return analysedMs > 0 && analysedMs < lengthMs;
}

QString secondsText(double ms)
{
    return decimalText(ms / 1000.0, 1);
}

} // namespace

QString fittedSummary(double lengthMs, double analysedMs, const QString& channelText)
{
    if (partlyRead(lengthMs, analysedMs))
        return PreparedText::tr("the first %1 s of %2, fitted into 512 points of 24 bits at 44100 Hz")
            .arg(secondsText(analysedMs), channelText);
    return PreparedText::tr("the whole %1 ms of %2, fitted into 512 points of 24 bits at 44100 Hz")
        .arg(decimalText(lengthMs, 1), channelText);
}

QString fitKeepsText(double lengthMs, double analysedMs)
{
    if (lengthMs <= kUnitSpanMs)
        return {};
    if (partlyRead(lengthMs, analysedMs))
        return PreparedText::tr("keeps the tone of the first %1 s; its room and tail beyond %2 ms cannot be kept")
            .arg(secondsText(analysedMs), decimalText(kUnitSpanMs, 1));
    return PreparedText::tr("keeps the tone of the whole %1 ms; its room and tail beyond %2 ms cannot be kept")
        .arg(decimalText(lengthMs, 1), decimalText(kUnitSpanMs, 1));
}

QString analysedText(double lengthMs, double analysedMs)
{
    if (!partlyRead(lengthMs, analysedMs))
        return {};
    return PreparedText::tr("the first %1 s of %2 s were used").arg(secondsText(analysedMs), secondsText(lengthMs));
}

QString matchExplanation()
{
    return PreparedText::tr("how far the 512 points are from the whole file, in dB: lower is closer");
}

QString lateOnsetWarning(double onsetMs, FitAdvice advice)
{
    if (onsetMs <= brindle::core::kLateOnsetMs)
        return {};
    const bool pane = advice == FitAdvice::Pane;
    // Tested before the general case, which would otherwise report a negative remainder: a start
    // at 15.0 ms would keep 11.6 − 15.0 = −3.4 ms.
    if (onsetMs >= kUnitSpanMs)
        return (pane ? PreparedText::tr("The sound starts at %1 ms, after the first %2 ms: the points keep none of it. "
                                        "Use Fit the whole IR, or trim the file.")
                     : PreparedText::tr("The sound starts at %1 ms, after the first %2 ms: the points keep none of it. "
                                        "Use --fit, or trim the file."))
            .arg(decimalText(onsetMs, 1), decimalText(kUnitSpanMs, 1));
    return (pane ? PreparedText::tr("The sound starts at %1 ms; the first %2 ms keep only %3 ms of it: "
                                    "use Fit the whole IR, or trim the file.")
                 : PreparedText::tr("The sound starts at %1 ms; the first %2 ms keep only %3 ms of it: "
                                    "use --fit, or trim the file."))
        .arg(decimalText(onsetMs, 1), decimalText(kUnitSpanMs, 1), decimalText(kUnitSpanMs - onsetMs, 1));
}

std::optional<UploadKind> kindOfFileName(const QString& path)
{
    // Only what follows the last full stop counts, so "cab.v2.WAV" is an IR. The contents are not
    // looked at.
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix == QLatin1String("wav"))
        return UploadKind::IR;
    if (suffix == QLatin1String("amp"))
        return UploadKind::AMP;
    return std::nullopt;
}

double peakDbfs(const brindle::core::IrPoints& points)
{
    std::int64_t peak = 0;
    // Widened to 64 bits so that both arguments of std::max have the type of `peak`.
    for (std::uint32_t word : points)
        peak = std::max(peak, std::abs(std::int64_t{brindle::core::pointValue(word)}));
    // Zero is handled apart because it has no logarithm. A peak at half of full scale gives about
    // −6.0.
    return peak == 0 ? -std::numeric_limits<double>::infinity()
                     : 20.0 * std::log10(static_cast<double>(peak) / brindle::core::kFullScale);
}

QString quietPointsWarning(const brindle::core::IrPoints& points)
{
    const double peak = peakDbfs(points);
    // Silence is tested first: minus infinity is also below the quiet limit and would end up as
    // the figure in the other warning.
    if (std::isinf(peak))
        return PreparedText::tr("warning: the 512 points are silent; the unit will play nothing with this IR.");
    if (peak >= kQuietPeakDbfs)
        return {};
    // The text carries its own minus sign, so the peak is negated: −52.3 is passed as 52.3.
    return PreparedText::tr("warning: the 512 points peak at −%1 dBFS; the unit will play this IR very quietly.")
        .arg(decimalText(-peak, 1));
}

double conversionLevelDropDb(std::uint32_t rate)
{
    // A rate of zero gives no change instead of the logarithm of zero. 88200 Hz gives about 6.0
    // dB, 22050 Hz about −6.0.
    return rate == 0 ? 0.0 : 20.0 * std::log10(static_cast<double>(rate) / kIrRate);
}

QByteArray mono24BitWav(std::span<const std::uint32_t> words)
{
    // Three bytes a word: 512 words make 1536 bytes of data and a file of 1580 with the 44-byte
    // header.
    const auto dataBytes = static_cast<std::uint32_t>(3 * words.size());
    QByteArray out;
    out.reserve(static_cast<qsizetype>(44 + dataBytes));
    // Writes the lowest byte first, as WAV requires, whatever the machine's own byte order:
    // 0x010203 in three bytes becomes 03 02 01.
    auto put = [&out](std::uint32_t value, int bytes) {
        for (int i = 0; i < bytes; ++i)
            out.append(static_cast<char>((value >> (8 * i)) & 0xFF));
    };
    out.append("RIFF");
    // The RIFF size leaves out its own eight bytes, the tag and this field: 44 − 8 = 36, plus the
    // data.
    put(36 + dataBytes, 4);
    out.append("WAVEfmt ");
    // The length of the format fields that follow, up to the "data" tag: 2 + 2 + 4 + 4 + 2 + 2.
    put(16, 4);
    put(1, 2);                // PCM
    put(1, 2);                // one channel
    put(kIrRate, 4);
    put(kIrRate * 3, 4);      // bytes per second
    put(3, 2);                // bytes per frame
    put(24, 2);
    out.append("data");
    put(dataBytes, 4);
    // The low 24 bits are already a signed WAV sample, so nothing is scaled: −1, held as 0xFFFFFF,
    // is written as FF FF FF.
    for (std::uint32_t word : words)
        put(word & 0xFFFFFFu, 3);
    return out;
}

QByteArray pointsWav(const brindle::core::IrPoints& points)
{
    return mono24BitWav(points);
}

QString writePointsWav(const QString& path, const brindle::core::IrPoints& points)
{
    QString reason;
    // Path and reason go in with one arg() call, so a "%2" within the path is not taken for a
    // place to fill.
    if (!writeWholeFile(path, pointsWav(points), &reason))
        return PreparedText::tr("“%1” could not be written: %2.").arg(path, reason);
    return {};
}
