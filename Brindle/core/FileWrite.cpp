#include "FileWrite.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <cerrno>
#include <cstring>
#include <unistd.h>

QString fileErrorReason(const QFileDevice& file, int savedErrno)
{
    const QString text = file.errorString();
    // Qt says "Unknown error" when it kept no reason of its own.
    if (!text.isEmpty() && !text.contains(QLatin1String("Unknown error")))
        return text;
    if (savedErrno != 0)
        return QString::fromLocal8Bit(std::strerror(savedErrno));
    return text.isEmpty() ? QString::fromLocal8Bit(std::strerror(EIO)) : text;
}

namespace {

// Why `path` cannot be opened for writing, as the system says it: Qt's own
// text names the path again ("Existing file … is not writable").
QString openFailureReason(const QString& path, const QFileDevice& file)
{
    const QFileInfo info(path);
    const QString target = info.exists() ? path : info.absolutePath();
    if (::access(QFile::encodeName(target).constData(), W_OK) != 0)
        return QString::fromLocal8Bit(std::strerror(errno));
    return fileErrorReason(file, 0);
}

} // namespace

bool writeWholeFile(const QString& path, const QByteArray& bytes, QString* reason)
{
    QSaveFile file(path);
    auto fail = [&] {
        const int saved = errno;
        if (reason)
            *reason = fileErrorReason(file, saved);
        file.cancelWriting();
        return false;
    };
    errno = 0;
    if (!file.open(QIODevice::WriteOnly)) {
        if (reason)
            *reason = openFailureReason(path, file);
        return false;
    }
    // Each step is checked: a write Qt buffered fails only when flushed, and
    // commit() must not rename a short file over the good one.
    if (file.write(bytes) != bytes.size())
        return fail();
    if (!file.flush())
        return fail();
    if (!file.commit()) {
        const int saved = errno;
        if (reason)
            *reason = fileErrorReason(file, saved);
        return false;
    }
    return true;
}
