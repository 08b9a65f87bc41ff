/*
 * Renders the Drive phrase through an impulse response and measures the result; levelling turns
 * that one measurement into a single gain for the points.
 */
#include "DriveLoudness.h"

#include "Convolution.h"
#include "Listening.h"
#include "Loudness.h"
#include "Phrases.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

namespace brindle::core {

double driveLoudnessLufs(const IrPoints& points)
{
    return driveLoudnessLufs(pointsAsIr(points));
}

double driveLoudnessLufs(std::span<const double> ir44100)
{
    const auto rendered = convolveAsLong(phrase(Phrase::Drive), ir44100);
    const std::vector<float> samples(rendered.begin(), rendered.end());
    return integratedLoudnessLufs(samples);
}

IrPoints levelByLoudness(const IrPoints& points)
{
    const double lufs = driveLoudnessLufs(points);
    std::int32_t peak = 0;
    for (std::uint32_t w : points)
        peak = std::max(peak, std::abs(pointValue(w)));
    // Without a finite loudness there is no usable gain, and a zero peak would divide by zero
    // below.
    if (!std::isfinite(lufs) || peak == 0)
        return points;
    // The largest magnitude a point may take without reading as clipped.
    const double headroom = double(kClipMagnitude - 1) / double(peak);
    // The smaller gain wins: a peak of 4194304 allows just under 2, however much more the loudness
    // asks for.
    const double gain = std::min(gainToLoudness(lufs, kListeningLufs), headroom);
    IrPoints out{};
    for (std::size_t i = 0; i < points.size(); ++i)
        out[i] = floatToPoint(double(pointValue(points[i])) * gain / kFullScale);
    return out;
}

}  // namespace brindle::core
