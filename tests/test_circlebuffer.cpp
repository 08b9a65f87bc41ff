/*
 * Drives the receive ring buffer through its free functions: bytes go in with putRX_buffer, come
 * out with getRX_buffer, and RX_BufferCount tells what is held. The buffer is state shared by the
 * whole process, so the fixture empties it before each test. Both put and get work whole or not at
 * all, and the tests pin that down at the full, empty and wrapping positions.
 */
#include "CircleBuffer.h"

#include <gtest/gtest.h>

#include <numeric>
#include <vector>

namespace {
// Values count up from `first` and wrap at 256, so sequence(3, 254) is 254, 255, 0.
std::vector<std::uint8_t> sequence(std::size_t n, std::uint8_t first = 0)
{
    std::vector<std::uint8_t> v(n);
    std::iota(v.begin(), v.end(), first);
    return v;
}
} // namespace

class RingBuffer : public testing::Test {
protected:
    void SetUp() override { ClearRx_buffer(); }
};

TEST_F(RingBuffer, WholeCapacityIsUsableAndAFullPutIsRefusedWhole)
{
    const auto bytes = sequence(kRxBufferSize);
    EXPECT_TRUE(putRX_buffer(bytes.data(), kRxBufferSize));
    EXPECT_EQ(RX_BufferCount(), kRxBufferSize);
    const std::uint8_t one = 7;
    EXPECT_FALSE(putRX_buffer(&one, 1));

    std::vector<std::uint8_t> out(kRxBufferSize);
    EXPECT_TRUE(getRX_buffer(kRxBufferSize, out.data()));
    EXPECT_EQ(out, bytes);
}

TEST_F(RingBuffer, PutThatDoesNotFitStoresNothing)
{
    const auto filler = sequence(kRxBufferSize - 62);
    ASSERT_TRUE(putRX_buffer(filler.data(), static_cast<std::uint32_t>(filler.size())));
    // The filler leaves 62 bytes free, so 63 is one too many; the free space must still be 62
    // after the refusal.
    const auto report = sequence(63);
    EXPECT_FALSE(putRX_buffer(report.data(), 63));
    EXPECT_EQ(kRxBufferSize - RX_BufferCount(), 62u);
}

TEST_F(RingBuffer, WrapsAroundTheEndInOrder)
{
    // Move both indexes to 10230.
    std::vector<std::uint8_t> scratch(10230);
    ASSERT_TRUE(putRX_buffer(scratch.data(), 10230));
    ASSERT_TRUE(getRX_buffer(10230, scratch.data()));

    const auto bytes = sequence(20, 100);
    ASSERT_TRUE(putRX_buffer(bytes.data(), 20));
    std::vector<std::uint8_t> out(20);
    ASSERT_TRUE(getRX_buffer(20, out.data()));
    EXPECT_EQ(out, bytes);
}

TEST_F(RingBuffer, ShortGetTakesNothing)
{
    const auto bytes = sequence(3, 1);
    ASSERT_TRUE(putRX_buffer(bytes.data(), 3));
    std::uint8_t out[4] = {};
    EXPECT_FALSE(getRX_buffer(4, out));
    EXPECT_EQ(RX_BufferCount(), 3u);
    // The refused get of 4 must leave the 3 bytes in place and in order.
    EXPECT_TRUE(getRX_buffer(3, out));
    EXPECT_EQ(std::vector<std::uint8_t>(out, out + 3), bytes);
}

TEST_F(RingBuffer, ZeroByteOperationsSucceedAndChangeNothing)
{
    EXPECT_TRUE(putRX_buffer(nullptr, 0));
    EXPECT_TRUE(getRX_buffer(0, nullptr));
    EXPECT_EQ(RX_BufferCount(), 0u);
}

TEST_F(RingBuffer, ClearForgetsAndRestartsAtIndexZero)
{
    const auto bytes = sequence(10);
    ASSERT_TRUE(putRX_buffer(bytes.data(), 10));
    ClearRx_buffer();
    std::uint8_t out[kRxBufferSize];
    EXPECT_FALSE(getRX_buffer(1, out));
    // A full put after the clear fits only if both indexes restarted together.
    const auto full = sequence(kRxBufferSize, 5);
    ASSERT_TRUE(putRX_buffer(full.data(), kRxBufferSize));
    ASSERT_TRUE(getRX_buffer(kRxBufferSize, out));
    EXPECT_EQ(std::vector<std::uint8_t>(out, out + kRxBufferSize), full);
}
