// Integrated loudness (ITU-R BS.1770, gated, in LUFS) of mono sound at
// 44100 Hz, measured with libebur128, and the gains that bring sound to a
// loudness: what keeps IRs from jumping in level as they are compared.
//
// Thread rule: any thread may call these (each measurement has its own state).
#pragma once

#include <span>

namespace brindle::core {

// The loudness renders are matched to for listening, and the loudness Level
// "Loudness" gives the Drive phrase through the points.
inline constexpr double kListeningLufs = -18.0;

// The integrated loudness of `samples` (mono, 44100 Hz); minus infinity for
// sound that is silent or too short to measure (under 400 ms).
double integratedLoudnessLufs(std::span<const float> samples);

// The linear gain that takes sound measured at `lufs` to `targetLufs`; 1 for
// sound with no measurable loudness.
double gainToLoudness(double lufs, double targetLufs = kListeningLufs);

}  // namespace brindle::core
