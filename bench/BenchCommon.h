// Small helpers shared by the benchmark programs: sample statistics, option
// parsing, /proc readers and number formatting for the markdown tables.
#pragma once

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <map>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include <dirent.h>
#include <sys/types.h>

namespace bench {

using Clock = std::chrono::steady_clock;

inline double ms(Clock::duration d)
{
    return std::chrono::duration<double, std::milli>(d).count();
}

struct Stats {
    double median = 0;
    double p95 = 0;
    double min = 0;
    double max = 0;
};

// Median (mean of the two middle values for an even count) and the 95th
// percentile by nearest rank.
inline Stats stats(std::vector<double> samples)
{
    Stats s;
    if (samples.empty())
        return s;
    std::sort(samples.begin(), samples.end());
    const std::size_t n = samples.size();
    s.median = n % 2 ? samples[n / 2] : (samples[n / 2 - 1] + samples[n / 2]) / 2;
    const auto rank = static_cast<std::size_t>(std::ceil(0.95 * static_cast<double>(n)));
    s.p95 = samples[std::clamp<std::size_t>(rank, 1, n) - 1];
    s.min = samples.front();
    s.max = samples.back();
    return s;
}

// "--name=value" among argv, or `fallback`.
inline std::string option(int argc, char** argv, std::string_view name, std::string fallback)
{
    const std::string prefix = "--" + std::string(name) + "=";
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg(argv[i]);
        if (arg.substr(0, prefix.size()) == prefix)
            return std::string(arg.substr(prefix.size()));
    }
    return fallback;
}

inline int intOption(int argc, char** argv, std::string_view name, int fallback)
{
    const std::string text = option(argc, argv, name, "");
    return text.empty() ? fallback : std::atoi(text.c_str());
}

// One "Key:   123 kB" field of a /proc/.../status file, in kB; -1 when absent.
inline long statusField(const std::string& path, std::string_view key)
{
    std::ifstream in(path);
    std::string line;
    while (std::getline(in, line)) {
        if (line.size() > key.size() && line.compare(0, key.size(), key) == 0 && line[key.size()] == ':')
            return std::strtol(line.c_str() + key.size() + 1, nullptr, 10);
    }
    return -1;
}

inline std::string fixed(double value, int decimals)
{
    char text[64];
    std::snprintf(text, sizeof text, "%.*f", decimals, value);
    return text;
}

inline std::string mib(long kb)
{
    return kb < 0 ? std::string("n/a") : fixed(static_cast<double>(kb) / 1024.0, 1) + " MiB";
}

inline const char* yesNo(bool met)
{
    return met ? "yes" : "**no**";
}

// One thread of a process as /proc shows it at one moment.
struct ThreadSample {
    std::string name;
    unsigned long long startTicks = 0; // since boot, clock ticks
    unsigned long long cpuTicks = 0;   // utime + stime
    unsigned long long cpuNs = 0;      // schedstat run time; 0 when not available
    bool haveNs = false;
    long voluntary = 0, involuntary = 0;
};

inline std::string readAll(const std::string& path)
{
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Every thread of process `pid`, keyed by thread id: name, start, CPU time
// and context switches from /proc/PID/task/TID.
inline std::map<int, ThreadSample> sampleThreads(pid_t pid)
{
    std::map<int, ThreadSample> threads;
    const std::string base = "/proc/" + std::to_string(pid) + "/task";
    DIR* dir = opendir(base.c_str());
    if (!dir)
        return threads;
    while (const dirent* entry = readdir(dir)) {
        const int tid = std::atoi(entry->d_name);
        if (tid <= 0)
            continue;
        const std::string at = base + "/" + entry->d_name;
        ThreadSample s;
        s.name = readAll(at + "/comm");
        if (!s.name.empty() && s.name.back() == '\n')
            s.name.pop_back();
        // Fields after the name in parentheses: state is field 3; utime 14, stime 15, starttime 22.
        const std::string stat = readAll(at + "/stat");
        const std::size_t paren = stat.rfind(')');
        if (paren == std::string::npos)
            continue;
        std::istringstream fields(stat.substr(paren + 2));
        std::vector<std::string> f{std::istream_iterator<std::string>(fields), std::istream_iterator<std::string>()};
        if (f.size() < 20)
            continue;
        s.cpuTicks = std::stoull(f[11]) + std::stoull(f[12]);
        s.startTicks = std::stoull(f[19]);
        std::istringstream sched(readAll(at + "/schedstat"));
        s.haveNs = static_cast<bool>(sched >> s.cpuNs);
        s.voluntary = bench::statusField(at + "/status", "voluntary_ctxt_switches");
        s.involuntary = bench::statusField(at + "/status", "nonvoluntary_ctxt_switches");
        threads[tid] = s;
    }
    closedir(dir);
    return threads;
}

} // namespace bench
