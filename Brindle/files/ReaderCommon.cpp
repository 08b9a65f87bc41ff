#include "ReaderCommon.h"

#include "ShortName.h"

#include <QFile>

#include <algorithm>
#include <cstring>
#include <utility>

namespace brindle::files {

bool ReadWholeFile(const QString& path, QByteArray& bytes, QString& reason)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        reason = file.errorString();
        return false;
    }
    QByteArray content = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        reason = file.errorString();
        return false;
    }
    bytes = std::move(content);
    return true;
}

QString CannotReadSentence(const QString& systemReason)
{
    QString reason = systemReason.trimmed();
    while (reason.endsWith(u'.'))
        reason.chop(1);
    if (reason.isEmpty())
        return QStringLiteral("This file cannot be read.");
    return QStringLiteral("This file cannot be read (%1).").arg(reason);
}

void CopyShortName(const QString& path, QStringView extension, bool upperCase, char* field)
{
    const QByteArray name = shortNameFromPath(path, extension, upperCase).toLatin1();
    std::memcpy(field, name.constData(), static_cast<std::size_t>(name.size()));
    field[name.size()] = '\0';
}

} // namespace brindle::files
