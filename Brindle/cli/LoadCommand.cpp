#include "ArgumentFiles.h"
#include "CliCommands.h"
#include "PreparedFile.h"
#include "ShortName.h"
#include "SlotArguments.h"
#include "TerminalOutput.h"
#include "UnitConnection.h"
#include "UploadBatch.h"

#include <QCoreApplication>

// The load commands' words, translated under a context of their own.
struct LoadWords {
    Q_DECLARE_TR_FUNCTIONS(LoadWords)
};

namespace {

// The interrupt note while `slot` loads: what a second Ctrl+C would leave.
QString slotMayHoldPart(int slot, const UploadBatch& batch)
{
    const QString note = LoadWords::tr("Slot %1 may hold part of the new data: load it again.").arg(slot);
    // Until a stop is requested only the slot is named; afterwards the files still waiting are
    // added, as they will not be sent.
    if (!batch.stopRequested())
        return note;
    const QString notSent = UploadBatch::notSentSentence(batch.itemsAfterRunning());
    return notSent.isEmpty() ? note : note + u' ' + notSent;
}

// Reads every file before anything is sent; prints each refusal and says
// whether the files are ready, one is refused, or the command line asks for
// a channel a file does not have.
enum class Outcome { Ready, Refused, Usage };

// For a file refused as one kind that the other kind's reader takes: " It
// is an amp model: load it with load-amp." (or the IR's), else empty.
QString otherCommandHint(UploadKind kind, const QString& path, const CliOptions& options)
{
    const UploadKind other = kind == UploadKind::IR ? UploadKind::AMP : UploadKind::IR;
    if (!prepareArgument(other, path, options).usable())
        return {};
    return u' ' + (other == UploadKind::AMP ? LoadWords::tr("It is an amp model: load it with load-amp.")
                                            : LoadWords::tr("It is an impulse response: load it with load-ir."));
}

Outcome prepareAll(UploadKind kind, const QStringList& files, const CliOptions& options, std::vector<UploadBatch::Item>& items)
{
    const bool ir = kind == UploadKind::IR;
    QStringList refusals;
    for (const QString& path : files) {
        const PreparedFile file = prepareArgument(kind, path, options);
        if (file.channelNotInFile) {
            printError(channelNotInFileSentence(path, options) + LoadWords::tr(" Nothing was sent."));
            return Outcome::Usage;
        }
        if (!file.usable()) {
            refusals << QStringLiteral("%1: %2").arg(shownPath(path), file.error) + otherCommandHint(kind, path, options);
            continue;
        }
        // What is sent: the points as shaped, under the name the slot will show.
        const SlotShaping shaping{ir && options.fade, ir ? options.level : QString(), ir && options.fit,
                                  ir ? SlotShaping::channelName(options.channel) : QString()};
        const QString opened = options.rawArguments.contains(path) ? QString::fromUtf8(options.rawArguments.value(path)) : path;
        const auto points = ir ? pointsToSend(file, options.fade, levelMode(options), options.fit) : std::optional(file.words);
        if (!points) {
            refusals << LoadWords::tr("%1: the whole file could not be converted to 44100 Hz for the fit.").arg(shownPath(path));
            continue;
        }
        UploadBatch::Item item{*points, file.name, SlotSource::ofFile(opened, shaping)};
        if (!options.name.isNull())
            item.name = brindle::files::shortName(options.name, ir).toLatin1();
        items.push_back(item);
    }
    if (refusals.isEmpty())
        return Outcome::Ready;
    for (const QString& refusal : refusals)
        printError(refusal);
    printError(files.size() == 1 ? LoadWords::tr("Nothing was sent.")
                                 : LoadWords::tr("Nothing was sent: %n of the %1 files were refused.", nullptr, refusals.size()).arg(files.size()));
    return Outcome::Refused;
}

} // namespace

int runLoad(bool ir, const QStringList& arguments, const CliOptions& options)
{
    const UploadKind kind = ir ? UploadKind::IR : UploadKind::AMP;
    const QString command = ir ? QStringLiteral("load-ir") : QStringLiteral("load-amp");
    if (arguments.size() < 2) {
        printError(LoadWords::tr("%1 needs a slot and at least one file. Run “brindle help %1” for more.").arg(command));
        return kExitUsage;
    }
    const auto firstRow = slotRow(kind, arguments.first());
    if (!firstRow)
        return kExitUsage;
    const QStringList files = arguments.mid(1);
    // Rows count from 0: with ten rows, IR slot 34 is row 7 and leaves room for 3 files, so a
    // fourth is turned down here.
    const int fit = SlotNames::kRows - *firstRow;
    if (files.size() > fit) {
        const int from = SlotNames::firstSlot(kind) + *firstRow;
        printError(LoadWords::tr("%1 files do not fit from slot %2 on: only %n slot(s) are left.", nullptr, fit).arg(files.size()).arg(from));
        return kExitUsage;
    }
    if (!options.name.isNull() && files.size() != 1) {
        printError(LoadWords::tr("--name names a single file; %1 were given.").arg(files.size()));
        return kExitUsage;
    }
    // Tested on the shortened form, since that is what the slot gets: a name of spaces is not null
    // and passes the check above.
    if (!options.name.isNull() && brindle::files::shortName(options.name, ir).isEmpty()) {
        printError(LoadWords::tr("The name “%1” is empty once its spaces are trimmed: give the slot a name of 1 to 10 characters. Nothing was sent.")
                       .arg(shownPath(options.name)));
        return kExitRefused;
    }

    std::vector<UploadBatch::Item> items;
    switch (prepareAll(kind, files, options, items)) {
    case Outcome::Ready: break;
    case Outcome::Refused: return kExitRefused;
    case Outcome::Usage: return kExitUsage;
    }

    TerminalOutput out(options.quiet);
    const int firstSlot = SlotNames::firstSlot(kind) + *firstRow;
    // Taken before items is moved into the batch, because the removal note needs the number later.
    const int count = static_cast<int>(items.size());
    // Sent to the window that holds the unit, if one does: the same words.
    CommandChannel::Request handOver;
    handOver.command = CommandChannel::Request::Command::Load;
    handOver.kind = kind;
    handOver.firstRow = *firstRow;
    handOver.verify = !options.noVerify;
    // A copy, since the callback below moves items away if this process does the upload itself.
    handOver.items = items;
    // Capturing locals by reference works because the event loop runs inside connection.run(),
    // before this function returns.
    UnitConnection connection([&, kind](UnitSession& session, const QStringList&) {
        auto* running = new UploadBatch(session, kind, &session);
        running->setVerify(!options.noVerify);
        // Several files: Ctrl+C lets the slot being loaded finish and sends nothing after it.
        if (count > 1)
            setInterruptHandler([=, &session, &out] {
                // A negative row means no slot is loading. endInterrupted() does not return, so
                // past this test the row is valid and the stop was accepted.
                const int row = session.sequencer(kind).runningRow();
                if (row < 0 || !running->stop()) {
                    endInterrupted(); // nothing is left to finish
                }
                const int slot = SlotNames::firstSlot(kind) + row;
                const QList<UploadBatch::NotSent> notSent = running->itemsAfterRunning();
                out.error(notSent.isEmpty()
                    ? LoadWords::tr("Interrupted: slot %1, the last, is finished first. Press Ctrl+C again to end at once.").arg(slot)
                    : LoadWords::tr("Interrupted: slot %1 is finished first; %2 will not be sent. Press Ctrl+C again to end at once.")
                          .arg(slot).arg(UploadBatch::listOfNotSent(notSent)));
                // Written again after the stop, so that a second Ctrl+C also names the files that
                // were held back.
                setInterruptNote(slotMayHoldPart(slot, *running));
            });
        // Progress moves the note on to the slot now loading, and a loaded item clears it, since
        // that slot is whole.
        QObject::connect(&session, &UnitSession::uploadProgress, [running](UploadKind, int slot, int, int, const QString&) {
            setInterruptNote(slotMayHoldPart(slot, *running));
        });
        QObject::connect(running, &UploadBatch::itemLoaded, [] { setInterruptNote({}); });
        // An accepted stop ends here with the interrupted status, even if it came too late to hold
        // any file back.
        QObject::connect(running, &UploadBatch::halted, [&out](const QList<UploadBatch::NotSent>& notSent) {
            out.error(notSent.isEmpty() ? LoadWords::tr("Interrupted. Every file was sent; the names were not read back.")
                                        : LoadWords::tr("Interrupted. %1").arg(UploadBatch::notSentSentence(notSent)));
            out.finish(kExitInterrupted);
        });
        // Reading the names back: Ctrl+C ends at once.
        QObject::connect(running, &UploadBatch::finished, [] { setInterruptHandler({}); });
        // A batch that stopped for another reason has nothing left to finish, so the next Ctrl+C
        // may end the process at once.
        QObject::connect(running, &UploadBatch::stopped, [running] {
            if (!running->stopRequested())
                setInterruptHandler({});
        });
        // The first frame can leave before the news of it reaches this
        // thread: from the start on, an interruption warns about the slot.
        setInterruptNote(slotMayHoldPart(SlotNames::firstSlot(kind) + *firstRow, *running));
        // Started last, when the signals are connected and the first note is in place. It empties
        // items, so the callback can serve only one run.
        CommandReport::runBatch(session, *running, *firstRow, std::move(items), out, running);
    });
    connection.setHandOver(handOver, out);
    connection.setRemovalNote([firstSlot, count](const QList<int>& cutOff) {
        return CommandReport::batchRemovalNote(firstSlot, count, cutOff);
    });
    return connection.run();
}
