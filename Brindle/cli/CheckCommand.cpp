#include "CliCommands.h"
#include "PreparedFile.h"

#include <QFileInfo>

namespace {

// What `path` would give the unit, or why it is refused.
bool checkOne(const QString& path)
{
    const QString shown = QFileInfo(path).fileName();
    const auto named = kindOfFileName(path);
    PreparedFile file = prepareFile(named.value_or(UploadKind::IR), path);
    if (!named && !file.usable()) {
        const PreparedFile model = prepareFile(UploadKind::AMP, path);
        if (model.usable())
            file = model;
    }
    if (!file.usable()) {
        printLine(QStringLiteral("%1: refused: %2").arg(shown, file.error));
        return false;
    }
    if (file.kind == UploadKind::IR)
        printLine(QStringLiteral("%1: IR, name “%2”").arg(shown, QString::fromLatin1(file.name)));
    else
        printLine(QStringLiteral("%1: AMP model, %2 bytes, name “%3”").arg(shown).arg(file.fileSize).arg(QString::fromLatin1(file.name)));
    return true;
}

} // namespace

int runCheck(const QStringList& files, const CliOptions&)
{
    if (files.isEmpty()) {
        printError(QStringLiteral("check needs at least one file."));
        return kExitUsage;
    }
    bool allUsable = true;
    for (const QString& path : files)
        allUsable = checkOne(path) && allUsable;
    return allUsable ? kExitDone : kExitFailed;
}
