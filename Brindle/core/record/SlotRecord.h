// What Brindle knows each slot of one unit holds. The unit can only report a
// slot's ten-character name, so this record, kept on this computer, is the
// only memory of the file, its version and its shaping behind each slot.
//
// One file per unit (keyed by the unit's USB serial number, or one record
// for "the unit" when it has none) in the user's data folder, a JSON object
// written whole (writeWholeFile), so a crash or a full disk never leaves half
// a record. A record that cannot be read is moved aside with a timestamp and
// a fresh one is started: it never stops Brindle. A record written by a newer
// Brindle is left as it is: nothing is read from it or written to it.
//
// The record is written ahead of every change: before the first frame of an
// upload or a clearing goes out, beginChange() marks the slot as being
// changed and that reaches the disk; only the unit's acknowledgement turns
// it into what the slot holds. A process that ends in between (killed,
// crashed, the unit removed) leaves the slot unknown, which is the truth.
//
// Each slot keeps the last kHistory contents it held (a clearing is one too),
// newest first, so an earlier one can be put back.
//
// Threads: main thread only.
#pragma once

#include "QZIRFile.h"
#include "SlotNames.h"
#include "UploadSequencer.h"

#include <QByteArray>
#include <QDateTime>
#include <QJsonObject>
#include <QList>
#include <QString>

#include <array>
#include <cstdint>
#include <optional>

// The shaping applied to an IR's points before they were sent.
struct SlotShaping {
    bool fade = false;
    QString level;  // "", "peak", "energy" or "loudness"
    bool fit = false;  // the whole IR fitted into the 512 points
    QString channel{};  // a stereo IR's channel: "" (the first), "2" or "mix"

    bool operator==(const SlotShaping&) const = default;
    QJsonObject toJson() const;
    static SlotShaping fromJson(const QJsonObject& object);
    // "channel 2, fit, fade, level peak", or "" for none.
    QString text() const;
    // The level as a name ("", "peak", "energy", "loudness") for a mode of IrAnalysis.
    static QString levelName(int levelMode);
    // The channel as a name ("", "2", "mix") for a reader's channel choice.
    static QString channelName(QZIRFile::Channel channel);
};

// Where the data of an upload came from.
struct SlotSource {
    QString fileName;       // "greenback.wav"
    QString path;           // the full path as it was opened
    qint64 size = 0;
    QDateTime modified;
    QByteArray sha256;      // of the whole file, lower-case hex
    // An IR's SampleDigest (its first channel's decoded samples), by which
    // the library finds the files a slot holds; empty for a model file.
    QByteArray samplesSha256;
    SlotShaping shaping;

    // The source of the file at `path`, with its size, modification time and
    // SHA-256 read from the file (and, for a WAV file, its samples'); an
    // empty sha256 when it cannot be read.
    static SlotSource ofFile(const QString& path, const SlotShaping& shaping = {});
    // As a JSON object (the shaping apart: it has its own).
    QJsonObject toJson() const;
    static SlotSource fromJson(const QJsonObject& object);
};

// The 512 words as little-endian bytes, and back (false unless `bytes` holds
// exactly 2048), and the SHA-256 (lower-case hex) of those bytes: the one
// rule for the record and setups alike.
QByteArray wordBytes(const UploadSequencer::Words& words);
bool wordsFromBytes(const QByteArray& bytes, UploadSequencer::Words& words);
QByteArray wordsSha256(const UploadSequencer::Words& words);

// What one slot holds, as far as this computer knows.
struct SlotContent {
    enum class State {
        NotLoadedHere,   // Brindle never loaded or cleared it on this computer
        Known,           // loaded from `source`: the unit acknowledged `words` under `label`
        Empty,           // cleared by Brindle
        Unknown,         // being changed, or an upload into it stalled or was cut off: part of it may be new
    };
    State state = State::NotLoadedHere;
    QString label;                       // the label sent ("28.GREENBACK"; "28EMPTY" when cleared)
    QByteArray name;                     // the name bytes sent (at most 10)
    SlotSource source;                   // Known only
    UploadSequencer::Words words{};      // Known only: the exact 512 words sent
    QDateTime recorded;                  // when this was written down
    QString brindleVersion;              // the Brindle that wrote it
    // The unit reported another name since: its content is no longer what is recorded.
    bool changedOutside = false;
    // Unknown only: the file an upload was putting in ("" for a clearing or
    // when not said).
    QString changingTo;
    // Put back by an undo (Known or Empty).
    bool byUndo = false;

    // Whether the slot's content is known: loaded here and not changed since.
    bool isKnown() const { return state == State::Known && !changedOutside; }
    // SHA-256 (lower-case hex) of the 512 words as little-endian bytes.
    QByteArray wordsSha256() const;
    // For a row's tooltip: "greenback.wav, 18 Dec 2026 19:04, fade";
    // "changed outside Brindle"; "not loaded by Brindle on this computer".
    QString describe() const;
};

class SlotRecord {
public:
    static constexpr int kFormat = 1;
    // Contents kept per slot, the current one included.
    static constexpr int kHistory = 10;

    // The record of `unitId` (a serial number; empty for a unit without one)
    // in `folder` (empty: the user's data folder). Nothing is read yet.
    explicit SlotRecord(QString unitId = {}, QString folder = {});
    // As if made anew for `unitId` in `folder`; slots never written since
    // the record was made cost nothing to forget.
    void reset(QString unitId = {}, QString folder = {});

    const QString& unitId() const { return m_unitId; }
    QString filePath() const;

    // Reads the record from disk. A missing file is a fresh record (true).
    // A file that cannot be read or understood is moved aside with a
    // timestamp and a fresh record started; `notice` then holds a sentence
    // for the user, and the result is false.
    bool load(QString* notice = nullptr);
    // Takes the record from `bytes`, the contents of a record file (what
    // load() reads). False, and the slots as they were, when the bytes are
    // not a record: not its JSON, or a slot whose name or words could not
    // be sent again (a name the slot-name rules do not make, IR words
    // beyond 24 bits).
    bool takeBytes(const QByteArray& bytes);
    // Writes the whole record atomically. False with the system's reason
    // ("No space left on device") in `reason`; the file on disk is then the
    // one written before.
    bool save(QString* reason = nullptr) const;
    // The record on disk was written by a newer Brindle: it is kept as it
    // is, nothing of it is used and save() writes nothing.
    bool isNewer() const { return m_newer; }

    const SlotContent& slot(UploadKind kind, int row) const;
    // The contents the slot held as far as the record knows, newest first
    // (uploads and clearings that ended well, undos too).
    const QList<SlotContent>& history(UploadKind kind, int row) const;
    // What an undo of the slot puts back: the content before the current
    // one (the newest in the history when the slot is unknown or changed
    // outside Brindle since). Nothing when the history holds none.
    std::optional<SlotContent> undoTarget(UploadKind kind, int row) const;

    // For the rest of the process (a fuzz target or a test that must not
    // touch the disk): records live in memory only; load() reads nothing
    // and save() writes nothing, both succeeding.
    static void setPersistent(bool persistent);

    // Before the first frame of a change goes out: the slot becomes unknown,
    // being changed to `file` ("" for a clearing), and the record is
    // written. False, with the record as it was (in memory and on disk),
    // when it cannot be written; `reason` says why.
    bool beginChange(UploadKind kind, int row, const QString& file, QString* reason);
    // The unit acknowledged an upload's name frame. `byUndo`: an undo put
    // the content back.
    void recordUpload(UploadKind kind, int row, const SlotSource& source, const UploadSequencer::Words& words,
                      const QByteArray& name, bool byUndo = false);
    // The IR row reads as cleared.
    void recordCleared(int row, bool byUndo = false);
    // "the record of what slot 28 holds could not be written: REASON", for
    // a sentence of the caller's.
    static QString notWrittenText(int slot, const QString& reason);
    // An upload into the row stalled or was cut off.
    void recordUnknown(UploadKind kind, int row);
    // The end of a change (recordUpload, recordCleared) could not be
    // written: back to what the disk says, the slot being changed to `file`,
    // without the history entry the end added.
    void recordEndNotWritten(UploadKind kind, int row, const QString& file);
    // The unit's labels for a kind arrived: a slot whose label differs from
    // the one recorded (case ignored) is marked changed outside Brindle.
    // Returns true when a mark changed.
    bool compareLabels(UploadKind kind, const std::array<QString, SlotNames::kRows>& reported);
    // Whether a slot of the kind has a label to compare (loaded or cleared
    // here): without one, the unit's labels need not be taken at all.
    bool holdsLabels(UploadKind kind) const;

private:
    // The slot to be written (marks it as written).
    SlotContent& at(UploadKind kind, int row);
    static std::uint32_t bitOf(UploadKind kind, int row) { return 1u << ((kind == UploadKind::IR ? 0 : SlotNames::kRows) + row); }
    // Every slot back to "not loaded here" (only those written cost anything).
    void forgetSlots();
    QJsonObject toJson() const;
    bool fromJson(const QJsonObject& object);

    QString m_unitId;
    QString m_folder;
    // The history entry for the slot's current content, newest first.
    void remember(UploadKind kind, int row);
    QList<SlotContent>& historyAt(UploadKind kind, int row);

    std::array<SlotContent, SlotNames::kRows> m_ir;
    std::array<SlotContent, SlotNames::kRows> m_amp;
    std::array<QList<SlotContent>, SlotNames::kRows> m_irHistory;
    std::array<QList<SlotContent>, SlotNames::kRows> m_ampHistory;
    bool m_newer = false;
    std::uint32_t m_written = 0;  // the slots written since made or forgotten, one bit each (bitOf)
};
