// One file of the IR library, as the index keeps it and both faces show it,
// and the filter both apply to a list of them.
//
// Thread rule: plain values; any thread.
#pragma once

#include "IrFit.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

struct LibraryEntry {
    QString path;            // absolute and canonical: a file reached twice through links is one entry
    QString root;            // the added folder it was found under
    QString name;            // the file name
    qint64 size = 0;         // what the rescan compares
    qint64 modifiedMs = 0;   // modification time, ms since the epoch
    QByteArray sha256;       // SampleDigest of the first channel; empty when refused
    int rate = 0;
    int bits = 0;
    int channels = 0;
    std::optional<double> lengthMs;
    std::optional<double> onsetMs;
    std::optional<brindle::core::MatchFigures> matchCut;  // the 512 points as cut
    std::optional<brindle::core::MatchFigures> matchFit;  // the whole IR fitted; empty until worked out
    bool fitPending = false;                              // a usable file whose fit is still to be worked out
    std::optional<double> loudnessLufs;                   // the Drive phrase through the points (LUFS); empty when silent or refused
    QStringList fileTags;    // the WAV's INFO texts and the folder names below the root
    QStringList userTags;    // the user's own
    bool favourite = false;
    bool missing = false;    // its added folder is gone (an unplugged drive)
    QString refusedCode;     // empty when usable, else the reason code `check --json` gives
    QString refusedReason;   // the reader's sentence

    bool refused() const { return !refusedCode.isEmpty(); }
    // The folder that holds the file.
    QString folder() const;
    // The file's tags and the user's, each once, the user's first.
    QStringList tags() const;
};

// What a list is narrowed to: the library window's search field and
// switches, and `library list`'s options.
struct LibraryFilter {
    QString search;          // every word must appear in the name, folder or a tag (case ignored)
    QString tag;             // one of the tags, exactly (case ignored)
    bool favouritesOnly = false;
    bool refusedOnly = false;

    bool accepts(const LibraryEntry& entry) const;
    // The same, against an entry's searchable text made once (searchText),
    // which is what a list of thousands filters by as the user types.
    bool accepts(const LibraryEntry& entry, const QString& searchText) const;
    bool operator==(const LibraryFilter&) const = default;
};

// The name, folder and tags of `entry` in lower case, one string.
QString searchText(const LibraryEntry& entry);

// The slots (27-36) whose record holds `entry`'s samples, from `holders`
// (SampleDigest to slot numbers, see LibrarySlots.h).
QList<int> slotsOf(const LibraryEntry& entry, const QHash<QByteArray, QList<int>>& holders);
