// What the command line and the window that holds the unit say to each other
// over the window's local socket, so that a command given in a terminal is
// carried out by the window instead of a second program on the unit.
//
// One socket per unit, named by the unit's key, in the user's own runtime
// folder ($XDG_RUNTIME_DIR, else a folder of the user's own with mode 0700
// under the temporary folder); the window checks that its peer runs as the
// same user. Each message is a JSON object preceded by its length (4 bytes,
// big-endian), at most kMaxMessage bytes, with "version": kVersion:
//
//   request   {"command": "list", "format": "plain" | "long" | "json"}
//             {"command": "load", "kind": "IR" | "AMP", "first_slot": 27,
//              "verify": true, "items": [{"name": "GREENBACK",
//              "words": BASE64 (512 little-endian words), "source": {...},
//              "shaping": {...}}]} (source and shaping as in the slot record)
//             {"command": "clear-ir", "slots": [27, 28]}
//             {"command": "save-setup", "path": ABSOLUTE PATH, "shown": TEXT,
//              "with_originals": false}
//             {"command": "restore-setup", "path": ABSOLUTE PATH, "shown": TEXT,
//              "changed_only": false, "dry_run": false, "verify": true}
//             {"command": "rename", "slot": 56, "name": "CRUNCH", "verify": true}
//             {"command": "reload", "slots": [27, 56], "verify": true}
//             {"command": "show-setup", "path": ABSOLUTE PATH, "shown": TEXT}
//              (from a second window given a setup file: the holder shows
//              the setup's restore plan itself)
//             {"command": "history", "slot": 28}
//             {"command": "undo", "slot": 28, "verify": true}
//   answers   {"stdout": LINE}, {"stderr": SENTENCE}, {"progress": TEXT},
//             and last {"status": N}
//
// The command line prepares every file itself (so its checks, names and
// shaping are exactly those it applies alone) and sends the words. The
// setup commands send no slot data: the window saves and restores through
// the file at the path given ("shown" is the path as the user typed it, for
// the lines said about it) and renames and reloads from its own record,
// which knows what each slot holds. The window answers with the command line's own words (CommandReport) and
// status. Anything else is refused before it reaches the unit.
//
// Threads: any (plain functions over values).
#pragma once

#include "CommandReport.h"
#include "CommandSocket.h"
#include "UploadBatch.h"

#include <QByteArray>
#include <QJsonObject>
#include <QList>
#include <QString>

#include <optional>
#include <vector>

namespace CommandChannel {

inline constexpr int kVersion = 1;
// Far above a request of ten files (about 40 KiB) and any answer.
inline constexpr qint64 kMaxMessage = 256 * 1024;

// `message` with its version, as it goes on the wire.
QByteArray frame(QJsonObject message);
// Takes one whole message off the front of `buffer`. Incomplete: more bytes
// are needed. Refused: the bytes are not a message of ours (`why` says how);
// the rest of the stream cannot be trusted.
enum class Take { Message, Incomplete, Refused };
Take takeMessage(QByteArray& buffer, QJsonObject* message, QString* why);

struct Request {
    enum class Command { List, Load, ClearIr, SaveSetup, RestoreSetup, Rename, Reload, ShowSetup, History, Undo };
    Command command = Command::List;
    CommandReport::ListFormat format = CommandReport::ListFormat::Plain;  // list
    UploadKind kind = UploadKind::IR;                                     // load
    int firstRow = 0;                                                     // load
    bool verify = true;                                                   // load, restore-setup, rename, reload
    std::vector<UploadBatch::Item> items;                                 // load
    QList<int> rows;                                                      // clear-ir: IR rows
    QString path;                   // save-setup, restore-setup, show-setup: absolute
    QString shownPath;              // the path as the command line shows it
    bool withOriginals = false;     // save-setup
    bool changedOnly = false;       // restore-setup
    bool dryRun = false;            // restore-setup
    QList<std::pair<UploadKind, int>> slotRows;  // rename, history, undo (one), reload: kind and row
    QByteArray name;                // rename

    QJsonObject toJson() const;
    // The request `message` holds, or nothing with the reason in `why`: a
    // field missing or of the wrong type, a slot out of range, more files
    // than slots, words or a name the unit would not be sent from a file.
    static std::optional<Request> fromJson(const QJsonObject& message, QString* why);
};

// The answers, one per message.
QJsonObject lineAnswer(const QString& text);
QJsonObject errorAnswer(const QString& sentence);
QJsonObject progressAnswer(const QString& text);
QJsonObject statusAnswer(int status);

} // namespace CommandChannel
