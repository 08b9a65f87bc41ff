// What save-setup, restore-setup, rename and reload say and do on the unit,
// made here once whether the command line runs them itself or the window
// that holds the unit carries them out for it (see CommandChannel): both
// work from their own slot record and the unit's names, and say the same
// lines through a CommandOutput, ending with the same status.
//
// Threads: main thread only.
#pragma once

#include "CommandReport.h"
#include "RestoreRun.h"
#include "Setup.h"

#include <QList>
#include <QStringList>

#include <optional>
#include <utility>
#include <vector>

class QObject;

namespace SetupReport {

// The one rule for saving a setup, in the window and on the command line:
// without both name lists nothing is saved (a slot changed outside Brindle
// could not be told from one that was not); otherwise the setup the record
// and the unit's names make, and the slots it cannot hold.
struct Saving {
    QString refusal;  // not empty: nothing is saved, and this says why
    Setup setup;
    QList<SetupGap> gaps;
    // What the save says of `kind`'s slots, once written to `shown`: "Saved
    // 3 of 20 slots to gig.brindle. Slots 29–36 are not in it: not loaded by
    // Brindle on this computer." (only the first sentence when the setup
    // holds every slot of that kind).
    QString sentence(UploadKind kind, const QString& shown) const;
};
Saving prepareSave(const UnitSession& session, const QStringList& unread);

// Saves as prepareSave decides to `path` (shown as `shown`), then says the
// IR sentence and the AMP one (once when they are the same); finishes with
// 0, 1 (the archive could not be made), 8 (not written: the file there is
// kept) or 5 (names in `unread`). What was saved, nothing otherwise.
std::optional<Saving> save(const UnitSession& session, const QStringList& unread, const QString& path,
                           const QString& shown, bool withOriginals, CommandOutput& out);

// The setup in `path`, read and checked; nothing, said and finished with 1,
// when it cannot be restored from.
std::optional<Setup> read(const QString& path, const QString& shown, CommandOutput& out);
// The same in two steps, for a caller that checks a setup's originals (large
// files to hash) off the main thread: readSlots on the main thread (the
// file readers' buffers are its own), then checkOriginals on any thread.
std::optional<Setup> readSlots(const QString& path, const QString& shown, CommandOutput& out);
std::optional<Setup> checkOriginals(const QString& path, Setup setup, QString* error);
// Says why the setup `shown` cannot be restored from, and finishes with 1.
void refuse(const QString& shown, const QString& error, CommandOutput& out);

// Plans the restore of `setup` against the record and the names: with
// `dryRun` the plan's lines (finished, 0), else the slots skipped and those
// the setup does not hold are said, and the rest loaded through `run`.
// True when uploads started (their end is said by uploads()).
bool restore(UnitSession& session, RestoreRun& run, const Setup& setup, bool changedOnly, bool dryRun, bool verify,
             CommandOutput& out, QObject* context);
// Sends the recorded content of `slot` again under `name`; refused (3) when
// the record does not know it, or (5) without both name lists.
bool rename(UnitSession& session, RestoreRun& run, const QStringList& unread, std::pair<UploadKind, int> slot,
            const QByteArray& name, bool verify, CommandOutput& out, QObject* context);
// Sends the recorded content of the `asked` slots again as it was; refused (3) when
// the record does not know one of them.
bool reload(UnitSession& session, RestoreRun& run, const QList<std::pair<UploadKind, int>>& asked, bool verify,
            CommandOutput& out, QObject* context);

// The slot's history, newest first, after a line for what it holds now;
// finishes with 0.
void history(const UnitSession& session, std::pair<UploadKind, int> slot, CommandOutput& out);
// What an undo of `slot` will put back, for the window's words and the
// command line's: "greenback.wav", "the cleared slot"; empty when the history
// holds nothing to put back.
QString undoTargetText(const SlotRecord& record, std::pair<UploadKind, int> slot);
// Puts back the content before the slot's current one (an upload, or a
// clearing) and reads the names back; refused (1) when the history holds
// none. True when the change started (uploads() or runClearings() says the rest).
bool undo(UnitSession& session, RestoreRun& run, std::pair<UploadKind, int> slot, bool verify, CommandOutput& out,
          QObject* context);

// Starts `uploads` on `run` and says what comes of them: the progress line,
// "Slot 27 loaded: NAME" as each is acknowledged, a stall, the names compared
// and "names verified"; finishes with 0, 5 (a stall, unread names, or the run
// could not start), 6 (a name that differs) or 7 (stopped before its last
// upload). Uploads of a kind the run left out (RestoreRun::notStarted) are
// said at once with the reason, and the run ends with 4 when it otherwise
// went well (4 at once when nothing started). A stop and a removal are said
// by the caller.
bool uploads(UnitSession& session, RestoreRun& run, std::vector<RestoreRun::Upload> uploads, bool verify,
             CommandOutput& out, QObject* context);

} // namespace SetupReport
