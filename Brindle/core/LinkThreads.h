// How the session starts the device link's threads (the device thread and
// the receive loop): each body on a detached thread of its own. A test or a
// fuzz target that drives the link on one thread puts in a starter that
// runs nothing, and plays the device and receive threads' part itself.
#pragma once

using LinkThreadBody = void (*)();
using LinkThreadStarter = void (*)(LinkThreadBody body);

// Runs `body` the way the installed starter does (by default on a new thread).
void startLinkThread(LinkThreadBody body);
// Installs a starter; nullptr puts the default back. Call before start().
void setLinkThreadStarter(LinkThreadStarter starter);
