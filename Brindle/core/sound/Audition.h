// What Play plays for a prepared IR file, so that the pane, `render` and
// `play` hear the same samples: the phrase through the whole file (the
// chosen channel taken to 44100 Hz keeping its sample values, as the unit's
// conversion does) or through the 512 points the unit would get, each
// brought to the listening loudness unless asked to keep the raw level.
//
// Thread rule: any thread may call these.
#pragma once

#include "PreparedFile.h"

#include <span>
#include <vector>

namespace brindle::core {

// The whole chosen channel at 44100 Hz; an internal IR file's whole is its
// points. Empty when the rate cannot be converted.
std::vector<double> wholeFileIr(const PreparedFile& file);

struct Heard {
    std::vector<float> samples;  // as played: matched (when asked) and clipped at full scale
    double rawLufs = 0;          // the render's loudness before matching (minus infinity: silent)
};

// The input through `ir` from silence, as long as the input, matched to
// kListeningLufs when `match`, clipped at full scale.
Heard heardThrough(std::span<const float> input, std::span<const double> ir, bool match);

}  // namespace brindle::core
