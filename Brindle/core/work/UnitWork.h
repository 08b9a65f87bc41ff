// The one owner of every change to the unit: the batch of each kind, the run
// that loads slots of both kinds (a restore, a rename, a reload; an undo goes
// there too), and the clearing of IR slots. It answers one question for the
// window's buttons, for work handed over from a terminal and for the command
// line alike: may this kind change now, and if not, why (one sentence).
//
// A pane that will change the unit (the preview, the restore plan, the
// Rename dialog, the clear question) holds a Reservation while it is open,
// so nothing else changes that kind under the choice it shows; a pending
// quit holds both kinds for good. A reservation also refuses its own holder:
// a pane lets it go before it starts the change it settled.
//
// A kind is busy from the start of its upload until the news of its end has
// reached the main thread (the sequencer says so), never free in the moment
// between an acknowledgement on the receive thread and its news.
//
// Threads: main thread only.
#pragma once

#include "CommandReport.h"
#include "RestoreRun.h"
#include "UploadBatch.h"
#include "UnitSession.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>
#include <map>
#include <vector>

class UnitWork : public QObject {
    Q_OBJECT
public:
    // Holds one kind or both until it ends (or release()); moves, never copies.
    class Reservation {
    public:
        Reservation() = default;
        Reservation(Reservation&& other) noexcept;
        Reservation& operator=(Reservation&& other) noexcept;
        Reservation(const Reservation&) = delete;
        Reservation& operator=(const Reservation&) = delete;
        ~Reservation() { release(); }
        void release();
        bool isHeld() const { return m_work && m_id != 0; }

    private:
        friend class UnitWork;
        Reservation(UnitWork* work, int id) : m_work(work), m_id(id) {}
        QPointer<UnitWork> m_work;
        int m_id = 0;
    };

    // What the run of both kinds puts back, as its busy sentence says it: a
    // setup, or content this computer's record knows (a rename, a reload;
    // an undo from the record's history starts here the same way).
    enum class RunOf { Setup, Record };

    explicit UnitWork(UnitSession& session, QObject* parent = nullptr);

    UnitSession& session() { return m_session; }
    const UnitSession& session() const { return m_session; }

    // Why `kind` may not change now (for IR a clearing counts too), in one
    // sentence the window and the terminal can show; empty when it may.
    QString whyBusy(UploadKind kind) const;
    bool isFree(UploadKind kind) const { return whyBusy(kind).isEmpty(); }
    // True while an upload of any kind runs (also between the files of a
    // batch or run, which a quit question waits for).
    bool uploadsRun() const;

    // Holds `kinds`; while it does, whyBusy says `reason` of them.
    [[nodiscard]] Reservation reserve(const QList<UploadKind>& kinds, const QString& reason);
    // Holds both kinds from now on, with `reason` (a pending quit).
    void reserveForGood(const QString& reason);

    UploadBatch& batch(UploadKind kind) { return kind == UploadKind::IR ? m_irBatch : m_ampBatch; }
    const UploadBatch& batch(UploadKind kind) const { return kind == UploadKind::IR ? m_irBatch : m_ampBatch; }
    RestoreRun& run() { return m_run; }
    const RestoreRun& run() const { return m_run; }
    // The batch or run whose uploads of `kind` run (or ran last): positions and what is left.
    const UploadBatch& runningBatch(UploadKind kind) const { return m_run.isRunning() ? m_run.batch(kind) : batch(kind); }
    RunOf runOf() const { return m_runOf; }

    // The changes. Each starts only when whyBusy says its kinds are free;
    // false, and nothing sent, otherwise.
    bool startBatch(UploadKind kind, int firstRow, std::vector<UploadBatch::Item> items, bool verify);
    // Before a run that `begin` starts on run() (SetupReport does, saying
    // what comes of it): the kinds busy then are left out of it, and the
    // run says which of its uploads did not start (RestoreRun::notStarted).
    // False, and `begin` not called, when both kinds are busy; `whyNot` says why.
    bool beginRun(RunOf what, const std::function<bool(RestoreRun&)>& begin, QString* whyNot = nullptr);
    // The same for work whose words go to a terminal (CommandReport says
    // what comes of it, through `out`, until `context` ends). While the kind
    // is busy nothing starts: `out` says why and finishes with status 4.
    bool runBatch(UploadKind kind, int firstRow, std::vector<UploadBatch::Item> items, bool verify, CommandOutput& out,
                  QObject* context);
    // Clears IR `rows` (UnitSession::clearIrSlots; `byUndo` as there); none while IR is busy.
    QList<int> clearIrSlots(const QList<int>& rows, bool byUndo = false);
    QList<int> runClearings(const QList<int>& rows, CommandOutput& out, QObject* context);
    // The slot being loaded of `kind`'s batch (or of the run, both kinds)
    // finishes and nothing after it is sent. False when nothing runs.
    bool stop(UploadKind kind);
    // Every batch and the run stop after the slots being loaded.
    void stopAll();

signals:
    // Something whyBusy answers changed: a reservation came or went, or work started.
    void changed();
    // A run of both kinds started (the window says "Restoring the setup…").
    void runStarted(UnitWork::RunOf what);
    // IR clearings went out for `rows`.
    void clearingsSent(const QList<int>& rows);

private:
    // The reason of the newest reservation holding `kind`, empty when none.
    QString reservedFor(UploadKind kind) const;
    QString whyWorkRuns(UploadKind kind) const;
    bool refusedAsBusy(UploadKind kind, CommandOutput& out) const;
    void releaseReservation(int id);

    UnitSession& m_session;
    UploadBatch m_irBatch{m_session, UploadKind::IR};
    UploadBatch m_ampBatch{m_session, UploadKind::AMP};
    RestoreRun m_run{m_session};
    RunOf m_runOf = RunOf::Setup;
    struct Held {
        QList<UploadKind> kinds;
        QString reason;
    };
    std::map<int, Held> m_reservations;  // by id, oldest first
    int m_lastId = 0;
    QString m_heldForGood;  // both kinds, from a pending quit on
};
