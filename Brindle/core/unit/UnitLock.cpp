#include "UnitLock.h"

#include "CommandSocket.h"
#include "ProcessExit.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>

#include <atomic>

#include <cerrno>
#include <climits>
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

constexpr mode_t kNoteMode = 0600;
constexpr int kLongestPlainKey = 64;
// Opens of a lock file that its holder removed just before it was locked.
constexpr int kOpenAttempts = 8;

// The notes this process wrote, for the end of the process (which does not
// run destructors). Guarded by heldFilesLock.
std::mutex heldFilesLock;
QList<QByteArray> heldFiles;

// Removes `path` (every note, when empty) and forgets it.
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

// The note written last, for a signal handler that ends the process: plain
// bytes and a lock-free flag, set only while it names a note of a lock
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

void rememberNote(const QByteArray& path)
{
    std::lock_guard lock(heldFilesLock);
    heldFiles << path;
    lastHeldFileSet.store(false);
    if (static_cast<std::size_t>(path.size()) < sizeof lastHeldFile) {
        std::memcpy(lastHeldFile, path.constData(), static_cast<std::size_t>(path.size()) + 1);
        lastHeldFileSet.store(true);
    }
}

// Whether the open file `fd` is still the one at `path` (the holder of a
// note that is also the lock removes it as it lets go, so one opened just
// before may be gone).
bool stillThere(int fd, const QByteArray& path)
{
    struct stat open {}, named {};
    return ::fstat(fd, &open) == 0 && ::lstat(path.constData(), &named) == 0 && open.st_dev == named.st_dev && open.st_ino == named.st_ino;
}

bool processAlive(qint64 pid)
{
    return pid > 0 && (::kill(static_cast<pid_t>(pid), 0) == 0 || errno == EPERM);
}

// The process that holds the flock() on the file open as `fd`, as the kernel
// tells it in /proc/locks ("1: FLOCK  ADVISORY  WRITE 4242 00:1a:1234 0 EOF");
// 0 when it cannot be told.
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
        if (words.size() < 6 || words[1] != "FLOCK" || words[5] != file)
            continue;
        bool number = false;
        const qint64 pid = words[4].toLongLong(&number);
        if (number)
            return pid;
    }
    return 0;
}

// The words of the holder's note: "4242 window".
QList<QByteArray> noteWords(const QByteArray& notePath)
{
    const int fd = notePath.isEmpty() ? -1 : ::open(notePath.constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return {};
    char text[64] = {};
    const ssize_t n = ::read(fd, text, sizeof text - 1);
    ::close(fd);
    return n > 0 ? QByteArray(text, static_cast<int>(n)).simplified().split(' ') : QList<QByteArray>{};
}

// Who holds the lock on `fd`: the kernel's word, with the note's role when
// the note is the holder's own.
UnitLock::Holder holderOf(int fd, const QByteArray& notePath)
{
    UnitLock::Holder holder;
    const QList<QByteArray> words = noteWords(notePath);
    const qint64 written = words.isEmpty() ? 0 : words[0].toLongLong();
    const qint64 kernel = kernelHolderOf(fd);
    holder.pid = kernel > 0 ? kernel : (processAlive(written) ? written : 0);
    holder.brindle = UnitLock::runsBrindle(holder.pid);
    if (holder.pid != 0 && holder.pid == written && words.size() >= 2) {
        holder.roleKnown = words[1] == "window" || words[1] == "command";
        holder.role = words[1] == "window" ? UnitLock::Role::Window : UnitLock::Role::Command;
    }
    return holder;
}

QByteArray noteText(UnitLock::Role role)
{
    return QByteArray::number(static_cast<qint64>(::getpid())) + (role == UnitLock::Role::Window ? " window\n" : " command\n");
}

// Writes the note into the open file `fd`; when this fails, who holds the
// unit is not said, but the lock holds all the same.
void writeNote(int fd, UnitLock::Role role)
{
    const QByteArray words = noteText(role);
    const bool said = ::ftruncate(fd, 0) == 0 && ::pwrite(fd, words.constData(), static_cast<std::size_t>(words.size()), 0) == words.size();
    Q_UNUSED(said)
}

} // namespace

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
    // The same folder as the window's socket: only this user can reach it.
    const QString folder = CommandChannel::socketFolder();
    return folder.isEmpty() ? QString() : QDir(folder).filePath(QStringLiteral("brindle-%1.lock").arg(fileNameOf(key)));
}

QString UnitLock::lockTarget(const QString& key, const QString& node)
{
    return node.isEmpty() ? filePath(key) : node;
}

bool UnitLock::runsBrindle(qint64 pid)
{
    if (pid <= 0)
        return false;
    const QByteArray exe = "/proc/" + QByteArray::number(pid) + "/exe";
    struct stat theirs {}, ours {};
    if (::stat(exe.constData(), &theirs) == 0 && ::stat("/proc/self/exe", &ours) == 0 && theirs.st_dev == ours.st_dev && theirs.st_ino == ours.st_ino)
        return true;
    char target[PATH_MAX];
    const ssize_t n = ::readlink(exe.constData(), target, sizeof target);
    if (n <= 0 || static_cast<std::size_t>(n) >= sizeof target)
        return false; // another user's process, or gone
    QByteArray path(target, static_cast<int>(n));
    if (path.endsWith(" (deleted)")) // a program rebuilt or updated while it runs
        path.chop(10);
    return path.mid(path.lastIndexOf('/') + 1) == "brindle";
}

bool UnitLock::acquire(const QString& key, const QString& node, Role role, Holder* holder)
{
    if (held() && key == m_key)
        return true;
    release();
    Holder unused;
    Holder& who = holder ? *holder : unused;
    who = {};
    tidyAtExit();

    const QString note = filePath(key);
    const QString target = node.isEmpty() ? note : node;
    const QByteArray nativeNote = QFile::encodeName(note);
    const QByteArray native = QFile::encodeName(target);
    auto cannotCheck = [&](bool locking, int error) {
        const QString reason = QString::fromLocal8Bit(std::strerror(error));
        who.problem = locking
            ? LockText::tr("Brindle cannot tell whether another program uses the unit: its lock file %1 cannot be locked (%2).").arg(target, reason)
            : LockText::tr("Brindle cannot tell whether another program uses the unit: its lock file %1 cannot be opened (%2).").arg(target, reason);
        return false;
    };
    if (target.isEmpty()) {
        QString why;
        CommandChannel::socketFolder(&why);
        who.problem = LockText::tr("Brindle cannot tell whether another program uses the unit: %1.").arg(why);
        return false;
    }
    for (int attempt = 0; attempt < kOpenAttempts; ++attempt) {
        int fd;
        if (!node.isEmpty()) {
            // Read-only and without becoming a terminal: the node is only locked here.
            fd = ::open(native.constData(), O_RDONLY | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
            if (fd < 0)
                return true; // the unit's own open fails too, and says why
        } else {
            fd = ::open(native.constData(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, kNoteMode);
            if (fd < 0)
                return cannotCheck(false, errno);
        }
        if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
            const int error = errno;
            if (error == EWOULDBLOCK)
                who = holderOf(fd, nativeNote);
            ::close(fd);
            return error == EWOULDBLOCK ? false : cannotCheck(true, error);
        }
        if (node.isEmpty() && !stillThere(fd, native)) {
            ::close(fd);
            continue; // its last holder removed it just now
        }

        if (node.isEmpty()) {
            writeNote(fd, role);
        } else if (const int noteFd = ::open(nativeNote.constData(), O_WRONLY | O_CREAT | O_NOFOLLOW | O_CLOEXEC, kNoteMode); noteFd >= 0) {
            writeNote(noteFd, role);
            ::close(noteFd);
        }
        m_fd = fd;
        m_key = key;
        m_notePath = nativeNote;
        rememberNote(nativeNote);
        return true;
    }
    return cannotCheck(false, EAGAIN);
}

void UnitLock::release()
{
    if (m_fd < 0)
        return;
    // The note goes while the lock is still held, so the next holder's note
    // is never removed, and whoever opened a note that is also the lock
    // meanwhile sees it gone (stillThere) and opens the next one.
    if (lastHeldFileSet.load() && m_notePath == lastHeldFile)
        lastHeldFileSet.store(false);
    removeHeldFile(m_notePath);
    ::close(m_fd); // closing the only descriptor drops the flock()
    m_fd = -1;
    m_key.clear();
    m_notePath.clear();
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
    if (!holder.brindle)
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
        return LockText::tr("The unit is in use by another program.");
    if (!holder.brindle)
        return LockText::tr("The unit is in use by another program (process %1).").arg(holder.pid);
    if (holder.roleKnown && holder.role == Role::Command)
        return LockText::tr("The unit is in use by a Brindle command (process %1).").arg(holder.pid);
    return LockText::tr("The unit is in use by Brindle (process %1).").arg(holder.pid);
}
