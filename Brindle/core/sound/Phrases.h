// The guitar phrases played through an IR when the user has no recording of
// their own: plucked strings made here (Karplus–Strong), so nothing recorded
// is shipped. "Clean" is the strings as a DI would give them; "Drive" sends
// them through a small amplifier stage (gain, soft clipping, a tone filter),
// which is what a cabinet IR is usually heard with.
//
// The phrases are mono at 44100 Hz, a few seconds long, and the same samples
// on every run: the noise that excites each string comes from a fixed-seed
// generator whose sequence the C++ standard defines.
//
// Thread rule: any thread may call phrase(); each phrase is made once, on
// first use.
#pragma once

#include <span>
#include <vector>

namespace brindle::core {

enum class Phrase { Clean, Drive };

inline constexpr double kPhraseRate = 44100.0;

// The phrase's samples, as fractions of full scale.
std::span<const float> phrase(Phrase which);

// The two steps the phrases are made of, for reuse and for the tests.
// One string plucked at `frequency` Hz, `samples` long: a delay line of one
// period filled with noise and averaged as it circulates; after `heldSamples`
// the string is damped (a palm or the fretting hand lifting).
std::vector<double> pluckedString(double frequency, std::size_t samples, std::size_t heldSamples, unsigned seed);
// The amplifier stage: a high-pass before the gain, tanh soft clipping, a
// one-pole low-pass as the tone control.
std::vector<double> amplifierStage(std::span<const double> input, double gain, double toneHz);

}  // namespace brindle::core
