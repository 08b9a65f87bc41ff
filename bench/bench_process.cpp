// Start-up and idle cost of the real program, run as a child process against
// the virtual unit (BRINDLE_HID=virtual, link model on, offscreen).
//
//   bench_process startup --program=PATH [--runs=5] [--loading-ms=200]
//       Process spawn → the closing ")" of the IR label list the program
//       writes to stderr once its tables are filled.
//   bench_process idle --program=PATH [--seconds=30] [--settle-ms=1000] [--loading-ms=200]
//       CPU time and voluntary context switches (wakeups) per thread over
//       the window, which starts settle-ms after the tables are filled.
#include "BenchCommon.h"

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <fstream>
#include <iterator>
#include <map>
#include <poll.h>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

using bench::Clock;

namespace {

[[noreturn]] void fail(const std::string& why)
{
    std::fprintf(stderr, "bench_process: %s\n", why.c_str());
    std::exit(1);
}

// The program as a child with stderr on a pipe; stdout is discarded.
class Child {
public:
    Child(const std::string& program, int loadingMs)
    {
        int pipeEnds[2];
        // O_CLOEXEC closes both pipe ends in the child when it executes the program, so the write
        // side lives on there just as its stderr. Once that is closed too, read() here returns 0,
        // which is how the end of the program is noticed.
        if (pipe2(pipeEnds, O_CLOEXEC) != 0)
            fail("pipe2 failed");
        const std::string unitSettings = "link=1,loading_ms=" + std::to_string(loadingMs);
        // Taken before fork(), so the cost of creating the process counts towards the start-up
        // time.
        started = Clock::now();
        pid = fork();
        if (pid < 0)
            fail("fork failed");
        if (pid == 0) {
            // The descriptor dup2() makes does not inherit close-on-exec, so stderr stays open
            // across execl().
            dup2(pipeEnds[1], STDERR_FILENO);
            const int null = open("/dev/null", O_WRONLY);
            dup2(null, STDOUT_FILENO);
            // The environment is changed after the fork, in the child, so the benchmark's own
            // stays as it was.
            setenv("BRINDLE_HID", "virtual", 1);
            setenv("BRINDLE_VIRTUAL_UNIT", unitSettings.c_str(), 1);
            setenv("QT_QPA_PLATFORM", "offscreen", 1);
            unsetenv("BRINDLE_VIRTUAL_UNIT_LOG");
            setenv("QT_LOGGING_RULES", "brindle.unit=true", 1); // the IR list marks the tables filled
            execl(program.c_str(), program.c_str(), static_cast<char*>(nullptr));
            // Reached when execl() fails. _exit() skips the exit handlers and stdio buffers copied
            // from the parent; the parent then sees the pipe end and waitForTables() returns
            // false.
            _exit(127);
        }
        // The parent has to give up its copy of the write end: while it is open, read() would not
        // report end of file after the program is gone, and readLine() would sit out its whole
        // deadline.
        close(pipeEnds[1]);
        m_err = pipeEnds[0];
    }

    ~Child()
    {
        // The check matters because kill() with -1, the initial value of pid, signals all
        // processes the user may signal. After SIGKILL, waitpid() reaps the child, so no zombie is
        // left and the next run starts with the previous program gone.
        if (pid > 0) {
            kill(pid, SIGKILL);
            waitpid(pid, nullptr, 0);
        }
        if (m_err >= 0)
            close(m_err);
    }

    // Reads stderr until the line list "(" … ")" is complete; the moment the
    // closing line was read, or nothing when the deadline passes first.
    bool waitForTables(std::chrono::milliseconds timeout, Clock::time_point* at)
    {
        // One deadline covers all the lines together, so steady output does not extend the wait. A
        // ")" counts just after a line that is exactly "("; on a timeout or end of stream *at is
        // left untouched.
        const auto deadline = Clock::now() + timeout;
        bool inList = false;
        std::string line;
        for (;;) {
            std::string next;
            if (!readLine(deadline, &next))
                return false;
            if (next == "(")
                inList = true;
            else if (inList && next == ")") {
                *at = Clock::now();
                return true;
            }
        }
    }

    // Reads and forgets whatever the program writes until `until`.
    void drainUntil(Clock::time_point until)
    {
        // Reading on keeps the pipe from filling up, which would block the program in a write to
        // stderr and distort the idle figures. It is also the wait itself: with no output,
        // readLine() sleeps in poll() until the time is reached. An ended stream makes it return
        // early.
        std::string ignored;
        while (Clock::now() < until && readLine(until, &ignored)) {
        }
    }

    pid_t pid = -1;
    Clock::time_point started;

private:
    bool readLine(Clock::time_point deadline, std::string* line)
    {
        for (;;) {
            // Lines already buffered are handed out first, without a look at the deadline or the
            // pipe. If one read brings "(\n)\n", the first call returns "(" and the second ")"
            // with no further read.
            const std::size_t end = m_buffer.find('\n');
            if (end != std::string::npos) {
                *line = m_buffer.substr(0, end);
                m_buffer.erase(0, end + 1);
                return true;
            }
            // Worked out anew on each pass, so partial lines and interrupted polls do not lengthen
            // the wait. The cast drops fractions: with 0.9 ms left the result is 0 and the call
            // gives up.
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
            if (left <= 0)
                return false;
            pollfd p{m_err, POLLIN, 0};
            // A closed write end wakes poll() as well; the read() below then returns 0 and the
            // call ends with false.
            const int ready = poll(&p, 1, static_cast<int>(left));
            if (ready < 0 && errno == EINTR)
                continue;
            if (ready <= 0)
                return false;
            char chunk[4096];
            const ssize_t got = read(m_err, chunk, sizeof chunk);
            if (got <= 0)
                return false; // the program ended
            m_buffer.append(chunk, static_cast<std::size_t>(got));
        }
    }

    int m_err = -1;
    // Bytes read but not yet returned, kept between calls: an unfinished line waits here for its
    // rest, and output that came along with the closing ")" is left for drainUntil().
    std::string m_buffer;
};

// ---- startup ----

int startup(int argc, char** argv, const std::string& program)
{
    const int runs = std::max(1, bench::intOption(argc, argv, "runs", 5));
    const int loadingMs = bench::intOption(argc, argv, "loading-ms", 200);
    std::vector<double> times;
    long peak = 0;
    for (int r = 0; r < runs; ++r) {
        // Lives for one pass of the loop, so each program is killed and reaped before the next is
        // started and two never compete for the CPU.
        Child child(program, loadingMs);
        Clock::time_point filled;
        if (!child.waitForTables(std::chrono::seconds(30), &filled))
            fail("the program did not fill its tables (run " + std::to_string(r + 1) + ")");
        times.push_back(bench::ms(filled - child.started));
        // Read while the child still runs, since its /proc entry goes away once it is reaped. The
        // table shows the highest peak of the runs.
        peak = std::max(peak, bench::statusField("/proc/" + std::to_string(child.pid) + "/status", "VmHWM"));
    }
    const bench::Stats s = bench::stats(times);
    // The goal: the unit's own loading time plus at most 100 ms of ours, process start included.
    const double goal = 100.0 + loadingMs;
    std::printf("| runs | unit's loading time (loading_ms) | spawn → tables filled, median | min | max "
                "| median − loading time | goal | met | brindle VmHWM at tables filled |\n");
    std::printf("|---|---|---|---|---|---|---|---|---|\n");
    // With a loading time of 200 ms the goal is 300 ms, so a median of 285 ms shows 85 ms over
    // loading and meets it. The verdict uses the unrounded median: 300.4 ms prints as 300 but
    // misses.
    std::printf("| %d | %d ms | %s ms | %s ms | %s ms | %s ms | ≤ %d ms + 100 ms = %s ms | %s | %s |\n", runs, loadingMs,
                bench::fixed(s.median, 0).c_str(), bench::fixed(s.min, 0).c_str(), bench::fixed(s.max, 0).c_str(),
                bench::fixed(s.median - loadingMs, 0).c_str(), loadingMs, bench::fixed(goal, 0).c_str(),
                bench::yesNo(s.median <= goal), bench::mib(peak).c_str());
    return 0;
}

// ---- idle ----


int idle(int argc, char** argv, const std::string& program)
{
    const int seconds = std::max(1, bench::intOption(argc, argv, "seconds", 30));
    const int settleMs = bench::intOption(argc, argv, "settle-ms", 1000);
    const int loadingMs = bench::intOption(argc, argv, "loading-ms", 200);

    Child child(program, loadingMs);
    Clock::time_point filled;
    if (!child.waitForTables(std::chrono::seconds(30), &filled))
        fail("the program did not fill its tables");
    child.drainUntil(filled + std::chrono::milliseconds(settleMs));
    const auto first = bench::sampleThreads(child.pid);
    const auto windowStart = Clock::now();
    child.drainUntil(windowStart + std::chrono::seconds(seconds));
    const auto last = bench::sampleThreads(child.pid);
    // The rates are divided by the time that really passed, not by the requested seconds.
    const double window = bench::ms(Clock::now() - windowStart) / 1000.0;
    const double tick = static_cast<double>(sysconf(_SC_CLK_TCK));

    // The device and receive threads are std::threads and carry the
    // program's own name; the device thread starts at launch, the receive
    // thread once the unit has been asked for its slot names.
    const std::string ownName = first.count(child.pid) ? first.at(child.pid).name : std::string();
    std::vector<std::pair<unsigned long long, int>> unnamed;
    for (const auto& [tid, s] : first)
        if (tid != child.pid && s.name == ownName)
            unnamed.emplace_back(s.startTicks, tid);
    // Orders by start tick, then by TID, so of two threads started within the same tick the lower
    // TID comes first.
    std::sort(unnamed.begin(), unnamed.end());
    // On Linux the main thread's TID equals the process ID.
    std::map<int, std::string> roles{{child.pid, "main (Qt event loop)"}};
    const char* order[] = {"device", "receive"};
    for (std::size_t i = 0; i < unnamed.size(); ++i)
        roles[unnamed[i].second] = i < 2 ? order[i] : "another thread of ours";

    std::printf("| thread | TID | comm | CPU in window | CPU %% of one core | wakeups/s (voluntary) | preempted/s | goal | met |\n");
    std::printf("|---|---|---|---|---|---|---|---|---|\n");
    double totalMs = 0;
    bool allMet = true;
    for (const auto& [tid, end] : last) {
        const auto begin = first.find(tid);
        if (begin == first.end())
            continue; // started during the window
        const bench::ThreadSample& b = begin->second;
        // Nanoseconds are used when both samples have them, otherwise clock ticks, so the two
        // units are never subtracted from each other. At 100 ticks per second, 3 ticks become 3 *
        // 1000 / 100 = 30 ms.
        const double cpuMs = end.haveNs && b.haveNs ? static_cast<double>(end.cpuNs - b.cpuNs) / 1e6
                                                    : static_cast<double>(end.cpuTicks - b.cpuTicks) * 1000.0 / tick;
        totalMs += cpuMs;
        // For example, 15 ms of CPU in a 30 s window is 15 / 30000 * 100 = 0.05 %, and 30
        // voluntary switches are 1.0 per second, which still meets the goal.
        const double share = cpuMs / (window * 1000.0) * 100.0;
        const double wakeups = static_cast<double>(end.voluntary - b.voluntary) / window;
        const double preempted = static_cast<double>(end.involuntary - b.involuntary) / window;
        const bool ours = roles.count(tid) != 0;
        const bool met = wakeups <= 1.0 && share <= 0.1;
        // Library threads do not affect this verdict, but their CPU time is in totalMs, so the
        // whole-process row can miss its goal while allMet stays true.
        if (ours)
            allMet = allMet && met;
        std::printf("| %s | %d | %s | %s ms | %s %% | %s | %s | %s | %s |\n",
                    ours ? roles[tid].c_str() : "Qt / library thread", tid, end.name.c_str(),
                    bench::fixed(cpuMs, 1).c_str(), bench::fixed(share, 3).c_str(), bench::fixed(wakeups, 1).c_str(),
                    bench::fixed(preempted, 1).c_str(), ours ? "≤ 1 /s, ≤ 0.1 %" : "(not ours)",
                    ours ? bench::yesNo(met) : "—");
    }
    const double totalShare = totalMs / (window * 1000.0) * 100.0;
    std::printf("| whole process | %d | | %s ms | %s %% | | | CPU ≤ 0.1 %% | %s |\n", child.pid,
                bench::fixed(totalMs, 1).c_str(), bench::fixed(totalShare, 3).c_str(), bench::yesNo(totalShare <= 0.1));
    std::printf("\nWindow: %.1f s, starting %d ms after the tables were filled. CPU from /proc/PID/task/TID/schedstat "
                "(run time), wakeups from voluntary_ctxt_switches in /proc/PID/task/TID/status. The device and receive "
                "threads share the program's name; they are told apart by start order (the device thread starts at "
                "launch, the receive thread after the slot-name request). Threads of ours met the goal: %s.\n",
                window, settleMs, allMet ? "yes" : "no");
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    const std::string command = argc > 1 ? argv[1] : "";
    const std::string program = bench::option(argc, argv, "program", "");
    // Checked before anything is forked, so a wrong path is reported as such and not as tables
    // that were never filled.
    if (program.empty() || access(program.c_str(), X_OK) != 0)
        fail("give the program to run with --program=PATH");
    if (command == "startup")
        return startup(argc, argv, program);
    if (command == "idle")
        return idle(argc, argv, program);
    std::fprintf(stderr, "usage: bench_process startup|idle --program=PATH [options]\n");
    return 2;
}
