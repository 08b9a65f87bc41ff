// One owner per unit: an advisory lock a Brindle process takes before it
// opens a unit and holds while it holds the unit, so that two programs never
// interleave their frames on one unit or take each other's acknowledgements.
//
// The lock is an flock() on a small file named after the unit's key (its USB
// serial number, or its hidraw node when it has none), in a folder every
// user's Brindle sees: /run/lock (world-writable with the sticky bit),
// else $XDG_RUNTIME_DIR, else the temporary folder. The kernel drops an
// flock() when its process ends however it ends, so a lock is never stale:
// a process that died leaves at most the file, which the next one takes
// over, and a live holder is never taken from, however long it has held.
//
// The file holds the holder's process id and its role ("window" or
// "command"), for the sentence a second process says. It is made mode 0644
// whatever the umask, so other users' Brindle can read who holds the unit
// but cannot write it; in the sticky /run/lock only its owner (or root) can
// delete or replace it, and a lock cannot be broken by anyone. The holder
// removes its file as it lets go (and as the process ends through
// exitProcess or exit()); a process that opened the file just before checks,
// once it has locked it, that it is still the file of that name, and else
// starts again with the next one.
//
// Threads: an object is used by one thread at a time (the device thread).
#pragma once

#include <QByteArray>
#include <QString>

#include <sys/types.h>

class UnitLock {
public:
    enum class Role { Command, Window };

    // Who holds a unit another process has locked.
    struct Holder {
        qint64 pid = 0;           // 0 when not known
        Role role = Role::Command;
        bool roleKnown = false;
        QString problem;          // set instead when the lock could not even be checked
    };

    UnitLock() = default;
    ~UnitLock() { release(); }
    UnitLock(const UnitLock&) = delete;
    UnitLock& operator=(const UnitLock&) = delete;

    // The folder of the lock files.
    static QString folder();
    // The lock file of the unit `key`.
    static QString filePath(const QString& key);
    // A name made of `key` that is safe in a file name: letters, digits and
    // ".-_" kept, other bytes as "%XX"; a long key by its SHA-256.
    static QString fileNameOf(const QString& key);

    // Takes the lock of `key` for this process. True when taken, or already
    // held here for `key` (a lock held for another key is released first).
    // False when another process holds it; `holder` then says who.
    bool acquire(const QString& key, Role role, Holder* holder = nullptr);
    // Gives the lock up (nothing when none is held).
    void release();
    // From a signal handler that ends the process (async-signal-safe): the
    // lock file taken last goes, as it would on any other way out.
    static void removeFileOnSignal();

    bool held() const { return m_fd >= 0; }
    const QString& key() const { return m_key; }

    // The one sentence a process that finds the unit in use says:
    // "The unit is in use by Brindle (process 4242). Close it or use its window."
    static QString inUseSentence(const Holder& holder);
    // Who holds the unit, without the advice, for a process that waits for
    // it: "The unit is in use by Brindle (process 4242)."
    static QString holderSentence(const Holder& holder);

private:
    int m_fd = -1;
    QString m_key;
    QByteArray m_path;
    bool m_ownFile = false;  // this user made the file, so it may remove it
};
