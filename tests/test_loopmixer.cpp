// The mixer behind the sound output: a switch keeps the place in the phrase
// and crossfades, starts, stops and the loop's seam fade, and no step in
// the output is larger than the sounds' own.
#include "LoopMixer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

using brindle::core::LoopMixer;
using brindle::core::Sound;

namespace {

Sound constant(float value, std::size_t length)
{
    return std::make_shared<const std::vector<float>>(length, value);
}

Sound ramp(std::size_t length)
{
    auto s = std::make_shared<std::vector<float>>(length);
    for (std::size_t i = 0; i < length; ++i)
        (*s)[i] = float(i) / float(length);
    return s;
}

std::vector<float> take(LoopMixer& mixer, std::size_t frames)
{
    std::vector<float> out(frames, -99.0f);
    mixer.fill(out);
    return out;
}

float largestStep(const std::vector<float>& x)
{
    float step = 0;
    for (std::size_t i = 1; i < x.size(); ++i)
        step = std::max(step, std::abs(x[i] - x[i - 1]));
    return step;
}

constexpr std::size_t kFade = LoopMixer::kFadeFrames;

}  // namespace

TEST(LoopMixer, SilentUntilPlayed)
{
    LoopMixer mixer;
    EXPECT_TRUE(mixer.idle());
    EXPECT_EQ(take(mixer, 64), std::vector<float>(64, 0.0f));
}

TEST(LoopMixer, SwitchCrossfadesAtTheSamePlace)
{
    LoopMixer mixer;
    mixer.play(ramp(44100), true);
    take(mixer, 10000);
    mixer.switchTo(constant(0.5f, 44100));
    const auto out = take(mixer, 2 * kFade);
    // The first sample is still nearly all the ramp at frame 10000; after
    // the fade, all the new sound.
    EXPECT_NEAR(out[0], 10000.0f / 44100.0f, 1e-3f);
    EXPECT_FLOAT_EQ(out[kFade + 5], 0.5f);
    // Between them the output glides: no step beyond the ramp's own slope
    // plus the fade's share of the gap between the sounds.
    EXPECT_LT(largestStep(out), 0.5f * 3.2f / float(kFade));
    EXPECT_EQ(mixer.framesSinceChange(), 2 * kFade);
}

TEST(LoopMixer, StartStopAndSeamFadeWithoutAStep)
{
    LoopMixer mixer;
    const std::size_t length = 10 * kFade;
    mixer.play(constant(0.8f, length), true);
    // Two loops: the fade-in, the seam between them, the fade's end.
    const auto loops = take(mixer, 2 * length);
    EXPECT_NEAR(loops[0], 0.0f, 1e-6f);
    EXPECT_NEAR(loops[length - 1], 0.0f, 1e-6f);
    EXPECT_NEAR(loops[length], 0.0f, 1e-6f);
    EXPECT_FLOAT_EQ(loops[length / 2], 0.8f);
    EXPECT_LT(largestStep(loops), 0.8f * 3.2f / float(kFade));
    mixer.stop();
    const auto stopping = take(mixer, kFade + 100);
    EXPECT_LT(largestStep(stopping), 0.8f * 3.2f / float(kFade));
    EXPECT_EQ(stopping.back(), 0.0f);
    EXPECT_TRUE(mixer.idle());
}

TEST(LoopMixer, OncePlaysToTheEndAndFallsIdle)
{
    LoopMixer mixer;
    mixer.play(constant(0.25f, 1000), false);
    const auto out = take(mixer, 1500);
    EXPECT_FLOAT_EQ(out[999], 0.25f);
    EXPECT_EQ(out[1000], 0.0f);
    EXPECT_EQ(out[1499], 0.0f);
    EXPECT_TRUE(mixer.idle());
    // A switch after the end starts the new sound afresh.
    mixer.switchTo(constant(0.5f, 2000));
    EXPECT_FALSE(mixer.idle());
    EXPECT_NEAR(take(mixer, kFade + 1).back(), 0.5f, 1e-6f);
}
