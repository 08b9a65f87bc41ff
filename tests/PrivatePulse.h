// A PulseAudio daemon of the test's own: a private runtime folder, no
// configuration read (-n), the native protocol on a socket in that folder and
// one sink, module-pipe-sink, that writes what is played (float, mono,
// 44100 Hz) to a FIFO in real time (use_system_clock_for_timing=yes; without
// it the sink runs as fast as the FIFO is read). A thread reads the FIFO and
// keeps every sample with the time its block arrived.
//
// The daemon's address goes into this process's environment (PULSE_SERVER,
// PULSE_CLIENTCONFIG with autospawn off), so a sound output opened here or
// in a child started afterwards plays into it. Runs as root too
// (--system=no, and the anonymous socket needs no cookie).
#pragma once

#include <QFile>
#include <QList>
#include <QStandardPaths>
#include <QString>
#include <QTemporaryDir>
#include <QThread>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <csignal>
#include <sys/wait.h>
#include <pthread.h>
#include <mutex>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>
#include <vector>

extern char** environ;

class PrivatePulse {
public:
    using Clock = std::chrono::steady_clock;
    struct Block {
        std::size_t firstSample;
        Clock::time_point arrived;
    };

    PrivatePulse() = default;
    ~PrivatePulse() { stop(); }

    // Starts the daemon; false with why() when it cannot run here.
    bool start()
    {
        const QString program = QStandardPaths::findExecutable(QStringLiteral("pulseaudio"));
        if (program.isEmpty())
            return fail(QStringLiteral("pulseaudio is not installed (scripts/setup installs it)"));
        const QString run = m_dir.filePath(QStringLiteral("run"));
        const QString home = m_dir.filePath(QStringLiteral("home"));
        m_fifo = m_dir.filePath(QStringLiteral("played"));
        m_socket = run + QStringLiteral("/native");
        mkdir(qPrintable(run), 0700);
        mkdir(qPrintable(home), 0700);
        if (mkfifo(qPrintable(m_fifo), 0600) != 0)
            return fail(QStringLiteral("no FIFO could be made"));
        const QString clientConf = m_dir.filePath(QStringLiteral("client.conf"));
        if (FILE* f = std::fopen(qPrintable(clientConf), "w")) {
            std::fputs("autospawn = no\n", f);
            std::fclose(f);
        }
        // posix_spawn, not QProcess: ThreadSanitizer's clone interceptor
        // aborts on QProcess's start (see ChildProcess.h).
        m_log = m_dir.filePath(QStringLiteral("pulseaudio.log"));
        const QList<QByteArray> arguments{
            QFile::encodeName(program), "--daemonize=no", "--system=no", "-n", "--exit-idle-time=-1", "--use-pid-file=no",
            "--disallow-module-loading=no", "--log-target=stderr",
            "--load=module-native-protocol-unix auth-anonymous=1 socket=" + QFile::encodeName(m_socket),
            "--load=module-pipe-sink file=" + QFile::encodeName(m_fifo)
                + " sink_name=played format=float32le rate=44100 channels=1 use_system_clock_for_timing=yes"};
        QList<QByteArray> environment;
        for (char** e = environ; *e; ++e) {
            const QByteArray entry(*e);
            if (!entry.startsWith("XDG_RUNTIME_DIR=") && !entry.startsWith("HOME=") && !entry.startsWith("PULSE_"))
                environment << entry;
        }
        environment << "XDG_RUNTIME_DIR=" + QFile::encodeName(run) << "HOME=" + QFile::encodeName(home)
                    << "PULSE_RUNTIME_PATH=" + QFile::encodeName(run);
        std::vector<char*> argv, envp;
        for (const QByteArray& a : arguments)
            argv.push_back(const_cast<char*>(a.constData()));
        argv.push_back(nullptr);
        for (const QByteArray& e : environment)
            envp.push_back(const_cast<char*>(e.constData()));
        envp.push_back(nullptr);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, qPrintable(m_log), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
        const int spawned = posix_spawn(&m_pid, argv[0], &actions, nullptr, argv.data(), envp.data());
        posix_spawn_file_actions_destroy(&actions);
        if (spawned != 0) {
            m_pid = -1;
            return fail(QStringLiteral("pulseaudio did not start: ") + QString::fromLocal8Bit(std::strerror(spawned)));
        }
        // The sink opens its FIFO for writing once the module loads; open the
        // reading end without waiting, then wait for the socket.
        m_fd = ::open(qPrintable(m_fifo), O_RDONLY | O_NONBLOCK);
        for (int i = 0; i < 100 && !pathExists(m_socket); ++i) {
            int status = 0;
            if (::waitpid(m_pid, &status, WNOHANG) == m_pid) {
                m_pid = -1;
                return fail(QStringLiteral("pulseaudio ended: ") + logText());
            }
            QThread::msleep(50);
        }
        if (!pathExists(m_socket))
            return fail(QStringLiteral("pulseaudio's socket did not appear: ") + logText());
        m_reading = true;
        m_reader = std::thread([this] { readFifo(); });
        qputenv("PULSE_SERVER", ("unix:" + m_socket).toLocal8Bit());
        qputenv("PULSE_CLIENTCONFIG", clientConf.toLocal8Bit());
        return true;
    }

    void stop()
    {
        if (m_pid > 0) {
            ::kill(m_pid, SIGTERM);
            int status = 0;
            bool ended = false;
            for (int i = 0; i < 60 && !ended; ++i) {
                ended = ::waitpid(m_pid, &status, WNOHANG) == m_pid;
                if (!ended)
                    QThread::msleep(50);
            }
            if (!ended) {
                ::kill(m_pid, SIGKILL);
                ::waitpid(m_pid, &status, 0);
            }
            m_pid = -1;
        }
        m_reading = false;
        if (m_reader.joinable())
            m_reader.join();
        if (m_fd >= 0)
            ::close(m_fd);
        m_fd = -1;
    }

    QString why() const { return m_why; }
    QString serverAddress() const { return QStringLiteral("unix:") + m_socket; }

    // Everything received so far, and the blocks it came in.
    std::vector<float> samples() const
    {
        const std::lock_guard lock(m_mutex);
        return m_samples;
    }
    std::vector<Block> blocks() const
    {
        const std::lock_guard lock(m_mutex);
        return m_blocks;
    }
    std::size_t sampleCount() const
    {
        const std::lock_guard lock(m_mutex);
        return m_samples.size();
    }

private:
    QString logText() const
    {
        QFile log(m_log);
        return log.open(QIODevice::ReadOnly) ? QString::fromLocal8Bit(log.readAll()).trimmed() : QString();
    }
    static bool pathExists(const QString& path)
    {
        struct stat st {};
        return ::stat(qPrintable(path), &st) == 0;
    }
    bool fail(const QString& why)
    {
        m_why = why;
        stop();
        return false;
    }

    void readFifo()
    {
        // Named, so a benchmark can leave it out of what it counts.
        pthread_setname_np(pthread_self(), "pipe-reader");
        std::vector<char> partial;
        char buffer[16384];
        while (m_reading) {
            // Waits for the sink's next block (about 23 ms of sound); before
            // the sink has opened its end, the FIFO reads as closed.
            pollfd ready{m_fd, POLLIN, 0};
            if (::poll(&ready, 1, 100) <= 0 || !(ready.revents & POLLIN)) {
                if (ready.revents & POLLHUP)
                    std::this_thread::sleep_for(std::chrono::milliseconds(10));
                continue;
            }
            const ssize_t got = ::read(m_fd, buffer, sizeof buffer);
            if (got <= 0)
                continue;
            const auto now = Clock::now();
            partial.insert(partial.end(), buffer, buffer + got);
            const std::size_t whole = partial.size() / sizeof(float);
            const std::lock_guard lock(m_mutex);
            m_blocks.push_back({m_samples.size(), now});
            const std::size_t at = m_samples.size();
            m_samples.resize(at + whole);
            std::memcpy(m_samples.data() + at, partial.data(), whole * sizeof(float));
            partial.erase(partial.begin(), partial.begin() + std::ptrdiff_t(whole * sizeof(float)));
        }
    }

    QTemporaryDir m_dir;
    QString m_fifo;
    QString m_socket;
    QString m_why;
    QString m_log;
    pid_t m_pid = -1;
    int m_fd = -1;
    std::atomic<bool> m_reading{false};
    std::thread m_reader;
    mutable std::mutex m_mutex;
    std::vector<float> m_samples;
    std::vector<Block> m_blocks;
};
