// Time and peak memory of `brindle check` and `brindle check --fit` on the
// largest files the reader accepts (256 MiB), written by this program into a
// temporary folder: the slowest rates to analyse, the widest frames, and a
// file silent but for its last sample, whose whole data is looked through
// for sound. Each run is a child process; its peak RSS comes from wait4.
// Prints a markdown table.
//
//   bench_check --program=build/Brindle/brindle [--runs=3] [--dir=FOLDER]
#include "BenchCommon.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <random>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// Generates four synthetic WAV files, then times a child process on each, with and without --fit,
// and holds the results against the two goals below. All files are finished before the first child
// starts, so writing them is not part of a measured time. A Layout carries a file's description
// from main to writeFile, which encodes it through putSample and putLe; runCheck gets just the
// path and returns one Run. main folds the Runs of a file and command into a table row, and the
// rows into the exit code.
constexpr std::uint64_t kLargestFile = std::uint64_t{256} * 1024 * 1024;  // the reader's limit
constexpr double kSecondsGoal = 10.0;
constexpr long kMemoryGoalKb = 300L * 1000;  // 300 MB

[[noreturn]] void fail(const std::string& why)
{
    std::fprintf(stderr, "bench_check: %s\n", why.c_str());
    std::exit(1);
}

// main fills these by position, so a change in field order must be made there too.
struct Layout {
    std::string name;       // as the table shows it
    std::string file;
    std::uint16_t tag;      // 1 PCM, 3 float
    std::uint16_t channels;
    std::uint32_t rate;
    // A multiple of 8, since the frame size is taken from bits / 8; it must be 32 with tag 3,
    // where putSample writes four bytes whatever this says.
    std::uint16_t bits;
    std::uint64_t bytes;    // the whole file
    bool silentButLast;     // silence but for the last sample; else a decaying IR over low noise
};

// Appends the low `bytes` bytes, lowest first, and drops higher ones: 48000 (0xBB80) in four bytes
// becomes 80 BB 00 00. A negative sample cast to unsigned keeps its two's complement bytes.
void putLe(std::string& out, std::uint64_t value, int bytes)
{
    for (int i = 0; i < bytes; ++i)
        out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
}

// One sample of `value` (-1..1) in the layout's encoding.
void putSample(std::string& out, const Layout& l, double value)
{
    if (l.tag == 3) {
        const float f = static_cast<float>(value);
        std::uint32_t bitsOf;
        std::memcpy(&bitsOf, &f, 4);
        putLe(out, bitsOf, 4);
        return;
    }
    // Full scale is symmetric: at 16 bits it is 32767, so -1 gives -32767 and 0.5 gives 16384
    // (16383.5 rounded away from zero).
    const double scale = std::ldexp(1.0, l.bits - 1) - 1;
    const auto v = static_cast<std::int64_t>(std::llround(value * scale));
    // 8-bit WAV samples are unsigned around 128: silence is 128, and 0.5 becomes 64 + 128 = 192.
    if (l.bits == 8)
        out.push_back(static_cast<char>(v + 128));
    else
        putLe(out, static_cast<std::uint64_t>(v), l.bits / 8);
}

void writeFile(const Layout& l)
{
    const std::uint32_t frameBytes = l.bits / 8u * l.channels;
    // Rounds down to whole frames after the 44 header bytes; l.bytes must be at least 44, as the
    // subtraction is unsigned. 16-bit stereo has 4-byte frames: 268435412 / 4 = 67108853 frames.
    const std::uint64_t dataBytes = (l.bytes - 44) / frameBytes * frameBytes;
    std::string header = "RIFF";
    // The RIFF size leaves out its own first 8 bytes, hence 44 - 8 = 36 plus the data.
    putLe(header, 36 + dataBytes, 4);
    header += "WAVEfmt ";
    putLe(header, 16, 4);
    putLe(header, l.tag, 2);
    putLe(header, l.channels, 2);
    putLe(header, l.rate, 4);
    putLe(header, std::uint64_t{l.rate} * frameBytes, 4);
    putLe(header, frameBytes, 2);
    putLe(header, l.bits, 2);
    header += "data";
    putLe(header, dataBytes, 4);

    std::FILE* out = std::fopen(l.file.c_str(), "wb");
    if (!out)
        fail("cannot write " + l.file);
    std::fwrite(header.data(), 1, header.size(), out);
    // The fixed seed, set anew for each file, makes its samples independent of the order in which
    // files are written.
    std::mt19937 random(5);
    std::normal_distribution<double> noise(0.0, 1.0);
    const std::uint64_t frames = dataBytes / frameBytes;
    std::string block;
    for (std::uint64_t frame = 0; frame < frames; ++frame) {
        const double t = static_cast<double>(frame) / l.rate;
        double value = 0;
        if (l.silentButLast)
            value = frame + 1 == frames ? 0.5 : 0.0;
        else
            value = 0.5 * std::exp(-t / 0.3) * noise(random) * (t < 3 ? 1.0 : 0.0) + 1e-4 * noise(random);
        // Gaussian noise has no bound, so without the clamp a peak could overflow the integer
        // encoding. Further channels are scaled by 0.7 so that they differ from the first.
        for (int c = 0; c < l.channels; ++c)
            putSample(block, l, std::clamp(c == 0 ? value : 0.7 * value, -1.0, 1.0));
        // Flushing at about 1 MiB keeps the block small instead of holding the whole file in
        // memory.
        if (block.size() >= (1u << 20)) {
            std::fwrite(block.data(), 1, block.size(), out);
            block.clear();
        }
    }
    std::fwrite(block.data(), 1, block.size(), out);
    if (std::fclose(out) != 0)
        fail("cannot write " + l.file);
}

struct Run {
    double seconds = 0;
    long maxRssKb = 0;
    int status = -1;
};

// Neither a failed start nor a crash of the child ends the benchmark; both come back in
// Run::status. execl does not search PATH, so `program` must be a path.
Run runCheck(const std::string& program, const std::string& file, bool fit)
{
    const auto started = bench::Clock::now();
    const pid_t pid = fork();
    if (pid < 0)
        fail("fork failed");
    if (pid == 0) {
        const int null = open("/dev/null", O_WRONLY);
        dup2(null, STDOUT_FILENO);
        dup2(null, STDERR_FILENO);
        if (fit)
            execl(program.c_str(), program.c_str(), "check", "--fit", file.c_str(), static_cast<char*>(nullptr));
        else
            execl(program.c_str(), program.c_str(), "check", file.c_str(), static_cast<char*>(nullptr));
        // Reached when execl fails. _exit skips the exit handlers and stdio buffers copied from
        // the parent.
        _exit(127);
    }
    int status = 0;
    rusage usage{};
    // wait4 reports this child alone, whereas getrusage's RUSAGE_CHILDREN would give the largest
    // peak of all children reaped so far.
    if (wait4(pid, &status, 0, &usage) != pid)
        fail("wait4 failed");
    Run run;
    run.seconds = bench::ms(bench::Clock::now() - started) / 1000.0;
    run.maxRssKb = usage.ru_maxrss;
    // A signal maps to 128 plus its number, as in shells: SIGKILL (9) gives 137, never 0.
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    return run;
}

} // namespace

int main(int argc, char** argv)
{
    const std::string program = bench::option(argc, argv, "program", "build/Brindle/brindle");
    // At least one run, so the statistics below never get an empty list.
    const int runs = std::max(1, bench::intOption(argc, argv, "runs", 3));
    const std::filesystem::path dir = bench::option(argc, argv, "dir", "");
    // The process id in the name keeps benchmarks running at the same time apart.
    const std::filesystem::path folder = dir.empty() ? std::filesystem::temp_directory_path() / ("bench_check." + std::to_string(getpid())) : dir;
    std::filesystem::create_directories(folder);

    const std::array<Layout, 4> layouts{{
        {"8-bit mono 8000 Hz (9.3 h)", (folder / "mono8.wav").string(), 1, 1, 8000, 8, kLargestFile, false},
        {"16-bit stereo 48000 Hz (23 min)", (folder / "stereo48.wav").string(), 1, 2, 48000, 16, kLargestFile, false},
        {"32-bit float stereo 384000 Hz (87 s)", (folder / "float384.wav").string(), 3, 2, 384000, 32, kLargestFile, false},
        {"8-bit mono 8000 Hz, silent but its last sample", (folder / "silent8.wav").string(), 1, 1, 8000, 8, kLargestFile, true},
    }};
    for (const Layout& l : layouts)
        writeFile(l);

    std::printf("| file (256 MiB) | command | runs | median | worst | peak RSS | goal | met |\n");
    std::printf("|---|---|---|---|---|---|---|---|\n");
    bool allMet = true;
    for (const Layout& l : layouts)
        for (bool fit : {false, true}) {
            std::vector<double> seconds;
            long peak = 0;
            int status = 0;
            for (int i = 0; i < runs; ++i) {
                const Run run = runCheck(program, l.file, fit);
                seconds.push_back(run.seconds);
                peak = std::max(peak, run.maxRssKb);
                // The maximum keeps a failure visible even when later runs succeed.
                status = std::max(status, run.status);
            }
            const bench::Stats s = bench::stats(seconds);
            // The slowest run and highest peak count, not the median; the status test keeps a
            // child that fails early from passing as fast.
            const bool met = status == 0 && s.max <= kSecondsGoal && peak <= kMemoryGoalKb;
            allMet = allMet && met;
            std::printf("| %s | `check%s` | %d | %s s | %s s | %s MB | ≤ 10 s, ≤ 300 MB | %s |\n", l.name.c_str(),
                        fit ? " --fit" : "", runs, bench::fixed(s.median, 2).c_str(), bench::fixed(s.max, 2).c_str(),
                        bench::fixed(static_cast<double>(peak) / 1000.0, 1).c_str(), met ? "yes" : (status ? "no (failed)" : "no"));
        }
    std::printf("\nTime from fork to exit; peak RSS is the child's maximum resident set (wait4). Every file is exactly "
                "at the reader's 256 MiB limit; only its first 10 s are analysed.\n");
    // A folder given with --dir is kept, along with the files written there.
    if (dir.empty())
        std::filesystem::remove_all(folder);
    return allMet ? 0 : 1;
}
