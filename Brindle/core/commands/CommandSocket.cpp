#include "CommandSocket.h"

#include "UnitLock.h"

#include <QDir>
#include <QFile>

#include <cerrno>
#include <cstring>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

namespace CommandChannel {

namespace {

// A folder that only this user can enter: a real folder (not a link), owned
// by this user, with no access for group or others.
bool ownPrivateFolder(const QString& path)
{
    struct stat info {};
    return ::lstat(QFile::encodeName(path).constData(), &info) == 0 && S_ISDIR(info.st_mode) && info.st_uid == ::geteuid()
        && (info.st_mode & 077) == 0;
}

} // namespace

QString socketFolder(QString* problem)
{
    // The runtime folder is the user's own (the session manager makes it 0700).
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (!runtime.isEmpty() && ownPrivateFolder(runtime))
        return runtime;
    const QString own = QDir(QDir::tempPath()).filePath(QStringLiteral("brindle-%1").arg(::geteuid()));
    if (::mkdir(QFile::encodeName(own).constData(), 0700) != 0 && errno != EEXIST) {
        if (problem)
            *problem = QStringLiteral("%1 cannot be made (%2)").arg(own, QString::fromLocal8Bit(std::strerror(errno)));
        return {};
    }
    // A folder someone else made there in advance is not used.
    if (!ownPrivateFolder(own)) {
        if (problem)
            *problem = QStringLiteral("%1 is not a folder of this user's own with mode 0700").arg(own);
        return {};
    }
    return own;
}

QString socketPath(const QString& unitKey, QString* problem)
{
    const QString folder = socketFolder(problem);
    if (folder.isEmpty())
        return {};
    return QDir(folder).filePath(QStringLiteral("brindle-%1.socket").arg(UnitLock::fileNameOf(unitKey)));
}

bool peerIsThisUser(qintptr descriptor)
{
    ucred credentials{};
    socklen_t size = sizeof credentials;
    return ::getsockopt(static_cast<int>(descriptor), SOL_SOCKET, SO_PEERCRED, &credentials, &size) == 0
        && size == sizeof credentials && credentials.uid == ::geteuid();
}

} // namespace CommandChannel
