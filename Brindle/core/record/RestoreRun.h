// Loads slots of both kinds at once, as a restore, a rename or a reload
// does: one UploadBatch per kind, running side by side (the unit takes one
// upload per kind at a time), then one read-back of the names for all of
// them, compared with the names sent. Without verify the read-back is left
// out, except after a stall, when the session reads the names back anyway.
//
// Threads: main thread only (it follows the session's signals).
#pragma once

#include "UploadBatch.h"

#include <QList>
#include <QObject>
#include <QStringList>

#include <vector>

class RestoreRun : public QObject {
    Q_OBJECT
public:
    struct Upload {
        UploadKind kind = UploadKind::IR;
        int row = 0;
        UploadBatch::Item item;
    };
    // Uploads of one kind that start() left out, and why.
    struct NotStarted {
        UploadKind kind = UploadKind::IR;
        QList<int> slotNumbers;
        QString reason;
    };
    struct Outcome {
        QList<int> loaded;          // slots whose name frame the unit acknowledged, in that order
        QList<int> stalled;         // slots whose upload stalled (one per kind at most)
        int notSent = 0;            // uploads after a stalled one (or the ones stop() let finish), never sent
        bool stopped = false;       // stop() left uploads unsent
        QStringList unread;         // name lists the last read-back could not get ("IR", "AMP")
        QList<UploadBatch::Outcome::Mismatch> mismatched;
        bool namesReadBack = false; // the names were read back after the uploads
        QStringList recordFailures; // the record could not be written for these (status 8)
        bool verified() const { return namesReadBack && stalled.isEmpty() && unread.isEmpty() && mismatched.isEmpty(); }
    };

    explicit RestoreRun(UnitSession& session, QObject* parent = nullptr);

    // Starts every upload (each row of a kind once). False, and nothing
    // sent, when a run is going or no upload could start. A kind left out
    // (leaveOut) or whose first upload could not start is not sent at all,
    // and notStarted() names its slots with the reason.
    bool start(std::vector<Upload> uploads, bool verify);
    // For the next start(): the uploads of `kind` are left out, for `reason`
    // (a sentence); keepAll() takes every kind again.
    void leaveOut(UploadKind kind, const QString& reason) { m_leftOut[SlotNames::kindIndex(kind)] = reason; }
    void keepAll() { m_leftOut[0].clear(); m_leftOut[1].clear(); }
    // What the last start() did not start, IR first.
    const QList<NotStarted>& notStarted() const { return m_notStarted; }
    bool isRunning() const { return m_pending > 0 || m_awaitingNames; }
    int count() const { return m_count; }
    // The uploads of one kind, as a batch (positions, what runs, what is left).
    const UploadBatch& batch(UploadKind kind) const { return kind == UploadKind::IR ? m_ir : m_amp; }
    // Each kind's upload that runs finishes, nothing after it is sent;
    // halted tells when. False when no upload runs.
    bool stop();

signals:
    void itemLoaded(UploadKind kind, int slot, const QString& name);
    void stopped(UploadKind kind, int slot, const QString& name, int notSent);
    // After stop(): every upload that ran has ended; `notSent` were never sent.
    void halted(const QList<UploadBatch::NotSent>& notSent);
    // Every upload went out and was acknowledged (or a stall ended its kind);
    // the read-back follows when verifying.
    void uploadsFinished();
    void ended(const RestoreRun::Outcome& outcome);

private:
    void batchEnded(const UploadBatch::Outcome& outcome);
    void compareNames(const QStringList& unread);
    void end();

    UnitSession& m_session;
    UploadBatch m_ir;
    UploadBatch m_amp;
    bool m_verify = true;
    int m_pending = 0;
    int m_count = 0;
    bool m_awaitingNames = false;
    int m_halting = 0;                        // batches whose stop has not taken effect yet
    QList<UploadBatch::NotSent> m_haltedNotSent;
    struct Sent {
        UploadKind kind;
        int row;
        QByteArray name;
    };
    QList<Sent> m_sent;
    Outcome m_outcome;
    QString m_leftOut[2];  // IR, AMP: why the next start() leaves the kind out
    QList<NotStarted> m_notStarted;
};

Q_DECLARE_METATYPE(RestoreRun::Outcome)
