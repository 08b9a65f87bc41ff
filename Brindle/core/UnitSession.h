// The unit as the window and the command line see it: start-up (the wait for
// the unit, the slot-name request, progress, the two name lists), the slot
// labels, one upload sequencer per kind, IR slot clearing, and removal.
//
// Threads: the object lives on the main thread and emits its signals there.
// CMD_CallBack runs on the receive thread, exitApp and unitMatched on the
// device thread; each copies what it needs and hands over with a queued call.
#pragma once

#include "AppLink.h"
#include "CoreClock.h"
#include "SlotNames.h"
#include "UploadSequencer.h"

#include <QObject>
#include <QStringList>

#include <atomic>
#include <chrono>
#include <cstdint>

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
    bool upload(UploadKind kind, int row, const UploadSequencer::Words& words, const QByteArray& name);
    // Clears an IR slot (command 0xE4). False while an IR upload runs.
    bool clearIrSlot(int row);

    // LinkDelegate
    void CMD_CallBack(const std::uint8_t* frame) override;
    void exitApp() override;
    void unitMatched() override;

signals:
    // No unit was held when the wait ended. The session keeps watching: a
    // unit that arrives later still starts loading. `openFailure` says why a
    // unit that was found could not be opened (empty when none was found).
    void unitMissing(const QString& openFailure);
    // The slot-name request went out; the unit's progress follows.
    void loadingStarted();
    void progressChanged(double progress);
    // One table's labels changed.
    void labelsChanged(UploadKind kind);
    // Start-up is over: both lists arrived, or the ones in `unread` ("IR",
    // "AMP") did not come even after the request was sent again.
    void ready(const QStringList& unread);
    // The unit was removed. `cutOff` lists the slots whose upload it ended.
    void unitRemoved(const QList<int>& cutOff);
    // An upload frame went out, an upload ended well, stalled or was cut off.
    void uploadProgress(UploadKind kind, int slot, int step, int steps, const QString& name);
    void uploadFinished(UploadKind kind, int slot, const QString& name);
    void uploadStalled(UploadKind kind, int slot, const QString& name);

private:
    void afterUnitWait();
    void beginLoading();
    void sendSlotNameRequest();
    void nameListArrived(UploadKind kind);
    void nameListOverdue();
    void finishStartup();
    void unitGone();
    void followSequencer(UploadSequencer& sequencer);

    Phase m_phase = Phase::Idle;
    SlotNames m_names;
    UploadSequencer m_ir{UploadKind::IR};
    UploadSequencer m_amp{UploadKind::AMP};
    std::atomic<std::uint8_t> m_presetParaValue{0};

    DeadlineTimer m_unitWait{Qt::PreciseTimer};
    DeadlineTimer m_nameListWait{Qt::PreciseTimer};
    bool m_irNamesArrived = false;
    bool m_ampNamesArrived = false;
    bool m_requestRepeated = false;
    // The label each running upload replaced, put back if it does not finish.
    QString m_previousLabel[2];
};
