/*
 * Decides whether a kind of slot may change now, and starts a change only after asking. whyBusy()
 * draws its answer from the reservations and from the state of the sequencer, the run, the batch
 * and the IR clearing; an empty sentence means free. The starting methods ask it first, hand the
 * work to a batch, to m_run or to the session, then emit changed() so that listeners can ask
 * again. Those that write to a terminal refuse through refusedAsBusy(), the others by a false or
 * empty result.
 */
#include "UnitWork.h"

#include <utility>

// The source's id becomes 0, so its destructor gives nothing back and one hold is released once.
UnitWork::Reservation::Reservation(Reservation&& other) noexcept
    : m_work(std::move(other.m_work)), m_id(std::exchange(other.m_id, 0))
{
}

UnitWork::Reservation& UnitWork::Reservation::operator=(Reservation&& other) noexcept
{
    if (this != &other) {
        // The hold this object had is given back before the new one moves in; without the self
        // test, assigning it to itself would drop it.
        release();
        m_work = std::move(other.m_work);
        m_id = std::exchange(other.m_id, 0);
    }
    return *this;
}

void UnitWork::Reservation::release()
{
    // m_work is a QPointer, so a reservation that outlives the UnitWork finds null here and only
    // clears itself.
    if (m_work && m_id != 0)
        m_work->releaseReservation(m_id);
    m_work = nullptr;
    m_id = 0;
}

UnitWork::UnitWork(UnitSession& session, QObject* parent)
    : QObject(parent), m_session(session)
{
}

UnitWork::Reservation UnitWork::reserve(const QList<UploadKind>& kinds, const QString& reason)
{
    const int id = ++m_lastId;
    m_reservations.emplace(id, Held{kinds, reason});
    emit changed();
    return Reservation(this, id);
}

void UnitWork::reserveForGood(const QString& reason)
{
    m_heldForGood = reason;
    emit changed();
}

void UnitWork::releaseReservation(int id)
{
    if (m_reservations.erase(id) > 0)
        emit changed();
}

QString UnitWork::reservedFor(UploadKind kind) const
{
    // The reason doubles as the flag: an empty one, here or in a reservation, would read as free.
    if (!m_heldForGood.isEmpty())
        return m_heldForGood;
    for (const auto& [id, held] : m_reservations)
        if (held.kinds.contains(kind))
            return held.reason;
    return {};
}

QString UnitWork::whyBusy(UploadKind kind) const
{
    // What the user is answering comes first: it says where to look.
    if (const QString reserved = reservedFor(kind); !reserved.isEmpty())
        return reserved;
    return whyWorkRuns(kind);
}

QString UnitWork::whyWorkRuns(UploadKind kind) const
{
    // One snapshot under the sequencer's lock, so the row belongs to the upload reported as
    // running even if an acknowledgement arrives meanwhile.
    const UploadSequencer::Status upload = m_session.sequencer(kind).status();
    if (upload.running)
        return tr("Slot %1 is being loaded in the Brindle window: try again when it is done.").arg(SlotNames::firstSlot(kind) + upload.row);
    if (m_run.isRunning())
        return m_runOf == RunOf::Setup ? tr("The Brindle window is restoring a setup: try again when it is done.")
                                       : tr("The Brindle window is loading slots again from its record: try again when it is done.");
    // A stalled kind waits for the names to be read back, and so does a batch that has sent its last file.
    if (upload.held)
        return tr("The Brindle window is reading the slot names again after an upload that stalled: try again in a moment.");
    if (batch(kind).isRunning())
        return tr("The Brindle window is reading the slot names back after loading: try again in a moment.");
    if (kind == UploadKind::IR && m_session.clearingRuns())
        return tr("The Brindle window is clearing IR slots: try again in a moment.");
    return {};
}

// True means the command is over: the reason is written and the exit status given, so the caller
// must return without starting anything.
bool UnitWork::refusedAsBusy(UploadKind kind, CommandOutput& out) const
{
    const QString reason = whyBusy(kind);
    if (reason.isEmpty())
        return false;
    out.error(reason);
    out.finish(kExitInUse);
    return true;
}

bool UnitWork::uploadsRun() const
{
    for (UploadKind kind : {UploadKind::IR, UploadKind::AMP})
        if (m_session.sequencer(kind).isRunning() || batch(kind).uploadRuns() || m_run.batch(kind).uploadRuns())
            return true;
    return false;
}

bool UnitWork::startBatch(UploadKind kind, int firstRow, std::vector<UploadBatch::Item> items, bool verify)
{
    if (!isFree(kind))
        return false;
    UploadBatch& chosen = batch(kind);
    // Set only after isFree(), as it could otherwise change how a batch that still runs will end.
    chosen.setVerify(verify);
    const bool started = chosen.start(firstRow, std::move(items));
    emit changed();
    return started;
}

bool UnitWork::runBatch(UploadKind kind, int firstRow, std::vector<UploadBatch::Item> items, bool verify, CommandOutput& out,
                        QObject* context)
{
    if (refusedAsBusy(kind, out))
        return false;
    UploadBatch& chosen = batch(kind);
    chosen.setVerify(verify);
    const bool started = CommandReport::runBatch(m_session, chosen, firstRow, std::move(items), out, context);
    emit changed();
    return started;
}

bool UnitWork::beginRun(RunOf what, const std::function<bool(RestoreRun&)>& begin, QString* whyNot)
{
    // Asked of both kinds before either starts: once one has, the run itself makes the other busy.
    QString busy[2];
    for (UploadKind kind : {UploadKind::IR, UploadKind::AMP})
        busy[SlotNames::kindIndex(kind)] = whyBusy(kind);
    // With one kind busy the run still goes ahead for the other, and the reason goes to leaveOut()
    // instead of `whyNot`.
    if (!busy[0].isEmpty() && !busy[1].isEmpty()) {
        if (whyNot)
            *whyNot = busy[0];
        return false;
    }
    // Called before the leaveOut() calls and again after `begin`, so that the kinds left out count
    // for this run alone.
    m_run.keepAll();
    for (UploadKind kind : {UploadKind::IR, UploadKind::AMP})
        if (!busy[SlotNames::kindIndex(kind)].isEmpty())
            m_run.leaveOut(kind, busy[SlotNames::kindIndex(kind)]);
    // Set before `begin`, because whyWorkRuns() picks its sentence by it as soon as the run counts
    // as running.
    m_runOf = what;
    const bool started = begin(m_run);
    m_run.keepAll();
    if (started)
        emit runStarted(what);
    emit changed();
    return started;
}

QList<int> UnitWork::clearIrSlots(const QList<int>& rows, bool byUndo)
{
    if (!isFree(UploadKind::IR))
        return {};
    const QList<int> sent = m_session.clearIrSlots(rows, byUndo);
    if (!sent.isEmpty())
        emit clearingsSent(sent);
    emit changed();
    return sent;
}

QList<int> UnitWork::runClearings(const QList<int>& rows, CommandOutput& out, QObject* context)
{
    if (refusedAsBusy(UploadKind::IR, out))
        return {};
    const QList<int> sent = CommandReport::runClearings(m_session, rows, out, context);
    if (!sent.isEmpty())
        emit clearingsSent(sent);
    emit changed();
    return sent;
}

bool UnitWork::stop(UploadKind kind)
{
    // While the run is going it takes the stop whichever kind is named, as it loads both.
    const bool stopping = m_run.isRunning() ? m_run.stop() : batch(kind).stop();
    if (stopping)
        emit changed();
    return stopping;
}

void UnitWork::stopAll()
{
    m_irBatch.stop();
    m_ampBatch.stop();
    m_run.stop();
    emit changed();
}
