// What Play costs before the first sound: 10 s of the Drive phrase rendered
// through a 2 s stereo-channel IR at 96 kHz (taken to 44100 Hz keeping its
// sample values) and through its 512 points, each matched in loudness, on
// one core. Goal: both renders together within 50 ms.
//
//   bench_listen [--runs=N]
#include "Audition.h"
#include "BenchCommon.h"
#include "Convolution.h"
#include "IrFit.h"
#include "Listening.h"
#include "Loudness.h"
#include "Phrases.h"

#include <cmath>
#include <random>

namespace core = brindle::core;

int main(int argc, char** argv)
{
    const int runs = bench::intOption(argc, argv, "runs", 20);
    // 10 s of phrase: the Drive phrase twice.
    const auto drive = core::phrase(core::Phrase::Drive);
    std::vector<float> input(drive.begin(), drive.end());
    input.insert(input.end(), drive.begin(), drive.end());
    // A 2 s decaying noise IR at 96 kHz, and the points the unit would get.
    std::mt19937 gen(1);
    std::vector<float> ir(2 * 96000);
    for (std::size_t i = 0; i < ir.size(); ++i)
        ir[i] = float((double(gen()) / double(gen.max()) * 2 - 1) * 0.5 * std::exp(-double(i) / 20000.0));
    const auto whole44100 = core::resampleWhole(ir, 96000);
    const core::IrPoints points = core::floatsToPoints(std::vector<float>(whole44100.begin(), whole44100.begin() + 512));

    std::vector<double> resample, whole, cut, together;
    for (int r = 0; r < runs + 1; ++r) {
        const auto t0 = bench::Clock::now();
        const auto converted = core::resampleWhole(ir, 96000);
        const auto t1 = bench::Clock::now();
        const auto throughWhole = core::heardThrough(input, converted, true);
        const auto t2 = bench::Clock::now();
        const auto throughPoints = core::heardThrough(input, core::pointsAsIr(points), true);
        const auto t3 = bench::Clock::now();
        if (r == 0)
            continue;  // the first run makes the FFT plans
        resample.push_back(bench::ms(t1 - t0));
        whole.push_back(bench::ms(t2 - t1));
        cut.push_back(bench::ms(t3 - t2));
        together.push_back(bench::ms(t3 - t0));
        if (throughWhole.samples.size() != input.size() || throughPoints.samples.size() != input.size())
            return 1;
    }
    std::printf("| step (10 s of phrase, %d runs, one core) | median | p95 |\n|---|---|---|\n", runs);
    const std::pair<const char*, std::vector<double>*> rows[] = {
        {"2 s at 96 kHz taken to 44100 Hz (soxr)", &resample},
        {"through the whole file, matched", &whole},
        {"through the 512 points, matched", &cut},
        {"all of it (goal ≤ 50 ms)", &together},
    };
    for (const auto& [name, samples] : rows) {
        const auto s = bench::stats(*samples);
        std::printf("| %s | %.1f ms | %.1f ms |\n", name, s.median, s.p95);
    }
    return 0;
}
