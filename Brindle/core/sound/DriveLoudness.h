// How loud the "Drive" phrase comes out through an IR: the figure `check`
// reports, Level "Loudness" sets and the library sorts by, so that IRs
// compare as they sound with a guitar rather than by their peak.
//
// Thread rule: any thread may call these.
#pragma once

#include "IrAnalysis.h"

#include <span>

namespace brindle::core {

// The integrated loudness (LUFS) of the Drive phrase convolved with the 512
// points (as fractions of full scale); minus infinity for silent points.
double driveLoudnessLufs(const IrPoints& points);
// The same through any IR at 44100 Hz, such as a whole file converted.
double driveLoudnessLufs(std::span<const double> ir44100);

// The points scaled by one gain so the Drive phrase through them plays at
// kListeningLufs (−18 LUFS), but never further than the largest gain that
// keeps every point below the clipping mark: a quiet IR is raised only as
// far as it can go. Silent points are returned as they are.
IrPoints levelByLoudness(const IrPoints& points);

}  // namespace brindle::core
