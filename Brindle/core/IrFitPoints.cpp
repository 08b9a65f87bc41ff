/*
 * Turns a channel into the points a fit gives for it, and measures how near a set of points comes
 * to a channel. Both start by resampling the whole channel in the same way, and both give nothing
 * when that yields no samples.
 */
#include "IrFitPoints.h"

#include <vector>

namespace brindle::core {

std::optional<IrPoints> fittedPoints(std::span<const float> channel, double rate, const std::atomic<bool>* cancel)
{
    const std::vector<double> whole = resampleWhole(channel, rate);
    if (whole.empty())
        return std::nullopt;
    const FitResult fit = fitWholeIr(whole, cancel);
    const std::vector<float> floats(fit.points.begin(), fit.points.end());
    return floatsToPoints(floats);
}

std::optional<MatchFigures> matchOfPoints(const IrPoints& points, std::span<const float> channel, double rate)
{
    const std::vector<double> whole = resampleWhole(channel, rate);
    if (whole.empty())
        return std::nullopt;
    // The points are turned back into floats, so what the conversion to points loses shows in the
    // figures.
    const std::vector<float> floats = pointsToFloats(points);
    const std::vector<double> sent(floats.begin(), floats.end());
    return matchFigures(sent, whole);
}

QString matchText(const MatchFigures& figures)
{
    return QStringLiteral("80 Hz-10 kHz %1 dB, 40-200 Hz %2 dB (RMS, 1/6 octave, against the whole file at 44100 Hz)")
        .arg(figures.mid, 0, 'f', 1)
        .arg(figures.low, 0, 'f', 1);
}

} // namespace brindle::core
