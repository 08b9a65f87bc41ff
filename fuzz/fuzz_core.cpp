// Feeds input reports through the transport's report callback, the ring
// buffer and the parser into a UnitSession's reply handling (name lists,
// progress, acknowledgements) while an IR and/or an AMP upload runs, the way
// the receive thread would, but on one thread: parser passes run here and
// the session's queued hand-overs are delivered with processEvents.
//
// After every report it checks:
//  - every label fits what its bytes allow: empty (no list yet), "NNEMPTY",
//    "NN." and at most 10 characters, or that followed by " (loading…)",
//    NN being the row's slot; the loading form only on the row of the
//    running upload of that kind, with the upload's own name;
//  - every frame sent is whole, has a good check and a known command; upload
//    and clearing frames carry a row from 0 to 9; the frames of an upload go
//    out in step order into the row the upload was started for, and none
//    after the name frame;
//  - a finished upload leaves the label "NN.NAME" of the name it sent;
//  - when the frames of the input are delivered exactly as laid out (no raw
//    bytes among them), each upload has moved on by exactly the
//    acknowledgements that carried the step of the frame last sent.
// The input's layout is described in CoreFuzzInput.h.
#include "AppLink.h"
#include "CRC.h"
#include "CircleBuffer.h"
#include "Commands.h"
#include "CoreFuzzInput.h"
#include "DataUnpacking.h"
#include "FuzzInput.h"
#include "HidAccess.h"
#include "QZHidClass.h"
#include "UnitSession.h"

#include <QCoreApplication>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <span>
#include <vector>

namespace {

constexpr std::size_t kReportDataBytes = kHidReportSize - 1;
const QString kLoadingSuffix = QStringLiteral(" (loading…)");

// A failed check names itself and its line, since the checks are inlined.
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

int kindIndex(UploadKind kind)
{
    return kind == UploadKind::IR ? 0 : 1;
}

int nameStep(UploadKind kind)
{
    return kind == UploadKind::IR ? 4 : 5;
}

// What the fuzzer expects of one kind's upload frames.
struct Expected {
    int row = -1;      // -1: no upload of this kind runs
    int next = 0;      // the step of the next frame; past the name step, none may come
};

// Where an upload must stand after the acknowledgements delivered so far.
struct Model {
    bool running = false;
    int step = 0;   // the step of the frame last sent
};

class CoreRun {
public:
    // `exact`: the frames reported through delivered() are all the unit said.
    CoreRun(const coreinput::Setup& setup, bool exact)
        : m_setup(setup)
        , m_exact(exact)
    {
        AppClassPoint = m_session.get();
        QObject::connect(m_session.get(), &UnitSession::uploadFinished, [this](UploadKind kind, int slot, const QString& name) {
            require(name == m_uploadName);
            require(m_session->names().label(kind, slot - SlotNames::firstSlot(kind)) == SlotNames::slotLabel(slot, name));
        });
        // A stall (3 s without an answer, only on a very slow input) ends the upload too.
        QObject::connect(m_session.get(), &UnitSession::uploadStalled, [this](UploadKind kind, int, const QString&) {
            m_model[kindIndex(kind)].running = false;
        });
        const QByteArray field = setup.name.first(std::min<qsizetype>(setup.name.size(), SlotNames::kNameRecord));
        m_uploadName = QString::fromLatin1(field.constData(), static_cast<qsizetype>(strnlen(field.constData(), field.size())));
    }

    ~CoreRun()
    {
        QCoreApplication::processEvents();
        m_session.reset();
        AppClassPoint = nullptr;
    }

    void begin()
    {
        if (m_setup.plan & coreinput::kClearFirst) {
            const bool cleared = m_session->clearIrSlot(m_setup.clearRow);
            require(cleared == (m_setup.clearRow >= 0 && m_setup.clearRow < SlotNames::kRows));
            m_clearing = cleared;
            checkpoint();
        }
        if (m_setup.plan & coreinput::kUploadIr)
            startUpload(UploadKind::IR, m_setup.irRow);
        if (m_setup.plan & coreinput::kUploadAmp)
            startUpload(UploadKind::AMP, m_setup.ampRow);
    }

    // A frame of the input has been completed by the last report: the
    // payload the parser hands over. An acknowledgement moves the model on
    // only when it carries the step of the frame last sent.
    void delivered(const std::vector<std::uint8_t>& payload)
    {
        if (payload.size() < 2 || (payload[0] != kCmdIrUpload && payload[0] != kCmdAmpUpload))
            return;
        const UploadKind kind = payload[0] == kCmdIrUpload ? UploadKind::IR : UploadKind::AMP;
        Model& model = m_model[kindIndex(kind)];
        if (!model.running || payload[1] != model.step)
            return;
        if (model.step == nameStep(kind))
            model.running = false;
        else
            ++model.step;
    }

    // After each report: parser passes, then the main thread's share.
    void afterReport()
    {
        ++m_reports;
        DUP_UnpackUntilIdle();
        checkFrames();
        if ((m_setup.plan & coreinput::kRemoveUnit) && m_reports == m_setup.removeAfter)
            m_session->exitApp();
        checkpoint();
    }

private:
    void startUpload(UploadKind kind, int row)
    {
        UploadSequencer::Words words;
        for (std::size_t k = 0; k < words.size(); ++k)
            words[k] = static_cast<std::uint32_t>(k * 2654435761u);
        const bool started = m_session->upload(kind, row, words, m_setup.name);
        require(started == (row >= 0 && row < SlotNames::kRows && !m_removed));
        if (started) {
            m_expected[kindIndex(kind)] = {row, 1};
            m_model[kindIndex(kind)] = {true, 1};
        }
        checkpoint();
    }


    void checkpoint()
    {
        checkFrames();
        QCoreApplication::processEvents();
        if (m_session->phase() == UnitSession::Phase::UnitGone) {
            m_removed = true;
            m_model[0].running = m_model[1].running = false; // cut off
        }
        for (UploadKind kind : {UploadKind::IR, UploadKind::AMP}) {
            const UploadSequencer& sequencer = m_session->sequencer(kind);
            Expected& expected = m_expected[kindIndex(kind)];
            const Model& model = m_model[kindIndex(kind)];
            if (m_exact) {
                require(sequencer.isRunning() == model.running);
                require(!model.running || sequencer.step() == model.step);
            }
            if (!sequencer.isRunning()) {
                expected.row = -1; // finished, cut off or stalled: nothing more may go out
            } else {
                require(sequencer.runningRow() == expected.row);
                require(sequencer.step() == expected.next - 1);
            }
            checkLabels(kind);
        }
    }

    void checkLabels(UploadKind kind)
    {
        const int first = SlotNames::firstSlot(kind);
        const int running = m_session->sequencer(kind).runningRow();
        const auto labels = m_session->names().labels(kind);
        for (int row = 0; row < SlotNames::kRows; ++row) {
            const QString& label = labels[row];
            const QString number = QString::number(first + row);
            if (label.isEmpty() || label == number + QStringLiteral("EMPTY"))
                continue;
            require(label.startsWith(number + QLatin1Char('.')));
            if (label.endsWith(kLoadingSuffix)) {
                require(row == running);
                require(label == SlotNames::slotLabel(first + row, m_uploadName) + kLoadingSuffix);
                continue;
            }
            require(label.size() - number.size() - 1 <= static_cast<qsizetype>(SlotNames::kNameRecord));
        }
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
            const std::uint16_t check = crc16_Count(frame + 2, static_cast<std::int32_t>(n + 2));
            require(check == frame[4 + n] * 256 + frame[5 + n]);
            checkFrame(frame, n);
            m_seen += n + kFrameOverhead;
        }
    }

    void checkFrame(const std::uint8_t* frame, std::size_t n)
    {
        const std::uint8_t command = frame[4];
        require(n >= 2 && frame[5] <= 9); // the row of every frame that names one
        if (command == kCmdClearIr) {
            require(m_clearing && n == 515 && frame[5] == m_setup.clearRow);
            m_clearing = false;
            return;
        }
        require(command == kCmdIrUpload || command == kCmdAmpUpload);
        const UploadKind kind = command == kCmdIrUpload ? UploadKind::IR : UploadKind::AMP;
        Expected& expected = m_expected[kindIndex(kind)];
        require(expected.row >= 0 && expected.next <= nameStep(kind));
        require(frame[5] == expected.row && frame[6] == expected.next);
        require(n == (expected.next == nameStep(kind) ? 13u : 515u));
        ++expected.next; // past the name frame nothing more may go out
    }

    const coreinput::Setup m_setup;
    const bool m_exact;
    std::unique_ptr<UnitSession> m_session = std::make_unique<UnitSession>();
    QString m_uploadName; // the name the slots take: up to 10 bytes, to the first zero
    Expected m_expected[2];
    Model m_model[2];
    std::size_t m_seen = 0;
    int m_reports = 0;
    bool m_clearing = false;
    bool m_removed = false;
};

void sendReport(const std::uint8_t* bytes, std::size_t count, std::uint8_t countByte)
{
    std::uint8_t report[kHidReportSize] = {};
    report[0] = countByte;
    std::memcpy(report + 1, bytes, std::min(count, kReportDataBytes));
    deviceReportCallback(nullptr, 0, nullptr, DeviceHandle.load(), report, kHidReportSize);
}

void feedRaw(std::span<const std::uint8_t> data, CoreRun& run)
{
    std::size_t at = 0;
    while (at < data.size()) {
        const std::uint8_t count = data[at++];
        const std::size_t take = std::min(kReportDataBytes, data.size() - at);
        sendReport(data.data() + at, take, count);
        at += take;
        run.afterReport();
    }
}

// An element stream laid out as bytes, with where each frame ends.
struct Replies {
    struct Frame {
        std::size_t end;                    // offset just past the frame
        std::vector<std::uint8_t> payload;
    };
    std::vector<std::uint8_t> stream;
    std::vector<Frame> frames;
    bool raw = false;                       // raw bytes may start or swallow frames
};

Replies elementStream(std::span<const std::uint8_t> in)
{
    Replies out;
    std::vector<std::uint8_t>& stream = out.stream;
    std::size_t at = 0;
    while (at + 2 <= in.size()) {
        const std::uint8_t kind = in[at] % 3;
        if (kind == coreinput::kFrameElement) {
            if (at + 3 > in.size())
                break;
            const std::uint8_t selector = in[at + 1] % 6;
            const std::size_t length = std::min<std::size_t>(in[at + 2], in.size() - at - 3);
            at += 3;
            std::vector<std::uint8_t> payload;
            if (selector != coreinput::kBareSelector)
                payload.push_back(coreinput::kReplyCommands[selector]);
            payload.insert(payload.end(), in.begin() + static_cast<std::ptrdiff_t>(at), in.begin() + static_cast<std::ptrdiff_t>(at + length));
            at += length;
            const std::size_t start = stream.size();
            stream.insert(stream.end(), {kFrameHead1, kFrameHead2, static_cast<std::uint8_t>(payload.size() & 0xFF),
                                         static_cast<std::uint8_t>(payload.size() >> 8)});
            stream.insert(stream.end(), payload.begin(), payload.end());
            const std::uint16_t check = crc16_Count(stream.data() + start + 2, static_cast<std::int32_t>(payload.size() + 2));
            stream.push_back(static_cast<std::uint8_t>(check >> 8));
            stream.push_back(static_cast<std::uint8_t>(check & 0xFF));
            out.frames.push_back({stream.size(), std::move(payload)});
        } else {
            const std::size_t length = std::min<std::size_t>(in[at + 1], in.size() - at - 2);
            at += 2;
            for (std::size_t i = 0; i < length; ++i) {
                const std::uint8_t b = in[at + i];
                stream.push_back(kind == coreinput::kFillerElement && b == kFrameHead1 ? 0xAB : b);
            }
            out.raw = out.raw || kind == coreinput::kRawElement;
            at += length;
        }
    }
    return out;
}

void feedElements(const Replies& replies, std::uint32_t reportState, CoreRun& run)
{
    const std::vector<std::uint8_t>& stream = replies.stream;
    std::size_t at = 0;
    std::size_t nextFrame = 0;
    while (at < stream.size()) {
        const std::size_t size = std::min<std::size_t>(1 + fuzzinput::nextRandom(reportState) % kReportDataBytes, stream.size() - at);
        sendReport(stream.data() + at, size, static_cast<std::uint8_t>(size));
        at += size;
        for (; nextFrame < replies.frames.size() && replies.frames[nextFrame].end <= at; ++nextFrame)
            run.delivered(replies.frames[nextFrame].payload);
        run.afterReport();
    }
}

void setUpOnce()
{
    static int argc = 1;
    static char name[] = "fuzz_core";
    static char* argv[] = {name, nullptr};
    static QCoreApplication app(argc, argv); // for the session's queued hand-overs
    HidAccess_Use(&unit);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const bool ready = (setUpOnce(), true);
    (void)ready;
    if (size < coreinput::kHeader)
        return 0;

    coreinput::Setup setup;
    setup.plan = data[0];
    setup.irRow = coreinput::rowOf(data[1]);
    setup.ampRow = coreinput::rowOf(data[2]);
    setup.clearRow = coreinput::rowOf(data[3]);
    setup.ringStart = static_cast<std::uint16_t>(data[4] | (data[5] << 8));
    setup.removeAfter = data[6];
    setup.reportSeed = data[7];
    const std::size_t nameLength = std::min<std::size_t>(data[8] % (coreinput::kMaxNameLength + 1), size - coreinput::kHeader);
    setup.name = QByteArray(reinterpret_cast<const char*>(data + coreinput::kHeader), static_cast<qsizetype>(nameLength));
    const std::span<const std::uint8_t> stream(data + coreinput::kHeader + nameLength, size - coreinput::kHeader - nameLength);

    // Nothing of the previous input survives: no bytes, no half frame, no session.
    DeviceHandle.store(1);
    isOpenDevice.store(true);
    RX_ResetAt(setup.ringStart);
    DUP_Reset();
    unit.bytes.clear();

    const bool elements = setup.plan & coreinput::kElements;
    const Replies replies = elements ? elementStream(stream) : Replies{};
    CoreRun run(setup, elements && !replies.raw);
    run.begin();
    if (elements)
        feedElements(replies, setup.reportSeed, run);
    else
        feedRaw(stream, run);
    return 0;
}
