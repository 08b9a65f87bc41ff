#include "UnitLock.h"

#include "ProcessExit.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>

#include <atomic>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <mutex>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

// The sentences said here, translated under a context of their own.
struct LockText {
    Q_DECLARE_TR_FUNCTIONS(LockText)
};

namespace {

constexpr mode_t kLockFileMode = 0644;
constexpr int kLongestPlainKey = 64;
// Opens of a lock file that its holder removed just before it was locked.
constexpr int kOpenAttempts = 8;

// The lock files this process holds and may remove, for the end of the
// process (which does not run destructors). Guarded by heldFilesLock.
std::mutex heldFilesLock;
QList<QByteArray> heldFiles;

// Removes `path` (every file held, when empty) and forgets it.
void removeHeldFile(const QByteArray& path)
{
    std::lock_guard lock(heldFilesLock);
    for (const QByteArray& each : std::as_const(heldFiles))
        if (path.isEmpty() || each == path)
            ::unlink(each.constData());
    if (path.isEmpty())
        heldFiles.clear();
    else
        heldFiles.removeAll(path);
}

void removeHeldFiles()
{
    removeHeldFile({}); // the locks themselves end with the process
}

// The file of the lock taken last, for a signal handler that ends the
// process: plain bytes and a lock-free flag, set only while it names a file
// held. Cleared before the bytes change, so a handler never reads half a path.
char lastHeldFile[1024];
std::atomic<bool> lastHeldFileSet{false};
static_assert(std::atomic<bool>::is_always_lock_free);

void tidyAtExit()
{
    static std::once_flag once;
    std::call_once(once, [] {
        atProcessExit(removeHeldFiles);
        std::atexit(removeHeldFiles);
    });
}

// Whether the open file `fd` is still the one at `path` (its last holder
// removes it as it lets go, so one opened just before may be gone).
bool stillThere(int fd, const QByteArray& path)
{
    struct stat open {}, named {};
    return ::fstat(fd, &open) == 0 && ::lstat(path.constData(), &named) == 0 && open.st_dev == named.st_dev && open.st_ino == named.st_ino;
}

bool writableFolder(const QString& path)
{
    if (path.isEmpty())
        return false;
    const QByteArray native = QFile::encodeName(path);
    struct stat info {};
    return ::stat(native.constData(), &info) == 0 && S_ISDIR(info.st_mode) && ::access(native.constData(), W_OK | X_OK) == 0;
}

bool processAlive(qint64 pid)
{
    return pid > 0 && (::kill(static_cast<pid_t>(pid), 0) == 0 || errno == EPERM);
}

// The process that holds the flock() on the file open as `fd`, as the kernel
// tells it in /proc/locks ("1: FLOCK  ADVISORY  WRITE 4242 00:1a:1234 0 EOF");
// 0 when it cannot be told. The kernel's word holds even where the file's
// own words are stale (a holder that could not write them).
qint64 kernelHolderOf(int fd)
{
    struct stat info {};
    if (::fstat(fd, &info) != 0)
        return 0;
    QFile locks(QStringLiteral("/proc/locks"));
    if (!locks.open(QIODevice::ReadOnly))
        return 0;
    char name[64];
    std::snprintf(name, sizeof name, "%02x:%02x:%lu", major(info.st_dev), minor(info.st_dev), static_cast<unsigned long>(info.st_ino));
    const QByteArray file(name);
    for (const QByteArray& line : locks.readAll().split('\n')) {
        const QList<QByteArray> words = line.simplified().split(' ');
        // Waiters are listed with "->" and hold nothing.
        if (words.size() < 6 || words[1] == "->" || words[1] != "FLOCK" || words[5] != file)
            continue;
        bool number = false;
        const qint64 pid = words[4].toLongLong(&number);
        if (number)
            return pid;
    }
    return 0;
}

// What the holder wrote into the file: "4242 window".
UnitLock::Holder holderOf(int fd)
{
    UnitLock::Holder holder;
    char text[64] = {};
    const ssize_t n = ::pread(fd, text, sizeof text - 1, 0);
    const QList<QByteArray> words = n > 0 ? QByteArray(text, static_cast<int>(n)).simplified().split(' ') : QList<QByteArray>{};
    const qint64 written = words.isEmpty() ? 0 : words[0].toLongLong();
    const qint64 kernel = kernelHolderOf(fd);
    holder.pid = kernel > 0 ? kernel : (processAlive(written) ? written : 0);
    // The role is believed only from the holder itself.
    if (holder.pid != 0 && holder.pid == written && words.size() >= 2) {
        holder.roleKnown = words[1] == "window" || words[1] == "command";
        holder.role = words[1] == "window" ? UnitLock::Role::Window : UnitLock::Role::Command;
    }
    return holder;
}

} // namespace

QString UnitLock::folder()
{
    // /run/lock is where every user's Brindle looks; a private folder is the fallback.
    if (writableFolder(QStringLiteral("/run/lock")))
        return QStringLiteral("/run/lock");
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (writableFolder(runtime))
        return runtime;
    return QDir::tempPath();
}

QString UnitLock::fileNameOf(const QString& key)
{
    const QByteArray bytes = key.toUtf8();
    QString name;
    for (const char c : bytes) {
        const bool plain = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '.' || c == '-' || c == '_';
        name += plain ? QString(QLatin1Char(c)) : QStringLiteral("%%1").arg(static_cast<unsigned char>(c), 2, 16, QLatin1Char('0')).toUpper();
    }
    // "." and ".." are not names, and a long serial must not make a path too long for a socket.
    if (name.size() > kLongestPlainKey || name.startsWith(QLatin1Char('.')) || name.isEmpty())
        name = QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex());
    return name;
}

QString UnitLock::filePath(const QString& key)
{
    return QDir(folder()).filePath(QStringLiteral("brindle-%1.lock").arg(fileNameOf(key)));
}

bool UnitLock::acquire(const QString& key, Role role, Holder* holder)
{
    if (held() && key == m_key)
        return true;
    release();
    Holder unused;
    Holder& who = holder ? *holder : unused;
    who = {};
    tidyAtExit();

    const QString path = filePath(key);
    const QByteArray native = QFile::encodeName(path);
    auto cannotCheck = [&](bool locking, int error) {
        const QString reason = QString::fromLocal8Bit(std::strerror(error));
        who.problem = locking
            ? LockText::tr("Brindle cannot tell whether another program uses the unit: its lock file %1 cannot be locked (%2).").arg(path, reason)
            : LockText::tr("Brindle cannot tell whether another program uses the unit: its lock file %1 cannot be opened (%2).").arg(path, reason);
        return false;
    };
    for (int attempt = 0; attempt < kOpenAttempts; ++attempt) {
        // An existing file is opened without O_CREAT: the kernel refuses O_CREAT
        // on another user's file in a sticky folder (fs.protected_regular). A
        // file of another user's Brindle opens read-only, enough to lock it.
        bool writable = true;
        int fd = ::open(native.constData(), O_RDWR | O_NOFOLLOW | O_CLOEXEC);
        if (fd < 0 && errno == ENOENT) {
            fd = ::open(native.constData(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, kLockFileMode);
            if (fd < 0 && errno == EEXIST)
                continue; // made by another process just now
        }
        if (fd < 0 && errno == EACCES) {
            writable = false;
            fd = ::open(native.constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
        }
        if (fd < 0) {
            if (errno == ENOENT)
                continue; // removed by its holder just now
            return cannotCheck(false, errno);
        }
        if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
            const int error = errno;
            if (error == EWOULDBLOCK)
                who = holderOf(fd);
            ::close(fd);
            return error == EWOULDBLOCK ? false : cannotCheck(true, error);
        }
        if (!stillThere(fd, native)) {
            ::close(fd);
            continue;
        }

        struct stat info {};
        const bool own = ::fstat(fd, &info) == 0 && info.st_uid == ::geteuid();
        if (writable) {
            const QByteArray words = QByteArray::number(static_cast<qint64>(::getpid())) + (role == Role::Window ? " window\n" : " command\n");
            // When this fails, who holds the unit is not said; the lock holds all the same.
            const bool said = ::ftruncate(fd, 0) == 0 && ::pwrite(fd, words.constData(), static_cast<std::size_t>(words.size()), 0) == words.size();
            Q_UNUSED(said)
            // Readable by every user's Brindle, whatever the umask made of it.
            if (own && (info.st_mode & 07777) != kLockFileMode)
                ::fchmod(fd, kLockFileMode);
        }
        m_fd = fd;
        m_key = key;
        m_ownFile = own;
        m_path = native;
        if (own) {
            std::lock_guard lock(heldFilesLock);
            heldFiles << native;
            lastHeldFileSet.store(false);
            if (static_cast<std::size_t>(native.size()) < sizeof lastHeldFile) {
                std::memcpy(lastHeldFile, native.constData(), static_cast<std::size_t>(native.size()) + 1);
                lastHeldFileSet.store(true);
            }
        }
        return true;
    }
    return cannotCheck(false, EAGAIN);
}

void UnitLock::release()
{
    if (m_fd < 0)
        return;
    // Removed while still locked, so whoever opened it meanwhile sees it gone
    // (stillThere) and opens the next one. Only its owner may remove it from
    // a sticky folder; another user's file stays for the next one.
    if (m_ownFile) {
        if (lastHeldFileSet.load() && m_path == lastHeldFile)
            lastHeldFileSet.store(false);
        removeHeldFile(m_path);
    }
    ::close(m_fd); // closing the only descriptor drops the flock()
    m_fd = -1;
    m_key.clear();
    m_path.clear();
    m_ownFile = false;
}

void UnitLock::removeFileOnSignal()
{
    if (lastHeldFileSet.exchange(false))
        ::unlink(lastHeldFile);
}

QString UnitLock::inUseSentence(const Holder& holder)
{
    // Who holds the unit, then what to do about that holder.
    const QString who = holderSentence(holder);
    if (!holder.problem.isEmpty())
        return who;
    if (holder.pid == 0)
        return who + u' ' + LockText::tr("Close it, or try again when it has finished.");
    if (holder.roleKnown && holder.role == Role::Command)
        return who + u' ' + LockText::tr("Try again when it has finished.");
    return who + u' ' + LockText::tr("Close it or use its window.");
}

QString UnitLock::holderSentence(const Holder& holder)
{
    if (!holder.problem.isEmpty())
        return holder.problem;
    if (holder.pid == 0)
        return LockText::tr("The unit is in use by another Brindle.");
    if (holder.roleKnown && holder.role == Role::Command)
        return LockText::tr("The unit is in use by a Brindle command (process %1).").arg(holder.pid);
    return LockText::tr("The unit is in use by Brindle (process %1).").arg(holder.pid);
}
