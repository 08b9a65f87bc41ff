#include "Convolution.h"

#include "RealFft.h"

#include <algorithm>
#include <bit>
#include <complex>

namespace brindle::core {

namespace {

// The transform is at least twice the IR, so each block of input it takes
// is at least as long as the IR; at least 8192 points so short IRs (the 512
// points) go in few, cheap blocks.
constexpr std::size_t kMinTransform = 8192;

}  // namespace

std::vector<double> convolveAsLong(std::span<const float> input, std::span<const double> ir)
{
    std::vector<double> out(input.size(), 0.0);
    if (input.empty() || ir.empty())
        return out;
    const std::size_t irLength = std::min(ir.size(), input.size());  // taps beyond the input never reach it
    const std::size_t size = std::max(kMinTransform, std::bit_ceil(2 * irLength));
    const std::size_t block = size - irLength + 1;

    std::vector<double> buffer(size, 0.0);
    std::copy_n(ir.begin(), irLength, buffer.begin());
    std::vector<std::complex<double>> filter;
    forwardFft(buffer, filter);
    const double scale = 1.0 / double(size);  // the backward transform is unnormalised

    std::vector<std::complex<double>> bins;
    for (std::size_t start = 0; start < input.size(); start += block) {
        const std::size_t count = std::min(block, input.size() - start);
        std::fill(buffer.begin(), buffer.end(), 0.0);
        std::copy_n(input.begin() + std::ptrdiff_t(start), count, buffer.begin());
        forwardFft(buffer, bins);
        for (std::size_t k = 0; k < bins.size(); ++k)
            bins[k] *= filter[k] * scale;
        backwardFft(bins, buffer);
        // The block's response reaches count + irLength - 1 samples; keep
        // what falls inside the output.
        const std::size_t reach = std::min(count + irLength - 1, out.size() - start);
        for (std::size_t i = 0; i < reach; ++i)
            out[start + i] += buffer[i];
    }
    return out;
}

}  // namespace brindle::core
