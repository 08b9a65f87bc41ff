// Real-to-complex transforms with FFTW (double precision), for the fit, its
// figures and the renders. One pair of plans per size is made once and kept
// until the program ends.
//
// Thread rule: any thread may call these. FFTW's planner is not thread-safe,
// so making a plan is guarded; executing one on new arrays is safe anywhere.
#pragma once

#include <complex>
#include <vector>

namespace brindle::core {

// `in` holds n reals; `out` gets n/2 + 1 bins.
void forwardFft(std::vector<double>& in, std::vector<std::complex<double>>& out);

// `in` holds n/2 + 1 bins and is overwritten; `out` gets n reals, scaled by n
// (its size gives n).
void backwardFft(std::vector<std::complex<double>>& in, std::vector<double>& out);

}  // namespace brindle::core
