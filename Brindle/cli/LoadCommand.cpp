#include "ArgumentFiles.h"
#include "CliCommands.h"
#include "PreparedFile.h"
#include "ShortName.h"
#include "SlotArguments.h"
#include "UnitConnection.h"
#include "UploadBatch.h"

#include <cstdio>
#include <memory>
#include <unistd.h>

namespace {

// Progress on stderr only for a person watching a terminal.
bool showProgress(const CliOptions& options)
{
    return !options.quiet && isatty(STDERR_FILENO);
}

void clearProgressLine()
{
    std::fprintf(stderr, "\r\033[K");
    std::fflush(stderr);
}

// The interrupt note while `slot` loads: what a second Ctrl+C would leave.
QString slotMayHoldPart(int slot, const UploadBatch& batch)
{
    const QString note = QStringLiteral("Slot %1 may hold part of the new data: load it again.").arg(slot);
    if (!batch.stopRequested())
        return note;
    const QString notSent = UploadBatch::notSentSentence(batch.itemsAfterRunning());
    return notSent.isEmpty() ? note : note + u' ' + notSent;
}

QString filesNotSent(int notSent)
{
    if (notSent == 1)
        return QStringLiteral("The file after it was not sent.");
    if (notSent > 1)
        return QStringLiteral("The %1 files after it were not sent.").arg(notSent);
    return {};
}

// Reads every file before anything is sent; prints each refusal and says
// whether the files are ready, one is refused, or the command line asks for
// a channel a file does not have.
enum class Outcome { Ready, Refused, Usage };

Outcome prepareAll(UploadKind kind, const QStringList& files, const CliOptions& options, std::vector<UploadBatch::Item>& items)
{
    const bool ir = kind == UploadKind::IR;
    QStringList refusals;
    for (const QString& path : files) {
        const PreparedFile file = prepareArgument(kind, path, options);
        if (file.channelNotInFile) {
            printError(channelNotInFileSentence(path, options) + QStringLiteral(" Nothing was sent."));
            return Outcome::Usage;
        }
        if (!file.usable()) {
            refusals << QStringLiteral("%1: %2").arg(shownPath(path), file.error);
            continue;
        }
        // What is sent: the points as shaped, under the name the slot will show.
        const SlotShaping shaping{ir && options.fade, ir ? options.level : QString(), ir && options.fit,
                                  ir ? SlotShaping::channelName(options.channel) : QString()};
        const QString opened = options.rawArguments.contains(path) ? QString::fromUtf8(options.rawArguments.value(path)) : path;
        const auto points = ir ? pointsToSend(file, options.fade, levelMode(options), options.fit) : std::optional(file.words);
        if (!points) {
            refusals << QStringLiteral("%1: the whole file could not be converted to 44100 Hz for the fit.").arg(shownPath(path));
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
    printError(files.size() == 1 ? QStringLiteral("Nothing was sent.")
                                 : QStringLiteral("Nothing was sent: %1 of the %2 files %3 refused.")
                                       .arg(refusals.size()).arg(files.size())
                                       .arg(refusals.size() == 1 ? QStringLiteral("was") : QStringLiteral("were")));
    return Outcome::Refused;
}

} // namespace

int runLoad(bool ir, const QStringList& arguments, const CliOptions& options)
{
    const UploadKind kind = ir ? UploadKind::IR : UploadKind::AMP;
    const QString command = ir ? QStringLiteral("load-ir") : QStringLiteral("load-amp");
    if (arguments.size() < 2) {
        printError(QStringLiteral("%1 needs a slot and at least one file. Run “brindle help %1” for more.").arg(command));
        return kExitUsage;
    }
    const auto firstRow = slotRow(kind, arguments.first());
    if (!firstRow)
        return kExitUsage;
    const QStringList files = arguments.mid(1);
    const int fit = SlotNames::kRows - *firstRow;
    if (files.size() > fit) {
        printError(QStringLiteral("%1 files do not fit from slot %2 on: only %3 %4 left.")
                       .arg(files.size()).arg(SlotNames::firstSlot(kind) + *firstRow)
                       .arg(counted(fit, QStringLiteral("slot"), QStringLiteral("slots")))
                       .arg(fit == 1 ? QStringLiteral("is") : QStringLiteral("are")));
        return kExitUsage;
    }
    if (!options.name.isNull() && files.size() != 1) {
        printError(QStringLiteral("--name names a single file; %1 were given.").arg(files.size()));
        return kExitUsage;
    }
    if (!options.name.isNull() && brindle::files::shortName(options.name, ir).isEmpty()) {
        printError(QStringLiteral("The name “%1” is empty once its spaces are trimmed: give the slot a name of 1 to 10 characters. Nothing was sent.")
                       .arg(shownPath(options.name)));
        return kExitRefused;
    }

    std::vector<UploadBatch::Item> items;
    switch (prepareAll(kind, files, options, items)) {
    case Outcome::Ready: break;
    case Outcome::Refused: return kExitRefused;
    case Outcome::Usage: return kExitUsage;
    }

    const bool progress = showProgress(options);
    auto batch = std::make_shared<UploadBatch*>(nullptr);
    UnitConnection connection([&, kind, progress, batch](UnitSession& session, const QStringList&) {
        auto* running = new UploadBatch(session, kind, &session);
        running->setVerify(!options.noVerify);
        *batch = running;
        // Several files: Ctrl+C lets the slot being loaded finish and sends nothing after it.
        if (items.size() > 1)
            setInterruptHandler([=, &session] {
                const int row = session.sequencer(kind).runningRow();
                if (row < 0 || !running->stop()) {
                    endInterrupted(); // nothing is left to finish
                }
                if (progress)
                    clearProgressLine();
                const int slot = SlotNames::firstSlot(kind) + row;
                const QList<UploadBatch::NotSent> notSent = running->itemsAfterRunning();
                printError(notSent.isEmpty()
                    ? QStringLiteral("Interrupted: slot %1, the last, is finished first. Press Ctrl+C again to end at once.").arg(slot)
                    : QStringLiteral("Interrupted: slot %1 is finished first; %2 will not be sent. Press Ctrl+C again to end at once.")
                          .arg(slot).arg(UploadBatch::listOfNotSent(notSent)));
                setInterruptNote(slotMayHoldPart(slot, *running));
            });
        QObject::connect(&session, &UnitSession::uploadProgress, [=](UploadKind, int slot, int, int, const QString& name) {
            setInterruptNote(slotMayHoldPart(slot, *running));
            if (progress) {
                std::fprintf(stderr, "\r\033[KLoading %s into slot %d, slot %d of %d: waiting for the unit…", qPrintable(name), slot,
                             running->positionOf(slot), running->count());
                std::fflush(stderr);
            }
        });
        QObject::connect(running, &UploadBatch::itemLoaded, [progress](int slot, const QString& name) {
            setInterruptNote({});
            if (progress)
                clearProgressLine();
            printLine(QStringLiteral("Slot %1 loaded: %2").arg(slot).arg(name));
        });
        QObject::connect(running, &UploadBatch::halted, [progress](const QList<UploadBatch::NotSent>& notSent) {
            if (progress)
                clearProgressLine();
            printError(notSent.isEmpty() ? QStringLiteral("Interrupted. Every file was sent; the names were not read back.")
                                         : QStringLiteral("Interrupted. ") + UploadBatch::notSentSentence(notSent));
            finish(kExitInterrupted);
        });
        QObject::connect(running, &UploadBatch::finished, [progress, &options] {
            setInterruptHandler({}); // reading the names back: Ctrl+C ends at once
            if (progress && !options.noVerify) {
                std::fprintf(stderr, "\r\033[KReading the slot names back…");
                std::fflush(stderr);
            }
        });
        QObject::connect(running, &UploadBatch::stopped, [progress, running](int slot, const QString&, int notSent) {
            if (!running->stopRequested())
                setInterruptHandler({}); // reading the names back: Ctrl+C ends at once
            if (progress)
                clearProgressLine();
            QString sentence = QStringLiteral("Slot %1 was not loaded: the unit stopped answering. It may hold part of the new data: load it again.").arg(slot);
            if (const QString rest = filesNotSent(notSent); !rest.isEmpty())
                sentence += u' ' + rest;
            printError(sentence);
        });
        QObject::connect(running, &UploadBatch::ended, [progress](const UploadBatch::Outcome& outcome) {
            if (progress)
                clearProgressLine();
            for (const auto& mismatch : outcome.mismatched)
                printError(UploadBatch::mismatchSentence(mismatch));
            if (!outcome.unread.isEmpty())
                printError(unreadNamesSentence(outcome.unread));
            if (outcome.stalledSlot >= 0 || !outcome.unread.isEmpty())
                finish(kExitUnitFailed);
            finish(outcome.mismatched.isEmpty() ? kExitDone : kExitMismatch);
        });
        if (!running->start(*firstRow, std::move(items))) {
            printError(QStringLiteral("The upload could not be started."));
            finish(kExitUnitFailed);
        }
    });
    connection.setRemovalNote([batch](const QList<int>& cutOff) {
        // The removal ends the batch; the files after the one it cut are not sent.
        const UploadBatch* running = *batch;
        if (!running || cutOff.isEmpty() || running->positionOf(cutOff.first()) == 0)
            return QString();
        return filesNotSent(running->count() - running->positionOf(cutOff.first()));
    });
    return connection.run();
}
