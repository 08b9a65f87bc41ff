// What is heard when an IR is played: a phrase (built in or the user's own
// recording) convolved with either the whole file or the 512 points, matched
// in loudness, clipped at full scale. The pane's player, `render` and `play`
// all take their samples from here, so each hears the same.
//
// Thread rule: any thread may call these, except readRecording, which uses
// the IR reader (main thread only, QZIRFile.h).
#pragma once

#include "IrAnalysis.h"

#include <QByteArray>
#include <QString>

#include <span>
#include <vector>

namespace brindle::core {

// A user's recording is used up to this length.
inline constexpr double kRecordingMaxSeconds = 30.0;

struct Recording {
    std::vector<float> samples;  // mono, 44100 Hz; empty when refused
    QString error;               // why it was refused, as a sentence about the file
};

// A WAV recording of a DI or amp output: any rate the reader takes, a stereo
// file's two channels mixed, its first 30 s, taken to 44100 Hz with soxr.
Recording readRecording(const QString& path);

// The 512 points as an IR of fractions of full scale.
std::vector<double> pointsAsIr(const IrPoints& points);

// The input through `ir` (44100 Hz) from silence, as long as the input, at
// the raw level (nothing clipped yet).
std::vector<float> renderThrough(std::span<const float> input, std::span<const double> ir);

// A render brought to kListeningLufs and clipped at full scale, as played:
// `lufs` is its measured loudness (minus infinity leaves the level as is).
void matchForListening(std::vector<float>& rendered, double lufs);
// Samples held to [-1, 1].
void clipToFullScale(std::vector<float>& samples);

// How far the 512 points are from the whole file, as the pane says it:
// "the 512 points play 1.8 LU quieter; matched for listening" (or louder,
// or "as loud as the whole file"). Empty when either cannot be measured.
QString loudnessDifferenceText(double pointsLufs, double wholeLufs);

// Mono samples as a WAV file: PCM, 24 bits, 44100 Hz, each sample held to
// full scale and rounded to the nearest step.
QByteArray renderWav(std::span<const float> samples);
// Writes renderWav(samples) to `path`; empty on success, else why not.
QString writeRenderWav(const QString& path, std::span<const float> samples);

}  // namespace brindle::core
