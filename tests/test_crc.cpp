#include "CRC.h"
#include "FakeHid.h"

#include <gtest/gtest.h>

#include <vector>

TEST(Crc, CatalogueCheckValueAndEmptyInput)
{
    const std::uint8_t digits[] = {'1', '2', '3', '4', '5', '6', '7', '8', '9'};
    EXPECT_EQ(crc16_Count(digits, 9), 0xCE3C);
    EXPECT_EQ(crc16_Count(digits, 0), 0xFFFF);
    EXPECT_EQ(crc16_Count(nullptr, -5), 0xFFFF); // reads nothing
}

// Every length, including those that are not a multiple of eight and the
// 517 bytes a data frame's check covers, gives what one byte at a time gives.
TEST(Crc, AnyLengthMatchesTheBytewiseRegister)
{
    std::vector<std::uint8_t> data(517);
    std::uint32_t state = 7;
    for (std::uint8_t& b : data)
        b = static_cast<std::uint8_t>((state = state * 1664525u + 1013904223u) >> 24);
    std::uint16_t reg = 0;
    for (std::size_t n = 0; n <= data.size(); ++n) {
        ASSERT_EQ(crc16_Count(data.data(), static_cast<std::int32_t>(n)), reg ^ 0xFFFF) << n << " bytes";
        if (n < data.size())
            reg = static_cast<std::uint16_t>(ccitt_table[((reg >> 8) ^ data[n]) & 0xFF] ^ (reg << 8));
    }
}

TEST(Crc, TableEntries)
{
    EXPECT_EQ(ccitt_table[0], 0x0000);
    EXPECT_EQ(ccitt_table[1], 0x1021);
    EXPECT_EQ(ccitt_table[2], 0x2042);
    EXPECT_EQ(ccitt_table[255], 0x1EF0);
}

struct FrameCase {
    const char* name;
    std::vector<std::uint8_t> laidOut; // heads, length, payload, room for the check
    std::vector<std::uint8_t> onWire;
};

// Names the case in test listings (the default prints raw bytes).
void PrintTo(const FrameCase& c, std::ostream* os) { *os << c.name; }

class SendUartCmdFrames : public testing::TestWithParam<FrameCase> {};

TEST_P(SendUartCmdFrames, CompletesAndSendsTheFrame)
{
    FakeHid hid;
    std::vector<std::uint8_t> buffer = GetParam().laidOut;
    SendUartCmd(buffer.data());
    EXPECT_EQ(hid.sentBytes(), GetParam().onWire);
}

INSTANTIATE_TEST_SUITE_P(Vectors, SendUartCmdFrames, testing::Values(
    FrameCase{"SlotNameRequest", {0xAA, 0x55, 0x02, 0x00, 0xE0, 0x00, 0, 0},
              {0xAA, 0x55, 0x02, 0x00, 0xE0, 0x00, 0x02, 0x25}},
    FrameCase{"EmptyPayload", {0xAA, 0x55, 0x00, 0x00, 0, 0}, {0xAA, 0x55, 0x00, 0x00, 0xFF, 0xFF}},
    FrameCase{"IrNameFrame",
              {0xAA, 0x55, 0x0D, 0x00, 0xE1, 0x00, 0x04, 'M', 'Y', 'C', 'A', 'B', 0, 0, 0, 0, 0, 0, 0},
              {0xAA, 0x55, 0x0D, 0x00, 0xE1, 0x00, 0x04, 'M', 'Y', 'C', 'A', 'B', 0, 0, 0, 0, 0, 0xB5, 0x6A}},
    FrameCase{"AmpNameFrame",
              {0xAA, 0x55, 0x0D, 0x00, 0xE2, 0x00, 0x05, 'M', 'Y', 'C', 'A', 'B', 0, 0, 0, 0, 0, 0, 0},
              {0xAA, 0x55, 0x0D, 0x00, 0xE2, 0x00, 0x05, 'M', 'Y', 'C', 'A', 'B', 0, 0, 0, 0, 0, 0xA2, 0x86}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SendUartCmd, LengthIsLittleEndianSo0302Is515)
{
    // The IR slot deletion of row 0: 521 bytes ending in 77 3E; row 9 ends in 1B 0D.
    for (auto [row, hi, lo] : {std::tuple{0, 0x77, 0x3E}, std::tuple{9, 0x1B, 0x0D}}) {
        FakeHid hid;
        std::vector<std::uint8_t> frame(1000, 0);
        const std::uint8_t head[] = {0xAA, 0x55, 0x03, 0x02, 0xE4, static_cast<std::uint8_t>(row)};
        std::copy(std::begin(head), std::end(head), frame.begin());
        SendUartCmd(frame.data());
        const auto wire = hid.sentBytes();
        ASSERT_EQ(wire.size(), 521u);
        EXPECT_EQ(wire[519], hi);
        EXPECT_EQ(wire[520], lo);
    }
}
