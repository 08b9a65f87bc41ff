// A file read, checked and turned into what the unit would receive: the 512
// words of a slot and the short name. Every file of a batch is prepared
// before the first frame goes out, so one refused file means nothing is sent.
//
// Thread rule: the IR reader's conversion buffers are shared, so files are
// prepared on one thread (the main thread).
#pragma once

#include "QZIRFile.h"
#include "SlotNames.h"
#include "UploadSequencer.h"

#include <QByteArray>
#include <QString>

#include <optional>
#include <vector>

struct PreparedFile {
    UploadKind kind = UploadKind::IR;
    QString path;
    QString error;           // why the file was refused; empty when usable
    QByteArray name;         // the short name (at most 10 bytes are sent)
    UploadSequencer::Words words{};
    qint64 fileSize = 0;

    // IR files: what the file is and what of it is kept.
    QZIRFile::IrFacts facts;
    QString conversionSummary;   // "first 11.6 ms of channel 1 of 2, 48000 Hz converted to 44100 Hz"
    std::vector<float> original; // the first channel at the file's own rate

    bool usable() const { return error.isEmpty(); }
    // The share of the first channel's energy that the 512 points keep, in
    // percent; negative when it is not known (an internal IR file).
    double energyKeptPercent() const;
    // "48000 Hz, 24-bit, 2 channels, 500.0 ms" (IR) or "2060 bytes" (model).
    QString factsText() const;
};

// Reads `path` as a file of `kind`.
PreparedFile prepareFile(UploadKind kind, const QString& path);

// The kind a file name says (".wav" IR, ".amp" AMP, any case), if any.
std::optional<UploadKind> kindOfFileName(const QString& path);
