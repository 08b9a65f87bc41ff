// Several files of one kind loaded one after another into consecutive slots
// from a first row on: the next upload starts when the unit has acknowledged
// the name frame of the one before. A stall or the unit's removal ends the
// batch; the files after it are not sent.
//
// Threads: main thread only (it follows the session's signals).
#pragma once

#include "UnitSession.h"

#include <QByteArray>
#include <QObject>

#include <vector>

class UploadBatch : public QObject {
    Q_OBJECT
public:
    struct Item {
        UploadSequencer::Words words{};
        QByteArray name;
    };

    UploadBatch(UnitSession& session, UploadKind kind, QObject* parent = nullptr);

    // Starts loading `items` into `firstRow` and the rows after it. False when
    // a batch of this kind runs, the items do not fit, or the first upload
    // could not start.
    bool start(int firstRow, std::vector<Item> items);
    bool isRunning() const { return !m_items.empty(); }
    int count() const { return static_cast<int>(m_items.size()); }
    // 1-based position of `slot` in the running batch (0 if not in it).
    int positionOf(int slot) const;

signals:
    void itemLoaded(int slot, const QString& name, int position, int count);
    // The batch ended before its end: `slot` stalled (or was cut off), and
    // `notSent` files after it were not sent.
    void stopped(int slot, const QString& name, int notSent);
    void finished();

private:
    void startNext();
    void end();

    UnitSession& m_session;
    const UploadKind m_kind;
    std::vector<Item> m_items;
    int m_firstRow = 0;
    int m_next = 0;
};
