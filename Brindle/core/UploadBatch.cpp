/*
 * Walks a list of files through UnitSession one at a time, driven by the session's signals.
 * start() sends the first, and each uploadFinished of the same kind sends the next. A non-empty
 * m_items is what marks the batch as running, so end() clears it when the batch finishes, stalls
 * or is refused.
 */
#include "UploadBatch.h"

UploadBatch::UploadBatch(UnitSession& session, UploadKind kind, QObject* parent)
    : QObject(parent), m_session(session), m_kind(kind)
{
    connect(&session, &UnitSession::uploadFinished, this, [this](UploadKind kind, int slot, const QString& name) {
        if (kind != m_kind || !isRunning())
            return;
        // Reported before startNext(), which may clear the items and with them position and count.
        emit itemLoaded(slot, name, positionOf(slot), count());
        startNext();
    });
    connect(&session, &UnitSession::uploadStalled, this, [this](UploadKind kind, int slot, const QString& name) {
        if (kind != m_kind || !isRunning())
            return;
        // m_next is already past the stalled file: with 5 items and the second stalled it is 2, so
        // 3 were not sent.
        const int notSent = count() - m_next;
        end();
        emit stopped(slot, name, notSent);
    });
    connect(&session, &UnitSession::unitRemoved, this, [this] {
        if (isRunning())
            end();
    });
}

bool UploadBatch::start(int firstRow, std::vector<Item> items)
{
    if (isRunning() || items.empty() || firstRow < 0 || firstRow + static_cast<int>(items.size()) > SlotNames::kRows)
        return false;
    m_items = std::move(items);
    m_firstRow = firstRow;
    m_next = 0;
    startNext();
    return isRunning();
}

int UploadBatch::positionOf(int slot) const
{
    const int position = slot - SlotNames::firstSlot(m_kind) - m_firstRow + 1;
    return position >= 1 && position <= count() ? position : 0;
}

void UploadBatch::startNext()
{
    if (m_next >= count()) {
        // Ended first, so a listener to finished() can start another batch.
        end();
        emit finished();
        return;
    }
    const Item& item = m_items[m_next];
    const int row = m_firstRow + m_next;
    ++m_next;
    if (!m_session.upload(m_kind, row, item.words, item.name))
        end();
}

void UploadBatch::end()
{
    m_items.clear();
    m_next = 0;
}
