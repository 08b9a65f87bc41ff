#include "SlotUploads.h"

#include "UnitConnection.h"

#include <QCoreApplication>
#include <cstdio>
#include <unistd.h>

// The uploads' words, translated under a context of their own.
struct UploadWords {
    Q_DECLARE_TR_FUNCTIONS(UploadWords)
};

void runSlotUploads(UnitSession& session, std::vector<RestoreRun::Upload> uploads, const CliOptions& options)
{
    const bool progress = !options.quiet && isatty(STDERR_FILENO);
    auto* run = new RestoreRun(session, &session);
    // The interrupt note: what a second Ctrl+C would leave.
    auto note = [run, &session] {
        QStringList lines;
        QList<UploadBatch::NotSent> notSent;
        for (UploadKind kind : {UploadKind::IR, UploadKind::AMP}) {
            if (const int row = session.sequencer(kind).runningRow(); row >= 0)
                lines << UploadWords::tr("Slot %1 may hold part of the new data: load it again.").arg(SlotNames::firstSlot(kind) + row);
            if (run->batch(kind).stopRequested())
                notSent += run->batch(kind).itemsAfterRunning();
        }
        if (!notSent.isEmpty())
            lines << UploadBatch::notSentSentence(notSent);
        setInterruptNote(lines.join(u' '));
    };
    // Several slots: Ctrl+C lets the slots being loaded finish and sends nothing after them.
    if (uploads.size() > 1)
        setInterruptHandler([run, progress, note, &session] {
            if (!run->stop()) {
                endInterrupted(); // nothing is left to finish
            }
            if (progress) {
                std::fprintf(stderr, "\r\033[K");
                std::fflush(stderr);
            }
            QStringList loading;
            QList<UploadBatch::NotSent> notSent;
            for (UploadKind kind : {UploadKind::IR, UploadKind::AMP}) {
                if (const int row = session.sequencer(kind).runningRow(); row >= 0)
                    loading << QString::number(SlotNames::firstSlot(kind) + row);
                notSent += run->batch(kind).itemsAfterRunning();
            }
            // One slot of each kind can be loading at a time.
            const QString finishing = loading.size() == 1 ? UploadWords::tr("slot %1 is").arg(loading.first())
                                                           : UploadWords::tr("slots %1 and %2 are").arg(loading.value(0), loading.value(1));
            printError(notSent.isEmpty()
                ? UploadWords::tr("Interrupted: %1 finished first. Press Ctrl+C again to end at once.").arg(finishing)
                : UploadWords::tr("Interrupted: %1 finished first; %2 will not be sent. Press Ctrl+C again to end at once.")
                      .arg(finishing, UploadBatch::listOfNotSent(notSent)));
            note();
        });
    QObject::connect(run, &RestoreRun::halted, [progress](const QList<UploadBatch::NotSent>& notSent) {
        if (progress) {
            std::fprintf(stderr, "\r\033[K");
            std::fflush(stderr);
        }
        printError(notSent.isEmpty() ? UploadWords::tr("Interrupted. Every slot was sent; the names were not read back.")
                                     : UploadWords::tr("Interrupted. %1").arg(UploadBatch::notSentSentence(notSent)));
        finish(kExitInterrupted);
    });
    QObject::connect(&session, &UnitSession::uploadProgress, run, [progress, note](UploadKind, int slot, int, int, const QString& name) {
        note();
        if (progress) {
            std::fprintf(stderr, "\r\033[KLoading %s into slot %d: waiting for the unit…", qPrintable(name), slot);
            std::fflush(stderr);
        }
    });
    QObject::connect(run, &RestoreRun::itemLoaded, [progress, note](UploadKind, int slot, const QString& name) {
        note(); // the other kind's upload may still run
        if (progress) {
            std::fprintf(stderr, "\r\033[K");
            std::fflush(stderr);
        }
        printLine(UploadWords::tr("Slot %1 loaded: %2").arg(slot).arg(name));
    });
    QObject::connect(run, &RestoreRun::stopped, [](UploadKind, int slot, const QString&, int notSent) {
        QString sentence = UploadWords::tr("Slot %1 was not loaded: the unit stopped answering. It may hold part of the new data: load it again.").arg(slot);
        if (notSent == 1)
            sentence += UploadWords::tr(" The slot of its kind after it was not sent.");
        else if (notSent > 1)
            sentence += UploadWords::tr(" The %1 slots of its kind after it were not sent.").arg(notSent);
        printError(sentence);
    });
    QObject::connect(run, &RestoreRun::uploadsFinished, [progress] {
        setInterruptHandler({}); // reading the names back: Ctrl+C ends at once
        if (progress) {
            std::fprintf(stderr, "\r\033[KReading the slot names back…");
            std::fflush(stderr);
        }
    });
    QObject::connect(run, &RestoreRun::ended, [progress](const RestoreRun::Outcome& outcome) {
        if (progress) {
            std::fprintf(stderr, "\r\033[K");
            std::fflush(stderr);
        }
        for (const auto& mismatch : outcome.mismatched)
            printError(UploadBatch::mismatchSentence(mismatch));
        if (!outcome.unread.isEmpty())
            printError(unreadNamesSentence(outcome.unread));
        if (!outcome.stalled.isEmpty() || !outcome.unread.isEmpty())
            finish(kExitUnitFailed);
        if (!outcome.mismatched.isEmpty())
            finish(kExitMismatch);
        // Only the names can be read back, so only they are claimed.
        if (outcome.namesReadBack)
            printLine(UploadWords::tr("names verified"));
        finish(kExitDone);
    });
    if (!run->start(std::move(uploads), !options.noVerify)) {
        printError(UploadWords::tr("The upload could not be started."));
        finish(kExitUnitFailed);
    }
}

std::optional<std::pair<UploadKind, int>> anySlotRow(const QString& text)
{
    bool number = false;
    const int slot = text.toInt(&number);
    for (UploadKind kind : {UploadKind::IR, UploadKind::AMP}) {
        const int row = slot - SlotNames::firstSlot(kind);
        if (number && row >= 0 && row < SlotNames::kRows)
            return std::pair{kind, row};
    }
    if (!number)
        printError(UploadWords::tr("“%1” is not a slot number: use 27 to 36 (IR) or 56 to 65 (AMP).").arg(shownPath(text)));
    else
        printError(UploadWords::tr("There is no slot %1: IR slots are 27 to 36, AMP slots 56 to 65.").arg(slot));
    return std::nullopt;
}
