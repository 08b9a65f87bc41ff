/*
 * Turns a recording or the 512 points into sample vectors that can be rendered, matched in level,
 * described and saved. An IR passes through renderThrough first; the loudness of that raw render
 * must be measured before matchForListening, which scales and clips the same vector in place. No
 * state is kept between calls, and refusals come back as text instead of exceptions.
 */
#include "Listening.h"

#include "Convolution.h"
#include "FileWrite.h"
#include "IrFit.h"
#include "Loudness.h"
#include "Phrases.h"
#include "PreparedFile.h"
#include "QZIRFile.h"

#include "NumberText.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>

namespace brindle::core {

namespace {

// The macro's argument is the translation context, so changing it would detach these sentences
// from their existing translations.
struct ListeningText {
    Q_DECLARE_TR_FUNCTIONS(ListeningText)
};

// Differences smaller than this are shown as "as loud".
constexpr double kSameLoudnessLu = 0.05;

}  // namespace

Recording readRecording(const QString& path)
{
    Recording out;
    QZIRFile reader;
    reader.setHeldSeconds(std::uint32_t(kRecordingMaxSeconds));
    if (!reader.OpenFilePath(path)) {
        out.error = reader.errorString();
        return out;
    }
    const auto facts = reader.facts();
    if (facts.internalFile) {
        out.error = ListeningText::tr("This is an internal IR file, not a recording.");
        return out;
    }
    if (facts.sampleRate < kIrMinRate || facts.sampleRate > kIrMaxRate) {
        out.error = ListeningText::tr("Brindle plays recordings at 8000 to 384000 Hz, and this one is at %1 Hz.")
                        .arg(facts.sampleRate);
        return out;
    }
    // The channel is chosen before the samples are fetched. Any count other than two plays the
    // first channel alone.
    reader.setChannel(facts.channels == 2 ? QZIRFile::Channel::Mixed : QZIRFile::Channel::First);
    std::vector<float> samples = reader.channelSamples();
    if (samples.empty()) {
        out.error = ListeningText::tr("This recording holds no sound Brindle can play.");
        return out;
    }
    // The min only ever shortens: without it a brief take would be padded with zeros up to the
    // limit. At 48000 Hz the limit is 1440000 samples, and cutting here also bounds the
    // conversion's work.
    samples.resize(std::min(samples.size(), std::size_t(kRecordingMaxSeconds * facts.sampleRate)));
    const auto converted = resampleWhole(samples, facts.sampleRate);
    out.samples.assign(converted.begin(), converted.end());
    if (out.samples.empty())
        out.error = ListeningText::tr("This recording could not be converted to 44100 Hz.");
    return out;
}

std::vector<double> pointsAsIr(const IrPoints& points)
{
    std::vector<double> ir(points.size());
    std::transform(points.begin(), points.end(), ir.begin(), [](std::uint32_t w) { return double(pointToFloat(w)); });
    return ir;
}

std::vector<float> renderThrough(std::span<const float> input, std::span<const double> ir)
{
    const auto rendered = convolveAsLong(input, ir);
    return {rendered.begin(), rendered.end()};
}

void matchForListening(std::vector<float>& rendered, double lufs)
{
    // A render at -24 LUFS gets 6 dB, a factor of about 2.0, which can lift peaks past full scale;
    // hence the clip comes after the gain. It still runs when the gain is 1.
    const auto gain = float(gainToLoudness(lufs, kListeningLufs));
    for (float& x : rendered)
        x *= gain;
    clipToFullScale(rendered);
}

void clipToFullScale(std::vector<float>& samples)
{
    for (float& x : samples)
        x = std::clamp(x, -1.0f, 1.0f);
}

QString loudnessDifferenceText(double pointsLufs, double wholeLufs)
{
    // Two minus infinities would subtract to NaN and a single one would print an endless
    // difference.
    if (!std::isfinite(pointsLufs) || !std::isfinite(wholeLufs))
        return {};
    const double difference = pointsLufs - wholeLufs;
    if (std::abs(difference) < kSameLoudnessLu)
        return ListeningText::tr("the 512 points play as loud as the whole file; matched for listening");
    // The word carries the sign, so the number is absolute: -19.8 against -18.0 reads as 1.8 LU
    // quieter.
    return (difference < 0 ? ListeningText::tr("the 512 points play %1 LU quieter; matched for listening")
                           : ListeningText::tr("the 512 points play %1 LU louder; matched for listening"))
        .arg(decimalText(std::abs(difference), 1));
}

QByteArray renderWav(std::span<const float> samples)
{
    std::vector<std::uint32_t> words(samples.size());
    std::transform(samples.begin(), samples.end(), words.begin(), [](float x) { return floatToPoint(x); });
    return mono24BitWav(words);
}

QString writeRenderWav(const QString& path, std::span<const float> samples)
{
    // Written whole or not at all: a full disk keeps the earlier file.
    QString reason;
    if (!writeWholeFile(path, renderWav(samples), &reason))
        return ListeningText::tr("“%1” could not be written: %2.").arg(path, reason);
    return {};
}

}  // namespace brindle::core
