// Every way out of the program ends here: log lines already written are
// flushed, then the process ends at once with status 0, without running
// static destructors that detached threads may still be using.
#pragma once

void exitProcess();
// The same, with `status` (the command line reports how it went).
void exitProcess(int status);

// `tidy` runs just before the process ends through exitProcess (also before
// a test's handler): for what must not outlive the process, such as the lock
// file of the unit held or the window's socket. Up to kTidyFunctions, each
// added once; any thread.
inline constexpr int kTidyFunctions = 4;
void atProcessExit(void (*tidy)());

// Tests install a handler to see the ending instead: exitProcess then calls
// it and returns. nullptr restores the real ending.
using ProcessExitHandler = void (*)();
void setProcessExitHandler(ProcessExitHandler handler);
