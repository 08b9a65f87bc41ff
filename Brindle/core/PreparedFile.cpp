#include "PreparedFile.h"

#include "AMPFile.h"
#include "QZIRFile.h"

#include <QFileInfo>

#include <cstring>

namespace {

QByteArray shortName(const char (&field)[20])
{
    return QByteArray(field, static_cast<qsizetype>(strnlen(field, sizeof field - 1)));
}

} // namespace

PreparedFile prepareFile(UploadKind kind, const QString& path)
{
    PreparedFile file;
    file.kind = kind;
    file.path = path;
    file.fileSize = QFileInfo(path).size();
    if (kind == UploadKind::IR) {
        QZIRFile reader;
        if (!reader.OpenFilePath(path) || !reader.GetIRDataBuffer(file.words.data())) {
            file.error = reader.errorString();
            return file;
        }
        file.name = shortName(reader.CharFileNane);
    } else {
        AMPFile reader;
        if (!reader.OpenFile(path)) {
            file.error = reader.errorString();
            return file;
        }
        reader.GetBuffer(file.words.data());
        file.name = shortName(reader.CharFileName);
    }
    return file;
}

std::optional<UploadKind> kindOfFileName(const QString& path)
{
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix == QLatin1String("wav"))
        return UploadKind::IR;
    if (suffix == QLatin1String("amp"))
        return UploadKind::AMP;
    return std::nullopt;
}
