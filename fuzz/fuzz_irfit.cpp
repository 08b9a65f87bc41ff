// The whole-IR fit and its match figures on short channels at any rate the
// readers accept. Byte 0 picks the rate (kRates), byte 1 bit 0 also rates
// the plain cut; the rest are 16-bit little-endian samples, at most
// kMaxSamples of them (the fit transforms at least 65536 points whatever
// the length, so longer inputs only slow the run). Whatever the samples, a
// fit gives 24-bit points and the figures are never negative.
#include "IrFitPoints.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

namespace {

constexpr double kRates[] = {8000, 11025, 22050, 32000, 44100, 48000, 88200, 96000, 192000, 384000};
constexpr std::size_t kMaxSamples = 4096;

void require(bool condition)
{
    if (!condition)
        std::abort();
}

bool wordsFit(const brindle::core::IrPoints& points)
{
    return std::all_of(points.begin(), points.end(), [](std::uint32_t w) { return w <= 0xFFFFFF; });
}

void checkFigures(const std::optional<brindle::core::MatchFigures>& figures)
{
    if (figures)
        require(!(figures->mid < 0) && !(figures->low < 0));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 4)
        return 0;
    const double rate = kRates[data[0] % std::size(kRates)];
    const bool rateTheCut = data[1] & 1;
    const std::size_t count = std::min((size - 2) / 2, kMaxSamples);
    std::vector<float> channel(count);
    for (std::size_t i = 0; i < count; ++i) {
        const auto sample = static_cast<std::int16_t>(data[2 + 2 * i] | (data[3 + 2 * i] << 8));
        channel[i] = static_cast<float>(sample) / 32768.0f;
    }
    if (rateTheCut) {
        const brindle::core::IrPoints cut = brindle::core::floatsToPoints(channel);
        require(wordsFit(cut));
        checkFigures(brindle::core::matchOfPoints(cut, channel, rate));
    }
    const std::optional<brindle::core::IrPoints> fitted = brindle::core::fittedPoints(channel, rate);
    if (!fitted)
        return 0;
    require(wordsFit(*fitted));
    checkFigures(brindle::core::matchOfPoints(*fitted, channel, rate));
    return 0;
}
