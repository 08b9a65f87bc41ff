// Runs a program to its end and collects what it wrote, for tests that start
// the program (or the test itself) as a child.
//
// QProcess starts children through glibc's clone() with CLONE_VM|CLONE_VFORK
// where the kernel has pidfds; ThreadSanitizer's clone interceptor (clang 14)
// aborts the parent there. posix_spawn creates the child without that
// interceptor, so the same tests run in every build.
#pragma once

#include <QByteArray>
#include <QElapsedTimer>
#include <QFile>
#include <QString>
#include <QStringList>

#include <cerrno>
#include <csignal>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

struct ChildRun {
    bool finished = false;  // ended by itself within the time allowed
    int exitCode = -1;      // its status, when it exited
    int signal = 0;         // the signal that ended it, if one did
    QByteArray out;
    QByteArray err;
};

// Runs `program` with `arguments` and the test's environment, waiting at
// most `timeoutMs`; a child still running then is killed (finished false).
inline ChildRun runChildProcess(const QString& program, const QStringList& arguments, int timeoutMs = 30000)
{
    ChildRun run;
    int outPipe[2], errPipe[2];
    if (::pipe(outPipe) != 0)
        return run;
    if (::pipe(errPipe) != 0) {
        ::close(outPipe[0]);
        ::close(outPipe[1]);
        return run;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, outPipe[1], STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, errPipe[1], STDERR_FILENO);
    posix_spawn_file_actions_addclose(&actions, outPipe[0]);
    posix_spawn_file_actions_addclose(&actions, errPipe[0]);

    std::vector<QByteArray> held{QFile::encodeName(program)};
    for (const QString& argument : arguments)
        held.push_back(argument.toLocal8Bit());
    std::vector<char*> argv;
    for (QByteArray& a : held)
        argv.push_back(a.data());
    argv.push_back(nullptr);

    pid_t pid = -1;
    const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(outPipe[1]);
    ::close(errPipe[1]);
    if (spawned != 0) {
        ::close(outPipe[0]);
        ::close(errPipe[0]);
        return run;
    }

    // Read both pipes until the child closes them or the time is up.
    QElapsedTimer clock;
    clock.start();
    pollfd fds[2] = {{outPipe[0], POLLIN, 0}, {errPipe[0], POLLIN, 0}};
    QByteArray* sinks[2] = {&run.out, &run.err};
    int open = 2;
    while (open > 0) {
        const qint64 left = timeoutMs - clock.elapsed();
        if (left <= 0)
            break;
        const int ready = ::poll(fds, 2, int(left));
        if (ready < 0 && errno == EINTR)
            continue;
        if (ready <= 0)
            break;
        for (int i = 0; i < 2; ++i) {
            if (fds[i].fd < 0 || !(fds[i].revents & (POLLIN | POLLHUP | POLLERR)))
                continue;
            char buffer[4096];
            const ssize_t n = ::read(fds[i].fd, buffer, sizeof buffer);
            if (n > 0) {
                sinks[i]->append(buffer, qsizetype(n));
            } else if (n == 0 || errno != EINTR) {
                ::close(fds[i].fd);
                fds[i].fd = -1;
                --open;
            }
        }
    }
    for (pollfd& fd : fds)
        if (fd.fd >= 0)
            ::close(fd.fd);

    int status = 0;
    pid_t waited = ::waitpid(pid, &status, WNOHANG);
    while (waited == 0 && clock.elapsed() < timeoutMs) {
        ::usleep(10000);
        waited = ::waitpid(pid, &status, WNOHANG);
    }
    if (waited == 0) {
        ::kill(pid, SIGKILL);
        ::waitpid(pid, &status, 0);
        return run;
    }
    run.finished = true;
    if (WIFEXITED(status))
        run.exitCode = WEXITSTATUS(status);
    else if (WIFSIGNALED(status))
        run.signal = WTERMSIG(status);
    return run;
}
