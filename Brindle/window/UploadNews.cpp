/*
 * Turns upload events into sentences on the status line of the kind concerned, and passes a stop
 * request to whatever is running. A running restore takes the place of the kind's own batch, both
 * when stopping and when counting progress. After a batch, names that could not be read set a flag
 * per kind, which names arriving later clear again. The Stop button's state is refreshed through
 * updateButtons() whenever the work left may have changed.
 */
#include "UploadNews.h"

#include "BrindleAppDelegate.h"
#include "CommandReport.h"

void UploadNews::stopBatch(UploadKind kind)
{
    const bool stopping = m_app.m_restore.isRunning() ? m_app.m_restore.stop() : m_app.batch(kind).stop();
    if (!stopping)
        return;
    // A restore is stopped as a whole, so each kind with a running row gets the message, not just
    // the one asked for. A negative row means nothing is running. Rows count from zero: row 2 of a
    // kind whose first slot is 1 is slot 3.
    for (UploadKind each : {UploadKind::IR, UploadKind::AMP})
        if (const int row = m_app.m_session.sequencer(each).runningRow(); row >= 0 && (each == kind || m_app.m_restore.isRunning()))
            m_app.setStatus(each, BrindleAppDelegate::tr("Stopping after slot %1: the files after it will not be sent.").arg(SlotNames::firstSlot(each) + row));
    m_app.updateButtons();
}

void UploadNews::batchHalted(UploadKind kind, int sent, const QList<UploadBatch::NotSent>& notSent)
{
    m_app.updateButtons();
    // After a stall its warning stays: it says what was not sent.
    if (m_app.m_session.sequencer(kind).isHeld() || notSent.isEmpty())
        return;
    // The total is rebuilt from both parts: 2 sent and 3 not sent read as "2 of 5".
    m_app.setStatus(kind, BrindleAppDelegate::tr("Stopped after %1 of %2 files: %3").arg(sent).arg(sent + notSent.size()).arg(UploadBatch::notSentSentence(notSent)));
}

void UploadNews::itemLoaded(UploadKind kind, int slot, int position, int count)
{
    m_app.setStatus(kind, BrindleAppDelegate::tr("Slot %1 loaded").arg(slot) + batchCount(position, count));
}

QString UploadNews::batchCount(int position, int count)
{
    return count > 1 ? BrindleAppDelegate::tr(" (%1 of %2)").arg(position).arg(count) : QString();
}

void UploadNews::uploadProgress(UploadKind kind, int slot, int step, int steps, const QString& name)
{
    const UploadBatch& running = m_app.m_restore.isRunning() ? m_app.m_restore.batch(kind) : m_app.batch(kind);
    QString text = BrindleAppDelegate::tr("Loading %1 into slot %2: step %3 of %4").arg(name).arg(slot).arg(step).arg(steps) +
                   batchCount(running.positionOf(slot), running.count());
    // Quitting takes precedence over a requested stop, and the stop is mentioned only while files
    // remain after the running one.
    if (m_app.quitting())
        text += BrindleAppDelegate::tr(". Brindle quits once it is loaded.");
    else if (running.stopRequested() && !running.itemsAfterRunning().isEmpty())
        text += BrindleAppDelegate::tr(". Stopping after this slot.");
    m_app.setStatus(kind, text);
    if (step == 1)
        m_app.updateButtons(); // a batch's last file: nothing is left to stop
}

void UploadNews::uploadStopped(UploadKind kind, int slot, int notSent)
{
    QString sentence = BrindleAppDelegate::tr("Slot %1 was not loaded: the unit stopped answering, and the slot may hold part of the new data. Load the file again.").arg(slot);
    if (notSent > 0)
        sentence += u' ' + CommandReport::filesNotSent(notSent);
    m_app.setStatus(kind, sentence, true);
    m_app.updateButtons();
}

void UploadNews::batchEnded(UploadKind kind, const UploadBatch::Outcome& outcome)
{
    m_app.updateButtons();
    // After a stall the unread names are not reported here, so the stall's warning is not replaced
    // by theirs.
    if (!outcome.unread.isEmpty() && outcome.unread.contains(SlotNames::kindName(kind))
        && outcome.stalledSlot < 0) {
        showUnreadNames(kind);
        return;
    }
    QStringList lines;
    for (const auto& mismatch : outcome.mismatched)
        lines << UploadBatch::mismatchSentence(mismatch);
    // Without a mismatch the last status stays as it is.
    if (!lines.isEmpty())
        m_app.setStatus(kind, lines.join(QLatin1Char(' ')), true);
}

void UploadNews::showUnreadNames(UploadKind kind, const QString& more)
{
    m_app.m_namesUnread[m_app.kindIndex(kind)] = true;
    const QString unread = BrindleAppDelegate::tr("The %1 slot names could not be read from the unit. Unplug the unit and connect it again to read them.")
                               .arg(SlotNames::kindName(kind));
    m_app.setStatus(kind, more.isEmpty() ? unread : unread + QLatin1Char(' ') + more, true);
}

void UploadNews::namesArrived(UploadKind kind)
{
    // Names that come late are the unit's word: the warning that they could not be read goes.
    bool& unread = m_app.m_namesUnread[m_app.kindIndex(kind)];
    // Only a kind flagged as unread gets the message. Before the window is ready the flag is kept,
    // so a later call can still announce the names.
    if (!unread || !m_app.m_ready)
        return;
    unread = false;
    m_app.setStatus(kind, BrindleAppDelegate::tr("The %1 slot names have been read.").arg(SlotNames::kindName(kind)));
}

