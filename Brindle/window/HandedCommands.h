// Work the command line hands to the window that holds the unit (`list`,
// `load-ir`, `load-amp`, `clear-ir`, `save-setup`, `restore-setup`, `rename`
// and `reload` from a terminal): carried out as if the
// user had started it here (the rows show "(loading…)", the status lines
// follow it, the buttons wait) but without the confirmation pane, since the
// terminal already chose; answered in the command line's own words and with
// the status it would have had on its own. An upload of a kind that is busy
// here is refused with the reason, status 4.
//
// The window listens from the moment it holds the unit until the unit goes;
// requests that come while the slot names are still being read wait for them.
//
// Threads: main thread only.
#pragma once

#include "CommandServer.h"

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

private:
    void carryOut(const CommandChannel::Request& request, CommandReply* reply);
    void unitRemoved(const QList<int>& cutOff);

    BrindleAppDelegate& m_app;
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
