// Drives a UnitSession the way the unit, the device thread, the receive
// thread, the clock and the user would, all on one thread: reports go
// through the transport's report callback, the ring buffer and the parser
// (parser passes run here); the session's link threads are never started;
// time is manual and moves only when the input says so, firing the timers
// that fall due; queued hand-overs are delivered after every step. Uploads
// run alone or in batches of one to three. The input's layout is described
// in CoreFuzzInput.h. One session and its two batches serve every input:
// each input starts from a reset session whose record stays in memory.
//
// The target sees every frame the parser hands to the session, so a model
// follows the session exactly: start-up, the unit's answers to the
// slot-name requests, read-backs, holds, uploads, batches and clearings.
// Frame effects the session handles at once (name lists, acknowledgements)
// the model takes at once; those it hands over to the main thread the model
// takes in a hand-over of its own queued just before the session's. Time
// moves from one deadline the model knows to the next, and at each the
// model first does what the session is about to do.
//
// After every step it checks:
//  - every label is exactly the model's: "" before any list, "NNEMPTY",
//    "NN.NAME" as the unit or an acknowledged upload last said, with
//    " (loading…)" on the running upload's row and name, " (clearing…)" on
//    a row whose clearing awaits its check, " (incomplete: load it again)"
//    on a row whose upload stalled or was cut off, until loaded or cleared;
//    a mark on a blank row reads "NN (…)";
//  - every frame sent is whole, has a good check and a known command; upload
//    and clearing frames carry a row from 0 to 9; the slot-name request is
//    exactly E0 00 and goes out exactly when the model says; the frames of
//    an upload go out in step order into the row it was started for, none
//    after the name frame, and none of a kind that is held after a stall;
//  - every data frame carries its byte plane of the words given, most
//    significant first, and the name frame the first ten name bytes given;
//    an upload that finishes with every frame seen rebuilds all 512 words;
//  - a hold after a stall ends only once a name list of that kind has come
//    since the stall or a whole name-list wait has passed;
//  - uploads, batches and clearings start exactly when the model allows;
//    each upload moves on by exactly the acknowledgements that carried the
//    step of the frame last sent and stalls exactly 3 s after its last
//    frame; batches report each item, their end, their stop after a stall
//    and, once the names are read back, their outcome (loaded slots, the
//    stalled slot, files not sent, lists unread, names that read back
//    differently); clearings are checked against the names read back;
//  - start-up moves only forward (waiting, missing, loading, ready; gone at
//    any time), says "ready" once with the lists it did not get, and reports
//    progress only while loading; the session's phase, running uploads,
//    holds, read-back and clearing are those of the model.
// A failed check names itself and its line.
#include "AppLink.h"
#include "CRC.h"
#include "CircleBuffer.h"
#include "Commands.h"
#include "CoreClock.h"
#include "CoreFuzzInput.h"
#include "DataUnpacking.h"
#include "FuzzInput.h"
#include "HidAccess.h"
#include "LinkThreads.h"
#include "QZHidClass.h"
#include "SlotRecord.h"
#include "UnitSession.h"
#include "UploadBatch.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>
#include <span>
#include <vector>

namespace {

constexpr std::size_t kReportDataBytes = kHidReportSize - 1;
constexpr HidDeviceRef kUnit = 1;
constexpr QStringView kLoadingSuffix = u" (loading…)";
constexpr QStringView kClearingSuffix = u" (clearing…)";
constexpr QStringView kIncompleteSuffix = u" (incomplete: load it again)";
// A stall while a read-back already runs adds its request to that one; the
// hold lasts until the stall's own read-back has ended, even when the one
// before gave up.
constexpr bool kCheckHoldOfStallDuringReadBack = true;

// A batch compares each loaded slot with the name the slot takes from the
// name bytes (up to the first zero), so such a name reads back as sent.
constexpr bool kCheckMismatchOfNameWithZero = true;

// One session for every input; off, each input builds its own (to measure what reuse saves).
constexpr bool kReuseSession = true;

const QString kIr = QStringLiteral("IR");
const QString kAmp = QStringLiteral("AMP");

void fail(const char* check, int line)
{
    std::fprintf(stderr, "fuzz_core: check failed at line %d: %s\n", line, check);
    std::abort();
}
#define require(holds) ((holds) ? void() : fail(#holds, __LINE__))

// The unit's side of the output reports: their data bytes, in order.
class RecordingHid : public HidAccess {
public:
    std::vector<std::uint8_t> bytes;

    void setDeviceMatching(long, long, long) override {}
    void registerDeviceMatchingCallback(HidDeviceCallback, void*) override {}
    void registerDeviceRemovalCallback(HidDeviceCallback, void*) override {}
    void registerInputReportCallback(HidReportCallback, void*) override {}
    bool open() override { return true; }
    bool openDevice(HidDeviceRef, std::string*) override { return true; }
    void run() override {}
    void stop() override {}
    bool setOutputReport(HidDeviceRef, const std::uint8_t* report) override
    {
        require(report[0] >= 1 && report[0] <= kReportDataBytes);
        bytes.insert(bytes.end(), report + 1, report + 1 + report[0]);
        return true;
    }
};

RecordingHid unit;

// The session's link threads are not started; the target plays their part.
struct ThreadStarts {
    int device = 0;
    int receive = 0;
} threadStarts;

void recordThreadStart(LinkThreadBody body)
{
    if (body == &OpenHidDevice)
        ++threadStarts.device;
    else if (body == &ReceiveThread)
        ++threadStarts.receive;
    else
        require(!"a link thread of an unknown kind");
}

constexpr UploadKind kKinds[] = {UploadKind::IR, UploadKind::AMP};

int kindIndex(UploadKind kind)
{
    return kind == UploadKind::IR ? 0 : 1;
}

int nameStep(UploadKind kind)
{
    return kind == UploadKind::IR ? 4 : 5;
}

// A name or label of the model: at most 16 characters, held inline, so the
// model builds and compares them without allocating.
class ShortText {
public:
    static constexpr qsizetype kCapacity = 16;

    ShortText& operator+=(char16_t c)
    {
        require(m_size < kCapacity);
        m_chars[static_cast<std::size_t>(m_size++)] = c;
        return *this;
    }
    ShortText& operator+=(QStringView text)
    {
        for (QChar c : text)
            *this += c.unicode();
        return *this;
    }
    QStringView view() const { return QStringView(m_chars.data(), m_size); }
    bool isEmpty() const { return m_size == 0; }
    QString toString() const { return view().toString(); }

private:
    std::array<char16_t, kCapacity> m_chars{};
    qsizetype m_size = 0;
};

// The name a slot takes from an upload: up to ten bytes, to the first zero.
ShortText shortName(const QByteArray& name)
{
    ShortText text;
    for (qsizetype b = 0; b < std::min<qsizetype>(name.size(), SlotNames::kNameRecord) && name[b] != 0; ++b)
        text += static_cast<char16_t>(static_cast<std::uint8_t>(name[b]));
    return text;
}

// The names in the unit's records: an IR record loses bit 7 of each byte and
// ends at its first zero; an AMP record takes every byte but zero as Latin-1.
ShortText irRecordName(const std::uint8_t* record)
{
    ShortText name;
    for (std::size_t b = 0; b < SlotNames::kNameRecord && (record[b] & 0x7F) != 0; ++b)
        name += static_cast<char16_t>(record[b] & 0x7F);
    return name;
}

ShortText ampRecordName(const std::uint8_t* record)
{
    ShortText name;
    for (std::size_t b = 0; b < SlotNames::kNameRecord; ++b)
        if (record[b] != 0)
            name += static_cast<char16_t>(record[b]);
    return name;
}

// "NN": the slot's number.
ShortText slotNumber(int slot)
{
    char digits[10];
    int count = 0;
    do {
        digits[count++] = static_cast<char>('0' + slot % 10);
        slot /= 10;
    } while (slot > 0);
    ShortText number;
    while (count > 0)
        number += static_cast<char16_t>(digits[--count]);
    return number;
}

// A slot's label: "NN.NAME", upper-cased character by character so that it
// keeps one character per name byte, or "NNEMPTY" without a name.
ShortText slotLabelOf(int slot, QStringView name)
{
    ShortText label = slotNumber(slot);
    if (name.isEmpty())
        return label += u"EMPTY";
    label += u'.';
    for (QChar c : name)
        label += c.toUpper().unicode();
    return label;
}

// Whether `text` reads `head` followed by `tail`.
bool reads(QStringView text, QStringView head, QStringView tail)
{
    return text.size() == head.size() + tail.size() && text.startsWith(head) && text.endsWith(tail);
}

// The oracle's loops over whole planes of words run uninstrumented, as the
// frame check does (FuzzInput.h): they read only the target's own buffers,
// and a check on every byte cost more than the code under test.
#define UNCHECKED_LOOP __attribute__((no_sanitize("coverage", "address", "undefined")))

// Whether `body` holds the byte plane of `words` at `shift`.
UNCHECKED_LOOP bool isPlane(const std::uint8_t* body, const std::uint32_t* words, int shift)
{
    for (std::size_t k = 0; k < 512; ++k)
        if (body[k] != static_cast<std::uint8_t>(words[k] >> shift))
            return false;
    return true;
}

// Whether planes 1 to `count`, most significant first, make up `words`.
UNCHECKED_LOOP bool planesRebuild(const std::uint8_t (*planes)[512], int count, const std::uint32_t* words)
{
    for (std::size_t k = 0; k < 512; ++k) {
        std::uint32_t word = 0;
        for (int plane = 1; plane <= count; ++plane)
            word = (word << 8) | planes[plane][k];
        if (word != words[k])
            return false;
    }
    return true;
}

// The words of each kind and seed, made once.
const UploadSequencer::Words& wordsFor(bool amp, std::uint8_t seed)
{
    static UploadSequencer::Words words[2][256];
    static bool made[2][256];
    if (!made[amp][seed]) {
        words[amp][seed] = coreinput::wordsOf(amp, seed);
        made[amp][seed] = true;
    }
    return words[amp][seed];
}

using Item = UploadBatch::Item;

// An upload as the operations and the model keep it: its words are the ones
// made once for its seed, so it is handed around without copying them.
struct Load {
    const UploadSequencer::Words* words = nullptr;
    QByteArray name;
};
using Phase = UnitSession::Phase;
using Outcome = UploadBatch::Outcome;

// A timer as the model knows it: when it falls due, and among equal
// deadlines which was armed first (the clock fires those in that order).
struct Deadline {
    CoreClock::TimePoint at;
    std::uint64_t order = 0;
};

// One kind's upload as the target follows it.
struct Track {
    bool active = false;   // an upload of this kind runs
    int row = -1;
    Load item;
    ShortText name;        // the name the slot takes
    int next = 1;          // the lowest step the next frame may carry; past the name step, none
    bool seen[6] = {};     // the steps whose frames went out
    // The data frames' bodies, by step; read only for steps seen, so they
    // are left unset as each input begins (10 KiB less to clear).
    std::uint8_t planes[5][512];
    bool lost = false;     // a frame was built while no unit was held, so it never went out
    int step = 0;          // the step of the frame last built
    CoreClock::TimePoint builtAt;
    std::optional<Deadline> watchdog;
    unsigned upload = 0;   // counts uploads, so a late hand-over of an ended one is dropped
    bool finishDue = false;
    bool stallDue = false;
    bool heldOnStall = false;          // the stall due comes while ready, so it holds the kind
    bool stalledDuringReadBack = false; // and a read-back runs then
};

// One kind's batch as the model follows it.
struct BatchModel {
    bool running = false;
    bool awaitingNames = false;
    std::vector<Load> items;
    int firstRow = 0;
    int next = 0;          // the item to start next
    Outcome outcome;
};

// What a row shows, made of the unit's last word and what is done to it.
struct RowModel {
    ShortText reported;    // empty before any list
    ShortText loadingName;
    bool loading = false;
    bool clearing = false;
    bool incomplete = false;
};

// The parts of the unit's answer to a slot-name request.
enum class AnswerPart { Start, Middle, End };

struct SessionModel {
    Phase phase = Phase::Idle;
    std::optional<Deadline> unitWait, nameWait;
    bool requestRepeated = false;
    bool arrived[2] = {};
    int requests = 0;
    int answersPending = 0;
    bool answerOpen = false;
    bool lastPartEnded = false;
    bool readBack = false;
    bool readBackAgain = false;
    bool holds[2] = {};      // the session's: release at the read-back's end
    bool held[2] = {};       // the sequencers'
    QList<int> clearing;
    RowModel rows[2][SlotNames::kRows];
};

// What the session is to emit next, as the model foresees it.
struct Due {
    QList<double> progress; // QList: nothing allocated while empty
    std::optional<QStringList> ready;
    QList<QStringList> namesReadBack;
    std::optional<Outcome> ended[2];
    bool stopped[2] = {};
    int stoppedSlot[2] = {-1, -1};
    int stoppedNotSent[2] = {0, 0};
    bool batchFinished[2] = {};
    int itemLoaded[2] = {0, 0}; // the position loaded, 0: none
    struct Clearings {
        QList<int> cleared, notCleared;
        QStringList unread;
    };
    std::optional<Clearings> clearings;
    std::optional<QList<int>> removed;
};

// No event loop runs: the target delivers the posted events itself and
// moves time by hand, so this dispatcher has nothing to wait on. Posting an
// event only notes that something is queued (the platform's dispatcher
// would write to its wake-up descriptor every time).
class NoEventLoop : public QAbstractEventDispatcher {
public:
    bool posted = false; // an event was posted since the last delivery began

    bool processEvents(QEventLoop::ProcessEventsFlags) override { return false; }
    void registerSocketNotifier(QSocketNotifier*) override { require(!"a socket notifier"); }
    void unregisterSocketNotifier(QSocketNotifier*) override {}
    void registerTimer(int, qint64, Qt::TimerType, QObject*) override { require(!"a timer on the event loop"); }
    bool unregisterTimer(int) override { return false; }
    bool unregisterTimers(QObject*) override { return false; }
    QList<TimerInfo> registeredTimers(QObject*) const override { return {}; }
    int remainingTime(int) override { return -1; }
    void wakeUp() override { posted = true; }
    void interrupt() override {}
};

NoEventLoop* eventLoop = nullptr; // owned by the application once set

// Delivers the queued hand-overs, and those they queue in turn, before a
// step is checked: one pass of sendPostedEvents leaves what is posted
// during it for the next, as an event loop would not for long.
void deliverQueued()
{
    while (eventLoop->posted) {
        eventLoop->posted = false;
        QCoreApplication::sendPostedEvents();
    }
}

// The model's share of a hand-over: one event, posted to the model's queue
// in order with the session's own queued calls.
class HandOver : public QEvent {
public:
    static constexpr QEvent::Type kType = QEvent::User;
    static constexpr std::size_t kBlock = 64;
    HandOver() : QEvent(kType) {}
    virtual void run() = 0;

    // The target's hand-overs are many and short-lived: a freed one's block
    // serves the next, so they cost the sanitizer's allocator nothing after
    // the first few (the session's own hand-overs are allocated as usual).
    static void* operator new(std::size_t size)
    {
        require(size <= kBlock);
        if (!s_free)
            return ::operator new(kBlock);
        Block* block = s_free;
        s_free = block->next;
        return block;
    }
    static void operator delete(void* p)
    {
        Block* block = static_cast<Block*>(p);
        block->next = s_free;
        s_free = block;
    }

private:
    struct Block {
        Block* next;
    };
    static inline Block* s_free = nullptr;
};

template <typename F>
class HandOverOf final : public HandOver {
public:
    explicit HandOverOf(F f) : m_f(std::move(f)) {}
    void run() override { m_f(); }

private:
    F m_f;
};

class ModelQueue : public QObject {
public:
    bool event(QEvent* e) override
    {
        if (e->type() != HandOver::kType)
            return QObject::event(e);
        static_cast<HandOver*>(e)->run();
        return true;
    }
};

class CoreRun;
CoreRun* current = nullptr;

// Stands between the link and the session: every frame the parser hands
// over first moves the model on, then reaches the session, and the frames
// the session sent in answer are checked at once.
class Tap : public LinkDelegate {
public:
    void CMD_CallBack(const std::uint8_t* frame) override;
    void exitApp() override;
    void unitMatched() override;
};

// The session, its batches and the target's connections to their signals,
// built once and reset as each input ends.
struct Rig {
    Tap tap;
    ModelQueue modelQueue; // receives the model's own hand-overs
    UnitSession session;
    std::unique_ptr<UploadBatch> batch[2];

    Rig();
    void reset()
    {
        session.resetForTests();
        for (auto& each : batch)
            each->resetForTests();
        QCoreApplication::removePostedEvents(&modelQueue);
    }
};

// Never destroyed: its timers must not outlive the clock's list of them at exit.
Rig* rig = nullptr;

class CoreRun {
public:
    CoreRun(bool started, bool held)
        : m_held(held), m_session(rig->session)
    {
        current = this;
        AppClassPoint = &rig->tap;
        if (started) {
            m_session.start();
            require(AppClassPoint == &m_session);
            AppClassPoint = &rig->tap;
            require(threadStarts.device == 1 && threadStarts.receive == 0);
            m.phase = Phase::WaitingForUnit;
            arm(m.unitWait, UnitSession::kUnitWait);
        }
        checkpoint();
    }

    ~CoreRun()
    {
        checkpoint(); // what was still queued is delivered and checked
        checkLabels(true);
        current = nullptr;
        AppClassPoint = nullptr;
    }

    UnitSession& session() { return m_session; }

    // ---- Operations ----

    void upload(UploadKind kind, int row, const Load& item)
    {
        const bool expected = mayStart(kind, row);
        const bool started = m_session.upload(kind, row, *item.words, item.name);
        require(started == expected);
        if (started)
            begin(kind, row, item);
        checkpoint();
    }

    void batch(UploadKind kind, int firstRow, std::vector<Load> items)
    {
        BatchModel& b = m_batches[kindIndex(kind)];
        const int count = static_cast<int>(items.size());
        const bool expected = !b.running && firstRow + count <= SlotNames::kRows && mayStart(kind, firstRow);
        std::vector<Item> files;
        files.reserve(items.size());
        for (const Load& item : items)
            files.push_back(Item{*item.words, item.name, {}});
        const bool started = rig->batch[kindIndex(kind)]->start(firstRow, std::move(files));
        require(started == expected);
        if (started) {
            begin(kind, firstRow, items.front());
            b = {};
            b.running = true;
            b.items = std::move(items);
            b.firstRow = firstRow;
            b.next = 1;
        }
        checkpoint();
    }

    void clearIr(int row)
    {
        const bool expected = m.phase == Phase::Ready && m_held && row >= 0 && row < SlotNames::kRows
                           && !m_tracks[0].active && !m.held[0] && m.clearing.isEmpty();
        const bool cleared = m_session.clearIrSlot(row);
        require(cleared == expected);
        if (cleared) {
            m_clearRow = row;
            m.rows[0][row].clearing = true;
            m_labelsMayDiffer[0] = true;
            m.clearing = {row};
            readBackNames(std::nullopt);
        }
        checkpoint();
    }

    void unitArrives()
    {
        const bool wasHeld = isOpenDevice.load();
        Handle_DeviceMatchingCallback(nullptr, 0, nullptr, kUnit);
        m_held = true;
        if (!wasHeld && m.phase == Phase::UnitGone)
            forgetDepartedUnit();
        if (!wasHeld && (m.phase == Phase::WaitingForUnit || m.phase == Phase::UnitMissing || m.phase == Phase::UnitGone))
            beginLoading();
        checkpoint();
    }

    // A unit that came after a removal: nothing asked of the one that went
    // is awaited, the kinds a stall held are free, and the rows keep only
    // their incomplete marks (the same serial: the same unit).
    void forgetDepartedUnit()
    {
        m.requestRepeated = false;
        m.arrived[0] = m.arrived[1] = false;
        m.answersPending = 0;
        m.answerOpen = false;
        m.lastPartEnded = false;
        m.readBack = false;
        m.readBackAgain = false;
        for (int index : {0, 1}) {
            m.holds[index] = false;
            m.held[index] = false;
            m_stalledAt[index].reset();
        }
        m.clearing.clear();
        for (auto& kindRows : m.rows)
            for (RowModel& row : kindRows) {
                const bool incomplete = row.incomplete;
                row = RowModel{};
                row.incomplete = incomplete;
            }
        m_labelsMayDiffer[0] = m_labelsMayDiffer[1] = true;
    }

    void unitRemoved()
    {
        if (m_held) {
            Handle_DeviceRemovalCallback(nullptr, 0, nullptr, kUnit);
            m_held = false;
            if (m.phase != Phase::UnitGone) {
                m.phase = Phase::UnitGone;
                m.unitWait.reset();
                m.nameWait.reset();
                m.readBack = false;
                QList<int> cutOff;
                for (UploadKind kind : kKinds) {
                    Track& track = m_tracks[kindIndex(kind)];
                    if (track.active) {
                        cutOff << SlotNames::firstSlot(kind) + track.row;
                        track.active = false;
                        unfinished(kind, track.row);
                    }
                    m_batches[kindIndex(kind)] = {};
                }
                m_due.removed = cutOff;
            }
        }
        checkpoint();
    }

    // Time moves from one deadline the model knows to the next; at each the
    // model does first what the session's timers are about to do.
    void timePasses(std::chrono::milliseconds by)
    {
        const CoreClock::TimePoint until = CoreClock::now() + by;
        for (;;) {
            const auto due = nextDeadline();
            if (!due || due->first > until)
                break;
            const CoreClock::TimePoint at = due->first;
            m_eventTime = at;
            for (auto each = nextDeadline(); each && each->first == at; each = nextDeadline())
                fire(each->second);
            m_eventTime.reset();
            advanceTo(at);
            checkpoint();
            for (Track& track : m_tracks)
                require(!track.stallDue);
        }
        advanceTo(until);
        checkpoint();
    }

    // A frame the parser hands over: the payload the session is about to get.
    void delivered(std::span<const std::uint8_t> payload)
    {
        m_gotFrame = true;
        if (payload.empty())
            return;
        const std::uint8_t command = payload[0];
        const std::span<const std::uint8_t> data = payload.subspan(1);
        if (command == kCmdProgress && !data.empty()) {
            m_lastProgress = data[0];
            handOver([this, value = data[0]] {
                answerReport(value == 0 ? AnswerPart::Start : value >= 199 ? AnswerPart::End : AnswerPart::Middle);
                if (m.phase == Phase::Loading) {
                    arm(m.nameWait, UnitSession::kNameListWait);
                    m_due.progress.push_back(UnitSession::progressOfReport(value));
                } else if (m.readBack) {
                    arm(m.nameWait, UnitSession::kNameListWait);
                }
            });
        } else if (command == kCmdIrNames || command == kCmdAmpNames) {
            const UploadKind kind = command == kCmdIrNames ? UploadKind::IR : UploadKind::AMP;
            takeRecords(kind, data);
            m_namesSinceStall[kindIndex(kind)] = true;
            handOver([this, kind] {
                m.arrived[kindIndex(kind)] = true;
                if (m.phase == Phase::Loading && m.arrived[0] && m.arrived[1])
                    ready();
                answerReport(kind == UploadKind::IR ? AnswerPart::Middle : AnswerPart::End);
            });
        } else if ((command == kCmdIrUpload || command == kCmdAmpUpload) && !data.empty()) {
            const UploadKind kind = command == kCmdIrUpload ? UploadKind::IR : UploadKind::AMP;
            Track& track = m_tracks[kindIndex(kind)];
            if (m.held[kindIndex(kind)] || !track.active || data[0] != track.step)
                return;
            if (track.step == nameStep(kind)) {
                track.active = false; // finished: the batch's next, if any, begins on the signal
                track.finishDue = true;
            } else {
                built(kind, track.step + 1);
            }
        }
    }

    // After each report: parser passes, then, if the session got a frame,
    // the main thread's share and the checks. A report that completes no
    // frame changes nothing the checks could see.
    void afterReport()
    {
        m_gotFrame = false;
        DUP_UnpackUntilIdle();
        if (m_gotFrame)
            checkpoint();
    }

    // Every frame sent since the last look, cut out of the report bytes.
    void checkFrames()
    {
        const std::vector<std::uint8_t>& b = unit.bytes;
        while (m_seen < b.size()) {
            // Frames go out whole: a frame begun is complete by the time its send returns.
            require(b.size() - m_seen >= kFrameOverhead);
            const std::uint8_t* frame = b.data() + m_seen;
            require(frame[0] == kFrameHead1 && frame[1] == kFrameHead2);
            const std::size_t n = frame[2] | (frame[3] << 8);
            require(n >= 1 && n <= kMaxPayloadSize && b.size() - m_seen >= n + kFrameOverhead);
            require(fuzzinput::frameCheck(frame + 2, n + 2) == frame[4 + n] * 256 + frame[5 + n]);
            checkFrame(frame + 4, n);
            m_seen += n + kFrameOverhead;
        }
    }

    // ---- The session's and the batches' signals ----

    void uploadFinished(UploadKind kind, int slot, const QString& name)
    {
        checkFrames();
        const int index = kindIndex(kind);
        Track& track = m_tracks[index];
        require(track.row >= 0 && slot == SlotNames::firstSlot(kind) + track.row);
        require(name == track.name.view());
        require(track.finishDue);
        track.finishDue = false;
        requireWholeUpload(kind, track);
        m_labelsMayDiffer[index] = true;
        RowModel& row = m.rows[index][track.row];
        row.reported = slotLabelOf(slot, track.name.view());
        row.loading = false;
        row.incomplete = false;
        // The batch goes on within this signal; it is connected after the target.
        BatchModel& b = m_batches[index];
        if (!b.running || b.awaitingNames)
            return;
        b.outcome.loaded << slot;
        m_due.itemLoaded[index] = b.next;
        if (b.next >= static_cast<int>(b.items.size())) {
            m_due.batchFinished[index] = true;
            b.awaitingNames = true;
            batchAsksForNames(kind);
            return;
        }
        const int nextRow = b.firstRow + b.next;
        const Load& item = b.items[b.next];
        ++b.next;
        if (mayStart(kind, nextRow)) {
            begin(kind, nextRow, item);
        } else {
            b.outcome.notSent = static_cast<int>(b.items.size()) - b.next + 1;
            b.awaitingNames = true;
            batchAsksForNames(kind);
        }
    }

    void uploadStalled(UploadKind kind, int slot, const QString& name)
    {
        Track& track = m_tracks[kindIndex(kind)];
        require(track.stallDue);
        track.stallDue = false;
        require(slot == SlotNames::firstSlot(kind) + track.row && name == track.name.view());
        require(CoreClock::now() == track.builtAt + UploadSequencer::kAcknowledgementTimeout);
        // The hold is followed from the session's stall on, not the model's foresight of it.
        const int index = kindIndex(kind);
        if (track.heldOnStall) {
            m_stalledAt[index] = CoreClock::now();
            m_namesSinceStall[index] = false;
            m_stalledDuringReadBack[index] = track.stalledDuringReadBack;
        }
    }

    void namesReadBack(const QStringList& unread)
    {
        require(!m_due.namesReadBack.empty() && unread == m_due.namesReadBack.front());
        m_due.namesReadBack.pop_front();
        checkHoldsEnded();
    }

    void ready(const QStringList& unread)
    {
        // Once per start-up; a unit that comes back (maybe more than once) starts it again.
        require(m_loadings > m_readyAfterLoading);
        m_readyAfterLoading = m_loadings;
        require(m_session.phase() == Phase::Ready);
        require(m_due.ready && unread == *m_due.ready);
        m_due.ready.reset();
    }

    void progressChanged(double progress)
    {
        require(m_session.phase() == Phase::Loading);
        require(progress >= 0.0 && progress <= 1.0);
        require(!m_due.progress.empty() && progress == m_due.progress.front());
        m_due.progress.pop_front();
    }

    void loadingStarted()
    {
        ++m_loadings;
        require(m_session.phase() == Phase::Loading);
        require(threadStarts.receive == m_loadings);
    }

    void clearingsChecked(const QList<int>& cleared, const QList<int>& notCleared, const QStringList& unread)
    {
        require(m_due.clearings);
        require(cleared == m_due.clearings->cleared && notCleared == m_due.clearings->notCleared && unread == m_due.clearings->unread);
        m_due.clearings.reset();
    }

    void unitRemovedSignal(const QList<int>& cutOff)
    {
        require(m_due.removed && cutOff == *m_due.removed);
        m_due.removed.reset();
    }

    void itemLoaded(UploadKind kind, int slot, const QString& name, int position, int count)
    {
        const int index = kindIndex(kind);
        const BatchModel& b = m_batches[index];
        require(m_due.itemLoaded[index] == position && position >= 1);
        m_due.itemLoaded[index] = 0;
        require(count == static_cast<int>(b.items.size()));
        require(slot == SlotNames::firstSlot(kind) + b.firstRow + position - 1);
        require(name == shortName(b.items[position - 1].name).view());
    }

    void batchFinished(UploadKind kind)
    {
        require(m_due.batchFinished[kindIndex(kind)]);
        m_due.batchFinished[kindIndex(kind)] = false;
    }

    void batchStopped(UploadKind kind, int slot, int notSent)
    {
        const int index = kindIndex(kind);
        // Foreseen at the stall: the model may have ended the batch since, at the same moment.
        require(m_due.stopped[index]);
        m_due.stopped[index] = false;
        require(slot == m_due.stoppedSlot[index] && notSent == m_due.stoppedNotSent[index]);
    }

    void batchEnded(UploadKind kind, const Outcome& outcome)
    {
        std::optional<Outcome>& due = m_due.ended[kindIndex(kind)];
        require(due);
        require(outcome.loaded == due->loaded && outcome.stalledSlot == due->stalledSlot && outcome.notSent == due->notSent);
        require(outcome.unread == due->unread);
        const bool zeroInName = std::any_of(m_endedItems[kindIndex(kind)].begin(), m_endedItems[kindIndex(kind)].end(),
                                            [](const Load& item) { return item.name.first(std::min<qsizetype>(item.name.size(), SlotNames::kNameRecord)).contains('\0'); });
        if (!kCheckMismatchOfNameWithZero && zeroInName) {
            due.reset();
            return;
        }
        require(outcome.mismatched.size() == due->mismatched.size());
        for (qsizetype i = 0; i < outcome.mismatched.size(); ++i) {
            const auto& got = outcome.mismatched[i];
            const auto& want = due->mismatched[i];
            require(got.slot == want.slot && got.sent == want.sent && got.reported == want.reported);
        }
        due.reset();
    }

private:
    // ---- The model ----

    CoreClock::TimePoint now() const { return m_eventTime.value_or(CoreClock::now()); }

    void arm(std::optional<Deadline>& timer, std::chrono::milliseconds interval) { timer = Deadline{now() + interval, ++m_armings}; }

    // The model's own share of a frame the session hands over to the main
    // thread, queued just before the session's.
    template <typename F>
    void handOver(F&& f)
    {
        QCoreApplication::postEvent(&rig->modelQueue, new HandOverOf<std::decay_t<F>>(std::forward<F>(f)));
    }

    enum class Timer { UnitWait, NameWait, IrWatchdog, AmpWatchdog };

    std::optional<std::pair<CoreClock::TimePoint, Timer>> nextDeadline() const
    {
        std::optional<Deadline> best;
        Timer which = Timer::UnitWait;
        const auto consider = [&](const std::optional<Deadline>& d, Timer t) {
            if (d && (!best || d->at < best->at || (d->at == best->at && d->order < best->order))) {
                best = d;
                which = t;
            }
        };
        consider(m.unitWait, Timer::UnitWait);
        consider(m.nameWait, Timer::NameWait);
        if (m_tracks[0].active)
            consider(m_tracks[0].watchdog, Timer::IrWatchdog);
        if (m_tracks[1].active)
            consider(m_tracks[1].watchdog, Timer::AmpWatchdog);
        if (!best)
            return std::nullopt;
        return std::make_pair(best->at, which);
    }

    void fire(Timer timer)
    {
        switch (timer) {
        case Timer::UnitWait:
            m.unitWait.reset();
            if (m.phase == Phase::WaitingForUnit) {
                if (m_held)
                    beginLoading();
                else
                    m.phase = Phase::UnitMissing;
            }
            break;
        case Timer::NameWait:
            m.nameWait.reset();
            nameListOverdue();
            break;
        case Timer::IrWatchdog: stall(UploadKind::IR); break;
        case Timer::AmpWatchdog: stall(UploadKind::AMP); break;
        }
    }

    void advanceTo(CoreClock::TimePoint at)
    {
        CoreClock::advance(std::chrono::duration_cast<std::chrono::milliseconds>(at - CoreClock::now()));
        require(CoreClock::now() == at);
    }

    bool mayStart(UploadKind kind, int row) const
    {
        const int index = kindIndex(kind);
        return row >= 0 && row < SlotNames::kRows && m.phase != Phase::UnitGone && !m_tracks[index].active && !m.held[index]
            && !(kind == UploadKind::IR && m.clearing.contains(row));
    }

    // An upload has started: its first frame has been built (and sent, if a unit is held).
    void begin(UploadKind kind, int row, const Load& item)
    {
        Track& track = m_tracks[kindIndex(kind)];
        track.active = true;
        track.row = row;
        track.item = item;
        track.name = shortName(item.name);
        track.next = 1;
        std::fill(std::begin(track.seen), std::end(track.seen), false);
        track.lost = false;
        ++track.upload;
        m_labelsMayDiffer[kindIndex(kind)] = true;
        RowModel& r = m.rows[kindIndex(kind)][row];
        r.loading = true;
        r.loadingName = track.name;
        built(kind, 1);
    }

    // A frame was built. The session arms the watchdog in a hand-over it
    // queues as it builds; the model's, queued next to it, keeps the order
    // of arming right for timers that fall due at the same moment.
    void built(UploadKind kind, int step)
    {
        Track& track = m_tracks[kindIndex(kind)];
        track.step = step;
        track.builtAt = now();
        track.lost = track.lost || !m_held;
        handOver([this, kind, upload = track.upload] {
            Track& t = m_tracks[kindIndex(kind)];
            if (t.active && t.upload == upload)
                t.watchdog = Deadline{t.builtAt + UploadSequencer::kAcknowledgementTimeout, ++m_armings};
        });
    }

    // An upload that ended without its name frame acknowledged.
    void unfinished(UploadKind kind, int row)
    {
        m_labelsMayDiffer[kindIndex(kind)] = true;
        RowModel& r = m.rows[kindIndex(kind)][row];
        r.loading = false;
        r.incomplete = true;
    }

    void stall(UploadKind kind)
    {
        const int index = kindIndex(kind);
        Track& track = m_tracks[index];
        track.active = false;
        track.watchdog.reset();
        track.stallDue = true;
        m.held[index] = true;
        unfinished(kind, track.row);
        BatchModel& b = m_batches[index];
        if (b.running && !b.awaitingNames) {
            b.outcome.stalledSlot = SlotNames::firstSlot(kind) + track.row;
            b.outcome.notSent = static_cast<int>(b.items.size()) - b.next;
            b.awaitingNames = true;
            m_due.stopped[index] = true;
            m_due.stoppedSlot[index] = b.outcome.stalledSlot;
            m_due.stoppedNotSent[index] = b.outcome.notSent;
        }
        track.heldOnStall = m.phase == Phase::Ready;
        track.stalledDuringReadBack = m.readBack;
        readBackNames(kind);
    }

    // A batch asks for the names once the news at hand has been handled: in
    // a hand-over queued behind those already waiting, and only if it still
    // awaits them then (a read-back running before may have ended it).
    void batchAsksForNames(UploadKind kind)
    {
        handOver([this, kind] {
            const BatchModel& b = m_batches[kindIndex(kind)];
            if (b.running && b.awaitingNames)
                readBackNames(std::nullopt);
        });
    }

    void sendRequest()
    {
        ++m.requests;
        ++m.answersPending;
    }

    void beginLoading()
    {
        m.phase = Phase::Loading;
        m.unitWait.reset();
        sendRequest();
        arm(m.nameWait, UnitSession::kNameListWait);
        ++m_loadingsExpected;
    }

    QStringList unreadKinds() const
    {
        QStringList unread;
        if (!m.arrived[0])
            unread << kIr;
        if (!m.arrived[1])
            unread << kAmp;
        return unread;
    }

    void ready()
    {
        m.phase = Phase::Ready;
        m.nameWait.reset();
        m_due.ready = unreadKinds();
    }

    void nameListOverdue()
    {
        if (m.phase != Phase::Loading && !(m.phase == Phase::Ready && m.readBack))
            return;
        if (!m.requestRepeated) {
            m.requestRepeated = true;
            sendRequest();
            arm(m.nameWait, UnitSession::kNameListWait);
            return;
        }
        if (m.phase == Phase::Loading) {
            ready();
            return;
        }
        m.answersPending = 0;
        m.answerOpen = false;
        endReadBack(unreadKinds());
    }

    // Answers are counted in the order the requests went out.
    void answerReport(AnswerPart part)
    {
        const bool close = part == AnswerPart::Start ? m.answerOpen : part == AnswerPart::End && (m.answerOpen || !m.lastPartEnded);
        m.answerOpen = part != AnswerPart::End;
        m.lastPartEnded = part == AnswerPart::End;
        if (!close)
            return;
        m.answersPending = std::max(0, m.answersPending - 1);
        if (m.readBack && m.answersPending == 0 && m.arrived[0] && m.arrived[1])
            endReadBack({});
    }

    void readBackNames(std::optional<UploadKind> hold)
    {
        if (m.phase != Phase::Ready) {
            if (hold)
                m.held[kindIndex(*hold)] = false;
            return;
        }
        if (hold)
            m.holds[kindIndex(*hold)] = true;
        if (m.readBack) {
            m.readBackAgain = true;
            return;
        }
        startReadBack();
    }

    void startReadBack()
    {
        m.readBack = true;
        m.readBackAgain = false;
        m.arrived[0] = m.arrived[1] = false;
        m.requestRepeated = false;
        sendRequest();
        arm(m.nameWait, UnitSession::kNameListWait);
    }

    void endReadBack(const QStringList& unread)
    {
        m.nameWait.reset();
        // A merged request gets its own read-back, even after a give-up.
        if (m.readBackAgain) {
            startReadBack();
            return;
        }
        m.readBack = false;
        m.readBackAgain = false;
        for (int index : {0, 1}) {
            if (m.holds[index])
                m.held[index] = false;
            m.holds[index] = false;
        }
        checkClearings(unread);
        m_due.namesReadBack.push_back(unread);
        for (UploadKind kind : kKinds) {
            BatchModel& b = m_batches[kindIndex(kind)];
            if (b.running && b.awaitingNames) {
                m_due.ended[kindIndex(kind)] = outcomeOf(kind, b, unread);
                m_endedItems[kindIndex(kind)] = b.items;
                b = {};
            }
        }
    }

    // A batch's outcome: each loaded slot compared with what the unit reports.
    Outcome outcomeOf(UploadKind kind, const BatchModel& b, const QStringList& unread) const
    {
        Outcome outcome = b.outcome;
        outcome.unread = unread;
        if (unread.contains(kind == UploadKind::IR ? kIr : kAmp))
            return outcome;
        for (int slot : std::as_const(outcome.loaded)) {
            const int row = slot - SlotNames::firstSlot(kind);
            const ShortText sent = slotLabelOf(slot, shortName(b.items[row - b.firstRow].name).view());
            const ShortText& reported = m.rows[kindIndex(kind)][row].reported;
            if (sent.view().compare(reported.view(), Qt::CaseInsensitive) != 0)
                outcome.mismatched.append({slot, sent.toString(), reported.toString()});
        }
        return outcome;
    }

    void checkClearings(const QStringList& unread)
    {
        if (m.clearing.isEmpty())
            return;
        Due::Clearings result;
        result.unread = unread;
        const bool irRead = !unread.contains(kIr);
        for (int row : std::as_const(m.clearing)) {
            RowModel& r = m.rows[0][row];
            r.clearing = false;
            const int slot = SlotNames::kFirstIrSlot + row;
            if (irRead && r.reported.view() == slotLabelOf(slot, {}).view()) {
                r.incomplete = false;
                result.cleared << slot;
            } else {
                result.notCleared << slot;
            }
        }
        m.clearing.clear();
        m_due.clearings = result;
        m_labelsMayDiffer[0] = true;
    }

    // A name list: only complete records are taken, up to ten.
    void takeRecords(UploadKind kind, std::span<const std::uint8_t> data)
    {
        m_labelsMayDiffer[kindIndex(kind)] = true;
        const std::size_t records = std::min<std::size_t>(SlotNames::kRows, data.size() / SlotNames::kNameRecord);
        const int first = SlotNames::firstSlot(kind);
        for (std::size_t i = 0; i < records; ++i) {
            const std::uint8_t* record = data.data() + i * SlotNames::kNameRecord;
            const ShortText name = kind == UploadKind::IR ? irRecordName(record) : ampRecordName(record);
            m.rows[kindIndex(kind)][i].reported = slotLabelOf(first + static_cast<int>(i), name.view());
        }
    }

    // A hold after a stall ends only once a name list of that kind came
    // since the stall, or a whole name-list wait has passed. Read from the
    // session's own isHeld(), not the model, so a release the model would
    // share with the session is still caught.
    void checkHoldsEnded()
    {
        const bool held[2] = {m_session.sequencer(UploadKind::IR).isHeld(), m_session.sequencer(UploadKind::AMP).isHeld()};
        checkHoldsEnded(held);
    }

    // The same, with the sequencers' holds as just read.
    void checkHoldsEnded(const bool (&held)[2])
    {
        for (UploadKind kind : kKinds) {
            const int index = kindIndex(kind);
            if (!m_stalledAt[index] || held[index])
                continue;
            if (kCheckHoldOfStallDuringReadBack || !m_stalledDuringReadBack[index])
                require(m_namesSinceStall[index] || CoreClock::now() - *m_stalledAt[index] >= UnitSession::kNameListWait);
            m_stalledAt[index].reset();
        }
    }

    // Every plane of a finished upload went out with its words, when none was lost.
    void requireWholeUpload(UploadKind kind, const Track& track)
    {
        if (track.lost)
            return;
        for (int step = 1; step <= nameStep(kind); ++step)
            require(track.seen[step]);
        require(planesRebuild(track.planes, nameStep(kind) - 1, track.item.words->data()));
    }

    // ---- Checks after every step ----

    void checkpoint()
    {
        checkFrames();
        deliverQueued();
        checkFrames();
        const Phase phase = m_session.phase();
        require(phaseMayFollow(m_lastPhase, phase));
        m_lastPhase = phase;
        require(phase == m.phase);
        require(m_loadings == m_loadingsExpected);
        require(m_requests == m.requests);
        require(m_session.presetParaValue() == m_lastProgress);
        require(m_due.progress.empty() && !m_due.ready && m_due.namesReadBack.empty() && !m_due.clearings && !m_due.removed);
        require(m_session.readingBack() == m.readBack);
        require(m_session.clearingRuns() == !m.clearing.isEmpty());
        bool held[2] = {};
        for (UploadKind kind : kKinds) {
            const int index = kindIndex(kind);
            const UploadSequencer::Status sequencer = m_session.sequencer(kind).status();
            held[index] = sequencer.held;
            Track& track = m_tracks[index];
            require(!track.finishDue && !m_due.ended[index] && !m_due.stopped[index] && !m_due.batchFinished[index]);
            require(m_due.itemLoaded[index] == 0);
            require(sequencer.running == track.active);
            require(sequencer.held == m.held[index]);
            if (track.active)
                require(sequencer.step == track.step && sequencer.row == track.row);
            else
                track.next = nameStep(kind) + 1; // finished, cut off or stalled: nothing more may go out
            require(rig->batch[index]->isRunning() == m_batches[index].running);
        }
        checkHoldsEnded(held);
        checkLabels();
    }

    // Start-up moves forward only, possibly through several phases in one
    // step (a long wait); missing is skipped when the unit is there in time,
    // and a unit that comes after a removal starts it again.
    static bool phaseMayFollow(Phase before, Phase after)
    {
        if (after == Phase::UnitGone)
            return true;
        if (before == Phase::UnitGone) // a unit that comes starts loading again
            return after == Phase::Loading || after == Phase::Ready;
        const auto rank = [](Phase p) {
            switch (p) {
            case Phase::Idle: return 0;
            case Phase::WaitingForUnit: return 1;
            case Phase::UnitMissing: return 2;
            case Phase::Loading: return 3;
            case Phase::Ready: return 4;
            case Phase::UnitGone: return 5;
            }
            return 5;
        };
        return rank(after) >= rank(before);
    }

    // Whether `label` is the one the model gives the row.
    bool showsModel(QStringView label, UploadKind kind, int row) const
    {
        const RowModel& r = m.rows[kindIndex(kind)][row];
        const int slot = SlotNames::firstSlot(kind) + row;
        if (r.loading)
            return reads(label, slotLabelOf(slot, r.loadingName.view()).view(), kLoadingSuffix);
        if (!r.clearing && !r.incomplete)
            return label == r.reported.view();
        const ShortText base = r.reported.isEmpty() ? slotNumber(slot) : r.reported;
        return reads(label, base.view(), r.clearing ? kClearingSuffix : kIncompleteSuffix);
    }

    // A kind's labels are compared again only when the session said they
    // changed or the model's rows of that kind changed, and always once an
    // input has ended.
    void checkLabels(bool always = false)
    {
        for (UploadKind kind : kKinds) {
            if (!always && !m_labelsMayDiffer[kindIndex(kind)])
                continue;
            m_labelsMayDiffer[kindIndex(kind)] = false;
            const auto labels = m_session.names().labels(kind);
            for (int row = 0; row < SlotNames::kRows; ++row)
                require(showsModel(labels[row], kind, row));
        }
    }

    void checkFrame(const std::uint8_t* payload, std::size_t n)
    {
        const std::uint8_t command = payload[0];
        require(n >= 2);
        if (command == kCmdSlotNames) {
            require(n == 2 && payload[1] == 0);
            ++m_requests;
            return;
        }
        require(payload[1] <= 9); // the row of every frame that names one
        if (command == kCmdClearIr) {
            require(m_clearRow >= 0 && n == 515 && payload[1] == m_clearRow);
            m_clearRow = -1;
            return;
        }
        require(command == kCmdIrUpload || command == kCmdAmpUpload);
        const UploadKind kind = command == kCmdIrUpload ? UploadKind::IR : UploadKind::AMP;
        Track& track = m_tracks[kindIndex(kind)];
        const int step = payload[2];
        require(!m_stalledAt[kindIndex(kind)] && !m.held[kindIndex(kind)]); // nothing of a held kind
        require(track.active && track.row >= 0 && payload[1] == track.row);
        require(step >= track.next && step <= nameStep(kind));
        require(step == track.step);
        const std::uint8_t* body = payload + 3;
        if (step == nameStep(kind)) {
            require(n == 13);
            char field[SlotNames::kNameRecord] = {};
            std::memcpy(field, track.item.name.constData(), std::min<std::size_t>(track.item.name.size(), sizeof field));
            require(std::memcmp(body, field, sizeof field) == 0);
        } else {
            require(n == 515);
            require(isPlane(body, track.item.words->data(), 8 * (nameStep(kind) - 1 - step)));
            std::memcpy(track.planes[step], body, sizeof track.planes[step]);
        }
        track.seen[step] = true;
        track.next = step + 1; // past the name frame nothing more may go out
    }

    bool m_held;
    UnitSession& m_session;
    bool m_gotFrame = false; // the last report completed a frame
    SessionModel m;
    Track m_tracks[2];
    BatchModel m_batches[2];
    Due m_due;
    std::optional<CoreClock::TimePoint> m_eventTime; // while the model does what a timer is about to
    std::uint64_t m_armings = 0;
    Phase m_lastPhase = Phase::Idle;
    std::uint8_t m_lastProgress = 0;
    int m_loadings = 0, m_loadingsExpected = 0;
    int m_readyAfterLoading = 0; // m_loadings when ready came last
    int m_requests = 0;
    int m_clearRow = -1;
    std::size_t m_seen = 0;
    // After a stall while ready: when it came and whether a name list of that kind has come since.
    std::optional<CoreClock::TimePoint> m_stalledAt[2];
    bool m_namesSinceStall[2] = {};
    bool m_stalledDuringReadBack[2] = {};
    std::vector<Load> m_endedItems[2]; // the items of the batch whose end is due
public:
    bool m_labelsMayDiffer[2] = {true, true}; // by kind: the session announced new labels, or a row of the model changed
};

Rig::Rig()
{
    // The target hears of a finished upload before the batch that starts the next one.
    UnitSession* s = &session;
    QObject::connect(s, &UnitSession::uploadFinished, [](UploadKind kind, int slot, const QString& name) { current->uploadFinished(kind, slot, name); });
    QObject::connect(s, &UnitSession::uploadStalled, [](UploadKind kind, int slot, const QString& name) { current->uploadStalled(kind, slot, name); });
    QObject::connect(s, &UnitSession::loadingStarted, [] { current->loadingStarted(); });
    QObject::connect(s, &UnitSession::progressChanged, [](double progress) { current->progressChanged(progress); });
    QObject::connect(s, &UnitSession::ready, [](const QStringList& unread) { current->ready(unread); });
    QObject::connect(s, &UnitSession::namesReadBack, [](const QStringList& unread) { current->namesReadBack(unread); });
    QObject::connect(s, &UnitSession::clearingsChecked, [](const QList<int>& cleared, const QList<int>& notCleared, const QStringList& unread) {
        current->clearingsChecked(cleared, notCleared, unread);
    });
    QObject::connect(s, &UnitSession::unitRemoved, [](const QList<int>& cutOff) { current->unitRemovedSignal(cutOff); });
    QObject::connect(s, &UnitSession::labelsChanged, [](UploadKind kind) { current->m_labelsMayDiffer[kindIndex(kind)] = true; });
    QObject::connect(s, &UnitSession::unitMissing, [s](const QString&) { require(s->phase() == Phase::UnitMissing); });
    for (UploadKind kind : kKinds) {
        batch[kindIndex(kind)] = std::make_unique<UploadBatch>(session, kind);
        UploadBatch* b = batch[kindIndex(kind)].get();
        QObject::connect(b, &UploadBatch::itemLoaded, [kind](int slot, const QString& name, int position, int count) {
            current->itemLoaded(kind, slot, name, position, count);
        });
        QObject::connect(b, &UploadBatch::finished, [kind] { current->batchFinished(kind); });
        QObject::connect(b, &UploadBatch::stopped, [kind](int slot, const QString&, int notSent) { current->batchStopped(kind, slot, notSent); });
        QObject::connect(b, &UploadBatch::ended, [kind](const Outcome& outcome) { current->batchEnded(kind, outcome); });
    }
}

void Tap::CMD_CallBack(const std::uint8_t* frame)
{
    const std::size_t n = frame[2] | (frame[3] << 8);
    current->delivered(std::span<const std::uint8_t>(frame + 4, n));
    current->session().CMD_CallBack(frame);
    current->checkFrames();
}

void Tap::exitApp()
{
    current->session().exitApp();
}

void Tap::unitMatched()
{
    current->session().unitMatched();
}
} // namespace

namespace {

// The input's operations, read one by one; one cut short ends the input.
class Reader {
public:
    explicit Reader(std::span<const std::uint8_t> in) : m_in(in) {}
    bool has(std::size_t n) const { return m_in.size() - m_at >= n; }
    std::uint8_t byte() { return m_in[m_at++]; }
    std::span<const std::uint8_t> bytes(std::size_t n)
    {
        const auto out = m_in.subspan(m_at, n);
        m_at += n;
        return out;
    }
    // A length byte and up to that many bytes.
    std::optional<std::span<const std::uint8_t>> lengthLed(std::size_t modulo = 256)
    {
        if (!has(1))
            return std::nullopt;
        const std::size_t n = byte() % modulo;
        if (!has(n))
            return std::nullopt;
        return bytes(n);
    }

private:
    std::span<const std::uint8_t> m_in;
    std::size_t m_at = 0;
};

// Bytes of consecutive reply, filler and raw operations, laid end to end.
struct Pending {
    std::vector<std::uint8_t> stream;

    void addReply(std::uint8_t selector, std::span<const std::uint8_t> data)
    {
        const std::size_t n = data.size() + (selector != coreinput::kBareSelector ? 1 : 0);
        const std::size_t start = stream.size();
        stream.insert(stream.end(), {kFrameHead1, kFrameHead2, static_cast<std::uint8_t>(n & 0xFF), static_cast<std::uint8_t>(n >> 8)});
        if (selector != coreinput::kBareSelector)
            stream.push_back(coreinput::kReplyCommands[selector]);
        stream.insert(stream.end(), data.begin(), data.end());
        const std::uint16_t check = fuzzinput::frameCheck(stream.data() + start + 2, n + 2);
        stream.push_back(static_cast<std::uint8_t>(check >> 8));
        stream.push_back(static_cast<std::uint8_t>(check & 0xFF));
    }

    void addBytes(std::span<const std::uint8_t> data, bool asFiller)
    {
        for (std::uint8_t b : data)
            stream.push_back(asFiller && b == kFrameHead1 ? 0xAB : b);
    }
};

void sendReport(const std::uint8_t* bytes, std::size_t count)
{
    std::uint8_t report[kHidReportSize] = {};
    report[0] = static_cast<std::uint8_t>(count);
    std::memcpy(report + 1, bytes, count);
    deviceReportCallback(nullptr, 0, nullptr, kUnit, report, kHidReportSize);
}

// Cuts the pending bytes into reports and hands them over one by one.
void flush(Pending& pending, std::uint32_t& reportState, CoreRun& run)
{
    const std::vector<std::uint8_t>& stream = pending.stream;
    std::size_t at = 0;
    while (at < stream.size()) {
        const std::size_t size = std::min<std::size_t>(1 + fuzzinput::nextRandom(reportState) % kReportDataBytes, stream.size() - at);
        sendReport(stream.data() + at, size);
        at += size;
        run.afterReport();
    }
    pending.stream.clear();
}

std::optional<Load> readItem(Reader& in, bool amp)
{
    if (!in.has(1))
        return std::nullopt;
    const std::uint8_t seed = in.byte();
    const auto name = in.lengthLed(coreinput::kMaxNameLength + 1);
    if (!name)
        return std::nullopt;
    return Load{&wordsFor(amp, seed), QByteArray(reinterpret_cast<const char*>(name->data()), static_cast<qsizetype>(name->size()))};
}

void runOperations(Reader& in, std::uint32_t reportState, CoreRun& run)
{
    static Pending pending; // reused from input to input
    pending.stream.clear();
    while (in.has(1)) {
        const auto kind = static_cast<coreinput::Operation>(in.byte() % coreinput::kOperations);
        if (kind == coreinput::kReply) {
            if (!in.has(1))
                break;
            const std::uint8_t selector = in.byte() % (coreinput::kReplyCommands.size() + 1);
            const auto data = in.lengthLed();
            if (!data)
                break;
            pending.addReply(selector, *data);
            continue;
        }
        if (kind == coreinput::kFiller || kind == coreinput::kRawBytes) {
            const auto data = in.lengthLed();
            if (!data)
                break;
            pending.addBytes(*data, kind == coreinput::kFiller);
            continue;
        }
        flush(pending, reportState, run);
        switch (kind) {
        case coreinput::kTimePasses: {
            if (!in.has(2))
                return;
            const auto ms = in.bytes(2);
            run.timePasses(std::chrono::milliseconds(ms[0] | (ms[1] << 8)));
            break;
        }
        case coreinput::kUpload: {
            if (!in.has(1))
                return;
            const std::uint8_t target = in.byte();
            const bool amp = target & 1;
            const auto item = readItem(in, amp);
            if (!item)
                return;
            run.upload(amp ? UploadKind::AMP : UploadKind::IR, coreinput::rowOf(target >> 1), *item);
            break;
        }
        case coreinput::kBatch: {
            if (!in.has(2))
                return;
            const std::uint8_t target = in.byte();
            const bool amp = target & 1;
            const int count = in.byte() % coreinput::kMaxBatchItems + 1;
            std::vector<Load> items;
            items.reserve(static_cast<std::size_t>(count));
            for (int i = 0; i < count; ++i) {
                auto item = readItem(in, amp);
                if (!item)
                    return;
                items.push_back(std::move(*item));
            }
            run.batch(amp ? UploadKind::AMP : UploadKind::IR, coreinput::rowOf(target >> 1), std::move(items));
            break;
        }
        case coreinput::kClearIr:
            if (!in.has(1))
                return;
            run.clearIr(coreinput::rowOf(in.byte()));
            break;
        case coreinput::kUnitArrives:
            run.unitArrives();
            break;
        case coreinput::kUnitRemoved:
            run.unitRemoved();
            break;
        default:
            break;
        }
    }
    flush(pending, reportState, run);
}

void setUpOnce()
{
    static int argc = 1;
    static char name[] = "fuzz_core";
    static char* argv[] = {name, nullptr};
    eventLoop = new NoEventLoop;
    QCoreApplication::setEventDispatcher(eventLoop);
    static QCoreApplication app(argc, argv); // for the session's queued hand-overs
    HidAccess_Use(&unit);
    setLinkThreadStarter(recordThreadStart);
    CoreClock::useManualTime();
    SlotRecord::setPersistent(false); // no input writes a file
}

} // namespace

// Without -max_len, libFuzzer lets inputs grow to 4096 bytes, hundreds of
// operations each, and a run spends its time on few long inputs. What the
// target drives fits well below that: a start-up, a batch of three uploads
// with every acknowledgement, and the read-back's two full name lists come
// to about 400 bytes (the seeds keep within the default too). A -max_len
// given on the command line still wins.
constexpr const char* kDefaultMaxLen = "-max_len=512";

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    for (int i = 1; i < *argc; ++i)
        if (std::strncmp((*argv)[i], "-max_len=", 9) == 0)
            return 0;
    static std::vector<char*> args;
    args.assign(*argv, *argv + *argc);
    args.insert(args.begin() + 1, const_cast<char*>(kDefaultMaxLen));
    args.push_back(nullptr);
    *argc = static_cast<int>(args.size() - 1);
    *argv = args.data();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const bool ready = (setUpOnce(), true);
    (void)ready;
    if (size < coreinput::kHeader)
        return 0;

    const std::uint16_t ringStart = static_cast<std::uint16_t>(data[0] | (data[1] << 8));
    std::uint32_t reportState = data[2];
    const bool started = data[3] & coreinput::kStartSession;
    const bool held = data[3] & coreinput::kUnitHeld;

    // Nothing of the previous input survives: no bytes, no half frame, no
    // session state (the one session is reset, not rebuilt: that costs more
    // than most inputs).
    DeviceHandle.store(held ? kUnit : 0);
    isOpenDevice.store(held);
    RX_ResetAt(ringStart);
    DUP_Reset();
    unit.bytes.clear();
    threadStarts = {};

    if (!kReuseSession) {
        delete rig;
        rig = nullptr;
    }
    if (!rig)
        rig = new Rig;

    {
        Reader in(std::span<const std::uint8_t>(data + coreinput::kHeader, size - coreinput::kHeader));
        CoreRun run(started, held);
        runOperations(in, reportState, run);
    }
    // Reset as the input ends rather than as the next begins, so that an
    // input frees what it allocated: libFuzzer runs an input that ends with
    // more allocations than frees a second time, looking for a leak.
    rig->reset();
    return 0;
}
