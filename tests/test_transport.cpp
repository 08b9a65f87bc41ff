/*
 * Drives the HID transport against a fake unit, from both ends. Frames passed to HID_WreteData
 * show up as 64-byte reports in hid.sent, and the callbacks are called by hand as the HID layer
 * would, with effects read back through the receive buffer, isOpenDevice and DeviceHandle. Those
 * are globals shared by the tests, so a test that depends on their state sets or clears it first.
 */
#include "CircleBuffer.h"
#include "FakeHid.h"
#include "QZHidClass.h"

#include <gtest/gtest.h>

#include <numeric>
#include <vector>

namespace {
std::vector<std::uint8_t> sequence(std::size_t n)
{
    // Values wrap at 256 while reports carry 63 bytes, so a lost or swapped report in a long frame
    // changes the joined bytes.
    std::vector<std::uint8_t> v(n);
    std::iota(v.begin(), v.end(), std::uint8_t{1});
    return v;
}
} // namespace

struct CutCase {
    std::size_t length;
    std::vector<std::uint8_t> counts; // byte 0 of each report
};

// Names the case in test listings (the default prints raw bytes).
void PrintTo(const CutCase& c, std::ostream* os) { *os << c.length << " bytes"; }

class ReportCutting : public testing::TestWithParam<CutCase> {};

TEST_P(ReportCutting, CutsIntoReportsOf63DataBytes)
{
    FakeHid hid;
    const auto data = sequence(GetParam().length);
    EXPECT_TRUE(HID_WreteData(data.data(), static_cast<std::uint32_t>(data.size())));
    std::vector<std::uint8_t> counts;
    for (const auto& r : hid.sent)
        counts.push_back(r[0]);
    EXPECT_EQ(counts, GetParam().counts);
    EXPECT_EQ(hid.sentBytes(), data);
}

// 521 bytes make eight full reports and a ninth with the remaining 17 (8 * 63 = 504).
INSTANTIATE_TEST_SUITE_P(Lengths, ReportCutting, testing::Values(
    CutCase{8, {8}},
    CutCase{19, {19}},
    CutCase{126, {63, 63}},
    CutCase{521, {63, 63, 63, 63, 63, 63, 63, 63, 17}}),
    [](const auto& info) { return "Bytes" + std::to_string(info.param.length); });

TEST(Transport, FirstShortReportIsZeroPaddedAndLaterOnesKeepOldTail)
{
    FakeHid hid;
    const auto big = sequence(63);
    const std::uint8_t request[] = {0xAA, 0x55, 0x02, 0x00, 0xE0, 0x00, 0x02, 0x25};
    ASSERT_TRUE(HID_WreteData(request, 8));
    for (std::size_t i = 9; i < 64; ++i)
        EXPECT_EQ(hid.sent[0][i], 0) << i;
    // The order matters: this full report fills the bytes that the next short request does not
    // overwrite.
    ASSERT_TRUE(HID_WreteData(big.data(), 63));
    ASSERT_TRUE(HID_WreteData(request, 8));
    // Bytes 9..63 still hold what the full report left there.
    EXPECT_EQ(hid.sent[2][9], big[8]);
    // Report byte k carries data byte k - 1, because byte 0 is the count.
    EXPECT_EQ(hid.sent[2][63], big[62]);
}

TEST(Transport, NothingIsSentWithoutAUnitAndARefusedReportStopsTheFrame)
{
    FakeHid hid;
    const auto data = sequence(200);
    // 200 bytes need four reports; report 0 passes and report 1 is refused, so one is recorded.
    hid.refuseFrom = 1;
    EXPECT_FALSE(HID_WreteData(data.data(), 200));
    EXPECT_EQ(hid.sent.size(), 1u);

    isOpenDevice.store(false);
    hid.sent.clear();
    EXPECT_FALSE(HID_WreteData(data.data(), 8));
    EXPECT_TRUE(hid.sent.empty());
}

TEST(Transport, InputReportsStoreTheirCountedBytesOnly)
{
    FakeHid hid;
    ClearRx_buffer();
    std::uint8_t report[64];
    std::iota(report, report + 64, 0);

    report[0] = 5;
    deviceReportCallback(nullptr, 0, nullptr, DeviceHandle.load(), report, 64);
    EXPECT_EQ(RX_BufferCount(), 5u);
    std::uint8_t out[64];
    // Taking the five bytes out also empties the buffer, which the zero count below relies on.
    ASSERT_TRUE(getRX_buffer(5, out));
    EXPECT_EQ(std::vector<std::uint8_t>(out, out + 5), (std::vector<std::uint8_t>{1, 2, 3, 4, 5}));

    // Wrong length, count 0, another unit: nothing stored. A count above 63
    // is cut to the 63 bytes the report holds.
    deviceReportCallback(nullptr, 0, nullptr, DeviceHandle.load(), report, 63);
    report[0] = 0;
    deviceReportCallback(nullptr, 0, nullptr, DeviceHandle.load(), report, 64);
    report[0] = 5;
    deviceReportCallback(nullptr, 0, nullptr, DeviceHandle.load() + 1, report, 64);
    EXPECT_EQ(RX_BufferCount(), 0u);
    report[0] = 200;
    deviceReportCallback(nullptr, 0, nullptr, DeviceHandle.load(), report, 64);
    EXPECT_EQ(RX_BufferCount(), 63u);
}

TEST(Transport, MatchingHoldsTheFirstUnitAndIgnoresOthersRemoval)
{
    FakeHid hid;
    // Start with no unit held, so that handle 7 is the first match and 8 comes too late.
    isOpenDevice.store(false);
    DeviceHandle.store(0);
    Handle_DeviceMatchingCallback(nullptr, 0, nullptr, 7);
    Handle_DeviceMatchingCallback(nullptr, 0, nullptr, 8);
    EXPECT_TRUE(isOpenDevice.load());
    EXPECT_EQ(DeviceHandle.load(), 7u);
    Handle_DeviceRemovalCallback(nullptr, 0, nullptr, 8);
    EXPECT_TRUE(isOpenDevice.load());
    Handle_DeviceRemovalCallback(nullptr, 0, nullptr, 7);
    EXPECT_FALSE(isOpenDevice.load());
    EXPECT_EQ(DeviceHandle.load(), 0u);
}
