/*
 * Reads one IR or AMP file through its reader and copies out what an upload needs, or the reader's
 * error when the file is refused. A refused file comes back without name or facts, so usable() has
 * to be checked before the rest is used. The facts text and the energy share are worked out later
 * from the stored values, without opening the file again.
 */
#include "PreparedFile.h"

#include "AMPFile.h"
#include "IrAnalysis.h"

#include <QFileInfo>

#include <cstring>

namespace {

// Stops at the first zero byte or after 19 bytes, so a field without a terminator is not read past
// its end.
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
        file.facts = reader.facts();
        file.conversionSummary = reader.conversionSummary();
        file.original = reader.firstChannel();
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

double PreparedFile::energyKeptPercent() const
{
    // -1 cannot be mistaken for a real share of energy, which is at least 0.
    if (kind != UploadKind::IR || original.empty() || facts.sampleRate == 0)
        return -1;
    return brindle::core::energyKeptPercent(original, facts.sampleRate);
}

QString PreparedFile::factsText() const
{
    if (kind == UploadKind::AMP)
        return QStringLiteral("%1 bytes").arg(fileSize);
    if (facts.internalFile)
        return QStringLiteral("internal IR file, %1 bytes").arg(fileSize);
    return QStringLiteral("%1 Hz, %2-bit%3, %4 channel%5, %6 ms")
        .arg(facts.sampleRate)
        .arg(facts.bitsPerSample)
        .arg(facts.isFloat ? QStringLiteral(" float") : QString())
        .arg(facts.channels)
        .arg(facts.channels == 1 ? QString() : QStringLiteral("s"))
        .arg(facts.lengthMs, 0, 'f', 1);
}

std::optional<UploadKind> kindOfFileName(const QString& path)
{
    // Only the part after the last dot counts: "cab.v2.WAV" gives "wav", an IR file. The contents
    // are not looked at.
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix == QLatin1String("wav"))
        return UploadKind::IR;
    if (suffix == QLatin1String("amp"))
        return UploadKind::AMP;
    return std::nullopt;
}
