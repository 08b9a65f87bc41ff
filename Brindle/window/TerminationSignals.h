// SIGTERM and SIGINT for the window: the handler only writes a byte to a
// pipe, and the event loop runs `onSignal` for it, where the process may end
// as it ends on any other way out (exitProcess: the socket removed, the
// unit's lock and its note let go), rather than being cut off by the kernel.
//
// Threads: main thread; call once, after the application object exists.
#pragma once

#include <functional>

void deliverTerminationSignals(std::function<void()> onSignal);
