// What an impulse response looks like to the unit, for the preview shown
// before an upload and for the command line's check: the 512 points as
// floats, their magnitude response, how much of the file they keep, whether
// they clip, and the two optional shapings (fade, level).
//
// Everything here is a pure function over plain data (no state, no widgets),
// so any thread may call it.
//
// Points are the unit's form: a signed 24-bit two's-complement sample in
// bits 0..23 of each word, bits 24..31 zero, at 44100 Hz. As floats they are
// fractions of full scale (2^23 = 1.0).
#pragma once

#include <QString>
#include <QStringView>

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace brindle::core {

inline constexpr std::size_t kUnitPoints = 512;
inline constexpr double kUnitRate = 44100.0;
inline constexpr double kFullScale = 8388608.0;  // 2^23
// Bins 0..256 of a 512-point transform: 0 Hz to the Nyquist frequency.
inline constexpr std::size_t kResponseBins = kUnitPoints / 2 + 1;
// Returned for a response that is exactly zero, instead of minus infinity.
inline constexpr double kSilenceDb = -240.0;

using IrPoints = std::array<std::uint32_t, kUnitPoints>;

// ---- Points and floats -------------------------------------------------

// The signed value of bits 0..23 (bits 24..31 are ignored).
std::int32_t pointValue(std::uint32_t word);
// pointValue / 2^23: exact, in -1.0 .. 0.99999988.
float pointToFloat(std::uint32_t word);
// x × 2^23 rounded to the nearest step and held at the ends of the 24-bit
// scale (never wrapped, unlike the reader's rule for float samples); NaN
// gives 0. Exact inverse of pointToFloat.
std::uint32_t floatToPoint(double x);

std::vector<float> pointsToFloats(const IrPoints& points);
// The first 512 values (zero beyond the end of `samples`).
IrPoints floatsToPoints(std::span<const float> samples);

// ---- Magnitude response -------------------------------------------------

// The 512 points taken as a filter at 44100 Hz: |sum x[n] e^(-j 2 pi k n / 512)|
// in dB for bins k = 0..256 (bin k at k × 44100 / 512 Hz). The points are
// fractions of full scale, so a full-scale impulse reads 0 dB at every bin.
// A plain DFT with a table of 512 twiddles: small and fast enough for 512
// points, with no library to ship.
std::array<double, kResponseBins> magnitudeBinsDb(const IrPoints& points);

// The same sum evaluated at any frequency (Hz) for samples at `sampleRate`,
// one value per entry of `frequencies`; 0 dB is the gain of a unit impulse
// at that rate. Used for the plots and for the original at its own rate.
std::vector<double> magnitudeDbAt(std::span<const float> samples, double sampleRate,
                                  std::span<const double> frequencies);

// `count` frequencies spaced evenly on a log axis from `low` to `high`
// inclusive (count >= 2).
std::vector<double> logFrequencies(double low, double high, int count);

// ---- What the 512 points keep ------------------------------------------

// How many samples at `sampleRate` lie in the span the unit keeps, the
// first 512 / 44100 s (11.6 ms): the samples whose time i / rate is below
// that, ceil(512 × rate / 44100). 512 at 44100 Hz, 558 at 48000 Hz.
std::size_t keptSampleCount(double sampleRate);

// The share of the channel's energy (sum of squares) that lies in its first
// keptSampleCount(sampleRate) samples, in percent: 100 for a file no longer
// than 11.6 ms, small for a long IR whose tail is cut off. A silent channel
// loses nothing and gives 100.
double energyKeptPercent(std::span<const float> channel, double sampleRate);
// That share as both faces show it: in tenths, rounded down, so that a file
// that loses anything never reads 100 % (99.96 reads 99.9).
double shownKeptPercent(double percent);

// ---- Onset ---------------------------------------------------------------

// Where the sound of a channel starts: the first sample within this many dB
// of the channel's peak. Silence or low noise before it does not count.
inline constexpr double kOnsetBelowPeakDb = 40.0;
// An onset later than this is worth a word: the cut's 11.6 ms then hold
// silence at their start.
inline constexpr double kLateOnsetMs = 1.0;

// The index of the first sample of `channel` whose magnitude is within
// kOnsetBelowPeakDb of its peak; the channel's size when it is silent.
std::size_t onsetSample(std::span<const float> channel);
// That sample's time at `sampleRate`, in ms; 0 for a silent channel.
double onsetMs(std::span<const float> channel, double sampleRate);

// ---- Clipping ----------------------------------------------------------

// A point clips when its magnitude reaches 0x7FFF00, the top of the scale,
// where a 16-bit, 24-bit or float sample at full scale lands (the reader
// turns a float 1.0 into 0x7FFFF7, a 16-bit 0x7FFF into 0x7FFF00).
inline constexpr std::int32_t kClipMagnitude = 0x7FFF00;
// How many of the points clip.
int clippedPointCount(const IrPoints& points);

// ---- Shaping -----------------------------------------------------------

// Points faded by the half-cosine; the fade starts this many points before the end.
inline constexpr std::size_t kFadePoints = 64;

// The last 64 points multiplied by 0.5 × (1 + cos(pi × (k + 1) / 64)) for
// k = 0..63, so the gain falls smoothly to exactly 0 at the last point; the
// first 448 points stay as they are, bit for bit.
IrPoints fadeOut(const IrPoints& points);

enum class LevelMode {
    AsIs,    // unchanged
    Peak,    // scaled so the largest magnitude is -1 dBFS
    Energy,  // scaled to the energy of a full-scale impulse (sum of squares 1.0)
    Loudness,  // scaled so the Drive phrase through them plays at -18 LUFS (DriveLoudness.h)
};

// The level -1 dBFS as a fraction of full scale (0.891).
inline constexpr double kPeakTarget = 0.89125093813374556;

// All points scaled by one gain, rounded to the nearest step. Energy: the
// sum of the squared floats becomes 1.0, the energy of a full-scale impulse,
// so the average gain over all frequencies is 0 dB; such points never
// exceed full scale, since no sample can be larger than the square root of
// the energy. Loudness: see levelByLoudness. All-zero points are returned as
// they are.
IrPoints applyLevel(const IrPoints& points, LevelMode mode);

// What is sent: fade first (when asked), then level, so the level measures
// the faded points. With no fade and AsIs, the points themselves.
IrPoints shapePoints(const IrPoints& points, bool fade, LevelMode mode);

} // namespace brindle::core
