// Drives a UnitSession the way the unit, the device thread, the receive
// thread, the clock and the user would, all on one thread: reports go
// through the transport's report callback, the ring buffer and the parser
// (parser passes run here); the session's link threads are never started;
// time is manual and moves only when the input says so, firing the timers
// that fall due; queued hand-overs are delivered after every step. Uploads
// run alone or in batches of one to three. The input's layout is described
// in CoreFuzzInput.h.
//
// After every step it checks:
//  - every label fits what its bytes allow: empty (no list yet), "NNEMPTY",
//    "NN." and at most 10 characters, that followed by " (loading…)" only on
//    the row of the running upload of that kind with that upload's name, or
//    followed by " (incomplete: load it again)" only on a row whose upload
//    stalled after a data frame, with that upload's name;
//  - every frame sent is whole, has a good check and a known command; upload
//    and clearing frames carry a row from 0 to 9; the slot-name request is
//    exactly E0 00; the frames of an upload go out in step order into the row
//    the upload was started for, and none after the name frame;
//  - every data frame carries its byte plane of the words given, most
//    significant first, and the name frame the first ten name bytes given;
//    an upload that finishes with every frame seen rebuilds all 512 words;
//  - a finished upload leaves the label "NN.NAME" of the name it sent, and a
//    batch reports each item, its position and its end, or how many were not
//    sent after a stall;
//  - start-up moves only forward (waiting, missing, loading, ready; gone at
//    any time), says "ready" once, and reports progress only while loading;
//  - while the frames of the input are delivered exactly as laid out, a
//    model follows the session: each upload has moved on by exactly the
//    acknowledgements that carried the step of the frame last sent and
//    stalls exactly 3 s after its last frame; start-up's phase, the number
//    of slot-name requests, the lists "ready" names as unread and the
//    progress value are those the model expects.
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
#include "UnitSession.h"
#include "UploadBatch.h"

#include <QCoreApplication>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <memory>
#include <optional>
#include <span>
#include <vector>

namespace {

// After a stall the session is to read the slot names back before another
// upload of that kind starts. Switch on once the core does so.
constexpr bool kCheckNamesReadBackAfterStall = true;
// The shortest time the read-back may wait for the names before giving up:
// one name-list wait. Before it, only a name list of that kind lets an upload
// frame of that kind go out.
constexpr std::chrono::milliseconds kShortestReadBackWait = UnitSession::kNameListWait;

constexpr std::size_t kReportDataBytes = kHidReportSize - 1;
constexpr HidDeviceRef kUnit = 1;
const QString kLoadingSuffix = QStringLiteral(" (loading…)");
const QString kIncompleteSuffix = QStringLiteral(" (incomplete: load it again)");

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

int kindIndex(UploadKind kind)
{
    return kind == UploadKind::IR ? 0 : 1;
}

int nameStep(UploadKind kind)
{
    return kind == UploadKind::IR ? 4 : 5;
}

QString shortName(const QByteArray& name)
{
    const QByteArray field = name.first(std::min<qsizetype>(name.size(), SlotNames::kNameRecord));
    return QString::fromLatin1(field.constData(), static_cast<qsizetype>(strnlen(field.constData(), field.size())));
}

using Item = UploadBatch::Item;

// One kind's upload as the target follows it.
struct Track {
    bool active = false;   // an upload of this kind runs, as far as the frames and signals tell
    int row = -1;
    Item item;
    QString name;          // the name the slot takes: up to ten bytes, to the first zero
    int next = 1;          // the lowest step the next frame may carry; past the name step, none
    bool seen[6] = {};     // the steps whose frames went out
    std::array<std::uint8_t, 512> planes[5]{};
    bool lost = false;     // a frame was built while no unit was held, so it never went out
    // The model (exact runs): the step of the frame last built, and when.
    int step = 0;
    CoreClock::TimePoint builtAt;
    bool stallDue = false; // the model expects this upload's stall now
    // The batch it belongs to: items, the position of the running one.
    std::vector<Item> batch;
    int batchFirstRow = 0;
    int batchAt = -1;      // -1: no batch of this kind runs
};

struct Startup {
    UnitSession::Phase phase = UnitSession::Phase::Idle;
    std::optional<CoreClock::TimePoint> unitWaitEnds, nameWaitEnds;
    bool repeated = false;
    bool arrived[2] = {};
    int requests = 0;
};

class CoreRun;

// Stands between the link and the session: every frame the parser hands
// over first moves the model on, then reaches the session, and the frames
// the session sent in answer are checked at once.
class Tap : public LinkDelegate {
public:
    explicit Tap(CoreRun& run) : m_run(run) {}
    void CMD_CallBack(const std::uint8_t* frame) override;
    void exitApp() override;
    void unitMatched() override;

private:
    CoreRun& m_run;
};

class CoreRun {
public:
    CoreRun(bool started, bool held)
        : m_held(held)
    {
        AppClassPoint = &m_tap;
        // The target hears of a finished upload before the batch that starts the next one.
        followSession();
        for (UploadKind kind : {UploadKind::IR, UploadKind::AMP})
            m_batch[kindIndex(kind)] = std::make_unique<UploadBatch>(*m_session, kind);
        followBatches();
        if (started) {
            m_session->start();
            require(AppClassPoint == m_session.get());
            AppClassPoint = &m_tap;
            require(threadStarts.device == 1 && threadStarts.receive == 0);
            m_model.phase = UnitSession::Phase::WaitingForUnit;
            m_model.unitWaitEnds = CoreClock::now() + UnitSession::kUnitWait;
        }
        checkpoint();
    }

    ~CoreRun()
    {
        QCoreApplication::sendPostedEvents();
        for (auto& batch : m_batch)
            batch.reset();
        m_session.reset();
        AppClassPoint = nullptr;
    }

    bool held() const { return m_held; }
    UnitSession& session() { return *m_session; }

    // ---- Operations ----

    void upload(UploadKind kind, int row, const Item& item)
    {
        const bool expected = row >= 0 && row < SlotNames::kRows && mayStart(kind);
        const bool started = m_session->upload(kind, row, item.words, item.name);
        requireStart(kind, started, expected);
        if (started)
            begin(kind, row, item);
        checkpoint();
    }

    void batch(UploadKind kind, int firstRow, std::vector<Item> items)
    {
        Track& track = m_track[kindIndex(kind)];
        const int count = static_cast<int>(items.size());
        const bool expected = track.batchAt < 0 && firstRow >= 0 && firstRow + count <= SlotNames::kRows && mayStart(kind);
        const bool started = m_batch[kindIndex(kind)]->start(firstRow, items);
        requireStart(kind, started, expected);
        if (started) {
            // Its first frame has been built; the checks read the frames later.
            begin(kind, firstRow, items.front());
            track.batch = std::move(items);
            track.batchFirstRow = firstRow;
            track.batchAt = 0;
        }
        checkpoint();
    }

    void clearIr(int row)
    {
        const bool expected = row >= 0 && row < SlotNames::kRows && !m_session->sequencer(UploadKind::IR).isRunning()
                           && m_session->phase() != UnitSession::Phase::UnitGone;
        const bool cleared = m_session->clearIrSlot(row);
        require(cleared == expected);
        if (cleared) {
            m_clearRow = row;
            require(m_session->names().label(UploadKind::IR, row) == SlotNames::emptyLabel(SlotNames::kFirstIrSlot + row));
        }
        checkpoint();
    }

    void unitArrives()
    {
        const bool wasHeld = isOpenDevice.load();
        Handle_DeviceMatchingCallback(nullptr, 0, nullptr, kUnit);
        m_held = true;
        if (!wasHeld && (m_model.phase == UnitSession::Phase::WaitingForUnit || m_model.phase == UnitSession::Phase::UnitMissing))
            beginLoading(CoreClock::now());
        checkpoint();
    }

    void unitRemoved()
    {
        if (m_held) {
            Handle_DeviceRemovalCallback(nullptr, 0, nullptr, kUnit);
            m_held = false;
            m_model.phase = UnitSession::Phase::UnitGone;
            m_model.unitWaitEnds.reset();
            m_model.nameWaitEnds.reset();
            for (Track& track : m_track)
                track.active = false; // cut off
        }
        checkpoint();
    }

    void timePasses(std::chrono::milliseconds by)
    {
        const CoreClock::TimePoint until = CoreClock::now() + by;
        for (Track& track : m_track)
            track.stallDue = track.active && track.builtAt + UploadSequencer::kAcknowledgementTimeout <= until;
        modelStartupUntil(until);
        CoreClock::advance(by);
        require(CoreClock::now() == until);
        checkpoint();
        for (Track& track : m_track)
            track.stallDue = false;
    }

    // A frame the parser hands over: the payload the session is about to get.
    void delivered(std::span<const std::uint8_t> payload)
    {
        m_gotFrame = true;
        if (payload.empty())
            return;
        const std::uint8_t command = payload[0];
        if (command == kCmdProgress && payload.size() >= 2) {
            m_lastProgress = payload[1];
            if (m_model.phase == UnitSession::Phase::Loading) {
                m_model.nameWaitEnds = CoreClock::now() + UnitSession::kNameListWait;
                m_progressDue.push_back(UnitSession::progressOfReport(payload[1]));
            }
        } else if (command == kCmdIrNames || command == kCmdAmpNames) {
            const int index = command == kCmdIrNames ? 0 : 1;
            m_model.arrived[index] = true;
            m_readBackDone[index] = true;
            if (m_model.phase == UnitSession::Phase::Loading && m_model.arrived[0] && m_model.arrived[1])
                ready();
        } else if ((command == kCmdIrUpload || command == kCmdAmpUpload) && payload.size() >= 2) {
            const UploadKind kind = command == kCmdIrUpload ? UploadKind::IR : UploadKind::AMP;
            Track& track = m_track[kindIndex(kind)];
            if (!track.active || payload[1] != track.step)
                return;
            if (track.step == nameStep(kind)) {
                track.active = false; // finished: the batch's next, if any, begins on the signal
                m_finishDue[kindIndex(kind)] = true;
            } else {
                built(track, track.step + 1);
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

private:
    bool mayStart(UploadKind kind) const
    {
        return !m_session->sequencer(kind).isRunning() && m_session->phase() != UnitSession::Phase::UnitGone;
    }

    void requireStart(UploadKind kind, bool started, bool expected)
    {
        // While the names are read back after a stall the session may refuse.
        if (kCheckNamesReadBackAfterStall && readingBack(kind) && !started)
            return;
        require(started == expected);
    }

    bool readingBack(UploadKind kind) const
    {
        const int index = kindIndex(kind);
        return m_stalledAt[index] && !m_readBackDone[index] && CoreClock::now() < *m_stalledAt[index] + kShortestReadBackWait;
    }

    // An upload has started: its first frame has been built (and sent, if a unit is held).
    void begin(UploadKind kind, int row, const Item& item)
    {
        Track& track = m_track[kindIndex(kind)];
        track.active = true;
        track.row = row;
        track.item = item;
        track.name = shortName(item.name);
        track.next = 1;
        std::fill(std::begin(track.seen), std::end(track.seen), false);
        track.lost = false;
        built(track, 1);
    }

    void built(Track& track, int step)
    {
        track.step = step;
        track.builtAt = CoreClock::now();
        track.lost = track.lost || !m_held;
    }

    // Loading begins at `at`: the name-list wait runs from then.
    void beginLoading(CoreClock::TimePoint at)
    {
        m_model.phase = UnitSession::Phase::Loading;
        m_model.unitWaitEnds.reset();
        m_model.nameWaitEnds = at + UnitSession::kNameListWait;
        ++m_model.requests;
        ++m_loadingsExpected;
    }

    void ready()
    {
        m_model.phase = UnitSession::Phase::Ready;
        m_model.nameWaitEnds.reset();
        QStringList unread;
        if (!m_model.arrived[0])
            unread << QStringLiteral("IR");
        if (!m_model.arrived[1])
            unread << QStringLiteral("AMP");
        m_unreadExpected = unread;
    }

    // The start-up waits that end by `until`, in order.
    void modelStartupUntil(CoreClock::TimePoint until)
    {
        for (;;) {
            if (m_model.unitWaitEnds && *m_model.unitWaitEnds <= until) {
                const CoreClock::TimePoint at = *m_model.unitWaitEnds;
                m_model.unitWaitEnds.reset();
                if (m_held)
                    beginLoading(at);
                else
                    m_model.phase = UnitSession::Phase::UnitMissing;
                continue;
            }
            if (m_model.nameWaitEnds && *m_model.nameWaitEnds <= until) {
                const CoreClock::TimePoint at = *m_model.nameWaitEnds;
                if (!m_model.repeated) {
                    m_model.repeated = true;
                    ++m_model.requests;
                    m_model.nameWaitEnds = at + UnitSession::kNameListWait;
                } else {
                    ready();
                }
                continue;
            }
            return;
        }
    }

    // ---- The session's and the batches' signals ----

    void followSession()
    {
        UnitSession* s = m_session.get();
        QObject::connect(s, &UnitSession::uploadFinished, [this](UploadKind kind, int slot, const QString& name) {
            checkFrames();
            Track& track = m_track[kindIndex(kind)];
            const int index = kindIndex(kind);
            require(track.row >= 0 && slot == SlotNames::firstSlot(kind) + track.row);
            require(name == track.name);
            require(m_session->names().label(kind, slot - SlotNames::firstSlot(kind)) == SlotNames::slotLabel(slot, name));
            require(m_finishDue[index]);
            m_finishDue[index] = false;
            requireWholeUpload(kind, track);
            track.active = false;
            // A batch goes on with its next item within this signal; it is connected after the target.
            if (track.batchAt >= 0 && track.batchAt + 1 < static_cast<int>(track.batch.size())) {
                ++track.batchAt;
                const Item next = track.batch[track.batchAt];
                begin(kind, track.batchFirstRow + track.batchAt, next);
            }
        });
        QObject::connect(s, &UnitSession::uploadStalled, [this](UploadKind kind, int slot, const QString& name) {
            Track& track = m_track[kindIndex(kind)];
            require(track.row >= 0 && slot == SlotNames::firstSlot(kind) + track.row && name == track.name);
            require(track.stallDue);
            track.active = false;
            const int index = kindIndex(kind);
            m_stalledAt[index] = CoreClock::now();
            m_readBackDone[index] = false;
            // Every upload sends a data frame first, so a stalled one is incomplete.
            m_incomplete[index][track.row] = name;
        });
        QObject::connect(s, &UnitSession::loadingStarted, [this] {
            ++m_loadings;
            require(m_session->phase() == UnitSession::Phase::Loading);
            require(threadStarts.receive == m_loadings);
        });
        QObject::connect(s, &UnitSession::progressChanged, [this](double progress) {
            require(m_session->phase() == UnitSession::Phase::Loading);
            require(progress >= 0.0 && progress <= 1.0);
            require(!m_progressDue.empty() && progress == m_progressDue.front());
            m_progressDue.pop_front();
        });
        QObject::connect(s, &UnitSession::ready, [this](const QStringList& unread) {
            require(++m_readies == 1);
            require(m_session->phase() == UnitSession::Phase::Ready);
            require(unread == m_unreadExpected);
        });
        QObject::connect(s, &UnitSession::unitMissing, [this](const QString&) {
            require(m_session->phase() == UnitSession::Phase::UnitMissing);
        });
    }

    void followBatches()
    {
        for (UploadKind kind : {UploadKind::IR, UploadKind::AMP}) {
            UploadBatch* batch = m_batch[kindIndex(kind)].get();
            QObject::connect(batch, &UploadBatch::itemLoaded, [this, kind](int slot, const QString& name, int position, int count) {
                const Track& track = m_track[kindIndex(kind)];
                require(track.batchAt >= 0 && count == static_cast<int>(track.batch.size()));
                // The track has moved on to the next item already, unless this was the last.
                const int loaded = track.active ? track.batchAt - 1 : track.batchAt;
                require(position == loaded + 1);
                require(slot == SlotNames::firstSlot(kind) + track.batchFirstRow + loaded);
                require(name == shortName(track.batch[loaded].name));
            });
            QObject::connect(batch, &UploadBatch::finished, [this, kind] {
                Track& track = m_track[kindIndex(kind)];
                require(track.batchAt + 1 == static_cast<int>(track.batch.size()) && !track.active);
                track.batchAt = -1;
            });
            QObject::connect(batch, &UploadBatch::stopped, [this, kind](int slot, const QString&, int notSent) {
                Track& track = m_track[kindIndex(kind)];
                require(track.batchAt >= 0);
                require(slot == SlotNames::firstSlot(kind) + track.batchFirstRow + track.batchAt);
                require(notSent == static_cast<int>(track.batch.size()) - track.batchAt - 1);
                track.batchAt = -1;
            });
        }
    }

    // Every plane of a finished upload went out with its words, when none was lost.
    void requireWholeUpload(UploadKind kind, const Track& track)
    {
        if (track.lost)
            return;
        for (int step = 1; step <= nameStep(kind); ++step)
            require(track.seen[step]);
        const int planes = nameStep(kind) - 1;
        for (std::size_t k = 0; k < 512; ++k) {
            std::uint32_t word = 0;
            for (int plane = 1; plane <= planes; ++plane)
                word = (word << 8) | track.planes[plane][k];
            require(word == track.item.words[k]);
        }
    }

    // ---- Checks after every step ----

    void checkpoint()
    {
        checkFrames();
        QCoreApplication::sendPostedEvents();
        checkFrames();
        const UnitSession::Phase phase = m_session->phase();
        require(phaseMayFollow(m_lastPhase, phase));
        m_lastPhase = phase;
        if (phase == UnitSession::Phase::UnitGone) {
            for (Track& track : m_track) {
                track.active = false;
                track.batchAt = -1;
            }
        }
        {
            require(phase == m_model.phase);
            require(m_loadings == m_loadingsExpected);
            if (!kCheckNamesReadBackAfterStall)
                require(m_requests == m_model.requests);
            require(m_session->presetParaValue() == m_lastProgress);
            require(m_progressDue.empty());
        }
        for (UploadKind kind : {UploadKind::IR, UploadKind::AMP}) {
            const UploadSequencer& sequencer = m_session->sequencer(kind);
            Track& track = m_track[kindIndex(kind)];
            require(sequencer.isRunning() == track.active);
            require(!track.active || sequencer.step() == track.step);
            if (!sequencer.isRunning()) {
                track.active = false;
                track.next = nameStep(kind) + 1; // finished, cut off or stalled: nothing more may go out
            } else {
                require(track.active && sequencer.runningRow() == track.row);
            }
            require(m_batch[kindIndex(kind)]->isRunning() == (track.batchAt >= 0));
        }
        checkLabels();
    }

    // Start-up moves forward only, possibly through several phases in one
    // step (a long wait); missing is skipped when the unit is there in time.
    static bool phaseMayFollow(UnitSession::Phase before, UnitSession::Phase after)
    {
        using P = UnitSession::Phase;
        if (after == P::UnitGone)
            return true;
        if (before == P::UnitGone)
            return false;
        const auto rank = [](P p) {
            switch (p) {
            case P::Idle: return 0;
            case P::WaitingForUnit: return 1;
            case P::UnitMissing: return 2;
            case P::Loading: return 3;
            case P::Ready: return 4;
            case P::UnitGone: return 5;
            }
            return 5;
        };
        return rank(after) >= rank(before);
    }

    // The labels are checked again only when one of them, or the running
    // upload they are checked against, has changed.
    void checkLabels()
    {
        for (UploadKind kind : {UploadKind::IR, UploadKind::AMP}) {
            const int index = kindIndex(kind);
            auto labels = m_session->names().labels(kind);
            const int running = m_session->sequencer(kind).runningRow();
            const QString& name = m_track[index].name;
            if (labels == m_checkedLabels[index] && running == m_checkedRunning[index] && name == m_checkedName[index])
                continue;
            const int first = SlotNames::firstSlot(kind);
            for (int row = 0; row < SlotNames::kRows; ++row) {
                const QString& label = labels[row];
                const QString number = QString::number(first + row);
                if (label.isEmpty() || label == number + QStringLiteral("EMPTY"))
                    continue;
                require(label.startsWith(number + QLatin1Char('.')));
                if (label.endsWith(kLoadingSuffix)) {
                    require(row == running);
                    require(label == SlotNames::slotLabel(first + row, name) + kLoadingSuffix);
                    continue;
                }
                if (label.endsWith(kIncompleteSuffix)) {
                    require(m_incomplete[index][row]);
                    require(label == SlotNames::slotLabel(first + row, *m_incomplete[index][row]) + kIncompleteSuffix);
                    continue;
                }
                require(label.size() - number.size() - 1 <= static_cast<qsizetype>(SlotNames::kNameRecord));
            }
            m_checkedLabels[index] = std::move(labels);
            m_checkedRunning[index] = running;
            m_checkedName[index] = name;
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
        Track& track = m_track[kindIndex(kind)];
        const int step = payload[2];
        require(track.active && track.row >= 0 && payload[1] == track.row);
        require(step >= track.next && step <= nameStep(kind));
        require(step == track.step);
        if (kCheckNamesReadBackAfterStall)
            require(!readingBack(kind));
        const std::uint8_t* body = payload + 3;
        if (step == nameStep(kind)) {
            require(n == 13);
            char field[SlotNames::kNameRecord] = {};
            std::memcpy(field, track.item.name.constData(), std::min<std::size_t>(track.item.name.size(), sizeof field));
            require(std::memcmp(body, field, sizeof field) == 0);
        } else {
            require(n == 515);
            const int shift = 8 * (nameStep(kind) - 1 - step);
            std::array<std::uint8_t, 512> plane;
            for (std::size_t k = 0; k < plane.size(); ++k)
                plane[k] = static_cast<std::uint8_t>(track.item.words[k] >> shift);
            require(std::memcmp(body, plane.data(), plane.size()) == 0);
            std::memcpy(track.planes[step].data(), body, 512);
        }
        track.seen[step] = true;
        track.next = step + 1; // past the name frame nothing more may go out
    }

    Tap m_tap{*this};
    std::unique_ptr<UnitSession> m_session = std::make_unique<UnitSession>();
    std::unique_ptr<UploadBatch> m_batch[2];
    bool m_held;
    bool m_gotFrame = false; // the last report completed a frame
    Track m_track[2];
    Startup m_model;
    UnitSession::Phase m_lastPhase = UnitSession::Phase::Idle;
    std::uint8_t m_lastProgress = 0;
    std::deque<double> m_progressDue; // progress values the session is to report, in order
    QStringList m_unreadExpected;
    bool m_finishDue[2] = {};
    int m_loadings = 0, m_loadingsExpected = 0;
    int m_readies = 0;
    int m_requests = 0;
    int m_clearRow = -1;
    std::size_t m_seen = 0;
    // After a stall: when it came and whether a name list of that kind has arrived since.
    std::optional<CoreClock::TimePoint> m_stalledAt[2];
    bool m_readBackDone[2] = {};
    // Rows whose upload stalled, with that upload's name.
    std::optional<QString> m_incomplete[2][SlotNames::kRows];
    std::array<QString, SlotNames::kRows> m_checkedLabels[2];
    int m_checkedRunning[2] = {-2, -2};
    QString m_checkedName[2];
};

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

void Tap::CMD_CallBack(const std::uint8_t* frame)
{
    const std::size_t n = frame[2] | (frame[3] << 8);
    m_run.delivered(std::span<const std::uint8_t>(frame + 4, n));
    m_run.session().CMD_CallBack(frame);
    m_run.checkFrames();
}

void Tap::exitApp()
{
    m_run.session().exitApp();
}

void Tap::unitMatched()
{
    m_run.session().unitMatched();
}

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

std::optional<Item> readItem(Reader& in, bool amp)
{
    if (!in.has(1))
        return std::nullopt;
    const std::uint8_t seed = in.byte();
    const auto name = in.lengthLed(coreinput::kMaxNameLength + 1);
    if (!name)
        return std::nullopt;
    return Item{coreinput::wordsOf(amp, seed), QByteArray(reinterpret_cast<const char*>(name->data()), static_cast<qsizetype>(name->size()))};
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
            std::vector<Item> items;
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
    static QCoreApplication app(argc, argv); // for the session's queued hand-overs
    HidAccess_Use(&unit);
    setLinkThreadStarter(recordThreadStart);
    CoreClock::useManualTime();
}

} // namespace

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

    // Nothing of the previous input survives: no bytes, no half frame, no session.
    DeviceHandle.store(held ? kUnit : 0);
    isOpenDevice.store(held);
    RX_ResetAt(ringStart);
    DUP_Reset();
    unit.bytes.clear();
    threadStarts = {};

    Reader in(std::span<const std::uint8_t>(data + coreinput::kHeader, size - coreinput::kHeader));
    CoreRun run(started, held);
    runOperations(in, reportState, run);
    return 0;
}
