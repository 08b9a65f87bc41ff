// `brindle library`: the IR library from the command line. Each action opens
// the index, does its one job and says what it did; add and scan wait for
// the scan (fit figures included) before they end.
#include "CliCommands.h"
#include "TerminalOutput.h"

#include "LibraryEntry.h"
#include "LibraryIndex.h"
#include "LibraryScan.h"
#include "LibrarySlots.h"
#include "NumberText.h"

#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <cmath>

// The words of `library`, translated under a context of their own.
struct LibraryText {
    Q_DECLARE_TR_FUNCTIONS(LibraryText)
};

namespace {

// To `places` decimals, as the text shows them.
double rounded(double value, int places)
{
    // Scaling, rounding to a whole number and scaling back keeps the wanted decimals: 3.26 to one
    // place becomes 32.6, then 33, then 3.3. Halves round away from zero.
    const double scale = std::pow(10.0, places);
    return std::round(value * scale) / scale;
}

// Absent figures become null rather than an empty array, so a reader of the JSON tests one thing
// before taking the pair. The pair goes by position: mid first, low second.
QJsonValue figuresJson(const std::optional<brindle::core::MatchFigures>& figures)
{
    if (!figures)
        return QJsonValue::Null;
    return QJsonArray{rounded(figures->mid, 1), rounded(figures->low, 1)};
}

// Null keeps an absent value apart from a measured 0, which is written as a number.
QJsonValue numberOrNull(const std::optional<double>& value, int places)
{
    return value ? QJsonValue(rounded(*value, places)) : QJsonValue(QJsonValue::Null);
}

// Each object carries the full set of keys whatever the entry lacks; what is unknown is null, so
// scripts need not test for a key.
QJsonObject entryJson(const LibraryEntry& e, const QList<int>& inSlots)
{
    QJsonArray numbers;
    for (int slot : inSlots)
        numbers.append(slot);
    // A refused file gets null for rate, bits and channels instead of whatever the entry holds
    // there. The "refused" key works the other way round: null for a usable file, the code for a
    // refused one.
    const bool usable = !e.refused();
    return {
        {QStringLiteral("path"), e.path},
        {QStringLiteral("name"), e.name},
        {QStringLiteral("sha256"), e.sha256.isEmpty() ? QJsonValue(QJsonValue::Null) : QJsonValue(QString::fromLatin1(e.sha256))},
        {QStringLiteral("rate"), usable ? QJsonValue(e.rate) : QJsonValue(QJsonValue::Null)},
        {QStringLiteral("bits"), usable ? QJsonValue(e.bits) : QJsonValue(QJsonValue::Null)},
        {QStringLiteral("channels"), usable ? QJsonValue(e.channels) : QJsonValue(QJsonValue::Null)},
        {QStringLiteral("length_ms"), numberOrNull(e.lengthMs, 1)},
        {QStringLiteral("onset_ms"), numberOrNull(e.onsetMs, 2)},
        {QStringLiteral("match_cut"), figuresJson(e.matchCut)},
        {QStringLiteral("match_fit"), figuresJson(e.matchFit)},
        {QStringLiteral("loudness_lufs"), numberOrNull(e.loudnessLufs, 1)},
        {QStringLiteral("tags"), QJsonArray::fromStringList(e.tags())},
        {QStringLiteral("favourite"), e.favourite},
        {QStringLiteral("in_slots"), numbers},
        {QStringLiteral("missing"), e.missing},
        {QStringLiteral("refused"), usable ? QJsonValue(QJsonValue::Null) : QJsonValue(e.refusedCode)},
    };
}

QString figuresText(const brindle::core::MatchFigures& f)
{
    return LibraryText::tr("%1/%2 dB").arg(decimalText(f.mid, 1), decimalText(f.low, 1));
}

// One line of `library list`: the path, then what the file is.
QString entryLine(const LibraryEntry& e, const QList<int>& inSlots)
{
    QStringList parts{shownPath(e.path)};
    if (e.refused()) {
        parts << LibraryText::tr("refused: %1").arg(e.refusedReason);
    } else {
        // tr() settles %n from the channel count first; the two arg() calls then fill %1 with the
        // rate and %2 with the bits, so their order matters.
        parts << LibraryText::tr("%1 Hz, %2-bit, %n channel(s)", nullptr, e.channels).arg(e.rate).arg(e.bits);
        // Each measurement is optional and is left out when absent, so the number of parts differs
        // from line to line.
        if (e.lengthMs)
            parts << LibraryText::tr("%1 ms").arg(decimalText(*e.lengthMs, 1));
        if (e.onsetMs)
            parts << LibraryText::tr("onset %1 ms").arg(decimalText(*e.onsetMs, 2));
        if (e.matchCut)
            parts << LibraryText::tr("cut %1").arg(figuresText(*e.matchCut));
        if (e.matchFit)
            parts << LibraryText::tr("fit %1").arg(figuresText(*e.matchFit));
    }
    // From here on the parts apply to refused files too, which can still have tags, be favourites,
    // sit in slots or be missing.
    if (const QStringList tags = e.tags(); !tags.isEmpty())
        parts << LibraryText::tr("tags: %1").arg(tags.join(QStringLiteral(", ")));
    if (e.favourite)
        parts << LibraryText::tr("favourite");
    if (!inSlots.isEmpty()) {
        QStringList numbers;
        for (int slot : inSlots)
            numbers << QString::number(slot);
        parts << LibraryText::tr("in slot %1").arg(numbers.join(QStringLiteral(", ")));
    }
    if (e.missing)
        parts << LibraryText::tr("missing");
    return parts.join(QStringLiteral("  "));
}

// The counts are used only in the analysing and fitting phases; while walking, they are ignored.
QString phaseText(LibraryScan::Phase phase, int done, int total)
{
    switch (phase) {
    case LibraryScan::Phase::Walking: return LibraryText::tr("Looking for WAV files…");
    case LibraryScan::Phase::Analysing: return LibraryText::tr("Analysing %1 of %2 files…").arg(done).arg(total);
    case LibraryScan::Phase::Fitting: return LibraryText::tr("Working out the fit: %1 of %2 files…").arg(done).arg(total);
    }
    return {};
}

// Runs a scan to its end, its progress on stderr; the sentence of the
// failure, if the index refused a write.
bool scanAndSay(LibraryIndex& index, const CliOptions& options)
{
    TerminalOutput output(options.quiet);
    LibraryScan scan(index);
    // The loop is also the context object of both connections. It is declared after the scan and
    // so destroyed before it, which cuts the connections before the scan's own destructor runs.
    QEventLoop loop;
    LibraryScan::Summary summary;
    QObject::connect(&scan, &LibraryScan::progress, &loop,
                     [&](LibraryScan::Phase phase, int done, int total) { output.progress(phaseText(phase, done, total)); });
    // The summary is copied out because the reference is only good during the call, while the text
    // below needs it after the loop has ended.
    QObject::connect(&scan, &LibraryScan::finished, &loop, [&](const LibraryScan::Summary& s) {
        summary = s;
        loop.quit();
    });
    // Both connections are made before the start so that no signal is lost. finished has to arrive
    // while exec() runs: quit() on a loop that is not running does nothing.
    scan.start();
    loop.exec();
    output.progress({});
    // A root that is gone is reported but does not make the scan fail; only a failure text turns
    // the result to false.
    for (const QString& root : summary.goneRoots)
        printError(LibraryText::tr("%1 is not there: its files stay in the library, marked missing, until it comes back or is removed.")
                       .arg(shownPath(root)));
    if (!summary.failure.isEmpty()) {
        printError(LibraryText::tr("The library's index could not be written: %1").arg(summary.failure));
        return false;
    }
    // %n takes the files found, while %1 and %2 take the analysed and removed counts. The line
    // appears only after a scan without a failure.
    printLine(LibraryText::tr("Scanned: %n file(s), %1 new or changed, %2 gone.", nullptr, summary.found)
                  .arg(summary.analysed).arg(summary.removed));
    return true;
}

// The index, opened; nothing (after the sentence) when it cannot be used.
// A notice that does not stop it (kept in memory only, rebuilt) is said too.
bool openIndex(LibraryIndex& index)
{
    // The result and the notice are separate answers: the notice is printed whenever there is one,
    // but only the result decides whether the command goes on.
    const bool usable = index.open();
    if (!index.notice().isEmpty())
        printError(index.notice());
    return usable;
}

// A folder argument as the index keeps it: absolute and canonical.
std::optional<QString> folderArgument(const QString& given)
{
    // isDir() is false both for a path that does not exist and for a plain file, so either gives
    // nothing. For a link to a folder it is true, and the canonical path names the target.
    const QFileInfo info(given);
    if (!info.isDir())
        return std::nullopt;
    return info.canonicalFilePath();
}

// A file argument as the index keeps it, however it is spelled.
QString fileArgument(const QString& given)
{
    const QFileInfo info(given);
    const QString canonical = info.canonicalFilePath();
    // canonicalFilePath() is empty for a file that does not exist. Falling back to the absolute
    // path lets an entry whose file is gone still be looked up, provided it is spelled as stored,
    // since links are not resolved here.
    return canonical.isEmpty() ? info.absoluteFilePath() : canonical;
}

// Returns the usage code so that a caller can print the sentence and leave in a single return
// statement.
int libraryUsage(const QString& sentence)
{
    printError(LibraryText::tr("%1 Run “brindle help library” for more.").arg(sentence));
    return kExitUsage;
}

int runAdd(LibraryIndex& index, const QStringList& folders, const CliOptions& options)
{
    if (folders.isEmpty())
        return libraryUsage(LibraryText::tr("library add needs at least one folder."));
    // All the arguments are checked before the first one is added: with a good first folder and a
    // mistyped second, the index is left untouched.
    QStringList canonical;
    for (const QString& given : folders) {
        const auto folder = folderArgument(given);
        if (!folder)
            return libraryUsage(LibraryText::tr("%1 is not a folder.").arg(shownPath(given)));
        canonical << *folder;
    }
    for (const QString& folder : canonical) {
        // A failed write stops the command at once. Folders before this one have already been
        // added, and the scan is not run.
        if (!index.addFolder(folder)) {
            printError(LibraryText::tr("The library's index could not be written: %1").arg(index.lastError()));
            return kExitRefused;
        }
        printLine(LibraryText::tr("Added %1").arg(shownPath(folder)));
    }
    // One scan serves all the folders added, and its failure decides the exit code even though the
    // folders are in the index by then.
    return scanAndSay(index, options) ? kExitDone : kExitRefused;
}

int runRemove(LibraryIndex& index, const QStringList& arguments)
{
    if (arguments.size() != 1)
        return libraryUsage(LibraryText::tr("library remove takes one folder."));
    const QStringList folders = index.folders();
    // A folder that is gone is removed by the path it was added under.
    const auto folder = folderArgument(arguments.first());
    const QString given = QFileInfo(arguments.first()).absoluteFilePath();
    // The canonical path is used only if the index lists it. Otherwise the argument is made
    // absolute and cleaned as text, without needing the folder to exist: "irs/../old" given in
    // /home/me becomes /home/me/old.
    const QString path = folder && folders.contains(*folder) ? *folder : QDir::cleanPath(given);
    if (!folders.contains(path)) {
        printError(LibraryText::tr("%1 is not one of the library's folders.").arg(shownPath(arguments.first())));
        return kExitRefused;
    }
    if (!index.removeFolder(path)) {
        printError(LibraryText::tr("The library's index could not be written: %1").arg(index.lastError()));
        return kExitRefused;
    }
    printLine(LibraryText::tr("Removed %1").arg(shownPath(path)));
    return kExitDone;
}

int runListEntries(LibraryIndex& index, const CliOptions& options)
{
    // The map of slots is built once, before the loop, and slotsOf() consults it for each entry.
    const QHash<QByteArray, QList<int>> holders = slotsHoldingSamples();
    QJsonArray array;
    // Text lines are printed as the entries are met, while JSON objects are collected first
    // because the array must be printed as one document.
    for (const LibraryEntry& entry : index.entries()) {
        if (!options.libraryFilter.accepts(entry))
            continue;
        if (options.json)
            array.append(entryJson(entry, slotsOf(entry, holders)));
        else
            printLine(entryLine(entry, slotsOf(entry, holders)));
    }
    // With no matching entry, JSON output is still a valid empty array, while the text form prints
    // nothing; both count as done. trimmed() takes off the newline that toJson() ends with.
    if (options.json)
        printLine(QString::fromUtf8(QJsonDocument(array).toJson(QJsonDocument::Indented)).trimmed());
    return kExitDone;
}

// The tags of `tag` and `untag`: given ones trimmed, none empty or with a line break.
std::optional<QStringList> tagArguments(const QStringList& given)
{
    QStringList tags;
    for (const QString& each : given) {
        // Trimming comes before the test, so a tag of spaces counts as empty and a line break at
        // either end is simply dropped. One inside the tag rejects the whole list, not just that
        // tag.
        const QString tag = each.trimmed();
        if (tag.isEmpty() || tag.contains(u'\n'))
            return std::nullopt;
        tags << tag;
    }
    return tags;
}

// The entry a FILE argument names; nothing (after the sentence) when it is not in the library.
std::optional<LibraryEntry> namedEntry(const LibraryIndex& index, const QString& given)
{
    // The argument goes through the same path form as the index keys, so a relative path or a link
    // finds the entry too.
    auto entry = index.entry(fileArgument(given));
    if (!entry)
        printError(LibraryText::tr("%1 is not in the library: add its folder with “brindle library add”.").arg(shownPath(given)));
    return entry;
}

int runTag(LibraryIndex& index, const QStringList& arguments, bool add)
{
    if (arguments.size() < 2)
        return libraryUsage(add ? LibraryText::tr("library tag takes a file and at least one tag.")
                                : LibraryText::tr("library untag takes a file and at least one tag."));
    // Tags are checked before the file is looked up, so a bad tag is a usage error even if the
    // file is not in the library.
    const auto tags = tagArguments(arguments.mid(1));
    if (!tags)
        return libraryUsage(LibraryText::tr("A tag cannot be empty or hold a line break."));
    auto entry = namedEntry(index, arguments.first());
    if (!entry)
        return kExitRefused;
    // Only the user's own tags are edited, on a copy that is written back whole.
    QStringList userTags = entry->userTags;
    for (const QString& tag : *tags) {
        // The test ignores case and sees tags added earlier in this loop: with "Warm" present,
        // tagging "warm Bright bright" adds only "Bright". The spelling already there is kept.
        if (add && !userTags.contains(tag, Qt::CaseInsensitive))
            userTags << tag;
        // Removing a tag the user's list does not hold changes nothing and is not an error.
        if (!add)
            userTags.removeIf([&](const QString& t) { return t.compare(tag, Qt::CaseInsensitive) == 0; });
    }
    if (!index.setUserTags(entry->path, userTags)) {
        printError(LibraryText::tr("The library's index could not be written: %1").arg(index.lastError()));
        return kExitRefused;
    }
    // The entry here is a local copy read before the write, so it needs the new list for tags() to
    // show the result.
    entry->userTags = userTags;
    printLine(LibraryText::tr("%1: %2").arg(shownPath(entry->path), entry->tags().join(QStringLiteral(", "))));
    return kExitDone;
}

int runFavourite(LibraryIndex& index, const QStringList& arguments, bool off)
{
    if (arguments.size() != 1)
        return libraryUsage(LibraryText::tr("library favourite takes one file."));
    const auto entry = namedEntry(index, arguments.first());
    if (!entry)
        return kExitRefused;
    // The state is set, not toggled, so repeating the command gives the same result.
    if (!index.setFavourite(entry->path, !off)) {
        printError(LibraryText::tr("The library's index could not be written: %1").arg(index.lastError()));
        return kExitRefused;
    }
    printLine(off ? LibraryText::tr("%1 is no longer a favourite.").arg(shownPath(entry->path))
                  : LibraryText::tr("%1 is a favourite.").arg(shownPath(entry->path)));
    return kExitDone;
}

} // namespace

// Checks the action and its options before the index is opened, so those mistakes touch nothing on
// disk. The number of arguments is checked later, by each action.
int runLibrary(const QStringList& arguments, const CliOptions& options)
{
    if (arguments.isEmpty())
        return libraryUsage(LibraryText::tr("library needs an action: add, remove, scan, list, tag, untag or favourite."));
    const QString action = arguments.first();
    const QStringList rest = arguments.mid(1);
    static const QStringList actions = libraryActions();
    if (!actions.contains(action))
        return libraryUsage(LibraryText::tr("“%1” is not an action of library.").arg(shownPath(action)));
    const bool listing = action == QLatin1String("list");
    // Comparing with a default filter catches any filter option in one test, so one added to the
    // filter and its comparison is covered here too.
    if (!listing && (options.json || options.libraryFilter != LibraryFilter{}))
        return libraryUsage(LibraryText::tr("--json, --search, --tag, --favourites and --refused belong to library list."));
    if (options.off && action != QLatin1String("favourite"))
        return libraryUsage(LibraryText::tr("--off belongs to library favourite."));

    LibraryIndex index;
    if (!openIndex(index))
        return kExitRefused;
    // A rebuilt index knows its folders but not their files yet.
    if (index.needsScan() && action != QLatin1String("add") && action != QLatin1String("scan") && !scanAndSay(index, options))
        return kExitRefused;
    // add and scan are left out of the catch-up scan above because each runs a scan itself; the
    // other actions need the entries filled in first.
    if (action == QLatin1String("add"))
        return runAdd(index, rest, options);
    if (action == QLatin1String("remove"))
        return runRemove(index, rest);
    if (action == QLatin1String("scan")) {
        if (!rest.isEmpty())
            return libraryUsage(LibraryText::tr("library scan takes no arguments."));
        return scanAndSay(index, options) ? kExitDone : kExitRefused;
    }
    if (listing) {
        if (!rest.isEmpty())
            return libraryUsage(LibraryText::tr("library list takes no arguments: narrow it with --search, --tag, --favourites or --refused."));
        return runListEntries(index, options);
    }
    if (action == QLatin1String("tag") || action == QLatin1String("untag"))
        return runTag(index, rest, action == QLatin1String("tag"));
    // Only favourite is left at this point. An action added to libraryActions() needs its own
    // branch above, or it would end up here.
    return runFavourite(index, rest, options.off);
}

// This list decides which actions runLibrary() accepts; its spellings must match those compared
// there.
QStringList libraryActions()
{
    return {QStringLiteral("add"), QStringLiteral("remove"), QStringLiteral("scan"), QStringLiteral("list"),
            QStringLiteral("tag"), QStringLiteral("untag"), QStringLiteral("favourite")};
}
