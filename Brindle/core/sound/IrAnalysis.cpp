/*
 * Converts between the unit's 24-bit words and fractions of full scale, and derives the response,
 * kept energy, onset, clipping and shaping from them. Shaping unpacks each word with pointValue,
 * works in double and packs the result through floatToPoint, which rounds and saturates. Fading
 * comes before levelling, and the Loudness mode hands over to levelByLoudness, which uses the
 * conversions here in turn. The one piece of shared state is a constant twiddle table built on
 * first use.
 */
#include "IrAnalysis.h"

#include "DriveLoudness.h"

#include <algorithm>
#include <cmath>
#include <complex>
#include <numbers>

namespace brindle::core {

namespace {

constexpr std::int32_t kMaxPoint = 0x7FFFFF;
constexpr std::int32_t kMinPoint = -0x800000;

double toDb(double magnitude)
{
    return magnitude > 0.0 ? 20.0 * std::log10(magnitude) : kSilenceDb;
}

// cos and sin of 2 pi m / 512 for m = 0..511, built once.
const std::array<std::complex<double>, kUnitPoints>& twiddles()
{
    // A function-local static is initialised once even when several threads arrive together, which
    // the any-thread rule relies on.
    static const auto table = [] {
        std::array<std::complex<double>, kUnitPoints> t{};
        for (std::size_t m = 0; m < kUnitPoints; ++m)
            t[m] = std::polar(1.0, -2.0 * std::numbers::pi * double(m) / double(kUnitPoints));
        return t;
    }();
    return table;
}

// A gain that pushes a point past full scale saturates it in floatToPoint instead of wrapping its
// sign.
IrPoints scaled(const IrPoints& points, double gain)
{
    IrPoints out;
    for (std::size_t i = 0; i < kUnitPoints; ++i)
        out[i] = floatToPoint(double(pointValue(points[i])) / kFullScale * gain);
    return out;
}

} // namespace

std::int32_t pointValue(std::uint32_t word)
{
    const std::int32_t v = static_cast<std::int32_t>(word & 0xFFFFFF);
    // Bit 23 is the sign: 0xFFFFFF is 16777215, less 16777216 gives -1, and 0x800000 gives
    // -8388608.
    return (v & 0x800000) ? v - 0x1000000 : v;
}

float pointToFloat(std::uint32_t word)
{
    // Every 24-bit value fits a float's mantissa, and the scale is a power of two.
    return static_cast<float>(pointValue(word)) / static_cast<float>(kFullScale);
}

std::uint32_t floatToPoint(double x)
{
    // NaN fails both limit comparisons below and would reach the integer cast, which is undefined
    // for it.
    if (std::isnan(x))
        return 0;
    const double steps = std::round(x * kFullScale);
    // Clamped while still a double, because casting an out-of-range value is undefined: 1.0 gives
    // 8388608 steps and is held at 8388607.
    const std::int32_t v = steps >= kMaxPoint ? kMaxPoint
                         : steps <= kMinPoint ? kMinPoint
                                              : static_cast<std::int32_t>(steps);
    // The mask drops the sign extension, so -1 is stored as 0xFFFFFF with the top byte zero.
    return static_cast<std::uint32_t>(v) & 0xFFFFFF;
}

std::vector<float> pointsToFloats(const IrPoints& points)
{
    std::vector<float> out(kUnitPoints);
    std::transform(points.begin(), points.end(), out.begin(), pointToFloat);
    return out;
}

IrPoints floatsToPoints(std::span<const float> samples)
{
    IrPoints out{};
    for (std::size_t i = 0; i < kUnitPoints && i < samples.size(); ++i)
        out[i] = floatToPoint(samples[i]);
    return out;
}

std::array<double, kResponseBins> magnitudeBinsDb(const IrPoints& points)
{
    const auto& w = twiddles();
    std::array<double, kResponseBins> out{};
    for (std::size_t k = 0; k < kResponseBins; ++k) {
        std::complex<double> sum;
        // The twiddles repeat every 512 steps, so the product is reduced modulo 512: k = 3, n =
        // 200 gives 600, entry 88.
        for (std::size_t n = 0; n < kUnitPoints; ++n) {
            if (points[n] & 0xFFFFFF)
                sum += double(pointToFloat(points[n])) * w[(k * n) % kUnitPoints];
        }
        out[k] = toDb(std::abs(sum));
    }
    return out;
}

std::vector<double> magnitudeDbAt(std::span<const float> samples, double sampleRate,
                                  std::span<const double> frequencies)
{
    std::vector<double> out;
    out.reserve(frequencies.size());
    for (double f : frequencies) {
        // Phase advance per sample in radians; a quarter of the sample rate gives -pi/2.
        const double step = -2.0 * std::numbers::pi * f / sampleRate;
        std::complex<double> sum;
        for (std::size_t n = 0; n < samples.size(); ++n) {
            if (samples[n] != 0.0f)
                sum += double(samples[n]) * std::polar(1.0, step * double(n));
        }
        out.push_back(toDb(std::abs(sum)));
    }
    return out;
}

std::vector<double> logFrequencies(double low, double high, int count)
{
    std::vector<double> out;
    // The negated comparisons also refuse NaN bounds, and a count of 1 would divide by zero below.
    if (count < 2 || !(low > 0.0) || !(high > low))
        return out;
    out.reserve(std::size_t(count));
    const double ratio = std::log(high / low);
    for (int i = 0; i < count; ++i)
        out.push_back(low * std::exp(ratio * double(i) / double(count - 1)));
    out.back() = high;  // exactly, whatever the rounding above
    return out;
}

std::size_t keptSampleCount(double sampleRate)
{
    if (!(sampleRate > 0.0))
        return 0;
    return static_cast<std::size_t>(std::ceil(double(kUnitPoints) * sampleRate / kUnitRate));
}

double energyKeptPercent(std::span<const float> channel, double sampleRate)
{
    const std::size_t kept = std::min(keptSampleCount(sampleRate), channel.size());
    double head = 0.0;
    double total = 0.0;
    for (std::size_t i = 0; i < channel.size(); ++i) {
        const double e = double(channel[i]) * double(channel[i]);
        total += e;
        if (i < kept)
            head += e;
    }
    return total > 0.0 ? 100.0 * head / total : 100.0;
}

double shownKeptPercent(double percent)
{
    return std::floor(percent * 10.0) / 10.0;
}

std::size_t onsetSample(std::span<const float> channel)
{
    float peak = 0.0f;
    // std::max keeps its first argument when the second is NaN, so a NaN sample leaves the peak
    // alone.
    for (float x : channel)
        peak = std::max(peak, std::abs(x));
    if (!(peak > 0.0f))
        return channel.size();
    // 40 dB down is a factor of 0.01: a peak of 0.5 sets the threshold at 0.005.
    const double threshold = double(peak) * std::pow(10.0, -kOnsetBelowPeakDb / 20.0);
    // The peak sample itself meets the threshold, so the search finds an index inside the channel.
    const auto first = std::find_if(channel.begin(), channel.end(), [threshold](float x) { return std::abs(double(x)) >= threshold; });
    return std::size_t(first - channel.begin());
}

double onsetMs(std::span<const float> channel, double sampleRate)
{
    const std::size_t at = onsetSample(channel);
    if (at >= channel.size() || !(sampleRate > 0.0))
        return 0.0;
    return 1000.0 * double(at) / sampleRate;
}

int clippedPointCount(const IrPoints& points)
{
    return int(std::count_if(points.begin(), points.end(),
                             [](std::uint32_t w) { return std::abs(pointValue(w)) >= kClipMagnitude; }));
}

IrPoints fadeOut(const IrPoints& points)
{
    IrPoints out = points;
    const std::size_t first = kUnitPoints - kFadePoints;
    for (std::size_t k = 0; k < kFadePoints; ++k) {
        // Using k + 1 means the first faded point is already slightly lowered and the last gets 0;
        // k = 31, point 479, gets 0.5.
        const double gain = 0.5 * (1.0 + std::cos(std::numbers::pi * double(k + 1) / double(kFadePoints)));
        out[first + k] = floatToPoint(double(pointValue(points[first + k])) / kFullScale * gain);
    }
    return out;
}

IrPoints applyLevel(const IrPoints& points, LevelMode mode)
{
    double peak = 0.0;
    double energy = 0.0;
    for (std::uint32_t w : points) {
        const double x = double(pointValue(w)) / kFullScale;
        peak = std::max(peak, std::abs(x));
        energy += x * x;
    }
    // Checked before the gain is worked out, since zero points would make either division below a
    // division by zero.
    if (mode == LevelMode::AsIs || peak == 0.0)
        return points;
    if (mode == LevelMode::Loudness)
        return levelByLoudness(points);
    // Energy grows with the square of the gain, hence the root: an energy of 0.25 needs a gain of
    // 2.
    const double gain = mode == LevelMode::Peak ? kPeakTarget / peak : 1.0 / std::sqrt(energy);
    return scaled(points, gain);
}

IrPoints shapePoints(const IrPoints& points, bool fade, LevelMode mode)
{
    return applyLevel(fade ? fadeOut(points) : points, mode);
}

} // namespace brindle::core
