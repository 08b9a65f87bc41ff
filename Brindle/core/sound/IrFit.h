// Fitting a whole impulse response into the unit's 512 points.
//
// Cutting a long IR at 512 points (11.6 ms) keeps its upper range but not
// its low end: the cut adds several dB below 60 Hz and loses part of the
// speaker resonance near 100 Hz. Here the whole IR is taken to minimum phase
// (its energy as early as its magnitude allows) and the first 512 points of
// that are then fitted, by weighted least squares over the 1/6-octave
// smoothed dB response, to the whole IR's smoothed response.
//
// Everything works on doubles at 44100 Hz as fractions of full scale
// (1.0 = full scale); level and 24-bit conversion are IrAnalysis.h's job.
// All functions are pure and may run on any thread.
#pragma once

#include <array>
#include <atomic>
#include <complex>
#include <cstddef>
#include <span>
#include <vector>

namespace brindle::core {

inline constexpr std::size_t kFitPoints = 512;
inline constexpr double kFitRate = 44100.0;

// The whole channel at 44100 Hz, converted with libsoxr at very-high quality
// (the same conversion the readers use) in blocks, delay-compensated so
// point 0 stays at frame 0. At 44100 Hz a copy; empty when soxr refuses the rate.
std::vector<double> resampleWhole(std::span<const float> channel, double rate);
// The same conversion between any two rates, for doubles.
std::vector<double> resampleBetween(std::span<const double> channel, double fromRate, double toRate);

// The minimum-phase IR with the magnitude response of `ir`, by the real
// cepstrum over N = max(65536, next power of two >= 4 x length) points (the
// spectrum is floored at 1e-6 of its peak before the logarithm). Returns all
// N points; the caller keeps as many as it needs.
std::vector<double> minimumPhase(std::span<const double> ir);

// How far a version's magnitude response is from the whole IR's, in dB:
// both through a 2^18-point FFT, 1/6-octave band means of the power read at
// 24 points per octave from 20 Hz to 20 kHz, the difference's mean over
// 80 Hz-10 kHz removed (gain does not count).
struct MatchFigures {
    double mid = 0;  // RMS over 80 Hz-10 kHz
    double low = 0;  // RMS over 40-200 Hz
};
MatchFigures matchFigures(std::span<const double> points44100, std::span<const double> whole44100);

// The whole IR's side of matchFigures, worked out once, so that versions of
// it are compared without transforming the whole IR again: the FFT's size
// (room for versions up to `longestVersion` points) and the whole's band
// power in dB at each of the metric's frequencies.
struct MatchReference {
    std::size_t size = 0;
    std::vector<double> bandDb;
};
MatchReference matchReference(std::span<const double> whole44100, std::size_t longestVersion = 512);
// matchFigures against a reference; NaN figures for a version longer than
// the reference has room for.
MatchFigures matchFigures(std::span<const double> points44100, const MatchReference& whole);

// The response the figures above read, for plotting: the 1/6-octave band
// mean of the power of `x44100` at each of `frequencies`, in dB (0 dB is the
// gain of a unit impulse), through the same transform as matchFigures.
std::vector<double> smoothedResponseDb(std::span<const double> x44100, std::span<const double> frequencies);

// The fit's cost: the squared, weighted distance between the smoothed dB
// response of the points (through a 16384-point FFT) and the whole IR's, the
// mean over 80 Hz-10 kHz removed, at 48 points per octave: weight 1 in all
// over 80 Hz-10 kHz, 0.1 over 40-200 Hz, 0.01 over 20-39 Hz and
// 10.1-20 kHz. Holds its own buffers, so one object serves one thread.
class SmoothedResponseCost {
public:
    explicit SmoothedResponseCost(std::span<const double> whole44100);
    // The cost of `points` (kFitPoints values); writes dJ/dpoint into
    // `gradient` when it is not empty.
    double evaluate(std::span<const double> points, std::span<double> gradient);

private:
    struct Band {
        std::size_t first;  // first FFT bin
        std::size_t count;  // bins in the band, at least one
        double weight;
        bool inMid;  // one of the 80 Hz-10 kHz points: the gain is their mean
    };
    std::vector<Band> m_bands;
    std::vector<double> m_targetDb;
    std::size_t m_midCount = 0;
    // Work buffers, reused by every evaluation.
    std::vector<double> m_padded;
    std::vector<std::complex<double>> m_spectrum;  // M/2 + 1 bins
    std::vector<double> m_power;
    std::vector<double> m_binWeight;
    std::vector<double> m_back;
};

inline constexpr double kLowEndAllowanceDb = 0.5;

struct FitResult {
    std::array<double, kFitPoints> points{};
    MatchFigures figures;       // of `points`
    MatchFigures startFigures;  // of the start
    int iterations = 0;         // L-BFGS iterations run
    bool improved = false;      // false: `points` is the start
    bool plainStart = false;    // the start was the first 512 points, not minimum phase
};

// The whole IR at 44100 Hz to 512 points: L-BFGS (memory 30, at most 100
// iterations) on SmoothedResponseCost, from whichever costs less of the
// first 512 points of its minimum-phase version and its own first 512
// points. Keeps the start when the fit does not lower the cost, and returns
// the start as soon as `cancel` reads true. A result whose 40-200 Hz figure
// is more than kLowEndAllowanceDb farther from the whole than the plain
// first 512 points' gives way to those points.
FitResult fitWholeIr(std::span<const double> whole44100, const std::atomic<bool>* cancel = nullptr);

}  // namespace brindle::core
