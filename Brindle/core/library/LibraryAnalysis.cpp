/*
 * Measures an impulse response file for the library: its facts, digest, tags, onset, loudness and
 * how well the points to be sent match the original. analyseLibraryFile gathers these in one entry
 * and marks the fit as pending; fitFigures prepares the file again and works out the match of
 * fitted points separately, and can be cancelled.
 */
#include "LibraryAnalysis.h"

#include "DriveLoudness.h"
#include "IrFitPoints.h"
#include "PreparedFile.h"
#include "SampleDigest.h"
#include "WavInfo.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <cmath>

namespace core = brindle::core;

namespace {

// 40 dB below the peak, as a fraction of it.
constexpr double kOnsetFraction = 0.01;

} // namespace

std::optional<double> libraryOnsetMs(std::span<const float> channel, double rate)
{
    float peak = 0;
    for (float x : channel)
        peak = std::max(peak, std::abs(x));
    // Silence has no onset: its threshold would be 0, which the first sample already meets.
    if (peak <= 0 || rate <= 0)
        return std::nullopt;
    const float threshold = static_cast<float>(peak * kOnsetFraction);
    // The peak itself meets the threshold, so a sample is found. With a peak of 0.5 the threshold
    // is 0.005; a first hit at index 96 at 48000 Hz gives 2 ms.
    const auto first = std::find_if(channel.begin(), channel.end(), [&](float x) { return std::abs(x) >= threshold; });
    return static_cast<double>(first - channel.begin()) * 1000.0 / rate;
}

// For root /irs, /irs/Cabs/Old/a.wav gives "Cabs" and "Old"; a file directly in the root gives
// none.
QStringList folderTags(const QString& path, const QString& root)
{
    const QString relative = QDir(root).relativeFilePath(QFileInfo(path).path());
    if (relative == QLatin1String(".") || relative.startsWith(QLatin1String("..")))
        return {};
    return relative.split(u'/', Qt::SkipEmptyParts);
}

LibraryEntry analyseLibraryFile(const QString& path, const QString& root)
{
    LibraryEntry entry;
    const QFileInfo info(path);
    entry.path = path;
    entry.root = root;
    entry.name = info.fileName();
    entry.size = info.size();
    entry.modifiedMs = info.lastModified().toMSecsSinceEpoch();
    entry.fileTags = WavInfoTags(path) + folderTags(path, root);
    entry.fileTags.removeDuplicates();

    const PreparedFile file = prepareFile(UploadKind::IR, path);
    if (!file.usable()) {
        // A refused file still returns its path, size and tags, with a code that is not empty.
        entry.refusedCode = file.reasonCode.isEmpty() ? QStringLiteral("refused") : file.reasonCode;
        entry.refusedReason = file.error;
        return entry;
    }
    entry.rate = static_cast<int>(file.facts.sampleRate);
    entry.bits = file.facts.bitsPerSample;
    entry.channels = file.facts.channels;
    entry.lengthMs = file.facts.lengthMs;
    if (file.original.empty())
        return entry;  // an internal IR file: no samples at a rate of their own
    entry.sha256 = SampleDigest(file.original);
    entry.onsetMs = libraryOnsetMs(file.original, file.facts.sampleRate);
    if (const auto points = pointsToSend(file, false, core::LevelMode::AsIs, false)) {
        entry.matchCut = core::matchOfPoints(*points, file.original, file.facts.sampleRate);
        // How loud the Drive phrase plays through the points as they would be sent.
        if (const double lufs = core::driveLoudnessLufs(*points); std::isfinite(lufs))
            entry.loudnessLufs = lufs;
    }
    entry.fitPending = true;
    return entry;
}

std::optional<core::MatchFigures> fitFigures(const QString& path, const std::atomic<bool>* cancel)
{
    const PreparedFile file = prepareFile(UploadKind::IR, path);
    if (!file.usable() || file.original.empty())
        return std::nullopt;
    const auto points = core::fittedPoints(file.original, file.facts.sampleRate, cancel);
    // Checked again after the fit, so figures from a cancelled run are dropped; `cancel` may be
    // null.
    if (!points || (cancel && cancel->load()))
        return std::nullopt;
    return core::matchOfPoints(*points, file.original, file.facts.sampleRate);
}
