// Several files of one kind loaded one after another into consecutive slots
// from a first row on (or into any rows, as a restore does): the next upload starts when the unit has acknowledged
// the name frame of the one before. A stall or the unit's removal ends the
// batch; the files after it are not sent. So does stop(), asked for by the
// user: the slot being loaded finishes first, so it never holds half of
// its new data. A batch (a single upload is a batch of one) ends when the
// names have been read back: each slot loaded is then compared with the
// name the unit reports.
//
// Threads: main thread only (it follows the session's signals).
#pragma once

#include "UnitSession.h"

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QStringList>

#include <optional>

#include <utility>
#include <vector>

class UploadBatch : public QObject {
    Q_OBJECT
public:
    struct Item {
        UploadSequencer::Words words{};
        QByteArray name;
        SlotSource source;  // for the slot record
        bool byUndo = false;  // an undo puts this content back
    };

    // An item that was never sent: its slot and the file it came from.
    struct NotSent {
        int slot;
        QString file;  // the source's file name, or the slot name when it has none
    };

    // How a batch ended, once the names were read back.
    struct Outcome {
        QList<int> loaded;      // slots whose name frame the unit acknowledged
        int stalledSlot = -1;   // the slot whose upload stalled, or -1
        int notSent = 0;        // files after the stalled one (or the one stop() let finish), never sent
        bool stopped = false;   // stop() ended it before its last item
        QStringList unread;     // name lists the read-back could not get ("IR", "AMP")
        // Loaded slots that read back under another name: the label sent
        // and the label the unit reports.
        struct Mismatch {
            int slot;
            QString sent;
            QString reported;
        };
        QList<Mismatch> mismatched;
        // False when the batch ran without verify and ended without reading
        // the names back: nothing was compared.
        bool namesReadBack = true;
        // The record could not be written for a slot (the sentences of
        // UnitSession::recordRefusal and recordNotWritten): status 8.
        QStringList recordFailures;
        bool verified() const { return stalledSlot < 0 && unread.isEmpty() && mismatched.isEmpty(); }
    };

    UploadBatch(UnitSession& session, UploadKind kind, QObject* parent = nullptr);

    // How the name the unit reports for `row` compares with the name frame
    // `name` it acknowledged (case ignored): nothing when they agree.
    static std::optional<Outcome::Mismatch> mismatchOf(const SlotNames& names, UploadKind kind, int row, const QByteArray& name);
    // "Slot 28 reads “28.OTHER” on the unit, not “28.MINE”: load it again."
    static QString mismatchSentence(const Outcome::Mismatch& mismatch);
    // "c.wav (slot 29) and d.wav (slot 30)": the items named one by one (a
    // control character in a file name shows as "?").
    static QString listOfNotSent(const QList<NotSent>& notSent);
    // "c.wav (slot 29) was not sent." / "… were not sent."; empty for none.
    static QString notSentSentence(const QList<NotSent>& notSent);

    // "27 and 28 would both be named MESA 4X12: give one another name with
    // --name or in the pane.", a sentence for each name that several of
    // `items` (loaded from `firstRow` on) would get, case ignored as the
    // tables show capitals; empty when every name differs.
    static QString sameNameSentence(UploadKind kind, int firstRow, const std::vector<Item>& items);
    // That sentence for the batch that runs (a load into consecutive slots;
    // a restore or reload puts back names as they were and is not warned about).
    const QString& sameNameWarning() const { return m_sameNames; }

    // Starts loading `items` into `firstRow` and the rows after it. False when
    // a batch of this kind runs, the items do not fit, or the first upload
    // could not start.
    bool start(int firstRow, std::vector<Item> items);
    // As above, for items each with its own row (0-9, each row once).
    bool start(std::vector<std::pair<int, Item>> rows);
    // Without verify, a batch whose uploads all went out ends at once, with
    // no read-back; after a stall the names are read back all the same.
    void setVerify(bool verify) { m_verify = verify; }
    bool verifies() const { return m_verify; }
    UploadKind kind() const { return m_kind; }
    // From the first upload until the batch has ended (names read back).
    bool isRunning() const { return m_running; }
    int count() const { return static_cast<int>(m_items.size()); }
    // 1-based position of `slot` in the running batch (0 if not in it).
    int positionOf(int slot) const;
    // While an upload of the batch runs: the items after it, which stop()
    // would leave unsent.
    QList<NotSent> itemsAfterRunning() const;
    // True while an upload of the batch runs (not once all went out, or a
    // stall ended it, and the names are being read back).
    bool uploadRuns() const { return m_running && !m_awaitingNames; }
    // The upload that runs finishes (or stalls); the items after it are not
    // sent; halted tells when, and the batch then ends as it would (names
    // read back, unless verify is off). False, and nothing changes, when no
    // upload of the batch runs.
    bool stop();
    bool stopRequested() const { return m_stopRequested; }
    // For a fuzz target that reuses one batch: not running, nothing kept; nothing emitted.
    void resetForTests();

signals:
    void itemLoaded(int slot, const QString& name, int position, int count);
    // The batch stopped before its end: `slot` stalled, and `notSent` files
    // after it were not sent. `ended` follows once the names are read back.
    void stopped(int slot, const QString& name, int notSent);
    // After stop(): the upload that ran has ended (loaded, or stalled after
    // `stopped`), and `notSent` were never sent. `ended` follows.
    void halted(const QList<UploadBatch::NotSent>& notSent);
    // The unit was removed while `slot` was being loaded; `notSent` were
    // never sent. The batch is over (no `ended`).
    void cutOff(int slot, const QList<UploadBatch::NotSent>& notSent);
    // Every upload went out and was acknowledged; the read-back follows.
    void finished();
    // The batch is over and the names were read back (not after a removal,
    // which ends the session).
    void ended(const UploadBatch::Outcome& outcome);

private:
    // The items and their rows are in place: starts the first upload.
    bool startFirst();
    void startNext();
    void halt();
    void endUploads();
    QList<NotSent> itemsFrom(int index) const;
    void awaitReadBack(bool alreadyAsked);
    void verify(const QStringList& unread);
    void reset();

    UnitSession& m_session;
    const UploadKind m_kind;
    std::vector<Item> m_items;
    QString m_sameNames;
    std::vector<int> m_rows;  // the row of each item
    bool m_verify = true;
    int m_next = 0;
    bool m_running = false;
    bool m_awaitingNames = false;
    bool m_stopRequested = false;
    Outcome m_outcome;
};

Q_DECLARE_METATYPE(UploadBatch::Outcome)
Q_DECLARE_METATYPE(UploadBatch::NotSent)
