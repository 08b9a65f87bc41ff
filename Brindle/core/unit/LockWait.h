// A wait for a unit that another process holds: a thread of its own blocks in
// flock() on a descriptor of its own of the file that stands for the unit's
// lock (its device node, or the virtual unit's lock file), so the kernel
// wakes it the moment the holder lets go or dies (no polling). It lets go of
// the lock at once and says that the unit is free; whoever wants the unit
// then takes its lock as ever (UnitLock), and a third process that took it
// in between simply holds it: the unit is in use again, and a new wait starts.
//
// The wait never creates, writes or removes a file: a file that is not there
// is a lock nobody holds (or a unit that went).
//
// A blocked flock() cannot be called off, so a wait that is cancelled leaves
// its thread blocked until the holder lets go; the thread then says nothing.
// A new wait for the same unit takes that thread over rather than starting
// another, so there is at most one thread per unit, and this process never
// competes with itself for a lock.
//
// Threads: start() and cancel() may be called from any thread.
#pragma once

#include <QString>

#include <functional>

class LockWait {
public:
    LockWait() = default;
    ~LockWait() { cancel(); }
    LockWait(const LockWait&) = delete;
    LockWait& operator=(const LockWait&) = delete;

    // Waits for the flock() on `lockTarget` (UnitLock::lockTarget) to be
    // free; `onFree` then runs once, on the waiting thread, and must return
    // at once. Replaces the wait this object had.
    void start(const QString& lockTarget, std::function<void()> onFree);
    // Calls the wait off: once this returns, its `onFree` does not run.
    void cancel();
};
