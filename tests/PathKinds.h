// Paths that are not plain small files, made in a temporary folder for the
// reader tests: a folder, a FIFO, a device, sparse files around the size
// limit. Each comes with the sentence both readers refuse it with.
#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <ostream>
#include <string>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace pathkind {

inline constexpr qint64 kMiB = qint64{1024} * 1024;
inline constexpr qint64 kLimit = 256 * kMiB;  // the readers' limit, as the sentence states it

// A FIFO that keeps a reader from hanging its test: if, after a grace time,
// a reader is still waiting to open it, the guard opens the writing end once,
// which lets that open return, and remembers that it had to.
class GuardedFifo {
public:
    explicit GuardedFifo(const QString& path) : m_path(QFile::encodeName(path))
    {
        m_made = ::mkfifo(m_path.constData(), 0600) == 0;
        m_guard = std::thread([this] {
            std::unique_lock lock(m_mutex);
            if (m_wake.wait_for(lock, std::chrono::seconds(3), [this] { return m_finished; }))
                return;
            // Succeeds only while a reader has the FIFO open or is opening it.
            const int fd = ::open(m_path.constData(), O_WRONLY | O_NONBLOCK);
            if (fd >= 0) {
                m_releasedAReader = true;
                ::close(fd);
            }
        });
    }
    ~GuardedFifo() { finish(); }
    GuardedFifo(const GuardedFifo&) = delete;
    GuardedFifo& operator=(const GuardedFifo&) = delete;

    bool made() const { return m_made; }
    // Ends the guard; true when it had to let a waiting reader through.
    bool releasedAReader()
    {
        finish();
        return m_releasedAReader;
    }

private:
    void finish()
    {
        {
            std::lock_guard lock(m_mutex);
            m_finished = true;
        }
        m_wake.notify_all();
        if (m_guard.joinable())
            m_guard.join();
    }

    QByteArray m_path;
    bool m_made = false;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    bool m_finished = false;
    bool m_releasedAReader = false;
    std::thread m_guard;
};

// A file of `size` bytes that takes no room: `head` at its start, holes after.
inline QString sparseFile(const QTemporaryDir& dir, const QString& name, qint64 size, const QByteArray& head = {})
{
    const QString path = dir.filePath(name);
    QFile out(path);
    if (!out.open(QIODevice::WriteOnly) || out.write(head) != head.size() || !out.resize(size))
        return {};
    return path;
}

// A path of one kind, made in `dir` under a name ending in `extension`; empty
// when this system cannot make it.
struct Kind {
    std::string name;
    std::function<QString(const QTemporaryDir& dir, const QString& extension)> make;
    std::string sentence;  // what both readers say
};

// Names the case in test listings.
inline void PrintTo(const Kind& k, std::ostream* os) { *os << k.name; }

inline std::vector<Kind> refusedKinds()
{
    return {
        {"folder",
         [](const QTemporaryDir& dir, const QString& ext) {
             const QString path = dir.filePath(QStringLiteral("Cab") + ext);
             return QDir().mkdir(path) ? path : QString();
         },
         "This is a folder, not a file."},
        {"link_to_a_folder",
         [](const QTemporaryDir& dir, const QString& ext) {
             const QString path = dir.filePath(QStringLiteral("Cab") + ext);
             return QFile::link(dir.path(), path) ? path : QString();
         },
         "This is a folder, not a file."},
        {"dev_zero", [](const QTemporaryDir&, const QString&) { return QStringLiteral("/dev/zero"); },
         "This is not a regular file."},
        {"link_to_dev_zero",
         [](const QTemporaryDir& dir, const QString& ext) {
             const QString path = dir.filePath(QStringLiteral("zero") + ext);
             return QFile::link(QStringLiteral("/dev/zero"), path) ? path : QString();
         },
         "This is not a regular file."},
        {"one_byte_over_the_limit",
         [](const QTemporaryDir& dir, const QString& ext) { return sparseFile(dir, QStringLiteral("big") + ext, kLimit + 1); },
         "This file is 257 MiB, larger than the 256 MiB Brindle reads."},
        {"300_mib",
         [](const QTemporaryDir& dir, const QString& ext) { return sparseFile(dir, QStringLiteral("big") + ext, 300 * kMiB); },
         "This file is 300 MiB, larger than the 256 MiB Brindle reads."},
        {"3_gib",
         [](const QTemporaryDir& dir, const QString& ext) { return sparseFile(dir, QStringLiteral("big") + ext, 3072 * kMiB); },
         "This file is 3.0 GiB, larger than the 256 MiB Brindle reads."},
    };
}

} // namespace pathkind
