/*
 * Sends a set of items into slots of one kind, one upload at a time, and then compares the names
 * the unit reports with the names sent. A start call fills the rows and items and sends the first;
 * from then on the session's signals drive the batch, each finished upload sending the next. The
 * last upload, a stop request, a refused upload or a stall all lead to the closing stage, where an
 * outcome gathered along the way is emitted, after a name read-back if one is due. Removal of the
 * unit drops the batch without that outcome. Handlers of the emitted signals may end the batch, so
 * the running flag is tested again after emitting.
 */
#include "UploadBatch.h"

#include "ShownText.h"

#include <algorithm>

UploadBatch::UploadBatch(UnitSession& session, UploadKind kind, QObject* parent)
    : QObject(parent), m_session(session), m_kind(kind)
{
    // The session's signals concern every upload of a kind, not just this batch's, so uploads that
    // end while the batch is idle or awaiting names are passed over.
    connect(&session, &UnitSession::uploadFinished, this, [this](UploadKind kind, int slot, const QString& name) {
        if (kind != m_kind || !m_running || m_awaitingNames)
            return;
        m_outcome.loaded << slot;
        emit itemLoaded(slot, name, positionOf(slot), count());
        if (!m_running)
            return; // a handler ended the batch
        if (m_stopRequested)
            halt();
        else
            startNext();
    });
    connect(&session, &UnitSession::uploadStalled, this, [this](UploadKind kind, int slot, const QString& name) {
        if (kind != m_kind || !m_running || m_awaitingNames)
            return;
        // The stalled item counts neither as loaded nor as not sent, since m_next already points
        // past it: with 5 items and a stall on the third, m_next is 3 and notSent is 2.
        m_outcome.stalledSlot = slot;
        m_outcome.notSent = count() - m_next;
        const QList<NotSent> notSent = itemsFrom(m_next);
        // Copied, like the list above, before anything is emitted: a handler of stopped may reset
        // the batch, which clears the request and the items.
        const bool halting = m_stopRequested;
        awaitReadBack(true); // the session reads back after every stall; no upload of the batch runs now
        emit stopped(slot, name, m_outcome.notSent);
        if (halting && m_running)
            emit halted(notSent);
    });
    // The session emits this before uploadFinished, so the failure is in the outcome before the
    // last upload can move the batch on to its closing stage.
    connect(&session, &UnitSession::recordNotWritten, this, [this](UploadKind kind, int, const QString& sentence) {
        if (kind == m_kind && m_running && !m_awaitingNames)
            m_outcome.recordFailures << sentence;
    });
    connect(&session, &UnitSession::namesReadBack, this, [this](const QStringList& unread) {
        if (m_running && m_awaitingNames)
            verify(unread);
    });
    connect(&session, &UnitSession::unitRemoved, this, [this] {
        // The running item is the one before m_next. The signal goes out before reset() because
        // its slot and the unsent items are read from the lists that reset() clears.
        if (uploadRuns())
            emit cutOff(SlotNames::firstSlot(m_kind) + m_rows[static_cast<std::size_t>(m_next - 1)], itemsFrom(m_next));
        reset();
    });
}

bool UploadBatch::start(int firstRow, std::vector<Item> items)
{
    if (m_running || items.empty() || firstRow < 0 || firstRow + static_cast<int>(items.size()) > SlotNames::kRows)
        return false;
    // Consecutive rows in range, each once: the items are taken as they are,
    // without moving each one (its words are 2 KiB).
    m_sameNames = sameNameSentence(m_kind, firstRow, items);
    // The same-name sentence has to be made before this move, which takes the items out of the
    // parameter.
    m_items = std::move(items);
    m_rows.clear();
    for (std::size_t i = 0; i < m_items.size(); ++i)
        m_rows.push_back(firstRow + static_cast<int>(i));
    return startFirst();
}

// Takes rows in any order, with gaps allowed, but refuses a row that is out of range or given
// twice. No same-name sentence is made for such a batch.
bool UploadBatch::start(std::vector<std::pair<int, Item>> rows)
{
    if (m_running || rows.empty() || static_cast<int>(rows.size()) > SlotNames::kRows)
        return false;
    m_items.clear();
    m_rows.clear();
    m_sameNames.clear();
    for (auto& [row, item] : rows) {
        if (row < 0 || row >= SlotNames::kRows || std::find(m_rows.begin(), m_rows.end(), row) != m_rows.end())
            return false;
        m_rows.push_back(row);
        m_items.push_back(std::move(item));
    }
    return startFirst();
}

bool UploadBatch::startFirst()
{
    m_next = 0;
    m_outcome = {};
    m_running = true;
    const Item& first = m_items.front();
    // If the first upload is refused, the batch is idle again and emits nothing; the caller learns
    // of it only from the false returned.
    if (!m_session.upload(m_kind, m_rows.front(), first.words, first.name, first.source, first.byUndo)) {
        reset();
        return false;
    }
    m_next = 1;
    return true;
}

// Counts from 1 in sending order, not slot order: with rows 7, 3 and 5, the slot of row 3 has
// position 2. A slot outside the batch gives 0.
int UploadBatch::positionOf(int slot) const
{
    const auto at = std::find(m_rows.begin(), m_rows.end(), slot - SlotNames::firstSlot(m_kind));
    return at == m_rows.end() ? 0 : static_cast<int>(at - m_rows.begin()) + 1;
}

QList<UploadBatch::NotSent> UploadBatch::itemsAfterRunning() const
{
    return uploadRuns() ? itemsFrom(m_next) : QList<NotSent>();
}

QList<UploadBatch::NotSent> UploadBatch::itemsFrom(int index) const
{
    QList<NotSent> notSent;
    for (int i = std::max(index, 0); i < count(); ++i) {
        const Item& item = m_items[static_cast<std::size_t>(i)];
        // An item without a source file is listed by the name it would have had on the unit.
        const QString file = item.source.fileName.isEmpty() ? SlotNames::nameOfField(item.name) : item.source.fileName;
        notSent.append({SlotNames::firstSlot(m_kind) + m_rows[static_cast<std::size_t>(i)], file});
    }
    return notSent;
}

// Only marks the request. The running upload is left to end, and its uploadFinished or
// uploadStalled handler then does the halting.
bool UploadBatch::stop()
{
    if (!uploadRuns())
        return false;
    m_stopRequested = true;
    return true;
}

void UploadBatch::halt()
{
    const QList<NotSent> notSent = itemsFrom(m_next);
    m_outcome.notSent = static_cast<int>(notSent.size());
    // A stop asked for during the last upload leaves nothing unsent, so the outcome does not count
    // as stopped.
    m_outcome.stopped = !notSent.isEmpty();
    m_next = count(); // nothing more goes out
    emit halted(notSent);
    if (m_running)
        endUploads();
}

void UploadBatch::endUploads()
{
    // Without verification the outcome goes out at once. It is copied and the batch reset first,
    // so that a handler of ended can start a new batch, which clears m_outcome.
    if (!m_verify) {
        m_outcome.namesReadBack = false;
        const Outcome outcome = m_outcome;
        reset();
        emit ended(outcome);
        return;
    }
    awaitReadBack(false);
}

void UploadBatch::startNext()
{
    if (m_next >= count()) {
        // Tells that the last upload is done, before any names are read back; ended follows with
        // the outcome.
        emit finished();
        if (m_running)
            endUploads();
        return;
    }
    const Item& item = m_items[m_next];
    const int row = m_rows[m_next];
    // Advanced before the upload so that m_next - 1 is the running item for as long as it runs.
    ++m_next;
    if (!m_session.upload(m_kind, row, item.words, item.name, item.source, item.byUndo)) {
        // A record that cannot be written first, or a unit that is going
        // (its removal ends the batch): nothing more is sent.
        if (!m_session.recordRefusal().isEmpty())
            m_outcome.recordFailures << m_session.recordRefusal();
        // The refused item is counted too, although m_next is already past it: if the third of 5
        // is refused, m_next is 3 and 5 - 3 + 1 gives 3 not sent.
        m_outcome.notSent = count() - m_next + 1;
        m_next = count();
        endUploads();
    }
}

void UploadBatch::awaitReadBack(bool alreadyAsked)
{
    m_awaitingNames = true;
    // Asked once the news of the last acknowledgement has been handled (the
    // slot shown as loaded), so the request's write does not hold that up.
    if (!alreadyAsked)
        QMetaObject::invokeMethod(this, [this] {
            // The batch may have been reset between queuing and this call, in which case no
            // request is wanted.
            if (m_running && m_awaitingNames)
                m_session.readBackNames();
        }, Qt::QueuedConnection);
    // A session that cannot read (the unit is gone) never answers; its
    // removal resets the batch instead.
}

void UploadBatch::verify(const QStringList& unread)
{
    m_outcome.unread = unread;
    const bool namesRead = !unread.contains(SlotNames::kindName(m_kind));
    // With this kind's list unread there is nothing to compare against, so mismatched stays empty
    // and unread carries the news. A missing list of the other kind does not prevent the check.
    if (namesRead) {
        for (int slot : std::as_const(m_outcome.loaded))
            if (const auto mismatch = mismatchOf(m_session.names(), m_kind, slot - SlotNames::firstSlot(m_kind),
                                                 m_items[positionOf(slot) - 1].name))
                m_outcome.mismatched.append(*mismatch);
    }
    const Outcome outcome = m_outcome;
    reset();
    emit ended(outcome);
}

// The name sent is first turned into a label the way slot labels are built, so that both sides
// have the same form when compared.
std::optional<UploadBatch::Outcome::Mismatch> UploadBatch::mismatchOf(const SlotNames& names, UploadKind kind, int row,
                                                                    const QByteArray& name)
{
    const int slot = SlotNames::firstSlot(kind) + row;
    const QString sent = SlotNames::slotLabel(slot, SlotNames::nameOfField(name));
    const QString reported = names.reportedLabel(kind, row);
    if (SlotNames::sameLabel(sent, reported))
        return std::nullopt;
    return Outcome::Mismatch{slot, sent, reported};
}

QString UploadBatch::mismatchSentence(const Outcome::Mismatch& mismatch)
{
    // The two texts are filled in by one arg call, so a place marker such as %3 inside a reported
    // name is not replaced in turn.
    return tr("Slot %1 reads “%2” on the unit, not “%3”: load it again.").arg(mismatch.slot).arg(brindle::core::shownText(mismatch.reported), mismatch.sent);
}

// Three items read as "A (slot 4), B (slot 5) and C (slot 6)"; one stands alone, and an empty list
// gives an empty string.
QString UploadBatch::listOfNotSent(const QList<NotSent>& notSent)
{
    QStringList items;
    for (const NotSent& each : notSent) {
        items << tr("%1 (slot %2)").arg(brindle::core::shownText(each.file)).arg(each.slot);
    }
    if (items.size() < 2)
        return items.value(0);
    const QString last = items.takeLast();
    return tr("%1 and %2").arg(items.join(QStringLiteral(", ")), last);
}

QString UploadBatch::sameNameSentence(UploadKind kind, int firstRow, const std::vector<Item>& items)
{
    QStringList sentences;
    // Marks items already named in an earlier sentence. If items 1, 3 and 4 share a name, the pass
    // for item 1 lists all three, and the passes for 3 and 4 are skipped.
    std::vector<bool> told(items.size(), false);
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (told[i])
            continue;
        QStringList alike{QString::number(SlotNames::firstSlot(kind) + firstRow + static_cast<int>(i))};
        for (std::size_t j = i + 1; j < items.size(); ++j) {
            // Names that differ only in case count as the same.
            if (items[j].name.compare(items[i].name, Qt::CaseInsensitive) == 0) {
                told[j] = true;
                alike << QString::number(SlotNames::firstSlot(kind) + firstRow + static_cast<int>(j));
            }
        }
        if (alike.size() < 2)
            continue;
        const QString name = brindle::core::shownText(QString::fromLatin1(items[i].name));
        const QString last = alike.takeLast();
        // The last slot has been taken off by now, so one left means a pair and more means three
        // or above.
        sentences << (alike.size() == 1
            ? tr("%1 and %2 would both be named %3: give one another name with --name or in the pane.").arg(alike.first(), last, name)
            : tr("%1 and %2 would all be named %3: give them other names with --name or in the pane.")
                  .arg(alike.join(QStringLiteral(", ")), last, name));
    }
    return sentences.join(u' ');
}

QString UploadBatch::notSentSentence(const QList<NotSent>& notSent)
{
    if (notSent.isEmpty())
        return {};
    return tr("%1 were not sent.", nullptr, notSent.size()).arg(listOfNotSent(notSent));
}

void UploadBatch::resetForTests()
{
    reset();
    m_outcome = {};
}

// Leaves m_outcome as it is; startFirst() clears it for the next batch.
void UploadBatch::reset()
{
    m_items.clear();
    m_rows.clear();
    m_next = 0;
    m_running = false;
    m_awaitingNames = false;
    m_stopRequested = false;
}
