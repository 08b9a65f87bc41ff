// The hidapi backend against emulated hidraw units: matching on vendor,
// product and release number, units that arrive after start (udev "add"
// events), opening, the bytes of an output report, input reports through the
// ring buffer into the parser, removal ("remove" events and failed reads),
// and the reasons given when a present unit cannot be opened.
#include "AppLink.h"
#include "CRC.h"
#include "CircleBuffer.h"
#include "DataUnpacking.h"
#include "FrameVectors.h"
#include "QZHidClass.h"
#include "UmockdevUnit.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>

#include <condition_variable>
#include <csignal>
#include <mutex>
#include <thread>

namespace {

using namespace std::chrono_literals;
using vectors::Bytes;
using vectors::frameOf;

// How long a test waits for what must happen, on a loaded machine.
constexpr auto kPatience = 5s;
// Long enough for the device thread to be waiting after its first enumeration.
constexpr auto kSettle = 200ms;

// Stands in for the application: records every delivered frame, the matches
// and the removal.
class Recorder : public LinkDelegate {
public:
    void CMD_CallBack(const std::uint8_t* frame) override
    {
        const std::size_t size = frame[2] + 256u * frame[3] + kFrameOverhead;
        std::lock_guard guard(lock_);
        frames_.emplace_back(frame, frame + size);
        changed_.notify_all();
    }
    void exitApp() override
    {
        std::lock_guard guard(lock_);
        ++removals_;
        changed_.notify_all();
    }
    void unitMatched() override
    {
        std::lock_guard guard(lock_);
        ++matches_;
        changed_.notify_all();
    }

    bool waitForFrames(std::size_t count)
    {
        std::unique_lock guard(lock_);
        return changed_.wait_for(guard, kPatience, [&] { return frames_.size() >= count; });
    }
    bool waitForRemoval()
    {
        std::unique_lock guard(lock_);
        return changed_.wait_for(guard, kPatience, [&] { return removals_ > 0; });
    }
    bool waitForMatch()
    {
        std::unique_lock guard(lock_);
        return changed_.wait_for(guard, kPatience, [&] { return matches_ > 0; });
    }
    int matches()
    {
        std::lock_guard guard(lock_);
        return matches_;
    }
    std::vector<Bytes> frames()
    {
        std::lock_guard guard(lock_);
        return frames_;
    }
    int removals()
    {
        std::lock_guard guard(lock_);
        return removals_;
    }

private:
    std::mutex lock_;
    std::condition_variable changed_;
    std::vector<Bytes> frames_;
    int removals_ = 0;
    int matches_ = 0;
};

// The slot-name request as the unit must see it: one 65-byte write, report
// ID 0, count 8, the frame, and zeros (it is the first report ever sent).
Bytes slotNameRequestWrite()
{
    Bytes write(1 + kHidReportSize, 0x00);
    const Bytes head = {0x00, 0x08, 0xAA, 0x55, 0x02, 0x00, 0xE0, 0x00, 0x02, 0x25};
    std::copy(head.begin(), head.end(), write.begin());
    return write;
}

void sendSlotNameRequest()
{
    std::uint8_t frame[8] = {0xAA, 0x55, 0x02, 0x00, 0xE0, 0x00};
    SendUartCmd(frame);
}

template <typename Predicate>
bool eventually(Predicate done)
{
    const auto until = std::chrono::steady_clock::now() + kPatience;
    while (!done()) {
        if (std::chrono::steady_clock::now() > until)
            return false;
        std::this_thread::sleep_for(5ms);
    }
    return true;
}

// The device link on its threads against the test bed: the transport's
// device thread on the hidapi backend, and the receive thread once a unit
// is held. Each test runs in a process of its own.
class HidapiLink : public ::testing::Test {
protected:
    void SetUp() override
    {
        AppClassPoint = &recorder;
        HidAccess_Use(&HidAccess_Hidapi());
    }
    void TearDown() override
    {
        HidAccess_Hidapi().stop();
        if (deviceThread.joinable())
            deviceThread.join();
        isOpenDevice.store(false); // ends the receive loop if the unit is still held
        RX_WakeConsumer();
        if (receiveThread.joinable())
            receiveThread.join();
        AppClassPoint = nullptr;
    }

    void startDeviceThread() { deviceThread = std::thread(OpenHidDevice); }
    void startReceiveThread() { receiveThread = std::thread(ReceiveThread); }
    bool waitUntilHeld() { return eventually([] { return isOpenDevice.load(); }); }

    UmockdevTestbed bed;
    Recorder recorder;
    std::thread deviceThread;
    std::thread receiveThread;
};

// ---------------------------------------------------------------------------
// Matching: only vendor 0483, product 5703 and release 200 (bcdDevice 00c8).

struct OtherUnit {
    const char* name;
    UmockdevUnitInfo info;
};

void PrintTo(const OtherUnit& unit, std::ostream* out)
{
    *out << unit.name;
}

UmockdevUnitInfo withRelease(std::uint16_t release)
{
    UmockdevUnitInfo info;
    info.release = release;
    return info;
}

UmockdevUnitInfo withProduct(std::uint16_t product)
{
    UmockdevUnitInfo info;
    info.product = product;
    return info;
}

class Matching : public HidapiLink, public ::testing::WithParamInterface<OtherUnit> {};

// The other unit comes first in the enumeration, so a backend that let it
// through would report it first and the transport would hold it.
TEST_P(Matching, OnlyTheUnitWithReleaseTwoHundredIsMatchedAndOpened)
{
    UmockdevUnit& other = bed.addUnit(GetParam().info);
    UmockdevUnit& unit = bed.addUnit();

    struct Seen {
        std::mutex lock;
        std::vector<HidDeviceRef> refs;
    } seen;
    HidAccess& access = HidAccess_Hidapi();
    access.setDeviceMatching(value_vid, value_pid, value_ver);
    access.registerDeviceMatchingCallback(
        [](void* context, int, void*, HidDeviceRef device) {
            auto* seen = static_cast<Seen*>(context);
            std::lock_guard guard(seen->lock);
            seen->refs.push_back(device);
        },
        &seen);
    ASSERT_TRUE(access.open());
    deviceThread = std::thread([&] { access.run(); });

    ASSERT_TRUE(eventually([&] { std::lock_guard guard(seen.lock); return !seen.refs.empty(); }));
    std::this_thread::sleep_for(600ms); // time for a wrong second match to turn up
    HidDeviceRef device;
    {
        std::lock_guard guard(seen.lock);
        ASSERT_EQ(seen.refs.size(), 1u);
        device = seen.refs.front();
    }

    // The unit as its USB device names it (About and `list --long` show it).
    const HidDeviceIdentity identity = access.identity(device);
    EXPECT_EQ(identity.product, UmockdevUnitInfo().productName);
    EXPECT_EQ(identity.serial, UmockdevUnitInfo().serial);
    EXPECT_EQ(identity.release, 200u);

    // Opened, and the ref leads to the matching unit's node, not the other's.
    std::string whyNot;
    ASSERT_TRUE(access.openDevice(device, &whyNot)) << whyNot;
    UmockdevReport report{};
    report[0] = 1;
    report[1] = 0x5A;
    ASSERT_TRUE(access.setOutputReport(device, report.data()));
    Bytes expected{0x00, 0x01, 0x5A};
    expected.resize(1 + kHidReportSize, 0x00);
    EXPECT_EQ(UmockdevTestbed::takeWritten(unit, 2000), expected);
    EXPECT_TRUE(UmockdevTestbed::takeWritten(other).empty());
}

INSTANTIATE_TEST_SUITE_P(OtherUnits, Matching,
                         ::testing::Values(OtherUnit{"ReleaseBcd200", withRelease(0x0200)},
                                           OtherUnit{"Release201", withRelease(0x00C9)},
                                           OtherUnit{"Release100", withRelease(0x0064)},
                                           OtherUnit{"OtherProduct", withProduct(0x5704)}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------------------
// Output reports.

TEST_F(HidapiLink, SlotNameRequestIsExactlyOneWriteOfSixtyFiveBytes)
{
    UmockdevUnit& unit = bed.addUnit();
    startDeviceThread();
    ASSERT_TRUE(waitUntilHeld());

    sendSlotNameRequest();

    EXPECT_EQ(UmockdevTestbed::takeWritten(unit, 2000), slotNameRequestWrite());
}

TEST_F(HidapiLink, NoUnitMeansNoWriteAndNoOpenFailure)
{
    startDeviceThread();
    std::this_thread::sleep_for(600ms);

    const std::uint8_t frame[8] = {0xAA, 0x55, 0x02, 0x00, 0xE0, 0x00, 0x02, 0x25};
    EXPECT_FALSE(isOpenDevice.load());
    EXPECT_FALSE(HID_WreteData(frame, sizeof frame));
    EXPECT_EQ(HID_OpenFailure(), "");
}

// ---------------------------------------------------------------------------
// Input reports: the scripted unit answers the request; its reports pass the
// ring buffer and the parser, which delivers whole, checked frames.

TEST_F(HidapiLink, ScriptedAnswersReachTheParserAsFrames)
{
    UmockdevUnit& unit = bed.addUnit();
    const Bytes progress = frameOf({0xA5, 0x00, 42});
    Bytes names{0x85};
    for (int slot = 0; slot < 20; ++slot) // 20 names of 10 bytes: a frame over four reports
        for (int k = 0; k < 10; ++k)
            names.push_back(static_cast<std::uint8_t>('A' + (slot + k) % 26));
    const Bytes nameList = frameOf(names);
    // Two frames back to back in one stream: the second starts inside a report.
    Bytes stream = progress;
    stream.insert(stream.end(), nameList.begin(), nameList.end());

    UmockdevScript script;
    script.expectReport([] {
        UmockdevReport r{};
        const Bytes write = slotNameRequestWrite();
        std::copy(write.begin() + 1, write.end(), r.begin());
        return r;
    }());
    script.answerFrame(stream, 10);
    bed.play(unit, script);

    startDeviceThread();
    ASSERT_TRUE(waitUntilHeld());
    startReceiveThread();
    sendSlotNameRequest();

    ASSERT_TRUE(recorder.waitForFrames(2));
    const std::vector<Bytes> frames = recorder.frames();
    ASSERT_EQ(frames.size(), 2u);
    EXPECT_EQ(frames[0], progress);
    EXPECT_EQ(frames[1], nameList);
    // The script took the request; nothing else was written.
    EXPECT_TRUE(UmockdevTestbed::takeWritten(unit, 100).empty());
}

// ---------------------------------------------------------------------------
// Removal of the held unit, both ways hidraw shows it.

enum class Removal { NodeGoes, ReadFails };

const char* nameOf(Removal removal)
{
    return removal == Removal::NodeGoes ? "NodeGoes" : "ReadFails";
}

void PrintTo(Removal removal, std::ostream* out)
{
    *out << nameOf(removal);
}

class HeldUnitRemoval : public HidapiLink, public ::testing::WithParamInterface<Removal> {};

// The device thread goes on watching: a unit plugged in afterwards is held.
TEST_P(HeldUnitRemoval, ReachesTheRemovalCallbackEndsTheReceiveLoopAndAUnitPluggedInIsHeld)
{
    UmockdevUnit& unit = bed.addUnit();
    startDeviceThread();
    ASSERT_TRUE(waitUntilHeld());
    startReceiveThread();
    const HidDeviceRef held = DeviceHandle.load();

    if (GetParam() == Removal::NodeGoes) {
        bed.unplug(unit); // the node's "remove" event
    } else {
        // A cut line hangs up the node; the process must not take that as its own hang-up.
        std::signal(SIGHUP, SIG_IGN);
        bed.hangUp(unit);
    }

    ASSERT_TRUE(recorder.waitForRemoval());
    receiveThread.join();
    EXPECT_EQ(recorder.removals(), 1);
    EXPECT_FALSE(isOpenDevice.load());
    EXPECT_EQ(DeviceHandle.load(), 0u);
    UmockdevReport report{};
    report[0] = 1;
    EXPECT_FALSE(HidAccess_Hidapi().setOutputReport(held, report.data()));

    const unsigned heldBefore = HeldUnitCount.load();
    bed.addUnit();
    ASSERT_TRUE(waitUntilHeld());
    EXPECT_EQ(HeldUnitCount.load(), heldBefore + 1);
    EXPECT_EQ(recorder.matches(), 2);
}

INSTANTIATE_TEST_SUITE_P(Ways, HeldUnitRemoval,
                         ::testing::Values(Removal::NodeGoes, Removal::ReadFails),
                         [](const auto& info) { return std::string(nameOf(info.param)); });

// A second matching unit is matched but not held: it is never read, and its
// removal changes nothing.
TEST_F(HidapiLink, SecondUnitIsNeitherReadNorHeldAndItsRemovalChangesNothing)
{
    UmockdevUnit& first = bed.addUnit();
    UmockdevUnit& second = bed.addUnit();
    bed.play(second, UmockdevScript().answerFrame(frameOf({0xA5, 0x00, 7}), 50));
    bed.play(first, UmockdevScript().answerFrame(frameOf({0xA5, 0x00, 9}), 300));

    startDeviceThread();
    ASSERT_TRUE(waitUntilHeld());
    startReceiveThread();
    const HidDeviceRef held = DeviceHandle.load();

    ASSERT_TRUE(recorder.waitForFrames(1));
    bed.unplug(second);
    std::this_thread::sleep_for(600ms);

    const std::vector<Bytes> frames = recorder.frames();
    ASSERT_EQ(frames.size(), 1u);
    EXPECT_EQ(frames[0], frameOf({0xA5, 0x00, 9}));
    EXPECT_EQ(recorder.removals(), 0);
    EXPECT_TRUE(isOpenDevice.load());
    EXPECT_EQ(DeviceHandle.load(), held);
}

// ---------------------------------------------------------------------------
// Units that arrive after start: the node's "add" event, no enumeration on a timer.

// The application learns of the unit (unitMatched) and can talk to it at once.
TEST_F(HidapiLink, UnitArrivingAfterStartIsMatchedHeldAndWritten)
{
    startDeviceThread();
    std::this_thread::sleep_for(kSettle); // the start enumeration found nothing
    ASSERT_FALSE(isOpenDevice.load());
    EXPECT_EQ(recorder.matches(), 0);

    UmockdevUnit& unit = bed.addUnit();

    ASSERT_TRUE(recorder.waitForMatch());
    EXPECT_EQ(recorder.matches(), 1);
    EXPECT_TRUE(isOpenDevice.load());
    EXPECT_NE(DeviceHandle.load(), 0u);
    EXPECT_EQ(HID_OpenFailure(), "");
    sendSlotNameRequest();
    EXPECT_EQ(UmockdevTestbed::takeWritten(unit, 2000), slotNameRequestWrite());
}

// A second unit arriving while one is held is matched but neither held nor
// read, its removal changes nothing, and the held unit is still read after it.
TEST_F(HidapiLink, SecondUnitArrivingWhileOneIsHeldChangesNothingComingOrGoing)
{
    UmockdevUnit& first = bed.addUnit();
    startDeviceThread();
    ASSERT_TRUE(waitUntilHeld());
    startReceiveThread();
    const HidDeviceRef held = DeviceHandle.load();

    UmockdevUnit& second = bed.addUnit();
    bed.play(second, UmockdevScript().answerFrame(frameOf({0xA5, 0x00, 7})));
    std::this_thread::sleep_for(kSettle);
    bed.unplug(second);
    std::this_thread::sleep_for(kSettle);
    bed.play(first, UmockdevScript().answerFrame(frameOf({0xA5, 0x00, 9})));

    ASSERT_TRUE(recorder.waitForFrames(1));
    std::this_thread::sleep_for(kSettle); // time for a wrong second frame
    const std::vector<Bytes> frames = recorder.frames();
    ASSERT_EQ(frames.size(), 1u);
    EXPECT_EQ(frames[0], frameOf({0xA5, 0x00, 9}));
    EXPECT_EQ(recorder.matches(), 1);
    EXPECT_EQ(recorder.removals(), 0);
    EXPECT_TRUE(isOpenDevice.load());
    EXPECT_EQ(DeviceHandle.load(), held);
}

// ---------------------------------------------------------------------------
// A present unit that cannot be opened is told apart from no unit.

TEST_F(HidapiLink, UnitThatIsNotAHidrawNodeGivesTheReason)
{
    bed.addUnit({}, /*withIoctls=*/false);
    startDeviceThread();

    ASSERT_TRUE(eventually([] { return !HID_OpenFailure().empty(); }));
    const std::string reason = HID_OpenFailure();
    EXPECT_NE(reason.find("/dev/hidraw0 could not be opened"), std::string::npos) << reason;
    EXPECT_EQ(reason.find("udev rule"), std::string::npos) << reason;
    EXPECT_EQ(reason.find("Success"), std::string::npos) << reason; // hidapi's text after its cleanup

    EXPECT_FALSE(isOpenDevice.load());
}

// The node is closed to the test's user: owner-only for root, which then
// drops to "nobody" in a child process, or no access at all otherwise. The
// open fails before any ioctl, so none is emulated; umockdev's default ioctl
// socket is opened to the child, which connects to it on every open.
TEST_F(HidapiLink, UnitThatThisUserMayNotOpenPointsToTheUdevRule)
{
    UmockdevUnit& unit = bed.addUnit({}, /*withIoctls=*/false);
    char node[256] = {};
    ASSERT_GT(readlink((bed.rootDir() + unit.devnode).c_str(), node, sizeof node - 1), 0);
    const bool root = geteuid() == 0;
    ASSERT_EQ(chmod(node, root ? 0600 : 0000), 0) << node;
    ASSERT_EQ(chmod(bed.rootDir().c_str(), 0755), 0);
    ASSERT_EQ(chmod((bed.rootDir() + "/ioctl/_default").c_str(), 0777), 0);

    int pipeFds[2];
    ASSERT_EQ(pipe(pipeFds), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        close(pipeFds[0]);
        if (root && (setgid(65534) != 0 || setuid(65534) != 0))
            _exit(2);
        // The backend alone, on this thread: the first match reports why it cannot be opened.
        static int out;
        out = pipeFds[1];
        HidAccess& access = HidAccess_Hidapi();
        access.setDeviceMatching(value_vid, value_pid, value_ver);
        access.registerDeviceMatchingCallback(
            [](void*, int, void*, HidDeviceRef device) {
                std::string whyNot;
                const bool opened = HidAccess_Hidapi().openDevice(device, &whyNot);
                const std::string message = (opened ? "opened" : whyNot);
                [[maybe_unused]] ssize_t n = write(out, message.data(), message.size());
                HidAccess_Hidapi().stop();
            },
            nullptr);
        access.open();
        std::thread timeout([] {
            std::this_thread::sleep_for(kPatience);
            HidAccess_Hidapi().stop();
        });
        timeout.detach();
        access.run();
        _exit(0);
    }
    close(pipeFds[1]);
    std::string message;
    char buffer[512];
    for (ssize_t n; (n = read(pipeFds[0], buffer, sizeof buffer)) > 0;)
        message.append(buffer, static_cast<std::size_t>(n));
    close(pipeFds[0]);
    int status = 0;
    waitpid(child, &status, 0);

    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "child status " << status;
    EXPECT_EQ(message, "the unit is connected but this user may not open /dev/hidraw0");
}

} // namespace

int main(int argc, char** argv)
{
#ifdef BRINDLE_UMOCKDEV_WRAPPER
    const char* builtIn = BRINDLE_UMOCKDEV_WRAPPER;
#else
    const char* builtIn = "umockdev-wrapper";
#endif
    const char* wrapper = std::getenv("BRINDLE_UMOCKDEV_WRAPPER");
    UmockdevReexecUnderWrapper(argc, argv, wrapper && *wrapper ? wrapper : builtIn);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
