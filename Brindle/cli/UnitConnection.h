// Brings up the unit for a command: starts the session (the 2 s wait for the
// unit, the slot-name request, the name lists) and calls `ready` once the
// slots are known, with the owner of every change to the unit (UnitWork,
// as in the window) and the name lists that could not be read. A missing or
// unopenable unit ends the process with status 3, a removed one with 5, a
// sentence on stderr each; Ctrl+C and SIGTERM end it with 7. A unit another
// process holds is not opened: the command's request goes to the window
// that holds it, if it has one (setHandOver), else the process ends with 4.
#pragma once

#include "CommandChannel.h"
#include "CommandReport.h"
#include "UnitSession.h"
#include "UnitWork.h"

#include <QStringList>

#include <functional>
#include <optional>

class TerminalOutput;

class UnitConnection {
public:
    explicit UnitConnection(std::function<void(UnitWork&, const QStringList& unread)> ready);
    UnitSession& session() { return m_session; }
    // What the removal sentence adds, for a command that knows what the
    // removal cut short ("The 2 files after it were not sent.").
    // `cutOff` lists the slots whose upload the removal ended.
    void setRemovalNote(std::function<QString(const QList<int>& cutOff)> note) { m_removalNote = std::move(note); }
    // What the window holding the unit is asked to do in this command's
    // place; its answers are printed through `out`.
    void setHandOver(const CommandChannel::Request& request, TerminalOutput& out)
    {
        m_handOver = request;
        m_handOverOutput = &out;
    }
    // Starts, then runs the event loop until a command ends the process.
    int run();

private:
    UnitSession m_session;
    UnitWork m_work{m_session};
    std::function<QString(const QList<int>&)> m_removalNote;
    std::optional<CommandChannel::Request> m_handOver;
    TerminalOutput* m_handOverOutput = nullptr;
    bool m_handedOver = false;
};

// Ends the process with `status` once what was printed is flushed.
[[noreturn]] void finish(int status);

// The sentence for name lists the unit did not send ("IR", "AMP").
using CommandReport::unreadNamesSentence;

// What an interruption leaves behind, said when Ctrl+C or SIGTERM ends the
// process (main thread only; empty for nothing).
void setInterruptNote(const QString& note);

// While a batch sends its files: the first Ctrl+C or SIGTERM is handed to
// the event loop, which calls `stop` (the slot being loaded is finished, the
// files after it are not sent); a second one ends the process at once with
// the interrupt note, status 7. Without a handler (empty), the first one
// does that. Main thread only.
void setInterruptHandler(std::function<void()> stop);
// What a first Ctrl+C does without a handler: the interrupt note, status 7
// (for a handler that finds nothing left to stop).
[[noreturn]] void endInterrupted();
