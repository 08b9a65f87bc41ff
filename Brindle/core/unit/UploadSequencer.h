// Loads one slot of one kind: 512 words as byte planes, most significant
// first (IR: three data frames, AMP: four), then a frame with the ten name
// bytes. Each frame goes out only once the unit has acknowledged the one
// before, and only the acknowledgement of the frame last sent moves the
// upload on. One upload per kind runs at a time.
//
// An acknowledgement carries only the kind and the step, not the slot, so
// after a stall a late answer to the stalled upload cannot be told from one
// to a new upload. A stall therefore holds the sequencer: it drops every
// acknowledgement and starts nothing until release(), which the session
// calls once the unit's names have been read back (or the read-back gave up).
//
// Threads: start(), abandon() and the watchdog run on the thread that owns
// the object (the main thread); acknowledge() runs on the receive thread.
// The upload state is guarded by one lock, held while a frame is built and
// released before it is sent, so nobody waits on the unit under it. Signals
// are emitted on the owning thread.
#pragma once

#include "CoreClock.h"
#include "SlotNames.h"

#include <QByteArray>
#include <QObject>
#include <QString>

#include <array>
#include <chrono>
#include <cstdint>
#include <mutex>

class UploadSequencer : public QObject {
    Q_OBJECT
public:
    using Words = std::array<std::uint32_t, 512>;
    // IR points are 24-bit: bits 24-31 of every word are zero. Words from
    // outside (a setup, the command socket, the record) are sent to an IR
    // slot only when they are.
    static bool irWordsFit(const Words& words);
    static constexpr std::chrono::milliseconds kAcknowledgementTimeout{3000};
    static constexpr std::size_t kNameFieldSize = 20;

    explicit UploadSequencer(UploadKind kind, QObject* parent = nullptr);

    UploadKind kind() const { return m_kind; }
    // Frames in one upload: the data frames and the name frame.
    int frameCount() const { return m_nameStep; }

    // Starts loading `words` and `name` (its first ten bytes are sent) into
    // table row `row` and sends data frame 1. False, and nothing sent, while
    // an upload of this kind runs (also from the name frame's acknowledgement
    // until `finished` is emitted: the news of the one before would be taken
    // for the new one's), while held after a stall, or when the row is
    // outside 0-9.
    bool start(int row, const Words& words, const QByteArray& name);
    // An acknowledgement from the unit carrying `step`. Moves the upload on
    // only when it is the step of the frame last sent; any other is logged
    // and changes nothing.
    void acknowledge(std::uint8_t step);
    // The unit is gone: a running upload ends as cut off.
    void abandon();
    // Builds and sends the frame of the current step again (nothing when idle).
    void sendCurrentFrame();

    // From start() until `finished` (or a stall, or a cut-off) is emitted.
    bool isRunning() const;
    // Held since a stall, until release().
    bool isHeld() const;
    void release();
    // For a fuzz target that reuses one sequencer: idle and not held, its
    // watchdog stopped, news of any earlier upload dropped; nothing emitted.
    void resetForTests();
    // The row of the running upload, or -1.
    int runningRow() const;
    // The step of the frame last sent (0 when idle).
    int step() const;
    // All of the above at one moment, read under the lock once.
    struct Status {
        bool running = false;  // as isRunning()
        bool held = false;
        int step = 0;   // 0 when idle
        int row = -1;   // -1 when idle
    };
    Status status() const;

signals:
    // Frame `step` of the upload into `row` has gone out.
    void frameSent(int row, int step, const QString& name);
    // The unit acknowledged the name frame: the slot holds the new data.
    void finished(int row, const QString& name);
    // No awaited acknowledgement came within kAcknowledgementTimeout; the
    // sequencer is held from now on.
    void stalled(int row, int step, const QString& name);
    // The unit was removed while the upload ran.
    void cutOff(int row, const QString& name);

private:
    struct Frame {
        std::array<std::uint8_t, 1000> bytes;  // only the frame's own bytes are written
        bool valid = false;
        int slot = 0;  // for the log line
        int step = 0;
    };
    // Lock held: lays out the frame the current step names in `frame`
    // (left invalid when no step is current).
    void buildFrameLocked(Frame& frame);
    void sendFrame(Frame& frame);
    void checkStalled();
    QString nameLocked() const;
    bool isCurrent(unsigned upload) const;

    const UploadKind m_kind;
    const std::uint8_t m_command;
    const int m_nameStep;
    const int m_firstShift;

    mutable std::mutex m_lock;  // guards every field below
    std::uint8_t m_tick = 0;    // IRTick / AMPTick: 0 idle, 1.. data frames, m_nameStep the name frame
    bool m_held = false;        // a stall happened; acknowledgements are dropped until release()
    bool m_finishing = false;   // the name frame was acknowledged; `finished` is on its way to the owning thread
    int m_row = -1;             // the row this upload latched when it started (selectRow, per kind)
    Words m_words{};            // irdatabuff; for AMP a copy of the reader's AmpPiontBuff, taken at start
    char m_nameField[kNameFieldSize] = {};  // SendIRFileName / SendAMPFileName
    QString m_name;             // the name the slot takes from m_nameField, made once per upload
    std::chrono::steady_clock::time_point m_sentAt;
    unsigned m_upload = 0;      // counts uploads, so news of an ended one is dropped

    DeadlineTimer m_watchdog;  // owning thread only
};
