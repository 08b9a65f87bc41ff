// The whole-IR fit and its figures in the unit's terms: the 512 points as
// 24-bit words, from a channel at the file's own rate. What the pane, `check`
// and the upload share, so each shows and sends the same points and figures.
//
// Pure functions: any thread may call them.
#pragma once

#include "IrAnalysis.h"
#include "IrFit.h"

#include <QString>

#include <atomic>
#include <optional>
#include <span>

namespace brindle::core {

// The points the unit gets when the whole `channel` (at `rate`) is fitted,
// held to the channel's own peak so the fit adds no clipping of its own;
// nothing when the channel cannot be converted to 44100 Hz.
std::optional<IrPoints> fittedPoints(std::span<const float> channel, double rate,
                                     const std::atomic<bool>* cancel = nullptr);

// How close the unit's `points` come to the whole `channel` at 44100 Hz.
std::optional<MatchFigures> matchOfPoints(const IrPoints& points, std::span<const float> channel, double rate);

// "80 Hz-10 kHz 0.9 dB, 40-200 Hz 5.8 dB (RMS, 1/6 octave, against the whole file at 44100 Hz)"
QString matchText(const MatchFigures& figures);
// The figures alone: "80 Hz-10 kHz 0.9 dB, 40-200 Hz 5.8 dB".
QString matchBandsText(const MatchFigures& figures);
// What matchText adds to the figures: how they were measured.
QString matchMethodText();

} // namespace brindle::core
