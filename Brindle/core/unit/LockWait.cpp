#include "LockWait.h"

#include <QByteArray>
#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <map>
#include <mutex>
#include <sys/file.h>
#include <thread>
#include <unistd.h>

namespace {

// One waiting thread per lock file; `onFree` and `owner` are empty while no
// one wants the news (the wait was cancelled, the thread is still blocked).
struct Waiter {
    std::function<void()> onFree;
    const LockWait* owner = nullptr;
};

// The process's waiters, under waitersLock. Never destroyed: a thread may
// outlive every object that asked for it.
std::mutex waitersLock;
std::map<QByteArray, Waiter>& waiters()
{
    static auto* all = new std::map<QByteArray, Waiter>;
    return *all;
}

// Blocks until nobody holds the lock of the file at `path`, holding it no
// longer than it takes to see that. False when that cannot be told.
bool awaitFreeLock(const QByteArray& path)
{
    // Read-only is enough to lock, and a device node is not made a terminal.
    const int fd = ::open(path.constData(), O_RDONLY | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return errno == ENOENT; // no file: its holder let go and removed it, or the unit went
    int locked;
    do
        locked = ::flock(fd, LOCK_EX);
    while (locked != 0 && errno == EINTR);
    ::close(fd); // lets go at once: the lock is taken by the one who wants the unit
    return locked == 0;
}

void waitOn(const QByteArray& path)
{
    const bool free = awaitFreeLock(path);
    std::lock_guard lock(waitersLock);
    auto it = waiters().find(path);
    if (it == waiters().end())
        return;
    const std::function<void()> onFree = std::move(it->second.onFree);
    waiters().erase(it);
    // Under the lock, so a cancel() that returned is never followed by the news.
    if (free && onFree)
        onFree();
}

// Under waitersLock: forgets what `owner` asked for.
void dropWaitOf(const LockWait* owner)
{
    for (auto& [path, waiter] : waiters()) {
        if (waiter.owner == owner) {
            waiter.owner = nullptr;
            waiter.onFree = nullptr;
        }
    }
}

} // namespace

void LockWait::start(const QString& lockTarget, std::function<void()> onFree)
{
    const QByteArray path = QFile::encodeName(lockTarget);
    std::lock_guard lock(waitersLock);
    dropWaitOf(this);
    auto [it, added] = waiters().try_emplace(path);
    it->second.onFree = std::move(onFree);
    it->second.owner = this;
    if (added)
        std::thread(waitOn, path).detach();
}

void LockWait::cancel()
{
    std::lock_guard lock(waitersLock);
    dropWaitOf(this);
}
