// The command line's end of the command channel (see CommandChannel): when
// the unit is held by a Brindle window of this user, the command's request
// goes to that window, which carries it out, and what it answers is printed
// here, as the command would have printed it alone.
#pragma once

#include "CommandChannel.h"

#include <chrono>

class TerminalOutput;

// How long the window may stay silent before the command gives up on it
// (work under way sends a progress line per frame).
inline constexpr std::chrono::milliseconds kWindowAnswerWait{30000};

// How long a window that holds the unit may take to listen for commands:
// it takes the unit on its device thread and listens once its own thread
// has the news.
inline constexpr std::chrono::milliseconds kWindowListenWait{3000};

// Sends `request` to the window that listens for the unit `unitKey`, then
// prints its answers through `out` and ends the process with the window's
// status (5, with a sentence, when the window goes or falls silent before
// it has said its status). False, with nothing sent, when no window of this
// user listens for the unit, after waiting up to `listenWait` for one to
// start listening.
bool handOverToWindow(const QString& unitKey, const CommandChannel::Request& request, TerminalOutput& out,
                      std::chrono::milliseconds listenWait = std::chrono::milliseconds(0));
