/*
 * Checks how the frame parser cuts a byte stream into frames, and how it recovers from stray,
 * damaged or incomplete input. Bytes go in through the fake HID device, DUP_Unpack is called by
 * hand for a chosen number of passes, and accepted frames come back through AppClassPoint to a
 * recorder. Parser, ring buffer and AppClassPoint are shared by all tests, so the fixture resets
 * them before each one.
 */
#include "AppLink.h"
#include "CRC.h"
#include "CircleBuffer.h"
#include "DataUnpacking.h"
#include "FakeHid.h"
#include "FrameVectors.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using vectors::Bytes;
using vectors::frameOf;

Bytes join(std::initializer_list<Bytes> parts)
{
    Bytes all;
    for (const Bytes& p : parts)
        all.insert(all.end(), p.begin(), p.end());
    return all;
}

// Records every delivered frame, whole, by its length field.
struct FrameRecorder : LinkDelegate {
    std::vector<Bytes> frames;
    void CMD_CallBack(const std::uint8_t* frame) override
    {
        // The length is low byte first and counts the payload only; head, length and check bytes
        // are the overhead added below.
        const std::size_t n = frame[2] | (frame[3] << 8);
        frames.emplace_back(frame, frame + n + kFrameOverhead);
    }
    void exitApp() override {}
};

class Parser : public testing::Test {
protected:
    FakeHid hid;
    FrameRecorder recorder;
    void SetUp() override
    {
        ClearRx_buffer();
        DUP_init();
        AppClassPoint = &recorder;
    }
    // The recorder dies with the fixture, so the global pointer must not outlive the test.
    void TearDown() override { AppClassPoint = nullptr; }
    void passes(int count)
    {
        for (int i = 0; i < count; ++i)
            DUP_Unpack();
    }
};

const Bytes kProgress = frameOf({0xA5, 0x07});
const Bytes kAck = frameOf({0xE1, 0x02});

} // namespace

struct StreamCase {
    const char* name;
    Bytes stream;
    std::vector<Bytes> delivered;
};

// Names the case in test listings (the default prints raw bytes).
void PrintTo(const StreamCase& c, std::ostream* os) { *os << c.name; }

class ParserStreams : public Parser, public testing::WithParamInterface<StreamCase> {};

TEST_P(ParserStreams, DeliversExactlyTheGoodFrames)
{
    FakeHid::feedStream(GetParam().stream);
    passes(200);
    EXPECT_EQ(recorder.frames, GetParam().delivered);
}

Bytes badCrcAroundGoodFrame()
{
    // A frame of N = 4 whose payload is the start of kProgress; its check
    // bytes are kProgress's next two bytes, which do not match.
    Bytes bad = {0xAA, 0x55, 0x04, 0x00};
    // The six bytes are AA 55 02 00 as payload and A5 07 as check bytes, so the good frame starts
    // at offset 4, inside the rejected one. A parser that threw the bad frame away whole would
    // lose it.
    bad.insert(bad.end(), kProgress.begin(), kProgress.begin() + 6);
    return join({bad, Bytes(kProgress.begin() + 6, kProgress.end())});
}

Bytes frameWithLength(std::uint16_t n)
{
    return frameOf(Bytes(n, 0x11));
}

// 0xFB, 0x03 is length 1019, one above the longest accepted; waiting for that body would hold back
// the acknowledgement behind it. In DoubledHead the second 0xAA must still count as a possible
// frame start.
INSTANTIATE_TEST_SUITE_P(Table, ParserStreams, testing::Values(
    StreamCase{"TwoFramesBackToBack", join({kProgress, kAck}), {kProgress, kAck}},
    StreamCase{"StrayBytesAhead", join({{0x01, 0x02, 0x03}, kAck}), {kAck}},
    StreamCase{"DoubledHead", join({{0xAA}, kAck}), {kAck}},
    StreamCase{"MissingHead2", join({{0xAA, 0x00, 0x55}, kAck}), {kAck}},
    StreamCase{"EmptyPayload", {0xAA, 0x55, 0x00, 0x00, 0xFF, 0xFF}, {{0xAA, 0x55, 0x00, 0x00, 0xFF, 0xFF}}},
    StreamCase{"BadCrcWithGoodFrameInside", badCrcAroundGoodFrame(), {kProgress}},
    StreamCase{"CorruptedCheck", join({Bytes(kAck.begin(), kAck.end() - 1), {0x00}, kProgress}), {kProgress}},
    StreamCase{"LongestFrameAccepted", frameWithLength(1018), {frameWithLength(1018)}},
    StreamCase{"TooLongRejected", join({{0xAA, 0x55, 0xFB, 0x03}, kAck}), {kAck}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Parser, BadCrcFrameIsActuallyBad)
{
    const Bytes s = badCrcAroundGoodFrame();
    // The check covers the two length bytes and the payload, and is sent high byte first.
    EXPECT_NE(crc16_Count(s.data() + 2, 6), s[8] * 256 + s[9]);
}

TEST_F(Parser, LongestFrameIs1024Bytes)
{
    FakeHid::feedStream(frameWithLength(1018));
    passes(1);
    ASSERT_EQ(recorder.frames.size(), 1u);
    EXPECT_EQ(recorder.frames[0].size(), 1024u);
}

TEST_F(Parser, FrameSplitAcrossReportsWaitsForItsTail)
{
    const Bytes frame = frameOf(Bytes(101, 0x41));
    // The frame is 107 bytes, so 44 are still to come after this report.
    FakeHid::feedReport({frame.begin(), frame.begin() + 63});
    passes(3);
    EXPECT_TRUE(recorder.frames.empty());
    EXPECT_EQ(DUP_ValidDataCount(), 4u); // header read; the body is taken in one piece
    FakeHid::feedReport({frame.begin() + 63, frame.end()});
    passes(1);
    ASSERT_EQ(recorder.frames.size(), 1u);
    EXPECT_EQ(recorder.frames[0], frame);
}

TEST_F(Parser, TwoFramesInOneReportComeInOnePass)
{
    FakeHid::feedReport(join({kProgress, kAck}));
    passes(1);
    EXPECT_EQ(recorder.frames, (std::vector<Bytes>{kProgress, kAck}));
}

TEST_F(Parser, StrayBytesAreDroppedOnePerPass)
{
    FakeHid::feedReport(join({{0x01, 0x02, 0x03}, kAck}));
    // Three passes use up the three stray bytes; the fourth reaches the frame.
    passes(3);
    EXPECT_TRUE(recorder.frames.empty());
    passes(1);
    EXPECT_EQ(recorder.frames.size(), 1u);
}

TEST_F(Parser, LengthCorruptedUpwardWaitsThenResynchronises)
{
    // N reads 200 instead of 2: the parser waits for 206 bytes, the check
    // fails, and the frames inside are found again.
    Bytes broken = kProgress;
    broken[2] = 200;
    Bytes stream = broken;
    // With 240 bytes following the 8 broken ones, the 206 are reached. They end inside the 25th
    // acknowledgement, and that one must be delivered too.
    for (int i = 0; i < 30; ++i)
        stream.insert(stream.end(), kAck.begin(), kAck.end());
    FakeHid::feedStream(stream);
    passes(50);
    EXPECT_EQ(recorder.frames.size(), 30u);
}
