// The unit lock by itself: two holders in one process contend as two
// processes do (an flock() belongs to an open file), the lock is the device
// node's own (a lock on the note blocks nothing), a program that is not
// Brindle is not called Brindle, a lock left by a process that ended is
// taken over, and (when the tests run as root) a user who may not open the
// node cannot hold the unit.
#include "UnitLock.h"

#include <QByteArray>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// A unit of this process's own: tests run side by side.
QString key(const char* name)
{
    return QStringLiteral("LOCKTEST-%1-%2").arg(QLatin1String(name)).arg(::getpid());
}

QByteArray contents(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A file that stands in for the unit's device node.
QString makeNode(const QTemporaryDir& dir, mode_t mode = 0666)
{
    const QString path = dir.filePath(QStringLiteral("hidraw0"));
    QFile node(path);
    node.open(QIODevice::WriteOnly);
    node.close();
    ::chmod(QFile::encodeName(path).constData(), mode);
    return path;
}

bool flockedElsewhere(const QString& path)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    const bool blocked = fd >= 0 && ::flock(fd, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK;
    if (fd >= 0)
        ::close(fd);
    return blocked;
}

} // namespace

TEST(UnitLock, HoldersContendAndTheNoteSaysWho)
{
    const QString unit = key("contend");
    UnitLock window, command;
    ASSERT_TRUE(window.acquire(unit, {}, UnitLock::Role::Window));
    EXPECT_TRUE(window.acquire(unit, {}, UnitLock::Role::Window)); // held already
    EXPECT_EQ(contents(UnitLock::filePath(unit)), QByteArray::number(::getpid()) + " window\n");

    UnitLock::Holder holder;
    EXPECT_FALSE(command.acquire(unit, {}, UnitLock::Role::Command, &holder));
    EXPECT_EQ(holder.pid, ::getpid());
    EXPECT_TRUE(holder.brindle); // this very program
    EXPECT_EQ(UnitLock::inUseSentence(holder).toStdString(),
              QStringLiteral("The unit is in use by Brindle (process %1). Close it or use its window.").arg(::getpid()).toStdString());

    // Let go, the note goes, and the other takes the unit.
    window.release();
    EXPECT_FALSE(QFile::exists(UnitLock::filePath(unit)));
    ASSERT_TRUE(command.acquire(unit, {}, UnitLock::Role::Command));
    UnitLock third;
    EXPECT_FALSE(third.acquire(unit, {}, UnitLock::Role::Window, &holder));
    EXPECT_EQ(UnitLock::inUseSentence(holder).toStdString(),
              QStringLiteral("The unit is in use by a Brindle command (process %1). Try again when it has finished.").arg(::getpid()).toStdString());
}

TEST(UnitLock, SentencesSayWhatIsKnown)
{
    UnitLock::Holder unknown;
    EXPECT_EQ(UnitLock::inUseSentence(unknown).toStdString(), "The unit is in use by another program. Close it, or try again when it has finished.");
    UnitLock::Holder problem;
    problem.problem = QStringLiteral("Brindle cannot tell.");
    EXPECT_EQ(UnitLock::inUseSentence(problem).toStdString(), "Brindle cannot tell.");
    // Any serial number names a file of its own in one folder.
    EXPECT_EQ(UnitLock::fileNameOf(QStringLiteral("VU0000000001")).toStdString(), "VU0000000001");
    EXPECT_EQ(UnitLock::fileNameOf(QStringLiteral("/dev/hidraw0")).toStdString(), "%2Fdev%2Fhidraw0");
    EXPECT_EQ(UnitLock::fileNameOf(QStringLiteral("..")).size(), 64);
    EXPECT_EQ(UnitLock::fileNameOf(QString(100, QLatin1Char('x'))).size(), 64);
}

TEST(UnitLock, TheDeviceNodeItselfIsLocked)
{
    QTemporaryDir dir;
    const QString node = makeNode(dir);
    const QString unit = key("node");
    // The note is private: whoever locks it blocks nothing.
    ASSERT_TRUE(QFile(UnitLock::filePath(unit)).open(QIODevice::WriteOnly));
    ASSERT_FALSE(flockedElsewhere(UnitLock::filePath(unit)));
    const int squatter = ::open(QFile::encodeName(UnitLock::filePath(unit)).constData(), O_RDONLY | O_CLOEXEC);
    ASSERT_EQ(::flock(squatter, LOCK_EX | LOCK_NB), 0);

    UnitLock window;
    ASSERT_TRUE(window.acquire(unit, node, UnitLock::Role::Window));
    EXPECT_TRUE(window.held());
    EXPECT_TRUE(flockedElsewhere(node));
    EXPECT_EQ(contents(UnitLock::filePath(unit)), QByteArray::number(::getpid()) + " window\n");
    ::close(squatter);

    UnitLock::Holder holder;
    UnitLock command;
    EXPECT_FALSE(command.acquire(unit, node, UnitLock::Role::Command, &holder));
    EXPECT_EQ(UnitLock::holderSentence(holder).toStdString(), QStringLiteral("The unit is in use by Brindle (process %1).").arg(::getpid()).toStdString());
    window.release();
    EXPECT_FALSE(flockedElsewhere(node));
    EXPECT_FALSE(QFile::exists(UnitLock::filePath(unit)));
    EXPECT_TRUE(QFile::exists(node)); // a node is never removed

    // A node that cannot be opened holds nothing: the unit's own open says why.
    EXPECT_TRUE(command.acquire(unit, dir.filePath("gone"), UnitLock::Role::Command));
    EXPECT_FALSE(command.held());
}

TEST(UnitLock, AnotherProgramOnTheNodeIsNotCalledBrindle)
{
    QTemporaryDir dir;
    const QString node = makeNode(dir);
    const QByteArray nativeNode = QFile::encodeName(node);
    const pid_t child = ::fork();
    if (child == 0) {
        const int fd = ::open(nativeNode.constData(), O_RDONLY); // kept across exec
        if (fd < 0 || ::flock(fd, LOCK_EX) != 0)
            ::_exit(1);
        ::execl("/bin/sleep", "sleep", "30", static_cast<char*>(nullptr));
        ::_exit(2);
    }
    // A note that claims the holder is a Brindle window is not believed for another program.
    QFile note(UnitLock::filePath(key("other")));
    ASSERT_TRUE(note.open(QIODevice::WriteOnly));
    note.write(QByteArray::number(child) + " window\n");
    note.close();

    UnitLock lock;
    UnitLock::Holder holder;
    for (int waited = 0; waited < 5000; waited += 10) {
        holder = {};
        if (!lock.acquire(key("other"), node, UnitLock::Role::Command, &holder) && !holder.brindle)
            break; // locked, and exec'd into the other program
        lock.release();
        QThread::msleep(10);
    }
    ::kill(child, SIGKILL);
    ::waitpid(child, nullptr, 0);
    note.remove();
    EXPECT_FALSE(lock.held());
    EXPECT_EQ(holder.pid, child);
    EXPECT_EQ(UnitLock::inUseSentence(holder).toStdString(),
              QStringLiteral("The unit is in use by another program (process %1). Close it, or try again when it has finished.").arg(child).toStdString());
    EXPECT_FALSE(UnitLock::runsBrindle(child)); // gone by now
    EXPECT_TRUE(UnitLock::runsBrindle(::getpid()));
}

TEST(UnitLock, ALockLeftByAnEndedProcessIsTakenOver)
{
    const QString unit = key("ended");
    const pid_t child = ::fork();
    if (child == 0) {
        UnitLock lock;
        ::_exit(lock.acquire(unit, {}, UnitLock::Role::Window) ? 0 : 1); // no release: the file stays
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    EXPECT_EQ(contents(UnitLock::filePath(unit)), QByteArray::number(child) + " window\n");

    UnitLock lock;
    ASSERT_TRUE(lock.acquire(unit, {}, UnitLock::Role::Command));
    EXPECT_EQ(contents(UnitLock::filePath(unit)), QByteArray::number(::getpid()) + " command\n");
}

TEST(UnitLock, AUserWhoMayNotOpenTheNodeCannotHoldTheUnit)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "needs root, to be another user in a child";
    QTemporaryDir dir;
    ::chmod(QFile::encodeName(dir.path()).constData(), 0755);
    const QString node = makeNode(dir, 0600);
    const pid_t child = ::fork();
    if (child == 0) {
        if (::setgid(65534) != 0 || ::setuid(65534) != 0)
            ::_exit(10);
        UnitLock other;
        if (!other.acquire(key("user"), node, UnitLock::Role::Command) || other.held())
            ::_exit(11);
        ::_exit(0);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    UnitLock lock;
    ASSERT_TRUE(lock.acquire(key("user"), node, UnitLock::Role::Window));
    EXPECT_TRUE(lock.held());
}
