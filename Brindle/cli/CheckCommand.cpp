#include "ArgumentFiles.h"
#include "CliCommands.h"
#include "IrAnalysis.h"
#include "PreparedFile.h"

#include <QFileInfo>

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

// Prints what `path` would give the unit, or why it is refused.
bool checkOne(const QString& path, const CliOptions& options)
{
    const QString shown = shownPath(path);
    const PreparedFile file = prepareAnyFile(path, options);
    if (!file.usable()) {
        // Refusals go to stderr, so stdout holds only what would be sent.
        printError(QStringLiteral("%1: refused: %2").arg(shown, file.error));
        return false;
    }
    const bool ir = file.kind == UploadKind::IR;
    printLine(QStringLiteral("%1: %2").arg(shown, ir ? QStringLiteral("IR (impulse response)") : QStringLiteral("AMP (amp model)")));
    printLine(QStringLiteral("  file: %1").arg(file.factsText()));
    if (ir) {
        printLine(QStringLiteral("  sent: %1, 512 points of 24 bits").arg(file.conversionSummary));
        const double kept = file.energyKeptPercent();
        if (kept >= 0)
            printLine(QStringLiteral("  energy kept: %1 %").arg(kept, 0, 'f', 1));
        const core::IrPoints points = core::shapePoints(file.words, options.fade, levelMode(options));
        if (options.fade || !options.level.isEmpty())
            printLine(QStringLiteral("  shaped: %1").arg(shapingText(options)));
        if (const int clipped = core::clippedPointCount(points))
            printLine(QStringLiteral("  warning: %1 of the 512 points clip at full scale.").arg(clipped));
        else if (file.facts.outOfRangeSamples > 0)
            printLine(QStringLiteral("  warning: %1 of the file's samples are beyond full scale or not a number; the file clips.")
                          .arg(file.facts.outOfRangeSamples));
    }
    printLine(QStringLiteral("  name: %1").arg(QString::fromLatin1(file.name)));
    return true;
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

QString shapingText(const CliOptions& options)
{
    QStringList parts;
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
    bool allUsable = true;
    for (const QString& path : files)
        allUsable = checkOne(path, options) && allUsable;
    return allUsable ? kExitDone : kExitRefused;
}
