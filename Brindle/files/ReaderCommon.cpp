#include "ReaderCommon.h"

#include <QFile>

#include <algorithm>
#include <cstring>
#include <utility>

namespace brindle::files {

namespace {
constexpr qsizetype kShortNameBytes = 10;
}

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
    QStringView fileName(path);
    if (const qsizetype slash = fileName.lastIndexOf(u'/'); slash >= 0)
        fileName = fileName.sliced(slash + 1);
    if (const qsizetype ext = fileName.lastIndexOf(extension, -1, Qt::CaseInsensitive); ext >= 0)
        fileName = fileName.first(ext);

    const QByteArray utf8 = upperCase ? fileName.toString().toUpper().toUtf8() : fileName.toUtf8();
    qsizetype n = std::min(utf8.size(), kShortNameBytes);
    // Step back over continuation bytes so the cut falls between characters.
    while (n > 0 && n < utf8.size() && (static_cast<unsigned char>(utf8[n]) & 0xC0) == 0x80)
        --n;
    std::memcpy(field, utf8.constData(), static_cast<std::size_t>(n));
    field[n] = '\0';
}

} // namespace brindle::files
