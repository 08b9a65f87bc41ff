// Linear convolution of a signal with an impulse response, by FFT
// (overlap-add), for the renders heard in the pane and written by `render`.
//
// Thread rule: any thread may call it (RealFft.h).
#pragma once

#include <span>
#include <vector>

namespace brindle::core {

// The input convolved with `ir` from silence, as long as the input: out[n] =
// sum over k of ir[k] × input[n − k], input taken as zero before its start.
// The tail beyond the input's end is not kept. Empty input or IR: zeros.
std::vector<double> convolveAsLong(std::span<const float> input, std::span<const double> ir);

}  // namespace brindle::core
