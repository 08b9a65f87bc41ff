// The virtual unit driven through the real transport: device thread
// (OpenHidDevice), receive loop (ReceiveThread) and senders on the test thread.
#include "VirtualUnit.h"

#include "AppLink.h"
#include "CRC.h"
#include "CircleBuffer.h"
#include "DataUnpacking.h"
#include "FrameVectors.h"
#include "QZHidClass.h"

#include <gtest/gtest.h>

#include <atomic>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <unistd.h>
#include <vector>

using namespace std::chrono_literals;
using vectors::Bytes;
using vectors::frameOf;

namespace {

// Lays the frame out as a sender does and lets SendUartCmd complete and send it.
void send(const Bytes& payload)
{
    Bytes buffer = frameOf(payload);
    buffer[buffer.size() - 2] = buffer[buffer.size() - 1] = 0;
    SendUartCmd(buffer.data());
}

Bytes nameBytes(const std::string& name)
{
    Bytes bytes(10, 0);
    std::copy_n(name.begin(), std::min<std::size_t>(name.size(), 10), bytes.begin());
    return bytes;
}

std::string nameOf(const std::array<std::uint8_t, 10>& name)
{
    return std::string(name.begin(), std::find(name.begin(), name.end(), 0));
}

// Record i of a name list reply, up to its first zero byte.
std::string recordOf(const Bytes& frame, int i)
{
    const auto begin = frame.begin() + 5 + 10 * i;
    return std::string(begin, std::find(begin, begin + 10, 0));
}

// Stands in for the application: keeps every frame the parser delivers.
class Recorder : public LinkDelegate {
public:
    void CMD_CallBack(const std::uint8_t* frame) override
    {
        const std::size_t n = frame[2] | (frame[3] << 8);
        std::lock_guard lock(m);
        frames.emplace_back(frame, frame + n + 6);
        changed.notify_all();
    }
    void exitApp() override { exited.store(true); }

    // Waits until `done` holds for the frames received so far.
    bool waitFor(const std::function<bool(const std::vector<Bytes>&)>& done, std::chrono::milliseconds timeout = 5s)
    {
        std::unique_lock lock(m);
        return changed.wait_for(lock, timeout, [&] { return done(frames); });
    }
    std::vector<Bytes> all()
    {
        std::lock_guard lock(m);
        return frames;
    }
    // The frames with this command byte.
    std::vector<Bytes> withCommand(std::uint8_t command)
    {
        std::vector<Bytes> found;
        for (const Bytes& f : all())
            if (f[4] == command)
                found.push_back(f);
        return found;
    }
    bool waitForCommand(std::uint8_t command, std::size_t count, std::chrono::milliseconds timeout = 5s)
    {
        return waitFor([&](const std::vector<Bytes>& fs) {
            return static_cast<std::size_t>(std::count_if(fs.begin(), fs.end(), [&](const Bytes& f) { return f[4] == command; })) >= count;
        }, timeout);
    }

    std::atomic<bool> exited{false};

private:
    std::mutex m;
    std::condition_variable changed;
    std::vector<Bytes> frames;
};

bool eventually(const std::function<bool()>& condition, std::chrono::milliseconds timeout = 5s)
{
    const auto until = std::chrono::steady_clock::now() + timeout;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > until)
            return false;
        std::this_thread::sleep_for(1ms);
    }
    return true;
}

VirtualUnitSettings settingsOf(const std::string& text)
{
    std::string error;
    auto parsed = VirtualUnitSettings::parse(text, &error);
    EXPECT_TRUE(parsed) << text << ": " << error;
    return parsed.value_or(VirtualUnitSettings{});
}

// A unit behind the transport with both link threads running.
class VirtualLink : public ::testing::Test {
protected:
    void start(const std::string& settings = "loading_ms=0", bool waitForUnit = true)
    {
        unit.configure(settingsOf(settings));
        HidAccess_Use(&unit);
        AppClassPoint = &recorder;
        device = std::thread(OpenHidDevice);
        if (!waitForUnit)
            return;
        ASSERT_TRUE(eventually([] { return isOpenDevice.load(); }));
        receiver = std::thread(ReceiveThread);
    }

    void TearDown() override
    {
        unit.unplug();
        eventually([] { return !isOpenDevice.load(); }); // the removal reaches the transport first
        unit.stop(); // the device thread would go on watching for the unit's return
        if (device.joinable())
            device.join();
        isOpenDevice.store(false); // ends the receive loop in any case
        RX_WakeConsumer();
        if (receiver.joinable())
            receiver.join();
        HidAccess_Use(nullptr);
        AppClassPoint = nullptr;
    }

    // The acknowledgements seen so far for `command`, as step numbers.
    std::vector<int> acks(std::uint8_t command)
    {
        std::vector<int> steps;
        for (const Bytes& f : recorder.withCommand(command))
            steps.push_back(f[5]);
        return steps;
    }

    VirtualUnit unit;
    Recorder recorder;
    std::thread device;
    std::thread receiver;
};

const char* const kIrStart[10] = {"clean", "greenback", "v30 4x12", "blue 2x12", "open 1x12",
                                  "closed 412", "bass 8x10", "tweed 1x12", "room mic", "ribbon 121"};
const char* const kAmpStart[10] = {"warm drive", "crunch", "clean jazz", "edge", "hot lead",
                                   "high gain", "bright", "glassy", "thick lead", "bass amp"};

TEST_F(VirtualLink, NameRequestGetsProgressThenBothListsAndIsLogged)
{
    const std::string log = ::testing::TempDir() + "vu_log_" + std::to_string(getpid()) + ".txt";
    std::remove(log.c_str());
    setenv("BRINDLE_VIRTUAL_UNIT_LOG", log.c_str(), 1);
    start("loading_ms=40");
    unsetenv("BRINDLE_VIRTUAL_UNIT_LOG");

    const auto sentAt = std::chrono::steady_clock::now();
    send({0xE0, 0x00});
    ASSERT_TRUE(recorder.waitFor([](const std::vector<Bytes>& fs) {
        return !fs.empty() && fs.back()[4] == 0xA5 && fs.back()[5] == 199;
    }));
    // The last progress report waits for the unit's loading time.
    EXPECT_GE(std::chrono::steady_clock::now() - sentAt, 40ms);

    const std::vector<Bytes> frames = recorder.all();
    ASSERT_EQ(frames.size(), 202u);
    for (int k = 0; k < 199; ++k)
        EXPECT_EQ(frames[k], frameOf({0xA5, static_cast<std::uint8_t>(k)})) << k;
    EXPECT_EQ(frames[201], frameOf({0xA5, 199}));
    for (const auto& [at, command, names] : {std::tuple{199, 0x85, kIrStart}, std::tuple{200, 0xE3, kAmpStart}}) {
        ASSERT_EQ(frames[at].size(), 107u);
        EXPECT_EQ(frames[at][4], command);
        for (int i = 0; i < 10; ++i)
            EXPECT_EQ(recordOf(frames[at], i), names[i]);
    }

    ASSERT_EQ(unit.receivedFrames().size(), 1u);
    EXPECT_EQ(unit.receivedFrames()[0], (Bytes{0xAA, 0x55, 0x02, 0x00, 0xE0, 0x00, 0x02, 0x25}));
    std::ifstream in(log);
    std::string line;
    ASSERT_TRUE(std::getline(in, line));
    EXPECT_EQ(line, "aa550200e0000225");
    EXPECT_FALSE(std::getline(in, line));
    std::remove(log.c_str());
}

struct UploadCase {
    const char* label;
    std::uint8_t command;
    int planes; // data frames before the name frame
    int row;
};

// Names the case in test listings (the default prints raw bytes).
void PrintTo(const UploadCase& c, std::ostream* os) { *os << c.label; }

class Upload : public VirtualLink, public ::testing::WithParamInterface<UploadCase> {
protected:
    VirtualSlot slotOf(int row) { return GetParam().planes == 3 ? unit.irSlot(row) : unit.ampSlot(row); }
};

// Upload frame `step` of `words` and `name` for `row`.
Bytes uploadFrame(const UploadCase& c, int row, int step, const std::array<std::uint32_t, 512>& words,
                  const std::string& name)
{
    Bytes payload{c.command, static_cast<std::uint8_t>(row), static_cast<std::uint8_t>(step)};
    if (step <= c.planes) {
        const int shift = 8 * (c.planes - step);
        for (std::uint32_t w : words)
            payload.push_back(static_cast<std::uint8_t>(w >> shift));
    } else {
        const Bytes bytes = nameBytes(name);
        payload.insert(payload.end(), bytes.begin(), bytes.end());
    }
    return payload;
}

// A whole upload, sent as the sequencer does (each frame once the one before
// is acknowledged), lands in its row; a name request then reports it.
TEST_P(Upload, AcknowledgedFrameByFrameAndStoredInItsRow)
{
    const UploadCase c = GetParam();
    start();
    std::array<std::uint32_t, 512> words{};
    for (std::uint32_t k = 0; k < 512; ++k)
        words[k] = c.planes == 3 ? ((0x00800001u + k * 0x00010203u) & 0x00FFFFFFu) : 0x11223344u * (k + 1);

    for (int step = 1; step <= c.planes + 1; ++step) {
        send(uploadFrame(c, c.row, step, words, "mycab"));
        ASSERT_TRUE(recorder.waitForCommand(c.command, step)) << "no acknowledgement of step " << step;
        EXPECT_EQ(recorder.withCommand(c.command).back(), frameOf({c.command, static_cast<std::uint8_t>(step)}));
    }

    const VirtualSlot slot = slotOf(c.row);
    EXPECT_EQ(slot.words, words);
    EXPECT_EQ(nameOf(slot.name), "mycab");
    EXPECT_EQ(slot.dataFramesReceived, c.planes);
    EXPECT_TRUE(slot.nameReceived);
    const VirtualSlot other = slotOf(c.row - 1);
    EXPECT_EQ(other.dataFramesReceived, 0);
    EXPECT_EQ(other.words, (std::array<std::uint32_t, 512>{}));

    send({0xE0, 0x00});
    const std::uint8_t list = c.planes == 3 ? 0x85 : 0xE3;
    ASSERT_TRUE(recorder.waitForCommand(list, 1));
    const Bytes names = recorder.withCommand(list).front();
    EXPECT_EQ(recordOf(names, c.row), "mycab");
    EXPECT_EQ(recordOf(names, c.row - 1), (c.planes == 3 ? kIrStart : kAmpStart)[c.row - 1]);
}

INSTANTIATE_TEST_SUITE_P(Kinds, Upload,
                         ::testing::Values(UploadCase{"Ir", 0xE1, 3, 3}, UploadCase{"Amp", 0xE2, 4, 9}),
                         [](const auto& info) { return std::string(info.param.label); });

TEST_F(VirtualLink, ClearEmptiesAnIrSlotAndItsName)
{
    start();
    Bytes clear(515, 0);
    clear[0] = 0xE4;
    clear[1] = 2;
    send(clear);
    ASSERT_TRUE(unit.waitForFrames(1, 5s));
    EXPECT_TRUE(unit.irSlot(2).cleared);
    EXPECT_FALSE(unit.irSlot(1).cleared);

    send({0xE0, 0x00});
    ASSERT_TRUE(recorder.waitForCommand(0x85, 1));
    const Bytes names = recorder.withCommand(0x85).front();
    EXPECT_EQ(Bytes(names.begin() + 5 + 20, names.begin() + 5 + 30), Bytes(10, 0));
    EXPECT_EQ(recordOf(names, 1), kIrStart[1]);
    // The clear itself is not answered: the progress report comes first.
    EXPECT_EQ(recorder.all().front(), frameOf({0xA5, 0}));
}

// Frames the unit does not act on get no answer and change no slot: the
// first reply seen is the acknowledgement of the good frame sent after them.
TEST_F(VirtualLink, IgnoresUnknownCommandsBadRowsAndSteps)
{
    start();
    const std::array<std::uint32_t, 512> words{0x00ABCDEF};
    const UploadCase ir{"Ir", 0xE1, 3, 0};
    const UploadCase amp{"Amp", 0xE2, 4, 0};
    const std::vector<Bytes> ignored = {
        {0x77, 0x01},                          // unknown command
        {0xE1},                                // no row or step
        uploadFrame(ir, 10, 1, words, ""),     // row out of range
        uploadFrame(amp, 200, 5, words, "x"),  // row out of range
        uploadFrame(ir, 0, 0, words, ""),      // step 0
        uploadFrame(ir, 0, 5, words, "x"),     // beyond the IR name frame
        {0xE1, 0x00, 0x01, 0x12},              // data step with one plane byte
        {0xE4, 10},                            // clear outside the table
        {0xA5, 0x05},                          // a reply command sent to the unit
    };
    for (const Bytes& payload : ignored)
        send(payload);
    send(uploadFrame(ir, 0, 4, words, "probe"));
    ASSERT_TRUE(recorder.waitFor([](const std::vector<Bytes>& fs) { return !fs.empty(); }));
    EXPECT_EQ(recorder.all().front(), frameOf({0xE1, 4}));
    EXPECT_EQ(unit.receivedFrames().size(), ignored.size() + 1);

    for (int row = 0; row < 10; ++row) {
        EXPECT_EQ(unit.irSlot(row).dataFramesReceived, 0) << row;
        EXPECT_EQ(unit.ampSlot(row).dataFramesReceived, 0) << row;
        EXPECT_FALSE(unit.irSlot(row).cleared) << row;
        EXPECT_EQ(nameOf(unit.irSlot(row).name), row == 0 ? "probe" : kIrStart[row]);
    }
}

TEST_F(VirtualLink, ReassemblesFramesAcrossReportsAndSkipsNoise)
{
    start();
    // Stray bytes, a frame with a bad check and a good frame, sent as one
    // stream cut at arbitrary points.
    Bytes bad = frameOf({0xE1, 0x00, 0x04, 'b', 'a', 'd', 0, 0, 0, 0, 0, 0, 0});
    bad.back() ^= 1;
    Bytes stream{0x00, 0xAA, 0xAA, 0x13};
    stream.insert(stream.end(), bad.begin(), bad.end());
    const Bytes good = frameOf({0xE1, 0x01, 0x04, 'g', 'o', 'o', 'd', 0, 0, 0, 0, 0, 0});
    stream.insert(stream.end(), good.begin(), good.end());
    ASSERT_TRUE(HID_WreteData(stream.data(), 5));
    ASSERT_TRUE(HID_WreteData(stream.data() + 5, static_cast<std::uint32_t>(stream.size() - 5)));

    ASSERT_TRUE(recorder.waitForCommand(0xE1, 1));
    ASSERT_EQ(unit.receivedFrames().size(), 1u);
    EXPECT_EQ(unit.receivedFrames()[0], good);
    EXPECT_EQ(nameOf(unit.irSlot(1).name), "good");
    EXPECT_EQ(nameOf(unit.irSlot(0).name), "clean");
    EXPECT_EQ(unit.receivedReports().size(), 2u);
    EXPECT_EQ(unit.receivedReports()[0][0], 5);
}

TEST_F(VirtualLink, WithheldAcknowledgementsStallTheUploadButDataIsKept)
{
    start("loading_ms=0,withhold_ack_from=2");
    const std::array<std::uint32_t, 512> words{0x00123456};
    const UploadCase ir{"Ir", 0xE1, 3, 0};
    send(uploadFrame(ir, 0, 1, words, ""));
    ASSERT_TRUE(recorder.waitForCommand(0xE1, 1));
    send(uploadFrame(ir, 0, 2, words, ""));
    send(uploadFrame(ir, 0, 4, words, "late"));
    // A name request is still answered; nothing came before its first report
    // but the one acknowledgement.
    send({0xE0, 0x00});
    ASSERT_TRUE(recorder.waitForCommand(0xA5, 1));
    EXPECT_EQ(acks(0xE1), std::vector<int>{1});
    EXPECT_EQ(unit.irSlot(0).words[0], 0x00123400u);
    EXPECT_EQ(nameOf(unit.irSlot(0).name), "late");
}

// The parser drops the reply with the wrong check; the dropped one never
// arrives. The acknowledgements of steps 2 and 3 are replies 2 and 3.
TEST_F(VirtualLink, CorruptAndDroppedRepliesNeverReachTheApplication)
{
    start("loading_ms=0,corrupt_reply=2,drop_reply=3");
    const std::array<std::uint32_t, 512> words{};
    const UploadCase ir{"Ir", 0xE1, 3, 0};
    for (int step = 1; step <= 4; ++step)
        send(uploadFrame(ir, 0, step, words, "n"));
    ASSERT_TRUE(recorder.waitForCommand(0xE1, 2));
    EXPECT_EQ(acks(0xE1), (std::vector<int>{1, 4}));
    EXPECT_EQ(unit.receivedFrames().size(), 4u);
}

struct RemovalCase {
    const char* label;
    const char* settings;
    int framesToSend;
    bool byHand;
};

// Names the case in test listings (the default prints raw bytes).
void PrintTo(const RemovalCase& c, std::ostream* os) { *os << c.label; }

class Removal : public VirtualLink, public ::testing::WithParamInterface<RemovalCase> {};

// The unit going away ends the receive loop, reaches the application's
// exit path, and refuses later reports.
TEST_P(Removal, EndsTheReceiveLoopAndReachesExitApp)
{
    start(GetParam().settings);
    for (int i = 0; i < GetParam().framesToSend; ++i)
        send({0x77, static_cast<std::uint8_t>(i)});
    if (GetParam().byHand)
        unit.unplug();
    receiver.join();
    // The removal wakes the receive loop before it calls the exit path.
    EXPECT_TRUE(eventually([&] { return recorder.exited.load(); }));
    EXPECT_FALSE(isOpenDevice.load());
    const std::uint8_t request[] = {0xAA, 0x55, 0x02, 0x00, 0xE0, 0x00, 0x02, 0x25};
    EXPECT_FALSE(HID_WreteData(request, sizeof request));
    std::array<std::uint8_t, 64> report{8};
    EXPECT_FALSE(unit.setOutputReport(VirtualUnit::kHeldUnit, report.data()));
    if (GetParam().framesToSend > 0) {
        EXPECT_EQ(unit.receivedFrames().size(), static_cast<std::size_t>(GetParam().framesToSend));
    }
}

INSTANTIATE_TEST_SUITE_P(Knobs, Removal,
                         ::testing::Values(RemovalCase{"ByHand", "", 0, true},
                                           RemovalCase{"AfterFrames", "unplug_after=3", 3, false},
                                           RemovalCase{"AfterTime", "unplug_after_ms=30", 0, false}),
                         [](const auto& info) { return std::string(info.param.label); });

// Plugged in again (replug_after_ms, counted from start), the unit arrives
// as a late one does, with its slots as at start: the device thread has
// watched for it all along. unplug_after takes it off once only.
TEST_F(VirtualLink, ReplugBringsTheUnitBackAsAtStart)
{
    start("loading_ms=0,unplug_after=1,replug_after_ms=500");
    const unsigned heldBefore = HeldUnitCount.load();
    send({0xE4, 0x02}); // clears slot 29; after this frame the unit goes
    ASSERT_TRUE(eventually([&] { return recorder.exited.load(); }));
    receiver.join(); // the receive loop ends with its unit
    EXPECT_FALSE(isOpenDevice.load());
    EXPECT_TRUE(unit.irSlot(2).cleared);

    ASSERT_TRUE(eventually([] { return isOpenDevice.load(); }));
    EXPECT_EQ(HeldUnitCount.load(), heldBefore + 1);
    EXPECT_FALSE(unit.irSlot(2).cleared);
    receiver = std::thread(ReceiveThread);
    send({0xE0, 0x00});
    ASSERT_TRUE(recorder.waitForCommand(0x85, 1));
    EXPECT_EQ(recordOf(recorder.withCommand(0x85).front(), 2), "v30 4x12");
    EXPECT_TRUE(isOpenDevice.load());
}

TEST_F(VirtualLink, SecondUnitIsIgnoredAndItsRemovalChangesNothing)
{
    start("loading_ms=0,second_unit=1");
    EXPECT_EQ(DeviceHandle.load(), VirtualUnit::kHeldUnit);
    unit.unplugSecondUnit();
    unit.plugSecondUnit();
    unit.unplugSecondUnit();
    send({0xE0, 0x00});
    ASSERT_TRUE(recorder.waitForCommand(0xA5, 200));
    EXPECT_TRUE(isOpenDevice.load());
    EXPECT_EQ(DeviceHandle.load(), VirtualUnit::kHeldUnit);
    EXPECT_FALSE(recorder.exited.load());
}

TEST_F(VirtualLink, UnopenableUnitIsReportedWithAReason)
{
    start("unopenable=1", false);
    ASSERT_TRUE(eventually([] { return !HID_OpenFailure().empty(); }));
    EXPECT_NE(HID_OpenFailure().find("permission denied"), std::string::npos) << HID_OpenFailure();
    EXPECT_FALSE(isOpenDevice.load());
    unit.stop();
    device.join();
    EXPECT_FALSE(recorder.exited.load());
}

TEST_F(VirtualLink, LateArrivalIsMatchedAfterItsDelay)
{
    const auto startedAt = std::chrono::steady_clock::now();
    start("absent=1,attach_after_ms=30", false);
    ASSERT_TRUE(eventually([] { return isOpenDevice.load(); }));
    EXPECT_GE(std::chrono::steady_clock::now() - startedAt, 30ms);
}

// With the link model every report takes a millisecond each way: an upload
// data frame is 9 output reports, the answer to a name request 204 input reports.
TEST_F(VirtualLink, LinkModelPacesReportsBothWays)
{
    start("loading_ms=0,link=1");
    const Bytes data = frameOf(Bytes(515, 0x77));
    auto sentAt = std::chrono::steady_clock::now();
    ASSERT_TRUE(HID_WreteData(data.data(), static_cast<std::uint32_t>(data.size())));
    EXPECT_GE(std::chrono::steady_clock::now() - sentAt, 9ms);

    sentAt = std::chrono::steady_clock::now();
    send({0xE0, 0x00});
    ASSERT_TRUE(recorder.waitForCommand(0xA5, 200));
    EXPECT_GE(std::chrono::steady_clock::now() - sentAt, 203ms);
}

TEST(VirtualUnitSettings, ParsesEveryKey)
{
    const VirtualUnitSettings s = settingsOf(
        "absent=1, attach_after_ms=5,unopenable=1,second_unit=1,withhold_ack_from=3,corrupt_reply=4,"
        "drop_reply=6,unplug_after=7,unplug_after_ms=8,link=1,frame_ms=9,loading_ms=10,replug_after_ms=11");
    EXPECT_TRUE(s.absent && s.unopenable && s.secondUnit && s.linkModel);
    EXPECT_EQ(std::vector<int>({s.attachAfterMs, s.withholdAckFrom, s.corruptReply, s.dropReply,
                                s.unplugAfterFrames, s.unplugAfterMs, s.frameDelayMs, s.loadingMs, s.replugAfterMs}),
              std::vector<int>({5, 3, 4, 6, 7, 8, 9, 10, 11}));
    EXPECT_EQ(settingsOf("").loadingMs, VirtualUnitSettings{}.loadingMs);
}

TEST(VirtualUnitSettings, RefusesBadTextWithAReason)
{
    const std::pair<const char*, const char*> cases[] = {
        {"speed=3", "speed"},
        {"link", "key=value"},
        {"unplug_after=-1", "unplug_after"},
        {"frame_ms=5ms", "frame_ms"},
        {"link=2", "link"},
        {"loading_ms=99999999999", "loading_ms"},
    };
    for (const auto& [text, mentions] : cases) {
        std::string error;
        EXPECT_FALSE(VirtualUnitSettings::parse(text, &error)) << text;
        EXPECT_NE(error.find(mentions), std::string::npos) << text << ": " << error;
    }
}

TEST(VirtualUnitSettings, SharedUnitIgnoresABadEnvironmentWithAMessage)
{
    setenv("BRINDLE_VIRTUAL_UNIT", "link=1,bogus=2", 1);
    ::testing::internal::CaptureStderr();
    VirtualUnit::shared();
    const std::string said = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(said.find("BRINDLE_VIRTUAL_UNIT"), std::string::npos) << said;
    EXPECT_NE(said.find("bogus"), std::string::npos) << said;
}

} // namespace
