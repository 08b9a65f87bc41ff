// Work the command line hands to the window that holds the unit (`list`,
// `load-ir`, `load-amp`, `clear-ir`, `save-setup`, `restore-setup`, `rename`
// and `reload` from a terminal): carried out as if the
// user had started it here (the rows show "(loading…)", the status lines
// follow it, the buttons wait) but without the confirmation pane, since the
// terminal already chose; answered in the command line's own words and with
// the status it would have had on its own. Whether a kind may change is
// asked of the window's UnitWork, as the window's own buttons ask it: work
// of a kind that is busy (or held by a pane the user is answering) is
// refused with the reason, status 4, and a run of both kinds that meets one
// busy kind says which of its slots were not sent.
//
// The window listens from the moment it holds the unit until the unit goes;
// requests that come while the slot names are still being read wait for them.
//
// Threads: main thread only.
#pragma once

#include "CommandServer.h"
#include "UnitWork.h"

#include <QList>
#include <QObject>
#include <QPointer>

#include <functional>
#include <vector>

class BrindleAppDelegate;

class HandedCommands : public QObject {
    Q_OBJECT
public:
    explicit HandedCommands(BrindleAppDelegate& app);
    // The socket listened on (empty while no unit is held).
    QString socketPath() const { return m_server.socketPath(); }
    // The window quits after the slots it was loading: work still under
    // way for a terminal ends with status 7 and says so, before the window ends.
    void windowQuits();

private:
    void carryOut(const CommandChannel::Request& request, CommandReply* reply);
    void loadFiles(const CommandChannel::Request& request, CommandReply* reply);
    void clearSlots(const QList<int>& rows, CommandReply* reply);
    void restoreSetup(const CommandChannel::Request& request, CommandReply* reply);
    // A setup file given to a second window: its restore plan shown here.
    void showSetup(const CommandChannel::Request& request, CommandReply* reply);
    // Uploads of both kinds that `start` starts on the work's run.
    void runUploads(UnitWork::RunOf what, CommandReply* reply, const std::function<bool(RestoreRun&)>& start);
    // Work under way for `reply`: a removal finishes it with `removalNote`.
    void follow(CommandReply* reply, std::function<QString(const QList<int>& cutOff)> removalNote);
    void unitRemoved(const QList<int>& cutOff);

    BrindleAppDelegate& m_app;  // the window: whether it is ready, the names it could not read, its save
    UnitWork& m_work;
    CommandServer m_server;
    struct Waiting {
        CommandChannel::Request request;
        QPointer<CommandReply> reply;
    };
    std::vector<Waiting> m_waiting;  // came while start-up ran
    // Work under way, and what a removal would add about it.
    struct Running {
        QPointer<CommandReply> reply;
        std::function<QString(const QList<int>& cutOff)> removalNote;
    };
    std::vector<Running> m_running;
};
