// What the library learns of one file, with the functions `check` uses, so
// its figures are check's figures.
//
// Thread rule: pure functions, any thread (the scan runs them on all cores).
#pragma once

#include "LibraryEntry.h"

#include <QString>

#include <atomic>
#include <optional>
#include <span>

// The entry for the file at `path`, found under the added folder `root`:
// its size and time, its facts, digest, onset, cut figures, the loudness of
// the Drive phrase through the points as sent, and tags; a file
// that is not a usable IR with the reader's reason. The fit is left pending
// (see fitFigures).
LibraryEntry analyseLibraryFile(const QString& path, const QString& root);

// How close the whole file fitted into the 512 points comes to it, as
// `check --fit` says it; nothing when the file cannot be read or converted,
// or `cancel` turned true.
std::optional<brindle::core::MatchFigures> fitFigures(const QString& path, const std::atomic<bool>* cancel = nullptr);

// Where the sound starts, in ms: the first sample within 40 dB of the
// channel's peak. Nothing for a silent channel.
std::optional<double> libraryOnsetMs(std::span<const float> channel, double rate);

// The folder names between `root` and the file at `path`, outermost first.
QStringList folderTags(const QString& path, const QString& root);
