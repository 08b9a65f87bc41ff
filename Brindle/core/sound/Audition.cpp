/*
 * Turns a prepared file into an impulse response at 44100 Hz and renders input through one, ending
 * in samples to play and their loudness.
 */
#include "Audition.h"

#include "IrFit.h"
#include "Listening.h"
#include "Loudness.h"

namespace brindle::core {

std::vector<double> wholeFileIr(const PreparedFile& file)
{
    if (file.original.empty())
        return pointsAsIr(file.words);
    return resampleWhole(file.original, file.facts.sampleRate);
}

Heard heardThrough(std::span<const float> input, std::span<const double> ir, bool match)
{
    Heard heard;
    heard.samples = renderThrough(input, ir);
    // Measured first: matching needs this figure, which must describe the unmatched render.
    heard.rawLufs = integratedLoudnessLufs(heard.samples);
    if (match)
        matchForListening(heard.samples, heard.rawLufs);
    else
        clipToFullScale(heard.samples);
    return heard;
}

}  // namespace brindle::core
