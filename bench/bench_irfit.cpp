// The whole-IR fit against the plain cut (first 512 points) on a folder of
// real cabinet IRs: the match figures of each version, the same IRs with
// 10 ms of -70 dB noise before their onset and delivered at 48000 and
// 96000 Hz, and the fit's time per IR on one core. Prints markdown tables.
//
//   bench_irfit --dir=FOLDER   (default: the guitarix-common IRs bench/run
//                               unpacks under ~/.cache/brindle-bench)
#include "BenchCommon.h"

#include "IrFit.h"
#include "QZIRFile.h"

#include <filesystem>
#include <limits>
#include <random>

#include <sched.h>

using namespace brindle::core;

namespace {

struct Spread {
    double median, p90, worst;
};

// Median; the 90th percentile as the value at round(0.9 (n - 1)) of the
// sorted list; the largest.
Spread spread(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    const std::size_t n = v.size();
    const double median = n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
    return {median, v[std::size_t(std::lround(0.9 * double(n - 1)))], v.back()};
}

struct Version {
    explicit Version(std::string label) : name(std::move(label)) {}
    std::string name;
    std::vector<double> mid, low, seconds;
    void add(MatchFigures f, double s = -1)
    {
        mid.push_back(f.mid);
        low.push_back(f.low);
        if (s >= 0)
            seconds.push_back(s);
    }
};

std::string triple(const std::vector<double>& v)
{
    const Spread s = spread(v);
    return bench::fixed(s.median, 2) + " / " + bench::fixed(s.p90, 2) + " / " + bench::fixed(s.worst, 2);
}

// 10 ms of white noise at -70 dB of the IR's peak, then the IR.
std::vector<double> withPreDelay(const std::vector<double>& ir, std::mt19937& random)
{
    double peak = 0;
    for (double v : ir)
        peak = std::max(peak, std::abs(v));
    std::normal_distribution<double> noise(0.0, peak * std::pow(10.0, -70.0 / 20));
    std::vector<double> out(std::size_t(0.010 * kFitRate));
    for (double& v : out)
        v = noise(random);
    out.insert(out.end(), ir.begin(), ir.end());
    return out;
}

std::string defaultDir()
{
    const char* cache = std::getenv("XDG_CACHE_HOME");
    const char* home = std::getenv("HOME");
    const std::string base = cache && *cache ? cache : std::string(home ? home : ".") + "/.cache";
    return base + "/brindle-bench/guitarix-common/usr/share/gx_head/sounds/amps";
}

}  // namespace

int main(int argc, char** argv)
{
    const std::string dir = bench::option(argc, argv, "dir", defaultDir());
    std::vector<std::filesystem::path> files;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(dir, error))
        if (entry.path().extension() == ".wav")
            files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    if (files.empty()) {
        std::fprintf(stderr, "bench_irfit: no .wav files in %s\n", dir.c_str());
        return 1;
    }

    // One core: the time per IR is what one worker thread would take.
    cpu_set_t one;
    CPU_ZERO(&one);
    CPU_SET(sched_getcpu(), &one);
    sched_setaffinity(0, sizeof one, &one);

    Version cut{"first 512 points (today's default)"}, fit{"fit of the whole IR"};
    Version cutDelayed{"first 512 points, 10 ms of -70 dB noise before"}, fitDelayed{"fit, 10 ms of -70 dB noise before"};
    Version fit48{"fit, delivered at 48000 Hz"}, fit96{"fit, delivered at 96000 Hz"};
    std::vector<double> iterations;
    std::vector<double> figuresEach, figuresOnce; // ms for the pane's two figure lines
    int improved = 0;
    int plainStarts = 0;
    std::mt19937 random(1);

    for (const auto& path : files) {
        QZIRFile file;
        if (!file.OpenFilePath(QString::fromStdString(path.string()))) {
            std::fprintf(stderr, "bench_irfit: cannot read %s\n", path.c_str());
            return 1;
        }
        const auto channel = file.firstChannel();
        const auto whole = resampleWhole(channel, file.facts().sampleRate);

        auto started = bench::Clock::now();
        const std::vector<double> first(whole.begin(), whole.begin() + std::ptrdiff_t(std::min(whole.size(), kFitPoints)));
        const double cutSeconds = bench::ms(bench::Clock::now() - started) / 1000;
        cut.add(matchFigures(first, whole), cutSeconds);

        started = bench::Clock::now();
        const FitResult result = fitWholeIr(whole);
        fit.add(result.figures, bench::ms(bench::Clock::now() - started) / 1000);
        iterations.push_back(result.iterations);
        improved += result.improved ? 1 : 0;
        plainStarts += result.plainStart ? 1 : 0;

        // What the pane does on each Fade or Level toggle: the figures of the
        // cut and of the fit, transforming the whole IR each time or
        // against its reference made once.
        started = bench::Clock::now();
        (void)matchFigures(first, whole);
        (void)matchFigures(result.points, whole);
        figuresEach.push_back(bench::ms(bench::Clock::now() - started));
        const MatchReference reference = matchReference(whole);
        started = bench::Clock::now();
        (void)matchFigures(first, reference);
        (void)matchFigures(result.points, reference);
        figuresOnce.push_back(bench::ms(bench::Clock::now() - started));

        // Against the IR as it should be: the noise is the file's flaw.
        const auto delayed = withPreDelay(whole, random);
        cutDelayed.add(matchFigures(std::span(delayed).first(kFitPoints), whole));
        fitDelayed.add(matchFigures(fitWholeIr(delayed).points, whole));

        for (auto [rate, version] : {std::pair{48000.0, &fit48}, std::pair{96000.0, &fit96}}) {
            const auto up = resampleBetween(whole, kFitRate, rate);
            const std::vector<float> delivered(up.begin(), up.end());
            version->add(matchFigures(fitWholeIr(resampleWhole(delivered, rate)).points, whole));
        }
    }

    std::printf("| version (%zu IRs) | 80 Hz-10 kHz RMS dB: median / p90 / worst | 40-200 Hz RMS dB: median / p90 / worst | time per IR, median |\n",
                files.size());
    std::printf("|---|---|---|---|\n");
    for (const Version* v : {&cut, &fit, &cutDelayed, &fitDelayed, &fit48, &fit96})
        std::printf("| %s | %s | %s | %s |\n", v->name.c_str(), triple(v->mid).c_str(), triple(v->low).c_str(),
                    v->seconds.empty() ? "" : (bench::fixed(spread(v->seconds).median * 1000, 3) + " ms").c_str());
    std::printf("\nThe fit improved on its start for %d of %zu IRs (the plain first 512 points were the start, or the result, for %d); "
                "L-BFGS iterations median %.0f.\n\n",
                improved, files.size(), plainStarts, spread(iterations).median);
    std::printf("The pane's two figure lines (cut and fit) on a toggle, median: %.1f ms transforming the whole IR each time, "
                "%.1f ms against its reference made once.\n\n",
                spread(figuresEach).median, spread(figuresOnce).median);

    const Spread mid = spread(fit.mid), low = spread(fit.low);
    struct Goal {
        std::string what, measured;
        bool met;
    };
    auto near = [](const std::vector<double>& a, const std::vector<double>& b) {
        return std::abs(spread(a).median - spread(b).median);
    };
    const double delayShift = std::max(near(fitDelayed.mid, fit.mid), near(fitDelayed.low, fit.low));
    const double rateShift = std::max({near(fit48.mid, fit.mid), near(fit48.low, fit.low), near(fit96.mid, fit.mid),
                                       near(fit96.low, fit.low)});
    const double seconds = spread(fit.seconds).median;
    // The fit's 40-200 Hz figure against the cut's, IR by IR: never more than
    // the allowance farther from the whole file.
    double farther = -std::numeric_limits<double>::infinity();
    for (std::size_t i = 0; i < fit.low.size(); ++i)
        farther = std::max(farther, fit.low[i] - cut.low[i]);
    const Goal goals[] = {
        {"80 Hz-10 kHz: median <= 1.2 dB, p90 <= 1.8 dB",
         bench::fixed(mid.median, 2) + " / " + bench::fixed(mid.p90, 2), mid.median <= 1.2 && mid.p90 <= 1.8},
        {"40-200 Hz: median <= 2.7 dB, p90 <= 3.7 dB",
         bench::fixed(low.median, 2) + " / " + bench::fixed(low.p90, 2), low.median <= 2.7 && low.p90 <= 3.7},
        {"10 ms pre-delay: medians within 0.15 dB", bench::fixed(delayShift, 3) + " dB", delayShift <= 0.15},
        {"48000 / 96000 Hz: medians within 0.15 dB", bench::fixed(rateShift, 3) + " dB", rateShift <= 0.15},
        {"40-200 Hz: fit at most 0.5 dB farther than the cut, each IR", bench::fixed(farther, 2) + " dB (worst)",
         farther <= kLowEndAllowanceDb + 1e-9},
        {"time per IR on one core: median <= 0.5 s", bench::fixed(seconds * 1000, 1) + " ms", seconds <= 0.5},
    };
    std::printf("| goal | measured | met |\n|---|---|---|\n");
    bool all = true;
    for (const Goal& g : goals) {
        std::printf("| %s | %s | %s |\n", g.what.c_str(), g.measured.c_str(), bench::yesNo(g.met));
        all = all && g.met;
    }
    return all ? 0 : 1;
}
