/*
 * Sends uploads of both kinds through two batches running side by side and reports them as one
 * run. start() sorts the uploads by kind and counts the batches that got going in m_pending.
 * batchEnded() counts them down again, and the last one either ends the run or asks the session
 * for the names, which compareNames() checks against m_sent. m_outcome gathers the results on the
 * way, and end() hands it out.
 */
#include "RestoreRun.h"

RestoreRun::RestoreRun(UnitSession& session, QObject* parent)
    : QObject(parent), m_session(session), m_ir(session, UploadKind::IR, this), m_amp(session, UploadKind::AMP, this)
{
    for (UploadBatch* batch : {&m_ir, &m_amp}) {
        const UploadKind kind = batch == &m_ir ? UploadKind::IR : UploadKind::AMP;
        connect(batch, &UploadBatch::itemLoaded, this, [this, kind](int slot, const QString& name) {
            m_outcome.loaded << slot;
            emit itemLoaded(kind, slot, name);
        });
        connect(batch, &UploadBatch::stopped, this, [this, kind](int slot, const QString& name, int notSent) {
            m_outcome.stalled << slot;
            m_outcome.notSent += notSent;
            emit stopped(kind, slot, name, notSent);
        });
        connect(batch, &UploadBatch::halted, this, [this](const QList<UploadBatch::NotSent>& notSent) {
            m_haltedNotSent += notSent;
            m_outcome.notSent += static_cast<int>(notSent.size());
            m_outcome.stopped = m_outcome.stopped || !notSent.isEmpty();
            // stop() set m_halting to the number of batches it halted; the last one to answer
            // reports the unsent uploads of both in one signal.
            if (m_halting > 0 && --m_halting == 0)
                emit halted(m_haltedNotSent);
        });
        connect(batch, &UploadBatch::ended, this, &RestoreRun::batchEnded);
    }
    // The session can read the names back for reasons of its own, so a read-back counts only while
    // this run waits for one.
    connect(&session, &UnitSession::namesReadBack, this, [this](const QStringList& unread) {
        if (m_awaitingNames)
            compareNames(unread);
    });
    // With the unit gone there is nothing to wait for: isRunning() turns false, and a batch that
    // ends later finds m_pending at 0 and is ignored.
    connect(&session, &UnitSession::unitRemoved, this, [this] {
        m_pending = 0;
        m_awaitingNames = false;
        m_halting = 0;
    });
}

bool RestoreRun::stop()
{
    // A second call before the first has taken effect keeps the count and the unsent list gathered
    // so far.
    if (m_halting > 0)
        return true;
    m_haltedNotSent.clear();
    for (UploadBatch* batch : {&m_ir, &m_amp})
        if (batch->stop())
            ++m_halting;
    return m_halting > 0;
}

bool RestoreRun::start(std::vector<Upload> uploads, bool verify)
{
    if (isRunning() || uploads.empty())
        return false;
    m_verify = verify;
    m_outcome = {};
    m_sent.clear();
    m_notStarted.clear();
    m_halting = 0;
    std::vector<std::pair<int, UploadBatch::Item>> rows[2];
    std::vector<Sent> sent[2];
    for (Upload& upload : uploads) {
        const int index = SlotNames::kindIndex(upload.kind);
        // The name is copied before the next line moves the item away; compareNames() needs it
        // later.
        sent[index].push_back({upload.kind, upload.row, upload.item.name});
        rows[index].emplace_back(upload.row, std::move(upload.item));
    }
    // The batches never read back themselves: one read-back covers both kinds.
    m_pending = 0;
    m_count = 0;
    for (UploadBatch* batch : {&m_ir, &m_amp}) {
        const int index = batch == &m_ir ? 0 : 1;
        auto& kindRows = rows[index];
        if (kindRows.empty())
            continue;
        // Collected before kindRows is moved into the batch, for m_count and notStarted().
        QList<int> numbers;
        for (const auto& [row, item] : kindRows)
            numbers << SlotNames::firstSlot(batch->kind()) + row;
        QString reason = m_leftOut[index];
        batch->setVerify(false);
        if (reason.isEmpty() && !batch->start(std::move(kindRows))) {
            // A slot whose "being changed" mark could not be written was not sent (status 8).
            if (!m_session.recordRefusal().isEmpty()) {
                m_outcome.recordFailures << m_session.recordRefusal();
                continue;
            }
            reason = tr("Their upload could not be started.");
        }
        if (!reason.isEmpty()) {
            m_notStarted.append({batch->kind(), numbers, reason});
            continue;
        }
        ++m_pending;
        m_count += static_cast<int>(numbers.size());
        for (const Sent& each : sent[index])
            m_sent.append(each);
    }
    return m_pending > 0;
}

void RestoreRun::batchEnded(const UploadBatch::Outcome& outcome)
{
    if (m_pending == 0)
        return;
    m_outcome.unread = outcome.unread;
    m_outcome.mismatched += outcome.mismatched;
    m_outcome.recordFailures += outcome.recordFailures;
    if (--m_pending > 0)
        return;
    emit uploadsFinished();
    if (!m_verify) {
        end();
        return;
    }
    m_awaitingNames = true;
    m_session.readBackNames();
}

void RestoreRun::compareNames(const QStringList& unread)
{
    m_awaitingNames = false;
    m_outcome.namesReadBack = true;
    m_outcome.unread = unread;
    // The read-back made after both batches replaces what they reported on their own.
    m_outcome.mismatched.clear();
    for (const Sent& sent : std::as_const(m_sent)) {
        const int slot = SlotNames::firstSlot(sent.kind) + sent.row;
        // A slot that was not acknowledged, or whose kind's list could not be read, gives nothing
        // to compare.
        if (!m_outcome.loaded.contains(slot) || unread.contains(SlotNames::kindName(sent.kind)))
            continue;
        if (const auto mismatch = UploadBatch::mismatchOf(m_session.names(), sent.kind, sent.row, sent.name))
            m_outcome.mismatched.append(*mismatch);
    }
    end();
}

void RestoreRun::end()
{
    // A receiver of ended may call start() at once, which resets m_outcome; the copy keeps its
    // reference unchanged.
    const Outcome outcome = m_outcome;
    emit ended(outcome);
}
