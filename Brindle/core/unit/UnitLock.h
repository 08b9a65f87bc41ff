// One owner per unit: an advisory lock a Brindle process takes before it
// opens a unit and holds while it holds the unit, so that two programs never
// interleave their frames on one unit or take each other's acknowledgements.
//
// The lock is an flock() on the unit's device node itself (its hidraw node,
// opened read-only beside the handle that talks to the unit), so only a user
// who may open the unit can hold it. A unit without a node (the virtual
// unit) is locked through a file in this user's own runtime folder instead.
// The kernel drops an flock() when its process ends however it ends, so a
// lock is never stale, and a live holder is never taken from.
//
// Who holds the unit comes from the kernel (/proc/locks names the process
// that holds an flock()). It is called Brindle only when that process runs a
// Brindle program (/proc/N/exe); whether it is a window or a command comes
// from a note the holder leaves in this user's runtime folder ("4242
// window"), believed only when it names the process the kernel names.
// The holder removes its note as it lets go (and as the process ends
// through exitProcess or exit()).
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
        bool brindle = false;     // the process runs a Brindle program
        Role role = Role::Command;
        bool roleKnown = false;
        QString problem;          // set instead when the lock could not even be checked
    };

    UnitLock() = default;
    ~UnitLock() { release(); }
    UnitLock(const UnitLock&) = delete;
    UnitLock& operator=(const UnitLock&) = delete;

    // The holder's note of the unit `key`, in this user's runtime folder
    // (empty when that folder cannot be had). For a unit without a device
    // node, the note is also the file locked.
    static QString filePath(const QString& key);
    // The file whose flock() stands for the unit: its device node `node`, or
    // the note when it has none.
    static QString lockTarget(const QString& key, const QString& node);
    // A name made of `key` that is safe in a file name: letters, digits and
    // ".-_" kept, other bytes as "%XX"; a long key by its SHA-256.
    static QString fileNameOf(const QString& key);

    // Takes the lock of the unit `key` (device node `node`, empty when it has
    // none) for this process. True when taken, or already held here for
    // `key` (a lock held for another key is released first); true too, with
    // nothing held, when the node cannot be opened at all: the unit cannot
    // be opened either, and that open says why. False when another process
    // holds it; `holder` then says who.
    bool acquire(const QString& key, const QString& node, Role role, Holder* holder = nullptr);
    // Gives the lock up (nothing when none is held).
    void release();
    // From a signal handler that ends the process (async-signal-safe): the
    // note written last goes, as it would on any other way out.
    static void removeFileOnSignal();

    bool held() const { return m_fd >= 0; }
    const QString& key() const { return m_key; }

    // Whether process `pid` runs a Brindle program: this program's own file,
    // or one named "brindle".
    static bool runsBrindle(qint64 pid);

    // The one sentence a process that finds the unit in use says:
    // "The unit is in use by Brindle (process 4242). Close it or use its window."
    static QString inUseSentence(const Holder& holder);
    // Who holds the unit, without the advice, for a process that waits for
    // it: "The unit is in use by Brindle (process 4242)."
    static QString holderSentence(const Holder& holder);

private:
    int m_fd = -1;
    QString m_key;
    QByteArray m_notePath; // empty when no note was written
};
