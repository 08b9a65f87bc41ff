#include "ArgumentFiles.h"

#include "ShortName.h"

#include <fcntl.h>
#include <unistd.h>

PreparedFile prepareArgument(UploadKind kind, const QString& argument, const CliOptions& options)
{
    const auto raw = options.rawArguments.constFind(argument);
    if (raw == options.rawArguments.constEnd())
        return prepareFile(kind, argument, options.channel);
    // The decoded text names another file (or none): open the bytes, and
    // read the file through its descriptor. The slot name still comes from
    // the name the user gave, under the usual rules.
    const int fd = ::open(raw->constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return prepareFile(kind, argument, options.channel); // the reader says why, as for any path
    PreparedFile file = prepareFile(kind, QStringLiteral("/proc/self/fd/%1").arg(fd), options.channel);
    ::close(fd);
    file.path = argument;
    if (file.usable())
        file.name = brindle::files::shortNameFromPath(argument, kind == UploadKind::IR ? u".wav" : u".amp",
                                                      kind == UploadKind::IR).toLatin1();
    return file;
}
