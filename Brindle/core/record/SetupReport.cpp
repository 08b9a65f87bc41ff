/*
 * Carries out the save, restore, rename, reload, history and undo requests and turns each outcome
 * into output lines and one exit status. restore(), rename(), reload() and undo() pick the words
 * and name each slot gets from a setup or the session's slot record, and pass them to uploads(),
 * which starts the run and connects its signals to the output. The exception is an undo back to a
 * cleared slot, which goes through runClearings(). When uploads() returns false the output is
 * already finished; when it returns true, the run's ended signal finishes it later, so the
 * session, run and output must live until then.
 */
#include "SetupReport.h"

#include "RestorePlan.h"
#include "ShownText.h"

#include <QCoreApplication>
#include <QHash>
#include <QObject>

// The setup commands' words, translated under a context of their own.
struct SetupWords {
    // The macro adds a static tr() whose translation context is the struct's name, so free
    // functions can translate. Renaming the struct would cut these texts off from their existing
    // translations.
    Q_DECLARE_TR_FUNCTIONS(SetupWords)
};

namespace SetupReport {

namespace {

// A command that trusts the record needs both name lists: without them a
// slot changed outside Brindle cannot be told from one that was not.
bool refusedWithoutNames(const QStringList& unread, const QString& what, CommandOutput& out)
{
    if (unread.isEmpty())
        return false;
    // The reason comes first, then `what`, the caller's sentence on what was left undone. A true
    // result means the output is finished, so the caller must return without writing more.
    out.error(CommandReport::unreadNamesSentence(unread) + QStringLiteral(" ") + what);
    out.finish(kExitUnitFailed);
    return true;
}

// "Slot 29", "Slots 29–31, 56": slots that share one reason are named in one sentence.
QString slotsText(const QList<int>& numbers)
{
    // The count only selects the singular or plural form; the numbers themselves come from
    // slotRanges(). One slot gives "Slot 29", while 29, 30, 31 and 56 count as four and give
    // "Slots 29–31, 56".
    return SetupWords::tr("Slot(s) %1", nullptr, numbers.size()).arg(CommandReport::slotRanges(numbers));
}

// "slot 29", "slots 29–31", inside a sentence.
QString slotsInSentence(const QList<int>& numbers)
{
    return SetupWords::tr("slot(s) %1", nullptr, numbers.size()).arg(CommandReport::slotRanges(numbers));
}

} // namespace

// Decides without writing a file or touching a CommandOutput, so a caller that has no command
// output can use the same rule. Check `refusal` first: when it is set, `setup` and `gaps` are
// still at their defaults.
Saving prepareSave(const UnitSession& session, const QStringList& unread)
{
    Saving saving;
    if (!unread.isEmpty()) {
        saving.refusal = CommandReport::unreadNamesSentence(unread) + QStringLiteral(" ") + SetupWords::tr("The setup was not saved.");
        return saving;
    }
    saving.setup = setupFromRecord(session.record(), UnitLabels::reportedBy(session.names()), &saving.gaps);
    return saving;
}

// The count covers the slots of both kinds, while the gaps named are those of `kind` only. With
// slots 29, 30 and 32 sharing reason A and slot 31 having reason B, the text ends "Slots 29–30, 32
// are not in it: A; slot 31: B."
QString Saving::sentence(UploadKind kind, const QString& shown) const
{
    QString sentence = SetupWords::tr("Saved %1 of 20 slots to %2.").arg(setup.heldCount()).arg(shown);
    // The kind's slots the setup cannot hold, grouped by reason in the order met.
    QStringList reasons;
    // A QHash keeps no order, so `reasons` remembers the order in which the reasons were first met
    // and the hash only collects the slot numbers under each.
    QHash<QString, QList<int>> byReason;
    for (const SetupGap& gap : gaps) {
        if (SlotNames::kindOfSlot(gap.slot) != kind)
            continue;
        if (!byReason.contains(gap.reason))
            reasons << gap.reason;
        byReason[gap.reason] << gap.slot;
    }
    for (qsizetype i = 0; i < reasons.size(); ++i) {
        const QList<int>& numbers = byReason.value(reasons[i]);
        if (i == 0)
            sentence += QStringLiteral(" ")
                        + SetupWords::tr("%1 are not in it: %2", nullptr, numbers.size()).arg(slotsText(numbers), reasons[i]);
        else
            sentence += QStringLiteral("; ") + SetupWords::tr("%1: %2").arg(slotsInSentence(numbers), reasons[i]);
    }
    return reasons.isEmpty() ? sentence : sentence + QStringLiteral(".");
}

// Finishes the output on every path, so a caller that gets nothing back has no error left to
// report.
std::optional<Saving> save(const UnitSession& session, const QStringList& unread, const QString& path,
                           const QString& shown, bool withOriginals, CommandOutput& out)
{
    Saving saving = prepareSave(session, unread);
    if (!saving.refusal.isEmpty()) {
        out.error(saving.refusal);
        out.finish(kExitUnitFailed);
        return std::nullopt;
    }
    QStringList skipped;
    QString error;
    // originalsOf() and writeSetup() both add to `skipped`. Its sentences are said only after a
    // successful write, and a source file left out does not change the final status: the save
    // still ends as done.
    const QList<SetupOriginal> originals = withOriginals ? originalsOf(session.record(), &skipped) : QList<SetupOriginal>{};
    bool notWritten = false;
    if (!writeSetup(saving.setup, path, originals, &skipped, &error, &notWritten)) {
        out.error(error);
        out.finish(notWritten ? kExitNotWritten : kExitRefused);
        return std::nullopt;
    }
    for (const QString& sentence : std::as_const(skipped))
        out.error(sentence);
    // The sentences are equal when neither kind has a gap, since both open with the same total.
    // Comparing the texts then avoids saying the same line twice.
    const QString ir = saving.sentence(UploadKind::IR, shown);
    const QString amp = saving.sentence(UploadKind::AMP, shown);
    out.line(ir);
    if (amp != ir)
        out.line(amp);
    out.finish(kExitDone);
    return saving;
}

// Ends a restore before anything is planned, so "Nothing was sent." holds. It finishes the output,
// so call it once and write nothing after it.
void refuse(const QString& shown, const QString& error, CommandOutput& out)
{
    out.error(QStringLiteral("%1: %2").arg(shown, error));
    out.error(SetupWords::tr("Nothing was sent."));
    out.finish(kExitRefused);
}

namespace {

// The setup `reader` reads from `path`; nothing, said by refuse(), when it cannot.
std::optional<Setup> readOrRefuse(std::optional<Setup> (*reader)(const QString&, QString*), const QString& path,
                                  const QString& shown, CommandOutput& out)
{
    QString error;
    // Both readers share this signature, so the one-step and two-step reads refuse in the same
    // words. An empty result means refuse() has already finished the output.
    std::optional<Setup> setup = reader(path, &error);
    if (!setup)
        refuse(shown, error, out);
    return setup;
}

} // namespace

std::optional<Setup> read(const QString& path, const QString& shown, CommandOutput& out)
{
    return readOrRefuse(readSetup, path, shown, out);
}

std::optional<Setup> readSlots(const QString& path, const QString& shown, CommandOutput& out)
{
    return readOrRefuse(readSetupSlots, path, shown, out);
}

// Takes its own copy of the setup and reports only through `error`, so it can run on a worker
// thread without touching a CommandOutput. The caller passes a failure to refuse() back on the
// main thread.
std::optional<Setup> checkOriginals(const QString& path, Setup setup, QString* error)
{
    if (!checkSetupOriginals(path, setup, error))
        return std::nullopt;
    return setup;
}

// False does not mean failure: a dry run and a restore with nothing to load also return false,
// with the output finished as done.
bool restore(UnitSession& session, RestoreRun& run, const Setup& setup, bool changedOnly, bool dryRun, bool verify,
             CommandOutput& out, QObject* context)
{
    const RestorePlan plan = planRestore(setup, session.record(), UnitLabels::reportedBy(session.names()), changedOnly);
    // Returns before anything is handed to `run`, so a dry run prints the plan and leaves the unit
    // alone.
    if (dryRun) {
        for (const RestoreStep& step : plan.steps)
            out.line(step.line());
        out.finish(kExitDone);
        return false;
    }
    std::vector<RestoreRun::Upload> loads;
    QList<int> notHeld;
    for (const RestoreStep& step : plan.steps) {
        // The pointer is followed only for a Load step. This relies on planRestore() giving Load
        // only to slots that `setup` has an entry for.
        const SetupSlot* wanted = setup.find(step.kind, step.slot);
        switch (step.action) {
        case RestoreStep::Action::Skip:
            out.line(SetupWords::tr("Slot %1 skipped: it shows %2 (same name; content not checked)").arg(step.slot).arg(step.will));
            break;
        // Collected rather than said here, so that all these slots share one sentence after the
        // loop.
        case RestoreStep::Action::NotHeld:
            notHeld << step.slot;
            break;
        case RestoreStep::Action::Load:
            loads.push_back({step.kind, step.row(), {wanted->words, wanted->name, wanted->recordSource()}});
            break;
        }
    }
    // Said as an error, yet it neither holds back the other slots nor changes the status. If every
    // step is skipped or not held, the restore still ends as done with "Nothing to load".
    if (!notHeld.isEmpty())
        out.error(SetupWords::tr("%1 are left as they are: the setup does not hold their data.", nullptr, notHeld.size())
                      .arg(slotsText(notHeld)));
    if (loads.empty()) {
        out.line(SetupWords::tr("Nothing to load"));
        out.finish(kExitDone);
        return false;
    }
    return uploads(session, run, std::move(loads), verify, out, context);
}

bool rename(UnitSession& session, RestoreRun& run, const QStringList& unread, std::pair<UploadKind, int> slot,
            const QByteArray& name, bool verify, CommandOutput& out, QObject* context)
{
    if (refusedWithoutNames(unread, SetupWords::tr("Nothing was sent."), out))
        return false;
    // `slot` pairs a kind with a row counted from 0, not a slot number. Adding firstSlot() gives
    // the number shown to the user.
    const auto [kind, row] = slot;
    const SlotContent& content = session.record().slot(kind, row);
    if (!content.isKnown()) {
        out.error(SetupWords::tr("Slot %1 cannot be renamed: what it holds is not known here (%2). Nothing was sent.")
                      .arg(SlotNames::firstSlot(kind) + row).arg(content.describe()));
        out.finish(kExitRefused);
        return false;
    }
    // A rename is a full upload: the recorded words and source go out unchanged and only the name
    // bytes differ. That is why the content must be known before the slot can be renamed.
    return uploads(session, run, {{kind, row, {content.words, name, content.source}}}, verify, out, context);
}

// All or nothing: each slot is checked before any is sent. If one of three asked slots is not
// known, that one is named and the other two are not sent either.
bool reload(UnitSession& session, RestoreRun& run, const QList<std::pair<UploadKind, int>>& asked, bool verify,
            CommandOutput& out, QObject* context)
{
    std::vector<RestoreRun::Upload> loads;
    QStringList refusals;
    for (const auto& [kind, row] : asked) {
        const SlotContent& content = session.record().slot(kind, row);
        // The recorded words are put back, also over a change made outside Brindle.
        if (content.state != SlotContent::State::Known)
            refusals << SetupWords::tr("Slot %1 cannot be reloaded: what it held is not known here (%2).")
                            .arg(SlotNames::firstSlot(kind) + row).arg(content.describe());
        else
            loads.push_back({kind, row, {content.words, content.name, content.source}});
    }
    if (!refusals.isEmpty()) {
        for (const QString& refusal : std::as_const(refusals))
            out.error(refusal);
        out.error(SetupWords::tr("Nothing was sent."));
        out.finish(kExitRefused);
        return false;
    }
    return uploads(session, run, std::move(loads), verify, out, context);
}

namespace {


// "a.wav, 3 Jan 2027 03:38, fade" or "cleared, …", with ", put back by undo".
QString entryText(const SlotContent& content)
{
    QString text = brindle::core::shownText(content.describe());
    if (content.byUndo)
        text += SetupWords::tr(", put back by undo");
    return text;
}

} // namespace

void history(const UnitSession& session, std::pair<UploadKind, int> slot, CommandOutput& out)
{
    const auto [kind, row] = slot;
    // Rows count from 0 within a kind, so IR row 2 is slot 27 + 2 = 29.
    const int number = SlotNames::firstSlot(kind) + row;
    const SlotContent& now = session.record().slot(kind, row);
    out.line(SetupWords::tr("Slot %1 now: %2").arg(number).arg(entryText(now)));
    // These are earlier contents only; what the slot holds now was said on the line above. The
    // list is numbered from 1 in the order the record gives, newest first.
    const QList<SlotContent>& past = session.record().history(kind, row);
    if (past.isEmpty())
        out.line(SetupWords::tr("No earlier content is recorded on this computer."));
    for (qsizetype i = 0; i < past.size(); ++i)
        out.line(QStringLiteral("%1. %2  %3").arg(i + 1).arg(brindle::core::shownText(past[i].label), entryText(past[i])));
    out.finish(kExitDone);
}

// An empty text means there is nothing to undo. Content recorded without a source file name is
// called by its label instead.
QString undoTargetText(const SlotRecord& record, std::pair<UploadKind, int> slot)
{
    const std::optional<SlotContent> target = record.undoTarget(slot.first, slot.second);
    if (!target)
        return {};
    if (target->state == SlotContent::State::Empty)
        return SetupWords::tr("the cleared slot");
    return target->source.fileName.isEmpty() ? target->label : target->source.fileName;
}

bool undo(UnitSession& session, RestoreRun& run, std::pair<UploadKind, int> slot, bool verify, CommandOutput& out,
          QObject* context)
{
    const auto [kind, row] = slot;
    const int number = SlotNames::firstSlot(kind) + row;
    const std::optional<SlotContent> target = session.record().undoTarget(kind, row);
    if (!target) {
        out.error(SetupWords::tr("Slot %1 has nothing to undo: this computer's record holds no earlier content for it. Nothing was sent.")
                      .arg(number));
        out.finish(kExitRefused);
        return false;
    }
    // Said before anything starts, while the record still describes the content that is about to
    // be replaced.
    out.line(SetupWords::tr("Slot %1: putting back %2 (%3)").arg(number).arg(undoTargetText(session.record(), slot), entryText(*target)));
    // A cleared slot has no words to send, so this case does not use `run`, and uploads() is never
    // called for it.
    if (target->state == SlotContent::State::Empty)
        return !CommandReport::runClearings(session, {row}, out, context, true).isEmpty();
    // The last value marks the item as an undo's; restore, rename and reload leave it at its
    // default.
    UploadBatch::Item item{target->words, target->name, target->source, true};
    return uploads(session, run, {{kind, row, item}}, verify, out, context);
}

// The connections last as long as `context`, and their handlers keep a pointer to `run` and a
// reference to `out`, so both must outlive it. Use a new `context` for each call: one that is
// reused keeps the earlier handlers, and each line would be said twice.
bool uploads(UnitSession& session, RestoreRun& run, std::vector<RestoreRun::Upload> uploads, bool verify,
             CommandOutput& out, QObject* context)
{
    RestoreRun* running = &run;
    // This signal comes from the session, not the run, so it needs the filter on the batch's own
    // slots. The other handlers listen to the run itself.
    QObject::connect(&session, &UnitSession::uploadProgress, context, [running, &out](UploadKind kind, int slot, int, int, const QString& name) {
        if (running->batch(kind).positionOf(slot) > 0) // not an upload of the window's own

            out.progress(SetupWords::tr("Loading %1 into slot %2: waiting for the unit…").arg(name).arg(slot));
    });
    QObject::connect(running, &RestoreRun::itemLoaded, context, [&out](UploadKind, int slot, const QString& name) {
        out.line(SetupWords::tr("Slot %1 loaded: %2").arg(slot).arg(name));
    });
    // Only says what happened. The status is left to the ended handler, so that the output is
    // finished once.
    QObject::connect(running, &RestoreRun::stopped, context, [&out](UploadKind, int slot, const QString&, int notSent) {
        const QString sentence = SetupWords::tr("Slot %1 was not loaded: the unit stopped answering. It may hold part of the new data: load it again.").arg(slot);
        if (notSent > 0)
            out.error(sentence + u' ' + SetupWords::tr("The %n slot(s) of its kind after it were not sent.", nullptr, notSent));
        else
            out.error(sentence);
    });
    QObject::connect(running, &RestoreRun::uploadsFinished, context, [verify, &out] {
        if (verify)
            out.progress(SetupWords::tr("Reading the slot names back…"));
    });
    // Everything that went wrong is said first, then one status is chosen, the first that applies:
    // record not written, unit failed, name mismatch, stopped, a kind left out, done. A run with
    // both a stall and a mismatched name therefore reports both but ends as a unit failure.
    QObject::connect(running, &RestoreRun::ended, context, [running, &out](const RestoreRun::Outcome& outcome) {
        for (const auto& mismatch : outcome.mismatched)
            out.error(UploadBatch::mismatchSentence(mismatch));
        if (!outcome.unread.isEmpty())
            out.error(CommandReport::unreadNamesSentence(outcome.unread));
        for (const QString& failure : outcome.recordFailures)
            out.error(failure);
        if (!outcome.recordFailures.isEmpty())
            out.finish(kExitNotWritten);
        else if (!outcome.stalled.isEmpty() || !outcome.unread.isEmpty())
            out.finish(kExitUnitFailed);
        else if (!outcome.mismatched.isEmpty())
            out.finish(kExitMismatch);
        else if (outcome.stopped) // stopped in the window (the command line alone ends as it stops)
            out.finish(kExitInterrupted);
        else if (!running->notStarted().isEmpty()) {
            if (outcome.namesReadBack)
                out.line(SetupWords::tr("names verified"));
            out.finish(kExitInUse); // a part was said not sent when the run started
        } else {
            // Only the names can be read back, so only they are claimed.
            if (outcome.namesReadBack)
                out.line(SetupWords::tr("names verified"));
            out.finish(kExitDone);
        }
    });
    // Started only after the handlers are connected, so that no signal sent from within start() is
    // missed.
    const bool started = run.start(std::move(uploads), verify);
    // A kind left out is said at once; the run then cannot end as done.
    for (const RestoreRun::NotStarted& each : run.notStarted())
        out.error(SetupWords::tr("%1 were not sent.", nullptr, each.slotNumbers.size()).arg(slotsText(each.slotNumbers)) + u' ' + each.reason);
    if (started)
        return true;
    // Nothing started, so no ended signal can be counted on and the output must be finished here.
    // A refusal by the record is checked first and decides the status even when a kind was also
    // left out.
    if (!session.recordRefusal().isEmpty()) {
        out.error(session.recordRefusal());
        out.finish(kExitNotWritten);
        return false;
    }
    // The reasons were already said for each kind in the loop above, so only the status remains.
    if (!run.notStarted().isEmpty()) {
        out.finish(kExitInUse);
        return false;
    }
    out.error(SetupWords::tr("The upload could not be started."));
    out.finish(kExitUnitFailed);
    return false;
}

} // namespace SetupReport
