/*
 * Checks files without a unit and says for each what would be sent, as lines of text or as one
 * JSON array. runCheck settles where exports go before it prepares a file, then gives each file a
 * CheckReport of its own and hands it to checkOne. checkOne prepares the file, shapes its points
 * and passes its findings to the report, which keeps the JSON fields and prints the lines in text
 * mode only. The Checked it returns is folded into the exit status, so one refused file does not
 * stop the others.
 */
#include "ArgumentFiles.h"
#include "Audition.h"
#include "DriveLoudness.h"
#include "CliCommands.h"
#include "IrAnalysis.h"
#include "IrFitPoints.h"
#include "NumberText.h"
#include "PreparedFile.h"

#include "AMPFile.h"

#include <QDir>
#include <QCoreApplication>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>
#include <cmath>
#include <optional>

// The words of check, translated under a context of their own.
struct CheckText {
    // The macro adds a static tr() with the context named here, so renaming it cuts these
    // sentences off from their existing translations.
    Q_DECLARE_TR_FUNCTIONS(CheckText)
};

namespace {

namespace core = brindle::core;

// Reads `path` as the kind its name says; a name that says neither is tried
// as a WAV file, then as a model file.
PreparedFile prepareAnyFile(const QString& path, const CliOptions& options)
{
    // Empty when the name says neither kind; that is what allows the second attempt below.
    const auto named = kindOfFileName(path);
    PreparedFile file = prepareArgument(named.value_or(UploadKind::IR), path, options);
    // A name that does say its kind gets no second try, so its refusal speaks of the kind the user
    // meant.
    if (!named && !file.usable()) {
        PreparedFile model = prepareArgument(UploadKind::AMP, path, options);
        if (model.usable())
            return model;
    }
    // When both attempts fail, the refusal reported is the one from the WAV attempt.
    return file;
}

// How checking one file went, for the exit status.
enum class Checked { Usable, Refused, ChannelNotInFile, NotWritten };

// A figure as the text shows it, to a tenth.
double tenths(double value)
{
    // 12.34 becomes 123.4, rounds to 123 and gives 12.3. Halves go away from zero: -0.25 gives
    // -0.3.
    return std::round(value * 10.0) / 10.0;
}

// Declared ahead because checkOne uses it before its definition further down.
QString levelChangeText(std::uint32_t rate);

// Turns "not given" or "nothing to say" into JSON null, so a reader need not treat an empty string
// as a special case.
QJsonValue orNull(const QString& text)
{
    return text.isEmpty() ? QJsonValue(QJsonValue::Null) : QJsonValue(text);
}

// What checking one file finds, said as it is found: as lines of text
// (what would be sent on stdout, refusals on stderr), or, for `check
// --json`, as the fields of one JSON object (the manual page lists them).
class CheckReport {
public:
    // The path is kept in two forms: cleaned for lines of text, and unchanged in the JSON object.
    CheckReport(const QString& path, bool json) : m_shown(shownPath(path)), m_json(json)
    {
        m_object.insert(QStringLiteral("path"), path);
        // A file counts as accepted until refuse() says otherwise. The two reason fields start as
        // null so that they are present in both cases.
        m_object.insert(QStringLiteral("accepted"), true);
        m_object.insert(QStringLiteral("reason"), QJsonValue::Null);
        m_object.insert(QStringLiteral("reason_code"), QJsonValue::Null);
    }

    void line(const QString& text)
    {
        // In JSON mode lines are dropped, because stdout must hold nothing but the array.
        if (!m_json)
            printLine(text);
    }
    // Fields are collected in text mode too, where they are simply not printed. Setting a key
    // again replaces its value.
    void set(const QString& key, const QJsonValue& value) { m_object.insert(key, value); }

    // Refuses the file: `sentence` is the reason, `code` its stable word;
    // the text form says `textLine` on stderr.
    Checked refuse(const QString& textLine, const QString& sentence, const QString& code, Checked how = Checked::Refused)
    {
        // In JSON mode stderr stays quiet and the reason travels in the object instead.
        if (!m_json)
            printError(textLine);
        // Overwrites the defaults from the constructor; fields set before the refusal, such as the
        // kind, stay in the object.
        m_object.insert(QStringLiteral("accepted"), false);
        m_object.insert(QStringLiteral("reason"), sentence);
        m_object.insert(QStringLiteral("reason_code"), code);
        // Handing `how` back lets checkOne refuse and leave in a single return statement.
        return how;
    }

    const QString& shown() const { return m_shown; }
    QJsonObject object() const { return m_object; }

private:
    // For output lines only; files are opened by the path given to checkOne.
    QString m_shown;
    bool m_json;
    QJsonObject m_object;
};

QJsonValue channelChosen(QZIRFile::Channel channel)
{
    // There is no default case, so a compiler that checks enum switches can point here when a
    // channel is added. The field is a number for a single channel and a string for the mix.
    switch (channel) {
    case QZIRFile::Channel::First: return 1;
    case QZIRFile::Channel::Second: return 2;
    case QZIRFile::Channel::Mixed: return QStringLiteral("mix");
    }
    return 1;
}

QJsonObject irFacts(const PreparedFile& file)
{
    const QZIRFile::IrFacts& f = file.facts;
    return {
        {QStringLiteral("rate"), static_cast<qint64>(f.sampleRate)},
        {QStringLiteral("bits"), f.bitsPerSample},
        {QStringLiteral("float"), f.isFloat},
        {QStringLiteral("channels"), f.channels},
        {QStringLiteral("length_ms"), tenths(f.lengthMs)},
        {QStringLiteral("analysed_ms"), tenths(f.analysedMs)},
        {QStringLiteral("internal"), f.internalFile},
        {QStringLiteral("bytes"), file.fileSize},
    };
}

// How loud the Drive phrase plays through the points and through the whole
// file (at 44100 Hz, keeping its sample values), as IRs sound with a guitar.
void reportLoudness(CheckReport& report, const core::IrPoints& points, const PreparedFile& file)
{
    // These are the points after shaping, so --level and --fade change this figure but not the one
    // for the whole file.
    const double throughPoints = core::driveLoudnessLufs(points);
    const std::vector<double> whole = core::wholeFileIr(file);
    // An empty result takes the same way as silence: minus infinity, shown as "silent" in the text
    // and null in JSON.
    const double throughWhole = whole.empty() ? -INFINITY : core::driveLoudnessLufs(whole);
    // JSON has no number for infinity, hence the null.
    const auto lufs = [](double value) { return std::isfinite(value) ? QJsonValue(tenths(value)) : QJsonValue(QJsonValue::Null); };
    const auto text = [](double value) {
        return std::isfinite(value) ? CheckText::tr("%1 LUFS").arg(decimalText(value, 1)) : CheckText::tr("silent");
    };
    report.line(CheckText::tr("  loudness: %1 through the points, %2 through the whole file (Drive phrase)")
                    .arg(text(throughPoints), text(throughWhole)));
    report.set(QStringLiteral("loudness_lufs"), lufs(throughPoints));
    report.set(QStringLiteral("loudness_whole_lufs"), lufs(throughWhole));
}

// Prints what `path` would give the unit, or why it is refused; writes the
// points as sent to `exportTo` when it is not empty.
Checked checkOne(CheckReport& report, const QString& path, const CliOptions& options, const QString& exportTo)
{
    const QString& shown = report.shown();
    const PreparedFile file = prepareAnyFile(path, options);
    // Set before the refusals below, so the object of a refused file names its kind as well.
    report.set(QStringLiteral("kind"), SlotNames::kindName(file.kind));
    // Tested before usable() because this case has its own sentence and counts as a usage error,
    // not as a refused file.
    if (file.channelNotInFile) {
        const QString sentence = channelNotInFileSentence(path, options);
        return report.refuse(sentence, sentence, file.reasonCode, Checked::ChannelNotInFile);
    }
    if (!file.usable()) {
        // Refusals go to stderr, so stdout holds only what would be sent.
        return report.refuse(CheckText::tr("%1: refused: %2").arg(shown, file.error), file.error, file.reasonCode);
    }
    const bool ir = file.kind == UploadKind::IR;
    report.line(CheckText::tr("%1: %2").arg(shown, ir ? CheckText::tr("IR (impulse response)") : CheckText::tr("AMP (amp model)")));
    report.line(CheckText::tr("  file: %1").arg(file.factsText()));
    // Filled in steps and copied into the report by set(); a field added after that call would not
    // appear in the output.
    QJsonObject sent{{QStringLiteral("name"), QString::fromLatin1(file.name)}};
    if (ir) {
        report.set(QStringLiteral("file"), irFacts(file));
        if (const QString analysed = analysedText(file.facts.lengthMs, file.facts.analysedMs); !analysed.isEmpty())
            report.line(CheckText::tr("  analysed: %1").arg(analysed));
        // The option alone is not enough: without the file's original samples the summary
        // describes the plain conversion.
        const bool fitted = options.fit && !file.original.empty();
        const QString summary = fitted ? fittedSummary(file.facts.lengthMs, file.facts.analysedMs, file.channelText)
                                       : file.conversionSummary + CheckText::tr(", 512 points of 24 bits");
        report.line(CheckText::tr("  sent: %1").arg(summary));
        const QString keeps = fitted ? fitKeepsText(file.facts.lengthMs, file.facts.analysedMs) : QString();
        if (!keeps.isEmpty())
            report.line(CheckText::tr("  fit: %1").arg(keeps));
        // Null unless the points were fitted and there is something to say about it.
        report.set(QStringLiteral("fit_keeps"), orNull(keeps));
        // An internal file, or one already at kIrRate, has no rate conversion. Its level line is
        // left out, and level_change_db and rate_conversion are null.
        const bool converted = !file.facts.internalFile && file.facts.sampleRate != kIrRate;
        if (converted)
            report.line(CheckText::tr("  level: %1").arg(levelChangeText(file.facts.sampleRate)));
        // The sign is turned round: a drop of 0.7 dB is reported as a change of -0.7.
        report.set(QStringLiteral("level_change_db"),
                   converted ? QJsonValue(tenths(-conversionLevelDropDb(file.facts.sampleRate))) : QJsonValue(QJsonValue::Null));
        sent.insert(QStringLiteral("summary"), summary);
        sent.insert(QStringLiteral("channel"), channelChosen(options.channel));
        sent.insert(QStringLiteral("rate_conversion"),
                    converted ? QJsonValue(QJsonObject{{QStringLiteral("from"), static_cast<qint64>(file.facts.sampleRate)},
                                                       {QStringLiteral("to"), static_cast<qint64>(kIrRate)}})
                              : QJsonValue(QJsonValue::Null));
        sent.insert(QStringLiteral("points"), static_cast<qint64>(core::kUnitPoints));
        sent.insert(QStringLiteral("bits"), 24);
        sent.insert(QStringLiteral("fit"), fitted);
        report.set(QStringLiteral("sent"), sent);
        // The share of the file's energy in its first 11.6 ms speaks of the cut, not of a fit.
        const double kept = options.fit ? -1 : core::shownKeptPercent(file.energyKeptPercent());
        // A negative value means there is no figure to show: no line is printed and the field is
        // null. With --fit it is set to -1 on purpose.
        if (kept >= 0)
            report.line(CheckText::tr("  energy kept: %1 %").arg(decimalText(kept, 1)));
        report.set(QStringLiteral("energy_kept_percent"), kept >= 0 ? QJsonValue(kept) : QJsonValue(QJsonValue::Null));
        // Every figure from here on is taken from these shaped points, so it describes what would
        // really be sent. An empty result means the conversion needed for the fit failed.
        const auto shaped = pointsToSend(file, options.fade, levelMode(options), options.fit);
        if (!shaped) {
            const QString sentence = CheckText::tr("The whole file could not be converted to 44100 Hz for the fit.");
            return report.refuse(CheckText::tr("%1: refused: the whole file could not be converted to 44100 Hz for the fit.").arg(shown),
                                 sentence, QStringLiteral("conversion"));
        }
        // Refers into `shaped`, which lives to the end of this branch.
        const core::IrPoints& points = *shaped;
        if (options.fade || !options.level.isEmpty() || options.fit)
            report.line(CheckText::tr("  shaped: %1").arg(shapingText(options, file.facts.analysedMs < file.facts.lengthMs)));
        // Set even when no shaping was asked for, so the key is there for each IR that gets this
        // far.
        report.set(QStringLiteral("shaping"), QJsonObject{{QStringLiteral("fade"), options.fade},
                                                          {QStringLiteral("level"), orNull(options.level)},
                                                          {QStringLiteral("fit"), options.fit}});
        // How close the points sent come to the whole file, for the shaping chosen.
        std::optional<core::MatchFigures> match;
        // Without original samples there is nothing to compare with; `match` stays empty and
        // becomes null below.
        if (!file.original.empty())
            match = core::matchOfPoints(points, file.original, file.facts.sampleRate);
        if (match) {
            report.line(CheckText::tr("  match: %1").arg(core::matchText(*match)));
            report.line(QStringLiteral("         %1").arg(matchExplanation()));
        }
        report.set(QStringLiteral("match"), match ? QJsonValue(QJsonObject{{QStringLiteral("mid_db"), tenths(match->mid)},
                                                                            {QStringLiteral("low_db"), tenths(match->low)}})
                                                  : QJsonValue(QJsonValue::Null));
        reportLoudness(report, points, file);
        QJsonArray warnings;
        const int clipped = core::clippedPointCount(points);
        // Keeps both forms in step: the text line gets a "warning: " prefix, the JSON array gets
        // the bare sentence.
        const auto warn = [&](const QString& sentence) {
            report.line(CheckText::tr("  warning: ") + sentence);
            warnings.append(sentence);
        };
        // At most one of the two clipping warnings is given, and clipped points win over samples
        // out of range in the file. Both counts still go into the JSON.
        if (clipped)
            warn(CheckText::tr("%n of the 512 points clip at full scale.", nullptr, clipped));
        else if (file.facts.outOfRangeSamples > 0)
            warn(CheckText::tr("%n of the file's samples are beyond full scale or not a number; the file clips.", nullptr,
                               static_cast<int>(file.facts.outOfRangeSamples)));
        report.set(QStringLiteral("clipping"), QJsonObject{{QStringLiteral("points"), clipped},
                                                           {QStringLiteral("file_samples"), static_cast<qint64>(file.facts.outOfRangeSamples)}});
        const double peak = peakDbfs(points);
        // An infinite peak has no JSON number either, so it becomes null.
        report.set(QStringLiteral("peak_dbfs"), std::isinf(peak) ? QJsonValue(QJsonValue::Null) : QJsonValue(tenths(peak)));
        // Cuts after the first space: in "warning: too quiet" that space is at 8, so the text from
        // 9 on is kept and warn() adds its own prefix. Without a space, indexOf gives -1 and the
        // whole text stays.
        if (const QString quiet = quietPointsWarning(points); !quiet.isEmpty())
            warn(quiet.mid(quiet.indexOf(u' ') + 1)); // without its "warning: "
        // A fit has no silence before its onset: the warning speaks of the cut.
        const double onset = file.onsetMs();
        // A negative onset stands for none and becomes null. The field is set for a fit too,
        // although the warning below is then left out.
        report.set(QStringLiteral("onset_ms"), onset >= 0 ? QJsonValue(tenths(onset)) : QJsonValue(QJsonValue::Null));
        if (const QString late = lateOnsetWarning(onset, FitAdvice::CommandLine); !late.isEmpty() && !fitted)
            warn(late);
        // Has to follow the last warn(), because the array is copied into the report here.
        report.set(QStringLiteral("warnings"), warnings);
        if (!exportTo.isEmpty()) {
            // writePointsWav answers with an empty text on success and with the reason on failure.
            // The failure ends as NotWritten, which has an exit status of its own.
            if (const QString failed = writePointsWav(exportTo, points); !failed.isEmpty())
                return report.refuse(QStringLiteral("%1: %2").arg(shown, failed), failed, QStringLiteral("export_failed"), Checked::NotWritten);
            report.line(CheckText::tr("  exported: %1").arg(shownPath(exportTo)));
            // This key exists only after a successful export; it is left out, not set to null,
            // otherwise.
            report.set(QStringLiteral("exported"), exportTo);
        }
    } else {
        report.set(QStringLiteral("file"), QJsonObject{{QStringLiteral("bytes"), file.fileSize}});
        sent.insert(QStringLiteral("words"), static_cast<qint64>(kAmpWords));
        report.set(QStringLiteral("sent"), sent);
        // A usable model is still refused when --export was given, since there are no points to
        // write.
        if (!exportTo.isEmpty()) {
            const QString sentence = CheckText::tr("Not exported: only impulse responses are written as WAV files.");
            return report.refuse(CheckText::tr("%1: not exported: only impulse responses are written as WAV files.").arg(shown),
                                 sentence, QStringLiteral("not_exportable"));
        }
    }
    report.line(CheckText::tr("  name: %1").arg(QString::fromLatin1(file.name)));
    return Checked::Usable;
}

// Where --export writes each file's points, in the order of `files`; empty
// (after a sentence on stderr) when the export cannot be done as asked.
std::optional<QStringList> exportTargets(const QStringList& files, const QString& exportTo)
{
    const QFileInfo out(exportTo);
    QStringList targets;
    // An existing folder is filled with names made from the inputs, even for a single file:
    // "room.v2.wav" keeps "room.v2" and gets ".wav" again.
    if (out.isDir()) {
        const QDir folder(exportTo);
        for (const QString& path : files)
            targets << folder.filePath(QFileInfo(path).completeBaseName() + QStringLiteral(".wav"));
    } else if (files.size() > 1) {
        printError(CheckText::tr("--export with several files takes an existing folder, and “%1” is not one.").arg(shownPath(exportTo)));
        return std::nullopt;
    } else {
        // One file and no such folder: the argument is the name of the WAV file itself.
        targets << exportTo;
    }
    // The same file, however it is spelled.
    auto sameFile = [](const QString& a, const QString& b) {
        const QFileInfo x(a), y(b);
        // canonicalFilePath follows links but is empty for a file that does not exist, so two
        // missing files would look equal. It is used only when both exist.
        if (x.exists() && y.exists())
            return x.canonicalFilePath() == y.canonicalFilePath();
        return x.absoluteFilePath() == y.absoluteFilePath();
    };
    // All targets are checked before the first file is written, so a clash leaves the disk as it
    // was.
    for (int i = 0; i < targets.size(); ++i) {
        for (const QString& input : files)
            if (sameFile(targets[i], input)) {
                printError(CheckText::tr("Exporting “%1” would overwrite the input “%2”: choose another place. Nothing was written.")
                               .arg(shownPath(files[i]), shownPath(input)));
                return std::nullopt;
            }
        // Looks only at earlier targets, which covers each pair once. a/room.wav and b/room.wav
        // both lead to room.wav in the folder and are stopped here.
        for (int j = 0; j < i; ++j)
            if (sameFile(targets[i], targets[j])) {
                printError(CheckText::tr("“%1” and “%2” would both be exported to “%3”: export them one at a time. Nothing was written.")
                               .arg(shownPath(files[j]), shownPath(files[i]), shownPath(targets[i])));
                return std::nullopt;
            }
    }
    return targets;
}

// What the conversion does to the level, said as the pane says it.
QString levelChangeText(std::uint32_t rate)
{
    const double drop = conversionLevelDropDb(rate);
    // The sign is dropped because the sentence says "quieter" or "louder" in words.
    const QString figure = decimalText(std::abs(drop), 1);
    return (drop > 0 ? CheckText::tr("converted from %1 Hz, this IR plays about %2 dB quieter than at its own rate "
                                     "(Brindle keeps the sample values); --level peak or energy evens it out")
                     : CheckText::tr("converted from %1 Hz, this IR plays about %2 dB louder than at its own rate "
                                     "(Brindle keeps the sample values); --level peak or energy evens it out"))
        .arg(rate)
        .arg(figure);
}

} // namespace

core::LevelMode levelMode(const CliOptions& options)
{
    // Any other text, the empty default included, falls through to AsIs. Misspelt words have to be
    // caught earlier, as runCommandLine does.
    if (options.level == QLatin1String("peak"))
        return core::LevelMode::Peak;
    if (options.level == QLatin1String("energy"))
        return core::LevelMode::Energy;
    if (options.level == QLatin1String("loudness"))
        return core::LevelMode::Loudness;
    return core::LevelMode::AsIs;
}

QString channelNotInFileSentence(const QString& path, const CliOptions& options)
{
    // Meant for the second channel or the mix only; whatever is not the mix is worded as --channel
    // 2.
    const QString asked = options.channel == QZIRFile::Channel::Mixed ? QStringLiteral("--channel mix") : QStringLiteral("--channel 2");
    return CheckText::tr("%1 has one channel, so %2 cannot be used with it: leave --channel out or use --channel 1.")
        .arg(shownPath(path), asked);
}

QString shapingText(const CliOptions& options, bool analysedInPart)
{
    // Parts are joined in a fixed order: fit, fade, level. With --fade and --level peak the text
    // is "the last 64 points faded out, levelled to a peak of -1 dBFS"; without shaping it is
    // empty.
    QStringList parts;
    if (options.fit && analysedInPart)
        parts << CheckText::tr("the first 10 s fitted into the 512 points");
    else if (options.fit)
        parts << CheckText::tr("the whole file fitted into the 512 points");
    if (options.fade)
        parts << CheckText::tr("the last 64 points faded out");
    if (options.level == QLatin1String("peak"))
        parts << CheckText::tr("levelled to a peak of -1 dBFS");
    else if (options.level == QLatin1String("energy"))
        parts << CheckText::tr("levelled to the energy of a full-scale impulse");
    else if (options.level == QLatin1String("loudness"))
        parts << CheckText::tr("levelled so the Drive phrase plays at -18 LUFS");
    return parts.join(QStringLiteral(", "));
}

int runCheck(const QStringList& files, const CliOptions& options)
{
    if (files.isEmpty()) {
        printError(CheckText::tr("check needs at least one file. Run “brindle help check” for more."));
        return kExitUsage;
    }
    // Stays empty without --export.
    QStringList targets;
    if (!options.exportTo.isEmpty()) {
        const auto planned = exportTargets(files, options.exportTo);
        if (!planned)
            return kExitUsage;
        targets = *planned;
    }
    int status = kExitDone;
    QJsonArray reports;
    for (int i = 0; i < files.size(); ++i) {
        CheckReport report(files[i], options.json);
        // value(i) gives an empty string past the end of the list, which checkOne takes as "do not
        // export".
        switch (checkOne(report, files[i], options, targets.value(i))) {
        case Checked::Usable: break;
        // Raises the status only from done; a usage or write error seen earlier has a higher
        // number and is kept.
        case Checked::Refused: status = std::max(status, kExitRefused); break;
        // A usage error outranks the others and is never lowered again. Refused, then not written,
        // then this gives 1, 8 and finally 2, by the numbers in the help.
        case Checked::ChannelNotInFile: status = kExitUsage; break;
        case Checked::NotWritten: status = status == kExitUsage ? status : kExitNotWritten; break;
        }
        reports.append(report.object());
    }
    // Printed once after the loop, so the output is one array even for a single file. trimmed()
    // removes the line break that toJson adds, as printLine writes its own.
    if (options.json)
        printLine(QString::fromUtf8(QJsonDocument(reports).toJson(QJsonDocument::Indented)).trimmed());
    return status;
}
