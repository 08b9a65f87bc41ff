// Where the command line finds the window that holds a unit: one local
// socket per unit, named by the unit's key, in the user's own runtime folder
// ($XDG_RUNTIME_DIR, else a folder of the user's own with mode 0700 under
// the temporary folder), and who may talk over it (the same user only).
//
// Threads: any.
#pragma once

#include <QString>

namespace CommandChannel {

// The folder of this user's sockets, made when it is missing; empty, with
// the reason in `problem`, when no folder of the user's own can be had.
QString socketFolder(QString* problem = nullptr);
// The socket of the window that holds the unit `unitKey` (empty as above).
QString socketPath(const QString& unitKey, QString* problem = nullptr);

// Whether the process at the other end of the connected local socket
// `descriptor` runs as this process's user.
bool peerIsThisUser(qintptr descriptor);

} // namespace CommandChannel
