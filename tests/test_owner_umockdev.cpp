// Two programs against one unit, through the real hidapi backend: an
// emulated hidraw unit (umockdev) that the real program, started twice and
// more as child processes, finds and opens. The script is what the unit
// sees: the first command's slot-name request (left unanswered, so that
// command holds the unit), then the request of the command that takes the
// unit over once the first has been killed, and the answer to it. A second
// command that wrote to the unit while the first held it would take the
// second step, and the command after it would then meet umockdev's data
// mismatch.
// umockdev's GLib headers come before Qt's, whose "signals" macro they would trip over.
#include "UmockdevUnit.h"

#include "FrameVectors.h"
#include "UnitLock.h"

#include <QByteArray>
#include <QDateTime>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <cstdio>
#include <csignal>
#include <sys/file.h>
#include <sys/wait.h>
#include <utime.h>

namespace {

[[noreturn]] void failTest(const std::string& why)
{
    std::fprintf(stderr, "test_owner_umockdev: %s\n", why.c_str());
    std::fflush(nullptr);
    std::_Exit(1);
}

struct Run {
    int status = -1;
    QString out, err;
};

QProcess* start(const QStringList& arguments, const QString& dataHome)
{
    auto* child = new QProcess;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment(); // umockdev's preload and test bed
    env.remove("BRINDLE_HID");
    env.insert("XDG_DATA_HOME", dataHome);
    child->setProcessEnvironment(env);
    child->start(QStringLiteral(BRINDLE_PROGRAM), arguments);
    if (!child->waitForStarted(5000))
        failTest("the program did not start");
    return child;
}

Run finished(QProcess* child)
{
    if (!child->waitForFinished(15000))
        failTest("the program did not end");
    return {child->exitStatus() == QProcess::NormalExit ? child->exitCode() : -1, QString::fromUtf8(child->readAllStandardOutput()),
            QString::fromUtf8(child->readAllStandardError())};
}

QByteArray contents(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

int main(int argc, char** argv)
{
    UmockdevReexecUnderWrapper(argc, argv);
    try {
        UmockdevTestbed bed;
        UmockdevUnit& unit = bed.addUnit(); // a serial number of this process's own
        QTemporaryDir data;
        using vectors::Bytes;
        Bytes names = vectors::shortReply(0xA5, 199);
        for (const Bytes& list : {vectors::nameListReply(0x85, {"clean", "room", "v30", "blue", "open", "closed", "bass", "tweed", "mic", "ribbon"}),
                                  vectors::nameListReply(0xE3, {"warm drive", "crunch", "jazz", "edge", "lead", "gain", "bright", "glassy", "thick", "bass amp"})})
            names.insert(names.end(), list.begin(), list.end());
        UmockdevScript script;
        script.expectFrame(vectors::kSlotNameRequest);                       // the first command: no answer yet
        script.expectFrame(vectors::kSlotNameRequest).answerFrame(names, 5); // the one that takes the unit over
        bed.play(unit, script);

        // The first command holds the unit while it waits for the names.
        QProcess* holder = start({"list"}, data.path());
        const QString lockFile = UnitLock::filePath(QString::fromStdString(unit.info.serial));
        const QByteArray says = QByteArray::number(holder->processId()) + " command\n";
        for (int waited = 0; contents(lockFile) != says; waited += 10) {
            if (waited > 2000)
                failTest("the first command did not take the unit's lock (" + lockFile.toStdString() + ")");
            QThread::msleep(10);
        }
        // Held for longer than QLockFile's default 30 s would have allowed.
        const qint64 anHourAgo = QDateTime::currentSecsSinceEpoch() - 3600;
        const utimbuf times{anHourAgo, anHourAgo};
        if (utime(QFile::encodeName(lockFile).constData(), &times) != 0)
            failTest("cannot date the lock file back");

        // The second is refused with the busy status and writes nothing.
        const Run second = finished(start({"list"}, data.path()));
        const QString sentence = QStringLiteral("The unit is in use by a Brindle command (process %1). Try again when it has finished.\n").arg(holder->processId());
        if (second.status != 4 || second.err != sentence || !second.out.isEmpty())
            failTest("the second command said \"" + second.err.toStdString() + "\" with status " + std::to_string(second.status));

        // The first is killed before it asks again (3 s); its file stays, its lock goes.
        // (The emulated node is held open here meanwhile: umockdev's script
        // takes seconds to go on once the last program that had the node open
        // has closed it, which a real hidraw node does not.)
        const int keepOpen = ::open(unit.devnode.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
        holder->kill();
        finished(holder);
        if (!QFile::exists(lockFile))
            failTest("the killed command's lock file is gone");
        const Run third = finished(start({"list"}, data.path()));
        if (third.status != 0 || !third.out.startsWith("27.CLEAN\n28.ROOM\n"))
            failTest("the command after the killed one said \"" + (third.out + third.err).toStdString() + "\" with status " +
                     std::to_string(third.status));
        if (QFile::exists(lockFile))
            failTest("the lock file outlived its holder");
        ::close(keepOpen);

        // The lock is the node's: another program that locks the node holds
        // the unit, and is not called Brindle.
        const pid_t other = ::fork();
        if (other == 0) {
            const int fd = ::open(unit.devnode.c_str(), O_RDONLY | O_NOCTTY); // kept across exec
            if (fd < 0 || ::flock(fd, LOCK_EX) != 0)
                ::_exit(1);
            ::execl("/bin/sleep", "sleep", "30", static_cast<char*>(nullptr));
            ::_exit(2);
        }
        const QString otherSays = QStringLiteral("The unit is in use by another program (process %1). Close it, or try again when it has finished.\n").arg(other);
        Run fourth;
        for (int waited = 0; waited < 5000 && fourth.err != otherSays; waited += 50) {
            QThread::msleep(50);
            fourth = finished(start({"list"}, data.path()));
        }
        ::kill(other, SIGKILL);
        ::waitpid(other, nullptr, 0);
        if (fourth.status != 4 || fourth.err != otherSays)
            failTest("with another program on the node, a command said \"" + fourth.err.toStdString() + "\" with status " + std::to_string(fourth.status));
        std::printf("a second program refused while the first held the unit; a killed holder's lock taken over; another program on the node named so\n");
        return 0;
    } catch (const std::exception& e) {
        failTest(e.what());
    }
}
