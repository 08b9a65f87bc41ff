// What the command line says about its work on the unit: the lines it prints
// on stdout and stderr, its progress line, and the status it ends with. The
// words are made here once, whether the command line does the work itself
// or hands it to the window that holds the unit: the window then says them
// through a CommandOutput of its own, and the command line prints them.
//
// Threads: main thread only.
#pragma once

#include "ExitStatus.h"
#include "UnitSession.h"
#include "UploadBatch.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <vector>

class QObject;

// Where a command's words go.
class CommandOutput {
public:
    virtual ~CommandOutput() = default;
    // A line for stdout.
    virtual void line(const QString& text) = 0;
    // A sentence for stderr.
    virtual void error(const QString& sentence) = 0;
    // The progress line, shown only on a terminal; each replaces the one
    // before, and an empty text (or any line, error or the end) clears it.
    virtual void progress(const QString& text) = 0;
    // The command is over with `status`; nothing is said after it.
    virtual void finish(int status) = 0;
};

namespace CommandReport {

// "The IR slot names could not be read from the unit; unplug ..." for the
// name lists the unit did not send ("IR", "AMP").
QString unreadNamesSentence(const QStringList& unread);
// "The file after it was not sent.", "The 3 files after it were not sent.",
// or nothing for none.
QString filesNotSent(int notSent);
// "27, 29–31": slot numbers in order, a run of consecutive ones as a range
// with an en dash.
QString slotRanges(QList<int> numbers);
// "The unit was removed. Slot 28 was not loaded." and what `note` adds.
QString removalSentence(const QList<int>& cutOff, const QString& note = {});

// Starts `batch` on `items` from `firstRow` and says what comes of it: the
// progress of each upload, "Slot 27 loaded: NAME" as the unit acknowledges
// each, a stall with the files not sent, and at the end the names compared;
// then finishes with 0, 5 (a stall, names not read, or the batch could not
// start), 7 (stopped before its last file) or 6 (a name that differs). Its
// connections end with `context`.
// A removal is not said here (it ends the session): see batchRemovalNote.
// False when the batch could not start (said, and finished).
bool runBatch(UnitSession& session, UploadBatch& batch, int firstRow, std::vector<UploadBatch::Item> items,
              CommandOutput& out, QObject* context);
// What a removal adds for a batch of `count` files into consecutive slots
// from `firstSlot`: the files after the one it cut were not sent.
QString batchRemovalNote(int firstSlot, int count, const QList<int>& cutOff);

// Sends the clearings of IR `rows` and says what comes of them once the
// names are read back ("Slot 28 cleared"), then finishes with 0, 5 or 6.
// Returns the rows whose clearing went out (none: said, and finished with 5).
// `byUndo`: an undo clears them (the record's history says so).
QList<int> runClearings(UnitSession& session, const QList<int>& rows, CommandOutput& out, QObject* context, bool byUndo = false);
// What a removal adds for clearings: which were sent but not checked, and
// which were not sent.
QString clearingsRemovalNote(const QList<int>& rows, const QList<int>& sent);

// The 20 slot labels, IR first, one a line; a table in `unread` gives its
// slot numbers only, a warning, and status 5.
enum class ListFormat { Plain, Long, Json };
void reportList(const UnitSession& session, const QStringList& unread, ListFormat format, CommandOutput& out);

} // namespace CommandReport
