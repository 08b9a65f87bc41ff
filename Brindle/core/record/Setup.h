// A setup: what every slot of a unit holds, saved to a file (".brindle") so
// it can be put back later, onto the same unit or another.
//
// The file is a zip archive with "manifest.json" and, for each slot whose
// content the slot record knows, the exact data that was sent: an IR slot's
// 512 points as a 24-bit mono 44100 Hz WAV ("ir/27.wav"), an AMP slot's words
// as a model file ("amp/56.amp"). Reading those members back through the IR
// and model readers gives the same 512 words, so a restore sends the same
// frames as the first upload did. Optionally the source files themselves are
// kept ("originals/<file name>").
//
// A setup file is outside input: readSetup checks every member's name, size
// and SHA-256 and hands the data to the readers before anything is used, and
// reads members into memory with a bound per member.
//
// Threads: main thread (the IR reader's buffers are shared), except
// checkSetupOriginals, which only hashes and may run on any thread.
#pragma once

#include "SlotNames.h"
#include "SlotRecord.h"
#include "UploadSequencer.h"

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

#include <array>
#include <optional>

// The labels a unit shows now, per kind (what SlotNames::labels gives).
struct UnitLabels {
    std::array<QString, SlotNames::kRows> ir;
    std::array<QString, SlotNames::kRows> amp;

    const QString& of(UploadKind kind, int row) const;
    static UnitLabels reportedBy(const SlotNames& names);
};

// One slot of a setup.
struct SetupSlot {
    UploadKind kind = UploadKind::IR;
    int slot = 0;                 // 27-36 or 56-65
    QString label;                // the label it showed when saved
    bool held = false;            // the setup holds its data (the rest: label only)
    // Held slots only:
    QByteArray name;              // the exact name bytes sent (at most 10)
    QString sourceFile;           // "greenback.wav"
    QByteArray sourceSha256;      // of the source file, lower-case hex
    SlotShaping shaping;
    UploadSequencer::Words words{};
    QDateTime loaded;             // when the slot was loaded, as the record said (invalid: not known)

    int row() const { return slot - SlotNames::firstSlot(kind); }
    // "ir/27.wav" or "amp/56.amp".
    QString dataMember() const;
    // What the slot will show once restored.
    QString restoredLabel() const;
    // SHA-256 (lower-case hex) of the words as little-endian bytes, as SlotContent::wordsSha256.
    QByteArray wordsSha256() const;
    // The source to record for a restored slot.
    SlotSource recordSource() const;
};

struct Setup {
    static constexpr int kFormat = 1;

    QString brindleVersion;
    QDateTime saved;
    QString unitId;
    QList<SetupSlot> entries;       // IR slots first, each kind in slot order
    QStringList originals;        // source files kept in the archive, by file name

    const SetupSlot* find(UploadKind kind, int slot) const;
    int heldCount() const;
};

// A slot the setup cannot hold, and why ("changed outside Brindle").
struct SetupGap {
    UploadKind kind;
    int slot;
    QString label;
    QString reason;
};

// The setup of a unit as `record` knows it; `labels` gives the label of each
// slot whose content is not known. `gaps` (optional) lists those slots.
Setup setupFromRecord(const SlotRecord& record, const UnitLabels& labels, QList<SetupGap>* gaps = nullptr);

// Writes `setup` to `path`, replacing any file there only once the whole
// archive is written (a temporary file and a rename). With `originals`, the
// source file behind each held slot is kept too when `sourcePaths` names a
// file that is still readable and still has the recorded SHA-256; `skipped`
// gets a sentence for each one left out. False with a sentence in `error`;
// `notWritten` is set when the archive was made but could not be written
// (the file at `path` is then the one that was there).
struct SetupOriginal {
    QString fileName;
    QString path;
    QByteArray sha256;
};
bool writeSetup(const Setup& setup, const QString& path, const QList<SetupOriginal>& originals, QStringList* skipped,
                QString* error, bool* notWritten = nullptr);

// The originals a setup saved from `record` would keep; `missing` gets a
// sentence for each known slot that has none (it came from a setup).
QList<SetupOriginal> originalsOf(const SlotRecord& record, QStringList* missing = nullptr);

// Reads and checks the setup at `path`. Nothing: `error` holds one sentence
// saying why it was refused.
std::optional<Setup> readSetup(const QString& path, QString* error);
// readSetup in two steps: the manifest and every slot's data (main thread),
// then the originals kept in the archive, each hashed against the slots that
// name it (any thread: it opens the archive on its own and reads no file
// through the readers); it fills `setup.originals`. False: `error` says why.
std::optional<Setup> readSetupSlots(const QString& path, QString* error);
bool checkSetupOriginals(const QString& path, Setup& setup, QString* error);

// The bytes of a slot's data member, and the words they give back.
QByteArray irMemberBytes(const UploadSequencer::Words& words);
QByteArray ampMemberBytes(const UploadSequencer::Words& words);
