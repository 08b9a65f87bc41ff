#include "SlotUploads.h"

#include "TerminalOutput.h"
#include "UnitConnection.h"

#include <QCoreApplication>

// The uploads' words, translated under a context of their own.
struct UploadWords {
    Q_DECLARE_TR_FUNCTIONS(UploadWords)
};

RestoreRun* interruptibleRun(UnitWork& work, TerminalOutput& out)
{
    UnitSession& session = work.session();
    RestoreRun* run = &work.run();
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
    // Several slots: Ctrl+C lets the slots being loaded finish and sends
    // nothing after them; one slot (or none yet) ends at once.
    setInterruptHandler([run, note, &session, &out] {
        if (run->count() <= 1 || !run->stop())
            endInterrupted(); // nothing is left to finish
        out.progress({});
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
        out.error(notSent.isEmpty()
            ? UploadWords::tr("Interrupted: %1 finished first. Press Ctrl+C again to end at once.").arg(finishing)
            : UploadWords::tr("Interrupted: %1 finished first; %2 will not be sent. Press Ctrl+C again to end at once.")
                  .arg(finishing, UploadBatch::listOfNotSent(notSent)));
        note();
    });
    QObject::connect(run, &RestoreRun::halted, [&out](const QList<UploadBatch::NotSent>& notSent) {
        out.error(notSent.isEmpty() ? UploadWords::tr("Interrupted. Every slot was sent; the names were not read back.")
                                    : UploadWords::tr("Interrupted. %1").arg(UploadBatch::notSentSentence(notSent)));
        out.finish(kExitInterrupted);
    });
    QObject::connect(&session, &UnitSession::uploadProgress, run, [note] { note(); });
    QObject::connect(run, &RestoreRun::itemLoaded, [note] { note(); }); // the other kind's upload may still run
    QObject::connect(run, &RestoreRun::uploadsFinished, [] {
        setInterruptHandler({}); // reading the names back: Ctrl+C ends at once
    });
    return run;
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
