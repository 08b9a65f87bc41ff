// `render`, `play` and check's loudness as a user runs them: the real
// program as a child process. A render is compared with a plain sum of the
// phrase through the points `check --export` writes; `play` is heard
// through a PulseAudio daemon of the test's own and compared with the render.
#include "Convolution.h"
#include "IrFit.h"
#include "Loudness.h"
#include "Phrases.h"
#include "PrivatePulse.h"
#include "WavWriter.h"

#include <QCoreApplication>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <csignal>

namespace core = brindle::core;
using core::Phrase;
using core::phrase;
using core::convolveAsLong;
using core::integratedLoudnessLufs;
using core::kListeningLufs;
using core::resampleWhole;

namespace {

// A status of -1 marks a child that gave no exit code of its own, so it can't be confused with the
// 0, 1, 2, 7 and 9 the tests expect.
struct Ran {
    int status = -1;
    QString out, err;
};

// Runs the program to its end and collects both outputs. The default server address names a socket
// that does not exist, so a test that passes no address gets the "no sound server" case whatever
// runs on the machine.
Ran runBrindle(const QStringList& arguments, const QString& pulseServer = QStringLiteral("unix:/nonexistent/pulse"))
{
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // With no display to reach, a command passes only if it works from a bare terminal or a build
    // machine.
    env.remove("DISPLAY");
    env.remove("WAYLAND_DISPLAY");
    env.insert("PULSE_SERVER", pulseServer);
    child.setProcessEnvironment(env);
    child.start(QStringLiteral(BRINDLE_PROGRAM), arguments);
    // A child that cannot start or runs past 60 s yields the default Ran, status -1 with empty
    // texts; the QProcess destructor then kills it if it still runs.
    if (!child.waitForFinished(60000))
        return {};
    // exitCode() means something only after a normal exit, so a crash is turned into -1 as well.
    return {child.exitStatus() == QProcess::NormalExit ? child.exitCode() : -1, QString::fromUtf8(child.readAllStandardOutput()),
            QString::fromUtf8(child.readAllStandardError())};
}

// A decaying stereo IR at `rate`, `seconds` long: channel 1 noise, channel 2 half of it.
QString stereoIr(const QTemporaryDir& dir, const QString& name, std::uint32_t rate, double seconds)
{
    // The fixed seed makes each call with the same rate and length give the same noise.
    // TheWholeFileKeepsItsSampleValuesAndIsMatched rebuilds channel 1 from this seed and the same
    // formula, so change both together.
    std::mt19937 gen(5);
    const auto frames = std::size_t(seconds * rate);
    std::vector<std::int64_t> left(frames), right(frames);
    for (std::size_t i = 0; i < frames; ++i) {
        // Uniform noise in -1..1 under a decay whose time constant is a fifth of the length, so
        // the last sample is down to about exp(-5), or 0.7 %, of the first.
        const double x = (double(gen()) / double(gen.max()) * 2 - 1) * std::exp(-double(i) / (0.2 * double(frames)));
        left[i] = std::llround(0.5 * x * 8388607);
        right[i] = left[i] / 2;
    }
    return wav::write(dir, name, wav::file({.channels = 2, .rate = rate, .bits = 24}, wav::pcm(wav::stereo(left, right), 3)));
}

// A 24-bit mono 44100 Hz WAV as floats (empty when it is not one).
std::vector<float> readWav24(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray bytes = file.readAll();
    // Low bytes of the header's bit depth (offset 34) and channel count (offset 22); the samples
    // are taken to start right after a plain 44-byte header.
    if (bytes.size() < 44 || bytes.mid(8, 4) != "WAVE" || std::uint8_t(bytes[34]) != 24 || std::uint8_t(bytes[22]) != 1)
        return {};
    std::vector<float> out;
    for (qsizetype at = 44; at + 3 <= bytes.size(); at += 3) {
        // Little-endian, with the top byte read as signed to carry the sign: FF FF FF gives -1,
        // and 00 00 80 gives -8388608, which becomes -1.0.
        std::int32_t v = std::uint8_t(bytes[at]) | std::uint8_t(bytes[at + 1]) << 8 | std::int32_t(std::int8_t(bytes[at + 2])) << 16;
        out.push_back(float(v) / 8388608.0f);
    }
    return out;
}

// Convolution by its definition, kept slow and simple as a reference for the program's own. Input
// before the start counts as silence and the tail past the input's end is dropped: input {1, 2}
// through ir {3, 4} gives {3, 10}, without the final 8.
std::vector<double> directSum(std::span<const float> input, std::span<const double> ir)
{
    std::vector<double> out(input.size(), 0.0);
    for (std::size_t n = 0; n < input.size(); ++n)
        for (std::size_t k = 0; k < ir.size() && k <= n; ++k)
            out[n] += ir[k] * double(input[n - k]);
    return out;
}

// Clamps the wanted value because a 24-bit file cannot pass full scale: a wanted 1.3 against the
// file's top value 8388607 differs by one step, not by 0.3. It walks the length of `want`, so
// callers first assert that `got` is as long.
double largestDifference(std::span<const float> got, std::span<const double> want)
{
    double worst = 0;
    for (std::size_t i = 0; i < want.size(); ++i)
        worst = std::max(worst, std::abs(double(got[i]) - std::clamp(want[i], -1.0, 1.0)));
    return worst;
}

// The best normalised correlation of `render` with a stretch of `stream`,
// over every lag.
double bestCorrelation(const std::vector<float>& stream, const std::vector<float>& render)
{
    // Also keeps the unsigned subtraction in the window energy below from wrapping.
    if (stream.size() < render.size())
        return 0;
    // Convolving with the reversed render is a cross-correlation: cross[end] is the sum of
    // products of the render with the stretch of stream that ends at `end`.
    std::vector<double> reversed(render.rbegin(), render.rend());
    const auto cross = convolveAsLong(stream, reversed);
    double renderEnergy = 0;
    for (float x : render)
        renderEnergy += double(x) * x;
    std::vector<double> prefix(stream.size() + 1, 0.0);  // running energy of the stream
    for (std::size_t i = 0; i < stream.size(); ++i)
        prefix[i + 1] = prefix[i] + double(stream[i]) * stream[i];
    double best = 0;
    for (std::size_t end = render.size() - 1; end < stream.size(); ++end) {
        // Energy of that same stretch from two running sums. For a stream {1, 2, 3} the prefix is
        // {0, 1, 5, 14}; a render of 2 samples ending at index 2 gives 14 - 1 = 13, which is 4 +
        // 9.
        const double window = prefix[end + 1] - prefix[end + 1 - render.size()];
        // A silent stretch would divide by zero. Dividing by both energies takes level out of the
        // result, so a quieter copy of the render still scores 1.
        if (window > 0)
            best = std::max(best, cross[end] / std::sqrt(window * renderEnergy));
    }
    return best;
}

// The distance between neighbouring 24-bit values as readWav24 scales them; the tolerances are
// counted in it.
constexpr double kOneStep = 1.0 / 8388608.0;

}  // namespace

TEST(RenderCommand, ThePhraseThroughThePointsAsSent)
{
    QTemporaryDir dir;
    const QString ir = stereoIr(dir, "hall.wav", 96000, 0.03);
    const QString points = dir.filePath("points.wav"), out = dir.filePath("out.wav");
    // Channel 2, faded: the same shaping for the export and the render.
    const QStringList shaping{"--channel", "2", "--fade"};
    ASSERT_EQ(runBrindle(QStringList{"check", ir, "--export", points} + shaping).status, 0);
    // Without --no-match the level would be changed for listening and the plain sum could not be
    // compared sample by sample.
    const Ran run = runBrindle(QStringList{"render", ir, "--no-match", "--phrase", "clean", "-o", out} + shaping);
    ASSERT_EQ(run.status, 0) << run.err.toStdString();
    EXPECT_TRUE(run.out.contains("of the Clean phrase through the 512 points")) << run.out.toStdString();

    const auto exported = readWav24(points);
    ASSERT_EQ(exported.size(), 512u);
    // The taps come from the exported file, so the check holds the render to what the export
    // really contains.
    const std::vector<double> taps(exported.begin(), exported.end());
    const auto clean = phrase(Phrase::Clean);
    const auto got = readWav24(out);
    ASSERT_EQ(got.size(), clean.size());
    EXPECT_LE(largestDifference(got, directSum(clean, taps)), kOneStep);
}

TEST(RenderCommand, TheWholeFileKeepsItsSampleValuesAndIsMatched)
{
    QTemporaryDir dir;
    const QString ir = stereoIr(dir, "hall.wav", 48000, 0.03);
    const QString raw = dir.filePath("raw.wav"), matched = dir.filePath("matched.wav");
    ASSERT_EQ(runBrindle({"render", ir, "--whole", "--no-match", "-o", raw}).status, 0);
    const Ran run = runBrindle({"render", ir, "--whole", "-o", matched});
    ASSERT_EQ(run.status, 0) << run.err.toStdString();

    // The first channel taken to 44100 Hz with its sample values kept.
    std::mt19937 gen(5);
    // The same product as in stereoIr, 1440 samples, so that the decay and the count of random
    // draws agree with the file.
    std::vector<float> channel(std::size_t(0.03 * 48000));
    for (std::size_t i = 0; i < channel.size(); ++i) {
        const double x = (double(gen()) / double(gen.max()) * 2 - 1) * std::exp(-double(i) / (0.2 * double(channel.size())));
        // Rounded to 24 bits like the file's samples, so that the rebuilt channel matches what the
        // program reads.
        channel[i] = float(std::llround(0.5 * x * 8388607)) / 8388608.0f;
    }
    const auto whole = resampleWhole(channel, 48000);
    const auto drive = phrase(Phrase::Drive);
    const auto want = directSum(drive, whole);
    const auto got = readWav24(raw);
    ASSERT_EQ(got.size(), drive.size());
    // The raw level may pass full scale; the file holds it there.
    EXPECT_LE(largestDifference(got, want), 2 * kOneStep);
    EXPECT_NEAR(integratedLoudnessLufs(readWav24(matched)), kListeningLufs, 0.1);
    EXPECT_TRUE(run.out.contains("matched to -18.0 LUFS")) << run.out.toStdString();
}

TEST(RenderCommand, ARecordingOfOneOwn)
{
    QTemporaryDir dir;
    const QString ir = stereoIr(dir, "cab.wav", 44100, 0.01);
    // Two seconds at half the output rate: 44100 samples should come out as about 88200.
    std::vector<std::int64_t> di(22050 * 2);
    for (std::size_t i = 0; i < di.size(); ++i)
        di[i] = std::llround(8000 * std::sin(0.05 * double(i)));
    const QString recording = wav::write(dir, "di.wav", wav::file({.rate = 22050, .bits = 16}, wav::pcm(di, 2)));
    const QString out = dir.filePath("out.wav");
    const Ran run = runBrindle({"render", ir, "--input", recording, "-o", out});
    ASSERT_EQ(run.status, 0) << run.err.toStdString();
    EXPECT_NEAR(double(readWav24(out).size()), 2.0 * 44100, 2);  // taken to 44100 Hz
    // The output may not replace its own input.
    EXPECT_EQ(runBrindle({"render", ir, "--input", recording, "-o", recording}).status, 2);
}

TEST(RenderCommand, RefusalsAndUsage)
{
    QTemporaryDir dir;
    const QString ir = stereoIr(dir, "cab.wav", 44100, 0.01);
    const QString text = wav::write(dir, "notes.wav", "not a wav");
    // Status 2 is a command line that makes no sense, 1 a file that cannot be used, 9 no sound
    // output.
    const struct {
        QStringList arguments;
        int status;
        const char* says;
    } cases[] = {
        {{"render", ir}, 2, "render needs -o OUT.wav"},
        {{"render", ir, "--phrase", "metal", "-o", "x.wav"}, 2, "--phrase takes clean or drive, not “metal”."},
        {{"render", ir, "--phrase", "clean", "--input", ir, "-o", "x.wav"}, 2, "--input and --phrase cannot be used together."},
        {{"check", ir, "--whole"}, 2, "--whole, --phrase, --input and --no-match belong to render and play."},
        {{"play", ir, "-o", "x.wav"}, 2, "-o belongs to render."},
        {{"render", text, "-o", dir.filePath("x.wav")}, 1, "notes.wav: refused: "},
        {{"render", ir, "--input", text, "-o", dir.filePath("x.wav")}, 1, "notes.wav: This file is too short to be a WAV file."},
        {{"play", ir}, 9, "No sound output: no sound server is running."},
    };
    for (const auto& c : cases) {
        const Ran run = runBrindle(c.arguments);
        EXPECT_EQ(run.status, c.status) << c.arguments.join(' ').toStdString();
        // Decoded as UTF-8 because the expected text holds curly quotes; only a part of the
        // message is compared.
        EXPECT_TRUE(run.err.contains(QString::fromUtf8(c.says))) << run.err.toStdString();
    }
}

TEST(CheckCommand, LoudnessOfTheDrivePhrase)
{
    QTemporaryDir dir;
    // The decay's time constant is 0.1 s here, while 512 points at 44100 Hz last 11.6 ms, so a cut
    // from the start keeps roughly a fifth of the energy.
    const QString ir = stereoIr(dir, "hall.wav", 96000, 0.5);
    const Ran json = runBrindle({"check", "--json", ir});
    ASSERT_EQ(json.status, 0);
    const QJsonObject report = QJsonDocument::fromJson(json.out.toUtf8()).array().at(0).toObject();
    // A missing key reads as 0, so if both were absent the strict comparison below would fail.
    const double points = report.value("loudness_lufs").toDouble(), whole = report.value("loudness_whole_lufs").toDouble();
    // A 0.5 s IR loses most of its energy in the cut: the points play quieter.
    EXPECT_LT(points, whole);
    // The text report must show the JSON's figures, rounded to one decimal.
    const Ran text = runBrindle({"check", ir});
    EXPECT_TRUE(text.out.contains(QStringLiteral("  loudness: %1 LUFS through the points, %2 LUFS through the whole file (Drive phrase)\n")
                                      .arg(points, 0, 'f', 1)
                                      .arg(whole, 0, 'f', 1)))
        << text.out.toStdString();
    // Level "Loudness" brings the points to -18 LUFS, and says so.
    const Ran levelled = runBrindle({"check", "--json", "--level", "loudness", ir});
    const QJsonObject shaped = QJsonDocument::fromJson(levelled.out.toUtf8()).array().at(0).toObject();
    EXPECT_NEAR(shaped.value("loudness_lufs").toDouble(), -18.0, 0.05);
    EXPECT_EQ(shaped.value("shaping").toObject().value("level").toString(), "loudness");
}

// What the server received from `brindle play` is the render.
TEST(PlayCommand, WhatTheServerReceivedIsTheRender)
{
    PrivatePulse pulse;
    if (!pulse.start())
        GTEST_SKIP() << "no PulseAudio daemon could be started here: " << pulse.why().toStdString();
    QTemporaryDir dir;
    const QString ir = stereoIr(dir, "hall.wav", 96000, 0.2);
    const QString out = dir.filePath("out.wav");
    // Rendering needs no sound server, so this run keeps the default address. Both runs take the
    // same --fit and --phrase, or the signals would differ.
    ASSERT_EQ(runBrindle({"render", ir, "--fit", "--phrase", "clean", "-o", out}).status, 0);
    const Ran run = runBrindle({"play", ir, "--fit", "--phrase", "clean"}, pulse.serverAddress());
    ASSERT_EQ(run.status, 0) << run.err.toStdString();
    // The sink's last blocks come after the program has ended.
    QThread::msleep(300);
    const auto render = readWav24(out);
    const auto stream = pulse.samples();
    ASSERT_GT(stream.size(), render.size());
    // The stream has silence around the phrase and an unknown delay, hence a search over lags
    // instead of a sample-by-sample comparison.
    EXPECT_GE(bestCorrelation(stream, render), 0.99);
}

TEST(PlayCommand, CtrlCStopsIt)
{
    PrivatePulse pulse;
    if (!pulse.start())
        GTEST_SKIP() << "no PulseAudio daemon could be started here: " << pulse.why().toStdString();
    QTemporaryDir dir;
    const QString ir = stereoIr(dir, "cab.wav", 44100, 0.01);
    // Started by hand because runBrindle waits for the end, and this test must act while the child
    // plays.
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("PULSE_SERVER", pulse.serverAddress());
    child.setProcessEnvironment(env);
    child.start(QStringLiteral(BRINDLE_PROGRAM), {"play", ir});
    // The first text on standard output shows that the program is up; the half second after it
    // lets sound reach the server.
    ASSERT_TRUE(child.waitForReadyRead(10000));
    QThread::msleep(500);
    ::kill(pid_t(child.processId()), SIGINT);
    ASSERT_TRUE(child.waitForFinished(5000));
    // Ctrl+C has an exit code of its own, apart from the 9 for lost or absent sound output.
    EXPECT_EQ(child.exitCode(), 7);
    QThread::msleep(200);
    // Stopped well before the phrase's five seconds.
    EXPECT_LT(pulse.sampleCount(), std::size_t(3 * 44100));
}

TEST(PlayCommand, AServerThatGoesAwayIsSaid)
{
    PrivatePulse pulse;
    if (!pulse.start())
        GTEST_SKIP() << "no PulseAudio daemon could be started here: " << pulse.why().toStdString();
    QTemporaryDir dir;
    const QString ir = stereoIr(dir, "cab.wav", 44100, 0.01);
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("PULSE_SERVER", pulse.serverAddress());
    child.setProcessEnvironment(env);
    child.start(QStringLiteral(BRINDLE_PROGRAM), {"play", ir});
    ASSERT_TRUE(child.waitForReadyRead(10000));
    QThread::msleep(500);
    // Takes the server away in the middle of the phrase; the child must notice and end by itself
    // within 5 s.
    pulse.stop();
    ASSERT_TRUE(child.waitForFinished(5000));
    // The same status as when no server runs at the start.
    EXPECT_EQ(child.exitCode(), 9);
    const QString err = QString::fromUtf8(child.readAllStandardError());
    EXPECT_TRUE(err.startsWith("No sound output: the sound output went away (")) << err.toStdString();
    // The cause stands in brackets inside a sentence, so a full stop of its own would show up as
    // ".)." or "..".
    EXPECT_FALSE(err.contains("..") || err.contains(".).")) << err.toStdString();
}
