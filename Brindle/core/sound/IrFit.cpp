#include "IrFit.h"

#include "RealFft.h"

#include <lbfgs.h>
#include <soxr.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <numbers>
#include <limits>
#include <numeric>

namespace brindle::core {

namespace {

constexpr std::size_t kMetricSize = std::size_t{1} << 18;
constexpr std::size_t kCostSize = 16384;
constexpr std::size_t kMinCepstrumSize = 65536;
// Keeps the logarithm finite for bands with no energy at all.
constexpr double kPowerFloor = 1e-30;

std::vector<std::complex<double>> spectrumOf(std::span<const double> x, std::size_t n)
{
    std::vector<double> padded(n, 0.0);
    std::copy_n(x.begin(), std::min(x.size(), n), padded.begin());
    std::vector<std::complex<double>> bins;
    forwardFft(padded, bins);
    return bins;
}

std::vector<double> powerOf(std::span<const double> x, std::size_t n)
{
    const auto bins = spectrumOf(x, n);
    std::vector<double> power(bins.size());
    std::transform(bins.begin(), bins.end(), power.begin(), [](auto b) { return std::norm(b); });
    return power;
}

// ---- Bands ---------------------------------------------------------------

struct BinRange {
    std::size_t first;
    std::size_t count;
};

// The FFT bins of an n-point transform in [f 2^(-1/12), f 2^(1/12)]; the
// nearest bin when the band is narrower than one bin.
BinRange sixthOctaveBins(double f, std::size_t n)
{
    const double perHz = double(n) / kFitRate;
    const std::size_t top = n / 2;
    const auto first = std::size_t(std::ceil(f * std::exp2(-1.0 / 12) * perHz));
    const auto last = std::min(std::size_t(std::floor(f * std::exp2(1.0 / 12) * perHz)), top);
    if (last < first) {
        const auto nearest = std::min(std::size_t(std::lround(f * perHz)), top);
        return {nearest, 1};
    }
    return {first, last - first + 1};
}

double bandMean(const std::vector<double>& power, BinRange r)
{
    const auto begin = power.begin() + std::ptrdiff_t(r.first);
    return std::accumulate(begin, begin + std::ptrdiff_t(r.count), 0.0) / double(r.count);
}

double powerDb(double power) { return 10.0 * std::log10(power + kPowerFloor); }

// from, from 2^(1/perOctave), ... up to `to`.
std::vector<double> logSpaced(double from, double to, int perOctave)
{
    std::vector<double> f;
    for (int i = 0;; ++i) {
        const double x = from * std::exp2(double(i) / perOctave);
        if (x > to * (1 + 1e-9))
            return f;
        f.push_back(x);
    }
}

bool inRange(double f, double lo, double hi) { return f >= lo * (1 - 1e-9) && f <= hi * (1 + 1e-9); }

std::size_t cepstrumSize(std::size_t length)
{
    return std::max(kMinCepstrumSize, std::bit_ceil(std::max<std::size_t>(4 * length, 1)));
}

// ---- Resampling ------------------------------------------------------------

// Input frames handed to the resampler per call: the conversion runs in
// blocks, so its own buffers stay small whatever the length.
constexpr std::size_t kResampleBlock = 65536;

std::vector<double> soxrStream(const void* in, std::size_t frames, soxr_datatype_t inType, std::size_t inSize, double from, double to)
{
    if (!(from > 0) || !(to > 0))
        return {};
    const soxr_io_spec_t io = soxr_io_spec(inType, SOXR_FLOAT64_I);
    const soxr_quality_spec_t quality = soxr_quality_spec(SOXR_VHQ, 0);
    // One thread: the conversion runs on the caller's thread only.
    const soxr_runtime_spec_t runtime = soxr_runtime_spec(1);
    soxr_error_t error = nullptr;
    const soxr_t resampler = soxr_create(from, to, 1, &error, &io, &quality, &runtime);
    if (error)
        return {};
    // As many points as the input spans at the new rate; the resampler
    // aligns them with the input (point 0 at frame 0) and, fed nothing,
    // hands out what it held back.
    const auto wanted = std::size_t(std::ceil(double(frames) * to / from));
    std::vector<double> out(wanted);
    const auto* bytes = static_cast<const unsigned char*>(in);
    std::size_t fed = 0;
    std::size_t made = 0;
    while (made < wanted && !error) {
        const std::size_t block = std::min(kResampleBlock, frames - fed);
        std::size_t used = 0;
        std::size_t got = 0;
        error = soxr_process(resampler, block ? bytes + fed * inSize : nullptr, block, &used, out.data() + made,
                             wanted - made, &got);
        fed += used;
        made += got;
        if (block == 0 && got == 0)
            break;  // flushed out
    }
    soxr_delete(resampler);
    if (error)
        return {};
    out.resize(made);
    return out;
}

}  // namespace

std::vector<double> resampleWhole(std::span<const float> channel, double rate)
{
    if (rate == kFitRate)
        return {channel.begin(), channel.end()};
    return soxrStream(channel.data(), channel.size(), SOXR_FLOAT32_I, sizeof(float), rate, kFitRate);
}

std::vector<double> resampleBetween(std::span<const double> channel, double fromRate, double toRate)
{
    if (fromRate == toRate)
        return {channel.begin(), channel.end()};
    return soxrStream(channel.data(), channel.size(), SOXR_FLOAT64_I, sizeof(double), fromRate, toRate);
}

std::vector<double> minimumPhase(std::span<const double> ir)
{
    const std::size_t n = cepstrumSize(ir.size());
    auto bins = spectrumOf(ir, n);

    // The real cepstrum of the floored log magnitude.
    double peak = 0;
    for (auto b : bins)
        peak = std::max(peak, std::abs(b));
    const double floor = std::max(1e-6 * peak, std::numeric_limits<double>::min());
    for (auto& b : bins)
        b = std::log(std::max(std::abs(b), floor));
    std::vector<double> cepstrum(n);
    backwardFft(bins, cepstrum);
    for (auto& c : cepstrum)
        c /= double(n);

    // Fold the anticausal half onto the causal one.
    for (std::size_t k = 1; k < n / 2; ++k)
        cepstrum[k] *= 2;
    std::fill(cepstrum.begin() + std::ptrdiff_t(n / 2 + 1), cepstrum.end(), 0.0);

    forwardFft(cepstrum, bins);
    for (auto& b : bins)
        b = std::exp(b);
    std::vector<double> out(n);
    backwardFft(bins, out);
    for (auto& x : out)
        x /= double(n);
    return out;
}

MatchReference matchReference(std::span<const double> whole44100, std::size_t longestVersion)
{
    MatchReference reference;
    reference.size = std::max(kMetricSize, std::bit_ceil(std::max(longestVersion, whole44100.size())));
    const auto whole = powerOf(whole44100, reference.size);
    for (double f : logSpaced(20, 20000, 24))
        reference.bandDb.push_back(powerDb(bandMean(whole, sixthOctaveBins(f, reference.size))));
    return reference;
}

MatchFigures matchFigures(std::span<const double> points44100, const MatchReference& whole)
{
    const std::size_t n = whole.size;
    if (points44100.size() > n) {
        constexpr double unknown = std::numeric_limits<double>::quiet_NaN();
        return {unknown, unknown};
    }
    const auto points = powerOf(points44100, n);

    const auto freqs = logSpaced(20, 20000, 24);
    std::vector<double> diff(freqs.size());
    double gain = 0;
    int midCount = 0;
    for (std::size_t i = 0; i < freqs.size(); ++i) {
        diff[i] = powerDb(bandMean(points, sixthOctaveBins(freqs[i], n))) - whole.bandDb[i];
        if (inRange(freqs[i], 80, 10000)) {
            gain += diff[i];
            ++midCount;
        }
    }
    gain /= midCount;

    auto rms = [&](double lo, double hi) {
        double sum = 0;
        int count = 0;
        for (std::size_t i = 0; i < freqs.size(); ++i)
            if (inRange(freqs[i], lo, hi)) {
                sum += (diff[i] - gain) * (diff[i] - gain);
                ++count;
            }
        return std::sqrt(sum / count);
    };
    return {rms(80, 10000), rms(40, 200)};
}

MatchFigures matchFigures(std::span<const double> points44100, std::span<const double> whole44100)
{
    return matchFigures(points44100, matchReference(whole44100, points44100.size()));
}

std::vector<double> smoothedResponseDb(std::span<const double> x44100, std::span<const double> frequencies)
{
    const std::size_t n = std::max(kMetricSize, std::bit_ceil(x44100.size()));
    const auto power = powerOf(x44100, n);
    std::vector<double> db;
    db.reserve(frequencies.size());
    for (double f : frequencies)
        db.push_back(powerDb(bandMean(power, sixthOctaveBins(f, n))));
    return db;
}

// ---- The fit's cost ----------------------------------------------------------

SmoothedResponseCost::SmoothedResponseCost(std::span<const double> whole44100)
{
    struct PointSet {
        std::vector<double> freqs;
        double totalWeight;
        bool mid;
    };
    auto join = [](std::vector<double> a, const std::vector<double>& b) {
        a.insert(a.end(), b.begin(), b.end());
        return a;
    };
    const PointSet sets[] = {
        {logSpaced(80, 10000, 48), 1.0, true},
        {logSpaced(40, 200, 48), 0.1, false},
        {join(logSpaced(20, 39, 48), logSpaced(10100, 20000, 48)), 0.01, false},
    };

    const std::size_t n = cepstrumSize(whole44100.size());
    const auto whole = powerOf(whole44100, n);
    for (const PointSet& set : sets)
        for (double f : set.freqs) {
            const BinRange r = sixthOctaveBins(f, kCostSize);
            m_bands.push_back({r.first, r.count, set.totalWeight / double(set.freqs.size()), set.mid});
            m_targetDb.push_back(powerDb(bandMean(whole, sixthOctaveBins(f, n))));
            m_midCount += set.mid ? 1 : 0;
        }

    m_padded.assign(kCostSize, 0.0);
    m_spectrum.resize(kCostSize / 2 + 1);
    m_power.resize(kCostSize / 2 + 1);
    m_binWeight.resize(kCostSize / 2 + 2);
    m_back.resize(kCostSize);
}

double SmoothedResponseCost::evaluate(std::span<const double> points, std::span<double> gradient)
{
    std::copy_n(points.begin(), std::min(points.size(), kFitPoints), m_padded.begin());
    forwardFft(m_padded, m_spectrum);
    std::transform(m_spectrum.begin(), m_spectrum.end(), m_power.begin(), [](auto b) { return std::norm(b); });

    const std::size_t count = m_bands.size();
    std::vector<double> bandPower(count);
    std::vector<double> error(count);
    double gain = 0;
    for (std::size_t j = 0; j < count; ++j) {
        bandPower[j] = bandMean(m_power, {m_bands[j].first, m_bands[j].count});
        error[j] = powerDb(bandPower[j]) - m_targetDb[j];
        if (m_bands[j].inMid)
            gain += error[j];
    }
    gain /= double(m_midCount);

    double cost = 0;
    for (std::size_t j = 0; j < count; ++j)
        cost += m_bands[j].weight * (error[j] - gain) * (error[j] - gain);
    if (gradient.empty())
        return cost;

    // dJ/de_j, with the gain's own dependence on the 80 Hz-10 kHz errors.
    std::vector<double> dError(count);
    double total = 0;
    for (std::size_t j = 0; j < count; ++j) {
        dError[j] = 2 * m_bands[j].weight * (error[j] - gain);
        total += dError[j];
    }
    for (std::size_t j = 0; j < count; ++j)
        if (m_bands[j].inMid)
            dError[j] -= total / double(m_midCount);

    // dJ/d|H_k|^2: each band spreads its share over its bins (a difference
    // array, then a running sum).
    std::fill(m_binWeight.begin(), m_binWeight.end(), 0.0);
    for (std::size_t j = 0; j < count; ++j) {
        const double dPower = dError[j] * 10.0 / (std::numbers::ln10 * (bandPower[j] + kPowerFloor));
        const double perBin = dPower / double(m_bands[j].count);
        m_binWeight[m_bands[j].first] += perBin;
        m_binWeight[m_bands[j].first + m_bands[j].count] -= perBin;
    }
    std::partial_sum(m_binWeight.begin(), m_binWeight.end(), m_binWeight.begin());

    // d|H_k|^2/dh_n = 2 Re(H_k e^(+j2pi kn/M)): one inverse transform of q H.
    // The inverse counts bins 0 and M/2 once, not twice, hence the two terms.
    const std::size_t top = kCostSize / 2;
    const double atZero = m_binWeight[0] * m_spectrum[0].real();
    const double atTop = m_binWeight[top] * m_spectrum[top].real();
    for (std::size_t k = 0; k <= top; ++k)
        m_spectrum[k] *= m_binWeight[k];
    backwardFft(m_spectrum, m_back);
    for (std::size_t i = 0; i < gradient.size() && i < kFitPoints; ++i)
        gradient[i] = m_back[i] + atZero + (i % 2 ? -atTop : atTop);
    return cost;
}

// ---- The fit -------------------------------------------------------------------

namespace {

struct FitRun {
    SmoothedResponseCost* cost;
    const std::atomic<bool>* cancel;
    int iterations = 0;
};

lbfgsfloatval_t evaluateFit(void* instance, const lbfgsfloatval_t* x, lbfgsfloatval_t* g, int n, lbfgsfloatval_t)
{
    auto* run = static_cast<FitRun*>(instance);
    return run->cost->evaluate({x, std::size_t(n)}, {g, std::size_t(n)});
}

int fitProgress(void* instance, const lbfgsfloatval_t*, const lbfgsfloatval_t*, lbfgsfloatval_t, lbfgsfloatval_t,
                lbfgsfloatval_t, lbfgsfloatval_t, int, int k, int)
{
    auto* run = static_cast<FitRun*>(instance);
    run->iterations = k;
    return run->cancel && run->cancel->load() ? 1 : 0;  // non-zero stops the search
}

bool cancelled(const std::atomic<bool>* cancel) { return cancel && cancel->load(); }

}  // namespace

FitResult fitWholeIr(std::span<const double> whole44100, const std::atomic<bool>* cancel)
{
    FitResult result;
    const auto minimum = minimumPhase(whole44100);
    std::array<double, kFitPoints> minimumStart{};
    std::copy_n(minimum.begin(), kFitPoints, minimumStart.begin());
    std::array<double, kFitPoints> plainStart{};
    std::copy_n(whole44100.begin(), std::min(whole44100.size(), kFitPoints), plainStart.begin());

    SmoothedResponseCost cost(whole44100);
    // Minimum phase is the better start for nearly every IR, but not for
    // all: one whose first 512 points already come closer (a short IR with
    // zeros near the unit circle, say) starts from those, so the fit never
    // ends farther from the whole file than the plain cut.
    const double minimumCost = cost.evaluate(minimumStart, {});
    const double plainCost = cost.evaluate(plainStart, {});
    result.plainStart = plainCost < minimumCost;
    const std::array<double, kFitPoints> start = result.plainStart ? plainStart : minimumStart;
    const double startCost = std::min(plainCost, minimumCost);
    result.points = start;

    auto finish = [&](bool improved) {
        result.improved = improved;
        if (!improved)
            result.points = start;
        result.startFigures = matchFigures(start, whole44100);
        result.figures = improved ? matchFigures(result.points, whole44100) : result.startFigures;
        return result;
    };
    if (cancelled(cancel))
        return finish(false);

    lbfgs_parameter_t param;
    lbfgs_parameter_init(&param);
    param.m = 30;
    param.max_iterations = 100;
    lbfgsfloatval_t* x = lbfgs_malloc(int(kFitPoints));
    std::copy(start.begin(), start.end(), x);
    FitRun run{&cost, cancel};
    lbfgsfloatval_t fitCost = startCost;
    // Whatever the outcome code (iteration limit, a line search that gives
    // up), x holds the best point reached; the cost comparison decides.
    lbfgs(int(kFitPoints), x, &fitCost, evaluateFit, fitProgress, &run, &param);
    std::copy_n(x, kFitPoints, result.points.begin());
    lbfgs_free(x);
    result.iterations = run.iterations;

    if (cancelled(cancel))
        return finish(false);
    finish(cost.evaluate(result.points, {}) < startCost);
    // The cost weighs 80 Hz-10 kHz above the low end, so a fit may still
    // trade some of 40-200 Hz away; never more than kLowEndAllowanceDb
    // beyond what the plain first 512 points give.
    const MatchFigures plainFigures = result.plainStart ? result.startFigures : matchFigures(plainStart, whole44100);
    if (result.figures.low > plainFigures.low + kLowEndAllowanceDb) {
        result.points = plainStart;
        result.figures = plainFigures;
        result.improved = false;
        result.plainStart = true;
    }
    return result;
}

}  // namespace brindle::core
