// The IR analysis behind the preview: response, energy kept, clipping,
// shaping and short names, against signals whose answers are known.
#include "IrAnalysis.h"

#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <numbers>
#include <vector>

using namespace brindle::core;

namespace {

// Calls f with each index as a double and stores the result through floatToPoint, so the points
// carry 24-bit rounding and a value outside the range is held at the end of the scale.
IrPoints fromFunction(auto f)
{
    IrPoints p{};
    for (std::size_t n = 0; n < kUnitPoints; ++n)
        p[n] = floatToPoint(f(double(n)));
    return p;
}

// An amplitude of 1.0 is stored one step short of full scale. The position is not checked here, so
// it must be below kUnitPoints.
IrPoints impulse(double amplitude, std::size_t at = 0)
{
    IrPoints p{};
    p[at] = floatToPoint(amplitude);
    return p;
}

double value(std::uint32_t word) { return double(pointValue(word)) / kFullScale; }

// Zero for silence, so a caller that takes the logarithm must pass a signal that isn't silent.
double peakOf(const IrPoints& p)
{
    double peak = 0;
    for (auto w : p)
        peak = std::max(peak, std::abs(value(w)));
    return peak;
}

// A plain sum of squares, not divided by the number of points: a lone full-scale impulse has
// energy 1.
double energyOf(const IrPoints& p)
{
    double e = 0;
    for (auto w : p)
        e += value(w) * value(w);
    return e;
}

} // namespace

// ---- Points and floats ---------------------------------------------------

TEST(PointConversion, KnownWords)
{
    // Exact comparison works because a float's 24-bit significand holds each of these fractions
    // without rounding.
    struct Case { std::uint32_t word; float value; };
    const Case cases[] = {
        {0x000000, 0.0f},
        {0x000001, 1.0f / 8388608.0f},
        {0xFFFFFF, -1.0f / 8388608.0f},
        {0x7FFFFF, 8388607.0f / 8388608.0f},
        {0x800000, -1.0f},
        {0x400000, 0.5f},
        {0xAB000001, 1.0f / 8388608.0f},  // bits 24..31 are not part of the sample
    };
    for (const Case& c : cases)
        EXPECT_EQ(pointToFloat(c.word), c.value) << std::hex << c.word;
}

TEST(PointConversion, EveryWordSurvivesTheRoundTrip)
{
    // Walks the full 24-bit range, negative half included. ASSERT ends the test at the first
    // mismatch instead of printing up to 16 million of them.
    for (std::uint32_t w = 0; w < 0x1000000; ++w)
        ASSERT_EQ(floatToPoint(pointToFloat(w)), w) << std::hex << w;
}

TEST(PointConversion, OutOfRangeIsHeldNotWrapped)
{
    // +1.0 would need the word 0x800000, which reads back as -1.0, so the top step is the nearest
    // value that keeps the sign.
    EXPECT_EQ(floatToPoint(1.0), 0x7FFFFFu);
    EXPECT_EQ(floatToPoint(1.5), 0x7FFFFFu);
    EXPECT_EQ(floatToPoint(3.0), 0x7FFFFFu);
    EXPECT_EQ(floatToPoint(-1.0), 0x800000u);
    EXPECT_EQ(floatToPoint(-1.5), 0x800000u);
    // NaN fails every ordered comparison, so limits alone would not catch it; it has to come out
    // as silence.
    EXPECT_EQ(floatToPoint(std::nan("")), 0u);
    EXPECT_EQ(floatToPoint(0.4 / kFullScale), 0u);   // rounds to the nearest step
    EXPECT_EQ(floatToPoint(0.6 / kFullScale), 1u);
    EXPECT_EQ(floatToPoint(-0.6 / kFullScale), 0xFFFFFFu);
}

TEST(PointConversion, FloatVectorsPadWithZero)
{
    // Binary fractions convert without rounding, so the words can be compared exactly: -0.5 is
    // 0x1000000 - 0x400000 = 0xC00000.
    const std::vector<float> three{0.5f, -0.5f, 0.25f};
    const IrPoints p = floatsToPoints(three);
    EXPECT_EQ(p[0], 0x400000u);
    EXPECT_EQ(p[1], 0xC00000u);
    EXPECT_EQ(p[2], 0x200000u);
    for (std::size_t i = 3; i < kUnitPoints; ++i)
        ASSERT_EQ(p[i], 0u);
    EXPECT_EQ(pointsToFloats(p)[1], -0.5f);
}

// ---- Magnitude response ----------------------------------------------------

TEST(Response, ImpulseIsFlat)
{
    // Moving an impulse or flipping its sign changes only the phase, so the level depends on the
    // size alone: 0.5 and -0.5 both read -6.02 dB.
    struct Case { double amplitude; std::size_t at; double db; };
    const Case cases[] = {
        {1.0, 0, 0.0},  // held at 0x7FFFFF: 1 - 2^-23, -1e-6 dB
        {1.0, 200, 0.0},
        {0.5, 0, 20 * std::log10(0.5)},
        {-0.5, 511, 20 * std::log10(0.5)},
    };
    const auto freqs = logFrequencies(20, 20000, 50);
    for (const Case& c : cases) {
        const IrPoints p = impulse(c.amplitude, c.at);
        for (double db : magnitudeBinsDb(p))
            ASSERT_NEAR(db, c.db, 1e-5) << "impulse at " << c.at;
        const auto samples = pointsToFloats(p);
        for (double db : magnitudeDbAt(samples, kUnitRate, freqs))
            ASSERT_NEAR(db, c.db, 1e-5) << "impulse at " << c.at;
    }
}

TEST(Response, SinglePoleLowPassMatchesItsAnalyticResponse)
{
    // h[n] = g a^n, the impulse response of y[n] = g x[n] + a y[n-1];
    // a^512 = 4e-12, so cutting it at 512 points changes nothing visible.
    static constexpr double a = 0.95;
    // With this gain the response starts at 0.5, inside the point range, while the level at DC is
    // 0.5 / (1 - 0.95) = 10, or +20 dB.
    static constexpr double g = 0.5;
    const IrPoints p = fromFunction([](double n) { return g * std::pow(a, n); });
    // The filter's transfer function g / (1 - a z^-1) taken on the unit circle, with w the
    // frequency in radians per sample.
    auto analyticDb = [](double hz) {
        const double w = 2 * std::numbers::pi * hz / kUnitRate;
        return 20 * std::log10(g / std::abs(1.0 - a * std::polar(1.0, -w)));
    };

    const std::vector<double> freqs{20, 100, 440, 1000, 3000, 10000, 20000};
    const auto db = magnitudeDbAt(pointsToFloats(p), kUnitRate, freqs);
    for (std::size_t i = 0; i < freqs.size(); ++i)
        EXPECT_NEAR(db[i], analyticDb(freqs[i]), 0.1) << freqs[i] << " Hz";

    const auto bins = magnitudeBinsDb(p);
    // Bin k lies at k * kUnitRate / kUnitPoints, so bin 256 of 512 points is half the sample rate,
    // the last one with a frequency of its own.
    for (std::size_t k : {0u, 1u, 12u, 100u, 256u})
        EXPECT_NEAR(bins[k], analyticDb(double(k) * kUnitRate / kUnitPoints), 0.1) << "bin " << k;
    // From +20 dB at DC to the Nyquist bin, it falls by about 32 dB.
    EXPECT_GT(bins[0] - bins[256], 30.0);
}

TEST(Response, SineAtABinFrequencyPeaksInThatBin)
{
    // A whole number of cycles fits the 512 points, so no energy leaks into neighbouring bins and
    // no window is needed.
    for (std::size_t k0 : {1u, 37u, 200u}) {
        const IrPoints p = fromFunction(
            [k0](double n) { return 0.5 * std::sin(2 * std::numbers::pi * double(k0) * n / kUnitPoints); });
        const auto bins = magnitudeBinsDb(p);
        const auto peak = std::max_element(bins.begin(), bins.end());
        EXPECT_EQ(std::size_t(peak - bins.begin()), k0);
        // The transform is not scaled by the length: a sine of amplitude A sums to A * N / 2, here
        // 0.5 * 512 / 2 = 128.
        EXPECT_NEAR(*peak, 20 * std::log10(0.5 * kUnitPoints / 2), 0.01);  // 42.1 dB
        for (std::size_t k = 0; k < kResponseBins; ++k) {
            if (k == k0)
                continue;
            ASSERT_LT(bins[k], *peak - 80) << "bin " << k << " for a sine in bin " << k0;
        }
    }
}

TEST(Response, OtherRatesAndSilence)
{
    // A unit impulse reads 0 dB at any rate; silence reads the floor, not -inf.
    const std::vector<float> one{1.0f};
    // 40000 Hz is below half of 96000 but above half of 48000, so the silence check further down
    // reads only the first entry, 20 Hz.
    const std::vector<double> freqs{20, 21000, 40000};
    for (double db : magnitudeDbAt(one, 96000, freqs))
        EXPECT_NEAR(db, 0.0, 1e-9);
    const std::vector<float> silence(100, 0.0f);
    EXPECT_EQ(magnitudeDbAt(silence, 48000, freqs).front(), kSilenceDb);
    EXPECT_EQ(magnitudeBinsDb(IrPoints{})[3], kSilenceDb);
}

TEST(Response, LogFrequenciesSpanTheAxis)
{
    // Four points make three equal ratios of 10. The last must be exactly 20000, where the inner
    // ones may carry rounding from the power.
    const auto f = logFrequencies(20, 20000, 4);
    ASSERT_EQ(f.size(), 4u);
    EXPECT_DOUBLE_EQ(f[0], 20);
    EXPECT_NEAR(f[1], 200, 1e-9);
    EXPECT_NEAR(f[2], 2000, 1e-9);
    EXPECT_EQ(f[3], 20000);
    // One point cannot span a range, and a logarithmic axis cannot start at 0; both give an empty
    // list.
    EXPECT_TRUE(logFrequencies(20, 20000, 1).empty());
    EXPECT_TRUE(logFrequencies(0, 20000, 10).empty());
}

// ---- Energy kept -------------------------------------------------------

TEST(EnergyKept, SpanCoversTheFirst11_6Ms)
{
    // The span is 512 / 44100 s, and a part of a sample counts as a whole one: 48000 * 512 / 44100
    // = 557.3 gives 558, not 557.
    EXPECT_EQ(keptSampleCount(44100), 512u);
    EXPECT_EQ(keptSampleCount(48000), 558u);   // 557.3 samples
    EXPECT_EQ(keptSampleCount(88200), 1024u);
    EXPECT_EQ(keptSampleCount(96000), 1115u);  // 1114.6 samples
    EXPECT_EQ(keptSampleCount(0), 0u);
}

TEST(EnergyKept, ShortAndLongImpulseResponses)
{
    // Exponential decay r^n over `length` samples: the share in the first N
    // is (1 - r^2N) / (1 - r^2L).
    struct Case { double rate; std::size_t length; double r; };
    const Case cases[] = {
        {44100, 300, 0.99},      // shorter than 11.6 ms: everything kept
        {44100, 512, 0.999},     // exactly 11.6 ms
        {48000, 24000, 0.999},   // a 500 ms tail, mostly cut off
        {96000, 48000, 0.9995},
    };
    for (const Case& c : cases) {
        std::vector<float> x(c.length);
        for (std::size_t n = 0; n < c.length; ++n)
            x[n] = float(std::pow(c.r, double(n)));
        // A response shorter than the span has only its own length to keep: 300 of 300 samples,
        // which makes the expected share 100.
        const double kept = double(std::min(keptSampleCount(c.rate), c.length));
        const double expected = 100 * (1 - std::pow(c.r, 2 * kept)) / (1 - std::pow(c.r, 2 * double(c.length)));
        EXPECT_NEAR(energyKeptPercent(x, c.rate), expected, 1e-3) << c.rate << " Hz, " << c.length;
    }
    // The 500 ms tail at 48000 Hz keeps about two thirds.
    std::vector<float> tail(24000);
    for (std::size_t n = 0; n < tail.size(); ++n)
        tail[n] = float(std::pow(0.999, double(n)));
    EXPECT_NEAR(energyKeptPercent(tail, 48000), 67.2, 0.1);
}

TEST(EnergyKept, SilenceAndEnergyBehindTheCut)
{
    // Silence has no energy to divide by; nothing is lost by the cut, so the answer is 100 and not
    // NaN.
    EXPECT_EQ(energyKeptPercent(std::vector<float>(5000, 0.0f), 44100), 100.0);
    EXPECT_EQ(energyKeptPercent(std::vector<float>{}, 44100), 100.0);
    // Half the energy in the last sample kept, half in the first one cut.
    std::vector<float> x(1000, 0.0f);
    // 512 samples are kept at 44100 Hz, indices 0 to 511. A cut one sample early would give 0
    // percent, one sample late 100.
    x[511] = 0.5f;
    x[512] = -0.5f;
    EXPECT_DOUBLE_EQ(energyKeptPercent(x, 44100), 50.0);
}

// ---- Clipping ----------------------------------------------------------

TEST(Clipping, CountsPointsAtFullScale)
{
    IrPoints p = impulse(0.5);
    EXPECT_EQ(clippedPointCount(p), 0);
    p[1] = 0x7FFF00;  // 16-bit 0x7FFF
    p[2] = 0x7FFFF7;  // float +1.0 through the reader's rule
    p[3] = 0x800009;  // float -1.0
    p[4] = 0x800000;
    p[5] = 0x7FFEFF;  // one step below the threshold
    // The threshold applies to the size on both sides: 0x800101 is -0x7FFEFF, the mirror of the
    // point above, and isn't counted either. That leaves p[1] to p[4].
    p[6] = 0x800101;
    EXPECT_EQ(clippedPointCount(p), 4);
}

// ---- Shaping -----------------------------------------------------------

TEST(Fade, HalfCosineOverTheLast64Points)
{
    for (double c : {0.5, -0.75}) {
        IrPoints p{};
        // On a constant signal the faded points trace the fade curve itself.
        p.fill(floatToPoint(c));
        // An odd value ahead of the fade shows that the first 448 points are copied as they are.
        p[7] = 0x123456;
        const IrPoints f = fadeOut(p);
        for (std::size_t i = 0; i < kUnitPoints - kFadePoints; ++i)
            ASSERT_EQ(f[i], p[i]) << i;
        EXPECT_EQ(f[511], 0u);
        // Fade point i of 64 is scaled by 0.5 * (1 + cos(pi * (i + 1) / 64)): the first is already
        // slightly reduced, i = 31 is half, and i = 63 is exactly zero.
        EXPECT_NEAR(value(f[448]), c * 0.5 * (1 + std::cos(std::numbers::pi / 64)), 1e-6);
        EXPECT_NEAR(value(f[448 + 31]), c * 0.5, 1e-6);  // halfway down
        for (std::size_t i = 449; i < kUnitPoints; ++i)
            ASSERT_LT(std::abs(value(f[i])), std::abs(value(f[i - 1]))) << i;
    }
}

TEST(Level, PeakAndEnergy)
{
    IrPoints p{};
    p[0] = floatToPoint(0.3);
    p[1] = floatToPoint(-0.4);
    p[2] = floatToPoint(0.1);

    EXPECT_EQ(applyLevel(p, LevelMode::AsIs), p);

    // The largest point by size is negative, so a search for the largest signed value would pick
    // 0.3 and scale too far. The gain is kPeakTarget / 0.4, and signs are kept.
    const IrPoints peak = applyLevel(p, LevelMode::Peak);
    EXPECT_NEAR(value(peak[1]), -kPeakTarget, 1.0 / kFullScale);
    EXPECT_NEAR(20 * std::log10(peakOf(peak)), -1.0, 1e-5);
    EXPECT_NEAR(value(peak[0]) / value(p[0]), kPeakTarget / 0.4, 1e-5);

    // The energy is 0.09 + 0.16 + 0.01 = 0.26, so the gain is 1 / sqrt(0.26) = 1.96. The largest
    // point reaches -0.78, so no point is held at full scale and the sum can reach 1.
    const IrPoints energy = applyLevel(p, LevelMode::Energy);
    EXPECT_NEAR(energyOf(energy), 1.0, 1e-6);
    EXPECT_NEAR(value(energy[2]) / value(p[2]), 1 / std::sqrt(0.26), 1e-5);

    // A lone impulse at unit energy is full scale, held at the top step.
    EXPECT_EQ(applyLevel(impulse(-0.25, 9), LevelMode::Energy)[9], 0x800000u);
    EXPECT_EQ(applyLevel(impulse(0.25, 9), LevelMode::Energy)[9], 0x7FFFFFu);

    // Silence stays silence.
    EXPECT_EQ(applyLevel(IrPoints{}, LevelMode::Peak), IrPoints{});
    EXPECT_EQ(applyLevel(IrPoints{}, LevelMode::Energy), IrPoints{});
}

TEST(Shaping, FadeComesBeforeLevel)
{
    IrPoints p{};
    p.fill(floatToPoint(0.1));
    p[511] = floatToPoint(0.5);  // the peak sits where the fade ends

    EXPECT_EQ(shapePoints(p, false, LevelMode::AsIs), p);
    EXPECT_EQ(shapePoints(p, true, LevelMode::AsIs), fadeOut(p));
    // The fade removes the 0.5, leaving 0.1 as the peak to raise to the target. Levelling first
    // would take its gain from the 0.5 and leave this point at a fifth of the target.
    const IrPoints shaped = shapePoints(p, true, LevelMode::Peak);
    EXPECT_EQ(shaped[511], 0u);
    EXPECT_NEAR(value(shaped[0]), kPeakTarget, 1.0 / kFullScale);
}

// Where the sound starts: the first sample within 40 dB of the peak, so low
// noise before it does not count and an early quiet sample at the threshold does.
TEST(Onset, FirstSampleWithinFortyDecibelsOfThePeak)
{
    const float peak = 0.8f;
    const float atThreshold = float(peak * std::pow(10.0, -40.0 / 20.0));
    struct Case {
        const char* name;
        std::vector<std::pair<std::size_t, float>> samples;  // index, value; the rest are zero
        std::size_t expected;
    } cases[] = {
        {"impulse first", {{0, peak}}, 0},
        {"noise below the threshold before it", {{3, atThreshold * 0.9f}, {100, -atThreshold * 0.9f}, {441, -peak}}, 441},
        {"a sample at the threshold counts", {{7, -atThreshold * 1.0001f}, {441, peak}}, 7},
        {"peak negative", {{50, -peak}, {60, 0.1f}}, 50},
    };
    for (const Case& c : cases) {
        std::vector<float> channel(2000, 0.0f);
        for (auto [at, value] : c.samples)
            channel[at] = value;
        EXPECT_EQ(onsetSample(channel), c.expected) << c.name;
    }
    EXPECT_DOUBLE_EQ(onsetMs(std::vector<float>(2000, 0.0f), 44100), 0.0);
    EXPECT_EQ(onsetSample(std::vector<float>(20, 0.0f)), 20u);
    std::vector<float> late(2000, 0.0f);
    late[480] = 0.5f;
    EXPECT_DOUBLE_EQ(onsetMs(late, 48000), 10.0);
}
