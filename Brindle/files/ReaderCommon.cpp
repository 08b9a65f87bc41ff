#include "ReaderCommon.h"

#include "NumberText.h"
#include "ShortName.h"

#include <QFileInfo>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstring>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace brindle::files {

namespace {

constexpr qint64 kMiB = qint64{1024} * 1024;
constexpr qint64 kGiB = 1024 * kMiB;

// A size past the limit, rounded up so that it never reads as the limit.
QString sizeText(qint64 bytes)
{
    if (bytes < kGiB)
        return QStringLiteral("%1 MiB").arg((bytes + kMiB - 1) / kMiB);
    return QStringLiteral("%1 GiB").arg(decimalText(std::ceil(static_cast<double>(bytes) / kGiB * 10.0) / 10.0, 1));
}

// Why a file of this kind and size is not read; none when it is read.
OpenRefusal kindRefusal(bool folder, bool regular, qint64 size)
{
    if (folder)
        return {ReaderText::tr("This is a folder, not a file."), QStringLiteral("not_regular")};
    if (!regular)
        return {ReaderText::tr("This is not a regular file."), QStringLiteral("not_regular")};
    return SizeRefusal(size);
}

// The system would not open the file: missing, or not to be read.
OpenRefusal openFailed(int error, const QString& reason)
{
    return {CannotReadSentence(reason), error == ENOENT ? QStringLiteral("not_found") : QString::fromLatin1(kCannotReadCode)};
}

} // namespace

OpenRefusal SizeRefusal(qint64 size)
{
    if (size <= kMaxFileBytes)
        return {};
    return {ReaderText::tr("This file is %1, larger than the %2 MiB Brindle reads.").arg(sizeText(size)).arg(kMaxFileBytes / kMiB),
            QStringLiteral("too_large")};
}

OpenRefusal OpenRegularFile(const QString& path, QFile& file)
{
    // The path's metadata first (following links): a FIFO or a device is
    // never opened at all. A path that does not exist goes on to the open,
    // whose error names the reason.
    const QFileInfo info(path);
    if (info.exists()) {
        if (OpenRefusal refusal = kindRefusal(info.isDir(), info.isFile(), info.size()); refusal.refused())
            return refusal;
    }
#ifdef Q_OS_UNIX
    // Without blocking, and checked again on what was opened: the path may
    // have changed since its metadata was read.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        const int error = errno;
        return openFailed(error, qt_error_string(error));
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0) {
        const int error = errno;
        ::close(fd);
        return openFailed(error, qt_error_string(error));
    }
    if (OpenRefusal refusal = kindRefusal(S_ISDIR(st.st_mode), S_ISREG(st.st_mode), st.st_size); refusal.refused()) {
        ::close(fd);
        return refusal;
    }
    // Unbuffered: the readers read a few pieces at chosen places (chunk
    // headers, then the parts they need), each with one read of its own
    // size rather than a read-ahead buffer filled again after every seek.
    if (!file.open(fd, QIODevice::ReadOnly | QIODevice::Unbuffered, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return openFailed(0, file.errorString());
    }
#else
    file.setFileName(path);
    if (!file.open(QIODevice::ReadOnly))
        return openFailed(file.exists() ? 0 : ENOENT, file.errorString());
#endif
    return {};
}

std::optional<QByteArray> FileBytes::read(std::uint64_t at, std::uint64_t count)
{
    if (at >= m_size || count == 0)
        return QByteArray();
    count = std::min(count, m_size - at);
    if (!m_file)  // the whole of it is shared, not copied
        return m_bytes.mid(static_cast<qsizetype>(at), static_cast<qsizetype>(count));
    if (!m_file->seek(static_cast<qint64>(at))) {
        m_error = m_file->errorString();
        return std::nullopt;
    }
    QByteArray piece = m_file->read(static_cast<qint64>(count));
    if (m_file->error() != QFileDevice::NoError) {
        m_error = m_file->errorString();
        return std::nullopt;
    }
    return piece;
}

QString CannotReadSentence(const QString& systemReason)
{
    QString reason = systemReason.trimmed();
    while (reason.endsWith(u'.'))
        reason.chop(1);
    if (reason.isEmpty())
        return ReaderText::tr("This file cannot be read.");
    return ReaderText::tr("This file cannot be read (%1).").arg(reason);
}

void CopyShortName(const QString& path, QStringView extension, bool upperCase, char* field)
{
    const QByteArray name = shortNameFromPath(path, extension, upperCase).toLatin1();
    std::memcpy(field, name.constData(), static_cast<std::size_t>(name.size()));
    field[name.size()] = '\0';
}

} // namespace brindle::files
