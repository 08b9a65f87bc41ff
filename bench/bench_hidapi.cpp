// Idle cost and arrival latency of the hidapi backend, against a unit that
// umockdev emulates (the program re-runs itself under umockdev-wrapper). The
// device link is started the way the application starts it: the device
// thread at once, the slot-name request and the receive thread once the unit
// is matched. The window is left out: this measures the link's own threads.
//
//   bench_hidapi idle --unit=held|none [--seconds=30] [--settle-ms=1000]
//       held: the scripted unit answers the slot-name request with its
//       progress reports and both name lists; the window starts settle-ms
//       after the last of them was delivered. none: no unit at all (the
//       application would show its missing-unit alert).
//       Per thread: CPU time and voluntary context switches (wakeups).
//   bench_hidapi arrival [--runs=10]
//       A unit plugged in after start: from its hidraw node's "add" event to
//       the transport's unitMatched, one fresh process per run.
#include "AppLink.h"
#include "BenchCommon.h"
#include "CRC.h"
#include "CircleBuffer.h"
#include "DataUnpacking.h"
#include "FrameVectors.h"
#include "QZHidClass.h"
#include "UmockdevUnit.h"

#include <condition_variable>
#include <dirent.h>
#include <map>
#include <mutex>
#include <sstream>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <thread>

using bench::Clock;
using namespace std::chrono_literals;

namespace {

[[noreturn]] void fail(const std::string& why)
{
    std::fprintf(stderr, "bench_hidapi: %s\n", why.c_str());
    std::exit(1);
}

int currentTid()
{
    return static_cast<int>(syscall(SYS_gettid));
}

// Stands in for the application: counts frames, notes when a unit is matched.
class Delegate : public LinkDelegate {
public:
    void CMD_CallBack(const std::uint8_t*) override
    {
        std::lock_guard guard(lock_);
        ++frames_;
        changed_.notify_all();
    }
    void exitApp() override {}
    void unitMatched() override
    {
        std::lock_guard guard(lock_);
        matchedAt_ = Clock::now();
        matched_ = true;
        changed_.notify_all();
    }

    bool waitForMatch(Clock::time_point* at)
    {
        std::unique_lock guard(lock_);
        const bool ok = changed_.wait_for(guard, 10s, [&] { return matched_; });
        *at = matchedAt_;
        return ok;
    }
    bool waitForFrames(int count)
    {
        std::unique_lock guard(lock_);
        return changed_.wait_for(guard, 10s, [&] { return frames_ >= count; });
    }

private:
    std::mutex lock_;
    std::condition_variable changed_;
    int frames_ = 0;
    bool matched_ = false;
    Clock::time_point matchedAt_;
};

// The link's threads, started as the application starts them, with their TIDs.
class Link {
public:
    explicit Link(Delegate& delegate)
    {
        AppClassPoint = &delegate;
        HidAccess_Use(&HidAccess_Hidapi());
    }
    ~Link()
    {
        HidAccess_Hidapi().stop();
        if (device_.joinable())
            device_.join();
        isOpenDevice.store(false);
        RX_WakeConsumer();
        if (receive_.joinable())
            receive_.join();
        AppClassPoint = nullptr;
    }
    void startDevice() { device_ = start(OpenHidDevice, &deviceTid); }
    void startReceive() { receive_ = start(ReceiveThread, &receiveTid); }

    std::atomic<int> deviceTid{0};
    std::atomic<int> receiveTid{0};

private:
    static std::thread start(void (*body)(), std::atomic<int>* tid)
    {
        std::thread thread([body, tid] {
            tid->store(currentTid());
            body();
        });
        while (tid->load() == 0)
            std::this_thread::sleep_for(1ms);
        return thread;
    }
    std::thread device_;
    std::thread receive_;
};

// ---- idle ----


// The unit's answer to the slot-name request: progress 0..199, then the IR
// and AMP name lists (ten names of ten letters each).
std::vector<std::uint8_t> startupAnswers(int* frames)
{
    std::vector<std::uint8_t> stream;
    auto add = [&](const vectors::Bytes& payload) {
        const vectors::Bytes frame = vectors::frameOf(payload);
        stream.insert(stream.end(), frame.begin(), frame.end());
        ++*frames;
    };
    for (int progress = 0; progress < 200; ++progress)
        add({0xA5, 0x00, static_cast<std::uint8_t>(progress)});
    for (std::uint8_t command : {std::uint8_t{0x85}, std::uint8_t{0xE3}}) {
        vectors::Bytes names{command};
        for (int slot = 0; slot < 10; ++slot)
            for (int k = 0; k < 10; ++k)
                names.push_back(static_cast<std::uint8_t>('A' + (slot + k) % 26));
        add(names);
    }
    return stream;
}

int idle(int argc, char** argv)
{
    const std::string state = bench::option(argc, argv, "unit", "held");
    const int seconds = std::max(1, bench::intOption(argc, argv, "seconds", 30));
    const int settleMs = bench::intOption(argc, argv, "settle-ms", 1000);
    if (state != "held" && state != "none")
        fail("--unit is held or none");

    UmockdevTestbed bed;
    Delegate delegate;
    Link link(delegate);
    if (state == "held") {
        UmockdevUnit& unit = bed.addUnit();
        int frames = 0;
        UmockdevScript script;
        script.expectFrame(vectors::kSlotNameRequest).answerFrame(startupAnswers(&frames), 10);
        bed.play(unit, script);
        link.startDevice();
        Clock::time_point matched;
        if (!delegate.waitForMatch(&matched))
            fail("the unit was not matched");
        std::uint8_t request[8] = {0xAA, 0x55, 0x02, 0x00, 0xE0, 0x00};
        SendUartCmd(request);
        link.startReceive();
        if (!delegate.waitForFrames(frames))
            fail("the unit's answers did not all arrive");
    } else {
        link.startDevice();
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(settleMs));

    const auto first = bench::sampleThreads(getpid());
    const auto windowStart = Clock::now();
    std::this_thread::sleep_until(windowStart + std::chrono::seconds(seconds));
    const auto last = bench::sampleThreads(getpid());
    const double window = bench::ms(Clock::now() - windowStart) / 1000.0;

    std::map<int, std::string> roles{{currentTid(), "bench main (sleeping)"}, {link.deviceTid.load(), "device"}};
    if (link.receiveTid.load())
        roles[link.receiveTid.load()] = "receive";
    const bool held = state == "held";
    std::printf("| unit | thread | CPU in window | CPU %% of one core | wakeups/s (voluntary) | preempted/s | goal | met |\n");
    std::printf("|---|---|---|---|---|---|---|---|\n");
    bool allMet = true;
    for (const auto& [tid, end] : last) {
        const auto begin = first.find(tid);
        if (begin == first.end())
            continue; // started during the window
        const bench::ThreadSample& b = begin->second;
        const double cpuMs = static_cast<double>(end.cpuNs - b.cpuNs) / 1e6;
        const double share = cpuMs / (window * 1000.0) * 100.0;
        const double wakeups = static_cast<double>(end.voluntary - b.voluntary) / window;
        const double preempted = static_cast<double>(end.involuntary - b.involuntary) / window;
        const bool ours = tid == link.deviceTid.load() || tid == link.receiveTid.load();
        const bool met = wakeups <= 1.0 && share <= 0.1;
        if (ours)
            allMet = allMet && met;
        const std::string role = roles.count(tid) ? roles[tid] : "umockdev emulation (" + end.name + ")";
        std::printf("| %s | %s | %s ms | %s %% | %s | %s | %s | %s |\n", held ? "held" : "none", role.c_str(),
                    bench::fixed(cpuMs, 2).c_str(), bench::fixed(share, 3).c_str(), bench::fixed(wakeups, 2).c_str(),
                    bench::fixed(preempted, 2).c_str(), ours ? "≤ 1 /s, ≤ 0.1 %" : "(not the link's)",
                    ours ? bench::yesNo(met) : "—");
    }
    std::printf("\nWindow: %.1f s, starting %d ms after %s. Threads of the link met the goal: %s.\n", window, settleMs,
                held ? "the unit's last start-up answer was delivered" : "the device thread started", allMet ? "yes" : "no");
    return 0;
}

// ---- arrival ----

// One arrival in this process; prints the latency in milliseconds.
int arrivalOnce()
{
    UmockdevTestbed bed;
    Delegate delegate;
    Link link(delegate);
    link.startDevice();
    std::this_thread::sleep_for(300ms); // the start enumeration is over; the device thread waits
    const UmockdevUnit& unit = bed.addUnit();
    Clock::time_point matched;
    if (!delegate.waitForMatch(&matched))
        fail("the unit was not matched");
    std::printf("%.3f\n", bench::ms(matched - unit.announced));
    return 0;
}

int arrival(int argc, char** argv)
{
    const int runs = std::max(1, bench::intOption(argc, argv, "runs", 10));
    std::vector<double> latencies;
    for (int run = 0; run < runs; ++run) {
        int pipeEnds[2];
        if (pipe(pipeEnds) != 0)
            fail("pipe failed");
        const pid_t child = fork();
        if (child < 0)
            fail("fork failed");
        if (child == 0) {
            dup2(pipeEnds[1], STDOUT_FILENO);
            close(pipeEnds[0]);
            close(pipeEnds[1]);
            execl("/proc/self/exe", argv[0], "arrival-once", static_cast<char*>(nullptr));
            _exit(127);
        }
        close(pipeEnds[1]);
        std::string out;
        char buffer[256];
        for (ssize_t n; (n = read(pipeEnds[0], buffer, sizeof buffer)) > 0;)
            out.append(buffer, static_cast<std::size_t>(n));
        close(pipeEnds[0]);
        int status = 0;
        waitpid(child, &status, 0);
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 || out.empty())
            fail("run " + std::to_string(run + 1) + " failed");
        latencies.push_back(std::atof(out.c_str()));
    }
    const bench::Stats s = bench::stats(latencies);
    std::printf("| runs | \"add\" event → unit matched, median | p95 | min | max | goal | met |\n");
    std::printf("|---|---|---|---|---|---|---|\n");
    std::printf("| %d | %s ms | %s ms | %s ms | %s ms | ≤ 20 ms | %s |\n", runs, bench::fixed(s.median, 2).c_str(),
                bench::fixed(s.p95, 2).c_str(), bench::fixed(s.min, 2).c_str(), bench::fixed(s.max, 2).c_str(),
                bench::yesNo(s.max <= 20.0));
    std::printf("\nOne fresh process per run. From just before umockdev adds the hidraw node (which sends its \"add\" "
                "event) to the transport's unitMatched on the device thread: the event, one enumeration, and opening "
                "the node. The goal is held against the slowest run.\n");
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    const std::string command = argc > 1 ? argv[1] : "";
    if (command == "arrival")
        return arrival(argc, argv); // each run re-runs this program, which goes under the wrapper itself
    UmockdevReexecUnderWrapper(argc, argv, BRINDLE_UMOCKDEV_WRAPPER);
    if (command == "idle")
        return idle(argc, argv);
    if (command == "arrival-once")
        return arrivalOnce();
    std::fprintf(stderr, "usage: bench_hidapi idle --unit=held|none [--seconds=30] | arrival [--runs=10]\n");
    return 2;
}
