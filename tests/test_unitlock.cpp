// The unit lock by itself: two holders in one process contend as two
// processes do (an flock() belongs to an open file), a lock left by a
// process that ended is taken over, the file is readable by everyone
// whatever the umask, and (when the tests run as root) another user can
// neither take the lock nor remove or write its file.
#include "UnitLock.h"

#include <QByteArray>
#include <QFile>

#include <gtest/gtest.h>

#include <fcntl.h>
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

} // namespace

TEST(UnitLock, HoldersContendAndTheFileSaysWho)
{
    const QString unit = key("contend");
    UnitLock window, command;
    ASSERT_TRUE(window.acquire(unit, UnitLock::Role::Window));
    EXPECT_TRUE(window.acquire(unit, UnitLock::Role::Window)); // held already
    EXPECT_EQ(contents(UnitLock::filePath(unit)), QByteArray::number(::getpid()) + " window\n");

    UnitLock::Holder holder;
    EXPECT_FALSE(command.acquire(unit, UnitLock::Role::Command, &holder));
    EXPECT_EQ(holder.pid, ::getpid());
    EXPECT_EQ(UnitLock::inUseSentence(holder).toStdString(),
              QStringLiteral("The unit is in use by Brindle (process %1). Close it or use its window.").arg(::getpid()).toStdString());

    // Let go, the file goes, and the other takes the unit.
    window.release();
    EXPECT_FALSE(QFile::exists(UnitLock::filePath(unit)));
    ASSERT_TRUE(command.acquire(unit, UnitLock::Role::Command));
    UnitLock third;
    EXPECT_FALSE(third.acquire(unit, UnitLock::Role::Window, &holder));
    EXPECT_EQ(UnitLock::inUseSentence(holder).toStdString(),
              QStringLiteral("The unit is in use by a Brindle command (process %1). Try again when it has finished.").arg(::getpid()).toStdString());
}

TEST(UnitLock, SentencesSayWhatIsKnown)
{
    UnitLock::Holder unknown;
    EXPECT_EQ(UnitLock::inUseSentence(unknown).toStdString(), "The unit is in use by another Brindle. Close it, or try again when it has finished.");
    UnitLock::Holder problem;
    problem.problem = QStringLiteral("Brindle cannot tell.");
    EXPECT_EQ(UnitLock::inUseSentence(problem).toStdString(), "Brindle cannot tell.");
    // Any serial number names a file of its own in one folder.
    EXPECT_EQ(UnitLock::fileNameOf(QStringLiteral("VU0000000001")).toStdString(), "VU0000000001");
    EXPECT_EQ(UnitLock::fileNameOf(QStringLiteral("/dev/hidraw0")).toStdString(), "%2Fdev%2Fhidraw0");
    EXPECT_EQ(UnitLock::fileNameOf(QStringLiteral("..")).size(), 64);
    EXPECT_EQ(UnitLock::fileNameOf(QString(100, QLatin1Char('x'))).size(), 64);
}

TEST(UnitLock, ALockLeftByAnEndedProcessIsTakenOver)
{
    const QString unit = key("ended");
    const pid_t child = ::fork();
    if (child == 0) {
        UnitLock lock;
        ::_exit(lock.acquire(unit, UnitLock::Role::Window) ? 0 : 1); // no release: the file stays
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    EXPECT_EQ(contents(UnitLock::filePath(unit)), QByteArray::number(child) + " window\n");

    UnitLock lock;
    ASSERT_TRUE(lock.acquire(unit, UnitLock::Role::Command));
    EXPECT_EQ(contents(UnitLock::filePath(unit)), QByteArray::number(::getpid()) + " command\n");
}

TEST(UnitLock, TheFileIsReadableByEveryoneWhateverTheUmask)
{
    const mode_t before = ::umask(077);
    UnitLock lock;
    const bool taken = lock.acquire(key("umask"), UnitLock::Role::Window);
    ::umask(before);
    ASSERT_TRUE(taken);
    struct stat info {};
    ASSERT_EQ(::stat(QFile::encodeName(UnitLock::filePath(key("umask"))).constData(), &info), 0);
    EXPECT_EQ(info.st_mode & 07777, 0644u);
}

TEST(UnitLock, AnotherUserCanNeitherTakeNorRemoveIt)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "needs root, to be another user in a child";
    const QString unit = key("user");
    UnitLock lock;
    ASSERT_TRUE(lock.acquire(unit, UnitLock::Role::Window));
    const QByteArray path = QFile::encodeName(UnitLock::filePath(unit));
    const pid_t child = ::fork();
    if (child == 0) {
        if (::setgid(65534) != 0 || ::setuid(65534) != 0)
            ::_exit(10);
        UnitLock other;
        UnitLock::Holder holder;
        if (other.acquire(unit, UnitLock::Role::Command, &holder))
            ::_exit(11); // took a live lock
        if (holder.pid != ::getppid())
            ::_exit(12); // could not tell who holds it
        if (::unlink(path.constData()) == 0 || ::open(path.constData(), O_WRONLY) >= 0)
            ::_exit(13); // could remove or write its file
        ::_exit(0);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_TRUE(QFile::exists(UnitLock::filePath(unit)));
}
