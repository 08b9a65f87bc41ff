// Fitting a whole IR into 512 points: the minimum-phase step on IRs whose
// answer is known, the cost's gradient against finite differences, and the
// fit on a generated cabinet-like IR.
#include "IrFit.h"
#include "IrFitPoints.h"
#include "PreparedFile.h"
#include "WavWriter.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <random>
#include <vector>

using namespace brindle::core;

namespace {

constexpr double kRate = 44100.0;

// A second-order section (direct form I), coefficients from the usual
// bilinear-transform recipes.
struct Biquad {
    double b0, b1, b2, a1, a2;
    void apply(std::vector<double>& x) const
    {
        double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
        for (double& v : x) {
            const double y = b0 * v + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2;
            x2 = x1, x1 = v, y2 = y1, y1 = y;
            v = y;
        }
    }
};

Biquad peaking(double f, double q, double gainDb)
{
    const double a = std::pow(10.0, gainDb / 40), w = 2 * std::numbers::pi * f / kRate;
    const double alpha = std::sin(w) / (2 * q), a0 = 1 + alpha / a;
    return {(1 + alpha * a) / a0, -2 * std::cos(w) / a0, (1 - alpha * a) / a0, -2 * std::cos(w) / a0,
            (1 - alpha / a) / a0};
}

Biquad lowPass(double f, double q)
{
    const double w = 2 * std::numbers::pi * f / kRate, alpha = std::sin(w) / (2 * q), c = std::cos(w);
    const double a0 = 1 + alpha;
    return {(1 - c) / 2 / a0, (1 - c) / a0, (1 - c) / 2 / a0, -2 * c / a0, (1 - alpha) / a0};
}

Biquad highPass(double f, double q)
{
    const double w = 2 * std::numbers::pi * f / kRate, alpha = std::sin(w) / (2 * q), c = std::cos(w);
    const double a0 = 1 + alpha;
    return {(1 + c) / 2 / a0, -(1 + c) / a0, (1 + c) / 2 / a0, -2 * c / a0, (1 - alpha) / a0};
}

// 300 ms of a cabinet-like IR: a narrow speaker resonance near 100 Hz that
// rings well past 512 points, a low cut, a roll-off above 5 kHz, and a few
// early reflections. `preDelayMs` of -70 dB noise go before the onset.
std::vector<double> cabinet(double preDelayMs = 0)
{
    std::vector<double> ir(std::size_t(0.3 * kRate), 0.0);
    ir[0] = 1.0;
    ir[90] = -0.35;
    ir[233] = 0.2;
    highPass(90, 0.7).apply(ir);
    highPass(90, 0.7).apply(ir);
    peaking(100, 5, 12).apply(ir);
    lowPass(5000, 0.7).apply(ir);
    lowPass(7000, 0.7).apply(ir);
    double peak = 0;
    for (double v : ir)
        peak = std::max(peak, std::abs(v));
    for (double& v : ir)
        v *= 0.5 / peak;

    std::mt19937 random(7);
    std::normal_distribution<double> noise(0.0, 0.5 * std::pow(10.0, -70.0 / 20));
    std::vector<double> delayed(std::size_t(preDelayMs * kRate / 1000));
    for (double& v : delayed)
        v = noise(random);
    delayed.insert(delayed.end(), ir.begin(), ir.end());
    return delayed;
}

std::span<const double> firstPoints(const std::vector<double>& x) { return std::span(x).first(kFitPoints); }

}  // namespace

TEST(MinimumPhase, KnownCases)
{
    std::vector<double> exponential(300);
    for (std::size_t n = 0; n < exponential.size(); ++n)
        exponential[n] = 0.8 * std::pow(0.9, double(n));
    std::vector<double> delayedImpulse(700, 0.0);
    delayedImpulse[123] = -0.5;
    // A zero outside the unit circle: its minimum-phase twin is reversed.
    const std::vector<double> maximumPhase{0.3, 1.0};

    struct Case {
        const char* name;
        std::vector<double> in;
        std::vector<double> expected;
    };
    std::vector<double> impulseAtZero(700, 0.0);
    impulseAtZero[0] = 0.5;  // magnitude only: the sign goes
    const Case cases[] = {
        {"already minimum phase", exponential, exponential},
        {"delayed impulse", delayedImpulse, impulseAtZero},
        {"maximum phase", maximumPhase, {1.0, 0.3}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto out = minimumPhase(c.in);
        ASSERT_EQ(out.size(), 65536u);
        for (std::size_t n = 0; n < out.size(); ++n)
            ASSERT_NEAR(out[n], n < c.expected.size() ? c.expected[n] : 0.0, 1e-9) << "at " << n;
    }
}

TEST(MinimumPhase, TransformGrowsWithTheIr)
{
    EXPECT_EQ(minimumPhase(std::vector<double>(16384, 0.01)).size(), 65536u);
    EXPECT_EQ(minimumPhase(std::vector<double>(16385, 0.01)).size(), 131072u);
}

TEST(Resample, ToTheUnitRate)
{
    // A 1 kHz tone at 48000 Hz is a 1 kHz tone at 44100 Hz, same length in time.
    std::vector<float> tone(48000);
    for (std::size_t n = 0; n < tone.size(); ++n)
        tone[n] = float(0.5 * std::sin(2 * std::numbers::pi * 1000 * double(n) / 48000));
    const auto out = resampleWhole(tone, 48000);
    ASSERT_NEAR(double(out.size()), 44100, 1);
    for (std::size_t n = 1000; n < 43000; n += 97)
        ASSERT_NEAR(out[n], 0.5 * std::sin(2 * std::numbers::pi * 1000 * double(n) / kRate), 1e-3) << "at " << n;

    const std::vector<float> same{0.25f, -0.5f, 0.125f};
    EXPECT_EQ(resampleWhole(same, kRate), (std::vector<double>{0.25, -0.5, 0.125}));
}

TEST(MatchFigures, GainAloneDoesNotCount)
{
    const auto whole = cabinet();
    std::vector<double> quieter = whole;
    for (double& v : quieter)
        v *= 0.25;
    const MatchFigures same = matchFigures(whole, whole);
    const MatchFigures scaled = matchFigures(quieter, whole);
    EXPECT_NEAR(same.mid, 0, 1e-9);
    EXPECT_NEAR(same.low, 0, 1e-9);
    EXPECT_NEAR(scaled.mid, 0, 1e-9);
    EXPECT_NEAR(scaled.low, 0, 1e-9);
    // The cut loses the resonance's tail: the low band shows it.
    EXPECT_GT(matchFigures(firstPoints(whole), whole).low, 1.0);
}

TEST(MatchFigures, AReferenceMadeOnceGivesTheSameFigures)
{
    // The pane transforms the whole IR once and compares each version with
    // it; the figures must be check's to the last bit.
    const auto whole = cabinet(4);
    const MatchReference reference = matchReference(whole);
    const std::span<const double> cut = firstPoints(whole);
    std::vector<double> faded(cut.begin(), cut.end());
    for (std::size_t k = 0; k < faded.size(); ++k)
        faded[k] *= 1.0 - double(k) / double(faded.size());
    const std::vector<double> other = cabinet();
    for (std::span<const double> version : {cut, std::span<const double>(faded), firstPoints(other)}) {
        const MatchFigures once = matchFigures(version, reference);
        const MatchFigures each = matchFigures(version, whole);
        EXPECT_EQ(once.mid, each.mid);
        EXPECT_EQ(once.low, each.low);
    }
    // A version longer than the reference has room for has no figures.
    EXPECT_TRUE(std::isnan(matchFigures(std::vector<double>(reference.size + 1, 0.5), reference).mid));
}

TEST(FitCost, GradientMatchesFiniteDifferences)
{
    const auto whole = cabinet();
    SmoothedResponseCost cost(whole);
    const auto start = minimumPhase(whole);
    std::vector<double> points(start.begin(), start.begin() + kFitPoints);
    // Away from the start, so the gradient is not near zero by chance.
    std::mt19937 random(3);
    std::normal_distribution<double> jitter(0.0, 1e-3);
    for (double& p : points)
        p += jitter(random);

    std::vector<double> gradient(kFitPoints);
    cost.evaluate(points, gradient);
    for (std::size_t n : {0u, 1u, 2u, 40u, 255u, 256u, 511u}) {
        const double h = 1e-6;
        std::vector<double> up = points, down = points;
        up[n] += h;
        down[n] -= h;
        const double numeric = (cost.evaluate(up, {}) - cost.evaluate(down, {})) / (2 * h);
        EXPECT_NEAR(gradient[n], numeric, 1e-4 * std::max(1.0, std::abs(numeric))) << "point " << n;
    }
}

TEST(FitWholeIr, BeatsTheCutBelow200HzWhateverThePreDelay)
{
    const auto whole = cabinet();
    const auto delayed = cabinet(10);
    const MatchFigures cut = matchFigures(firstPoints(whole), whole);

    const FitResult fit = fitWholeIr(whole);
    const FitResult fitDelayed = fitWholeIr(delayed);
    EXPECT_TRUE(fit.improved);
    EXPECT_GT(fit.iterations, 0);
    EXPECT_LT(fit.figures.low, cut.low - 1.0) << "cut " << cut.low << " fit " << fit.figures.low;
    EXPECT_LT(fit.figures.low, fit.startFigures.low);
    EXPECT_LT(fit.figures.mid, 1.5);
    EXPECT_NEAR(fitDelayed.figures.low, fit.figures.low, 0.15);
    EXPECT_NEAR(fitDelayed.figures.mid, fit.figures.mid, 0.15);
    EXPECT_EQ(matchFigures(fit.points, whole).low, fit.figures.low);
}

TEST(FitWholeIr, CancelReturnsTheStart)
{
    const auto whole = cabinet();
    const std::atomic<bool> cancel{true};
    const FitResult fit = fitWholeIr(whole, &cancel);
    EXPECT_FALSE(fit.improved);
    EXPECT_EQ(fit.iterations, 0);
    const auto start = minimumPhase(whole);
    for (std::size_t n = 0; n < kFitPoints; ++n)
        ASSERT_EQ(fit.points[n], start[n]) << "at " << n;
    EXPECT_EQ(fit.figures.low, fit.startFigures.low);
}

// In the unit's terms: 24-bit points from a float channel at its own rate,
// and the figures of the points actually sent.
TEST(FitWholeIr, PointsTheUnitGets)
{
    const std::vector<double> ir = cabinet();
    const std::vector<float> channel(ir.begin(), ir.end());
    const auto fitted = fittedPoints(channel, kFitRate);
    ASSERT_TRUE(fitted.has_value());
    const IrPoints cut = floatsToPoints(std::span(channel).first(kFitPoints));
    const auto cutFigures = matchOfPoints(cut, channel, kFitRate);
    const auto fitFigures = matchOfPoints(*fitted, channel, kFitRate);
    ASSERT_TRUE(cutFigures && fitFigures);
    EXPECT_LT(fitFigures->low + 1.0, cutFigures->low);
    EXPECT_TRUE(matchText(*fitFigures).startsWith("80 Hz-10 kHz ")) << matchText(*fitFigures).toStdString();
    // A rate the resampler refuses gives nothing rather than wrong points.
    EXPECT_FALSE(fittedPoints(channel, 0.0).has_value());
}

// A short IR, all of it inside the 512 points, behind a deep low cut: the
// plain cut is the whole IR, and its minimum-phase version, truncated,
// is not. The fit starts from the cut and never ends farther from the whole.
std::vector<double> shortLowCutIr(std::size_t length)
{
    std::vector<double> ir(length, 0.0);
    ir[0] = 1.0;
    ir[40] = -0.3;
    highPass(90, 0.7).apply(ir);
    highPass(90, 0.7).apply(ir);
    peaking(100, 2, 6).apply(ir);
    lowPass(5000, 0.7).apply(ir);
    return ir;
}

TEST(FitWholeIr, StartsFromTheCutWhereTheCutIsCloser)
{
    for (std::size_t length : {200u, 300u, 400u}) {
        const auto whole = shortLowCutIr(length);
        std::vector<double> padded = whole;
        padded.resize(kFitPoints);
        const MatchFigures cut = matchFigures(padded, whole);
        const FitResult fit = fitWholeIr(whole);
        EXPECT_TRUE(fit.plainStart) << length;
        EXPECT_LE(fit.figures.low, cut.low + kLowEndAllowanceDb) << length;
        EXPECT_LE(fit.figures.mid, cut.mid + kLowEndAllowanceDb) << length;
    }
    // Where minimum phase is the better start, it stays the start.
    EXPECT_FALSE(fitWholeIr(cabinet()).plainStart);
}

// The same as the unit gets it: a stereo 96 kHz file with 1 ms of pre-delay,
// its cut through the reader's own conversion against the fit.
TEST(FitWholeIr, NeverFartherThanTheCutOfAStereo96kHzFile)
{
    QTemporaryDir dir;
    const double ratio = 96000.0 / kRate;
    for (std::size_t length : {200u, 400u}) {
        // The IR at 96 kHz: every 44100 Hz sample spread by linear steps.
        const auto ir = shortLowCutIr(length);
        std::vector<std::int64_t> channel(96, 0);
        for (std::size_t n = 0; double(n) < double(ir.size()) * ratio; ++n) {
            const double at = double(n) / ratio;
            const auto k = std::size_t(at);
            const double next = k + 1 < ir.size() ? ir[k + 1] : 0.0;
            channel.push_back(std::llround(3e6 * (ir[k] + (at - double(k)) * (next - ir[k]))));
        }
        const QString path = wav::write(dir, QStringLiteral("short%1.wav").arg(length),
                                        wav::file({1, 2, 96000, 24}, wav::pcm(wav::stereo(channel, channel), 3)));
        const PreparedFile file = prepareFile(UploadKind::IR, path);
        ASSERT_TRUE(file.usable()) << file.error.toStdString();
        const auto fitted = pointsToSend(file, false, LevelMode::AsIs, true);
        ASSERT_TRUE(fitted);
        const auto cutFigures = matchOfPoints(file.words, file.original, 96000);
        const auto fitFigures = matchOfPoints(*fitted, file.original, 96000);
        ASSERT_TRUE(cutFigures && fitFigures);
        EXPECT_LE(fitFigures->low, cutFigures->low + kLowEndAllowanceDb) << length;
    }
}
