/*
 * Measures a mono buffer in one pass through a fresh libebur128 state and turns loudness into
 * linear gain, with minus infinity marking silence and failure alike.
 */
#include "Loudness.h"

#include "Phrases.h"

#include <ebur128.h>

#include <cmath>
#include <limits>
#include <memory>

namespace brindle::core {

double integratedLoudnessLufs(std::span<const float> samples)
{
    constexpr double kSilent = -std::numeric_limits<double>::infinity();
    // ebur128_destroy takes a pointer to the pointer, hence the lambda.
    const std::unique_ptr<ebur128_state, void (*)(ebur128_state*)> state(
        ebur128_init(1, static_cast<unsigned long>(kPhraseRate), EBUR128_MODE_I),
        [](ebur128_state* s) { ebur128_destroy(&s); });
    if (!state || samples.empty())
        return kSilent;
    if (ebur128_add_frames_float(state.get(), samples.data(), samples.size()) != EBUR128_SUCCESS)
        return kSilent;
    double lufs = kSilent;
    if (ebur128_loudness_global(state.get(), &lufs) != EBUR128_SUCCESS || !std::isfinite(lufs))
        return kSilent;
    return lufs;
}

double gainToLoudness(double lufs, double targetLufs)
{
    // From -24 to -18 LUFS this is 10^(6/20), about 2.0.
    return std::isfinite(lufs) ? std::pow(10.0, (targetLufs - lufs) / 20.0) : 1.0;
}

}  // namespace brindle::core
