// What is heard through an IR: the convolution against a plain sum, the
// loudness against known figures, the phrases, Level "Loudness", a user's
// recording and the render's WAV.
#include "Convolution.h"
#include "DriveLoudness.h"
#include "IrAnalysis.h"
#include "Listening.h"
#include "Loudness.h"
#include "Phrases.h"
#include "WavWriter.h"

#include <QCryptographicHash>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <random>

using namespace brindle::core;

namespace {

std::vector<double> reference(std::span<const float> input, std::span<const double> ir)
{
    std::vector<double> out(input.size(), 0.0);
    for (std::size_t n = 0; n < input.size(); ++n)
        for (std::size_t k = 0; k < ir.size() && k <= n; ++k)
            out[n] += ir[k] * double(input[n - k]);
    return out;
}

std::vector<float> noise(std::size_t count, unsigned seed, double scale = 0.5)
{
    std::mt19937 gen(seed);
    std::vector<float> out(count);
    for (float& x : out)
        x = float(scale * (double(gen()) / double(gen.max()) * 2.0 - 1.0));
    return out;
}

// A decaying noise IR, `length` samples, peaking near `peak`.
std::vector<double> decayingIr(std::size_t length, double peak, unsigned seed = 7)
{
    const auto n = noise(length, seed, 1.0);
    std::vector<double> ir(length);
    for (std::size_t i = 0; i < length; ++i)
        ir[i] = peak * double(n[i]) * std::exp(-double(i) / (0.15 * double(length)));
    return ir;
}

IrPoints pointsOf(std::span<const double> ir)
{
    std::vector<float> f(ir.begin(), ir.end());
    return floatsToPoints(f);
}

std::vector<float> sine(double frequency, double amplitude, double seconds)
{
    std::vector<float> out(std::size_t(seconds * 44100.0));
    for (std::size_t i = 0; i < out.size(); ++i)
        out[i] = float(amplitude * std::sin(2.0 * std::numbers::pi * frequency * double(i) / 44100.0));
    return out;
}

double relativeError(std::span<const double> got, std::span<const double> want)
{
    double diff = 0.0, norm = 0.0;
    for (std::size_t i = 0; i < want.size(); ++i) {
        diff += (got[i] - want[i]) * (got[i] - want[i]);
        norm += want[i] * want[i];
    }
    return std::sqrt(diff / norm);
}

}  // namespace

// Short IRs in many blocks, an IR longer than a block, an IR longer than the
// input (its taps past the input's end can never sound).
TEST(Convolution, MatchesThePlainSum)
{
    struct Case {
        std::size_t input, ir;
    } cases[] = {{20000, 512}, {9000, 6000}, {3000, 5000}, {1, 1}};
    for (const Case& c : cases) {
        const auto input = noise(c.input, 1);
        const auto ir = decayingIr(c.ir, 0.7);
        const auto got = convolveAsLong(input, ir);
        ASSERT_EQ(got.size(), c.input);
        EXPECT_LE(relativeError(got, reference(input, ir)), 1e-6) << c.input << " through " << c.ir;
    }
    EXPECT_EQ(convolveAsLong(noise(10, 2), {}), std::vector<double>(10, 0.0));
}

TEST(Convolution, RenderStartsFromSilence)
{
    // An impulse delayed by 100 samples: the render is the input delayed,
    // with nothing of the input's end wrapping round to its start.
    std::vector<double> ir(101, 0.0);
    ir[100] = 1.0;
    const auto input = noise(8192, 3);
    const auto got = renderThrough(input, ir);
    for (std::size_t i = 0; i < 100; ++i)
        ASSERT_NEAR(got[i], 0.0f, 1e-7f) << i;
    for (std::size_t i = 100; i < input.size(); ++i)
        ASSERT_NEAR(got[i], input[i - 100], 1e-6f) << i;
}

// A 1 kHz sine at -20 dBFS in one channel reads -23.0 LUFS (BS.1770: a
// stereo pair of such sines at -23 dBFS reads -23.0; one channel is 3 dB
// less); 20 dB down reads 20 LU less; silence and sound under one gating
// block have no loudness.
TEST(Loudness, KnownFigures)
{
    EXPECT_NEAR(integratedLoudnessLufs(sine(1000, std::pow(10.0, -20.0 / 20.0), 5)), -23.01, 0.05);
    EXPECT_NEAR(integratedLoudnessLufs(sine(1000, std::pow(10.0, -40.0 / 20.0), 5)), -43.01, 0.05);
    EXPECT_EQ(integratedLoudnessLufs(std::vector<float>(44100, 0.0f)), -INFINITY);
    EXPECT_EQ(integratedLoudnessLufs(sine(1000, 0.5, 0.2)), -INFINITY);
    EXPECT_EQ(gainToLoudness(-INFINITY), 1.0);
}

TEST(Loudness, MatchingBringsARenderToTheListeningLevel)
{
    for (double amplitude : {0.01, 0.3}) {
        auto render = sine(440, amplitude, 3);
        matchForListening(render, integratedLoudnessLufs(render));
        EXPECT_NEAR(integratedLoudnessLufs(render), kListeningLufs, 0.01) << amplitude;
    }
    // A render too loud for full scale once matched is clipped, not wrapped.
    auto loud = sine(440, 0.001, 3);
    loud[1000] = 0.5f;
    matchForListening(loud, -40.0);  // taken 22 dB up: the spike to 6.3
    EXPECT_EQ(*std::max_element(loud.begin(), loud.end()), 1.0f);
}

TEST(Phrases, SameBytesEveryRun)
{
    // The digests of the phrases as made on the first run: a change of any
    // sample (a generator, a filter, the notes) shows here.
    const auto digest = [](Phrase p) {
        const auto samples = phrase(p);
        return QCryptographicHash::hash(QByteArrayView(reinterpret_cast<const char*>(samples.data()),
                                                       qsizetype(samples.size_bytes())),
                                        QCryptographicHash::Sha256)
            .toHex()
            .toStdString();
    };
    EXPECT_EQ(digest(Phrase::Clean), "48ddbbb43c17abc81b7fdff90b902546270f3b57253852f50551cfaa335f6077");
    EXPECT_EQ(digest(Phrase::Drive), "c7897b3b5c19de2c4a1af79d1225a04ed6612b6d136e3da11fd704804661a45c");
}

TEST(Phrases, AFewSecondsOfGuitar)
{
    for (Phrase p : {Phrase::Clean, Phrase::Drive}) {
        const auto samples = phrase(p);
        EXPECT_GE(samples.size(), std::size_t(3 * 44100));
        EXPECT_LE(samples.size(), std::size_t(10 * 44100));
        float peak = 0;
        for (float x : samples)
            peak = std::max(peak, std::abs(x));
        EXPECT_NEAR(peak, 0.5f, 1e-6f);
        // Sounding throughout, not a burst and silence: every half second
        // holds some of it.
        for (std::size_t at = 0; at + 22050 <= samples.size() - 22050; at += 22050) {
            double energy = 0;
            for (std::size_t i = at; i < at + 22050; ++i)
                energy += double(samples[i]) * samples[i];
            EXPECT_GT(energy, 1e-3) << int(p) << " at " << at;
        }
    }
    // The amplifier's clipping packs the Drive phrase denser than the clean one.
    EXPECT_GT(integratedLoudnessLufs(phrase(Phrase::Drive)), integratedLoudnessLufs(phrase(Phrase::Clean)) + 3.0);
}

// Level "Loudness": IRs of different levels come out at -18 LUFS with the
// Drive phrase; one too quiet to get there is raised only to the clipping
// mark; silent points stay silent.
TEST(LevelByLoudness, DriveComesOutAtTheListeningLevel)
{
    for (double peak : {0.05, 0.3, 0.9}) {
        const IrPoints points = pointsOf(decayingIr(512, peak));
        const IrPoints levelled = applyLevel(points, LevelMode::Loudness);
        EXPECT_NEAR(driveLoudnessLufs(levelled), -18.0, 0.01) << peak;
        EXPECT_EQ(clippedPointCount(levelled), 0);
    }
    // A fourth difference peaking at 0.9 passes only the phrase's top end:
    // to reach -18 LUFS it would have to pass full scale.
    IrPoints thin{};
    const double binomial[] = {1, -4, 6, -4, 1};
    for (int k = 0; k < 5; ++k)
        thin[k] = floatToPoint(0.9 * binomial[k] / 6.0);
    const IrPoints held = applyLevel(thin, LevelMode::Loudness);
    EXPECT_EQ(pointValue(held[2]), kClipMagnitude - 1);
    EXPECT_LT(driveLoudnessLufs(held), -18.0);
    EXPECT_EQ(applyLevel(IrPoints{}, LevelMode::Loudness), IrPoints{});
    EXPECT_EQ(driveLoudnessLufs(IrPoints{}), -INFINITY);
}

TEST(LevelByLoudness, PointsAndWholeAgreeForAShortIr)
{
    // An IR that fits in the 512 points sounds the same either way.
    const auto ir = decayingIr(300, 0.5);
    EXPECT_NEAR(driveLoudnessLufs(pointsOf(ir)), driveLoudnessLufs(ir), 0.01);
}

TEST(Recording, StereoMixedFirstThirtySecondsAt44100)
{
    QTemporaryDir dir;
    // 31 s at 48000 Hz: a 440 Hz sine at 0.5 on the left, silence on the right.
    const std::size_t frames = 31 * 48000;
    std::vector<std::int64_t> left(frames), right(frames, 0);
    for (std::size_t i = 0; i < frames; ++i)
        left[i] = std::llround(0.5 * 32767 * std::sin(2.0 * std::numbers::pi * 440.0 * double(i) / 48000.0));
    const QString path = wav::write(dir, "di.wav", wav::file({1, 2, 48000, 16}, wav::pcm(wav::stereo(left, right), 2)));
    const Recording r = readRecording(path);
    ASSERT_TRUE(r.error.isEmpty()) << r.error.toStdString();
    EXPECT_NEAR(double(r.samples.size()), 30.0 * 44100.0, 2.0);
    float peak = 0;
    for (std::size_t i = 44100; i < r.samples.size() - 44100; ++i)
        peak = std::max(peak, std::abs(r.samples[i]));
    EXPECT_NEAR(peak, 0.25f, 0.002f);  // the mean of the two channels
}

TEST(Recording, RefusedWithTheReason)
{
    QTemporaryDir dir;
    const struct {
        QByteArray bytes;
        const char* says;
    } cases[] = {
        {"not a wav file at all, just text", "not a WAV file"},
        {wav::file({1, 1, 4000, 16}, wav::pcm(std::vector<std::int64_t>(4000, 100), 2)), "8000 to 384000 Hz"},
    };
    for (const auto& c : cases) {
        const Recording r = readRecording(wav::write(dir, "r.wav", c.bytes));
        EXPECT_TRUE(r.samples.empty());
        EXPECT_TRUE(r.error.contains(QLatin1String(c.says))) << r.error.toStdString();
    }
}

TEST(RenderWav, TwentyFourBitMonoHeldAtFullScale)
{
    const std::vector<float> samples{0.0f, 0.5f, -1.0f, 1.5f, -2.0f};
    const QByteArray bytes = renderWav(samples);
    ASSERT_EQ(bytes.size(), 44 + 15);
    EXPECT_EQ(bytes.left(4), "RIFF");
    auto le = [&bytes](int at, int count) {
        std::uint32_t v = 0;
        for (int i = 0; i < count; ++i)
            v |= std::uint32_t(std::uint8_t(bytes[at + i])) << (8 * i);
        return v;
    };
    EXPECT_EQ(le(22, 2), 1u);       // channels
    EXPECT_EQ(le(24, 4), 44100u);   // rate
    EXPECT_EQ(le(34, 2), 24u);      // bits
    EXPECT_EQ(le(40, 4), 15u);      // data bytes
    const std::uint32_t want[] = {0, 0x400000, 0x800000, 0x7FFFFF, 0x800000};
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(le(44 + 3 * i, 3), want[i]) << i;
}

TEST(LoudnessDifference, SaysWhichWayAndHowFar)
{
    EXPECT_EQ(loudnessDifferenceText(-19.8, -18.0), "the 512 points play 1.8 LU quieter; matched for listening");
    EXPECT_EQ(loudnessDifferenceText(-17.5, -18.0), "the 512 points play 0.5 LU louder; matched for listening");
    EXPECT_EQ(loudnessDifferenceText(-18.01, -18.0), "the 512 points play as loud as the whole file; matched for listening");
    EXPECT_TRUE(loudnessDifferenceText(-INFINITY, -18.0).isEmpty());
}
