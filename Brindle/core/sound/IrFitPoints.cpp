#include "IrFitPoints.h"

#include "NumberText.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>
#include <vector>

// Its sentences, translated under a context of their own.
struct MatchText {
    Q_DECLARE_TR_FUNCTIONS(MatchText)
};

namespace brindle::core {

std::optional<IrPoints> fittedPoints(std::span<const float> channel, double rate, const std::atomic<bool>* cancel)
{
    const std::vector<double> whole = resampleWhole(channel, rate);
    if (whole.empty())
        return std::nullopt;
    const FitResult fit = fitWholeIr(whole, cancel);
    // Minimum phase gathers the IR's energy at its front, so the fitted points
    // can peak above the file itself. The fit ignores gain; held to the file's
    // own peak, the points clip only where the file does.
    double filePeak = 0;
    for (float x : channel)
        filePeak = std::max(filePeak, std::abs(static_cast<double>(x)));
    double fitPeak = 0;
    for (double x : fit.points)
        fitPeak = std::max(fitPeak, std::abs(x));
    const double gain = fitPeak > filePeak && fitPeak > 0 ? filePeak / fitPeak : 1.0;
    std::vector<float> floats;
    floats.reserve(fit.points.size());
    for (double x : fit.points)
        floats.push_back(static_cast<float>(x * gain));
    return floatsToPoints(floats);
}

std::optional<MatchFigures> matchOfPoints(const IrPoints& points, std::span<const float> channel, double rate)
{
    const std::vector<double> whole = resampleWhole(channel, rate);
    if (whole.empty())
        return std::nullopt;
    const std::vector<float> floats = pointsToFloats(points);
    const std::vector<double> sent(floats.begin(), floats.end());
    return matchFigures(sent, whole);
}

QString matchBandsText(const MatchFigures& figures)
{
    return MatchText::tr("80 Hz-10 kHz %1 dB, 40-200 Hz %2 dB").arg(decimalText(figures.mid, 1), decimalText(figures.low, 1));
}

QString matchMethodText()
{
    return MatchText::tr("RMS, 1/6 octave, against the whole file at 44100 Hz");
}

QString matchText(const MatchFigures& figures)
{
    return QStringLiteral("%1 (%2)").arg(matchBandsText(figures), matchMethodText());
}

} // namespace brindle::core
