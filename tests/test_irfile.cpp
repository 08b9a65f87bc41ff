/*
 * Builds audio files in memory, runs them through a QZIRFile and compares the 512 output words,
 * the refusal reasons and the reported facts with values worked out independently. Many tests go
 * through load, which writes the bytes to a temporary folder, opens them and then converts them
 * into a buffer pre-filled with a marker, so a refused conversion can be shown to have written
 * nothing. Others call the conversion steps directly; those leave their results in buffers fetched
 * through EnterBufferFData and ResampOutBuffer, so a result must be read before the next
 * conversion. setChannel may be called before or after opening.
 */
#include "PathKinds.h"
#include "QZIRFile.h"
#include "WavWriter.h"

#include <QDir>

#include <gtest/gtest.h>

#include <array>
#include <bit>
#include <cmath>
#include <cstring>
#include <limits>
#include <optional>
#include <string>
#include <vector>

namespace {

using Words = std::array<std::uint32_t, kIrPoints>;
// The marker has bits set above bit 23, while the words expected of a conversion fit in 24 bits. A
// buffer that still equals filled(kUntouched) was therefore not written, and a single stray write
// breaks the equality.
constexpr std::uint32_t kUntouched = 0xDEADBEEF;

Words filled(std::uint32_t v)
{
    Words w;
    w.fill(v);
    return w;
}

// The length is bounded by the size of the field, so a name that fills it without a terminator is
// still read within its bounds. Bytes after the first terminator are left out; the tests that care
// about those look at the field directly.
std::string nameOf(const QZIRFile& r)
{
    return std::string(r.CharFileNane, strnlen(r.CharFileNane, sizeof r.CharFileNane));
}

// Opens `bytes` as a file named `name` and converts it.
struct Loaded {
    bool opened = false;
    bool converted = false;
    // Starts as the marker, not as zeros, because zeros are a legal result: a silent file or the
    // padding after a short one would look the same as a buffer nobody wrote to.
    Words out = filled(kUntouched);
    QString reason;
};

// The temporary folder is deleted when this returns, so whatever a test asks of the reader
// afterwards, such as facts() or firstChannel(), has to come from what the reader holds in memory.
// The reader is passed in so that a test can inspect it later or load a second file over the
// first.
Loaded load(QZIRFile& reader, const QByteArray& bytes, const QString& name = QStringLiteral("ir.wav"))
{
    QTemporaryDir dir;
    Loaded r;
    r.opened = reader.OpenFilePath(wav::write(dir, name, bytes));
    // The conversion is tried only after a successful open; a failed open leaves both the flag
    // false and the buffer at its marker.
    r.converted = r.opened && reader.GetIRDataBuffer(r.out.data());
    // Read after both steps, so it holds the reason of whichever step refused. After a successful
    // conversion it is expected to be empty, which the declared-size cases rely on.
    r.reason = reader.errorString();
    return r;
}

Loaded load(const QByteArray& bytes)
{
    QZIRFile reader;
    return load(reader, bytes);
}

// 24-bit two's complement of v.
std::uint32_t word24(std::int64_t v)
{
    return static_cast<std::uint32_t>(v) & 0xFFFFFF;
}

// A deterministic spread of 24-bit samples, full scale included.
std::vector<std::int64_t> noise24(std::size_t n, std::uint32_t seed)
{
    std::vector<std::int64_t> s(n);
    for (std::size_t i = 0; i < n; ++i) {
        // The seed wraps modulo 2^32, so the same seed gives the same samples on each run. Taking
        // the seed as signed and shifting right by 8 keeps its top 24 bits with their sign, which
        // gives -8388608 to 8388607. With seed 7 the first state is 7 x 1664525 + 1013904223 =
        // 1025555898, and the first sample is 4006077.
        seed = seed * 1664525u + 1013904223u;
        s[i] = static_cast<std::int32_t>(seed) >> 8;
    }
    return s;
}

// --- Sample widths ----------------------------------------------------------

struct WidthCase {
    const char* name;
    wav::Format format;
    QByteArray sample;  // frame 0, first channel
    std::uint32_t expected;
};

// Names the case in test listings (the default prints raw bytes).
void PrintTo(const WidthCase& c, std::ostream* os) { *os << c.name; }

class SampleWidth : public testing::TestWithParam<WidthCase> {};

// Each file holds just one frame, so point 0 shows how the width is scaled and the other 511
// points must be zero padding. The output starts as the marker, so zeros there prove that the
// padding is written rather than left over.
TEST_P(SampleWidth, FirstSampleReachesTheTwentyFourBitScale)
{
    const WidthCase& c = GetParam();
    const Loaded r = load(wav::file(c.format, c.sample));
    ASSERT_TRUE(r.converted) << r.reason.toStdString();
    EXPECT_EQ(r.out[0], c.expected) << std::hex << r.out[0];
    for (std::size_t i = 1; i < kIrPoints; ++i)
        ASSERT_EQ(r.out[i], 0u) << i;
}

// The numbers are format tag, channels, rate and bits. A fifth number asks for an extensible
// header with that sub-format code, so the last two formats describe 32-bit samples that only the
// sub-format tells apart as integer (1) or float (3).
const wav::Format k8{1, 1, 44100, 8};
const wav::Format k16{1, 1, 44100, 16};
const wav::Format k24{1, 1, 44100, 24};
const wav::Format kFloat{3, 1, 44100, 32};
const wav::Format kInt32{1, 1, 44100, 32};
const wav::Format kExtPcm{1, 1, 44100, 32, 1};
const wav::Format kExtFloat{1, 1, 44100, 32, 3};

// Integers are aligned to the top of the 24-bit scale: 8-bit 0x81 is one above the midpoint and
// becomes 1 x 65536 = 0x010000, 16-bit 0x1234 becomes 0x123400, and 32-bit samples lose their low
// byte. Float full scale is first pulled in to 1 - 17/2^24, and 8388608 times that is 8388599.5,
// cut to 0x7FFFF7. So 1.0 ends slightly below 0.99999994, which is not pulled in and gives
// 0x7FFFFF.
INSTANTIATE_TEST_SUITE_P(
    Widths, SampleWidth,
    testing::Values(
        WidthCase{"u8_zero", k8, wav::pcm({0x80}, 1), 0x000000},
        WidthCase{"u8_max", k8, wav::pcm({0xFF}, 1), 0x7F0000},
        WidthCase{"u8_min", k8, wav::pcm({0x00}, 1), 0x800000},
        WidthCase{"u8_small_positive", k8, wav::pcm({0x81}, 1), 0x010000},
        WidthCase{"s16_min", k16, wav::pcm({0x8000}, 2), 0x800000},
        WidthCase{"s16_max", k16, wav::pcm({0x7FFF}, 2), 0x7FFF00},
        WidthCase{"s16_positive", k16, wav::pcm({0x1234}, 2), 0x123400},
        WidthCase{"s16_minus_one", k16, wav::pcm({0xFFFF}, 2), 0xFFFF00},
        WidthCase{"s24_positive", k24, wav::pcm({0x123456}, 3), 0x123456},
        WidthCase{"s24_min", k24, wav::pcm({0x800000}, 3), 0x800000},
        WidthCase{"f32_plus_one", kFloat, wav::floats({1.0f}), 0x7FFFF7},
        WidthCase{"f32_minus_one", kFloat, wav::floats({-1.0f}), 0x800009},
        WidthCase{"f32_below_one", kFloat, wav::floats({0.99999994f}), 0x7FFFFF},
        WidthCase{"f32_half", kFloat, wav::floats({0.5f}), 0x400000},
        WidthCase{"f32_beyond_plus_one", kFloat, wav::floats({1.5f}), 0x7FFFF7},
        WidthCase{"f32_beyond_minus_one", kFloat, wav::floats({-1.5f}), 0x800009},
        WidthCase{"f32_three", kFloat, wav::floats({3.0f}), 0x7FFFF7},
        WidthCase{"s32_positive", kInt32, wav::pcm({0x12345678}, 4), 0x123456},
        WidthCase{"s32_max", kInt32, wav::pcm({0x7FFFFFFF}, 4), 0x7FFFFF},
        WidthCase{"s32_min", kInt32, wav::pcm({0x80000000}, 4), 0x800000},
        WidthCase{"s32_minus_one_step", kInt32, wav::pcm({0xFFFFFF00}, 4), 0xFFFFFF},
        // 0x40000000 is +0.5 as an integer but 2.0 as a float (full scale).
        WidthCase{"s32_half", kInt32, wav::pcm({0x40000000}, 4), 0x400000},
        WidthCase{"f32_same_bits", kFloat, wav::pcm({0x40000000}, 4), 0x7FFFF7},
        WidthCase{"extensible_pcm", kExtPcm, wav::pcm({0x40000000}, 4), 0x400000},
        WidthCase{"extensible_float", kExtFloat, wav::floats({0.5f}), 0x400000}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(IrStereo, TakesTheLeftChannelAtEveryWidth)
{
    for (int bytes : {1, 2, 3, 4}) {
        SCOPED_TRACE(bytes);
        const std::uint16_t bits = static_cast<std::uint16_t>(8 * bytes);
        // The shift is done in 64 bits because the widest case shifts by 32, which a 32-bit value
        // does not allow. The mask keeps the low bytes of each sample, so negative values become
        // plain bit patterns of the width under test.
        const std::uint64_t mask = (std::uint64_t{1} << bits) - 1;
        std::vector<std::int64_t> left, right;
        for (std::int64_t v : noise24(600, 7)) {
            left.push_back(static_cast<std::int64_t>(static_cast<std::uint64_t>(v) & mask));
            // The right channel is the bitwise complement of the left, so the two differ in every
            // bit of every sample. Reading the wrong channel, or a frame with the wrong stride,
            // cannot give the mono result by chance.
            right.push_back(static_cast<std::int64_t>(~static_cast<std::uint64_t>(v) & mask));
        }
        const Loaded mono = load(wav::file({1, 1, 44100, bits}, wav::pcm(left, bytes)));
        const Loaded both = load(wav::file({1, 2, 44100, bits}, wav::pcm(wav::stereo(left, right), bytes)));
        ASSERT_TRUE(mono.converted && both.converted);
        EXPECT_EQ(both.out, mono.out);
        // Guards the comparison above: two conversions that both came out as silence would also be
        // equal.
        EXPECT_NE(mono.out, filled(0));
    }
}

// --- Rates --------------------------------------------------------------------

TEST(IrRate44100, CopiesTheFirst512SamplesAndPadsShortFilesWithZeros)
{
    // The lengths cover a file longer than the 512 points, one that fits exactly, a short one and
    // a single frame. At 44100 Hz the points are the 24-bit samples themselves, so they are
    // compared word for word with no tolerance.
    for (std::size_t frames : {1000u, 512u, 100u, 1u}) {
        SCOPED_TRACE(frames);
        const auto samples = noise24(frames, 3);
        const Loaded r = load(wav::file(k24, wav::pcm(samples, 3)));
        ASSERT_TRUE(r.converted);
        for (std::size_t i = 0; i < kIrPoints; ++i)
            ASSERT_EQ(r.out[i], i < frames ? word24(samples[i]) : 0u) << i;
    }
}

TEST(IrRate88200, TakesEverySecondFrame)
{
    auto samples = noise24(2000, 11);
    // Index 40 is where point 20 is read, since point k takes frame 2k. At this rate the samples
    // pass through floats, so the lowest sample comes out as 0x800009; at 44100 Hz the same 24-bit
    // sample is expected to stay 0x800000.
    samples[40] = -0x800000;  // passes through -1.0, which is pulled in
    const Loaded r = load(wav::file({1, 1, 88200, 24}, wav::pcm(samples, 3)));
    ASSERT_TRUE(r.converted);
    for (std::size_t k = 0; k < kIrPoints; ++k)
        ASSERT_EQ(r.out[k], k == 20 ? 0x800009u : word24(samples[2 * k])) << k;
}

// The frames read per rate: the last one counted is kept, the next is not.
struct CapCase {
    std::uint32_t rate;
    // Number of frames taken from the file at this rate. It must reach the last frame the points
    // need: at 48000 Hz point 511 lies at 511 x 1.088 = 555.97 and uses frames 555 and 556, within
    // 560. At 96000 Hz it lies at 511 x 2.177 = 1112.4 and uses 1112 and 1113, within 1120.
    std::size_t cap;
};

// Names the case in test listings (the default prints raw bytes).
void PrintTo(const CapCase& c, std::ostream* os) { *os << c.rate << " Hz"; }

class FrameCap : public testing::TestWithParam<CapCase> {};

TEST_P(FrameCap, ReadsNoFurtherThanTheCap)
{
    QZIRFile reader;
    // The file holds 2000 equal, non-zero frames, more than the largest cap of 1120. Zeros found
    // behind the cap therefore come from the reader stopping there and not from the end of the
    // file.
    const Loaded r = load(reader, wav::file({1, 1, GetParam().rate, 24}, wav::pcm(std::vector<std::int64_t>(2000, 0x1234), 3)));
    ASSERT_TRUE(r.converted);
    EXPECT_EQ(reader.IRPointBuffer[GetParam().cap - 1], 0x1234u);
    for (std::size_t i = GetParam().cap; i < kIrWorkPoints; ++i)
        ASSERT_EQ(reader.IRPointBuffer[i], 0u) << i;
}

INSTANTIATE_TEST_SUITE_P(Rates, FrameCap,
                         testing::Values(CapCase{44100, 512}, CapCase{48000, 560}, CapCase{88200, 1025},
                                         CapCase{96000, 1120}),
                         [](const auto& info) { return "at" + std::to_string(info.param.rate); });

// Expected output for 48000 and 96000 Hz, worked out here from the sample
// values: output k lies at input position k x ratio, with the position kept
// as a float that steps by (ratio - 1) and sheds whole frames; difference,
// product and sum are each rounded to single precision.
Words expectedResample(const std::vector<std::int64_t>& samples, std::uint32_t ratioBits)
{
    // Frames past the end of the file read as silence. The 300-frame case at 48000 Hz needs this:
    // point 275 lies at 299.2, so it blends the last sample with a zero, and from point 276 on
    // both neighbours are zeros.
    auto in = [&](std::size_t i) {
        const std::int64_t v = i < samples.size() ? samples[i] : 0;
        return static_cast<float>(v) / 8388608.0f;
    };
    // Turns a float into the expected 24-bit word. Exactly 1.0 or -1.0 is first moved 17/2^24
    // toward zero, then the value is scaled by 2^23 and cut toward zero, not rounded. For example
    // -1.0 becomes -8388599.5, then -8388599, whose low 24 bits are 0x800009, and -0.5 becomes
    // 0xC00000.
    auto to24 = [](float y) -> std::uint32_t {
        if (y == 1.0f || y == -1.0f)
            y = std::copysign(1.0f - 17.0f / 16777216.0f, y);
        const double p = std::trunc(static_cast<double>(y) * 8388608.0);
        const std::int64_t v = std::abs(p) < 2147483648.0 ? static_cast<std::int64_t>(p) : INT32_MIN;
        return static_cast<std::uint32_t>(v & 0xFFFFFF) | (v < 0 ? 0x800000u : 0u);
    };
    // The ratio comes as a bit pattern so that no decimal constant can round to a neighbouring
    // float. The whole frame is taken off here because the loop moves one frame on per point
    // anyway; what is left is about 0.088 at 48000 Hz and 1.177 at 96000 Hz.
    const float step = std::bit_cast<float>(ratioBits) - 1.0f;
    Words out{};
    out[0] = to24(in(0));
    float frac = 0.0f;
    std::size_t position = 0;
    for (std::size_t k = 1; k < kIrPoints; ++k) {
        // Position and fraction are carried from point to point instead of being computed as k x
        // ratio. The rounding errors of the additions build up in this order, and the comparison
        // is exact, so another way to the same position could differ in the last bit.
        position += 1;
        frac += step;
        // A loop and not a single test, because at 96000 Hz a step can shed two frames. At point 5
        // the position is 10 and the fraction 0.885; adding 1.177 gives 2.062, so point 6 moves on
        // by 1 + 2 frames to 13 with 0.062 left, which is 6 x 2.177 = 13.062.
        for (; frac >= 1.0f; frac -= 1.0f)
            position += 1;
        const float a = in(position);
        const float b = in(position + 1);
        const float d = b - a;
        // Held apart so the compiler cannot fuse it into the sum.
        const volatile float product = d * frac;
        out[k] = to24(a + product);
    }
    return out;
}

struct ResampleCase {
    std::uint32_t rate;
    std::uint32_t ratioBits;  // 1.088 and 2.177 in single precision
    // Number of frames in the file. One case per rate is long enough to cover all 512 points, and
    // one ends early, so that the interpolation runs from the last samples into the zero padding.
    std::size_t frames;
};

// Names the case in test listings (the default prints raw bytes).
void PrintTo(const ResampleCase& c, std::ostream* os) { *os << c.rate << " Hz, " << c.frames << " frames"; }

class Resampled : public testing::TestWithParam<ResampleCase> {};

// Compares bit for bit, with no tolerance, against expectedResample. A change in the order of the
// float operations in the converter can fail this test even when the sound is the same.
TEST_P(Resampled, MatchesTheWorkedOutPoints)
{
    const ResampleCase& c = GetParam();
    const auto samples = noise24(c.frames, 5);
    const Loaded r = load(wav::file({1, 1, c.rate, 24}, wav::pcm(samples, 3)));
    ASSERT_TRUE(r.converted);
    const Words expected = expectedResample(samples, c.ratioBits);
    for (std::size_t k = 0; k < kIrPoints; ++k)
        ASSERT_EQ(r.out[k], expected[k]) << "point " << k;
}

// Checks the ratio without relying on expectedResample: the ideal point is a straight line between
// two neighbouring samples, worked out in double precision. The 1200 frames are enough because the
// last point at 96000 Hz needs frame 1113. A tolerance of two steps of the 24-bit scale leaves
// room for cutting to whole steps and for the single-precision position.
TEST_P(Resampled, FollowsASlowSineAtTheFixedRatio)
{
    const ResampleCase& c = GetParam();
    std::vector<std::int64_t> samples(1200);
    for (std::size_t i = 0; i < samples.size(); ++i)
        samples[i] = std::lround(3000000.0 * std::sin(static_cast<double>(i) * 2.0 * M_PI / 400.0));
    const Loaded r = load(wav::file({1, 1, c.rate, 24}, wav::pcm(samples, 3)));
    ASSERT_TRUE(r.converted);
    const double ratio = std::bit_cast<float>(c.ratioBits);
    for (std::size_t k = 0; k < kIrPoints; ++k) {
        const double t = static_cast<double>(k) * ratio;
        const auto i = static_cast<std::size_t>(t);
        const double ideal = samples[i] + (samples[i + 1] - samples[i]) * (t - static_cast<double>(i));
        // Moving the word up by 8 puts its sign in bit 31, and the shift back spreads it over the
        // top byte. Without this a negative point would be compared as a large positive number.
        const auto got = static_cast<std::int32_t>(r.out[k] << 8) >> 8;
        ASSERT_NEAR(got, ideal, 2.0) << "point " << k;
    }
}

// With equal neighbours the difference is 0, so the interpolated value is the sample itself
// whatever the fraction. The value fits in a float exactly and so has to come back unchanged in
// all 512 points. The 1200 frames keep the padding out of reach.
TEST_P(Resampled, KeepsAConstantSignal)
{
    const Loaded r = load(wav::file({1, 1, GetParam().rate, 24}, wav::pcm(std::vector<std::int64_t>(1200, -1234567), 3)));
    ASSERT_TRUE(r.converted);
    EXPECT_EQ(r.out, filled(word24(-1234567)));
}

INSTANTIATE_TEST_SUITE_P(Rates, Resampled,
                         testing::Values(ResampleCase{48000, 0x3F8B4396, 2000}, ResampleCase{48000, 0x3F8B4396, 300},
                                         ResampleCase{96000, 0x400B53F8, 2000}, ResampleCase{96000, 0x400B53F8, 700}),
                         [](const auto& info) {
                             return "at" + std::to_string(info.param.rate) + "_" + std::to_string(info.param.frames) + "frames";
                         });

TEST(IrResamplePoints, FirstPointsAt48000ByHand)
{
    // Samples 0, 1000, 2000, ... : output k is at 1.08800006 x k frames.
    std::vector<std::int64_t> ramp(600);
    // On a ramp of 1000 per frame, the output value is 1000 times the position, so the positions
    // can be read straight off the words. Point 10 lies at 10 + 10 x 0.088 = 10.88 frames and
    // gives 10000 + 880 = 10880.
    for (std::size_t i = 0; i < ramp.size(); ++i)
        ramp[i] = 1000 * static_cast<std::int64_t>(i);
    const Loaded r = load(wav::file({1, 1, 48000, 24}, wav::pcm(ramp, 3)));
    ASSERT_TRUE(r.converted);
    EXPECT_EQ(r.out[0], 0u);
    EXPECT_EQ(r.out[1], 1088u);   // 1000 + 1000 x 0.088
    EXPECT_EQ(r.out[2], 2176u);   // 2000 + 1000 x 0.176
    EXPECT_EQ(r.out[10], 10880u);
}

// --- Conversion steps ------------------------------------------------------------

TEST(IrConversion, FloatRuleEdgeValues)
{
    // The edge values come in groups: exact full scale and its nearest neighbours, zeros and a
    // tiny negative number, then values beyond full scale, infinities and NaN. -1e-9 must give 0
    // and not 0xFFFFFF, since the scaled value is cut toward zero. -0.99999994 scales to
    // -8388607.5 and is cut to -8388607, which is 0x800001.
    struct {
        float in;
        std::uint32_t out;
    } const cases[] = {
        {1.0f, 0x7FFFF7},
        {-1.0f, 0x800009},
        {0.99999994f, 0x7FFFFF},
        {-0.99999994f, 0x800001},
        {0.0f, 0},
        {-0.0f, 0},
        {-1e-9f, 0},
        {-0.5f, 0xC00000},
        // Beyond full scale: as full scale, never a wrapped sign.
        {1.0000001f, 0x7FFFF7},
        {-1.0000001f, 0x800009},
        {1.5f, 0x7FFFF7},
        {-1.5f, 0x800009},
        {3.0f, 0x7FFFF7},
        {1e10f, 0x7FFFF7},
        {-1e10f, 0x800009},
        {std::numeric_limits<float>::max(), 0x7FFFF7},
        {std::numeric_limits<float>::infinity(), 0x7FFFF7},
        {-std::numeric_limits<float>::infinity(), 0x800009},
        {std::numeric_limits<float>::quiet_NaN(), 0},
        {-std::numeric_limits<float>::quiet_NaN(), 0},
    };
    // FCovertoI works on a whole block of 512 points, so the table fills only the front of the
    // input and the rest is zero. The check of the last point after the call shows that the marker
    // was overwritten up to the end.
    std::array<float, kIrPoints> in{};
    for (std::size_t i = 0; i < std::size(cases); ++i)
        in[i] = cases[i].in;
    Words out = filled(kUntouched);
    FCovertoI(in.data(), out.data());
    for (std::size_t i = 0; i < std::size(cases); ++i)
        EXPECT_EQ(out[i], cases[i].out) << cases[i].in;
    EXPECT_EQ(out[kIrPoints - 1], 0u);
}

TEST(IrConversion, ToFloatSignExtendsAndConvertsOnlyWhatTheRateNeeds)
{
    std::array<std::uint32_t, kIrWorkPoints> points;
    points.fill(0x400000);  // 0.5
    // Fills the shared float buffer with 0.5 over the longest span, 1120 frames. The second call
    // at 48000 Hz rewrites only the first 560 entries, so the 0.5 still found at 560 and 1119
    // shows where it stopped. The order of the two calls matters: the buffer keeps its earlier
    // contents behind the part converted last.
    ICovertoF(points.data(), 96000);
    points.fill(0);
    // The top byte is set on purpose: only the low 24 bits are the sample, so this word must read
    // as 0x800000, or -1.0. The two words after it are the largest positive value and minus one
    // step, which check the sign extension on both sides of zero.
    points[0] = 0xFF800000;  // bits 24..31 ignored: -1.0
    points[1] = 0x7FFFFF;
    points[2] = 0xFFFFFF;
    ICovertoF(points.data(), 48000);
    const float* f = EnterBufferFData();
    EXPECT_EQ(f[0], -1.0f);
    EXPECT_EQ(f[1], 8388607.0f / 8388608.0f);
    EXPECT_EQ(f[2], -1.0f / 8388608.0f);
    EXPECT_EQ(f[559], 0.0f);
    EXPECT_EQ(f[560], 0.5f);  // beyond the 560 converted at 48000
    EXPECT_EQ(f[1119], 0.5f);
}

TEST(IrConversion, ResampleAt88200KeepsEverySecondInput)
{
    // Each input is its own index divided by 2048, which a float holds exactly and which differs
    // for each entry. A point taken from the wrong frame shows up at once, and exact equality is a
    // fair test.
    std::array<float, kIrWorkPoints> in;
    for (std::size_t i = 0; i < in.size(); ++i)
        in[i] = static_cast<float>(i) / 2048.0f;
    Resample(in.data(), 88200);
    const float* out = ResampOutBuffer();
    for (std::size_t k = 0; k < kIrPoints; ++k)
        ASSERT_EQ(out[k], in[2 * k]) << k;
}

// --- Chunk layout ------------------------------------------------------------

struct LayoutCase {
    const char* name;
    QByteArray file;
    std::vector<std::int64_t> expected;  // the first points; the rest are zero
};

// Names the case in test listings (the default prints raw bytes).
void PrintTo(const LayoutCase& c, std::ostream* os) { *os << c.name; }

class ChunkLayout : public testing::TestWithParam<LayoutCase> {};

// Loads the file through a path and again from memory, and expects the same words from both.
// Points behind the expected samples must be zero, so text or chunk headers taken for audio would
// be noticed.
TEST_P(ChunkLayout, FindsTheRealChunks)
{
    const Loaded r = load(GetParam().file);
    ASSERT_TRUE(r.converted) << r.reason.toStdString();
    const auto& e = GetParam().expected;
    for (std::size_t i = 0; i < kIrPoints; ++i)
        ASSERT_EQ(r.out[i], i < e.size() ? word24(e[i]) : 0u) << i;

    // The same bytes from memory give the same points.
    QZIRFile fromMemory;
    // A fresh reader and a fresh marker buffer, so the second result cannot be left over from the
    // first.
    Words out = filled(kUntouched);
    ASSERT_TRUE(fromMemory.OpenFileData(GetParam().file, QStringLiteral("ir.wav")));
    ASSERT_TRUE(fromMemory.GetIRDataBuffer(out.data()));
    EXPECT_EQ(out, r.out);
}

// Three mono frames of 24 bits, nine bytes in all. The odd length means that a chunk placed after
// these samples is only found when the pad byte is counted.
const QByteArray kSamples = wav::pcm({0x111111, 0x222222, 0x333333}, 3);
// Text that a byte scan would take for chunk ids.
const wav::Chunk kListWithIds{"LIST", QByteArray("INFOICMT\x0c\0\0\0data fmt xyz", 24)};

// Overwrites as many bytes as it is given and leaves the length of the file alone, so sizes and
// later offsets stay valid. The refusal cases use it at offset 0 for the RIFF id and at offset 8
// for the WAVE id.
QByteArray withBody(const QByteArray& file, std::size_t at, const QByteArray& bytes)
{
    QByteArray f = file;
    f.replace(static_cast<qsizetype>(at), bytes.size(), bytes);
    return f;
}

// In the listing, the chunks come in an unusual order, with text in between, with odd sizes or
// with sizes that do not fit. In the case with the data size too large, ten bytes are present and
// a frame takes three, so three frames are used and the tenth byte, 0x44, is dropped.
INSTANTIATE_TEST_SUITE_P(
    Walk, ChunkLayout,
    testing::Values(
        LayoutCase{"plain", wav::file(k24, kSamples), {0x111111, 0x222222, 0x333333}},
        LayoutCase{"list_ahead_of_both", wav::riff({kListWithIds, wav::fmt(k24), wav::data(kSamples)}),
                   {0x111111, 0x222222, 0x333333}},
        LayoutCase{"list_between", wav::riff({wav::fmt(k24), kListWithIds, wav::data(kSamples)}),
                   {0x111111, 0x222222, 0x333333}},
        LayoutCase{"fmt_after_data", wav::riff({wav::data(kSamples), wav::fmt(k24)}), {0x111111, 0x222222, 0x333333}},
        // 9-byte chunk holding "data": only its pad byte keeps the walk in step.
        LayoutCase{"odd_chunk_padded", wav::riff({{"note", QByteArray("xdata1234")}, wav::fmt(k24), wav::data(kSamples)}),
                   {0x111111, 0x222222, 0x333333}},
        LayoutCase{"odd_data_then_fmt",
                   wav::riff({wav::data(wav::pcm({0x010203}, 3)), {"junk", QByteArray("ab")}, wav::fmt(k24)}),
                   {0x010203}},
        // A data size beyond the file: only whole frames present are taken.
        LayoutCase{"data_size_too_large", wav::riff({wav::fmt(k24), wav::data(kSamples + QByteArray("\x44", 1), 0xFFFFFFFF)}),
                   {0x111111, 0x222222, 0x333333}},
        // A broken fmt size stops the walk: the scan still finds both chunks.
        LayoutCase{"broken_sizes_fall_back_to_scan",
                   wav::riff({{"fmt ", wav::fmt(k24).body, 0x7FFFFFF0}, wav::data(kSamples)}),
                   {0x111111, 0x222222, 0x333333}}),
    [](const auto& info) { return std::string(info.param.name); });

// --- Declared data sizes -----------------------------------------------------------

struct DeclaredCase {
    const char* name;
    std::uint32_t rate;
    std::size_t framesHeld;
    // Left empty, the size field states the bytes really held; otherwise this number is written in
    // its place and the samples stay as they are. The field can so promise more than the file has,
    // or hold one of the two special values.
    std::optional<std::uint32_t> declared;  // the data size field; none: the bytes held
    const char* reason;                      // empty: accepted
};

// Names the case in test listings (the default prints raw bytes).
void PrintTo(const DeclaredCase& c, std::ostream* os) { *os << c.name; }

class DeclaredSize : public testing::TestWithParam<DeclaredCase> {};

// A data chunk that promises more than the file holds is refused only when the
// frames the conversion reads are missing; 0 and 0xFFFFFFFF mean "to the end".
TEST_P(DeclaredSize, RefusesOnlyWhenTheFramesReadAreMissing)
{
    const DeclaredCase& c = GetParam();
    const auto samples = noise24(c.framesHeld, 21);
    // Only the declared size varies from the held bytes; the samples behind it are well formed.
    // The frames held can then be compared with the frames the conversion reads at that rate,
    // which is what decides between padding and refusal.
    const QByteArray f = wav::riff({wav::fmt({1, 1, c.rate, 24}), wav::data(wav::pcm(samples, 3), c.declared)});
    const Loaded r = load(f);
    ASSERT_TRUE(r.opened) << r.reason.toStdString();
    EXPECT_EQ(r.reason.toStdString(), c.reason);
    EXPECT_EQ(r.converted, std::string(c.reason).empty());
    if (!r.converted) {
        // A refused file must leave the caller's buffer as it was, not half filled or zeroed.
        EXPECT_EQ(r.out, filled(kUntouched));
        return;
    }
    // Only at 44100 Hz are the points the samples themselves. At the other rates an accepted file
    // is checked for acceptance alone, as the resampled values are covered by their own tests.
    if (c.rate == 44100) {
        for (std::size_t i = 0; i < kIrPoints; ++i)
            ASSERT_EQ(r.out[i], i < c.framesHeld ? word24(samples[i]) : 0u) << i;
    }
}

// The pairs sit on both sides of the frames read: 512 frames pass and 511 do not at 44100 Hz, 1120
// pass and 1119 do not at 96000 Hz. The byte counts in the messages include the pad byte of an odd
// chunk: 511 x 3 = 1533 bytes and one pad byte give 1534, and 1119 x 3 + 1 gives 3358. A short
// file that declares its true size is padded instead.
INSTANTIATE_TEST_SUITE_P(
    Files, DeclaredSize,
    testing::Values(
        DeclaredCase{"past_the_end_enough_frames", 44100, 600, 3 * 2000, ""},
        DeclaredCase{"past_the_end_exactly_the_frames_read", 44100, 512, 3 * 2000, ""},
        DeclaredCase{"past_the_end_too_few_frames", 44100, 100, 3 * 2000,
                     "The file is cut short: it holds 300 of the 6000 bytes of audio it declares."},
        DeclaredCase{"past_the_end_one_frame_short", 44100, 511, 3 * 2000,
                     "The file is cut short: it holds 1534 of the 6000 bytes of audio it declares."},
        DeclaredCase{"past_the_end_no_frame", 44100, 0, 30, "The file is cut short: it holds 0 of the 30 bytes of audio it declares."},
        DeclaredCase{"short_chunk_is_padded", 44100, 100, std::nullopt, ""},
        DeclaredCase{"size_0_to_the_end", 44100, 100, 0u, ""},
        DeclaredCase{"size_ffffffff_to_the_end", 44100, 100, 0xFFFFFFFFu, ""},
        DeclaredCase{"at_96000_the_cap_held", 96000, 1120, 3 * 4000, ""},
        DeclaredCase{"at_96000_one_below_the_cap", 96000, 1119, 3 * 4000,
                     "The file is cut short: it holds 3358 of the 12000 bytes of audio it declares."},
        DeclaredCase{"at_192000_too_few_frames", 192000, 1000, 3 * 8000,
                     "The file is cut short: it holds 3000 of the 24000 bytes of audio it declares."},
        DeclaredCase{"at_192000_enough_frames", 192000, 4000, 3 * 8000, ""}),
    [](const auto& info) { return std::string(info.param.name); });

// --- Rates converted by the band-limited resampler ---------------------------------

constexpr double kAmplitude = 0.5;

// A mono 24-bit file of `frames` frames of f(t), t in seconds.
template <typename F>
QByteArray toneFile(std::uint32_t rate, std::size_t frames, F f)
{
    // f has to stay below 1.0, since 1.0 would scale to 8388608, one more than a 24-bit sample can
    // hold. The callers use a peak of 0.5, which also leaves room for the overshoot of a filter.
    std::vector<std::int64_t> s(frames);
    for (std::size_t i = 0; i < frames; ++i)
        s[i] = std::lround(8388608.0 * f(static_cast<double>(i) / rate));
    return wav::file({1, 1, rate, 24}, wav::pcm(s, 3));
}

// The sine starts at phase zero in frame 0, so files made at different rates describe the same
// signal in time and their phases can be compared. The default of 8000 frames is 20.8 ms even at
// 384000 Hz, longer than the 11.6 ms the points cover.
QByteArray sineFile(std::uint32_t rate, double hz, std::size_t frames = 8000)
{
    return toneFile(rate, frames, [hz](double t) { return kAmplitude * std::sin(2.0 * M_PI * hz * t); });
}

// Reads the low 24 bits as a signed fraction of full scale: 0x400000 is 0.5 and 0xC00000 is -0.5.
// Bits 24 to 31 are shifted out first and have no effect.
double pointValue(std::uint32_t word)
{
    return static_cast<double>(static_cast<std::int32_t>(word << 8) >> 8) / 8388608.0;
}

// Least-squares fit of a sin + b cos at `hz` over points [from, to): amplitude
// and phase of the 512 points read as 44100 Hz.
struct Fit {
    double amplitude;
    double phase;
};

// Solves the two normal equations for a and b with determinants. A signal A sin(w + phase) equals
// A cos(phase) sin w + A sin(phase) cos w, so the amplitude is the length of (a, b) and the phase
// is its angle. The cross sum sc is kept because the range need not hold whole periods: 1000 Hz
// takes 44.1 points per period, so 384 points are about 8.7 of them.
Fit fitSine(const Words& out, double hz, std::size_t from, std::size_t to)
{
    double ss = 0, sc = 0, cc = 0, ys = 0, yc = 0;
    for (std::size_t k = from; k < to; ++k) {
        const double w = 2.0 * M_PI * hz * static_cast<double>(k) / 44100.0;
        const double y = pointValue(out[k]);
        ss += std::sin(w) * std::sin(w);
        sc += std::sin(w) * std::cos(w);
        cc += std::cos(w) * std::cos(w);
        ys += y * std::sin(w);
        yc += y * std::cos(w);
    }
    // The range must be long enough for the sine and the cosine to differ in shape, or this gets
    // close to zero and the division below blows up.
    const double det = ss * cc - sc * sc;
    const double a = (ys * cc - yc * sc) / det;
    const double b = (yc * ss - ys * sc) / det;
    return {std::hypot(a, b), std::atan2(b, a)};
}

// A ratio of 0 gives minus infinity, which still passes a check for "at most -60 dB", so complete
// silence counts as a tone that has been removed.
double dB(double ratio)
{
    return 20.0 * std::log10(ratio);
}

// Points away from the first and last, where the filter meets the file's start.
constexpr std::size_t kInnerFrom = 64;
// Gives the range 64 to 447, which is 384 points, with the upper end not included.
constexpr std::size_t kInnerTo = kIrPoints - 64;

class AnyRate : public testing::TestWithParam<std::uint32_t> {};

// The reference is the same tone stored at 44100 Hz, which needs no resampling, so the comparison
// shows what the rate conversion adds. At 1000 Hz one point is 2 pi / 44.1 = 0.142 radians, so the
// phase limit of 0.01 allows a shift of about 0.07 points. A filter delay left in the output would
// be far outside it.
TEST_P(AnyRate, SineKeepsItsAmplitudeAndPhase)
{
    const Loaded reference = load(sineFile(44100, 1000.0));
    const Loaded r = load(sineFile(GetParam(), 1000.0));
    ASSERT_TRUE(reference.converted && r.converted) << r.reason.toStdString();
    const Fit want = fitSine(reference.out, 1000.0, kInnerFrom, kInnerTo);
    const Fit got = fitSine(r.out, 1000.0, kInnerFrom, kInnerTo);
    EXPECT_NEAR(dB(got.amplitude / want.amplitude), 0.0, 0.1);
    // The same phase: point k lies at frame k x rate / 44100, no filter delay.
    EXPECT_NEAR(got.phase, want.phase, 0.01);
}

// The file is a single frame of 0.5, so the output is the filter's own response, placed at the
// start. The largest point is searched by absolute value, and the sign is checked separately, so
// an inverted response is caught as well.
TEST_P(AnyRate, ImpulseAtFrameZeroPeaksAtThePointZeroOrOne)
{
    const Loaded r = load(wav::file({1, 1, GetParam(), 24}, wav::pcm({0x400000}, 3)));
    ASSERT_TRUE(r.converted) << r.reason.toStdString();
    std::size_t peak = 0;
    for (std::size_t k = 0; k < kIrPoints; ++k)
        if (std::abs(pointValue(r.out[k])) > std::abs(pointValue(r.out[peak])))
            peak = k;
    EXPECT_LE(peak, 1u);
    EXPECT_GT(pointValue(r.out[peak]), 0.0);
}

TEST_P(AnyRate, DirectCurrentKeepsItsLevel)
{
    const Loaded r = load(toneFile(GetParam(), 8000, [](double) { return kAmplitude; }));
    ASSERT_TRUE(r.converted) << r.reason.toStdString();
    // The filter rings after the step at frame 0 for some 32 frames of the
    // file's own rate, which at low rates spans more points.
    const std::size_t from = std::max<std::size_t>(kInnerFrom, 32 * 44100 / GetParam());
    for (std::size_t k = from; k < kIrPoints; ++k)
        ASSERT_NEAR(dB(pointValue(r.out[k]) / kAmplitude), 0.0, 0.05) << "point " << k;
}

// The frames read reach far enough past the last point: the 512 points are
// those of a conversion of a much longer stretch of the same file.
TEST_P(AnyRate, ReadsFarEnoughForTheLastPoints)
{
    const std::uint32_t rate = GetParam();
    const auto samples = noise24(kIrResampleFrames, 17);
    const Loaded r = load(wav::file({1, 1, rate, 24}, wav::pcm(samples, 3)));
    ASSERT_TRUE(r.converted) << r.reason.toStdString();
    // Makes sure the comparison means something: the long conversion must see more than twice the
    // frames the reader takes. If both used the same stretch, they would agree even when the
    // reader stopped too early.
    ASSERT_LT(2 * IrFramesRead(rate), kIrResampleFrames);

    std::vector<float> longer(kIrResampleFrames);
    for (std::size_t i = 0; i < longer.size(); ++i)
        longer[i] = static_cast<float>(samples[i]) / 8388608.0f;
    QString reason;
    // Runs after load has copied its points into r.out, because the result is left in the buffer
    // behind ResampOutBuffer and not returned. It is turned into words right away with the same
    // FCovertoI step, so both sides pass through the same final conversion. The limit of 1e-6 is
    // about eight steps of the 24-bit scale.
    ASSERT_TRUE(ResampleAnyRate(longer.data(), kIrResampleFrames, rate, reason)) << reason.toStdString();
    Words expected;
    FCovertoI(ResampOutBuffer(), expected.data());
    for (std::size_t k = 0; k < kIrPoints; ++k)
        ASSERT_NEAR(pointValue(r.out[k]), pointValue(expected[k]), 1e-6) << "point " << k;
}

// Both directions are covered: rates below 44100 Hz, where points lie between frames, and rates
// above it, where the band has to be narrowed. 22050 and 176400 Hz are simple ratios of 2 and 4;
// the others are not whole multiples.
INSTANTIATE_TEST_SUITE_P(Rates, AnyRate, testing::Values(22050u, 32000u, 176400u, 192000u, 8000u, 11025u, 64000u),
                         [](const auto& info) { return "at" + std::to_string(info.param); });

// Each file holds exactly the number of frames read at its rate, so the tone must come out right
// without a spare frame behind it. The last check makes sure that the highest rate allowed does
// not ask for more frames than the resampler's limit.
TEST(AnyRateLimits, TheEndsOfTheRangeConvert)
{
    for (std::uint32_t rate : {8000u, 384000u}) {
        SCOPED_TRACE(rate);
        const Loaded r = load(sineFile(rate, 1000.0, IrFramesRead(rate)));
        ASSERT_TRUE(r.converted) << r.reason.toStdString();
        EXPECT_NEAR(dB(fitSine(r.out, 1000.0, kInnerFrom, kInnerTo).amplitude / kAmplitude), 0.0, 0.1);
    }
    EXPECT_LE(IrFramesRead(384000), kIrResampleFrames);
}

struct AliasCase {
    std::uint32_t rate;
    double hz;
};

// Names the case in test listings (the default prints raw bytes).
void PrintTo(const AliasCase& c, std::ostream* os) { *os << c.hz << " Hz at " << c.rate; }

class NoAlias : public testing::TestWithParam<AliasCase> {};

// The points are played at 44100 Hz, so a tone above 22050 Hz that is not filtered out folds back
// into the audible band: 30000 Hz would appear at 14100 Hz, 40000 Hz at 4100 Hz and 23000 Hz at
// 21100 Hz. The 23000 Hz cases are the hardest, as they lie just above the limit.
TEST_P(NoAlias, ToneAboveTheUnitsBandComesOutSixtyDecibelsDown)
{
    const Loaded r = load(sineFile(GetParam().rate, GetParam().hz));
    ASSERT_TRUE(r.converted) << r.reason.toStdString();
    // The first points carry the filter's answer to the tone's abrupt start
    // at frame 0 (in band, so not an alias); after some 120 points nothing
    // of the tone is left, not even one step of the 24-bit scale.
    constexpr std::size_t kAfterOnset = 128;
    // The peak is taken over the raw points and not fitted at one frequency, so it catches
    // whatever is left, wherever it has folded to. The limit of -60 dB against an amplitude of 0.5
    // is a value of 0.0005.
    double peak = 0.0;
    for (std::size_t k = kAfterOnset; k < kIrPoints; ++k)
        peak = std::max(peak, std::abs(pointValue(r.out[k])));
    EXPECT_LE(dB(peak / kAmplitude), -60.0);
}

INSTANTIATE_TEST_SUITE_P(Tones, NoAlias, testing::Values(AliasCase{192000, 30000.0}, AliasCase{176400, 40000.0},
                                                         AliasCase{384000, 23000.0}, AliasCase{192000, 23000.0}),
                         [](const auto& info) {
                             return std::to_string(static_cast<int>(info.param.hz)) + "Hz_at" + std::to_string(info.param.rate);
                         });

TEST(AnyRateInput, StereoAndFloatFilesUseTheirFirstChannel)
{
    std::vector<std::int64_t> left = noise24(3000, 2), right(3000, 0x7FFFFF);
    for (auto& v : left)
        v >>= 8;  // 16-bit
    // The right channel becomes a constant at 16-bit full scale. Any share of it in the output,
    // even through the filter, would make the stereo result differ from the mono one.
    for (auto& v : right)
        v = 0x7FFF;
    const Loaded mono = load(wav::file({1, 1, 32000, 16}, wav::pcm(left, 2)));
    const Loaded both = load(wav::file({1, 2, 32000, 16}, wav::pcm(wav::stereo(left, right), 2)));
    ASSERT_TRUE(mono.converted && both.converted);
    EXPECT_EQ(both.out, mono.out);
}

// --- What will be sent -------------------------------------------------------------

struct FactsCase {
    const char* name;
    wav::Format format;
    std::size_t frames;
    // Expected facts in the order rate, bits, channels, float, internal file, frames, length in
    // milliseconds. The length comes from the whole file and not from the 512 points: 1000 frames
    // at 48000 Hz are 20.8333 ms.
    QZIRFile::IrFacts facts;
    const char* summary;
};

// Names the case in test listings (the default prints raw bytes).
void PrintTo(const FactsCase& c, std::ostream* os) { *os << c.name; }

class Facts : public testing::TestWithParam<FactsCase> {};

// Samples of a known value per frame and channel, at the case's width.
QByteArray framesOf(const wav::Format& f, std::size_t frames, std::vector<float>& firstChannel)
{
    // Returns the interleaved bytes of the file and appends to firstChannel what a reader should
    // show for them. The expected value is taken from the rounded integer and not from x, so it
    // can be compared exactly. The second channel is a constant -0.25, which the sine of the first
    // would not be mistaken for.
    QByteArray out;
    for (std::size_t i = 0; i < frames; ++i) {
        for (std::uint16_t ch = 0; ch < f.channels; ++ch) {
            const double x = ch == 0 ? std::sin(0.37 * static_cast<double>(i)) * 0.75 : -0.25;
            switch (f.bits) {
            case 8: {
                const auto v = static_cast<std::int64_t>(std::lround(x * 127.0));
                // 8-bit WAV samples are unsigned with silence at 128, so the signed value is moved
                // up by 128 before it is written. The peak of 0.75 gives values from -95 to 95,
                // which stay within one byte.
                wav::putLe(out, static_cast<std::uint64_t>(v + 128), 1);
                if (ch == 0)
                    firstChannel.push_back(static_cast<float>(v) / 128.0f);
                break;
            }
            case 16: {
                const auto v = static_cast<std::int64_t>(std::lround(x * 32767.0));
                wav::putLe(out, static_cast<std::uint64_t>(v), 2);
                if (ch == 0)
                    firstChannel.push_back(static_cast<float>(v) / 32768.0f);
                break;
            }
            // Used for the 32-bit float cases; the 24-bit cases do not pass through this helper.
            default: {
                // 32-bit float; a multiple of 2^-23 so the 24-bit scale keeps it.
                const float v = static_cast<float>(std::lround(x * 8388608.0)) / 8388608.0f;
                wav::putLe(out, std::bit_cast<std::uint32_t>(v), 4);
                if (ch == 0)
                    firstChannel.push_back(v);
                break;
            }
            }
        }
    }
    return out;
}

// Compares the facts, the sentence shown and the samples of one file. The samples must cover every
// frame of the file, also those behind the ones converted: the 600-frame file shows 600 values
// though only 512 become points.
TEST_P(Facts, SayWhatWillBeSent)
{
    const FactsCase& c = GetParam();
    std::vector<float> expected;
    QZIRFile reader;
    const Loaded r = load(reader, wav::file(c.format, framesOf(c.format, c.frames, expected)));
    ASSERT_TRUE(r.converted) << r.reason.toStdString();
    const QZIRFile::IrFacts f = reader.facts();
    EXPECT_EQ(f.sampleRate, c.facts.sampleRate);
    EXPECT_EQ(f.bitsPerSample, c.facts.bitsPerSample);
    EXPECT_EQ(f.channels, c.facts.channels);
    EXPECT_EQ(f.isFloat, c.facts.isFloat);
    EXPECT_FALSE(f.internalFile);
    EXPECT_EQ(f.frames, c.facts.frames);
    EXPECT_NEAR(f.lengthMs, c.facts.lengthMs, 0.001);
    EXPECT_EQ(reader.conversionSummary().toStdString(), c.summary);
    EXPECT_EQ(reader.firstChannel(), expected);
}

// The summaries depend on whether the file reaches the 11.6 ms that 512 points last at 44100 Hz.
// Longer files say "first 11.6 ms"; 100 frames at 44100 Hz and 50 frames at 22050 Hz both last
// 2.2676 ms, so they say "all 2.3 ms" and mention the silence that follows. A change of rate is
// named only where there is one.
INSTANTIATE_TEST_SUITE_P(
    Files, Facts,
    testing::Values(
        FactsCase{"stereo_48000", {1, 2, 48000, 16}, 1000, {48000, 16, 2, false, false, 1000, 20.8333},
                  "first 11.6 ms of channel 1 of 2, 48000 Hz converted to 44100 Hz"},
        FactsCase{"mono_44100", {1, 1, 44100, 16}, 600, {44100, 16, 1, false, false, 600, 13.6054},
                  "first 11.6 ms of channel 1 of 1, at 44100 Hz"},
        FactsCase{"short_44100", {1, 1, 44100, 8}, 100, {44100, 8, 1, false, false, 100, 2.2676},
                  "all 2.3 ms of channel 1 of 1, at 44100 Hz, then silence up to 11.6 ms"},
        FactsCase{"float_192000", {3, 1, 192000, 32}, 3000, {192000, 32, 1, true, false, 3000, 15.625},
                  "first 11.6 ms of channel 1 of 1, 192000 Hz converted to 44100 Hz"},
        FactsCase{"short_stereo_22050", {1, 2, 22050, 8}, 50, {22050, 8, 2, false, false, 50, 2.2676},
                  "all 2.3 ms of channel 1 of 2, 22050 Hz converted to 44100 Hz, then silence up to 11.6 ms"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(FactsOf, InternalFilesAndEmptyReaders)
{
    // A reader that has not opened anything must answer with zeros and empty lists, so a caller
    // may ask before a file is chosen.
    QZIRFile empty;
    EXPECT_EQ(empty.facts().sampleRate, 0u);
    EXPECT_EQ(empty.facts().frames, 0u);
    EXPECT_TRUE(empty.conversionSummary().isEmpty());
    EXPECT_TRUE(empty.firstChannel().empty());

    // An internal file is a 512-byte header, beginning with seven letters and one index byte,
    // followed by 512 points of 3 bytes, 2048 bytes in all. Only point 3 is set, to 0xC00000, so
    // the -0.5 found at index 3 shows that both the offset of the points and their sign are read
    // correctly.
    QByteArray f = QByteArray("TavikIR") + '\0';
    f.resize(512, '\0');
    for (std::size_t i = 0; i < kIrPoints; ++i)
        wav::putLe(f, i == 3 ? 0xC00000 : 0, 3);
    QZIRFile reader;
    ASSERT_TRUE(load(reader, f).converted);
    const QZIRFile::IrFacts facts = reader.facts();
    EXPECT_TRUE(facts.internalFile);
    EXPECT_EQ(facts.sampleRate, 44100u);
    EXPECT_EQ(facts.frames, 512u);
    EXPECT_EQ(reader.conversionSummary().toStdString(), "512 ready-made points (11.6 ms) at 44100 Hz, as they stand");
    const std::vector<float> points = reader.firstChannel();
    ASSERT_EQ(points.size(), kIrPoints);
    EXPECT_EQ(points[3], -0.5f);

    // A width the conversion refuses has no samples to show.
    ASSERT_TRUE(load(reader, wav::file({1, 1, 44100, 12}, kSamples)).opened);
    EXPECT_TRUE(reader.firstChannel().empty());
    EXPECT_TRUE(reader.conversionSummary().isEmpty());

    // Files the conversion refuses get no summary of what would be sent, but
    // their facts and samples are there to show.
    for (const QByteArray& refused : {wav::file({1, 1, 4000, 24}, kSamples),
                                      wav::riff({wav::fmt(k24), wav::data(kSamples, 3000)})}) {
        // These files open but would not convert: one has a rate below 8000 Hz, the other declares
        // 3000 bytes and holds only a few. Both have three whole frames, and those can still be
        // shown to the user together with the reason.
        ASSERT_TRUE(load(reader, refused).opened);
        EXPECT_TRUE(reader.conversionSummary().isEmpty());
        EXPECT_EQ(reader.facts().frames, 3u);
        EXPECT_EQ(reader.firstChannel().size(), 3u);
    }
}

// --- Refusals ------------------------------------------------------------------

struct RefusalCase {
    const char* name;
    QByteArray file;
    // Decides more than one check: a file refused by the open must leave the reader empty, while
    // one refused by the conversion stays open so that its facts can be read.
    bool opens;  // refused by the conversion rather than by the open
    const char* reason;
};

// Names the case in test listings (the default prints raw bytes).
void PrintTo(const RefusalCase& c, std::ostream* os) { *os << c.name; }

class Refused : public testing::TestWithParam<RefusalCase> {};

// Whatever the cause, a refusal must give the exact sentence, a non-empty code and an untouched
// output buffer. The reader is new for each case, so a name field of 20 spaces means that the
// failed open did not write the file's name into it.
TEST_P(Refused, SaysWhyAndChangesNothing)
{
    const RefusalCase& c = GetParam();
    QZIRFile reader;
    const Loaded r = load(reader, c.file, QStringLiteral("Named.wav"));
    EXPECT_EQ(r.opened, c.opens);
    EXPECT_FALSE(r.converted);
    EXPECT_EQ(r.reason.toStdString(), c.reason);
    EXPECT_FALSE(reader.reasonCode().isEmpty()) << "every refusal has its code for scripts";
    EXPECT_EQ(r.out, filled(kUntouched));
    EXPECT_EQ(reader.IsFileOpenSuccess, c.opens);
    if (!c.opens) {
        EXPECT_TRUE(reader.pFileBuff.isEmpty());
        EXPECT_EQ(std::string(reader.CharFileNane, 20), std::string(20, ' '));
    }
}

QByteArray internalIr(std::size_t size)
{
    // Fills the file with one byte value and then puts the eight identifying bytes over the start.
    // The refusal case asks for 2047 bytes, one less than the 512 + 3 x 512 that are needed.
    QByteArray f(static_cast<qsizetype>(size), '\x5A');
    f.replace(0, 8, QByteArray("TavikIR\x03"));
    return f;
}

// The file with its last extensible sub-format GUID byte `from` changed to `to`.
QByteArray withGuidByte(QByteArray file, char from, char to)
{
    // The three bytes searched for end the standard sub-format GUID, so the offset of 2 lands on
    // its last byte. The change is made only if that byte has the value the caller expects, which
    // keeps a wrong assumption from damaging another part of the file.
    const qsizetype at = file.indexOf("\x38\x9B\x71") + 2;
    if (file[at] == from)
        file[at] = to;
    return file;
}

// The tail (after the 2-byte code) of the sub-format family some writers use
// instead of the standard one: 00000001-0721-11d3-8644-c8c1ca000000.
const QByteArray kOtherFamilyTail("\x00\x00\x21\x07\xD3\x11\x86\x44\xC8\xC1\xCA\x00\x00\x00", 14);

// The file with its sub-format GUID's tail replaced by `tail`, whose byte
// `changed` (when not negative) is set to `value`.
QByteArray withGuidTail(QByteArray file, QByteArray tail, int changed = -1, char value = 0)
{
    // The tail is a copy, so a changed byte does not affect the constant passed in. It has the
    // same length as the tail it replaces, and the two-byte code before it is left as it was, so
    // the file still asks for PCM or float as before. The file must have an extensible header for
    // the tail to be found.
    if (changed >= 0)
        tail[changed] = value;
    const qsizetype at = file.indexOf(QByteArray("\x00\x00\x00\x00\x10\x00\x80\x00\x00\xAA\x00\x38\x9B\x71", 14));
    file.replace(at, tail.size(), tail);
    return file;
}

QByteArray fmtOnlyInLastFourBytes()
{
    // The chunk id is appended with no size and no body, so a search for "fmt " finds it at the
    // very end, where nothing is left to read.
    QByteArray f = wav::riff({wav::data(kSamples)});
    return f + "fmt ";
}

// The sentences also fix which problem is named first. The encoding comes before the width: MP3
// with 0 bits and ADPCM with 4 bits are refused for their encoding, while plain 4-bit PCM is
// refused for its width. The rates 7999 and 384001 lie one step outside the range on each side. A
// wrong rate and 12-bit samples are found by the conversion, so those files do open.
INSTANTIATE_TEST_SUITE_P(
    Files, Refused,
    testing::Values(
        RefusalCase{"empty", QByteArray(), false, "This file is empty."},
        RefusalCase{"eleven_bytes", QByteArray("RIFF\0\0\0\0WAV", 11), false, "This file is too short to be a WAV file."},
        RefusalCase{"text_file", QByteArray("Cabinet notes: 4x12, two mics.\n"), false, "This is not a WAV file."},
        RefusalCase{"not_riff", withBody(wav::file(k24, kSamples), 0, "RIFX"), false, "This is not a WAV file."},
        RefusalCase{"not_wave", withBody(wav::file(k24, kSamples), 8, "AVI "), false, "This is not a WAV file."},
        RefusalCase{"aiff", QByteArray("FORM\0\0\x10\0AIFFCOMM\0\0\0\x12", 20), false,
                    "This is an AIFF file; Brindle reads WAV files: convert it to WAV."},
        RefusalCase{"aifc", QByteArray("FORM\0\0\x10\0AIFCFVER\0\0\0\x04", 20), false,
                    "This is an AIFF file; Brindle reads WAV files: convert it to WAV."},
        RefusalCase{"flac", QByteArray("fLaC\0\0\0\x22\x10\0\x10\0\0\0\0\0", 16), false,
                    "This is a FLAC file; Brindle reads WAV files: convert it to WAV."},
        // Only the first two bytes of the other family's GUID may vary.
        RefusalCase{"extensible_other_family_changed", withGuidTail(wav::file({1, 1, 44100, 24, 1}, kSamples), kOtherFamilyTail, 12, 0x01),
                    false, "This WAV file uses an unknown extensible sub-format, which Brindle cannot read: save it as PCM (16 or 24-bit) or 32-bit float."},
        RefusalCase{"no_fmt", wav::riff({wav::data(kSamples)}), false, "This is not a WAV file."},
        RefusalCase{"fmt_in_last_four_bytes", fmtOnlyInLastFourBytes(), false, "This is not a WAV file."},
        RefusalCase{"no_data", wav::riff({wav::fmt(k24), {"LIST", "INFO"}}), false, "This file has no audio data."},
        RefusalCase{"empty_data", wav::file(k24, {}), false, "This file has no audio data."},
        RefusalCase{"no_whole_frame", wav::file(k24, QByteArray("\x01\x02", 2)), false, "This file has no audio data."},
        RefusalCase{"fmt_cut_short", wav::riff({wav::data(kSamples)}) + QByteArray("fmt \x10\0\0\0\1\0\1\0", 12), false,
                    "This WAV file is cut short: it ends inside its header."},
        RefusalCase{"data_header_cut_short", wav::riff({wav::fmt(k24)}) + QByteArray("data\x10\0", 6), false,
                    "This WAV file is cut short: it ends inside its header."},
        RefusalCase{"no_channels", wav::file({1, 0, 44100, 24}, kSamples), false,
                    "This file has no audio channels: use a mono or stereo file."},
        RefusalCase{"four_bit", wav::file({1, 1, 44100, 4}, kSamples), false,
                    "This file uses 4-bit samples, which are not supported: use 8, 16, 24 or 32 bits."},
        RefusalCase{"internal_ir_too_short", internalIr(2047), false,
                    "This IR file is cut short: it holds 2047 of the 2048 bytes it needs."},
        RefusalCase{"rate_7999", wav::file({1, 1, 7999, 24}, kSamples), true,
                    "Sample rate 7999 Hz is not supported: use a rate from 8000 to 384000 Hz."},
        RefusalCase{"rate_384001", wav::file({1, 1, 384001, 24}, kSamples), true,
                    "Sample rate 384001 Hz is not supported: use a rate from 8000 to 384000 Hz."},
        RefusalCase{"rate_0", wav::file({1, 1, 0, 24}, kSamples), true,
                    "Sample rate 0 Hz is not supported: use a rate from 8000 to 384000 Hz."},
        RefusalCase{"twelve_bit", wav::file({1, 1, 44100, 12}, kSamples), true,
                    "This file uses 12-bit samples, which are not supported: use 8, 16, 24 or 32 bits."},
        RefusalCase{"four_channels", wav::file({1, 4, 44100, 24}, kSamples.repeated(4)), false,
                    "This file has 4 channels, but only mono and stereo files are supported."},
        // A frame of 65535 channels is larger than the data: the channels are
        // judged first.
        RefusalCase{"65535_channels", wav::file({1, 65535, 44100, 16}, kSamples), false,
                    "This file has 65535 channels, but only mono and stereo files are supported."},
        RefusalCase{"three_float_channels", wav::file({3, 3, 48000, 32}, wav::floats({0.5f, 0.5f, 0.5f})), false,
                    "This file has 3 channels, but only mono and stereo files are supported."},
        // A whole chunk list without a data chunk: the word "data" in a text
        // is not audio.
        RefusalCase{"data_only_in_list_text", wav::riff({wav::fmt(k24), kListWithIds}), false,
                    "This file has no audio data."},
        RefusalCase{"data_only_in_list_text_pad_missing", wav::riff({wav::fmt(k24), {"note", QByteArray("xdata1234")}}).chopped(1),
                    false, "This file has no audio data."},
        RefusalCase{"data_only_in_list_text_stray_byte", wav::riff({kListWithIds, wav::fmt(k24)}) + "d", false,
                    "This file has no audio data."},
        RefusalCase{"fmt_only_in_list_text", wav::riff({kListWithIds, wav::data(kSamples)}), false,
                    "This is not a WAV file."},
        // Encodings other than PCM and float.
        RefusalCase{"a_law", wav::file({6, 1, 8000, 8}, kSamples), false,
                    "This WAV file is A-law encoded, which Brindle cannot read: save it as PCM (16 or 24-bit) or 32-bit float."},
        RefusalCase{"mu_law", wav::file({7, 1, 8000, 8}, kSamples), false,
                    "This WAV file is \u00b5-law encoded, which Brindle cannot read: save it as PCM (16 or 24-bit) or 32-bit float."},
        RefusalCase{"ms_adpcm", wav::file({2, 1, 44100, 4}, kSamples), false,
                    "This WAV file is Microsoft ADPCM encoded, which Brindle cannot read: save it as PCM (16 or 24-bit) or 32-bit float."},
        RefusalCase{"ima_adpcm", wav::file({0x11, 2, 44100, 4}, kSamples), false,
                    "This WAV file is IMA ADPCM encoded, which Brindle cannot read: save it as PCM (16 or 24-bit) or 32-bit float."},
        RefusalCase{"mp3", wav::file({0x55, 2, 44100, 0}, kSamples), false,
                    "This WAV file is MP3 encoded, which Brindle cannot read: save it as PCM (16 or 24-bit) or 32-bit float."},
        RefusalCase{"tag_0", wav::file({0, 1, 44100, 16}, kSamples), false,
                    "This WAV file uses an unknown encoding (format tag 0), which Brindle cannot read: save it as PCM (16 or 24-bit) or 32-bit float."},
        RefusalCase{"tag_0xabcd", wav::file({0xABCD, 1, 44100, 24}, kSamples), false,
                    "This WAV file uses format tag 0xABCD, which Brindle cannot read: save it as PCM (16 or 24-bit) or 32-bit float."},
        RefusalCase{"tag_0x0092", wav::file({0x92, 1, 44100, 24}, kSamples), false,
                    "This WAV file uses format tag 0x0092, which Brindle cannot read: save it as PCM (16 or 24-bit) or 32-bit float."},
        RefusalCase{"extensible_a_law", wav::file({1, 1, 8000, 8, 6}, kSamples), false,
                    "This WAV file is A-law encoded, which Brindle cannot read: save it as PCM (16 or 24-bit) or 32-bit float."},
        RefusalCase{"extensible_0x1234", wav::file({1, 1, 44100, 24, 0x1234}, kSamples), false,
                    "This WAV file uses sub-format 0x1234, which Brindle cannot read: save it as PCM (16 or 24-bit) or 32-bit float."},
        RefusalCase{"extensible_other_guid", withGuidByte(wav::file({1, 1, 44100, 32, 1}, wav::floats({0.5f})), 0x71, 0x72), false,
                    "This WAV file uses an unknown extensible sub-format, which Brindle cannot read: save it as PCM (16 or 24-bit) or 32-bit float."},
        RefusalCase{"extensible_without_sub_format", wav::riff({{"fmt ", wav::fmt({1, 1, 44100, 24, 1}).body.first(18)}, wav::data(kSamples)}),
                    false, "This WAV file uses an unknown extensible sub-format, which Brindle cannot read: save it as PCM (16 or 24-bit) or 32-bit float."},
        RefusalCase{"float_64_bit", wav::file({3, 1, 44100, 64}, wav::pcm({0x3FE0000000000000}, 8)), false,
                    "This WAV file holds 64-bit float samples, which Brindle cannot read: save it as PCM (16 or 24-bit) or 32-bit float."},
        RefusalCase{"float_16_bit", wav::file({3, 1, 44100, 16}, kSamples), false,
                    "This WAV file holds 16-bit float samples, which Brindle cannot read: save it as PCM (16 or 24-bit) or 32-bit float."},
        RefusalCase{"extensible_float_64_bit", wav::file({1, 2, 96000, 64, 3}, wav::pcm({0, 0}, 8)), false,
                    "This WAV file holds 64-bit float samples, which Brindle cannot read: save it as PCM (16 or 24-bit) or 32-bit float."}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(IrRefusal, MissingFileGivesTheSystemReason)
{
    QZIRFile reader;
    EXPECT_FALSE(reader.OpenFilePath(QStringLiteral("/nonexistent/dir/ir.wav")));
    // The system's reason stands inside the sentence.
    const QString reason = reader.errorString();
    EXPECT_TRUE(reason.startsWith(QStringLiteral("This file cannot be read ("))) << reason.toStdString();
    EXPECT_TRUE(reason.endsWith(QStringLiteral(")."))) << reason.toStdString();
    // The fixed opening has 26 characters and the ending two, 28 together. More than 29 means that
    // at least two characters of a system message stand between the brackets.
    EXPECT_GT(reason.size(), 29);
    Words out = filled(kUntouched);
    EXPECT_FALSE(reader.GetIRDataBuffer(out.data()));
    EXPECT_EQ(out, filled(kUntouched));
}

// The second open fails, yet it must already have let go of the first file, so a conversion cannot
// send the old points under a new choice. The name field is the exception: it still reads "FIRST"
// after the failure, so the name alone does not tell whether a file is open.
TEST(IrRefusal, SecondOpenReleasesTheFirstFile)
{
    QZIRFile reader;
    ASSERT_TRUE(load(reader, wav::file(k24, kSamples), QStringLiteral("First.wav")).converted);
    const Loaded second = load(reader, QByteArray("not a wave file at all"), QStringLiteral("Second.wav"));
    EXPECT_FALSE(second.opened);
    EXPECT_FALSE(reader.IsFileOpenSuccess);
    EXPECT_TRUE(reader.pFileBuff.isEmpty());
    EXPECT_EQ(nameOf(reader), "FIRST");
    Words out = filled(kUntouched);
    EXPECT_FALSE(reader.GetIRDataBuffer(out.data()));
    EXPECT_EQ(out, filled(kUntouched));
}

// --- Float samples beyond full scale ----------------------------------------------

constexpr float kInf = std::numeric_limits<float>::infinity();
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

struct OutOfRangeCase {
    const char* name;
    float value;            // every sample of the file
    std::uint32_t word;     // what it converts to
};

// Names the case in test listings (the default prints raw bytes).
void PrintTo(const OutOfRangeCase& c, std::ostream* os) { *os << c.name; }

// Combines each value with each rate, which makes 6 x 5 = 30 tests. Each file is one constant
// value, so the sign and the level expected are the same for all points.
class FloatOutOfRange : public testing::TestWithParam<std::tuple<OutOfRangeCase, std::uint32_t>> {};

QByteArray constantFloats(float value, std::size_t frames)
{
    QByteArray out;
    for (std::size_t i = 0; i < frames; ++i)
        wav::putLe(out, std::bit_cast<std::uint32_t>(value), 4);
    return out;
}

// Beyond full scale, infinite or NaN: the points keep their sign (or are
// silence) at every rate, and the facts count every such sample read.
TEST_P(FloatOutOfRange, PullsInKeepsTheSignAndCounts)
{
    const auto& [c, rate] = GetParam();
    QZIRFile reader;
    const Loaded r = load(reader, wav::file({3, 1, rate, 32}, constantFloats(c.value, 3000)));
    ASSERT_TRUE(r.converted) << r.reason.toStdString();
    // The file's 3000 frames are more than are read at any of the rates here, so the count must
    // equal the frames read. A count taken over the whole file would give 3000 and fail.
    EXPECT_EQ(reader.facts().outOfRangeSamples, IrFramesRead(rate));
    // At 44100 Hz the points are the converted samples, and at 48000 Hz a blend of equal
    // neighbours is again the same value, so the words must match exactly. The other rates go on
    // to the looser checks below.
    if (rate == 44100 || rate == 48000) {
        EXPECT_EQ(r.out, filled(c.word));
        return;
    }
    // The band-limited resampler starts from silence before frame 0 and
    // rings after it, so the points rise to full scale rather than being it.
    const double full = pointValue(c.word);
    // The sign has to be right from the first point, the level only from point 64 on. For NaN the
    // expected level is 0, so the points may not be negative and must stay within 0.01 of silence.
    for (std::size_t k = 0; k < kIrPoints; ++k) {
        const double v = pointValue(r.out[k]);
        ASSERT_TRUE(full >= 0 ? v >= 0 : v <= 0) << "point " << k << ": " << v;
        if (k >= kInnerFrom) {
            ASSERT_NEAR(v, full, 0.01) << "point " << k;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Values, FloatOutOfRange,
    testing::Combine(testing::Values(OutOfRangeCase{"plus_1_5", 1.5f, 0x7FFFF7}, OutOfRangeCase{"minus_1_5", -1.5f, 0x800009},
                                     OutOfRangeCase{"plus_1e30", 1e30f, 0x7FFFF7},
                                     OutOfRangeCase{"plus_inf", kInf, 0x7FFFF7}, OutOfRangeCase{"minus_inf", -kInf, 0x800009},
                                     OutOfRangeCase{"nan", kNaN, 0}),
                     testing::Values(44100u, 48000u, 22050u, 96000u, 192000u)),
    [](const auto& info) {
        return std::string(std::get<0>(info.param).name) + "_at" + std::to_string(std::get<1>(info.param));
    });

TEST(FloatOutOfRangeCount, CountsTheFirstChannelWithinTheFramesRead)
{
    std::vector<float> left(1000, 0.25f), right(1000, 5.0f);
    // Three samples are beyond the range within the first 512 frames: 1.5, NaN and minus infinity.
    // Exactly 1.0 and -1.0 do not count, nor does the right channel, although each of its samples
    // is 5.0.
    left[3] = 1.5f;
    left[100] = kNaN;
    left[511] = -kInf;
    left[7] = 1.0f;    // full scale is not beyond it
    left[8] = -1.0f;
    left[512] = 2.0f;  // past the 512 frames read at 44100 Hz
    QByteArray samples;
    for (std::size_t i = 0; i < left.size(); ++i)
        samples += wav::floats({left[i], right[i]});
    QZIRFile reader;
    const Loaded r = load(reader, wav::file({3, 2, 44100, 32}, samples));
    ASSERT_TRUE(r.converted);
    EXPECT_EQ(reader.facts().outOfRangeSamples, 3u);
    EXPECT_EQ(r.out[3], 0x7FFFF7u);
    EXPECT_EQ(r.out[100], 0u);
    EXPECT_EQ(r.out[511], 0x800009u);
    // The samples shown are the ones converted.
    const std::vector<float> shown = reader.firstChannel();
    // The value shown is that of the converted word, 8388599 / 8388608, and not the 1.5 from the
    // file. Frame 512 is pulled in the same way although it is neither converted nor counted at
    // 44100 Hz, because the list covers the whole file.
    EXPECT_EQ(shown[3], pointValue(0x7FFFF7));
    EXPECT_EQ(shown[100], 0.0f);
    EXPECT_EQ(shown[512], pointValue(0x7FFFF7));

    // At 96000 Hz 1120 frames are read: frame 512 counts too.
    ASSERT_TRUE(load(reader, wav::file({3, 2, 96000, 32}, samples)).converted);
    EXPECT_EQ(reader.facts().outOfRangeSamples, 4u);

    // Integer samples are never out of range; neither are floats inside it.
    ASSERT_TRUE(load(reader, wav::file(k24, kSamples)).converted);
    EXPECT_EQ(reader.facts().outOfRangeSamples, 0u);
    ASSERT_TRUE(load(reader, wav::file(kFloat, wav::floats({0.99999994f, -1.0f, 1.0f, -0.5f}))).converted);
    EXPECT_EQ(reader.facts().outOfRangeSamples, 0u);
}

// --- Paths that are not plain files ------------------------------------------------

class IrPathKind : public testing::TestWithParam<pathkind::Kind> {};

// These paths exist but are not plain files, so the answer has to come from what the system says
// about the path. Kinds that the machine cannot create are skipped rather than failed. A refusal
// here must leave the name field and the buffer as in a new reader.
TEST_P(IrPathKind, IsRefusedFromItsMetadata)
{
    QTemporaryDir dir;
    const QString path = GetParam().make(dir, QStringLiteral(".wav"));
    if (path.isEmpty() || !QFileInfo::exists(path))
        GTEST_SKIP() << "this system cannot make it";
    QZIRFile reader;
    EXPECT_FALSE(reader.OpenFilePath(path));
    EXPECT_EQ(reader.errorString().toStdString(), GetParam().sentence);
    EXPECT_FALSE(reader.reasonCode().isEmpty());
    EXPECT_TRUE(reader.pFileBuff.isEmpty());
    EXPECT_EQ(std::string(reader.CharFileNane, 20), std::string(20, ' '));
}

INSTANTIATE_TEST_SUITE_P(Kinds, IrPathKind, testing::ValuesIn(pathkind::refusedKinds()),
                         [](const auto& info) { return info.param.name; });

// Opening a FIFO for reading normally waits until somebody opens it for writing, which would hang
// the program. The guard must not have had to release a reader, which shows that the refusal came
// without such a wait.
TEST(IrPathKinds, AFifoIsRefusedWithoutWaitingForAWriter)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("x.wav"));
    pathkind::GuardedFifo fifo(path);
    ASSERT_TRUE(fifo.made());
    QZIRFile reader;
    EXPECT_FALSE(reader.OpenFilePath(path));
    EXPECT_EQ(reader.errorString().toStdString(), "This is not a regular file.");
    EXPECT_FALSE(fifo.releasedAReader());
}

TEST(IrPathKinds, AFileAtTheLimitIsRead)
{
    QTemporaryDir dir;
    // 256 MiB of holes: read as far as the header, which is not a WAV one.
    QZIRFile reader;
    // A file of exactly the size limit is accepted for reading, so the reason given is about its
    // contents and not about its size. The file is sparse and takes up next to no disk space.
    EXPECT_FALSE(reader.OpenFilePath(pathkind::sparseFile(dir, QStringLiteral("big.wav"), pathkind::kLimit)));
    EXPECT_EQ(reader.errorString().toStdString(), "This is not a WAV file.");
    // A link to a WAV file is the file.
    const QString wavPath = wav::write(dir, QStringLiteral("real.wav"), wav::file(k24, kSamples));
    ASSERT_TRUE(QFile::link(wavPath, dir.filePath(QStringLiteral("Linked.wav"))));
    ASSERT_TRUE(reader.OpenFilePath(dir.filePath(QStringLiteral("Linked.wav"))));
    // The name comes from the link and not from the file it points to, which is called real.wav.
    EXPECT_EQ(nameOf(reader), "LINKED");
}

// Only the header, the fmt chunk and the data chunk are read: a large chunk
// of another kind between them is passed over where it lies.
TEST(IrReading, PassesOverLargeChunksOfOtherKinds)
{
    constexpr std::uint32_t kJunk = 200 * 1024 * 1024;
    const auto samples = noise24(700, 17);
    // Cuts off the 12 bytes of the RIFF header, its id, size and "WAVE", and leaves only the data
    // chunk, ready to be appended behind the large chunk.
    const QByteArray data = wav::riff({wav::data(wav::pcm(samples, 3))}).sliced(12);
    QByteArray head = wav::riff({wav::fmt({1, 1, 44100, 24})});
    head += "bext";
    wav::putLe(head, kJunk, 4);
    QTemporaryDir dir;
    // The file is first made as long as the header and the 200 MiB chunk body, with only the
    // header written, so the body is a hole. The data chunk is then appended behind it. The chunk
    // size is even, so no pad byte is needed between the two.
    const QString path = pathkind::sparseFile(dir, QStringLiteral("Large.wav"), head.size() + kJunk, head);
    QFile out(path);
    ASSERT_TRUE(out.open(QIODevice::Append) && out.write(data) == data.size());
    // Closing writes out what is still buffered; without it the reader could find the data chunk
    // missing or incomplete.
    out.close();

    QZIRFile reader;
    Words words = filled(kUntouched);
    ASSERT_TRUE(reader.OpenFilePath(path)) << reader.errorString().toStdString();
    ASSERT_TRUE(reader.GetIRDataBuffer(words.data()));
    EXPECT_EQ(reader.FileSize, static_cast<std::uint32_t>(head.size()) + kJunk + data.size());
    // The samples are 700 x 3 = 2100 bytes, so a buffer below 4096 bytes leaves no room for any
    // real part of the large chunk. FileSize, in contrast, must give the full length on disk.
    EXPECT_LT(reader.pFileBuff.size(), 4096);
    EXPECT_EQ(reader.facts().frames, 700u);
    for (std::size_t i = 0; i < kIrPoints; ++i)
        ASSERT_EQ(words[i], word24(samples[i])) << i;
}

// The other family's PCM and float sub-formats read as the standard ones do.
TEST(IrReading, ExtensibleSubFormatsOfTheOtherFamily)
{
    const QByteArray samples24 = wav::pcm(noise24(1200, 3), 3);
    const QByteArray floats = wav::floats({0.5f, -0.25f, 0.125f, -1.5f});
    for (const auto& [format, samples] : {std::pair{wav::Format{1, 2, 48000, 24, 1}, samples24},
                                          std::pair{wav::Format{1, 1, 44100, 32, 3}, floats}}) {
        const QByteArray standard = wav::file(format, samples);
        const Loaded expected = load(standard);
        ASSERT_TRUE(expected.converted);
        // Only the GUID's tail differs between the two files, so the standard file serves as the
        // reference. The float samples include -1.5, which checks that values beyond full scale
        // are treated alike in both families.
        const Loaded other = load(withGuidTail(standard, kOtherFamilyTail));
        ASSERT_TRUE(other.converted) << other.reason.toStdString();
        EXPECT_EQ(other.out, expected.out);
    }
}

// 8-bit mono at 8000 Hz: 10 s are 80000 bytes, so files longer than the
// bound stay small. `sound` puts a click at each of its frames, the rest is
// the 8-bit midpoint (silence).
QByteArray long8BitFile(std::uint32_t frames, const std::vector<std::uint32_t>& sound, std::uint16_t channels = 1)
{
    // The positions in sound are frames, so they are multiplied by the channel count and the click
    // always lands in the first channel. 0xC0 is 64 above the midpoint of 0x80, which is half of
    // full scale.
    QByteArray samples(static_cast<qsizetype>(frames) * channels, '\x80');
    for (std::uint32_t at : sound)
        samples[static_cast<qsizetype>(at) * channels] = '\xC0';
    return wav::file({1, channels, 8000, 8}, samples);
}

TEST(IrReading, KeepsTheFirstTenSecondsAndSendsTheSamePoints)
{
    std::vector<std::uint32_t> clicks;
    for (std::uint32_t at = 0; at < 120000; at += 97)
        clicks.push_back(at);
    const QByteArray longFile = long8BitFile(120000, clicks);  // 15 s
    // The clicks lie 97 frames apart, so the first 83 reach frame 82 x 97 = 7954 and fit into 8000
    // frames; the next, at 8051, would not. Both files therefore agree over the first second, far
    // more than the roughly 93 frames that 512 points cover at 8000 Hz.
    const QByteArray shortFile = long8BitFile(8000, {clicks.begin(), clicks.begin() + 83});  // its first 1 s
    QZIRFile reader;
    const Loaded whole = load(reader, longFile);
    ASSERT_TRUE(whole.converted);
    const QZIRFile::IrFacts facts = reader.facts();
    EXPECT_EQ(facts.frames, 120000u);
    EXPECT_DOUBLE_EQ(facts.lengthMs, 15000.0);
    // The facts keep the whole length apart from the part held: 120000 frames are 15 s, of which
    // 10 s x 8000 = 80000 frames are kept. With one byte per frame, the limit of 80100 bytes
    // leaves less than 100 for everything that is not audio.
    EXPECT_EQ(facts.analysedFrames, 80000u);
    EXPECT_DOUBLE_EQ(facts.analysedMs, 10000.0);
    EXPECT_EQ(reader.channelSamples().size(), 80000u);
    EXPECT_LT(reader.pFileBuff.size(), 80100);
    EXPECT_EQ(whole.out, load(shortFile).out);

    // A file within the bound is kept whole.
    ASSERT_TRUE(load(reader, shortFile).converted);
    EXPECT_EQ(reader.facts().analysedFrames, 8000u);
}

// Silence is judged on the whole file, though only 10 s are kept.
TEST(ChannelSilence, SoundBeyondTheFramesKeptCounts)
{
    QZIRFile reader;
    // Frame 110000 lies at 13.75 s, behind the 80000 frames that are kept. Looking only at the
    // kept samples would call this file silent.
    ASSERT_TRUE(load(reader, long8BitFile(120000, {110000})).converted);
    EXPECT_FALSE(reader.facts().silent);
    ASSERT_TRUE(load(reader, long8BitFile(120000, {})).converted);
    EXPECT_TRUE(reader.facts().silent);

    // Stereo: a sound in channel 1 beyond the bound, and in channel 2 its
    // opposite, so the mix stays silent.
    QByteArray samples(2 * 120000, '\x80');
    samples[2 * 110000] = '\xC0';
    samples[2 * 110000 + 1] = '\x40';
    const QByteArray stereo = wav::file({1, 2, 8000, 8}, samples);
    for (const auto& [channel, silent] : {std::pair{QZIRFile::Channel::First, false}, std::pair{QZIRFile::Channel::Second, false},
                                          std::pair{QZIRFile::Channel::Mixed, true}}) {
        // Set before loading, so the choice has to survive the opening of a new file. The two
        // clicks are 64 above and 64 below the midpoint; each channel has a sound of its own, but
        // their mean is exactly zero.
        reader.setChannel(channel);
        ASSERT_TRUE(load(reader, stereo).converted);
        EXPECT_EQ(reader.facts().silent, silent) << int(channel);
    }
}

// A broken chunk list makes the reader scan for the chunks; it still keeps
// only what it needs.
TEST(IrReading, ScannedChunksAreReadAsWalkedOnes)
{
    const QByteArray walked = long8BitFile(120000, {0, 5, 90000});
    // A chunk before "fmt " whose size runs past the end breaks the walk.
    QByteArray broken = walked.first(12) + QByteArray("junk\xF0\xFF\xFF\x7F", 8) + walked.sliced(12);
    // The added chunk claims 0x7FFFFFF0 bytes, far more than the file has, so its end cannot be
    // used to find the next chunk. The real chunks follow directly after its 8-byte header, and
    // the result must match the unbroken file in points, frame count and memory used.
    QZIRFile reader;
    const Loaded scanned = load(reader, broken);
    ASSERT_TRUE(scanned.converted) << scanned.reason.toStdString();
    EXPECT_EQ(scanned.out, load(walked).out);
    EXPECT_EQ(reader.facts().frames, 120000u);
    EXPECT_LT(reader.pFileBuff.size(), 80100);
}

// --- Internal IR files -----------------------------------------------------------

TEST(IrInternal, CopiesThe512PointsWhateverTheHeaderSays)
{
    // The header holds a WAV file with 9 channels and 12-bit samples, which would be refused on
    // its own account, and the points are still taken as they stand. The index byte takes values
    // from both ends of its range and has no influence on the points or the name.
    for (std::uint8_t index : {0, 3, 29, 30, 255}) {
        SCOPED_TRACE(static_cast<int>(index));
        // A header that would be refused as a WAV file.
        QByteArray f = QByteArray("TavikIR") + static_cast<char>(index) + wav::file({1, 9, 22050, 12}, {});
        f.resize(512, '\x77');
        Words points;
        for (std::size_t i = 0; i < kIrPoints; ++i) {
            // The multiplication spreads the index over all 24 bits, so the points differ from
            // their neighbours in each byte. A wrong offset or byte order would not give the same
            // list.
            points[i] = static_cast<std::uint32_t>((i * 0x9E3779u) & 0xFFFFFF);
            wav::putLe(f, points[i], 3);
        }
        f.append("trailing bytes");
        QZIRFile reader;
        const Loaded r = load(reader, f, QStringLiteral("Studio Room.tir"));
        ASSERT_TRUE(r.converted) << r.reason.toStdString();
        EXPECT_TRUE(reader.isInteralIR);
        EXPECT_EQ(r.out, points);
        EXPECT_EQ(nameOf(reader), "STUDIO ROO");  // no table name: taken from the file name
    }
}

// --- Short names -----------------------------------------------------------------

struct NameCase {
    const char* file;  // relative to a temp dir, may hold folders
    const char* name;  // bytes up to the terminator
};

// Names the case in test listings (the default prints raw bytes).
void PrintTo(const NameCase& c, std::ostream* os) { *os << c.file; }

class IrShortName : public testing::TestWithParam<NameCase> {};

// The file is opened through a real path with its folders, since a folder name such as "x.wav"
// must not be taken for the file name or its extension. The second check looks at the bytes behind
// the terminator, where a new reader has spaces up to byte 20.
TEST_P(IrShortName, FromTheLastPathComponent)
{
    QTemporaryDir dir;
    const QString rel = QString::fromUtf8(GetParam().file);
    ASSERT_TRUE(QDir(dir.path()).mkpath(QFileInfo(dir.filePath(rel)).path()));
    QZIRFile reader;
    ASSERT_TRUE(reader.OpenFilePath(wav::write(dir, rel, wav::file(k24, kSamples))));
    EXPECT_EQ(nameOf(reader), GetParam().name);
    // Bytes after the terminator keep the fresh reader's spaces.
    const std::size_t n = std::strlen(GetParam().name);
    EXPECT_EQ(std::string(reader.CharFileNane + n + 1, 19 - n), std::string(19 - n, ' '));
}

// Names are put in capitals, lose their last extension only and are cut to ten characters:
// "Vintage 4x12" becomes "VINTAGE 4X". "Warm Room Mic" is cut to "WARM ROOM " and then loses the
// space at its end. Each control character becomes one underscore, so a carriage return and a line
// feed give two, while a letter of two bytes without a plain form gives one.
INSTANTIATE_TEST_SUITE_P(
    Names, IrShortName,
    testing::Values(NameCase{"Drum.wav", "DRUM"}, NameCase{"Warm Room Mic.wav", "WARM ROOM"},
                    NameCase{"Vintage 4x12.wav", "VINTAGE 4X"}, NameCase{"ir.WAV", "IR"}, NameCase{"Cab.Wav", "CAB"},
                    NameCase{"Room.wAV.wav", "ROOM.WAV"}, NameCase{"a.WAVX", "A"},
                    NameCase{"a.wav.wav", "A.WAV"}, NameCase{"a.wavx", "A"}, NameCase{"x.wav/cab", "CAB"},
                    NameCase{"x.wav/y.wav", "Y"}, NameCase{"NoExtensionHere", "NOEXTENSIO"},
                    // Accents go; a letter without a plain form is one "_".
                    NameCase{"stra\xc3\x9f" "e.wav", "STRA_E"},
                    NameCase{"\xc3\xa4\xc3\xa4\xc3\xa4\xc3\xa4\xc3\xa4\xc3\xa4.wav", "AAAAAA"},
                    NameCase{"B\xc3\xa4ss.wav", "BASS"},
                    // Control characters never reach the name field.
                    NameCase{"Cab\nOne.wav", "CAB_ONE"}, NameCase{"\nx\n.wav", "_X_"},
                    NameCase{"a\tb\x01" "c\x7f" ".wav", "A_B_C_"}, NameCase{"ab\r\n.wav", "AB__"}));

TEST(IrShortNameField, ASecondNameKeepsTheBytesAfterItsTerminator)
{
    QZIRFile reader;
    ASSERT_TRUE(load(reader, wav::file(k24, kSamples), QStringLiteral("Vintage 4x12.wav")).opened);
    ASSERT_TRUE(load(reader, wav::file(k24, kSamples), QStringLiteral("Drum.wav")).opened);
    // The first name fills the field as "VINTAGE 4X" and a terminator. The second writes only
    // "DRUM" and its terminator, five bytes, so "GE 4X" and the old terminator remain behind it,
    // followed by the nine spaces that were never written. Code that reads the field has to stop
    // at the first terminator.
    EXPECT_EQ(std::string(reader.CharFileNane, 20), std::string("DRUM\0GE 4X\0         ", 20));
}

} // namespace

// --- Channel choice ---------------------------------------------------------------

namespace channels {

struct ChannelCase {
    const char* name;
    std::uint16_t tag;  // 1 PCM, 3 float
    std::uint16_t bits;
    std::uint32_t rate;
};

// Stands in the same namespace as ChannelCase, because the test library finds it through the type
// of its argument.
void PrintTo(const ChannelCase& c, std::ostream* os) { *os << c.name; }

// Channels that differ at every frame: noise on the left, a slower sequence
// of the opposite sign on the right (never both full scale).
struct StereoPair {
    std::vector<std::int64_t> left, right;  // at the case's width (PCM) or as 24-bit values (float)
};

StereoPair pairFor(std::size_t frames)
{
    // Both lists hold values on the 24-bit scale; encode narrows them later where the case needs
    // it. For a noise value of 6000000 the left gets 3000000 and the right -1999000, whose mean is
    // 500500. The added 1000 keeps the right channel from being an exact multiple of the left.
    StereoPair p;
    for (std::int64_t v : noise24(frames, 11)) {
        p.left.push_back(v / 2);
        p.right.push_back(-(v / 3) + 1000);
    }
    return p;
}

// One channel at the case's width: PCM keeps the top bits, floats are v / 2^23.
QByteArray encode(const ChannelCase& c, const std::vector<std::int64_t>& v24)
{
    if (c.tag == 3) {
        QByteArray out;
        for (std::int64_t v : v24)
            wav::putLe(out, std::bit_cast<std::uint32_t>(static_cast<float>(v) / 8388608.0f), 4);
        return out;
    }
    const int bytes = c.bits / 8;
    std::vector<std::int64_t> scaled;
    // 16-bit samples drop the low 8 bits with an arithmetic shift, which rounds negative values
    // down. The test of the mix repeats the same shift to arrive at the same samples.
    for (std::int64_t v : v24)
        scaled.push_back(bytes == 2 ? v >> 8 : v);
    return wav::pcm(scaled, bytes);
}

QByteArray stereoFile(const ChannelCase& c, const std::vector<std::int64_t>& a, const std::vector<std::int64_t>& b)
{
    std::vector<std::int64_t> both = wav::stereo(a, b);
    if (c.tag == 3) {
        QByteArray out;
        for (std::int64_t v : both)
            wav::putLe(out, std::bit_cast<std::uint32_t>(static_cast<float>(v) / 8388608.0f), 4);
        return wav::file({3, 2, c.rate, 32}, out);
    }
    return wav::file({1, 2, c.rate, c.bits}, encode(c, both));
}

Words convert(const QByteArray& bytes, QZIRFile::Channel channel, QString* summary = nullptr)
{
    QZIRFile reader;
    reader.setChannel(channel);
    const Loaded r = load(reader, bytes);
    // An expectation and not an assertion, because an assertion can only be used in a function
    // that returns nothing. If the conversion fails, the words returned are still the marker, so
    // the comparison in the caller fails too.
    EXPECT_TRUE(r.converted) << r.reason.toStdString();
    if (summary)
        *summary = reader.conversionSummary();
    return r.out;
}

class ChannelChoice : public testing::TestWithParam<ChannelCase> {};

TEST_P(ChannelChoice, FirstSecondAndMixGiveTheirOwnPoints)
{
    const ChannelCase& c = GetParam();
    // The file is 50 frames longer than what is read at its rate, so the points do not depend on
    // padding and the last frames read are real samples in both channels.
    const StereoPair p = pairFor(IrFramesRead(c.rate) + 50);
    const QByteArray file = stereoFile(c, p.left, p.right);
    using Ch = QZIRFile::Channel;

    // The first channel is what a reader with no choice gives.
    const Words first = convert(file, Ch::First);
    EXPECT_EQ(first, load(file).out);
    // The second is the first of the same data swapped.
    const Words second = convert(file, Ch::Second);
    EXPECT_EQ(second, convert(stereoFile(c, p.right, p.left), Ch::First));
    EXPECT_NE(second, first);

    // The mix is a mono file of the means, on the 24-bit scale (rounded
    // toward zero) or, for floats, as the mean of the two floats.
    std::vector<std::int64_t> mean;
    for (std::size_t i = 0; i < p.left.size(); ++i) {
        // For 16-bit files the low byte is cleared first, as the file has already lost it;
        // otherwise the expected mean would be built from bits the reader cannot see. The halving
        // then rounds toward zero: -3 / 2 gives -1.
        const std::int64_t l = c.bits == 16 ? (p.left[i] >> 8) << 8 : p.left[i];
        const std::int64_t r = c.bits == 16 ? (p.right[i] >> 8) << 8 : p.right[i];
        mean.push_back((l + r) / 2);
    }
    QByteArray monoMean;
    if (c.tag == 3) {
        for (std::size_t i = 0; i < p.left.size(); ++i) {
            // The sum is made in double precision and rounded to a float just once, at the end.
            // Adding two floats first could round twice and give a different last bit.
            const double m = (double(static_cast<float>(p.left[i]) / 8388608.0f) + double(static_cast<float>(p.right[i]) / 8388608.0f)) / 2;
            wav::putLe(monoMean, std::bit_cast<std::uint32_t>(static_cast<float>(m)), 4);
        }
        monoMean = wav::file({3, 1, c.rate, 32}, monoMean);
    } else {
        // Written as 24 bits even for a 16-bit source, since the mean of two 16-bit samples can
        // fall between two steps: 256 and 512 on the 24-bit scale give 384, which 16 bits cannot
        // hold.
        monoMean = wav::file({1, 1, c.rate, 24}, wav::pcm(mean, 3));
    }
    QString summary;
    EXPECT_EQ(convert(file, Ch::Mixed, &summary), convert(monoMean, Ch::First));
    EXPECT_TRUE(summary.contains(QStringLiteral("both channels of 2 mixed"))) << summary.toStdString();
    convert(file, Ch::Second, &summary);
    EXPECT_TRUE(summary.contains(QStringLiteral("channel 2 of 2"))) << summary.toStdString();
}

TEST_P(ChannelChoice, SamplesShownFollowTheChoice)
{
    const ChannelCase& c = GetParam();
    const StereoPair p = pairFor(700);
    QZIRFile stereo, swapped;
    ASSERT_TRUE(load(stereo, stereoFile(c, p.left, p.right)).converted);
    ASSERT_TRUE(load(swapped, stereoFile(c, p.right, p.left)).converted);
    // The channel is changed after the file has been loaded, and channelSamples must follow
    // without another open. firstChannel, in contrast, stays with channel 1 whatever is chosen,
    // which the last comparison checks with the second reader.
    stereo.setChannel(QZIRFile::Channel::Second);
    EXPECT_EQ(stereo.channelSamples(), swapped.channelSamples());
    EXPECT_NE(stereo.channelSamples(), stereo.firstChannel());
    swapped.setChannel(QZIRFile::Channel::Second);
    EXPECT_EQ(stereo.firstChannel(), swapped.channelSamples());
}

INSTANTIATE_TEST_SUITE_P(Files, ChannelChoice,
                         testing::Values(ChannelCase{"pcm24_44100", 1, 24, 44100}, ChannelCase{"pcm16_48000", 1, 16, 48000},
                                         ChannelCase{"pcm24_96000", 1, 24, 96000}, ChannelCase{"float_44100", 3, 32, 44100},
                                         ChannelCase{"pcm24_32000", 1, 24, 32000}, ChannelCase{"float_192000", 3, 32, 192000}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace channels

TEST(ChannelChoiceRefusal, AMonoFileHasNoSecondChannelOrMix)
{
    const QByteArray mono = wav::file({1, 1, 44100, 24}, wav::pcm(noise24(600, 3), 3));
    QByteArray internal = QByteArray("TavikIR") + '\0';
    // Gives the internal file its full 2048 bytes, a 512-byte header and 512 points of 3 bytes, so
    // that it is not refused for being too short before the channel is looked at.
    internal.resize(512 + 3 * 512, '\1');
    for (const QByteArray& file : {mono, internal}) {
        for (QZIRFile::Channel ch : {QZIRFile::Channel::Second, QZIRFile::Channel::Mixed}) {
            QZIRFile reader;
            reader.setChannel(ch);
            const Loaded r = load(reader, file);
            // The open succeeds, as the choice of channel is only judged by the conversion. The
            // same file can then be used after going back to the first channel, without being
            // opened again.
            EXPECT_TRUE(r.opened);
            EXPECT_FALSE(r.converted);
            EXPECT_EQ(r.out, filled(kUntouched));
            EXPECT_EQ(r.reason.toStdString(), "This file has one channel: channel 2 and the mix of both need a stereo file.");
            EXPECT_TRUE(reader.channelSamples().empty());
            EXPECT_TRUE(reader.conversionSummary().isEmpty());
        }
    }
}

TEST(ChannelSilence, FactsSayWhenTheChosenChannelIsAllZero)
{
    const std::vector<std::int64_t> sound = noise24(600, 5), zero(600, 0);
    const QByteArray file = wav::file({1, 2, 44100, 24}, wav::pcm(wav::stereo(sound, zero), 3));
    QZIRFile reader;
    ASSERT_TRUE(load(reader, file).converted);
    EXPECT_FALSE(reader.facts().silent);
    // The silent fact is asked again after each change of channel on the same open file, so it
    // must follow the choice and not keep the answer found at opening. The mix of a sound and a
    // silent channel is not silent.
    reader.setChannel(QZIRFile::Channel::Second);
    EXPECT_TRUE(reader.facts().silent);
    reader.setChannel(QZIRFile::Channel::Mixed);
    EXPECT_FALSE(reader.facts().silent);
    // 8-bit silence is the midpoint, not zero bytes.
    ASSERT_TRUE(load(reader, wav::file({1, 1, 44100, 8}, QByteArray(600, '\x80'))).opened);
    // The mix is still selected when the mono file above is loaded, and a mono file does not
    // convert with that choice. That is why only the open is asserted there, and why the first
    // channel is chosen before the silence is checked.
    reader.setChannel(QZIRFile::Channel::First);
    EXPECT_TRUE(reader.facts().silent);
}
