// A file read, checked and turned into what the unit would receive: the 512
// words of a slot and the short name. Every file of a batch is prepared
// before the first frame goes out, so one refused file means nothing is sent.
//
// Thread rule: the IR reader's conversion buffers are shared, so files are
// prepared on one thread (the main thread).
#pragma once

#include "SlotNames.h"
#include "UploadSequencer.h"

#include <QByteArray>
#include <QString>

#include <optional>

struct PreparedFile {
    UploadKind kind = UploadKind::IR;
    QString path;
    QString error;           // why the file was refused; empty when usable
    QByteArray name;         // the short name (at most 10 bytes are sent)
    UploadSequencer::Words words{};
    qint64 fileSize = 0;

    bool usable() const { return error.isEmpty(); }
};

// Reads `path` as a file of `kind`.
PreparedFile prepareFile(UploadKind kind, const QString& path);

// The kind a file name says (".wav" IR, ".amp" AMP, any case), if any.
std::optional<UploadKind> kindOfFileName(const QString& path);
