// One digest for "the same sound": SHA-256 of the decoded samples of a WAV
// file's first channel, as 32-bit floats, little-endian. Two files that
// differ only in their headers, tags or sample width share it where their
// samples decode to the same floats; the library finds duplicates by it and
// the slot record keeps it, so a library entry can tell which slots hold it.
//
// Thread rule: pure functions, any thread.
#pragma once

#include <QByteArray>
#include <QString>

#include <span>

// Lower-case hex SHA-256 of `samples`, each as the four little-endian bytes
// of its IEEE value.
QByteArray SampleDigest(std::span<const float> samples);

// SampleDigest of the first channel of the WAV (or internal IR) file at
// `path`; empty when the file cannot be read as one.
QByteArray SampleDigestOfFile(const QString& path);
