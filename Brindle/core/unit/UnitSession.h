// The unit as the window and the command line see it: start-up (the wait for
// the unit, the slot-name request, progress, the two name lists), the slot
// labels, one upload sequencer per kind, IR slot clearing, reading the names
// back, and removal.
//
// The unit's slot names are the only thing it can tell about its slots, so
// the names are asked for again whenever the truth is needed: after a stall,
// after clearings and at the end of a batch of uploads. Such a read-back is
// silent (no progress is shown, rows keep their text until the lists come);
// it waits kNameListWait after the unit's last report, asks once more, then
// gives up. Name lists that come at any time are taken as the unit's word.
//
// A unit that arrives after the held one was removed (the same one plugged
// in again, or another) is taken as one that arrived late: start-up runs
// again, and the rows a cut-off upload left incomplete stay so marked when
// it is the same unit.
//
// Threads: the object lives on the main thread and emits its signals there.
// CMD_CallBack runs on the receive thread, exitApp, unitMatched, claimUnit,
// unitReleased and unitNotOpened on the device thread; each copies what it
// needs and hands over with a queued call.
#pragma once

#include "AppLink.h"
#include "CoreClock.h"
#include "LockWait.h"
#include "SlotNames.h"
#include "SlotRecord.h"
#include "UnitLock.h"
#include "UploadSequencer.h"

#include <QObject>
#include <QList>
#include <QStringList>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <optional>
#include <span>

class UnitSession : public QObject, public LinkDelegate {
    Q_OBJECT
public:
    static constexpr std::chrono::milliseconds kUnitWait{2000};
    // How long a missing name list is awaited after the last progress report
    // (or the request) before the request goes out again, once.
    static constexpr std::chrono::milliseconds kNameListWait{3000};

    enum class Phase { Idle, WaitingForUnit, UnitMissing, Loading, Ready, UnitGone };

    explicit UnitSession(QObject* parent = nullptr);
    ~UnitSession() override;

    // Main thread, once: takes the link's callbacks, starts the device
    // thread and waits for the unit.
    void start();
    // What the unit lock says this process is to a second one (before start()).
    void setLockRole(UnitLock::Role role) { m_lockRole = role; }
    // With `wait`, a unit found in use is waited for (before start()): once
    // its holder lets go, it is matched again and, if it is free then, taken
    // as a unit that arrived late. Without, it stays refused until it is
    // plugged in again.
    void setWaitWhenInUse(bool wait) { m_waitWhenInUse = wait; }
    // The key of the unit held, or of the one found in use (its serial
    // number, or its node); empty before that.
    const QString& unitKey() const { return m_unitKey; }

    Phase phase() const { return m_phase; }
    SlotNames& names() { return m_names; }
    const SlotNames& names() const { return m_names; }
    UploadSequencer& sequencer(UploadKind kind) { return kind == UploadKind::IR ? m_ir : m_amp; }
    const UploadSequencer& sequencer(UploadKind kind) const { return kind == UploadKind::IR ? m_ir : m_amp; }
    std::uint8_t presetParaValue() const { return m_presetParaValue.load(); }
    // The loading bar's value for a progress report: 199 and above give exactly 1.0.
    static double progressOfReport(std::uint8_t value);

    // Starts an upload into `row` and shows its label as loading. False,
    // and nothing sent, while an upload of that kind runs.
    // `source` says where the words came from, for the slot record.
    // The record is written first (the slot marked as being changed): when
    // that fails nothing is sent, false is returned and recordRefusal() says
    // why. `byUndo`: an undo puts the content back.
    bool upload(UploadKind kind, int row, const UploadSequencer::Words& words, const QByteArray& name,
                const SlotSource& source = {}, bool byUndo = false);
    // Why the last upload() or clearIrSlots() sent nothing when the record
    // could not be written first ("Nothing was sent: the record of what slot
    // 28 holds could not be written: No space left on device."); empty when
    // the record was not the reason.
    const QString& recordRefusal() const { return m_recordRefusal; }
    // What this computer knows each slot of the held unit holds (read when
    // the unit is matched, written as uploads and clearings end).
    const SlotRecord& record() const { return m_record; }
    // Clears IR slots (command 0xE4), then reads the names back;
    // clearingsChecked tells the outcome. Returns the rows whose frame went
    // out (sending stops at the first that does not); none while an IR
    // upload or clearing runs, or while IR uploads are held.
    // Each clearing is written ahead in the record as an upload is; a row
    // whose mark cannot be written is not sent, nor any after it
    // (recordRefusal() says why). `byUndo`: an undo clears the slots.
    QList<int> clearIrSlots(const QList<int>& rows, bool byUndo = false);
    bool clearIrSlot(int row) { return clearIrRows(std::span<const int>(&row, 1)); }
    bool clearingRuns() const { return !m_clearing.isEmpty(); }

    // Asks the unit for its slot names again, silently. With `hold`, uploads
    // of that kind stay held (after a stall) until the read-back ends. A
    // request while one runs is sent once the running one has ended, and
    // namesReadBack then tells the end of both.
    void readBackNames(std::optional<UploadKind> hold = std::nullopt);
    bool readingBack() const { return m_readBack; }

    // For a fuzz target that reuses one session from input to input: back
    // to a session never started, with no timer armed, no upload running or
    // held, no read-back or clearing awaited, no names and an empty record.
    // Hand-overs still queued for it are dropped; no signal is emitted.
    void resetForTests();

    // LinkDelegate
    void CMD_CallBack(const std::uint8_t* frame) override;
    void exitApp() override;
    void unitMatched() override;
    bool claimUnit(const std::string& key, const std::string& node) override;
    void unitReleased() override;
    void unitNotOpened() override;
    void refusedUnitGone() override;

signals:
    // Something about the slot record the user should know (it was damaged
    // and started afresh, or cannot be written).
    void recordNotice(const QString& sentence);
    // No unit was held when the wait ended. The session keeps watching: a
    // unit that arrives later still starts loading. `openFailure` says why a
    // unit that was found could not be opened (empty when none was found).
    void unitMissing(const QString& openFailure);
    // After the wait (no unit held then, or the held one gone), a unit was
    // found that cannot be opened, also one another process held and has
    // let go: what was said of the missing or held unit no longer holds.
    void unitNotOpenable(const QString& openFailure);
    // The unit found is held by another process (its lock is taken), so it
    // was not opened: `sentence` says who holds it, `key` names the unit.
    // The session keeps watching, as for a missing unit; with `awaited` it
    // waits for the holder to let go too (and `sentence` gives no advice).
    // `heldByWindow`: the holder is a Brindle window, which listens for
    // commands.
    void unitInUse(const QString& sentence, const QString& key, bool awaited, bool heldByWindow);
    // The slot-name request went out; the unit's progress follows. After
    // unitRemoved this is a unit that came (back): start-up runs again.
    void loadingStarted();
    void progressChanged(double progress);
    // One table's labels changed.
    void labelsChanged(UploadKind kind);
    // Start-up is over: both lists arrived, or the ones in `unread` ("IR",
    // "AMP") did not come even after the request was sent again.
    void ready(const QStringList& unread);
    // A name list arrived (at start-up, on a read-back, or late): the kind's
    // rows now show the unit's word.
    void namesArrived(UploadKind kind);
    // A read-back ended: both lists came, or the kinds in `unread` did not
    // even after the request was sent again.
    void namesReadBack(const QStringList& unread);
    // The clearings sent have been checked against the names read back:
    // `cleared` slots read as empty, `notCleared` do not; with the IR list
    // unread, every slot sent is in `notCleared` and `unread` says so.
    void clearingsChecked(const QList<int>& cleared, const QList<int>& notCleared, const QStringList& unread);
    // The unit was removed. `cutOff` lists the slots whose upload it ended.
    // The session goes on watching for a unit to arrive.
    void unitRemoved(const QList<int>& cutOff);
    // An upload frame went out, an upload ended well, stalled or was cut off.
    void uploadProgress(UploadKind kind, int slot, int step, int steps, const QString& name);
    void uploadFinished(UploadKind kind, int slot, const QString& name);
    void uploadStalled(UploadKind kind, int slot, const QString& name);
    // A change ended on the unit, but the record could not say so: the slot
    // stays recorded as being changed. `sentence` says why. Emitted before
    // the news of the change (uploadFinished, clearingsChecked).
    void recordNotWritten(UploadKind kind, int slot, const QString& sentence);

private:
    // Forgets every slot-name request and answer in flight: a new start-up
    // (a unit that came back, or a test's fresh session) asks anew.
    void forgetNameRequests();
    void afterUnitWait();
    void beginLoading();
    void sendSlotNameRequest();
    void nameListArrived(UploadKind kind);
    void nameListOverdue();
    void finishStartup();
    // The parts of the unit's answer to the slot-name request, in order.
    enum class AnswerPart { Start, Middle, End };
    void answerReport(AnswerPart part);
    void startReadBack();
    void endReadBack(const QStringList& unread);
    void checkClearings(const QStringList& unread);
    QStringList unreadKinds() const;
    void unitGone();
    // Before a unit that came after a removal is asked anything: nothing
    // awaited from the unit that went is awaited from it.
    void forgetDepartedUnit();
    void followSequencer(UploadSequencer& sequencer);
    // clearIrSlots without a list made: true when a frame went out.
    bool clearIrRows(std::span<const int> rows, bool byUndo = false);
    // The record after a change ended: written now, before the news goes
    // out; on failure the slot stays recorded as being changed and
    // recordNotWritten says so.
    void recordChangeEnded(UploadKind kind, int row);

    Phase m_phase = Phase::Idle;
    UnitLock m_lock;  // device thread only
    UnitLock::Role m_lockRole = UnitLock::Role::Command;
    bool m_waitWhenInUse = false;
    LockWait m_lockWait;  // for the unit found in use, while m_waitWhenInUse
    QString m_unitKey;
    SlotNames m_names;
    SlotRecord m_record;
    // The upload of each kind that runs (IR, AMP), for the record.
    struct RunningUpload {
        UploadSequencer::Words words{};
        QByteArray name;
        SlotSource source;
        bool byUndo = false;
    };
    RunningUpload m_running[2];
    QString m_recordRefusal;
    bool m_clearingByUndo = false;
    void openRecord();
    void saveRecord();
    QString m_serial;  // of the unit whose record is open
    std::optional<QString> m_newerRecordSaid;  // the unit whose record, written by a newer Brindle, was said to be left as it is
    bool m_savePending = false;  // a write of the record is queued
    UploadSequencer m_ir{UploadKind::IR};
    UploadSequencer m_amp{UploadKind::AMP};
    std::atomic<std::uint8_t> m_presetParaValue{0};

    DeadlineTimer m_unitWait{Qt::PreciseTimer};
    DeadlineTimer m_nameListWait{Qt::PreciseTimer};
    bool m_irNamesArrived = false;
    bool m_ampNamesArrived = false;
    bool m_requestRepeated = false;

    // Answers come in the order the requests went out: a read-back ends
    // only with the answer to its own request, not an earlier one still on
    // its way (which would predate a stalled frame's late answer).
    int m_answersPending = 0;        // requests sent whose answer has not ended
    bool m_answerOpen = false;       // parts of an answer came, its end not yet
    bool m_lastPartEnded = false;
    bool m_readBack = false;         // a read-back's request is out
    bool m_readBackAgain = false;    // another was asked for while it ran
    bool m_holds[2] = {false, false}; // IR, AMP: held until the read-back ends
    QList<int> m_clearing;           // IR rows whose clearing awaits the read-back
};
