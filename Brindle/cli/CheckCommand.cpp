#include "ArgumentFiles.h"
#include "CliCommands.h"
#include "IrAnalysis.h"
#include "IrFitPoints.h"
#include "PreparedFile.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <optional>

namespace {

namespace core = brindle::core;

// Reads `path` as the kind its name says; a name that says neither is tried
// as a WAV file, then as a model file.
PreparedFile prepareAnyFile(const QString& path, const CliOptions& options)
{
    const auto named = kindOfFileName(path);
    PreparedFile file = prepareArgument(named.value_or(UploadKind::IR), path, options);
    if (!named && !file.usable()) {
        PreparedFile model = prepareArgument(UploadKind::AMP, path, options);
        if (model.usable())
            return model;
    }
    return file;
}

// How checking one file went, for the exit status.
enum class Checked { Usable, Refused, ChannelNotInFile };

// Prints what `path` would give the unit, or why it is refused; writes the
// points as sent to `exportTo` when it is not empty.
Checked checkOne(const QString& path, const CliOptions& options, const QString& exportTo)
{
    const QString shown = shownPath(path);
    const PreparedFile file = prepareAnyFile(path, options);
    if (file.channelNotInFile) {
        printError(channelNotInFileSentence(path, options));
        return Checked::ChannelNotInFile;
    }
    if (!file.usable()) {
        // Refusals go to stderr, so stdout holds only what would be sent.
        printError(QStringLiteral("%1: refused: %2").arg(shown, file.error));
        return Checked::Refused;
    }
    const bool ir = file.kind == UploadKind::IR;
    printLine(QStringLiteral("%1: %2").arg(shown, ir ? QStringLiteral("IR (impulse response)") : QStringLiteral("AMP (amp model)")));
    printLine(QStringLiteral("  file: %1").arg(file.factsText()));
    if (ir) {
        if (options.fit && !file.original.empty())
            printLine(QStringLiteral("  sent: %1").arg(fittedSummary(file.facts.lengthMs, file.channelText)));
        else
            printLine(QStringLiteral("  sent: %1, 512 points of 24 bits").arg(file.conversionSummary));
        // The share of the file's energy in its first 11.6 ms speaks of the cut, not of a fit.
        const double kept = options.fit ? -1 : file.energyKeptPercent();
        if (kept >= 0)
            printLine(QStringLiteral("  energy kept: %1 %").arg(kept, 0, 'f', 1));
        const auto shaped = pointsToSend(file, options.fade, levelMode(options), options.fit);
        if (!shaped) {
            printError(QStringLiteral("%1: refused: the whole file could not be converted to 44100 Hz for the fit.").arg(shown));
            return Checked::Refused;
        }
        const core::IrPoints& points = *shaped;
        if (options.fade || !options.level.isEmpty() || options.fit)
            printLine(QStringLiteral("  shaped: %1").arg(shapingText(options)));
        // How close the points sent come to the whole file, for the shaping chosen.
        if (!file.original.empty())
            if (const auto match = core::matchOfPoints(points, file.original, file.facts.sampleRate))
                printLine(QStringLiteral("  match: %1").arg(core::matchText(*match)));
        if (const int clipped = core::clippedPointCount(points))
            printLine(QStringLiteral("  warning: %1 of the 512 points clip at full scale.").arg(clipped));
        else if (file.facts.outOfRangeSamples > 0)
            printLine(QStringLiteral("  warning: %1 of the file's samples are beyond full scale or not a number; the file clips.")
                          .arg(file.facts.outOfRangeSamples));
        if (const QString quiet = quietPointsWarning(points); !quiet.isEmpty())
            printLine(QStringLiteral("  ") + quiet);
        if (!exportTo.isEmpty()) {
            if (const QString failed = writePointsWav(exportTo, points); !failed.isEmpty()) {
                printError(QStringLiteral("%1: %2").arg(shown, failed));
                return Checked::Refused;
            }
            printLine(QStringLiteral("  exported: %1").arg(shownPath(exportTo)));
        }
    } else if (!exportTo.isEmpty()) {
        printError(QStringLiteral("%1: not exported: only impulse responses are written as WAV files.").arg(shown));
        return Checked::Refused;
    }
    printLine(QStringLiteral("  name: %1").arg(QString::fromLatin1(file.name)));
    return Checked::Usable;
}

// Where --export writes each file's points, in the order of `files`; empty
// (after a sentence on stderr) when the export cannot be done as asked.
std::optional<QStringList> exportTargets(const QStringList& files, const QString& exportTo)
{
    const QFileInfo out(exportTo);
    QStringList targets;
    if (out.isDir()) {
        const QDir folder(exportTo);
        for (const QString& path : files)
            targets << folder.filePath(QFileInfo(path).completeBaseName() + QStringLiteral(".wav"));
    } else if (files.size() > 1) {
        printError(QStringLiteral("--export with several files takes an existing folder, and “%1” is not one.").arg(shownPath(exportTo)));
        return std::nullopt;
    } else {
        targets << exportTo;
    }
    // The same file, however it is spelled.
    auto sameFile = [](const QString& a, const QString& b) {
        const QFileInfo x(a), y(b);
        if (x.exists() && y.exists())
            return x.canonicalFilePath() == y.canonicalFilePath();
        return x.absoluteFilePath() == y.absoluteFilePath();
    };
    for (int i = 0; i < targets.size(); ++i) {
        for (const QString& input : files)
            if (sameFile(targets[i], input)) {
                printError(QStringLiteral("Exporting “%1” would overwrite the input “%2”: choose another place. Nothing was written.")
                               .arg(shownPath(files[i]), shownPath(input)));
                return std::nullopt;
            }
        for (int j = 0; j < i; ++j)
            if (sameFile(targets[i], targets[j])) {
                printError(QStringLiteral("“%1” and “%2” would both be exported to “%3”: export them one at a time. Nothing was written.")
                               .arg(shownPath(files[j]), shownPath(files[i]), shownPath(targets[i])));
                return std::nullopt;
            }
    }
    return targets;
}

} // namespace

core::LevelMode levelMode(const CliOptions& options)
{
    if (options.level == QLatin1String("peak"))
        return core::LevelMode::Peak;
    if (options.level == QLatin1String("energy"))
        return core::LevelMode::Energy;
    return core::LevelMode::AsIs;
}

QString channelNotInFileSentence(const QString& path, const CliOptions& options)
{
    const QString asked = options.channel == QZIRFile::Channel::Mixed ? QStringLiteral("--channel mix") : QStringLiteral("--channel 2");
    return QStringLiteral("%1 has one channel, so %2 cannot be used with it: leave --channel out or use --channel 1.")
        .arg(shownPath(path), asked);
}

QString shapingText(const CliOptions& options)
{
    QStringList parts;
    if (options.fit)
        parts << QStringLiteral("the whole file fitted into the 512 points");
    if (options.fade)
        parts << QStringLiteral("the last 64 points faded out");
    if (options.level == QLatin1String("peak"))
        parts << QStringLiteral("levelled to a peak of -1 dBFS");
    else if (options.level == QLatin1String("energy"))
        parts << QStringLiteral("levelled to the energy of a full-scale impulse");
    return parts.join(QStringLiteral(", "));
}

int runCheck(const QStringList& files, const CliOptions& options)
{
    if (files.isEmpty()) {
        printError(QStringLiteral("check needs at least one file. Run “brindle help check” for more."));
        return kExitUsage;
    }
    QStringList targets;
    if (!options.exportTo.isEmpty()) {
        const auto planned = exportTargets(files, options.exportTo);
        if (!planned)
            return kExitUsage;
        targets = *planned;
    }
    int status = kExitDone;
    for (int i = 0; i < files.size(); ++i) {
        switch (checkOne(files[i], options, targets.value(i))) {
        case Checked::Usable: break;
        case Checked::Refused: status = std::max(status, kExitRefused); break;
        case Checked::ChannelNotInFile: status = kExitUsage; break;
        }
    }
    return status;
}
